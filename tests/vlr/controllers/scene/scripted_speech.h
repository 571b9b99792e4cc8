// The scripted speech of the scene tests: a speech detector and recogniser results that need no
// model, so that a scene runs recognition as a user does.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vlr/models/analysis/vad_model.h"
#include "vlr/models/transcription/scripted_whisper.h"

namespace vlr::test::scene {

// A detector that finds the same two stretches of speech in any audio: 0.5-1.2 s and 4.0-4.8 s; or,
// while `failure` holds a text, fails with it (as the real one does without its model file).
class TwoStretchVad : public models::VadEngine {
public:
    using Failure = std::shared_ptr<std::string>;
    explicit TwoStretchVad(Failure failure = std::make_shared<std::string>()) : failure_(std::move(failure)) {}
    std::unique_ptr<Session> load(const std::string&, const whisper_vad_context_params&) override {
        return std::make_unique<Detection>(failure_);
    }

private:
    class Detection : public Session {
    public:
        explicit Detection(Failure failure) : failure_(std::move(failure)) {}
        std::vector<std::pair<float, float>> detect(const whisper_vad_params&, const float*, int) override {
            if (!failure_->empty()) throw std::runtime_error(*failure_);
            return {{50.0f, 120.0f}, {400.0f, 480.0f}};  // centiseconds
        }

    private:
        Failure failure_;
    };
    Failure failure_;
};

// Every decode recognises one sentence of three words (times in centiseconds of the package).
inline ScriptSegment three_words(const std::string& a, const std::string& b, const std::string& c) {
    ScriptSegment s;
    s.tokens = {tok(" " + a, 25, 40), tok(" " + b, 42, 60), tok(" " + c, 62, 80)};
    s.t0 = 25;
    s.t1 = 80;
    return s;
}

}  // namespace vlr::test::scene
