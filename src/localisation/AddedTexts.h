// AddedTexts: interface texts the game has beyond the language manager's thirty fields - the
// desktop window's quit row, the accessibility settings, ... - each in all twelve languages, by id;
// every other language index gets English.
#pragma once

#include <string>

namespace topten {

enum class AddedText {
    Quit,
    // The settings' calmer motion and larger text.
    ReduceMotion,
    TextSize,
    TextNormal,
    TextLarge,
    // What a screen reader names and announces; %1 and %2 stand for numbers or an answer.
    Back,
    Close,
    PreviousPage,
    NextPage,
    Like,
    Dislike,
    HintLetters,  // "Hint: open %1 letters, %2" with the price
    HintRow,      // "Hint: open a row, %1" with the price
    OneCoin,      // "1 coin"
    CoinPrice,    // "%1 coins", any other number
    RowClosed,    // "Row %1, %2 letters, closed"
    RowOpen,      // "Row %1: %2"
    RowOpened,    // "%1: row %2 opened"
    NotAnAnswer,
    LevelComplete,
    CoinsCount,  // "Coins: %1"
    // Progress saved to an e-mail and password, and restored from it.
    SaveProgress,
    RestoreProgress,
    SignOut,
    Email,
    Password,
    RepeatPassword,
    PasswordsDiffer,
    PasswordTooShort,
    WrongLogin,
    EmailTaken,
    NotAnEmail,
    TryLater,
    NoConnection,
    NoSavedProgress,
    ProgressSaved,
    ProgressRestored,
    KeepWhichQuestion,
    KeepSaved,
    KeepThisDevice,
    Cancel,
};

const char* AddedTextFor(AddedText id, int languageIndex);
// The text with %1 and %2 replaced by the two values.
std::string FilledText(AddedText id, int languageIndex, const std::string& first,
                       const std::string& second = "");

}  // namespace topten
