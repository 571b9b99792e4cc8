<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>未找到可剪切的内容</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>已剪切 1 个片段</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>已剪切 %1 个片段</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>无语音</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>黑帧</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>选取…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>声音前保留</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>声音后保留</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>剪切静音的最短时长</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>保留声音的最短时长</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>替换现有剪切</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>检测并剪切静音</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>语音灵敏度</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>最短语音</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>剪切停顿的最短时长</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>语音前保留</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>语音后保留</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>检测并剪切无语音部分</translation>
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
        <translation>黑帧片段的最短长度</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>在时间线上显示黑场和画面区段</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>检测并剪切黑帧</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>显示黑色片段</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>查找黑色片段并在时间线上显示，不剪切</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>未找到黑色片段</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>已在时间线上显示 1 个黑色片段</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>已在时间线上显示 %1 个黑色片段</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>转录</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>无法打开 %1：文件不存在或无法读取。</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>项目已保存到 %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>媒体文件…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>项目…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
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
        <translation>历史记录</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>检测与源文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>拖放到此处以打开</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>打开媒体文件</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>媒体文件 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>项目 (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>项目未保存</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>是否保存对此项目的更改？</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>你对 %1 的编辑尚未保存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>无法打开此录制文件</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 没有索引，录制意外中断时会出现这种情况。可以借助同一台摄像机或同一程序录制的另一个文件来修复它。</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>修复…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>帧条</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>修复录像…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>媒体文件不见了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>欢迎使用 Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>开始之前请做两个选择。两者以后都可以在设置中更改。</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>程序启动时检查更新</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>发送匿名使用统计信息</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>未找到音频设备：播放将没有声音。</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>以其他名称保存项目</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>编辑历史记录</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>选择要显示的面板</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>导出剪辑</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>帮助与更新</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>正在导出。</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>正在修复。</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>正在转录。</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>停止正在进行的工作？</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>继续将停止它，尚未完成的部分会丢失。</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>停止并继续</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>未找到项目的媒体文件</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>所选文件不是项目的媒体文件：%1。</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 不在原处：它被移动、重命名或删除了。</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>请找到该文件，以便用它打开项目。</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>查找…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>查找 %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>媒体文件已更改</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>重新打开</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>项目文件已更改</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 在此处打开后已被另一个窗口或程序保存。覆盖将替换在那里保存的内容。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>从画面中排除</translation>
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
        <translation>在预览中显示</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>整个画面</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>重新检查整个画面</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>清除转录</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>清除转录？</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>整个转录将被删除，无法通过撤销恢复。由它产生的剪切保留。</translation>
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
        <translation>标记入点</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>标记出点</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>选区 %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>无选区</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>仅保留选区</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>取消剪切</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>循环播放选区</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>剪切播放头之前的部分</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>剪切播放头之后的部分</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>清除所有剪切</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>剪掉播放头之前的全部内容</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>剪掉播放头之后的全部内容</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>移除所有剪切</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>反转剪切</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>保留已剪切的部分，剪掉已保留的部分</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>显示整个时间线</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>更多剪切命令</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>已撤销 %1</translation>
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
        <translation>帧</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>图像组</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>关键帧</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>移动播放头</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>远跳</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>轨道高度</translation>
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
        <translation>请选择导出文件的路径。</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>输出路径必须带有文件扩展名（例如 .mp4、.mkv）</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>输出文件是源文件之一。请为导出文件选择其他路径。</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>请至少标记一个要保留的部分。</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>按部分分别导出时，文件路径中必须包含“#”。它会被替换为部分的编号（例如 output_#.mp4 → output_1.mp4、output_2.mp4）。</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>这些设置的名称</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 视频</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime 视频 (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska 视频 (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM 视频</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI 视频</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF 视频</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG 传输流 (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC 音频 (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 音频</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC 音频</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg 音频</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus 音频</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV 音频</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>每个保留部分各导出一个文件</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>剪切后的时长：%1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>重新编码整个视频。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>该文件没有音频。</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>同时添加按时间线音量混合所有轨道的混音</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>来自转录文本的字幕</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>请先转录媒体以添加字幕。</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>将字幕嵌入导出的文件</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>字幕文件</translation>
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
        <translation>保存字幕</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>字幕已保存到 %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>用于其他剪辑软件的时间线</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>消除间隙</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>时间线文件</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>时间线名称</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>写出时间线</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>合并的 %1 个文件将以所选轨道导出为一个文件，因此合并时无法使用“每个保留部分各导出一个文件”、混音和内嵌字幕。</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>在精确的帧处剪切，只用源的编解码器重新编码每个剪切点附近的少数几帧。</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>最快，完全不重新编码。保留的每一帧都会留下：剪切只移除其内部完整的图像组，因此短于一个图像组的剪切会保留。</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>此模式保留源的编解码器。要写入其他编解码器，请选择“重新编码”。</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>替换现有文件？</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>替换现有文件？</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 已存在。要用导出的文件替换它吗？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>以下 %1 个文件已存在：</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>要用导出的文件替换它们吗？</translation>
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
        <translation>已将 %1 个文件导出到 %2：%3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>字幕轨</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>音频文件不包含字幕。</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>无法在此打开文件管理器。导出的文件位于 %1。</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora（保持画质）</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>仅关键帧</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>重新编码</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>无法分辨</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>近乎无损</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>自动（与源一致）</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>音轨 %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>字幕轨 %1</translation>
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
        <translation>请选择用 VP9 或 AV1“重新编码”，或选择 MP4、MKV 等其他格式。</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>请选择 VP9 或 AV1 作为编码器。</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>请选择用 MPEG-2“重新编码”，或选择 MP4、MKV 等其他格式。</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>请选择 MPEG-2 作为编码器。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 不是文件夹。请为导出文件选择一个已有的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>文件夹 %1 不存在。请为导出文件选择一个已有的文件夹。</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 只能容纳 %2 视频；重新编码将写入 %3。%4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 只能容纳 %2 视频，而“%3”保留源文件的 %4 视频。%5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“仅关键帧”会保留每个保留的帧，因此 1 处内部没有完整画面组的剪切会留在导出中（%1）</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“仅关键帧”会保留每个保留的帧，因此 %1 处内部没有完整画面组的剪切会留在导出中（%2）</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>；每个文件会延伸到其部分前后的关键帧，因此文件比剪辑长 %1</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>；由于其他剪切的两端落在关键帧上，导出比剪辑长 %1</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>。要在精确的帧处剪切，请选择“Splicora（保持画质）”。</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI 不保存显示时间：复制源文件的 B 帧后，播放器中的声音会比画面提前几帧。要让声音保持同步，请选择 MKV、MP4 或 MOV。</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>此文件的视频在任何模式下都无法剪切：其画面的显示顺序与存储顺序不同，而文件没有为它们提供显示时间。要导出声音，请选择仅含声音的格式（如 WAV 或 MP3），或者用其他程序将文件重新编码一次，使其获得显示时间，然后打开那个文件。</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>合并在所有模式下都在精确的帧处剪切：即使使用“仅关键帧”，也不会留下剪切，每处剪切旁的画面都会重新编码。</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>重新编码的帧：%1 · 复制的数据包：%2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>谢谢！你的消息已发送。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>无法发送消息：%1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>有功能无法正常工作</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>想法或愿望</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>发生了什么，或者你希望有什么？</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>用于回复的电子邮件地址（可选）</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>这似乎不是有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>帧 %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>在波形上点击并拖动以选择一个区域</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>点击“剪切”可从输出中移除所选区域</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>使用“取消剪切”可恢复已剪掉的部分</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>在黑色或白色区段上点击并拖动即可选中它们。</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>试试无语音检测，自动剪掉无声的部分</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>使用可视化选择器设置静音阈值</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>启用此项后，现有剪切将被检测结果替换</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>点击以分析并剪掉无语音的区域</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>启用此项后，播放时会跳过已剪切的区域</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>按下播放，预览视频导出后的效果</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>在这里查看并浏览你的编辑历史</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>放大以精确编辑波形</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>拖动此手柄以在时间线上移动</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>设置循环后，播放会反复重复循环区域。点击这里可关闭循环。</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>点击“导出”保存编辑后的视频</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>默认情况下，输出文件保存在输入文件旁边，文件名后加上“_edited”。你可以在这里更改输出文件的位置。</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>默认设置通常就够用了。点击这里开始导出。</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>你也可以将编辑好的时间线直接导出到 DaVinci Resolve 或 FCP 等其他剪辑软件</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>使用“转录”标签页将语音转换为文字</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>选择视频中所说的语言</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>每个模型在使用前都需要先下载。
可在设置面板中管理已下载的模型</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>点击开始转录你的视频</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>在转录文本中选择词语，以标记要剪切的区域</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>使用这些开关自定义转录界面。此开关会在选择文本时关闭弹出控件。</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>自定义每个工作区中显示哪些面板</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>点击帧即可精确跳转到指定的帧</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>选择在何处识别语音。
“在本机上”完全在本地运行；转录完全在你自己的电脑上进行。</translation>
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
        <translation>无法合并 %1：它是静态图像，只有视频和音频录制才能合并</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>无法合并 %1：其中没有具有时长的视频或音频</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>无法合并 %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>无法合并 %1：视频编解码器 %2 与 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>无法合并 %1：分辨率 %2 与 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>无法合并 %1：像素格式 %2 与 %3 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>无法合并 %1：视频编解码器配置与第一个文件的不同</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>无法合并 %1：时间基 %2 无法表示其帧率 %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>无法合并 %1：音轨 %2 的编解码器 %3 与 %4 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>无法合并 %1：音轨 %2 的采样率 %3 Hz 与 %4 Hz 不同</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>无法合并 %1：音轨 %2 的声道数 %3 与 %4 不同</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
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
        <translation>找不到媒体文件</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>无法打开媒体</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 是空的：其中没有视频也没有音频。</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 不是视频或音频文件，或者已损坏。</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 已不在原处：它被移动或删除了。请把它放回原处，以便继续播放和导出。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>未找到媒体文件：%1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 不是项目的媒体文件：%2。</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 是字幕文件，不是视频或音频文件：无法作为媒体打开。</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 在打开后已更改：另一个文件被放到了它的位置。请重新打开它以继续播放和导出。</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1。文件已添加：导出时选择“重新编码”即可将它们合并。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>无法写入 %1：权限被拒绝</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>如果问题仍然存在，请将错误报告发送到 %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>无法保存项目：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>无法解析主机：%1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>语音检测失败：%1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1：权限被拒绝</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>比特率</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>无媒体</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>正在加载画面…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>（关键帧）</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>无法加载项目：%1（%2）</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>你没有读取它的权限</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取它</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>这不是项目文件：其内容不是 JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>这不是本程序的项目文件</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>它由更新版本的程序保存（项目版本 %1）</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>此版本无法读取其项目版本 %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>忘记所有最近的项目（文件保留）</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>从列表中移除</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>修复录制文件</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>未完成就中断的录制文件缺少播放器所需的索引。使用同一台摄像机和相同设置录制的一段短片，可以让修复功能重建索引。</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>损坏的文件</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>视频文件 (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>只能修复 MP4、MOV 和 M4V 录像：请选择其中一种。</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>参考文件必须是同一台摄像机的 MP4、MOV 或 M4V 录像。</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>参考录制文件</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>参考文件有 1 条音轨。</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>参考文件有 %1 条音轨。</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>修复后的文件另存为</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>修复后的文件必须以新名称保存，不能覆盖损坏的文件或参考文件。</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>修复后的文件已保存到 %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>打开修复后的文件</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>取消修复</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>外观和语言</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>启动和隐私</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>程序启动时检查更新</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>发送匿名使用统计信息</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>显示提示</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>硬件解码</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>在帧条中显示帧类型</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>在时间码旁显示帧类型</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>帧条两侧显示的帧数</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>导出后显示统计信息</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转录文本</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>显示时间戳</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>标记说话人变化</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>快捷键方案</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1（我的）</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>重置更改</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>删除方案</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>新快捷键方案的名称</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>另存为新方案</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>无法以此名称保存方案。</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>请按下新的快捷键，或按 Escape 保留原快捷键。</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>请按下按键…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>非常紧凑</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>非常宽松</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>转录</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>重新显示所有提示</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>从头开始提示，包括已关闭的</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1（已修改）</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>在时间线上选中转录文本中所选的内容</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>选择范围包括词语之间的停顿</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>关闭（软件解码）</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>自动（优先硬件）</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>向后跳转</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>向前跳转</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>向后大幅跳转</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>向前大幅跳转</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>加快播放</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>减慢播放</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>静音 / 取消静音</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>标记入点</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>标记出点</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>在播放头之前标记出点</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>选择到开头</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>选择到结尾</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>剪切选区</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>仅保留选区</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>恢复选区</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>循环播放选区</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>停止循环</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>选区居中</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>显示整个时间线</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>转到最后一帧</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>剪切播放头之前的部分</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>剪切播放头之后的部分</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>清除所有剪切</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>反转剪切</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>跳过剪切部分 开 / 关</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>循环 开 / 关</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>检测并剪切静音</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>检测并剪切无语音部分</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>显示黑色片段</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>检测并剪切黑帧</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>修复录制文件</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>关闭媒体</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>显示“剪切”页面</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>显示“转录”页面</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>显示编辑历史记录</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>显示 / 隐藏检测与源文件</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>显示 / 隐藏帧条</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>合并导出时使用此文件的格式</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>从合并中移除</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>添加要合并的文件</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>无法添加该文件。</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>打开录制的文件即可开始编辑</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>将视频或音频文件拖放到此窗口的任意位置，或选择一个文件。</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>打开媒体文件…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>打开项目…</translation>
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
        <translation>选取静音阈值</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>线以下的部分都视为静音。</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>音频尚未就绪</translation>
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
        <translation>使用此阈值</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC（无损）</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM（未压缩）</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 环绕声</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>正在加载音频 %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>正在加载音频</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>没有音轨</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>无媒体</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>轨道名称</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>取消轨道静音</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>将轨道静音</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>展开轨道</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>折叠轨道</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨道 %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>保存字幕</translation>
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
        <translation>字幕已保存到 %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在本机上</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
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
        <translation>使用显卡</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>保留语气词（嗯、呃）</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>估算费用</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>正在测量语音…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%2 的语音需要 %1 积分</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>标记说话人变化</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>下载模型</translation>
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
        <translation>重新转录</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>转录</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>正在查找语音…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>所选轨道中未发现语音。</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>剪切停顿</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>长停顿（4 秒及以上）</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短停顿</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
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
        <translation>保存为字幕…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>将字幕嵌入导出的视频</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>搜索转录文本</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>在选区旁显示按钮</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>转录文本</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>识别出的转录文本会逐步显示在这里。</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>还没有转录文本。请在左侧选择设置，然后点击“转录”。</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>将光标放在句子中，即可决定如何处理该句。</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>句子 %1 – %2：%3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>已剪切</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>未决定</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>剪切句子</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>保留句子</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>清除决定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>此模型需要模型文件夹中的文件 %1，语音检测需要文件 %2：</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>打开模型文件夹</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>翻译失败：%1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>重新识别</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>再次识别这句话的语音；新文本会添加到转录中</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>无法测量语音：%1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>无法在此打开文件管理器。文件夹路径显示在上方：选中即可复制。</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>转录文本中没有 4 秒或更长的停顿。</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>转录文本中没有短停顿。</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>转录文本中没有停顿。</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>替换转录？</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>新的转录一经识别就会替换当前转录，关于其句子的决定也随之消失。剪切保留，撤销可恢复此转录。</translation>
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
        <translation>需要下载模型。大小：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>正在下载转录模型...
只有首次使用某个模型时才会这样。</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>请选择要转录的音轨。</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>没有可用于转录的音频。</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>未识别出语音</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>此句中未识别出任何内容</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>下载来源</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>公共模型仓库，失败时用 Vellaro 服务器</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro 服务器，失败时用公共模型仓库</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>每行最多字符数</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>每条字幕最多行数</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>最长显示时间</translation>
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
        <translation>帧 %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>回到开头</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>跳过剪切部分</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>预览音量 %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>播放时跳过已剪切的部分</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>反复播放循环范围</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>编辑历史记录</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>暂无可撤销的操作</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>原始状态（未编辑）</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>分析剪切</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>剪掉静音</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>剪掉黑帧</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>剪掉无语音部分</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>剪掉所有停顿</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>剪掉长停顿</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>剪掉短停顿</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>添加剪切</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>移除剪切</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 处剪切</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 处剪切</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>清除 %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>剪切未选部分</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>取消剪切选区</translation>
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
        <translation>版本 %1 已发布。你当前的版本是 %2。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>隐藏更新内容</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>更新内容</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>检查更新没有得到回应。请稍后再试。</translation>
    </message>
</context>
</TS>
