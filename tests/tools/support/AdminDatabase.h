// Admin reads and writes of a test's topten-server, for checking what the admin tools left there.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace topten::content::test_support {

class AdminDatabase {
  public:
    AdminDatabase() = default;
    // `url` as the server prints it (ending in "/").
    AdminDatabase(std::string url, std::string secret)
        : url_(std::move(url)), secret_(std::move(secret)) {}

    bool Put(const std::string& node, const nlohmann::json& value) const {
        const auto reply =
            Client().Put("/" + node + ".json?auth=" + secret_, value.dump(), "application/json");
        return reply && reply->status == 200;
    }

    // The node's value, or the string "no reply".
    nlohmann::json Get(const std::string& node) const {
        const auto reply = Client().Get("/" + node + ".json?auth=" + secret_);
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body, nullptr, false)
                                             : nlohmann::json("no reply");
    }

  private:
    httplib::Client Client() const {
        httplib::Client client(url_.substr(0, url_.size() - 1));
        client.set_connection_timeout(10);
        client.set_read_timeout(30);
        return client;
    }

    std::string url_;
    std::string secret_;
};

}  // namespace topten::content::test_support
