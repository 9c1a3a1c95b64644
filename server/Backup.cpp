// Backup: VACUUM INTO from a read-only connection, then the signing secret beside the copy.
#include "Backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace topten::server {

namespace {

// Copies a data folder's databases and secrets to files named after the target. BackUp first
// checks that the database exists and that the main targets do not, then runs CopyDatabase for the
// tree, CopySecret for the signing secret and any previous one, and CopyDatabase again for the
// accounts if there are any. Each step reports through a BackupResult, and the first failure ends
// the run with its message.
constexpr int kBusyWaitMs = 10000;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

BackupResult Failed(std::string message) {
    return {false, std::move(message)};
}

BackupResult CopyDatabase(const std::filesystem::path& database,
                          const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the result is checked, because a failed open can still leave a handle, which
    // holds the error message and must be closed.
    std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (rc != SQLITE_OK) {
        return Failed(database.string() + ": " + (db ? sqlite3_errmsg(db.get()) : "cannot open"));
    }
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    sqlite3_stmt* prepared = nullptr;
    // The file name is bound, never spliced into the SQL.
    if (sqlite3_prepare_v2(db.get(), "VACUUM INTO ?1", -1, &prepared, nullptr) != SQLITE_OK) {
        return Failed(database.string() + ": " + sqlite3_errmsg(db.get()));
    }
    // Declared after `db`, so it is destroyed first and the statement is finalised before its
    // connection closes.
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    const std::string target = file.string();
    sqlite3_bind_text(statement.get(), 1, target.c_str(), static_cast<int>(target.size()),
                      SQLITE_TRANSIENT);
    // VACUUM INTO returns no rows, so one step does the whole copy and anything but SQLITE_DONE is
    // a failure.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        return Failed(file.string() + ": " + sqlite3_errmsg(db.get()));
    }
    return {true, {}};
}

// The source is read before the target is created, so an unreadable source leaves no empty copy
// behind.
BackupResult CopySecret(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        return Failed(from.string() + ": cannot be read");
    }
    std::ostringstream content;
    content << in.rdbuf();
    // O_EXCL makes the open fail if the name has appeared since BackUp's check, and the mode keeps
    // the file owner-only from its creation.
    const int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Failed(to.string() + ": " + std::strerror(errno));
    }
    const std::string text = content.str();
    // Success needs every byte taken by the one write and then flushed to disk; a short write
    // counts as failure.
    const bool written =
        write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    close(fd);
    return written ? BackupResult{true, {}} : Failed(to.string() + ": cannot be written");
}

}  // namespace

BackupResult BackUp(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    const std::filesystem::path database = dataDir / "topten.sqlite3";
    std::error_code error;
    if (!std::filesystem::is_regular_file(database, error)) {
        return Failed(database.string() + ": no database there");
    }
    std::filesystem::path secretCopy = file;
    // Appends to the whole name instead of replacing an extension: "b.db" gives
    // "b.db.signing-secret".
    secretCopy += ".signing-secret";
    for (const std::filesystem::path& target : {file, secretCopy}) {
        // symlink_status does not follow links, so a dangling link counts as existing. Both names
        // are checked before either is written.
        if (std::filesystem::symlink_status(target, error).type() !=
            std::filesystem::file_type::not_found) {
            return Failed(target.string() + ": exists already; a backup never overwrites");
        }
    }
    const mode_t previous = umask(077);  // the copy holds every player's record
    BackupResult result = CopyDatabase(database, file);
    // The umask belongs to the whole process, so it is narrowed only while SQLite creates the
    // file.
    umask(previous);
    if (!result.ok) {
        // Removes a partial copy, which would otherwise make the next run with this name stop at
        // the exists check.
        std::filesystem::remove(file, error);
        return result;
    }
    chmod(file.c_str(), 0600);
    result = CopySecret(dataDir / "signing-secret", secretCopy);
    if (!result.ok) {
        return result;
    }
    // Tokens of the secret before the last rotation still serve within its grace period.
    if (std::filesystem::exists(dataDir / "previous-signing-secret", error)) {
        std::filesystem::path previousCopy = file;
        previousCopy += ".previous-signing-secret";
        result = CopySecret(dataDir / "previous-signing-secret", previousCopy);
        if (!result.ok) {
            return result;
        }
    }
    // The e-mail accounts, when there are any, as FILE.accounts: restored as accounts.sqlite3.
    const std::filesystem::path accounts = dataDir / "accounts.sqlite3";
    // A folder without an accounts database is no error; the backup then simply has no such copy.
    if (std::filesystem::is_regular_file(accounts, error)) {
        std::filesystem::path accountsCopy = file;
        accountsCopy += ".accounts";
        umask(077);
        // This is a snapshot of its own, later than the tree's: an account linked between the two
        // copies can be in this one.
        result = CopyDatabase(accounts, accountsCopy);
        umask(previous);
        if (!result.ok) {
            return result;
        }
    }
    return {true, "backed up " + database.string() + " to " + file.string() +
                      ", its signing "
                      "secret to " +
                      secretCopy.string()};
}

}  // namespace topten::server
