// The glue every user of whisper.cpp goes through first: the hook that keeps whisper.cpp's and
// ggml's own diagnostics out of standard error, and the loading of ggml's compute back ends.
#pragma once

namespace vlr::whisper_backend {

// Routes whisper.cpp's and ggml's diagnostics into the program's log (logger "vlr.whisper_backend",
// level DEBUG), so they never reach standard error directly. Idempotent and thread-safe; every
// module that calls whisper.cpp calls it first.
void install_whisper_log_handler();

// Has ggml load its compute back ends once per process (the CPU back end is a module chosen for the
// processor at run time, loaded from beside the program). Thread-safe; every module that creates a
// whisper.cpp context calls it first. A later call does nothing.
void ensure_compute_backends();

}  // namespace vlr::whisper_backend
