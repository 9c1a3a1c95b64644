// An object's subtree gathered from the store and written as compact JSON.
#include "SubtreeText.h"

#include "JsonText.h"

namespace topten::server {

void SubtreeText::BeginObject(std::int64_t id) {
    current_ = id;
    objects_[id] = {rows_.size(), rows_.size()};
}

void SubtreeText::AddLeaf(std::string_view key, std::string_view valueText) {
    rows_.push_back({-1, static_cast<std::uint32_t>(arena_.size()),
                     static_cast<std::uint32_t>(key.size()),
                     static_cast<std::uint32_t>(valueText.size())});
    arena_ += key;
    arena_ += valueText;
    objects_[current_].second = rows_.size();
}

void SubtreeText::AddObject(std::string_view key, std::int64_t id) {
    rows_.push_back(
        {id, static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(key.size()), 0});
    arena_ += key;
    objects_[current_].second = rows_.size();
}

std::string SubtreeText::Write(std::int64_t id) const {
    std::string out;
    out.reserve(arena_.size() + rows_.size() * 4);
    WriteObject(id, out);
    return out;
}

std::string_view SubtreeText::Key(const Row& row) const {
    return std::string_view(arena_).substr(row.offset, row.keyLength);
}

void SubtreeText::WriteValue(const Row& row, std::string& out) const {
    if (row.object < 0) {
        out.append(arena_, row.offset + row.keyLength, row.valueLength);
    } else {
        WriteObject(row.object, out);
    }
}

void SubtreeText::WriteObject(std::int64_t id, std::string& out) const {
    const auto found = objects_.find(id);
    if (found == objects_.end()) {
        out += "{}";
        return;
    }
    const auto [begin, end] = found->second;
    const auto count = end - begin;
    // Distinct keys that are all indices below the count are exactly 0 … n-1.
    std::vector<const Row*> byIndex(count);
    bool dense = count > 0;
    for (std::size_t i = begin; i < end && dense; ++i) {
        const auto index = ArrayIndex(Key(rows_[i]));
        dense = index && *index < count;
        if (dense) {
            byIndex[*index] = &rows_[i];
        }
    }
    if (dense) {
        out += '[';
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) {
                out += ',';
            }
            WriteValue(*byIndex[i], out);
        }
        out += ']';
        return;
    }
    out += '{';
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) {
            out += ',';
        }
        AppendQuoted(Key(rows_[i]), out);
        out += ':';
        WriteValue(rows_[i], out);
    }
    out += '}';
}

}  // namespace topten::server
