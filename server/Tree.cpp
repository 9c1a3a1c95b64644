// JSON documents as the store keeps them: checking, handing over leaf by leaf and hashing.
#include "Tree.h"

#include <algorithm>

#include "Crypto.h"
#include "TreePath.h"

namespace topten::server {

// Examines JSON before it is stored and derives what is stored or answered from it. NestingDepth
// works on raw text, while CheckDocument, ForEachLeaf and Shallow work on the parsed value. The
// first two of those recurse through the whole value, Shallow looks one level down, and EtagOf
// hashes text that is already written.
std::size_t NestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and brackets
                // after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            // The test for a positive depth keeps a stray closing bracket from wrapping the
            // unsigned counter.
            --depth;
        }
    }
    return deepest;
}

DocumentCheck CheckDocument(const Json& value, std::size_t depth) {
    if (!value.is_structured()) {
        // A scalar is a leaf `depth` keys below the root; null stores nothing.
        return value.is_null() || depth <= kMaxDepth ? DocumentCheck::Ok : DocumentCheck::TooDeep;
    }
    for (const auto& [key, child] : value.items()) {
        // For an array, items() yields indices as keys, which need no check. The first failure
        // ends the walk.
        if (value.is_object() && !IsValidKey(key)) {
            return DocumentCheck::BadKey;
        }
        if (const auto check = CheckDocument(child, depth + 1); check != DocumentCheck::Ok) {
            return check;
        }
    }
    return DocumentCheck::Ok;
}

namespace {

// `path` holds the value's own path; each child appends its key and takes it off again.
void VisitLeaves(const Json& value, std::string& path,
                 const std::function<void(std::string_view, std::string_view)>& visit) {
    if (!value.is_structured()) {
        if (!value.is_null()) {
            // The path is a view into the shared buffer and the text a temporary, so `visit` must
            // copy what it wants to keep.
            visit(path, value.dump());
        }
        return;
    }
    const auto length = path.size();
    const auto descend = [&](std::string_view key, const Json& child) {
        if (length > 0) {
            path += '/';
        }
        path += key;
        VisitLeaves(child, path, visit);
        path.resize(length);
    };
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            descend(key, child);
        }
        return;
    }
    // A null element leaves no leaf but still uses its index: [5,null,7] at "x" gives "x/0" and
    // "x/2".
    for (std::size_t i = 0; i < value.size(); ++i) {
        descend(std::to_string(i), value[i]);
    }
}

}  // namespace

void ForEachLeaf(const Json& value, const std::string& path,
                 const std::function<void(std::string_view path, std::string_view text)>& visit) {
    std::string buffer = path;
    VisitLeaves(value, buffer, visit);
}

Json Shallow(const Json& node) {
    if (!node.is_structured()) {
        return node;
    }
    Json keys = Json::object();
    // Arrays come out as objects keyed by index: [7,{"a":1}] becomes {"0":7,"1":true}.
    for (const auto& [key, child] : node.items()) {
        keys[key] = child.is_structured() ? Json(true) : child;
    }
    return keys;
}

std::string EtagOf(std::string_view compactJson) {
    // A stored string "null" carries its quotes in compact JSON, so it is hashed and not taken for
    // a missing node.
    return compactJson == "null" ? "null_etag" : Base64(Sha256(compactJson));
}

}  // namespace topten::server
