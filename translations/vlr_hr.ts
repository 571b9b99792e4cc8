<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Odaberite mehanizam transkripcije prema jeziku sadržaja.
Engleski i Višejezični rade potpuno lokalno; transkripcija se u cijelosti odvija na vašem računalu.</translation>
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
</context>
</TS>
