// The places a settings store is given in a test: a scratch folder with "settings.conf" and the
// "keysets" folder in it (neither created).
#pragma once

#include "support/fixtures.h"

#include <filesystem>
#include <string>

namespace vlr::test {

struct SettingsFiles {
    std::filesystem::path dir;
    std::filesystem::path settings;
    std::filesystem::path keysets;
};

inline SettingsFiles settings_scratch(const std::string& name) {
    const std::filesystem::path dir = scratch_dir(name);
    return {dir, dir / "settings.conf", dir / "keysets"};
}

}  // namespace vlr::test
