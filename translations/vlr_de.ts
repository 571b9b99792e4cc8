<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (Qualität erhalten)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Nur Keyframes</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Neu kodieren</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Nicht unterscheidbar</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Nahezu verlustfrei</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatisch (wie Quelle)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Tonspur %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Klicken und ziehen Sie auf der Wellenform, um einen Bereich auszuwählen</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Klicken Sie auf „Schneiden“, um den ausgewählten Bereich aus der Ausgabe zu entfernen</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Mit „Wiederherstellen“ holen Sie herausgeschnittene Teile zurück</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Klicken und ziehen Sie auf den schwarzen oder weißen Abschnitten, um sie auszuwählen.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Probieren Sie die Sprachpausen-Erkennung, um stille Stellen automatisch zu schneiden</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Stellen Sie die Stilleschwelle mit der visuellen Auswahl ein</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Aktivieren Sie dies, um Ihre vorhandenen Schnitte durch die erkannten zu ersetzen</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Klicken Sie hier, um Bereiche ohne Sprache zu analysieren und zu schneiden</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Aktivieren Sie dies, um geschnittene Bereiche bei der Wiedergabe zu überspringen</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Drücken Sie auf Wiedergabe, um zu sehen, wie Ihr Video nach dem Export aussehen wird</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Hier sehen Sie Ihren Bearbeitungsverlauf und können darin navigieren</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Zoomen Sie hinein, um die Wellenform präzise zu bearbeiten</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Ziehen Sie diesen Griff, um sich in der Zeitleiste zu bewegen</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Solange die Schleife gesetzt ist, wiederholt die Wiedergabe den Schleifenbereich immer wieder. Drücken Sie hier, um die Schleife auszuschalten.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Klicken Sie auf „Exportieren“, um Ihr bearbeitetes Video zu speichern</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Standardmäßig wird die Ausgabe neben der Eingabedatei gespeichert, mit „_edited“ im Dateinamen. Hier können Sie den Speicherort ändern.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Die Standardeinstellungen passen meistens. Drücken Sie hier, um den Export zu starten.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Sie können die bearbeitete Zeitleiste auch direkt in andere Schnittprogramme wie DaVinci Resolve oder FCP exportieren</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Wechseln Sie zum Tab „Transkribieren“, um Sprache in Text umzuwandeln</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Wählen Sie eine Transkriptions-Engine passend zur Sprache Ihres Inhalts.
Englisch und Mehrsprachig laufen vollständig lokal; die Transkription geschieht ganz auf Ihrem eigenen Computer.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Wählen Sie die Sprache, die in Ihrem Video gesprochen wird</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Jedes Modell muss vor der Verwendung heruntergeladen werden.
Heruntergeladene Modelle verwalten Sie in den Einstellungen</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Klicken Sie hier, um mit der Transkription Ihres Videos zu beginnen</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Wählen Sie Wörter im Transkript aus, um Bereiche zum Schneiden zu markieren</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Mit diesen Schaltern passen Sie die Transkriptansicht an. Dieser hier schaltet die Popup-Steuerelemente bei der Textauswahl ab.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Legen Sie fest, welche Bereiche in jedem Arbeitsbereich sichtbar sind</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klicken Sie auf Einzelbilder, um genau zu bestimmten Bildern zu springen</translation>
    </message>
</context>
</TS>
