/*
 * Drives CloudTranscriptionModel against the scripted loopback service and checks everything it
 * shows to the outside. A typical case scripts the answers, queues a package whose two segments
 * lie apart in the media, calls process_queue and compares the signals kept by Recorder with the
 * expected sequence. Requests seen by the server, waits asked of the retry sleeper and captured
 * log lines show how many attempts were made. Some cases call transcribe_audio directly, which
 * returns a result in package time instead of emitting it per segment. The cancel cases near the
 * end run the queue on a second thread where the cancel has to arrive in the middle of work.
 */
#include "vlr/models/transcription/cloud_transcription_model.h"

#include "cloud_service_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include <chrono>
#include <cmath>
#include <future>
#include <thread>

namespace vlr::models {
namespace {

using test::CloudServiceTest;
using test::FixedToken;
using test::SECRET_TOKEN;

const std::string PATH = TRANSCRIPTION_PATH;
const char* const LOGGER = "vlr.models.cloud_transcription_model";

// The model's signals as text, in emission order.
class Recorder {
public:
    // The connections have no receiver object, so Qt calls the lambdas directly on the thread that
    // emits, which in the asynchronous cases is the worker. They hold this recorder's address, so
    // it must outlive every emission; the cases declare it after the model and let the run finish
    // first.
    explicit Recorder(CloudTranscriptionModel& m) {
        QObject::connect(&m, &CloudTranscriptionModel::segment_started,
                         [this](int i) { add("started " + std::to_string(i)); });
        QObject::connect(&m, &CloudTranscriptionModel::segment_done,
                         [this](int i) { add("done " + std::to_string(i)); });
        QObject::connect(&m, &CloudTranscriptionModel::segment_progress, [this](int i, const TranscriptionSegment& s) {
            {
                // The lock ends with the inner block because add() takes the same mutex, which is
                // not recursive: holding it across that call would deadlock.
                std::lock_guard lock(mutex_);
                segments_.push_back(s);
            }
            add("progress " + std::to_string(i) + " '" + s.text + "'");
        });
        QObject::connect(&m, &CloudTranscriptionModel::model_error, [this](const TranscriptionError& e) {
            {
                std::lock_guard lock(mutex_);
                errors_.push_back(e);
            }
            // The event keeps only the kind of error, so sequences can be compared without the
            // message; the details are read through errors().
            add(e.is_segment_error ? "segment error" : "error");
        });
        QObject::connect(&m, &CloudTranscriptionModel::transcription_complete, [this] { add("complete"); });
    }
    // The accessors return copies made under the lock, so a caller never reads a vector the worker
    // is appending to.
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<TranscriptionSegment> segments() const {
        std::lock_guard lock(mutex_);
        return segments_;
    }
    std::vector<TranscriptionError> errors() const {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    void add(std::string e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<TranscriptionSegment> segments_;
    std::vector<TranscriptionError> errors_;
};

// The signal only has to be something the encoder accepts: the scripted answers do not depend on
// the audio.
std::vector<float> tone(std::size_t samples) {
    std::vector<float> audio(samples);
    for (std::size_t i = 0; i < samples; ++i) audio[i] = 0.3f * static_cast<float>(std::sin(0.17 * i));
    return audio;
}

// Two speech segments 1 s apart in the package: vad 0 at media 10 s and vad 3 at media 30 s, their
// speech boundaries on the words the service is scripted to return, so mapping keeps the times.
PackagedSegment speech_segment(int vad_index, double audio_start, double package_offset, double speech_start,
                               double speech_end) {
    PackagedSegment s;
    s.vad_index = vad_index;
    // One second at 16 kHz, whatever boundaries the caller passes.
    s.audio = tone(16000);
    s.audio_start = audio_start;
    s.package_offset = package_offset;
    s.speech_start = speech_start;
    s.speech_end = speech_end;
    return s;
}

SegmentPackage two_segment_package() {
    SegmentPackage p;
    p.segments = {speech_segment(0, 10.0, 0.0, 10.25, 10.75), speech_segment(3, 30.0, 2.0, 30.25, 30.5)};
    p.audio = p.segments[0].audio;
    // Growing the first second to 32000 samples adds one second of silence, so the second
    // segment's audio begins at 2.0 s, its package_offset. With its own second the package holds
    // 48000 samples, the 3.0 s set below. A change to one of these numbers needs the others
    // changed too.
    p.audio.resize(32000, 0.0f);
    p.audio.insert(p.audio.end(), p.segments[1].audio.begin(), p.segments[1].audio.end());
    p.total_duration = 3.0;
    return p;
}

// Times count from the start of the package. A word at 2.25 belongs to the second segment and maps
// to 2.25 - 2.0 + 30.0 = 30.25 s of media. The string "0.5" checks that a number given as text is
// read, and the spacing and untyped items must not show up as words.
const std::string WORDS_ANSWER = R"({"success": true, "words": [
    {"type": "word", "text": "hello", "start": 0.25, "end": "0.5", "speaker_id": "A"},
    {"type": "spacing", "text": " ", "start": 0.5, "end": 0.5},
    {"type": "word", "text": "world", "start": 0.5, "end": 0.75, "speaker_id": "A"},
    {"text": "untyped", "start": 1.0, "end": 1.1},
    {"type": "word", "text": "again", "start": 2.25, "end": 2.5, "speaker_id": "B"}]})";

class CloudTranscription : public CloudServiceTest {
protected:
    // Installs the recording sleeper, so retries cost no time, and a time-out that a case shortens
    // only when it waits for a silent server. Without a provider the model has no source for a
    // token.
    std::unique_ptr<CloudTranscriptionModel> make_model(CloudTokenProvider* provider = nullptr,
                                                        std::chrono::milliseconds timeout = ANSWER_TIMEOUT) {
        auto m = std::make_unique<CloudTranscriptionModel>(provider);
        m->set_retry_sleeper(sleeps.sleeper());
        m->set_request_timeout(timeout);
        return m;
    }
    FixedToken token{std::string(SECRET_TOKEN)};
};

TEST_F(CloudTranscription, WordsAndSpeakerChangesComeBackInMediaTime) {
    script(PATH, {json_answer(WORDS_ANSWER)});
    auto model = make_model(&token);
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    model->process_queue();

    // The whole package goes up in one request, so both segments are started before the answer is
    // split into their progress and done signals.
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "progress 0 'hello world'", "done 0",
                                                      "progress 3 'again'", "done 3", "complete"}));
    const auto segments = rec.segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].words, (std::vector<WordTiming>{{"hello", 10.25, 10.5}, {"world", 10.5, 10.75}}));
    EXPECT_EQ(segments[0].start, 10.25);
    EXPECT_EQ(segments[0].end, 10.75);
    // The first speaker to appear is not a turn. Speaker B takes over at the word at 2.25, so the
    // one turn falls in the second segment, at 30.25 in media time.
    EXPECT_EQ(segments[0].speaker_turns, std::vector<double>{});
    EXPECT_EQ(segments[1].words, (std::vector<WordTiming>{{"again", 30.25, 30.5}}));
    EXPECT_EQ(segments[1].speaker_turns, std::vector<double>{30.25});
    EXPECT_FALSE(segments[1].track_id.has_value());
    EXPECT_EQ(model->total_duration(), 3.0);
    EXPECT_EQ(model->transcribed_duration(), 3.0);
    // One package answered at the first attempt asks for the token once.
    EXPECT_EQ(token.calls, 1);
}

