<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nebylo nalezeno nic k vystřižení</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Vystřižen 1 úsek</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Vystřižené úseky: %1</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detekce</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Ticho</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Bez řeči</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Černé snímky</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Ponechat před zvukem</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Ponechat po zvuku</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Nejkratší vystřižené ticho</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Nejkratší ponechaný zvuk</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Nahradit stávající střihy</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Najít a vystřihnout ticho</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Citlivost na řeč</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Nejkratší řeč</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Nejkratší vystřižená pauza</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Ponechat před řečí</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Ponechat po řeči</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Najít a vystřihnout části bez řeči</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Průměrný jas do</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Nejjasnější pixel do</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Nejkratší černý úsek</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>snímků</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Zobrazit na časové ose černé úseky a úseky s obrazem</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Najít a vystřihnout černé snímky</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Ukázat černé úseky</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Najít černé úseky a ukázat je na časové ose bez stříhání</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nebyly nalezeny žádné černé úseky</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>Na časové ose je ukázán 1 černý úsek</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Na časové ose ukázané černé úseky: %1</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Střih</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Nelze otevřít %1: soubor neexistuje nebo jej nelze přečíst.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projekt uložen do %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Mediální soubor…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Detekce a zdrojové soubory</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Pusťte pro otevření</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Otevřít mediální soubor</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Mediální soubory (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Otevřít projekt</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekty (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Uložit projekt</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projekt nebyl uložen</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Uložit změny v tomto projektu?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Vaše úpravy souboru %1 zatím nejsou uloženy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Tento záznam nelze otevřít</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>Soubor %1 nemá index, což se stává, když se nahrávání nečekaně přeruší. Lze jej opravit pomocí jiného záznamu pořízeného stejnou kamerou nebo programem.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Opravit…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Pás snímků</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Opravit nahrávku…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Mediální soubor zmizel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Kontrola aktualizací…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Vítá vás Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Než začnete, zvolte dvě věci. Obě můžete později změnit v nastavení.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Při spuštění programu kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Odesílat anonymní statistiky používání</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nebylo nalezeno žádné zvukové zařízení: přehrávání je bez zvuku.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Uložit projekt pod jiným názvem</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Historie úprav</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Vybrat zobrazené panely</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Exportovat střih</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Nápověda a aktualizace</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Probíhá export.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Probíhá oprava.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Probíhá přepis.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Zastavit probíhající práci?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Pokračováním ji zastavíte a to, co ještě nedokončila, se ztratí.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Zastavit a pokračovat</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Mediální soubor projektu nebyl nalezen</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Zvolený soubor není mediálním souborem projektu: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 tam není: byl přesunut, přejmenován nebo smazán.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Vyhledejte soubor, abyste s ním mohli projekt otevřít.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Vyhledat…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Vyhledat %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Mediální soubor se změnil</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Otevřít znovu</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Soubor projektu se změnil</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 byl od otevření zde uložen jiným oknem nebo programem. Přepsáním nahradíte to, co tam bylo uloženo.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Vynechat z obrazu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Ukázat v náhledu</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Celý obraz</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Znovu zkoumat celý obraz</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Vymazat přepis</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Vymazat přepis?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Celý přepis bude odstraněn a nelze jej vrátit funkcí Zpět. Střihy z něj zůstanou.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Bod vstupu</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Bod výstupu</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Výběr %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Žádný výběr</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystřihnout</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Ponechat jen toto</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Opakovat výběr</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Vystřihnout před přehrávací hlavou</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Vystřihnout za přehrávací hlavou</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Odstranit všechny střihy</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Přizpůsobit</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Vystřihnout vše před přehrávací hlavou</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Vystřihnout vše za přehrávací hlavou</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Odebrat všechny střihy</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Obrátit střihy</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Ponechat vystřižené a vystřihnout ponechané</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Ukázat celou časovou osu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Další příkazy střihu</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Vráceno: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Znovu provedeno: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>snímky</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>skupiny snímků</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>klíčové snímky</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Posun přehrávací hlavy</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Dlouhý skok</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Časová osa</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Výška stopy</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixelů</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Zvolte cestu k exportovanému souboru.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Výstupní cesta musí mít příponu souboru (např. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Výstupní soubor je jedním ze zdrojových souborů. Zvolte jinou cestu k exportovanému souboru.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Označte alespoň jednu ponechanou část.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Režim samostatných souborů vyžaduje v cestě k souboru znak „#“. Nahradí se číslem části (např. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Export byl zrušen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Název těchto nastavení</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Uložit předvolbu</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Odstranit předvolbu</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Video MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Video QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Video Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Video WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Video AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Video MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Transportní stream MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Zvuk AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Zvuk MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Zvuk FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Zvuk Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Zvuk Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Zvuk WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Samostatný soubor pro každou ponechanou část</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Délka po střihu: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Překóduje celé video.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kodér</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Soubor nemá zvuk.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Přidat také mix všech stop s jejich úrovněmi na časové ose</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Titulky z přepisu</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Chcete-li přidat titulky, nejprve soubor přepište.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Vložit titulky do exportovaného souboru</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Soubor titulků</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Titulky SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Titulky WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Uložit titulky</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Titulky uloženy do %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Časová osa pro jiný editor</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Odstranit mezery</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Soubor časové osy</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Název časové osy</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Zapsat časovou osu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Příprava…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportováno do %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Zobrazit složku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Spojené soubory (%1) se exportují jako jeden soubor s vybranými stopami, proto „Samostatný soubor pro každou ponechanou část“, mix a vložené titulky nejsou u spojení k dispozici.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Stříhá přesně na snímek a překóduje jen několik snímků kolem každého střihu, kodekem zdroje.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Nejrychlejší, zcela bez překódování. Každý ponechaný snímek zůstává: střih odstraní jen celé skupiny snímků uvnitř něj, takže střih kratší než skupina snímků zůstane.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Tento režim zachovává kodek zdroje. Chcete-li zapsat jiný, zvolte „Překódovat“.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Nahradit existující soubor?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Nahradit existující soubory?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 již existuje. Nahradit jej exportem?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a další (%1)</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Tyto soubory již existují (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Nahradit je exportem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Exportováno %1 souborů do %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Titulkové stopy</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Zvukový soubor neobsahuje titulky.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Zde se nepodařilo otevřít správce souborů. Export je ve složce %1.</translation>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>Titulková stopa %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 nebo AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Zvolte „Překódovat“ s VP9 nebo AV1, nebo jiný formát, například MP4 nebo MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Jako kodér zvolte VP9 nebo AV1.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Zvolte „Překódovat“ s MPEG-2, nebo jiný formát, například MP4 nebo MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Jako kodér zvolte MPEG-2.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 není složka. Zvolte pro exportovaný soubor existující složku.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Složka %1 neexistuje. Zvolte pro exportovaný soubor existující složku.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 pojme jen video %2; překódování by zapsalo %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 pojme jen video %2 a „%3“ zachovává video %4 ze zdroje. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>„Pouze klíčové snímky“ zachovává každý ponechaný snímek, proto 1 střih bez celé skupiny snímků uvnitř zůstane v exportu (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>„Pouze klíčové snímky“ zachovává každý ponechaný snímek, proto střihy bez celé skupiny snímků uvnitř (%1) zůstanou v exportu (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; každý soubor sahá až ke klíčovým snímkům kolem své části, proto jsou soubory o %1 delší než úprava</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; s konci ostatních střihů na klíčových snímcích je export o %1 delší než úprava</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Chcete-li stříhat přesně na snímcích, zvolte „Splicora (zachovat kvalitu)“.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI neukládá časy zobrazení: se zkopírovanými B-snímky zdroje běží zvuk v přehrávačích o několik snímků před obrazem. Aby zvuk zůstal v souladu, zvolte MKV, MP4 nebo MOV.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Video tohoto souboru nelze stříhat v žádném režimu: jeho snímky se zobrazují v jiném pořadí, než jsou uloženy, a soubor jim nedává časy zobrazení. Chcete-li exportovat zvuk, zvolte čistě zvukový formát (například WAV nebo MP3), nebo soubor jednou překódujte jiným programem, aby časy zobrazení získal, a otevřete ten soubor.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Spojení stříhá v každém režimu přesně na snímcích: ani s „Pouze klíčové snímky“ nezůstane žádný střih a snímky vedle každého střihu se překódují.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Překódované snímky: %1 · Zkopírované pakety: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Děkujeme. Vaše zpráva byla odeslána.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Zprávu nelze odeslat: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Něco nefunguje</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Nápad nebo přání</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Něco jiného</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Co se stalo, nebo co byste si přáli?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>E-mailová adresa pro odpověď (nepovinné)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Toto nevypadá jako e-mailová adresa.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílání…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Snímek %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Zvolte, kde se má řeč rozpoznávat.
„V tomto počítači“ funguje zcela místně; přepis probíhá celý na vašem vlastním počítači.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Rozumím</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 nelze připojit: jde o statický obrázek a spojovat lze jen video a zvukové nahrávky</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 nelze připojit: neobsahuje žádné video ani zvuk s délkou trvání</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Nelze připojit: %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 nelze připojit: video kodek %2 se liší od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 nelze připojit: rozlišení %2 se liší od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 nelze připojit: formát pixelů %2 se liší od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 nelze připojit: konfigurace video kodeku se liší od konfigurace prvního souboru</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 nelze připojit: časová základna %2 nedokáže vyjádřit snímkovou frekvenci %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 nelze připojit: kodek %3 zvukové stopy %2 se liší od %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 nelze připojit: vzorkovací frekvence zvukové stopy %2 (%3 Hz) se liší od %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 nelze připojit: počet kanálů zvukové stopy %2 (%3) se liší od %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dánština</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norština</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenština</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorvatština</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovinština</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řečtina</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinština</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulharština</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabština</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejština</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindština</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thajština</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamština</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonéština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Mediální soubor nelze najít</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Médium se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 je prázdný: neobsahuje žádné video ani zvuk.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 není video ani zvukový soubor, nebo je poškozený.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 už tam není: byl přesunut nebo smazán. Vraťte ho zpět, abyste ho mohli dál přehrávat a exportovat.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediální soubor nebyl nalezen: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 není mediálním souborem projektu: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 je soubor titulků, ne video ani zvuk: nelze jej otevřít jako médium.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 se od otevření změnil: na jeho místo byl vložen jiný soubor. Otevřete jej znovu, abyste jej mohli dál přehrávat a exportovat.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Soubor byl přidán: při exportu zvolte „Překódovat“, aby se spojily.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Do %1 nelze zapisovat: přístup odepřen</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Pokud problém přetrvává, pošlete hlášení o chybě na %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Projekt se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Chyba sítě: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Nelze přeložit název hostitele: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Rozpoznání řeči selhalo: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: přístup odepřen</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Formát mixu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Datový tok</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Žádné médium</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Pouze zvuk</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Načítání obrazu…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(klíčový)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Projekt se nepodařilo načíst: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>nemáte oprávnění ho číst</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nelze ho přečíst</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>není to soubor projektu: jeho obsah není JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>není to soubor projektu tohoto programu</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>byl uložen novější verzí programu (verze projektu %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>jeho verzi projektu %1 tato verze neumí načíst</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Nedávné projekty</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vymazat seznam</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Zapomenout všechny nedávné projekty (soubory zůstanou)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Odebrat ze seznamu</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Oprava záznamu</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Záznamu, který byl přerušen před dokončením, chybí index, který přehrávače potřebují. Krátký záznam pořízený stejnou kamerou se stejným nastavením umožní index znovu sestavit.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Poškozený soubor</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Video soubory (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Opravit lze jen nahrávky MP4, MOV a M4V: vyberte jednu z nich.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Reference musí být nahrávka MP4, MOV nebo M4V ze stejné kamery.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referenční záznam</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Referenční záznam má jednu zvukovou stopu.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Počet zvukových stop referenčního záznamu: %1.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Uložit opravený soubor jako</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Opravený soubor je nutné uložit pod novým názvem, nikoli přes poškozený soubor nebo referenční záznam.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Opravený soubor uložen do %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Otevřít opravený soubor</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Zrušit opravu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Vzhled a jazyk</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Spuštění a soukromí</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Při spuštění programu kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Odesílat anonymní statistiky používání</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Zobrazovat nápovědy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hardwarové dekódování</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Zobrazovat typy snímků v pásu snímků</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Zobrazovat typ snímku vedle časového kódu</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Počet snímků na každé straně v pásu snímků</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Po exportu zobrazit statistiky</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Velikost textu</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Zobrazovat časové značky</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Označovat změny mluvčího</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Sada zkratek</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (vaše)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Zahodit změny</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Smazat sadu</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Název nové sady zkratek</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Uložit jako novou sadu</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Sadu nelze uložit pod tímto názvem.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Stiskněte novou zkratku, nebo Escape pro ponechání původní.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Rozestupy</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Velmi těsné</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Těsné</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Vzdušné</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Velmi vzdušné</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Znovu ukázat všechny rady</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Začít rady od začátku, i ty již zavřené</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (změněno)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Vybrat na časové ose to, co je vybráno v přepisu</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Výběr zahrnuje pauzy mezi svými slovy</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Vypnuto (softwarové dekódování)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (upřednostnit hardware)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Přehrát / pozastavit</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Krok zpět</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Krok vpřed</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Skok zpět</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Skok vpřed</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Velký skok zpět</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Velký skok vpřed</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Přehrávat rychleji</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Přehrávat pomaleji</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Ztlumit / zapnout zvuk</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Bod vstupu</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Bod výstupu</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Bod výstupu před přehrávací hlavou</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Vybrat po začátek</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Vybrat po konec</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Vystřihnout výběr</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Ponechat jen výběr</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Obnovit výběr</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Opakovat výběr</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Zastavit opakování</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Vycentrovat výběr</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Uložit projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Uložit projekt jako</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Ukázat celou časovou osu</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Přejít na začátek</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Přejít na poslední snímek</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Vystřihnout před přehrávací hlavou</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Vystřihnout za přehrávací hlavou</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Odstranit všechny střihy</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Obrátit střihy</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Přeskakovat střihy zap. / vyp.</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Smyčka zap. / vyp.</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Najít a vystřihnout ticho</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Najít a vystřihnout části bez řeči</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Ukázat černé úseky</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Najít a vystřihnout černé snímky</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otevřít projekt</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Oprava záznamu</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Zavřít médium</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Ukázat stránku Střih</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Ukázat stránku Přepis</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Ukázat historii úprav</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Ukázat / skrýt detekce a zdrojové soubory</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Ukázat / skrýt pás snímků</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Zdrojové soubory</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Přidat soubor…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Použít formát tohoto souboru pro spojený export</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Odebrat ze spojení</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Přidat soubor do spojení</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Soubor nelze přidat.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Otevřete záznam a začněte s úpravami</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Přetáhněte video nebo zvukový soubor kamkoli do tohoto okna, nebo jej vyberte.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Otevřít mediální soubor…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Otevřít projekt…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Vyberte práh ticha</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Vše pod čarou se považuje za ticho.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Zvuk ještě není připraven</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Použít tento práh</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (bezeztrátový)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (nekomprimovaný)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>Prostorový 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Načítání zvuku %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Načítání zvuku</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Žádné zvukové stopy</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Žádné médium</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Název stopy</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Zapnout zvuk stopy</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Ztlumit stopu</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Rozbalit stopu</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Sbalit stopu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Stopa %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Uložit titulky</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Titulky SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Titulky WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Titulky uloženy do %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Rozpoznávání</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>V tomto počítači</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Použít grafickou kartu</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Služba</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Ponechat výplňková slova (ehm, eee)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Odhadnout cenu</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Měření řeči…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>Kredity: %1 za %2 řeči</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Rozpoznat automaticky</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Označovat změny mluvčího</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Zvukové stopy</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Stáhnout model</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Přepsat znovu</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Hledání řeči…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Ve vybraných stopách nebyla nalezena žádná řeč.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Vystřihnout pauzy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Dlouhé (4 s a více)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátké</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Přeložit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originál</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Titulky</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Uložit jako titulky…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Vkládat titulky do exportovaných videí</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Hledat v přepisu</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Žádné shody</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Tlačítka u výběru</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystřihnout</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Přepis se zde zobrazuje průběžně během rozpoznávání.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Zatím zde není žádný přepis. Zvolte nastavení vlevo a stiskněte Přepsat.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Umístěte kurzor do věty a rozhodněte o ní.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Věta %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>vystřiženo</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>ponecháno</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>nerozhodnuto</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Vystřihnout větu</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Ponechat větu</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Zrušit rozhodnutí</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Tento model potřebuje soubor %1, rozpoznávání řeči soubor %2, ve složce modelů:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Otevřít složku modelů</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Překlad selhal: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Znovu rozpoznat</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Znovu rozpoznat řeč této věty; nový text se přidá k přepisu</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Řeč se nepodařilo změřit: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Stopa %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Zde se nepodařilo otevřít správce souborů. Cesta ke složce je uvedena výše: označte ji a zkopírujte.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Přepis nemá žádnou pauzu dlouhou 4 s nebo více.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Přepis nemá žádnou krátkou pauzu.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Přepis nemá žádnou pauzu.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Nahradit přepis?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Nový přepis nahradí tento, jakmile bude rozpoznán, a rozhodnutí o jeho větách zmizí spolu s ním. Střihy zůstanou a funkce Zpět tento přepis vrátí.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Model je třeba stáhnout. Velikost: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Stahuje se model pro přepis...
To se děje jen při prvním použití modelu.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Vyberte zvukovou stopu k přepisu.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Pro přepis není k dispozici žádný zvuk.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nebyla rozpoznána žádná řeč</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stahování selhalo: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>V této větě nebylo nic rozpoznáno</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modely řeči</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Stahovat z</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Veřejného úložiště modelů, jinak ze serveru Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Ze serveru Vellaro, jinak z veřejného úložiště modelů</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Titulky</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Znaků na řádek nejvýše</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Řádků na titulek nejvýše</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Nejdelší doba na obrazovce</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Snímek %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Přeskakovat střihy</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Hlasitost náhledu %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Při přehrávání vynechat vystřižené části</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Přehrávat rozsah smyčky stále dokola</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Historie úprav</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Zatím není co vrátit</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Původní stav (bez úprav)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Střihy analýzy</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Vystřihnout ticho</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Vystřihnout černé snímky</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Vystřihnout části bez řeči</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Vystřihnout všechny pauzy</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Vystřihnout dlouhé pauzy</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Vystřihnout krátké pauzy</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Přidat střih</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Odebrat střih</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 střih</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>Střihů: %1</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Vymazat: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Vystřihnout nevybrané</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Obnovit výběr</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Používáte nejnovější verzi (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Je k dispozici verze %1. Máte verzi %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Skrýt novinky</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Co je nového</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Kontrola aktualizací…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Kontrola aktualizací nedostala odpověď. Zkuste to později znovu.</translation>
    </message>
</context>
</TS>
