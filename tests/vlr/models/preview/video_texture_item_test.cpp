#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include "vlr/models/preview/frame_image_cache.h"
#include "vlr/models/preview/preview_decode_engine.h"
#include "vlr/models/preview/preview_status_model.h"
#include "vlr/models/preview/video_texture_item.h"

namespace vlr::qt {

// Stands in for the playback model: its signals and getters.
class FakePlayback : public QObject {
    Q_OBJECT
public:
    // Setting `playing` emits nothing, so a test that changes it must emit playback_state_changed
    // itself. The other getters answer with constants that the status test reads back.
    bool is_playing() const { return playing; }
    double playback_speed() const { return 1.5; }
    double target_fps() const { return 25.0; }
    int dropped_frame_count() const { return 0; }
    bool playing = false;
signals:
    // The item does its repeated look-ups on this tick; without an event source of its own, the
    // fake sends it just when a test emits it.
    void frame_tick();
    void playback_state_changed();
    void playback_position_changed(double position);
    void playback_speed_changed();
};

namespace {

using vlr::models::FrameImage;
using vlr::models::FrameImageCache;

// A frame of one colour.
std::shared_ptr<FrameImage> solid(int width, int height, QRgb colour) {
    // Pixels are packed RGB without gaps between rows, so one running index covers the picture: in
    // a 16-pixel-wide frame, i = 17 is row 1, column 1, at bytes 51 to 53.
    auto image = std::make_shared<FrameImage>(width, height);
    std::uint8_t* p = image->mutable_data();
    for (int i = 0; i < width * height; ++i) {
        p[3 * i] = qRed(colour);
        p[3 * i + 1] = qGreen(colour);
        p[3 * i + 2] = qBlue(colour);
    }
    return image;
}

// gtest builds a new fixture for each test, so cache contents, clock and item state do not carry
// over. The cache is not attached here: a test does that itself, and can fill the cache or create
// signal spies first.
class VideoTextureItemTest : public ::testing::Test {
protected:
    VideoTextureItemTest() {
        // The lambda reads the member at each call, so adding to `now` moves the item's time at
        // once.
        item.set_clock([this] { return now; });
        item.setPlaybackController(&playback);
    }
    // In seconds; the tests use differences, not the starting value.
    double now = 10.0;
    FrameImageCache cache;
    FakePlayback playback;
    // Declared last and so destroyed first, while the cache and the playback object it was given
    // still exist.
    VideoTextureItem item;
};

// Uses an item without the fixture's clock and controller, to see the defaults alone; index -1
// stands for no frame.
TEST_F(VideoTextureItemTest, NewItem) {
    VideoTextureItem fresh;
    EXPECT_EQ(fresh.frameIndex(), -1);
    EXPECT_FALSE(fresh.hasFrame());
    EXPECT_EQ(fresh.frameType(), "");
    EXPECT_FALSE(fresh.isKeyframe());
    EXPECT_EQ(fresh.imageWidth(), 0);
    EXPECT_EQ(fresh.imageHeight(), 0);
}

TEST_F(VideoTextureItemTest, FrameIndexWrites) {
    QSignalSpy changed(&item, &VideoTextureItem::frameIndexChanged);
    // Negative indices are stored as -1, so these two writes equal the initial value and emit
    // nothing. The later -3 does emit, because the index goes from 10 to -1.
    item.setFrameIndex(-1);
    item.setFrameIndex(-5);
    EXPECT_EQ(changed.count(), 0);
    item.setFrameIndex(10);
    item.setFrameIndex(10);
    EXPECT_EQ(changed.count(), 1);
    item.setFrameIndex(-3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(item.frameIndex(), -1);
}

TEST_F(VideoTextureItemTest, CachedFrameShowsAtOnceAndPaints) {
    cache.put(10, solid(1920, 2, qRgb(255, 0, 0)));
    cache.putFrameType(10, "I");
    cache.putIsKeyframe(10, true);
    item.setFrameCache(&cache);
    // Created before the index is written: going from 0x0 to 1920x2 changes both width and height
    // but must be announced once.
    QSignalSpy size(&item, &VideoTextureItem::imageSizeChanged);
    // The look-up happens within this call; no tick is needed for a picture that is already
    // cached.
    item.setFrameIndex(10);
    EXPECT_TRUE(item.hasFrame());
    EXPECT_EQ(item.imageWidth(), 1920);
    EXPECT_EQ(item.imageHeight(), 2);
    EXPECT_EQ(item.frameType(), "I");
    EXPECT_TRUE(item.isKeyframe());
    EXPECT_EQ(size.count(), 1);

    // Type and keyframe flag belong to the index shown, so the "I" of frame 10 must not linger on
    // a frame without stored data.
    cache.put(11, solid(16, 9, qRgb(0, 200, 0)));
    item.setFrameIndex(11);
    EXPECT_EQ(item.frameType(), "");  // none stored for 11
    EXPECT_FALSE(item.isKeyframe());
    // Drawn by a window's scene graph (the software one, which any platform has): stretched over the
    // whole square, no bars.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Created after the graphics API is chosen, since the choice has to precede the window's scene
    // graph.
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(100, 100);
    item.setParentItem(window.contentItem());
    // A 16x9 picture fitted by its shape would cover about 56 of the 100 rows and leave some 22
    // black rows above and below; the sample points at rows 0, 2, 97 and 99 would then be black.
    item.setSize(QSizeF(100, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage target = window.grabWindow();
    ASSERT_FALSE(target.isNull());
    // The grabbed image is in device pixels: at a ratio of 2, the point (99, 99) is read at (198,
    // 198).
    const double ratio = target.devicePixelRatio();
    for (QPoint p : {QPoint(0, 0), QPoint(99, 99), QPoint(50, 2), QPoint(2, 97)})
        EXPECT_EQ(target.pixel(QPoint(int(p.x() * ratio), int(p.y() * ratio))), qRgb(0, 200, 0))
            << p.x() << "," << p.y();
    // The fixture's item outlives this local window, so it leaves the scene while the window still
    // exists.
    item.setParentItem(nullptr);
}

TEST_F(VideoTextureItemTest, OnlyAnItemThatBoundsPicturesSetsTheirSize) {
    // The preview and a small view of the same pictures (a frame strip cell), whichever resizes last.
    item.setFrameCache(&cache);
    VideoTextureItem cell;
    // Switched off before the cache is attached, so that the cell never writes its size as the
    // bound. The fixture's item bounds pictures by default.
    cell.setBoundsPictures(false);
    cell.setFrameCache(&cache);
    item.setSize(QSizeF(640, 360));
    cell.setSize(QSizeF(96, 54));
    EXPECT_EQ(cache.picture_bound(), std::make_pair(640, 360));
    item.setSize(QSizeF(800, 450));
    cell.setSize(QSizeF(120, 68));
    EXPECT_EQ(cache.picture_bound(), std::make_pair(800, 450));
    // Made to bound them, the cell's size is the bound from then on.
    cell.setBoundsPictures(true);
    EXPECT_EQ(cache.picture_bound(), std::make_pair(120, 68));
}

TEST_F(VideoTextureItemTest, HoldsTheLastFrameForTheGracePeriod) {
    cache.put(10, solid(16, 9, qRgb(1, 2, 3)));
    cache.putFrameType(10, "P");
    item.setFrameCache(&cache);
    item.setFrameIndex(10);
    QSignalSpy has(&item, &VideoTextureItem::hasFrameChanged);
    QSignalSpy size(&item, &VideoTextureItem::imageSizeChanged);

    // The index write does the first failed look-up at 10.0. The picture is still held at 10.2 and
    // gone at 10.25.
    item.setFrameIndex(11);  // not cached: the grace period starts
    EXPECT_TRUE(item.hasFrame());
    now += 0.1;
    emit playback.frame_tick();
    now += 0.1;
    emit playback.frame_tick();
    EXPECT_TRUE(item.hasFrame());
    EXPECT_EQ(item.imageWidth(), 16);
    now += 0.05;  // 0.25 s after the first miss
    emit playback.frame_tick();
    EXPECT_FALSE(item.hasFrame());
    EXPECT_EQ(item.imageWidth(), 0);
    EXPECT_EQ(item.frameType(), "P");  // kept
    EXPECT_EQ(has.count(), 1);
    EXPECT_EQ(size.count(), 1);
    // With the picture already gone, a further missed tick does not repeat hasFrameChanged but
    // does emit imageSizeChanged again. OneTickConnectionPerController relies on this to count
    // handler runs.
    emit playback.frame_tick();
    EXPECT_EQ(has.count(), 1);
    EXPECT_EQ(size.count(), 2);

    // The item keeps looking for its index after blanking, so a late picture appears on the next
    // tick without a new index write.
    cache.put(11, solid(8, 8, qRgb(9, 9, 9)));
    emit playback.frame_tick();
    EXPECT_TRUE(item.hasFrame());
    EXPECT_EQ(item.imageWidth(), 8);
}

TEST_F(VideoTextureItemTest, FrameArrivingWithinTheGracePeriodReplacesWithoutBlank) {
    cache.put(10, solid(16, 9, qRgb(1, 2, 3)));
    item.setFrameCache(&cache);
    item.setFrameIndex(10);
    QSignalSpy has(&item, &VideoTextureItem::hasFrameChanged);
    item.setFrameIndex(11);
    now += 0.2;
    emit playback.frame_tick();
    cache.put(11, solid(4, 4, qRgb(3, 2, 1)));
    // This tick comes 0.3 s after the miss, later than the 0.25 s at which a missing frame is
    // dropped. The cached picture must win over the expired period, so hasFrame never changes.
    now += 0.1;
    emit playback.frame_tick();
    EXPECT_TRUE(item.hasFrame());
    EXPECT_EQ(item.imageWidth(), 4);
    EXPECT_EQ(has.count(), 0);
}

TEST_F(VideoTextureItemTest, ShownIndexIsNotAskedAgainAndCacheRemovalClears) {
    cache.put(10, solid(16, 9, qRgb(1, 2, 3)));
    cache.putFrameType(10, "I");
    item.setFrameCache(&cache);
    item.setFrameIndex(10);
    // The clock stands still in this test, so the tick after the clear cannot end a grace period.
    cache.clear();
    emit playback.frame_tick();
    EXPECT_TRUE(item.hasFrame());  // the held image keeps being painted
    EXPECT_EQ(item.imageWidth(), 16);

    QSignalSpy size(&item, &VideoTextureItem::imageSizeChanged);
    // Detaching the cache drops the picture at once, without a grace period, and empties the frame
    // type too, which a timed-out miss keeps. A second detach changes nothing and is silent.
    item.setFrameCache(nullptr);
    EXPECT_FALSE(item.hasFrame());
    EXPECT_EQ(item.frameType(), "");
    EXPECT_EQ(size.count(), 1);
    item.setFrameCache(nullptr);
    EXPECT_EQ(size.count(), 1);
}

// A picture painted before the cache was emptied may be another media's: the index is looked up
// again, and the picture goes after the grace period unless the cache has that index again.
TEST_F(VideoTextureItemTest, APictureFromBeforeTheCacheWasEmptiedIsLookedUpAgain) {
    cache.put(0, solid(16, 9, qRgb(1, 2, 3)));
    item.setFrameCache(&cache);
    item.setFrameIndex(0);
    // The index stays 0 throughout, so comparing indices alone would keep the old 16-pixel-wide
    // picture; the item has to notice that the cache was emptied.
    cache.clear();
    cache.put(0, solid(8, 8, qRgb(4, 5, 6)));
    emit playback.frame_tick();
    EXPECT_EQ(item.imageWidth(), 8) << "the new media's frame 0";

    cache.clear();
    emit playback.frame_tick();
    EXPECT_TRUE(item.hasFrame());  // within the grace period
    now += 0.3;
    emit playback.frame_tick();
    EXPECT_FALSE(item.hasFrame());
}

TEST_F(VideoTextureItemTest, OneTickConnectionPerController) {
    // The fixture has already set this controller. Were a connection added at each call, one tick
    // would run the handler three times and the size count below would be 3.
    item.setPlaybackController(&playback);
    item.setPlaybackController(&playback);
    cache.put(3, solid(4, 4, qRgb(1, 1, 1)));
    item.setFrameCache(&cache);
    item.setFrameIndex(3);
    item.setFrameIndex(4);  // missing
    now += 1.0;
    emit playback.frame_tick();  // dropped
    ASSERT_FALSE(item.hasFrame());
    QSignalSpy size(&item, &VideoTextureItem::imageSizeChanged);
    emit playback.frame_tick();
    EXPECT_EQ(size.count(), 1);  // one handler run per tick
    // Setting no controller must also undo the connection: the next tick leaves the count at 1.
    item.setPlaybackController(nullptr);
    emit playback.frame_tick();
    EXPECT_EQ(size.count(), 1);
}

TEST(VideoPreviewQml, RegisteredElements) {
    // Registration comes before the engine compiles a document that imports these modules.
    register_video_texture_item_qml_type();
    vlr::models::register_frame_image_cache_qml_type();
    vlr::models::register_preview_status_model_qml_type();
    QQmlEngine engine;
    QQmlComponent item(&engine);
    item.setData("import VLR.Components 1.0\nVideoTextureItem { frameIndex: 4 }", QUrl());
    // create() hands the object to the caller. The pointer is declared after the engine, so the
    // object is destroyed before it.
    std::unique_ptr<QObject> made(item.create());
    ASSERT_NE(made, nullptr) << item.errorString().toStdString();
    EXPECT_NE(qobject_cast<VideoTextureItem*>(made.get()), nullptr);
    EXPECT_EQ(made->property("frameIndex").toInt(), 4);

    QQmlComponent cache(&engine);
    cache.setData("import VLR.Models 1.0\nFrameImageCache {}", QUrl());
    std::unique_ptr<QObject> made_cache(cache.create());
    ASSERT_NE(made_cache, nullptr) << cache.errorString().toStdString();
    EXPECT_NE(qobject_cast<FrameImageCache*>(made_cache.get()), nullptr);

    QQmlComponent status(&engine);
    status.setData("import VLR.Models 1.0\nPreviewStatusModel {}", QUrl());
    // This type is known to QML but cannot be created there: the component yields null, and its
    // error text carries the reason given at registration.
    EXPECT_EQ(status.create(), nullptr);
    EXPECT_TRUE(status.errorString().contains("PreviewStatusModel is created by the workspace"));
}

TEST(PreviewStatusModel, FollowsItsSources) {
    // The status object gets plain pointers to these, so they are declared before it and outlive
    // it.
    FakePlayback playback;
    auto cache = std::make_shared<FrameImageCache>();
    vlr::models::PreviewDecodeEngine engine(cache);
    vlr::models::PreviewStatusModel status(vlr::models::playback_status_source(&playback), &engine, cache.get(),
                                           nullptr);
    EXPECT_FALSE(status.property("playing").toBool());
    EXPECT_EQ(status.property("playbackSpeed").toDouble(), 1.5);
    EXPECT_EQ(status.property("targetFps").toDouble(), 25.0);
    EXPECT_EQ(status.property("droppedFrames").toInt(), 0);
    EXPECT_EQ(status.property("cacheCount").toInt(), 0);
    EXPECT_FALSE(status.property("audioEnabled").toBool());
    EXPECT_FALSE(status.property("hwaccelActive").toBool());
    EXPECT_EQ(status.property("hwaccelDevice").toString(), "");

    QSignalSpy changed(&status, &vlr::models::PreviewStatusModel::statusChanged);
    playback.playing = true;
    emit playback.playback_state_changed();
    emit playback.playback_position_changed(1.0);
    emit playback.playback_position_changed(2.0);
    emit playback.playback_speed_changed();
    engine.set_hardware_decoding(std::string("auto"));
    // One for the playing state, two for the positions, one for the speed and one for the decoding
    // mode: each source signal is passed on without merging.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_TRUE(status.property("playing").toBool());
    // The property reads the cache when asked, so the count goes from 0 to 1 without rebuilding
    // the status object.
    cache->put(1, std::make_shared<FrameImage>(2, 2));
    EXPECT_EQ(status.property("cacheCount").toInt(), 1);

    // Audio counts as enabled as soon as an object is given; a bare QObject is enough.
    QObject audio;
    vlr::models::PreviewStatusModel with_audio(vlr::models::playback_status_source(&playback), &engine, cache.get(),
                                               &audio);
    EXPECT_TRUE(with_audio.property("audioEnabled").toBool());
}

}  // namespace
}  // namespace vlr::qt

#include "video_texture_item_test.moc"
