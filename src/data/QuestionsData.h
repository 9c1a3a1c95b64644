// Question data of one language: games of packs of levels, plus the language's interface words.
// Positions in the arrays are the game, pack and level indices.
#pragma once

#include <string>
#include <vector>

#include "platform/SparseArray.h"

namespace topten {

struct Level {
    std::vector<std::string> Answers;  // row 0 first
    std::string Question;
    std::string ShortQuestion;
    // Other spellings each answer accepts, list i for answer i; optional, and shorter than
    // Answers where the last answers have none.
    SparseArray<std::vector<std::string>> AcceptedAnswers{};

    // The database also keeps a "Ratings" child under each level; it is not part of the record,
    // so it is dropped on reading and never written to the cache.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Answers", self.Answers);
        visit("Question", self.Question);
        visit("ShortQuestion", self.ShortQuestion);
        visit("AcceptedAnswers", self.AcceptedAnswers);
    }
    bool operator==(const Level&) const = default;
};

struct Pack {
    std::vector<Level> Levels;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Levels", self.Levels);
    }
    bool operator==(const Pack&) const = default;
};

struct GamePack {
    std::vector<Pack> Packs;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Packs", self.Packs);
    }
    bool operator==(const GamePack&) const = default;
};

// Interface words in the document's language; carried and cached with it, shown nowhere.
struct StaticDataValues {
    std::string Coins;
    std::string Game;
    std::string GameName;
    std::string Language;
    std::string Music;
    std::string Next;
    std::string Play;
    std::string Settings;
    std::string Sound;
    std::string Store;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Coins", self.Coins);
        visit("Game", self.Game);
        visit("GameName", self.GameName);
        visit("Language", self.Language);
        visit("Music", self.Music);
        visit("Next", self.Next);
        visit("Play", self.Play);
        visit("Settings", self.Settings);
        visit("Sound", self.Sound);
        visit("Store", self.Store);
    }
    bool operator==(const StaticDataValues&) const = default;
};

struct QuestionsData {
    std::vector<GamePack> GamePacks;
    std::string languageName;  // carried with the document; the game does not read it
    StaticDataValues staticDataValues;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("GamePacks", self.GamePacks);
        visit("languageName", self.languageName);
        visit("staticDataValues", self.staticDataValues);
    }
    bool operator==(const QuestionsData&) const = default;
};

}  // namespace topten
