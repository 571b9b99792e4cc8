<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (คงคุณภาพ)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>เฉพาะคีย์เฟรม</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>เข้ารหัสใหม่</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>แยกไม่ออก</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>เกือบไม่สูญเสีย</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ไม่สูญเสีย</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>อัตโนมัติ (ตามต้นฉบับ)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>การตั้งค่าที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>แทร็กเสียง %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>คลิกแล้วลากบนรูปคลื่นเพื่อเลือกช่วง</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>คลิก ตัด เพื่อนำช่วงที่เลือกออกจากผลลัพธ์</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>ใช้ ยกเลิกการตัด เพื่อกู้คืนส่วนที่คุณตัดไป</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>คลิกแล้วลากบนส่วนสีดำหรือสีขาวเพื่อเลือกส่วนเหล่านั้น</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>ลองใช้การตรวจหาช่วงที่ไม่มีเสียงพูดเพื่อตัดส่วนที่เงียบโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>ใช้ตัวเลือกแบบภาพเพื่อตั้งค่าระดับความเงียบ</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>เปิดตัวเลือกนี้เพื่อแทนที่การตัดที่มีอยู่ด้วยผลที่ตรวจพบ</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>คลิกเพื่อวิเคราะห์และตัดช่วงที่ไม่มีเสียงพูด</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>เปิดตัวเลือกนี้เพื่อข้ามช่วงที่ถูกตัดระหว่างเล่น</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>กดเล่นเพื่อดูตัวอย่างว่าวิดีโอของคุณจะเป็นอย่างไรหลังส่งออก</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>ดูและเลื่อนไปมาในประวัติการแก้ไขของคุณได้ที่นี่</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>ซูมเข้าเพื่อแก้ไขรูปคลื่นได้อย่างแม่นยำ</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>ลากที่จับนี้เพื่อเลื่อนไปตามไทม์ไลน์</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>ขณะที่ตั้งค่าลูปไว้ การเล่นจะวนซ้ำช่วงลูปไปเรื่อย ๆ กดที่นี่เพื่อปิดลูป</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>คลิก ส่งออก เพื่อบันทึกวิดีโอที่แก้ไขแล้ว</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>โดยค่าเริ่มต้น ผลลัพธ์จะถูกเก็บไว้ข้างไฟล์ต้นฉบับ โดยเติม &apos;_edited&apos; ต่อท้ายชื่อไฟล์ คุณเปลี่ยนตำแหน่งไฟล์ผลลัพธ์ได้ที่นี่</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>การตั้งค่าเริ่มต้นมักใช้ได้ดีอยู่แล้ว กดที่นี่เพื่อเริ่มส่งออก</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>คุณยังส่งออกไทม์ไลน์ที่แก้ไขแล้วไปยังโปรแกรมตัดต่ออื่น เช่น DaVinci Resolve หรือ FCP ได้โดยตรง</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>ใช้แท็บ ถอดเสียง เพื่อแปลงเสียงพูดเป็นข้อความ</translation>
    </message>
    <message>
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>เลือกเอนจินถอดเสียงตามภาษาของเนื้อหาของคุณ
ภาษาอังกฤษและหลายภาษาทำงานในเครื่องทั้งหมด การถอดเสียงเกิดขึ้นบนคอมพิวเตอร์ของคุณเองทั้งหมด</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>เลือกภาษาที่พูดในวิดีโอของคุณ</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>ต้องดาวน์โหลดแต่ละโมเดลก่อนจึงจะใช้งานได้
จัดการโมเดลที่ดาวน์โหลดแล้วได้ในแผงการตั้งค่า</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>คลิกเพื่อเริ่มถอดเสียงวิดีโอของคุณ</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>เลือกคำในบทถอดเสียงเพื่อทำเครื่องหมายช่วงที่จะตัด</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>ใช้สวิตช์เหล่านี้เพื่อปรับแต่งหน้าจอบทถอดเสียง สวิตช์นี้จะปิดปุ่มควบคุมแบบป๊อปอัปเมื่อเลือกข้อความ</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>กำหนดว่าจะแสดงแผงใดบ้างในแต่ละพื้นที่ทำงาน</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>คลิกที่เฟรมเพื่อข้ามไปยังเฟรมที่ต้องการได้อย่างแม่นยำ</translation>
    </message>
</context>
</TS>
