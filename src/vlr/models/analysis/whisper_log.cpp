/*
 * Forwards the diagnostics of whisper.cpp and ggml to the program's log and has ggml load its back
 * ends, each once per process. The hook goes in before the loading, so messages from the loading
 * reach the log too.
 */
#include "vlr/models/analysis/whisper_log.h"

#include "splicora/splicora.h"

#include <ggml-backend.h>
#include <whisper.h>

#include <mutex>
#include <string>
#include <string_view>

namespace vlr::whisper_backend {

namespace {

const splicora::logging::Logger logger("vlr.whisper_backend");

void whisper_log_to_logger(enum ggml_log_level level, const char* text, void*) {
    if (!text) return;
    std::string_view msg(text);
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == '\r')) msg.remove_suffix(1);
    // A text of line ends only, such as "\n", is empty by now and gets no entry.
    if (msg.empty()) return;
    (void)level;
    logger.write(splicora::logging::Level::DEBUG, std::string(msg));
}

}  // namespace

void install_whisper_log_handler() {
    static std::once_flag once;
    std::call_once(once, [] { whisper_log_set(&whisper_log_to_logger, nullptr); });
}

void ensure_compute_backends() {
    install_whisper_log_handler();
    static std::once_flag once;
    std::call_once(once, [] { ggml_backend_load_all(); });
}

}  // namespace vlr::whisper_backend
