<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nije pronađeno ništa za rezanje</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Izrezan 1 dio</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Izrezani dijelovi: %1</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Otkrivanje</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Tišina</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Bez govora</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Crni kadrovi</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Prag</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Odaberi…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Zadrži prije zvuka</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Zadrži nakon zvuka</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Najkraća izrezana tišina</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Najkraći zadržani zvuk</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Zamijeni postojeće rezove</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Otkrij i izreži tišinu</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Osjetljivost na govor</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Najkraći govor</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Najkraća izrezana stanka</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Zadrži prije govora</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Zadrži nakon govora</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Otkrij i izreži dijelove bez govora</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Prosječna svjetlina do</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Najsvjetliji piksel do</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Najkraći crni niz</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>kadrova</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Prikaži crne dijelove i dijelove sa slikom na vremenskoj crti</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Otkrij i izreži crne kadrove</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Prikaži crne dijelove</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Pronađi crne dijelove i prikaži ih na vremenskoj crti bez rezanja</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nisu pronađeni crni dijelovi</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 crni dio prikazan na vremenskoj crti</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Crni dijelovi prikazani na vremenskoj crti: %1</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Rezanje</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Nije moguće otvoriti %1: datoteka ne postoji ili se ne može pročitati.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projekt je spremljen u %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Medijska datoteka…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spremi kao…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Poništi: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Otkrivanje i izvorne datoteke</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Ispustite za otvaranje</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Otvori medijsku datoteku</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Medijske datoteke (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Otvori projekt</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekti (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Spremi projekt</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projekt nije spremljen</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Spremiti promjene u ovom projektu?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Vaše izmjene datoteke %1 još nisu spremljene.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Ova se snimka ne može otvoriti</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>Datoteka %1 nema indeks, što se događa kad se snimanje neočekivano prekine. Može se popraviti pomoću druge snimke napravljene istom kamerom ili programom.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Popravi…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Traka kadrova</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Popravi snimku…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nije moguće otvoriti %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Datoteku nije moguće otvoriti</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Medijska datoteka je nestala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Provjera ažuriranja…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Provjeri ažuriranja sada</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nemoj spremiti</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Dobro došli u Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Dva izbora prije početka. Oba možete kasnije promijeniti u postavkama.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Provjeri ima li ažuriranja pri pokretanju programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Šalji anonimnu statistiku korištenja</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nije pronađen nijedan zvučni uređaj: reprodukcija je bez zvuka.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Spremi projekt pod drugim nazivom</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Povijest uređivanja</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Odaberi prikazane ploče</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Izvezi montažu</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Pošalji povratne informacije</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Pomoć i ažuriranja</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Izvoz je u tijeku.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Popravak je u tijeku.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Transkripcija je u tijeku.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Zaustaviti posao u tijeku?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Nastavak ga zaustavlja, a ono što nije dovršeno gubi se.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Zaustavi i nastavi</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Medijska datoteka projekta nije pronađena</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Odabrana datoteka nije medijska datoteka projekta: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 nije ondje: premještena je, preimenovana ili izbrisana.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Pronađite datoteku da biste s njom otvorili projekt.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Pronađi…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Pronađi %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Medijska datoteka se promijenila</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Otvori ponovno</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Datoteka projekta se promijenila</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 je spremljen iz drugog prozora ili programa otkad je ovdje otvoren. Prepisivanje zamjenjuje ono što je tamo spremljeno.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepiši</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Izostavi iz slike</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Prikaži u pregledu</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Ponovno pregledaj cijelu sliku</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Očisti transkript</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Očistiti transkript?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Cijeli transkript bit će uklonjen i ne može se vratiti poništavanjem. Rezovi napravljeni iz njega ostaju.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Ulazna točka</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Izlazna točka</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Odabir %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nema odabira</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Zadrži samo ovo</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Ponavljaj odabir</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Izreži prije glave reprodukcije</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Izreži nakon glave reprodukcije</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Ukloni sve rezove</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Prilagodi</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Izreži sve prije glave</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Izreži sve nakon glave</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Ukloni sve rezove</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Obrni rezove</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Zadrži izrezano i izreži zadržano</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Prikaži cijelu vremensku crtu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Više naredbi rezanja</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Poništeno: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Ponovljeno: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>sličice</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunde</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>grupe slika</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>ključne sličice</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Pomicanje glave</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Daleki skok</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Vremenska crta</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Visina zapisa</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksela</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Odaberite putanju datoteke za izvoz.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Izlazna putanja mora imati nastavak datoteke (npr. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Izlazna datoteka jedna je od izvornih datoteka. Odaberite drugu putanju datoteke za izvoz.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Označite barem jedan dio koji se zadržava.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Način sa zasebnom datotekom za svaki dio zahtijeva „#” u putanji datoteke. Zamijenit će se brojem dijela (npr. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Izvoz je otkazan.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predložak</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Naziv ovih postavki</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Spremi predložak</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Ukloni predložak</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 video</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime video (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska video (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM video</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI video</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF video</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG transportni tok (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC zvuk (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 zvuk</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC zvuk</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg zvuk</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus zvuk</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV zvuk</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Zasebna datoteka za svaki zadržani dio</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Trajanje nakon rezanja: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Ponovno kodira cijeli video.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvaliteta</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Datoteka nema zvuka.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Dodaj i miks svih zapisa s njihovim razinama na vremenskoj crti</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Titlovi iz transkripta</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Za dodavanje titlova najprije transkribirajte datoteku.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Ugradi titlove u izvezenu datoteku</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Datoteka titlova</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip titlovi (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT titlovi (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Spremi titlove</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Titlovi su spremljeni u %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Vremenska crta za drugi program za montažu</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Ukloni praznine</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Datoteka vremenske crte</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Naziv vremenske crte</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Zapiši vremensku crtu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Priprema…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Izvezeno u %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Prikaži mapu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Spojene datoteke (%1) izvoze se kao jedna datoteka s odabranim zapisima, pa „Zasebna datoteka za svaki zadržani dio”, miks i ugrađeni titlovi nisu dostupni za spajanje.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Reže točno na kadru i ponovno kodira samo nekoliko kadrova oko svakog reza, kodekom izvora.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Najbrže, bez ikakvog ponovnog kodiranja. Svaki zadržani kadar ostaje: rez uklanja samo cijele grupe slika unutar sebe, pa rez kraći od grupe slika ostaje.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Ovaj način zadržava kodek izvora. Odaberite „Ponovno kodiraj” za zapisivanje drugog.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Zamijeniti postojeću datoteku?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Zamijeniti postojeće datoteke?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 već postoji. Zamijeniti je izvozom?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i još %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Ove datoteke već postoje (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Zamijeniti ih izvozom?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Izvezeno je %1 datoteka u %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Zapisi titlova</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Audiodatoteka ne sadrži titlove.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Ovdje se nije mogao otvoriti nijedan upravitelj datoteka. Izvoz se nalazi u %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (zadrži kvalitetu)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Samo ključni kadrovi</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Ponovno kodiraj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Neprimjetna razlika</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Gotovo bez gubitaka</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bez gubitaka</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatski (kao izvor)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Prilagođene postavke</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Audiozapis %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Zapis titlova %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 ili AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Odaberite „Ponovno kodiraj” s VP9 ili AV1 ili drugi format kao što je MP4 ili MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Kao koder odaberite VP9 ili AV1.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Odaberite „Ponovno kodiraj” s MPEG-2 ili drugi format kao što je MP4 ili MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Kao koder odaberite MPEG-2.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 nije mapa. Odaberite postojeću mapu za datoteku izvoza.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Mapa %1 ne postoji. Odaberite postojeću mapu za datoteku izvoza.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 prima samo %2 video; ponovno kodiranje zapisalo bi %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 prima samo %2 video, a „%3” zadržava %4 video izvora. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>„Samo ključni kadrovi” zadržava svaki zadržani kadar, pa 1 rez bez cijele skupine slika unutra ostaje u izvozu (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>„Samo ključni kadrovi” zadržava svaki zadržani kadar, pa rezovi bez cijele skupine slika unutra (%1) ostaju u izvozu (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; svaka datoteka seže do ključnih kadrova oko svojeg dijela, pa su datoteke %1 dulje od montaže</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; s krajevima ostalih rezova na ključnim kadrovima izvoz je %1 dulji od montaže</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Za rezanje na točnim kadrovima odaberite „Splicora (zadrži kvalitetu)”.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI ne sprema vremena prikaza: s kopiranim B-kadrovima izvora zvuk u playerima ide nekoliko kadrova ispred slike. Odaberite MKV, MP4 ili MOV da zvuk ostane usklađen.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Video ove datoteke ne može se rezati ni u jednom načinu: njezine se slike prikazuju drugim redoslijedom nego što su spremljene, a datoteka im ne daje vremena prikaza. Odaberite samo zvučni format (npr. WAV ili MP3) za izvoz zvuka ili jednom ponovno kodirajte datoteku drugim programom da dobije vremena prikaza pa otvorite tu datoteku.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Spajanje u svakom načinu reže na točnim kadrovima: ni sa „Samo ključni kadrovi” nijedan rez ne ostaje, a slike uz svaki rez ponovno se kodiraju.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Ponovno kodirane sličice: %1 · Kopirani paketi: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Pošalji povratne informacije</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Hvala. Vaša je poruka poslana.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Poruka nije mogla biti poslana: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Nešto ne radi</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Ideja ili želja</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Nešto drugo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Što se dogodilo ili što biste željeli?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Adresa e-pošte za odgovor (neobavezno)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Ovo ne izgleda kao adresa e-pošte.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Slanje…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Naziv datoteke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtar</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Kadar %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Kliknite i povucite po valnom obliku da biste odabrali područje</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Kliknite Izreži da biste uklonili odabrano područje iz rezultata</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Pomoću Vrati vratite dijelove koje ste izrezali</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Kliknite i povucite po crnim ili bijelim dijelovima da biste ih odabrali.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Isprobajte otkrivanje dijelova bez govora za automatsko izrezivanje tišine</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Prag tišine postavite vizualnim biračem</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Uključite da biste postojeće rezove zamijenili otkrivenima</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Kliknite za analizu i izrezivanje dijelova bez govora</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Uključite da biste tijekom reprodukcije preskakali izrezane dijelove</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Pritisnite reprodukciju da biste vidjeli kako će video izgledati nakon izvoza</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Ovdje pregledajte povijest uređivanja i krećite se po njoj</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Povećajte prikaz za precizno uređivanje valnog oblika</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Povucite ovu ručku za kretanje po vremenskoj crti</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Dok je petlja postavljena, reprodukcija iznova ponavlja njezino područje. Pritisnite ovdje da biste isključili petlju.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Kliknite Izvezi da biste spremili uređeni video</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Prema zadanim postavkama rezultat se sprema pokraj ulazne datoteke, a nazivu se dodaje „_edited”. Ovdje možete promijeniti mjesto datoteke.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Zadane postavke obično su dovoljne. Pritisnite ovdje za početak izvoza.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Uređenu vremensku crtu možete izravno izvesti i u druge programe za montažu, poput DaVinci Resolvea ili FCP-a</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Karticom Transkripcija pretvarate govor u tekst</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Odaberite jezik kojim se govori u videu</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Svaki model treba preuzeti prije upotrebe.
Preuzetim modelima upravljajte na ploči Postavke</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Kliknite za početak transkripcije videa</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Odaberite riječi u transkriptu da biste označili dijelove za rezanje</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Ovim prekidačima prilagođujete prikaz transkripta. Ovaj isključuje skočne kontrole pri odabiru teksta.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Odaberite koje su ploče vidljive u svakom radnom prostoru</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Kliknite kadrove za precizan skok na određeni kadar</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Odaberite gdje se govor prepoznaje.
„Na ovom računalu” radi potpuno lokalno; transkripcija se odvija u cijelosti na vašem vlastitom računalu.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Razumijem</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 nije moguće spojiti: to je statična slika, a spajati se mogu samo video i audiosnimke</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 nije moguće spojiti: ne sadrži video ni zvuk koji traje</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1 nije moguće spojiti</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 nije moguće spojiti: video kodek %2 razlikuje se od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 nije moguće spojiti: razlučivost %2 razlikuje se od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 nije moguće spojiti: format piksela %2 razlikuje se od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 nije moguće spojiti: konfiguracija video kodeka razlikuje se od one prve datoteke</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 nije moguće spojiti: vremenska baza %2 ne može prikazati njegovu brzinu kadrova %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 nije moguće spojiti: kodek %3 audiozapisa %2 razlikuje se od %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 nije moguće spojiti: frekvencija uzorkovanja audiozapisa %2 (%3 Hz) razlikuje se od %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 nije moguće spojiti: broj kanala audiozapisa %2 (%3) razlikuje se od %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Njemački</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španjolski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Talijanski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danski</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveški</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Češki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovački</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Mađarski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunjski</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hrvatski</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grčki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bugarski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapski</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindski</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vijetnamski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezijski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanski</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kineski</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Medijsku datoteku nije moguće pronaći</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Medij nije moguće otvoriti</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 je prazna: ne sadrži ni video ni zvuk.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 nije video ili audiodatoteka, ili je oštećena.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 više nije ondje: premještena je ili izbrisana. Vratite je da biste je nastavili reproducirati i izvoziti.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Medijska datoteka nije pronađena: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 nije medijska datoteka projekta: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 je datoteka titlova, a ne video ili audio datoteka: ne može se otvoriti kao medij.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 se promijenio otkad je otvoren: na njegovo mjesto stavljena je druga datoteka. Otvorite ga ponovno za nastavak reprodukcije i izvoza.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Datoteka je dodana: u izvozu odaberite „Ponovno kodiraj” da biste ih spojili.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Nije moguće pisati u %1: pristup odbijen</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Ako se problem nastavi, pošaljite izvješće o pogrešci na %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Spremanje projekta nije uspjelo: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Mrežna pogreška: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Nije moguće razriješiti poslužitelj: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Prepoznavanje govora nije uspjelo: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: pristup odbijen</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Format miksa</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frekvencija uzorkovanja</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanali</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Brzina prijenosa</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Pregledaj…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Nema medija</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Samo zvuk</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Učitavanje slike…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(ključni)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Učitavanje projekta nije uspjelo: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>datoteka ne postoji</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to je mapa</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>nemate dopuštenje za čitanje</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ne može se pročitati</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>to nije datoteka projekta: njezin sadržaj nije JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>to nije datoteka projekta ovog programa</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>spremljena je novijom verzijom programa (verzija projekta %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>ova verzija ne čita njezinu verziju projekta %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Nedavni projekti</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Očisti popis</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Zaboravi sve nedavne projekte (datoteke ostaju)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Ukloni s popisa</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Popravak snimke</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Snimci koja je prekinuta prije završetka nedostaje indeks koji je potreban reproduktorima. Kratka snimka napravljena istom kamerom i s istim postavkama omogućuje da se indeks ponovno izgradi.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Oštećena datoteka</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Videodatoteke (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Mogu se popraviti samo snimke MP4, MOV i M4V: odaberite jednu od njih.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Referenca mora biti snimka MP4, MOV ili M4V iste kamere.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referentna snimka</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Referentna snimka ima jedan audiozapis.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Broj audiozapisa referentne snimke: %1.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Spremi popravljenu datoteku kao</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Popravljena datoteka mora se spremiti pod novim nazivom, a ne preko oštećene datoteke ili referentne snimke.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Popravljena datoteka spremljena je u %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Otvori popravljenu datoteku</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Otkaži popravak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Općenito</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tipkovnički prečaci</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Izgled i jezik</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Pokretanje i privatnost</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Provjeri ima li ažuriranja pri pokretanju programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Šalji anonimnu statistiku korištenja</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Prikazuj savjete</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Hardversko dekodiranje</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Prikazuj vrste kadrova na traci kadrova</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Prikazuj vrstu kadra pokraj vremenskog koda</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Broj kadrova sa svake strane na traci kadrova</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Prikaži statistiku nakon izvoza</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Veličina teksta</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Prikazuj vremenske oznake</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Označi promjene govornika</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Skup prečaca</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (vaš)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Poništi promjene</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Izbriši skup</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Naziv novog skupa prečaca</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Spremi kao novi skup</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Skup se ne može spremiti pod ovim nazivom.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Pritisnite novi prečac ili Escape da biste zadržali stari.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pritisnite tipku…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promijeni</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svijetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Razmak</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Vrlo zbijeno</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Zbijeno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Uobičajeno</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Prozračno</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Vrlo prozračno</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Ponovno prikaži sve savjete</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Počni savjete ispočetka, i one već zatvorene</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (izmijenjeno)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Na vremenskoj crti odaberi ono što je odabrano u transkriptu</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Odabir obuhvaća stanke između svojih riječi</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Isključeno (softversko dekodiranje)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (prednost hardveru)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Reproduciraj / pauziraj</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Korak unatrag</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Korak naprijed</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Skok unatrag</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Skok naprijed</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Veliki skok unatrag</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Veliki skok naprijed</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Reproduciraj brže</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Reproduciraj sporije</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Utišaj / uključi zvuk</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Ulazna točka</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Izlazna točka</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Izlazna točka prije glave reprodukcije</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Odaberi do početka</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Odaberi do kraja</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Izreži odabir</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Zadrži samo odabir</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Vrati odabir</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Ponavljaj odabir</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Zaustavi ponavljanje</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centriraj odabir</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Spremi projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Spremi projekt kao</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Prikaži cijelu vremensku crtu</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Idi na početak</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Idi na zadnji kadar</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Izreži prije glave reprodukcije</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Izreži nakon glave reprodukcije</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Ukloni sve rezove</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Obrni rezove</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Preskakanje rezova uklj. / isklj.</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Petlja uklj. / isklj.</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Otkrij i izreži tišinu</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Otkrij i izreži dijelove bez govora</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Prikaži crne dijelove</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Otkrij i izreži crne kadrove</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otvori projekt</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Popravak snimke</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Zatvori medij</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Prikaži stranicu Rezanje</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Prikaži stranicu Transkripcija</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Prikaži povijest uređivanja</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Prikaži / sakrij otkrivanje i izvorne datoteke</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Prikaži / sakrij traku kadrova</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Pošalji povratne informacije</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Provjeri ažuriranja sada</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izađi</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Izvorne datoteke</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Dodaj datoteku…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Koristi format ove datoteke za spojeni izvoz</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Ukloni iz spajanja</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Dodaj datoteku u spajanje</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Datoteka nije mogla biti dodana.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Otvorite snimku da biste započeli montažu</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Ispustite video ili audiodatoteku bilo gdje u ovaj prozor ili je odaberite.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Otvori medijsku datoteku…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Otvori projekt…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Odaberite prag tišine</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Sve ispod crte smatra se tišinom.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Zvuk još nije spreman</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Koristi ovaj prag</translation>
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
        <translation>FLAC (bez gubitaka)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (nekomprimirano)</translation>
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
        <translation>Surround 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Učitavanje zvuka %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Učitavanje zvuka</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nema audiozapisa</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Učitavanje…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Nema medija</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Naziv zapisa</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Uključi zvuk zapisa</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Utišaj zapis</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Proširi zapis</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Sažmi zapis</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Zapis %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Spremi titlove</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip titlovi (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT titlovi (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Titlovi su spremljeni u %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Prepoznavanje</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Na ovom računalu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Na mreži</translation>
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
        <translation>Koristi grafičku karticu</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usluga</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Zadrži poštapalice (hm, ovaj)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Procijeni trošak</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Mjerenje govora…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>Krediti: %1 za %2 govora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Otkrij automatski</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Označi promjene govornika</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Audiozapisi</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Preuzmi model</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribiraj ponovno</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribiraj</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Traženje govora…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>U odabranim zapisima nije pronađen govor.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Izreži stanke</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Duge (4 s i više)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kratke</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Prevedi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Izvornik</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Titlovi</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Spremi kao titlove…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Ugrađuj titlove u izvezene videozapise</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Pretraži transkript</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nema podudaranja</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Gumbi uz odabir</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Transkript se ovdje pojavljuje tijekom prepoznavanja.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Još nema transkripta. Odaberite postavke lijevo i pritisnite Transkribiraj.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Postavite pokazivač u rečenicu da biste odlučili o njoj.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Rečenica %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>izrezano</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>zadržano</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>neodlučeno</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Izreži rečenicu</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Zadrži rečenicu</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Poništi odluku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Ovaj model treba datoteku %1, prepoznavanje govora datoteku %2, u mapi modela:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Otvori mapu modela</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Prijevod nije uspio: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Ponovno prepoznaj</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Još jednom prepoznaj govor ove rečenice; novi tekst dodaje se transkriptu</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Govor se nije mogao izmjeriti: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Zapis %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Ovdje se nije mogao otvoriti nijedan upravitelj datoteka. Putanja mape nalazi se gore: označite je da biste je kopirali.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Transkript nema stanku od 4 s ili dulju.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Transkript nema kratku stanku.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Transkript nema nijednu stanku.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Zamijeniti transkript?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Novi transkript zamjenjuje ovaj čim bude prepoznat, a odluke o njegovim rečenicama odlaze s njim. Rezovi ostaju, a Poništi vraća ovaj transkript.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Model je potrebno preuzeti. Veličina: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Pogreška: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Preuzimanje modela za transkripciju...
To se događa samo pri prvoj upotrebi modela.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Odaberite audiozapis za transkripciju.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Nema zvuka za transkripciju.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Govor nije prepoznat</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>U ovoj rečenici ništa nije prepoznato</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modeli govora</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Preuzmi s</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Javnog spremišta modela, inače s poslužitelja Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>S poslužitelja Vellaro, inače iz javnog spremišta modela</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Titlovi</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Znakova po retku najviše</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Redaka po titlu najviše</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Najdulje vrijeme na zaslonu</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunde</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Kadar %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Brzina</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Preskači rezove</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Uključi zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Glasnoća pregleda %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Tijekom reprodukcije izostavi izrezane dijelove</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Reproduciraj raspon petlje iznova i iznova</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Povijest izmjena</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Još nema ničega za poništavanje</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Izvornik (bez izmjena)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Rezovi analize</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Izreži tišinu</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Izreži crne sličice</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Izreži dijelove bez govora</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Izreži sve stanke</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Izreži duge stanke</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Izreži kratke stanke</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Dodaj rez</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Ukloni rez</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 rez</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>Rezova: %1</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Očisti: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Izreži neodabrano</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Vrati odabir</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Koristite najnoviju verziju (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Dostupna je verzija %1. Vi imate %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Sakrij novosti</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Što je novo</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Provjera ažuriranja…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Provjera ažuriranja nije dobila odgovor. Pokušajte ponovno kasnije.</translation>
    </message>
</context>
</TS>
