<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Intet fundet at klippe</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 afsnit klippet</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 afsnit klippet</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Registrering</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stilhed</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Uden tale</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Sorte billeder</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tærskel</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Vælg…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Bevar før lyd</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Bevar efter lyd</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Korteste stilhed, der klippes</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Korteste lyd, der bevares</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Erstat eksisterende klip</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Registrér og klip stilhed</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Talefølsomhed</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Korteste tale</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Korteste pause, der klippes</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Bevar før tale</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Bevar efter tale</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Registrér og klip dele uden tale</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Gennemsnitlig lysstyrke op til</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Lyseste pixel op til</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Korteste sorte sekvens</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>billeder</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Vis sorte afsnit og billedafsnit på tidslinjen</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Registrér og klip sorte billeder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Vis sorte afsnit</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Find de sorte afsnit og vis dem på tidslinjen uden at klippe</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Ingen sorte afsnit fundet</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 sort afsnit vist på tidslinjen</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 sorte afsnit vist på tidslinjen</translation>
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
        <translation>Klip</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Kunne ikke åbne %1: filen findes ikke eller kan ikke læses.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projektet er gemt i %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Gem som…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gentag %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Registreringer og kildefiler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Slip for at åbne</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Åbn en mediefil</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Mediefiler (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Åbn et projekt</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekter (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Gem projektet</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projektet blev ikke gemt</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Vil du gemme ændringerne i dette projekt?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Dine redigeringer af %1 er ikke gemt endnu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Denne optagelse kan ikke åbnes</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 har intet indeks, hvilket sker, når en optagelse stopper uventet. Den kan repareres ved hjælp af en anden optagelse lavet med samme kamera eller program.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Reparér…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Billedstrimmel</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Reparer en optagelse…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Kunne ikke åbne %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Filen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Mediefilen er væk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Søger efter opdateringer…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Søg efter opdateringer nu</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Gem ikke</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Velkommen til Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>To valg, før du begynder. Du kan ændre begge senere i indstillingerne.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Søg efter opdateringer, når programmet starter</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonyme brugsstatistikker</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Ingen lydenhed blev fundet: afspilningen er uden lyd.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Gem projektet under et andet navn</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Redigeringshistorikken</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Vælg de viste paneler</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Eksportér redigeringen</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Hjælp og opdateringer</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>En eksport er i gang.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>En reparation er i gang.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>En transskription er i gang.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Stop det igangværende arbejde?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Hvis du fortsætter, stoppes det, og det, der ikke er gjort færdigt, går tabt.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Stop og fortsæt</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Projektets mediefil blev ikke fundet</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Den valgte fil er ikke projektets mediefil: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 er der ikke: den er flyttet, omdøbt eller slettet.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Find filen for at åbne projektet med den.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Find %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Mediefilen er ændret</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Åbn igen</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Projektfilen er ændret</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 er gemt af et andet vindue eller program, siden den blev åbnet her. Overskrivning erstatter det, der blev gemt der.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Udelad af billedet</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Vis i forhåndsvisningen</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Hele billedet</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Undersøg hele billedet igen</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Ryd transskription</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Ryd transskriptionen?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Hele transskriptionen fjernes og kan ikke hentes tilbage med Fortryd. Klip lavet ud fra den bliver.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Markér ind</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Markér ud</translation>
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
        <translation>Klip</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Bevar kun</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Afspil markering i løkke</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Klip før afspilningshovedet</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Klip efter afspilningshovedet</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Ryd klip</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Klip alt før afspilningshovedet</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Klip alt efter afspilningshovedet</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Fjern alle klip</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vend klip om</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Behold det klippede og klip det beholdte</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Vis hele tidslinjen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Flere klippekommandoer</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Fortrudt: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Gentaget: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>billeder</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>billedgrupper</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>nøglebilleder</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Flyt afspilningshovedet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Langt spring</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Sporhøjde</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Vælg en sti til eksportfilen.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Outputstien skal have en filendelse (f.eks. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Outputfilen er en af kildefilerne. Vælg en anden sti til eksportfilen.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Markér mindst én del, der skal bevares.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Tilstanden med én fil pr. del kræver “#” i filstien. Det erstattes af delens nummer (f.eks. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksporten blev annulleret.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Forudindstilling</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Navn til disse indstillinger</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Gem forudindstilling</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Fjern forudindstilling</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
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
        <translation>MPEG-transportstrøm (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC-lyd (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-lyd</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-lyd</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg-lyd</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-lyd</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-lyd</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Én fil pr. bevaret del</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Længde efter klip: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Genkoder hele videoen.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Filen har ingen lyd.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Tilføj også et mix af alle spor med deres niveauer på tidslinjen</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Undertekster fra transskriptionen</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transskribér mediet for at tilføje undertekster.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Indlejr underteksterne i den eksporterede fil</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Undertekstfil</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-undertekster (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-undertekster (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Gem undertekster</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Undertekster gemt i %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Tidslinje til et andet redigeringsprogram</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Luk hullerne</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Tidslinjefil</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Tidslinjens navn</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Skriv tidslinje</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Forbereder…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Eksporteret til %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Vis mappe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>De %1 sammenføjede filer eksporteres som én fil med de valgte spor, så “Én fil pr. bevaret del”, mixet og indlejrede undertekster er ikke tilgængelige for en sammenføjning.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Klipper på det præcise billede og genkoder kun de få billeder omkring hvert klip, med kildens codec.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Hurtigst, helt uden genkodning. Hvert bevaret billede bliver: et klip fjerner kun de hele billedgrupper inden i det, så et klip, der er kortere end en billedgruppe, bliver.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Denne tilstand beholder kildens codec. Vælg “Genkod” for at skrive et andet.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Erstat den eksisterende fil?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Erstat eksisterende filer?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 findes allerede. Erstat den med eksporten?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Disse %1 filer findes allerede:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Erstat dem med eksporten?</translation>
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
        <translation>Eksporterede %1 filer til %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Undertekstspor</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>En lydfil indeholder ingen undertekster.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Der kunne ikke åbnes en filhåndtering her. Eksporten ligger i %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (bevar kvaliteten)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Kun nøglebilleder</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Genkod</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Umulig at skelne</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Næsten tabsfri</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Tabsfri</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatisk (som kilden)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Brugerdefinerede indstillinger</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Lydspor %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Undertekstspor %1</translation>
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
        <translation>Vælg “Genkod” med VP9 eller AV1, eller et andet format som MP4 eller MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Vælg VP9 eller AV1 som encoder.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Vælg “Genkod” med MPEG-2, eller et andet format som MP4 eller MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Vælg MPEG-2 som encoder.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 er ikke en mappe. Vælg en eksisterende mappe til eksportfilen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Mappen %1 findes ikke. Vælg en eksisterende mappe til eksportfilen.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 kan kun rumme %2-video; genkodningen ville skrive %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 kan kun rumme %2-video, og “%3” beholder kildens %4-video. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Kun nøglebilleder” beholder hvert bevaret billede, så 1 klip uden en hel billedgruppe indeni bliver i eksporten (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Kun nøglebilleder” beholder hvert bevaret billede, så %1 klip uden en hel billedgruppe indeni bliver i eksporten (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; hver fil går ud til nøglebillederne omkring sin del, så filerne varer %1 længere end redigeringen</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; med de andre klips ender ved nøglebilleder varer eksporten %1 længere end redigeringen</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Vælg “Splicora (bevar kvaliteten)” for at klippe ved de præcise billeder.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI gemmer ingen visningstider: med kildens B-billeder kopieret kommer lyden et par billeder før billedet i afspillere. Vælg MKV, MP4 eller MOV for at holde lyden i takt.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Videoen i denne fil kan ikke klippes i nogen tilstand: dens billeder vises i en anden rækkefølge, end de er gemt, og filen giver dem ingen visningstider. Vælg et rent lydformat (som WAV eller MP3) for at eksportere lyden, eller genkod filen én gang med et andet program, så den får visningstider, og åbn den fil.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>En sammenføjning klipper ved de præcise billeder i alle tilstande: også med “Kun nøglebilleder” bliver intet klip i, og billederne ved siden af hvert klip genkodes.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Genkodede billeder: %1 · Kopierede pakker: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Tak. Din besked er sendt.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Beskeden kunne ikke sendes: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Noget virker ikke</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>En idé eller et ønske</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Et spørgsmål</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Noget andet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Hvad skete der, eller hvad ønsker du?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>E-mailadresse til et svar (valgfrit)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Dette ligner ikke en e-mailadresse.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sender…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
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
        <translation>Billede %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klik og træk på bølgeformen for at markere et område</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klik på Klip for at fjerne det markerede område fra resultatet</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Brug Gendan til at hente de dele tilbage, du har klippet væk</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klik og træk på de sorte eller hvide afsnit for at markere dem.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Prøv registrering af tale-frie passager for automatisk at klippe stille dele væk</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Brug den visuelle vælger til at indstille tærsklen for stilhed</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Slå dette til for at erstatte dine nuværende klip med de registrerede</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klik for at analysere og klippe områder uden tale væk</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Slå dette til for at springe klippede områder over under afspilning</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Tryk på afspil for at se, hvordan din video vil se ud efter eksporten</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Her kan du gennemse og navigere i din redigeringshistorik</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Zoom ind for at redigere bølgeformen præcist</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Træk i dette håndtag for at bevæge dig gennem tidslinjen</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Mens løkken er sat, gentager afspilningen løkkeområdet igen og igen. Tryk her for at slå løkken fra.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klik på Eksportér for at gemme din redigerede video</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Som standard gemmes resultatet ved siden af inputfilen med &quot;_edited&quot; tilføjet filnavnet. Du kan ændre placeringen her.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Standardindstillingerne er som regel fine. Tryk her for at starte eksporten.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Du kan også eksportere den redigerede tidslinje direkte til andre redigeringsprogrammer som DaVinci Resolve eller FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Brug fanen Transskribér til at omdanne tale til tekst</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Vælg det sprog, der tales i din video</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Hver model skal downloades, før den kan bruges.
Administrér downloadede modeller i panelet Indstillinger</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klik for at begynde at transskribere din video</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Markér ord i transskriptionen for at udpege områder, der skal klippes</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Brug disse kontakter til at tilpasse visningen af transskriptionen. Denne slår pop op-knapperne fra, når du markerer tekst.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Tilpas, hvilke paneler der er synlige i hvert arbejdsområde</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klik på billeder for at springe præcist til et bestemt billede</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Vælg, hvor talen genkendes.
“På denne computer” er helt lokalt; transskriptionen foregår udelukkende på din egen computer.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Forstået</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 kan ikke sammenføjes: det er et stillbillede, og kun video- og lydoptagelser kan sammenføjes</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 kan ikke sammenføjes: den indeholder ingen video eller lyd med en varighed</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1 kan ikke sammenføjes</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 kan ikke sammenføjes: videocodec %2 afviger fra %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 kan ikke sammenføjes: opløsningen %2 afviger fra %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 kan ikke sammenføjes: pixelformatet %2 afviger fra %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 kan ikke sammenføjes: videocodecens konfiguration afviger fra den første fils</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 kan ikke sammenføjes: tidsbasen %2 kan ikke rumme billedfrekvensen %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 kan ikke sammenføjes: codec %3 for lydspor %2 afviger fra %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 kan ikke sammenføjes: samplingfrekvensen for lydspor %2 (%3 Hz) afviger fra %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 kan ikke sammenføjes: antallet af kanaler for lydspor %2 (%3) afviger fra %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakisk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisk</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarsk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Mediefilen kunne ikke findes</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Mediet kunne ikke åbnes</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 er tom: den indeholder hverken video eller lyd.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 er ikke en video- eller lydfil, eller den er beskadiget.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 er der ikke længere: den er flyttet eller slettet. Læg den tilbage for at fortsætte med at afspille og eksportere den.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediefilen blev ikke fundet: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 er ikke projektets mediefil: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 er en undertekstfil, ikke en video- eller lydfil: den kan ikke åbnes som medie.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 er ændret, siden den blev åbnet: en anden fil er lagt i dens sted. Åbn den igen for at fortsætte med at afspille og eksportere den.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Filen blev tilføjet: vælg “Genkod” ved eksporten for at sætte dem sammen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Kan ikke skrive til %1: adgang nægtet</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Hvis problemet fortsætter, så send en fejlrapport til %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Projektet kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netværksfejl: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Kunne ikke slå værten op: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Taleregistrering mislykkedes: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: adgang nægtet</translation>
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
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Samplingfrekvens</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bithastighed</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gennemse…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Intet medie</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Kun lyd</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Indlæser billede…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(nøgle)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Projektet kunne ikke indlæses: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>du har ikke tilladelse til at læse den</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>den kan ikke læses</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>det er ikke en projektfil: indholdet er ikke JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>det er ikke en projektfil fra dette program</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>den blev gemt af en nyere version af programmet (projektversion %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>dens projektversion %1 kan ikke læses af denne version</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Seneste projekter</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Ryd listen</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Glem alle seneste projekter (filerne bliver)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Fjern fra listen</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Reparér en optagelse</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>En optagelse, der stoppede, før den var færdig, mangler det indeks, som afspillere har brug for. En kort optagelse lavet med samme kamera og indstillinger gør det muligt for reparationen at genopbygge det.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Beskadiget fil</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videofiler (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Kun MP4-, MOV- og M4V-optagelser kan repareres: vælg en af dem.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Referencen skal være en MP4-, MOV- eller M4V-optagelse fra samme kamera.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referenceoptagelse</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Referencen har ét lydspor.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Referencen har %1 lydspor.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Gem den reparerede fil som</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Den reparerede fil skal gemmes under et nyt navn, ikke oven i den beskadigede fil eller referencen.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Den reparerede fil er gemt i %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparér</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Åbn den reparerede fil</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Annullér reparation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Udseende og sprog</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Opstart og privatliv</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Søg efter opdateringer, når programmet starter</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonyme brugsstatistikker</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Vis tips</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hardwareafkodning</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Vis billedtyper i billedstrimlen</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Vis billedtypen ved siden af tidskoden</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Billeder vist på hver side i billedstrimlen</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Vis statistik efter en eksport</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Vis tidsstempler</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Markér talerskift</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Genvejssæt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (dit)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Nulstil ændringer</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Slet sæt</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Navn på et nyt genvejssæt</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Gem som nyt sæt</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Et sæt kan ikke gemmes under dette navn.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Tryk på den nye genvej, eller Escape for at beholde den gamle.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tryk på en tast…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Meget tæt</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Tæt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Luftig</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Meget luftig</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Vis alle tips igen</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Start tipsene forfra, også dem der allerede er lukket</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (ændret)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Markér på tidslinjen det, der er markeret i udskriften</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>En markering omfatter pauserne mellem dens ord</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Fra (softwaredekodning)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (foretræk hardware)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Afspil / pause</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Trin tilbage</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Trin frem</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Spring tilbage</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Spring frem</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Spring langt tilbage</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Spring langt frem</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Afspil hurtigere</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Afspil langsommere</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Slå lyd fra / til</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Markér ind</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Markér ud</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Markér ud før afspilningshovedet</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Markér til starten</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Markér til slutningen</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Klip markeringen</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Bevar kun markeringen</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Gendan markeringen</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Afspil markering i løkke</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Stop løkken</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centrér markeringen</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Ryd markering</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Gem projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Gem projekt som</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Åbn indstillinger</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Vis hele tidslinjen</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Gå til starten</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Gå til det sidste billede</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Klip før afspilningshovedet</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Klip efter afspilningshovedet</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Ryd klip</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vend klip om</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Spring klip over til / fra</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Løkke til / fra</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Registrér og klip stilhed</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Registrér og klip dele uden tale</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Vis sorte afsnit</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Registrér og klip sorte billeder</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Åbn projekt</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Reparér en optagelse</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Luk mediet</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Vis siden Klip</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Vis siden Transskribér</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Vis redigeringshistorikken</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Vis / skjul registreringer og kildefiler</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Vis / skjul billedstrimlen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Søg efter opdateringer nu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Kildefiler</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Tilføj fil…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Brug denne fils format til den samlede eksport</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Fjern fra sammenføjningen</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Tilføj en fil til sammenføjningen</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Filen kunne ikke tilføjes.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Åbn en optagelse for at begynde at redigere</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Slip en video- eller lydfil et vilkårligt sted i dette vindue, eller vælg en.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Åbn mediefil…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Åbn projekt…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Vælg tærsklen for stilhed</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Alt under linjen tæller som stilhed.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Lyden er ikke klar endnu</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Brug denne tærskel</translation>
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
        <translation>FLAC (tabsfri)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (ukomprimeret)</translation>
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
        <translation>Indlæser lyd %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Indlæser lyd</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ingen lydspor</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Indlæser…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Intet medie</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Sporets navn</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Slå lyd til på spor</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Slå lyd fra på spor</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Udvid spor</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Skjul spor</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spor %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Gem undertekster</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-undertekster (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-undertekster (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Undertekster gemt i %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Genkendelse</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>På denne computer</translation>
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
        <translation>Brug grafikkortet</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Bevar fyldord (øh, øhm)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Anslå pris</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Måler talen…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 kreditter for %2 tale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Registrér automatisk</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Markér talerskift</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Lydspor</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Hent model</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transskribér igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Finder tale…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Der blev ikke fundet tale i de valgte spor.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Klip pauser</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Lange (4 s og mere)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Korte</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Oversættelse</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Oversæt</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Gem som undertekster…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Indlejr undertekster i eksporterede videoer</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Søg i transskriptionen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ingen resultater</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Knapper ved markeringen</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Transskriptionen vises her, efterhånden som den genkendes.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Ingen transskription endnu. Vælg indstillingerne til venstre, og tryk på Transskribér.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Placér markøren i en sætning for at træffe en beslutning om den.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Sætning %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>klippet</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>bevaret</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>uafgjort</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Klip sætning</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Bevar sætning</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Ryd beslutning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Denne model skal bruge filen %1, taleregistreringen filen %2, i modelmappen:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Åbn modelmappen</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Oversættelsen mislykkedes: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Genkend igen</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Genkend talen i denne sætning en gang til; den nye tekst føjes til transskriptionen</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Talen kunne ikke måles: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spor %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Der kunne ikke åbnes en filhåndtering her. Mappens sti står ovenfor: markér den for at kopiere den.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Transskriptionen har ingen pause på 4 s eller mere.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Transskriptionen har ingen kort pause.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Transskriptionen har ingen pause.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Erstat transskriptionen?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>En ny transskription erstatter denne, så snart den er genkendt, og beslutningerne om dens sætninger forsvinder med den. Klippene bliver, og Fortryd henter denne transskription tilbage.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Modellen skal hentes. Størrelse: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fejl: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Henter transskriptionsmodel...
Dette sker kun første gang, en model bruges.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Vælg et lydspor at transskribere.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Der er ingen lyd at transskribere.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Der blev ikke genkendt nogen tale</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Hentning mislykkedes: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Intet blev genkendt i denne sætning</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Talemodeller</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Hent fra</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Det offentlige modelarkiv, ellers Vellaro-serveren</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro-serveren, ellers det offentlige modelarkiv</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Tegn pr. linje højst</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Linjer pr. undertekst højst</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Længste tid på skærmen</translation>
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
        <translation>Billede %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Tilbage til starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Spring klip over</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Løkke</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Forhåndsvisningens lydstyrke %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Spring de klippede dele over under afspilning</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Afspil løkkeområdet igen og igen</translation>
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
        <translation>Intet at fortryde endnu</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Original (ingen redigeringer)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Klip fra analysen</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Klip stilhed</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Klip sorte billeder</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Klip dele uden tale</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Klip alle pauser</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Klip lange pauser</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Klip korte pauser</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Tilføj klip</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Fjern klip</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 klip</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 klip</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Ryd %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Klip det umarkerede</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Gendan markeringen</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Du bruger den nyeste version (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Version %1 er tilgængelig. Du har %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Skjul nyheder</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nyheder</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Søger efter opdateringer…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Søgningen efter opdateringer fik intet svar. Prøv igen senere.</translation>
    </message>
</context>
</TS>
