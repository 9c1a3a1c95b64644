// The JSON tree database's REST interface: GET, PUT, PATCH, POST and DELETE of PATH.json, with
// the auth, print and shallow query options and ETag-conditional writes.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "AccessRules.h"
#include "PushKeys.h"
#include "Store.h"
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

class DatabaseApi {
  public:
    DatabaseApi(Store& store, const TokenSigner& tokens, std::string adminSecret,
                std::size_t maxBodyBytes);

    void Register(httplib::Server& server);

  private:
    void Handle(const httplib::Request& request, const std::string& body,
                httplib::Response& response);
    std::optional<Identity> Authenticate(const httplib::Request& request,
                                         httplib::Response& response) const;
    void Get(const Identity& who, const NodeKeys& keys, const RequestOptions& options,
             httplib::Response& response);
    void Write(const Identity& who, const NodeKeys& keys, const std::vector<NodeChange>& changes,
               const RequestOptions& options, const Json& reply, httplib::Response& response);
    void Reply(const RequestOptions& options, const Json& body, const std::string& etag,
               httplib::Response& response) const;

    Store& store_;
    const TokenSigner& tokens_;
    std::string adminSecret_;
    std::size_t maxBodyBytes_;
    PushKeys pushKeys_;
};

}  // namespace topten::server
