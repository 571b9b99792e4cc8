/*
 * These tests run the path lookups against scratch directories, so the user's real folders stay
 * out of play. The public getters are steered through XDG_DATA_HOME and TMPDIR, while the
 * functions in detail mostly take the platform location as an argument. Environment changes go
 * through EnvOverride and have to come before the call under test, because the lookups read the
 * environment afresh. The cases move from the normal location to the home folder, then to the
 * private temporary folder and the errors, and end with the legacy and resource folders.
 */
#include "vlr/core/paths.h"

#include "support/fixtures.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vlr::paths {
namespace {

// Sets (or removes) environment variables for one test and restores them afterwards.
class EnvOverride {
public:
    // The old value is copied into a string before the change, because setenv or unsetenv may
    // invalidate the pointer getenv returned. Setting one name twice stores two entries: first the
    // value from before the test, then the test's own first value.
    void set(const char* name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        // Undoing in reverse order makes the oldest entry win. With XDG_DATA_HOME set to "data"
        // and then "other", the loop first puts back "data" and then the value from before the
        // test; going forwards would leave "data" behind.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on.
void write_file(const fs::path& p) { std::ofstream(p) << "x"; }

// The name carries the effective user id, so id 1000 gives "vellaro-1000" and two users sharing
// one temporary directory get different folders.
fs::path private_name(const fs::path& temp) { return temp / ("vellaro-" + std::to_string(geteuid())); }

// Uses lstat so that a symbolic link would show its own mode, not its target's. If the call fails,
// the zeroed struct yields 0, which cannot match an expected 0700. The mask drops the file type
// bits and keeps the permission, setuid, setgid and sticky bits.
int mode_of(const fs::path& p) {
    struct stat info {};
    lstat(p.c_str(), &info);
    return static_cast<int>(info.st_mode & 07777);
}

TEST(AppDataDir, PlatformLocationWithTheFoldersBelowIt) {
    const fs::path root = test::scratch_dir("paths_platform");
    EnvOverride env;
    env.set("XDG_DATA_HOME", (root / "data").string());
    const fs::path expected = root / "data" / "vellaro";
    EXPECT_EQ(get_app_data_dir(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(get_settings_path(), expected / "settings.conf");
    EXPECT_FALSE(fs::exists(expected / "settings.conf"));
    // Has to run before the folder getters below, since those create their subfolders. It also
    // shows that asking for the settings path leaves no file behind.
    EXPECT_TRUE(fs::is_empty(expected));
    EXPECT_EQ(get_models_dir(), expected / "models");
    EXPECT_EQ(get_keysets_dir(), expected / "keysets");
    EXPECT_EQ(get_logs_dir(), expected / "logs");
    for (const char* name : {"models", "keysets", "logs"}) EXPECT_TRUE(fs::is_directory(expected / name)) << name;
    // Nothing is cached: the next call follows the environment.
    env.set("XDG_DATA_HOME", (root / "other").string());
    EXPECT_EQ(get_app_data_dir(), root / "other" / "vellaro");
}

TEST(AppDataDir, AppendsTheNameUnlessTheLocationEndsInIt) {
    const fs::path root = test::scratch_dir("paths_append");
    // The comparison with the last path element is case-sensitive: "Vellaro" still gets "vellaro"
    // appended. A trailing slash does not count as an extra element, so "d/vellaro/" gives
    // "d/vellaro", not "d/vellaro/vellaro".
    const struct {
        fs::path location;
        fs::path expected;
    } cases[] = {
        {root / "a" / "vellaro", root / "a" / "vellaro"},
        {root / "b" / "Vellaro", root / "b" / "Vellaro" / "vellaro"},
        {root / "c" / "other", root / "c" / "other" / "vellaro"},
        {root / "d" / "vellaro/", root / "d" / "vellaro"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::app_data_dir_for(q(c.location)), c.expected) << c.location;
        // The test never makes the parent folders itself, so the function has to create the whole
        // chain.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST(AppDataDir, EmptyLocationUsesADotFolderInHome) {
    const fs::path root = test::scratch_dir("paths_home");
    EnvOverride env;
    env.set("HOME", root.string());
    // An empty location means the platform offered none; the result then hangs off HOME, with a
    // leading dot in the name.
    EXPECT_EQ(detail::app_data_dir_for(QString()), root / ".vellaro");
    EXPECT_TRUE(fs::is_directory(root / ".vellaro"));
    EXPECT_EQ(detail::legacy_whisper_models_dir_for(QString()), root / ".vellaro" / "whisper_models");
}

TEST(AppDataDir, FallsBackToAPrivateFolderInTheTemporaryDirectory) {
    const fs::path root = test::scratch_dir("paths_fallback");
    fs::create_directories(root / "data");
    fs::create_directories(root / "tmp");
    // Creating the folder fails here even for a privileged user, which a read-only parent would
    // not guarantee.
    write_file(root / "data" / "vellaro");  // a plain file where the folder should be
    EnvOverride env;
    env.set("XDG_DATA_HOME", (root / "data").string());
    env.set("TMPDIR", (root / "tmp").string());
    const fs::path expected = private_name(root / "tmp");
    EXPECT_EQ(get_app_data_dir(), expected);
    EXPECT_EQ(mode_of(expected), 0700);
    // The other getters must build on the same fallback folder, otherwise settings and models
    // would end up under different roots.
    EXPECT_EQ(get_settings_path(), expected / "settings.conf");
    EXPECT_EQ(get_models_dir(), expected / "models");
    EXPECT_EQ(get_keysets_dir(), expected / "keysets");
    EXPECT_EQ(get_logs_dir(), expected / "logs");
    EXPECT_FALSE(fs::exists(root / "tmp" / "vellaro"));
}

TEST(AppDataDir, PrivateTemporaryFolderIsCheckedBeforeUse) {
    const fs::path root = test::scratch_dir("paths_private");
    fs::create_directories(root / "tmp");
    fs::create_directories(root / "elsewhere");
    EnvOverride env;
    env.set("TMPDIR", (root / "tmp").string());
    const fs::path dir = private_name(root / "tmp");

    // An existing folder of ours with loose permissions is made private.
    fs::create_directories(dir);
    // An explicit chmod is needed because the mode from create_directories is narrowed by the
    // umask.
    chmod(dir.c_str(), 0777);
    EXPECT_EQ(detail::private_temp_dir(), dir);
    EXPECT_EQ(mode_of(dir), 0700);

    // A symbolic link in its place is refused.
    fs::remove(dir);
    // The target is a real directory of the same user, so a check that followed links would accept
    // it. The later remove deletes the link, not the target.
    fs::create_directory_symlink(root / "elsewhere", dir);
    EXPECT_THROW(detail::private_temp_dir(), fs::filesystem_error);
    fs::remove(dir);

    // So is a plain file.
    write_file(dir);
    EXPECT_THROW(detail::private_temp_dir(), fs::filesystem_error);
    fs::remove(dir);

    // And a folder that belongs to someone else (only a privileged test run can make one).
    if (geteuid() == 0) {
        fs::create_directories(dir);
        // Stops the test if the owner could not be changed, since the folder would still be ours
        // and the next expectation would mean nothing.
        ASSERT_EQ(chown(dir.c_str(), 4242, 4242), 0);
        EXPECT_THROW(detail::private_temp_dir(), fs::filesystem_error);
        fs::remove(dir);
    }
}

TEST(AppDataDir, FolderCreationErrorsReachTheCaller) {
    const fs::path root = test::scratch_dir("paths_errors");
    EnvOverride env;
    env.set("XDG_DATA_HOME", root.string());
    fs::create_directories(root / "vellaro");
    // The base folder is usable and just the subfolder is blocked. In that case there is no move
    // to the temporary directory: the error is thrown to the caller.
    write_file(root / "vellaro" / "models");
    EXPECT_THROW(get_models_dir(), fs::filesystem_error);
}

TEST(LegacyWhisperModelsDir, RawLocationJoinedAndNeverCreated) {
    const fs::path root = test::scratch_dir("paths_legacy");
    // The location is taken as it stands: "other" does not get "vellaro" appended, unlike in
    // app_data_dir_for.
    EXPECT_EQ(detail::legacy_whisper_models_dir_for(q(root / "other")), root / "other" / "whisper_models");
    EXPECT_EQ(detail::legacy_whisper_models_dir_for(q(root / "vellaro")), root / "vellaro" / "whisper_models");
    EnvOverride env;
    env.set("XDG_DATA_HOME", root.string());
    EXPECT_EQ(get_legacy_whisper_models_dir(), root / "vellaro" / "whisper_models");
    // Lookups of the old folder must leave the disk untouched, including the parents.
    EXPECT_FALSE(fs::exists(root / "other"));
    EXPECT_FALSE(fs::exists(root / "vellaro"));
}

}  // namespace
}  // namespace vlr::paths

namespace vlr::paths {
namespace {

TEST(ResourceDir, TheProgramsFolderWithTheSceneImagesAndTranslations) {
    // Needs a live QCoreApplication, because applicationDirPath() returns an empty string without
    // one. The three subfolders are compared as paths; whether they exist is not checked.
    const std::filesystem::path dir = get_resource_dir();
    EXPECT_TRUE(dir.is_absolute());
    EXPECT_EQ(dir, std::filesystem::canonical(
                       QCoreApplication::applicationDirPath().toStdString()));  // symbolic links resolved
    EXPECT_EQ(get_qml_dir(), dir / "qml");
    EXPECT_EQ(get_images_dir(), dir / "images");
    EXPECT_EQ(get_translations_dir(), dir / "translations");
}

}  // namespace
}  // namespace vlr::paths
