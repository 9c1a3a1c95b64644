// The JSON tree in SQLite: connections, prepared statements and transactions.
#include "Store.h"

#include "SubtreeText.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <variant>

namespace topten::server {

namespace {

// Object 0 is the root; a scalar stored at the root itself is the one row under kRootScalar.
constexpr std::int64_t kRoot = 0;
constexpr std::int64_t kRootScalar = -1;

enum Sql : std::size_t {
    kSelectChild,
    kSelectRowsFrom,
    kSelectAnyChild,
    kSelectAny,
    kInsertLeaf,
    kInsertObject,
    kMakeObject,
    kPutObject,
    kDeleteChild,
    kDeleteBelow,
    kDeleteRowsOf,
    kDeleteRowsOfRange,
    kDeleteAll,
    kLastObjectId,
    kSelectNextObjectId,
    kSaveNextObjectId,
    kBegin,
    kBeginImmediate,
    kCommit,
    kRollback,
    kSavepoint,
    kReleaseSavepoint,
    kRollbackToSavepoint,
    kPageCount,
    kPageSize,
    kSqlCount
};

constexpr std::array<const char*, kSqlCount> kSqlText = {
    "SELECT id, value FROM tree WHERE parent = ?1 AND key = ?2",
    "SELECT parent, key, id, value FROM tree WHERE parent >= ?1 ORDER BY parent, key",
    "SELECT 1 FROM tree WHERE parent = ?1 LIMIT 1",
    "SELECT 1 FROM tree LIMIT 1",
    "INSERT INTO tree(parent, key, value) VALUES(?1, ?2, ?3) ON CONFLICT DO NOTHING",
    "INSERT INTO tree(parent, key, id) VALUES(?1, ?2, ?3)",
    "UPDATE tree SET id = ?3, value = NULL WHERE parent = ?1 AND key = ?2",
    "INSERT INTO tree(parent, key, id) VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET id = "
    "excluded.id, value = NULL",
    "DELETE FROM tree WHERE parent = ?1 AND key = ?2",
    // Every row held, however deep, by object ?1.
    "WITH RECURSIVE objects(id) AS (SELECT ?1 UNION ALL SELECT tree.id FROM tree JOIN objects ON "
    "tree.parent = objects.id WHERE tree.id IS NOT NULL) "
    "DELETE FROM tree WHERE parent IN objects",
    "DELETE FROM tree WHERE parent = ?1",
    "DELETE FROM tree WHERE parent BETWEEN ?1 AND ?2",
    "DELETE FROM tree",
    "SELECT max(id) FROM tree",
    "SELECT value FROM counters WHERE name = 'nextObjectId'",
    "INSERT OR REPLACE INTO counters(name, value) VALUES('nextObjectId', ?1)",
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT write",
    "RELEASE write",
    "ROLLBACK TO write",
    "PRAGMA page_count",
    "PRAGMA page_size",
};

// Each row is one key of one object: an object (with the id its own children are filed under) or
// a scalar leaf (with its compact JSON text). Keeping the parent's id instead of the whole path
// makes a language document take well under half the pages, so a scan of it stays in cache.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS tree(parent INTEGER NOT NULL, key TEXT NOT NULL, id INTEGER, "
    "value TEXT, PRIMARY KEY(parent, key)) WITHOUT ROWID;"
    "DROP INDEX IF EXISTS tree_objects;"
    "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT "
    "ROWID;"
    "CREATE TABLE IF NOT EXISTS owners(path TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;";

// Databases written before the tree table kept one row per leaf under its whole path.
constexpr const char* kHasPathRows =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'nodes'";
constexpr const char* kSelectPathRows = "SELECT path, value FROM nodes";

// Player nodes' owners were once kept in a table of their own; they now live in each record's
// ownerUid. The table stays as it was, moved once and then no longer read.
constexpr const char* kSelectUnmovedOwners =
    "SELECT path, uid FROM owners WHERE NOT EXISTS (SELECT 1 FROM counters WHERE name = "
    "'ownersMovedIntoRecords')";
constexpr const char* kMarkOwnersMoved =
    "INSERT OR REPLACE INTO counters(name, value) VALUES('ownersMovedIntoRecords', 1)";

std::vector<std::string_view> SplitKeys(std::string_view path) {
    std::vector<std::string_view> keys;
    while (!path.empty()) {
        const auto slash = path.find('/');
        keys.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return keys;
}

}  // namespace

// One key's row: an object with its id, or a leaf with its text. The key is a view of the path it
// was looked up by.
struct StoredRow {
    std::int64_t parent;
    std::string_view key;
    std::optional<std::int64_t> id;
    std::string value;
};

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

