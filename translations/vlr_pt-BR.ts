<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Nada encontrado para cortar</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 trecho cortado</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 trechos cortados</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sem fala</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Quadros pretos</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Manter antes do som</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Manter depois do som</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Menor silêncio cortado</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Menor som mantido</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Substituir os cortes existentes</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Detectar e cortar silêncios</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Sensibilidade à fala</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Menor fala</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Menor pausa cortada</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Manter antes da fala</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Manter depois da fala</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Detectar e cortar trechos sem fala</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Brilho médio até</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Pixel mais claro até</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Menor sequência preta</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>quadros</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Mostrar os trechos pretos e com imagem na linha do tempo</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Detectar e cortar quadros pretos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostrar trechos pretos</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Encontrar os trechos pretos e mostrá-los na linha do tempo sem cortar</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Nenhum trecho preto encontrado</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 trecho preto mostrado na linha do tempo</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 trechos pretos mostrados na linha do tempo</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Não foi possível abrir %1: o arquivo não existe ou não pode ser lido.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projeto salvo em %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Arquivo de mídia…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projeto…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Detecções e arquivos de origem</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Solte para abrir</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Abrir um arquivo de mídia</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Arquivos de mídia (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Abrir um projeto</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projetos (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Salvar o projeto</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>O projeto não foi salvo</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Salvar as alterações deste projeto?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Suas edições em %1 ainda não foram salvas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Não é possível abrir esta gravação</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 não tem índice, o que acontece quando uma gravação é interrompida inesperadamente. Ele pode ser reparado com a ajuda de outra gravação feita com a mesma câmera ou o mesmo programa.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Reparar…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Faixa de quadros</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Reparar uma gravação…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>O arquivo de mídia sumiu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verificar atualizações agora</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Boas-vindas ao Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Duas escolhas antes de começar. Você pode mudar as duas depois nas configurações.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Verificar se há atualizações ao iniciar o programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Nenhum dispositivo de som foi encontrado: a reprodução fica sem som.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Salvar o projeto com outro nome</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>O histórico de edições</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Escolher os painéis exibidos</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Exportar a edição</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Ajuda e atualizações</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Uma exportação está em andamento.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Um reparo está em andamento.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Uma transcrição está em andamento.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Parar o trabalho em andamento?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Continuar o interrompe, e o que ele não terminou é perdido.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Parar e continuar</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>O arquivo de mídia do projeto não foi encontrado</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>O arquivo escolhido não é o arquivo de mídia do projeto: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 não está lá: foi movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Localize o arquivo para abrir o projeto com ele.</translation>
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
        <translation>O arquivo de mídia mudou</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Abrir novamente</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>O arquivo do projeto mudou</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 foi salvo por outra janela ou outro programa depois de ser aberto aqui. Substituí-lo apaga o que foi salvo lá.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Excluir da imagem</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Mostrar na pré-visualização</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Examinar a imagem inteira de novo</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Limpar a transcrição</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Limpar a transcrição?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>A transcrição inteira é removida e não pode ser recuperada com Desfazer. Os cortes feitos a partir dela ficam.</translation>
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
        <translation>Marcar saída</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Seleção %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Manter só a seleção</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Reproduzir a seleção em loop</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Cortar antes do indicador de reprodução</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Cortar depois do indicador de reprodução</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Limpar cortes</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Cortar tudo antes do cursor</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Cortar tudo depois do cursor</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Remover todos os cortes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverter cortes</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Manter o que está cortado e cortar o que está mantido</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostrar a linha do tempo inteira</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Mais comandos de corte</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Refeito: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>quadros</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>grupos de imagens</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>quadros-chave</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Mover o cursor de reprodução</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Salto longo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Altura da faixa</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Escolha um caminho para o arquivo exportado.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>O caminho de saída precisa ter uma extensão de arquivo (por ex., .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>O arquivo de saída é um dos arquivos de origem. Escolha outro caminho para o arquivo exportado.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Marque pelo menos uma parte a manter.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>O modo de um arquivo por parte exige “#” no caminho do arquivo. Ele será substituído pelo número da parte (por ex., output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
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
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Nome para estas configurações</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Remover predefinição</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Fluxo de transporte MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Áudio AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Áudio MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Áudio FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Áudio Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Áudio Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Áudio WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Um arquivo por parte mantida</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Duração após os cortes: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Recodifica o vídeo inteiro.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>O arquivo não tem áudio.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Adicionar também uma mixagem de todas as faixas com seus níveis na linha do tempo</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Legendas a partir da transcrição</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transcreva a mídia para adicionar legendas.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Incluir as legendas no arquivo exportado</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Arquivo de legendas</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Legendas SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Legendas WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Salvar legendas</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Legendas salvas em %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Linha do tempo para outro editor</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Fechar os espaços vazios</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Arquivo da linha do tempo</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nome da linha do tempo</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Salvar linha do tempo</translation>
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
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Mostrar pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Os %1 arquivos unidos são exportados como um só arquivo com as faixas escolhidas, então “Um arquivo por parte mantida”, a mixagem e as legendas embutidas não estão disponíveis para uma união.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Corta no quadro exato e recodifica apenas os poucos quadros ao redor de cada corte, com o codec da origem.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>O mais rápido, sem nenhuma recodificação. Todo quadro mantido fica: um corte remove só os grupos de imagens inteiros dentro dele, então um corte mais curto que um grupo de imagens fica.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Este modo mantém o codec da origem. Escolha “Recodificar” para gravar outro.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Substituir o arquivo existente?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Substituir os arquivos existentes?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 já existe. Substituí-lo pela exportação?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Estes %1 arquivos já existem:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Substituí-los pela exportação?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 arquivos exportados para %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Faixas de legenda</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Um arquivo de áudio não contém legendas.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos aqui. A exportação está em %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (manter a qualidade)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Somente quadros-chave</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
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
        <translation>Indistinguível</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Quase sem perdas</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automático (igual à origem)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Faixa de áudio %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Faixa de legenda %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 ou AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Escolha “Recodificar” com VP9 ou AV1, ou outro formato como MP4 ou MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Escolha VP9 ou AV1 como codificador.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Escolha “Recodificar” com MPEG-2, ou outro formato como MP4 ou MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Escolha MPEG-2 como codificador.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 não é uma pasta. Escolha uma pasta existente para o arquivo exportado.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>A pasta %1 não existe. Escolha uma pasta existente para o arquivo exportado.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 só aceita vídeo %2; a recodificação gravaria %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 só aceita vídeo %2, e “%3” mantém o vídeo %4 da origem. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Somente quadros-chave” mantém cada quadro mantido, então 1 corte sem um grupo de imagens inteiro dentro fica na exportação (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Somente quadros-chave” mantém cada quadro mantido, então %1 cortes sem um grupo de imagens inteiro dentro ficam na exportação (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; cada arquivo vai até os quadros-chave em volta da sua parte, então os arquivos duram %1 a mais que a edição</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; com as pontas dos outros cortes em quadros-chave, a exportação dura %1 a mais que a edição</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Escolha “Splicora (manter a qualidade)” para cortar nos quadros exatos.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>O AVI não guarda tempos de apresentação: com os quadros B da origem copiados, o som fica alguns quadros à frente da imagem nos players. Escolha MKV, MP4 ou MOV para manter o som sincronizado.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>O vídeo deste arquivo não pode ser cortado em nenhum modo: suas imagens são mostradas em outra ordem que a de gravação, e o arquivo não lhes dá tempos de apresentação. Escolha um formato só de som (como WAV ou MP3) para exportar o som, ou recodifique o arquivo uma vez com outro programa para que ele ganhe tempos de apresentação, e abra esse arquivo.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Uma junção corta nos quadros exatos em todos os modos: também com “Somente quadros-chave” nenhum corte fica dentro e as imagens ao lado de cada corte são recodificadas.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Quadros recodificados: %1 · Pacotes copiados: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Obrigado. Sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Não foi possível enviar a mensagem: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Algo não funciona</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Uma ideia ou um desejo</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Uma pergunta</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Outra coisa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>O que aconteceu, ou o que você gostaria?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Endereço de e-mail para a resposta (opcional)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Isto não parece um endereço de e-mail.</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Quadro %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Clique e arraste na forma de onda para selecionar uma região</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Clique em Cortar para remover a região selecionada do resultado</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Use Restaurar para recuperar as partes que você cortou</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Clique e arraste nas seções pretas ou brancas para selecioná-las.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Experimente a detecção de trechos sem fala para cortar automaticamente as partes em silêncio</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Use o seletor visual para definir o limite de silêncio</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Ative esta opção para substituir seus cortes atuais pelos detectados</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Clique para analisar e cortar as regiões sem fala</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Ative esta opção para pular as regiões cortadas durante a reprodução</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Aperte o play para ver como o seu vídeo vai ficar depois da exportação</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Revise e navegue pelo seu histórico de edições aqui</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Aumente o zoom para editar a forma de onda com precisão</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Arraste esta alça para navegar pela linha do tempo</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Enquanto o loop estiver definido, a reprodução repetirá a área do loop sem parar. Clique aqui para desativar o loop.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Clique em Exportar para salvar o vídeo editado</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Por padrão, o resultado é salvo ao lado do arquivo de entrada, com &quot;_edited&quot; adicionado ao nome. Você pode mudar o local do arquivo aqui.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>As configurações padrão geralmente servem. Clique aqui para iniciar a exportação.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Você também pode exportar a linha do tempo editada diretamente para outros editores, como DaVinci Resolve ou FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Use a aba Transcrever para converter fala em texto</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Selecione o idioma falado no seu vídeo</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Cada modelo precisa ser baixado antes de ser usado.
Gerencie os modelos baixados no painel Configurações</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Clique para começar a transcrever o seu vídeo</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Selecione palavras na transcrição para marcar regiões a serem cortadas</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Use estas chaves para personalizar a exibição da transcrição. Esta desativa os controles pop-up ao selecionar texto.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Personalize quais painéis ficam visíveis em cada área de trabalho</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Clique nos quadros para ir com precisão a um quadro específico</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Escolha onde a fala é reconhecida.
“Neste computador” é totalmente local; a transcrição acontece inteiramente no seu próprio computador.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Não é possível unir %1: é uma imagem estática, e só gravações de vídeo e áudio podem ser unidas</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Não é possível unir %1: não contém vídeo nem áudio com duração</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Não é possível unir %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Não é possível unir %1: o codec de vídeo %2 é diferente de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Não é possível unir %1: a resolução %2 é diferente de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Não é possível unir %1: o formato de pixel %2 é diferente de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Não é possível unir %1: a configuração do codec de vídeo é diferente da do primeiro arquivo</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Não é possível unir %1: a base de tempo %2 não consegue representar sua taxa de quadros %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Não é possível unir %1: o codec %3 da faixa de áudio %2 é diferente de %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Não é possível unir %1: a taxa de amostragem da faixa de áudio %2 (%3 Hz) é diferente de %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Não é possível unir %1: o número de canais da faixa de áudio %2 (%3) é diferente de %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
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
        <translation>Romeno</translation>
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
        <translation>Grego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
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
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Não foi possível localizar o arquivo de mídia</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Falha ao abrir a mídia</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 está vazio: não contém vídeo nem áudio.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 não é um arquivo de vídeo ou áudio, ou está danificado.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 não está mais lá: foi movido ou excluído. Coloque-o de volta para continuar reproduzindo e exportando.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Arquivo de mídia não encontrado: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 não é o arquivo de mídia do projeto: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 é um arquivo de legendas, não de vídeo nem de áudio: não pode ser aberto como mídia.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 mudou desde que foi aberto: outro arquivo foi colocado no lugar dele. Abra-o novamente para continuar reproduzindo e exportando.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. O arquivo foi adicionado: escolha “Recodificar” na exportação para juntá-los.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Não é possível gravar em %1: permissão negada</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Se o problema persistir, envie um relatório de erro para %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Falha ao salvar o projeto: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Não foi possível resolver o host: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>A detecção de fala falhou: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: permissão negada</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Formato da mixagem</translation>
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
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Taxa de bits</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Nenhuma mídia</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Somente áudio</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Carregando imagem…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(chave)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Falha ao carregar o projeto: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>você não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ele não pode ser lido</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>não é um arquivo de projeto: seu conteúdo não é JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>não é um arquivo de projeto deste programa</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>foi salvo por uma versão mais recente do programa (versão do projeto %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>esta versão não lê a versão do projeto %1 dele</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Projetos recentes</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Esquecer todos os projetos recentes (os arquivos ficam)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Reparar uma gravação</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Uma gravação interrompida antes do fim não tem o índice de que os players precisam. Uma gravação curta feita com a mesma câmera e as mesmas configurações permite que o reparo o reconstrua.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Arquivo danificado</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Arquivos de vídeo (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Só gravações MP4, MOV e M4V podem ser reparadas: escolha uma delas.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>A referência deve ser uma gravação MP4, MOV ou M4V da mesma câmera.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Gravação de referência</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>A referência tem uma faixa de áudio.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>A referência tem %1 faixas de áudio.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Salvar o arquivo reparado como</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>O arquivo reparado precisa ser salvo com um novo nome, e não por cima do arquivo danificado ou da referência.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Arquivo reparado salvo em %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Abrir o arquivo reparado</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Cancelar reparo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Aparência e idioma</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Inicialização e privacidade</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Verificar se há atualizações ao iniciar o programa</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostrar dicas</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Decodificação por hardware</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Mostrar os tipos de quadro na faixa de quadros</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Mostrar o tipo de quadro ao lado do timecode</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Quadros mostrados de cada lado na faixa de quadros</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Mostrar estatísticas após uma exportação</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Mostrar marcas de tempo</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marcar as trocas de locutor</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Conjunto de atalhos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (seu)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Desfazer alterações</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Excluir conjunto</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Nome de um novo conjunto de atalhos</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Salvar como novo conjunto</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Não é possível salvar um conjunto com este nome.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Pressione o novo atalho ou Escape para manter o anterior.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Muito compacto</translation>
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
        <translation>Amplo</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Muito amplo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Mostrar todas as dicas de novo</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Recomeçar as dicas do início, também as já fechadas</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Selecionar na linha do tempo o que está selecionado na transcrição</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Uma seleção inclui as pausas entre suas palavras</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Desligada (decodificação por software)</translation>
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
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Voltar um passo</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avançar um passo</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Pular para trás</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Pular para frente</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Pular bem para trás</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Pular bem para frente</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Reproduzir mais rápido</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Reproduzir mais devagar</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / ativar som</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marcar entrada</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marcar saída</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Marcar saída antes do indicador de reprodução</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Selecionar até o início</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Selecionar até o fim</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Cortar a seleção</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Manter só a seleção</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Restaurar a seleção</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Reproduzir a seleção em loop</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Parar o loop</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centralizar a seleção</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Limpar a seleção</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Mostrar a linha do tempo inteira</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Ir para o último quadro</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Cortar antes do indicador de reprodução</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Cortar depois do indicador de reprodução</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Limpar cortes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverter cortes</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Pular cortes ativar / desativar</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Loop ativar / desativar</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Detectar e cortar silêncios</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Detectar e cortar trechos sem fala</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Mostrar trechos pretos</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Detectar e cortar quadros pretos</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Reparar uma gravação</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Fechar a mídia</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Mostrar a página Cortar</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Mostrar a página Transcrever</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Mostrar o histórico de edições</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Mostrar / ocultar detecções e arquivos de origem</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Mostrar / ocultar a faixa de quadros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verificar atualizações agora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Arquivos de origem</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Adicionar arquivo…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Usar o formato deste arquivo na exportação unida</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Remover da união</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Adicionar um arquivo à união</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Não foi possível adicionar o arquivo.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Abra uma gravação para começar a editar</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Solte um arquivo de vídeo ou áudio em qualquer lugar desta janela, ou escolha um.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Abrir arquivo de mídia…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Abrir projeto…</translation>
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
        <translation>Escolher o limite de silêncio</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Tudo abaixo da linha conta como silêncio.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>O áudio ainda não está pronto</translation>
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
        <translation>Usar este limite</translation>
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
        <translation>FLAC (sem perdas)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (sem compressão)</translation>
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
        <translation>Surround 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Carregando áudio %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Carregando áudio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nenhuma faixa de áudio</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Nenhuma mídia</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Nome da faixa</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Ativar o som da faixa</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Silenciar a faixa</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Expandir a faixa</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Recolher a faixa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Salvar legendas</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Legendas SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Legendas WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Legendas salvas em %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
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
        <translation>Usar a placa de vídeo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Manter palavras de preenchimento (hã, hum)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Estimar o custo</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Medindo a fala…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 créditos por %2 de fala</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marcar as trocas de locutor</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Faixas de áudio</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Baixar modelo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Procurando fala…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Nenhuma fala foi encontrada nas faixas escolhidas.</translation>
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
        <translation>Longas (4 s ou mais)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curtas</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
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
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Salvar como legendas…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Incluir legendas nos vídeos exportados</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Pesquisar na transcrição</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Botões junto à seleção</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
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
        <translation>A transcrição aparece aqui à medida que é reconhecida.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Ainda não há transcrição. Escolha as configurações à esquerda e clique em Transcrever.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Coloque o cursor em uma frase para decidir sobre ela.</translation>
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
        <translation>mantida</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>sem decisão</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Cortar frase</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Manter frase</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Limpar decisão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Este modelo precisa do arquivo %1, a detecção de fala do arquivo %2, na pasta de modelos:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Abrir a pasta de modelos</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>A tradução falhou: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Reconhecer de novo</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Reconhecer mais uma vez a fala desta frase; o novo texto é acrescentado à transcrição</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Não foi possível medir a fala: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos aqui. O caminho da pasta está acima: selecione-o para copiá-lo.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>A transcrição não tem nenhuma pausa de 4 s ou mais.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>A transcrição não tem nenhuma pausa curta.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>A transcrição não tem nenhuma pausa.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Substituir a transcrição?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Uma nova transcrição substitui esta assim que for reconhecida, e as decisões sobre as frases dela vão junto. Os cortes ficam, e Desfazer traz esta transcrição de volta.</translation>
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
        <translation>O modelo precisa ser baixado. Tamanho: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Baixando o modelo de transcrição...
Isso só acontece na primeira vez que um modelo é usado.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Selecione uma faixa de áudio para transcrever.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Nenhum áudio disponível para transcrição.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nenhuma fala foi reconhecida</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Nada foi reconhecido nesta frase</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modelos de fala</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Baixar de</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>O repositório público de modelos, senão o servidor Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>O servidor Vellaro, senão o repositório público de modelos</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Caracteres por linha no máximo</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Linhas por legenda no máximo</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Tempo máximo na tela</translation>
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
        <translation>Quadro %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Pular cortes</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Volume da prévia %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Pular as partes cortadas durante a reprodução</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Reproduzir o intervalo do loop sem parar</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Histórico de edições</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Nada para desfazer ainda</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Original (sem edições)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Cortes da análise</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Cortar silêncios</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Cortar quadros pretos</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Cortar trechos sem fala</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Cortar todas as pausas</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Cortar pausas longas</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Cortar pausas curtas</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Adicionar corte</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Remover corte</translation>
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
        <translation>Limpar %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Cortar o não selecionado</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Restaurar a seleção</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Você está usando a versão mais recente (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>A versão %1 está disponível. Você tem a %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Ocultar novidades</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>A verificação de atualizações não obteve resposta. Tente novamente mais tarde.</translation>
    </message>
</context>
</TS>
