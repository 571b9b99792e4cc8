// Entry point of the test binaries that need Qt: one offscreen QGuiApplication per binary, the C
// numeric locale, and a private data directory so no test touches the user's real files.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VLR_AUDIO_DISABLE", "1", 0);
    const auto home = std::filesystem::temp_directory_path() / ("vlr-test-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home / "data");
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("vellaro");
    std::setlocale(LC_NUMERIC, "C");
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
