// RatingQueue: likes and dislikes not yet counted on the server, kept in the data folder
// ("ratingsQueue.json") so a rating made while the service is down, or when the game ends
// before the server counted it, is sent later instead of lost. One entry per rating given,
// oldest first, each known by an id of this run; an entry goes only once its write is
// acknowledged.
#pragma once

#include <string>
#include <vector>

namespace topten {

class Engine;

struct PendingRating {
    bool isPositive = true;
    int gamePack = 0;
    int levelPack = 0;
    int levelNumber = 0;
    std::string languageName;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isPositive", self.isPositive);
        visit("gamePack", self.gamePack);
        visit("levelPack", self.levelPack);
        visit("levelNumber", self.levelNumber);
        visit("languageName", self.languageName);
    }
    bool operator==(const PendingRating&) const = default;
};

class RatingQueue {
  public:
    static constexpr const char* kFileName = "ratingsQueue.json";

    struct Entry {
        int id;
        PendingRating rating;
    };

    // The queue file of the data folder; one that is there but cannot be read is set aside
    // (logged), and when even that fails it is never written over.
    void Load(Engine& engine);
    // The new entry's id.
    int Push(Engine& engine, PendingRating rating);
    void Remove(Engine& engine, int id);
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

  private:
    void Save(Engine& engine) const;

    std::vector<Entry> entries_;
    int nextId_ = 1;
    bool mayWrite_ = true;
};

}  // namespace topten
