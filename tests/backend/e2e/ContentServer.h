// A topten-server of its own for one test: a temporary data directory, seeded with the shipped
// content, and admin reads and removals of any node.
#pragma once

#include <string>
#include <vector>

#include "ServerHarness.h"
#include "support/TempDirectory.h"

namespace topten::test {

class ContentServer {
  public:
    // `extraArgs` are further server options.
    explicit ContentServer(std::vector<std::string> extraArgs = {});

    bool Started() const { return process_.Started(); }
    const std::string& Url() const { return process_.Url(); }
    // The node at `encodedPath` (segments already percent-encoded), read with the admin secret.
    server::test::Json Read(const std::string& encodedPath);
    // Deletes that node with the admin secret; true when the server acknowledged it.
    bool Remove(const std::string& encodedPath);

  private:
    TempDirectory data_;
    server::test::ServerProcess process_;
};

// The shipped language list.
server::test::Json ShippedLanguageList();

}  // namespace topten::test
