// Files: whole-file reads and atomic whole-file writes. A write goes to a temporary file in the
// same folder, is flushed and synced, renamed over the old file, and the folder is synced, so a
// process killed at any instant leaves either the old or the new content. Written files are
// readable and writable by their owner only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace topten {

// What reading a whole file gave: its bytes, or why there are none. A file that is there but
// cannot be read must not be taken for a missing one: it holds the player's data.
struct FileRead {
    enum class Outcome { Read, Absent, Unreadable, NotAFile };
    Outcome outcome = Outcome::Absent;
    std::string bytes;   // when Read
    std::string reason;  // when Unreadable or NotAFile: "cannot be read: Permission denied", ...

    bool read() const { return outcome == Outcome::Read; }
    bool absent() const { return outcome == Outcome::Absent; }
    // There, but its bytes could not be had.
    bool unreadable() const { return !read() && !absent(); }
};

FileRead ReadFile(const std::filesystem::path& file);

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

// A file of the data folder read for loading: one that is there but cannot be read is set aside
// at once; when even that fails, the file must never be written over (`mayWrite` false).
struct DataFileRead {
    FileRead file;
    std::optional<std::filesystem::path> setAsideAs;
    bool mayWrite = true;

    // For the log, after the file's name: " cannot be read: Permission denied; set aside as
    // prefs.json.unreadable-20270102T101500" or "... ; it could not be set aside".
    std::string Explanation() const;
};

DataFileRead ReadDataFile(const std::filesystem::path& file, const std::string& stamp);

}  // namespace topten
