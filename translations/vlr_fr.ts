<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Rien à couper</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 section coupée</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 sections coupées</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Sans parole</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Images noires</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Conserver avant le son</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Conserver après le son</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Silence coupé le plus court</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Son conservé le plus court</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Remplacer les coupes existantes</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Détecter et couper les silences</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Sensibilité à la parole</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Parole la plus courte</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Pause coupée la plus courte</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Conserver avant la parole</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Conserver après la parole</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Détecter et couper les passages sans parole</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Luminosité moyenne jusqu’à</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Pixel le plus clair jusqu’à</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Séquence noire la plus courte</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Afficher les sections noires et les sections d’image dans la timeline</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Détecter et couper les images noires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Montrer les passages noirs</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Trouver les passages noirs et les montrer sur la timeline sans couper</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Aucun passage noir trouvé</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>1 passage noir montré sur la timeline</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>%1 passages noirs montrés sur la timeline</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Impossible d’ouvrir %1 : le fichier n’existe pas ou ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Projet enregistré dans %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Fichier multimédia…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Projet…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Détections et fichiers sources</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Déposez pour ouvrir</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Ouvrir un fichier multimédia</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Fichiers multimédias (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projets (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Le projet n’a pas été enregistré</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Enregistrer les modifications de ce projet ?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Vos modifications de %1 ne sont pas encore enregistrées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Impossible d’ouvrir cet enregistrement</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 n’a pas d’index, comme lorsqu’un enregistrement s’arrête de façon inattendue. Il peut être réparé à l’aide d’un autre enregistrement réalisé avec la même caméra ou le même programme.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Réparer…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Bande d’images</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Réparer un enregistrement…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Le fichier multimédia a disparu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher les mises à jour maintenant</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Bienvenue dans Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Deux choix avant de commencer. Vous pourrez modifier les deux plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Rechercher les mises à jour au démarrage du programme</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Aucun périphérique audio trouvé : la lecture est muette.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Enregistrer le projet sous un autre nom</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>L’historique des modifications</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Choisir les panneaux affichés</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Exporter le montage</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Aide et mises à jour</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Un export est en cours.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Une réparation est en cours.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Une transcription est en cours.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Arrêter le travail en cours ?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Continuer l’arrête, et ce qu’il n’a pas terminé est perdu.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Arrêter et continuer</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Le fichier média du projet est introuvable</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Le fichier choisi n’est pas le fichier média du projet : %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 n’est pas là : il a été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Localisez le fichier pour ouvrir le projet avec lui.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Localiser…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localiser %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Le fichier média a changé</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Le fichier du projet a changé</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 a été enregistré par une autre fenêtre ou un autre programme depuis son ouverture ici. L’écraser remplace ce qui y a été enregistré.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Ignorer dans l&apos;image</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Montrer dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Examiner à nouveau toute l&apos;image</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Effacer la transcription</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Effacer la transcription ?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Toute la transcription est supprimée et ne peut pas être rétablie avec Annuler. Les coupes qui en viennent restent.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Marquer l’entrée</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marquer la sortie</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Sélection %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Conserver uniquement</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Lire la sélection en boucle</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Couper avant la tête de lecture</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Couper après la tête de lecture</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Effacer les coupes</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Couper tout ce qui précède la tête de lecture</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Couper tout ce qui suit la tête de lecture</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Retirer toutes les coupes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverser les coupes</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Garder ce qui est coupé et couper ce qui est gardé</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Montrer toute la timeline</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Autres commandes de coupe</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>%1 annulé</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>%1 rétabli</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>groupes d&apos;images</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>images clés</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Déplacer la tête de lecture</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Grand saut</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Hauteur des pistes</translation>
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
        <translation>Choisissez un chemin pour le fichier exporté.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Le chemin de sortie doit avoir une extension de fichier (par ex. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Le fichier de sortie est l’un des fichiers sources. Choisissez un autre chemin pour le fichier exporté.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Marquez au moins une partie à conserver.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Le mode un fichier par partie exige un « # » dans le chemin du fichier. Il est remplacé par le numéro de la partie (par ex. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L’export a été annulé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Nom de ces paramètres</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Vidéo MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Vidéo QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Vidéo Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Vidéo WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Vidéo AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Vidéo MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Flux de transport MPEG (TS)</translation>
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
        <translation>Un fichier par partie conservée</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Durée après les coupes : %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Réencode toute la vidéo.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Le fichier n’a pas de son.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Ajouter aussi un mixage de toutes les pistes à leurs niveaux dans la timeline</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Sous-titres issus de la transcription</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Transcrivez le média pour ajouter des sous-titres.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Intégrer les sous-titres au fichier exporté</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Fichier de sous-titres</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Sous-titres SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Sous-titres WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Enregistrer les sous-titres</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Sous-titres enregistrés dans %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Timeline pour un autre logiciel de montage</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Supprimer les espaces vides</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Fichier de timeline</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Nom de la timeline</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Enregistrer la timeline</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté dans %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Les %1 fichiers assemblés sont exportés en un seul fichier avec les pistes choisies ; « Un fichier par partie conservée », le mixage et les sous-titres intégrés ne sont donc pas disponibles pour un assemblage.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Coupe à l’image près et ne réencode que les quelques images autour de chaque coupe, avec le codec de la source.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Le plus rapide, sans aucun réencodage. Chaque image conservée reste : une coupe ne retire que les groupes d’images entiers qu’elle contient, donc une coupe plus courte qu’un groupe d’images reste.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Ce mode garde le codec de la source. Choisissez « Réencoder » pour en écrire un autre.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Remplacer les fichiers existants ?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 existe déjà. Le remplacer par l’export ?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Ces %1 fichiers existent déjà :</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Les remplacer par l’export ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 fichiers exportés dans %2 : %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Pistes de sous-titres</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Un fichier audio ne contient pas de sous-titres.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être ouvert ici. L’export se trouve dans %1.</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>Piste de sous-titres %1</translation>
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
        <translation>Choisissez « Réencoder » avec VP9 ou AV1, ou un autre format comme MP4 ou MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Choisissez VP9 ou AV1 comme encodeur.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Choisissez « Réencoder » avec MPEG-2, ou un autre format comme MP4 ou MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Choisissez MPEG-2 comme encodeur.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 n’est pas un dossier. Choisissez un dossier existant pour le fichier exporté.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Le dossier %1 n’existe pas. Choisissez un dossier existant pour le fichier exporté.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 ne contient que de la vidéo %2 ; le réencodage écrirait du %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 ne contient que de la vidéo %2, et « %3 » garde la vidéo %4 de la source. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>« Images clés uniquement » garde chaque image conservée : 1 coupe sans groupe d’images entier à l’intérieur reste donc dans l’export (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>« Images clés uniquement » garde chaque image conservée : %1 coupes sans groupe d’images entier à l’intérieur restent donc dans l’export (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation> ; chaque fichier s’étend jusqu’aux images clés autour de sa partie, les fichiers durent donc %1 de plus que le montage</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation> ; avec les bouts des autres coupes sur des images clés, l’export dure %1 de plus que le montage</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Choisissez « Splicora (qualité préservée) » pour couper aux images exactes.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>L’AVI ne stocke pas de temps d’affichage : avec les images B de la source copiées, le son devance l’image de quelques images dans les lecteurs. Choisissez MKV, MP4 ou MOV pour garder le son synchronisé.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>La vidéo de ce fichier ne peut être coupée dans aucun mode : ses images s’affichent dans un autre ordre que celui où elles sont stockées, et le fichier ne leur donne pas de temps d’affichage. Choisissez un format audio seul (comme WAV ou MP3) pour exporter le son, ou réencodez une fois le fichier avec un autre programme pour qu’il reçoive des temps d’affichage, puis ouvrez ce fichier.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Un assemblage coupe aux images exactes dans tous les modes : même avec « Images clés uniquement », aucune coupe ne reste et les images voisines de chaque coupe sont réencodées.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Images réencodées : %1 · Paquets copiés : %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Merci. Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Le message n’a pas pu être envoyé : %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Quelque chose ne fonctionne pas</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Une idée ou un souhait</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Une question</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Autre chose</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Que s’est-il passé, ou que souhaitez-vous ?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Adresse e-mail pour une réponse (facultatif)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Cela ne ressemble pas à une adresse e-mail.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Image %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Choisissez où la parole est reconnue.
« Sur cet ordinateur » est entièrement local : la transcription se fait entièrement sur votre propre ordinateur.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Impossible d’assembler %1 : c’est une image fixe, et seuls des enregistrements vidéo et audio peuvent être assemblés</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Impossible d’assembler %1 : il ne contient ni vidéo ni audio ayant une durée</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Impossible d’assembler %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Impossible d’assembler %1 : le codec vidéo %2 diffère de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Impossible d’assembler %1 : la résolution %2 diffère de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Impossible d’assembler %1 : le format de pixel %2 diffère de %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Impossible d’assembler %1 : la configuration du codec vidéo diffère de celle du premier fichier</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Impossible d’assembler %1 : la base de temps %2 ne peut pas représenter sa fréquence d’images %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Impossible d’assembler %1 : le codec %3 de la piste audio %2 diffère de %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Impossible d’assembler %1 : la fréquence d’échantillonnage de la piste audio %2 (%3 Hz) diffère de %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Impossible d’assembler %1 : le nombre de canaux de la piste audio %2 (%3) diffère de %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Fichier multimédia introuvable</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Impossible d’ouvrir le média</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 est vide : il ne contient ni vidéo ni audio.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 n’est pas un fichier vidéo ou audio, ou il est endommagé.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 n’est plus là : il a été déplacé ou supprimé. Remettez-le en place pour continuer à le lire et à l’exporter.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Fichier média introuvable : %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 n’est pas le fichier média du projet : %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 est un fichier de sous-titres, pas un fichier vidéo ou audio : il ne peut pas être ouvert comme média.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 a changé depuis son ouverture : un autre fichier a été mis à sa place. Rouvrez-le pour continuer à le lire et à l’exporter.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Le fichier a été ajouté : choisissez « Réencoder » dans l’export pour les assembler.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Impossible d’écrire dans %1 : permission refusée</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Si le problème persiste, envoyez un rapport de bogue à %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Échec de l’enregistrement du projet : %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Impossible de résoudre l’hôte : %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>La détection de la parole a échoué : %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1 : permission refusée</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Format du mixage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Aucun média</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Audio uniquement</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Chargement de l’image…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(image clé)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Impossible de charger le projet : %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>vous n’avez pas l’autorisation de le lire</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>ce n’est pas un fichier de projet : son contenu n’est pas du JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>ce n’est pas un fichier de projet de ce programme</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>il a été enregistré par une version plus récente du programme (version de projet %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>sa version de projet %1 n’est pas lisible par cette version</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Oublier tous les projets récents (les fichiers restent)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Réparer un enregistrement</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Un enregistrement interrompu avant la fin n’a pas l’index dont les lecteurs ont besoin. Un court enregistrement réalisé avec la même caméra et les mêmes réglages permet à la réparation de le reconstruire.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Fichiers vidéo (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Seuls les enregistrements MP4, MOV et M4V peuvent être réparés : choisissez-en un.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>La référence doit être un enregistrement MP4, MOV ou M4V de la même caméra.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Enregistrement de référence</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>La référence a une piste audio.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>La référence a %1 pistes audio.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Enregistrer le fichier réparé sous</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Le fichier réparé doit être enregistré sous un nouveau nom, et non à la place du fichier endommagé ou de la référence.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Fichier réparé enregistré dans %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Ouvrir le fichier réparé</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Annuler la réparation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Apparence et langue</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Démarrage et confidentialité</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Rechercher les mises à jour au démarrage du programme</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Afficher les astuces</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Décodage matériel</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Afficher les types d’image dans la bande d’images</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Afficher le type d’image à côté du timecode</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Images affichées de chaque côté dans la bande d’images</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Afficher les statistiques après un export</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Afficher les horodatages</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marquer les changements de locuteur</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Jeu de raccourcis</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (le vôtre)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Supprimer le jeu</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Nom d’un nouveau jeu de raccourcis</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Enregistrer comme nouveau jeu</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Impossible d’enregistrer un jeu sous ce nom.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Appuyez sur le nouveau raccourci, ou sur Escape pour garder l’ancien.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Très serré</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Aéré</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Très aéré</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Montrer à nouveau tous les conseils</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Reprendre les conseils depuis le début, même ceux déjà fermés</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Sélectionner sur la ligne temporelle ce qui est sélectionné dans la transcription</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Une sélection inclut les pauses entre ses mots</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Désactivé (décodage logiciel)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Auto (matériel de préférence)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer d’un pas</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer d’un pas</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Reculer beaucoup</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Avancer beaucoup</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Lire plus vite</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Lire plus lentement</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Couper / rétablir le son</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marquer l’entrée</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marquer la sortie</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Marquer la sortie avant la tête de lecture</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Sélectionner jusqu’au début</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Sélectionner jusqu’à la fin</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Couper la sélection</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Conserver uniquement la sélection</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Rétablir la sélection</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Lire la sélection en boucle</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Arrêter la boucle</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Centrer la sélection</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Montrer toute la timeline</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Aller à la dernière image</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Couper avant la tête de lecture</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Couper après la tête de lecture</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Effacer les coupes</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Inverser les coupes</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Sauter les coupes oui / non</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Boucle oui / non</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Détecter et couper les silences</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Détecter et couper les passages sans parole</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Montrer les passages noirs</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Détecter et couper les images noires</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Réparer un enregistrement</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Fermer le média</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Montrer la page Couper</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Montrer la page Transcrire</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Montrer l’historique des modifications</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Montrer / masquer les détections et les fichiers sources</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Montrer / masquer la bande d’images</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher les mises à jour maintenant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Fichiers sources</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Ajouter un fichier…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Utiliser le format de ce fichier pour l’export assemblé</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Retirer de l’assemblage</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Ajouter un fichier à l’assemblage</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Le fichier n’a pas pu être ajouté.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Ouvrez un enregistrement pour commencer le montage</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Déposez un fichier vidéo ou audio n’importe où dans cette fenêtre, ou choisissez-en un.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Ouvrir un fichier multimédia…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Ouvrir un projet…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Choisir le seuil de silence</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Tout ce qui est sous la ligne compte comme silence.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>L’audio n’est pas encore prêt</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Utiliser ce seuil</translation>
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
        <translation>FLAC (sans perte)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (non compressé)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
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
        <translation>Chargement de l’audio %1 %</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Chargement de l’audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Aucun média</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Nom de la piste</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Rétablir le son de la piste</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Couper le son de la piste</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Déplier la piste</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Replier la piste</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Enregistrer les sous-titres</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Sous-titres SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Sous-titres WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Sous-titres enregistrés dans %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Utiliser la carte graphique</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Conserver les mots de remplissage (euh, hum)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Estimer le coût</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Mesure de la parole…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 crédits pour %2 de parole</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Marquer les changements de locuteur</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistes audio</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrire à nouveau</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Recherche de la parole…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Aucune parole n’a été trouvée dans les pistes choisies.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Couper les pauses</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Longues (4 s et plus)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Courtes</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Version originale</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Enregistrer en sous-titres…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Intégrer les sous-titres aux vidéos exportées</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Rechercher dans la transcription</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Boutons à côté de la sélection</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>La transcription s’affiche ici au fur et à mesure de la reconnaissance.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Pas encore de transcription. Choisissez les réglages à gauche et appuyez sur Transcrire.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Placez le curseur dans une phrase pour décider de son sort.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Phrase %1 – %2 : %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>coupée</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservée</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>non décidée</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Couper la phrase</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Conserver la phrase</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Annuler la décision</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Ce modèle a besoin du fichier %1, la détection de la parole du fichier %2, dans le dossier des modèles :</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Ouvrir le dossier des modèles</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>La traduction a échoué : %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Reconnaître à nouveau</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Reconnaître encore une fois la parole de cette phrase ; le nouveau texte s&apos;ajoute à la transcription</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>La parole n’a pas pu être mesurée : %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être ouvert ici. Le chemin du dossier figure ci-dessus : sélectionnez-le pour le copier.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>La transcription n’a aucune pause de 4 s ou plus.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>La transcription n’a aucune pause courte.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>La transcription n’a aucune pause.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Remplacer la transcription ?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Une nouvelle transcription remplace celle-ci dès qu’elle est reconnue, et les décisions sur ses phrases disparaissent avec elle. Les coupes restent, et Annuler rétablit cette transcription.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Le modèle doit être téléchargé. Taille : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Téléchargement du modèle de transcription...
Cela n’arrive que la première fois qu’un modèle est utilisé.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Sélectionnez une piste audio à transcrire.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Aucun audio disponible pour la transcription.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Aucune parole n’a été reconnue</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Rien n’a été reconnu dans cette phrase</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Modèles de parole</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Télécharger depuis</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Le dépôt public de modèles, sinon le serveur Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Le serveur Vellaro, sinon le dépôt public de modèles</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Caractères par ligne au plus</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Lignes par sous-titre au plus</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Durée maximale à l&apos;écran</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Image %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Retour au début</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Sauter les coupes</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Volume de l’aperçu %1 %</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Sauter les parties coupées pendant la lecture</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Lire la zone de boucle encore et encore</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Rien à annuler pour l’instant</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Version d’origine (aucune modification)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Coupes de l’analyse</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Couper les silences</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Couper les images noires</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Couper les passages sans parole</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Couper toutes les pauses</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Couper les pauses longues</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Couper les pauses courtes</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Ajouter une coupe</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Retirer une coupe</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 coupe</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 coupes</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Effacer %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Couper hors de la sélection</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Rétablir la sélection</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Vous utilisez la dernière version (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>La version %1 est disponible. Vous avez la %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Masquer les nouveautés</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>La recherche de mises à jour n’a reçu aucune réponse. Réessayez plus tard.</translation>
    </message>
</context>
</TS>
