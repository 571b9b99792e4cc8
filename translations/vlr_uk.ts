<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Нічого вирізати</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Вирізано 1 ділянку</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Вирізано ділянок: %1</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Тиша</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Без мовлення</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Чорні кадри</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Доріжка</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Залишити перед звуком</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Залишити після звуку</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Мін. вирізувана тиша</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Мін. збережений звук</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Замінити наявні вирізки</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Знайти й вирізати тишу</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Чутливість до мовлення</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Мін. тривалість мовлення</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Мін. вирізувана пауза</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Залишити перед мовленням</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Залишити після мовлення</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Знайти й вирізати ділянки без мовлення</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Середня яскравість до</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Найяскравіший піксель до</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Мін. тривалість чорного</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>кадрів</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Показувати чорні ділянки й ділянки із зображенням на шкалі часу</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Знайти й вирізати чорні кадри</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Показати чорні ділянки</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Знайти чорні ділянки й показати їх на шкалі часу, не вирізаючи</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Чорних ділянок не знайдено</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>На шкалі часу показано 1 чорну ділянку</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Чорних ділянок на шкалі часу: %1</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрипція</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Не вдалося відкрити %1: файл не існує або недоступний для читання.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Проєкт збережено в %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Медіафайл…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Проєкт…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторити: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Пошук і вихідні файли</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Відпустіть, щоб відкрити</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Відкрити медіафайл</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Медіафайли (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Відкрити проєкт</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Проєкти (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Зберегти проєкт</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Проєкт не збережено</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Зберегти зміни в цьому проєкті?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Ваші правки в %1 ще не збережено.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Цей запис неможливо відкрити</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>Файл %1 не має індексу — так буває, коли запис несподівано переривається. Його можна відновити за допомогою іншого запису, зробленого тією самою камерою або програмою.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Відновити…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Стрічка кадрів</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Відновити запис…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Медіафайл зник</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Перевірити оновлення зараз</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Ласкаво просимо до Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Два рішення перед початком роботи. Обидва можна пізніше змінити в налаштуваннях.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Перевіряти оновлення під час запуску програми</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Надсилати анонімну статистику використання</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Звуковий пристрій не знайдено: відтворення відбувається без звуку.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Зберегти проєкт під іншою назвою</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Історія правок</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Вибрати показувані панелі</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Експортувати монтаж</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Довідка й оновлення</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Триває експорт.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Триває відновлення.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Триває розшифровка.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Зупинити поточну роботу?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Якщо продовжити, її буде зупинено, і все, що вона не встигла завершити, буде втрачено.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Зупинити й продовжити</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Медіафайл проєкту не знайдено</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Вибраний файл не є медіафайлом проєкту: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 немає на місці: файл переміщено, перейменовано або видалено.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Вкажіть файл, щоб відкрити з ним проєкт.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Вказати…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Вказати %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Медіафайл змінився</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Відкрити знову</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Файл проєкту змінився</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 було збережено іншим вікном або програмою після того, як його відкрили тут. Перезапис замінить те, що там збережено.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Не враховувати в кадрі</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Згори</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Знизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Показати в попередньому перегляді</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Увесь кадр</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Знову враховувати весь кадр</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Очистити розшифровку</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Очистити розшифровку?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Усю розшифровку буде видалено, і її не можна повернути скасуванням. Вирізки, зроблені за нею, залишаться.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Точка входу</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Точка виходу</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Виділення %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Нічого не виділено</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Залишити тільки це</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Зациклити виділення</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Вирізати до курсора</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Вирізати після курсора</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Прибрати всі вирізки</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>За розміром</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Вирізати все до курсора</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Вирізати все після курсора</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Прибрати всі вирізки</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Обернути вирізки</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Залишити вирізане й вирізати залишене</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Показати всю шкалу часу</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Інші команди вирізання</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Скасовано: %1</translation>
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
        <translation>кадри</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунди</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>групи кадрів</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>ключові кадри</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Переміщення курсора</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Стрибок</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Далекий стрибок</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала часу</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Висота доріжки</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пікселів</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Виберіть шлях до файлу експорту.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Вихідний шлях повинен мати розширення файлу (наприклад, .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Вихідний файл — один із вихідних файлів джерела. Виберіть інший шлях до файлу експорту.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Позначте принаймні одну частину, яку слід зберегти.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Для режиму з окремими файлами для частин у шляху до файлу потрібен символ «#». Його буде замінено номером частини (наприклад, output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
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
        <translation>Назва для цих налаштувань</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Зберегти пресет</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Видалити пресет</translation>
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
        <translation>Відео MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Відео QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Відео Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Відео WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Відео AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Відео MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Транспортний потік MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Аудіо AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Аудіо MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Аудіо FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Аудіо Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Аудіо Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Аудіо WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Окремий файл для кожної збереженої частини</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Тривалість після вирізання: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Перекодовує все відео.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Кодувальник</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>У файлі немає звуку.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Додати також мікс усіх доріжок з їхніми рівнями на шкалі часу</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Субтитри з розшифровки</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Щоб додати субтитри, розпізнайте мовлення у файлі.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Вбудувати субтитри в експортований файл</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Файл субтитрів</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Субтитри SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Субтитри WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Зберегти субтитри</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Субтитри збережено в %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Шкала часу для іншого редактора</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Прибрати проміжки</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Файл шкали часу</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Назва шкали часу</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Записати шкалу часу</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Підготовка…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Експортовано в %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Показати теку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Об’єднані файли (%1) експортуються одним файлом з вибраними доріжками, тому «Окремий файл для кожної збереженої частини», мікс і вбудовані субтитри для об’єднання недоступні.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Ріже точно по кадру й перекодовує лише кілька кадрів навколо кожного різу, кодеком джерела.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Найшвидше, зовсім без перекодування. Кожен збережений кадр лишається: вирізка видаляє лише цілі групи кадрів усередині себе, тому вирізка, коротша за групу кадрів, лишається.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Цей режим зберігає кодек джерела. Щоб записати інший, виберіть «Перекодувати».</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Замінити наявний файл?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Замінити наявні файли?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 уже існує. Замінити його експортом?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Ці файли вже існують (%1):</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Замінити їх експортом?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Файли (%1) експортовано в %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Доріжки субтитрів</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Аудіофайл не містить субтитрів.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Тут не вдалося відкрити файловий менеджер. Експорт знаходиться в %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (без втрати якості)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Лише ключові кадри</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Перекодувати</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Невідрізненна</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Майже без втрат</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без втрат</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Авто (як у джерелі)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Власні налаштування</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Звукова доріжка %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Доріжка субтитрів %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 або AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Виберіть «Перекодувати» з VP9 або AV1 чи інший формат, наприклад MP4 або MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Виберіть кодувальник VP9 або AV1.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Виберіть «Перекодувати» з MPEG-2 чи інший формат, наприклад MP4 або MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Виберіть кодувальник MPEG-2.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 — не папка. Виберіть наявну папку для файлу експорту.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Папки %1 не існує. Виберіть наявну папку для файлу експорту.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 вміщує лише відео %2; перекодування записало б %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 вміщує лише відео %2, а «%3» зберігає відео %4 з джерела. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>«Лише ключові кадри» зберігає кожен залишений кадр, тому 1 виріз без цілої групи кадрів усередині залишається в експорті (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>«Лише ключові кадри» зберігає кожен залишений кадр, тому вирізи без цілої групи кадрів усередині (%1) залишаються в експорті (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; кожен файл сягає ключових кадрів навколо своєї частини, тому файли на %1 довші за монтаж</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; оскільки кінці інших вирізів припадають на ключові кадри, експорт на %1 довший за монтаж</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Щоб різати точно за кадрами, виберіть «Splicora (без втрати якості)».</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI не зберігає час показу: зі скопійованими B-кадрами джерела звук у програвачах випереджає зображення на кілька кадрів. Виберіть MKV, MP4 або MOV, щоб звук не розходився із зображенням.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Відео цього файлу не можна різати в жодному режимі: його кадри показуються в іншому порядку, ніж зберігаються, а файл не задає їм часу показу. Виберіть лише звуковий формат (наприклад, WAV або MP3), щоб експортувати звук, або один раз перекодуйте файл іншою програмою, щоб він отримав час показу, і відкрийте той файл.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Об’єднання в будь-якому режимі ріже точно за кадрами: і з «Лише ключові кадри» жоден виріз не залишається, а кадри поруч із кожним вирізом перекодовуються.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Перекодовано кадрів: %1 · Скопійовано пакетів: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Дякуємо! Ваше повідомлення надіслано.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Не вдалося надіслати повідомлення: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Щось не працює</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Ідея або побажання</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Що сталося або чого б ви хотіли?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Адреса ел. пошти для відповіді (необов’язково)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Це не схоже на адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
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
        <translation>Натисніть і протягніть по звуковій хвилі, щоб виділити фрагмент</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Натисніть «Вирізати», щоб прибрати виділений фрагмент із результату</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Кнопка «Повернути» відновлює вирізані частини</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Натисніть і протягніть по чорних або білих ділянках, щоб виділити їх.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Спробуйте пошук ділянок без мовлення, щоб автоматично вирізати тишу</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Задайте поріг тиші за допомогою наочного вибору</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Увімкніть, щоб замінити наявні вирізки знайденими</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Натисніть, щоб знайти й вирізати ділянки без мовлення</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Увімкніть, щоб під час відтворення пропускати вирізані ділянки</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Натисніть «Відтворити», щоб побачити, яким буде відео після експорту</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Тут можна переглянути історію правок і перейти до будь-якої з них</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Збільште масштаб для точного редагування звукової хвилі</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Перетягуйте цей маркер, щоб пересуватися шкалою часу</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Поки задано цикл, відтворення знову й знову повторює його ділянку. Натисніть тут, щоб вимкнути цикл.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Натисніть «Експорт», щоб зберегти змонтоване відео</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Типово результат зберігається поруч із вхідним файлом, до назви додається «_edited». Тут можна вибрати інше місце.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Зазвичай підходять типові налаштування. Натисніть тут, щоб почати експорт.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Змонтовану шкалу часу можна також одразу експортувати в інші програми монтажу, наприклад DaVinci Resolve або FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Відкрийте вкладку «Транскрипція», щоб перетворити мовлення на текст</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Виберіть мову, якою говорять у відео</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Кожну модель потрібно завантажити перед використанням.
Завантаженими моделями можна керувати в панелі налаштувань</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Натисніть, щоб почати розпізнавання мовлення у відео</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Виділяйте слова в розшифровці, щоб позначити ділянки для вирізання</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Ці перемикачі налаштовують вигляд розшифровки. Цей вимикає спливні кнопки під час виділення тексту.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Виберіть, які панелі видно в кожному робочому просторі</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Натискайте на кадри, щоб точно переходити до потрібного кадру</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Виберіть, де розпізнається мовлення.
«На цьому комп’ютері» працює повністю локально: розшифровка виконується цілком на вашому власному комп’ютері.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Зрозуміло</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Не можна приєднати %1: це нерухоме зображення, а об’єднувати можна лише відео- та аудіозаписи</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Не можна приєднати %1: у ньому немає відео чи звуку, що мають тривалість</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Не можна приєднати %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Не можна приєднати %1: відеокодек %2 відрізняється від %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Не можна приєднати %1: роздільна здатність %2 відрізняється від %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Не можна приєднати %1: формат пікселів %2 відрізняється від %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Не можна приєднати %1: налаштування відеокодека відрізняються від налаштувань першого файлу</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Не можна приєднати %1: часова база %2 не може виразити його частоту кадрів %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Не можна приєднати %1: кодек %3 звукової доріжки %2 відрізняється від %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Не можна приєднати %1: частота дискретизації звукової доріжки %2 (%3 Гц) відрізняється від %4 Гц</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Не можна приєднати %1: кількість каналів звукової доріжки %2 (%3) відрізняється від %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвезька</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Угорська</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватська</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенська</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарська</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>В’єтнамська</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Не вдається знайти медіафайл</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Не вдалося відкрити медіафайл</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 порожній: у ньому немає ні відео, ні звуку.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 — не відео- і не аудіофайл, або його пошкоджено.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 більше немає на місці: файл переміщено або видалено. Поверніть його, щоб далі відтворювати й експортувати.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Медіафайл не знайдено: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 не є медіафайлом проєкту: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 — файл субтитрів, а не відео чи аудіо: його не можна відкрити як медіа.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 змінився після відкриття: на його місце поставили інший файл. Відкрийте його знову, щоб далі відтворювати й експортувати.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Файл додано: виберіть «Перекодувати» під час експорту, щоб об’єднати їх.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Не вдається записати в %1: доступ заборонено</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Якщо проблема не зникне, надішліть звіт про помилку на %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Не вдалося зберегти проєкт: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Помилка мережі: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Не вдалося знайти хост: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Не вдалося розпізнати мовлення: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: доступ заборонено</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Формат зведення</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Бітрейт</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Немає медіафайлу</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Лише звук</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Завантаження зображення…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(ключовий)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Не вдалося завантажити проєкт: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>у вас немає дозволу на його читання</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>його неможливо прочитати</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>це не файл проєкту: його вміст не є JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>це не файл проєкту цієї програми</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>його збережено новішою версією програми (версія проєкту %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>ця версія не читає його версію проєкту %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Недавні проєкти</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Забути всі недавні проєкти (файли залишаться)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Прибрати зі списку</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Відновлення запису</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Запис, перерваний до завершення, не має індексу, потрібного програвачам. Короткий запис, зроблений тією самою камерою з тими самими налаштуваннями, дає змогу його відновити.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Пошкоджений файл</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Відеофайли (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Відновити можна лише записи MP4, MOV і M4V: виберіть один із них.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Зразок має бути записом MP4, MOV або M4V з тієї ж камери.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Зразковий запис</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>У зразку одна звукова доріжка.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Звукових доріжок у зразку: %1.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Зберегти відновлений файл як</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Відновлений файл потрібно зберегти під новою назвою, а не поверх пошкодженого файлу чи зразка.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Відновлений файл збережено в %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Відкрити відновлений файл</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Скасувати відновлення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Вигляд і мова</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Запуск і конфіденційність</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Перевіряти оновлення під час запуску програми</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Надсилати анонімну статистику використання</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Апаратне декодування</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Показувати типи кадрів на стрічці кадрів</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Показувати тип кадру поруч із таймкодом</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Кадрів з кожного боку на стрічці кадрів</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Показувати статистику після експорту</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Показувати позначки часу</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Позначати зміну мовця</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Набір скорочень</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (ваш)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Скинути зміни</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Видалити набір</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Назва нового набору скорочень</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Зберегти як новий набір</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Набір не можна зберегти під цією назвою.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Натисніть нове скорочення або Escape, щоб залишити попереднє.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Натисніть клавішу…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Щільність</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Дуже щільно</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Щільно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайно</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Просторо</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Дуже просторо</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Знову показати всі підказки</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Почати підказки спочатку, разом із уже закритими</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (змінено)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Виділяти на шкалі часу те, що виділено в транскрипції</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Виділення охоплює паузи між його словами</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Вимк. (програмне декодування)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Авто (надавати перевагу апаратному)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Відтворення / пауза</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Крок уперед</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Перейти назад</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Перейти вперед</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Перейти далеко назад</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Перейти далеко вперед</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Прискорити відтворення</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Сповільнити відтворення</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Вимкнути / увімкнути звук</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Точка входу</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Точка виходу</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Точка виходу перед курсором</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Виділити до початку</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Виділити до кінця</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Вирізати виділення</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Залишити тільки виділення</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Повернути виділення</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Зациклити виділення</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Вимкнути цикл</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Центрувати виділення</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Зняти виділення</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Зберегти проєкт</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Зберегти проєкт як</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Показати всю шкалу часу</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Перейти на початок</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Перейти до останнього кадру</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Вирізати до курсора</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Вирізати після курсора</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Прибрати всі вирізки</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Обернути вирізки</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Пропуск вирізок увімк. / вимк.</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Цикл увімк. / вимк.</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Знайти й вирізати тишу</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Знайти й вирізати ділянки без мовлення</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Показати чорні ділянки</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Знайти й вирізати чорні кадри</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Відкрити проєкт</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Відновлення запису</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Закрити медіафайл</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Показати сторінку «Монтаж»</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Показати сторінку «Транскрипція»</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Показати історію правок</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Показати / сховати пошук і вихідні файли</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Показати / сховати стрічку кадрів</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Перевірити оновлення зараз</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Вихідні файли</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Додати файл…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Використати формат цього файлу для об’єднаного експорту</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Прибрати з об’єднання</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Додати файл до об’єднання</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Не вдалося додати файл.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Відкрийте запис, щоб почати монтаж</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Перетягніть відео- або аудіофайл у будь-яке місце цього вікна або виберіть його.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Відкрити медіафайл…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Відкрити проєкт…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Вибір порогу тиші</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Усе, що нижче лінії, вважається тишею.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Звук ще не готовий</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Застосувати цей поріг</translation>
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
        <translation>FLAC (без втрат)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (без стиснення)</translation>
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
        <translation>Об&apos;ємний 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Завантаження звуку %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Завантаження звуку</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Немає звукових доріжок</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Немає медіафайлу</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Назва доріжки</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Увімкнути звук доріжки</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Вимкнути звук доріжки</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Розгорнути доріжку</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Згорнути доріжку</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Доріжка %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Зберегти субтитри</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Субтитри SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Субтитри WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Субтитри збережено в %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Розпізнавання</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>На цьому комп’ютері</translation>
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
        <translation>Використовувати відеокарту</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервіс</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Зберігати слова-паразити (е-е, мм)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Оцінити вартість</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Вимірювання мовлення…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 кредитів за %2 мовлення</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Позначати зміну мовця</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звукові доріжки</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Завантажити модель</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Розпізнати знову</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Розпізнати</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Пошук мовлення…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>У вибраних доріжках мовлення не знайдено.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Вирізати паузи</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Довгі (від 4 с)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткі</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Зберегти як субтитри…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Вбудовувати субтитри в експортовані відео</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Пошук у розшифровці</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Збігів немає</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Кнопки біля виділення</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Розшифровка з’являється тут у міру розпізнавання.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Розшифровки ще немає. Виберіть налаштування ліворуч і натисніть «Розпізнати».</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Поставте курсор у речення, щоб ухвалити щодо нього рішення.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Речення %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>вирізано</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>залишено</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>не вирішено</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Вирізати речення</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Залишити речення</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Скинути рішення</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Цій моделі потрібен файл %1, розпізнаванню мовлення — файл %2, у теці моделей:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Відкрити теку моделей</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Помилка перекладу: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Розпізнати знову</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Ще раз розпізнати мовлення цього речення; новий текст додасться до розшифровки</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Не вдалося виміряти мовлення: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Доріжка %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Тут не вдалося відкрити файловий менеджер. Шлях до теки вказано вище: виділіть його, щоб скопіювати.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>У розшифровці немає пауз завдовжки 4 с і більше.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>У розшифровці немає коротких пауз.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>У розшифровці немає пауз.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Замінити розшифровку?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Нова розшифровка замінить цю, щойно її буде розпізнано, і рішення щодо її речень зникнуть разом із нею. Вирізки залишаться, а «Скасувати» поверне цю розшифровку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Модель потрібно завантажити. Розмір: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Завантаження моделі транскрипції...
Це відбувається лише під час першого використання моделі.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Виберіть звукову доріжку для транскрипції.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Немає звуку для транскрипції.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Мовлення не розпізнано</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Не вдалося завантажити: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>У цьому реченні нічого не розпізнано</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Мовні моделі</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Завантажувати з</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Публічного сховища моделей, інакше з сервера Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Із сервера Vellaro, інакше з публічного сховища моделей</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Символів у рядку не більше</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Рядків у субтитрі не більше</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Найдовший час на екрані</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунди</translation>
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
        <translation>На початок</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Пропускати вирізки</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Гучність перегляду %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Пропускати вирізані частини під час відтворення</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Відтворювати діапазон циклу знову й знову</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Історія правок</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Поки нічого скасовувати</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Початковий стан (без правок)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Вирізи аналізу</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Вирізати тишу</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Вирізати чорні кадри</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Вирізати ділянки без мовлення</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Вирізати всі паузи</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Вирізати довгі паузи</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Вирізати короткі паузи</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Додати виріз</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Прибрати виріз</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 виріз</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>Вирізів: %1</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Очистити: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Вирізати невиділене</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Повернути виділення</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>У вас найновіша версія (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Доступна версія %1. У вас версія %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Сховати список змін</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Що нового</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Перевірка оновлень…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Перевірка оновлень не отримала відповіді. Спробуйте пізніше.</translation>
    </message>
</context>
</TS>