    int Changes() const { return sqlite3_changes(db_); }
    // False once SQLite has ended the transaction itself, as it does after some failures.
    bool InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

    sqlite3_stmt* Prepare(const char* sql, unsigned flags) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, flags, &statement, nullptr) != SQLITE_OK) {
            Fail("prepare");
        }
        return statement;
    }

    sqlite3_stmt* Statement(Sql sql) const { return statements_[sql]; }

  private:
    void SetUp(bool readOnly) {
        sqlite3_busy_timeout(db_, 10000);
        // FULL makes every commit durable before the write is acknowledged.
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        Exec(readOnly ? "PRAGMA query_only=1;" : kSchema);
        for (std::size_t i = 0; i < kSqlCount; ++i) {
            statements_[i] = Prepare(kSqlText[i], SQLITE_PREPARE_PERSISTENT);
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

namespace {

// A statement used once, finalised when it goes out of scope.
class Statement {
  public:
    Statement(Connection& connection, const char* sql) : statement_(connection.Prepare(sql, 0)) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_;
};

// A statement with its arguments bound, reset when it goes out of scope.
class Query {
  public:
    using Arg = std::variant<std::int64_t, std::string_view>;

    Query(Connection& connection, sqlite3_stmt* statement, std::initializer_list<Arg> args)
        : connection_(connection), statement_(statement) {
        int index = 1;
        for (const auto& arg : args) {
            if (const auto* number = std::get_if<std::int64_t>(&arg)) {
                sqlite3_bind_int64(statement_, index++, *number);
            } else {
                // An empty view may hold no pointer, which SQLite would bind as NULL.
                const auto text = std::get<std::string_view>(arg);
                sqlite3_bind_text(statement_, index++, text.empty() ? "" : text.data(),
                                  static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
    }
    Query(Connection& connection, Sql sql, std::initializer_list<Arg> args)
        : Query(connection, connection.Statement(sql), args) {}
    // Every statement binds all its arguments, so a reset is all a reuse needs.
    ~Query() { sqlite3_reset(statement_); }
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
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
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

void Run(Connection& connection, Sql sql, std::initializer_list<Query::Arg> args) {
    Query query(connection, sql, args);
    query.Next();
}

std::optional<StoredRow> FindChild(Connection& connection, std::int64_t parent,
                                   std::string_view key) {
    Query child(connection, kSelectChild, {parent, key});
    if (!child.Next()) {
        return std::nullopt;
    }
    StoredRow row{parent, key, std::nullopt, {}};
    if (child.IsNull(0)) {
        row.value = child.Text(1);
    } else {
        row.id = child.Integer(0);
    }
    return row;
}

// The rows from the root down to the node at `path` (none for the root object); nothing when a
// key on the way is missing or names a leaf.
std::optional<std::vector<StoredRow>> Locate(Connection& connection, std::string_view path) {
    std::vector<StoredRow> chain;
    if (path.empty()) {
        if (auto scalar = FindChild(connection, kRootScalar, "")) {
            chain.push_back(std::move(*scalar));
        }
        return chain;
    }
    std::int64_t parent = kRoot;
    const auto keys = SplitKeys(path);
    chain.reserve(keys.size());
    for (const auto key : keys) {
        if (!chain.empty() && !chain.back().id) {
            return std::nullopt;
        }
        auto row = FindChild(connection, parent, key);
        if (!row) {
            return std::nullopt;
        }
        parent = row->id.value_or(parent);
        chain.push_back(std::move(*row));
    }
    return chain;
}

// Gathers the rows of object `id` and of every object below it in one forward pass over the
// table in (parent, key) order. A new object's id is above every id in the table, so an object's
// id is always above its parent's and the objects to read lie ahead of the cursor; a document
// written in one go has its ids side by side and is read in a single pass, and the cursor seeks
// only past rows of other nodes.
template <class BeginObject, class VisitRow>
void ForEachRowBelow(Connection& connection, std::int64_t id, BeginObject beginObject,
                     VisitRow visitRow) {
    constexpr int kStepsBeforeSeeking = 64;
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> pending;
    pending.push(id);
    std::optional<Query> rows;
    bool onRow = false;
    std::int64_t parent = 0;
    const auto step = [&] {
        onRow = rows->Next();
        parent = onRow ? rows->Integer(0) : 0;
    };
    while (!pending.empty()) {
        const auto next = pending.top();
        pending.pop();
        for (int steps = 0; onRow && parent < next && steps < kStepsBeforeSeeking; ++steps) {
            step();
        }
        if (!onRow || parent < next) {
            rows.reset();
            rows.emplace(connection, kSelectRowsFrom, std::initializer_list<Query::Arg>{next});
            step();
        }
        beginObject(next);
        for (; onRow && parent == next; step()) {
            const auto object =
                rows->IsNull(2) ? std::nullopt : std::optional<std::int64_t>(rows->Integer(2));
            if (!visitRow(rows->Text(1), object, rows->Text(3))) {
                return;
            }
            if (object) {
                pending.push(*object);
            }
        }
    }
}

SubtreeText ReadSubtree(Connection& connection, std::int64_t id) {
    SubtreeText subtree;
    ForEachRowBelow(
        connection, id, [&](std::int64_t object) { subtree.BeginObject(object); },
        [&](std::string_view key, std::optional<std::int64_t> object, std::string_view value) {
            if (object) {
                subtree.AddObject(key, *object);
            } else {
                subtree.AddLeaf(key, value);
            }
            return true;
        });
    return subtree;
}

bool HasChildren(Connection& connection, std::int64_t id) {
    Query any(connection, kSelectAnyChild, {id});
    return any.Next();
}

}  // namespace

Json Transaction::Get(const std::string& path) const {
    return Json::parse(Text(path));
}

std::string Transaction::Text(const std::string& path) const {
    const auto chain = Locate(connection_, path);
    if (!chain || (chain->empty() && IsEmpty())) {
        return "null";
    }
    if (!chain->empty() && !chain->back().id) {
        return chain->back().value;
    }
    const auto id = chain->empty() ? kRoot : *chain->back().id;
    return ReadSubtree(connection_, id).Write(id);
}

bool Transaction::HasData(const std::string& path) const {
    if (path.empty()) {
        return !IsEmpty();
    }
    return Locate(connection_, path).has_value();
}

bool Transaction::IsEmpty() const {
    Query any(connection_, kSelectAny, {});
    return !any.Next();
}

void Transaction::Put(const std::string& path, const Json& value) {
    BeginNode(path);
    ForEachLeaf(value, path, [&](auto leafPath, auto text) { AddLeaf(leafPath, text); });
}

void Transaction::BeginNode(const std::string& path) {
    RemoveNode(path);
    // Objects above are left for Finish to tidy: most often the node's leaves are about to come
    // back, and its parents then keep their rows and pages.
    pendingPrunes_.push_back(path);
}

void Transaction::AddLeaf(std::string_view path, std::string_view valueText) {
    if (path.empty()) {
        Remove("");
        rootScalarCleared_ = false;
        Run(connection_, kInsertLeaf, {kRootScalar, std::string_view(), valueText});
        return;
    }
    if (!rootScalarCleared_) {
        // A scalar at the root gives way to the objects that hold the node.
        Run(connection_, kDeleteChild, {kRootScalar, std::string_view()});
        rootScalarCleared_ = true;
    }
    const auto keys = SplitKeys(path);
    // Consecutive leaves mostly share their objects: walk down only from where they part.
    std::size_t shared = 0;
    while (shared + 1 < keys.size() && shared < openObjects_.size() &&
           openObjects_[shared].key == keys[shared]) {
        ++shared;
    }
    openObjects_.resize(shared);
    std::int64_t parent = shared == 0 ? kRoot : openObjects_.back().id;
    for (std::size_t i = shared; i + 1 < keys.size(); ++i) {
        parent = EnsureObject(parent, keys[i]);
        openObjects_.push_back({std::string(keys[i]), parent});
    }
    const auto key = keys.back();
    Run(connection_, kInsertLeaf, {parent, key, valueText});
    if (connection_.Changes() == 0) {
        // The key was already written in this node: the later value wins, as in a parsed body.
        if (auto existing = FindChild(connection_, parent, key)) {
            RemoveFreeing(*existing);
        }
        Run(connection_, kInsertLeaf, {parent, key, valueText});
    }
}

std::int64_t Transaction::EnsureObject(std::int64_t parent, std::string_view key) {
    // Written where this write removed one, the object takes its id back, and with it the pages
    // its rows lay on; its parent then has its own id back too, so ids still grow downwards. No
    // object is there (a scalar written since gives way).
    if (const auto parentFreed = freedObjects_.find(parent); parentFreed != freedObjects_.end()) {
        if (const auto freed = parentFreed->second.find(key); freed != parentFreed->second.end()) {
            const auto id = freed->second;
            parentFreed->second.erase(freed);
            Run(connection_, kPutObject, {parent, key, id});
            return id;
        }
    }
    const auto existing = FindChild(connection_, parent, key);
    if (existing && existing->id) {
        return *existing->id;
    }
    const auto id = NextObjectId();
    ++*nextObjectId_;
    // A scalar on the way down gives way to the object that holds the node.
    Run(connection_, existing ? kMakeObject : kInsertObject, {parent, key, id});
    return id;
}

void Transaction::Remove(const std::string& path) {
    RemoveNode(path);
    PruneAbove(path);
}

void Transaction::RemoveNode(const std::string& path) {
    openObjects_.clear();
    if (path.empty()) {
        Run(connection_, kDeleteAll, {});
        return;
    }
    const auto chain = Locate(connection_, path);
    if (chain) {
        RemoveFreeing(chain->back());
    }
}

void Transaction::PruneAbove(const std::string& path) {
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos) {
        return;
    }
    auto chain = Locate(connection_, std::string_view(path).substr(0, slash));
    // Objects left empty are gone too: an empty object is no data.
    while (chain && !chain->empty() && chain->back().id &&
           !HasChildren(connection_, *chain->back().id)) {
        RemoveFreeing(chain->back());
        chain->pop_back();
    }
}

void Transaction::RemoveFreeing(const StoredRow& row) {
    if (row.id) {
        const auto objects = FreeObjectsBelow(*row.id);
        FreeObject(row.parent, row.key, *row.id);
        if (!objects) {
            Run(connection_, kDeleteBelow, {*row.id});
        } else if (objects->back() - objects->front() + 1 ==
                   static_cast<std::int64_t>(objects->size())) {
            // Written in one go, the objects have ids side by side.
            Run(connection_, kDeleteRowsOfRange, {objects->front(), objects->back()});
        } else {
            for (const auto object : *objects) {
                Run(connection_, kDeleteRowsOf, {object});
            }
        }
    }
    Run(connection_, kDeleteChild, {row.parent, row.key});
}

void Transaction::Finish() {
    for (const auto& path : pendingPrunes_) {
        PruneAbove(path);
    }
    pendingPrunes_.clear();
    if (nextObjectId_ && nextObjectId_ != savedNextObjectId_) {
        Run(connection_, kSaveNextObjectId, {*nextObjectId_});
    }
}

std::optional<std::vector<std::int64_t>> Transaction::FreeObjectsBelow(std::int64_t id) {
    constexpr std::size_t kMostListed = 4096;
    std::vector<std::int64_t> objects = {id};
    std::int64_t parent = id;
    ForEachRowBelow(
        connection_, id, [&](std::int64_t object) { parent = object; },
        [&](std::string_view key, std::optional<std::int64_t> object, std::string_view) {
            if (object) {
                FreeObject(parent, key, *object);
                objects.push_back(*object);
            }
            return objects.size() <= kMostListed;
        });
    if (objects.size() > kMostListed) {
        return std::nullopt;
    }
    std::sort(objects.begin(), objects.end());
    return objects;
}

void Transaction::FreeObject(std::int64_t parent, std::string_view key, std::int64_t id) {
    if (freedCount_ >= kMaxFreedObjects) {
        return;
    }
    // New objects of this write must stay above every id that may be given back.
    NextObjectId();
    freedObjects_[parent].emplace(key, id);
    ++freedCount_;
}

std::int64_t Transaction::NextObjectId() {
    if (!nextObjectId_) {
        Query saved(connection_, kSelectNextObjectId, {});
        if (saved.Next()) {
            nextObjectId_ = saved.Integer(0);
        } else {
            // Kept from the first write on; before it, found once by a scan.
            Query last(connection_, kLastObjectId, {});
            nextObjectId_ = (last.Next() ? last.Integer(0) : kRoot) + 1;
            return *nextObjectId_;
        }
        savedNextObjectId_ = *nextObjectId_;
    }
    return *nextObjectId_;
}

std::uint64_t Transaction::DatabaseBytes() const {
    Query pages(connection_, kPageCount, {});
    Query pageSize(connection_, kPageSize, {});
    if (!pages.Next() || !pageSize.Next()) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages.Integer(0) * pageSize.Integer(0));
}

namespace {

// Off before the first connection opens: the statistics take a global lock on every allocation.
bool ConfigureLibrary() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    return configured;
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : file_((ConfigureLibrary(), file)), writer_(std::make_unique<Connection>(file, false)) {
    MovePathRows();
    MoveOwnersIntoRecords();
}

Store::~Store() = default;

void Store::MovePathRows() {
    const Statement probe(*writer_, kHasPathRows);
    if (!Query(*writer_, probe.get(), {}).Next()) {
        return;
    }
    Write([&](Transaction& tx) {
        {
            const Statement rows(*writer_, kSelectPathRows);
            Query old(*writer_, rows.get(), {});
            while (old.Next()) {
                tx.AddLeaf(old.Text(0), old.Text(1));
            }
        }
        writer_->Exec("DROP TABLE nodes");
        return true;
    });
    // The old rows' pages go back to the file system.
    writer_->Exec("VACUUM");
}

void Store::MoveOwnersIntoRecords() {
    std::vector<std::pair<std::string, std::string>> owners;
    {
        const Statement select(*writer_, kSelectUnmovedOwners);
        Query rows(*writer_, select.get(), {});
        while (rows.Next()) {
            owners.emplace_back(rows.Text(0), rows.Text(1));
        }
    }
    if (owners.empty()) {
        return;
    }
    Write([&](Transaction& tx) {
        for (const auto& [path, uid] : owners) {
            const auto ownerPath = path + "/ownerUid";
            // A node its owner never filled, or that already names its owner, has nothing to take.
            if (tx.Get(path).is_object() && tx.Get(ownerPath).is_null()) {
                tx.Put(ownerPath, uid);
            }
        }
        writer_->Exec(kMarkOwnersMoved);
        return true;
    });
}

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
    Run(*connection, kBegin, {});
    reader(Transaction(*connection));
    Run(*connection, kCommit, {});
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(connection));
}

bool Store::Write(const std::function<bool(Transaction&)>& writer) {
    PendingWrite mine{&writer, false, false, nullptr};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&mine);
    // The first writer to find no group being committed commits every write waiting by then,
    // its own among them; the others wait for the commit that holds theirs.
    while (!mine.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        committing_ = true;
        ++groups_;
        auto group = std::exchange(queue_, {});
        lock.unlock();
        CommitGroup(group);
        lock.lock();
        committing_ = false;
        committed_.notify_all();
    }
    if (mine.failure) {
        std::rethrow_exception(mine.failure);
    }
    return mine.committed;
}

std::size_t Store::WaitingWrites() {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

std::uint64_t Store::Groups() {
    std::lock_guard lock(queueMutex_);
    return groups_;
}

void Store::CommitGroup(const std::vector<PendingWrite*>& group) {
    const auto failAll = [&](std::exception_ptr failure) {
        for (auto* write : group) {
            if (!write->failure) {
                write->failure = failure;
            }
            write->committed = false;
            write->done = true;
        }
    };
    try {
        Run(*writer_, kBeginImmediate, {});
    } catch (...) {
        failAll(std::current_exception());
        return;
    }
    for (auto* write : group) {
        // Each write in its own savepoint, so that one refused or failed leaves the others.
        try {
            Run(*writer_, kSavepoint, {});
            Transaction transaction(*writer_);
            const bool commit = (*write->writer)(transaction);
            if (commit) {
                transaction.Finish();
            } else {
                Run(*writer_, kRollbackToSavepoint, {});
            }
            Run(*writer_, kReleaseSavepoint, {});
            write->committed = commit;
        } catch (...) {
            write->failure = std::current_exception();
            try {
                Run(*writer_, kRollbackToSavepoint, {});
                Run(*writer_, kReleaseSavepoint, {});
            } catch (const StoreError&) {
            }
        }
        if (!writer_->InTransaction()) {
            // SQLite rolled the whole transaction back: nothing of the group is kept.
            failAll(std::make_exception_ptr(StoreError("a write of the group failed")));
            return;
        }
    }
    try {
        Run(*writer_, kCommit, {});
    } catch (...) {
        const auto failure = std::current_exception();
        // After a failed COMMIT SQLite may already have rolled back; a second ROLLBACK is harmless.
        try {
            Run(*writer_, kRollback, {});
        } catch (const StoreError&) {
        }
        failAll(failure);
        return;
    }
    for (auto* write : group) {
        write->done = true;
    }
}

}  // namespace topten::server
