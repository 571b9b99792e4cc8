<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>Nothing found to cut</source>
        <translation>Kesilecek bir şey bulunamadı</translation>
    </message>
    <message>
        <source>1 section cut</source>
        <translation>1 bölüm kesildi</translation>
    </message>
    <message>
        <source>%1 sections cut</source>
        <translation>%1 bölüm kesildi</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Algılama</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Sessizlik</translation>
    </message>
    <message>
        <source>Speechless</source>
        <translation>Konuşmasız</translation>
    </message>
    <message>
        <source>Black frames</source>
        <translation>Siyah kareler</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Keep before sound</source>
        <translation>Sesten önce koru</translation>
    </message>
    <message>
        <source>s</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>Keep after sound</source>
        <translation>Sesten sonra koru</translation>
    </message>
    <message>
        <source>Shortest silence cut</source>
        <translation>Kesilecek en kısa sessizlik</translation>
    </message>
    <message>
        <source>Shortest sound kept</source>
        <translation>Korunacak en kısa ses</translation>
    </message>
    <message>
        <source>Replace existing cuts</source>
        <translation>Mevcut kesimleri değiştir</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Sessizliği algıla ve kes</translation>
    </message>
    <message>
        <source>Speech sensitivity</source>
        <translation>Konuşma hassasiyeti</translation>
    </message>
    <message>
        <source>Shortest speech</source>
        <translation>En kısa konuşma</translation>
    </message>
    <message>
        <source>Shortest pause cut</source>
        <translation>Kesilecek en kısa duraklama</translation>
    </message>
    <message>
        <source>Keep before speech</source>
        <translation>Konuşmadan önce koru</translation>
    </message>
    <message>
        <source>Keep after speech</source>
        <translation>Konuşmadan sonra koru</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Konuşmasız kısımları algıla ve kes</translation>
    </message>
    <message>
        <source>Average brightness up to</source>
        <translation>Ortalama parlaklık en fazla</translation>
    </message>
    <message>
        <source>Brightest pixel up to</source>
        <translation>En parlak piksel en fazla</translation>
    </message>
    <message>
        <source>Shortest black run</source>
        <translation>En kısa siyah bölüm</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>kare</translation>
    </message>
    <message>
        <source>Show black and picture sections on the timeline</source>
        <translation>Siyah ve görüntülü bölümleri zaman çizelgesinde göster</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Siyah kareleri algıla ve kes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Siyah bölümleri göster</translation>
    </message>
    <message>
        <source>Find the black sections and show them on the timeline without cutting</source>
        <translation>Siyah bölümleri bul ve kesmeden zaman çizelgesinde göster</translation>
    </message>
    <message>
        <source>No black sections found</source>
        <translation>Siyah bölüm bulunamadı</translation>
    </message>
    <message>
        <source>1 black section shown on the timeline</source>
        <translation>Zaman çizelgesinde 1 siyah bölüm gösteriliyor</translation>
    </message>
    <message>
        <source>%1 black sections shown on the timeline</source>
        <translation>Zaman çizelgesinde %1 siyah bölüm gösteriliyor</translation>
    </message>
