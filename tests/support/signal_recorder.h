// Records the signals a test watches as text, in emission order.
#pragma once

#include <QObject>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlr::test {

class SignalRecorder {
public:
    SignalRecorder() = default;
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    // Records `text` on every emission of the signal.
    template <typename Obj, typename... Args>
    void on(Obj* sender, void (Obj::*signal)(Args...), std::string text) {
        QObject::connect(sender, signal, &context_, [this, text](Args...) { events.push_back(text); });
    }

    // Records what `describe` makes of each emission's arguments.
    template <typename Obj, typename... Args, typename Describe>
    requires std::is_invocable_r_v < std::string, Describe, const std::decay_t<Args>
    &... > void on(Obj* sender, void (Obj::*signal)(Args...), Describe describe) {
        QObject::connect(sender, signal, &context_,
                         [this, describe](Args... args) { events.push_back(describe(args...)); });
    }

    // The events so far; the record starts again empty.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;

private:
    QObject context_;  // disconnects every recording when the recorder goes
};

}  // namespace vlr::test
