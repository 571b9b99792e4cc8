<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>콘텐츠 언어에 맞는 받아쓰기 엔진을 선택하세요.
영어와 다국어는 완전히 로컬에서 실행되며, 받아쓰기는 모두 사용자의 컴퓨터에서 이루어집니다.</translation>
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
</context>
</TS>
