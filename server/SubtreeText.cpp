// An object's subtree gathered from the store and written as compact JSON.
#include "SubtreeText.h"

#include <algorithm>
#include <cstring>

#include "JsonText.h"

namespace topten::server {

namespace {

// Gathers rows of keys and values, then turns them into JSON on request. BeginObject opens an
// empty range of rows and the Add calls extend it, so an object's keys must all arrive before the
// next BeginObject. A nested object is filed as its id alone, and Write follows those ids
// recursively through the ranges. Rows refer to their text by chunk number and offset.
constexpr std::size_t kChunkBytes = 1 << 20;

}  // namespace

void SubtreeText::BeginObject(std::int64_t id) {
    current_ = id;
    objects_[id] = {rows_.size(), rows_.size()};
}

void SubtreeText::AddLeaf(std::string_view key, std::string_view valueText) {
    Add(key, valueText, false);
}

void SubtreeText::AddObject(std::string_view key, std::int64_t id) {
    // The id is stored as raw bytes where a leaf has its text; WriteValue copies them back with
    // memcpy because they may lie at any alignment.
    char bytes[sizeof id];
    std::memcpy(bytes, &id, sizeof id);
    Add(key, std::string_view(bytes, sizeof bytes), true);
}

void SubtreeText::Add(std::string_view key, std::string_view tail, bool object) {
    const auto size = key.size() + tail.size();
    // A row stays within one chunk, since Key and WriteValue read it as one piece. A row larger
    // than 1 MiB gets a chunk of its own size.
    if (chunks_.empty() || chunks_.back().size() + size > chunks_.back().capacity()) {
        chunks_.emplace_back().reserve(std::max(kChunkBytes, size));
    }
    auto& chunk = chunks_.back();
    rows_.push_back(
        {static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(chunk.size()),
         static_cast<std::uint32_t>(tail.size()), static_cast<std::uint16_t>(key.size()), object});
    chunk += key;
    chunk += tail;
    textBytes_ += size;
    objects_[current_].second = rows_.size();
}

std::string SubtreeText::Write(std::int64_t id) const {
    std::string out;
    out.reserve(textBytes_ + rows_.size() * 4);
    WriteObject(id, out);
    return out;
}

std::string_view SubtreeText::Key(const Row& row) const {
    return std::string_view(chunks_[row.chunk]).substr(row.offset, row.keyLength);
}

void SubtreeText::WriteValue(const Row& row, std::string& out) const {
    const auto tail =
        std::string_view(chunks_[row.chunk]).substr(row.offset + row.keyLength, row.valueLength);
    if (!row.object) {
        out += tail;
        return;
    }
    std::int64_t id = 0;
    std::memcpy(&id, tail.data(), sizeof id);
    WriteObject(id, out);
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
    bool dense = count > 0;
    // Keys "0" and "2" give a count of 2, and index 2 is not below it, so the node stays an
    // object.
    for (std::size_t i = begin; i < end && dense; ++i) {
        const auto index = ArrayIndex(Key(rows_[i]));
        dense = index && *index < count;
    }
    if (dense) {
        // Byte order puts "10" before "2", so with keys "0" to "10" the third row has to move to
        // slot 10.
        std::vector<const Row*> byIndex(count);
        for (std::size_t i = begin; i < end; ++i) {
            byIndex[*ArrayIndex(Key(rows_[i]))] = &rows_[i];
        }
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
