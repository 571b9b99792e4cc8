// The ring buffer stress run as a plain program, for ThreadSanitizer:
//   g++ -std=c++20 -O1 -g -fsanitize=thread -I src -I tests \
//       tests/vlr/media/audio/tsan/ring_buffer_stress_main.cpp src/vlr/media/audio/native_audio.cpp \
//       -o /tmp/ring_buffer_stress_tsan -pthread && /tmp/ring_buffer_stress_tsan
// Exits 0 when every invariant held (ThreadSanitizer makes it exit non-zero on a race).
#include <cstdio>

#include "vlr/media/audio/ring_buffer_stress.h"

int main() {
    for (std::size_t capacity : {3u, 4096u}) {
        const auto r = vlr::test::run_ring_buffer_stress(1000000, capacity);
        std::printf("capacity %zu: written %zu read %zu cleared %zu in %zu clears%s%s\n", capacity, r.written, r.read,
                    r.cleared, r.clears, r.error.empty() ? "" : " ERROR: ", r.error.c_str());
        if (!r.error.empty()) return 1;
    }
    return 0;
}
