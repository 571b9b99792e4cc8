// Helpers for tests that need the GUI thread's event loop (binaries built with qt_test_main).
#pragma once

#include <QStringList>
#include <QVariantList>

#include <functional>

namespace vlr::test {

// Runs the event loop until `done` holds or `timeout_ms` has passed; returns whether it holds.
bool spin_until(const std::function<bool()>& done, int timeout_ms = 60000);

// The text of each element.
QStringList strings(const QVariantList& list);

}  // namespace vlr::test
