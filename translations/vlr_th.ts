<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>ไม่พบส่วนที่จะตัด</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>ตัดแล้ว 1 ช่วง</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>ตัดแล้ว %1 ช่วง</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>การตรวจหา</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>ความเงียบ</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>ไม่มีเสียงพูด</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>เฟรมสีดำ</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>แทร็ก</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>ระดับเกณฑ์</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>เลือก…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>เก็บไว้ก่อนเสียง</translation>
    </message>
    <message>
        <source>s</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>เก็บไว้หลังเสียง</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>ความเงียบสั้นที่สุดที่จะตัด</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>เสียงสั้นที่สุดที่จะเก็บไว้</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>แทนที่การตัดที่มีอยู่</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>ตรวจหาและตัดความเงียบ</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>ความไวต่อเสียงพูด</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>เสียงพูดสั้นที่สุด</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>ช่วงหยุดสั้นที่สุดที่จะตัด</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>เก็บไว้ก่อนเสียงพูด</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>เก็บไว้หลังเสียงพูด</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>ตรวจหาและตัดส่วนที่ไม่มีเสียงพูด</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>ความสว่างเฉลี่ยไม่เกิน</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>พิกเซลที่สว่างที่สุดไม่เกิน</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>ช่วงสีดำสั้นที่สุด</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>แสดงส่วนสีดำและส่วนที่มีภาพบนไทม์ไลน์</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>ตรวจหาและตัดเฟรมสีดำ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>แสดงช่วงสีดำ</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>ค้นหาช่วงสีดำและแสดงบนไทม์ไลน์โดยไม่ตัด</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>ไม่พบช่วงสีดำ</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>แสดงช่วงสีดำ 1 ช่วงบนไทม์ไลน์</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>แสดงช่วงสีดำ %1 ช่วงบนไทม์ไลน์</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>ถอดเสียง</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>ไม่สามารถเปิด %1 ได้: ไม่มีไฟล์นี้หรืออ่านไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>บันทึกโปรเจกต์ไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>ไฟล์สื่อ…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>โปรเจกต์…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>บันทึกเป็น…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>เลิกทำ %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>ทำซ้ำ %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>ผลการตรวจหาและไฟล์ต้นฉบับ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>วางเพื่อเปิด</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>เปิดไฟล์สื่อ</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>ไฟล์สื่อ (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>เปิดโปรเจกต์</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>โปรเจกต์ (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>บันทึกโปรเจกต์</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>ยังไม่ได้บันทึกโปรเจกต์</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>บันทึกการเปลี่ยนแปลงของโปรเจกต์นี้หรือไม่</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>การแก้ไข %1 ของคุณยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>ไม่สามารถเปิดไฟล์บันทึกนี้ได้</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 ไม่มีดัชนี ซึ่งเกิดขึ้นเมื่อการบันทึกหยุดลงกะทันหัน สามารถซ่อมแซมได้ด้วยความช่วยเหลือของไฟล์บันทึกอื่นที่ถ่ายด้วยกล้องหรือโปรแกรมเดียวกัน</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>ซ่อมแซม…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>แถบเฟรม</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>ซ่อมแซมการบันทึก…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>ไม่สามารถเปิด %1 ได้: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>ไฟล์สื่อหายไป</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>ตรวจหาอัปเดตเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>ยินดีต้อนรับสู่ Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>มีสองตัวเลือกก่อนเริ่มใช้งาน คุณเปลี่ยนทั้งสองอย่างได้ภายหลังในการตั้งค่า</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>ตรวจหาอัปเดตเมื่อโปรแกรมเริ่มทำงาน</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>ส่งสถิติการใช้งานแบบไม่ระบุตัวตน</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>ไม่พบอุปกรณ์เสียง: การเล่นจะไม่มีเสียง</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>บันทึกโปรเจกต์ด้วยชื่ออื่น</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>ประวัติการแก้ไข</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>เลือกแผงที่จะแสดง</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>ส่งออกงานตัดต่อ</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>วิธีใช้และการอัปเดต</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>กำลังส่งออกอยู่</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>กำลังซ่อมแซมอยู่</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>กำลังถอดเสียงอยู่</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>หยุดงานที่กำลังทำอยู่หรือไม่</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>การดำเนินการต่อจะหยุดงานนั้น และส่วนที่ยังทำไม่เสร็จจะหายไป</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>หยุดและดำเนินการต่อ</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>ไม่พบไฟล์สื่อของโปรเจกต์</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>ไฟล์ที่เลือกไม่ใช่ไฟล์สื่อของโปรเจกต์: %1</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 ไม่อยู่ที่นั่น: ถูกย้าย เปลี่ยนชื่อ หรือลบไป</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>ค้นหาไฟล์เพื่อเปิดโปรเจกต์ด้วยไฟล์นั้น</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>ค้นหา…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>ค้นหา %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>ไฟล์สื่อมีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>เปิดอีกครั้ง</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>ไฟล์โปรเจกต์มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 ถูกบันทึกโดยหน้าต่างหรือโปรแกรมอื่นหลังจากเปิดที่นี่ การเขียนทับจะแทนที่สิ่งที่บันทึกไว้ที่นั่น</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>เขียนทับ</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>ไม่รวมในภาพ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>แสดงในตัวอย่าง</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>ทั้งภาพ</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>ตรวจทั้งภาพอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>ล้างคำถอดเสียง</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>ล้างคำถอดเสียงหรือไม่</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>คำถอดเสียงทั้งหมดจะถูกลบและเรียกคืนด้วยเลิกทำไม่ได้ การตัดที่ทำจากคำถอดเสียงยังคงอยู่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>กำหนดจุดเริ่ม</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>กำหนดจุดสิ้นสุด</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>ส่วนที่เลือก %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>ไม่มีส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>เก็บไว้เฉพาะส่วนนี้</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>ยกเลิกการตัด</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>เล่นวนส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>ตัดก่อนหัวเล่น</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>ตัดหลังหัวเล่น</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>ล้างการตัด</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ซูมออก</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ซูมเข้า</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>พอดี</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>ตัดทุกอย่างก่อนหัวเล่น</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>ตัดทุกอย่างหลังหัวเล่น</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>เอาการตัดทั้งหมดออก</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>กลับด้านการตัด</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>เก็บส่วนที่ตัดและตัดส่วนที่เก็บ</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>แสดงไทม์ไลน์ทั้งหมด</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>คำสั่งตัดเพิ่มเติม</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>เลิกทำ %1 แล้ว</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>ทำซ้ำ %1 แล้ว</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>กลุ่มภาพ</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>คีย์เฟรม</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>การเลื่อนหัวเล่น</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ก้าว</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>กระโดด</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>กระโดดไกล</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>ไทม์ไลน์</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>ความสูงแทร็ก</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>พิกเซล</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>เลือกเส้นทางของไฟล์ที่จะส่งออก</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>เส้นทางเอาต์พุตต้องมีนามสกุลไฟล์ (เช่น .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>ไฟล์เอาต์พุตเป็นหนึ่งในไฟล์ต้นฉบับ เลือกเส้นทางอื่นสำหรับไฟล์ที่จะส่งออก</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>ทำเครื่องหมายส่วนที่จะเก็บไว้อย่างน้อยหนึ่งส่วน</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>โหมดหนึ่งไฟล์ต่อส่วนต้องมี “#” ในเส้นทางไฟล์ ซึ่งจะถูกแทนที่ด้วยหมายเลขส่วน (เช่น output_#.mp4 → output_1.mp4, output_2.mp4)</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>ยกเลิกการส่งออกแล้ว</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>ชื่อของการตั้งค่านี้</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>บันทึกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>ลบพรีเซ็ต</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>เอาต์พุต</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>วิดีโอ MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>วิดีโอ QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>วิดีโอ Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>วิดีโอ WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>วิดีโอ AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>วิดีโอ MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>สตรีมการส่ง MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>เสียง AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>เสียง MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>เสียง FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>เสียง Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>เสียง Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>เสียง WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>หนึ่งไฟล์ต่อส่วนที่เก็บไว้</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>ความยาวหลังตัด: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>เข้ารหัสวิดีโอใหม่ทั้งหมด</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>ตัวเข้ารหัส</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>ไฟล์นี้ไม่มีเสียง</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>เพิ่มเสียงผสมของทุกแทร็กตามระดับบนไทม์ไลน์ด้วย</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>คำบรรยายจากบทถอดเสียง</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>ถอดเสียงสื่อก่อนเพื่อเพิ่มคำบรรยาย</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>ฝังคำบรรยายลงในไฟล์ที่ส่งออก</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>ไฟล์คำบรรยาย</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>คำบรรยาย SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>คำบรรยาย WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>บันทึกคำบรรยาย</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>บันทึกคำบรรยายไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>ไทม์ไลน์สำหรับโปรแกรมตัดต่ออื่น</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>ปิดช่องว่าง</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>ไฟล์ไทม์ไลน์</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>ชื่อไทม์ไลน์</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>เขียนไทม์ไลน์</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>กำลังเตรียม…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>ส่งออกไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>แสดงโฟลเดอร์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>ไฟล์ที่รวมกัน %1 ไฟล์จะถูกส่งออกเป็นไฟล์เดียวพร้อมแทร็กที่เลือก ดังนั้น “หนึ่งไฟล์ต่อส่วนที่เก็บไว้” เสียงผสม และคำบรรยายแบบฝังจึงใช้กับการรวมไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>ตัดตรงเฟรมพอดีและเข้ารหัสใหม่เฉพาะไม่กี่เฟรมรอบแต่ละจุดตัด ด้วยตัวแปลงสัญญาณของต้นฉบับ</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>เร็วที่สุด ไม่มีการเข้ารหัสใหม่เลย ทุกเฟรมที่เก็บไว้ยังคงอยู่: การตัดจะลบเฉพาะกลุ่มภาพทั้งกลุ่มที่อยู่ภายใน ดังนั้นการตัดที่สั้นกว่ากลุ่มภาพจะยังคงอยู่</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>โหมดนี้คงตัวแปลงสัญญาณของต้นฉบับไว้ เลือก “เข้ารหัสใหม่” เพื่อเขียนด้วยตัวอื่น</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>แทนที่ไฟล์ที่มีอยู่หรือไม่</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>แทนที่ไฟล์ที่มีอยู่หรือไม่</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 มีอยู่แล้ว แทนที่ด้วยไฟล์ที่ส่งออกหรือไม่</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>และอีก %1 ไฟล์</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>ไฟล์ %1 ไฟล์เหล่านี้มีอยู่แล้ว:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>แทนที่ด้วยไฟล์ที่ส่งออกหรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>ส่งออก %1 ไฟล์ไปที่ %2 แล้ว: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>ไฟล์เสียงไม่มีคำบรรยาย</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>ไม่สามารถเปิดตัวจัดการไฟล์ที่นี่ได้ ไฟล์ที่ส่งออกอยู่ใน %1</translation>
    </message>
</context>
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
    <message>
        <source>Subtitle Track %1</source>
        <translation>แทร็กคำบรรยาย %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 หรือ AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>เลือก “เข้ารหัสใหม่” ด้วย VP9 หรือ AV1 หรือเลือกรูปแบบอื่น เช่น MP4 หรือ MKV</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>เลือก VP9 หรือ AV1 เป็นตัวเข้ารหัส</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>เลือก “เข้ารหัสใหม่” ด้วย MPEG-2 หรือเลือกรูปแบบอื่น เช่น MP4 หรือ MKV</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>เลือก MPEG-2 เป็นตัวเข้ารหัส</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 ไม่ใช่โฟลเดอร์ เลือกโฟลเดอร์ที่มีอยู่สำหรับไฟล์ที่จะส่งออก</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>ไม่มีโฟลเดอร์ %1 เลือกโฟลเดอร์ที่มีอยู่สำหรับไฟล์ที่จะส่งออก</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 เก็บได้เฉพาะวิดีโอ %2 การเข้ารหัสใหม่จะเขียนเป็น %3 %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 เก็บได้เฉพาะวิดีโอ %2 และ “%3” คงวิดีโอ %4 ของต้นฉบับไว้ %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“เฉพาะคีย์เฟรม” เก็บทุกเฟรมที่เก็บไว้ ดังนั้นการตัด 1 ครั้งที่ไม่มีกลุ่มภาพเต็มกลุ่มอยู่ข้างในจึงยังคงอยู่ในไฟล์ส่งออก (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“เฉพาะคีย์เฟรม” เก็บทุกเฟรมที่เก็บไว้ ดังนั้นการตัด %1 ครั้งที่ไม่มีกลุ่มภาพเต็มกลุ่มอยู่ข้างในจึงยังคงอยู่ในไฟล์ส่งออก (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; แต่ละไฟล์ยาวไปถึงคีย์เฟรมรอบส่วนของตน ไฟล์จึงยาวกว่างานตัดต่อ %1</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; เมื่อปลายของการตัดอื่น ๆ อยู่ที่คีย์เฟรม ไฟล์ส่งออกจึงยาวกว่างานตัดต่อ %1</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation> เลือก “Splicora (คงคุณภาพ)” เพื่อตัดที่เฟรมตรงตำแหน่ง</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI ไม่เก็บเวลาแสดงผล เมื่อคัดลอกเฟรม B ของต้นฉบับ เสียงในเครื่องเล่นจะนำหน้าภาพไปสองสามเฟรม เลือก MKV, MP4 หรือ MOV เพื่อให้เสียงตรงกับภาพ</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>วิดีโอของไฟล์นี้ตัดไม่ได้ในทุกโหมด เพราะภาพแสดงในลำดับที่ต่างจากลำดับที่เก็บไว้ และไฟล์ไม่ได้กำหนดเวลาแสดงผลให้ภาพเหล่านั้น เลือกรูปแบบเสียงอย่างเดียว (เช่น WAV หรือ MP3) เพื่อส่งออกเสียง หรือเข้ารหัสไฟล์ใหม่หนึ่งครั้งด้วยโปรแกรมอื่นเพื่อให้มีเวลาแสดงผล แล้วเปิดไฟล์นั้น</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>การรวมไฟล์ตัดที่เฟรมตรงตำแหน่งในทุกโหมด แม้ใช้ “เฉพาะคีย์เฟรม” ก็ไม่มีการตัดใดค้างอยู่ และภาพข้างการตัดแต่ละจุดจะถูกเข้ารหัสใหม่</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>เฟรมที่เข้ารหัสใหม่: %1 · แพ็กเก็ตที่คัดลอก: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>ขอบคุณ ส่งข้อความของคุณแล้ว</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>ไม่สามารถส่งข้อความได้: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>มีบางอย่างใช้งานไม่ได้</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>ไอเดียหรือสิ่งที่อยากได้</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>คำถาม</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>เรื่องอื่น</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>เกิดอะไรขึ้น หรือคุณต้องการอะไร</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>ที่อยู่อีเมลสำหรับการตอบกลับ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>ข้อความนี้ดูไม่เหมือนที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>กำลังส่ง…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>เฟรม %1</translation>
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
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>เลือกว่าจะรู้จำเสียงพูดที่ใด
“บนคอมพิวเตอร์เครื่องนี้” ทำงานภายในเครื่องทั้งหมด การถอดเสียงเกิดขึ้นบนคอมพิวเตอร์ของคุณเองทั้งหมด</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>เข้าใจแล้ว</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>รวม %1 ไม่ได้: เป็นภาพนิ่ง และรวมได้เฉพาะการบันทึกวิดีโอและเสียงเท่านั้น</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>รวม %1 ไม่ได้: ไม่มีวิดีโอหรือเสียงที่มีความยาว</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>รวม %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>รวม %1 ไม่ได้: ตัวแปลงสัญญาณวิดีโอ %2 ต่างจาก %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>รวม %1 ไม่ได้: ความละเอียด %2 ต่างจาก %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>รวม %1 ไม่ได้: รูปแบบพิกเซล %2 ต่างจาก %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>รวม %1 ไม่ได้: การกำหนดค่าตัวแปลงสัญญาณวิดีโอต่างจากของไฟล์แรก</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>รวม %1 ไม่ได้: ฐานเวลา %2 แสดงอัตราเฟรม %3 ของไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>รวม %1 ไม่ได้: ตัวแปลงสัญญาณ %3 ของแทร็กเสียง %2 ต่างจาก %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>รวม %1 ไม่ได้: อัตราสุ่มตัวอย่างของแทร็กเสียง %2 (%3 Hz) ต่างจาก %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>รวม %1 ไม่ได้: จำนวนช่องเสียงของแทร็กเสียง %2 (%3) ต่างจาก %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ภาษาเยอรมัน</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>ภาษาสเปน</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>ภาษาอิตาลี</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ภาษาโปรตุเกส</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>ภาษาดัตช์</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>ภาษาสวีเดน</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>ภาษาเดนมาร์ก</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ภาษานอร์เวย์</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>ภาษาฟินแลนด์</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ภาษาโปแลนด์</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>ภาษาเช็ก</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>ภาษาสโลวัก</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ภาษาฮังการี</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ภาษาโรมาเนีย</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>ภาษาโครเอเชีย</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>ภาษาสโลวีเนีย</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ภาษากรีก</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ภาษาตุรกี</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ภาษายูเครน</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ภาษาบัลแกเรีย</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ภาษาอาหรับ</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ภาษาฮีบรู</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ภาษาฮินดี</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ภาษาเวียดนาม</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>ภาษาอินโดนีเซีย</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ภาษาญี่ปุ่น</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>ภาษาเกาหลี</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>ภาษาจีน</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>หาไฟล์สื่อไม่พบ</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>เปิดสื่อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 ว่างเปล่า: ไม่มีทั้งวิดีโอและเสียง</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 ไม่ใช่ไฟล์วิดีโอหรือเสียง หรือไฟล์เสียหาย</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 ไม่อยู่ที่เดิมแล้ว: ถูกย้ายหรือลบไป นำกลับมาไว้ที่เดิมเพื่อเล่นและส่งออกต่อ</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>ไม่พบไฟล์สื่อ: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 ไม่ใช่ไฟล์สื่อของโปรเจกต์: %2</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 เป็นไฟล์คำบรรยาย ไม่ใช่ไฟล์วิดีโอหรือเสียง: ไม่สามารถเปิดเป็นสื่อได้</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 เปลี่ยนไปหลังจากเปิด: มีไฟล์อื่นมาแทนที่ เปิดอีกครั้งเพื่อเล่นและส่งออกต่อ</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1 เพิ่มไฟล์แล้ว: เลือก “เข้ารหัสใหม่” ในการส่งออกเพื่อรวมไฟล์เข้าด้วยกัน</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>เขียนลงใน %1 ไม่ได้: ไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>หากปัญหายังคงอยู่ โปรดส่งรายงานข้อผิดพลาดไปที่ %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>บันทึกโปรเจกต์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ข้อผิดพลาดของเครือข่าย: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>ไม่พบโฮสต์: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>การตรวจจับเสียงพูดล้มเหลว: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: ไม่ได้รับอนุญาต</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>รูปแบบเสียงผสม</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>ตัวแปลงสัญญาณ</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>อัตราสุ่มตัวอย่าง</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>ช่องเสียง</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>อัตราบิต</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>เรียกดู…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>ไม่มีสื่อ</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>เสียงเท่านั้น</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>กำลังโหลดภาพ…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(คีย์)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>โหลดโปรเจกต์ไม่สำเร็จ: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ไม่มีไฟล์นี้อยู่</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>เป็นโฟลเดอร์</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>คุณไม่มีสิทธิ์อ่านไฟล์นี้</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ไม่สามารถอ่านไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>ไม่ใช่ไฟล์โปรเจกต์: เนื้อหาไม่ใช่ JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>ไม่ใช่ไฟล์โปรเจกต์ของโปรแกรมนี้</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>ไฟล์ถูกบันทึกด้วยโปรแกรมรุ่นที่ใหม่กว่า (โปรเจกต์รุ่น %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>รุ่นนี้อ่านโปรเจกต์รุ่น %1 ไม่ได้</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>โครงการล่าสุด</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>ล้างรายการ</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>ลืมโครงการล่าสุดทั้งหมด (ไฟล์ยังอยู่)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>เอาออกจากรายการ</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>ซ่อมแซมไฟล์บันทึก</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>ไฟล์บันทึกที่หยุดก่อนเสร็จสมบูรณ์จะขาดดัชนีที่เครื่องเล่นต้องใช้ ไฟล์บันทึกสั้น ๆ ที่ถ่ายด้วยกล้องและการตั้งค่าเดียวกันจะช่วยให้การซ่อมแซมสร้างดัชนีขึ้นใหม่ได้</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>ไฟล์ที่เสียหาย</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>ไฟล์วิดีโอ (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>ซ่อมได้เฉพาะการบันทึก MP4, MOV และ M4V: เลือกไฟล์ชนิดนั้น</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>ไฟล์อ้างอิงต้องเป็นการบันทึก MP4, MOV หรือ M4V จากกล้องตัวเดียวกัน</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>ไฟล์บันทึกอ้างอิง</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>ไฟล์อ้างอิงมีแทร็กเสียงหนึ่งแทร็ก</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>ไฟล์อ้างอิงมีแทร็กเสียง %1 แทร็ก</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>บันทึกไฟล์ที่ซ่อมแล้วเป็น</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>ต้องบันทึกไฟล์ที่ซ่อมแล้วด้วยชื่อใหม่ ห้ามบันทึกทับไฟล์ที่เสียหายหรือไฟล์อ้างอิง</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>บันทึกไฟล์ที่ซ่อมแล้วไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>ซ่อมแซม</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>เปิดไฟล์ที่ซ่อมแล้ว</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>ยกเลิกการซ่อมแซม</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>แป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>ลักษณะและภาษา</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>การเริ่มโปรแกรมและความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>ตรวจหาอัปเดตเมื่อโปรแกรมเริ่มทำงาน</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>ส่งสถิติการใช้งานแบบไม่ระบุตัวตน</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>แสดงคำแนะนำ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>ถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>แสดงประเภทเฟรมในแถบเฟรม</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>แสดงประเภทเฟรมข้างไทม์โค้ด</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>จำนวนเฟรมที่แสดงแต่ละด้านในแถบเฟรม</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>แสดงสถิติหลังการส่งออก</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>บทถอดเสียง</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>ขนาดข้อความ</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>แสดงเวลากำกับ</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>ทำเครื่องหมายเมื่อเปลี่ยนผู้พูด</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>ชุดแป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (ของคุณ)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>รีเซ็ตการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>ลบชุด</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>ชื่อของชุดแป้นพิมพ์ลัดใหม่</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>บันทึกเป็นชุดใหม่</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>ไม่สามารถบันทึกชุดด้วยชื่อนี้ได้</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>กดแป้นพิมพ์ลัดใหม่ หรือกด Escape เพื่อใช้แป้นเดิม</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>กดแป้น…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>ระยะห่าง</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>แน่นมาก</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>แน่น</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>โปร่ง</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>โปร่งมาก</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>การตัดต่อ</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>การถอดเสียง</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>แสดงคำแนะนำทั้งหมดอีกครั้ง</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>เริ่มคำแนะนำใหม่ตั้งแต่ต้น รวมถึงที่ปิดไปแล้ว</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (แก้ไขแล้ว)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>เลือกบนไทม์ไลน์ตามที่เลือกไว้ในบทถอดเสียง</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>การเลือกครอบคลุมช่วงหยุดระหว่างคำ</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>ปิด (ถอดรหัสด้วยซอฟต์แวร์)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>อัตโนมัติ (ใช้ฮาร์ดแวร์ก่อน)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>เล่น / หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>ถอยหลังทีละน้อย</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>เดินหน้าทีละน้อย</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>ข้ามถอยหลัง</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>ข้ามไปข้างหน้า</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>ข้ามถอยหลังไกล</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>ข้ามไปข้างหน้าไกล</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>เล่นเร็วขึ้น</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>เล่นช้าลง</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>ปิดเสียง / เปิดเสียง</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>กำหนดจุดเริ่ม</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>กำหนดจุดสิ้นสุด</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>กำหนดจุดสิ้นสุดก่อนหัวเล่น</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>เลือกถึงจุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>เลือกถึงจุดสิ้นสุด</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>ตัดส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>เก็บไว้เฉพาะส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>กู้คืนส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>เล่นวนส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>หยุดเล่นวน</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>จัดส่วนที่เลือกไว้กึ่งกลาง</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>ยกเลิกการเลือก</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>บันทึกโปรเจกต์</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>บันทึกโปรเจกต์เป็น</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>เปิดการตั้งค่า</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ซูมเข้า</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ซูมออก</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>แสดงไทม์ไลน์ทั้งหมด</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>ไปที่จุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>ไปที่เฟรมสุดท้าย</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>ตัดก่อนหัวเล่น</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>ตัดหลังหัวเล่น</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>ล้างการตัด</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>กลับด้านการตัด</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>ข้ามส่วนที่ตัด เปิด / ปิด</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>เล่นวน เปิด / ปิด</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>ตรวจหาและตัดความเงียบ</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>ตรวจหาและตัดส่วนที่ไม่มีเสียงพูด</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>แสดงช่วงสีดำ</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>ตรวจหาและตัดเฟรมสีดำ</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>เปิดโปรเจกต์</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>ซ่อมแซมไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>ปิดสื่อ</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>แสดงหน้าตัด</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>แสดงหน้าถอดเสียง</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>แสดงประวัติการแก้ไข</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>แสดง / ซ่อนผลการตรวจหาและไฟล์ต้นฉบับ</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>แสดง / ซ่อนแถบเฟรม</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>ตรวจหาอัปเดตเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>ไฟล์ต้นฉบับ</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>เพิ่มไฟล์…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>ใช้รูปแบบของไฟล์นี้สำหรับการส่งออกแบบรวมไฟล์</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>นำออกจากการรวมไฟล์</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>เพิ่มไฟล์ในการรวมไฟล์</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>ไม่สามารถเพิ่มไฟล์ได้</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>เปิดไฟล์บันทึกเพื่อเริ่มตัดต่อ</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>ลากไฟล์วิดีโอหรือเสียงมาวางที่ใดก็ได้บนหน้าต่างนี้ หรือเลือกไฟล์</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>เปิดไฟล์สื่อ…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>เปิดโปรเจกต์…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>เลือกระดับเกณฑ์ความเงียบ</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>ทุกอย่างที่อยู่ใต้เส้นนับเป็นความเงียบ</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>เสียงยังไม่พร้อม</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>ใช้ระดับเกณฑ์นี้</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (ไม่สูญเสีย)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (ไม่บีบอัด)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>โมโน</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>สเตอริโอ</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>เซอร์ราวด์ 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>กำลังโหลดเสียง %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>กำลังโหลดเสียง</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>ไม่มีแทร็กเสียง</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>กำลังโหลด…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>ไม่มีสื่อ</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>ชื่อแทร็ก</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>เปิดเสียงแทร็ก</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>ปิดเสียงแทร็ก</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>ขยายแทร็ก</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>ยุบแทร็ก</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>บันทึกคำบรรยาย</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>คำบรรยาย SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>คำบรรยาย WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>บันทึกคำบรรยายไปที่ %1 แล้ว</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>การรู้จำเสียงพูด</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>โมเดล</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>ใช้การ์ดจอ</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>เก็บคำเติม (เอ่อ, อ่า)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>ประเมินค่าใช้จ่าย</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>กำลังวัดเสียงพูด…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 เครดิตสำหรับเสียงพูด %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>ตรวจหาอัตโนมัติ</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>ทำเครื่องหมายเมื่อเปลี่ยนผู้พูด</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>ดาวน์โหลดโมเดล</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>ถอดเสียงอีกครั้ง</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>ถอดเสียง</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>กำลังค้นหาเสียงพูด…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>ไม่พบเสียงพูดในแทร็กที่เลือก</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>ตัดช่วงหยุด</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>ยาว (4 วินาทีขึ้นไป)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>สั้น</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>คำแปล</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>บันทึกเป็นคำบรรยาย…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>ฝังคำบรรยายลงในวิดีโอที่ส่งออก</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>ค้นหาในบทถอดเสียง</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>ปุ่มที่ส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>บทถอดเสียง</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>บทถอดเสียงจะปรากฏที่นี่ระหว่างที่ระบบรู้จำเสียงพูด</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>ยังไม่มีบทถอดเสียง เลือกการตั้งค่าทางด้านซ้ายแล้วกด ถอดเสียง</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>วางเคอร์เซอร์ในประโยคเพื่อตัดสินใจเกี่ยวกับประโยคนั้น</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>ประโยค %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>ตัดแล้ว</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>ยังไม่ตัดสินใจ</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>ตัดประโยค</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>เก็บประโยค</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>ล้างการตัดสินใจ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>โมเดลนี้ต้องใช้ไฟล์ %1 และการตรวจจับเสียงพูดต้องใช้ไฟล์ %2 ในโฟลเดอร์โมเดล:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>เปิดโฟลเดอร์โมเดล</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>การแปลล้มเหลว: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>รู้จำอีกครั้ง</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>รู้จำเสียงพูดของประโยคนี้อีกครั้ง ข้อความใหม่จะถูกเพิ่มในคำถอดเสียง</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>วัดเสียงพูดไม่ได้: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>ไม่สามารถเปิดตัวจัดการไฟล์ที่นี่ได้ เส้นทางของโฟลเดอร์อยู่ด้านบน: เลือกเพื่อคัดลอก</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>บทถอดเสียงไม่มีช่วงหยุด 4 วินาทีขึ้นไป</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>บทถอดเสียงไม่มีช่วงหยุดสั้น</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>บทถอดเสียงไม่มีช่วงหยุด</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>แทนที่บทถอดเสียงหรือไม่</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>บทถอดเสียงใหม่จะแทนที่บทนี้ทันทีที่รู้จำเสร็จ และการตัดสินใจเกี่ยวกับประโยคของบทนี้จะหายไปด้วย การตัดยังคงอยู่ และเลิกทำจะนำบทถอดเสียงนี้กลับมา</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>ต้องดาวน์โหลดโมเดล ขนาด: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>ข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>กำลังดาวน์โหลดโมเดลถอดเสียง...
จะเกิดขึ้นเฉพาะครั้งแรกที่ใช้โมเดลเท่านั้น</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>เลือกแทร็กเสียงที่จะถอดเสียง</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>ไม่มีเสียงให้ถอดเสียง</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>ไม่พบเสียงพูดที่จดจำได้</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ดาวน์โหลดไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>ไม่มีสิ่งใดถูกรู้จำในประโยคนี้</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>โมเดลเสียงพูด</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>ดาวน์โหลดจาก</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>คลังโมเดลสาธารณะ ถ้าไม่ได้ใช้เซิร์ฟเวอร์ Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>เซิร์ฟเวอร์ Vellaro ถ้าไม่ได้ใช้คลังโมเดลสาธารณะ</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>อักขระต่อบรรทัดสูงสุด</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>บรรทัดต่อคำบรรยายสูงสุด</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>เวลาบนหน้าจอนานที่สุด</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>วินาที</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>เฟรม %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>กลับไปที่จุดเริ่มต้น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>ข้ามส่วนที่ตัด</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>เล่นวน</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>ระดับเสียงตัวอย่าง %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>ข้ามส่วนที่ตัดออกขณะเล่น</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>เล่นช่วงวนซ้ำไปเรื่อย ๆ</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>ประวัติการแก้ไข</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>ยังไม่มีอะไรให้เลิกทำ</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>ต้นฉบับ (ไม่มีการแก้ไข)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>การตัดจากการวิเคราะห์</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>ตัดช่วงเงียบ</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>ตัดเฟรมสีดำ</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>ตัดช่วงที่ไม่มีเสียงพูด</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>ตัดช่วงหยุดทั้งหมด</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>ตัดช่วงหยุดยาว</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>ตัดช่วงหยุดสั้น</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>เพิ่มการตัด</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>ลบการตัด</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 การตัด</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 การตัด</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>ล้าง %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>ตัดส่วนที่ไม่ได้เลือก</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>ยกเลิกการตัดส่วนที่เลือก</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>คุณกำลังใช้เวอร์ชันล่าสุด (%1)</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>มีเวอร์ชัน %1 ให้ใช้งานแล้ว คุณมีเวอร์ชัน %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>ซ่อนสิ่งใหม่</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>มีอะไรใหม่</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>การตรวจหาอัปเดตไม่ได้รับการตอบกลับ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
</context>
</TS>
