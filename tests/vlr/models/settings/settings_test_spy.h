// A small recorder of one signal's emissions for the settings tests: each emission's arguments
// as a QVariantList, in order.
#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <type_traits>
#include <vector>

namespace vlr::test {

class SignalSpy {
public:
    template <typename Obj, typename... Args>
    SignalSpy(Obj* sender, void (Obj::*signal)(Args...)) {
        QObject::connect(sender, signal, &context_, [this](Args... args) {
            calls_.push_back(QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...});
        });
    }
    SignalSpy(const SignalSpy&) = delete;
    SignalSpy& operator=(const SignalSpy&) = delete;

    int count() const { return static_cast<int>(calls_.size()); }
    const QVariantList& at(int i) const { return calls_.at(static_cast<std::size_t>(i)); }
    void clear() { calls_.clear(); }

private:
    QObject context_;
    std::vector<QVariantList> calls_;
};

}  // namespace vlr::test
