<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (conservar calidad)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Solo fotogramas clave</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Indistinguible</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Casi sin pérdidas</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdidas</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automático (igual que el origen)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ajustes personalizados</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Pista de audio %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Haz clic y arrastra sobre la forma de onda para seleccionar una región</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Haz clic en Cortar para quitar la región seleccionada del resultado</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Usa Restaurar para recuperar las partes que has cortado</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Haz clic y arrastra sobre las secciones negras o blancas para seleccionarlas.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Prueba la detección de fragmentos sin voz para cortar automáticamente las partes en silencio</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Usa el selector visual para ajustar el umbral de silencio</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Activa esta opción para sustituir tus cortes actuales por los detectados</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Haz clic para analizar y cortar las regiones sin voz</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Activa esta opción para saltar las regiones cortadas durante la reproducción</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Pulsa reproducir para ver cómo quedará tu vídeo después de exportarlo</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Revisa y recorre aquí tu historial de ediciones</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Acerca la vista para editar la forma de onda con precisión</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Arrastra este control para desplazarte por la línea de tiempo</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Mientras el bucle esté activo, la reproducción repetirá la zona del bucle una y otra vez. Pulsa aquí para desactivar el bucle.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Haz clic en Exportar para guardar tu vídeo editado</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>De forma predeterminada, el resultado se guarda junto al archivo de entrada, con «_edited» añadido al nombre. Aquí puedes cambiar la ubicación del archivo.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Los ajustes predeterminados suelen bastar. Pulsa aquí para iniciar la exportación.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>También puedes exportar directamente la línea de tiempo editada a otros programas de edición como DaVinci Resolve o FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Usa la pestaña Transcribir para convertir la voz en texto</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Elige un motor de transcripción según el idioma de tu contenido.
Inglés y Multilingüe funcionan totalmente en local; la transcripción se realiza por completo en tu propio ordenador.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Selecciona el idioma que se habla en tu vídeo</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Cada modelo debe descargarse antes de poder usarlo.
Gestiona los modelos descargados desde el panel de Ajustes</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Haz clic para empezar a transcribir tu vídeo</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Selecciona palabras en la transcripción para marcar regiones que cortar</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Usa estos interruptores para personalizar la vista de la transcripción. Este desactiva los controles emergentes al seleccionar texto.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Personaliza qué paneles se ven en cada espacio de trabajo</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Haz clic en los fotogramas para ir con precisión a un fotograma concreto</translation>
    </message>
</context>
</TS>
