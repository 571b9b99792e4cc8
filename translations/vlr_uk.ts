<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Виберіть рушій розпізнавання відповідно до мови матеріалу.
Англійська та Багатомовний працюють повністю локально: розпізнавання відбувається цілком на вашому комп’ютері.</translation>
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
</context>
</TS>
