<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Inget att klippa hittades</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 avsnitt klippt</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 avsnitt klippta</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Tystnad</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Utan tal</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Svarta bildrutor</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spår</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tröskel</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Behåll före ljud</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Behåll efter ljud</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Kortaste tystnad som klipps</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Kortaste ljud som behålls</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Ersätt befintliga klipp</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Identifiera och klipp bort tystnad</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Känslighet för tal</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Kortaste tal</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Kortaste paus som klipps</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Behåll före tal</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Behåll efter tal</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Identifiera och klipp bort partier utan tal</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Genomsnittlig ljusstyrka upp till</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Ljusaste pixel upp till</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Kortaste svarta följd</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>bildrutor</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Visa svarta avsnitt och bildavsnitt på tidslinjen</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Identifiera och klipp bort svarta bildrutor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Visa svarta avsnitt</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Hitta de svarta avsnitten och visa dem på tidslinjen utan att klippa</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Inga svarta avsnitt hittades</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 svart avsnitt visas på tidslinjen</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 svarta avsnitt visas på tidslinjen</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Det gick inte att öppna %1: filen finns inte eller kan inte läsas.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projektet sparades i %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Mediefil…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spara som…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ångra %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gör om %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Identifieringar och källfiler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Släpp för att öppna</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Öppna en mediefil</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Mediefiler (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Öppna ett projekt</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekt (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Spara projektet</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projektet sparades inte</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Vill du spara ändringarna i det här projektet?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Dina ändringar i %1 har inte sparats än.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Den här inspelningen kan inte öppnas</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 saknar index, vilket händer när en inspelning avbryts oväntat. Den kan repareras med hjälp av en annan inspelning gjord med samma kamera eller program.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Reparera…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Bildremsa</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Reparera en inspelning…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Kunde inte öppna %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Filen kunde inte öppnas</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Mediefilen är borta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Söker efter uppdateringar…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Välkommen till Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Två val innan du börjar. Du kan ändra båda senare i inställningarna.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Sök efter uppdateringar när programmet startar</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Skicka anonym användningsstatistik</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Ingen ljudenhet hittades: uppspelningen är ljudlös.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Spara projektet under ett annat namn</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Redigeringshistoriken</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Välj vilka paneler som visas</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Exportera redigeringen</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Skicka återkoppling</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Hjälp och uppdateringar</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>En export pågår.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>En reparation pågår.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>En transkribering pågår.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Stoppa det pågående arbetet?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Om du fortsätter stoppas det, och det som inte är klart går förlorat.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Stoppa och fortsätt</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Projektets mediefil hittades inte</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Den valda filen är inte projektets mediefil: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 finns inte där: den har flyttats, bytt namn eller tagits bort.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Leta upp filen för att öppna projektet med den.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Leta upp…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Leta upp %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Mediefilen har ändrats</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Öppna igen</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Projektfilen har ändrats</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 har sparats av ett annat fönster eller program sedan den öppnades här. Att skriva över den ersätter det som sparades där.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Utelämna ur bilden</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Visa i förhandsvisningen</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Undersök hela bilden igen</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Rensa transkriptionen</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Rensa transkriptionen?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Hela transkriptionen tas bort och kan inte återställas med Ångra. Klipp som gjorts från den finns kvar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Markera in</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Markera ut</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Markering %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Ingen markering</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Behåll bara markeringen</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Spela markeringen i slinga</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Klipp före uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Klipp efter uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Rensa klipp</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Klipp allt före uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Klipp allt efter uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Ta bort alla klipp</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vänd klippen</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Behåll det klippta och klipp det behållna</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Visa hela tidslinjen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Fler klippkommandon</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Ångrade %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Gjorde om %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>bildrutor</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>bildgrupper</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>nyckelbildrutor</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Flytta uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Hopp</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Långt hopp</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Spårhöjd</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Välj en sökväg för exportfilen.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Utdatasökvägen måste ha ett filnamnstillägg (t.ex. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Utdatafilen är en av källfilerna. Välj en annan sökväg för exportfilen.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Markera minst en del att behålla.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Läget med en fil per del kräver ”#” i filsökvägen. Det ersätts med delens nummer (t.ex. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Förinställning</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Namn på de här inställningarna</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Ta bort förinställning</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4-video</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime-video (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska-video (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM-video</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI-video</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF-video</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG-transportström (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC-ljud (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-ljud</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-ljud</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg-ljud</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-ljud</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-ljud</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>En fil per behållen del</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Längd efter klipp: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Kodar om hela videon.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kodare</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Filen har inget ljud.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Lägg även till en mix av alla spår med deras nivåer på tidslinjen</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Undertexter från transkriptionen</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transkribera mediet för att lägga till undertexter.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Bädda in undertexterna i den exporterade filen</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Undertextfil</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-undertexter (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-undertexter (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Spara undertexter</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Undertexterna sparades i %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Tidslinje för ett annat redigeringsprogram</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Stäng luckorna</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Tidslinjefil</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Tidslinjens namn</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Spara tidslinje</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Förbereder…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporterades till %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Visa mapp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>De %1 sammanfogade filerna exporteras som en fil med de valda spåren, så ”En fil per behållen del”, mixen och inbäddade undertexter är inte tillgängliga för en sammanfogning.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Klipper på exakt bildruta och kodar bara om de få bildrutorna kring varje klipp, med källans kodek.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Snabbast, helt utan omkodning. Varje behållen bildruta finns kvar: ett klipp tar bara bort de hela bildgrupperna inuti det, så ett klipp som är kortare än en bildgrupp blir kvar.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Det här läget behåller källans kodek. Välj ”Koda om” för att skriva en annan.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Ersätta befintliga filer?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 finns redan. Ersätta den med exporten?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Dessa %1 filer finns redan:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Ersätta dem med exporten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Exporterade %1 filer till %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Undertextspår</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>En ljudfil innehåller inga undertexter.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Ingen filhanterare kunde öppnas här. Exporten finns i %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (behåll kvaliteten)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Endast nyckelbildrutor</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Koda om</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Omärkbar skillnad</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Nästan förlustfri</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Förlustfri</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatisk (som källan)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Anpassade inställningar</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Ljudspår %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Undertextspår %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 eller AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Välj ”Koda om” med VP9 eller AV1, eller ett annat format som MP4 eller MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Välj VP9 eller AV1 som kodare.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Välj ”Koda om” med MPEG-2, eller ett annat format som MP4 eller MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Välj MPEG-2 som kodare.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 är ingen mapp. Välj en befintlig mapp för exportfilen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Mappen %1 finns inte. Välj en befintlig mapp för exportfilen.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 rymmer bara %2-video; omkodningen skulle skriva %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 rymmer bara %2-video, och ”%3” behåller källans %4-video. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>”Endast nyckelbildrutor” behåller varje behållen bildruta, så 1 klipp utan en hel bildgrupp inuti blir kvar i exporten (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>”Endast nyckelbildrutor” behåller varje behållen bildruta, så %1 klipp utan en hel bildgrupp inuti blir kvar i exporten (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; varje fil går ut till nyckelbildrutorna runt sin del, så filerna är %1 längre än redigeringen</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; med de andra klippens ändar vid nyckelbildrutor är exporten %1 längre än redigeringen</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Välj ”Splicora (behåll kvaliteten)” för att klippa vid de exakta bildrutorna.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI lagrar inga visningstider: med källans B-bildrutor kopierade ligger ljudet några bildrutor före bilden i spelare. Välj MKV, MP4 eller MOV för att hålla ljudet i takt.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Videon i den här filen kan inte klippas i något läge: dess bilder visas i en annan ordning än de är lagrade, och filen ger dem inga visningstider. Välj ett rent ljudformat (som WAV eller MP3) för att exportera ljudet, eller koda om filen en gång med ett annat program så att den får visningstider, och öppna den filen.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>En sammanfogning klipper vid de exakta bildrutorna i alla lägen: även med ”Endast nyckelbildrutor” blir inget klipp kvar, och bilderna intill varje klipp kodas om.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Omkodade bildrutor: %1 · Kopierade paket: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Skicka återkoppling</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Tack. Ditt meddelande har skickats.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Meddelandet kunde inte skickas: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Något fungerar inte</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>En idé eller ett önskemål</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>En fråga</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Något annat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Vad hände, eller vad önskar du?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>E-postadress för svar (valfritt)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Det här ser inte ut som en e-postadress.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Skickar…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Bildruta %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klicka och dra på vågformen för att markera ett område</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klicka på Klipp för att ta bort det markerade området från resultatet</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Använd Återställ för att få tillbaka delar du har klippt bort</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klicka och dra på de svarta eller vita avsnitten för att markera dem.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Prova identifiering av partier utan tal för att automatiskt klippa bort tysta delar</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Använd den visuella väljaren för att ställa in tröskeln för tystnad</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Aktivera detta för att ersätta dina befintliga klipp med de identifierade</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klicka för att analysera och klippa bort områden utan tal</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Aktivera detta för att hoppa över klippta områden vid uppspelning</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Tryck på spela upp för att se hur videon kommer att se ut efter exporten</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Här kan du granska och navigera i din redigeringshistorik</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Zooma in för att redigera vågformen exakt</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Dra i det här handtaget för att navigera längs tidslinjen</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Så länge slingan är satt upprepar uppspelningen slingans område om och om igen. Tryck här för att stänga av slingan.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klicka på Exportera för att spara din redigerade video</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Som standard sparas resultatet bredvid indatafilen med ”_edited” tillagt i filnamnet. Här kan du ändra var filen sparas.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Standardinställningarna brukar räcka. Tryck här för att starta exporten.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Du kan också exportera den redigerade tidslinjen direkt till andra redigeringsprogram som DaVinci Resolve eller FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Använd fliken Transkribera för att omvandla tal till text</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Välj språket som talas i din video</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Varje modell måste laddas ned innan den kan användas.
Hantera nedladdade modeller i panelen Inställningar</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klicka för att börja transkribera din video</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Markera ord i transkriptionen för att ange områden som ska klippas</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Använd de här reglagen för att anpassa visningen av transkriptionen. Det här stänger av popup-kontrollerna när du markerar text.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Anpassa vilka paneler som visas i varje arbetsyta</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klicka på bildrutor för att hoppa exakt till en viss bildruta</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Välj var talet ska kännas igen.
”På den här datorn” är helt lokalt; transkriberingen sker helt på din egen dator.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Det går inte att sammanfoga %1: det är en stillbild, och bara video- och ljudinspelningar kan sammanfogas</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Det går inte att sammanfoga %1: den innehåller ingen video eller ljud med någon längd</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Det går inte att sammanfoga %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Det går inte att sammanfoga %1: videokodeken %2 skiljer sig från %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Det går inte att sammanfoga %1: upplösningen %2 skiljer sig från %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Det går inte att sammanfoga %1: pixelformatet %2 skiljer sig från %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Det går inte att sammanfoga %1: videokodekens konfiguration skiljer sig från den första filens</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Det går inte att sammanfoga %1: tidsbasen %2 kan inte uttrycka dess bildfrekvens %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Det går inte att sammanfoga %1: kodeken %3 för ljudspår %2 skiljer sig från %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Det går inte att sammanfoga %1: samplingsfrekvensen för ljudspår %2 (%3 Hz) skiljer sig från %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Det går inte att sammanfoga %1: antalet kanaler för ljudspår %2 (%3) skiljer sig från %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Mediefilen hittades inte</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Mediet kunde inte öppnas</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 är tom: den innehåller varken video eller ljud.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 är inte en video- eller ljudfil, eller så är den skadad.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 finns inte längre där: den har flyttats eller tagits bort. Lägg tillbaka den för att fortsätta spela upp och exportera den.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediefilen hittades inte: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 är inte projektets mediefil: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 är en undertextfil, inte en video- eller ljudfil: den kan inte öppnas som media.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 har ändrats sedan den öppnades: en annan fil har lagts i dess ställe. Öppna den igen för att fortsätta spela upp och exportera den.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Filen lades till: välj ”Koda om” vid exporten för att foga ihop dem.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Kan inte skriva till %1: åtkomst nekad</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Om problemet kvarstår, skicka en felrapport till %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Projektet kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Nätverksfel: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Kunde inte slå upp värden: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Taldetekteringen misslyckades: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: åtkomst nekad</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Mixformat</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bithastighet</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Inga medier</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Endast ljud</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Läser in bild…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(nyckel)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Det gick inte att läsa in projektet: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det är en mapp</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>du har inte behörighet att läsa den</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>den kan inte läsas</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>det är ingen projektfil: innehållet är inte JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>det är ingen projektfil från det här programmet</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>den sparades av en nyare version av programmet (projektversion %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>den här versionen kan inte läsa dess projektversion %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Senaste projekt</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Glöm alla senaste projekt (filerna finns kvar)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Ta bort från listan</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Reparera en inspelning</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>En inspelning som avbröts innan den var klar saknar det index som spelare behöver. Med en kort inspelning gjord med samma kamera och inställningar kan reparationen återskapa det.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Skadad fil</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videofiler (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Bara MP4-, MOV- och M4V-inspelningar kan repareras: välj en av dem.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Referensen måste vara en MP4-, MOV- eller M4V-inspelning från samma kamera.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referensinspelning</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Referensen har ett ljudspår.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Referensen har %1 ljudspår.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Spara den reparerade filen som</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Den reparerade filen måste sparas med ett nytt namn, inte över den skadade filen eller referensen.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Den reparerade filen sparades i %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparera</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Öppna den reparerade filen</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Avbryt reparationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Utseende och språk</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Start och integritet</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Sök efter uppdateringar när programmet startar</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Skicka anonym användningsstatistik</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Visa tips</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hårdvaruavkodning</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Visa bildrutetyper i bildremsan</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Visa bildrutetypen bredvid tidkoden</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Bildrutor som visas på varje sida i bildremsan</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Visa statistik efter en export</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textstorlek</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Visa tidsstämplar</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Markera talarbyten</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Uppsättning kortkommandon</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (din egen)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Återställ ändringar</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Ta bort uppsättning</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Namn på en ny uppsättning kortkommandon</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Spara som ny uppsättning</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>En uppsättning kan inte sparas med det här namnet.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Tryck på det nya kortkommandot, eller Escape för att behålla det gamla.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tryck på en tangent…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Mycket tätt</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Tätt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalt</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Luftigt</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Mycket luftigt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Visa alla tips igen</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Börja om tipsen från början, även de som redan stängts</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (ändrad)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Markera på tidslinjen det som är markerat i transkriptionen</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>En markering omfattar pauserna mellan dess ord</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Av (programvaruavkodning)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (föredra hårdvara)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Spela upp / paus</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Steg bakåt</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Steg framåt</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Hoppa bakåt</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Hoppa framåt</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Hoppa långt bakåt</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Hoppa långt framåt</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Spela upp snabbare</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Spela upp långsammare</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Stäng av / slå på ljudet</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Markera in</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Markera ut</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Markera ut före uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Markera till början</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Markera till slutet</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Klipp markeringen</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Behåll bara markeringen</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Återställ markeringen</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Spela markeringen i slinga</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Stoppa slingan</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centrera markeringen</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Spara projekt som</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Öppna inställningar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Visa hela tidslinjen</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Gå till sista bildrutan</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Klipp före uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Klipp efter uppspelningshuvudet</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Rensa klipp</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vänd klippen</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Hoppa över klipp på / av</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Slinga på / av</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Identifiera och klipp bort tystnad</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Identifiera och klipp bort partier utan tal</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Visa svarta avsnitt</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Identifiera och klipp bort svarta bildrutor</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Reparera en inspelning</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Stäng mediet</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Visa sidan Klipp</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Visa sidan Transkribera</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Visa redigeringshistoriken</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Visa / dölj identifieringar och källfiler</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Visa / dölj bildremsan</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Skicka återkoppling</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Källfiler</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Lägg till fil…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Använd den här filens format för den sammanfogade exporten</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Ta bort från sammanfogningen</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Lägg till en fil i sammanfogningen</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Filen kunde inte läggas till.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Öppna en inspelning för att börja redigera</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Släpp en video- eller ljudfil var som helst i det här fönstret, eller välj en.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Öppna mediefil…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Öppna projekt…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Välj tröskeln för tystnad</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Allt under linjen räknas som tystnad.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Ljudet är inte klart än</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Använd den här tröskeln</translation>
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
        <translation>FLAC (förlustfri)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (okomprimerad)</translation>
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
        <translation>5.1 surround</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Läser in ljud %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Läser in ljud</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Inga ljudspår</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Inga medier</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Spårnamn</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Slå på ljudet för spåret</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Stäng av ljudet för spåret</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Expandera spåret</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Fäll ihop spåret</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spår %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Spara undertexter</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-undertexter (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-undertexter (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Undertexterna sparades i %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Igenkänning</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>På den här datorn</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Använd grafikkortet</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjänst</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Behåll utfyllnadsord (öh, eh)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Uppskatta kostnaden</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Mäter talet…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 krediter för %2 tal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Identifiera automatiskt</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Markera talarbyten</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Ladda ned modell</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribera igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Söker efter tal…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Inget tal hittades i de valda spåren.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Klipp bort pauser</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Långa (4 s och längre)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Korta</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Översättning</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Spara som undertexter…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Bädda in undertexter i exporterade videor</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Sök i transkriptionen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Inga träffar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Knappar vid markeringen</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Transkriptionen visas här allteftersom den känns igen.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Ingen transkription än. Välj inställningarna till vänster och tryck på Transkribera.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Placera markören i en mening för att bestämma vad som ska hända med den.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Mening %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>klippt</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behållen</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>obestämd</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Klipp bort meningen</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Behåll meningen</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Rensa beslutet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Den här modellen behöver filen %1, taligenkänningen filen %2, i modellmappen:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Öppna modellmappen</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Översättningen misslyckades: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Känn igen igen</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Känn igen talet i den här meningen en gång till; den nya texten läggs till i transkriptionen</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Talet kunde inte mätas: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spår %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Ingen filhanterare kunde öppnas här. Mappens sökväg står ovan: markera den för att kopiera den.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Transkriptionen har ingen paus på 4 s eller mer.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Transkriptionen har ingen kort paus.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Transkriptionen har ingen paus.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Ersätta transkriptionen?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>En ny transkription ersätter den här så snart den har tolkats, och besluten om dess meningar försvinner med den. Klippen finns kvar, och Ångra tar tillbaka den här transkriptionen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Modellen måste laddas ned. Storlek: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Laddar ned transkriptionsmodell...
Det här sker bara första gången en modell används.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Välj ett ljudspår att transkribera.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Det finns inget ljud att transkribera.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Inget tal kändes igen</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Inget kändes igen i den här meningen</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Talmodeller</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Hämta från</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Det offentliga modellarkivet, annars Vellaro-servern</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro-servern, annars det offentliga modellarkivet</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Tecken per rad högst</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Rader per undertext högst</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Längsta tid på skärmen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Bildruta %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Tillbaka till början</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Hoppa över klipp</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Slinga</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på ljudet</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stäng av ljudet</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Förhandsvisningens volym %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Hoppa över de bortklippta delarna vid uppspelning</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Spela slingans intervall om och om igen</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Redigeringshistorik</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Inget att ångra än</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Original (inga ändringar)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Klipp från analysen</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Klipp bort tystnad</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Klipp bort svarta bildrutor</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Klipp bort delar utan tal</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Klipp bort alla pauser</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Klipp bort långa pauser</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Klipp bort korta pauser</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Lägg till klipp</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Ta bort klipp</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 klipp</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 klipp</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Rensa %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Klipp det omarkerade</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Återställ markeringen</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Du använder den senaste versionen (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Version %1 finns tillgänglig. Du har %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Dölj nyheterna</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Söker efter uppdateringar…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Sökningen efter uppdateringar fick inget svar. Försök igen senare.</translation>
    </message>
</context>
</TS>
