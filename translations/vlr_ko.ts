<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>잘라낼 구간을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>구간 1개를 잘라냈습니다</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>구간 %1개를 잘라냈습니다</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>무음</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>말소리 없음</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>검은 프레임</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>소리 앞 유지 시간</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>소리 뒤 유지 시간</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>잘라낼 최소 무음 길이</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>유지할 최소 소리 길이</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>기존 잘라내기 바꾸기</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>무음 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>음성 감지 감도</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>최소 음성 길이</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>잘라낼 최소 멈춤 길이</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>음성 앞 유지 시간</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>음성 뒤 유지 시간</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>말소리 없는 구간 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>평균 밝기 최대값</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>가장 밝은 픽셀 최대값</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>검은 구간 최소 길이</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>타임라인에 검은 구간과 영상 구간 표시</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>검은 프레임 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>검은 구간 표시</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>검은 구간을 찾아 자르지 않고 타임라인에 표시합니다</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>검은 구간을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>타임라인에 검은 구간 1개 표시됨</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>타임라인에 검은 구간 %1개 표시됨</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>%1을(를) 열 수 없습니다. 파일이 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>프로젝트를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>미디어 파일…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>프로젝트…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>실행 취소: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>다시 실행: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>감지 및 원본 파일</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>놓아서 열기</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>미디어 파일 열기</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>미디어 파일 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>프로젝트 (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>프로젝트를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>이 프로젝트의 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>%1의 편집 내용이 아직 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>이 녹화 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1에는 인덱스가 없습니다. 녹화가 예기치 않게 중단되면 이런 일이 생깁니다. 같은 카메라나 프로그램으로 만든 다른 녹화 파일을 이용해 복구할 수 있습니다.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>복구…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>프레임 스트립</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>녹화 복구…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>미디어 파일이 없어졌습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Vellaro에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>시작하기 전에 두 가지를 선택하세요. 둘 다 나중에 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>프로그램 시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>사운드 장치를 찾지 못했습니다. 재생 시 소리가 나지 않습니다.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>프로젝트를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>편집 기록</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>표시할 패널 선택</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>편집 결과 내보내기</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>도움말 및 업데이트</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>내보내기가 진행 중입니다.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>복구가 진행 중입니다.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>받아쓰기가 진행 중입니다.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>진행 중인 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>계속하면 작업이 중지되고, 끝나지 않은 부분은 사라집니다.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>중지하고 계속</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>프로젝트의 미디어 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>선택한 파일은 프로젝트의 미디어가 아닙니다: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1이(가) 없습니다: 이동되었거나 이름이 바뀌었거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>프로젝트를 열려면 파일 위치를 찾으세요.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>위치 찾기…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 위치 찾기</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>미디어 파일이 변경되었습니다</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>다시 열기</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>프로젝트 파일이 변경되었습니다</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 파일은 여기서 연 이후 다른 창이나 프로그램에서 저장되었습니다. 덮어쓰면 그곳에서 저장한 내용이 바뀝니다.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>화면에서 제외</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>미리 보기에 표시</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>다시 전체 화면 검사</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>자막 원고 지우기</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>원고를 지울까요?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>원고 전체가 삭제되며 실행 취소로 되돌릴 수 없습니다. 원고로 만든 자르기는 남습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>시작점 표시</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>끝점 표시</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>선택 영역 %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>선택 영역 없음</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>선택 영역만 유지</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>잘라내기 취소</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>선택 영역 반복</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>재생 헤드 앞부분 잘라내기</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>재생 헤드 뒷부분 잘라내기</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>잘라내기 모두 지우기</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>재생 헤드 앞을 모두 자르기</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>재생 헤드 뒤를 모두 자르기</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>모든 자르기 제거</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>자르기 반전</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>자른 부분은 남기고 남긴 부분은 자르기</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>전체 타임라인 보기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>다른 자르기 명령</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>%1 실행 취소함</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>%1 다시 실행함</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>GOP</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>키프레임</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>재생 헤드 이동</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>점프</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>큰 점프</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>트랙 높이</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>내보낼 파일 경로를 선택하세요.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>출력 경로에 파일 확장자가 있어야 합니다(예: .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>출력 파일이 원본 파일 중 하나입니다. 내보낼 파일 경로를 다르게 선택하세요.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>유지할 부분을 하나 이상 표시하세요.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>부분마다 파일을 만드는 모드에서는 파일 경로에 “#”이 있어야 합니다. 이 문자는 부분 번호로 바뀝니다(예: output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>내보내기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>이 설정의 이름</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>사전 설정 저장</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>사전 설정 제거</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 동영상</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime 동영상 (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska 동영상 (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM 동영상</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI 동영상</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF 동영상</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG 전송 스트림 (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC 오디오 (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 오디오</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC 오디오</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg 오디오</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus 오디오</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV 오디오</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>유지한 부분마다 파일 1개</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>잘라낸 후 길이: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>동영상 전체를 다시 인코딩합니다.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>인코더</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>이 파일에는 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>모든 트랙을 타임라인 레벨로 믹스한 트랙도 추가</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>대본으로 만든 자막</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>자막을 추가하려면 미디어를 받아쓰기하세요.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>내보낸 파일에 자막 넣기</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>자막 파일</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip 자막 (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT 자막 (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>자막 저장</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>자막을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>다른 편집 프로그램용 타임라인</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>빈 공간 없애기</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>타임라인 파일</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>타임라인 이름</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>타임라인 쓰기</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>준비 중…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>폴더 표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>합친 파일 %1개는 선택한 트랙과 함께 파일 하나로 내보내지므로, 합치기에서는 “유지한 부분마다 파일 1개”, 믹스, 삽입 자막을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>정확한 프레임에서 자르고 각 자르기 주변의 몇 프레임만 원본 코덱으로 다시 인코딩합니다.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>가장 빠르며 다시 인코딩하지 않습니다. 유지한 프레임은 모두 남습니다. 자르기는 그 안에 있는 GOP 전체만 제거하므로 GOP보다 짧은 자르기는 남습니다.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>이 모드는 원본 코덱을 유지합니다. 다른 코덱으로 쓰려면 “다시 인코딩”을 선택하세요.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>기존 파일을 바꿀까요?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>기존 파일들을 바꿀까요?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1이(가) 이미 있습니다. 내보내기로 바꿀까요?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>다음 파일 %1개가 이미 있습니다:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>내보내기로 바꿀까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>파일 %1개를 %2(으)로 내보냈습니다: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>자막 트랙</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>오디오 파일에는 자막이 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>여기에서는 파일 관리자를 열 수 없었습니다. 내보낸 파일은 %1에 있습니다.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (화질 유지)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>키프레임만</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>다시 인코딩</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>구별 불가</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>거의 무손실</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>무손실</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>자동 (원본과 동일)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>사용자 지정 설정</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>오디오 트랙 %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>자막 트랙 %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 또는 AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>VP9 또는 AV1로 “다시 인코딩”을 선택하거나 MP4, MKV 같은 다른 형식을 선택하세요.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>인코더로 VP9 또는 AV1을 선택하세요.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>MPEG-2로 “다시 인코딩”을 선택하거나 MP4, MKV 같은 다른 형식을 선택하세요.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>인코더로 MPEG-2를 선택하세요.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1은(는) 폴더가 아닙니다. 내보낼 파일에 쓸 기존 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>%1 폴더가 없습니다. 내보낼 파일에 쓸 기존 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1에는 %2 비디오만 넣을 수 있습니다. 다시 인코딩하면 %3(으)로 씁니다. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1에는 %2 비디오만 넣을 수 있는데, “%3”은(는) 원본의 %4 비디오를 그대로 유지합니다. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“키프레임만”은 유지한 프레임을 모두 유지하므로, 안에 온전한 화면 그룹이 없는 컷 1개가 내보내기에 남습니다(%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“키프레임만”은 유지한 프레임을 모두 유지하므로, 안에 온전한 화면 그룹이 없는 컷 %1개가 내보내기에 남습니다(%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; 각 파일이 자기 부분 주변의 키프레임까지 이어지므로 파일이 편집보다 %1 더 깁니다</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; 다른 컷의 끝이 키프레임에 맞춰지므로 내보내기가 편집보다 %1 더 깁니다</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. 정확한 프레임에서 자르려면 “Splicora (화질 유지)”를 선택하세요.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI는 표시 시간을 저장하지 않습니다. 원본의 B 프레임을 복사하면 플레이어에서 소리가 화면보다 몇 프레임 앞서 나옵니다. 소리를 맞추려면 MKV, MP4 또는 MOV를 선택하세요.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>이 파일의 비디오는 어떤 모드로도 자를 수 없습니다. 화면이 저장된 순서와 다른 순서로 표시되는데 파일이 표시 시간을 주지 않습니다. 소리를 내보내려면 소리 전용 형식(WAV, MP3 등)을 선택하거나, 다른 프로그램으로 파일을 한 번 다시 인코딩해 표시 시간을 갖게 한 다음 그 파일을 여세요.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>합치기는 모든 모드에서 정확한 프레임에서 자릅니다. “키프레임만”에서도 컷이 남지 않으며 각 컷 옆의 화면은 다시 인코딩됩니다.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>다시 인코딩한 프레임: %1 · 복사한 패킷: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>감사합니다. 메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>메시지를 보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>주제</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>작동하지 않는 기능이 있음</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>아이디어 또는 요청</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>어떤 일이 있었나요? 아니면 무엇을 원하시나요?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>답변받을 이메일 주소(선택 사항)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>이메일 주소 형식이 아닌 것 같습니다.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>프레임 %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>파형을 클릭하고 드래그하여 구간을 선택하세요</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>잘라내기를 클릭하면 선택한 구간이 결과물에서 제거됩니다</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>잘라내기 취소를 사용하면 잘라낸 부분을 되돌릴 수 있습니다</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>검은색 또는 흰색 구간을 클릭하고 드래그하여 선택하세요.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>말소리 없는 구간 감지로 조용한 부분을 자동으로 잘라 보세요</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>시각적 선택 도구로 무음 임계값을 설정하세요</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>이 옵션을 켜면 기존 잘라내기가 감지된 결과로 바뀝니다</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>클릭하면 말소리 없는 구간을 분석하여 잘라냅니다</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>이 옵션을 켜면 재생 중에 잘라낸 구간을 건너뜁니다</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>재생을 눌러 내보낸 후 동영상이 어떻게 보일지 미리 확인하세요</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>여기에서 편집 기록을 검토하고 이동할 수 있습니다</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>확대하면 파형을 정밀하게 편집할 수 있습니다</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>이 핸들을 드래그하여 타임라인을 이동하세요</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>반복이 설정되어 있는 동안에는 반복 구간이 계속 되풀이되어 재생됩니다. 반복을 끄려면 여기를 누르세요.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>내보내기를 클릭하여 편집한 동영상을 저장하세요</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>기본적으로 결과물은 입력 파일 옆에 파일 이름에 &apos;_edited&apos;를 붙여 저장됩니다. 출력 파일 위치는 여기에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>대개 기본 설정으로 충분합니다. 여기를 눌러 내보내기를 시작하세요.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>편집한 타임라인을 DaVinci Resolve나 FCP 같은 다른 편집 프로그램으로 바로 내보낼 수도 있습니다</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>받아쓰기 탭에서 음성을 텍스트로 변환하세요</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>동영상에서 사용되는 언어를 선택하세요</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>각 모델은 사용하기 전에 다운로드해야 합니다.
다운로드한 모델은 설정 패널에서 관리하세요</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>클릭하여 동영상 받아쓰기를 시작하세요</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>대본에서 단어를 선택하여 잘라낼 구간을 표시하세요</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>이 스위치로 대본 화면을 원하는 대로 설정하세요. 이 스위치는 텍스트를 선택할 때 나타나는 팝업 컨트롤을 끕니다.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>각 작업 공간에 표시할 패널을 설정하세요</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>프레임을 클릭하면 특정 프레임으로 정확하게 이동합니다</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>음성을 인식할 위치를 선택하세요.
‘이 컴퓨터에서’는 완전히 로컬로 동작하며, 받아쓰기는 모두 사용자의 컴퓨터에서 이루어집니다.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1을(를) 합칠 수 없습니다: 정지 이미지이며, 동영상과 오디오 녹화·녹음만 합칠 수 있습니다</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1을(를) 합칠 수 없습니다: 재생 시간이 있는 동영상이나 오디오가 없습니다</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1을(를) 합칠 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1을(를) 합칠 수 없습니다: 비디오 코덱 %2이(가) %3과(와) 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1을(를) 합칠 수 없습니다: 해상도 %2이(가) %3과(와) 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1을(를) 합칠 수 없습니다: 픽셀 형식 %2이(가) %3과(와) 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1을(를) 합칠 수 없습니다: 비디오 코덱 구성이 첫 번째 파일과 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1을(를) 합칠 수 없습니다: 타임 베이스 %2(으)로는 프레임 레이트 %3을(를) 나타낼 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1을(를) 합칠 수 없습니다: 오디오 트랙 %2의 코덱 %3이(가) %4과(와) 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1을(를) 합칠 수 없습니다: 오디오 트랙 %2의 샘플 레이트 %3 Hz가 %4 Hz와 다릅니다</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1을(를) 합칠 수 없습니다: 오디오 트랙 %2의 채널 수 %3이(가) %4과(와) 다릅니다</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>크로아티아어</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>미디어 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>미디어를 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1이(가) 비어 있습니다: 동영상도 오디오도 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1은(는) 동영상이나 오디오 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1이(가) 더 이상 그 자리에 없습니다: 이동되었거나 삭제되었습니다. 계속 재생하고 내보내려면 다시 가져다 놓으세요.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>미디어 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1은(는) 프로젝트의 미디어 파일이 아닙니다: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 파일은 자막 파일이며 동영상이나 오디오 파일이 아닙니다. 미디어로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 파일이 연 이후 변경되었습니다. 다른 파일로 바뀌었습니다. 계속 재생하고 내보내려면 다시 여세요.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. 파일이 추가되었습니다. 합치려면 내보내기에서 “다시 인코딩”을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>%1에 쓸 수 없습니다: 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>문제가 계속되면 %1(으)로 버그 보고서를 보내 주세요</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>프로젝트를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>호스트를 확인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>음성 감지에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: 권한이 거부되었습니다</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>믹스 형식</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>비트레이트</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>미디어 없음</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>오디오만</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>영상 불러오는 중…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(키)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>프로젝트를 불러오지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>읽을 권한이 없습니다</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>프로젝트 파일이 아닙니다: 내용이 JSON이 아닙니다</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>이 프로그램의 프로젝트 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>더 새로운 버전의 프로그램으로 저장되었습니다(프로젝트 버전 %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>이 버전에서는 프로젝트 버전 %1을(를) 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>최근 프로젝트</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>최근 프로젝트를 모두 잊기 (파일은 남음)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>목록에서 제거</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>녹화 파일 복구</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>끝나기 전에 중단된 녹화 파일에는 플레이어에 필요한 인덱스가 없습니다. 같은 카메라와 설정으로 만든 짧은 녹화 파일이 있으면 복구 과정에서 인덱스를 다시 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>손상된 파일</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>동영상 파일 (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>MP4, MOV, M4V 녹화만 복구할 수 있습니다. 이 중 하나를 선택하세요.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>참조는 같은 카메라로 만든 MP4, MOV 또는 M4V 녹화여야 합니다.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>참조용 녹화 파일</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>참조 파일에 오디오 트랙이 1개 있습니다.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>참조 파일에 오디오 트랙이 %1개 있습니다.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>복구한 파일 저장 위치</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>복구한 파일은 손상된 파일이나 참조 파일에 덮어쓰지 말고 새 이름으로 저장해야 합니다.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>복구한 파일을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>복구한 파일 열기</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>복구 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>모양 및 언어</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>시작 및 개인 정보 보호</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>프로그램 시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>힌트 표시</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>하드웨어 디코딩</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>프레임 스트립에 프레임 유형 표시</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>타임코드 옆에 프레임 유형 표시</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>프레임 스트립 양쪽에 표시할 프레임 수</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>내보내기 후 통계 표시</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>대본</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>타임스탬프 표시</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>화자 전환 표시</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>단축키 세트</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (사용자 정의)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>변경 사항 초기화</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>세트 삭제</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>새 단축키 세트 이름</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>새 세트로 저장</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>이 이름으로는 세트를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>새 단축키를 누르세요. 기존 단축키를 유지하려면 Escape를 누르세요.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>키를 누르세요…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>매우 좁게</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>좁게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>넓게</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>매우 넓게</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>모든 도움말 다시 보기</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>닫은 것까지 포함해 도움말을 처음부터 다시 시작</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1(수정됨)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>대본에서 선택한 부분을 타임라인에서도 선택</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>선택 범위에 단어 사이의 멈춤 구간 포함</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>끔 (소프트웨어 디코딩)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>자동 (하드웨어 우선)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>조금 뒤로</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>조금 앞으로</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>크게 뒤로 이동</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>크게 앞으로 이동</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>빠르게 재생</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>느리게 재생</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>음소거 / 음소거 해제</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>시작점 표시</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>끝점 표시</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>재생 헤드 앞에 끝점 표시</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>처음까지 선택</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>끝까지 선택</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>선택 영역 잘라내기</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>선택 영역만 유지</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>선택 영역 복원</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>선택 영역 반복</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>반복 중지</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>선택 영역을 가운데에 표시</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>다른 이름으로 프로젝트 저장</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>전체 타임라인 보기</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>마지막 프레임으로 이동</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>재생 헤드 앞부분 잘라내기</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>재생 헤드 뒷부분 잘라내기</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>잘라내기 모두 지우기</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>자르기 반전</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>잘라낸 부분 건너뛰기 켜기 / 끄기</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>반복 켜기 / 끄기</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>무음 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>말소리 없는 구간 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>검은 구간 표시</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>검은 프레임 감지 후 잘라내기</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>녹화 파일 복구</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>미디어 닫기</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>잘라내기 페이지 표시</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>받아쓰기 페이지 표시</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>편집 기록 표시</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>감지 및 원본 파일 표시 / 숨기기</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>프레임 스트립 표시 / 숨기기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>원본 파일</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>합쳐서 내보낼 때 이 파일의 형식 사용</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>합치기에서 제거</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>합칠 파일 추가</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>파일을 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>녹화나 녹음 파일을 열어 편집을 시작하세요</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>동영상이나 오디오 파일을 이 창의 아무 곳에나 놓거나 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>미디어 파일 열기…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>프로젝트 열기…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>무음 임계값 선택</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>선 아래는 모두 무음으로 간주됩니다.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>오디오가 아직 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>이 임계값 사용</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (무손실)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (비압축)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 서라운드</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>오디오 불러오는 중 %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>오디오 불러오는 중</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>오디오 트랙 없음</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>미디어 없음</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>트랙 이름</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>트랙 음소거 해제</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>트랙 음소거</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>트랙 펼치기</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>트랙 접기</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>트랙 %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>자막 저장</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip 자막 (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT 자막 (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>자막을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터에서</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>그래픽 카드 사용</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>군말(음, 어) 유지</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>비용 예상</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>음성 측정 중…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>음성 %2에 %1크레딧</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>화자 전환 표시</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>모델 다운로드</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>다시 받아쓰기</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>음성 찾는 중…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>선택한 트랙에서 음성을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>멈춤 구간 잘라내기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>긴 멈춤 (4초 이상)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧은 멈춤</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역하기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>자막으로 저장…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>내보내는 동영상에 자막 넣기</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>대본 검색</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>선택 영역에 버튼 표시</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>대본</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>인식되는 대로 여기에 대본이 표시됩니다.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>아직 대본이 없습니다. 왼쪽에서 설정을 선택하고 받아쓰기를 누르세요.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>문장에 커서를 놓으면 그 문장의 처리 방법을 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>문장 %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>잘라냄</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>문장 잘라내기</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>문장 유지</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>결정 지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>이 모델에는 모델 폴더에 %1 파일이, 음성 감지에는 %2 파일이 필요합니다:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>모델 폴더 열기</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>번역 실패: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>다시 인식</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>이 문장의 음성을 한 번 더 인식합니다. 새 텍스트는 원고에 추가됩니다</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>음성을 측정하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>트랙 %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>여기에서는 파일 관리자를 열 수 없었습니다. 폴더 경로가 위에 있으니 선택해서 복사하세요.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>대본에 4초 이상의 멈춤이 없습니다.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>대본에 짧은 멈춤이 없습니다.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>대본에 멈춤이 없습니다.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>원고를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>새 원고가 인식되는 대로 이 원고를 대신하며, 이 원고의 문장에 대한 결정도 함께 사라집니다. 자르기는 남고, 실행 취소로 이 원고를 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>모델을 다운로드해야 합니다. 크기: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>받아쓰기 모델을 다운로드하는 중...
이 작업은 모델을 처음 사용할 때만 수행됩니다.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>받아쓸 오디오 트랙을 선택하세요.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>받아쓰기에 사용할 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>인식된 음성이 없습니다</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>이 문장에서 인식된 내용이 없습니다</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>다운로드 위치</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>공개 모델 저장소, 안 되면 Vellaro 서버</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro 서버, 안 되면 공개 모델 저장소</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>줄당 최대 글자 수</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>자막당 최대 줄 수</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>화면에 표시되는 최대 시간</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>프레임 %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>잘라낸 구간 건너뛰기</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>미리 보기 음량 %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>재생 중 잘라낸 부분 건너뛰기</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>반복 범위를 계속 재생</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>편집 기록</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>아직 실행 취소할 작업이 없습니다</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>원본 (편집 없음)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>분석 컷</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>무음 자르기</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>검은 프레임 자르기</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>말소리 없는 구간 자르기</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>모든 쉼 자르기</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>긴 쉼 자르기</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>짧은 쉼 자르기</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>컷 추가</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>컷 제거</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>컷 1개</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>컷 %1개</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 지우기</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>선택하지 않은 영역 잘라내기</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>선택 영역 잘라내기 취소</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>최신 버전(%1)을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>새로운 기능 숨기기</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>업데이트 확인에 응답이 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
</TS>
