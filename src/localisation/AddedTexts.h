// AddedTexts: interface texts the game has beyond the language manager's thirty fields - the
// desktop window's quit row, ... - each in all twelve languages, by id; every other language
// index gets English.
#pragma once

namespace topten {

enum class AddedText { Quit };

const char* AddedTextFor(AddedText id, int languageIndex);

}  // namespace topten
