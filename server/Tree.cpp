// JSON documents as the store keeps them: checking, flattening, assembling and hashing.
#include "Tree.h"

#include <algorithm>
#include <limits>

#include "Crypto.h"
#include "JsonText.h"
#include "TreePath.h"

namespace topten::server {

namespace {

// The index a key names when it is a canonical decimal number below `limit`.
bool IsIndexBelow(std::string_view key, std::size_t limit) {
    const auto index = ArrayIndex(key);
    return index && *index < limit;
}

void DenseObjectsToArrays(Json& node) {
    if (!node.is_object()) {
        return;
    }
    bool dense = true;
    for (auto& [key, child] : node.items()) {
        DenseObjectsToArrays(child);
        dense = dense && IsIndexBelow(key, node.size());
    }
    if (!dense) {
        return;
    }
    // Keys are unique and all below size(), so every index from 0 is present.
    Json array = Json::array();
    for (std::size_t i = 0; i < node.size(); ++i) {
        array.push_back(std::move(node[std::to_string(i)]));
    }
    node = std::move(array);
}

// The stored text of a leaf back as a value. Plain strings, the bulk of question data, skip the
// JSON parser.
Json ParseScalar(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
        text.find('\\') == std::string_view::npos) {
        return Json(std::string(text.substr(1, text.size() - 2)));
    }
    return Json::parse(text, nullptr, false);
}

}  // namespace

std::size_t NestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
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

void NodeBuilder::Add(std::string_view relativePath, std::string_view valueText) {
    Json* node = &root_;
    std::size_t depth = 0;
    while (!relativePath.empty()) {
        const auto slash = relativePath.find('/');
        const auto key = relativePath.substr(0, slash);
        relativePath =
            slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
        if (depth < open_.size() && open_[depth].key == key) {
            node = open_[depth++].node;
            continue;
        }
        open_.resize(depth);
        if (!node->is_object()) {
            *node = Json::object();
        }
        node = &(*node)[std::string(key)];
        open_.push_back({std::string(key), node});
        ++depth;
    }
    open_.resize(depth);
    *node = ParseScalar(valueText);
}

Json NodeBuilder::Take() {
    open_.clear();
    DenseObjectsToArrays(root_);
    return std::move(root_);
}

Json Shallow(const Json& node) {
    if (!node.is_structured()) {
        return node;
    }
    Json keys = Json::object();
    for (const auto& [key, child] : node.items()) {
        keys[key] = child.is_structured() ? Json(true) : child;
    }
    return keys;
}

std::string EtagOf(std::string_view compactJson) {
    return compactJson == "null" ? "null_etag" : Base64(Sha256(compactJson));
}

void NodeWriter::Add(std::string_view relativePath, std::string_view valueText) {
    if (relativePath.empty()) {
        scalar_ = std::string(valueText);
        return;
    }
    if (open_.empty()) {
        open_.emplace_back();
    }
    // open_[d] holds the leaf's key d - 1 below the node; keep those the leaf shares.
    std::size_t depth = 1;
    std::string_view key;
    while (true) {
        const auto slash = relativePath.find('/');
        key = relativePath.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        relativePath.remove_prefix(slash + 1);
        if (depth < open_.size() && open_[depth].key == key) {
            ++depth;
            continue;
        }
        while (open_.size() > depth) {
            CloseTop();
        }
        open_.emplace_back().key = std::string(key);
        ++depth;
    }
    while (open_.size() > depth) {
        CloseTop();
    }
    AddMember(open_.back(), key, valueText);
}

void NodeWriter::AddMember(Open& object, std::string_view key, std::string_view text) {
    if (object.count++ > 0) {
        object.members += ',';
    }
    AppendQuoted(key, object.members);
    object.members += ':';
    const auto offset = object.members.size();
    object.members += text;
    if (!object.indexed) {
        return;
    }
    if (!IsIndexBelow(key, std::numeric_limits<std::size_t>::max())) {
        object.indexed = false;
        object.slices.clear();
        return;
    }
    object.slices.push_back({std::stoul(std::string(key)), offset, text.size()});
}

void NodeWriter::CloseTop() {
    auto top = std::move(open_.back());
    open_.pop_back();
    // Distinct indices all below the count are exactly 0 … n-1.
    const bool dense =
        top.indexed && std::all_of(top.slices.begin(), top.slices.end(),
                                   [&](const auto& slice) { return slice.index < top.count; });
    std::string text;
    if (dense) {
        std::sort(top.slices.begin(), top.slices.end(),
                  [](const auto& a, const auto& b) { return a.index < b.index; });
        text.reserve(top.members.size());
        text += '[';
        for (const auto& slice : top.slices) {
            text += text.size() > 1 ? "," : "";
            text.append(top.members, slice.offset, slice.length);
        }
        text += ']';
    } else {
        text.reserve(top.members.size() + 2);
        text += '{';
        text += top.members;
        text += '}';
    }
    if (open_.empty()) {
        scalar_ = std::move(text);
        return;
    }
    AddMember(open_.back(), top.key, text);
}

std::string NodeWriter::Take() {
    while (!open_.empty()) {
        CloseTop();
    }
    return scalar_.value_or("null");
}

}  // namespace topten::server
