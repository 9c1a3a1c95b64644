// A reading of the hosted database's rules language, as far as this game's rules file uses it.
#include "RulesReading.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace topten::server::test {

namespace {

using Json = nlohmann::json;
using Bindings = std::map<std::string, std::string>;  // "$node" → the key it met

// The tree as the database keeps it: arrays as objects keyed by index; nulls and empty objects
// are nothing.
Json Normalised(const Json& value) {
    // Scalars come back as they are, null included; it is `add` in the parent's call that drops a
    // null.
    if (!value.is_array() && !value.is_object()) {
        return value;
    }
    Json object = Json::object();
    // The child is normalised before the test for null, so emptiness travels upward: {"a": {"b":
    // null}} loses b, then a, and comes out as null itself.
    const auto add = [&](const std::string& key, const Json& child) {
        auto kept = Normalised(child);
        if (!kept.is_null()) {
            object[key] = std::move(kept);
        }
    };
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index is taken before nulls are dropped, so gaps keep their place: ["x", null,
            // "y"] becomes {"0": "x", "2": "y"}.
            add(std::to_string(i), value[i]);
        }
    } else {
        for (const auto& [key, child] : value.items()) {
            add(key, child);
        }
    }
    return object.empty() ? Json() : object;
}

// Null stands for a missing key and for a parent that has no children, so lookups can be chained
// without checks. An array counts as childless here, which is why trees are normalised first.
Json ChildOf(const Json& node, const std::string& key) {
    if (!node.is_object()) {
        return nullptr;
    }
    const auto found = node.find(key);
    return found == node.end() ? Json() : *found;
}

// The node `depth` keys down `keys`.
Json NodeAt(const Json& tree, const NodeKeys& keys, std::size_t depth) {
    Json node = tree;
    // Stops early once the path runs out of data. `depth` must not exceed the number of keys;
    // depth 0 gives the whole tree.
    for (std::size_t i = 0; i < depth && !node.is_null(); ++i) {
        node = ChildOf(node, keys[i]);
    }
    return node;
}

// Works on its own copy of the tree and applies the changes in order, so a later one lands on top
// of an earlier one. The tree must already be normalised: an array on the way would be replaced by
// an empty object and its elements lost.
Json Written(Json tree, const std::vector<NodeChange>& changes) {
    for (const auto& change : changes) {
        Json* node = &tree;
        for (const auto& key : change.keys) {
            // A scalar or null on the way gives way to an object: writing a/b where a is 5 leaves
            // {"a": {"b": …}}.
            if (!node->is_object()) {
                *node = Json::object();
            }
            node = &(*node)[key];
        }
        *node = change.value;
    }
    // A change to null is a removal. Normalising again drops that null, and also any parents it
    // emptied or that the walk above created just to reach it.
    return Normalised(tree);
}

// What an expression sees: `auth`, `data`, `newData` and the wildcards bound on the way down.
struct Scope {
    Json auth;  // {"uid": …}, or null when signed out
    // The stored node at the depth of the rule being judged, not at the end of the request's path.
    Json data;
    // The same node after the write; for a read it equals `data`.
    Json newData;
    Bindings bindings;
};

// A value of an expression: plain JSON, a snapshot of a node (null when it has no data), or the
// error a mismatch of types gives, which makes the rule fail.
struct Value {
    enum class Kind { Plain, Snapshot, Error } kind = Kind::Plain;
    Json json;
};

Value Plain(Json json) {
    return {Value::Kind::Plain, std::move(json)};
}
Value Snapshot(Json json) {
    return {Value::Kind::Snapshot, std::move(json)};
}
Value Error() {
    return {Value::Kind::Error, nullptr};
}

// Strict: only a plain boolean true counts. The number 1, the text "true", a snapshot and an error
// are all not true.
bool IsTrue(const Value& value) {
    return value.kind == Value::Kind::Plain && value.json == true;
}

bool IsNumber(const Value& value) {
    return value.kind == Value::Kind::Plain && value.json.is_number();
}

// Recursive descent, evaluating as it parses; both sides of && and || are read, and a side that
// is not needed cannot fail the rule.
class Expression {
  public:
    // Keeps a view of the text and a reference to the scope, so both must outlive the expression.
    Expression(std::string_view text, const Scope& scope) : text_(text), scope_(scope) {}

    bool Holds() {
        const auto value = Or();
        SkipSpace();
        if (pos_ != text_.size()) {
            Fail("text after the expression");
        }
        return IsTrue(value);
    }

