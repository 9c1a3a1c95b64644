// Backup: a consistent copy of a data folder's database, taken while a server may be writing to
// it. The copy is read from one snapshot on a read-only connection of its own (VACUUM INTO), so
// it finishes however fast writes land, never holds half a write, and never blocks the server.
// The signing secret, without which no stored sign-in survives a restore, is copied beside it as
// FILE.signing-secret, and the e-mail accounts as FILE.accounts. Everything is written
// owner-only; nothing existing is overwritten.
#pragma once

#include <filesystem>
#include <string>

namespace topten::server {

struct BackupResult {
    bool ok = false;
    std::string message;
};

BackupResult BackUp(const std::filesystem::path& dataDir, const std::filesystem::path& file);

}  // namespace topten::server
