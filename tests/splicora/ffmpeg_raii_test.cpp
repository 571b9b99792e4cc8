// A long codec call that a cancel does not wait for: the caller goes on at once, the call ends by
// itself, and the codec context it works on is freed only after it.
#include "splicora/ffmpeg_raii.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace splicora {
namespace {

TEST(CallUnlessCancelled, GivesTheResultOrGoesOnAtACancelAndFreesTheContextAfterTheCall) {
    // Without a flag, and with one that is never set, the call runs and its result comes back.
    CodecContextPtr ctx(avcodec_alloc_context3(nullptr));
    ASSERT_TRUE(ctx);
    EXPECT_EQ(call_unless_cancelled(ctx.get(), nullptr, [] { return 7; }), 7);
    std::atomic<bool> cancel{false};
    EXPECT_EQ(call_unless_cancelled(ctx.get(), &cancel, [] { return -11; }), -11);

    // A flag already set: the call does not run.
    std::atomic<bool> set{true};
    bool ran = false;
    EXPECT_EQ(call_unless_cancelled(ctx.get(), &set, [&ran] { return ran = true, 0; }), std::nullopt);
    EXPECT_FALSE(ran);

    // A call that holds on until the test lets it go: the cancel ends the wait while the call still
    // runs (it cannot end before it is let go), and the context freed meanwhile stays usable by it
    // until it returns (the sanitizer build sees any use after the free).
    std::promise<void> started;
    std::promise<void> let_go;
    std::shared_future<void> go = let_go.get_future().share();
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> call_ended = finished->get_future();
    AVCodecContext* raw = ctx.get();
    std::thread canceller([&] {
        started.get_future().wait();
        cancel = true;
    });
    const auto outcome = call_unless_cancelled(raw, &cancel, [raw, go, &started, finished] {
        started.set_value();
        go.wait();
        raw->bit_rate = 1;  // the context is still there
        finished->set_value();
        return 0;
    });
    canceller.join();
    EXPECT_EQ(outcome, std::nullopt);
    ctx.reset();  // left to the call's thread
    let_go.set_value();
    call_ended.wait();
}

}  // namespace
}  // namespace splicora
