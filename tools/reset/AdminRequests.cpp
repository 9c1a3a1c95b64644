// The admin tools' requests to the database.
#include "reset/AdminRequests.h"

#include "platform/UrlEncoding.h"

namespace topten::content {

namespace {

// Longest server reply quoted in a failure text, before the "..." is added.
constexpr std::size_t kShownErrorLength = 200;

}  // namespace

httplib::Client AdminClient(const DatabaseUrl& database) {
    httplib::Client client(database.SchemeHostPort());
    // The time-outs are in seconds.
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    client.set_write_timeout(30);
    client.set_tcp_nodelay(true);  // one small request after another: send each at once
    client.set_url_encode(false);  // every path is built already encoded
    if (database.scheme == "https") {
        client.enable_server_certificate_verification(true);
    }
    return client;
}

// Goes straight after a node's path, so the node must be complete before this is added. Encoding
// keeps a character such as "&" in the secret from ending the value early.
std::string AdminQuery(const std::string& adminSecret) {
    return ".json?auth=" + PercentEncodePathSegment(adminSecret);
}

const nlohmann::json* ChildAt(const nlohmann::json* node, std::size_t index) {
    if (!node) {
        return nullptr;
    }
    if (node->is_array()) {
        // The size test comes first because indexing a const array past its end is undefined. Null
        // entries fill the gaps in an array, so in [a, null, c] index 1 counts as absent.
        return index < node->size() && !(*node)[index].is_null() ? &(*node)[index] : nullptr;
    }
    if (node->is_object()) {
        // In object form the keys are the decimal indexes, so 3 is looked up as "3".
        const auto found = node->find(std::to_string(index));
        return found == node->end() || found->is_null() ? nullptr : &*found;
    }
    return nullptr;
}

const nlohmann::json* Member(const nlohmann::json* node, const char* key) {
    if (!node || !node->is_object()) {
        return nullptr;
    }
    const auto found = node->find(key);
    // Unlike ChildAt, this returns a pointer for a key that holds null.
    return found == node->end() ? nullptr : &*found;
}

bool Succeeded(const httplib::Result& result) {
    // The status may be read only when a response arrived, hence the order.
    return result && result->status >= 200 && result->status < 300;
}

std::string DescribeFailure(const std::string& node, const httplib::Result& result) {
    if (!result) {
        return node + ": " + httplib::to_string(result.error());
    }
    std::string detail = result->body;
    const auto body = nlohmann::json::parse(result->body, nullptr, false);
    // For {"error": "Permission denied"} only the inner text is shown. A reply that is not JSON is
    // no object either, so Member gives nullptr and the raw body stays.
    if (const nlohmann::json* error = Member(&body, "error"); error && error->is_string()) {
        detail = error->get<std::string>();
    }
    if (detail.size() > kShownErrorLength) {
        detail = detail.substr(0, kShownErrorLength) + "...";
    }
    return node + ": HTTP " + std::to_string(result->status) + " " + detail;
}

}  // namespace topten::content
