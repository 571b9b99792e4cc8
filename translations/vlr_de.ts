<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nichts zum Schneiden gefunden</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 Abschnitt geschnitten</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 Abschnitte geschnitten</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Ohne Sprache</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Schwarzbilder</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Vor dem Ton behalten</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Nach dem Ton behalten</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Kürzeste geschnittene Stille</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Kürzester behaltener Ton</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Vorhandene Schnitte ersetzen</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Stille erkennen und schneiden</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Empfindlichkeit der Spracherkennung</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Kürzeste Sprache</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Kürzeste geschnittene Pause</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Vor der Sprache behalten</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Nach der Sprache behalten</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Stellen ohne Sprache erkennen und schneiden</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Mittlere Helligkeit bis</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Hellstes Pixel bis</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Kürzeste Schwarzfolge</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Schwarz- und Bildabschnitte in der Zeitleiste anzeigen</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Schwarzbilder erkennen und schneiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Schwarze Abschnitte zeigen</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Die schwarzen Abschnitte suchen und auf der Zeitleiste zeigen, ohne zu schneiden</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Keine schwarzen Abschnitte gefunden</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 schwarzer Abschnitt auf der Zeitleiste gezeigt</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 schwarze Abschnitte auf der Zeitleiste gezeigt</translation>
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
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei existiert nicht oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projekt gespeichert unter %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Mediendatei…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Erkennungen und Quelldateien</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Zum Öffnen loslassen</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Mediendatei öffnen</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Mediendateien (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekte (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Das Projekt wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Änderungen an diesem Projekt speichern?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Ihre Änderungen an %1 sind noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Diese Aufnahme kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 hat keinen Index, wie es vorkommt, wenn eine Aufnahme unerwartet abbricht. Die Datei lässt sich mithilfe einer anderen Aufnahme reparieren, die mit derselben Kamera oder demselben Programm gemacht wurde.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Reparieren…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Bildstreifen</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Eine Aufnahme reparieren…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Die Mediendatei ist nicht mehr da</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Willkommen bei Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Zwei Entscheidungen vor dem Start. Beide können Sie später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Beim Programmstart nach Updates suchen</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Kein Audiogerät gefunden: Die Wiedergabe bleibt stumm.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Das Projekt unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Der Bearbeitungsverlauf</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Die angezeigten Bereiche wählen</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Den Schnitt exportieren</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Hilfe und Updates</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Ein Export läuft.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Eine Reparatur läuft.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Eine Transkription läuft.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Die laufende Arbeit anhalten?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Weitermachen hält sie an, und was sie noch nicht fertiggestellt hat, geht verloren.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Anhalten und weitermachen</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Die Mediendatei des Projekts wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Die gewählte Datei ist nicht die Mediendatei des Projekts: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 ist nicht mehr da: Die Datei wurde verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Suchen Sie die Datei, um das Projekt mit ihr zu öffnen.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Die Mediendatei hat sich geändert</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Die Projektdatei hat sich geändert</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 wurde von einem anderen Fenster oder Programm gespeichert, seit es hier geöffnet wurde. Überschreiben ersetzt, was dort gespeichert wurde.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Nicht untersuchen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>In der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Wieder das ganze Bild untersuchen</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Transkript löschen</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Das Transkript löschen?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Das ganze Transkript wird entfernt und lässt sich nicht mit Rückgängig zurückholen. Schnitte daraus bleiben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>In-Punkt setzen</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Out-Punkt setzen</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Auswahl %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Nur Auswahl behalten</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Auswahl in Schleife</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Vor dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Nach dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Schnitte entfernen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Alles vor dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Alles nach dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Alle Schnitte entfernen</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Die ganze Zeitleiste zeigen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Weitere Schnittbefehle</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Schnitte umkehren</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Behalten, was geschnitten ist, und schneiden, was behalten ist</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>%1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>%1 wiederholt</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>Bildgruppen</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>Schlüsselbilder</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Abspielkopf bewegen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Weiter Sprung</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Spurhöhe</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Wählen Sie einen Pfad für die Exportdatei.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Der Ausgabepfad braucht eine Dateiendung (z. B. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Die Ausgabedatei ist eine der Quelldateien. Wählen Sie einen anderen Pfad für die Exportdatei.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Markieren Sie mindestens einen Teil, der behalten wird.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Der Modus „Eine Datei pro behaltenem Teil“ braucht ein „#“ im Dateipfad. Es wird durch die Nummer des Teils ersetzt (z. B. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Name für diese Einstellungen</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Voreinstellung entfernen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4-Video</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime-Video (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska-Video (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM-Video</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI-Video</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF-Video</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG-Transportstrom (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC-Audio (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-Audio</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg-Audio</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-Audio</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-Audio</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Eine Datei pro behaltenem Teil</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Länge nach den Schnitten: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Kodiert das ganze Video neu.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Die Datei hat keinen Ton.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Zusätzlich eine Mischung aller Spuren mit ihren Pegeln in der Zeitleiste hinzufügen</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Untertitel aus dem Transkript</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transkribieren Sie die Medien, um Untertitel hinzuzufügen.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Untertitel in die exportierte Datei einbetten</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Untertiteldatei</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-Untertitel (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-Untertitel (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Untertitel speichern</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Untertitel gespeichert unter %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Zeitleiste für ein anderes Schnittprogramm</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Lücken schließen</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Zeitleistendatei</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Name der Zeitleiste</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Zeitleiste speichern</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Die %1 verbundenen Dateien werden als eine Datei mit den gewählten Spuren exportiert; „Eine Datei pro behaltenem Teil“, die Mischung und eingebettete Untertitel gibt es bei einer Verbindung daher nicht.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Schneidet bildgenau und kodiert nur die wenigen Bilder um jeden Schnitt neu, im Codec der Quelle.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Am schnellsten, ganz ohne Neukodierung. Jedes behaltene Bild bleibt: Ein Schnitt entfernt nur die ganzen Bildgruppen in ihm, ein Schnitt kürzer als eine Bildgruppe bleibt also drin.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Dieser Modus behält den Codec der Quelle. Wählen Sie „Neu kodieren“, um einen anderen zu schreiben.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Vorhandene Dateien ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 ist schon vorhanden. Durch den Export ersetzen?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Diese %1 Dateien sind schon vorhanden:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Durch den Export ersetzen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 Dateien nach %2 exportiert: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Untertitelspuren</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Eine Audiodatei enthält keine Untertitel.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Hier ließ sich kein Dateimanager öffnen. Der Export liegt in %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (Qualität erhalten)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Nur Keyframes</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Neu kodieren</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Nicht unterscheidbar</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Nahezu verlustfrei</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatisch (wie Quelle)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Tonspur %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Untertitelspur %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 oder AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Wählen Sie „Neu kodieren“ mit VP9 oder AV1 oder ein anderes Format wie MP4 oder MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Wählen Sie VP9 oder AV1 als Encoder.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Wählen Sie „Neu kodieren“ mit MPEG-2 oder ein anderes Format wie MP4 oder MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Wählen Sie MPEG-2 als Encoder.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 ist kein Ordner. Wählen Sie einen vorhandenen Ordner für die Exportdatei.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Der Ordner %1 existiert nicht. Wählen Sie einen vorhandenen Ordner für die Exportdatei.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 nimmt nur %2-Video auf; die Neukodierung würde %3 schreiben. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 nimmt nur %2-Video auf, und „%3“ behält das %4-Video der Quelle. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>„Nur Keyframes“ behält jedes behaltene Bild, daher bleibt 1 Schnitt ohne ganze Bildgruppe darin im Export (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>„Nur Keyframes“ behält jedes behaltene Bild, daher bleiben %1 Schnitte ohne ganze Bildgruppe darin im Export (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; jede Datei reicht bis zu den Keyframes um ihren Teil, daher sind die Dateien %1 länger als die Bearbeitung</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; da die Enden der anderen Schnitte auf Keyframes fallen, ist der Export %1 länger als die Bearbeitung</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Wählen Sie „Splicora (Qualität erhalten)“, um an den genauen Bildern zu schneiden.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI speichert keine Anzeigezeiten: Mit den kopierten B-Frames der Quelle läuft der Ton in Playern einige Bilder vor dem Bild. Wählen Sie MKV, MP4 oder MOV, damit der Ton synchron bleibt.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Das Video dieser Datei kann in keinem Modus geschnitten werden: Ihre Bilder werden in einer anderen Reihenfolge gezeigt, als sie gespeichert sind, und die Datei gibt ihnen keine Anzeigezeiten. Wählen Sie ein reines Tonformat (etwa WAV oder MP3), um den Ton zu exportieren, oder kodieren Sie die Datei einmal mit einem anderen Programm neu, damit sie Anzeigezeiten erhält, und öffnen Sie diese Datei.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Eine Verbindung schneidet in jedem Modus an den genauen Bildern: Auch mit „Nur Keyframes“ bleibt kein Schnitt drin, und die Bilder neben jedem Schnitt werden neu kodiert.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Neu kodierte Bilder: %1 · Kopierte Pakete: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Vielen Dank. Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Die Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Etwas funktioniert nicht</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Eine Idee oder ein Wunsch</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Eine Frage</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Etwas anderes</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Was ist passiert, oder was wünschen Sie sich?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>E-Mail-Adresse für eine Antwort (optional)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Das sieht nicht nach einer E-Mail-Adresse aus.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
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
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klicken und ziehen Sie auf der Wellenform, um einen Bereich auszuwählen</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klicken Sie auf „Schneiden“, um den ausgewählten Bereich aus der Ausgabe zu entfernen</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Mit „Wiederherstellen“ holen Sie herausgeschnittene Teile zurück</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klicken und ziehen Sie auf den schwarzen oder weißen Abschnitten, um sie auszuwählen.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Probieren Sie die Sprachpausen-Erkennung, um stille Stellen automatisch zu schneiden</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Stellen Sie die Stilleschwelle mit der visuellen Auswahl ein</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Aktivieren Sie dies, um Ihre vorhandenen Schnitte durch die erkannten zu ersetzen</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klicken Sie hier, um Bereiche ohne Sprache zu analysieren und zu schneiden</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Aktivieren Sie dies, um geschnittene Bereiche bei der Wiedergabe zu überspringen</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Drücken Sie auf Wiedergabe, um zu sehen, wie Ihr Video nach dem Export aussehen wird</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Hier sehen Sie Ihren Bearbeitungsverlauf und können darin navigieren</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Zoomen Sie hinein, um die Wellenform präzise zu bearbeiten</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Ziehen Sie diesen Griff, um sich in der Zeitleiste zu bewegen</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Solange die Schleife gesetzt ist, wiederholt die Wiedergabe den Schleifenbereich immer wieder. Drücken Sie hier, um die Schleife auszuschalten.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klicken Sie auf „Exportieren“, um Ihr bearbeitetes Video zu speichern</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Standardmäßig wird die Ausgabe neben der Eingabedatei gespeichert, mit „_edited“ im Dateinamen. Hier können Sie den Speicherort ändern.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Die Standardeinstellungen passen meistens. Drücken Sie hier, um den Export zu starten.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Sie können die bearbeitete Zeitleiste auch direkt in andere Schnittprogramme wie DaVinci Resolve oder FCP exportieren</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Wechseln Sie zum Tab „Transkribieren“, um Sprache in Text umzuwandeln</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Wählen Sie die Sprache, die in Ihrem Video gesprochen wird</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Jedes Modell muss vor der Verwendung heruntergeladen werden.
Heruntergeladene Modelle verwalten Sie in den Einstellungen</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klicken Sie hier, um mit der Transkription Ihres Videos zu beginnen</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Wählen Sie Wörter im Transkript aus, um Bereiche zum Schneiden zu markieren</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Mit diesen Schaltern passen Sie die Transkriptansicht an. Dieser hier schaltet die Popup-Steuerelemente bei der Textauswahl ab.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Legen Sie fest, welche Bereiche in jedem Arbeitsbereich sichtbar sind</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klicken Sie auf Einzelbilder, um genau zu bestimmten Bildern zu springen</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Wählen Sie, wo die Sprache erkannt wird.
„Auf diesem Computer“ arbeitet ganz lokal; die Transkription geschieht vollständig auf Ihrem eigenen Computer.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 kann nicht angefügt werden: Die Datei ist ein Standbild, und nur Video- und Audioaufnahmen lassen sich zusammenfügen</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 kann nicht angefügt werden: Die Datei enthält kein Video und kein Audio mit einer Laufzeit</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Anfügen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 kann nicht angefügt werden: Der Video-Codec %2 weicht von %3 ab</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 kann nicht angefügt werden: Die Auflösung %2 weicht von %3 ab</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 kann nicht angefügt werden: Das Pixelformat %2 weicht von %3 ab</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 kann nicht angefügt werden: Die Konfiguration des Video-Codecs weicht von der der ersten Datei ab</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 kann nicht angefügt werden: Die Zeitbasis %2 kann die Bildrate %3 nicht abbilden</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 kann nicht angefügt werden: Der Codec %3 der Audiospur %2 weicht von %4 ab</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 kann nicht angefügt werden: Die Abtastrate der Audiospur %2 (%3 Hz) weicht von %4 Hz ab</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 kann nicht angefügt werden: Die Kanalzahl der Audiospur %2 (%3) weicht von %4 ab</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Die Mediendatei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Das Medium konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 ist leer: Die Datei enthält weder Video noch Audio.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 ist keine Video- oder Audiodatei, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 ist nicht mehr da: Die Datei wurde verschoben oder gelöscht. Legen Sie sie zurück, um sie weiter abzuspielen und zu exportieren.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediendatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 ist nicht die Mediendatei des Projekts: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 ist eine Untertiteldatei, keine Video- oder Audiodatei: sie kann nicht als Medium geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 hat sich geändert, seit es geöffnet wurde: eine andere Datei wurde an seine Stelle gelegt. Öffnen Sie es erneut, um es weiter abzuspielen und zu exportieren.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Die Datei wurde hinzugefügt: Wählen Sie beim Export „Neu kodieren“, um sie zusammenzufügen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>In %1 kann nicht geschrieben werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Wenn das Problem bleibt, senden Sie einen Fehlerbericht an %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Das Projekt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Die Spracherkennung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Mix format</source>
        <translation>Format der Mischung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Keine Medien</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Bild wird geladen…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(Keyframe)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Projekt konnte nicht geladen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>es ist keine Projektdatei: Ihr Inhalt ist kein JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>es ist keine Projektdatei dieses Programms</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>sie wurde mit einer neueren Version des Programms gespeichert (Projektversion %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>ihre Projektversion %1 kann diese Version nicht lesen</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Letzte Projekte</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Alle letzten Projekte vergessen (die Dateien bleiben)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Aufnahme reparieren</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Einer Aufnahme, die vor ihrem Ende abgebrochen ist, fehlt der Index, den Player benötigen. Mit einer kurzen Aufnahme derselben Kamera mit denselben Einstellungen kann die Reparatur ihn neu aufbauen.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videodateien (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Nur MP4-, MOV- und M4V-Aufnahmen lassen sich reparieren: Wählen Sie eine davon.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Die Referenz muss eine MP4-, MOV- oder M4V-Aufnahme derselben Kamera sein.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referenzaufnahme</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Die Referenz hat eine Tonspur.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Die Referenz hat %1 Tonspuren.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Reparierte Datei speichern unter</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Die reparierte Datei muss unter einem neuen Namen gespeichert werden, nicht über der beschädigten Datei oder der Referenz.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Reparierte Datei gespeichert unter %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Reparierte Datei öffnen</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Reparatur abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Darstellung und Sprache</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Programmstart und Datenschutz</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Beim Programmstart nach Updates suchen</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hardware-Dekodierung</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Bildtypen im Bildstreifen anzeigen</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Bildtyp neben dem Timecode anzeigen</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Bilder auf jeder Seite des Bildstreifens</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Nach einem Export Statistiken anzeigen</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Zeitstempel anzeigen</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Sprecherwechsel markieren</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Tastenkürzel-Set</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (eigenes)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Änderungen zurücksetzen</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Set löschen</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Name eines neuen Tastenkürzel-Sets</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Als neues Set speichern</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Unter diesem Namen kann kein Set gespeichert werden.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Drücken Sie das neue Tastenkürzel oder Escape, um das alte zu behalten.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Sehr eng</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Eng</translation>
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
        <translation>Sehr luftig</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Alle Hinweise wieder zeigen</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Die Tipps von vorn beginnen, auch die schon geschlossenen</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (geändert)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Auf der Zeitleiste auswählen, was im Transkript ausgewählt ist</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Eine Auswahl schließt die Pausen zwischen ihren Wörtern ein</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Aus (Software-Dekodierung)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Automatisch (Hardware bevorzugt)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Zurückspringen</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Vorspringen</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Weit zurückspringen</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Weit vorspringen</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Schneller abspielen</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Langsamer abspielen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Stummschaltung ein / aus</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>In-Punkt setzen</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Out-Punkt setzen</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Out-Punkt vor dem Abspielkopf setzen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Bis zum Anfang auswählen</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Bis zum Ende auswählen</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Auswahl schneiden</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Nur Auswahl behalten</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Auswahl wiederherstellen</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Auswahl in Schleife</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Schleife beenden</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Auswahl zentrieren</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Die ganze Zeitleiste zeigen</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Zum Anfang gehen</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Zum letzten Bild gehen</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Vor dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Nach dem Abspielkopf schneiden</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Schnitte entfernen</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Schnitte umkehren</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Schnitte überspringen ein / aus</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Schleife ein / aus</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Stille erkennen und schneiden</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Stellen ohne Sprache erkennen und schneiden</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Schwarze Abschnitte zeigen</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Aufnahme reparieren</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Die Medien schließen</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Die Seite „Schneiden“ zeigen</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Die Seite „Transkribieren“ zeigen</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Den Bearbeitungsverlauf zeigen</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Erkennungen und Quelldateien zeigen / ausblenden</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Bildstreifen zeigen / ausblenden</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Schwarzbilder erkennen und schneiden</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Datei hinzufügen…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Format dieser Datei für den zusammengefügten Export verwenden</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Aus der Zusammenfügung entfernen</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Datei zur Zusammenfügung hinzufügen</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Die Datei konnte nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Öffnen Sie eine Aufnahme, um mit dem Schnitt zu beginnen</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Ziehen Sie eine Video- oder Audiodatei an eine beliebige Stelle dieses Fensters oder wählen Sie eine aus.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Mediendatei öffnen…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Projekt öffnen…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Stilleschwelle auswählen</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Alles unterhalb der Linie gilt als Stille.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Der Ton ist noch nicht bereit</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Diesen Schwellenwert verwenden</translation>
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
        <translation>FLAC (verlustfrei)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (unkomprimiert)</translation>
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
        <translation>5.1-Surround</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Audio wird geladen %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Audio wird geladen</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Keine Medien</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Spurname</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Stummschaltung der Spur aufheben</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Spur stummschalten</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Spur aufklappen</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Spur zuklappen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Untertitel speichern</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-Untertitel (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-Untertitel (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Untertitel gespeichert unter %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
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
        <translation>Grafikkarte verwenden</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Füllwörter behalten (äh, ähm)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Kosten schätzen</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Sprachanteil wird gemessen…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 Credits für %2 Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Sprecherwechsel markieren</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Modell herunterladen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Sprache wird gesucht…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>In den gewählten Spuren wurde keine Sprache gefunden.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Pausen schneiden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Lange (ab 4 s)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurze</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Als Untertitel speichern…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Untertitel in exportierte Videos einbetten</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Transkript durchsuchen</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Schaltflächen an der Auswahl</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Das Transkript erscheint hier, während es erkannt wird.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Noch kein Transkript. Wählen Sie links die Einstellungen und drücken Sie „Transkribieren“.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Setzen Sie den Cursor in einen Satz, um über ihn zu entscheiden.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Satz %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>geschnitten</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Satz schneiden</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Satz behalten</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Entscheidung aufheben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Dieses Modell braucht die Datei %1, die Spracherkennung die Datei %2, im Modellordner:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Modellordner öffnen</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Übersetzung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Neu erkennen</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Die Sprache dieses Satzes noch einmal erkennen; der neue Text kommt zum Transkript hinzu</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Der Sprachanteil konnte nicht gemessen werden: %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Hier ließ sich kein Dateimanager öffnen. Der Pfad des Ordners steht oben: Markieren Sie ihn, um ihn zu kopieren.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Das Transkript hat keine Pause von 4 s oder mehr.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Das Transkript hat keine kurze Pause.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Das Transkript hat keine Pause.</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Das Transkript ersetzen?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Ein neues Transkript ersetzt dieses, sobald es erkannt ist, und die Entscheidungen zu seinen Sätzen gehen mit ihm. Die Schnitte bleiben, und Rückgängig bringt dieses Transkript zurück.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Das Modell muss heruntergeladen werden. Größe: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Das Transkriptionsmodell wird heruntergeladen...
Das geschieht nur beim ersten Gebrauch eines Modells.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Wählen Sie eine Tonspur zum Transkribieren.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Für die Transkription ist kein Audio vorhanden.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Es wurde keine Sprache erkannt</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>In diesem Satz wurde nichts erkannt</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Sprachmodelle</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Herunterladen von</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Dem öffentlichen Modellarchiv, sonst dem Vellaro-Server</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Dem Vellaro-Server, sonst dem öffentlichen Modellarchiv</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Zeichen pro Zeile höchstens</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Zeilen pro Untertitel höchstens</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Längste Zeit im Bild</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Bild %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Schnitte überspringen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Vorschau-Lautstärke %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Bei der Wiedergabe die geschnittenen Stellen auslassen</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Den Schleifenbereich immer wieder abspielen</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Bearbeitungsverlauf</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Noch nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Original (keine Änderungen)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Schnitte der Erkennung</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Stille schneiden</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Schwarzbilder schneiden</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Stellen ohne Sprache schneiden</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Alle Pausen schneiden</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Lange Pausen schneiden</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Kurze Pausen schneiden</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Schnitt hinzufügen</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Schnitt entfernen</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 Schnitt</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 Schnitte</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Nicht Ausgewähltes schneiden</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Auswahl wiederherstellen</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Sie verwenden die neueste Version (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Version %1 ist verfügbar. Sie haben %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Neuerungen ausblenden</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Die Suche nach Updates bekam keine Antwort. Versuchen Sie es später noch einmal.</translation>
    </message>
</context>
</TS>
