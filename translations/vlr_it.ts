<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Scegli un motore di trascrizione in base alla lingua dei tuoi contenuti.
Inglese e Multilingue funzionano interamente in locale: la trascrizione avviene tutta sul tuo computer.</translation>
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
</context>
</TS>
