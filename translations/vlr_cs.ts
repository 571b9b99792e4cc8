<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (zachovat kvalitu)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Pouze klíčové snímky</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Překódovat</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Nerozeznatelná</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Téměř bezeztrátová</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezeztrátová</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automaticky (podle zdroje)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Vlastní nastavení</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Zvuková stopa %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klepněte a táhněte po zvukové vlně, abyste vybrali oblast</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klepnutím na Vystřihnout odstraníte vybranou oblast z výstupu</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Tlačítkem Obnovit vrátíte části, které jste vystřihli</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klepněte a táhněte po černých nebo bílých úsecích, abyste je vybrali.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Vyzkoušejte detekci úseků bez řeči a automaticky vystřihněte tichá místa</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Práh ticha nastavíte pomocí vizuálního výběru</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Zapněte, chcete-li nahradit stávající střihy nalezenými</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klepnutím analyzujete a vystřihnete úseky bez řeči</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Zapněte, chcete-li při přehrávání přeskakovat vystřižené úseky</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Stiskněte přehrát a uvidíte, jak bude video vypadat po exportu</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Zde si můžete prohlédnout historii úprav a procházet ji</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Přibližte si zvukovou vlnu pro přesné úpravy</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Tažením tohoto úchytu se pohybujete po časové ose</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Dokud je nastavena smyčka, přehrávání opakuje její oblast stále dokola. Klepnutím sem smyčku vypnete.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klepnutím na Exportovat uložíte upravené video</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Ve výchozím stavu se výstup uloží vedle vstupního souboru a k názvu se přidá „_edited“. Umístění souboru můžete změnit zde.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Výchozí nastavení obvykle stačí. Klepnutím sem spustíte export.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Upravenou časovou osu můžete také přímo exportovat do jiných střihových programů, například DaVinci Resolve nebo FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Na kartě Přepis převedete řeč na text</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Zvolte přepisový engine podle jazyka obsahu.
Angličtina a Vícejazyčný běží zcela lokálně; přepis probíhá celý na vašem počítači.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Vyberte jazyk, kterým se ve videu mluví</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Každý model je třeba před použitím stáhnout.
Stažené modely spravujete v panelu Nastavení</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klepnutím zahájíte přepis videa</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Vyberte slova v přepisu a označte tak oblasti ke střihu</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Těmito přepínači upravíte zobrazení přepisu. Tento vypíná vyskakovací ovládání při výběru textu.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Nastavte, které panely jsou viditelné v jednotlivých pracovních prostorech</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klepnutím na snímky přesně přejdete na konkrétní snímek</translation>
    </message>
</context>
</TS>
