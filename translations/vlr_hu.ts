<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Válasszon átírómotort a tartalom nyelve alapján.
Az Angol és a Többnyelvű teljesen helyben fut; az átírás végig a saját számítógépén történik.</translation>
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
</context>
</TS>
