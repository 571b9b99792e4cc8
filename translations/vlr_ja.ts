<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>カットする箇所は見つかりませんでした</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 か所をカットしました</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 か所をカットしました</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>無音</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>発話なし</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>黒フレーム</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>音の前に残す長さ</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>音の後に残す長さ</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>カットする無音の最短長</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>残す音の最短長</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>既存のカットを置き換える</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>無音を検出してカット</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>音声検出の感度</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>発話の最短長</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>カットする間の最短長</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>発話の前に残す長さ</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>発話の後に残す長さ</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>発話のない部分を検出してカット</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>平均輝度の上限</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>最も明るいピクセルの上限</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>黒フレームの最短長</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>黒と映像の区間をタイムラインに表示</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>黒フレームを検出してカット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>黒い区間を表示</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>黒い区間を探してカットせずにタイムラインに表示します</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>黒い区間は見つかりませんでした</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>タイムラインに黒い区間を 1 件表示しています</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>タイムラインに黒い区間を %1 件表示しています</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>%1 を開けませんでした。ファイルが存在しないか、読み込めません。</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>プロジェクトを %1 に保存しました</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>メディアファイル…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>プロジェクト…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直し：%1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>検出とソースファイル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>ドロップして開く</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>メディアファイルを開く</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>メディアファイル (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>プロジェクト (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>プロジェクトは保存されませんでした</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>このプロジェクトへの変更を保存しますか？</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>%1 の編集内容はまだ保存されていません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>この録画は開けません</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 にはインデックスがありません。録画が予期せず停止した場合に起こります。同じカメラまたはプログラムで撮影した別の録画を使って修復できます。</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>修復…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>フレームストリップ</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>録画を修復…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 を開けませんでした：%2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>メディアファイルが見つかりません</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Vellaro へようこそ</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>始める前に 2 つ選んでください。どちらも後で設定から変更できます。</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>起動時にアップデートを確認する</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>匿名の使用状況統計を送信する</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>サウンドデバイスが見つかりません。再生は無音になります。</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>プロジェクトを別の名前で保存</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>編集履歴</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>表示するパネルを選択</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>編集結果を書き出す</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>ヘルプとアップデート</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>書き出しを実行中です。</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>修復を実行中です。</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>文字起こしを実行中です。</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>実行中の作業を停止しますか？</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>続けると作業は停止し、終わっていない部分は失われます。</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>停止して続ける</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>プロジェクトのメディアファイルが見つかりません</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>選んだファイルはプロジェクトのメディアではありません：%1。</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 がありません：移動、名前の変更、または削除されました。</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>プロジェクトを開くには、ファイルの場所を指定してください。</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>場所を指定…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 の場所を指定</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>メディアファイルが変更されました</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>もう一度開く</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>プロジェクトファイルが変更されました</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 はここで開いた後に別のウィンドウまたはプログラムによって保存されました。上書きすると、そこで保存された内容が置き換えられます。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>画像から除外</translation>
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
        <translation>プレビューに表示</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>画像全体を再び調べる</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>文字起こしを消去</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>文字起こしを消去しますか？</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>文字起こし全体が削除され、元に戻すでは復元できません。そこから作ったカットは残ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>イン点を設定</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>アウト点を設定</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>選択範囲 %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>選択範囲なし</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>選択範囲のみ残す</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>カット解除</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>選択範囲をループ</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>再生ヘッドより前をカット</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>再生ヘッドより後をカット</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>すべてのカットを消去</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>再生ヘッドより前をすべてカット</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>再生ヘッドより後をすべてカット</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>すべてのカットを削除</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>カットを反転</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>カットした部分を残し、残した部分をカット</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>タイムライン全体を表示</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>その他のカットコマンド</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>%1 を元に戻しました</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>%1 をやり直しました</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>GOP</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>キーフレーム</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>再生ヘッドの移動</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>大きなジャンプ</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>トラックの高さ</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>書き出すファイルのパスを選んでください。</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>出力パスにはファイル拡張子が必要です (例：.mp4、.mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>出力ファイルがソースファイルの 1 つになっています。書き出すファイルに別のパスを選んでください。</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>残す部分を少なくとも 1 つ指定してください。</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>部分ごとにファイルを書き出すモードでは、ファイルパスに「#」が必要です。これは部分の番号に置き換えられます (例：output_#.mp4 → output_1.mp4、output_2.mp4)。</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>書き出しをキャンセルしました。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>この設定の名前</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 ビデオ</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime ビデオ (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska ビデオ (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM ビデオ</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI ビデオ</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF ビデオ</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG トランスポートストリーム (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC オーディオ (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 オーディオ</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC オーディオ</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg オーディオ</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus オーディオ</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV オーディオ</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>残した部分ごとに 1 ファイル</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>カット後の長さ：%1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>ビデオ全体を再エンコードします。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>このファイルにはオーディオがありません。</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>すべてのトラックをタイムラインの音量でミックスしたものも追加</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>文字起こしからの字幕</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>字幕を追加するには、メディアを文字起こししてください。</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>書き出すファイルに字幕を埋め込む</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>字幕ファイル</translation>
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
        <translation>字幕を保存</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>字幕を %1 に保存しました</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>他の編集ソフト用のタイムライン</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>ギャップを詰める</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>タイムラインファイル</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>タイムライン名</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>タイムラインを書き出し</translation>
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
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>結合した %1 個のファイルは、選択したトラックで 1 つのファイルとして書き出されます。そのため結合では「残した部分ごとに 1 ファイル」、ミックス、埋め込み字幕は使えません。</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>正確なフレームでカットし、各カットの周りの数フレームだけをソースのコーデックで再エンコードします。</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>最速で、再エンコードは一切しません。残したフレームはすべて残ります。カットで削除されるのはその内側にある GOP 全体だけなので、GOP より短いカットは残ります。</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>このモードはソースのコーデックを保ちます。別のコーデックで書き出すには「再エンコード」を選んでください。</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>既存のファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>既存のファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 はすでに存在します。書き出したファイルで置き換えますか？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>次の %1 個のファイルはすでに存在します:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>書き出したファイルで置き換えますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 個のファイルを %2 に書き出しました：%3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>字幕トラック</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>オーディオファイルには字幕が入りません。</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>ここではファイルマネージャーを開けませんでした。書き出したファイルは %1 にあります。</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>字幕トラック %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8、VP9、AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>VP9 か AV1 で「再エンコード」を選ぶか、MP4 や MKV など別の形式を選んでください。</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>エンコーダーに VP9 か AV1 を選んでください。</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>MPEG-2 で「再エンコード」を選ぶか、MP4 や MKV など別の形式を選んでください。</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>エンコーダーに MPEG-2 を選んでください。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 はフォルダーではありません。書き出すファイルには既存のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>フォルダー %1 はありません。書き出すファイルには既存のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 に入れられる映像は %2 だけです。再エンコードでは %3 が書き出されます。%4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 に入れられる映像は %2 だけですが、「%3」はソースの %4 映像をそのまま使います。%5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>「キーフレームのみ」は残すフレームをすべて残すため、内側に完全な画像グループがないカット 1 件が書き出しに残ります（%1）</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>「キーフレームのみ」は残すフレームをすべて残すため、内側に完全な画像グループがないカット %1 件が書き出しに残ります（%2）</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>。各ファイルはその部分の前後のキーフレームまで伸びるため、ファイルは編集より %1 長くなります</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>。ほかのカットの端がキーフレームになるため、書き出しは編集より %1 長くなります</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>。正確なフレームでカットするには「Splicora（画質を維持）」を選んでください。</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI は表示時刻を保存しません。ソースの B フレームをコピーすると、プレーヤーでは音声が映像より数フレーム先行します。音声を合わせるには MKV、MP4、MOV を選んでください。</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>このファイルの映像はどのモードでもカットできません。画像が保存順とは異なる順で表示され、ファイルが表示時刻を持たないためです。音声を書き出すには音声のみの形式（WAV や MP3 など）を選ぶか、別のプログラムでファイルを一度再エンコードして表示時刻を持たせ、そのファイルを開いてください。</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>結合はどのモードでも正確なフレームでカットします。「キーフレームのみ」でもカットは残らず、各カットの隣の画像は再エンコードされます。</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>再エンコードしたフレーム: %1 · コピーしたパケット: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>ありがとうございます。メッセージを送信しました。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>メッセージを送信できませんでした：%1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>うまく動作しない</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>アイデアや要望</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>何が起きましたか？またはご要望は何ですか？</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>返信用メールアドレス（任意）</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>メールアドレスの形式ではないようです。</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>フレーム %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>音声を認識する場所を選択します。
「このコンピューター上」は完全にローカルで動作し、文字起こしはすべてお使いのコンピューター上で行われます。</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 は結合できません：静止画です。結合できるのは動画と音声の録画・録音だけです</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 は結合できません：再生時間のある動画も音声も含まれていません</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1 は結合できません</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 は結合できません：映像コーデック %2 が %3 と異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 は結合できません：解像度 %2 が %3 と異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 は結合できません：ピクセル形式 %2 が %3 と異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 は結合できません：映像コーデックの構成が最初のファイルと異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 は結合できません：タイムベース %2 ではフレームレート %3 を表せません</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 は結合できません：オーディオトラック %2 のコーデック %3 が %4 と異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 は結合できません：オーディオトラック %2 のサンプルレート %3 Hz が %4 Hz と異なります</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 は結合できません：オーディオトラック %2 のチャンネル数 %3 が %4 と異なります</translation>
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
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>クロアチア語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ブルガリア語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>メディアファイルが見つかりません</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>メディアを開けませんでした</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 は空です：動画も音声も含まれていません。</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 は動画・音声ファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 がなくなりました：移動または削除されました。再生と書き出しを続けるには元の場所に戻してください。</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>メディアファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 はプロジェクトのメディアファイルではありません：%2。</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 は字幕ファイルで、動画や音声のファイルではありません。メディアとして開くことはできません。</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 は開いた後に変更されました。別のファイルに置き換えられています。再生と書き出しを続けるには、もう一度開いてください。</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1。ファイルは追加されました。結合するには、書き出しで「再エンコード」を選んでください。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>%1 に書き込めません: アクセスが拒否されました</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>問題が続く場合は、%1 までバグ報告を送ってください</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>プロジェクトを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>ホストを解決できませんでした: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>音声の検出に失敗しました: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: アクセスが拒否されました</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>ミックスの形式</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>ビットレート</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>メディアなし</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>オーディオのみ</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>映像を読み込み中…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>（キー）</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>プロジェクトを読み込めませんでした：%1（%2）</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>読み取る権限がありません</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>プロジェクトファイルではありません：内容が JSON ではありません</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>このプログラムのプロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>より新しいバージョンのプログラムで保存されています（プロジェクトバージョン %1）</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>このバージョンはプロジェクトバージョン %1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>最近のプロジェクトをすべて忘れる（ファイルは残ります）</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>一覧から削除</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>録画を修復</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>途中で停止した録画には、プレーヤーに必要なインデックスがありません。同じカメラと設定で撮影した短い録画があれば、修復でインデックスを再構築できます。</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>破損したファイル</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>ビデオファイル (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>修復できるのは MP4、MOV、M4V の録画だけです。いずれかを選んでください。</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>参照には同じカメラの MP4、MOV、M4V の録画を選んでください。</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>参照用の録画</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>参照用の録画にはオーディオトラックが 1 個あります。</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>参照用の録画にはオーディオトラックが %1 個あります。</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>修復したファイルの保存先</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>修復したファイルは、破損したファイルや参照用の録画に上書きせず、新しい名前で保存する必要があります。</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>修復したファイルを %1 に保存しました</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>修復したファイルを開く</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>修復をキャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>外観と言語</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>起動とプライバシー</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>起動時にアップデートを確認する</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>匿名の使用状況統計を送信する</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>ヒントを表示する</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>ハードウェアデコード</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>フレームストリップにフレームタイプを表示する</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>タイムコードの横にフレームタイプを表示する</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>フレームストリップの左右に表示するフレーム数</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>書き出し後に統計を表示する</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>タイムスタンプを表示する</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>話者の切り替わりを示す</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>ショートカットセット</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1（ユーザー定義）</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>変更をリセット</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>セットを削除</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>新しいショートカットセットの名前</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>新しいセットとして保存</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>この名前ではセットを保存できません。</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>新しいショートカットを押してください。元のままにするには Escape を押します。</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>とても狭い</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>狭い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>広い</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>とても広い</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>すべてのヒントを再表示</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>閉じたものも含め、ヒントを最初から表示します</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1（変更あり）</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>文字起こしで選択した範囲をタイムラインでも選択する</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>選択範囲に単語間の間を含める</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>オフ（ソフトウェアデコード）</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>自動（ハードウェア優先）</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>1 ステップ戻る</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>1 ステップ進む</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>後方へジャンプ</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>前方へジャンプ</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>大きく後方へジャンプ</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>大きく前方へジャンプ</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>速く再生</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>遅く再生</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>ミュート / ミュート解除</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>イン点を設定</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>アウト点を設定</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>再生ヘッドの直前にアウト点を設定</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>先頭まで選択</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>末尾まで選択</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>選択範囲をカット</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>選択範囲のみ残す</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>選択範囲を復元</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>選択範囲をループ</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>ループを停止</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>選択範囲を中央に表示</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>タイムライン全体を表示</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>最後のフレームへ移動</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>再生ヘッドより前をカット</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>再生ヘッドより後をカット</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>すべてのカットを消去</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>カットを反転</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>カット部分のスキップ オン / オフ</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>ループ オン / オフ</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>無音を検出してカット</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>発話のない部分を検出してカット</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>黒い区間を表示</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>黒フレームを検出してカット</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>録画を修復</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>メディアを閉じる</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>カットページを表示</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>文字起こしページを表示</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>編集履歴を表示</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>検出とソースファイルの表示 / 非表示</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>フレームストリップの表示 / 非表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>結合して書き出すときにこのファイルのフォーマットを使用</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>結合から外す</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>結合するファイルを追加</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>ファイルを追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>録画や録音を開いて編集を始めましょう</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>ビデオまたはオーディオファイルをこのウィンドウのどこかにドロップするか、ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>メディアファイルを開く…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>プロジェクトを開く…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>無音のしきい値を選択</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>線より下はすべて無音と見なされます。</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>オーディオの準備がまだできていません</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>このしきい値を使用</translation>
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
        <translation>FLAC（ロスレス）</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM（非圧縮）</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 サラウンド</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>オーディオを読み込み中 %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>オーディオを読み込み中</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>オーディオトラックがありません</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>メディアなし</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>トラック名</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>トラックのミュートを解除</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>トラックをミュート</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>トラックを展開</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>トラックを折りたたむ</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>字幕を保存</translation>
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
        <translation>字幕を %1 に保存しました</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>グラフィックカードを使用する</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>フィラー（えー、あの）を残す</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>費用を見積もる</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>音声を測定中…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%2 の音声で %1 クレジット</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>話者の切り替わりを示す</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>オーディオトラック</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>モデルをダウンロード</translation>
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
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>音声を検出中…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>選択したトラックに音声は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>間をカット</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>長い間（4 秒以上）</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い間</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳する</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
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
        <translation>字幕として保存…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>書き出すビデオに字幕を埋め込む</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>文字起こしを検索</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2 件</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>選択範囲にボタンを表示</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>認識された文字起こしがここに順次表示されます。</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>まだ文字起こしはありません。左側で設定を選び、［文字起こし］を押してください。</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>文にカーソルを置くと、その文の扱いを決められます。</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>文 %1 – %2：%3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>未決定</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>文をカット</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>文を残す</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>決定を取り消す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>このモデルにはモデルフォルダーにファイル %1 が、音声検出にはファイル %2 が必要です:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>モデルフォルダーを開く</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>翻訳に失敗しました: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>再認識</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>この文の音声をもう一度認識します。新しいテキストは文字起こしに追加されます</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>発話を測定できませんでした：%1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>ここではファイルマネージャーを開けませんでした。フォルダーのパスは上に表示されています。選択してコピーしてください。</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>文字起こしに 4 秒以上の間はありません。</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>文字起こしに短い間はありません。</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>文字起こしに間はありません。</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>文字起こしを置き換えますか？</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>新しい文字起こしは認識され次第これと置き換わり、その文に関する決定も一緒に失われます。カットは残り、元に戻すでこの文字起こしを戻せます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>モデルのダウンロードが必要です。サイズ：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>文字起こしモデルをダウンロードしています...
これはモデルを初めて使うときだけ行われます。</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>文字起こしするオーディオトラックを選択してください。</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>文字起こしに使える音声がありません。</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>音声を認識できませんでした</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>この文では何も認識されませんでした</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>ダウンロード元</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>公開モデルリポジトリ、だめなら Vellaro サーバー</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro サーバー、だめなら公開モデルリポジトリ</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>1 行の最大文字数</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>1 字幕の最大行数</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>画面上の最長時間</translation>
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
        <translation>フレーム %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>先頭に戻る</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>カット部分をスキップ</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>プレビュー音量 %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>再生中はカットした部分を飛ばす</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>ループ範囲を繰り返し再生</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>編集履歴</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>元に戻せる操作はまだありません</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>オリジナル（編集なし）</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>解析によるカット</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>無音をカット</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>黒いフレームをカット</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>発話のない部分をカット</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>すべての間をカット</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>長い間をカット</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>短い間をカット</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>カットを追加</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>カットを削除</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>カット 1 件</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>カット %1 件</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 をクリア</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>選択範囲外をカット</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>選択範囲のカットを解除</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>最新バージョン（%1）を使用しています。</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>バージョン %1 が利用可能です。現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>更新内容を隠す</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>更新内容</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>アップデートの確認に応答がありませんでした。後でもう一度お試しください。</translation>
    </message>
</context>
</TS>
