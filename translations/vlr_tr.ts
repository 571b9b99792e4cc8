<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <source>Choose a transcription engine based on your content language.
English and Multilingual are fully local; transcription happens entirely on your own computer.</source>
        <translation>İçeriğinizin diline göre bir yazıya dökme motoru seçin.
İngilizce ve Çok Dilli tamamen yerel çalışır; yazıya dökme işlemi tümüyle kendi bilgisayarınızda yapılır.</translation>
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
</context>
</TS>
