// The JSON tree database's REST interface.
#include "DatabaseApi.h"

#include <algorithm>

#include "Clock.h"
#include "Crypto.h"

namespace topten::server {

namespace {

// Serves reads and writes of tree nodes in two steps. Admit sees only the head, refuses what it
// can without the body and says how large the body may be; Answer judges the head again and does
// the work. Writes either stream their leaves into the store or build the values the rules must
// judge, and both ways end in Write, which runs the precondition, the rules, the size limit and
// the change in one transaction. Reads of the read-mostly nodes go through a reply cache that
// Write invalidates.
constexpr std::string_view kJsonSuffix = ".json";

HttpResponse PermissionDenied() {
    return ErrorReply(401, "Permission denied");
}

bool IsWrite(const std::string& method) {
    return method == "PUT" || method == "PATCH" || method == "POST" || method == "DELETE";
}

// Question data and the language list change only when an admin publishes content or a player
// rates a level, and every player reads the same few nodes of them: a language's document, the
// language list, a level and its counters. Only those are kept, so that reads of other paths,
// missing ones above all, cannot crowd them out.
bool IsWorthKeeping(const NodeKeys& keys) {
    if (keys.size() == 1) {
        return keys[0] == "LanguageManager";
    }
    if (keys.empty() || keys[0] != "GameQuestionsData" || !keys[1].ends_with("LanguageData")) {
        return false;
    }
    const bool level =
        keys.size() >= 8 && keys[2] == "GamePacks" && keys[4] == "Packs" && keys[6] == "Levels";
    return keys.size() == 2 || (level && keys.size() == 8) ||
           (level && keys.size() == 9 && keys[8] == "Ratings");
}

// The request's options; the error reply when one is malformed.
std::variant<RequestOptions, HttpResponse> ReadOptions(const HttpRequest& request) {
    RequestOptions options;
    const auto print = request.Param("print");
    if (print == "pretty") {
        options.pretty = true;
    } else if (print == "silent") {
        options.silent = true;
    } else if (!print.empty()) {
        return ErrorReply(400, "print must be either 'pretty' or 'silent'");
    }
    const auto shallow = request.Param("shallow");
    // A missing parameter reads as empty text and means false; any other spelling is an error
    // rather than a silent default.
    if (shallow != "" && shallow != "true" && shallow != "false") {
        return ErrorReply(400, "shallow must be either 'true' or 'false'");
    }
    options.shallow = shallow == "true";
    options.wantEtag = request.Header("X-Firebase-ETag") == "true";
    if (const auto ifMatch = request.Header("if-match")) {
        // An empty tag matches no node, so the write is refused rather than made unconditional.
        auto tag = std::string(*ifMatch);
        // Tags are compared without their quotes, so "abc" in quotes and bare abc are the same.
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') {
            tag = tag.substr(1, tag.size() - 2);
        }
        options.ifMatch = tag;
    }
    return options;
}

HttpResponse TooDeep() {
    return ErrorReply(400, "Invalid data; the tree is deeper than 32 levels.");
}

HttpResponse Unparsable() {
    return ErrorReply(400, "Invalid data; couldn't parse JSON object, array, or value.");
}

HttpResponse NotAnObject() {
    return ErrorReply(400, "Invalid data; couldn't parse JSON object.");
}

// The refusal of a body whose text nests too deep or holds a NUL byte, at which the parser would
// stop and ignore what follows.
std::optional<HttpResponse> RefuseText(const std::string& body) {
    // The depth is measured on the text, before any parser runs over it.
    if (NestingDepth(body) > kMaxDepth) {
        return TooDeep();
    }
    if (body.find('\0') != std::string::npos) {
        return Unparsable();
    }
    return std::nullopt;
}

std::optional<HttpResponse> RefuseDocument(DocumentCheck check) {
    switch (check) {
        case DocumentCheck::Ok:
            return std::nullopt;
        case DocumentCheck::BadKey:
            return ErrorReply(400,
                              "Invalid data; keys must be non-empty, at most 768 bytes, and hold "
                              "no '.', '$', '#', '[', ']', '/' or control characters.");
        // Leaves the switch for the return below. Without a default case, compilers can warn when
        // a new check result is not handled.
        case DocumentCheck::TooDeep:
            break;
    }
    return TooDeep();
}

// The store's write transaction as the place a streamed body's leaves go.
class TransactionSink : public LeafSink {
  public:
    // Keeps only a reference, so a sink must not outlive the transaction it was made in.
    explicit TransactionSink(Transaction& tx) : tx_(tx) {}
    void BeginNode(const std::string& path) override { tx_.BeginNode(path); }
    void AddLeaf(std::string_view path, std::string_view valueText) override {
        tx_.AddLeaf(path, valueText);
    }

