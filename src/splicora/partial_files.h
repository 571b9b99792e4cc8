// Files written under a temporary name beside their target and renamed over it only when complete
// (exports, joined exports, repairs), and the clean-up of those that a killed process left behind.
//
//   const fs::path temp = partial_path_beside(target);   // ".clip.mp4.<pid>-0.partial"
//   ... write temp ...
//   adopt_target_permissions(temp, target);               // before the rename
//   fs::rename(temp, target);
//
// The names carry the writing process's id, so that a later run can tell its own live temporaries
// from those whose process is gone. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace splicora {

// The tag of the temporaries of the program's own small files (projects, settings, caches).
inline constexpr char FILE_WRITE_TAG[] = "w";

// ".<name>.<pid>-<tag><n>.partial" in the folder of `target`, unique within this process. A tag is
// empty (an export), "j" (a joined export) or FILE_WRITE_TAG.
std::filesystem::path partial_path_beside(const std::filesystem::path& target, std::string_view tag = {});

// The name prefix of a repair's temporary file for `target` (".<name>.repair-<pid>-"), to which the
// writer adds six characters of its own choosing.
std::string recovery_temp_prefix(const std::filesystem::path& target);

// Gives `temp` the permission bits of `target` when that exists, so that replacing a file keeps its
// mode; otherwise `temp` keeps the mode it was created with (which the umask has already limited).
// Failures are ignored: the file stays as it was created.
void adopt_target_permissions(const std::filesystem::path& temp, const std::filesystem::path& target);

// Whether the process with this id no longer exists.
bool process_is_gone(long pid);

// Removes, in `folder`, the temporary files named as above whose process no longer exists: regular
// files of this user only, recognised by their name. Anything else, and every error, is left alone.
void remove_stale_partials(const std::filesystem::path& folder);

// The same for the temporaries written with `tag` only (one of the tags above, not empty).
void remove_stale_partials(const std::filesystem::path& folder, std::string_view tag);

}  // namespace splicora