  private:
    // The entry to the grammar, with the loosest binding; each level calls the next tighter one,
    // down to Primary. Without a `||` or `&&` the operand passes through unchanged, which lets
    // lists, strings and numbers serve as method arguments.
    Value Or() {
        auto left = And();
        while (Take("||")) {
            // Read into a variable before the C++ `||`, whose short circuit would otherwise leave
            // the right side's text unread and `pos_` in the wrong place.
            const auto right = And();
            left = Plain(IsTrue(left) || IsTrue(right));
        }
        return left;
    }

    Value And() {
        auto left = Equality();
        while (Take("&&")) {
            const auto right = Equality();
            left = Plain(IsTrue(left) && IsTrue(right));
        }
        return left;
    }

    Value Equality() {
        auto left = Relation();
        for (;;) {
            bool equal = true;
            // The longer token goes first: taking "==" from "===" would leave a stray "=" for the
            // next operand.
            if (Take("===") || Take("==")) {
                equal = true;
            } else if (Take("!==") || Take("!=")) {
                equal = false;
            } else {
                return left;
            }
            const auto right = Relation();
            // Snapshots do not compare; a rule has to call val() first. An error on either side
            // stays an error through the rest of the chain.
            if (left.kind != Value::Kind::Plain || right.kind != Value::Kind::Plain) {
                left = Error();
            } else {
                // One formula serves both operators: for 1 != 2 the sides differ (false) and
                // `equal` is false, so the result is true. Numbers compare by value, so a stored
                // integer 1 equals the literal 1, which is read as a double.
                left = Plain((left.json == right.json) == equal);
            }
        }
    }

    Value Relation() {
        auto left = Sum();
        for (;;) {
            std::string op;
            // Two-character operators come before their one-character prefixes, or ">=" would be
            // taken as ">" with "=" left over.
            for (const char* candidate : {">=", "<=", ">", "<"}) {
                if (Take(candidate)) {
                    op = candidate;
                    break;
                }
            }
            if (op.empty()) {
                return left;
            }
            const auto right = Sum();
            // Tested only after the right side is read, so that parsing goes on past a mismatch. A
            // missing node's val() is null and gives an error here, as does a chain: in 1 < 2 < 3
            // the second comparison meets true, not a number.
            if (!IsNumber(left) || !IsNumber(right)) {
                left = Error();
                continue;
            }
            const double a = left.json.get<double>();
            const double b = right.json.get<double>();
            left = Plain(op == ">=" ? a >= b : op == "<=" ? a <= b : op == ">" ? a > b : a < b);
        }
    }

    Value Sum() {
        auto left = Unary();
        while (Take("+")) {
            const auto right = Unary();
            if (IsNumber(left) && IsNumber(right)) {
                left = Plain(left.json.get<double>() + right.json.get<double>());
            } else if (left.kind == Value::Kind::Plain && right.kind == Value::Kind::Plain &&
                       left.json.is_string() && right.json.is_string()) {
                left = Plain(left.json.get<std::string>() + right.json.get<std::string>());
            } else {
                left = Error();
            }
        }
        return left;
    }

    Value Unary() {
        SkipSpace();
        // Negation binds tighter than any binary operator, so `!data.exists() && x` negates only
        // the call. A "!=" is not mistaken for it.
        if (pos_ < text_.size() && text_[pos_] == '!' && !Peek("!=")) {
            ++pos_;
            const auto operand = Unary();
            // Only booleans can be negated: `!data.val()` on a missing node is an error, not true.
            if (operand.kind != Value::Kind::Plain || !operand.json.is_boolean()) {
                return Error();
            }
            return Plain(!operand.json.get<bool>());
        }
        return Postfix();
    }

    Value Postfix() {
        auto value = Primary();
        // Applies left to right: in `newData.child('a').val()` the first call turns a snapshot
        // into another snapshot, the second turns that into plain JSON.
        while (Take(".")) {
            const auto name = Identifier();
            value = Take("(") ? Call(value, name) : Member(value, name);
        }
        return value;
    }

    Value Member(const Value& of, const std::string& name) {
        if (of.kind != Value::Kind::Plain || !of.json.is_object()) {
            return Error();  // auth.uid signed out among them
        }
        return Plain(ChildOf(of.json, name));
    }

