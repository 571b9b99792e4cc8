// Work that the caller no longer waits for but that must still end before the process does: the
// closing of encoders an output gave up, a codec call a cancel left running. Each piece runs on a
// thread of its own; the program joins them all before it exits (join_background_threads).
//
//   if (!run_in_background([contexts] { contexts->clear(); })) contexts->clear();
//
// Safe to call from any thread. The bookkeeping is never destroyed, so that a thread still running
// when the process exits finds it in place.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace splicora {

// Starts `work` on a thread of its own. False when no thread could be started: `work` has not run
// (and is dropped) and the caller does the work itself with what it still holds.
bool run_in_background(std::function<void()> work);

// Waits until every piece of work started above has ended, but no longer than `bound`, and joins the
// threads that ended. True when none is left running.
bool join_background_threads(std::chrono::milliseconds bound);

// How many pieces of work are still running.
std::size_t background_threads_running();

}  // namespace splicora
