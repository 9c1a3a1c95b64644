// DataFolderLock: one running game per data folder. Two games saving into one folder would
// each write over the other's progress, so the second start is refused while the first holds
// the folder's lock; the lock goes with the process, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace topten {

class DataFolderLock {
  public:
    // The folder is made when missing. nullptr with the reason in *error when another running
    // game holds it, or it cannot be opened.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                                std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace topten
