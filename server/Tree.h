// JSON documents as the store keeps them: checked, flattened to one row per scalar leaf, and
// assembled back into the value a reader sees.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace topten::server {

using Json = nlohmann::json;

enum class DocumentCheck { Ok, BadKey, TooDeep };

// The nesting depth of JSON text, counted without parsing it, so that a hostile body is refused
// before it is built.
std::size_t NestingDepth(std::string_view text);

// Checks every key of a value that is to be stored `depth` keys below the root.
DocumentCheck CheckDocument(const Json& value, std::size_t depth);

// Hands `visit` each leaf of a value stored at `path`: its slash-joined path from the root and
// the compact JSON text of its string, number or boolean. Null, empty objects and empty arrays
// leave none.
void ForEachLeaf(const Json& value, const std::string& path,
                 const std::function<void(std::string_view path, std::string_view text)>& visit);

// Builds a node's value from its leaves, given in path order. Objects keyed densely "0" … "n-1"
// come back as arrays.
class NodeBuilder {
  public:
    // `relativePath` is the leaf's path below the node, "" for a node that is itself a leaf.
    void Add(std::string_view relativePath, std::string_view valueText);
    Json Take();

  private:
    // The objects holding the previous leaf, with their keys: consecutive leaves share most of
    // their path, so each leaf walks down only from where it parts from the one before.
    struct Open {
        std::string key;
        Json* node;
    };

    Json root_;
    std::vector<Open> open_;
};

// Writes a node's compact JSON straight from its leaves, given in path order, without building
// the value: each open object collects its children's text, and on closing becomes an array when
// its keys are exactly "0" … "n-1". Children follow the order of the leaves, so the same stored
// node always gives the same text.
class NodeWriter {
  public:
    // `relativePath` is the leaf's path below the node, "" for a node that is itself a leaf.
    void Add(std::string_view relativePath, std::string_view valueText);
    std::string Take();  // "null" when no leaf came

  private:
    // An object being written: its members so far as `"key":value,…`, and while every key is an
    // index, where each member's value lies, to write it as an array once it closes.
    struct Open {
        std::string key;  // in its parent
        std::string members;
        std::size_t count = 0;
        bool indexed = true;
        struct Slice {
            std::size_t index;
            std::size_t offset;
            std::size_t length;
        };
        std::vector<Slice> slices;
    };

    static void AddMember(Open& object, std::string_view key, std::string_view text);
    void CloseTop();

    std::vector<Open> open_;  // the root first
    std::optional<std::string> scalar_;
};

// The node with each child that is an object or array replaced by true.
Json Shallow(const Json& node);

// Hash of the node's compact JSON as NodeWriter writes it; "null_etag" for a missing node.
std::string EtagOf(std::string_view compactJson);

}  // namespace topten::server
