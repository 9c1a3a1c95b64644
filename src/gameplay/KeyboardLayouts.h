// KeyboardLayouts: the letters of the eight on-screen keyboards and which language uses which.
// Plain constant data with no game code around it, so the content linter reads the same letters
// the player sees and can tell a content author which answer letters no key types.
//   kKeyboardLayouts[k]     - keyboard k: one or two pages of three letter rows, blank-separated
//   KeyboardForLanguage(i)  - the keyboard of language index i (anything unknown: keyboard 0)
// Every keyboard also has the control keys the scene adds around the letters: "delete" at the
// end of the third row, "clear" and the space key on a fourth row, and on a two-page keyboard a
// key at the start of the third row that turns to the other page.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace topten {

struct KeyboardLayout {
    std::string_view name;  // for the page key and messages
    // Rows of key labels, each label one character, separated by single blanks. An empty first
    // row means the page does not exist.
    std::array<std::array<std::string_view, 3>, 2> pages;
    // The page key's caption on each page: it names the page it turns to.
    std::array<std::string_view, 2> pageKeyCaptions{"ÀÉ", "ABC"};
};

inline constexpr std::size_t kKeyboardCount = 8;

inline constexpr std::array<KeyboardLayout, kKeyboardCount> kKeyboardLayouts{{
    // 0: English, and Polish, Portuguese, Italian and Dutch with their letters on page two.
    {"Latin",
     {{{"Q W E R T Y U I O P", "A S D F G H J K L", "Z X C V B N M"},
       {"À Á Â Ã Ä Ą Ç Ć È É Ê Ë", "Ę Ì Í Î Ï Ł Ñ Ń Ò Ó Ô Õ", "Ö Ś Ù Ú Û Ü Ź Ż"}}}},
    // 1: French (AZERTY), accents on page two.
    {"French",
     {{{"A Z E R T Y U I O P", "Q S D F G H J K L M", "W X C V B N"},
       {"À Â Æ Ç É È Ê Ë", "Î Ï Ô Œ Ù Û Ü Ÿ", ""}}}},
    // 2: German (QWERTZ).
    {"German", {{{"Q W E R T Z U I O P Ü", "A S D F G H J K L Ö Ä", "Y X C V B N M ß"}, {}}}},
    // 3: Swedish.
    {"Swedish", {{{"Q W E R T Y U I O P Å", "A S D F G H J K L Ö Ä", "Z X C V B N M É"}, {}}}},
    // 4: Danish.
    {"Danish", {{{"Q W E R T Y U I O P Å", "A S D F G H J K L Æ Ø", "Z X C V B N M É"}, {}}}},
    // 5: Spanish, accented vowels on page two.
    {"Spanish",
     {{{"Q W E R T Y U I O P", "A S D F G H J K L Ñ", "Z X C V B N M"},
       {"Á É Í Ó Ú Ü Ç", "", ""}}}},
    // 6: Turkish (Q layout: I and İ are two keys).
    {"Turkish", {{{"Q W E R T Y U I O P Ğ Ü", "A S D F G H J K L Ş İ", "Z X C V B N M Ö Ç"}, {}}}},
    // 7: Russian (ЙЦУКЕН).
    {"Russian",
     {{{"Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю Ё"}, {}}}},
}};

// Language indices 1 to 7 have a keyboard of their own; every other index, the base language
// and the four languages written with its letters share keyboard 0.
constexpr int KeyboardForLanguage(int languageIndex) {
    constexpr std::array<int, 8> kByLanguage{0, 4, 1, 2, 7, 5, 3, 6};
    return languageIndex >= 1 && languageIndex <= 7 ? kByLanguage[languageIndex] : 0;
}

constexpr bool HasSecondPage(const KeyboardLayout& layout) {
    return !layout.pages[1][0].empty();
}

// Calls `each(label)` for every key label of one row, left to right.
template <class Each>
constexpr void ForEachLabel(std::string_view row, Each&& each) {
    while (!row.empty()) {
        const std::size_t blank = row.find(' ');
        each(row.substr(0, blank));
        row = blank == std::string_view::npos ? std::string_view{} : row.substr(blank + 1);
    }
}

// Calls `each(label)` for every letter key of the keyboard, page by page, row by row.
template <class Each>
constexpr void ForEachLetterKey(const KeyboardLayout& layout, Each&& each) {
    for (const auto& page : layout.pages) {
        for (std::string_view row : page) {
            ForEachLabel(row, each);
        }
    }
}

}  // namespace topten
