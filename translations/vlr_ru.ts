<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Выберите движок распознавания в зависимости от языка материала.
Английский и Многоязычный работают полностью локально: распознавание идёт целиком на вашем компьютере.</translation>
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
</context>
</TS>
