// Accounts in SQLite, one row per e-mail.
#include "AccountStore.h"

#include <sqlite3.h>

#include <memory>

#include "Store.h"

namespace topten::server {

namespace {

// Keeps one SQLite connection for the accounts table, which the constructor opens and sets up.
// FindByEmail and Link share it and hold mutex_ for their whole run, so neither lands inside the
// other's transaction. Link checks who holds the e-mail and replaces the identity's row in one
// transaction. Prepared statements are owned, so early returns and exceptions finalise them too.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw StoreError(std::string("accounts: ") + sqlite3_errmsg(db));
    }
    return Statement(statement);
}

// Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, so `text` need
// not outlive the call.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Column indexes start at 0, unlike Bind's. A NULL gives an empty string; the text is copied
// because SQLite's pointer ends with the next step or finalise.
std::string Column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)))
               : std::string();
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open may still leave a handle: its message is copied before the close frees it,
        // and the close belongs here because no destructor runs for a throwing constructor.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
        sqlite3_close(db_);
        throw StoreError(file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, 10000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute(
        "CREATE TABLE IF NOT EXISTS accounts(email TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, "
        "password_hash TEXT NOT NULL)");
}

AccountStore::~AccountStore() {
    sqlite3_close(db_);
}

void AccountStore::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StoreError(std::string("accounts: ") + sqlite3_errmsg(db_));
    }
}

std::optional<Account> AccountStore::FindByEmail(const std::string& email) {
    const std::lock_guard lock(mutex_);
    const auto find = Prepare(db_, "SELECT uid, password_hash FROM accounts WHERE email = ?");
    Bind(find.get(), 1, email);
    if (sqlite3_step(find.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return Account{Column(find.get(), 0), email, Column(find.get(), 1)};
}

AccountStore::Linked AccountStore::Link(const Account& account) {
    const std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock before the check, so no other connection can claim the e-mail
    // between the SELECT and the INSERT.
    Execute("BEGIN IMMEDIATE");
    try {
        const auto holder = Prepare(db_, "SELECT uid FROM accounts WHERE email = ?");
        Bind(holder.get(), 1, account.email);
        if (sqlite3_step(holder.get()) == SQLITE_ROW && Column(holder.get(), 0) != account.uid) {
            Execute("ROLLBACK");
            return Linked::EmailTaken;
        }
        const auto forget = Prepare(db_, "DELETE FROM accounts WHERE uid = ?");
        Bind(forget.get(), 1, account.uid);
        sqlite3_step(forget.get());
        const auto insert =
            Prepare(db_, "INSERT INTO accounts(email, uid, password_hash) VALUES (?, ?, ?)");
        Bind(insert.get(), 1, account.email);
        Bind(insert.get(), 2, account.uid);
        Bind(insert.get(), 3, account.passwordHash);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            throw StoreError(std::string("accounts: ") + sqlite3_errmsg(db_));
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Called directly, not through Execute, so that a failing rollback cannot throw in place
        // of the first error.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return Linked::Yes;
}

std::string MaskedEmail(const std::string& email) {
    // "@host" and text without an '@' have no first letter to show and give "***" alone.
    const auto at = email.rfind('@');
    if (at == std::string::npos || at == 0) {
        return "***";
    }
    return email.substr(0, 1) + "***" + email.substr(at);
}

}  // namespace topten::server