TEST_F(CloudTranscription, SpeakerTurnsAtEachChangeOfSpeaker) {
    struct Case {
        std::vector<const char*> speakers;  // nullptr: the word has no speaker
        std::vector<double> turns;
    };
    // Word i starts at second i, so a turn's time is the index of the word that brings the new
    // speaker. In the first row B starts at word 2 and A returns at word 4. A word without a
    // speaker is passed over: A, none, A has no turn, and in the last row the null leaves "1" as
    // the speaker that word 3 is compared with.
    const Case cases[] = {
        {{"\"A\"", "\"A\"", "\"B\"", "\"B\"", "\"A\""}, {2.0, 4.0}},
        {{"\"A\"", nullptr, "\"A\""}, {}},
        {{nullptr, "\"A\"", "\"B\""}, {2.0}},
        {{"1", "\"1\"", "null", "1"}, {1.0, 3.0}},  // compared by JSON value: 1 and "1" differ
    };
    for (const Case& c : cases) {
        std::string words;
        for (std::size_t i = 0; i < c.speakers.size(); ++i) {
            words += (i ? ", " : "") + std::string("{\"type\": \"word\", \"text\": \"w\", \"start\": ") +
                     std::to_string(i) + ", \"end\": " + std::to_string(i) + ".5";
            // A nullptr leaves the key out altogether, while the text "null" sends the key with a
            // JSON null; both count as no speaker.
            if (c.speakers[i]) words += std::string(", \"speaker_id\": ") + c.speakers[i];
            words += "}";
        }
        script(PATH, {json_answer("{\"success\": true, \"words\": [" + words + "]}")});
        auto model = make_model();
        const auto result = model->transcribe_audio(tone(1600), 0.0, 5.0);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->speaker_turns, c.turns) << words;
    }
}

