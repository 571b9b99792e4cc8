// Model file names, presence checks and downloads against a local HTTP server.
#include "support/fixtures.h"
#include "support/local_http_server.h"
#include "vlr/models/analysis/whisper_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <string>
#include <thread>

#include <regex>

namespace wb = vlr::whisper_backend;
using vlr::test::LocalHttpServer;
using vlr::test::read_text;
using vlr::test::write_text;
using namespace std::chrono_literals;

namespace {

// Fills n bytes with letters by stepping 7 places through the alphabet: a, h, o, v, c and so on.
// As 7 and 26 share no factor, all 26 letters pass before the pattern repeats. A lost or doubled
// piece of 8192 bytes shifts the text by two places (8192 = 315 * 26 + 2), so comparing the file
// with the payload shows it.
std::string payload(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

// Runs `fn` and returns the exception's message, or "<none>" when nothing was thrown.
template <typename E, typename F>
std::string message_of(F&& fn) {
    // E has to be named by the caller, while F is deduced. An exception of another type is not
    // caught here and fails the calling test, so the helper checks the type as well as the text.
    try {
        fn();
    } catch (const E& e) {
        // The text is copied into the returned string before the exception object goes away with
        // the handler.
        return e.what();
    }
    return "<none>";
}

}  // namespace

TEST(ModelFiles, NamesAndPaths) {
    // The size goes between "ggml-" and ".bin" unchanged, dots and hyphens included.
    EXPECT_EQ(wb::model_filename("base.en"), "ggml-base.en.bin");
    EXPECT_EQ(wb::model_filename("small.en-tdrz"), "ggml-small.en-tdrz.bin");
    EXPECT_EQ(wb::model_path("models", "tiny"), std::filesystem::path("models/ggml-tiny.bin"));
    EXPECT_EQ(wb::vad_model_path("/x/models"), std::filesystem::path("/x/models/ggml-silero-v6.2.0.bin"));
}

TEST(ModelFiles, UnsafeSizesAreRefused) {
    // The refused sizes hold path separators of both kinds, parent-folder dots, a space or a
    // newline. "x..y" shows that two dots in a row are refused even between letters, while the
    // single dot of "base.en" below is fine.
    for (const std::string bad : {"../x", "a/b", "..", "a\\b", "tiny en", "x..y", "t\n"}) {
        EXPECT_FALSE(wb::is_valid_model_size(bad)) << bad;
        // model_path has to throw by itself, so a caller that skipped is_valid_model_size still
        // gets no path outside the models folder.
        EXPECT_THROW(wb::model_path("models", bad), wb::InvalidModelSizeError) << bad;
    }
    // Letters, digits, single dots, hyphens and underscores have to stay allowed, since real size
    // names use them.
    for (const std::string good : {"tiny", "large-v3-turbo", "base.en", "small.en-tdrz", "q5_1"})
        EXPECT_TRUE(wb::is_valid_model_size(good)) << good;
}

// The program's own sources are laid out as the local ones the download tests run against (every
// key there, each address ending as its local twin does), so what those tests prove of a source
// holds for the real one; the real ones are reached over HTTPS only, and the default model and the
// voice-activity model are fetched from the public repository's folders.
TEST(ModelFiles, TheDefaultSourcesAreLaidOutAsTheLocalOnesTheTestsUse) {
    const auto& real = wb::default_download_sources();
    // Nothing is requested from this address; the test compares strings, so no server has to run.
    const auto local = wb::download_sources_below("http://127.0.0.1:1");
    const auto last_segment = [](const std::string& url) { return url.substr(url.rfind('/')); };
    const auto same_layout = [&](const std::map<std::string, std::string>& real_sources,
                                 const std::map<std::string, std::string>& local_sources) {
        // Equal sizes together with the lookup of each real key below prove that both maps have
        // the same keys. A failed ASSERT leaves just this lambda, so the checks after the call
        // still run.
        ASSERT_EQ(real_sources.size(), local_sources.size());
        for (const auto& [key, url] : real_sources) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(local_sources.count(key));
            EXPECT_EQ(last_segment(url), last_segment(local_sources.at(key)));
            // With a start position of 0, rfind can match at the very beginning alone, which makes
            // this a "starts with" check.
            EXPECT_EQ(url.rfind("https://", 0), 0u);
        }
    };
    same_layout(real.model_sources, local.model_sources);
    same_layout(real.vad_sources, local.vad_sources);
    EXPECT_EQ(last_segment(real.tdrz_model_source), last_segment(local.tdrz_model_source));
    // The list holds pointers, so both source sets go through the same checks without being
    // copied.
    for (const auto* sources : {&real, &local}) {
        // The ready-made address of the voice-activity model has to agree with the folder under
        // the "huggingface" key, because a download may start from either.
        EXPECT_EQ(sources->vad_model_url, sources->vad_sources.at("huggingface") + "/ggml-silero-v6.2.0.bin");
        EXPECT_EQ(sources->vad_sources.at("vlr_production"), sources->model_sources.at("vlr_production"));
    }
    EXPECT_EQ(wb::default_model_url("base"), real.model_sources.at("huggingface") + "/ggml-base.bin");
}

