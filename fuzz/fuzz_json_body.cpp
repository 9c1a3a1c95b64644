// JSON bodies: the depth count before parsing, the key check, and the leaves the store keeps,
// which the store's writer must write as text that reads as a value of the same leaves. A body
// streamed to the store leaf by leaf must leave the same leaves and echo the same value as the
// parsed one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BodyStream.h"
#include "SubtreeText.h"
#include "Tree.h"
#include "TreePath.h"

namespace {

using topten::server::Json;

struct Leaf {
    std::string path;
    std::string value;
};

void Collect(const Json& value, std::vector<Leaf>& leaves) {
    topten::server::ForEachLeaf(value, "Node", [&](auto path, auto text) {
        leaves.push_back({std::string(path), std::string(text)});
    });
}

// The store's rows, one per leaf path: a leaf written twice without its node cleared between,
// or one below another leaf, is a fault.
class MapSink : public topten::server::LeafSink {
  public:
    void BeginNode(const std::string& path) override {
        rows.erase(path);
        rows.erase(rows.lower_bound(path + "/"), rows.lower_bound(path + "0"));
    }
    void AddLeaf(std::string_view path, std::string_view valueText) override {
        const std::string leaf(path);
        for (auto slash = leaf.find('/'); slash != std::string::npos;
             slash = leaf.find('/', slash + 1)) {
            if (rows.contains(leaf.substr(0, slash))) {
                __builtin_trap();
            }
        }
        if (!rows.emplace(leaf, std::string(valueText)).second) {
            __builtin_trap();
        }
    }
    std::map<std::string, std::string> rows;
};

// Streamed, the body leaves the leaves and echoes the value that parsing it gives.
void CheckStreamed(const std::string& body, const Json& value, const std::vector<Leaf>& leaves) {
    using topten::server::WriteShape;
    const auto survey = topten::server::SurveyBody(body, 1, WriteShape::Replace);
    // A repeated key's leaves are counted too.
    if (!survey.parsed || survey.leaves < leaves.size() || survey.adds != !value.is_null() ||
        survey.object != value.is_object()) {
        __builtin_trap();
    }
    // A key that a later equal key overwrites is still checked, so the survey may refuse more.
    if (survey.check != topten::server::DocumentCheck::Ok) {
        return;
    }
    for (const bool pretty : {false, true}) {
        MapSink sink;
        std::string echo;
        topten::server::SurveyBody(body, 1, WriteShape::Replace, &echo, pretty);
        topten::server::StreamBody(body, "Node", WriteShape::Replace, sink);
        if (Json::parse(echo) != value || sink.rows.size() != leaves.size()) {
            __builtin_trap();
        }
        for (const auto& leaf : leaves) {
            const auto row = sink.rows.find(leaf.path);
            if (row == sink.rows.end() || row->second != leaf.value) {
                __builtin_trap();
            }
        }
    }
}

// The leaves (all below "Node") in the store's rows, one object per path holding keys, each
// object's keys in byte order, and the text the store writes from them.
std::string StoredText(const std::vector<Leaf>& leaves) {
    // Per object path: its keys, each with a leaf's value or nothing for an object.
    std::map<std::string, std::map<std::string, std::optional<std::string>>> objects;
    for (const auto& leaf : leaves) {
        if (leaf.path == "Node") {
            return leaf.value;
        }
        std::string object;
        std::string_view rest = std::string_view(leaf.path).substr(5);
        for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
            const std::string key(rest.substr(0, slash));
            objects[object][key];
            object += "/" + key;
            rest.remove_prefix(slash + 1);
        }
        objects[object][std::string(rest)] = leaf.value;
    }
    if (objects.empty()) {
        return "null";
    }
    std::map<std::string, std::int64_t> ids;
    for (const auto& [path, keys] : objects) {
        ids.emplace(path, static_cast<std::int64_t>(ids.size()) + 1);
    }
    topten::server::SubtreeText subtree;
    for (const auto& [path, keys] : objects) {
        subtree.BeginObject(ids.at(path));
        for (const auto& [key, leafValue] : keys) {
            if (leafValue) {
                subtree.AddLeaf(key, *leafValue);
            } else {
                subtree.AddObject(key, ids.at(path + "/" + key));
            }
        }
    }
    return subtree.Write(ids.at(""));
}

bool SameLeaves(std::vector<Leaf> a, std::vector<Leaf> b) {
    const auto byPath = [](const auto& x, const auto& y) { return x.path < y.path; };
    std::sort(a.begin(), a.end(), byPath);
    std::sort(b.begin(), b.end(), byPath);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.path == y.path && x.value == y.value;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (topten::server::NestingDepth(body) > topten::server::kMaxDepth) {
        return 0;
    }
    const auto value = Json::parse(body, nullptr, false);
    const bool hasNul = body.find('\0') != std::string::npos;
    if (!hasNul &&
        value.is_discarded() !=
            !topten::server::SurveyBody(body, 1, topten::server::WriteShape::Replace).parsed) {
        __builtin_trap();
    }
    if (hasNul || value.is_discarded() ||
        topten::server::CheckDocument(value, 1) != topten::server::DocumentCheck::Ok) {
        return 0;
    }
    std::vector<Leaf> leaves;
    Collect(value, leaves);
    CheckStreamed(body, value, leaves);
    // Filed as the store files them and written back, the leaves read as a value that leaves
    // exactly them again.
    const auto text = StoredText(leaves);
    const auto rebuilt = Json::parse(text);
    if (Json::parse(topten::server::Indented(text)) != rebuilt) {
        __builtin_trap();
    }
    // Indenting keeps the order of the members, so it indents as the serialiser does.
    if (topten::server::Indented(value.dump()) != value.dump(2)) {
        __builtin_trap();
    }
    std::vector<Leaf> again;
    Collect(rebuilt, again);
    if (!SameLeaves(leaves, again)) {
        __builtin_trap();
    }
    (void)topten::server::Shallow(rebuilt);
    return 0;
}
