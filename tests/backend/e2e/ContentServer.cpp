// The seeded server of one test.
#include "ContentServer.h"

#include <fstream>

namespace topten::test {

namespace {

std::vector<std::string> Seeded(std::vector<std::string> extraArgs) {
    extraArgs.insert(extraArgs.begin(), {"--seed", TOPTEN_CONTENT_DIR});
    return extraArgs;
}

}  // namespace

ContentServer::ContentServer(std::vector<std::string> extraArgs)
    : process_(data_.Path(), Seeded(std::move(extraArgs))) {}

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
