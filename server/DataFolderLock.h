// DataFolderLock: one server per data folder. Two servers on one database would each keep their
// own reply cache and write counters and hand out the other's stale replies; the second start is
// refused instead. The lock is the kernel's, on DIR/lock, so it goes with the process however it
// ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace topten::server {

class DataFolderLock {
  public:
    enum class Outcome { Held, InUse, Failed };

    // Takes the folder's lock without waiting; `problem` says why when it is not held.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                              std::string& problem);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace topten::server
