// The JSON tree database's REST interface.
#include "DatabaseApi.h"

#include "Clock.h"
#include "Crypto.h"
#include "Http.h"

namespace topten::server {

namespace {

constexpr std::string_view kJsonSuffix = ".json";

void SendError(httplib::Response& response, int status, const std::string& message) {
    SendJson(response, status, {{"error", message}});
}

void SendPermissionDenied(httplib::Response& response) {
    SendError(response, 401, "Permission denied");
}

// The request's options; nothing, with the error sent, when one is malformed.
std::optional<RequestOptions> ReadOptions(const httplib::Request& request,
                                          httplib::Response& response) {
    RequestOptions options;
    const auto print = request.get_param_value("print");
    if (print == "pretty") {
        options.pretty = true;
    } else if (print == "silent") {
        options.silent = true;
    } else if (!print.empty()) {
        SendError(response, 400, "print must be either 'pretty' or 'silent'");
        return std::nullopt;
    }
    const auto shallow = request.get_param_value("shallow");
    if (shallow != "" && shallow != "true" && shallow != "false") {
        SendError(response, 400, "shallow must be either 'true' or 'false'");
        return std::nullopt;
    }
    options.shallow = shallow == "true";
    options.wantEtag = request.get_header_value("X-Firebase-ETag") == "true";
    if (request.has_header("if-match")) {
        auto tag = request.get_header_value("if-match");
        if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') {
            tag = tag.substr(1, tag.size() - 2);
        }
        options.ifMatch = tag;
    }
    return options;
}

// The body as a value to store `depth` keys below the root; nothing, with the error sent, when it
// is not JSON, holds a forbidden key or nests too deep.
std::optional<Json> ParseBody(const std::string& body, std::size_t depth,
                              httplib::Response& response) {
    if (NestingDepth(body) > kMaxDepth) {
        SendError(response, 400, "Invalid data; the tree is deeper than 32 levels.");
        return std::nullopt;
    }
    auto value = Json::parse(body, nullptr, false);
    if (value.is_discarded()) {
        SendError(response, 400, "Invalid data; couldn't parse JSON object, array, or value.");
        return std::nullopt;
    }
    switch (CheckDocument(value, depth)) {
        case DocumentCheck::Ok:
            return value;
        case DocumentCheck::BadKey:
            SendError(response, 400,
                      "Invalid data; keys must be non-empty, at most 768 bytes, and hold no "
                      "'.', '$', '#', '[', ']', '/' or control characters.");
            return std::nullopt;
        case DocumentCheck::TooDeep:
            break;
    }
    SendError(response, 400, "Invalid data; the tree is deeper than 32 levels.");
    return std::nullopt;
}

NodeKeys Child(NodeKeys keys, const std::string& key) {
    keys.push_back(key);
    return keys;
}

}  // namespace

DatabaseApi::DatabaseApi(Store& store, const TokenSigner& tokens, std::string adminSecret,
                         std::size_t maxBodyBytes)
    : store_(store),
      tokens_(tokens),
      adminSecret_(std::move(adminSecret)),
      maxBodyBytes_(maxBodyBytes) {}

void DatabaseApi::Register(httplib::Server& server) {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, {}, response);
    });
    // Writes read their bodies themselves, within the size limit.
    const auto write = [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        if (const auto body = ReadBody(reader, maxBodyBytes_, response)) {
            Handle(request, *body, response);
        }
    };
    server.Put(".*", write);
    server.Patch(".*", write);
    server.Post(".*", write);
    server.Delete(".*", write);
}

std::optional<Identity> DatabaseApi::Authenticate(const httplib::Request& request,
                                                  httplib::Response& response) const {
    const auto auth = request.get_param_value("auth");
    if (auth.empty()) {
        return Identity{};
    }
    if (ConstantTimeEqual(auth, adminSecret_)) {
        return Identity{Identity::Kind::Admin, {}};
    }
    const auto verified = tokens_.Verify(TokenKind::Id, auth, NowSeconds());
    switch (verified.check) {
        case TokenCheck::Valid:
            return Identity{Identity::Kind::Player, verified.uid};
        case TokenCheck::Expired:
            SendError(response, 401, "Auth token is expired");
            return std::nullopt;
        case TokenCheck::Malformed:
            break;
    }
    SendError(response, 401, "Could not parse auth token.");
    return std::nullopt;
}

