// The JSON tree in SQLite (WAL): one row per key of each object, filed under its parent object's
// id. Reads run in parallel on pooled connections, each in one snapshot; writes are serialised on
// one connection, each in one transaction that has committed before Write returns.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Tree.h"

namespace topten::server {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Connection;
struct StoredRow;

// Access to the tree inside one transaction; const operations read, the others write.
class Transaction {
  public:
    explicit Transaction(Connection& connection) : connection_(connection) {}

    Json Get(const std::string& path) const;  // null when nothing is there
    // The node's compact JSON written from its rows; "null" when nothing is there.
    std::string Text(const std::string& path) const;
    bool HasData(const std::string& path) const;
    bool IsEmpty() const;
    std::uint64_t DatabaseBytes() const;  // the size of the database file's pages

    void Put(const std::string& path, const Json& value);  // replaces the node; null removes it
    // A node written leaf by leaf: BeginNode removes what is at `path`, then AddLeaf files each
    // scalar at its full path, in any order, replacing the scalars on its way down; a leaf
    // written twice keeps the later value.
    void BeginNode(const std::string& path);
    void AddLeaf(std::string_view path, std::string_view valueText);
    void Remove(const std::string& path);

  private:
    // The id of the object at `key` of `parent`, made when missing or a scalar.
    std::int64_t EnsureObject(std::int64_t parent, std::string_view key);
    std::int64_t NextObjectId();
    // Remembers the objects this write removes, so that writing the same place again gives each
    // its id back: a player's record rewritten whole then lands on the pages it came from.
    void FreeObject(std::int64_t parent, std::string_view key, std::int64_t id);
    // Frees the objects below object `id` and lists them with it, sorted; nothing when there are
    // too many to list.
    std::optional<std::vector<std::int64_t>> FreeObjectsBelow(std::int64_t id);
    // The node at `path` and what it holds; the objects above stay, perhaps empty.
    void RemoveNode(const std::string& path);
    // Removes the objects above `path` that hold nothing any more.
    void PruneAbove(const std::string& path);
    // Removes a row and, for an object, everything it holds, remembering the objects' ids.
    void RemoveFreeing(const StoredRow& row);
    // Before the commit: the tidying BeginNode left, and the id counter.
    void Finish();
    friend class Store;

    struct OpenObject {
        std::string key;
        std::int64_t id;
    };

    Connection& connection_;
    std::vector<OpenObject> openObjects_;  // those holding the last leaf added, from the root
    std::optional<std::int64_t> nextObjectId_;
    bool rootScalarCleared_ = false;
    // Beyond this a removed subtree's ids are not remembered; its objects get new ids.
    static constexpr std::size_t kMaxFreedObjects = 4096;
    std::map<std::int64_t, std::map<std::string, std::int64_t, std::less<>>> freedObjects_;
    std::size_t freedCount_ = 0;
    std::optional<std::int64_t> savedNextObjectId_;  // as the counters table holds it
    std::vector<std::string> pendingPrunes_;
};

class Store {
  public:
    // Throws StoreError when the database cannot be opened or set up.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void Read(const std::function<void(const Transaction&)>& reader);
    // Commits when `writer` returns true, rolls back otherwise; returns whether it committed,
    // once the commit is on disk. Writes that wait meanwhile are committed together, in one
    // transaction and one sync, each in a savepoint of its own, so that one refused or failed
    // never undoes another. Throws StoreError when SQLite fails; nothing of that write is kept.
    bool Write(const std::function<bool(Transaction&)>& writer);

    std::size_t WaitingWrites();  // queued for the next group
    std::uint64_t Groups();       // transactions committed or tried so far

  private:
    struct PendingWrite {
        const std::function<bool(Transaction&)>* writer;
        bool done = false;
        bool committed = false;
        std::exception_ptr failure;
    };

    void CommitGroup(const std::vector<PendingWrite*>& group);
    // Moves a database kept in the earlier one-row-per-path layout into the tree table.
    void MovePathRows();
    void MoveOwnersIntoRecords();
    std::unique_ptr<Connection> TakeReader();

    std::filesystem::path file_;
    std::unique_ptr<Connection> writer_;
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::vector<PendingWrite*> queue_;  // writes waiting for the next group
    bool committing_ = false;
    std::uint64_t groups_ = 0;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;
};

}  // namespace topten::server
