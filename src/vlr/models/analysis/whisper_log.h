// The hook that keeps whisper.cpp's and ggml's own diagnostics out of standard error.
#pragma once

namespace vlr::whisper_backend {

// Routes whisper.cpp's and ggml's diagnostics into the program's log (logger "vlr.whisper_backend",
// level DEBUG), so they never reach standard error directly. Idempotent and thread-safe; every
// module that calls whisper.cpp calls it first.
void install_whisper_log_handler();

}  // namespace vlr::whisper_backend
