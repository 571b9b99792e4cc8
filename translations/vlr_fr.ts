<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (qualité préservée)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Images clés uniquement</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Réencoder</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Indiscernable</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Quasi sans perte</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Auto (comme la source)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Piste audio %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Cliquez et faites glisser sur la forme d’onde pour sélectionner une zone</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Cliquez sur Couper pour retirer la zone sélectionnée du résultat</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Utilisez Rétablir pour récupérer les parties que vous avez coupées</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Cliquez et faites glisser sur les sections noires ou blanches pour les sélectionner.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Essayez la détection des passages sans parole pour couper automatiquement les silences</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Utilisez le sélecteur visuel pour régler le seuil de silence</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Activez cette option pour remplacer vos coupes existantes par celles détectées</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Cliquez pour analyser et couper les passages sans parole</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Activez cette option pour sauter les zones coupées pendant la lecture</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Appuyez sur Lecture pour voir à quoi ressemblera votre vidéo après l’export</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Consultez et parcourez ici l’historique de vos modifications</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Zoomez pour modifier la forme d’onde avec précision</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Faites glisser cette poignée pour vous déplacer dans la timeline</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Tant que la boucle est définie, la lecture répète la zone de boucle encore et encore. Appuyez ici pour désactiver la boucle.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Cliquez sur Exporter pour enregistrer votre vidéo montée</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Par défaut, le résultat est enregistré à côté du fichier source, avec « _edited » ajouté au nom. Vous pouvez changer l’emplacement ici.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Les paramètres par défaut conviennent généralement. Appuyez ici pour lancer l’export.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Vous pouvez aussi exporter directement la timeline montée vers d’autres logiciels de montage comme DaVinci Resolve ou FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Utilisez l’onglet Transcrire pour convertir la parole en texte</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Choisissez un moteur de transcription selon la langue de votre contenu.
Anglais et Multilingue fonctionnent entièrement en local ; la transcription se fait intégralement sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Sélectionnez la langue parlée dans votre vidéo</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Chaque modèle doit être téléchargé avant de pouvoir être utilisé.
Gérez les modèles téléchargés dans le panneau Paramètres</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Cliquez pour lancer la transcription de votre vidéo</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Sélectionnez des mots dans la transcription pour marquer des zones à couper</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Ces interrupteurs personnalisent l’affichage de la transcription. Celui-ci désactive les commandes contextuelles lors de la sélection de texte.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Choisissez les panneaux visibles dans chaque espace de travail</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Cliquez sur les images pour atteindre précisément une image donnée</translation>
    </message>
</context>
</TS>
