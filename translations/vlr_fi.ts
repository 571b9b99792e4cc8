<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Leikattavaa ei löytynyt</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 osuus leikattu</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 osuutta leikattu</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Tunnistus</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Hiljaisuus</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Puheettomat</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Mustat kuvat</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Raita</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Kynnys</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Valitse…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Säilytä ennen ääntä</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Säilytä äänen jälkeen</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Lyhin leikattava hiljaisuus</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Lyhin säilytettävä ääni</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Korvaa nykyiset leikkaukset</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Tunnista ja leikkaa hiljaisuus</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Puheen herkkyys</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Lyhin puhe</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Lyhin leikattava tauko</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Säilytä ennen puhetta</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Säilytä puheen jälkeen</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Tunnista ja leikkaa puheettomat osat</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Keskimääräinen kirkkaus enintään</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Kirkkain pikseli enintään</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Lyhin musta jakso</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>kuvaa</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Näytä mustat ja kuvalliset osuudet aikajanalla</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Tunnista ja leikkaa mustat kuvat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Näytä mustat jaksot</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Etsi mustat jaksot ja näytä ne aikajanalla leikkaamatta</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Mustia jaksoja ei löytynyt</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 musta jakso näytetään aikajanalla</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 mustaa jaksoa näytetään aikajanalla</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Aloitus</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Tiedostoa %1 ei voitu avata: tiedostoa ei ole tai sitä ei voi lukea.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projekti tallennettu: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Mediatiedosto…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekti…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Tallenna nimellä…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Kumoa %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Tee uudelleen %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Tunnistukset ja lähdetiedostot</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Avaa pudottamalla</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Avaa mediatiedosto</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Mediatiedostot (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Avaa projekti</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projektit (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Tallenna projekti</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projektia ei tallennettu</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Tallennetaanko tämän projektin muutokset?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Tiedostoon %1 tekemiäsi muokkauksia ei ole vielä tallennettu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Tätä tallennetta ei voi avata</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>Tiedostolla %1 ei ole hakemistoa, kuten käy, kun tallennus pysähtyy odottamatta. Sen voi korjata toisen samalla kameralla tai ohjelmalla tehdyn tallenteen avulla.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Korjaa…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Kuvanauha</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Korjaa tallenne…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Tiedostoa %1 ei voitu avata: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Tiedostoa ei voitu avata</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Mediatiedosto on kadonnut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Tarkistetaan päivityksiä…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Tarkista päivitykset nyt</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Älä tallenna</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Tervetuloa Vellaroon</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Kaksi valintaa ennen aloittamista. Voit muuttaa molempia myöhemmin asetuksissa.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Tarkista päivitykset ohjelman käynnistyessä</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Lähetä nimettömiä käyttötilastoja</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Äänilaitetta ei löytynyt: toisto on äänetön.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Tallenna projekti toisella nimellä</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Muokkaushistoria</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Valitse näytettävät paneelit</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Vie muokkaus</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Lähetä palautetta</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Ohje ja päivitykset</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Vienti on käynnissä.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Korjaus on käynnissä.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Litterointi on käynnissä.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Pysäytetäänkö käynnissä oleva työ?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Jatkaminen pysäyttää sen, ja se, mitä se ei ole saanut valmiiksi, menetetään.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Pysäytä ja jatka</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Projektin mediatiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Valittu tiedosto ei ole projektin mediatiedosto: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 ei ole paikallaan: se on siirretty, nimetty uudelleen tai poistettu.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Etsi tiedosto, niin voit avata projektin sen kanssa.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Etsi…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Etsi %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Mediatiedosto on muuttunut</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Avaa uudelleen</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Projektitiedosto on muuttunut</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 on tallennettu toisesta ikkunasta tai ohjelmasta sen jälkeen, kun se avattiin täällä. Korvaaminen korvaa sen, mitä sinne tallennettiin.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Korvaa</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Jätä kuvasta pois</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ylhäältä</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alhaalta</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealta</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Näytä esikatselussa</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Koko kuva</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Tutki taas koko kuvaa</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Tyhjennä litterointi</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Tyhjennetäänkö litterointi?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Koko litterointi poistetaan, eikä sitä saa takaisin kumoamalla. Sen pohjalta tehdyt leikkaukset säilyvät.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Merkitse alku</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Merkitse loppu</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Valinta %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Ei valintaa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Säilytä vain</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Toista valinta silmukkana</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Leikkaa ennen toistopäätä</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Leikkaa toistopään jälkeen</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Tyhjennä leikkaukset</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Sovita</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Leikkaa kaikki ennen toistokohtaa</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Leikkaa kaikki toistokohdan jälkeen</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Poista kaikki leikkaukset</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Käännä leikkaukset</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Säilytä leikattu ja leikkaa säilytetty</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Näytä koko aikajana</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Lisää leikkauskomentoja</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Kumottu: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Tehty uudelleen: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>kuvat</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunnit</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>kuvaryhmät</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>avainkuvat</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Toistokohdan siirtäminen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Askel</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Hyppy</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Pitkä hyppy</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Aikajana</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Raidan korkeus</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pikseliä</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Valitse vietävän tiedoston polku.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Tulostepolussa on oltava tiedostopääte (esim. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Tulostetiedosto on yksi lähdetiedostoista. Valitse vietävälle tiedostolle toinen polku.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Merkitse vähintään yksi säilytettävä osa.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Osakohtaiset tiedostot vaativat tiedostopolkuun merkin ”#”. Se korvataan osan numerolla (esim. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Vienti peruutettiin.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Esiasetus</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Näiden asetusten nimi</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Tallenna esiasetus</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Poista esiasetus</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tuloste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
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
        <translation>MPEG-siirtovirta (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC-ääni (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-ääni</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC-ääni</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg-ääni</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-ääni</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV-ääni</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Yksi tiedosto kutakin säilytettyä osaa kohden</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Pituus leikkausten jälkeen: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Koodaa koko videon uudelleen.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kooderi</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Tiedostossa ei ole ääntä.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Lisää myös kaikkien raitojen miksaus niiden aikajanan tasoilla</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Tekstitys litteroinnista</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Litteroi media tekstityksen lisäämiseksi.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Upota tekstitys vietyyn tiedostoon</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Tekstitystiedosto</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-tekstitys (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-tekstitys (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Tallenna tekstitys</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Tekstitys tallennettu: %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Aikajana toiseen editointiohjelmaan</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Sulje aukot</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Aikajanatiedosto</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Aikajanan nimi</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Kirjoita aikajana</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Valmistellaan…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Viety: %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Näytä kansio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Yhdistetyt tiedostot (%1) viedään yhtenä tiedostona valituin raidoin, joten ”Yksi tiedosto kutakin säilytettyä osaa kohden”, miksaus ja upotetut tekstitykset eivät ole käytettävissä yhdistämisessä.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Leikkaa täsmälleen oikeasta kuvasta ja koodaa uudelleen vain muutaman kuvan kunkin leikkauksen ympäriltä lähteen koodekilla.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Nopein, täysin ilman uudelleenkoodausta. Jokainen säilytetty kuva jää: leikkaus poistaa vain kokonaiset kuvaryhmät sen sisältä, joten kuvaryhmää lyhyempi leikkaus jää paikalleen.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Tämä tila säilyttää lähteen koodekin. Valitse ”Koodaa uudelleen”, jos haluat kirjoittaa toisen.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Korvataanko olemassa oleva tiedosto?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Korvataanko olemassa olevat tiedostot?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 on jo olemassa. Korvataanko se viennillä?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ja %1 muuta</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Nämä tiedostot ovat jo olemassa (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Korvataanko ne viennillä?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Vietiin %1 tiedostoa kohteeseen %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Tekstitysraidat</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Äänitiedosto ei sisällä tekstityksiä.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Tiedostonhallintaa ei voitu avata tässä. Vienti on kansiossa %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (säilytä laatu)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Vain avainkuvat</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Koodaa uudelleen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Erottamaton</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Lähes häviötön</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Häviötön</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automaattinen (kuten lähde)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Mukautetut asetukset</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Ääniraita %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Tekstitysraita %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 tai AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Valitse ”Koodaa uudelleen” ja VP9 tai AV1, tai jokin muu muoto, kuten MP4 tai MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Valitse kooderiksi VP9 tai AV1.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Valitse ”Koodaa uudelleen” ja MPEG-2, tai jokin muu muoto, kuten MP4 tai MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Valitse kooderiksi MPEG-2.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 ei ole kansio. Valitse vietävälle tiedostolle olemassa oleva kansio.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Kansiota %1 ei ole. Valitse vietävälle tiedostolle olemassa oleva kansio.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 voi sisältää vain %2-videota; uudelleenkoodaus kirjoittaisi %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 voi sisältää vain %2-videota, ja ”%3” säilyttää lähteen %4-videon. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>”Vain avainkuvat” säilyttää jokaisen säilytetyn kuvan, joten 1 leikkaus, jonka sisällä ei ole kokonaista kuvaryhmää, jää vientiin (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>”Vain avainkuvat” säilyttää jokaisen säilytetyn kuvan, joten %1 leikkausta, joiden sisällä ei ole kokonaista kuvaryhmää, jää vientiin (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; jokainen tiedosto jatkuu osansa ympärillä oleviin avainkuviin, joten tiedostot ovat %1 muokkausta pidempiä</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; kun muiden leikkausten päät osuvat avainkuviin, vienti on %1 muokkausta pidempi</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Valitse ”Splicora (säilytä laatu)”, jos haluat leikata tarkoista kuvista.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI ei tallenna esitysaikoja: kun lähteen B-kuvat kopioidaan, ääni kulkee soittimissa muutaman kuvan kuvaa edellä. Valitse MKV, MP4 tai MOV, jotta ääni pysyy tahdissa.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Tämän tiedoston videota ei voi leikata missään tilassa: sen kuvat näytetään eri järjestyksessä kuin ne on tallennettu, eikä tiedosto anna niille esitysaikoja. Valitse pelkkä äänimuoto (kuten WAV tai MP3) äänen vientiin, tai koodaa tiedosto kerran uudelleen toisella ohjelmalla, jotta se saa esitysajat, ja avaa se tiedosto.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Yhdistäminen leikkaa tarkoista kuvista kaikissa tiloissa: myös ”Vain avainkuvat” -tilassa yhtään leikkausta ei jää, ja kunkin leikkauksen viereiset kuvat koodataan uudelleen.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Uudelleenkoodatut kuvat: %1 · Kopioidut paketit: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Lähetä palautetta</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Kiitos. Viestisi lähetettiin.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Viestiä ei voitu lähettää: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Aihe</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Jokin ei toimi</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Idea tai toive</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Kysymys</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Jotain muuta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Mitä tapahtui, tai mitä toivoisit?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Sähköpostiosoite vastausta varten (valinnainen)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Tämä ei näytä sähköpostiosoitteelta.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Lähetetään…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Kuva %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Valitse alue napsauttamalla ja vetämällä aaltomuodon päällä</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Poista valittu alue lopputuloksesta napsauttamalla Leikkaa</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Palauta leikkaamasi osat Palauta-painikkeella</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Valitse mustat tai valkoiset osuudet napsauttamalla ja vetämällä niiden päällä.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Kokeile puheettomien kohtien tunnistusta hiljaisten osien automaattiseen leikkaamiseen</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Aseta hiljaisuuden kynnys visuaalisella valitsimella</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Ota tämä käyttöön, jos haluat korvata nykyiset leikkaukset tunnistetuilla</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Analysoi ja leikkaa puheettomat alueet napsauttamalla</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Ota tämä käyttöön, jos haluat ohittaa leikatut alueet toiston aikana</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Paina toistoa nähdäksesi, miltä videosi näyttää viennin jälkeen</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Täällä voit tarkastella muokkaushistoriaasi ja liikkua siinä</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Lähennä muokataksesi aaltomuotoa tarkasti</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Liiku aikajanalla vetämällä tätä kahvaa</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Kun silmukka on asetettu, toisto toistaa silmukan aluetta yhä uudelleen. Poista silmukka käytöstä painamalla tästä.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Tallenna muokattu video napsauttamalla Vie</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Oletuksena tulos tallennetaan lähdetiedoston viereen, ja tiedostonimeen lisätään ”_edited”. Voit vaihtaa tiedoston sijainnin tästä.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Oletusasetukset ovat yleensä sopivat. Aloita vienti painamalla tästä.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Voit myös viedä muokatun aikajanan suoraan muihin editointiohjelmiin, kuten DaVinci Resolveen tai FCP:hen</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Muunna puhe tekstiksi Litteroi-välilehdellä</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Valitse videossa puhuttu kieli</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Jokainen malli on ladattava ennen käyttöä.
Hallitse ladattuja malleja Asetukset-paneelissa</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Aloita videon litterointi napsauttamalla</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Merkitse leikattavat alueet valitsemalla sanoja litteroinnista</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Näillä kytkimillä mukautat litteroinnin näkymää. Tämä poistaa ponnahdussäätimet käytöstä tekstiä valittaessa.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Valitse, mitkä paneelit näkyvät kussakin työtilassa</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Siirry tarkasti tiettyyn kuvaan napsauttamalla kuvia</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Valitse, missä puhe tunnistetaan.
”Tällä tietokoneella” toimii täysin paikallisesti; litterointi tapahtuu kokonaan omalla tietokoneellasi.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Selvä</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Tiedostoa %1 ei voi yhdistää: se on still-kuva, ja vain video- ja äänitallenteita voi yhdistää</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Tiedostoa %1 ei voi yhdistää: siinä ei ole kestoltaan mitattavaa videota tai ääntä</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Tiedostoa %1 ei voi yhdistää</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Tiedostoa %1 ei voi yhdistää: videokoodekki %2 poikkeaa koodekista %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Tiedostoa %1 ei voi yhdistää: resoluutio %2 poikkeaa resoluutiosta %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Tiedostoa %1 ei voi yhdistää: pikselimuoto %2 poikkeaa muodosta %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Tiedostoa %1 ei voi yhdistää: videokoodekin määritys poikkeaa ensimmäisen tiedoston määrityksestä</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Tiedostoa %1 ei voi yhdistää: aikakanta %2 ei pysty esittämään sen kuvataajuutta %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Tiedostoa %1 ei voi yhdistää: ääniraidan %2 koodekki %3 poikkeaa koodekista %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Tiedostoa %1 ei voi yhdistää: ääniraidan %2 näytteenottotaajuus %3 Hz poikkeaa taajuudesta %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Tiedostoa %1 ei voi yhdistää: ääniraidan %2 kanavamäärä %3 poikkeaa määrästä %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norja</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tšekki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatia</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Heprea</translation>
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
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kiina</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Mediatiedostoa ei löydy</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Median avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 on tyhjä: siinä ei ole videota eikä ääntä.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 ei ole video- tai äänitiedosto, tai se on vahingoittunut.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 ei ole enää paikallaan: se on siirretty tai poistettu. Palauta se, niin voit jatkaa sen toistamista ja vientiä.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Mediatiedostoa ei löytynyt: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 ei ole projektin mediatiedosto: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 on tekstitystiedosto, ei video- tai äänitiedosto: sitä ei voi avata mediana.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 on muuttunut avaamisen jälkeen: sen tilalle on laitettu toinen tiedosto. Avaa se uudelleen jatkaaksesi toistoa ja vientiä.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Tiedosto lisättiin: valitse viennissä ”Koodaa uudelleen” yhdistääksesi ne.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: käyttö estetty</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Jos ongelma jatkuu, lähetä virheraportti osoitteeseen %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Projektin tallennus epäonnistui: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Verkkovirhe: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Palvelinta ei löytynyt: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Puheen tunnistus epäonnistui: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: käyttö estetty</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Miksauksen muoto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Koodekki</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Näytteenottotaajuus</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanavat</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bittinopeus</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Selaa…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Ei mediaa</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Vain ääni</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Ladataan kuvaa…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(avain)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Projektin lataaminen epäonnistui: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tiedostoa ei ole olemassa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>sinulla ei ole oikeutta lukea sitä</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sitä ei voi lukea</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>se ei ole projektitiedosto: sen sisältö ei ole JSONia</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>se ei ole tämän ohjelman projektitiedosto</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>se on tallennettu ohjelman uudemmalla versiolla (projektiversio %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>tämä versio ei lue sen projektiversiota %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Viimeisimmät projektit</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Tyhjennä luettelo</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Unohda kaikki viimeisimmät projektit (tiedostot säilyvät)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Poista luettelosta</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Korjaa tallenne</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Tallenteesta, joka pysähtyi ennen kuin se oli valmis, puuttuu soittimien tarvitsema hakemisto. Lyhyt samalla kameralla ja samoilla asetuksilla tehty tallenne antaa korjaukselle mahdollisuuden rakentaa se uudelleen.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Vioittunut tiedosto</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videotiedostot (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Vain MP4-, MOV- ja M4V-tallenteita voi korjata: valitse jokin niistä.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Viitteen on oltava saman kameran MP4-, MOV- tai M4V-tallenne.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Vertailutallenne</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Vertailutallenteessa on yksi ääniraita.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Vertailutallenteessa on %1 ääniraitaa.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Tallenna korjattu tiedosto nimellä</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Korjattu tiedosto on tallennettava uudella nimellä, ei vioittuneen tiedoston tai vertailutallenteen päälle.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Korjattu tiedosto tallennettu: %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Avaa korjattu tiedosto</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Peruuta korjaus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Ulkoasu ja kieli</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Käynnistys ja yksityisyys</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Tarkista päivitykset ohjelman käynnistyessä</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Lähetä nimettömiä käyttötilastoja</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Näytä vihjeet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Laitteistodekoodaus</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Näytä kuvatyypit kuvanauhassa</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Näytä kuvatyyppi aikakoodin vieressä</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Kuvanauhassa kummallakin puolella näytettävät kuvat</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Näytä tilastot viennin jälkeen</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstin koko</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Näytä aikaleimat</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Merkitse puhujan vaihdokset</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Pikanäppäinsarja</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (oma)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Palauta muutokset</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Poista sarja</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Uuden pikanäppäinsarjan nimi</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Tallenna uutena sarjana</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Sarjaa ei voi tallentaa tällä nimellä.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Paina uutta pikanäppäintä tai Escape säilyttääksesi vanhan.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Paina näppäintä…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muuta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Välit</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Hyvin tiivis</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Tiivis</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Väljä</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Hyvin väljä</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Muokkaus</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Näytä kaikki vinkit uudelleen</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Aloita vinkit alusta, myös jo suljetut</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (muokattu)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Valitse aikajanalla se, mikä on valittu litteroinnissa</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Valinta sisältää sanojensa väliset tauot</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Pois (ohjelmistopurku)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (suosi laitteistoa)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Toista / tauko</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Askel taaksepäin</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Askel eteenpäin</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Hyppää taaksepäin</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Hyppää eteenpäin</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Hyppää kauas taaksepäin</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Hyppää kauas eteenpäin</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Toista nopeammin</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Toista hitaammin</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Mykistä / poista mykistys</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Merkitse alku</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Merkitse loppu</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Merkitse loppu ennen toistopäätä</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Valitse alkuun asti</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Valitse loppuun asti</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Leikkaa valinta</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Säilytä vain valinta</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Palauta valinta</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Toista valinta silmukkana</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Lopeta silmukka</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Keskitä valinta</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Tallenna projekti</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Tallenna projekti nimellä</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Avaa asetukset</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Näytä koko aikajana</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Siirry alkuun</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Siirry viimeiseen kuvaan</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Leikkaa ennen toistopäätä</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Leikkaa toistopään jälkeen</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Tyhjennä leikkaukset</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Käännä leikkaukset</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Leikkausten ohitus päälle / pois</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Silmukka päälle / pois</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Tunnista ja leikkaa hiljaisuus</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Tunnista ja leikkaa puheettomat osat</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Näytä mustat jaksot</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Tunnista ja leikkaa mustat kuvat</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Avaa projekti</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Korjaa tallenne</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Sulje media</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Näytä Leikkaa-sivu</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Näytä Litteroi-sivu</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Näytä muokkaushistoria</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Näytä / piilota tunnistukset ja lähdetiedostot</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Näytä / piilota kuvanauha</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Lähetä palautetta</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Tarkista päivitykset nyt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Lähdetiedostot</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Lisää tiedosto…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Käytä tämän tiedoston muotoa yhdistettyyn vientiin</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Poista yhdistämisestä</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Lisää tiedosto yhdistämiseen</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Tiedostoa ei voitu lisätä.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Aloita muokkaus avaamalla tallenne</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Pudota video- tai äänitiedosto mihin tahansa tähän ikkunaan tai valitse tiedosto.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Avaa mediatiedosto…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Avaa projekti…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Valitse hiljaisuuden kynnys</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Kaikki viivan alapuolella lasketaan hiljaisuudeksi.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Ääni ei ole vielä valmis</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Käytä tätä kynnystä</translation>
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
        <translation>FLAC (häviötön)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (pakkaamaton)</translation>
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
        <translation>5.1-tilaääni</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Ladataan ääntä %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Ladataan ääntä</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ei ääniraitoja</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Ladataan…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Ei mediaa</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Raidan nimi</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Poista raidan mykistys</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Mykistä raita</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Laajenna raita</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Tiivistä raita</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Raita %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Tallenna tekstitys</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-tekstitys (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-tekstitys (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Tekstitys tallennettu: %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Puheentunnistus</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Tällä tietokoneella</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Verkossa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Käytä näytönohjainta</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Palvelu</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Säilytä täytesanat (öö, tuota)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Arvioi hinta</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Mitataan puhetta…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 krediittiä, %2 puhetta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Merkitse puhujan vaihdokset</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ääniraidat</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Lataa malli</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Etsitään puhetta…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Valituilta raidoilta ei löytynyt puhetta.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Leikkaa tauot</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Pitkät (4 s tai enemmän)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyet</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Käännös</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Tekstitys</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Tallenna tekstityksenä…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Upota tekstitys vietyihin videoihin</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Hae litteroinnista</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ei osumia</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Painikkeet valinnan kohdalla</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Litterointi näkyy tässä sitä mukaa kuin puhetta tunnistetaan.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Ei vielä litterointia. Valitse asetukset vasemmalta ja paina Litteroi.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Vie kohdistin lauseeseen päättääksesi siitä.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Lause %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>leikattu</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>säilytetty</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>ratkaisematta</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Leikkaa lause</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Säilytä lause</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Poista päätös</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Tämä malli tarvitsee tiedoston %1 ja puheentunnistus tiedoston %2 mallikansiossa:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Avaa mallikansio</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Käännös epäonnistui: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Tunnista uudelleen</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Tunnista tämän virkkeen puhe vielä kerran; uusi teksti lisätään litterointiin</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Puhetta ei voitu mitata: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Raita %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Tiedostonhallintaa ei voitu avata tässä. Kansion polku on yllä: valitse se kopioidaksesi sen.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Litteraatissa ei ole vähintään 4 s:n taukoa.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Litteraatissa ei ole lyhyttä taukoa.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Litteraatissa ei ole taukoa.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Korvataanko litterointi?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Uusi litterointi korvaa tämän heti, kun se on tunnistettu, ja sen lauseita koskevat päätökset menevät tämän mukana. Leikkaukset säilyvät, ja Kumoa tuo tämän litteroinnin takaisin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Malli on ladattava. Koko: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Virhe: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Ladataan litterointimallia...
Tämä tapahtuu vain, kun mallia käytetään ensimmäisen kerran.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Valitse litteroitava ääniraita.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Litteroitavaa ääntä ei ole.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Puhetta ei tunnistettu</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Lataus epäonnistui: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Tästä lauseesta ei tunnistettu mitään</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Puhemallit</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Lataa lähteestä</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Julkinen mallivarasto, muuten Vellaron palvelin</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaron palvelin, muuten julkinen mallivarasto</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Merkkejä riville enintään</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Rivejä tekstitykseen enintään</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Pisin aika ruudulla</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Kuva %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Takaisin alkuun</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Ohita leikkaukset</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Silmukka</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Poista mykistys</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Esikatselun äänenvoimakkuus %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Ohita leikatut osat toiston aikana</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Toista silmukka-aluetta yhä uudelleen</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Muokkaushistoria</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Ei vielä mitään kumottavaa</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Alkuperäinen (ei muokkauksia)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Analyysin leikkaukset</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Leikkaa hiljaisuus</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Leikkaa mustat kuvat</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Leikkaa puheettomat kohdat</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Leikkaa kaikki tauot</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Leikkaa pitkät tauot</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Leikkaa lyhyet tauot</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Lisää leikkaus</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Poista leikkaus</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 leikkaus</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 leikkausta</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Tyhjennä %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Leikkaa valitsematon</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Palauta valinta</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Käytät uusinta versiota (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Versio %1 on saatavilla. Sinulla on %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Piilota uutuudet</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Uutta tässä versiossa</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Tarkistetaan päivityksiä…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Päivitysten tarkistus ei saanut vastausta. Yritä myöhemmin uudelleen.</translation>
    </message>
</context>
</TS>