void DatabaseApi::Handle(const httplib::Request& request, const std::string& body,
                         httplib::Response& response) {
    // The raw target, so that an encoded "/" inside a key cannot split it into two.
    const std::string_view target = request.target;
    const auto rawPath = target.substr(0, target.find('?'));
    if (!rawPath.ends_with(kJsonSuffix)) {
        SendError(response, 404, "Not found.");
        return;
    }
    const auto keys = ParseNodePath(rawPath);
    if (!keys) {
        SendError(response, 400, "Invalid path: Invalid token in path");
        return;
    }
    const auto options = ReadOptions(request, response);
    if (!options) {
        return;
    }
    const auto who = Authenticate(request, response);
    if (!who) {
        return;
    }
    const auto& method = request.method;
    if (method == "GET" || method == "HEAD") {
        Get(*who, *keys, *options, response);
        return;
    }
    if (options->ifMatch && method != "PUT" && method != "DELETE") {
        SendError(response, 400, "if-match is only supported on PUT and DELETE requests.");
        return;
    }
    if (method == "DELETE") {
        Write(*who, *keys, {{*keys, nullptr}}, *options, nullptr, response);
        return;
    }
    const std::string pushKey = method == "POST" ? pushKeys_.Next(NowMilliseconds()) : "";
    const auto value = ParseBody(body, keys->size() + (pushKey.empty() ? 0 : 1), response);
    if (!value) {
        return;
    }
    if (method == "PUT") {
        Write(*who, *keys, {{*keys, *value}}, *options, *value, response);
    } else if (method == "POST") {
        Write(*who, *keys, {{Child(*keys, pushKey), *value}}, *options, {{"name", pushKey}},
              response);
    } else if (!value->is_object()) {
        SendError(response, 400, "Invalid data; couldn't parse JSON object.");
    } else {
        std::vector<NodeChange> changes;
        for (const auto& [key, child] : value->items()) {
            changes.push_back({Child(*keys, key), child});
        }
        Write(*who, *keys, changes, *options, *value, response);
    }
}

void DatabaseApi::Get(const Identity& who, const NodeKeys& keys, const RequestOptions& options,
                      httplib::Response& response) {
    bool allowed = false;
    Json value;
    store_.Read([&](const Transaction& tx) {
        allowed = MayRead(who, keys, tx);
        if (allowed) {
            value = tx.Get(JoinKeys(keys));
        }
    });
    if (!allowed) {
        SendPermissionDenied(response);
        return;
    }
    const auto etag = options.wantEtag ? EtagOf(value) : "";
    Reply(options, options.shallow ? Shallow(value) : value, etag, response);
}

void DatabaseApi::Write(const Identity& who, const NodeKeys& keys,
                        const std::vector<NodeChange>& changes, const RequestOptions& options,
                        const Json& reply, httplib::Response& response) {
    enum class Refusal { None, Denied, Stale } refusal = Refusal::None;
    Json current;
    std::string etag;
    const auto path = JoinKeys(keys);
    store_.Write([&](Transaction& tx) {
        // A stale precondition answers 412 before the rules judge the change, so that a rating
        // built on old counters is retried rather than refused; only readers see the value.
        if (options.ifMatch) {
            current = tx.Get(path);
            etag = EtagOf(current);
            if (etag != *options.ifMatch) {
                refusal = MayRead(who, keys, tx) ? Refusal::Stale : Refusal::Denied;
                return false;
            }
        }
        for (const auto& change : changes) {
            if (!AuthorizeWrite(who, change.keys, change.value, tx)) {
                refusal = Refusal::Denied;
                return false;
            }
        }
        for (const auto& change : changes) {
            tx.Put(JoinKeys(change.keys), change.value);
        }
        if (options.wantEtag) {
            etag = EtagOf(tx.Get(path));
        }
        return true;
    });
    switch (refusal) {
        case Refusal::None:
            Reply(options, reply, etag, response);
            return;
        case Refusal::Denied:
            SendPermissionDenied(response);
            return;
        case Refusal::Stale:
            break;
    }
    SendJson(response, 412, current, options.pretty);
    response.set_header("ETag", etag);
}

void DatabaseApi::Reply(const RequestOptions& options, const Json& body, const std::string& etag,
                        httplib::Response& response) const {
    if (!etag.empty()) {
        response.set_header("ETag", etag);
    }
    if (options.silent) {
        response.status = 204;
        return;
    }
    SendJson(response, 200, body, options.pretty);
}

}  // namespace topten::server
