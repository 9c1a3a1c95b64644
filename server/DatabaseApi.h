// The JSON tree database's REST interface: GET, PUT, PATCH, POST and DELETE of PATH.json, with
// the auth, print and shallow query options and ETag-conditional writes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AccessRules.h"
#include "BodyStream.h"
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

// A write as its transaction carries it out once the precondition, the rules and the database's
// size allow it.
struct WritePlan {
    bool adds = false;  // it stores something rather than only removing
    std::function<bool(Transaction&)> authorize;
    std::function<void(Transaction&)> apply;
    std::vector<std::string> written;   // the paths whose kept replies go once it has committed
    std::function<std::string()> echo;  // the reply's text, asked for once it has committed
    bool echoStored = false;  // the reply is the node as stored, read back inside the write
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
    // and its body may hold 16 MiB for the admin, far less for a player; a read whose reply is
    // kept is answered at once.
    Admission Admit(const HttpRequest& head);
    HttpResponse Answer(const HttpRequest& request);

  private:
    std::variant<NodeRequest, HttpResponse> Judge(const HttpRequest& head);
    std::variant<Identity, HttpResponse> Authenticate(const HttpRequest& request);
    HttpResponse Get(const NodeRequest& node);
    static bool IsKept(const NodeRequest& node);  // whether its reply is one the cache keeps
    static HttpResponse FromText(const RequestOptions& options, CachedReply text);
    HttpResponse WriteValues(const NodeRequest& node, const std::vector<NodeChange>& changes,
                             const Json& reply);
    HttpResponse WriteStreamed(const NodeRequest& node, const std::string& body, WriteShape shape,
                               const NodeKeys& keys, const std::string& pushKey,
                               const BodySurvey& survey, std::string echo);
    HttpResponse Write(const NodeRequest& node, const WritePlan& plan);
    static HttpResponse Reply(const RequestOptions& options,
                              const std::function<std::string()>& text, const std::string& etag);

    Store& store_;
    VerifiedIdTokens tokens_;
    std::string adminSecret_;
    std::size_t maxBodyBytes_;
    const Limits& limits_;
    RefusalLog& refusals_;
    RateLimiter writes_;
    RateLimiter reads_;
    ReplyCache replies_;
    PushKeys pushKeys_;
};

}  // namespace topten::server
