// The string table: every short and message cell of every language, the fall-back column for
// indices outside 0-11, and the long rows filled in every language.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/GameDataManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"

namespace topten {
namespace {

// Checks the texts a LanguageManager holds after it starts with a given language index. Each table
// row pairs a pointer to one of its string members with the thirteen texts expected there, so a
// single loop can compare them all through the pointer. The fixture keeps one engine per test and
// replaces the manager in its view tree for each index. Longer texts are not in the table; the
// second test checks them by rule instead. A row needs all thirteen cells, because std::array
// would leave missing ones null and a string cannot be compared with a null pointer.
struct Row {
    std::string LanguageManager::*field;
    std::array<const char*, 13> cells;  // languages 0-11, then the fall-back
};

// clang-format off
const Row kRows[] = {
    {&LanguageManager::playText,
     {"Play", "Løb", "Jouer", "Spielen", "Играть", "Jugar", "Spela", "Oyna", "Grać", "Jogar", "Gioca", "Spelen", "Play"}},
    {&LanguageManager::packText,
     {"Pack", "Pakke", "Pack", "Pack", "Пакет", "Paquete", "Packa", "Paketi", "Pakiet", "Pacote", "Pacchetto", "Pack", "Pack"}},
    {&LanguageManager::gameText,
     {"Game", "Spil", "Jeu", "Spiel", "Игра", "Juego", "Spel", "oyun", "Gra", "Game", "Gioco", "Spel", "Game"}},
    {&LanguageManager::gameNameText,
     {"TOP 10", "TOP 10", "TOP 10", "TOP 10", "Топ 10", "TOP 10", "Topp 10", "En iyi 10", "TOP 10", "10 Principais", "TOP 10", "TOP 10", "TOP 10"}},
    {&LanguageManager::nextText,
     {"Next", "Næste", "Suivant", "Nächster", "Следующий", "Siguiente", "Nästa", "Sonraki", "Kolejny", "Próximo", "Prossimo", "Volgende", "Next"}},
    {&LanguageManager::settingsText,
     {"Settings", "Indstillinger", "Paramètres", "Einstellungen", "настройки", "Configuraciones", "inställningar", "Ayarlar", "Ustawienia", "Configurações", "Impostazioni", "Instellingen", "Settings"}},
    {&LanguageManager::musicText,
     {"Music", "musik", "Musique", "Musik", "Музыка", "Música", "Musik", "Müzik", "Muzyka", "Música", "Musica", "Muziek", "Music"}},
    {&LanguageManager::soundText,
     {"Sound", "Lyd", "Son", "Klang", "Звук", "Sonido", "Ljud", "Ses", "Dźwięk", "Som", "Suono", "Geluid", "Sound"}},
    {&LanguageManager::languagesText,
     {"Languages", "Sprog", "Langue", " Sprache", "Язык", "Idiomas", "Språk", "Diller", "Języki", "Língua", "Lingua", "Taal", "Languages"}},
    {&LanguageManager::storeText,
     {"Store", "butik", "Boutique", "Store", "Магазин", "Tienda", "Shop", "mağaza", "Sklep", "Loja", "Negozio", "Winkel", "Store"}},
    {&LanguageManager::coinsText,
     {"Coins", "mønter", "Pièces", "Münzen", "монет", "Monedas", "Mynt", "madeni para", "Monety", "Moedas", "Monete", "Munten", "Coins"}},
    {&LanguageManager::collectCoins,
     {"Collect 2\nCoins", "Saml 2\nmønter", "Obtenir 2\npièces", "Sammle 2\nMünzen", "Соберите 2\nмонеты", "Colecciona 2\nMonedas", "Hämta 2\nMynt", "2 Altın\ntopla", "Zbierz 2\nmonety", "Colete 2\nMoedas", "Raccogli 2\nMonete", "Verzamel 2\nMunten", "Collect 2\nCoins"}},
    {&LanguageManager::howToPlay,
     {"How To Play", "Sådan spiller du", "Comment jouer", "Spielanleitung", "Как играть", "Cómo jugar", "Hur man spelar", "Nasıl oynanır", "Jak grać", "Como jogar", "Come giocare", "Hoe te spelen", "How to Play"}},
    {&LanguageManager::watchAd,
     {"Watch Ad", "Se annonce", "Voir l'annonce", "Werbung ansehen", "Смотреть рекламу", "Ver el Anuncio", "Se Reklam", "Reklamı İzle", "Obejrzyj reklamę", "Assistir Anúncio", "Guarda l'Annuncio", "Advertentie bekijken", "Watch Ad"}},
    {&LanguageManager::get2Coins,
     {"Get 2 Coins", "Få 2 mønter", "Obtenir 2 pièces", "2 Münzen erhalten", "Получите 2 монеты", "Consigue 2 Monedas", "Få 2 Mynt", "2 Altın kazanın", "Zdobądź 2 monety", "Coletar 2 Moedas", "Ottieni 2 Monete", "Ontvang 2 Munten", "Get 2 Coins"}},
    {&LanguageManager::yes,
     {"Yes", "Ja", "Oui", "Ja", "да", "Sí", "Ja", "Evet", "tak", "Sim", "Sì", "Ja", "Yes"}},
    {&LanguageManager::no,
     {"No", "Ingen", "Non", "Nein", "Нет", "No", "Nej", "Hayır", "Nie", "Não", "No", "Nee", "No"}},
    {&LanguageManager::ok,
     {"OK", "Okay", "OK", "OK", "ОК", "OK", "OK", "Tamam", "Ok", "OK", "OK", "OK", "OK"}},
    {&LanguageManager::rateText,
     {"Rate this level", "Bedøm dette niveau", "Évaluez ce niveau", "Bewerte dieses Level", "Оцените этот уровень", "Evalúa Este Nivel", "Betygsätt denna nivå", "Bu seviyeye oy verin", "Oceń ten poziom", "Avalie esse nível", "Valuta questo livello", "Beoordeel dit level", "Rate this level"}},
    {&LanguageManager::thanksText,
     {"Thank you for your feedback", "Tak for din feedback.", "Je vous remercie", "Vielen Dank", "Спасибо", "Gracias", "Tack", "Geri bildiriminiz için teşekkür ederiz.", "Dziękujemy za twoją opinię.", "Obrigado", "Grazie", "Dank je", "Thank you for your feedback."}},
    {&LanguageManager::noCoinsMsg,
     {"Not Enough Coins.", "Ingen nok mønter.", "Pas assez de pièces", "Keine ausreichenden Münzen", "Нет достаточно монет", "No hay suficientes monedas", "Inga tillräckligt med mynt", "Yeterli Para Yok.", "Brak wystarczającej ilości monet.", "Sem moedas suficientes", "Non abbastanza monete", "Geen genoeg munten.", "Not Enough Coins"}},
    {&LanguageManager::gameCompletedMsg,
     {"Game Completed", "Spil afsluttet.", "Niveau Terminé", "Level vollständig", "Уровень пройден", "Nivel Completo", "Nivå komplett", "Oyun Tamamlandı.", "Gra zakończona.", "Nível Completo", "Livello Completo", "Level voltooid", "Game Completed."}},
    {&LanguageManager::dailyRwCollTitle,
     {"Daily Reward Collected", "Daglig belønning indsamlet. ", "Récompenses quotidiennes collectées", "Tägliche Belohnung erhalten", "Ежедневно собираемые награды", "Recompensas Diarias Recogidas", "Dagliga Belöningar Hämtade", "Toplanan Günlük Ödül.", "Zebrano codzienną nagrodę.", "Recompensas diárias coletadas", "Premi giornalieri raccolti", "Dagelijkse beloningen verzameld", "Daily Reward Collected"}},
    {&LanguageManager::dailyRwLoadingMsg,
     {"Loading Daily Reward", "Daglig belønning indlæses .", "Chargement des récompenses quotidiennes", "Lädt tägliche Belohnung", "Загрузка ежедневных наград", "Cargando las Recompensas Diarias", "Laddar Dagliga Belöningar", "Günlük Ödül Yükleniyor .", "Ładowanie dziennej nagrody .", "Carregando recompensas diárias", "Caricamento dei premi giornalieri", "Dagelijkse beloningen laden", "Loading Daily Reward"}},
};
// clang-format on

class StringTableTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each one begins with its own engine.
    // GameDataManager is reached through static calls and is therefore reset onto this engine's
    // preferences and device before StartWith stores a language through it.
    StringTableTest() {
        EngineOptions options;
        options.consoleLog = false;
        engine_ = std::make_unique<Engine>(std::move(options));
        GameDataManager::Reset(engine_->prefs(), engine_->device());
    }
    // A language manager started with `languageIndex` stored.
    const LanguageManager& StartWith(int languageIndex) {
        // The manager of the previous call goes first, so one at a time is in the tree. A
        // reference returned earlier must not be used after this; a text needed for longer has to
        // be copied.
        if (view_) {
            view_->Destroy();
        }
        // The index has to be stored before the behaviour is added and started, as it is not
        // passed to the manager directly.
        GameDataManager::SetCurrentLanguageIndex(languageIndex);
        view_ = &engine_->root().AddChild("LanguageManager");
        LanguageManager& manager = view_->AddBehaviour<LanguageManager>();
        // One frame of zero length gives the new behaviour its start without moving time on; the
        // texts are read only after it.
        engine_->Frame(0);
        return manager;
    }