    // The snapshot methods the file uses; `(` is taken.
    Value Call(const Value& of, const std::string& name) {
        // The arguments are read before the receiver is checked, so that even a call on an error
        // leaves `pos_` after the closing bracket.
        std::vector<Value> arguments;
        if (!Take(")")) {
            do {
                arguments.push_back(Or());
            } while (Take(","));
            Expect(")");
        }
        if (of.kind != Value::Kind::Snapshot) {
            return Error();
        }
        const auto& node = of.json;
        if (name == "val" && arguments.empty()) {
            return Plain(node);
        }
        if (name == "exists" && arguments.empty()) {
            // Relies on normalised trees, where an empty object or array has already become null.
            return Plain(!node.is_null());
        }
        if (name == "isNumber" && arguments.empty()) {
            return Plain(node.is_number());
        }
        if (name == "child" && arguments.size() == 1 && arguments[0].json.is_string()) {
            // A missing child is still a snapshot, holding null, so `.child('x').exists()` gives
            // false rather than an error.
            return Snapshot(ChildOf(node, arguments[0].json.get<std::string>()));
        }
        if (name == "hasChildren" && arguments.size() == 1 && arguments[0].json.is_array()) {
            // Each listed key must have data; children beyond the list do not matter.
            for (const auto& key : arguments[0].json) {
                if (!key.is_string() || ChildOf(node, key.get<std::string>()).is_null()) {
                    return Plain(false);
                }
            }
            return Plain(true);
        }
        Fail("a method this reading does not take: " + name);
    }

    Value Primary() {
        SkipSpace();
        if (pos_ >= text_.size()) {
            Fail("an expression ends early");
        }
        const char c = text_[pos_];
        if (Take("(")) {
            auto inner = Or();
            Expect(")");
            return inner;
        }
        if (Take("[")) {
            Json list = Json::array();
            if (!Take("]")) {
                do {
                    // Only the JSON of an element is kept, so an error in a list becomes null,
                    // which hasChildren then answers with false.
                    list.push_back(Or().json);
                } while (Take(","));
                Expect("]");
            }
            return Plain(std::move(list));
        }
        if (c == '\'' || c == '"') {
            // The string runs to the next quote of the same kind, with no escapes. For 'ab'
            // starting at 4, `end` is 7, the text is the two characters from 5, and reading
            // resumes at 8.
            const auto end = text_.find(c, pos_ + 1);
            if (end == std::string_view::npos) {
                Fail("an unclosed string");
            }
            auto text = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return Plain(std::move(text));
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t used = 0;
            // stod reports how many characters it used: on "10 && x" that is 2, which moves `pos_`
            // to the blank.
            const double number = std::stod(std::string(text_.substr(pos_)), &used);
            pos_ += used;
            return Plain(number);
        }
        const auto name = Identifier();
        if (name == "auth") {
            return Plain(scope_.auth);
        }
        if (name == "data") {
            return Snapshot(scope_.data);
        }
        if (name == "newData") {
            return Snapshot(scope_.newData);
        }
        if (name == "null") {
            return Plain(nullptr);
        }
        if (name == "true" || name == "false") {
            return Plain(name == "true");
        }
        // Wildcards keep their `$` in the map, and Identifier accepts it. The bound value is
        // always a string: `$level` bound to "0" does not equal the number 0.
        if (const auto bound = scope_.bindings.find(name); bound != scope_.bindings.end()) {
            return Plain(bound->second);
        }
        Fail("a name this reading does not know: " + name);
    }

    std::string Identifier() {
        SkipSpace();
        const auto start = pos_;
        // The cast matters: isalnum is undefined for negative char values, which bytes beyond
        // ASCII can be.
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                       text_[pos_] == '_' || text_[pos_] == '$')) {
            ++pos_;
        }
        if (pos_ == start) {
            Fail("a name expected");
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    void SkipSpace() {
        // Only the blank is skipped; a tab or line break outside quotes makes the parse throw.
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    // Moves past blanks even when the token is not there, which does no harm as every token may
    // follow blanks.
    bool Peek(std::string_view token) {
        SkipSpace();
        return text_.substr(pos_).starts_with(token);
    }

    bool Take(std::string_view token) {
        if (!Peek(token)) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) {
            Fail("'" + std::string(token) + "' expected");
        }
    }

    // Being noreturn, it can end a function that returns a Value. The exception passes out through
    // MayRead and MayWrite, so an unreadable rule is never taken for a refusal.
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument(what + " at " + std::to_string(pos_) + " in " +
                                    std::string(text_));
    }

    std::string_view text_;
    const Scope& scope_;
    std::size_t pos_ = 0;
};

bool Holds(const Json& rule, const Scope& scope) {
    if (rule.is_boolean()) {
        return rule.get<bool>();
    }
    if (!rule.is_string()) {
        throw std::invalid_argument("a rule that is neither text nor true or false");
    }
    // The temporary string lives until the end of this statement, as the expression's view needs;
    // a named Expression would be left with a dangling view.
    return Expression(rule.get<std::string>(), scope).Holds();
}

// The rule node below `node` for `key`: its own, else a wildcard, which `bindings` then holds.
const Json* RuleChild(const Json& node, const std::string& key, Bindings& bindings) {
    // A key's own rule wins outright: the wildcard beside it is then neither bound nor consulted.
    if (const auto found = node.find(key); found != node.end()) {
        return &*found;
    }
    for (const auto& [name, child] : node.items()) {
        if (name.starts_with('$')) {
            bindings[name] = key;
            return &child;
        }
    }
    return nullptr;
}

