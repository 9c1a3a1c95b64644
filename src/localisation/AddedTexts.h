// AddedTexts: interface texts the game has beyond the language manager's thirty fields - the
// desktop window's quit row, the accessibility settings, ... - each in all twelve languages, by id;
// every other language index gets English.
#pragma once

namespace topten {

enum class AddedText {
    Quit,
    // The settings' calmer motion and larger text.
    ReduceMotion,
    TextSize,
    TextNormal,
    TextLarge,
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

}  // namespace topten
