// TempDirectory: a fresh, empty directory of one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string_view>

namespace topten::test {

// Under the system's temporary folder, named after the running test and unique to this process
// and object, so tests running in parallel and several directories of one test never meet.
class TempDirectory {
  public:
    // `label` shows in the name, to tell the directories of one test apart when looking at them.
    explicit TempDirectory(std::string_view label = "dir");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace topten::test
