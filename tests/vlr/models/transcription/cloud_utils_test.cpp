/*
 * Checks the retry rules on their own, without a server: lambdas that throw or return stand in for
 * requests. The cases settle which failures deserve another attempt, how long the waits are, and
 * how retry_request combines both with a cancel check and a sleeper passed in by the caller.
 * Recorded sleeps keep the tests fast and make the waits comparable. The last test covers how a
 * token provider is turned into text.
 */
#include "vlr/models/transcription/cloud_utils.h"

#include "vlr/core/http_client.h"

#include "cloud_service_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace vlr::models {
namespace {

TEST(CloudRetry, RetryableFailures) {
    struct Case {
        std::exception_ptr error;
        bool retryable;
    };
    // Time-outs, lost connections and statuses from 500 up are retried, with 499 as the near miss.
    // A 503 counts only if it carries a body: an empty string is enough, nullopt is not. The
    // thrown int shows that something not derived from std::exception is also handled.
    const Case cases[] = {
        {std::make_exception_ptr(HttpTimeoutError("slow")), true},
        {std::make_exception_ptr(HttpConnectionError("refused")), true},
        {std::make_exception_ptr(HttpStatusError("500", 500, std::string("x"))), true},
        {std::make_exception_ptr(HttpStatusError("503", 503, std::string(""))), true},
        {std::make_exception_ptr(HttpStatusError("503", 503, std::nullopt)), false},
        {std::make_exception_ptr(HttpStatusError("499", 499, std::string("x"))), false},
        {std::make_exception_ptr(HttpStatusError("404", 404, std::string("x"))), false},
        {std::make_exception_ptr(HttpStatusError("400", 400, std::string("x"))), false},
        {std::make_exception_ptr(HttpRequestError("not JSON")), false},
        {std::make_exception_ptr(std::runtime_error("service said no")), false},
        {std::make_exception_ptr(42), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(is_retryable_error(cases[i].error), cases[i].retryable) << i;
}

// The wait is 2 to the power of the index, capped at 30: index 4 gives 16, index 5 would give 32
// and becomes 30. Index 5000 would overflow a double, so the cap has to hold there too.
TEST(CloudRetry, DelaysDoubleUpToTheCap) {
    const double expected[] = {1.0, 2.0, 4.0, 8.0, 16.0, 30.0, 30.0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(retry_delay(i), expected[i]) << i;
    EXPECT_EQ(retry_delay(5000), 30.0);
}

TEST(CloudRetry, TimeOutEveryTimeRaisesTheLastFailure) {
    test::RecordedSleeps sleeps;
    vlr::test::LogCapture log;
    int calls = 0;
    try {
        // The count 3 means retries after the first attempt, so the lambda runs four times and
        // "time-out 4" comes out with its own type. The explicit int return type is needed because
        // a lambda that only throws would return void.
        retry_request([&]() -> int { throw HttpTimeoutError("time-out " + std::to_string(++calls)); }, 3, {}, "Upload",
                      sleeps.sleeper());
        ADD_FAILURE();
    } catch (const HttpTimeoutError& e) {
        EXPECT_STREQ(e.what(), "time-out 4");
    }
    EXPECT_EQ(sleeps.taken(), (std::vector<double>{1.0, 2.0, 4.0}));
    // The fourth failure is thrown and not logged, so there are three lines, each naming the wait
    // that follows.
    EXPECT_EQ(log.messages("vlr.models.cloud_utils"),
              (std::vector<std::string>{"Upload attempt 1/4 failed: time-out 1. Retrying in 1.0s...",
                                        "Upload attempt 2/4 failed: time-out 2. Retrying in 2.0s...",
                                        "Upload attempt 3/4 failed: time-out 3. Retrying in 4.0s..."}));
}

TEST(CloudRetry, OneAttemptAndNonRetryableFailuresEndAtOnce) {
    test::RecordedSleeps sleeps;
    int calls = 0;
    // With 0 retries even a retryable failure ends after one call. The 404 below ends just as fast
    // with 3 retries left; the shared counter therefore stops at 2.
    EXPECT_THROW(retry_request(
                     [&]() -> int {
                         ++calls;
                         throw HttpConnectionError("down");
                     },
                     0, {}, "x", sleeps.sleeper()),
                 HttpConnectionError);
    EXPECT_THROW(retry_request(
                     [&]() -> int {
                         ++calls;
                         throw HttpStatusError("404", 404, std::string("x"));
                     },
                     3, {}, "x", sleeps.sleeper()),
                 HttpStatusError);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sleeps.taken().empty());
    // Two failures, then success: the value of the third try is returned. This run records waits
    // of its own, so it has to come after the check that sleeps is empty.
    int tries = 0;
    EXPECT_EQ(retry_request(
                  [&] {
                      if (++tries < 3) throw HttpConnectionError("down");
                      return tries;
                  },
                  3, {}, "x", sleeps.sleeper()),
              3);
}

TEST(CloudRetry, CancellationBeforeAnAttempt) {
    test::RecordedSleeps sleeps;
    int calls = 0;
    bool cancelled = true;
    // The cancel check runs before the first attempt too, so the request is not made at all.
    EXPECT_THROW(retry_request([&] { return ++calls; }, 3, [&] { return cancelled; }, "x", sleeps.sleeper()),
                 CloudCancelledError);
    EXPECT_EQ(calls, 0);
    // Cancelled during the first wait: the second attempt is not made.
    cancelled = false;
    // This sleeper returns at once and ignores its own check, so retry_request itself must look
    // again after the wait. The cancel then wins over the time-out that caused the wait.
    auto cancelling = [&](double, const CancelCheck&) { cancelled = true; };
    try {
        retry_request(
            [&]() -> int {
                ++calls;
                throw HttpTimeoutError("slow");
            },
            3, [&] { return cancelled; }, "x", cancelling);
        ADD_FAILURE();
    } catch (const CloudCancelledError& e) {
        EXPECT_STREQ(e.what(), "Operation cancelled");
    }
    EXPECT_EQ(calls, 1);
}

// No provider, a provider without a token and an empty token all give the same empty text, so
// callers need no null check.
TEST(CloudRetry, TokenRule) {
    test::FixedToken none(std::nullopt), empty(std::string{}), set(std::string("t"));
    EXPECT_EQ(cloud_token_of(nullptr), "");
    EXPECT_EQ(cloud_token_of(&none), "");
    EXPECT_EQ(cloud_token_of(&empty), "");
    EXPECT_EQ(cloud_token_of(&set), "t");
}

}  // namespace
}  // namespace vlr::models
