// Child processes for the tool tests: topten-content run to completion, and a topten-server that
// lives as long as the test that started it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace topten::content::test_support {

// A fresh, empty directory for one test, unique across parallel test processes.
std::filesystem::path FreshTempDir(std::string_view name);

struct ProgramOutput {
    int exitCode = -1;  // -1 when the program could not run or was killed
    std::string out;
    std::string err;
};

// Runs a program with its output captured in files under `scratch`, and waits for it.
ProgramOutput RunProgram(const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch);

// A topten-server on a free loopback port with its own data directory.
class ServerProcess {
  public:
    ServerProcess(const std::filesystem::path& binary, const std::filesystem::path& dataDir,
                  const std::filesystem::path& seedDir);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // "http://127.0.0.1:PORT/", or empty when the server did not come up.
    const std::string& Url() const { return url_; }

  private:
    pid_t pid_ = -1;
    std::string url_;
};

}  // namespace topten::content::test_support
