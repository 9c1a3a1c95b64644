// The level the gameplay benchmarks play: ten long answers (about 130 closed letters) as level
// 0,0,0 of a one-level document.
#pragma once

#include <string>

#include "data/QuestionsData.h"

namespace topten::bench {

inline QuestionsData TenLongAnswers() {
    Level level;
    level.Question = "The 10 longest rivers of the world";
    for (int i = 0; i < 10; ++i) {
        level.Answers.push_back("RIVER NUMBER " + std::string(8, static_cast<char>('A' + i)));
    }
    QuestionsData questions;
    questions.GamePacks.resize(1);
    questions.GamePacks[0].Packs.resize(1);
    questions.GamePacks[0].Packs[0].Levels = {level};
    return questions;
}

}  // namespace topten::bench