// The failure table: what each answer costs in attempts and waits, and the message it ends with.
struct FailureCase {
    const char* name;
    // A function rather than a list, so the handlers are built when the case runs and not while
    // the table is set up.
    std::function<std::vector<test::Handler>()> script;
    std::size_t requests;
    // The seconds asked of the sleeper, one entry per retry: four attempts have three waits
    // between them.
    std::vector<double> delays;
    std::string message_prefix;  // "{url}" stands for the request address
    // True when the failure costs only its own package and the run goes on, false when it ends the
    // run.
    bool segment_error;
    bool stalls = false;  // the server stays silent: the case waits for the time-out
};

class CloudTranscriptionFailures : public CloudTranscription, public testing::WithParamInterface<FailureCase> {};

TEST_P(CloudTranscriptionFailures, StatusTable) {
    const FailureCase& c = GetParam();
    script(PATH, c.script());
    vlr::test::LogCapture log;
    auto model = make_model(&token, c.stalls ? STALL_TIMEOUT : ANSWER_TIMEOUT);
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    // The second package tells the two kinds of failure apart: after a segment error it is sent
    // too, while a failure of the service leaves it in the queue.
    model->queue_package(two_segment_package());
    model->process_queue();

    EXPECT_EQ(request_count(PATH), c.requests);
    EXPECT_EQ(sleeps.taken(), c.delays);
    const auto errors = rec.errors();
    ASSERT_EQ(errors.size(), c.segment_error ? 2u : 1u);
    std::string prefix = c.message_prefix;
    // The address is filled in here because the table is built before the fixture's server exists;
    // 5 is the length of "{url}".
    if (const auto at = prefix.find("{url}"); at != std::string::npos) prefix.replace(at, 5, server.base_url() + PATH);
    EXPECT_EQ(errors[0].message.rfind(prefix, 0), 0u) << errors[0].message;
    EXPECT_EQ(errors[0].is_segment_error, c.segment_error);
    if (c.segment_error) {
        // The package's own stretch, moved by the media offset; the run goes on to the next package.
        EXPECT_EQ(errors[0].start_time, 10.0);
        // The end is the offset of 10.0 plus the package's 3.0 s, not the media time of the second
        // segment at 30 s.
        EXPECT_EQ(errors[0].end_time, 13.0);
        EXPECT_EQ(rec.events(),
                  (std::vector<std::string>{"started 0", "started 3", "segment error", "done 0", "done 3", "started 0",
                                            "started 3", "segment error", "done 0", "done 3", "complete"}));
        EXPECT_EQ(model->package_queue_size(), 0u);
    } else {
        // A failure of the service ends the run: nothing more is uploaded and the run is not complete.
        EXPECT_FALSE(errors[0].start_time);
        // Both started segments still get their done signal, so a listener that pairs the two is
        // not left with an open one.
        EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "error", "done 0", "done 3"}));
        EXPECT_EQ(model->package_queue_size(), 1u);
    }
    EXPECT_EQ(model->transcribed_duration(), 0.0);

    // One warning per retry, numbered from 1 out of the attempt budget.
    const auto warnings = log.messages(LOGGER);
    std::size_t retries = 0;
    for (const auto& line : warnings) {
        // This check comes before the filter below, so it covers each message of the logger and
        // not only the retry warnings.
        EXPECT_EQ(line.find(SECRET_TOKEN), std::string::npos) << line;
        // The same logger also carries other messages, such as the encoder's line, which do not
        // count as retries.
        if (line.rfind("Cloud transcription attempt ", 0) != 0) continue;
        const std::string expected =
            "Cloud transcription attempt " + std::to_string(retries + 1) + "/4 failed for segment 10.00-13.00s: ";
        EXPECT_EQ(line.rfind(expected, 0), 0u) << line;
        ++retries;
    }
    EXPECT_EQ(retries, c.delays.size());
    EXPECT_EQ(errors[0].message.find(SECRET_TOKEN), std::string::npos);
}