    // Declared before the view pointer, which refers into this engine's tree and owns nothing.
    std::unique_ptr<Engine> engine_;
    // Null until the first StartWith, which is how that call knows there is no earlier view to
    // destroy.
    View* view_ = nullptr;
};

// Walks the table column by column, so each language needs just one manager, whose members are
// then compared with that column. Columns 0 to 11 are language indices; column 12 is reached with
// index 12, the first one past the last language. A negative index is tried separately at the end.
TEST_F(StringTableTest, EveryCellOfEveryLanguageAndTheFallBack) {
    for (int column = 0; column < 13; ++column) {
        const int index = column < 12 ? column : 12;
        const LanguageManager& strings = StartWith(index);
        for (const Row& row : kRows) {
            // The left side reads the member that the row points to: for the first row and column
            // 1 it is playText, expected to be "Løb". The message adds the language, since the
            // values alone do not tell which column failed.
            EXPECT_EQ(strings.*row.field, row.cells[static_cast<std::size_t>(column)])
                << "language " << index;
        }
    }
    // The fall-back is a column of its own and not a copy of English: language 0 has "Thank you
    // for your feedback" without the full stop and "How To Play" with a capital T. These two texts
    // therefore prove that -1 lands in the fall-back and not in column 0.
    const LanguageManager& negative = StartWith(-1);
    EXPECT_EQ(negative.thanksText, "Thank you for your feedback.");
    // This text has no row in the table, so its fall-back wording is pinned here alone.
    EXPECT_EQ(negative.power3Message, "Select a row to reveal answer");
    EXPECT_EQ(negative.howToPlay, "How to Play");
}

// Six texts must be non-empty in all twelve languages, but only the how-to-play text is also
// compared with English. A new long text has to be added to the inner list to be covered.
TEST_F(StringTableTest, EveryLanguageHasATitleAndItsOwnLongTexts) {
    // A copy, not a reference: the loop's first StartWith destroys the manager this text came
    // from.
    const std::string english = StartWith(0).howToPlayMsg;
    for (int index = 0; index < 12; ++index) {
        const LanguageManager& strings = StartWith(index);
        for (const std::string* text :
             {&strings.title1TextData, &strings.title2TextData, &strings.shareMsgStr,
              &strings.power3Message, &strings.dailyRwMsg, &strings.howToPlayMsg}) {
            EXPECT_FALSE(text->empty()) << index;
        }
        // Compares two truth values, so it works both ways: index 0 must equal the English text,
        // and indices 1 to 11 must differ from it. A language whose row was filled with the
        // English text fails here although it is not empty.
        EXPECT_EQ(strings.howToPlayMsg == english, index == 0) << index;
    }
    // Past the last language this long text is the same as the English one, unlike some short
    // texts, whose fall-back differs in case or punctuation.
    EXPECT_EQ(StartWith(12).howToPlayMsg, english);
}

}  // namespace
}  // namespace topten
