// JSON documents as the store keeps them: checked, handed over leaf by leaf, and hashed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

// The node with each child that is an object or array replaced by true.
Json Shallow(const Json& node);

// Hash of the node's compact JSON as the store writes it; "null_etag" for a missing node.
std::string EtagOf(std::string_view compactJson);

}  // namespace topten::server