TEST(ModelFiles, PresenceChecks) {
    const auto root = vlr::test::scratch_dir("model_presence");
    EXPECT_TRUE(wb::needs_model_download(root, "tiny"));
    // The temporary name is the final name with ".tmp" added, so a check by prefix or pattern
    // would wrongly take it for the model.
    write_text(root / "ggml-tiny.bin.tmp", "partial");
    EXPECT_TRUE(wb::needs_model_download(root, "tiny"));  // a leftover download does not count
    // A directory is enough to satisfy the check: it looks at the name, not at the type, size or
    // content of the entry.
    std::filesystem::create_directories(root / "ggml-tiny.bin");
    EXPECT_FALSE(wb::needs_model_download(root, "tiny"));  // any entry counts
    EXPECT_TRUE(wb::needs_vad_model_download(root));
    // An empty file counts as present too, so a damaged model shows up when it is loaded and not
    // here.
    write_text(root / "ggml-silero-v6.2.0.bin", "");
    EXPECT_FALSE(wb::needs_vad_model_download(root));
}

TEST(ModelFiles, TooSlowMessage) {
    // Speeds are given in bytes per second and shown in units of 1000 with one decimal: 12345.6
    // becomes 12.3, where units of 1024 would give 12.1.
    EXPECT_STREQ(wb::DownloadTooSlowError(12345.6, 50000).what(), "Download speed 12.3 KB/s below threshold 50.0 KB/s");
    EXPECT_STREQ(wb::DownloadCancelledError().what(), "");
}

// Each test gets its own server, port and scratch folder, since GoogleTest builds a new fixture
// object per test. The server member exists before SetUp runs, so routes can be added and
// addresses built from the first line of a test.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, which keeps the files of one test out of the
        // checks of another.
        root = vlr::test::scratch_dir(std::string("download_") +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder "sub" is not created here. Tests that don't create it themselves thereby show
        // that download_file makes the missing parent folder.
        target = root / "sub" / "ggml-tiny.bin";
        // Downloads write to this name first and rename it to the target at the end, so most tests
        // check that it is gone afterwards.
        tmp = root / "sub" / "ggml-tiny.bin.tmp";
    }
    std::string url(const std::string& path) const { return server.base_url() + path; }

    LocalHttpServer server;
    std::filesystem::path root, target, tmp;
};

TEST_F(DownloadTest, WithAndWithoutLengthReportsProgressAndRenames) {
    const std::string data = payload(50000);
    server.route("/len", LocalHttpServer::body(data, true));
    server.route("/nolen", LocalHttpServer::body(data, false));
    // Both rounds write to the same target, so the second one also replaces the file the first one
    // left.
    for (const bool with_length : {true, false}) {
        std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> calls;
        write_text(root / "old", "");
        wb::download_file(
            url(with_length ? "/len" : "/nolen"), target,
            [&](std::int64_t done, std::optional<std::int64_t> total) { calls.emplace_back(done, total); }, {});
        EXPECT_EQ(read_text(target), data);
        EXPECT_FALSE(std::filesystem::exists(tmp));
        // This has to stop the test, because back() on an empty vector is undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().first, 50000);
        // Reports have to grow strictly, so the final size may not be reported twice, and no step
        // may exceed 8192 bytes. After a first report of 8192, the 50000 bytes take at least seven
        // reports, as six end at 49152.
        for (std::size_t i = 1; i < calls.size(); ++i) {
            EXPECT_GT(calls[i].first, calls[i - 1].first);
            EXPECT_LE(calls[i].first - calls[i - 1].first, 8192);
        }
        // The total comes from the Content-Length header. Without that header each report has to
        // carry no total instead of a guess or zero, and the end of the connection marks the end
        // of the body.
        if (with_length) {
            EXPECT_EQ(calls.back().second, std::optional<std::int64_t>(50000));
        } else {
            EXPECT_EQ(calls.back().second, std::nullopt);
        }
    }
}

