<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>काटने के लिए कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 हिस्सा काटा गया</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 हिस्से काटे गए</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>पहचान</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>मौन</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>बिना बोली वाले हिस्से</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>काले फ़्रेम</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>ट्रैक</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>सीमा</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>आवाज़ से पहले रखें</translation>
    </message>
    <message>
        <source>s</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>आवाज़ के बाद रखें</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>काटा जाने वाला सबसे छोटा मौन</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>रखी जाने वाली सबसे छोटी आवाज़</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>मौजूदा कट बदलें</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>मौन पहचानें और काटें</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>बोली की संवेदनशीलता</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>सबसे छोटी बोली</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>काटा जाने वाला सबसे छोटा विराम</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>बोली से पहले रखें</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>बोली के बाद रखें</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>बिना बोली वाले हिस्से पहचानें और काटें</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>औसत चमक अधिकतम</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>सबसे चमकीला पिक्सेल अधिकतम</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>काले फ़्रेमों का सबसे छोटा क्रम</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>काले और चित्र वाले खंड टाइमलाइन पर दिखाएँ</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>काले फ़्रेम पहचानें और काटें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>काले हिस्से दिखाएँ</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>काले हिस्से खोजें और बिना काटे टाइमलाइन पर दिखाएँ</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>कोई काला हिस्सा नहीं मिला</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>टाइमलाइन पर 1 काला हिस्सा दिखाया गया</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>टाइमलाइन पर %1 काले हिस्से दिखाए गए</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>कट</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>ट्रांसक्राइब</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>%1 नहीं खोली जा सकी: फ़ाइल मौजूद नहीं है या पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>प्रोजेक्ट %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>मीडिया फ़ाइल…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>प्रोजेक्ट…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>पूर्ववत करें: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>फिर से करें: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>पहचाने गए हिस्से और स्रोत फ़ाइलें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>फ़ीडबैक</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>खोलने के लिए छोड़ें</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>मीडिया फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>मीडिया फ़ाइलें (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>प्रोजेक्ट खोलें</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>प्रोजेक्ट (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>प्रोजेक्ट सहेजें</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>प्रोजेक्ट सहेजा नहीं गया</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>इस प्रोजेक्ट के बदलाव सहेजें?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>%1 में किए गए आपके संपादन अभी सहेजे नहीं गए हैं।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>यह रिकॉर्डिंग खोली नहीं जा सकती</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 में इंडेक्स नहीं है, जैसा तब होता है जब रिकॉर्डिंग अचानक रुक जाती है। इसे उसी कैमरे या प्रोग्राम से बनी किसी दूसरी रिकॉर्डिंग की मदद से ठीक किया जा सकता है।</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>ठीक करें…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>फ़्रेम पट्टी</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>रिकॉर्डिंग ठीक करें…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 नहीं खोली जा सकी: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>फ़ाइल नहीं खोली जा सकी</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>मीडिया फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट जाँचे जा रहे हैं…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>अभी अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>न सहेजें</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Vellaro में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>शुरू करने से पहले दो विकल्प। आप दोनों को बाद में सेटिंग्स में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>प्रोग्राम शुरू होने पर अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>अनाम उपयोग आँकड़े भेजें</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>कोई साउंड डिवाइस नहीं मिला: प्लेबैक में आवाज़ नहीं आएगी।</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>प्रोजेक्ट को दूसरे नाम से सहेजें</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>संपादन का इतिहास</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>दिखाए जाने वाले पैनल चुनें</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>संपादन एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>सहायता और अपडेट</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>एक एक्सपोर्ट चल रहा है।</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>एक मरम्मत चल रही है।</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>एक ट्रांसक्रिप्शन चल रहा है।</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>चल रहा काम रोकें?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>आगे बढ़ने से यह रुक जाएगा, और जो अभी पूरा नहीं हुआ है वह खो जाएगा।</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>रोकें और आगे बढ़ें</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>प्रोजेक्ट की मीडिया फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>चुनी गई फ़ाइल प्रोजेक्ट की मीडिया फ़ाइल नहीं है: %1।</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 वहाँ नहीं है: इसे हटाया गया, इसका नाम बदला गया या इसे मिटाया गया है।</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>प्रोजेक्ट को इसके साथ खोलने के लिए फ़ाइल ढूँढें।</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>ढूँढें…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 ढूँढें</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>मीडिया फ़ाइल बदल गई है</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>फिर से खोलें</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>प्रोजेक्ट फ़ाइल बदल गई है</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 को यहाँ खोले जाने के बाद किसी अन्य विंडो या प्रोग्राम ने सहेजा है। अधिलेखित करने से वहाँ सहेजी गई सामग्री बदल जाएगी।</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>अधिलेखित करें</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>चित्र से बाहर रखें</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>पूर्वावलोकन में दिखाएँ</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>पूरा चित्र</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>फिर से पूरा चित्र देखें</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>ट्रांसक्रिप्ट साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>ट्रांसक्रिप्ट साफ़ करें?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>पूरा ट्रांसक्रिप्ट हटा दिया जाएगा और पूर्ववत से वापस नहीं आएगा। उससे बने कट बने रहेंगे।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>इन-पॉइंट लगाएँ</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>आउट-पॉइंट लगाएँ</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>चयन %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>कोई चयन नहीं</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>कट</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>केवल यही रखें</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>अनकट</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>चयन को लूप करें</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>प्लेहेड से पहले काटें</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>प्लेहेड के बाद काटें</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>सभी कट हटाएँ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>प्लेहेड से पहले का सब काटें</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>प्लेहेड के बाद का सब काटें</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>हर कट हटाएँ</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>कट उलटें</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>कटा हुआ रखें और रखा हुआ काटें</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>पूरी टाइमलाइन दिखाएँ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>और कट आदेश</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>%1 पूर्ववत किया</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>%1 फिर से किया</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>चित्र समूह</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>मुख्य फ़्रेम</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>प्लेहेड खिसकाना</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>कदम</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>छलाँग</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>लंबी छलाँग</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>टाइमलाइन</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>ट्रैक की ऊँचाई</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>पिक्सेल</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>एक्सपोर्ट फ़ाइल का पथ चुनें।</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>आउटपुट पथ में फ़ाइल एक्सटेंशन होना चाहिए (जैसे .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>आउटपुट फ़ाइल स्रोत फ़ाइलों में से एक है। एक्सपोर्ट फ़ाइल के लिए कोई दूसरा पथ चुनें।</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>रखने के लिए कम से कम एक हिस्सा चिह्नित करें।</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>हर हिस्से के लिए अलग फ़ाइल वाले मोड में फ़ाइल पथ में “#” होना ज़रूरी है। इसे हिस्से की संख्या से बदला जाएगा (जैसे output_#.mp4 → output_1.mp4, output_2.mp4)।</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>एक्सपोर्ट रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>प्रीसेट</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>इन सेटिंग्स का नाम</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>प्रीसेट सहेजें</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>प्रीसेट हटाएँ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>आउटपुट</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 वीडियो</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime वीडियो (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska वीडियो (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM वीडियो</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI वीडियो</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF वीडियो</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG ट्रांसपोर्ट स्ट्रीम (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC ऑडियो (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 ऑडियो</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC ऑडियो</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg ऑडियो</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus ऑडियो</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV ऑडियो</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>रखे गए हर हिस्से के लिए एक फ़ाइल</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>कट के बाद की अवधि: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>पूरे वीडियो को फिर से एन्कोड करता है।</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>गुणवत्ता</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>एन्कोडर</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>इस फ़ाइल में ऑडियो नहीं है।</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>सभी ट्रैक का उनके टाइमलाइन स्तरों पर एक मिक्स भी जोड़ें</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>ट्रांसक्रिप्ट से सबटाइटल</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>सबटाइटल जोड़ने के लिए मीडिया को ट्रांसक्राइब करें।</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>सबटाइटल को एक्सपोर्ट की गई फ़ाइल में डालें</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>सबटाइटल फ़ाइल</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip सबटाइटल (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT सबटाइटल (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>सबटाइटल सहेजें</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>सबटाइटल %1 में सहेजे गए</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>दूसरे एडिटर के लिए टाइमलाइन</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>खाली जगहें हटाएँ</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>टाइमलाइन फ़ाइल</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>टाइमलाइन का नाम</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>टाइमलाइन लिखें</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>तैयारी हो रही है…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 में एक्सपोर्ट किया गया</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>फ़ोल्डर दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>जोड़ी गई %1 फ़ाइलें चुने गए ट्रैक के साथ एक फ़ाइल के रूप में एक्सपोर्ट होती हैं, इसलिए जोड़ के लिए “रखे गए हर हिस्से के लिए एक फ़ाइल”, मिक्स और एम्बेड किए गए सबटाइटल उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>ठीक उसी फ़्रेम पर काटता है और हर कट के आसपास के कुछ ही फ़्रेम को स्रोत के कोडेक से फिर से एन्कोड करता है।</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>सबसे तेज़, बिना किसी री-एन्कोडिंग के। रखा गया हर फ़्रेम बना रहता है: कट अपने अंदर के केवल पूरे चित्र समूह हटाता है, इसलिए चित्र समूह से छोटा कट बना रहता है।</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>यह मोड स्रोत का कोडेक रखता है। कोई दूसरा लिखने के लिए “फिर से एन्कोड करें” चुनें।</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>मौजूदा फ़ाइल बदलें?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>मौजूदा फ़ाइलें बदलें?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 पहले से मौजूद है। क्या इसे एक्सपोर्ट से बदलें?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>और %1 अन्य</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>ये %1 फ़ाइलें पहले से मौजूद हैं:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>क्या इन्हें एक्सपोर्ट से बदलें?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 फ़ाइलें %2 में एक्सपोर्ट की गईं: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>ऑडियो फ़ाइल में सबटाइटल नहीं होते।</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>यहाँ कोई फ़ाइल मैनेजर नहीं खुल सका। एक्सपोर्ट %1 में है।</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>सबटाइटल ट्रैक %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 या AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>VP9 या AV1 के साथ “फिर से एन्कोड करें” चुनें, या MP4 या MKV जैसा कोई दूसरा फ़ॉर्मैट चुनें।</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>एन्कोडर के रूप में VP9 या AV1 चुनें।</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>MPEG-2 के साथ “फिर से एन्कोड करें” चुनें, या MP4 या MKV जैसा कोई दूसरा फ़ॉर्मैट चुनें।</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>एन्कोडर के रूप में MPEG-2 चुनें।</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 फ़ोल्डर नहीं है। एक्सपोर्ट फ़ाइल के लिए कोई मौजूदा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>फ़ोल्डर %1 मौजूद नहीं है। एक्सपोर्ट फ़ाइल के लिए कोई मौजूदा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 में केवल %2 वीडियो रह सकता है; फिर से एन्कोड करने पर %3 लिखा जाएगा। %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 में केवल %2 वीडियो रह सकता है, और “%3” स्रोत का %4 वीडियो रखता है। %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“केवल कीफ़्रेम” हर रखा गया फ़्रेम रखता है, इसलिए जिस 1 कट के भीतर चित्रों का कोई पूरा समूह नहीं है, वह एक्सपोर्ट में रहता है (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“केवल कीफ़्रेम” हर रखा गया फ़्रेम रखता है, इसलिए जिन %1 कट के भीतर चित्रों का कोई पूरा समूह नहीं है, वे एक्सपोर्ट में रहते हैं (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; हर फ़ाइल अपने हिस्से के आसपास के कीफ़्रेम तक जाती है, इसलिए फ़ाइलें संपादन से %1 लंबी हैं</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; बाकी कट के सिरे कीफ़्रेम पर होने से एक्सपोर्ट संपादन से %1 लंबा है</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>। सटीक फ़्रेम पर काटने के लिए “Splicora (गुणवत्ता बनाए रखें)” चुनें।</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI प्रदर्शन समय नहीं रखता: स्रोत के B-फ़्रेम कॉपी होने पर प्लेयर में आवाज़ चित्र से कुछ फ़्रेम आगे चलती है। आवाज़ को तालमेल में रखने के लिए MKV, MP4 या MOV चुनें।</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>इस फ़ाइल का वीडियो किसी भी मोड में नहीं काटा जा सकता: इसके चित्र जिस क्रम में सहेजे गए हैं उससे अलग क्रम में दिखाए जाते हैं, और फ़ाइल उन्हें प्रदर्शन समय नहीं देती। आवाज़ एक्सपोर्ट करने के लिए केवल-ऑडियो फ़ॉर्मैट (जैसे WAV या MP3) चुनें, या फ़ाइल को किसी दूसरे प्रोग्राम से एक बार फिर से एन्कोड करें ताकि उसे प्रदर्शन समय मिलें, और वह फ़ाइल खोलें।</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>जोड़ हर मोड में सटीक फ़्रेम पर काटता है: “केवल कीफ़्रेम” के साथ भी कोई कट नहीं रहता, और हर कट के पास के चित्र फिर से एन्कोड होते हैं।</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>फिर से एन्कोड किए फ़्रेम: %1 · कॉपी किए पैकेट: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>धन्यवाद। आपका संदेश भेज दिया गया।</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>संदेश नहीं भेजा जा सका: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>कुछ काम नहीं कर रहा</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>कोई सुझाव या इच्छा</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>एक सवाल</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>कुछ और</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>क्या हुआ, या आप क्या चाहते हैं?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>जवाब के लिए ईमेल पता (वैकल्पिक)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>यह ईमेल पता नहीं लगता।</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>फ़्रेम %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>चुनें कि बोली कहाँ पहचानी जाए।
“इसी कंप्यूटर पर” पूरी तरह स्थानीय है; ट्रांसक्रिप्शन पूरी तरह आपके अपने कंप्यूटर पर होता है।</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>समझ गया</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 को जोड़ा नहीं जा सकता: यह एक स्थिर चित्र है, और केवल वीडियो और ऑडियो रिकॉर्डिंग जोड़ी जा सकती हैं</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 को जोड़ा नहीं जा सकता: इसमें कोई ऐसा वीडियो या ऑडियो नहीं है जिसकी कोई अवधि हो</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1 को जोड़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 को जोड़ा नहीं जा सकता: वीडियो कोडेक %2, %3 से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 को जोड़ा नहीं जा सकता: रिज़ॉल्यूशन %2, %3 से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 को जोड़ा नहीं जा सकता: पिक्सेल फ़ॉर्मेट %2, %3 से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 को जोड़ा नहीं जा सकता: वीडियो कोडेक का कॉन्फ़िगरेशन पहली फ़ाइल के कॉन्फ़िगरेशन से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 को जोड़ा नहीं जा सकता: टाइम बेस %2 इसकी फ़्रेम दर %3 को व्यक्त नहीं कर सकता</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 को जोड़ा नहीं जा सकता: ऑडियो ट्रैक %2 का कोडेक %3, %4 से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 को जोड़ा नहीं जा सकता: ऑडियो ट्रैक %2 की सैंपल दर %3 Hz, %4 Hz से अलग है</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 को जोड़ा नहीं जा सकता: ऑडियो ट्रैक %2 के चैनलों की संख्या %3, %4 से अलग है</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>स्वीडिश</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>डेनिश</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>नॉर्वेजियन</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>फ़िनिश</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>स्लोवाक</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>हंगेरियन</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>रोमानियाई</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>क्रोएशियाई</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>स्लोवेनियाई</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>यूनानी</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>यूक्रेनी</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>बल्गेरियाई</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>हिब्रू</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>थाई</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>वियतनामी</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>इंडोनेशियाई</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>मीडिया फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>मीडिया नहीं खोला जा सका</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 खाली है: इसमें न वीडियो है न ऑडियो।</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 वीडियो या ऑडियो फ़ाइल नहीं है, या यह क्षतिग्रस्त है।</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 अब वहाँ नहीं है: इसे हटाया या मिटाया गया है। इसे चलाना और एक्सपोर्ट करना जारी रखने के लिए इसे वापस रखें।</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>मीडिया फ़ाइल नहीं मिली: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 प्रोजेक्ट की मीडिया फ़ाइल नहीं है: %2।</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 एक उपशीर्षक फ़ाइल है, वीडियो या ऑडियो फ़ाइल नहीं: इसे मीडिया के रूप में नहीं खोला जा सकता।</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 खोले जाने के बाद बदल गई है: उसकी जगह कोई दूसरी फ़ाइल रख दी गई। इसे चलाना और निर्यात करना जारी रखने के लिए फिर से खोलें।</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. फ़ाइल जोड़ दी गई: इन्हें जोड़ने के लिए एक्सपोर्ट में “फिर से एन्कोड करें” चुनें।</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>%1 में नहीं लिखा जा सकता: अनुमति नहीं है</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>अगर समस्या बनी रहे, तो %1 पर बग रिपोर्ट भेजें</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>प्रोजेक्ट सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>नेटवर्क त्रुटि: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>होस्ट का पता नहीं चल सका: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>वाणी पहचान विफल रही: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: अनुमति नहीं है</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>मिक्स का प्रारूप</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>अपना</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>कोडेक</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>सैंपल दर</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>चैनल</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>बिट दर</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>कोई मीडिया नहीं</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>केवल ऑडियो</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>चित्र लोड हो रहा है…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(की)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>प्रोजेक्ट लोड नहीं हो सका: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>आपको इसे पढ़ने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>इसे पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>यह प्रोजेक्ट फ़ाइल नहीं है: इसकी सामग्री JSON नहीं है</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>यह इस प्रोग्राम की प्रोजेक्ट फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>इसे प्रोग्राम के नए संस्करण से सहेजा गया था (प्रोजेक्ट संस्करण %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>इसका प्रोजेक्ट संस्करण %1 यह संस्करण नहीं पढ़ सकता</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>हाल के प्रोजेक्ट</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>सूची साफ़ करें</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>सभी हाल के प्रोजेक्ट भूल जाएँ (फ़ाइलें बनी रहेंगी)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>सूची से हटाएँ</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>रिकॉर्डिंग ठीक करें</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>जो रिकॉर्डिंग पूरी होने से पहले रुक गई, उसमें वह इंडेक्स नहीं होता जिसकी प्लेयर को ज़रूरत होती है। उसी कैमरे और सेटिंग्स से बनी एक छोटी रिकॉर्डिंग की मदद से मरम्मत इसे फिर से बना सकती है।</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>ख़राब फ़ाइल</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>वीडियो फ़ाइलें (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>केवल MP4, MOV और M4V रिकॉर्डिंग की मरम्मत हो सकती है: इनमें से एक चुनें।</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>संदर्भ उसी कैमरे की MP4, MOV या M4V रिकॉर्डिंग होनी चाहिए।</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>संदर्भ रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>संदर्भ में एक ऑडियो ट्रैक है।</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>संदर्भ में %1 ऑडियो ट्रैक हैं।</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>ठीक की गई फ़ाइल इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>ठीक की गई फ़ाइल को नए नाम से सहेजना ज़रूरी है, ख़राब फ़ाइल या संदर्भ फ़ाइल के ऊपर नहीं।</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>ठीक की गई फ़ाइल %1 में सहेजी गई</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>ठीक करें</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>ठीक की गई फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>मरम्मत रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>रूप और भाषा</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>शुरुआत और गोपनीयता</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>प्रोग्राम शुरू होने पर अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>अनाम उपयोग आँकड़े भेजें</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>सुझाव दिखाएँ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>हार्डवेयर डिकोडिंग</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>फ़्रेम पट्टी में फ़्रेम के प्रकार दिखाएँ</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>टाइमकोड के पास फ़्रेम का प्रकार दिखाएँ</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>फ़्रेम पट्टी में हर तरफ़ दिखाए जाने वाले फ़्रेम</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>एक्सपोर्ट के बाद आँकड़े दिखाएँ</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>टेक्स्ट का आकार</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>टाइमस्टैम्प दिखाएँ</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>वक्ता बदलने पर चिह्न लगाएँ</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>शॉर्टकट सेट</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (आपका)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>बदलाव रीसेट करें</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>सेट हटाएँ</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>नए शॉर्टकट सेट का नाम</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>नए सेट के रूप में सहेजें</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>इस नाम से सेट नहीं सहेजा जा सकता।</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>नया शॉर्टकट दबाएँ, या पुराना रखने के लिए Escape दबाएँ।</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>कोई कुंजी दबाएँ…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्की</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरी</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>बहुत सघन</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>सघन</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>बहुत खुला</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>ट्रांसक्रिप्शन</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>सभी संकेत फिर से दिखाएँ</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>संकेत शुरू से दिखाएँ, बंद किए गए भी</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (बदला गया)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>ट्रांसक्रिप्ट में जो चुना गया है उसे टाइमलाइन पर चुनें</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>चयन में उसके शब्दों के बीच के विराम शामिल होते हैं</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>बंद (सॉफ़्टवेयर डिकोडिंग)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>स्वतः (हार्डवेयर को प्राथमिकता)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>चलाएँ / पॉज़ करें</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>एक कदम पीछे</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>एक कदम आगे</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>काफ़ी पीछे जाएँ</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>काफ़ी आगे जाएँ</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>तेज़ चलाएँ</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>धीमा चलाएँ</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>म्यूट / अनम्यूट करें</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>इन-पॉइंट लगाएँ</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>आउट-पॉइंट लगाएँ</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>प्लेहेड से पहले आउट-पॉइंट लगाएँ</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>शुरुआत तक चुनें</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>अंत तक चुनें</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>चयन काटें</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>केवल चयन रखें</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>चयन वापस लाएँ</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>चयन को लूप करें</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>लूप बंद करें</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>चयन को बीच में लाएँ</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>चयन हटाएँ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>प्रोजेक्ट सहेजें</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>प्रोजेक्ट इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>पूरी टाइमलाइन दिखाएँ</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>आख़िरी फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>प्लेहेड से पहले काटें</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>प्लेहेड के बाद काटें</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>सभी कट हटाएँ</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>कट उलटें</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>कट छोड़ना चालू / बंद</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>लूप चालू / बंद</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>मौन पहचानें और काटें</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>बिना बोली वाले हिस्से पहचानें और काटें</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>काले हिस्से दिखाएँ</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>काले फ़्रेम पहचानें और काटें</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>प्रोजेक्ट खोलें</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>रिकॉर्डिंग ठीक करें</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>मीडिया बंद करें</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>कट पेज दिखाएँ</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>ट्रांसक्राइब पेज दिखाएँ</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>संपादन का इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>पहचाने गए हिस्से और स्रोत फ़ाइलें दिखाएँ / छिपाएँ</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>फ़्रेम पट्टी दिखाएँ / छिपाएँ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>अभी अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>स्रोत फ़ाइलें</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>फ़ाइल जोड़ें…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>जोड़े गए एक्सपोर्ट के लिए इस फ़ाइल का फ़ॉर्मैट इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>जोड़ से हटाएँ</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>जोड़ में कोई फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>फ़ाइल नहीं जोड़ी जा सकी।</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>संपादन शुरू करने के लिए कोई रिकॉर्डिंग खोलें</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>कोई वीडियो या ऑडियो फ़ाइल इस विंडो में कहीं भी छोड़ें, या कोई फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>मीडिया फ़ाइल खोलें…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>प्रोजेक्ट खोलें…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>मौन की सीमा चुनें</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>रेखा से नीचे का सब कुछ मौन माना जाता है।</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>ऑडियो अभी तैयार नहीं है</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>यह सीमा इस्तेमाल करें</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>स्वतः</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (लॉसलेस)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (असंपीड़ित)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>मोनो</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>स्टीरियो</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>5.1 सराउंड</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>ऑडियो लोड हो रहा है %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>ऑडियो लोड हो रहा है</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>कोई ऑडियो ट्रैक नहीं</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>कोई मीडिया नहीं</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>ट्रैक का नाम</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>ट्रैक अनम्यूट करें</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>ट्रैक म्यूट करें</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>ट्रैक फैलाएँ</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>ट्रैक समेटें</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>ट्रैक %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>सबटाइटल सहेजें</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip सबटाइटल (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT सबटाइटल (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>सबटाइटल %1 में सहेजे गए</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>पहचान का तरीका</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>इसी कंप्यूटर पर</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>ग्राफ़िक्स कार्ड इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>सेवा</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>भराव वाले शब्द रखें (अं, उम)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>लागत का अनुमान लगाएँ</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>बोली मापी जा रही है…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%2 बोली के लिए %1 क्रेडिट</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>अपने-आप पहचानें</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>वक्ता बदलने पर चिह्न लगाएँ</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>मॉडल डाउनलोड करें</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>फिर से ट्रांसक्राइब करें</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>ट्रांसक्राइब</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>बोली खोजी जा रही है…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>चुने गए ट्रैक में कोई बोली नहीं मिली।</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>विराम काटें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>लंबे (4 सेकंड और अधिक)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>छोटे</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>अनुवाद करें</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>सबटाइटल के रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>एक्सपोर्ट किए गए वीडियो में सबटाइटल डालें</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>ट्रांसक्रिप्ट में खोजें</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>कोई मिलान नहीं</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>चयन पर बटन</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>ट्रांसक्रिप्ट</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>कट</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>वापस लाएँ</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>पहचान होते ही ट्रांसक्रिप्ट यहाँ दिखेगा।</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>अभी कोई ट्रांसक्रिप्ट नहीं है। बाईं ओर सेटिंग्स चुनें और ट्रांसक्राइब दबाएँ।</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>किसी वाक्य के बारे में तय करने के लिए कर्सर उस वाक्य में रखें।</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>वाक्य %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>कटा हुआ</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>रखा गया</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>तय नहीं</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>वाक्य काटें</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>वाक्य रखें</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>फ़ैसला हटाएँ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>इस मॉडल को मॉडल फ़ोल्डर में फ़ाइल %1 चाहिए, वाणी पहचान को फ़ाइल %2:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>मॉडल फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>अनुवाद विफल: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>फिर से पहचानें</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>इस वाक्य की वाणी एक बार फिर पहचानें; नया पाठ ट्रांसक्रिप्ट में जुड़ जाता है</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>बोली को मापा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>ट्रैक %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>यहाँ कोई फ़ाइल मैनेजर नहीं खुल सका। फ़ोल्डर का पाथ ऊपर है: उसे कॉपी करने के लिए चुनें।</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>ट्रांसक्रिप्ट में 4 सेकंड या उससे लंबा कोई विराम नहीं है।</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>ट्रांसक्रिप्ट में कोई छोटा विराम नहीं है।</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>ट्रांसक्रिप्ट में कोई विराम नहीं है।</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>ट्रांसक्रिप्ट बदलें?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>नया ट्रांसक्रिप्ट पहचाने जाते ही इसकी जगह ले लेगा, और इसके वाक्यों के बारे में लिए गए निर्णय भी इसके साथ चले जाएँगे। कट बने रहेंगे, और पूर्ववत करें इस ट्रांसक्रिप्ट को वापस ले आता है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>मॉडल डाउनलोड करना होगा। आकार: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>ट्रांसक्रिप्शन मॉडल डाउनलोड हो रहा है...
ऐसा केवल किसी मॉडल के पहली बार उपयोग पर होता है।</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>ट्रांसक्राइब करने के लिए कोई ऑडियो ट्रैक चुनें।</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>ट्रांसक्रिप्शन के लिए कोई ऑडियो उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>कोई बोली नहीं पहचानी गई</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>डाउनलोड विफल: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>इस वाक्य में कुछ भी पहचाना नहीं गया</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>वाणी मॉडल</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>यहाँ से डाउनलोड करें</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>सार्वजनिक मॉडल भंडार, नहीं तो Vellaro सर्वर</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro सर्वर, नहीं तो सार्वजनिक मॉडल भंडार</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>उपशीर्षक</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>प्रति पंक्ति अधिकतम अक्षर</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>प्रति उपशीर्षक अधिकतम पंक्तियाँ</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>स्क्रीन पर सबसे लंबा समय</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>सेकंड</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>फ़्रेम %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>शुरुआत पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>पॉज़ करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>कट छोड़ें</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>लूप</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>अनम्यूट करें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>म्यूट करें</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>प्रीव्यू वॉल्यूम %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>चलाते समय कटे हुए हिस्से छोड़ दें</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>लूप की सीमा को बार-बार चलाएँ</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>संपादन इतिहास</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>अभी पूर्ववत करने के लिए कुछ नहीं है</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>मूल (कोई संपादन नहीं)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>विश्लेषण के कट</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>मौन काटें</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>काले फ़्रेम काटें</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>बिना वाणी वाले हिस्से काटें</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>सभी विराम काटें</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>लंबे विराम काटें</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>छोटे विराम काटें</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>कट जोड़ें</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>कट हटाएँ</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 कट</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 कट</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 साफ़ करें</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>अचयनित भाग काटें</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>चयन का कट हटाएँ</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>आप नवीनतम संस्करण (%1) इस्तेमाल कर रहे हैं।</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>संस्करण %1 उपलब्ध है। आपके पास %2 है।</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>नया क्या है, छिपाएँ</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>नया क्या है</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट जाँचे जा रहे हैं…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>अपडेट की जाँच का कोई उत्तर नहीं मिला। बाद में फिर से कोशिश करें।</translation>
    </message>
</context>
</TS>
