// AccessibilityStrings: the table.
#include "localisation/AccessibilityStrings.h"

#include <array>

namespace topten {

namespace {

// Holds the four setting texts of each language and hands out one language's set by reference. The
// row's place is the language index, so index 3 is German, and the row order must not change. The
// size is fixed at 12: a thirteenth row would not compile, while a dropped one would leave a last
// row of null pointers.
constexpr std::array<AccessibilityColumn, 12> kColumns{{
    {"Reduce motion", "Text size", "Normal", "Large"},                   // English
    {"Reducer bevægelse", "Tekststørrelse", "Normal", "Stor"},           // Danish
    {"Réduire les animations", "Taille du texte", "Normale", "Grande"},  // French
    {"Bewegung reduzieren", "Textgröße", "Normal", "Groß"},              // German
    {"Меньше движения", "Размер текста", "Обычный", "Крупный"},          // Russian
    {"Reducir movimiento", "Tamaño del texto", "Normal", "Grande"},      // Spanish
    {"Minska rörelse", "Textstorlek", "Normal", "Stor"},                 // Swedish
    {"Hareketi azalt", "Metin boyutu", "Normal", "Büyük"},               // Turkish
    {"Ogranicz ruch", "Rozmiar tekstu", "Normalny", "Duży"},             // Polish
    {"Reduzir movimento", "Tamanho do texto", "Normal", "Grande"},       // Portuguese
    {"Riduci movimento", "Dimensione testo", "Normale", "Grande"},       // Italian
    {"Beweging beperken", "Tekstgrootte", "Normaal", "Groot"},           // Dutch
}};

}  // namespace

const AccessibilityColumn& AccessibilityColumnFor(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= static_cast<int>(kColumns.size())) {
        // Negative or too large, as with -1 or 12: the English row, so the caller needs no check
        // of its own.
        return kColumns[0];
    }
    // The reference points into constant data and stays valid for the whole run.
    return kColumns[static_cast<std::size_t>(languageIndex)];
}

}  // namespace topten
