<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora（画質を維持）</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>キーフレームのみ</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>再エンコード</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>見分けがつかない</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>ほぼロスレス</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>自動（ソースに合わせる）</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>オーディオトラック %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>波形の上をクリックしてドラッグすると範囲を選択できます</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>［カット］をクリックすると、選択した範囲が出力から取り除かれます</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>［カット解除］を使うと、カットした部分を元に戻せます</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>黒または白の区間をクリックしてドラッグすると選択できます。</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>無音検出を使うと、話していない部分を自動でカットできます</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>ビジュアルピッカーで無音のしきい値を設定できます</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>オンにすると、既存のカットが検出結果に置き換えられます</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>クリックすると、話していない範囲を解析してカットします</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>オンにすると、再生中にカットした範囲をスキップします</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>再生ボタンを押すと、書き出し後の動画の仕上がりをプレビューできます</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>編集履歴はここで確認・移動できます</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>ズームインすると波形を細かく編集できます</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>このハンドルをドラッグしてタイムラインを移動します</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>ループが設定されている間は、ループ範囲が繰り返し再生されます。ループを解除するにはここを押してください。</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>［書き出し］をクリックすると、編集した動画を保存できます</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>既定では、出力ファイルは入力ファイルと同じ場所に、ファイル名に「_edited」を付けて保存されます。保存先はここで変更できます。</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>通常は既定の設定で問題ありません。ここを押すと書き出しを開始します。</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>編集したタイムラインを DaVinci Resolve や FCP など他の編集ソフトに直接書き出すこともできます</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>［文字起こし］タブで音声をテキストに変換できます</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>コンテンツの言語に合わせて文字起こしエンジンを選んでください。
英語と多言語は完全にローカルで動作し、文字起こしはすべてお使いのコンピューター上で行われます。</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>動画で話されている言語を選択してください</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>各モデルは使用する前にダウンロードが必要です。
ダウンロード済みのモデルは設定パネルで管理できます</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>クリックすると動画の文字起こしを開始します</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>文字起こしの単語を選択して、カットする範囲を指定できます</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>これらのスイッチで文字起こしの表示をカスタマイズできます。このスイッチは、テキスト選択時のポップアップ操作をオフにします。</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>各ワークスペースに表示するパネルをカスタマイズできます</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>フレームをクリックすると、特定のフレームへ正確に移動できます</translation>
    </message>
</context>
</TS>
