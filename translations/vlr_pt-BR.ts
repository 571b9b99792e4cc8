<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Escolha um mecanismo de transcrição de acordo com o idioma do conteúdo.
Inglês e Multilíngue funcionam totalmente no local; a transcrição acontece inteiramente no seu computador.</translation>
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
</context>
</TS>
