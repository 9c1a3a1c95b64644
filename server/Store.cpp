// The JSON tree in SQLite: connections, prepared statements and transactions.
#include "Store.h"

#include <sqlite3.h>

#include <array>

namespace topten::server {

namespace {

// A leaf lies below "a/b" when its path is in ["a/b/", "a/b0"): '0' is the byte after '/'.
std::string BelowStart(const std::string& path) {
    return path + "/";
}
std::string BelowEnd(const std::string& path) {
    return path + "0";
}

enum Sql : std::size_t {
    kSelectValue,
    kSelectRange,
    kSelectAll,
    kHasRange,
    kHasAny,
    kDeleteExact,
    kDeleteRange,
    kDeleteAll,
    kInsert,
    kSelectOwner,
    kInsertOwner,
    kBegin,
    kBeginImmediate,
    kCommit,
    kRollback,
    kPageCount,
    kPageSize,
    kSqlCount
};

constexpr std::array<const char*, kSqlCount> kSqlText = {
    "SELECT value FROM nodes WHERE path = ?1",
    "SELECT path, value FROM nodes WHERE path >= ?1 AND path < ?2 ORDER BY path",
    "SELECT path, value FROM nodes ORDER BY path",
    "SELECT 1 FROM nodes WHERE path >= ?1 AND path < ?2 LIMIT 1",
    "SELECT 1 FROM nodes LIMIT 1",
    "DELETE FROM nodes WHERE path = ?1",
    "DELETE FROM nodes WHERE path >= ?1 AND path < ?2",
    "DELETE FROM nodes",
    "INSERT INTO nodes(path, value) VALUES(?1, ?2)",
    "SELECT uid FROM owners WHERE path = ?1",
    "INSERT INTO owners(path, uid) VALUES(?1, ?2)",
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "PRAGMA page_count",
    "PRAGMA page_size",
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS owners(path TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;";

}  // namespace

class Connection {
  public:
    Connection(const std::filesystem::path& file, bool readOnly) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + file.string() + ": " + message);
        }
        try {
            SetUp(readOnly);
        } catch (const StoreError&) {
            Close();
            throw;
        }
    }

