<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (säilytä laatu)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Vain avainkuvat</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Koodaa uudelleen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Erottamaton</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Lähes häviötön</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Häviötön</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Automaattinen (kuten lähde)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Mukautetut asetukset</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Ääniraita %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Valitse alue napsauttamalla ja vetämällä aaltomuodon päällä</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Poista valittu alue lopputuloksesta napsauttamalla Leikkaa</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Palauta leikkaamasi osat Palauta-painikkeella</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Valitse mustat tai valkoiset osuudet napsauttamalla ja vetämällä niiden päällä.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Kokeile puheettomien kohtien tunnistusta hiljaisten osien automaattiseen leikkaamiseen</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Aseta hiljaisuuden kynnys visuaalisella valitsimella</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Ota tämä käyttöön, jos haluat korvata nykyiset leikkaukset tunnistetuilla</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Analysoi ja leikkaa puheettomat alueet napsauttamalla</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Ota tämä käyttöön, jos haluat ohittaa leikatut alueet toiston aikana</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Paina toistoa nähdäksesi, miltä videosi näyttää viennin jälkeen</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Täällä voit tarkastella muokkaushistoriaasi ja liikkua siinä</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Lähennä muokataksesi aaltomuotoa tarkasti</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Liiku aikajanalla vetämällä tätä kahvaa</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Kun silmukka on asetettu, toisto toistaa silmukan aluetta yhä uudelleen. Poista silmukka käytöstä painamalla tästä.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Tallenna muokattu video napsauttamalla Vie</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Oletuksena tulos tallennetaan lähdetiedoston viereen, ja tiedostonimeen lisätään ”_edited”. Voit vaihtaa tiedoston sijainnin tästä.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Oletusasetukset ovat yleensä sopivat. Aloita vienti painamalla tästä.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Voit myös viedä muokatun aikajanan suoraan muihin editointiohjelmiin, kuten DaVinci Resolveen tai FCP:hen</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Muunna puhe tekstiksi Litteroi-välilehdellä</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Valitse litterointimoottori sisältösi kielen mukaan.
Englanti ja Monikielinen toimivat täysin paikallisesti; litterointi tapahtuu kokonaan omalla tietokoneellasi.</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Valitse videossa puhuttu kieli</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Jokainen malli on ladattava ennen käyttöä.
Hallitse ladattuja malleja Asetukset-paneelissa</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Aloita videon litterointi napsauttamalla</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Merkitse leikattavat alueet valitsemalla sanoja litteroinnista</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Näillä kytkimillä mukautat litteroinnin näkymää. Tämä poistaa ponnahdussäätimet käytöstä tekstiä valittaessa.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Valitse, mitkä paneelit näkyvät kussakin työtilassa</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Siirry tarkasti tiettyyn kuvaan napsauttamalla kuvia</translation>
    </message>
</context>
</TS>
