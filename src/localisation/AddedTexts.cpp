// AddedTexts: one row per text, one column per language index.
#include "localisation/AddedTexts.h"

#include <array>
#include <utility>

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
    {AddedText::Back,
     {"Back", "Tilbage", "Retour", "Zurück", "Назад", "Atrás", "Tillbaka", "Geri", "Wstecz",
      "Voltar", "Indietro", "Terug"}},
    {AddedText::Close,
     {"Close", "Luk", "Fermer", "Schließen", "Закрыть", "Cerrar", "Stäng", "Kapat", "Zamknij",
      "Fechar", "Chiudi", "Sluiten"}},
    {AddedText::PreviousPage,
     {"Previous game", "Forrige spil", "Jeu précédent", "Vorheriges Spiel", "Предыдущая игра",
      "Juego anterior", "Föregående spel", "Önceki oyun", "Poprzednia gra", "Jogo anterior",
      "Gioco precedente", "Vorig spel"}},
    {AddedText::NextPage,
     {"Next game", "Næste spil", "Jeu suivant", "Nächstes Spiel", "Следующая игра",
      "Juego siguiente", "Nästa spel", "Sonraki oyun", "Następna gra", "Próximo jogo",
      "Gioco successivo", "Volgend spel"}},
    {AddedText::Like,
     {"I like it", "Synes godt om", "J'aime", "Gefällt mir", "Нравится", "Me gusta", "Gillar",
      "Beğendim", "Podoba mi się", "Gostei", "Mi piace", "Vind ik leuk"}},
    {AddedText::Dislike,
     {"I don't like it", "Synes ikke om", "Je n'aime pas", "Gefällt mir nicht", "Не нравится",
      "No me gusta", "Gillar inte", "Beğenmedim", "Nie podoba mi się", "Não gostei", "Non mi piace",
      "Vind ik niet leuk"}},
    {AddedText::HintLetters,
     {"Hint: open %1 letters, %2", "Hjælp: åbn %1 bogstaver, %2", "Indice : ouvrir %1 lettres, %2",
      "Tipp: %1 Buchstaben öffnen, %2", "Подсказка: открыть букв: %1, %2",
      "Pista: abrir %1 letras, %2", "Ledtråd: öppna %1 bokstäver, %2", "İpucu: %1 harf aç, %2",
      "Podpowiedź: odkryj liter: %1, %2", "Dica: abrir %1 letras, %2", "Aiuto: apri %1 lettere, %2",
      "Hint: %1 letters openen, %2"}},
    {AddedText::HintRow,
     {"Hint: open a row, %1", "Hjælp: åbn en række, %1", "Indice : ouvrir une ligne, %1",
      "Tipp: eine Zeile öffnen, %1", "Подсказка: открыть строку, %1", "Pista: abrir una fila, %1",
      "Ledtråd: öppna en rad, %1", "İpucu: bir satır aç, %1", "Podpowiedź: odkryj wiersz, %1",
      "Dica: abrir uma linha, %1", "Aiuto: apri una riga, %1", "Hint: een rij openen, %1"}},
    {AddedText::OneCoin,
     {"1 coin", "1 mønt", "1 pièce", "1 Münze", "1 монета", "1 moneda", "1 mynt", "1 altın",
      "1 moneta", "1 moeda", "1 moneta", "1 munt"}},
    {AddedText::CoinPrice,
     {"%1 coins", "%1 mønter", "%1 pièces", "%1 Münzen", "монет: %1", "%1 monedas", "%1 mynt",
      "%1 altın", "monety: %1", "%1 moedas", "%1 monete", "%1 munten"}},
    {AddedText::RowClosed,
     {"Row %1, %2 letters, closed", "Række %1, %2 bogstaver, lukket",
      "Ligne %1, %2 lettres, fermée", "Zeile %1, %2 Buchstaben, verdeckt",
      "Строка %1, букв: %2, закрыта", "Fila %1, %2 letras, cerrada", "Rad %1, %2 bokstäver, stängd",
      "Satır %1, %2 harf, kapalı", "Wiersz %1, liter: %2, zakryty", "Linha %1, %2 letras, fechada",
      "Riga %1, %2 lettere, chiusa", "Rij %1, %2 letters, dicht"}},
    {AddedText::RowOpen,
     {"Row %1: %2", "Række %1: %2", "Ligne %1 : %2", "Zeile %1: %2", "Строка %1: %2", "Fila %1: %2",
      "Rad %1: %2", "Satır %1: %2", "Wiersz %1: %2", "Linha %1: %2", "Riga %1: %2", "Rij %1: %2"}},
    {AddedText::RowOpened,
     {"%1: row %2 opened", "%1: række %2 åbnet", "%1 : ligne %2 ouverte", "%1: Zeile %2 offen",
      "%1: строка %2 открыта", "%1: fila %2 abierta", "%1: rad %2 öppnad", "%1: %2. satır açıldı",
      "%1: wiersz %2 odkryty", "%1: linha %2 aberta", "%1: riga %2 aperta", "%1: rij %2 geopend"}},
    {AddedText::NotAnAnswer,
     {"Not an answer", "Ikke et svar", "Ce n'est pas une réponse", "Keine Antwort",
      "Такого ответа нет", "No es una respuesta", "Inget svar", "Cevap değil",
      "To nie jest odpowiedź", "Não é uma resposta", "Non è una risposta", "Geen antwoord"}},
    {AddedText::LevelComplete,
     {"Level complete", "Niveau fuldført", "Niveau terminé", "Level geschafft", "Уровень пройден",
      "Nivel completado", "Nivå klar", "Seviye tamamlandı", "Poziom ukończony", "Nível concluído",
      "Livello completato", "Level voltooid"}},
    {AddedText::CoinsCount,
     {"Coins: %1", "Mønter: %1", "Pièces : %1", "Münzen: %1", "Монеты: %1", "Monedas: %1",
      "Mynt: %1", "Altın: %1", "Monety: %1", "Moedas: %1", "Monete: %1", "Munten: %1"}},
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

std::string FilledText(AddedText id, int languageIndex, const std::string& first,
                       const std::string& second) {
    std::string text = AddedTextFor(id, languageIndex);
    for (const auto& [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) {
            text.replace(at, 2, *value);
        }
    }
    return text;
}

}  // namespace topten
