<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>No se encontró nada que cortar</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 sección cortada</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 secciones cortadas</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sin voz</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Fotogramas negros</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Conservar antes del sonido</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Conservar después del sonido</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Silencio cortado más corto</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Sonido conservado más corto</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Sustituir los cortes existentes</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Detectar y cortar silencios</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Sensibilidad a la voz</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Voz más corta</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Pausa cortada más corta</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Conservar antes de la voz</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Conservar después de la voz</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Detectar y cortar las partes sin voz</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Brillo medio hasta</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Píxel más brillante hasta</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Tramo negro más corto</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>fotogramas</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Mostrar las secciones negras y con imagen en la línea de tiempo</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Detectar y cortar fotogramas negros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostrar tramos negros</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Buscar los tramos negros y mostrarlos en la línea de tiempo sin cortar</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>No se encontraron tramos negros</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 tramo negro mostrado en la línea de tiempo</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 tramos negros mostrados en la línea de tiempo</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>No se pudo abrir %1: el archivo no existe o no se puede leer.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Proyecto guardado en %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Archivo multimedia…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Proyecto…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Detecciones y archivos de origen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Suelta para abrir</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Abrir un archivo multimedia</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Archivos multimedia (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Abrir un proyecto</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Proyectos (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Guardar el proyecto</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>No se guardó el proyecto</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>¿Guardar los cambios de este proyecto?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Tus cambios en %1 aún no están guardados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>No se puede abrir esta grabación</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 no tiene índice, algo que ocurre cuando una grabación se detiene de forma inesperada. Se puede reparar con la ayuda de otra grabación hecha con la misma cámara o el mismo programa.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Reparar…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Tira de fotogramas</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Reparar una grabación…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>El archivo multimedia ya no está</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Te damos la bienvenida a Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Dos decisiones antes de empezar. Puedes cambiar ambas más tarde en los ajustes.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Buscar actualizaciones al iniciar el programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>No se encontró ningún dispositivo de sonido: la reproducción es muda.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Guardar el proyecto con otro nombre</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>El historial de ediciones</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Elegir los paneles que se muestran</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Exportar la edición</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Ayuda y actualizaciones</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Hay una exportación en curso.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Hay una reparación en curso.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Hay una transcripción en curso.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>¿Detener el trabajo en curso?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Si continúas, se detiene, y lo que no haya terminado se pierde.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Detener y continuar</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>No se encontró el archivo multimedia del proyecto</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>El archivo elegido no es el archivo multimedia del proyecto: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 no está: se movió, se le cambió el nombre o se eliminó.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Localiza el archivo para abrir el proyecto con él.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localizar %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>El archivo multimedia ha cambiado</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Abrir de nuevo</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>El archivo del proyecto ha cambiado</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 fue guardado por otra ventana u otro programa después de abrirse aquí. Sobrescribirlo reemplaza lo que se guardó allí.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Excluir de la imagen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Mostrar en la vista previa</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Volver a examinar toda la imagen</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Borrar la transcripción</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>¿Borrar la transcripción?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Se elimina toda la transcripción y no se puede recuperar con Deshacer. Los cortes hechos con ella se mantienen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Marcar entrada</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marcar salida</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Selección %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Conservar solo la selección</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Reproducir la selección en bucle</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Cortar antes del cabezal</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Cortar después del cabezal</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Borrar cortes</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Cortar todo lo anterior al cabezal</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Cortar todo lo posterior al cabezal</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Quitar todos los cortes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Invertir cortes</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Conservar lo cortado y cortar lo conservado</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostrar toda la línea de tiempo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Más órdenes de corte</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Rehecho: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>fotogramas</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>grupos de imágenes</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>fotogramas clave</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Mover el cabezal</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Salto largo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Altura de pista</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Elige una ruta para el archivo exportado.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>La ruta de salida debe tener una extensión de archivo (p. ej., .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>El archivo de salida es uno de los archivos de origen. Elige otra ruta para el archivo exportado.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Marca al menos una parte para conservar.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>El modo de un archivo por parte requiere “#” en la ruta del archivo. Se sustituye por el número de la parte (p. ej., output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Nombre para estos ajustes</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Quitar preajuste</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Vídeo QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Vídeo Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Vídeo WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Vídeo AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Vídeo MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Flujo de transporte MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Audio AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Audio Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Un archivo por cada parte conservada</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Duración tras los cortes: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Recodifica todo el vídeo.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>El archivo no tiene audio.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Añadir también una mezcla de todas las pistas con sus niveles de la línea de tiempo</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Subtítulos a partir de la transcripción</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transcribe el contenido para añadir subtítulos.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Incluir los subtítulos en el archivo exportado</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Archivo de subtítulos</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Subtítulos SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Subtítulos WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Guardar subtítulos</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Subtítulos guardados en %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Línea de tiempo para otro editor</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Cerrar los huecos</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Archivo de línea de tiempo</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nombre de la línea de tiempo</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Guardar línea de tiempo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Mostrar carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Los %1 archivos unidos se exportan como un solo archivo con las pistas elegidas, por lo que “Un archivo por cada parte conservada”, la mezcla y los subtítulos incrustados no están disponibles en una unión.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Corta en el fotograma exacto y recodifica solo los pocos fotogramas alrededor de cada corte, con el códec de la fuente.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Lo más rápido, sin ninguna recodificación. Todos los fotogramas conservados se mantienen: un corte solo elimina los grupos de imágenes completos que contiene, así que un corte más corto que un grupo de imágenes se queda.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Este modo mantiene el códec de la fuente. Elige “Recodificar” para escribir otro.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>¿Reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>¿Reemplazar los archivos existentes?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 ya existe. ¿Reemplazarlo con la exportación?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Estos %1 archivos ya existen:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>¿Reemplazarlos con la exportación?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Se exportaron %1 archivos a %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Pistas de subtítulos</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Un archivo de audio no contiene subtítulos.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Aquí no se pudo abrir ningún gestor de archivos. La exportación está en %1.</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>Pista de subtítulos %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 o AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Elige “Recodificar” con VP9 o AV1, u otro formato como MP4 o MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Elige VP9 o AV1 como codificador.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Elige “Recodificar” con MPEG-2, u otro formato como MP4 o MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Elige MPEG-2 como codificador.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 no es una carpeta. Elige una carpeta existente para el archivo exportado.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>La carpeta %1 no existe. Elige una carpeta existente para el archivo exportado.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 solo admite vídeo %2; la recodificación escribiría %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 solo admite vídeo %2, y “%3” mantiene el vídeo %4 de la fuente. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Solo fotogramas clave” mantiene cada fotograma conservado, así que 1 corte sin un grupo de imágenes entero dentro se queda en la exportación (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Solo fotogramas clave” mantiene cada fotograma conservado, así que %1 cortes sin un grupo de imágenes entero dentro se quedan en la exportación (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; cada archivo se extiende hasta los fotogramas clave en torno a su parte, así que los archivos duran %1 más que la edición</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; con los extremos de los demás cortes en fotogramas clave, la exportación dura %1 más que la edición</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Elige “Splicora (conservar calidad)” para cortar en los fotogramas exactos.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI no guarda tiempos de presentación: con los fotogramas B de la fuente copiados, el sonido va unos fotogramas por delante de la imagen en los reproductores. Elige MKV, MP4 o MOV para mantener el sonido sincronizado.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>El vídeo de este archivo no se puede cortar en ningún modo: sus imágenes se muestran en otro orden del que están guardadas y el archivo no les da tiempos de presentación. Elige un formato solo de sonido (como WAV o MP3) para exportar el sonido, o recodifica el archivo una vez con otro programa para que tenga tiempos de presentación, y abre ese archivo.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Una unión corta en los fotogramas exactos en todos los modos: también con “Solo fotogramas clave” no queda ningún corte dentro y las imágenes junto a cada corte se recodifican.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Fotogramas recodificados: %1 · Paquetes copiados: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Gracias. Tu mensaje se ha enviado.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>No se pudo enviar el mensaje: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Algo no funciona</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Una idea o un deseo</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Una pregunta</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Otra cosa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>¿Qué ha pasado o qué te gustaría?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Correo electrónico para la respuesta (opcional)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Esto no parece una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Fotograma %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Elige dónde se reconoce la voz.
«En este ordenador» es totalmente local: la transcripción se hace por completo en tu propio equipo.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>No se puede unir %1: es una imagen fija, y solo se pueden unir grabaciones de vídeo y audio</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>No se puede unir %1: no contiene vídeo ni audio con duración</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>No se puede unir %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>No se puede unir %1: el códec de vídeo %2 difiere de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>No se puede unir %1: la resolución %2 difiere de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>No se puede unir %1: el formato de píxel %2 difiere de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>No se puede unir %1: la configuración del códec de vídeo difiere de la del primer archivo</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>No se puede unir %1: la base de tiempo %2 no puede representar su velocidad de fotogramas %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>No se puede unir %1: el códec %3 de la pista de audio %2 difiere de %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>No se puede unir %1: la frecuencia de muestreo de la pista de audio %2 (%3 Hz) difiere de %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>No se puede unir %1: el número de canales de la pista de audio %2 (%3) difiere de %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>No se encuentra el archivo multimedia</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>No se pudo abrir el archivo multimedia</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 está vacío: no contiene vídeo ni audio.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 no es un archivo de vídeo o audio, o está dañado.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 ya no está: se movió o se eliminó. Vuelve a ponerlo en su sitio para seguir reproduciéndolo y exportándolo.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>No se encontró el archivo multimedia: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 no es el archivo multimedia del proyecto: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 es un archivo de subtítulos, no de vídeo ni de audio: no se puede abrir como multimedia.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 ha cambiado desde que se abrió: se puso otro archivo en su lugar. Ábralo de nuevo para seguir reproduciéndolo y exportándolo.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. El archivo se añadió: elige «Recodificar» en la exportación para unirlos.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>No se puede escribir en %1: permiso denegado</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Si el problema persiste, envía un informe de errores a %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>No se pudo guardar el proyecto: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>No se pudo resolver el host: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>La detección de voz falló: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: permiso denegado</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Formato de la mezcla</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tasa de bits</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Sin contenido multimedia</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Cargando imagen…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(clave)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>No se pudo cargar el proyecto: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>no tienes permiso para leerlo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>no es un archivo de proyecto: su contenido no es JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>no es un archivo de proyecto de este programa</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>se guardó con una versión más reciente del programa (versión de proyecto %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>esta versión no lee su versión de proyecto %1</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Olvidar todos los proyectos recientes (los archivos se mantienen)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Reparar una grabación</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>A una grabación que se detuvo antes de terminar le falta el índice que necesitan los reproductores. Una grabación corta hecha con la misma cámara y los mismos ajustes permite reconstruirlo.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Archivos de vídeo (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Solo se pueden reparar grabaciones MP4, MOV y M4V: elija una de ellas.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>La referencia debe ser una grabación MP4, MOV o M4V de la misma cámara.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Grabación de referencia</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>La referencia tiene una pista de audio.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>La referencia tiene %1 pistas de audio.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Guardar el archivo reparado como</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>El archivo reparado debe guardarse con un nombre nuevo, no sobre el archivo dañado ni sobre la referencia.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Archivo reparado guardado en %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Abrir el archivo reparado</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Cancelar reparación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Apariencia e idioma</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Inicio y privacidad</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Buscar actualizaciones al iniciar el programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Decodificación por hardware</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Mostrar los tipos de fotograma en la tira de fotogramas</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Mostrar el tipo de fotograma junto al código de tiempo</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Fotogramas mostrados a cada lado en la tira de fotogramas</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Mostrar estadísticas después de exportar</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Mostrar marcas de tiempo</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marcar los cambios de hablante</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Conjunto de atajos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (tuyo)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Eliminar conjunto</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Nombre de un nuevo conjunto de atajos</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Guardar como conjunto nuevo</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>No se puede guardar un conjunto con este nombre.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Pulsa el nuevo atajo, o Escape para conservar el anterior.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Muy compacto</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Amplio</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Muy amplio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Mostrar de nuevo todas las sugerencias</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Empezar las sugerencias desde el principio, también las ya cerradas</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Seleccionar en la línea de tiempo lo seleccionado en la transcripción</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Una selección incluye las pausas entre sus palabras</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Desactivado (decodificación por software)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (preferir hardware)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Reproducir / pausar</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Retroceder un paso</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Saltar atrás</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Saltar adelante</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Saltar muy atrás</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Saltar muy adelante</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Reproducir más rápido</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Reproducir más lento</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / activar sonido</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marcar entrada</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marcar salida</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Marcar salida antes del cabezal</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Seleccionar hasta el inicio</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Seleccionar hasta el final</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Cortar la selección</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Conservar solo la selección</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Restaurar la selección</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Reproducir la selección en bucle</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Detener el bucle</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centrar la selección</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Anular la selección</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostrar toda la línea de tiempo</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Ir al último fotograma</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Cortar antes del cabezal</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Cortar después del cabezal</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Borrar cortes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Invertir cortes</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Saltar cortes sí / no</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Bucle sí / no</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Detectar y cortar silencios</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Detectar y cortar las partes sin voz</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostrar tramos negros</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Detectar y cortar fotogramas negros</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Reparar una grabación</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Cerrar el medio</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Mostrar la página Cortar</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Mostrar la página Transcribir</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Mostrar el historial de ediciones</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Mostrar / ocultar detecciones y archivos de origen</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Mostrar / ocultar la tira de fotogramas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Archivos de origen</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Añadir archivo…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Usar el formato de este archivo para la exportación unida</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Quitar de la unión</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Añadir un archivo a la unión</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>No se pudo añadir el archivo.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Abre una grabación para empezar a editar</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Suelta un archivo de vídeo o audio en cualquier parte de esta ventana, o elige uno.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Abrir archivo multimedia…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Abrir proyecto…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Elegir el umbral de silencio</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Todo lo que queda por debajo de la línea cuenta como silencio.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>El audio aún no está listo</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Usar este umbral</translation>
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
        <translation>FLAC (sin pérdida)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (sin comprimir)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>Envolvente 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Cargando audio %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Cargando audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Sin contenido multimedia</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Nombre de la pista</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Activar el sonido de la pista</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Silenciar la pista</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Expandir la pista</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Contraer la pista</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Guardar subtítulos</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Subtítulos SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Subtítulos WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Subtítulos guardados en %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Usar la tarjeta gráfica</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Conservar las muletillas (eh, este)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Estimar el coste</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Midiendo la voz…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 créditos por %2 de voz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marcar los cambios de hablante</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Descargar modelo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Buscando voz…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>No se encontró voz en las pistas elegidas.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Cortar pausas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Largas (4 s o más)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Cortas</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Guardar como subtítulos…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Incluir subtítulos en los vídeos exportados</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Buscar en la transcripción</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Botones junto a la selección</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>La transcripción aparece aquí a medida que se reconoce.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Aún no hay transcripción. Elige los ajustes de la izquierda y pulsa Transcribir.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Coloca el cursor en una frase para decidir sobre ella.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Frase %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>cortada</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservada</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>sin decidir</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Cortar frase</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Conservar frase</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Quitar decisión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Este modelo necesita el archivo %1 y la detección de voz el archivo %2, en la carpeta de modelos:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Abrir la carpeta de modelos</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>La traducción falló: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Reconocer de nuevo</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Reconocer otra vez la voz de esta frase; el texto nuevo se añade a la transcripción</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>No se pudo medir la voz: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Aquí no se pudo abrir ningún gestor de archivos. La ruta de la carpeta está arriba: selecciónala para copiarla.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>La transcripción no tiene ninguna pausa de 4 s o más.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>La transcripción no tiene ninguna pausa corta.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>La transcripción no tiene ninguna pausa.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>¿Reemplazar la transcripción?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Una nueva transcripción reemplaza a esta en cuanto se reconoce, y las decisiones sobre sus frases se van con ella. Los cortes se mantienen, y Deshacer recupera esta transcripción.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Hay que descargar el modelo. Tamaño: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Descargando el modelo de transcripción...
Esto solo ocurre la primera vez que se usa un modelo.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Selecciona una pista de audio para transcribir.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>No hay audio disponible para la transcripción.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>No se reconoció ninguna voz</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>No se reconoció nada en esta frase</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modelos de voz</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Descargar de</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>El repositorio público de modelos, si no el servidor de Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>El servidor de Vellaro, si no el repositorio público de modelos</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Caracteres por línea como máximo</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Líneas por subtítulo como máximo</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Tiempo máximo en pantalla</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Fotograma %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Volver al principio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Saltar cortes</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Volumen de la vista previa %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Omitir las partes cortadas durante la reproducción</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Reproducir el rango del bucle una y otra vez</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Historial de ediciones</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Aún no hay nada que deshacer</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Original (sin cambios)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Cortes del análisis</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Cortar silencios</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Cortar fotogramas negros</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Cortar partes sin voz</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Cortar todas las pausas</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Cortar pausas largas</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Cortar pausas cortas</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Añadir corte</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Quitar corte</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 corte</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 cortes</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Borrar %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Cortar lo no seleccionado</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Restaurar la selección</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Estás usando la última versión (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>La versión %1 está disponible. Tienes la %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Ocultar novedades</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>La búsqueda de actualizaciones no obtuvo respuesta. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
</TS>
