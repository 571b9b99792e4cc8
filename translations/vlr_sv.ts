<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Välj en transkriberingsmotor utifrån språket i ditt innehåll.
Engelska och Flerspråkig körs helt lokalt; transkriberingen sker helt på din egen dator.</translation>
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
</context>
</TS>
