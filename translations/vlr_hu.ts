<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nincs mit kivágni</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 szakasz kivágva</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 szakasz kivágva</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Felismerés</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Csend</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Beszéd nélkül</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Fekete képkockák</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Sáv</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Megtartás a hang előtt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Megtartás a hang után</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Legrövidebb kivágott csend</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Legrövidebb megtartott hang</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Meglévő vágások cseréje</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Csend felismerése és kivágása</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Beszédérzékenység</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Legrövidebb beszéd</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Legrövidebb kivágott szünet</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Megtartás a beszéd előtt</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Megtartás a beszéd után</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Beszéd nélküli részek felismerése és kivágása</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Átlagos fényerő legfeljebb</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Legvilágosabb képpont legfeljebb</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Legrövidebb fekete szakasz</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>képkocka</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Fekete és képet tartalmazó szakaszok megjelenítése az idővonalon</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Fekete képkockák felismerése és kivágása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Fekete szakaszok mutatása</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>A fekete szakaszok megkeresése és megjelenítése az idővonalon, vágás nélkül</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nem található fekete szakasz</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 fekete szakasz látható az idővonalon</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 fekete szakasz látható az idővonalon</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Átírás</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Nem sikerült megnyitni: %1. A fájl nem létezik, vagy nem olvasható.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>A projekt mentve ide: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Médiafájl…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Mentés másként…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Visszavonás: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Újra: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Felismerések és forrásfájlok</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Engedje el a megnyitáshoz</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Médiafájl megnyitása</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Médiafájlok (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Projekt megnyitása</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projektek (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Projekt mentése</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>A projekt nem lett mentve</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Menti a projekt módosításait?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>A(z) %1 módosításai még nincsenek mentve.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Ez a felvétel nem nyitható meg</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>A(z) %1 fájlnak nincs indexe, ami akkor fordul elő, ha a felvétel váratlanul leáll. Egy ugyanazzal a kamerával vagy programmal készült másik felvétel segítségével javítható.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Javítás…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Képkockasáv</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Felvétel javítása…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>A(z) %1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>A fájlt nem sikerült megnyitni</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>A médiafájl eltűnt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Frissítések keresése…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Frissítések keresése most</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nincs mentés</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Üdvözli a Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Két döntés a kezdés előtt. Mindkettőt később módosíthatja a beállításokban.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Frissítések keresése a program indításakor</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Névtelen használati statisztikák küldése</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nem található hangeszköz: a lejátszás néma.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>A projekt mentése más néven</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>A szerkesztési előzmények</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>A megjelenített panelek kiválasztása</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>A vágás exportálása</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Visszajelzés küldése</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Súgó és frissítések</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Exportálás van folyamatban.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Javítás van folyamatban.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Átírás van folyamatban.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Leállítja a folyamatban lévő munkát?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>A folytatás leállítja, és ami még nem készült el, elvész.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Leállítás és folytatás</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>A projekt médiafájlja nem található</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>A kiválasztott fájl nem a projekt médiafájlja: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>A(z) %1 nincs ott: áthelyezték, átnevezték vagy törölték.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Keresse meg a fájlt, hogy megnyithassa vele a projektet.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 keresése</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>A médiafájl megváltozott</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Megnyitás újra</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>A projektfájl megváltozott</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>A(z) %1 fájlt egy másik ablak vagy program mentette, mióta itt megnyitották. A felülírás lecseréli az ott mentett tartalmat.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Felülírás</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Kihagyás a képből</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Megjelenítés az előnézetben</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Ismét a teljes kép vizsgálata</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Átirat törlése</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Törli az átiratot?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>A teljes átirat törlődik, és a Visszavonással nem hozható vissza. Az ebből készült vágások megmaradnak.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Kezdőpont</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Végpont</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Kijelölés: %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nincs kijelölés</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Csak ennek megtartása</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Kijelölés ismétlése</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Kivágás a lejátszófej előtt</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Kivágás a lejátszófej után</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Összes vágás törlése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Minden kivágása a lejátszófej előtt</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Minden kivágása a lejátszófej után</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Minden vágás eltávolítása</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vágások megfordítása</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Megtartani a kivágottat és kivágni a megtartottat</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>A teljes idővonal mutatása</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Több</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>További vágási parancsok</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Visszavonva: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Újra végrehajtva: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>képkockák</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>másodpercek</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>képcsoportok</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>kulcsképkockák</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>A lejátszófej mozgatása</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Nagy ugrás</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Idővonal</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Sávmagasság</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>képpont</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Válassza ki az exportált fájl elérési útját.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>A kimeneti útvonalnak fájlkiterjesztéssel kell rendelkeznie (pl. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>A kimeneti fájl az egyik forrásfájl. Válasszon másik elérési utat az exportált fájlnak.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Jelöljön meg legalább egy megtartandó részt.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>A részenként külön fájl mód „#” jelet igényel a fájl útvonalában. Ennek helyére a rész sorszáma kerül (pl. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Az exportálás megszakítva.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Előbeállítás</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>A beállítások neve</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Előbeállítás mentése</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Előbeállítás eltávolítása</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 videó</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime videó (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska videó (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM videó</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI videó</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF videó</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG transzportfolyam (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC hang (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 hang</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC hang</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg hang</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus hang</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV hang</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Külön fájl minden megtartott részhez</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Hossz a vágások után: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>A teljes videót újrakódolja.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kódoló</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>A fájlban nincs hang.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Az összes sáv keverékének hozzáadása is, az idővonalon beállított szintjeikkel</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Feliratok az átiratból</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Feliratok hozzáadásához készítsen átiratot a médiáról.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Feliratok beágyazása az exportált fájlba</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Feliratfájl</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip feliratok (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT feliratok (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Feliratok mentése</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Feliratok mentve ide: %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Idővonal más vágóprogramhoz</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Hézagok eltávolítása</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Idővonalfájl</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Idővonal neve</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Idővonal kiírása</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Előkészítés…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportálva ide: %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Mappa megjelenítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>A(z) %1 összefűzött fájl egyetlen fájlként, a kiválasztott sávokkal exportálódik, ezért a „Külön fájl minden megtartott részhez”, a keverék és a beágyazott feliratok összefűzésnél nem érhetők el.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Pontosan a képkockánál vág, és csak a vágások körüli néhány képkockát kódolja újra, a forrás kodekjével.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>A leggyorsabb, újrakódolás nélkül. Minden megtartott képkocka megmarad: a vágás csak a benne lévő teljes képcsoportokat távolítja el, így a képcsoportnál rövidebb vágás megmarad.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Ez a mód megtartja a forrás kodekjét. Másik kodekhez válassza az „Újrakódolás” lehetőséget.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Lecseréli a meglévő fájlt?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Lecseréli a meglévő fájlokat?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>A(z) %1 már létezik. Lecseréli az exporttal?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>és még %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Ez a(z) %1 fájl már létezik:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Lecseréli őket az exporttal?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 fájl exportálva ide: %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Feliratsávok</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Egy hangfájl nem tartalmaz feliratot.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Itt nem sikerült fájlkezelőt megnyitni. Az exportált fájl itt van: %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (minőség megőrzése)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Csak kulcsképkockák</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Újrakódolás</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Megkülönböztethetetlen</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Szinte veszteségmentes</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Veszteségmentes</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatikus (a forrás szerint)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Egyéni beállítások</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>%1. hangsáv</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>%1. feliratsáv</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 vagy AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Válassza az „Újrakódolás” lehetőséget VP9-cel vagy AV1-gyel, vagy egy másik formátumot, például MP4-et vagy MKV-t.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Kódolónak válassza a VP9-et vagy az AV1-et.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Válassza az „Újrakódolás” lehetőséget MPEG-2-vel, vagy egy másik formátumot, például MP4-et vagy MKV-t.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Kódolónak válassza az MPEG-2-t.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 nem mappa. Válasszon létező mappát az exportált fájlnak.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>A(z) %1 mappa nem létezik. Válasszon létező mappát az exportált fájlnak.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>A(z) %1 csak %2 videót tartalmazhat; az újrakódolás %3 formátumot írna. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>A(z) %1 csak %2 videót tartalmazhat, a(z) „%3” pedig megtartja a forrás %4 videóját. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>A „Csak kulcsképkockák” minden megtartott képkockát megtart, így 1 vágás, amelyben nincs teljes képcsoport, az exportban marad (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>A „Csak kulcsképkockák” minden megtartott képkockát megtart, így %1 vágás, amelyben nincs teljes képcsoport, az exportban marad (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; minden fájl a része körüli kulcsképkockákig tart, így a fájlok %1 értékkel hosszabbak a szerkesztésnél</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; mivel a többi vágás vége kulcsképkockára esik, az export %1 értékkel hosszabb a szerkesztésnél</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. A pontos képkockáknál való vágáshoz válassza a „Splicora (minőség megőrzése)” módot.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>Az AVI nem tárol megjelenítési időket: a forrás átmásolt B-képkockáival a hang a lejátszókban néhány képkockával a kép előtt jár. Válassza az MKV, MP4 vagy MOV formátumot, hogy a hang szinkronban maradjon.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>A fájl videója egyik módban sem vágható: a képkockái más sorrendben jelennek meg, mint ahogy tárolva vannak, és a fájl nem ad nekik megjelenítési időt. A hang exportálásához válasszon csak hangot tartalmazó formátumot (például WAV vagy MP3), vagy kódolja újra a fájlt egyszer egy másik programmal, hogy megjelenítési időket kapjon, és azt a fájlt nyissa meg.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Az összefűzés minden módban a pontos képkockáknál vág: a „Csak kulcsképkockák” módban sem marad benne vágás, és az egyes vágások melletti képkockák újrakódolódnak.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Újrakódolt képkockák: %1 · Másolt csomagok: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Visszajelzés küldése</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Köszönjük! Üzenetét elküldtük.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Az üzenetet nem sikerült elküldeni: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Valami nem működik</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Ötlet vagy kérés</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Mi történt, vagy mit szeretne?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>E-mail-cím a válaszhoz (nem kötelező)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Ez nem tűnik e-mail-címnek.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Küldés…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Képkocka: %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Kattintson és húzza az egeret a hullámformán egy terület kijelöléséhez</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Kattintson a Kivágás gombra a kijelölt terület eltávolításához a kimenetből</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>A Visszaállítás gombbal visszahozhatja a kivágott részeket</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Kattintson és húzza az egeret a fekete vagy fehér szakaszokon a kijelölésükhöz.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Próbálja ki a beszéd nélküli részek felismerését a csendes részek automatikus kivágásához</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>A csendküszöböt a vizuális választóval állíthatja be</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Kapcsolja be, ha a meglévő vágásokat a felismertekre szeretné cserélni</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Kattintson a beszéd nélküli részek elemzéséhez és kivágásához</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Kapcsolja be, ha lejátszáskor át szeretné ugrani a kivágott részeket</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Nyomja meg a lejátszást, hogy lássa, milyen lesz a videó az exportálás után</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Itt áttekintheti és bejárhatja a szerkesztési előzményeket</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Nagyítson rá a hullámforma pontos szerkesztéséhez</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Húzza ezt a fogantyút az idővonalon való mozgáshoz</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Amíg az ismétlés be van állítva, a lejátszás újra és újra megismétli a kijelölt területet. Itt kapcsolhatja ki az ismétlést.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Kattintson az Exportálás gombra a szerkesztett videó mentéséhez</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Alapértelmezés szerint a kimenet a bemeneti fájl mellé kerül, a fájlnévhez „_edited” toldalékkal. Itt módosíthatja a fájl helyét.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Az alapértelmezett beállítások általában megfelelnek. Itt indíthatja az exportálást.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>A szerkesztett idővonalat közvetlenül más vágóprogramokba is exportálhatja, például a DaVinci Resolve-ba vagy az FCP-be</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Az Átírás lapon a beszédet szöveggé alakíthatja</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Válassza ki a videóban beszélt nyelvet</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Minden modellt le kell tölteni a használat előtt.
A letöltött modelleket a Beállítások panelen kezelheti</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Kattintson a videó átírásának elindításához</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Jelöljön ki szavakat az átiratban a kivágandó részek megjelöléséhez</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Ezekkel a kapcsolókkal szabhatja testre az átirat nézetét. Ez kikapcsolja a felugró vezérlőket szövegkijelöléskor.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Állítsa be, mely panelek látszanak az egyes munkaterületeken</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Kattintson a képkockákra, hogy pontosan egy adott képkockára ugorjon</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Válassza ki, hol történjen a beszédfelismerés.
„Ezen a számítógépen” teljesen helyi; az átírás teljes egészében a saját számítógépén történik.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Értem</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>A(z) %1 nem fűzhető hozzá: állókép, és csak video- és hangfelvételek fűzhetők össze</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>A(z) %1 nem fűzhető hozzá: nincs benne időtartammal rendelkező videó vagy hang</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>A(z) %1 nem fűzhető hozzá</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2 videokodek eltér ettől: %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2 felbontás eltér ettől: %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2 képpontformátum eltér ettől: %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>A(z) %1 nem fűzhető hozzá: a videokodek beállításai eltérnek az első fájlétól</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2 időalap nem tudja kifejezni a(z) %3 képkockasebességét</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2. hangsáv %3 kodekje eltér ettől: %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2. hangsáv mintavételi frekvenciája (%3 Hz) eltér ettől: %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>A(z) %1 nem fűzhető hozzá: a(z) %2. hangsáv csatornaszáma (%3) eltér ettől: %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Szlovák</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Horvát</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Szlovén</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrán</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolgár</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Héber</translation>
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
        <translation>Vietnámi</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonéz</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>A médiafájl nem található</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>A médiát nem sikerült megnyitni</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>A(z) %1 üres: nincs benne sem videó, sem hang.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>A(z) %1 nem video- vagy hangfájl, vagy sérült.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>A(z) %1 már nincs ott: áthelyezték vagy törölték. Tegye vissza, hogy tovább lejátszhassa és exportálhassa.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>A médiafájl nem található: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>A(z) %1 nem a projekt médiafájlja: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>A(z) %1 feliratfájl, nem videó- vagy hangfájl: nem nyitható meg médiaként.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>A(z) %1 megváltozott a megnyitása óta: egy másik fájl került a helyére. Nyissa meg újra a lejátszás és az exportálás folytatásához.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. A fájl bekerült: az exportban válassza az „Újrakódolás” lehetőséget az összefűzéshez.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Nem lehet írni ide: %1: hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Ha a probléma továbbra is fennáll, küldjön hibajelentést ide: %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>A projekt mentése nem sikerült: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Hálózati hiba: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>A kiszolgáló nem található: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>A beszédfelismerés nem sikerült: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: hozzáférés megtagadva</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Keverék formátuma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Mintavételi frekvencia</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Csatornák</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitráta</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Tallózás…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Nincs média</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Csak hang</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Kép betöltése…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(kulcs)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Nem sikerült betölteni a projektet: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>a fájl nem létezik</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ez egy mappa</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>nincs jogosultsága az olvasásához</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nem olvasható</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>ez nem projektfájl: a tartalma nem JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>ez nem ennek a programnak a projektfájlja</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>a program egy újabb verziójával mentették (projektverzió: %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>a(z) %1 projektverziót ez a verzió nem tudja olvasni</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Legutóbbi projektek</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Lista törlése</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Az összes legutóbbi projekt elfelejtése (a fájlok megmaradnak)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Eltávolítás a listáról</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Felvétel javítása</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>A befejezés előtt leállt felvételből hiányzik a lejátszók számára szükséges index. Egy ugyanazzal a kamerával és beállításokkal készült rövid felvétel segítségével a javítás újra felépíti.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Sérült fájl</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videófájlok (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Csak MP4, MOV és M4V felvételek javíthatók: válasszon ezek közül.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>A referenciának ugyanazon kamera MP4, MOV vagy M4V felvételének kell lennie.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referenciafelvétel</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>A referenciának egy hangsávja van.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>A referenciának %1 hangsávja van.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Javított fájl mentése másként</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>A javított fájlt új néven kell menteni, nem a sérült fájl vagy a referencia helyére.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>A javított fájl mentve ide: %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Javítás</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Javított fájl megnyitása</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Javítás megszakítása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Megjelenés és nyelv</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Indítás és adatvédelem</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Frissítések keresése a program indításakor</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Névtelen használati statisztikák küldése</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Tippek megjelenítése</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hardveres dekódolás</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Képkockatípusok megjelenítése a képkockasávon</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Képkockatípus megjelenítése az időkód mellett</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Képkockák száma mindkét oldalon a képkockasávon</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Statisztika megjelenítése exportálás után</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Szövegméret</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Időbélyegek megjelenítése</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Beszélőváltások jelölése</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Billentyűparancs-készlet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (saját)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Módosítások elvetése</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Készlet törlése</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Új billentyűparancs-készlet neve</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Mentés új készletként</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Ezen a néven nem menthető készlet.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Nyomja meg az új billentyűparancsot, vagy az Escape billentyűt a régi megtartásához.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nyomjon meg egy billentyűt…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Térköz</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Nagyon szűk</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Szűk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Levegős</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Nagyon levegős</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Átírás</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Minden tipp újbóli mutatása</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>A tippek újrakezdése az elejéről, a már bezártakkal együtt</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (módosítva)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Az idővonalon is legyen kijelölve, ami az átiratban ki van jelölve</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>A kijelölés a szavai közötti szüneteket is magában foglalja</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Ki (szoftveres dekódolás)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (hardver előnyben)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Lejátszás / szünet</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Lépés vissza</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Lépés előre</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Ugrás vissza</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Ugrás előre</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Nagy ugrás vissza</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Nagy ugrás előre</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Gyorsabb lejátszás</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Lassabb lejátszás</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Némítás be / ki</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Kezdőpont</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Végpont</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Végpont a lejátszófej előtt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Kijelölés az elejéig</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Kijelölés a végéig</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Kijelölés kivágása</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Csak a kijelölés megtartása</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Kijelölés visszaállítása</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Kijelölés ismétlése</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Ismétlés leállítása</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Kijelölés középre helyezése</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt mentése</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt mentése másként</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Beállítások megnyitása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>A teljes idővonal mutatása</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Ugrás az elejére</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Ugrás az utolsó képkockára</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Kivágás a lejátszófej előtt</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Kivágás a lejátszófej után</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Összes vágás törlése</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Vágások megfordítása</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Vágások átugrása be / ki</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Ismétlés be / ki</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Csend felismerése és kivágása</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Beszéd nélküli részek felismerése és kivágása</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Fekete szakaszok mutatása</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Fekete képkockák felismerése és kivágása</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt megnyitása</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Felvétel javítása</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>A média bezárása</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>A Vágás oldal megjelenítése</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Az Átírás oldal megjelenítése</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>A szerkesztési előzmények megjelenítése</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Felismerések és forrásfájlok megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>A képkockasáv megjelenítése / elrejtése</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Visszajelzés küldése</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Frissítések keresése most</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Forrásfájlok</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Fájl hozzáadása…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>E fájl formátumának használata az összefűzött exportáláshoz</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Eltávolítás az összefűzésből</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Fájl hozzáadása az összefűzéshez</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>A fájlt nem sikerült hozzáadni.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Nyisson meg egy felvételt a vágás megkezdéséhez</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Húzzon egy videó- vagy hangfájlt az ablak bármely pontjára, vagy válasszon ki egyet.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Médiafájl megnyitása…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Projekt megnyitása…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>A csendküszöb kiválasztása</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>A vonal alatt minden csendnek számít.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>A hang még nem áll készen</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>E küszöb használata</translation>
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
        <translation>FLAC (veszteségmentes)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (tömörítetlen)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Sztereó</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 térhatású</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Hang betöltése: %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Hang betöltése</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nincsenek hangsávok</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Nincs média</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Sáv neve</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Sáv némításának feloldása</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Sáv némítása</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Sáv kibontása</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Sáv összecsukása</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>%1. sáv</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Feliratok mentése</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip feliratok (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT feliratok (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Feliratok mentve ide: %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Felismerés</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Ezen a számítógépen</translation>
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
        <translation>A videokártya használata</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szolgáltatás</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Töltelékszavak megtartása (öö, hm)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Költség becslése</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>A beszéd mérése…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 kredit %2 beszédért</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Automatikus felismerés</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Beszélőváltások jelölése</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Hangsávok</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Modell letöltése</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Átírás újra</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Átírás</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Beszéd keresése…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>A kiválasztott sávokban nem található beszéd.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Szünetek kivágása</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Hosszú (legalább 4 mp)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Rövid</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Lefordítás</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Feliratok</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Mentés feliratként…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Feliratok beágyazása az exportált videókba</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Keresés az átiratban</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Gombok a kijelölésnél</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Az átirat a felismerés közben itt jelenik meg.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Még nincs átirat. Válassza ki a bal oldali beállításokat, és nyomja meg az Átírás gombot.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Helyezze a kurzort egy mondatba, hogy döntsön róla.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Mondat: %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>kivágva</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>megtartva</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>eldöntetlen</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Mondat kivágása</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Mondat megtartása</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Döntés törlése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Ehhez a modellhez a(z) %1 fájl, a beszédfelismeréshez a(z) %2 fájl kell a modellmappában:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Modellmappa megnyitása</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>A fordítás nem sikerült: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Újrafelismerés</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>A mondat beszédének újbóli felismerése; az új szöveg az átirathoz adódik</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>A beszédet nem sikerült megmérni: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>%1. sáv</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Itt nem sikerült fájlkezelőt megnyitni. A mappa elérési útja fent látható: jelölje ki a másoláshoz.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Az átiratban nincs 4 másodperces vagy hosszabb szünet.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Az átiratban nincs rövid szünet.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Az átiratban nincs szünet.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Lecseréli az átiratot?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Az új átirat felismerése után felváltja ezt, és a mondataira vonatkozó döntések is vele mennek. A vágások megmaradnak, és a Visszavonás visszahozza ezt az átiratot.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>A modellt le kell tölteni. Méret: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hiba: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Az átírási modell letöltése...
Ez csak egy modell első használatakor történik meg.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Válasszon ki egy hangsávot az átíráshoz.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Nincs hang az átíráshoz.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nem sikerült beszédet felismerni</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Ebben a mondatban semmit sem sikerült felismerni</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Beszédmodellek</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Letöltés innen</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>A nyilvános modelltárból, különben a Vellaro-szerverről</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>A Vellaro-szerverről, különben a nyilvános modelltárból</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Feliratok</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Karakter soronként legfeljebb</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Sor feliratonként legfeljebb</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Leghosszabb idő a képernyőn</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Képkocka: %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Vissza az elejére</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Vágások átugrása</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ismétlés</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Előnézet hangereje: %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>A kivágott részek kihagyása lejátszáskor</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Az ismétlési tartomány újra és újra lejátszása</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Szerkesztési előzmények</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Még nincs mit visszavonni</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Eredeti (módosítások nélkül)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Elemzés vágásai</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Csend kivágása</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Fekete képkockák kivágása</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Beszéd nélküli részek kivágása</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Összes szünet kivágása</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Hosszú szünetek kivágása</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Rövid szünetek kivágása</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Vágás hozzáadása</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Vágás eltávolítása</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 vágás</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 vágás</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Törlés: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Nem kijelölt rész kivágása</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Kijelölés visszaállítása</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>A legújabb verziót használja (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Elérhető a(z) %1 verzió. Az Ön verziója: %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Újdonságok elrejtése</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Újdonságok</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Frissítések keresése…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>A frissítések keresése nem kapott választ. Próbálja újra később.</translation>
    </message>
</context>
</TS>
