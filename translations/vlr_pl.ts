<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nie znaleziono nic do wycięcia</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Wycięto 1 fragment</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Wycięte fragmenty: %1</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Wykrywanie</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Bez mowy</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Czarne klatki</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Zachowaj przed dźwiękiem</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Zachowaj po dźwięku</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Najkrótsza wycinana cisza</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Najkrótszy zachowany dźwięk</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Zastąp istniejące cięcia</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Wykryj i wytnij ciszę</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Czułość na mowę</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Najkrótsza mowa</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Najkrótsza wycinana pauza</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Zachowaj przed mową</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Zachowaj po mowie</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Wykryj i wytnij fragmenty bez mowy</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Średnia jasność do</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Najjaśniejszy piksel do</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Najkrótszy czarny odcinek</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>klatek</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Pokaż na osi czasu fragmenty czarne i z obrazem</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Wykryj i wytnij czarne klatki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Pokaż czarne odcinki</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Znajdź czarne odcinki i pokaż je na osi czasu bez wycinania</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nie znaleziono czarnych odcinków</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 czarny odcinek pokazany na osi czasu</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Czarne odcinki pokazane na osi czasu: %1</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cięcie</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Nie można otworzyć %1: plik nie istnieje lub nie można go odczytać.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projekt zapisano w %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Plik multimedialny…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projekt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Wykrywanie i pliki źródłowe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Upuść, aby otworzyć</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Otwórz plik multimedialny</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Pliki multimedialne (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projekty (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Projekt nie został zapisany</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Zapisać zmiany w tym projekcie?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Zmiany w %1 nie zostały jeszcze zapisane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Nie można otworzyć tego nagrania</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>Plik %1 nie ma indeksu, co się zdarza, gdy nagrywanie nieoczekiwanie się przerwie. Można go naprawić za pomocą innego nagrania wykonanego tą samą kamerą lub programem.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Napraw…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Pasek klatek</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Napraw nagranie…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Plik multimedialny zniknął</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sprawdź aktualizacje teraz</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Witamy w Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Dwie decyzje przed rozpoczęciem. Obie możesz później zmienić w ustawieniach.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Sprawdzaj aktualizacje przy uruchamianiu programu</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użycia</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nie znaleziono urządzenia dźwiękowego: odtwarzanie jest bez dźwięku.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Zapisz projekt pod inną nazwą</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Historia zmian</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Wybierz wyświetlane panele</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Eksportuj montaż</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Pomoc i aktualizacje</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Trwa eksport.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Trwa naprawa.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Trwa transkrypcja.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Zatrzymać trwającą pracę?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Kontynuowanie ją zatrzyma, a to, czego nie ukończyła, zostanie utracone.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Zatrzymaj i kontynuuj</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Nie znaleziono pliku multimedialnego projektu</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Wybrany plik nie jest plikiem multimedialnym projektu: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 tam nie ma: został przeniesiony, zmieniono jego nazwę lub usunięto go.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Wskaż plik, aby otworzyć z nim projekt.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Wskaż…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Wskaż %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Plik multimedialny się zmienił</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Otwórz ponownie</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Plik projektu się zmienił</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 został zapisany przez inne okno lub program od czasu otwarcia go tutaj. Nadpisanie zastąpi to, co tam zapisano.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Pomiń w obrazie</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Pokaż w podglądzie</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Znów badaj cały obraz</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Wyczyść transkrypcję</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Wyczyścić transkrypcję?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Cała transkrypcja zostanie usunięta i nie da się jej przywrócić cofnięciem. Cięcia z niej zrobione pozostaną.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Punkt wejścia</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Punkt wyjścia</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Zaznaczenie %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Zachowaj tylko to</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Zapętl zaznaczenie</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Wytnij przed głowicą</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Wytnij za głowicą</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Usuń wszystkie cięcia</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Wytnij wszystko przed głowicą</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Wytnij wszystko za głowicą</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Usuń wszystkie cięcia</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Odwróć cięcia</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Zachowaj wycięte i wytnij zachowane</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Pokaż całą oś czasu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Więcej poleceń cięcia</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Ponowiono: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>klatki</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>grupy obrazów</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>klatki kluczowe</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Przesuwanie głowicy</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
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
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Wysokość ścieżki</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pikseli</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Wybierz ścieżkę pliku eksportu.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Ścieżka wyjściowa musi mieć rozszerzenie pliku (np. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Plik wyjściowy jest jednym z plików źródłowych. Wybierz inną ścieżkę pliku eksportu.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Zaznacz co najmniej jedną część do zachowania.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Tryb osobnych plików dla części wymaga znaku „#” w ścieżce pliku. Zostanie on zastąpiony numerem części (np. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ustawienie wstępne</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Nazwa tych ustawień</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Zapisz ustawienie wstępne</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Usuń ustawienie wstępne</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Wideo MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Wideo QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Wideo Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Wideo WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Wideo AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Wideo MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Strumień transportowy MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Dźwięk AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Dźwięk MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Dźwięk FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Dźwięk Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Dźwięk Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Dźwięk WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Osobny plik dla każdej zachowanej części</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Długość po cięciach: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Koduje ponownie cały film.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Plik nie ma dźwięku.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Dodaj też miks wszystkich ścieżek z ich poziomami na osi czasu</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Napisy z transkrypcji</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Aby dodać napisy, wykonaj transkrypcję pliku.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Osadź napisy w eksportowanym pliku</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Plik napisów</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Napisy SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Napisy WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Zapisz napisy</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Napisy zapisano w %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Oś czasu dla innego edytora</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Usuń przerwy</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Plik osi czasu</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nazwa osi czasu</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Zapisz oś czasu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Przygotowywanie…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Pokaż folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Połączone pliki (%1) są eksportowane jako jeden plik z wybranymi ścieżkami, dlatego „Osobny plik dla każdej zachowanej części”, miks i osadzone napisy nie są dostępne dla połączenia.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Tnie dokładnie na klatce i koduje ponownie tylko kilka klatek wokół każdego cięcia, kodekiem źródła.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Najszybciej, bez żadnego ponownego kodowania. Każda zachowana klatka zostaje: cięcie usuwa tylko całe grupy obrazów wewnątrz siebie, więc cięcie krótsze niż grupa obrazów zostaje.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Ten tryb zachowuje kodek źródła. Wybierz „Koduj ponownie”, aby zapisać inny.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Zastąpić istniejący plik?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Zastąpić istniejące pliki?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 już istnieje. Zastąpić go eksportem?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i więcej (%1)</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Te pliki już istnieją (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Zastąpić je eksportem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Wyeksportowano %1 plików do %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Ścieżki napisów</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Plik dźwiękowy nie zawiera napisów.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Nie udało się tu otworzyć menedżera plików. Eksport znajduje się w %1.</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>Ścieżka napisów %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 lub AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Wybierz „Koduj ponownie” z VP9 lub AV1 albo inny format, na przykład MP4 lub MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Wybierz VP9 lub AV1 jako koder.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Wybierz „Koduj ponownie” z MPEG-2 albo inny format, na przykład MP4 lub MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Wybierz MPEG-2 jako koder.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 nie jest folderem. Wybierz istniejący folder dla pliku eksportu.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Folder %1 nie istnieje. Wybierz istniejący folder dla pliku eksportu.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 mieści tylko wideo %2; ponowne kodowanie zapisałoby %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 mieści tylko wideo %2, a „%3” zachowuje wideo %4 ze źródła. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>„Tylko klatki kluczowe” zachowuje każdą zachowaną klatkę, więc 1 cięcie bez całej grupy obrazów w środku zostaje w eksporcie (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>„Tylko klatki kluczowe” zachowuje każdą zachowaną klatkę, więc cięcia bez całej grupy obrazów w środku (%1) zostają w eksporcie (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; każdy plik sięga do klatek kluczowych wokół swojej części, więc pliki są o %1 dłuższe niż montaż</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; z końcami pozostałych cięć na klatkach kluczowych eksport jest o %1 dłuższy niż montaż</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Aby ciąć dokładnie na klatkach, wybierz „Splicora (zachowaj jakość)”.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI nie zapisuje czasów prezentacji: ze skopiowanymi klatkami B źródła dźwięk w odtwarzaczach wyprzedza obraz o kilka klatek. Wybierz MKV, MP4 lub MOV, aby dźwięk był zsynchronizowany.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Wideo tego pliku nie może być cięte w żadnym trybie: jego obrazy są wyświetlane w innej kolejności, niż są zapisane, a plik nie nadaje im czasów prezentacji. Wybierz format tylko z dźwiękiem (na przykład WAV lub MP3), aby wyeksportować dźwięk, albo raz zakoduj plik ponownie innym programem, aby otrzymał czasy prezentacji, i otwórz ten plik.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Połączenie w każdym trybie tnie dokładnie na klatkach: także z „Tylko klatki kluczowe” żadne cięcie nie zostaje, a obrazy obok każdego cięcia są kodowane ponownie.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Przekodowane klatki: %1 · Skopiowane pakiety: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Dziękujemy. Wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Nie udało się wysłać wiadomości: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Coś nie działa</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Pomysł lub życzenie</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Coś innego</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Co się stało albo czego potrzebujesz?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Adres e-mail do odpowiedzi (opcjonalnie)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>To nie wygląda na adres e-mail.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Klatka %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Wybierz, gdzie ma być rozpoznawana mowa.
„Na tym komputerze” działa w pełni lokalnie; transkrypcja odbywa się w całości na Twoim komputerze.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Nie można dołączyć %1: to nieruchomy obraz, a łączyć można tylko nagrania wideo i audio</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Nie można dołączyć %1: nie zawiera wideo ani dźwięku o jakimkolwiek czasie trwania</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Nie można dołączyć %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Nie można dołączyć %1: kodek wideo %2 różni się od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Nie można dołączyć %1: rozdzielczość %2 różni się od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Nie można dołączyć %1: format pikseli %2 różni się od %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Nie można dołączyć %1: konfiguracja kodeka wideo różni się od konfiguracji pierwszego pliku</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Nie można dołączyć %1: podstawa czasu %2 nie może wyrazić jego liczby klatek na sekundę %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Nie można dołączyć %1: kodek %3 ścieżki dźwiękowej %2 różni się od %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Nie można dołączyć %1: częstotliwość próbkowania ścieżki dźwiękowej %2 (%3 Hz) różni się od %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Nie można dołączyć %1: liczba kanałów ścieżki dźwiękowej %2 (%3) różni się od %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Nie można znaleźć pliku multimedialnego</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Nie udało się otworzyć multimediów</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 jest pusty: nie zawiera wideo ani dźwięku.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 nie jest plikiem wideo ani audio lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 już tam nie ma: został przeniesiony lub usunięty. Przywróć go, aby dalej go odtwarzać i eksportować.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Nie znaleziono pliku multimedialnego: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 nie jest plikiem multimedialnym projektu: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 to plik napisów, a nie plik wideo ani audio: nie można go otworzyć jako multimediów.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 zmienił się od otwarcia: na jego miejsce umieszczono inny plik. Otwórz go ponownie, aby dalej go odtwarzać i eksportować.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Plik został dodany: wybierz „Koduj ponownie” w eksporcie, aby je połączyć.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Nie można zapisać w %1: brak uprawnień</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Jeśli problem nie ustąpi, wyślij zgłoszenie błędu na adres %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Nie udało się zapisać projektu: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Nie można rozpoznać hosta: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Wykrywanie mowy nie powiodło się: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: brak uprawnień</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Format miksu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Przepływność</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Brak multimediów</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Tylko dźwięk</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Wczytywanie obrazu…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(kluczowa)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Nie udało się wczytać projektu: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>nie masz uprawnień do jego odczytu</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>to nie jest plik projektu: jego zawartość nie jest w formacie JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>to nie jest plik projektu tego programu</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>został zapisany w nowszej wersji programu (wersja projektu %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>ta wersja nie odczytuje jego wersji projektu %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Ostatnie projekty</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Zapomnij wszystkie ostatnie projekty (pliki zostają)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Usuń z listy</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Naprawa nagrania</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Nagranie przerwane przed zakończeniem nie ma indeksu potrzebnego odtwarzaczom. Krótkie nagranie wykonane tą samą kamerą z tymi samymi ustawieniami pozwala go odtworzyć.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Uszkodzony plik</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Pliki wideo (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Naprawić można tylko nagrania MP4, MOV i M4V: wybierz jedno z nich.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Odniesienie musi być nagraniem MP4, MOV lub M4V z tej samej kamery.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Nagranie wzorcowe</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Wzorzec ma jedną ścieżkę dźwiękową.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Liczba ścieżek dźwiękowych wzorca: %1.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Zapisz naprawiony plik jako</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Naprawiony plik trzeba zapisać pod nową nazwą, a nie w miejsce uszkodzonego pliku lub wzorca.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Naprawiony plik zapisano w %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Otwórz naprawiony plik</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Anuluj naprawę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Wygląd i język</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Uruchamianie i prywatność</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Sprawdzaj aktualizacje przy uruchamianiu programu</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użycia</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Pokazuj wskazówki</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Dekodowanie sprzętowe</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Pokazuj typy klatek na pasku klatek</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Pokazuj typ klatki obok kodu czasowego</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Liczba klatek z każdej strony na pasku klatek</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Pokazuj statystyki po eksporcie</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Pokazuj znaczniki czasu</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Oznaczaj zmiany mówcy</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Zestaw skrótów</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (Twój)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Cofnij zmiany</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Usuń zestaw</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Nazwa nowego zestawu skrótów</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Zapisz jako nowy zestaw</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Nie można zapisać zestawu pod tą nazwą.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Naciśnij nowy skrót lub Escape, aby zachować dotychczasowy.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Bardzo ciasne</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Ciasne</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Przestronne</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Bardzo przestronne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Pokaż znów wszystkie wskazówki</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Zacznij wskazówki od początku, także te już zamknięte</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (zmieniono)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Zaznaczaj na osi czasu to, co zaznaczono w transkrypcji</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Zaznaczenie obejmuje pauzy między jego słowami</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Wyłączone (dekodowanie programowe)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (preferuj sprzętowe)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Skok wstecz</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Skok naprzód</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Duży skok wstecz</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Duży skok naprzód</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Odtwarzaj szybciej</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Odtwarzaj wolniej</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Wycisz / włącz dźwięk</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Punkt wejścia</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Punkt wyjścia</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Punkt wyjścia przed głowicą</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Zaznacz do początku</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Zaznacz do końca</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Wytnij zaznaczenie</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Zachowaj tylko zaznaczenie</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Przywróć zaznaczenie</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Zapętl zaznaczenie</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Wyłącz zapętlenie</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Wyśrodkuj zaznaczenie</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Anuluj zaznaczenie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Pokaż całą oś czasu</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Przejdź na początek</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Przejdź do ostatniej klatki</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Wytnij przed głowicą</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Wytnij za głowicą</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Usuń wszystkie cięcia</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Odwróć cięcia</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Pomijanie wycięć wł. / wył.</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Pętla wł. / wył.</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Wykryj i wytnij ciszę</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Wykryj i wytnij fragmenty bez mowy</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Pokaż czarne odcinki</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Wykryj i wytnij czarne klatki</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Naprawa nagrania</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Zamknij multimedia</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Pokaż stronę Cięcie</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Pokaż stronę Transkrypcja</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Pokaż historię zmian</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Pokaż / ukryj wykrywanie i pliki źródłowe</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Pokaż / ukryj pasek klatek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sprawdź aktualizacje teraz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Pliki źródłowe</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Dodaj plik…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Użyj formatu tego pliku do eksportu połączonego</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Usuń z połączenia</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Dodaj plik do połączenia</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Nie udało się dodać pliku.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Otwórz nagranie, aby rozpocząć montaż</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Upuść plik wideo lub audio w dowolnym miejscu tego okna albo go wybierz.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Otwórz plik multimedialny…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Otwórz projekt…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Wybierz próg ciszy</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Wszystko poniżej linii jest traktowane jako cisza.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Dźwięk nie jest jeszcze gotowy</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Użyj tego progu</translation>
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
        <translation>FLAC (bezstratny)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (bez kompresji)</translation>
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
        <translation>Przestrzenny 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Wczytywanie dźwięku %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Wczytywanie dźwięku</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Brak multimediów</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Nazwa ścieżki</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Włącz dźwięk ścieżki</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Wycisz ścieżkę</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Rozwiń ścieżkę</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Zwiń ścieżkę</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Zapisz napisy</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Napisy SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Napisy WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Napisy zapisano w %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Rozpoznawanie</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Na tym komputerze</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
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
        <translation>Użyj karty graficznej</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Zachowaj wypełniacze (yyy, eee)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Oszacuj koszt</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Mierzenie mowy…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>Kredyty: %1 za %2 mowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Oznaczaj zmiany mówcy</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Pobierz model</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Wyszukiwanie mowy…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>W wybranych ścieżkach nie znaleziono mowy.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Wytnij pauzy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Długie (4 s i więcej)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótkie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Zapisz jako napisy…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Osadzaj napisy w eksportowanych filmach</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Szukaj w transkrypcji</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Przyciski przy zaznaczeniu</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Transkrypcja pojawia się tutaj w miarę rozpoznawania.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Nie ma jeszcze transkrypcji. Wybierz ustawienia po lewej i naciśnij Transkrybuj.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Umieść kursor w zdaniu, aby o nim zdecydować.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Zdanie %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>wycięte</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>zachowane</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>nierozstrzygnięte</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Wytnij zdanie</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Zachowaj zdanie</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Usuń decyzję</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Ten model potrzebuje pliku %1, wykrywanie mowy pliku %2, w folderze modeli:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Otwórz folder modeli</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Tłumaczenie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Rozpoznaj ponownie</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Rozpoznaj jeszcze raz mowę tego zdania; nowy tekst zostanie dodany do transkrypcji</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Nie udało się zmierzyć mowy: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Nie udało się tu otworzyć menedżera plików. Ścieżka folderu znajduje się powyżej: zaznacz ją, aby ją skopiować.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Transkrypcja nie ma pauzy trwającej 4 s lub dłużej.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Transkrypcja nie ma krótkiej pauzy.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Transkrypcja nie ma żadnej pauzy.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Zastąpić transkrypcję?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Nowa transkrypcja zastąpi tę, gdy tylko zostanie rozpoznana, a decyzje dotyczące jej zdań znikną razem z nią. Cięcia pozostaną, a Cofnij przywróci tę transkrypcję.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Model trzeba pobrać. Rozmiar: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Pobieranie modelu transkrypcji...
Dzieje się to tylko przy pierwszym użyciu modelu.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Wybierz ścieżkę dźwiękową do transkrypcji.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Brak dźwięku do transkrypcji.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nie rozpoznano mowy</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>W tym zdaniu nic nie rozpoznano</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modele mowy</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Pobieraj z</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Publicznego repozytorium modeli, a w razie błędu z serwera Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Z serwera Vellaro, a w razie błędu z publicznego repozytorium modeli</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Znaków w wierszu najwyżej</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Wierszy w napisie najwyżej</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Najdłuższy czas na ekranie</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Klatka %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Na początek</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Pomijaj cięcia</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Głośność podglądu %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Pomijaj wycięte fragmenty podczas odtwarzania</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Odtwarzaj zakres pętli w kółko</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Historia edycji</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Nie ma jeszcze nic do cofnięcia</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Oryginał (bez zmian)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Cięcia analizy</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Wytnij ciszę</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Wytnij czarne klatki</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Wytnij fragmenty bez mowy</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Wytnij wszystkie pauzy</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Wytnij długie pauzy</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Wytnij krótkie pauzy</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Dodaj cięcie</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Usuń cięcie</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 cięcie</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>Cięcia: %1</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Wyczyść: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Wytnij niezaznaczone</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Przywróć zaznaczenie</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Używasz najnowszej wersji (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Dostępna jest wersja %1. Masz wersję %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Ukryj nowości</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Sprawdzanie aktualizacji nie otrzymało odpowiedzi. Spróbuj ponownie później.</translation>
    </message>
</context>
</TS>
