<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nulla da tagliare</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 sezione tagliata</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 sezioni tagliate</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Senza parlato</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Fotogrammi neri</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Mantieni prima del suono</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Mantieni dopo il suono</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Silenzio tagliato più breve</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Suono mantenuto più breve</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Sostituisci i tagli esistenti</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Rileva e taglia i silenzi</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Sensibilità al parlato</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Parlato più breve</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Pausa tagliata più breve</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Mantieni prima del parlato</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Mantieni dopo il parlato</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Rileva e taglia le parti senza parlato</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Luminosità media fino a</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Pixel più luminoso fino a</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Sequenza nera più breve</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>fotogrammi</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Mostra le sezioni nere e con immagine nella timeline</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Rileva e taglia i fotogrammi neri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostra tratti neri</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Trova i tratti neri e mostrali sulla timeline senza tagliare</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nessun tratto nero trovato</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 tratto nero mostrato sulla timeline</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 tratti neri mostrati sulla timeline</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Impossibile aprire %1: il file non esiste o non può essere letto.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Progetto salvato in %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>File multimediale…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Progetto…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Rilevamenti e file sorgente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Rilascia per aprire</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Apri un file multimediale</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>File multimediali (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Apri un progetto</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Progetti (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Salva il progetto</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Il progetto non è stato salvato</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Salvare le modifiche a questo progetto?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Le modifiche a %1 non sono ancora state salvate.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Impossibile aprire questa registrazione</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 non ha un indice, come succede quando una registrazione si interrompe inaspettatamente. Può essere riparato con l’aiuto di un’altra registrazione fatta con la stessa videocamera o lo stesso programma.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Ripara…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Striscia dei fotogrammi</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Ripara una registrazione…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Il file multimediale non c’è più</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca aggiornamenti ora</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Benvenuto in Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Due scelte prima di iniziare. Potrai cambiarle entrambe più tardi nelle impostazioni.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Cerca aggiornamenti all’avvio del programma</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche di utilizzo anonime</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nessun dispositivo audio trovato: la riproduzione è muta.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Salva il progetto con un altro nome</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>La cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Scegli i pannelli mostrati</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Esporta il montaggio</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Aiuto e aggiornamenti</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>È in corso un’esportazione.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>È in corso una riparazione.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>È in corso una trascrizione.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Interrompere il lavoro in corso?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Continuando lo interrompi, e ciò che non ha finito va perso.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Interrompi e continua</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Il file multimediale del progetto non è stato trovato</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Il file scelto non è il file multimediale del progetto: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 non c’è: è stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Individua il file per aprire il progetto con esso.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Individua…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Individua %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Il file multimediale è cambiato</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Riapri</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Il file del progetto è cambiato</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 è stato salvato da un’altra finestra o da un altro programma dopo essere stato aperto qui. Sovrascriverlo sostituisce ciò che vi è stato salvato.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Escludi dall&apos;immagine</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Mostra nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Esamina di nuovo l&apos;immagine intera</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Cancella la trascrizione</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Cancellare la trascrizione?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>L&apos;intera trascrizione viene rimossa e non si può recuperare con Annulla. I tagli fatti da essa restano.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Segna ingresso</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Segna uscita</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Selezione %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Mantieni solo la selezione</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Riproduci la selezione in loop</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Taglia prima dell’indicatore di riproduzione</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Taglia dopo l’indicatore di riproduzione</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Cancella i tagli</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Taglia tutto prima della testina</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Taglia tutto dopo la testina</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Rimuovi ogni taglio</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverti i tagli</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Tieni ciò che è tagliato e taglia ciò che è tenuto</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostra tutta la timeline</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Altri comandi di taglio</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Ripetuto: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>fotogrammi</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>gruppi di immagini</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>fotogrammi chiave</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Spostare la testina</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Salto lungo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Altezza traccia</translation>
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
        <translation>Scegli un percorso per il file esportato.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Il percorso di uscita deve avere un’estensione di file (ad es. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Il file di uscita è uno dei file sorgente. Scegli un altro percorso per il file esportato.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Segna almeno una parte da mantenere.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>La modalità un file per parte richiede “#” nel percorso del file. Verrà sostituito dal numero della parte (ad es. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L’esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Nome per queste impostazioni</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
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
        <translation>Flusso di trasporto MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Audio AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Audio Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Un file per ogni parte mantenuta</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Durata dopo i tagli: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Ricodifica l’intero video.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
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
        <translation>Il file non ha audio.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Aggiungi anche un mix di tutte le tracce ai loro livelli nella timeline</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Sottotitoli dalla trascrizione</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Trascrivi il contenuto per aggiungere i sottotitoli.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Inserisci i sottotitoli nel file esportato</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>File dei sottotitoli</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Sottotitoli SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Sottotitoli WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Salva i sottotitoli</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Sottotitoli salvati in %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Timeline per un altro programma di montaggio</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Chiudi gli spazi vuoti</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>File della timeline</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nome della timeline</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Salva la timeline</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Mostra cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>I %1 file uniti vengono esportati come un unico file con le tracce scelte, quindi “Un file per ogni parte mantenuta”, il mix e i sottotitoli incorporati non sono disponibili per un’unione.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Taglia al fotogramma esatto e ricodifica solo i pochi fotogrammi attorno a ogni taglio, con il codec della sorgente.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Il più veloce, senza alcuna ricodifica. Ogni fotogramma mantenuto resta: un taglio rimuove solo i gruppi di immagini interi al suo interno, quindi un taglio più corto di un gruppo di immagini resta.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Questa modalità mantiene il codec della sorgente. Scegli “Ricodifica” per scriverne un altro.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Sostituire i file esistenti?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 esiste già. Sostituirlo con l’esportazione?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Questi %1 file esistono già:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Sostituirli con l’esportazione?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 file esportati in %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Tracce dei sottotitoli</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Un file audio non contiene sottotitoli.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Qui non è stato possibile aprire nessun gestore file. L’esportazione si trova in %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (mantieni la qualità)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Solo fotogrammi chiave</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Ricodifica</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Indistinguibile</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Quasi senza perdita</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatico (come la sorgente)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Traccia audio %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Traccia sottotitoli %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 o AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Scegli “Ricodifica” con VP9 o AV1, oppure un altro formato come MP4 o MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Scegli VP9 o AV1 come codificatore.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Scegli “Ricodifica” con MPEG-2, oppure un altro formato come MP4 o MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Scegli MPEG-2 come codificatore.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 non è una cartella. Scegli una cartella esistente per il file esportato.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>La cartella %1 non esiste. Scegli una cartella esistente per il file esportato.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 contiene solo video %2; la ricodifica scriverebbe %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 contiene solo video %2, e “%3” mantiene il video %4 della sorgente. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Solo fotogrammi chiave” mantiene ogni fotogramma conservato, quindi 1 taglio senza un gruppo di immagini intero al suo interno resta nell’esportazione (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Solo fotogrammi chiave” mantiene ogni fotogramma conservato, quindi %1 tagli senza un gruppo di immagini intero al loro interno restano nell’esportazione (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; ogni file si estende fino ai fotogrammi chiave attorno alla sua parte, quindi i file durano %1 più del montaggio</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; con le estremità degli altri tagli sui fotogrammi chiave, l’esportazione dura %1 più del montaggio</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Scegli “Splicora (mantieni la qualità)” per tagliare ai fotogrammi esatti.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI non memorizza i tempi di presentazione: con i fotogrammi B della sorgente copiati, nei lettori l’audio anticipa l’immagine di alcuni fotogrammi. Scegli MKV, MP4 o MOV per mantenere l’audio sincronizzato.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Il video di questo file non può essere tagliato in nessuna modalità: le sue immagini vengono mostrate in un ordine diverso da quello in cui sono memorizzate e il file non assegna loro tempi di presentazione. Scegli un formato solo audio (come WAV o MP3) per esportare l’audio, oppure ricodifica il file una volta con un altro programma in modo che abbia tempi di presentazione, e apri quel file.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Un’unione taglia ai fotogrammi esatti in ogni modalità: anche con “Solo fotogrammi chiave” nessun taglio resta dentro e le immagini accanto a ogni taglio vengono ricodificate.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Fotogrammi ricodificati: %1 · Pacchetti copiati: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Grazie. Il tuo messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Impossibile inviare il messaggio: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Qualcosa non funziona</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Un’idea o un desiderio</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Una domanda</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Che cosa è successo, o che cosa vorresti?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Indirizzo e-mail per la risposta (facoltativo)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Questo non sembra un indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Fotogramma %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Fai clic e trascina sulla forma d’onda per selezionare un’area</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Fai clic su Taglia per rimuovere l’area selezionata dal risultato</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Usa Ripristina per recuperare le parti che hai tagliato</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Fai clic e trascina sulle sezioni nere o bianche per selezionarle.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Prova il rilevamento delle parti senza parlato per tagliare automaticamente i silenzi</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Usa il selettore visivo per impostare la soglia di silenzio</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Attiva questa opzione per sostituire i tagli esistenti con quelli rilevati</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Fai clic per analizzare e tagliare le parti senza parlato</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Attiva questa opzione per saltare le aree tagliate durante la riproduzione</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Premi play per vedere come apparirà il tuo video dopo l’esportazione</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Qui puoi rivedere e scorrere la cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Ingrandisci per modificare la forma d’onda con precisione</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Trascina questa maniglia per spostarti lungo la timeline</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Finché il loop è impostato, la riproduzione ripete l’area del loop all’infinito. Premi qui per disattivare il loop.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Fai clic su Esporta per salvare il video modificato</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Per impostazione predefinita il risultato viene salvato accanto al file di origine, con «_edited» aggiunto al nome. Qui puoi cambiare la posizione del file.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Le impostazioni predefinite di solito vanno bene. Premi qui per avviare l’esportazione.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Puoi anche esportare direttamente la timeline modificata in altri programmi di montaggio come DaVinci Resolve o FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Usa la scheda Trascrivi per convertire il parlato in testo</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Seleziona la lingua parlata nel video</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Ogni modello deve essere scaricato prima di poterlo usare.
Gestisci i modelli scaricati dal pannello Impostazioni</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Fai clic per iniziare a trascrivere il video</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Seleziona parole nella trascrizione per contrassegnare le aree da tagliare</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Usa questi interruttori per personalizzare la vista della trascrizione. Questo disattiva i controlli a comparsa durante la selezione del testo.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Scegli quali pannelli sono visibili in ogni area di lavoro</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Fai clic sui fotogrammi per spostarti con precisione su un fotogramma specifico</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Scegli dove viene riconosciuto il parlato.
«Su questo computer» è completamente locale: la trascrizione avviene interamente sul tuo computer.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Impossibile unire %1: è un’immagine fissa, e si possono unire solo registrazioni video e audio</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Impossibile unire %1: non contiene video né audio con una durata</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Impossibile unire %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Impossibile unire %1: il codec video %2 è diverso da %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Impossibile unire %1: la risoluzione %2 è diversa da %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Impossibile unire %1: il formato pixel %2 è diverso da %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Impossibile unire %1: la configurazione del codec video è diversa da quella del primo file</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Impossibile unire %1: la base dei tempi %2 non può rappresentare la sua frequenza dei fotogrammi %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Impossibile unire %1: il codec %3 della traccia audio %2 è diverso da %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Impossibile unire %1: la frequenza di campionamento della traccia audio %2 (%3 Hz) è diversa da %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Impossibile unire %1: il numero di canali della traccia audio %2 (%3) è diverso da %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Impossibile trovare il file multimediale</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Impossibile aprire il file multimediale</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 è vuoto: non contiene né video né audio.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 non è un file video o audio, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 non c’è più: è stato spostato o eliminato. Rimettilo al suo posto per continuare a riprodurlo ed esportarlo.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>File multimediale non trovato: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 non è il file multimediale del progetto: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 è un file di sottotitoli, non un file video o audio: non può essere aperto come media.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 è cambiato da quando è stato aperto: al suo posto è stato messo un altro file. Riaprilo per continuare a riprodurlo ed esportarlo.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Il file è stato aggiunto: scegli «Ricodifica» nell’esportazione per unirli.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Impossibile scrivere in %1: permesso negato</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Se il problema persiste, invia una segnalazione di errore a %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Impossibile salvare il progetto: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Impossibile risolvere l’host: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Rilevamento del parlato non riuscito: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: permesso negato</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Formato del mix</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Nessun file multimediale</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Caricamento dell’immagine…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(chiave)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Impossibile caricare il progetto: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>non hai il permesso di leggerlo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>non è un file di progetto: il suo contenuto non è JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>non è un file di progetto di questo programma</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>è stato salvato da una versione più recente del programma (versione del progetto %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>questa versione non legge la sua versione del progetto %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Dimentica tutti i progetti recenti (i file restano)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Ripara una registrazione</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>A una registrazione interrotta prima della fine manca l’indice di cui i lettori hanno bisogno. Una breve registrazione fatta con la stessa videocamera e le stesse impostazioni permette alla riparazione di ricostruirlo.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>File video (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Si possono riparare solo registrazioni MP4, MOV e M4V: sceglietene una.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Il riferimento deve essere una registrazione MP4, MOV o M4V della stessa videocamera.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Registrazione di riferimento</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Il riferimento ha una traccia audio.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Il riferimento ha %1 tracce audio.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Salva il file riparato come</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Il file riparato deve essere salvato con un nuovo nome, non sopra il file danneggiato o il riferimento.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>File riparato salvato in %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Apri il file riparato</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Annulla riparazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Aspetto e lingua</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Avvio e privacy</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Cerca aggiornamenti all’avvio del programma</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche di utilizzo anonime</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Decodifica hardware</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Mostra i tipi di fotogramma nella striscia dei fotogrammi</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Mostra il tipo di fotogramma accanto al timecode</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Fotogrammi mostrati su ogni lato nella striscia dei fotogrammi</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Mostra le statistiche dopo un’esportazione</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Mostra i timestamp</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Segna i cambi di oratore</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Set di scorciatoie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (tuo)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Elimina set</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Nome di un nuovo set di scorciatoie</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Salva come nuovo set</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Non è possibile salvare un set con questo nome.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Premi la nuova scorciatoia, oppure Escape per mantenere quella precedente.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Molto compatta</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Compatta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Ariosa</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Molto ariosa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montaggio</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Mostra di nuovo tutti i suggerimenti</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Ricomincia i suggerimenti dall&apos;inizio, anche quelli già chiusi</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificato)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Seleziona sulla timeline ciò che è selezionato nella trascrizione</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Una selezione include le pause tra le sue parole</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Disattivata (decodifica software)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (preferisci hardware)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Riproduci / pausa</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Indietro di un passo</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanti di un passo</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Salta indietro</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Salta avanti</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Salta molto indietro</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Salta molto avanti</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Riproduci più veloce</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Riproduci più lento</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Disattiva / riattiva l’audio</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Segna ingresso</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Segna uscita</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Segna uscita prima dell’indicatore di riproduzione</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Seleziona fino all’inizio</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Seleziona fino alla fine</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Taglia la selezione</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Mantieni solo la selezione</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Ripristina la selezione</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Riproduci la selezione in loop</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Interrompi il loop</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centra la selezione</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostra tutta la timeline</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Vai all’inizio</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Vai all’ultimo fotogramma</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Taglia prima dell’indicatore di riproduzione</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Taglia dopo l’indicatore di riproduzione</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Cancella i tagli</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverti i tagli</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Salta i tagli sì / no</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Loop sì / no</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Rileva e taglia i silenzi</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Rileva e taglia le parti senza parlato</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostra tratti neri</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Rileva e taglia i fotogrammi neri</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Ripara una registrazione</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Chiudi il file multimediale</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Mostra la pagina Taglia</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Mostra la pagina Trascrivi</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Mostra la cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Mostra / nascondi rilevamenti e file sorgente</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Mostra / nascondi la striscia dei fotogrammi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca aggiornamenti ora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>File sorgente</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Usa il formato di questo file per l’esportazione unita</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Rimuovi dall’unione</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Aggiungi un file all’unione</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Impossibile aggiungere il file.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Apri una registrazione per iniziare il montaggio</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Trascina un file video o audio in un punto qualsiasi di questa finestra, oppure scegline uno.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Apri file multimediale…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Apri progetto…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Scegli la soglia di silenzio</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Tutto ciò che sta sotto la linea conta come silenzio.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>L’audio non è ancora pronto</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Usa questa soglia</translation>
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
        <translation>FLAC (senza perdita)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (non compresso)</translation>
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
        <translation>Caricamento audio %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Caricamento audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Nessun file multimediale</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Nome della traccia</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Riattiva l’audio della traccia</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Disattiva l’audio della traccia</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Espandi la traccia</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Comprimi la traccia</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Salva i sottotitoli</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Sottotitoli SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Sottotitoli WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Sottotitoli salvati in %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Usa la scheda grafica</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Mantieni le parole riempitive (ehm, eh)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Stima il costo</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Misurazione del parlato…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 crediti per %2 di parlato</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Segna i cambi di oratore</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Scarica modello</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Ricerca del parlato…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Nessun parlato trovato nelle tracce scelte.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Taglia le pause</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Lunghe (4 s e oltre)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Brevi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Salva come sottotitoli…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Inserisci i sottotitoli nei video esportati</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Cerca nella trascrizione</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Pulsanti accanto alla selezione</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>La trascrizione appare qui man mano che viene riconosciuta.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Nessuna trascrizione. Scegli le impostazioni a sinistra e premi Trascrivi.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Posiziona il cursore in una frase per decidere che cosa farne.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Frase %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>tagliata</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>mantenuta</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>da decidere</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Taglia la frase</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Mantieni la frase</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Annulla la decisione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Questo modello richiede il file %1, il rilevamento del parlato il file %2, nella cartella dei modelli:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Apri la cartella dei modelli</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Traduzione non riuscita: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Riconosci di nuovo</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Riconosci ancora il parlato di questa frase; il nuovo testo si aggiunge alla trascrizione</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Impossibile misurare il parlato: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Qui non è stato possibile aprire nessun gestore file. Il percorso della cartella è indicato sopra: selezionalo per copiarlo.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>La trascrizione non ha pause di 4 s o più.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>La trascrizione non ha pause brevi.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>La trascrizione non ha pause.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Sostituire la trascrizione?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Una nuova trascrizione sostituisce questa appena viene riconosciuta, e le decisioni sulle sue frasi se ne vanno con essa. I tagli restano, e Annulla riporta questa trascrizione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Il modello deve essere scaricato. Dimensione: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Download del modello di trascrizione...
Succede solo la prima volta che si usa un modello.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Seleziona una traccia audio da trascrivere.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Nessun audio disponibile per la trascrizione.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nessun parlato riconosciuto</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>In questa frase non è stato riconosciuto nulla</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modelli vocali</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Scarica da</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>L&apos;archivio pubblico dei modelli, altrimenti il server Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Il server Vellaro, altrimenti l&apos;archivio pubblico dei modelli</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Caratteri per riga al massimo</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Righe per sottotitolo al massimo</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Tempo massimo sullo schermo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Fotogramma %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Torna all’inizio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Salta i tagli</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva l’audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva l’audio</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Volume dell’anteprima %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Salta le parti tagliate durante la riproduzione</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Riproduci l’intervallo del loop più e più volte</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Ancora nulla da annullare</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Originale (nessuna modifica)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Tagli dell’analisi</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Taglia i silenzi</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Taglia i fotogrammi neri</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Taglia le parti senza parlato</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Taglia tutte le pause</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Taglia le pause lunghe</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Taglia le pause brevi</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Aggiungi taglio</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Rimuovi taglio</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 taglio</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 tagli</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Cancella %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Taglia il non selezionato</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Ripristina la selezione</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Stai usando la versione più recente (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>È disponibile la versione %1. Hai la %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Nascondi le novità</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>La ricerca di aggiornamenti non ha ricevuto risposta. Riprova più tardi.</translation>
    </message>
</context>
</TS>
