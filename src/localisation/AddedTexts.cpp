// AddedTexts: one row per text, one column per language index.
#include "localisation/AddedTexts.h"

#include <array>

#include "localisation/StringTable.h"

namespace topten {

namespace {

struct AddedRow {
    AddedText id;
    // English, Danish, French, German, Russian, Spanish, Swedish, Turkish, Polish, Portuguese,
    // Italian, Dutch.
    std::array<const char*, kLanguageColumns> texts;
};

constexpr AddedRow kRows[] = {
    {AddedText::Quit,
     {"Quit", "Afslut", "Quitter", "Beenden", "Выйти", "Salir", "Avsluta", "Çıkış", "Wyjdź", "Sair",
      "Esci", "Afsluiten"}},
    {AddedText::ReduceMotion,
     {"Reduce motion", "Reducer bevægelse", "Réduire les animations", "Bewegung reduzieren",
      "Меньше движения", "Reducir movimiento", "Minska rörelse", "Hareketi azalt", "Ogranicz ruch",
      "Reduzir movimento", "Riduci movimento", "Beweging beperken"}},
    {AddedText::TextSize,
     {"Text size", "Tekststørrelse", "Taille du texte", "Textgröße", "Размер текста",
      "Tamaño del texto", "Textstorlek", "Metin boyutu", "Rozmiar tekstu", "Tamanho do texto",
      "Dimensione testo", "Tekstgrootte"}},
    {AddedText::TextNormal,
     {"Normal", "Normal", "Normale", "Normal", "Обычный", "Normal", "Normal", "Normal", "Normalny",
      "Normal", "Normale", "Normaal"}},
    {AddedText::TextLarge,
     {"Large", "Stor", "Grande", "Groß", "Крупный", "Grande", "Stor", "Büyük", "Duży", "Grande",
      "Grande", "Groot"}},
};

}  // namespace

const char* AddedTextFor(AddedText id, int languageIndex) {
    for (const AddedRow& row : kRows) {
        if (row.id == id) {
            const bool known = languageIndex >= 0 && languageIndex < kLanguageColumns;
            return row.texts[static_cast<std::size_t>(known ? languageIndex : 0)];
        }
    }
    return "";
}

}  // namespace topten