</context>
<context>
    <name>AppRoot</name>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Yazıya Dök</translation>
    </message>
    <message>
        <source>Could not open %1: the file does not exist or cannot be read.</source>
        <translation>%1 açılamadı: dosya yok veya okunamıyor.</translation>
    </message>
    <message>
        <source>Project saved to %1</source>
        <translation>Proje kaydedildi: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Media file…</source>
        <translation>Medya dosyası…</translation>
    </message>
    <message>
        <source>Project…</source>
        <translation>Proje…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Geri al: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Detections and source files</source>
        <translation>Algılamalar ve kaynak dosyalar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Drop to open</source>
        <translation>Açmak için bırakın</translation>
    </message>
    <message>
        <source>Open a media file</source>
        <translation>Bir medya dosyası açın</translation>
    </message>
    <message>
        <source>Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</source>
        <translation>Medya dosyaları (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Open a project</source>
        <translation>Bir proje açın</translation>
    </message>
    <message>
        <source>Projects (*%1)</source>
        <translation>Projeler (*%1)</translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>The project was not saved</source>
        <translation>Proje kaydedilmedi</translation>
    </message>
    <message>
        <source>Save the changes to this project?</source>
        <translation>Bu projedeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Your edits of %1 are not saved yet.</source>
        <translation>%1 üzerindeki düzenlemeleriniz henüz kaydedilmedi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>This recording cannot be opened</source>
        <translation>Bu kayıt açılamıyor</translation>
    </message>
    <message>
        <source>%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.</source>
        <translation>%1 dosyasının dizini yok; bu, bir kayıt beklenmedik şekilde durduğunda olur. Aynı kamera veya programla yapılmış başka bir kaydın yardımıyla onarılabilir.</translation>
    </message>
    <message>
        <source>Repair…</source>
        <translation>Onar…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Frame strip</source>
        <translation>Kare şeridi</translation>
    </message>
    <message>
        <source>Repair a recording…</source>
        <translation>Bir kaydı onar…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 açılamadı: %2</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>The media file is gone</source>
        <translation>Medya dosyası yok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>Welcome to Vellaro</source>
        <translation>Vellaro’ya hoş geldiniz</translation>
    </message>
    <message>
        <source>Two choices before you start. You can change both later in the settings.</source>
        <translation>Başlamadan önce iki seçim. İkisini de daha sonra ayarlardan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Program başlarken güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonim kullanım istatistikleri gönder</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>No sound device was found: playback is silent.</source>
        <translation>Ses aygıtı bulunamadı: oynatma sessiz.</translation>
    </message>
    <message>
        <source>Save the project under another name</source>
        <translation>Projeyi başka bir adla kaydet</translation>
    </message>
    <message>
        <source>The edit history</source>
        <translation>Düzenleme geçmişi</translation>
    </message>
    <message>
        <source>Choose the panels shown</source>
        <translation>Gösterilen panelleri seç</translation>
    </message>
    <message>
        <source>Export the edit</source>
        <translation>Düzenlemeyi dışa aktar</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Help and updates</source>
        <translation>Yardım ve güncellemeler</translation>
    </message>
    <message>
        <source>An export is running.</source>
        <translation>Bir dışa aktarma işlemi sürüyor.</translation>
    </message>
    <message>
        <source>A repair is running.</source>
        <translation>Bir onarım sürüyor.</translation>
    </message>
    <message>
        <source>A transcription is running.</source>
        <translation>Bir yazıya dökme işlemi sürüyor.</translation>
    </message>
    <message>
        <source>Stop the work under way?</source>
        <translation>Süren iş durdurulsun mu?</translation>
    </message>
    <message>
        <source>Going on stops it, and what it has not finished is lost.</source>
        <translation>Devam etmek onu durdurur ve bitirmediği kısım kaybolur.</translation>
    </message>
    <message>
        <source>Stop and go on</source>
        <translation>Durdur ve devam et</translation>
    </message>
    <message>
        <source>The project&apos;s media file was not found</source>
        <translation>Projenin medya dosyası bulunamadı</translation>
    </message>
    <message>
        <source>The file chosen is not the project&apos;s media: %1.</source>
        <translation>Seçilen dosya projenin medya dosyası değil: %1.</translation>
    </message>
    <message>
        <source>%1 is not there: it was moved, renamed or deleted.</source>
        <translation>%1 orada değil: taşındı, yeniden adlandırıldı ya da silindi.</translation>
    </message>
    <message>
        <source>Locate the file to open the project with it.</source>
        <translation>Projeyi onunla açmak için dosyanın yerini gösterin.</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Yerini göster…</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 dosyasının yerini göster</translation>
    </message>
    <message>
        <source>The media file has changed</source>
        <translation>Medya dosyası değişti</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>Yeniden aç</translation>
    </message>
    <message>
        <source>The project file has changed</source>
        <translation>Proje dosyası değişti</translation>
    </message>
    <message>
        <source>%1 was saved by another window or program since it was opened here. Overwriting it replaces what was saved there.</source>
        <translation>%1, burada açıldıktan sonra başka bir pencere veya program tarafından kaydedildi. Üzerine yazmak orada kaydedileni değiştirir.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
</context>
<context>
    <name>BlackFrameArea</name>
    <message>
        <source>Leave out of the picture</source>
        <translation>Görüntünün dışında bırak</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Show on the preview</source>
        <translation>Önizlemede göster</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Tüm görüntü</translation>
    </message>
    <message>
        <source>Look at the whole picture again</source>
        <translation>Yine tüm görüntüye bak</translation>
    </message>
</context>
<context>
    <name>ClearTranscriptButton</name>
    <message>
        <source>Clear transcript</source>
        <translation>Dökümü temizle</translation>
    </message>
    <message>
        <source>Clear the transcript?</source>
        <translation>Döküm temizlensin mi?</translation>
    </message>
    <message>
        <source>The whole transcript is removed and cannot be brought back with Undo. Cuts made from it stay.</source>
        <translation>Dökümün tamamı kaldırılır ve Geri Al ile geri getirilemez. Ondan yapılan kesimler kalır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CutToolbar</name>
    <message>
        <source>Mark in</source>
        <translation>Giriş noktası</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Çıkış noktası</translation>
    </message>
    <message>
        <source>Selection %1 – %2</source>
        <translation>Seçim %1 – %2</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Seçim yok</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Keep only</source>
        <translation>Yalnızca bunu tut</translation>
    </message>
    <message>
        <source>Uncut</source>
        <translation>Kesimi geri al</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Seçimi döngüye al</translation>
    </message>
    <message>
        <source>Cut before playhead</source>
        <translation>Oynatma kafasından öncesini kes</translation>
    </message>
    <message>
        <source>Cut after playhead</source>
        <translation>Oynatma kafasından sonrasını kes</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Kesimleri temizle</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Cut everything before the playhead</source>
        <translation>Oynatma kafasından öncesini kes</translation>
    </message>
    <message>
        <source>Cut everything after the playhead</source>
        <translation>Oynatma kafasından sonrasını kes</translation>
    </message>
    <message>
        <source>Remove every cut</source>
        <translation>Tüm kesimleri kaldır</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Kesimleri tersine çevir</translation>
    </message>
    <message>
        <source>Keep what is cut and cut what is kept</source>
        <translation>Kesileni tut, tutulanı kes</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Tüm zaman çizelgesini göster</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>More cut commands</source>
        <translation>Diğer kesme komutları</translation>
    </message>
</context>
<context>
    <name>CutWorkspaceController</name>
    <message>
        <source>Undid %1</source>
        <translation>Geri alındı: %1</translation>
    </message>
    <message>
        <source>Redid %1</source>
        <translation>Yinelendi: %1</translation>
    </message>
</context>
<context>
    <name>EditingSettingsPage</name>
    <message>
        <source>frames</source>
        <translation>kare</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>groups of pictures</source>
        <translation>resim grupları</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>anahtar kareler</translation>
    </message>
    <message>
        <source>Moving the playhead</source>
        <translation>Oynatma kafasını taşıma</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Atlama</translation>
    </message>
    <message>
        <source>Far jump</source>
        <translation>Uzun atlama</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman çizelgesi</translation>
    </message>
    <message>
        <source>Track height</source>
        <translation>İz yüksekliği</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
</context>
<context>
    <name>ExportConfigurationModel</name>
    <message>
        <source>Choose an export file path.</source>
        <translation>Dışa aktarılacak dosya için bir yol seçin.</translation>
    </message>
    <message>
        <source>Output path must have a file extension (e.g., .mp4, .mkv)</source>
        <translation>Çıktı yolunun bir dosya uzantısı olmalıdır (ör. .mp4, .mkv)</translation>
    </message>
    <message>
        <source>The output file is one of the source files. Choose another export file path.</source>
        <translation>Çıktı dosyası kaynak dosyalardan biri. Dışa aktarılacak dosya için başka bir yol seçin.</translation>
    </message>
    <message>
        <source>Mark at least one keep segment.</source>
        <translation>Korunacak en az bir kısım işaretleyin.</translation>
    </message>
    <message>
        <source>Segment mode requires &apos;#&apos; in the file path. It will be replaced with the segment number (e.g., output_#.mp4 → output_1.mp4, output_2.mp4).</source>
        <translation>Her kısım için ayrı dosya modu, dosya yolunda “#” gerektirir. Bu işaret kısmın numarasıyla değiştirilir (ör. output_#.mp4 → output_1.mp4, output_2.mp4).</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Dışa aktarma iptal edildi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ön ayar</translation>
    </message>
    <message>
        <source>Name for these settings</source>
        <translation>Bu ayarlar için ad</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Ön ayarı kaydet</translation>
    </message>
    <message>
        <source>Remove preset</source>
        <translation>Ön ayarı kaldır</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 video</translation>
    </message>
    <message>
        <source>QuickTime video (MOV)</source>
        <translation>QuickTime video (MOV)</translation>
    </message>
    <message>
        <source>Matroska video (MKV)</source>
        <translation>Matroska video (MKV)</translation>
    </message>
    <message>
        <source>WebM video</source>
        <translation>WebM video</translation>
    </message>
    <message>
        <source>AVI video</source>
        <translation>AVI video</translation>
    </message>
    <message>
        <source>MXF video</source>
        <translation>MXF video</translation>
    </message>
    <message>
        <source>MPEG transport stream (TS)</source>
        <translation>MPEG aktarım akışı (TS)</translation>
    </message>
    <message>
        <source>AAC audio (M4A)</source>
        <translation>AAC ses (M4A)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 ses</translation>
    </message>
    <message>
        <source>FLAC audio</source>
        <translation>FLAC ses</translation>
    </message>
    <message>
        <source>Ogg audio</source>
        <translation>Ogg ses</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus ses</translation>
    </message>
    <message>
        <source>WAV audio</source>
        <translation>WAV ses</translation>
    </message>
    <message>
        <source>One file per kept part</source>
        <translation>Korunan her kısım için bir dosya</translation>
    </message>
    <message>
        <source>Length after cuts: %1</source>
        <translation>Kesimlerden sonraki süre: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Re-encodes the whole video.</source>
        <translation>Videonun tamamını yeniden kodlar.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Kodlayıcı</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>The file has no audio.</source>
        <translation>Dosyada ses yok.</translation>
    </message>
    <message>
        <source>Also add a mix of all tracks at their timeline levels</source>
        <translation>Tüm parçaların zaman çizelgesindeki seviyeleriyle bir karışımını da ekle</translation>
    </message>
    <message>
        <source>Subtitles from the transcript</source>
        <translation>Dökümden altyazılar</translation>
    </message>
    <message>
        <source>Transcribe the media to add subtitles.</source>
        <translation>Altyazı eklemek için medyayı yazıya dökün.</translation>
    </message>
    <message>
        <source>Put the subtitles into the exported file</source>
        <translation>Altyazıları dışa aktarılan dosyaya göm</translation>
    </message>
    <message>
        <source>Subtitle file</source>
        <translation>Altyazı dosyası</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip altyazıları (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT altyazıları (*.vtt)</translation>
    </message>
    <message>
        <source>Save subtitles</source>
        <translation>Altyazıları kaydet</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Altyazılar kaydedildi: %1</translation>
    </message>
    <message>
        <source>Timeline for another editor</source>
        <translation>Başka bir düzenleyici için zaman çizelgesi</translation>
    </message>
    <message>
        <source>Close the gaps</source>
        <translation>Boşlukları kapat</translation>
    </message>
    <message>
        <source>Timeline file</source>
        <translation>Zaman çizelgesi dosyası</translation>
    </message>
    <message>
        <source>Timeline name</source>
        <translation>Zaman çizelgesi adı</translation>
    </message>
    <message>
        <source>Write timeline</source>
        <translation>Zaman çizelgesini yaz</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Hazırlanıyor…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Dışa aktarıldı: %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Klasörü göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The %1 joined files are exported as one file with the chosen tracks, so “One file per kept part”, the mix and embedded subtitles are not available for a join.</source>
        <translation>Birleştirilen %1 dosya, seçilen parçalarla tek dosya olarak dışa aktarılır; bu yüzden birleştirmede “Korunan her kısım için bir dosya”, karışım ve gömülü altyazılar kullanılamaz.</translation>
    </message>
    <message>
        <source>Cuts at the exact frame and re-encodes only the few frames around each cut, with the source&apos;s codec.</source>
        <translation>Tam karede keser ve yalnızca her kesimin çevresindeki birkaç kareyi kaynağın kodekiyle yeniden kodlar.</translation>
    </message>
    <message>
        <source>Fastest, without any re-encoding. Every kept frame stays: a cut removes only the whole groups of pictures inside it, so a cut shorter than a group of pictures stays in.</source>
        <translation>En hızlısı, hiç yeniden kodlama yok. Korunan her kare kalır: bir kesim yalnızca içindeki tam resim gruplarını kaldırır, bu yüzden bir resim grubundan kısa bir kesim kalır.</translation>
    </message>
    <message>
        <source>This mode keeps the source&apos;s codec. Choose “Re-encode” to write another one.</source>
        <translation>Bu mod kaynağın kodekini korur. Başka bir kodekle yazmak için “Yeniden kodla”yı seçin.</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Var olan dosya değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Var olan dosyalar değiştirilsin mi?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the export?</source>
        <translation>%1 zaten var. Dışa aktarılan dosyayla değiştirilsin mi?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>These %1 files already exist:</source>
        <translation>Bu %1 dosya zaten var:</translation>
    </message>
    <message>
        <source>Replace them with the export?</source>
        <translation>Dışa aktarılan dosyalarla değiştirilsinler mi?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Exported %1 files to %2: %3</source>
        <translation>%1 dosya %2 konumuna dışa aktarıldı: %3</translation>
    </message>
    <message>
        <source>Subtitle tracks</source>
        <translation>Altyazı parçaları</translation>
    </message>
    <message>
        <source>An audio file holds no subtitles.</source>
        <translation>Bir ses dosyası altyazı içermez.</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The export is in %1.</source>
        <translation>Burada dosya yöneticisi açılamadı. Dışa aktarılan dosya şurada: %1.</translation>
    </message>
</context>
<context>
    <name>ExportFormController</name>
    <message>
        <source>Splicora (keep quality)</source>
        <translation>Splicora (kaliteyi koru)</translation>
    </message>
    <message>
        <source>Keyframes only</source>
        <translation>Yalnızca anahtar kareler</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Yeniden kodla</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Indistinguishable</source>
        <translation>Ayırt edilemez</translation>
    </message>
    <message>
        <source>Near lossless</source>
        <translation>Neredeyse kayıpsız</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Kayıpsız</translation>
    </message>
    <message>
        <source>Auto (match source)</source>
        <translation>Otomatik (kaynakla aynı)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Özel ayarlar</translation>
    </message>
    <message>
        <source>Audio Track %1</source>
        <translation>Ses parçası %1</translation>
    </message>
    <message>
        <source>Subtitle Track %1</source>
        <translation>Altyazı parçası %1</translation>
    </message>
</context>
<context>
    <name>ExportFormModel</name>
    <message>
        <source>VP8, VP9 or AV1</source>
        <translation>VP8, VP9 veya AV1</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with VP9 or AV1, or another format such as MP4 or MKV.</source>
        <translation>VP9 veya AV1 ile “Yeniden kodla”yı ya da MP4 veya MKV gibi başka bir biçimi seçin.</translation>
    </message>
    <message>
        <source>Choose VP9 or AV1 as the encoder.</source>
        <translation>Kodlayıcı olarak VP9 veya AV1&apos;i seçin.</translation>
    </message>
    <message>
        <source>Choose “Re-encode” with MPEG-2, or another format such as MP4 or MKV.</source>
        <translation>MPEG-2 ile “Yeniden kodla”yı ya da MP4 veya MKV gibi başka bir biçimi seçin.</translation>
    </message>
    <message>
        <source>Choose MPEG-2 as the encoder.</source>
        <translation>Kodlayıcı olarak MPEG-2&apos;yi seçin.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Choose an existing folder for the export file.</source>
        <translation>%1 bir klasör değil. Dışa aktarılan dosya için var olan bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose an existing folder for the export file.</source>
        <translation>%1 klasörü yok. Dışa aktarılan dosya için var olan bir klasör seçin.</translation>
    </message>
    <message>
        <source>%1 holds only %2 video; the re-encode would write %3. %4</source>
        <translation>%1 yalnızca %2 video alır; yeniden kodlama %3 yazardı. %4</translation>
    </message>
    <message>
        <source>%1 holds only %2 video, and “%3” keeps the source&apos;s %4 video. %5</source>
        <translation>%1 yalnızca %2 video alır ve “%3” kaynağın %4 videosunu korur. %5</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so 1 cut with no whole group of pictures inside stays in the export (%1)</source>
        <translation>“Yalnızca anahtar kareler” korunan her kareyi tutar; bu yüzden içinde tam bir resim grubu olmayan 1 kesim dışa aktarımda kalır (%1)</translation>
    </message>
    <message>
        <source>“Keyframes only” keeps every kept frame, so %1 cuts with no whole group of pictures inside stay in the export (%2)</source>
        <translation>“Yalnızca anahtar kareler” korunan her kareyi tutar; bu yüzden içinde tam bir resim grubu olmayan %1 kesim dışa aktarımda kalır (%2)</translation>
    </message>
    <message>
        <source>; each file runs on to the keyframes around its part, so the files run %1 longer than the edit</source>
        <translation>; her dosya kendi kısmının çevresindeki anahtar karelere kadar uzanır, bu yüzden dosyalar düzenlemeden %1 daha uzundur</translation>
    </message>
    <message>
        <source>; with the other cuts&apos; ends at keyframes the export runs %1 longer than the edit</source>
        <translation>; diğer kesimlerin uçları anahtar karelere denk geldiği için dışa aktarım düzenlemeden %1 daha uzundur</translation>
    </message>
    <message>
        <source>. Choose “Splicora (keep quality)” to cut at the exact frames.</source>
        <translation>. Tam karelerden kesmek için “Splicora (kaliteyi koru)”yu seçin.</translation>
    </message>
    <message>
        <source>AVI stores no presentation times: with the source&apos;s B-frames copied, the sound runs a few frames ahead of the picture in players. Choose MKV, MP4 or MOV to keep the sound in step.</source>
        <translation>AVI gösterim zamanlarını saklamaz: kaynağın B kareleri kopyalandığında oynatıcılarda ses görüntünün birkaç kare önünden gider. Sesi senkron tutmak için MKV, MP4 veya MOV seçin.</translation>
    </message>
    <message>
        <source>This file&apos;s video cannot be cut in any mode: its pictures are shown in another order than they are stored, and the file gives them no presentation times. Choose a sound-only format (such as WAV or MP3) to export the sound, or re-encode the file once with another program so that it gets presentation times, and open that file.</source>
        <translation>Bu dosyanın videosu hiçbir modda kesilemez: kareleri saklandıklarından farklı bir sırayla gösterilir ve dosya onlara gösterim zamanı vermez. Sesi dışa aktarmak için yalnızca ses içeren bir biçim (WAV veya MP3 gibi) seçin ya da dosyayı gösterim zamanları kazanması için başka bir programla bir kez yeniden kodlayıp o dosyayı açın.</translation>
    </message>
    <message>
        <source>A join cuts at the exact frames in every mode: with “Keyframes only” too, no cut stays in and the pictures next to each cut are re-encoded.</source>
        <translation>Birleştirme her modda tam karelerden keser: “Yalnızca anahtar kareler” ile de hiçbir kesim kalmaz ve her kesimin yanındaki kareler yeniden kodlanır.</translation>
    </message>
</context>
<context>
    <name>ExportStatsLine</name>
    <message>
        <source>Re-encoded frames: %1 · Copied packets: %2</source>
        <translation>Yeniden kodlanan kareler: %1 · Kopyalanan paketler: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Thank you. Your message was sent.</source>
        <translation>Teşekkürler. Mesajınız gönderildi.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Mesaj gönderilemedi: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Something does not work</source>
        <translation>Bir şey çalışmıyor</translation>
    </message>
    <message>
        <source>An idea or a wish</source>
        <translation>Bir fikir veya istek</translation>
    </message>
    <message>
        <source>A question</source>
        <translation>Bir soru</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Başka bir şey</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>What happened, or what would you like?</source>
        <translation>Ne oldu, ya da ne istersiniz?</translation>
    </message>
    <message>
        <source>E-mail address for an answer (optional)</source>
        <translation>Yanıt için e-posta adresi (isteğe bağlı)</translation>
    </message>
    <message>
        <source>This does not look like an e-mail address.</source>
        <translation>Bu bir e-posta adresine benzemiyor.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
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
        <translation>Kare %1</translation>
    </message>
</context>
<context>
    <name>HintManager</name>
    <message>
        <source>Click and drag on the waveform to select a region</source>
        <translation>Bir bölge seçmek için dalga formu üzerinde tıklayıp sürükleyin</translation>
    </message>
    <message>
        <source>Click Cut to remove the selected region from the output</source>
        <translation>Seçili bölgeyi çıktıdan çıkarmak için Kes&apos;e tıklayın</translation>
    </message>
    <message>
        <source>Use Uncut to restore portions you&apos;ve cut</source>
        <translation>Kestiğiniz kısımları geri getirmek için Geri Al Kesimi kullanın</translation>
    </message>
    <message>
        <source>Click and drag on the black or white sections to select them.</source>
        <translation>Siyah veya beyaz bölümleri seçmek için üzerlerinde tıklayıp sürükleyin.</translation>
    </message>
    <message>
        <source>Try Speechless Detection to automatically cut silent parts</source>
        <translation>Sessiz kısımları otomatik olarak kesmek için konuşmasız bölüm algılamayı deneyin</translation>
    </message>
    <message>
        <source>Use the visual picker to set the silence threshold</source>
        <translation>Sessizlik eşiğini görsel seçiciyle ayarlayın</translation>
    </message>
    <message>
        <source>Enable this to replace your existing cuts with the detected ones</source>
        <translation>Mevcut kesimlerinizi algılananlarla değiştirmek için bunu etkinleştirin</translation>
    </message>
    <message>
        <source>Click to analyze and cut speechless regions</source>
        <translation>Konuşmasız bölgeleri çözümleyip kesmek için tıklayın</translation>
    </message>
    <message>
        <source>Enable this to skip over cut regions during playback</source>
        <translation>Oynatma sırasında kesilen bölgeleri atlamak için bunu etkinleştirin</translation>
    </message>
    <message>
        <source>Press play to preview how your video will look after export</source>
        <translation>Videonuzun dışa aktarmadan sonra nasıl görüneceğini önizlemek için oynat&apos;a basın</translation>
    </message>
    <message>
        <source>Review and navigate your edit history here</source>
        <translation>Düzenleme geçmişinizi buradan inceleyip gezinin</translation>
    </message>
    <message>
        <source>Zoom in for precise editing of the waveform</source>
        <translation>Dalga formunu hassas biçimde düzenlemek için yakınlaştırın</translation>
    </message>
    <message>
        <source>Drag this handle to navigate through the timeline</source>
        <translation>Zaman çizelgesinde gezinmek için bu tutamacı sürükleyin</translation>
    </message>
    <message>
        <source>While the loop is set, playback will repeat the loop area over and over. Press here to disable the loop.</source>
        <translation>Döngü ayarlıyken oynatma, döngü alanını tekrar tekrar yineler. Döngüyü kapatmak için buraya basın.</translation>
    </message>
    <message>
        <source>Click Export to save your edited video</source>
        <translation>Düzenlenmiş videonuzu kaydetmek için Dışa Aktar&apos;a tıklayın</translation>
    </message>
    <message>
        <source>By default, output is stored next to the input file with &apos;_edited&apos; added to the filename. You can change output file location here.</source>
        <translation>Varsayılan olarak çıktı, dosya adına &apos;_edited&apos; eklenerek giriş dosyasının yanına kaydedilir. Çıktı dosyasının konumunu buradan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Default settings are usually ok. Press here to start the export.</source>
        <translation>Varsayılan ayarlar genellikle yeterlidir. Dışa aktarmayı başlatmak için buraya basın.</translation>
    </message>
    <message>
        <source>You can also directly export the edited timeline to other editing software like DaVinci Resolve or FCP</source>
        <translation>Düzenlenmiş zaman çizelgesini DaVinci Resolve veya FCP gibi başka düzenleme yazılımlarına doğrudan da aktarabilirsiniz</translation>
    </message>
    <message>
        <source>Use the Transcribe tab to convert speech to text</source>
        <translation>Konuşmayı metne dönüştürmek için Yazıya Dök sekmesini kullanın</translation>
    </message>
    <message>
        <source>Select the language spoken in your video</source>
        <translation>Videonuzda konuşulan dili seçin</translation>
    </message>
    <message>
        <source>Each model needs to be downloaded before they can be used.
Manage downloaded models through the Settings Panel</source>
        <translation>Her modelin kullanılmadan önce indirilmesi gerekir.
İndirilen modelleri Ayarlar panelinden yönetin</translation>
    </message>
    <message>
        <source>Click to begin transcribing your video</source>
        <translation>Videonuzu yazıya dökmeye başlamak için tıklayın</translation>
    </message>
    <message>
        <source>Select words in the transcript to mark regions for cutting</source>
        <translation>Kesilecek bölgeleri işaretlemek için dökümdeki sözcükleri seçin</translation>
    </message>
    <message>
        <source>Use these toggles to customize the transcript UI. This one disables the popup controls when selecting text.</source>
        <translation>Döküm görünümünü bu anahtarlarla özelleştirin. Bu anahtar, metin seçerken açılan denetimleri kapatır.</translation>
    </message>
    <message>
        <source>Customize which panels are visible in each workspace</source>
        <translation>Her çalışma alanında hangi panellerin görüneceğini özelleştirin</translation>
    </message>
    <message>
        <source>Click on frames to accurately seek to specific frames</source>
        <translation>Belirli karelere tam olarak gitmek için karelere tıklayın</translation>
    </message>
    <message>
        <source>Choose where the speech is recognised.
&quot;On this computer&quot; is fully local; transcription happens entirely on your own computer.</source>
        <translation>Konuşmanın nerede tanınacağını seçin.
“Bu bilgisayarda” tamamen yereldir; yazıya dökme tamamen kendi bilgisayarınızda yapılır.</translation>
    </message>
</context>
<context>
    <name>HintOverlay</name>
    <message>
        <source>Got it</source>
        <translation>Anladım</translation>
    </message>
</context>
<context>
    <name>JoinFiles</name>
    <message>
        <source>Cannot join %1: it is a still image, and only video and audio recordings can be joined</source>
        <translation>%1 birleştirilemiyor: bu bir durağan resim ve yalnızca video ve ses kayıtları birleştirilebilir</translation>
    </message>
    <message>
        <source>Cannot join %1: it holds no video or audio that runs for a time</source>
        <translation>%1 birleştirilemiyor: süresi olan bir video ya da ses içermiyor</translation>
    </message>
    <message>
        <source>Cannot join %1</source>
        <translation>%1 birleştirilemiyor</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec %2 differs from %3</source>
        <translation>%1 birleştirilemiyor: video kodeki %2, %3 ile aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: resolution %2 differs from %3</source>
        <translation>%1 birleştirilemiyor: çözünürlük %2, %3 ile aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: pixel format %2 differs from %3</source>
        <translation>%1 birleştirilemiyor: piksel biçimi %2, %3 ile aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: video codec configuration differs from the first file&apos;s</source>
        <translation>%1 birleştirilemiyor: video kodeki yapılandırması ilk dosyanınkiyle aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: time base %2 cannot hold its frame rate %3</source>
        <translation>%1 birleştirilemiyor: zaman tabanı %2, kare hızı %3 değerini ifade edemiyor</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 codec %3 differs from %4</source>
        <translation>%1 birleştirilemiyor: %2 numaralı ses parçasının kodeki %3, %4 ile aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 sample rate %3 Hz differs from %4 Hz</source>
        <translation>%1 birleştirilemiyor: %2 numaralı ses parçasının örnekleme hızı %3 Hz, %4 Hz ile aynı değil</translation>
    </message>
    <message>
        <source>Cannot join %1: audio track %2 channel count %3 differs from %4</source>
        <translation>%1 birleştirilemiyor: %2 numaralı ses parçasının kanal sayısı %3, %4 ile aynı değil</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakça</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumence</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hırvatça</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarca</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
</context>
<context>
    <name>MediaSessionController</name>
    <message>
        <source>Unable to locate media file</source>
        <translation>Medya dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Failed to open media</source>
        <translation>Medya açılamadı</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no video or audio.</source>
        <translation>%1 boş: video ya da ses içermiyor.</translation>
    </message>
    <message>
        <source>%1 is not a video or audio file, or it is damaged.</source>
        <translation>%1 bir video ya da ses dosyası değil veya hasarlı.</translation>
    </message>
    <message>
        <source>%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.</source>
        <translation>%1 artık orada değil: taşındı ya da silindi. Oynatmaya ve dışa aktarmaya devam etmek için geri koyun.</translation>
    </message>
    <message>
        <source>Media file not found: %1</source>
        <translation>Medya dosyası bulunamadı: %1</translation>
    </message>
    <message>
        <source>%1 is not the project&apos;s media file: %2.</source>
        <translation>%1 projenin medya dosyası değil: %2.</translation>
    </message>
    <message>
        <source>%1 is a subtitle file, not a video or audio file: it cannot be opened as media.</source>
        <translation>%1 bir altyazı dosyası, video veya ses dosyası değil: medya olarak açılamaz.</translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: another file was put in its place. Open it again to go on playing and exporting it.</source>
        <translation>%1 açıldığından beri değişti: yerine başka bir dosya kondu. Oynatmaya ve dışa aktarmaya devam etmek için yeniden açın.</translation>
    </message>
    <message>
        <source>%1. The file was added: choose “Re-encode” in the export to join them.</source>
        <translation>%1. Dosya eklendi: birleştirmek için dışa aktarmada “Yeniden kodla” seçeneğini seçin.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot write to %1: permission denied</source>
        <translation>%1 konumuna yazılamıyor: izin reddedildi</translation>
    </message>
    <message>
        <source>If the problem persists, send a bug report to %1</source>
        <translation>Sorun sürerse %1 adresine bir hata raporu gönderin</translation>
    </message>
    <message>
        <source>Failed to save project: %1</source>
        <translation>Proje kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>Could not resolve host: %1</source>
        <translation>Sunucu çözümlenemedi: %1</translation>
    </message>
    <message>
        <source>VAD error: %1</source>
        <translation>Konuşma algılama başarısız oldu: %1</translation>
    </message>
    <message>
        <source>%1: Permission denied</source>
        <translation>%1: izin reddedildi</translation>
    </message>
</context>
<context>
    <name>MixFormatBox</name>
    <message>
        <source>Mix format</source>
        <translation>Karışım biçimi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bit hızı</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>PreviewArea</name>
    <message>
        <source>No media</source>
        <translation>Medya yok</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Yalnızca ses</translation>
    </message>
    <message>
        <source>Loading picture…</source>
        <translation>Görüntü yükleniyor…</translation>
    </message>
    <message>
        <source>(key)</source>
        <translation>(anahtar)</translation>
    </message>
</context>
<context>
    <name>ProjectIOController</name>
    <message>
        <source>Failed to load project: %1 (%2)</source>
        <translation>Proje yüklenemedi: %1 (%2)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya mevcut değil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>okuma izniniz yok</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>it is not a project file: its content is not JSON</source>
        <translation>bu bir proje dosyası değil: içeriği JSON değil</translation>
    </message>
    <message>
        <source>it is not a project file of this program</source>
        <translation>bu, bu programın proje dosyası değil</translation>
    </message>
    <message>
        <source>it was saved by a newer version of the program (project version %1)</source>
        <translation>programın daha yeni bir sürümüyle kaydedilmiş (proje sürümü %1)</translation>
    </message>
    <message>
        <source>its project version %1 is not one this version reads</source>
        <translation>%1 proje sürümü bu sürüm tarafından okunamıyor</translation>
    </message>
</context>
<context>
    <name>RecentProjects</name>
    <message>
        <source>Recent projects</source>
        <translation>Son projeler</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>Forget all recent projects (the files stay)</source>
        <translation>Tüm son projeleri unut (dosyalar kalır)</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Listeden kaldır</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Repair a recording</source>
        <translation>Bir kaydı onar</translation>
    </message>
    <message>
        <source>A recording that stopped before it was finished lacks the index players need. A short recording made with the same camera and settings lets the repair rebuild it.</source>
        <translation>Bitmeden durmuş bir kayıtta, oynatıcıların ihtiyaç duyduğu dizin eksiktir. Aynı kamera ve ayarlarla yapılmış kısa bir kayıt, onarımın bu dizini yeniden oluşturmasını sağlar.</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Hasarlı dosya</translation>
    </message>
    <message>
        <source>Video files (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</source>
        <translation>Video dosyaları (*.mp4 *.mov *.m4v *.MP4 *.MOV *.M4V)</translation>
    </message>
    <message>
        <source>Only MP4, MOV and M4V recordings can be repaired: choose one of those.</source>
        <translation>Yalnızca MP4, MOV ve M4V kayıtları onarılabilir: bunlardan birini seçin.</translation>
    </message>
    <message>
        <source>The reference must be an MP4, MOV or M4V recording from the same camera.</source>
        <translation>Referans, aynı kameradan bir MP4, MOV veya M4V kaydı olmalıdır.</translation>
    </message>
    <message>
        <source>Reference recording</source>
        <translation>Referans kayıt</translation>
    </message>
    <message>
        <source>The reference has one audio track.</source>
        <translation>Referansta bir ses parçası var.</translation>
    </message>
    <message>
        <source>The reference has %1 audio tracks.</source>
        <translation>Referansta %1 ses parçası var.</translation>
    </message>
    <message>
        <source>Save repaired file as</source>
        <translation>Onarılan dosyayı farklı kaydet</translation>
    </message>
    <message>
        <source>The repaired file must be saved under a new name, not over the damaged file or the reference.</source>
        <translation>Onarılan dosya, hasarlı dosyanın veya referansın üzerine değil, yeni bir adla kaydedilmelidir.</translation>
    </message>
    <message>
        <source>Repaired file saved to %1</source>
        <translation>Onarılan dosya kaydedildi: %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>Open repaired file</source>
        <translation>Onarılan dosyayı aç</translation>
    </message>
    <message>
        <source>Cancel repair</source>
        <translation>Onarımı iptal et</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Appearance and language</source>
        <translation>Görünüm ve dil</translation>
    </message>
    <message>
        <source>Start-up and privacy</source>
        <translation>Başlangıç ve gizlilik</translation>
    </message>
    <message>
        <source>Check for updates when the program starts</source>
        <translation>Program başlarken güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonim kullanım istatistikleri gönder</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>İpuçlarını göster</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Hardware decoding</source>
        <translation>Donanım kod çözme</translation>
    </message>
    <message>
        <source>Show frame types in the frame strip</source>
        <translation>Kare şeridinde kare türlerini göster</translation>
    </message>
    <message>
        <source>Show the frame type beside the timecode</source>
        <translation>Kare türünü zaman kodunun yanında göster</translation>
    </message>
    <message>
        <source>Frames shown on each side in the frame strip</source>
        <translation>Kare şeridinde her iki yanda gösterilen kare sayısı</translation>
    </message>
    <message>
        <source>Show statistics after an export</source>
        <translation>Dışa aktarmadan sonra istatistikleri göster</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Metin boyutu</translation>
    </message>
    <message>
        <source>Show timestamps</source>
        <translation>Zaman damgalarını göster</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Konuşmacı değişimlerini işaretle</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Kısayol seti</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (sizin)</translation>
    </message>
    <message>
        <source>Reset changes</source>
        <translation>Değişiklikleri sıfırla</translation>
    </message>
    <message>
        <source>Delete set</source>
        <translation>Seti sil</translation>
    </message>
    <message>
        <source>Name of a new shortcut set</source>
        <translation>Yeni kısayol setinin adı</translation>
    </message>
    <message>
        <source>Save as new set</source>
        <translation>Yeni set olarak kaydet</translation>
    </message>
    <message>
        <source>A set cannot be saved under this name.</source>
        <translation>Set bu adla kaydedilemez.</translation>
    </message>
    <message>
        <source>Press the new shortcut, or Escape to keep the old one.</source>
        <translation>Yeni kısayola basın ya da eskisini korumak için Escape tuşuna basın.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Bir tuşa basın…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Very tight</source>
        <translation>Çok sıkı</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Sıkı</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Airy</source>
        <translation>Ferah</translation>
    </message>
    <message>
        <source>Very airy</source>
        <translation>Çok ferah</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Show all hints again</source>
        <translation>Tüm ipuçlarını yeniden göster</translation>
    </message>
    <message>
        <source>Start the tips from the beginning, also those already dismissed</source>
        <translation>İpuçlarına baştan başla, kapatılanlar da dahil</translation>
    </message>
    <message>
        <source>%1 (modified)</source>
        <translation>%1 (değiştirildi)</translation>
    </message>
    <message>
        <source>Select on the timeline what is selected in the transcript</source>
        <translation>Dökümde seçileni zaman çizelgesinde de seç</translation>
    </message>
    <message>
        <source>A selection takes in the pauses between its words</source>
        <translation>Seçim, sözcükleri arasındaki duraklamaları da kapsar</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>Off (software decoding)</source>
        <translation>Kapalı (yazılımla çözme)</translation>
    </message>
    <message>
        <source>Auto (prefer hardware)</source>
        <translation>Otomatik (donanım tercih edilir)</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>Play / pause</source>
        <translation>Oynat / duraklat</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Bir adım geri</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Bir adım ileri</translation>
    </message>
    <message>
        <source>Jump back</source>
        <translation>Geri atla</translation>
    </message>
    <message>
        <source>Jump forward</source>
        <translation>İleri atla</translation>
    </message>
    <message>
        <source>Jump far back</source>
        <translation>Çok geri atla</translation>
    </message>
    <message>
        <source>Jump far forward</source>
        <translation>Çok ileri atla</translation>
    </message>
    <message>
        <source>Play faster</source>
        <translation>Daha hızlı oynat</translation>
    </message>
    <message>
        <source>Play slower</source>
        <translation>Daha yavaş oynat</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Sesi kapat / aç</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Giriş noktası</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Çıkış noktası</translation>
    </message>
    <message>
        <source>Mark out before the playhead</source>
        <translation>Oynatma kafasından önce çıkış noktası</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Select to start</source>
        <translation>Başa kadar seç</translation>
    </message>
    <message>
        <source>Select to end</source>
        <translation>Sona kadar seç</translation>
    </message>
    <message>
        <source>Cut selection</source>
        <translation>Seçimi kes</translation>
    </message>
    <message>
        <source>Keep only the selection</source>
        <translation>Yalnızca seçimi tut</translation>
    </message>
    <message>
        <source>Restore the selection</source>
        <translation>Seçimi geri yükle</translation>
    </message>
    <message>
        <source>Loop selection</source>
        <translation>Seçimi döngüye al</translation>
    </message>
    <message>
        <source>Stop looping</source>
        <translation>Döngüyü durdur</translation>
    </message>
    <message>
        <source>Centre the selection</source>
        <translation>Seçimi ortala</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projeyi farklı kaydet</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Show the whole timeline</source>
        <translation>Tüm zaman çizelgesini göster</translation>
    </message>
    <message>
        <source>Go to the start</source>
        <translation>Başa git</translation>
    </message>
    <message>
        <source>Go to the last frame</source>
        <translation>Son kareye git</translation>
    </message>
    <message>
        <source>Cut before the playhead</source>
        <translation>Oynatma kafasından öncesini kes</translation>
    </message>
    <message>
        <source>Cut after the playhead</source>
        <translation>Oynatma kafasından sonrasını kes</translation>
    </message>
    <message>
        <source>Clear cuts</source>
        <translation>Kesimleri temizle</translation>
    </message>
    <message>
        <source>Invert cuts</source>
        <translation>Kesimleri tersine çevir</translation>
    </message>
    <message>
        <source>Skip cuts on / off</source>
        <translation>Kesimleri atla açık / kapalı</translation>
    </message>
    <message>
        <source>Loop on / off</source>
        <translation>Döngü açık / kapalı</translation>
    </message>
    <message>
        <source>Detect and cut silence</source>
        <translation>Sessizliği algıla ve kes</translation>
    </message>
    <message>
        <source>Detect and cut speechless parts</source>
        <translation>Konuşmasız kısımları algıla ve kes</translation>
    </message>
    <message>
        <source>Show black sections</source>
        <translation>Siyah bölümleri göster</translation>
    </message>
    <message>
        <source>Detect and cut black frames</source>
        <translation>Siyah kareleri algıla ve kes</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Repair a recording</source>
        <translation>Bir kaydı onar</translation>
    </message>
    <message>
        <source>Close the media</source>
        <translation>Medyayı kapat</translation>
    </message>
    <message>
        <source>Show the Cut page</source>
        <translation>Kes sayfasını göster</translation>
    </message>
    <message>
        <source>Show the Transcribe page</source>
        <translation>Yazıya Dök sayfasını göster</translation>
    </message>
    <message>
        <source>Show the edit history</source>
        <translation>Düzenleme geçmişini göster</translation>
    </message>
    <message>
        <source>Show / hide detections and source files</source>
        <translation>Algılamaları ve kaynak dosyaları göster / gizle</translation>
    </message>
    <message>
        <source>Show / hide the frame strip</source>
        <translation>Kare şeridini göster / gizle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>SourceFileList</name>
    <message>
        <source>Source files</source>
        <translation>Kaynak dosyalar</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <source>Use this file&apos;s format for the joined export</source>
        <translation>Birleştirilmiş dışa aktarma için bu dosyanın biçimini kullan</translation>
    </message>
    <message>
        <source>Remove from the join</source>
        <translation>Birleştirmeden çıkar</translation>
    </message>
    <message>
        <source>Add a file to the join</source>
        <translation>Birleştirmeye dosya ekle</translation>
    </message>
    <message>
        <source>The file could not be added.</source>
        <translation>Dosya eklenemedi.</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <source>Open a recording to start editing</source>
        <translation>Düzenlemeye başlamak için bir kayıt açın</translation>
    </message>
    <message>
        <source>Drop a video or audio file anywhere on this window, or choose one.</source>
        <translation>Bir video veya ses dosyasını bu pencerede herhangi bir yere bırakın ya da bir dosya seçin.</translation>
    </message>
    <message>
        <source>Open media file…</source>
        <translation>Medya dosyası aç…</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>Proje aç…</translation>
    </message>
</context>
<context>
    <name>TaskProgress</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ThresholdPicker</name>
    <message>
        <source>Pick the silence threshold</source>
        <translation>Sessizlik eşiğini seçin</translation>
    </message>
    <message>
        <source>Everything below the line counts as silence.</source>
        <translation>Çizginin altındaki her şey sessizlik sayılır.</translation>
    </message>
    <message>
        <source>The audio is not ready yet</source>
        <translation>Ses henüz hazır değil</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Use this threshold</source>
        <translation>Bu eşiği kullan</translation>
    </message>
</context>
<context>
    <name>TimelineBackend</name>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>FLAC (Lossless)</source>
        <translation>FLAC (kayıpsız)</translation>
    </message>
    <message>
        <source>PCM (Uncompressed)</source>
        <translation>PCM (sıkıştırılmamış)</translation>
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
        <translation>5.1 Surround</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Loading audio %1 %</source>
        <translation>Ses yükleniyor %%1</translation>
    </message>
    <message>
        <source>Loading audio</source>
        <translation>Ses yükleniyor</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>No media</source>
        <translation>Medya yok</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>Track name</source>
        <translation>Parça adı</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Unmute track</source>
        <translation>Parçanın sesini aç</translation>
    </message>
    <message>
        <source>Mute track</source>
        <translation>Parçanın sesini kapat</translation>
    </message>
    <message>
        <source>Expand track</source>
        <translation>Parçayı genişlet</translation>
    </message>
    <message>
        <source>Collapse track</source>
        <translation>Parçayı daralt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Parça %1</translation>
    </message>
</context>
<context>
    <name>TranscribeWorkspace</name>
    <message>
        <source>Save subtitles</source>
        <translation>Altyazıları kaydet</translation>
    </message>
    <message>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip altyazıları (*.srt)</translation>
    </message>
    <message>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT altyazıları (*.vtt)</translation>
    </message>
    <message>
        <source>Subtitles saved to %1</source>
        <translation>Altyazılar kaydedildi: %1</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Konuşma tanıma</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu bilgisayarda</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrim içi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Ekran kartını kullan</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>Keep filler words (um, uh)</source>
        <translation>Dolgu sözcüklerini koru (ıı, şey)</translation>
    </message>
    <message>
        <source>Estimate cost</source>
        <translation>Maliyeti tahmin et</translation>
    </message>
    <message>
        <source>Measuring the speech…</source>
        <translation>Konuşma ölçülüyor…</translation>
    </message>
    <message>
        <source>%1 credits for %2 of speech</source>
        <translation>%2 konuşma için %1 kredi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>Mark speaker changes</source>
        <translation>Konuşmacı değişimlerini işaretle</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ses parçaları</translation>
    </message>
    <message>
        <source>Download model</source>
        <translation>Modeli indir</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Yeniden yazıya dök</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Yazıya Dök</translation>
    </message>
    <message>
        <source>Finding speech…</source>
        <translation>Konuşma aranıyor…</translation>
    </message>
    <message>
        <source>No speech was found in the chosen tracks.</source>
        <translation>Seçilen parçalarda konuşma bulunamadı.</translation>
    </message>
    <message>
        <source>Cut pauses</source>
        <translation>Duraklamaları kes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Long (4 s and more)</source>
        <translation>Uzun (4 sn ve üzeri)</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kısa</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Save as subtitles…</source>
        <translation>Altyazı olarak kaydet…</translation>
    </message>
    <message>
        <source>Put subtitles into exported videos</source>
        <translation>Dışa aktarılan videolara altyazı göm</translation>
    </message>
    <message>
        <source>Search the transcript</source>
        <translation>Dökümde ara</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Buttons at the selection</source>
        <translation>Seçimdeki düğmeler</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>The transcript appears here as it is recognised.</source>
        <translation>Döküm, tanındıkça burada görünür.</translation>
    </message>
    <message>
        <source>No transcript yet. Choose the settings on the left and press Transcribe.</source>
        <translation>Henüz döküm yok. Soldaki ayarları seçin ve Yazıya Dök&apos;e basın.</translation>
    </message>
    <message>
        <source>Place the cursor in a sentence to decide about it.</source>
        <translation>Bir cümle hakkında karar vermek için imleci o cümleye yerleştirin.</translation>
    </message>
    <message>
        <source>Sentence %1 – %2: %3</source>
        <translation>Cümle %1 – %2: %3</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>kesildi</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>korundu</translation>
    </message>
    <message>
        <source>undecided</source>
        <translation>kararsız</translation>
    </message>
    <message>
        <source>Cut sentence</source>
        <translation>Cümleyi kes</translation>
    </message>
    <message>
        <source>Keep sentence</source>
        <translation>Cümleyi koru</translation>
    </message>
    <message>
        <source>Clear decision</source>
        <translation>Kararı temizle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This model needs the file %1, speech detection the file %2, in the models folder:</source>
        <translation>Bu model için model klasöründe %1 dosyası, konuşma algılama için %2 dosyası gerekir:</translation>
    </message>
    <message>
        <source>Open models folder</source>
        <translation>Model klasörünü aç</translation>
    </message>
    <message>
        <source>Translation failed: %1</source>
        <translation>Çeviri başarısız: %1</translation>
    </message>
    <message>
        <source>Recognise again</source>
        <translation>Yeniden tanı</translation>
    </message>
    <message>
        <source>Recognise the speech of this sentence once more; the new text is added to the transcript</source>
        <translation>Bu cümlenin konuşmasını bir kez daha tanı; yeni metin dökümün sonuna eklenir</translation>
    </message>
    <message>
        <source>The speech could not be measured: %1</source>
        <translation>Konuşma ölçülemedi: %1</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Parça %1</translation>
    </message>
    <message>
        <source>No file manager could be opened here. The folder&apos;s path is above: select it to copy it.</source>
        <translation>Burada dosya yöneticisi açılamadı. Klasörün yolu yukarıda: kopyalamak için seçin.</translation>
    </message>
    <message>
        <source>The transcript has no pause of 4 s or more.</source>
        <translation>Dökümde 4 sn veya daha uzun duraklama yok.</translation>
    </message>
    <message>
        <source>The transcript has no short pause.</source>
        <translation>Dökümde kısa duraklama yok.</translation>
    </message>
    <message>
        <source>The transcript has no pause.</source>
        <translation>Dökümde duraklama yok.</translation>
    </message>
    <message>
        <source>Replace the transcript?</source>
        <translation>Döküm değiştirilsin mi?</translation>
    </message>
    <message>
        <source>A new transcript replaces this one once it is recognised, and the decisions about its sentences go with it. The cuts stay, and Undo brings this transcript back.</source>
        <translation>Yeni bir döküm tanınır tanınmaz bunun yerini alır ve cümleleriyle ilgili kararlar da onunla gider. Kesimler kalır ve Geri Al bu dökümü geri getirir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TranscriptionController</name>
    <message>
        <source>Model needs to be downloaded. Size: %1</source>
        <translation>Modelin indirilmesi gerekiyor. Boyut: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Downloading transcription model...
This only happens the first time a model is used.</source>
        <translation>Yazıya dökme modeli indiriliyor...
Bu yalnızca bir model ilk kez kullanıldığında olur.</translation>
    </message>
    <message>
        <source>Select an audio track to transcribe.</source>
        <translation>Yazıya dökülecek bir ses parçası seçin.</translation>
    </message>
    <message>
        <source>No audio available for transcription.</source>
        <translation>Yazıya dökmek için ses yok.</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Konuşma tanınmadı</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>İndirme başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Nothing was recognised in this sentence</source>
        <translation>Bu cümlede hiçbir şey tanınmadı</translation>
    </message>
</context>
<context>
    <name>TranscriptionSettingsPage</name>
    <message>
        <source>Speech models</source>
        <translation>Konuşma modelleri</translation>
    </message>
    <message>
        <source>Download from</source>
        <translation>Şuradan indir</translation>
    </message>
    <message>
        <source>The public model repository, else the Vellaro server</source>
        <translation>Herkese açık model deposu, olmazsa Vellaro sunucusu</translation>
    </message>
    <message>
        <source>The Vellaro server, else the public model repository</source>
        <translation>Vellaro sunucusu, olmazsa herkese açık model deposu</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Characters per line at most</source>
        <translation>Satır başına en çok karakter</translation>
    </message>
    <message>
        <source>Lines per subtitle at most</source>
        <translation>Altyazı başına en çok satır</translation>
    </message>
    <message>
        <source>Longest time on screen</source>
        <translation>Ekranda en uzun süre</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
</context>
<context>
    <name>TransportBar</name>
    <message>
        <source>Frame %1 / %2</source>
        <translation>Kare %1 / %2</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Başa dön</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Skip cuts</source>
        <translation>Kesimleri atla</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Preview volume %1 %</source>
        <translation>Önizleme ses düzeyi %%1</translation>
    </message>
    <message>
        <source>Leave out the cut parts while playing</source>
        <translation>Oynatırken kesilen kısımları atla</translation>
    </message>
    <message>
        <source>Play the loop range over and over</source>
        <translation>Döngü aralığını tekrar tekrar oynat</translation>
    </message>
</context>
<context>
    <name>UndoHistoryPopup</name>
    <message>
        <source>Edit history</source>
        <translation>Düzenleme geçmişi</translation>
    </message>
    <message>
        <source>Nothing to undo yet</source>
        <translation>Henüz geri alınacak bir şey yok</translation>
    </message>
    <message>
        <source>Original (no edits)</source>
        <translation>Özgün (düzenleme yok)</translation>
    </message>
</context>
<context>
    <name>UndoLabels</name>
    <message>
        <source>Analysis cuts</source>
        <translation>Analiz kesimleri</translation>
    </message>
    <message>
        <source>Cut silence</source>
        <translation>Sessizliği kes</translation>
    </message>
    <message>
        <source>Cut black frames</source>
        <translation>Siyah kareleri kes</translation>
    </message>
    <message>
        <source>Cut speechless sections</source>
        <translation>Konuşmasız bölümleri kes</translation>
    </message>
    <message>
        <source>Cut all pauses</source>
        <translation>Tüm duraklamaları kes</translation>
    </message>
    <message>
        <source>Cut long pauses</source>
        <translation>Uzun duraklamaları kes</translation>
    </message>
    <message>
        <source>Cut short pauses</source>
        <translation>Kısa duraklamaları kes</translation>
    </message>
    <message>
        <source>Add cut</source>
        <translation>Kesim ekle</translation>
    </message>
    <message>
        <source>Remove cut</source>
        <translation>Kesimi kaldır</translation>
    </message>
    <message>
        <source>1 cut</source>
        <translation>1 kesim</translation>
    </message>
    <message>
        <source>%1 cuts</source>
        <translation>%1 kesim</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Temizle: %1</translation>
    </message>
    <message>
        <source>Cut unselected</source>
        <translation>Seçili olmayanı kes</translation>
    </message>
    <message>
        <source>Uncut selection</source>
        <translation>Seçimdeki kesimleri geri al</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>En son sürümü kullanıyorsunuz (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available. You have %2.</source>
        <translation>%1 sürümü kullanılabilir. Sizdeki sürüm %2.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Hide what&apos;s new</source>
        <translation>Yenilikleri gizle</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>The check for updates got no answer. Try again later.</source>
        <translation>Güncelleme denetimi yanıt alamadı. Daha sonra yeniden deneyin.</translation>
    </message>
</context>
</TS>
