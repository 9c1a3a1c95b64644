// Files: whole-file reads and atomic whole-file writes. A write goes to a temporary file in the
// same folder, is flushed and synced, renamed over the old file, and the folder is synced, so a
// process killed at any instant leaves either the old or the new content. Written files are
// readable and writable by their owner only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace topten {

// The whole file as bytes; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Replaces the file's content atomically; false (with the reason in *error) when it could not.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content,
                         std::string* error = nullptr);

// Removes the temporary files that writes cut short left in `folder` ("<name>.tmp-XXXXXX"); call
// it only while nothing writes there. Returns how many were removed.
int RemoveInterruptedWrites(const std::filesystem::path& folder);

// Moves an unreadable file out of the way as "<name>.unreadable-<stamp>"; the new path, or
// nullopt when the rename failed.
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& file,
                                                        const std::string& stamp);

}  // namespace topten