    ~Connection() { Close(); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(sql);
        }
    }

    [[noreturn]] void Fail(const std::string& what) {
        throw StoreError(what + ": " + sqlite3_errmsg(db_));
    }

    // A statement bound to text arguments, reset when it goes out of scope.
    class Query {
      public:
        Query(Connection& connection, Sql sql, std::initializer_list<std::string_view> args)
            : connection_(connection), statement_(connection.statements_[sql]) {
            int index = 1;
            for (const auto arg : args) {
                sqlite3_bind_text(statement_, index++, arg.data(), static_cast<int>(arg.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        ~Query() {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        // True while a row is available.
        bool Next() {
            const int result = sqlite3_step(statement_);
            if (result == SQLITE_ROW) {
                return true;
            }
            if (result != SQLITE_DONE) {
                connection_.Fail("step");
            }
            return false;
        }
        std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
        std::string_view Text(int column) const {
            const auto* text = sqlite3_column_text(statement_, column);
            return {reinterpret_cast<const char*>(text),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
        }

      private:
        Connection& connection_;
        sqlite3_stmt* statement_;
    };

    void Run(Sql sql, std::initializer_list<std::string_view> args) {
        Query query(*this, sql, args);
        query.Next();
    }

  private:
    void SetUp(bool readOnly) {
        sqlite3_busy_timeout(db_, 10000);
        // FULL makes every commit durable before the write is acknowledged.
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        Exec(readOnly ? "PRAGMA query_only=1;" : kSchema);
        for (std::size_t i = 0; i < kSqlCount; ++i) {
            if (sqlite3_prepare_v3(db_, kSqlText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                                   nullptr) != SQLITE_OK) {
                Fail("prepare");
            }
        }
    }

    void Close() {
        for (auto*& statement : statements_) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        sqlite3_close(db_);
        db_ = nullptr;
    }

    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, kSqlCount> statements_{};
};

using Query = Connection::Query;

namespace {

// Hands `add` each leaf of the node at `path` in path order, with its path below the node.
template <class Add>
void ScanNode(Connection& connection, const std::string& path, Add add) {
    if (path.empty()) {
        Query all(connection, kSelectAll, {});
        while (all.Next()) {
            add(all.Text(0), all.Text(1));
        }
        return;
    }
    Query exact(connection, kSelectValue, {path});
    if (exact.Next()) {
        add("", exact.Text(0));
        return;
    }
    Query below(connection, kSelectRange, {BelowStart(path), BelowEnd(path)});
    while (below.Next()) {
        add(below.Text(0).substr(path.size() + 1), below.Text(1));
    }
}

}  // namespace

Json Transaction::Get(const std::string& path) const {
    NodeBuilder builder;
    ScanNode(connection_, path, [&](auto relative, auto value) { builder.Add(relative, value); });
    return builder.Take();
}

std::string Transaction::Text(const std::string& path) const {
    NodeWriter writer;
    ScanNode(connection_, path, [&](auto relative, auto value) { writer.Add(relative, value); });
    return writer.Take();
}

bool Transaction::HasData(const std::string& path) const {
    if (path.empty()) {
        return !IsEmpty();
    }
    Query exact(connection_, kSelectValue, {path});
    if (exact.Next()) {
        return true;
    }
    Query below(connection_, kHasRange, {BelowStart(path), BelowEnd(path)});
    return below.Next();
}

bool Transaction::IsEmpty() const {
    Query any(connection_, kHasAny, {});
    return !any.Next();
}

std::optional<std::string> Transaction::Owner(const std::string& path) const {
    Query owner(connection_, kSelectOwner, {path});
    if (!owner.Next()) {
        return std::nullopt;
    }
    return std::string(owner.Text(0));
}

void Transaction::Put(const std::string& path, const Json& value) {
    if (CountLeaves(value) == 0) {
        Remove(path);
        return;
    }
    BeginNode(path);
    ForEachLeaf(value, path, [&](auto leafPath, auto text) { AddLeaf(leafPath, text); });
}

void Transaction::BeginNode(const std::string& path) {
    Remove(path);
    // Scalars on the way down, the root included, give way to the objects that hold the node.
    connection_.Run(kDeleteExact, {""});
    for (auto slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        connection_.Run(kDeleteExact, {std::string_view(path).substr(0, slash)});
    }
}

void Transaction::AddLeaf(std::string_view path, std::string_view valueText) {
    connection_.Run(kInsert, {path, valueText});
}

void Transaction::Remove(const std::string& path) {
    if (path.empty()) {
        connection_.Run(kDeleteAll, {});
        return;
    }
    connection_.Run(kDeleteExact, {path});
    connection_.Run(kDeleteRange, {BelowStart(path), BelowEnd(path)});
}

std::uint64_t Transaction::DatabaseBytes() const {
    Query pages(connection_, kPageCount, {});
    Query pageSize(connection_, kPageSize, {});
    if (!pages.Next() || !pageSize.Next()) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages.Integer(0) * pageSize.Integer(0));
}

void Transaction::SetOwner(const std::string& path, const std::string& uid) {
    connection_.Run(kInsertOwner, {path, uid});
}

namespace {

// Off before the first connection opens: the statistics take a global lock on every allocation.
bool ConfigureLibrary() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    return configured;
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : file_((ConfigureLibrary(), file)), writer_(std::make_unique<Connection>(file, false)) {}

Store::~Store() = default;

std::unique_ptr<Connection> Store::TakeReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            auto reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    return std::make_unique<Connection>(file_, true);
}

void Store::Read(const std::function<void(const Transaction&)>& reader) {
    auto connection = TakeReader();
    // A connection whose transaction failed is dropped rather than reused.
    connection->Run(kBegin, {});
    reader(Transaction(*connection));
    connection->Run(kCommit, {});
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(connection));
}

bool Store::Write(const std::function<bool(Transaction&)>& writer) {
    std::lock_guard lock(writeMutex_);
    writer_->Run(kBeginImmediate, {});
    try {
        Transaction transaction(*writer_);
        const bool commit = writer(transaction);
        writer_->Run(commit ? kCommit : kRollback, {});
        return commit;
    } catch (...) {
        // After a failed COMMIT SQLite may already have rolled back; a second ROLLBACK is harmless.
        try {
            writer_->Run(kRollback, {});
        } catch (const StoreError&) {
        }
        throw;
    }
}

}  // namespace topten::server
