// An object's whole subtree as the store reads it, one object's keys at a time, and its compact
// JSON. Gathered first and written after, so that an object's keys are all known before it is
// written: one whose keys are exactly "0" … "n-1" is written as an array in index order, any
// other in the keys' byte order.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace topten::server {

class SubtreeText {
  public:
    // The keys added next belong to object `id`, given in byte order.
    void BeginObject(std::int64_t id);
    void AddLeaf(std::string_view key, std::string_view valueText);
    void AddObject(std::string_view key, std::int64_t id);

    // The compact JSON of object `id`; "{}" when none of its keys came.
    std::string Write(std::int64_t id) const;

  private:
    // A key with, right after it in its chunk, a leaf's value text or an object's id.
    struct Row {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t valueLength;
        std::uint16_t keyLength;
        bool object;
    };

    // Copies `key` and `tail` side by side into the chunks and files the row.
    void Add(std::string_view key, std::string_view tail, bool object);
    void WriteObject(std::int64_t id, std::string& out) const;
    std::string_view Key(const Row& row) const;
    void WriteValue(const Row& row, std::string& out) const;

    // Chunks of text and a deque of rows grow without copying what they hold, so a big node
    // never has its rows twice in memory.
    std::vector<std::string> chunks_;
    std::size_t textBytes_ = 0;
    std::deque<Row> rows_;
    // Each object's rows, as [begin, end).
    std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>> objects_;
    std::int64_t current_ = 0;
};

}  // namespace topten::server