// Valid JSON with an unusable time: the word has a type and a text, but its start cannot be read
// as a number.
const std::string NULL_START =
    R"({"success": true, "words": [{"type": "word", "text": "a", "start": null, "end": 1.0}]})";

// The rows fall into four groups. A 503 and a time-out are retried, with waits of 1, 2 and 4 s
// before the fourth attempt. The statuses 404 and 499 end the run at once, and so does a reply
// that is not JSON, is too large, does not report success or brings no words. A reply that is JSON
// but has the wrong shape inside is a segment error: each of the two packages is sent once, hence
// 2 requests without a wait.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloudTranscriptionFailures,
    testing::Values(
        FailureCase{"NotFoundIsNotRetried",
                    [] { return std::vector<test::Handler>{CloudServiceTest::status(404)}; },
                    1,
                    {},
                    "Cloud transcription network error after 1 attempt: 404 error from {url}",
                    false},
        FailureCase{"BadRequestIsNotRetried",
                    [] { return std::vector<test::Handler>{CloudServiceTest::status(499)}; },
                    1,
                    {},
                    "Cloud transcription network error after 1 attempt: 499 error from {url}",
                    false},
        FailureCase{"UnavailableEveryTime",
                    [] { return std::vector<test::Handler>{CloudServiceTest::status(503)}; },
                    4,
                    {1.0, 2.0, 4.0},
                    "Cloud transcription network error after 4 attempts: 503 error from {url}",
                    false},
        FailureCase{"TimeOutEveryTime",
                    [] { return std::vector<test::Handler>{CloudServiceTest::stall()}; },
                    4,
                    {1.0, 2.0, 4.0},
                    "Cloud transcription timeout after 4 attempts: ",
                    false,
                    true},
        FailureCase{"InvalidJson",
                    [] { return std::vector<test::Handler>{CloudServiceTest::json_answer("{nope")}; },
                    1,
                    {},
                    "Cloud transcription failed: the service answered with something that is not a transcription: "
                    "the answer from {url} is not JSON",
                    false},
        FailureCase{"AWebPage",
                    [] {
                        // The status is 200, so only the body shows that this is no transcription;
                        // it ends with the same message as broken JSON.
                        return std::vector<test::Handler>{vlr::test::LocalHttpServer::answer(
                            200, "<!DOCTYPE html><html><body>Maintenance</body></html>", "text/html")};
                    },
                    1,
                    {},
                    "Cloud transcription failed: the service answered with something that is not a transcription: "
                    "the answer from {url} is not JSON",
                    false},
        FailureCase{"BeyondTheSizeLimit",
                    [] { return std::vector<test::Handler>{CloudServiceTest::oversized()}; },
                    1,
                    {},
                    "Cloud transcription failed: the service answered with something that is not a transcription: "
                    "the answer from {url} is larger than",
                    false},
        FailureCase{"ServiceRefuses",
                    [] {
                        // The service's own error text becomes the whole message, without a
                        // prefix; the next row shows the fallback when there is none.
                        return std::vector<test::Handler>{
                            CloudServiceTest::json_answer(R"({"success": false, "error": "Quota exceeded"})")};
                    },
                    1,
                    {},
                    "Quota exceeded",
                    false},
        FailureCase{"ServiceFailsWithoutText",
                    [] { return std::vector<test::Handler>{CloudServiceTest::json_answer(R"({"success": "yes"})")}; },
                    1,
                    {},
                    "Unknown error from cloud API",
                    false},
        FailureCase{"MissingWords",
                    [] { return std::vector<test::Handler>{CloudServiceTest::json_answer(R"({"success": true})")}; },
                    1,
                    {},
                    "No transcription words returned from API",
                    false},
        FailureCase{"EmptyWords",
                    [] {
                        // An empty list counts as a missing one. A list that has items but no
                        // words among them is no error, as OnlyWordItemsCountAndNoneIsNoError
                        // shows.
                        return std::vector<test::Handler>{
                            CloudServiceTest::json_answer(R"({"success": true, "words": []})")};
                    },
                    1,
                    {},
                    "No transcription words returned from API",
                    false},
        FailureCase{"NullStartIsASegmentError",
                    [] { return std::vector<test::Handler>{CloudServiceTest::json_answer(NULL_START)}; },
                    2,
                    {},
                    "Cloud transcription error for segment 10.00-13.00s: ValueError: ",
                    true},
        FailureCase{"AnswerIsNotAnObject",
                    [] { return std::vector<test::Handler>{CloudServiceTest::json_answer("[1, 2]")}; },
                    2,
                    {},
                    "Cloud transcription error for segment 10.00-13.00s: ValueError: the answer is array",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(CloudTranscription, UnavailableThenSuccessRetriesWithGrowingWaits) {
    script(PATH, {status(503), status(500), status(503), json_answer(WORDS_ANSWER)});
    vlr::test::LogCapture log;
    auto model = make_model(&token);
    // The 7 is the track id, handed through to the result. The last argument is the media offset:
    // it moves the stretch named in the log to 10.00-13.00s but leaves the times of the result as
    // they are.
    const auto result = model->transcribe_audio(tone(16000), 0.0, 3.0, 7, 10.0);
    ASSERT_TRUE(result);
    // The text joins the three word items with spaces; the spacing item and the untyped one add
    // nothing.
    EXPECT_EQ(result->text, "hello world again");
    EXPECT_EQ(result->track_id, 7);
    EXPECT_EQ(result->words.front(), (WordTiming{"hello", 0.25, 0.5}));  // the media offset is not added
    // A 500 is retried like a 503, and the waits double whichever of the two came before.
    EXPECT_EQ(sleeps.taken(), (std::vector<double>{1.0, 2.0, 4.0}));
    EXPECT_EQ(request_count(PATH), 4u);
    EXPECT_EQ(token.calls, 4);  // asked at every attempt
    const auto warnings = log.messages(LOGGER);
    ASSERT_EQ(warnings.size(), 4u);  // the encoder's line, then three retries
    // The wait named in a warning is the one that follows it, so the first attempt announces 1.0 s
    // and the third 4.0 s.
    EXPECT_EQ(warnings[1], "Cloud transcription attempt 1/4 failed for segment 10.00-13.00s: 503 error from " +
                               server.base_url() + PATH + ". Retrying in 1.0s...");
    EXPECT_EQ(warnings[3].rfind("Cloud transcription attempt 3/4 failed", 0), 0u);
    EXPECT_NE(warnings[3].find("Retrying in 4.0s..."), std::string::npos);
}

TEST_F(CloudTranscription, OnlyWordItemsCountAndNoneIsNoError) {
    // Neither item has the type "word", so nothing is left to map although the list is not empty.
    // The segments then end without progress and without an error, and the run still completes.
    script(PATH, {json_answer(R"({"success": true, "words": [{"type": "spacing", "text": " "}, {"text": "x"}]})")});
    auto model = make_model();
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    model->process_queue();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "done 0", "done 3", "complete"}));
    EXPECT_EQ(model->transcribed_duration(), 0.0);
}

