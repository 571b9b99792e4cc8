<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Không tìm thấy gì để cắt</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>Đã cắt 1 đoạn</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>Đã cắt %1 đoạn</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Phát hiện</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Im lặng</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Không có lời nói</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Khung hình đen</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Bản âm thanh</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Giữ trước âm thanh</translation>
    </message>
    <message>
        <source>s</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Giữ sau âm thanh</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Đoạn im lặng ngắn nhất bị cắt</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Đoạn âm thanh ngắn nhất được giữ</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Thay thế các đoạn cắt hiện có</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Phát hiện và cắt đoạn im lặng</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Độ nhạy lời nói</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>Lời nói ngắn nhất</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Khoảng dừng ngắn nhất bị cắt</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Giữ trước lời nói</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Giữ sau lời nói</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Phát hiện và cắt các phần không có lời nói</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Độ sáng trung bình tối đa</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>Điểm ảnh sáng nhất tối đa</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>Chuỗi khung hình đen ngắn nhất</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>khung hình</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Hiển thị các đoạn đen và đoạn có hình trên dòng thời gian</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Phát hiện và cắt khung hình đen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Hiện các đoạn đen</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Tìm các đoạn đen và hiện chúng trên dòng thời gian mà không cắt</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Không tìm thấy đoạn đen nào</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>Đang hiện 1 đoạn đen trên dòng thời gian</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Đang hiện %1 đoạn đen trên dòng thời gian</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Phiên âm</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>Không thể mở %1: tệp không tồn tại hoặc không đọc được.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Đã lưu dự án vào %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Tệp phương tiện…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Dự án…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lưu thành…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Hoàn tác %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Làm lại %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Kết quả phát hiện và tệp nguồn</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Thả để mở</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Mở tệp phương tiện</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Tệp phương tiện (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Mở dự án</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Dự án (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Lưu dự án</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Dự án chưa được lưu</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Lưu các thay đổi của dự án này?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>Các chỉnh sửa của bạn trên %1 chưa được lưu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Không thể mở bản ghi này</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 không có chỉ mục, điều thường xảy ra khi bản ghi dừng đột ngột. Có thể sửa tệp này nhờ một bản ghi khác được quay bằng cùng máy quay hoặc chương trình.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Sửa chữa…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Dải khung hình</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Sửa một bản ghi…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Không thể mở %1: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Không thể mở tệp</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Tệp phương tiện không còn nữa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra bản cập nhật…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Kiểm tra bản cập nhật ngay</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Không lưu</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Chào mừng bạn đến với Vellaro</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Hai lựa chọn trước khi bắt đầu. Bạn có thể thay đổi cả hai sau này trong phần cài đặt.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Kiểm tra bản cập nhật khi chương trình khởi động</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Gửi số liệu thống kê sử dụng ẩn danh</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Không tìm thấy thiết bị âm thanh: phát lại sẽ không có tiếng.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Lưu dự án với tên khác</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Lịch sử chỉnh sửa</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Chọn các bảng được hiển thị</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Xuất bản dựng</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi góp ý</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Trợ giúp và cập nhật</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Đang xuất.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Đang sửa chữa.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Đang phiên âm.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Dừng công việc đang chạy?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Tiếp tục sẽ dừng nó, và phần chưa hoàn tất sẽ bị mất.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Dừng và tiếp tục</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Không tìm thấy tệp phương tiện của dự án</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Tệp đã chọn không phải là tệp phương tiện của dự án: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 không có ở đó: tệp đã bị di chuyển, đổi tên hoặc xoá.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Tìm vị trí tệp để mở dự án với tệp đó.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Tìm vị trí…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Tìm vị trí %1</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Tệp phương tiện đã thay đổi</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Mở lại</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Tệp dự án đã thay đổi</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1 đã được một cửa sổ hoặc chương trình khác lưu kể từ khi mở ở đây. Ghi đè sẽ thay thế nội dung đã lưu ở đó.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Ghi đè</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Bỏ khỏi khung hình</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Hiện trên bản xem trước</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Toàn khung hình</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Xét lại toàn khung hình</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Xoá bản chép lời</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Xoá bản chép lời?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Toàn bộ bản chép lời bị xoá và không thể lấy lại bằng Hoàn tác. Các đoạn cắt làm từ nó vẫn giữ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Đánh dấu điểm vào</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Đánh dấu điểm ra</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Vùng chọn %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Không có vùng chọn</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Chỉ giữ lại</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Bỏ cắt</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Lặp vùng chọn</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Cắt trước đầu phát</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Cắt sau đầu phát</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Xóa các đoạn cắt</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Vừa khung</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Cắt mọi thứ trước đầu phát</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Cắt mọi thứ sau đầu phát</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Bỏ mọi đoạn cắt</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Đảo các đoạn cắt</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Giữ phần đã cắt và cắt phần đã giữ</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Hiện toàn bộ dòng thời gian</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Thêm lệnh cắt</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Đã hoàn tác: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Đã làm lại: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>khung hình</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>nhóm ảnh</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>khung hình khoá</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Di chuyển đầu phát</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Bước</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Nhảy</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Nhảy xa</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Dòng thời gian</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>Chiều cao rãnh</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>điểm ảnh</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Chọn đường dẫn cho tệp xuất.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Đường dẫn đầu ra phải có phần mở rộng tệp (ví dụ: .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Tệp đầu ra là một trong các tệp nguồn. Hãy chọn đường dẫn khác cho tệp xuất.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Đánh dấu ít nhất một phần cần giữ.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Chế độ mỗi phần một tệp cần có “#” trong đường dẫn tệp. Ký tự này sẽ được thay bằng số thứ tự của phần (ví dụ: output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Đã hủy xuất.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Cài đặt sẵn</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Tên cho các cài đặt này</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Lưu cài đặt sẵn</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Xóa cài đặt sẵn</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Video MP4</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>Video QuickTime (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Video Matroska (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>Video WebM</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>Video AVI</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>Video MXF</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>Luồng truyền tải MPEG (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>Âm thanh AAC (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Âm thanh MP3</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>Âm thanh FLAC</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Âm thanh Ogg</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Âm thanh Opus</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>Âm thanh WAV</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Mỗi phần được giữ một tệp</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Thời lượng sau khi cắt: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Mã hóa lại toàn bộ video.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Bộ mã hóa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Tệp không có âm thanh.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Thêm cả bản trộn của mọi bản âm thanh theo mức của chúng trên dòng thời gian</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Phụ đề từ bản phiên âm</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Hãy phiên âm phương tiện để thêm phụ đề.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Nhúng phụ đề vào tệp được xuất</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Tệp phụ đề</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Phụ đề SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Phụ đề WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Lưu phụ đề</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Đã lưu phụ đề vào %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Dòng thời gian cho trình chỉnh sửa khác</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Xóa các khoảng trống</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Tệp dòng thời gian</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Tên dòng thời gian</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Ghi dòng thời gian</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Đang chuẩn bị…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Đã xuất ra %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Hiện thư mục</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>%1 tệp ghép nối được xuất thành một tệp với các bản âm thanh đã chọn, nên “Mỗi phần được giữ một tệp”, bản trộn và phụ đề nhúng không dùng được khi ghép nối.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Cắt đúng khung hình và chỉ mã hóa lại vài khung hình quanh mỗi vết cắt, bằng codec của nguồn.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>Nhanh nhất, hoàn toàn không mã hóa lại. Mọi khung hình được giữ vẫn còn: một vết cắt chỉ bỏ các nhóm ảnh trọn vẹn nằm trong nó, nên vết cắt ngắn hơn một nhóm ảnh vẫn còn lại.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Chế độ này giữ codec của nguồn. Chọn “Mã hóa lại” để ghi bằng codec khác.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Thay thế tệp hiện có?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Thay thế các tệp hiện có?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 đã tồn tại. Thay thế bằng bản xuất?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>và %1 tệp khác</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>%1 tệp này đã tồn tại:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Thay thế chúng bằng bản xuất?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>Đã xuất %1 tệp ra %2: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Bản phụ đề</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Tệp âm thanh không chứa phụ đề.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Không mở được trình quản lý tệp nào ở đây. Tệp xuất nằm trong %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (giữ nguyên chất lượng)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Chỉ khung hình chính</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Mã hóa lại</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Không thể phân biệt</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Gần như không mất dữ liệu</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Không mất dữ liệu</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Tự động (giống nguồn)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Cài đặt tùy chỉnh</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Bản âm thanh %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Bản phụ đề %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 hoặc AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>Chọn “Mã hóa lại” với VP9 hoặc AV1, hoặc một định dạng khác như MP4 hay MKV.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Chọn VP9 hoặc AV1 làm bộ mã hóa.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>Chọn “Mã hóa lại” với MPEG-2, hoặc một định dạng khác như MP4 hay MKV.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Chọn MPEG-2 làm bộ mã hóa.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 không phải là thư mục. Hãy chọn một thư mục có sẵn cho tệp xuất.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>Thư mục %1 không tồn tại. Hãy chọn một thư mục có sẵn cho tệp xuất.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 chỉ chứa video %2; việc mã hóa lại sẽ ghi %3. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 chỉ chứa video %2, và “%3” giữ video %4 của nguồn. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Chỉ khung hình chính” giữ mọi khung hình được giữ, nên 1 đoạn cắt không chứa trọn một nhóm hình vẫn còn trong bản xuất (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Chỉ khung hình chính” giữ mọi khung hình được giữ, nên %1 đoạn cắt không chứa trọn một nhóm hình vẫn còn trong bản xuất (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; mỗi tệp kéo dài tới các khung hình chính quanh phần của nó, nên các tệp dài hơn bản chỉnh sửa %1</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; vì đầu cuối của các đoạn cắt khác nằm ở khung hình chính, bản xuất dài hơn bản chỉnh sửa %1</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Chọn “Splicora (giữ nguyên chất lượng)” để cắt đúng khung hình.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI không lưu thời điểm hiển thị: khi sao chép khung hình B của nguồn, âm thanh trong trình phát đi trước hình vài khung hình. Hãy chọn MKV, MP4 hoặc MOV để âm thanh khớp với hình.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Video của tệp này không thể cắt ở chế độ nào: các hình của nó được hiển thị theo thứ tự khác với thứ tự lưu, và tệp không cho chúng thời điểm hiển thị. Hãy chọn một định dạng chỉ có âm thanh (như WAV hoặc MP3) để xuất âm thanh, hoặc mã hóa lại tệp một lần bằng chương trình khác để tệp có thời điểm hiển thị, rồi mở tệp đó.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Ghép nối luôn cắt đúng khung hình ở mọi chế độ: cả với “Chỉ khung hình chính”, không đoạn cắt nào còn lại và các hình cạnh mỗi đoạn cắt được mã hóa lại.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Khung hình mã hoá lại: %1 · Gói đã chép: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Gửi góp ý</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Cảm ơn bạn. Tin nhắn của bạn đã được gửi.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Không thể gửi tin nhắn: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Có gì đó không hoạt động</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Một ý tưởng hoặc mong muốn</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Một câu hỏi</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Vấn đề khác</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Chuyện gì đã xảy ra, hoặc bạn muốn gì?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Địa chỉ e-mail để nhận phản hồi (không bắt buộc)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Đây không giống địa chỉ e-mail.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Bộ lọc</translation>
    </message>
</context>
<context>
    <name>FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Khung hình %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Nhấp và kéo trên dạng sóng để chọn một vùng</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Nhấp Cắt để loại bỏ vùng đã chọn khỏi kết quả</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Dùng Bỏ cắt để khôi phục những phần bạn đã cắt</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Nhấp và kéo trên các đoạn màu đen hoặc trắng để chọn chúng.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Hãy thử tính năng phát hiện đoạn không có lời nói để tự động cắt các phần im lặng</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Dùng bộ chọn trực quan để đặt ngưỡng im lặng</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Bật tùy chọn này để thay các đoạn cắt hiện có bằng các đoạn vừa phát hiện</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Nhấp để phân tích và cắt các vùng không có lời nói</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Bật tùy chọn này để bỏ qua các vùng đã cắt khi phát lại</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Nhấn phát để xem trước video của bạn sẽ trông thế nào sau khi xuất</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Xem lại và di chuyển trong lịch sử chỉnh sửa của bạn tại đây</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Phóng to để chỉnh sửa dạng sóng chính xác</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Kéo tay nắm này để di chuyển dọc dòng thời gian</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Khi vòng lặp được đặt, video sẽ phát lặp lại vùng lặp liên tục. Nhấn vào đây để tắt vòng lặp.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Nhấp Xuất để lưu video đã chỉnh sửa</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Theo mặc định, kết quả được lưu cạnh tệp đầu vào với &apos;_edited&apos; được thêm vào tên tệp. Bạn có thể đổi vị trí tệp kết quả tại đây.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Cài đặt mặc định thường là đủ. Nhấn vào đây để bắt đầu xuất.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Bạn cũng có thể xuất trực tiếp dòng thời gian đã chỉnh sửa sang phần mềm dựng phim khác như DaVinci Resolve hoặc FCP</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Dùng thẻ Phiên âm để chuyển lời nói thành văn bản</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Chọn ngôn ngữ được nói trong video của bạn</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Mỗi mô hình cần được tải xuống trước khi sử dụng.
Quản lý các mô hình đã tải trong bảng Cài đặt</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Nhấp để bắt đầu phiên âm video của bạn</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Chọn các từ trong bản phiên âm để đánh dấu vùng cần cắt</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Dùng các công tắc này để tùy chỉnh giao diện bản phiên âm. Công tắc này tắt các nút bật lên khi chọn văn bản.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Tùy chỉnh những bảng nào hiển thị trong mỗi không gian làm việc</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Nhấp vào khung hình để đi chính xác đến khung hình cụ thể</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Chọn nơi nhận dạng lời nói.
“Trên máy tính này” hoàn toàn cục bộ; việc phiên âm diễn ra hoàn toàn trên máy tính của chính bạn.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>Không thể ghép nối %1: đây là ảnh tĩnh, chỉ có thể ghép nối các bản ghi video và âm thanh</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>Không thể ghép nối %1: tệp không có video hay âm thanh nào có thời lượng</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>Không thể ghép nối %1</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>Không thể ghép nối %1: codec video %2 khác với %3</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>Không thể ghép nối %1: độ phân giải %2 khác với %3</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>Không thể ghép nối %1: định dạng điểm ảnh %2 khác với %3</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>Không thể ghép nối %1: cấu hình codec video khác với cấu hình của tệp đầu tiên</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>Không thể ghép nối %1: cơ sở thời gian %2 không biểu diễn được tốc độ khung hình %3</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>Không thể ghép nối %1: codec %3 của bản âm thanh %2 khác với %4</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>Không thể ghép nối %1: tần số lấy mẫu của bản âm thanh %2 (%3 Hz) khác với %4 Hz</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>Không thể ghép nối %1: số kênh của bản âm thanh %2 (%3) khác với %4</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Tiếng Na Uy</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Tiếng Slovak</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Tiếng Romania</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Tiếng Croatia</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Tiếng Bulgaria</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Không tìm thấy tệp phương tiện</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Không mở được phương tiện</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 trống: không có video hay âm thanh nào.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 không phải là tệp video hay âm thanh, hoặc đã bị hỏng.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 không còn ở đó: tệp đã bị di chuyển hoặc xoá. Đặt lại tệp về chỗ cũ để tiếp tục phát và xuất.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Không tìm thấy tệp phương tiện: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 không phải là tệp phương tiện của dự án: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 là tệp phụ đề, không phải tệp video hay âm thanh: không thể mở dưới dạng phương tiện.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 đã thay đổi kể từ khi mở: một tệp khác đã được đặt vào chỗ của nó. Hãy mở lại để tiếp tục phát và xuất.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Tệp đã được thêm: hãy chọn “Mã hóa lại” khi xuất để ghép chúng.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>Không thể ghi vào %1: bị từ chối quyền truy cập</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Nếu sự cố vẫn tiếp diễn, hãy gửi báo cáo lỗi tới %1</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Không lưu được dự án: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Lỗi mạng: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Không phân giải được máy chủ: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Phát hiện giọng nói thất bại: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: bị từ chối quyền truy cập</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Định dạng bản trộn</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tuỳ chỉnh</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Tần số lấy mẫu</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kênh</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tốc độ bit</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Duyệt…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Không có phương tiện</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Chỉ âm thanh</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Đang tải hình ảnh…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(chính)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Không thể tải dự án: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tệp không tồn tại</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>đây là một thư mục</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>bạn không có quyền đọc tệp này</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>không thể đọc tệp này</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>đây không phải tệp dự án: nội dung của nó không phải JSON</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>đây không phải tệp dự án của chương trình này</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>tệp được lưu bằng phiên bản mới hơn của chương trình (phiên bản dự án %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>phiên bản này không đọc được phiên bản dự án %1 của tệp</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Dự án gần đây</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Xoá danh sách</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Quên mọi dự án gần đây (tệp vẫn giữ)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Bỏ khỏi danh sách</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Sửa chữa bản ghi</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Bản ghi bị dừng trước khi hoàn tất sẽ thiếu chỉ mục mà trình phát cần. Một bản ghi ngắn được quay bằng cùng máy quay và cùng cài đặt giúp quá trình sửa chữa dựng lại chỉ mục đó.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Tệp bị hỏng</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Tệp video (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Chỉ sửa được bản ghi MP4, MOV và M4V: hãy chọn một trong số đó.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Bản tham chiếu phải là bản ghi MP4, MOV hoặc M4V từ cùng máy quay.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Bản ghi tham chiếu</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Bản tham chiếu có một bản âm thanh.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Bản tham chiếu có %1 bản âm thanh.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Lưu tệp đã sửa thành</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Tệp đã sửa phải được lưu với tên mới, không được ghi đè lên tệp bị hỏng hoặc bản tham chiếu.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Đã lưu tệp đã sửa vào %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Sửa chữa</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Mở tệp đã sửa</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Hủy sửa chữa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Giao diện và ngôn ngữ</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Khởi động và quyền riêng tư</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Kiểm tra bản cập nhật khi chương trình khởi động</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Gửi số liệu thống kê sử dụng ẩn danh</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Hiện gợi ý</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Giải mã bằng phần cứng</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Hiện loại khung hình trong dải khung hình</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Hiện loại khung hình bên cạnh mã thời gian</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Số khung hình hiển thị mỗi bên trong dải khung hình</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Hiện thống kê sau khi xuất</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Bản phiên âm</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Hiện dấu thời gian</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Đánh dấu khi đổi người nói</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Bộ phím tắt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (của bạn)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Đặt lại các thay đổi</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Xóa bộ</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Tên của bộ phím tắt mới</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Lưu thành bộ mới</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Không thể lưu bộ với tên này.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Nhấn phím tắt mới, hoặc Escape để giữ phím tắt cũ.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nhấn một phím…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề giao diện</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Rất chặt</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Chặt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Thoáng</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Rất thoáng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Biên tập</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Hiện lại mọi gợi ý</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>Bắt đầu lại các gợi ý từ đầu, cả những gợi ý đã đóng</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (đã sửa đổi)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Chọn trên dòng thời gian phần được chọn trong bản phiên âm</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Vùng chọn bao gồm các khoảng dừng giữa các từ</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Tắt (giải mã bằng phần mềm)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Tự động (ưu tiên phần cứng)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Phát / tạm dừng</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Lùi một bước</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Tiến một bước</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Nhảy lùi</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>Nhảy tới</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Nhảy lùi xa</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Nhảy tới xa</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Phát nhanh hơn</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Phát chậm hơn</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Tắt / bật tiếng</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Đánh dấu điểm vào</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Đánh dấu điểm ra</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Đánh dấu điểm ra trước đầu phát</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Chọn đến đầu</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Chọn đến cuối</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Cắt vùng chọn</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Chỉ giữ lại vùng chọn</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Khôi phục vùng chọn</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Lặp vùng chọn</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Dừng lặp</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Căn giữa vùng chọn</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Bỏ chọn</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Lưu dự án</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Lưu dự án thành</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Hiện toàn bộ dòng thời gian</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Về đầu</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Đến khung hình cuối</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Cắt trước đầu phát</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Cắt sau đầu phát</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Xóa các đoạn cắt</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Đảo các đoạn cắt</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Bật / tắt bỏ qua đoạn cắt</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Bật / tắt lặp</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Phát hiện và cắt đoạn im lặng</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Phát hiện và cắt các phần không có lời nói</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Hiện các đoạn đen</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Phát hiện và cắt khung hình đen</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Mở dự án</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Sửa chữa bản ghi</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Đóng tệp phương tiện</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Hiện trang Cắt</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Hiện trang Phiên âm</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Hiện lịch sử chỉnh sửa</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Hiện / ẩn kết quả phát hiện và tệp nguồn</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Hiện / ẩn dải khung hình</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi góp ý</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Kiểm tra bản cập nhật ngay</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Tệp nguồn</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Thêm tệp…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Dùng định dạng của tệp này cho bản xuất ghép nối</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Bỏ khỏi danh sách ghép nối</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Thêm tệp vào danh sách ghép nối</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Không thể thêm tệp.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Mở một bản ghi để bắt đầu chỉnh sửa</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Thả một tệp video hoặc âm thanh vào bất kỳ đâu trên cửa sổ này, hoặc chọn một tệp.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Mở tệp phương tiện…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Mở dự án…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Chọn ngưỡng im lặng</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Mọi thứ dưới đường này được tính là im lặng.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Âm thanh chưa sẵn sàng</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Dùng ngưỡng này</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (không mất dữ liệu)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (không nén)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 Surround</source>
        <translation>Âm thanh vòm 5.1</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Đang tải âm thanh %1%</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Đang tải âm thanh</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Không có bản âm thanh</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Không có phương tiện</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Tên bản âm thanh</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Bật tiếng bản âm thanh</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Tắt tiếng bản âm thanh</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Mở rộng bản âm thanh</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Thu gọn bản âm thanh</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Bản âm thanh %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Lưu phụ đề</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Phụ đề SubRip (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Phụ đề WebVTT (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Đã lưu phụ đề vào %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Nhận dạng</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Trên máy tính này</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Dùng card đồ họa</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Giữ từ đệm (ừm, à)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Ước tính chi phí</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Đang đo lời nói…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%1 tín dụng cho %2 lời nói</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Đánh dấu khi đổi người nói</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Bản âm thanh</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Tải mô hình xuống</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Phiên âm lại</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Phiên âm</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Đang tìm lời nói…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Không tìm thấy lời nói trong các bản âm thanh đã chọn.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Cắt khoảng dừng</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Dài (từ 4 giây trở lên)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Lưu thành phụ đề…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Nhúng phụ đề vào video được xuất</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Tìm trong bản phiên âm</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Nút tại vùng chọn</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Bản phiên âm</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Bản phiên âm sẽ hiện ở đây trong khi được nhận dạng.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Chưa có bản phiên âm. Hãy chọn cài đặt ở bên trái và nhấn Phiên âm.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Đặt con trỏ vào một câu để quyết định về câu đó.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Câu %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>đã cắt</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>đã giữ</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>chưa quyết định</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Cắt câu</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Giữ câu</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Xóa quyết định</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Mô hình này cần tệp %1, nhận diện giọng nói cần tệp %2, trong thư mục mô hình:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Mở thư mục mô hình</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Dịch thất bại: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Nhận dạng lại</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Nhận dạng lại giọng nói của câu này; văn bản mới được thêm vào bản chép lời</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Không thể đo lời nói: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Bản âm thanh %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Không mở được trình quản lý tệp nào ở đây. Đường dẫn của thư mục ở phía trên: hãy chọn để sao chép.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Bản phiên âm không có khoảng dừng nào từ 4 giây trở lên.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Bản phiên âm không có khoảng dừng ngắn nào.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Bản phiên âm không có khoảng dừng nào.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Thay bản phiên âm?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Bản phiên âm mới sẽ thay bản này ngay khi được nhận dạng, và các quyết định về các câu của bản này cũng mất theo. Các đoạn cắt vẫn giữ, và Hoàn tác sẽ đưa bản phiên âm này trở lại.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Cần tải mô hình xuống. Kích thước: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Đang tải mô hình phiên âm xuống...
Việc này chỉ xảy ra lần đầu một mô hình được dùng.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Chọn một bản âm thanh để phiên âm.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Không có âm thanh để phiên âm.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Không nhận dạng được lời nói nào</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Tải xuống thất bại: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Không nhận dạng được gì trong câu này</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Mô hình giọng nói</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Tải từ</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Kho mô hình công khai, nếu không thì máy chủ Vellaro</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Máy chủ Vellaro, nếu không thì kho mô hình công khai</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Tối đa ký tự mỗi dòng</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Tối đa dòng mỗi phụ đề</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Thời gian hiển thị lâu nhất</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>giây</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Khung hình %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Về đầu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Bỏ qua đoạn cắt</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lặp</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Âm lượng xem trước %1%</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Bỏ qua các phần đã cắt khi phát</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Phát đi phát lại vùng lặp</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Lịch sử chỉnh sửa</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Chưa có gì để hoàn tác</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Bản gốc (chưa chỉnh sửa)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Các đoạn cắt của phân tích</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Cắt khoảng lặng</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Cắt khung hình đen</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Cắt đoạn không có lời nói</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Cắt mọi khoảng dừng</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Cắt khoảng dừng dài</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Cắt khoảng dừng ngắn</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Thêm đoạn cắt</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Bỏ đoạn cắt</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 đoạn cắt</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 đoạn cắt</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Cắt phần không chọn</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Bỏ cắt vùng chọn</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Bạn đang dùng phiên bản mới nhất (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>Đã có phiên bản %1. Bạn đang dùng %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Ẩn điểm mới</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra bản cập nhật…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Việc kiểm tra bản cập nhật không nhận được phản hồi. Hãy thử lại sau.</translation>
    </message>
</context>
</TS>