  private:
    Transaction& tx_;
};

// Takes the keys by value, so the caller's path stays as it was.
NodeKeys Child(NodeKeys keys, const std::string& key) {
    keys.push_back(key);
    return keys;
}

}  // namespace

DatabaseApi::DatabaseApi(Store& store, const TokenSigner& tokens, std::string adminSecret,
                         std::size_t maxBodyBytes, const Limits& limits, RefusalLog& refusals)
    : store_(store),
      tokens_(tokens),
      adminSecret_(std::move(adminSecret)),
      maxBodyBytes_(maxBodyBytes),
      limits_(limits),
      refusals_(refusals),
      writes_(static_cast<double>(limits.writesPerSecond), std::chrono::seconds(1),
              2.0 * static_cast<double>(limits.writesPerSecond)),
      reads_(static_cast<double>(limits.readsPerSecond), std::chrono::seconds(1),
             2.0 * static_cast<double>(limits.readsPerSecond)),
      replies_(limits.replyCacheBytes) {}

// Any signed-in identity reads question data, so a kept reply needs no access check.
bool DatabaseApi::IsKept(const NodeRequest& node) {
    return !node.options.shallow && IsWorthKeeping(node.keys) &&
           node.who.kind != Identity::Kind::Anonymous;
}

std::variant<Identity, HttpResponse> DatabaseApi::Authenticate(const HttpRequest& request) {
    const auto auth = request.Param("auth");
    if (auth.empty()) {
        return Identity{};
    }
    if (ConstantTimeEqual(auth, adminSecret_)) {
        return Identity{Identity::Kind::Admin, {}};
    }
    const auto verified = tokens_.Verify(auth, NowMilliseconds());
    switch (verified.check) {
        case TokenCheck::Valid:
            return Identity{Identity::Kind::Player, verified.uid};
        case TokenCheck::Expired:
            return ErrorReply(401, "Auth token is expired");
        case TokenCheck::Malformed:
            break;
    }
    return ErrorReply(401, "Could not parse auth token.");
}

std::variant<NodeRequest, HttpResponse> DatabaseApi::Judge(const HttpRequest& head) {
    // The raw target, so that an encoded "/" inside a key cannot split it into two.
    const auto rawPath = head.Path();
    if (!rawPath.ends_with(kJsonSuffix)) {
        return ErrorReply(404, "Not found.");
    }
    auto keys = ParseNodePath(rawPath);
    if (!keys) {
        return ErrorReply(400, "Invalid path: Invalid token in path");
    }
    // A token that does not decode is no token at all, not a request without one.
    if (!head.QueryIsWellEscaped()) {
        return ErrorReply(400, "Invalid query: a value is badly escaped.");
    }
    auto options = ReadOptions(head);
    if (auto* error = std::get_if<HttpResponse>(&options)) {
        return std::move(*error);
    }
    auto who = Authenticate(head);
    if (auto* error = std::get_if<HttpResponse>(&who)) {
        return std::move(*error);
    }
    return NodeRequest{std::move(*keys), std::get<RequestOptions>(std::move(options)),
                       std::get<Identity>(std::move(who))};
}

Admission DatabaseApi::Admit(const HttpRequest& head) {
    auto judged = Judge(head);
    if (auto* error = std::get_if<HttpResponse>(&judged)) {
        return {std::move(*error), 0};
    }
    const auto& node = std::get<NodeRequest>(judged);
    const auto& who = node.who;
    const auto now = std::chrono::steady_clock::now();
    if (!IsWrite(head.method)) {
        if (who.kind == Identity::Kind::Player && !reads_.Allow(who.uid, now)) {
            refusals_.Note(head.client, "reads over the rate", now);
            return {TooManyRequests(reads_.SecondsToWait()), 0};
        }
        // A kept reply is answered here and now, without waiting for the database's threads;
        // an indented one costs the indenting, which they do.
        if (IsKept(node) && !node.options.pretty) {
            if (auto kept = replies_.Find(JoinKeys(node.keys))) {
                return {FromText(node.options, std::move(*kept)), 0};
            }
        }
        return {std::nullopt, 0};
    }
    switch (who.kind) {
        case Identity::Kind::Admin:
            return {std::nullopt, maxBodyBytes_};
        case Identity::Kind::Anonymous:
            return {PermissionDenied(), 0};
        case Identity::Kind::Player:
            break;
    }
    if (!writes_.Allow(who.uid, now)) {
        refusals_.Note(head.client, "writes over the rate", now);
        return {TooManyRequests(writes_.SecondsToWait()), 0};
    }
    return {std::nullopt, std::min(limits_.maxPlayerBodyBytes, maxBodyBytes_)};
}

