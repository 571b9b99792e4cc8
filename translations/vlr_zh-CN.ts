<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>请根据内容的语言选择转录引擎。
英语和多语言完全在本地运行，转录全程在你自己的电脑上完成。</translation>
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
</context>
</TS>
