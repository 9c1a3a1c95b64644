// RatingQueue: likes and dislikes not yet counted on the server, kept in the data folder
// ("ratingsQueue.json") so a rating made while the service is down, or when the game ends
// before the server counted it, is sent later instead of lost. One entry per rating given,
// oldest first; an entry goes only once its write is acknowledged.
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

    // The queue file of the data folder; one that is there but cannot be read is set aside
    // (logged), and when even that fails it is never written over.
    void Load(Engine& engine);
    void Push(Engine& engine, PendingRating rating);
    void PopFront(Engine& engine);
    bool empty() const { return ratings_.empty(); }
    const PendingRating& front() const { return ratings_.front(); }
    std::size_t size() const { return ratings_.size(); }

  private:
    void Save(Engine& engine) const;

    std::vector<PendingRating> ratings_;
    bool mayWrite_ = true;
};

}  // namespace topten