TEST_F(DownloadTest, RedirectIsFollowedAndExistingFileReplaced) {
    server.route("/moved", LocalHttpServer::redirect("/real"));
    server.route("/real", LocalHttpServer::body("new content"));
    std::filesystem::create_directories(target.parent_path());
    write_text(target, "old content");
    // The leftover is longer than the new content on purpose: if the temporary file were appended
    // to, or overwritten without being cut to zero length first, old text would end up in the
    // target.
    write_text(tmp, "leftover of an interrupted download that was longer");
    // Both callbacks are left empty here, so download_file has to check them before calling.
    wb::download_file(url("/moved"), target, {}, {});
    EXPECT_EQ(read_text(target), "new content");
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST_F(DownloadTest, FailuresLeaveNothingAndKeepExistingFile) {
    // Sends 1000 of the 5000 announced bytes and closes, which the client has to treat as a
    // failure and not as the end of the file.
    server.route("/short", LocalHttpServer::short_body(payload(1000), 5000));
    // Written by hand because the ready-made answers take their length from a number or from the
    // content, and this one needs a Content-Length that is not a number.
    server.route("/badlen", [](LocalHttpServer::Connection& c) {
        c.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: abc\r\n\r\nxyz");
    });
    std::filesystem::create_directories(target.parent_path());
    write_text(target, "keep me");

    // No route is set for this path, and the server answers it with 404. The whole message is
    // compared, as every part of it is known.
    EXPECT_EQ(message_of<wb::DownloadError>([&] { wb::download_file(url("/missing"), target, {}, {}); }),
              "Failed to download " + url("/missing") + ": HTTP error status 404");
    // Just the beginning of the message is fixed, up to the address; the reason after it may be
    // worded in any way.
    const std::string cut = message_of<wb::DownloadError>([&] { wb::download_file(url("/short"), target, {}, {}); });
    EXPECT_EQ(cut.rfind("Failed to download " + url("/short") + ": ", 0), 0u) << cut;
    const std::string bad = message_of<wb::DownloadError>([&] { wb::download_file(url("/badlen"), target, {}, {}); });
    EXPECT_EQ(bad.rfind("Failed to download " + url("/badlen") + ": ", 0), 0u) << bad;
    // The reason has to name the offending header, so the message tells a bad length from a broken
    // connection.
    EXPECT_NE(bad.find("Content-Length"), std::string::npos) << bad;

    // Checked after all three failures: the old file may be replaced once a download is complete,
    // not when it starts.
    EXPECT_EQ(read_text(target), "keep me");
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST_F(DownloadTest, ConnectionFailureAndCallbackErrorsBecomeDownloadError) {
    // Starting a second server and stopping it yields a port that was free a moment ago and now
    // refuses connections, without touching the fixture's server.
    LocalHttpServer other;
    const std::string dead = other.base_url() + "/x";
    other.stop();  // nothing listens there any more
    // message_of is not used here because the exception object itself is needed for cause().
    try {
        wb::download_file(dead, target, {}, {});
        FAIL() << "no error";
    } catch (const wb::DownloadError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Failed to download " + dead + ": ", 0), 0u) << e.what();
        // The underlying error has to be kept inside the DownloadError, so callers can look at it
        // beyond the text.
        EXPECT_TRUE(e.cause());
    }
    server.route("/data", LocalHttpServer::body(payload(20000)));
    // An exception from the progress callback is wrapped like a network error: its text follows
    // the address in the message. A caller therefore has one exception type to handle for both.
    EXPECT_EQ(message_of<wb::DownloadError>([&] {
                  wb::download_file(url("/data"), target,
                                    [](std::int64_t, std::optional<std::int64_t>) { throw std::runtime_error("boom"); },
                                    {});
              }),
              "Failed to download " + url("/data") + ": boom");
    // The callback threw after data had begun to arrive, so this shows that the temporary file is
    // removed on that way out as well.
    EXPECT_FALSE(std::filesystem::exists(tmp));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(DownloadTest, TrickleTripsSpeedGuard) {
    // 100 bytes every 20 ms are at most 5000 bytes per second, a tenth of the threshold of 50000.
    // The 200 chunks make 20000 bytes, far below half of the announced 1000000, so the exemption
    // for half-done downloads cannot apply.
    server.route("/slow", LocalHttpServer::trickle(1000000, 100, 20ms, 200));
    const std::string msg =
        message_of<wb::DownloadTooSlowError>([&] { wb::download_file(url("/slow"), target, {}, {}, 50000, 0.3); });
    // The measured speed depends on timing, so the pattern fixes its form of one decimal and
    // leaves the number open. The threshold is exact: 50000 bytes per second read as 50.0 KB/s.
    EXPECT_TRUE(std::regex_match(msg, std::regex(R"(Download speed \d+\.\d KB/s below threshold 50\.0 KB/s)"))) << msg;
    EXPECT_FALSE(std::filesystem::exists(tmp));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(DownloadTest, SpeedGuardSparesHalfDoneAndUnknownLength) {
    // Past the halfway mark the source may slow down; without a length it is never judged.
    server.route("/late", LocalHttpServer::trickle(2000, 50, 20ms, 20, 1000));
    // A negative length means that no Content-Length is sent. The 20 chunks of 50 bytes come at
    // about 2500 bytes per second, well below the threshold, and still have to pass.
    server.route("/nolen", LocalHttpServer::trickle(-1, 50, 20ms, 20));
    // The first 1000 of 2000 bytes come at once, which is exactly half; the other 1000 follow as
    // 20 chunks of 50 over about 0.4 s, far slower than the threshold.
    wb::download_file(url("/late"), target, {}, {}, 50000, 0.1);
    EXPECT_EQ(std::filesystem::file_size(target), 2000u);
    wb::download_file(url("/nolen"), target, {}, {}, 50000, 0.1);
    // 20 * 50 bytes: the whole body arrived and the end of the connection was taken as its end.
    EXPECT_EQ(std::filesystem::file_size(target), 1000u);
}

TEST_F(DownloadTest, CancelMidTransferRemovesTemporaryFile) {
    // 100 chunks of 1000 bytes at 10 ms intervals last about a second, long enough for the cancel
    // to fall in the middle.
    server.route("/stream", LocalHttpServer::trickle(100000, 1000, 10ms, 100));
    std::int64_t seen = 0;
    int asked = 0;
    // The cancel check answers true from its sixth call on. As it counts calls and not time, the
    // test does not depend on the speed of the machine.
    EXPECT_THROW(wb::download_file(
                     url("/stream"), target, [&](std::int64_t done, std::optional<std::int64_t>) { seen = done; },
                     [&] { return ++asked > 5; }),
                 wb::DownloadCancelledError);
    // Together the two bounds show that the cancel came after some data and before the end, so
    // there was a temporary file to remove.
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, 100000);
    EXPECT_FALSE(std::filesystem::exists(tmp));
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The cancel check is asked while the server is silent or drips too, not only when data arrives.
TEST_F(DownloadTest, CancelStopsADownloadThatWaitsOrDrips) {
    // The delay of 60 s is much longer than the test should last, so a download that noticed the
    // cancel on arriving data alone would hang visibly here.
    server.route("/silent", LocalHttpServer::delayed(std::chrono::seconds(60), LocalHttpServer::body("x")));
    server.route("/drip", LocalHttpServer::drip(std::chrono::milliseconds(20)));
    for (const std::string path : {"/silent", "/drip"}) {
        SCOPED_TRACE(path);
        // Atomic because this thread sets it while the download's thread reads it.
        std::atomic<bool> cancel{false};
        // The server keeps its list over both rounds, so the loop below waits for the count to
        // grow past this value and not for a first request.
        const std::size_t before = server.received().size();
        // The task refers to locals of this loop. That holds because the future is declared after
        // them: it is destroyed first, and the future of std::async waits for its task to end.
        auto download = std::async(
            std::launch::async, [&] { wb::download_file(url(path), target, {}, [&cancel] { return cancel.load(); }); });
        while (server.received().size() == before) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Set once the request has reached the server, so the download is waiting for the answer
        // and not still connecting.
        cancel = true;
        // get() waits for the task and throws again, in this thread, what the download threw in
        // its own.
        EXPECT_THROW(download.get(), wb::DownloadCancelledError);
        EXPECT_FALSE(std::filesystem::exists(tmp));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

// A server that drips its headers, whole lines or a byte at a time, and never a whole answer, ends
// at the wait the message names, as a silent one does.
TEST_F(DownloadTest, DrippedHeadersEndAtTheWaitTheMessageNames) {
    server.route("/drip-header", LocalHttpServer::drip_header(std::chrono::milliseconds(20)));
    // Sends a valid status line and then one complete header every 50 ms, but not the blank line
    // that would end the headers. The loop stops when the client has gone or the server is
    // stopped, so the connection's thread can end.
    server.route("/drip-lines", [](LocalHttpServer::Connection& c) {
        if (!c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n")) return;
        for (int i = 0; c.sleep_for(std::chrono::milliseconds(50)); ++i)
            if (!c.send("X-Line-" + std::to_string(i) + ": drip\r\n")) return;
    });
    // Each path runs until its limit expires, so with the 30 s named in the message this test
    // takes about a minute.
    for (const std::string path : {"/drip-header", "/drip-lines"}) {
        SCOPED_TRACE(path);
        try {
            wb::download_file(url(path), target, {}, {});
            // Records the failure without leaving the test, so the second path is still tried.
            ADD_FAILURE() << "the download ended";
        } catch (const wb::DownloadError& e) {
            // Something arrives at least every 50 ms, so a limit that started anew with each read
            // would not expire. The wait has to be measured over the headers as a whole.
            EXPECT_NE(std::string(e.what()).find("no data within 30 s"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(tmp));
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST_F(DownloadTest, PrimaryFailsThenFallbackSucceeds) {
    // Puts all source addresses below the local server; the paths routed in these tests are the
    // ones this layout produces.
    const auto sources = wb::download_sources_below(server.base_url());
    const std::string data = payload(30000);
    // Just the fallback's address is served. The primary's path has no route, so it fails with 404
    // and sets off the switch.
    server.route("/production/models/ggml-tiny.bin", LocalHttpServer::body(data));
    // Collects the keys passed to the fallback callback; the comparison below requires exactly one
    // call, with the key and not the address.
    std::vector<std::string> fallbacks;
    ::testing::internal::CaptureStdout();
    // After the size and the folder come the primary and the fallback key, then the progress,
    // cancel and fallback callbacks.
    const std::string path = wb::download_model_with_fallback(
        "tiny", root, "huggingface", "vlr_production", {}, {},
        [&](const std::string& key) { fallbacks.push_back(key); }, sources);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(path, (root / "ggml-tiny.bin").string());
    EXPECT_EQ(read_text(path), data);
    EXPECT_EQ(fallbacks, std::vector<std::string>{"vlr_production"});
    // Standard output is compared as a whole, so a change of wording or an extra line, such as the
    // primary's error, breaks this test.
    EXPECT_EQ(out, "[Download] Attempting primary: " + server.base_url() +
                       "/hf-models/resolve/main/ggml-tiny.bin\n"
                       "[Download] Switching to fallback: " +
                       server.base_url() + "/production/models/ggml-tiny.bin\n");
}

TEST_F(DownloadTest, VadFallbackLinesAndUnknownPrimaryKey) {
    const auto sources = wb::download_sources_below(server.base_url());
    server.route("/staging/models/ggml-silero-v6.2.0.bin", LocalHttpServer::body("vad"));
    ::testing::internal::CaptureStdout();
    // A primary key that is not in the table is no error: the ready-made address of the
    // voice-activity model is tried instead. It has no route here, so the download moves on to the
    // staging folder.
    const std::string path =
        wb::download_vad_model_with_fallback(root, "no-such-key", "vlr_staging", {}, {}, {}, sources);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(read_text(path), "vad");
    // The first line has to show the address that was really tried, vad_model_url, although the
    // key given was unknown.
    EXPECT_EQ(out, "[Download] Attempting primary VAD: " + sources.vad_model_url +
                       "\n[Download] Switching to fallback VAD: " + server.base_url() +
                       "/staging/models/ggml-silero-v6.2.0.bin\n");
}

TEST_F(DownloadTest, NoFallbackForTdrzEmptyOrUnknownKeyOrCancel) {
    const auto sources = wb::download_sources_below(server.base_url());
    // These two files can be had from the production folder, so a switch to the fallback where
    // none is allowed would succeed and be noticed.
    server.route("/production/models/ggml-small.en-tdrz.bin", LocalHttpServer::body("x"));
    server.route("/production/models/ggml-tiny.bin", LocalHttpServer::body("x"));
    // This one is served by the primary, slowly enough for a cancel in mid-transfer.
    server.route("/hf-models/resolve/main/ggml-base.bin", LocalHttpServer::trickle(100000, 1000, 10ms, 100));
    int fallback_calls = 0;
    // One counter for all four cases; it has to stay at zero to the end.
    const wb::FallbackCallback count = [&](const std::string&) { ++fallback_calls; };

    ::testing::internal::CaptureStdout();
    // The tdrz size has its own source. Both keys name the folder that holds the file, yet the
    // message shows the tdrz address and its 404: the keys are not used for this size.
    EXPECT_EQ(message_of<wb::DownloadError>([&] {
                  wb::download_model_with_fallback("small.en-tdrz", root, "vlr_production", "vlr_production", {}, {},
                                                   count, sources);
              }),
              "Failed to download " + server.base_url() +
                  "/hf-tdrz/resolve/main/ggml-small.en-tdrz.bin: HTTP error status 404");
    // With an empty fallback key the primary's error goes straight to the caller.
    EXPECT_THROW(wb::download_model_with_fallback("tiny", root, "huggingface", "", {}, {}, count, sources),
                 wb::DownloadError);
    // A fallback key missing from the table is treated the same way: the caller gets a
    // DownloadError and no switch is announced.
    EXPECT_THROW(wb::download_model_with_fallback("tiny", root, "huggingface", "elsewhere", {}, {}, count, sources),
                 wb::DownloadError);
    // The cancel check turns true on its fourth call, while the primary is still sending. A cancel
    // is the user's wish and not a failure of the source, so it must not start another download.
    int asked = 0;
    EXPECT_THROW(wb::download_model_with_fallback(
                     "base", root, "huggingface", "vlr_production", {}, [&] { return ++asked > 3; }, count, sources),
                 wb::DownloadCancelledError);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(fallback_calls, 0);
    // The lines about the primary attempt may be there; what must be missing is the switch.
    EXPECT_EQ(out.find("Switching"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(root / "ggml-small.en-tdrz.bin"));
    EXPECT_FALSE(std::filesystem::exists(root / "ggml-tiny.bin"));
    EXPECT_FALSE(std::filesystem::exists(root / "ggml-base.bin.tmp"));
}

TEST_F(DownloadTest, PlainDownloadsUseDefaultLocations) {
    const auto sources = wb::download_sources_below(server.base_url());
    server.route("/hf-models/resolve/main/ggml-base.en.bin", LocalHttpServer::body("model"));
    server.route("/hf-vad/resolve/main/ggml-silero-v6.2.0.bin", LocalHttpServer::body("vad"));
    ::testing::internal::CaptureStdout();
    // Both functions return the path of the finished file, which is read right away. Their
    // requests go to the hf-models and hf-vad folders, with no key to choose another.
    EXPECT_EQ(read_text(wb::download_model("base.en", root, {}, {}, sources)), "model");
    EXPECT_EQ(read_text(wb::download_vad_model(root, {}, {}, sources)), "vad");
    // The plain downloads print nothing, unlike the variants with a fallback.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}