HttpResponse DatabaseApi::Answer(const HttpRequest& request) {
    auto judged = Judge(request);
    if (auto* error = std::get_if<HttpResponse>(&judged)) {
        return std::move(*error);
    }
    const auto& node = std::get<NodeRequest>(judged);
    const auto& method = request.method;
    if (method == "GET" || method == "HEAD") {
        return Get(node);
    }
    if (node.options.ifMatch && method != "PUT" && method != "DELETE") {
        return ErrorReply(400, "if-match is only supported on PUT and DELETE requests.");
    }
    if (method == "DELETE") {
        return WriteValues(node, {{node.keys, nullptr}}, nullptr);
    }
    const std::string pushKey = method == "POST" ? pushKeys_.Next(NowMilliseconds()) : "";
    const auto keys = pushKey.empty() ? node.keys : Child(node.keys, pushKey);
    const auto shape = method == "PATCH" ? WriteShape::Members : WriteShape::Replace;
    // Writes go to the store as they are parsed, content uploads among them, unless the rules
    // judge the value: a rating, a part of a player's record, or a player's PATCH, which the
    // rules judge by what all its members leave.
    const bool streamed = shape == WriteShape::Replace ? !JudgesValue(node.who, keys)
                                                       : node.who.kind == Identity::Kind::Admin;
    // The body is checked, its leaves counted and the echo written without building the value,
    // so that a refused write costs no more than its text.
    const auto& body = request.body;
    if (auto refusal = RefuseText(body)) {
        return std::move(*refusal);
    }
    std::string echo;
    const bool echoed = streamed && !node.options.silent && pushKey.empty();
    const auto survey =
        SurveyBody(body, keys.size(), shape, echoed ? &echo : nullptr, node.options.pretty);
    if (!survey.parsed) {
        return Unparsable();
    }
    if (auto refusal = RefuseDocument(survey.check)) {
        return std::move(*refusal);
    }
    if (node.who.kind == Identity::Kind::Player && survey.leaves > limits_.maxLeavesPerWrite) {
        refusals_.Note(request.client, "a write of too many values",
                       std::chrono::steady_clock::now());
        return BodyTooLarge();
    }
    if (shape == WriteShape::Members && !survey.object) {
        return NotAnObject();
    }
    if (streamed) {
        return WriteStreamed(node, body, shape, keys, pushKey, survey, std::move(echo));
    }
    const auto value = Json::parse(body);
    if (method == "PUT") {
        return WriteValues(node, {{keys, value}}, value);
    }
    if (method == "POST") {
        return WriteValues(node, {{keys, value}}, {{"name", pushKey}});
    }
    std::vector<NodeChange> changes;
    for (const auto& [key, child] : value.items()) {
        changes.push_back({Child(keys, key), child});
    }
    return WriteValues(node, changes, value);
}

HttpResponse DatabaseApi::WriteStreamed(const NodeRequest& node, const std::string& body,
                                        WriteShape shape, const NodeKeys& keys,
                                        const std::string& pushKey, const BodySurvey& survey,
                                        std::string echo) {
    const auto path = JoinKeys(keys);
    WritePlan plan;
    plan.adds = survey.adds;
    // The rules judge this write by its node and the owner it names; a PATCH streamed is the
    // admin's.
    const std::vector<NodeChange> judged = {
        {keys, node.who.kind == Identity::Kind::Player ? JudgedPart(body) : Json()}};
    plan.authorize = [&](Transaction& tx) { return AuthorizeWrite(node.who, judged, tx); };
    plan.apply = [&](Transaction& tx) {
        TransactionSink sink(tx);
        StreamBody(body, path, shape, sink);
    };
    // A PATCH's members all lie below its node, so the node's kept replies are the ones to go.
    plan.written = {path};
    plan.echo = [&] {
        if (!pushKey.empty()) {
            return JsonText({{"name", pushKey}}, node.options.pretty);
        }
        // A key given twice is stored once, with its later value; so is it echoed.
        if (survey.mayRepeat && shape == WriteShape::Members) {
            return JsonText(Json::parse(body), node.options.pretty);
        }
        return std::move(echo);
    };
    plan.echoStored = survey.mayRepeat && shape == WriteShape::Replace && pushKey.empty();
    return Write(node, plan);
}

