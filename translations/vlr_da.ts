<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Vælg en transskriptionsmotor ud fra sproget i dit indhold.
Engelsk og Flersproget kører helt lokalt; transskriptionen foregår udelukkende på din egen computer.</translation>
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
</context>
</TS>
