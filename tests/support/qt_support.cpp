/*
 * Waits by running a local event loop in short turns, and turns variant lists into text.
 */
#include "support/qt_support.h"

#include <QEventLoop>
#include <QTimer>

namespace vlr::test {

bool spin_until(const std::function<bool()>& done, int timeout_ms) {
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeout_ms);
    while (!done()) {
        if (!deadline.isActive()) return false;
        // Ends the turn after 2 ms, so `done` is asked again even when no event arrives.
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QStringList strings(const QVariantList& list) {
    QStringList out;
    for (const auto& v : list) out << v.toString();
    return out;
}

}  // namespace vlr::test