TEST_F(CloudTranscription, SegmentWithoutWordsStillGetsProgress) {
    script(
        PATH,
        {json_answer(R"({"success": true, "words": [{"type": "word", "text": " hi ", "start": 0.3, "end": 0.6}]})")});
    auto model = make_model();
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    model->process_queue();
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "progress 0 'hi'", "done 0",
                                                      "progress 3 ''", "done 3", "complete"}));
}

// The body's keys and values byte for byte; the token is in the body and nowhere in the log.
TEST_F(CloudTranscription, RequestBodyByteForByte) {
    struct Case {
        std::string provider;
        std::string language;
        bool disfluencies;
        CloudTokenProvider* token;
        std::string expected_tail;  // everything after "audio_data"
    };
    // Together with the null provider in the last row these are three ways to have no token, and
    // each one sends an empty string rather than leaving the key out.
    FixedToken none(std::nullopt), empty(std::string{});
    // An empty language goes out as "auto". The disfluencies flag is passed on for "assemblyai"
    // alone: the first row sets it for "elevenlabs" and expects false.
    const Case cases[] = {
        {"elevenlabs", "", true, &token,
         std::string(R"(, "language": "auto", "cloud_token": ")") + SECRET_TOKEN +
             R"(", "provider": "elevenlabs", "disfluencies": false})"},
        {"assemblyai", "de", true, &none,
         R"(, "language": "de", "cloud_token": "", "provider": "assemblyai", "disfluencies": true})"},
        {"assemblyai", "en", false, &empty,
         R"(, "language": "en", "cloud_token": "", "provider": "assemblyai", "disfluencies": false})"},
        {"elevenlabs", "fr", false, nullptr,
         R"(, "language": "fr", "cloud_token": "", "provider": "elevenlabs", "disfluencies": false})"},
    };
    for (const Case& c : cases) {
        server.stop();
        // A server per round keeps received() down to that round's single request. The guard is
        // declared after the server and so is destroyed first: the variable has its former value
        // again before this server goes away.
        vlr::test::LocalHttpServer local;
        test::EnvGuard env("VLR_API_URL", local.base_url());
        local.route(PATH, json_answer(WORDS_ANSWER));
        vlr::test::LogCapture log;
        CloudTranscriptionModel model(c.token);
        model.set_provider(c.provider);
        model.set_language(c.language);
        model.set_assemblyai_disfluencies(c.disfluencies);
        ASSERT_TRUE(model.transcribe_audio(tone(8000), 0.0, 0.5));
        const auto received = local.received();
        ASSERT_EQ(received.size(), 1u);
        const std::string& body = received[0].body;
        const std::string head = "{\"audio_data\": \"";
        ASSERT_EQ(body.rfind(head, 0), 0u) << body.substr(0, 40);
        // Base64 has no quote character, so the first quote after the head closes the audio, and
        // the rest can be compared exactly, with its key order and spacing.
        const auto audio_end = body.find('"', head.size());
        ASSERT_NE(audio_end, std::string::npos);
        EXPECT_EQ(body.substr(audio_end + 1), c.expected_tail);
        EXPECT_EQ(received[0].method, "POST");
        EXPECT_EQ(received[0].header("content-type"), "application/json");
        // The token travels in the body only and is not repeated in a header.
        EXPECT_FALSE(received[0].header("authorization"));
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(SECRET_TOKEN), std::string::npos) << line;
    }
}

