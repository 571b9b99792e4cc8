<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (zachowaj jakość)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Tylko klatki kluczowe</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Koduj ponownie</translation>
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
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Nie do odróżnienia</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Prawie bezstratna</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratna</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automatycznie (jak źródło)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ustawienia własne</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Ścieżka dźwiękowa %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Kliknij i przeciągnij po przebiegu fali, aby zaznaczyć fragment</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Kliknij Wytnij, aby usunąć zaznaczony fragment z wyniku</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Użyj Przywróć, aby odzyskać wycięte fragmenty</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Kliknij i przeciągnij po czarnych lub białych odcinkach, aby je zaznaczyć.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Wypróbuj wykrywanie fragmentów bez mowy, aby automatycznie wyciąć ciszę</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Ustaw próg ciszy za pomocą wizualnego selektora</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Włącz, aby zastąpić istniejące cięcia wykrytymi</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Kliknij, aby przeanalizować i wyciąć fragmenty bez mowy</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Włącz, aby podczas odtwarzania pomijać wycięte fragmenty</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Naciśnij odtwarzanie, aby zobaczyć, jak film będzie wyglądał po eksporcie</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Tutaj przejrzysz historię zmian i przejdziesz do dowolnej z nich</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Powiększ, aby precyzyjnie edytować przebieg fali</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Przeciągnij ten uchwyt, aby poruszać się po osi czasu</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Gdy pętla jest ustawiona, odtwarzanie powtarza jej obszar bez końca. Naciśnij tutaj, aby wyłączyć pętlę.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Kliknij Eksportuj, aby zapisać zmontowany film</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Domyślnie wynik jest zapisywany obok pliku wejściowego, z dopiskiem „_edited” w nazwie. Tutaj możesz zmienić lokalizację pliku.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Ustawienia domyślne zwykle wystarczą. Naciśnij tutaj, aby rozpocząć eksport.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Zmontowaną oś czasu możesz też wyeksportować bezpośrednio do innych programów do montażu, takich jak DaVinci Resolve czy FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Użyj karty Transkrypcja, aby zamienić mowę na tekst</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Wybierz silnik transkrypcji odpowiedni do języka materiału.
Angielski i Wielojęzyczny działają w pełni lokalnie; transkrypcja odbywa się w całości na Twoim komputerze.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Wybierz język, którym mówi się w filmie</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Każdy model trzeba pobrać przed użyciem.
Pobranymi modelami zarządzasz w panelu Ustawienia</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Kliknij, aby rozpocząć transkrypcję filmu</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Zaznacz słowa w transkrypcji, aby oznaczyć fragmenty do wycięcia</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Te przełączniki dostosowują widok transkrypcji. Ten wyłącza wyskakujące przyciski przy zaznaczaniu tekstu.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Wybierz, które panele są widoczne w każdym obszarze roboczym</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Klikaj klatki, aby precyzyjnie przejść do wybranej klatki</translation>
    </message>
</context>
</TS>
