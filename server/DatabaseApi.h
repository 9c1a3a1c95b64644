// The JSON tree database's REST interface: GET, PUT, PATCH, POST and DELETE of PATH.json, with
// the auth, print and shallow query options and ETag-conditional writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AccessRules.h"
#include "Http.h"
#include "PushKeys.h"
#include "ReplyCache.h"
#include "Settings.h"
#include "Store.h"
#include "Throttle.h"
#include "Tokens.h"

namespace topten::server {

struct RequestOptions {
    bool pretty = false;    // print=pretty
    bool silent = false;    // print=silent
    bool shallow = false;   // shallow=true
    bool wantEtag = false;  // X-Firebase-ETag: true
    std::optional<std::string> ifMatch;
};

// One node replaced by a value (null removes it); a PATCH makes one per named child.
struct NodeChange {
    NodeKeys keys;
    Json value;
};

// A request's node, options and identity, once its path, query and token are good.
struct NodeRequest {
    NodeKeys keys;
    RequestOptions options;
    Identity who;
};

class DatabaseApi {
  public:
    DatabaseApi(Store& store, const TokenSigner& tokens, std::string adminSecret,
                std::size_t maxBodyBytes, const Limits& limits, RefusalLog& refusals);

    // Judges a request on its head: a write must come from a signed-in identity within its rate,
    // and its body may hold 16 MiB for the admin, far less for a player.
    Admission Admit(const HttpRequest& head);
    HttpResponse Answer(const HttpRequest& request);

  private:
    std::variant<NodeRequest, HttpResponse> Judge(const HttpRequest& head);
    std::variant<Identity, HttpResponse> Authenticate(const HttpRequest& request);
    HttpResponse Get(const NodeRequest& node);
    HttpResponse Write(const NodeRequest& node, const std::vector<NodeChange>& changes,
                       const Json& reply);
    HttpResponse Reply(const RequestOptions& options, const Json& body,
                       const std::string& etag) const;

    Store& store_;
    VerifiedIdTokens tokens_;
    std::string adminSecret_;
    std::size_t maxBodyBytes_;
    const Limits& limits_;
    RefusalLog& refusals_;
    RateLimiter writes_;
    ReplyCache replies_;
    PushKeys pushKeys_;
};

}  // namespace topten::server