TEST_F(CloudTranscription, ProviderTakesOnlyKnownNames) {
    auto model = make_model();
    EXPECT_EQ(model->current_provider(), "elevenlabs");
    // Moving off the default first shows that an unknown name keeps the current provider instead
    // of falling back to "elevenlabs". Names are case-sensitive, so "AssemblyAI" is ignored like
    // the others.
    model->set_provider("assemblyai");
    for (const char* ignored : {"AssemblyAI", "", "whisper"}) {
        model->set_provider(ignored);
        EXPECT_EQ(model->current_provider(), "assemblyai") << ignored;
    }
}

TEST_F(CloudTranscription, UnusableAddressesAreRefusedWithoutARequest) {
    struct Case {
        std::string url;
        std::string message;
    };
    // A refused address is reported as a network error after 1 attempt even though nothing was
    // sent, and it is not retried.
    const Case cases[] = {
        {"", "Cloud transcription network error after 1 attempt: no address for the cloud service is configured"},
        {"http://example.com",
         "Cloud transcription network error after 1 attempt: the cloud service address must be "
         "an https address: http://example.com"},
    };
    for (const Case& c : cases) {
        // Replaces the address set by the fixture for this round only; the guard puts it back at
        // the end of the round.
        test::EnvGuard env("VLR_API_URL", c.url);
        auto model = make_model(&token);
        Recorder rec(*model);
        model->queue_package(two_segment_package());
        model->process_queue();
        ASSERT_EQ(rec.errors().size(), 1u);
        EXPECT_EQ(rec.errors()[0].message.rfind(c.message, 0), 0u) << rec.errors()[0].message;
        EXPECT_TRUE(sleeps.taken().empty());
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CloudTranscription, CancelBeforeTheRunEmitsNothing) {
    script(PATH, {json_answer(WORDS_ANSWER)});
    auto model = make_model();
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    // The cancel is not cleared by the start of a run: process_queue sends and emits nothing, not
    // even completion, and the package stays queued.
    model->cancel_transcription();
    model->process_queue();
    EXPECT_TRUE(rec.events().empty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(model->package_queue_size(), 1u);
    // reset() drops the queue, the total duration and the cancel itself. The next run has nothing
    // to do, so its only signal is the completion.
    model->reset();
    EXPECT_EQ(model->package_queue_size(), 0u);
    EXPECT_EQ(model->total_duration(), 0.0);
    model->process_queue();
    EXPECT_EQ(rec.events(), std::vector<std::string>{"complete"});
}

TEST_F(CloudTranscription, CancelBetweenPackagesStopsAtOnce) {
    script(PATH, {json_answer(WORDS_ANSWER)});
    auto model = make_model();
    Recorder rec(*model);
    // Index 3 is the package's last segment, so the cancel arrives from inside process_queue,
    // after the first package is finished and before the second is taken.
    QObject::connect(model.get(), &CloudTranscriptionModel::segment_done, [&](int i) {
        if (i != 3) return;
        model->cancel_transcription();
    });
    model->queue_package(two_segment_package());
    model->queue_package(two_segment_package());
    model->process_queue();
    EXPECT_EQ(request_count(PATH), 1u);
    // With "done 3" as the last event there was no completion, which a cancelled run must not
    // report.
    EXPECT_EQ(rec.events().back(), "done 3");
    EXPECT_EQ(model->package_queue_size(), 1u);
}

// A cancel also stops the request under way: an answer that drips forever ends the package as
// cancelled, with no failure reported and the next package left queued.
TEST_F(CloudTranscription, CancelStopsARequestUnderWay) {
    server.route(PATH, vlr::test::LocalHttpServer::drip(std::chrono::milliseconds(20)));
    // The time-out here is a full minute, so it is the cancel that ends the request.
    auto model = make_model();
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    model->queue_package(two_segment_package());
    auto run = std::async(std::launch::async, [&] { model->process_queue(); });
    while (request_count(PATH) < 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above has waited until the server saw the request, so the cancel cannot come before
    // the upload.
    model->cancel_transcription();
    // Waits for the worker and passes on an exception it threw, so the checks below look at a
    // finished run.
    run.get();
    EXPECT_EQ(request_count(PATH), 1u);
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "done 0", "done 3"}));
    EXPECT_EQ(model->package_queue_size(), 1u);
}

