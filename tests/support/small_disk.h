// A small memory file system for tests of what happens when the disk is full or read-only: it is
// mounted in a mount namespace of a child process, so nothing outside the child sees it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace vlr::test {

// Runs `body` in a child process in which `dir` (which must exist) is a new, empty memory file
// system of `bytes` bytes. Gives the body's verdict, or none when the system allows no such mount
// (the caller then skips). The body runs without the test framework's reporting: it prints what
// went wrong to standard error itself.
std::optional<bool> in_small_disk(const std::filesystem::path& dir, std::size_t bytes,
                                  const std::function<bool()>& body);

// Fills the file system that holds `dir` with a file "filler" in it until not one more byte fits.
void fill_disk(const std::filesystem::path& dir);

// Makes the file system mounted at `dir` read-only; false when that cannot be done.
bool remount_read_only(const std::filesystem::path& dir);

}  // namespace vlr::test
