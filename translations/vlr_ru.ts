<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Нечего вырезать</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Вырезан 1 участок</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Вырезано участков: %1</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Тишина</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Без речи</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Чёрные кадры</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Дорожка</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Оставить перед звуком</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Оставить после звука</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Мин. вырезаемая тишина</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Мин. сохраняемый звук</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Заменить имеющиеся вырезки</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Найти и вырезать тишину</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Чувствительность к речи</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Мин. длительность речи</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Мин. вырезаемая пауза</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Оставить перед речью</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Оставить после речи</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Найти и вырезать участки без речи</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Средняя яркость до</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Самый яркий пиксель до</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Мин. длительность чёрного</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>кадров</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Показывать чёрные участки и участки с изображением на шкале времени</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Найти и вырезать чёрные кадры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Показать чёрные участки</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Найти чёрные участки и показать их на шкале времени, не вырезая</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Чёрные участки не найдены</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>На шкале времени показан 1 чёрный участок</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Чёрных участков на шкале времени: %1</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Не удалось открыть %1: файл не существует или недоступен для чтения.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Проект сохранён в %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Медиафайл…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Проект…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Поиск и исходные файлы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Отпустите, чтобы открыть</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Открыть медиафайл</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Медиафайлы (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Проекты (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Проект не сохранён</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Сохранить изменения в этом проекте?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Ваши правки в %1 ещё не сохранены.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Эту запись невозможно открыть</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>У файла %1 нет индекса — так бывает, когда запись неожиданно прерывается. Его можно восстановить с помощью другой записи, сделанной той же камерой или программой.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Лента кадров</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Восстановить запись…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Медиафайл пропал</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Проверить обновления сейчас</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Добро пожаловать в Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Два решения перед началом работы. Оба можно позже изменить в настройках.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Проверять обновления при запуске программы</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Звуковое устройство не найдено: воспроизведение идёт без звука.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Сохранить проект под другим именем</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>История правок</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Выбрать показываемые панели</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Экспортировать монтаж</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Справка и обновления</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Идёт экспорт.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Идёт восстановление.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Идёт расшифровка.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Остановить текущую работу?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Если продолжить, она будет остановлена, и всё, что она не успела закончить, будет потеряно.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Остановить и продолжить</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Медиафайл проекта не найден</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Выбранный файл не является медиафайлом проекта: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 нет на месте: файл перемещён, переименован или удалён.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Укажите файл, чтобы открыть с ним проект.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Указать…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Указать %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Медиафайл изменился</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Открыть снова</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Файл проекта изменился</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 был сохранён другим окном или программой после того, как его открыли здесь. Перезапись заменит то, что там сохранено.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Не учитывать в кадре</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Показать в предпросмотре</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Весь кадр</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Снова учитывать весь кадр</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Очистить расшифровку</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Очистить расшифровку?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Вся расшифровка будет удалена, и её нельзя вернуть отменой. Вырезки, сделанные по ней, останутся.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Точка входа</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Точка выхода</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Выделение %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Нет выделения</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Оставить только это</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Зациклить выделение</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Вырезать до курсора</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Вырезать после курсора</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Убрать все вырезки</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Вырезать всё до курсора</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Вырезать всё после курсора</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Убрать все вырезки</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Обратить вырезки</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Оставить вырезанное и вырезать оставленное</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Показать всю шкалу времени</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Другие команды вырезки</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Повторено: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>кадры</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>группы кадров</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>ключевые кадры</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Перемещение курсора</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Дальний прыжок</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Высота дорожки</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикселей</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Выберите путь к файлу экспорта.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>У выходного пути должно быть расширение файла (например, .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Выходной файл — один из исходных файлов. Выберите другой путь к файлу экспорта.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Отметьте хотя бы одну оставляемую часть.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Для режима с отдельными файлами по частям в пути к файлу нужен символ «#». Он заменяется номером части (например, output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Название для этих настроек</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Видео MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Видео QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Видео Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Видео WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Видео AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Видео MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Транспортный поток MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Аудио AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Аудио MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Аудио FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Аудио Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Аудио Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Аудио WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Отдельный файл для каждой оставленной части</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Длительность после вырезания: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Перекодирует всё видео.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодировщик</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>В файле нет звука.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Добавить также микс всех дорожек с их уровнями на шкале времени</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Субтитры из расшифровки</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Чтобы добавить субтитры, распознайте речь в файле.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Встроить субтитры в экспортируемый файл</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Файл субтитров</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Субтитры SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Субтитры WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Сохранить субтитры</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Субтитры сохранены в %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Шкала времени для другого редактора</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Убрать промежутки</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Файл шкалы времени</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Название шкалы времени</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Записать шкалу времени</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Экспортировано в %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Показать папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Объединённые файлы (%1) экспортируются одним файлом с выбранными дорожками, поэтому «Отдельный файл для каждой оставленной части», микс и встроенные субтитры для объединения недоступны.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Режет точно по кадру и перекодирует только несколько кадров вокруг каждого реза, кодеком источника.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Быстрее всего, совсем без перекодирования. Каждый оставленный кадр остаётся: вырезка удаляет только целые группы кадров внутри себя, поэтому вырезка короче группы кадров остаётся.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Этот режим сохраняет кодек источника. Чтобы записать другой, выберите «Перекодировать».</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Заменить существующий файл?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Заменить существующие файлы?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 уже существует. Заменить его экспортом?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Эти файлы уже существуют (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Заменить их экспортом?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Файлы (%1) экспортированы в %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Дорожки субтитров</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Аудиофайл не содержит субтитров.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Здесь не удалось открыть файловый менеджер. Экспорт находится в %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (без потери качества)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Только ключевые кадры</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Неотличимое</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Почти без потерь</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Авто (как в исходнике)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Звуковая дорожка %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Дорожка субтитров %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 или AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Выберите «Перекодировать» с VP9 или AV1 либо другой формат, например MP4 или MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Выберите кодировщик VP9 или AV1.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Выберите «Перекодировать» с MPEG-2 либо другой формат, например MP4 или MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Выберите кодировщик MPEG-2.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 — не папка. Выберите существующую папку для файла экспорта.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Папка %1 не существует. Выберите существующую папку для файла экспорта.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 вмещает только видео %2; перекодирование записало бы %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 вмещает только видео %2, а «%3» сохраняет видео %4 из источника. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>«Только ключевые кадры» сохраняет каждый оставленный кадр, поэтому 1 вырез без целой группы кадров внутри остаётся в экспорте (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>«Только ключевые кадры» сохраняет каждый оставленный кадр, поэтому вырезы без целой группы кадров внутри (%1) остаются в экспорте (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; каждый файл доходит до ключевых кадров вокруг своей части, поэтому файлы на %1 длиннее монтажа</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; так как концы остальных вырезов приходятся на ключевые кадры, экспорт на %1 длиннее монтажа</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Чтобы резать точно по кадрам, выберите «Splicora (без потери качества)».</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI не хранит время показа: при копировании B-кадров источника звук в проигрывателях опережает изображение на несколько кадров. Выберите MKV, MP4 или MOV, чтобы звук не расходился с изображением.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Видео этого файла нельзя резать ни в одном режиме: его кадры показываются в другом порядке, чем хранятся, а файл не задаёт им время показа. Выберите только звуковой формат (например, WAV или MP3), чтобы экспортировать звук, или один раз перекодируйте файл другой программой, чтобы у него появилось время показа, и откройте этот файл.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Объединение в любом режиме режет точно по кадрам: и с «Только ключевые кадры» ни один вырез не остаётся, а кадры рядом с каждым вырезом перекодируются.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Перекодировано кадров: %1 · Скопировано пакетов: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Спасибо! Ваше сообщение отправлено.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Не удалось отправить сообщение: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Что-то не работает</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Идея или пожелание</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Что случилось или чего бы вам хотелось?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Адрес эл. почты для ответа (необязательно)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Это не похоже на адрес электронной почты.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Кадр %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Нажмите и протяните по звуковой волне, чтобы выделить фрагмент</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Нажмите «Вырезать», чтобы убрать выделенный фрагмент из результата</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Кнопка «Вернуть» восстанавливает вырезанные части</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Нажмите и протяните по чёрным или белым участкам, чтобы выделить их.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Попробуйте поиск участков без речи, чтобы автоматически вырезать тишину</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Задайте порог тишины с помощью наглядного выбора</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Включите, чтобы заменить имеющиеся вырезки найденными</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Нажмите, чтобы найти и вырезать участки без речи</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Включите, чтобы при воспроизведении пропускать вырезанные участки</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Нажмите «Воспроизвести», чтобы увидеть, каким будет видео после экспорта</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Здесь можно просмотреть историю правок и перейти к любой из них</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Увеличьте масштаб для точной правки звуковой волны</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Перетаскивайте этот маркер, чтобы перемещаться по шкале времени</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Пока задан цикл, воспроизведение снова и снова повторяет его участок. Нажмите здесь, чтобы отключить цикл.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Нажмите «Экспорт», чтобы сохранить смонтированное видео</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>По умолчанию результат сохраняется рядом с исходным файлом, к имени добавляется «_edited». Здесь можно выбрать другое место.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Обычно подходят настройки по умолчанию. Нажмите здесь, чтобы начать экспорт.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Смонтированную шкалу времени можно также сразу экспортировать в другие программы монтажа, например DaVinci Resolve или FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Откройте вкладку «Транскрипция», чтобы превратить речь в текст</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Выберите язык, на котором говорят в видео</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Каждую модель нужно скачать перед использованием.
Скачанными моделями можно управлять в панели настроек</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Нажмите, чтобы начать распознавание речи в видео</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Выделяйте слова в расшифровке, чтобы отметить участки для вырезания</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Эти переключатели настраивают вид расшифровки. Этот отключает всплывающие кнопки при выделении текста.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Выберите, какие панели видны в каждом рабочем пространстве</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Нажимайте на кадры, чтобы точно переходить к нужному кадру</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Выберите, где распознаётся речь.
«На этом компьютере» работает полностью локально: расшифровка выполняется целиком на вашем собственном компьютере.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Нельзя присоединить %1: это неподвижное изображение, а объединять можно только видео- и аудиозаписи</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Нельзя присоединить %1: в нём нет видео или звука, имеющих длительность</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Нельзя присоединить %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Нельзя присоединить %1: видеокодек %2 отличается от %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Нельзя присоединить %1: разрешение %2 отличается от %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Нельзя присоединить %1: формат пикселей %2 отличается от %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Нельзя присоединить %1: настройки видеокодека отличаются от настроек первого файла</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Нельзя присоединить %1: временная база %2 не может выразить его частоту кадров %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Нельзя присоединить %1: кодек %3 звуковой дорожки %2 отличается от %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Нельзя присоединить %1: частота дискретизации звуковой дорожки %2 (%3 Гц) отличается от %4 Гц</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Нельзя присоединить %1: число каналов звуковой дорожки %2 (%3) отличается от %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Не удаётся найти медиафайл</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Не удалось открыть медиафайл</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 пуст: в нём нет ни видео, ни звука.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 — не видео- и не аудиофайл, или он повреждён.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 больше нет на месте: файл перемещён или удалён. Верните его, чтобы продолжить воспроизведение и экспорт.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Медиафайл не найден: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 не является медиафайлом проекта: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 — файл субтитров, а не видео или аудио: его нельзя открыть как медиа.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 изменился после открытия: на его место поместили другой файл. Откройте его снова, чтобы продолжить воспроизведение и экспорт.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Файл добавлен: выберите «Перекодировать» при экспорте, чтобы объединить их.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Не удаётся записать в %1: доступ запрещён</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Если проблема не исчезнет, отправьте отчёт об ошибке на %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Не удалось сохранить проект: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Не удалось найти хост: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Не удалось распознать речь: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: доступ запрещён</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Формат сведения</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Битрейт</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Нет медиафайла</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Только звук</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Загрузка изображения…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(ключевой)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Не удалось загрузить проект: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>у вас нет прав на его чтение</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его невозможно прочитать</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>это не файл проекта: его содержимое не является JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>это не файл проекта этой программы</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>он сохранён более новой версией программы (версия проекта %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>эта версия не читает его версию проекта %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Недавние проекты</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Забыть все недавние проекты (файлы останутся)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Убрать из списка</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Восстановление записи</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>В записи, прерванной до завершения, нет индекса, нужного проигрывателям. Короткая запись, сделанная той же камерой с теми же настройками, позволяет его восстановить.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Повреждённый файл</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Видеофайлы (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Восстановить можно только записи MP4, MOV и M4V: выберите одну из них.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Образец должен быть записью MP4, MOV или M4V с той же камеры.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Образцовая запись</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>В образце одна звуковая дорожка.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Звуковых дорожек в образце: %1.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Сохранить восстановленный файл как</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Восстановленный файл нужно сохранить под новым именем, а не поверх повреждённого файла или образца.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Восстановленный файл сохранён в %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Открыть восстановленный файл</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Отменить восстановление</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Оформление и язык</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Запуск и конфиденциальность</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Проверять обновления при запуске программы</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Аппаратное декодирование</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Показывать типы кадров на ленте кадров</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Показывать тип кадра рядом с таймкодом</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Кадров с каждой стороны на ленте кадров</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Показывать статистику после экспорта</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Показывать метки времени</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Отмечать смену говорящего</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Набор сочетаний клавиш</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (ваш)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Сбросить изменения</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Удалить набор</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Название нового набора сочетаний</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Сохранить как новый набор</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Набор нельзя сохранить под этим именем.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Нажмите новое сочетание клавиш или Escape, чтобы оставить прежнее.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Очень плотно</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Плотно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Просторно</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Очень просторно</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Снова показать все подсказки</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Начать подсказки сначала, включая уже закрытые</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (изменено)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Выделять на шкале времени то, что выделено в расшифровке</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Выделение включает паузы между его словами</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Выкл. (программное декодирование)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Авто (предпочитать аппаратное)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Перейти назад</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Перейти вперёд</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Перейти далеко назад</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Перейти далеко вперёд</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Ускорить воспроизведение</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Замедлить воспроизведение</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Точка входа</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Точка выхода</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Точка выхода перед курсором</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Выделить до начала</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Выделить до конца</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Вырезать выделение</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Оставить только выделение</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Вернуть выделение</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Зациклить выделение</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Выключить цикл</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Центрировать выделение</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Показать всю шкалу времени</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Перейти в начало</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Перейти к последнему кадру</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Вырезать до курсора</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Вырезать после курсора</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Убрать все вырезки</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Обратить вырезки</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Пропуск вырезок вкл. / выкл.</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Цикл вкл. / выкл.</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Найти и вырезать тишину</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Найти и вырезать участки без речи</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Показать чёрные участки</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Найти и вырезать чёрные кадры</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Восстановление записи</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Закрыть медиафайл</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Показать страницу «Монтаж»</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Показать страницу «Транскрипция»</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Показать историю правок</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Показать / скрыть поиск и исходные файлы</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Показать / скрыть ленту кадров</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Проверить обновления сейчас</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Добавить файл…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Использовать формат этого файла для объединённого экспорта</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Убрать из объединения</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Добавить файл в объединение</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Не удалось добавить файл.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Откройте запись, чтобы начать монтаж</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Перетащите видео- или аудиофайл в любое место этого окна или выберите его.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Открыть медиафайл…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Открыть проект…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Выбор порога тишины</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Всё, что ниже линии, считается тишиной.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Звук ещё не готов</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Применить этот порог</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (без потерь)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (без сжатия)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>Объёмный 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Загрузка звука %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Загрузка звука</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Нет медиафайла</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Название дорожки</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Включить звук дорожки</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Выключить звук дорожки</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Развернуть дорожку</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Свернуть дорожку</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Сохранить субтитры</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Субтитры SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Субтитры WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Субтитры сохранены в %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Распознавание</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>На этом компьютере</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Использовать видеокарту</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Сохранять слова-паразиты (э-э, мм)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Оценить стоимость</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Измерение речи…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 кредитов за %2 речи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Определять автоматически</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Отмечать смену говорящего</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Скачать модель</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Распознать заново</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Поиск речи…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>В выбранных дорожках речь не найдена.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Вырезать паузы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Длинные (от 4 с)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткие</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Сохранить как субтитры…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Встраивать субтитры в экспортируемое видео</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Поиск по расшифровке</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Кнопки у выделения</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Расшифровка появляется здесь по мере распознавания.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Расшифровки пока нет. Выберите настройки слева и нажмите «Распознать».</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Поставьте курсор в предложение, чтобы принять по нему решение.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Предложение %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>вырезано</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>оставлено</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>не решено</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Вырезать предложение</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Оставить предложение</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Сбросить решение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Этой модели нужен файл %1, распознаванию речи — файл %2, в папке моделей:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Открыть папку моделей</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Ошибка перевода: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Распознать снова</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Ещё раз распознать речь этого предложения; новый текст добавится к расшифровке</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Не удалось измерить речь: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Здесь не удалось открыть файловый менеджер. Путь к папке указан выше: выделите его, чтобы скопировать.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>В расшифровке нет пауз длиной 4 с и более.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>В расшифровке нет коротких пауз.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>В расшифровке нет пауз.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Заменить расшифровку?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Новая расшифровка заменит эту, как только будет распознана, и решения по её предложениям уйдут вместе с ней. Вырезки останутся, а «Отменить» вернёт эту расшифровку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Модель нужно скачать. Размер: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Скачивание модели транскрипции...
Это происходит только при первом использовании модели.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Выберите звуковую дорожку для транскрипции.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Нет звука для транскрипции.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Речь не распознана</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Не удалось скачать: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>В этом предложении ничего не распознано</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Речевые модели</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Загружать из</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Публичного хранилища моделей, иначе с сервера Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>С сервера Vellaro, иначе из публичного хранилища моделей</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Символов в строке не более</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Строк в субтитре не более</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Наибольшее время на экране</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Кадр %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Пропускать вырезки</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Громкость просмотра %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Пропускать вырезанные части при воспроизведении</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Воспроизводить диапазон цикла снова и снова</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>История правок</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Пока нечего отменять</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Исходное состояние (без правок)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Вырезы анализа</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Вырезать тишину</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Вырезать чёрные кадры</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Вырезать участки без речи</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Вырезать все паузы</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Вырезать длинные паузы</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Вырезать короткие паузы</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Добавить вырез</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Убрать вырез</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 вырез</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>Вырезов: %1</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Очистить: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Вырезать невыделенное</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Вернуть выделение</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>У вас последняя версия (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Доступна версия %1. У вас версия %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Скрыть список изменений</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Проверка обновлений не получила ответа. Попробуйте позже.</translation>
    </message>
</context>
</TS>