// `node` points into the rules, which must outlive it; `depth` is the number of keys used to get
// there.
struct Met {
    const Json* node;
    std::size_t depth;
    Bindings bindings;
};

// The rule nodes from the root down `keys`, as far as the rules reach.
std::vector<Met> Along(const Json& rules, const NodeKeys& keys) {
    // Starts with the root, so the list is never empty and `back()` is valid.
    std::vector<Met> met = {{&rules, 0, {}}};
    for (const auto& key : keys) {
        // Copied per level, so that a rule sees only wildcards bound at or above it. With rules
        // a/$x and keys a, 5, depths 0 and 1 have no bindings and depth 2 has $x as "5".
        auto bindings = met.back().bindings;
        const auto* next = RuleChild(*met.back().node, key, bindings);
        if (next == nullptr) {
            break;
        }
        met.push_back({next, met.back().depth + 1, std::move(bindings)});
    }
    return met;
}

Json AuthOf(const std::string& uid) {
    return uid.empty() ? Json() : Json{{"uid", uid}};
}

// Every `.validate` below the node `keys` names holds where the new tree has data.
bool ValidBelow(const Json& rule, NodeKeys& keys, const Bindings& bindings, const Json& auth,
                const Json& stored, const Json& node) {
    if (!node.is_object()) {
        return true;
    }
    // Walks the data rather than the rules, so a `.validate` for an absent child is not evaluated;
    // a parent has to demand the child itself, as with hasChildren.
    for (const auto& [key, child] : node.items()) {
        auto childBindings = bindings;
        const auto* childRule = RuleChild(rule, key, childBindings);
        // Data that no rule names passes unjudged, along with everything under it.
        if (childRule == nullptr) {
            continue;
        }
        keys.push_back(key);
        const Scope scope{auth, NodeAt(stored, keys, keys.size()), child, childBindings};
        const bool valid =
            (!childRule->contains(".validate") || Holds((*childRule)[".validate"], scope)) &&
            ValidBelow(*childRule, keys, childBindings, auth, stored, child);
        // `keys` is one path shared by the whole recursion, so it is restored before either way
        // out.
        keys.pop_back();
        if (!valid) {
            return false;
        }
    }
    return true;
}

}  // namespace

RulesReading::RulesReading(Json rules) : rules_(std::move(rules)) {}

bool RulesReading::MayRead(const std::string& uid, const NodeKeys& keys, const Json& stored) const {
    const auto tree = Normalised(stored);
    // One `.read` that holds anywhere from the root down is enough; a deeper false cannot take it
    // back, and no rule at all means no.
    for (const auto& met : Along(rules_, keys)) {
        const auto data = NodeAt(tree, keys, met.depth);
        if (met.node->contains(".read") &&
            Holds((*met.node)[".read"], {AuthOf(uid), data, data, met.bindings})) {
            return true;
        }
    }
    return false;
}

bool RulesReading::MayWrite(const std::string& uid, const std::vector<NodeChange>& changes,
                            const Json& stored) const {
    const auto tree = Normalised(stored);
    // All changes are applied before the first is judged, so each rule sees the members of a PATCH
    // together.
    const auto written = Written(tree, changes);
    const auto auth = AuthOf(uid);
    for (const auto& change : changes) {
        const auto met = Along(rules_, change.keys);
        bool granted = false;
        for (const auto& rule : met) {
            const Scope scope{auth, NodeAt(tree, change.keys, rule.depth),
                              NodeAt(written, change.keys, rule.depth), rule.bindings};
            // Once granted, further `.write` rules are skipped, but the loop goes on because the
            // `.validate` rules deeper down must still hold.
            if (!granted && rule.node->contains(".write")) {
                granted = Holds((*rule.node)[".write"], scope);
            }
            // A node the write leaves empty is not validated, so a removal needs only the grant.
            if (!scope.newData.is_null() && rule.node->contains(".validate") &&
                !Holds((*rule.node)[".validate"], scope)) {
                return false;
            }
        }
        if (!granted) {
            return false;
        }
        // Only when the rules reach the changed node itself can they have anything to say below
        // it; if they ended sooner, the loop above has met them all.
        if (met.back().depth == change.keys.size()) {
            // A copy, since ValidBelow pushes and pops on the path it is given.
            auto keys = change.keys;
            if (!ValidBelow(*met.back().node, keys, met.back().bindings, auth, tree,
                            NodeAt(written, keys, keys.size()))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace topten::server::test
