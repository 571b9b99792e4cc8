<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding; each cut moves to the nearest keyframe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add a mix of the chosen tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (zachovat kvalitu)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Pouze klíčové snímky</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Překódovat</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Nerozeznatelná</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Téměř bezeztrátová</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezeztrátová</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automaticky (podle zdroje)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Vlastní nastavení</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Zvuková stopa %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klepněte a táhněte po zvukové vlně, abyste vybrali oblast</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klepnutím na Vystřihnout odstraníte vybranou oblast z výstupu</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Tlačítkem Obnovit vrátíte části, které jste vystřihli</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klepněte a táhněte po černých nebo bílých úsecích, abyste je vybrali.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Vyzkoušejte detekci úseků bez řeči a automaticky vystřihněte tichá místa</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Práh ticha nastavíte pomocí vizuálního výběru</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Zapněte, chcete-li nahradit stávající střihy nalezenými</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klepnutím analyzujete a vystřihnete úseky bez řeči</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Zapněte, chcete-li při přehrávání přeskakovat vystřižené úseky</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Stiskněte přehrát a uvidíte, jak bude video vypadat po exportu</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Zde si můžete prohlédnout historii úprav a procházet ji</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Přibližte si zvukovou vlnu pro přesné úpravy</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Tažením tohoto úchytu se pohybujete po časové ose</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Dokud je nastavena smyčka, přehrávání opakuje její oblast stále dokola. Klepnutím sem smyčku vypnete.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klepnutím na Exportovat uložíte upravené video</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Ve výchozím stavu se výstup uloží vedle vstupního souboru a k názvu se přidá „_edited“. Umístění souboru můžete změnit zde.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Výchozí nastavení obvykle stačí. Klepnutím sem spustíte export.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Upravenou časovou osu můžete také přímo exportovat do jiných střihových programů, například DaVinci Resolve nebo FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Na kartě Přepis převedete řeč na text</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Zvolte přepisový engine podle jazyka obsahu.
Angličtina a Vícejazyčný běží zcela lokálně; přepis probíhá celý na vašem počítači.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Vyberte jazyk, kterým se ve videu mluví</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Každý model je třeba před použitím stáhnout.
Stažené modely spravujete v panelu Nastavení</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klepnutím zahájíte přepis videa</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Vyberte slova v přepisu a označte tak oblasti ke střihu</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Těmito přepínači upravíte zobrazení přepisu. Tento vypíná vyskakovací ovládání při výběru textu.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Nastavte, které panely jsou viditelné v jednotlivých pracovních prostorech</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klepnutím na snímky přesně přejdete na konkrétní snímek</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(key)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the playhead in the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished">Normální</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No media</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undecided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