HttpResponse DatabaseApi::Get(const NodeRequest& node) {
    const auto& options = node.options;
    const auto path = JoinKeys(node.keys);
    // Replies are written straight from the stored leaves; only the shallow form builds the
    // value, and the indented one indents the compact text.
    std::optional<CachedReply> cached;
    if (IsKept(node)) {
        cached = replies_.Load(path, [&] {
            std::string text;
            store_.Read([&](const Transaction& tx) { text = tx.Text(path); });
            auto etag = EtagOf(text);
            return CachedReply{std::make_shared<const std::string>(std::move(text)),
                               std::move(etag)};
        });
    } else {
        bool allowed = false;
        std::string text;
        Json value;
        store_.Read([&](const Transaction& tx) {
            allowed = MayRead(node.who, node.keys, tx);
            if (!allowed) {
                return;
            }
            if (!options.shallow || options.wantEtag) {
                text = tx.Text(path);
            }
            if (options.shallow) {
                value = tx.Get(path);
            }
        });
        if (!allowed) {
            return PermissionDenied();
        }
        const auto etag = options.wantEtag ? EtagOf(text) : "";
        if (options.shallow) {
            return Reply(
                options, [&] { return JsonText(Shallow(value), options.pretty); }, etag);
        }
        cached = CachedReply{std::make_shared<const std::string>(std::move(text)), etag};
    }
    return FromText(options, std::move(*cached));
}

HttpResponse DatabaseApi::FromText(const RequestOptions& options, CachedReply text) {
    HttpResponse response;
    if (options.wantEtag) {
        response.etag = std::move(text.etag);
    }
    if (options.silent) {
        response.status = 204;
        return response;
    }
    response.body = options.pretty ? std::make_shared<const std::string>(Indented(*text.body))
                                   : std::move(text.body);
    return response;
}

HttpResponse DatabaseApi::WriteValues(const NodeRequest& node,
                                      const std::vector<NodeChange>& changes, const Json& reply) {
    WritePlan plan;
    plan.adds = std::any_of(changes.begin(), changes.end(),
                            [](const NodeChange& change) { return !change.value.is_null(); });
    plan.authorize = [&](Transaction& tx) { return AuthorizeWrite(node.who, changes, tx); };
    plan.apply = [&](Transaction& tx) {
        for (const auto& change : changes) {
            tx.Put(JoinKeys(change.keys), change.value);
        }
    };
    for (const auto& change : changes) {
        plan.written.push_back(JoinKeys(change.keys));
    }
    plan.echo = [&] { return JsonText(reply, node.options.pretty); };
    return Write(node, plan);
}

HttpResponse DatabaseApi::Write(const NodeRequest& node, const WritePlan& plan) {
    enum class Refusal { None, Denied, Stale, Full } refusal = Refusal::None;
    const auto& options = node.options;
    std::string current;
    std::string etag;
    std::string stored;
    const auto path = JoinKeys(node.keys);
    store_.Write([&](Transaction& tx) {
        // A stale precondition answers 412 before the rules judge the change, so that a rating
        // built on old counters is retried rather than refused; only readers see the value.
        if (options.ifMatch) {
            current = tx.Text(path);
            etag = EtagOf(current);
            if (etag != *options.ifMatch) {
                refusal = MayRead(node.who, node.keys, tx) ? Refusal::Stale : Refusal::Denied;
                return false;
            }
        }
        if (!plan.authorize(tx)) {
            refusal = Refusal::Denied;
            return false;
        }
        // A full database still takes removals, which make room.
        if (plan.adds && tx.DatabaseBytes() > limits_.maxDatabaseBytes) {
            refusal = Refusal::Full;
            return false;
        }
        plan.apply(tx);
        if (options.wantEtag || plan.echoStored) {
            stored = tx.Text(path);
            if (options.wantEtag) {
                etag = EtagOf(stored);
            }
        }
        return true;
    });
    switch (refusal) {
        case Refusal::None:
            for (const auto& written : plan.written) {
                replies_.Invalidate(written);
            }
            if (plan.echoStored) {
                return Reply(
                    options, [&] { return options.pretty ? Indented(stored) : stored; }, etag);
            }
            return Reply(options, plan.echo, etag);
        case Refusal::Denied:
            return PermissionDenied();
        case Refusal::Full:
            return ErrorReply(507, "The database is full.");
        case Refusal::Stale:
            break;
    }
    auto stale = options.pretty ? JsonReply(412, Json::parse(current), true)
                                : JsonTextReply(412, std::move(current));
    stale.etag = etag;
    return stale;
}

// The text comes as a function, so a silent request gets its 204 without the body ever being
// built.
HttpResponse DatabaseApi::Reply(const RequestOptions& options,
                                const std::function<std::string()>& text, const std::string& etag) {
    HttpResponse response;
    if (!options.silent) {
        response = JsonTextReply(200, text());
    } else {
        response.status = 204;
    }
    response.etag = etag;
    return response;
}

}  // namespace topten::server
