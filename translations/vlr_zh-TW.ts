<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>請依內容的語言選擇轉錄引擎。
英文與多語言完全在本機執行，轉錄全程在你自己的電腦上進行。</translation>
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
</context>
</TS>
