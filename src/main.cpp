// Process entry: reads the command line, configures the log, creates the GUI application, checks
// the start-up file and runs the main controller's event loop.
#include "splicora/splicora.h"
#include "vlr/controllers/main_controller.h"
#include "vlr/core/command_line.h"
#include "vlr/core/curl_transfer.h"
#include "vlr/models/tasks/task_manager.h"
#include "vlr/models/transcription/transcription_model.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr char APPLICATION_NAME[] = "vellaro";
constexpr char QUICK_STYLE[] = "Fusion";
// How long the exit waits in all for work still running on threads of its own.
constexpr std::chrono::milliseconds EXIT_JOIN_BOUND(2000);

// Writes text to a standard stream; a missing or broken stream is ignored.
void write_to(std::FILE* stream, const std::string& text) {
    if (!stream || text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe on standard output or error must not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    const vlr::ParsedArgs parsed = vlr::parse_args(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    write_to(stdout, parsed.out);
    write_to(stderr, parsed.err);
    if (!parsed.command_line) return parsed.exit_status;

    splicora::logging::configure(vlr::log_level_from_env(std::getenv("LOGLEVEL")));

    QQuickStyle::setStyle(QUICK_STYLE);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(APPLICATION_NAME);
    std::setlocale(LC_NUMERIC, "C");
    // Quitting never waits for the network: once the event loop ends, every web request still
    // under way stops at once (the application's exit waits for the workers that made them).
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { vlr::stop_all_transfers(); });
    struct StopTransfersOnExit {
        ~StopTransfersOnExit() { vlr::stop_all_transfers(); }
    } stop_transfers_on_exit;

    vlr::controllers::MainController::Options options;
    if (parsed.command_line->file) {
        const std::filesystem::path resolved = vlr::resolve_startup_file(*parsed.command_line->file);
        std::error_code ec;
        if (!std::filesystem::exists(resolved, ec)) {
            write_to(stderr, std::string(vlr::FILE_NOT_FOUND_MESSAGE) + resolved.string() + "\n");
            return 1;
        }
        options.initial_file = QFile::decodeName(QByteArray::fromStdString(resolved.string()));
    }

    int status = 1;
    try {
        vlr::controllers::MainController controller(&app, std::move(options));
        status = controller.exec();
    } catch (const std::exception& e) {
        write_to(stderr, std::string(e.what()) + "\n");
    } catch (...) {
        write_to(stderr, "unknown error\n");
    }
    // A quit during local transcription does not wait for the recognitions under way in whisper.cpp;
    // they end at its next check, and are waited for only now that the window is gone.
    vlr::models::finish_stopped_recognitions();
    // The work still ending on threads of its own (encoders given up by a cancelled export, the
    // pools of tasks that did not stop in time) is joined now. Should any still run after the bound,
    // the process ends without the destructors of its static objects, which those threads may use.
    const auto deadline = std::chrono::steady_clock::now() + EXIT_JOIN_BOUND;
    const bool engine_done = splicora::join_background_threads(EXIT_JOIN_BOUND);
    const bool pools_done = vlr::models::join_let_go_pools(
        std::max(std::chrono::milliseconds(0),
                 std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())));
    if (!engine_done || !pools_done) {
        write_to(stderr, "Work still running at exit was not waited for\n");
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
