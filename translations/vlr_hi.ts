<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (गुणवत्ता बनाए रखें)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>केवल कीफ़्रेम</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>फिर से एन्कोड करें</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>अंतर न दिखने योग्य</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>लगभग लॉसलेस</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>लॉसलेस</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>स्वचालित (स्रोत के अनुसार)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>कस्टम सेटिंग्स</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>ऑडियो ट्रैक %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>कोई हिस्सा चुनने के लिए वेवफ़ॉर्म पर क्लिक करके खींचें</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>चुने गए हिस्से को आउटपुट से हटाने के लिए कट पर क्लिक करें</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>काटे गए हिस्सों को वापस लाने के लिए अनकट का उपयोग करें</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>काले या सफ़ेद खंडों को चुनने के लिए उन पर क्लिक करके खींचें।</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>शांत हिस्सों को अपने-आप काटने के लिए बिना बोली वाले हिस्सों की पहचान आज़माएँ</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>मौन की सीमा तय करने के लिए विज़ुअल पिकर का उपयोग करें</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>अपने मौजूदा कट को पहचाने गए कट से बदलने के लिए इसे चालू करें</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>बिना बोली वाले हिस्सों का विश्लेषण करके उन्हें काटने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>प्लेबैक के दौरान कटे हुए हिस्से छोड़ने के लिए इसे चालू करें</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>एक्सपोर्ट के बाद आपका वीडियो कैसा दिखेगा, यह देखने के लिए प्ले दबाएँ</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>अपने संपादन का इतिहास यहाँ देखें और उसमें आगे-पीछे जाएँ</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>वेवफ़ॉर्म को सटीक रूप से संपादित करने के लिए ज़ूम इन करें</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>टाइमलाइन में आगे-पीछे जाने के लिए इस हैंडल को खींचें</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>लूप सेट रहने तक प्लेबैक लूप वाले हिस्से को बार-बार दोहराता रहेगा। लूप बंद करने के लिए यहाँ दबाएँ।</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>अपना संपादित वीडियो सहेजने के लिए एक्सपोर्ट पर क्लिक करें</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>डिफ़ॉल्ट रूप से आउटपुट इनपुट फ़ाइल के पास ही सहेजा जाता है और फ़ाइल के नाम में &apos;_edited&apos; जोड़ दिया जाता है। आउटपुट फ़ाइल का स्थान आप यहाँ बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>डिफ़ॉल्ट सेटिंग्स आम तौर पर ठीक रहती हैं। एक्सपोर्ट शुरू करने के लिए यहाँ दबाएँ।</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>आप संपादित टाइमलाइन को DaVinci Resolve या FCP जैसे दूसरे संपादन सॉफ़्टवेयर में सीधे एक्सपोर्ट भी कर सकते हैं</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>बोली को टेक्स्ट में बदलने के लिए ट्रांसक्राइब टैब का उपयोग करें</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>अपनी सामग्री की भाषा के अनुसार ट्रांसक्रिप्शन इंजन चुनें।
अंग्रेज़ी और बहुभाषी पूरी तरह लोकल चलते हैं; ट्रांसक्रिप्शन पूरी तरह आपके अपने कंप्यूटर पर होता है।</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>अपने वीडियो में बोली जाने वाली भाषा चुनें</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>हर मॉडल को इस्तेमाल करने से पहले डाउनलोड करना ज़रूरी है।
डाउनलोड किए गए मॉडल सेटिंग्स पैनल में प्रबंधित करें</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>अपने वीडियो का ट्रांसक्रिप्शन शुरू करने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>काटने के लिए हिस्से चिह्नित करने हेतु ट्रांसक्रिप्ट में शब्द चुनें</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>ट्रांसक्रिप्ट का UI अपने हिसाब से बदलने के लिए इन टॉगल का उपयोग करें। यह टॉगल टेक्स्ट चुनते समय पॉपअप नियंत्रण बंद कर देता है।</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>तय करें कि हर वर्कस्पेस में कौन-से पैनल दिखें</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>किसी ख़ास फ़्रेम पर सटीक रूप से जाने के लिए फ़्रेम पर क्लिक करें</translation>
    </message>
</context>
</TS>
