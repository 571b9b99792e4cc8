<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>找不到可剪下的內容</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>已剪下 1 個區段</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>已剪下 %1 個區段</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>無語音</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>黑色影格</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>軌道</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>選取…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>聲音前保留</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>聲音後保留</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>剪下靜音的最短長度</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>保留聲音的最短長度</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>取代現有的剪輯</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>偵測並剪下靜音</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>語音靈敏度</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>最短語音</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>剪下停頓的最短長度</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>語音前保留</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>語音後保留</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>偵測並剪下無語音的部分</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>平均亮度上限</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>最亮像素上限</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>黑色片段的最短長度</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>在時間軸上顯示黑色與畫面區段</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>偵測並剪下黑色影格</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>顯示黑色片段</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>尋找黑色片段並在時間軸上顯示，不剪下</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>找不到黑色片段</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>已在時間軸上顯示 1 個黑色片段</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>已在時間軸上顯示 %1 個黑色片段</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>無法開啟 %1：檔案不存在或無法讀取。</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>專案已儲存至 %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>媒體檔案…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>專案…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>另存新檔…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>偵測與來源檔案</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>拖放至此以開啟</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>開啟媒體檔案</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>媒體檔案 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>專案 (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>專案未儲存</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>要儲存對此專案的變更嗎？</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>你對 %1 的編輯尚未儲存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>無法開啟此錄製檔案</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 沒有索引，錄製意外中斷時會發生這種情況。可以藉助同一台攝影機或同一程式錄製的另一個檔案來修復。</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>修復…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>影格列</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>修復錄影…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>媒體檔案不見了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>歡迎使用 Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>開始之前請做兩個選擇。兩者之後都可以在設定中變更。</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>程式啟動時檢查更新</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>傳送匿名使用統計資料</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>找不到音訊裝置：播放將沒有聲音。</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>以其他名稱儲存專案</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>編輯記錄</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>選擇要顯示的面板</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>匯出剪輯</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>說明與更新</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>正在匯出。</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>正在修復。</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>正在轉錄。</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>停止進行中的工作？</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>繼續將停止它，尚未完成的部分會遺失。</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>停止並繼續</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>找不到專案的媒體檔案</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>所選檔案不是專案的媒體檔案：%1。</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 不在原處：它被移動、重新命名或刪除了。</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>請找到該檔案，以便用它開啟專案。</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>尋找…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>尋找 %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>媒體檔案已變更</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>重新開啟</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>專案檔案已變更</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 在此處開啟後已被另一個視窗或程式儲存。覆寫將取代在那裡儲存的內容。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>從畫面中排除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>在預覽中顯示</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>整個畫面</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>重新檢查整個畫面</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>清除逐字稿</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>清除逐字稿？</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>整份逐字稿將被移除，無法以復原取回。由它產生的剪輯保留。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>標記入點</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>標記出點</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>選取範圍 %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>未選取</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>僅保留選取範圍</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>取消剪下</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>循環播放選取範圍</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>剪下播放指示器之前的部分</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>剪下播放指示器之後的部分</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>清除所有剪輯</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>剪下播放頭之前的全部內容</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>剪下播放頭之後的全部內容</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>移除所有剪輯</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>反轉剪輯</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>保留已剪下的部分，剪下已保留的部分</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>顯示整個時間軸</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>更多剪輯命令</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>已復原 %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>已重做 %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>圖像群組</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>關鍵影格</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>移動播放頭</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步進</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳躍</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>遠跳</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>軌道高度</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>請選擇匯出檔案的路徑。</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>輸出路徑必須帶有副檔名（例如 .mp4、.mkv）</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>輸出檔案是來源檔案之一。請為匯出檔案選擇其他路徑。</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>請至少標記一個要保留的部分。</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>按部分分別匯出時，檔案路徑中必須包含「#」。它會被替換為部分的編號（例如 output_#.mp4 → output_1.mp4、output_2.mp4）。</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>匯出已取消。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>這些設定的名稱</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>移除預設集</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 影片</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime 影片 (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska 影片 (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM 影片</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI 影片</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF 影片</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG 傳輸串流 (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC 音訊 (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 音訊</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC 音訊</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg 音訊</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus 音訊</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV 音訊</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>每個保留的部分各匯出一個檔案</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>剪下後的長度：%1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>重新編碼整部影片。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>此檔案沒有音訊。</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>同時加入依時間軸音量混合所有軌道的混音</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>來自逐字稿的字幕</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>請先轉錄媒體以加入字幕。</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>將字幕嵌入匯出的檔案</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>字幕檔案</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip 字幕 (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>儲存字幕</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>字幕已儲存至 %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>供其他剪輯軟體使用的時間軸</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>移除間隙</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>時間軸檔案</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>時間軸名稱</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>寫出時間軸</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>已匯出至 %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>顯示資料夾</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>合併的 %1 個檔案會以所選軌道匯出為一個檔案，因此合併時無法使用「每個保留的部分各匯出一個檔案」、混音和內嵌字幕。</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>在精確的影格處剪輯，只以來源的編解碼器重新編碼每個剪輯點附近的少數幾個影格。</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>最快，完全不重新編碼。保留的每個影格都會留下：剪輯只移除其內部完整的圖像群組，因此短於一個圖像群組的剪輯會保留。</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>此模式保留來源的編解碼器。若要寫入其他編解碼器，請選擇「重新編碼」。</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>要取代現有檔案嗎？</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>要取代現有檔案嗎？</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 已存在。要以匯出的檔案取代嗎？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及其他 %1 個</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>以下 %1 個檔案已存在：</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>要以匯出的檔案取代它們嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>已將 %1 個檔案匯出至 %2：%3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>字幕軌</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>音訊檔案不包含字幕。</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>無法在此開啟檔案管理員。匯出的檔案位於 %1。</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora（維持畫質）</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>僅關鍵影格</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>重新編碼</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>無法分辨</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>近乎無損</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>無損</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>自動（與來源相同）</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>自訂設定</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>音軌 %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>字幕軌 %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8、VP9 或 AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>請選擇以 VP9 或 AV1「重新編碼」，或選擇 MP4、MKV 等其他格式。</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>請選擇 VP9 或 AV1 作為編碼器。</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>請選擇以 MPEG-2「重新編碼」，或選擇 MP4、MKV 等其他格式。</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>請選擇 MPEG-2 作為編碼器。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 不是資料夾。請為匯出檔案選擇一個現有的資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>資料夾 %1 不存在。請為匯出檔案選擇一個現有的資料夾。</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 只能容納 %2 視訊；重新編碼會寫入 %3。%4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 只能容納 %2 視訊，而「%3」會保留來源的 %4 視訊。%5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>「僅關鍵影格」會保留每個保留的影格，因此 1 處內部沒有完整畫面群組的剪輯會留在匯出中（%1）</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>「僅關鍵影格」會保留每個保留的影格，因此 %1 處內部沒有完整畫面群組的剪輯會留在匯出中（%2）</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>；每個檔案會延伸到其部分前後的關鍵影格，因此檔案比剪輯長 %1</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>；由於其他剪輯的兩端落在關鍵影格上，匯出比剪輯長 %1</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>。若要在精確的影格處剪下，請選擇「Splicora（維持畫質）」。</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI 不儲存顯示時間：複製來源的 B 影格後，播放器中的聲音會比畫面提前幾個影格。若要讓聲音保持同步，請選擇 MKV、MP4 或 MOV。</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>此檔案的視訊在任何模式下都無法剪下：其畫面的顯示順序與儲存順序不同，而檔案沒有為它們提供顯示時間。若要匯出聲音，請選擇僅含聲音的格式（如 WAV 或 MP3），或用其他程式將檔案重新編碼一次，使其取得顯示時間，然後開啟那個檔案。</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>合併在所有模式下都會在精確的影格處剪下：即使使用「僅關鍵影格」，也不會留下剪輯，每處剪輯旁的畫面都會重新編碼。</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>重新編碼的影格：%1 · 複製的封包：%2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>謝謝！你的訊息已送出。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>無法傳送訊息：%1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>有功能無法正常運作</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>想法或願望</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>發生了什麼事，或者你希望有什麼？</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>用於回覆的電子郵件地址（選填）</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>這似乎不是有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>傳送中…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>影格 %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>在波形上按一下並拖曳以選取一個區段</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>按一下「剪下」即可從輸出中移除選取的區段</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>使用「取消剪下」可還原已剪掉的部分</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>在黑色或白色區段上按一下並拖曳即可選取。</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>試試無語音偵測，自動剪掉無聲的部分</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>使用視覺化選擇器設定靜音臨界值</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>啟用此項後，現有的剪輯會被偵測結果取代</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>按一下以分析並剪掉沒有語音的區段</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>啟用此項後，播放時會略過已剪下的區段</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>按下播放，預覽影片匯出後的樣子</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>在這裡檢視並瀏覽你的編輯記錄</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>放大以精確編輯波形</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>拖曳此控點以在時間軸上移動</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>設定循環後，播放會不斷重複循環區段。按這裡可關閉循環。</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>按一下「匯出」儲存編輯後的影片</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>預設情況下，輸出檔案會存放在輸入檔案旁，並在檔名後加上「_edited」。你可以在這裡變更輸出檔案的位置。</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>預設設定通常就夠用了。按這裡開始匯出。</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>你也可以將編輯好的時間軸直接匯出到 DaVinci Resolve 或 FCP 等其他剪輯軟體</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>使用「轉錄」分頁將語音轉換為文字</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>選擇影片中所說的語言</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>每個模型在使用前都需要先下載。
可在設定面板中管理已下載的模型</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>按一下開始轉錄你的影片</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>在逐字稿中選取文字，以標記要剪下的區段</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>使用這些開關自訂逐字稿介面。這個開關會在選取文字時關閉彈出控制項。</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>自訂每個工作區中要顯示哪些面板</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>按一下影格即可精確跳到指定的影格</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>選擇要在何處辨識語音。
「在這台電腦上」完全在本機運作；轉錄完全在你自己的電腦上進行。</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>無法合併 %1：它是靜態圖像，只有影片和音訊錄製才能合併</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>無法合併 %1：其中沒有具有時長的影片或音訊</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>無法合併 %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>無法合併 %1：視訊編解碼器 %2 與 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>無法合併 %1：解析度 %2 與 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>無法合併 %1：像素格式 %2 與 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>無法合併 %1：視訊編解碼器設定與第一個檔案的不同</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>無法合併 %1：時間基 %2 無法表示其影格速率 %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>無法合併 %1：音軌 %2 的編解碼器 %3 與 %4 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>無法合併 %1：音軌 %2 的取樣率 %3 Hz 與 %4 Hz 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>無法合併 %1：音軌 %2 的聲道數 %3 與 %4 不同</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞語</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克羅埃西亞語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛維尼亞語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亞語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>找不到媒體檔案</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>無法開啟媒體</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 是空的：其中沒有影片也沒有音訊。</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 不是影片或音訊檔案，或者已損毀。</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 已不在原處：它被移動或刪除了。請將它放回原處，以便繼續播放和匯出。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>找不到媒體檔案：%1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 不是專案的媒體檔案：%2。</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 是字幕檔案，不是影片或音訊檔案：無法作為媒體開啟。</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 在開啟後已變更：另一個檔案被放到了它的位置。請重新開啟它以繼續播放和匯出。</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1。檔案已加入：匯出時選擇「重新編碼」即可將它們合併。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>無法寫入 %1：權限遭拒</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>如果問題持續發生，請將錯誤報告傳送到 %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>無法儲存專案：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>無法解析主機：%1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>語音偵測失敗：%1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1：權限遭拒</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>混音格式</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>編解碼器</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>位元率</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>無媒體</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>僅音訊</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>正在載入畫面…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>（關鍵影格）</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>無法載入專案：%1（%2）</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>你沒有讀取它的權限</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>無法讀取它</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>這不是專案檔案：其內容不是 JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>這不是本程式的專案檔案</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>它是由較新版本的程式儲存的（專案版本 %1）</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>此版本無法讀取其專案版本 %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>最近的專案</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>忘記所有最近的專案（檔案保留）</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>從清單中移除</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>修復錄製檔案</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>未完成就中斷的錄製檔案缺少播放器所需的索引。使用同一台攝影機和相同設定錄製的一段短片，即可讓修復功能重建索引。</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>損壞的檔案</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>影片檔案 (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>只能修復 MP4、MOV 和 M4V 錄影：請選擇其中一種。</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>參考檔必須是同一台攝影機的 MP4、MOV 或 M4V 錄影。</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>參考錄製檔案</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>參考檔案有 1 個音軌。</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>參考檔案有 %1 個音軌。</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>修復後的檔案另存為</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>修復後的檔案必須以新名稱儲存，不能覆寫損壞的檔案或參考檔案。</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>修復後的檔案已儲存至 %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>開啟修復後的檔案</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>取消修復</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>外觀與語言</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>啟動與隱私權</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>程式啟動時檢查更新</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>傳送匿名使用統計資料</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>顯示提示</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>硬體解碼</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>在影格列中顯示影格類型</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>在時間碼旁顯示影格類型</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>影格列兩側顯示的影格數</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>匯出後顯示統計資料</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>逐字稿</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>顯示時間戳記</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>標示說話者變換</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>快速鍵組合</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1（我的）</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>重設變更</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>刪除組合</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>新快速鍵組合的名稱</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>另存為新組合</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>無法以此名稱儲存組合。</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>請按下新的快速鍵，或按 Escape 保留原本的快速鍵。</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>請按下按鍵…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>非常緊密</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>緊密</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>寬鬆</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>非常寬鬆</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>再次顯示所有提示</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>從頭開始提示，包括已關閉的</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1（已修改）</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>在時間軸上選取逐字稿中所選的內容</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>選取範圍包含字詞之間的停頓</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>關閉（軟體解碼）</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>自動（優先硬體）</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>後退一步</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>前進一步</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>向後跳轉</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>向前跳轉</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>向後大幅跳轉</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>向前大幅跳轉</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>加快播放</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>減慢播放</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>靜音 / 取消靜音</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>標記入點</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>標記出點</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>在播放指示器之前標記出點</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>選取至開頭</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>選取至結尾</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>剪下選取範圍</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>僅保留選取範圍</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>還原選取範圍</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>循環播放選取範圍</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>停止循環</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>將選取範圍置中</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>專案另存新檔</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>顯示整個時間軸</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>移至開頭</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>移至最後一個影格</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>剪下播放頭之前的部分</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>剪下播放頭之後的部分</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>清除所有剪輯</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>反轉剪輯</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>跳過剪下部分 開 / 關</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>循環 開 / 關</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>偵測並剪下靜音</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>偵測並剪下無語音的部分</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>顯示黑色片段</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>偵測並剪下黑色影格</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>修復錄製檔案</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>關閉媒體</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>顯示「剪下」頁面</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>顯示「轉錄」頁面</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>顯示編輯記錄</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>顯示 / 隱藏偵測與來源檔案</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>顯示 / 隱藏影格列</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>新增檔案…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>合併匯出時使用此檔案的格式</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>從合併中移除</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>新增要合併的檔案</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>無法新增此檔案。</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>開啟錄製的檔案即可開始編輯</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>將影片或音訊檔案拖放到此視窗的任何位置，或選擇一個檔案。</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>開啟媒體檔案…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>開啟專案…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>選取靜音臨界值</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>線以下的部分都會視為靜音。</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>音訊尚未就緒</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>使用此臨界值</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC（無損）</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM（未壓縮）</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 環繞聲</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>正在載入音訊 %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>正在載入音訊</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>沒有音軌</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>無媒體</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>軌道名稱</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>取消軌道靜音</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>將軌道靜音</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>展開軌道</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>摺疊軌道</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>軌道 %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>儲存字幕</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip 字幕 (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>字幕已儲存至 %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>語音辨識</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在這台電腦上</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>使用顯示卡</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>保留語助詞（嗯、呃）</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>估算費用</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>正在測量語音…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%2 的語音需要 %1 點數</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>標示說話者變換</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>下載模型</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>重新轉錄</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>正在尋找語音…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>所選軌道中找不到語音。</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>剪下停頓</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>長停頓（4 秒以上）</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短停頓</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>儲存為字幕…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>將字幕嵌入匯出的影片</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>搜尋逐字稿</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 個，共 %2 個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>在選取範圍旁顯示按鈕</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>逐字稿</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>辨識出的逐字稿會逐步顯示在這裡。</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>尚無逐字稿。請在左側選擇設定，然後按「轉錄」。</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>將游標放在句子中，即可決定如何處理該句。</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>句子 %1 – %2：%3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>已剪下</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>未決定</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>剪下句子</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>保留句子</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>清除決定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>此模型需要模型資料夾中的檔案 %1，語音偵測需要檔案 %2：</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>開啟模型資料夾</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>翻譯失敗：%1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>重新辨識</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>再次辨識這句話的語音；新文字會加入逐字稿</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>無法測量語音：%1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>軌道 %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>無法在此開啟檔案管理員。資料夾路徑顯示在上方：選取即可複製。</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>逐字稿中沒有 4 秒以上的停頓。</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>逐字稿中沒有短停頓。</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>逐字稿中沒有停頓。</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>取代逐字稿？</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>新的逐字稿一經辨識就會取代這份，關於其句子的決定也會隨之消失。剪輯保留，復原可取回這份逐字稿。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>需要下載模型。大小：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>正在下載轉錄模型...
只有第一次使用某個模型時才會這樣。</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>請選擇要轉錄的音軌。</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>沒有可用於轉錄的音訊。</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>未辨識出語音</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>此句中未辨識出任何內容</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>語音模型</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>下載來源</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>公開模型庫，失敗時用 Vellaro 伺服器</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro 伺服器，失敗時用公開模型庫</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>每行最多字元數</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>每則字幕最多行數</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>最長顯示時間</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>影格 %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>回到開頭</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>略過剪下的部分</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>預覽音量 %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>播放時略過已剪下的部分</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>反覆播放循環範圍</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>編輯記錄</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>目前沒有可復原的動作</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>原始狀態（未編輯）</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>分析剪輯</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>剪掉靜音</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>剪掉黑畫面</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>剪掉無語音部分</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>剪掉所有停頓</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>剪掉長停頓</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>剪掉短停頓</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>新增剪輯</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>移除剪輯</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 處剪輯</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 處剪輯</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>清除 %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>剪下未選取部分</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>取消剪下選取範圍</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>你正在使用最新版本（%1）。</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>已推出 %1 版。你目前的版本是 %2。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>隱藏更新內容</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>更新內容</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>檢查更新沒有得到回應。請稍後再試。</translation>
    </message>
</context>
</TS>
