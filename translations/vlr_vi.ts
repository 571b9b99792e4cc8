<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>Chọn công cụ phiên âm phù hợp với ngôn ngữ nội dung của bạn.
Tiếng Anh và Đa ngôn ngữ chạy hoàn toàn trên máy; việc phiên âm diễn ra hoàn toàn trên máy tính của bạn.</translation>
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
</context>
</TS>
