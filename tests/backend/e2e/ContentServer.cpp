// The seeded server of one test.
#include "ContentServer.h"

#include <fstream>

namespace topten::test {

// Runs a seeded server on a temporary directory; data_ is declared before process_, so the
// directory exists first and outlives the server. Each request uses a fresh client.
ContentServer::ContentServer() : process_(data_.Path(), {"--seed", TOPTEN_CONTENT_DIR}) {}

server::test::Json ContentServer::Read(const std::string& encodedPath) {
    server::test::Api api(Url());
    return api.Get(server::test::At(encodedPath, process_.AdminSecret())).json;
}

bool ContentServer::Remove(const std::string& encodedPath) {
    server::test::Api api(Url());
    return api.Send("DELETE", server::test::At(encodedPath, process_.AdminSecret())).status == 200;
}

server::test::Json ShippedLanguageList() {
    std::ifstream in(std::filesystem::path(TOPTEN_CONTENT_DIR) / "languages.json");
    // With exceptions disabled, unreadable JSON yields a discarded value instead of throwing.
    return server::test::Json::parse(in, nullptr, false);
}

}  // namespace topten::test
