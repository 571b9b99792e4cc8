#include "splicora/background_threads.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace splicora {

namespace {

struct Piece {
    std::thread thread;
    bool done = false;
};

struct Registry {
    std::mutex lock;
    std::condition_variable ended;
    std::list<Piece> pieces;
    std::size_t running = 0;
};

// Never destroyed: a thread left running at exit still reports its end here.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Moves the threads of ended pieces out of the registry, to be joined without its lock.
std::list<Piece> take_ended(Registry& r) {
    std::list<Piece> ended;
    for (auto it = r.pieces.begin(); it != r.pieces.end();) {
        const auto next = std::next(it);
        if (it->done) ended.splice(ended.end(), r.pieces, it);
        it = next;
    }
    return ended;
}

void join_all(std::list<Piece>& pieces) {
    for (Piece& p : pieces)
        if (p.thread.joinable()) p.thread.join();
}

}  // namespace

bool run_in_background(std::function<void()> work) {
    Registry& r = registry();
    std::list<Piece> ended;
    std::unique_lock guard(r.lock);
    ended = take_ended(r);
    auto& piece = r.pieces.emplace_back();
    try {
        // The piece is touched only under the lock, which is held here until its thread is stored.
        piece.thread = std::thread([&r, &piece, work = std::move(work)]() mutable {
            try {
                work();
            } catch (...) {
                // Nobody waits for a result: what failed is given up with the work.
            }
            work = nullptr;  // what the work holds goes before the end is reported
            const std::lock_guard finished(r.lock);
            piece.done = true;
            --r.running;
            r.ended.notify_all();
        });
    } catch (const std::system_error&) {
        r.pieces.pop_back();
        guard.unlock();
        join_all(ended);
        return false;
    }
    ++r.running;
    guard.unlock();
    join_all(ended);
    return true;
}

bool join_background_threads(std::chrono::milliseconds bound) {
    Registry& r = registry();
    std::unique_lock guard(r.lock);
    r.ended.wait_for(guard, bound, [&r] { return r.running == 0; });
    const bool all_ended = r.running == 0;
    std::list<Piece> ended = take_ended(r);
    guard.unlock();
    join_all(ended);
    return all_ended;
}

std::size_t background_threads_running() {
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    return r.running;
}

}  // namespace splicora