// With the default sleeper a cancel ends a retry wait early.
TEST_F(CloudTranscription, CancelDuringARetryWaitReturnsQuickly) {
    script(PATH, {status(503)});
    // Built directly because make_model() would install the sleeper that only records, and this
    // case needs a wait that takes time.
    auto model = std::make_unique<CloudTranscriptionModel>();
    // The cancel comes once the worker is in the real wait, however fast the machine is.
    std::promise<void> waiting;
    // A promise can be fulfilled only once and throws at a second attempt, so a further wait must
    // not signal again.
    std::once_flag told;
    model->set_retry_sleeper([&](double seconds, const CancelCheck& cancelled) {
        std::call_once(told, [&] { waiting.set_value(); });
        // The real wait, given the model's own cancel check, which is how the cancel below can
        // reach it.
        sleep_unless_cancelled(seconds, cancelled);
    });
    Recorder rec(*model);
    model->queue_package(two_segment_package());
    model->queue_package(two_segment_package());
    // Declared after everything the worker uses: the future of std::async waits in its destructor,
    // so the task has ended before those objects are destroyed, even when an assertion leaves the
    // test early.
    auto run = std::async(std::launch::async, [&] { model->process_queue(); });
    waiting.get_future().wait();
    model->cancel_transcription();
    // The 30 s are a generous limit for a slow machine, not the expected duration.
    ASSERT_EQ(run.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // After the cancelled wait there is no second attempt, and the failed first one is not
    // reported as an error either.
    EXPECT_EQ(request_count(PATH), 1u);
    EXPECT_EQ(rec.events(), (std::vector<std::string>{"started 0", "started 3", "done 0", "done 3"}));
    EXPECT_EQ(model->package_queue_size(), 1u);
}

}  // namespace
}  // namespace vlr::models
