/*
 * Runs batch translation against a local HTTP server and checks what goes over the wire, what
 * comes back and how failures and cancels end. The shared model records its retry waits instead of
 * sleeping and collects its error signals, so tests can compare delays and messages exactly. A
 * typical test installs a route, calls translate_batch, then reads the server's request list, the
 * progress pairs and the collected errors. Tests that need another address, sleeper or token
 * provider build their own model, and the cancel tests run it on a second thread.
 */
#include "vlr/models/transcription/cloud_translation_model.h"

#include "cloud_service_fixture.h"
#include "support/log_capture.h"

#include "vlr/core/json_io.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include <sys/socket.h>

namespace vlr::models {
namespace {

using test::CloudServiceTest;
using test::FixedToken;
using test::SECRET_TOKEN;

const std::string PATH = TRANSLATION_PATH;
// Log lines are picked by this name; if the model logged under another one, the failure rows that
// retry would find no warnings and fail.
const char* const LOGGER = "vlr.models.cloud_translation_model";

std::vector<std::string> numbered(int n) {
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i) texts.push_back("text " + std::to_string(i));
    return texts;
}

// Common ground for the tests: a model with a fixed token, recorded sleeps and a request limit.
// Each test gets a fresh instance, so call counts and signals start empty.
class CloudTranslation : public CloudServiceTest {
protected:
    CloudTranslation() {
        model.set_retry_sleeper(sleeps.sleeper());
        model.set_request_timeout(ANSWER_TIMEOUT);
        QObject::connect(&model, &CloudTranslationModel::translation_error,
                         [this](const QString& m) { signalled.push_back(m.toStdString()); });
    }
    // Translates every text of a request as "<target>:<text>", keeping the count unless told.
    void serve_translations(int drop = 0) {
        // The handler runs later, when a request arrives, so drop is captured by value; a
        // reference would dangle once this method has returned.
        server.route(PATH, [this, drop](vlr::test::LocalHttpServer::Connection& c) {
            // Taking the last recorded request relies on requests coming one at a time, each
            // recorded before its handler runs.
            const auto received = server.received();
            const Json body = json_loads(received.back().body);
            Json out = Json::array();
            for (const auto& t : body["texts"])
                out.push_back(body["target_language"].get<std::string>() + ":" + t.get<std::string>());
            // Removes from the end, so drop 1 turns ten answers into nine. The empty check keeps
            // size() - 1 from wrapping around when drop exceeds the number of texts.
            for (int i = 0; i < drop && !out.empty(); ++i) out.erase(out.size() - 1);
            Json answer = Json::object();
            answer["success"] = true;
            answer["translations"] = out;
            vlr::test::LocalHttpServer::answer(200, json_dumps(answer))(c);
        });
    }
    // The error of a batch that must fail.
    std::string failure_of(const std::vector<std::string>& texts) {
        // Only CloudTranslationError is caught; another exception type escapes and fails the test.
        // If nothing is thrown, the failure is recorded without stopping the test, and an empty
        // text is returned for the caller's comparison.
        try {
            model.translate_batch(texts, "de");
        } catch (const CloudTranslationError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    // Declared before the model, which receives its address: members are built in this order and
    // destroyed in reverse, so the token outlives the model.
    FixedToken token{std::string(SECRET_TOKEN)};
    CloudTranslationModel model{&token};
    std::vector<std::string> signalled;
};

// 25 texts go out as chunks of 10, 10 and 5. Progress is cumulative and comes once per finished
// chunk, hence 10, 20, 25 and not 10, 10, 5. The number inside each text shows that the joined
// result keeps the input order across chunk borders.
TEST_F(CloudTranslation, ChunksOfTenWithProgressInInputOrder) {
    serve_translations();
    std::vector<std::pair<int, int>> progress;
    const auto texts = numbered(25);
    const auto result =
        model.translate_batch(texts, "de", "auto", [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_EQ(result.size(), 25u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(result[i], "de:text " + std::to_string(i));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{10, 25}, {20, 25}, {25, 25}}));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(json_loads(received[2].body)["texts"].size(), 5u);
    EXPECT_EQ(token.calls, 1);  // one token for the whole batch
}

// An empty list returns before the token is fetched, so neither the provider, the server nor the
// progress callback sees anything.
TEST_F(CloudTranslation, EmptyListMakesNoRequest) {
    bool called = false;
    EXPECT_TRUE(model.translate_batch({}, "de", "auto", [&](int, int) { called = true; }).empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(token.calls, 0);
    EXPECT_TRUE(server.requests().empty());
}

// Compares the raw body rather than parsed JSON, which pins the key order, the spaces after colons
// and commas and the escaped quotes. The empty second text must be sent too: leaving it out would
// shift the answers against the inputs.
TEST_F(CloudTranslation, RequestBodyByteForByte) {
    serve_translations();
    vlr::test::LogCapture log;
    // The target comes before the source in the arguments: "en" becomes target_language and "de"
    // source_language.
    model.translate_batch({"Hallo \"Welt\"", ""}, "en", "de");
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, std::string(R"({"texts": ["Hallo \"Welt\"", ""], "target_language": "en", )") +
                                    R"("source_language": "de", "cloud_token": ")" + SECRET_TOKEN + R"("})");
    EXPECT_EQ(received[0].header("content-type"), "application/json");
    // The token travels in the body alone. The loop below looks through the captured lines of
    // every logger, not just the model's own.
    EXPECT_FALSE(received[0].header("authorization"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(SECRET_TOKEN), std::string::npos) << line;
}

// A provider without a token and no provider at all must act alike: the request is still sent,
// with cloud_token as an empty string.
TEST_F(CloudTranslation, MissingTokenSendsEmptyText) {
    serve_translations();
    FixedToken none(std::nullopt);
    // The casts give both list entries one type; a braced list of a FixedToken pointer and a bare
    // nullptr would not compile in a range-for.
    for (CloudTokenProvider* provider :
         {static_cast<CloudTokenProvider*>(&none), static_cast<CloudTokenProvider*>(nullptr)}) {
        CloudTranslationModel m(provider);
        EXPECT_EQ(m.translate_batch({"a"}, "fr"), std::vector<std::string>{"fr:a"});
    }
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    for (const auto& r : received) EXPECT_EQ(json_loads(r.body)["cloud_token"], "");
}

// A chunk must answer one translation per text, so no translation lands on the wrong segment.
TEST_F(CloudTranslation, ShortOrLongChunkFailsWithoutRetry) {
    // Twelve texts make chunks of 10 and 2. The first comes back with 9 translations, so the batch
    // stops there: one request, no progress, and the second chunk is never sent.
    serve_translations(1);
    std::vector<std::pair<int, int>> progress;
    EXPECT_THROW(model.translate_batch(numbered(12), "de", "auto", [&](int d, int t) { progress.emplace_back(d, t); }),
                 CloudTranslationError);
    EXPECT_EQ(signalled, std::vector<std::string>{"Cloud translation returned 9 translations for 10 texts"});
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(progress.empty());

    // Too many translations are refused like too few, and an answer that claims success but has no
    // translations key counts as zero.
    server.route(PATH, json_answer(R"({"success": true, "translations": ["a", "b"]})"));
    EXPECT_EQ(failure_of({"a"}), "Cloud translation returned 2 translations for 1 texts");
    server.route(PATH, json_answer(R"({"success": true})"));
    EXPECT_EQ(failure_of({"a"}), "Cloud translation returned 0 translations for 1 texts");
    // Covers all three mismatches above: none of them led to a retry wait.
    EXPECT_TRUE(sleeps.taken().empty());
}

// Runs one single-text batch per row and checks the exception, the signal, the request count, the
// waits and the warnings together, so that the ways of reporting a failure cannot drift apart.
TEST_F(CloudTranslation, FailureTable) {
    struct Case {
        const char* name;
        test::Handler answer;
        // One more than the number of delays in each row: 4 requests go with waits of 1, 2 and 4
        // seconds, 1 request with none.
        std::size_t requests;
        std::vector<double> delays;
        // Only the beginning of the message is compared, so a row can leave out a tail that
        // varies, such as the details after "timeout after 4 attempts: ".
        std::string prefix;   // "{url}" stands for the address
        bool stalls = false;  // the server stays silent: the case waits for the time-out
    };
    const Case cases[] = {
        {"unavailable",
         status(503),
         4,
         {1.0, 2.0, 4.0},
         "Cloud translation network error after 4 attempts: 503 error from {url}"},
        {"not found", status(404), 1, {}, "Cloud translation network error after 1 attempt: 404 error from {url}"},
        {"time-out", stall(), 4, {1.0, 2.0, 4.0}, "Cloud translation timeout after 4 attempts: ", true},
        {"a web page",
         vlr::test::LocalHttpServer::answer(200, "<html><body>Sign in</body></html>", "text/html"),
         1,
         {},
         "Cloud translation failed: the service answered with something that is not a translation: the answer "
         "from {url} is not JSON"},
        {"not JSON",
         json_answer("{\"success\": tru"),
         1,
         {},
         "Cloud translation failed: the service answered with something that is not a translation: the answer "
         "from {url} is not JSON"},
        {"beyond the size limit",
         oversized(),
         1,
         {},
         "Cloud translation failed: the service answered with something that is not a translation: the answer "
         "from {url} is larger than"},
        {"JSON list",
         json_answer("[]"),
         1,
         {},
         "Cloud translation error: ValueError: the answer is array, not an object"},
        {"refused",
         json_answer(R"({"success": false, "error": "Unsupported language"})"),
         1,
         {},
         "Unsupported language"},
        {"refused without text", json_answer(R"({"success": false})"), 1, {}, "Unknown error from cloud API"},
        {"translation not text",
         json_answer(R"({"success": true, "translations": [3]})"),
         1,
         {},
         "Cloud translation answer holds a number instead of a translated text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.stop();
        vlr::test::LocalHttpServer local;
        // Set before the model is built, so the row's server is used whether the address is read
        // at construction or at the call.
        test::EnvGuard env("VLR_API_URL", local.base_url());
        local.route(PATH, c.answer);
        test::RecordedSleeps waits;
        vlr::test::LogCapture log;
        CloudTranslationModel m(&token);
        m.set_retry_sleeper(waits.sleeper());
        // The silent row waits out this limit on each of its four attempts, so it has a limit of
        // its own.
        m.set_request_timeout(c.stalls ? STALL_TIMEOUT : ANSWER_TIMEOUT);
        std::vector<std::string> errors;
        QObject::connect(&m, &CloudTranslationModel::translation_error,
                         [&](const QString& text) { errors.push_back(text.toStdString()); });
        std::string message;
        try {
            m.translate_batch({"one"}, "de");
            ADD_FAILURE() << "no error";
        } catch (const CloudTranslationError& e) {
            message = e.what();
            // The cause must be set in every row, also where the service itself refused and no
            // transport error came first.
            EXPECT_TRUE(e.cause());
        }
        std::string prefix = c.prefix;
        // The address is known only once the row's server exists, so it is filled in here; 5 is
        // the length of "{url}". Rows without the placeholder stay as they are.
        if (const auto at = prefix.find("{url}"); at != std::string::npos)
            prefix.replace(at, 5, local.base_url() + PATH);
        // rfind with position 0 can match only at the start, which makes this a starts-with test.
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        // The signal fires exactly once with the exception's text, even after four attempts.
        EXPECT_EQ(errors, std::vector<std::string>{message});
        EXPECT_EQ(local.requests().size(), c.requests);
        EXPECT_EQ(waits.taken(), c.delays);
        const auto warnings = log.messages(LOGGER);
        // A warning goes with each wait, not with each attempt: four attempts leave three
        // warnings, as the last failure is thrown instead. This must be an ASSERT because the loop
        // indexes by this count.
        ASSERT_EQ(warnings.size(), c.delays.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].rfind("Cloud translation attempt " + std::to_string(i + 1) + "/4 failed: ", 0), 0u)
                << warnings[i];
            EXPECT_EQ(warnings[i].find(SECRET_TOKEN), std::string::npos);
        }
        local.stop();
    }
}

TEST_F(CloudTranslation, FailureInSecondChunkFailsTheBatch) {
    int served = 0;
    // The first request gets ten translations, the right number for a full chunk; the second,
    // holding the other 5 of 15 texts, gets a 400, which is not retried.
    server.route(PATH, [&](vlr::test::LocalHttpServer::Connection& c) {
        if (served++ == 0) {
            Json answer = Json::object();
            answer["success"] = true;
            answer["translations"] = numbered(10);
            vlr::test::LocalHttpServer::answer(200, json_dumps(answer))(c);
        } else {
            status(400)(c);
        }
    });
    std::vector<std::pair<int, int>> progress;
    EXPECT_THROW(model.translate_batch(numbered(15), "de", "auto", [&](int d, int t) { progress.emplace_back(d, t); }),
                 CloudTranslationError);
    // Progress already reported for the first chunk stands, but its translations do not reach the
    // caller, since the batch throws.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{10, 15}}));
}

TEST_F(CloudTranslation, CancelAndReset) {
    serve_translations();
    // The cancel comes before the batch and still holds when it starts: the result is empty,
    // nothing is sent and nothing is thrown. It lasts until reset().
    model.cancel();
    EXPECT_TRUE(model.translate_batch({"a"}, "de").empty());
    EXPECT_TRUE(server.requests().empty());
    model.reset();
    EXPECT_EQ(model.translate_batch({"a"}, "de"), std::vector<std::string>{"de:a"});
}

// With the default sleeper a cancel ends a retry wait early and the batch returns nothing. The cancel
// comes once the worker is in that wait, however fast the machine is.
TEST_F(CloudTranslation, CancelDuringARetryWaitReturnsQuickly) {
    server.route(PATH, status(502));
    CloudTranslationModel m;
    std::promise<void> waiting;
    // The sleeper may run more than once, but a promise accepts one value and throws on a second,
    // so only the first wait reports.
    std::once_flag told;
    m.set_retry_sleeper([&](double seconds, const CancelCheck& cancelled) {
        std::call_once(told, [&] { waiting.set_value(); });
        sleep_unless_cancelled(seconds, cancelled);
    });
    // The placeholder shows that the worker really assigned an empty result; a vector that started
    // empty would prove nothing.
    std::vector<std::string> result{"unset"};
    std::thread worker([&] { result = m.translate_batch({"a"}, "de"); });
    waiting.get_future().wait();
    m.cancel();
    // The join must come before result is read, as the worker writes it without a lock.
    worker.join();
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

// A cancel also stops a request under way: an answer that drips forever ends the batch at once,
// with nothing translated and no failure reported.
TEST_F(CloudTranslation, CancelStopsARequestUnderWay) {
    server.route(PATH, vlr::test::LocalHttpServer::drip(std::chrono::milliseconds(20)));
    CloudTranslationModel m;
    m.set_retry_sleeper(sleeps.sleeper());
    QStringList errors;
    QObject::connect(&m, &CloudTranslationModel::translation_error, [&](const QString& e) { errors << e; });
    std::vector<std::string> result{"unset"};
    // The loop below waits until the server has seen the request, so the cancel hits a running
    // transfer and not a batch that has yet to start.
    std::thread worker([&] { result = m.translate_batch({"a"}, "de"); });
    while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    m.cancel();
    worker.join();
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(server.requests().size(), 1u);
}

// An empty address fails as a network error on the first attempt, without a retry, and the
// fixture's server is not contacted as a fallback.
TEST_F(CloudTranslation, EmptyAddressIsRefused) {
    test::EnvGuard env("VLR_API_URL", "");
    CloudTranslationModel m;
    m.set_retry_sleeper(sleeps.sleeper());
    try {
        m.translate_batch({"a"}, "de");
        ADD_FAILURE() << "no error";
    } catch (const CloudTranslationError& e) {
        EXPECT_STREQ(e.what(),
                     "Cloud translation network error after 1 attempt: no address for the cloud service is "
                     "configured (VLR_API_URL is empty)");
    }
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace vlr::models
