// AddedTexts: one row per text, one column per language index.
#include "localisation/AddedTexts.h"

#include <array>
#include <utility>

#include "localisation/StringTable.h"

namespace topten {

namespace {

// Looks up a text by its id and language index, and fills numbers or words into it where it has
// places for them. AddedTextFor finds the row of the id in kRows and takes one column of it;
// FilledText starts from that result and puts its two values in place of the marks "%1" and "%2".
// An unknown language index ends in English and an id without a row in an empty text, so neither
// call reports an error. The table is constant and no state is kept between calls, so they can
// come in any order.
struct AddedRow {
    // The search key. A row is found by this value and not by its place, so the rows need not
    // follow the order of the enum. If two rows carried the same id, the upper one would be used
    // and the lower one never reached.
    AddedText id;
    // English, Danish, French, German, Russian, Spanish, Swedish, Turkish, Polish, Portuguese,
    // Italian, Dutch.
    std::array<const char*, kLanguageColumns> texts;
};

// A new AddedText needs a row here with a text for every language, in the column order given
// above. The compiler does not notice a missing row: the lookup then gives an empty text. It does
// not notice a short row either: with eleven texts the Dutch column would be a null pointer, which
// FilledText must not get. A mark may stand anywhere in a translation, as in "%1 coins" and the
// Polish "monety: %1", but only once per text, since FilledText replaces just the first one it
// finds.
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
    {AddedText::SaveProgress,
     {"Save progress", "Gem fremskridt", "Sauvegarder la progression", "Fortschritt sichern",
      "Сохранить прогресс", "Guardar progreso", "Spara framsteg", "İlerlemeyi kaydet",
      "Zapisz postęp", "Salvar progresso", "Salva progressi", "Voortgang opslaan"}},
    {AddedText::RestoreProgress,
     {"Restore progress", "Gendan fremskridt", "Restaurer la progression",
      "Fortschritt wiederherstellen", "Восстановить прогресс", "Restaurar progreso",
      "Återställ framsteg", "İlerlemeyi geri yükle", "Przywróć postęp", "Restaurar progresso",
      "Ripristina progressi", "Voortgang herstellen"}},
    {AddedText::SignOut,
     {"Sign out", "Log ud", "Se déconnecter", "Abmelden", "Выйти из аккаунта", "Cerrar sesión",
      "Logga ut", "Çıkış yap", "Wyloguj się", "Sair da conta", "Esci dall'account", "Afmelden"}},
    {AddedText::Email,
     {"E-mail", "E-mail", "E-mail", "E-Mail", "Эл. почта", "Correo electrónico", "E-post",
      "E-posta", "E-mail", "E-mail", "E-mail", "E-mail"}},
    {AddedText::Password,
     {"Password", "Adgangskode", "Mot de passe", "Passwort", "Пароль", "Contraseña", "Lösenord",
      "Şifre", "Hasło", "Senha", "Password", "Wachtwoord"}},
    {AddedText::RepeatPassword,
     {"Repeat password", "Gentag adgangskode", "Répéter le mot de passe", "Passwort wiederholen",
      "Повторите пароль", "Repetir contraseña", "Upprepa lösenord", "Şifreyi tekrarla",
      "Powtórz hasło", "Repetir senha", "Ripeti password", "Herhaal wachtwoord"}},
    {AddedText::PasswordsDiffer,
     {"The passwords differ", "Adgangskoderne er forskellige", "Les mots de passe diffèrent",
      "Die Passwörter sind verschieden", "Пароли не совпадают", "Las contraseñas no coinciden",
      "Lösenorden skiljer sig", "Şifreler farklı", "Hasła się różnią", "As senhas são diferentes",
      "Le password sono diverse", "De wachtwoorden verschillen"}},
    {AddedText::PasswordTooShort,
     {"At least 8 characters", "Mindst 8 tegn", "Au moins 8 caractères", "Mindestens 8 Zeichen",
      "Не менее 8 символов", "Al menos 8 caracteres", "Minst 8 tecken", "En az 8 karakter",
      "Co najmniej 8 znaków", "Pelo menos 8 caracteres", "Almeno 8 caratteri",
      "Minstens 8 tekens"}},
    {AddedText::WrongLogin,
     {"Wrong e-mail or password", "Forkert e-mail eller adgangskode",
      "E-mail ou mot de passe incorrect", "Falsche E-Mail oder falsches Passwort",
      "Неверная почта или пароль", "Correo o contraseña incorrectos", "Fel e-post eller lösenord",
      "E-posta veya şifre yanlış", "Błędny e-mail lub hasło", "E-mail ou senha incorretos",
      "E-mail o password errati", "Onjuist e-mailadres of wachtwoord"}},
    {AddedText::EmailTaken,
     {"This e-mail is already in use", "Denne e-mail er allerede i brug",
      "Cet e-mail est déjà utilisé", "Diese E-Mail wird schon verwendet",
      "Эта почта уже используется", "Este correo ya está en uso", "E-postadressen används redan",
      "Bu e-posta zaten kullanılıyor", "Ten e-mail jest już używany", "Este e-mail já está em uso",
      "Questa e-mail è già in uso", "Dit e-mailadres is al in gebruik"}},
    {AddedText::NotAnEmail,
     {"Not an e-mail address", "Ikke en e-mailadresse", "Adresse e-mail non valide",
      "Keine gültige E-Mail-Adresse", "Неверный адрес почты", "Dirección de correo no válida",
      "Inte en e-postadress", "Geçerli bir e-posta değil", "Nieprawidłowy adres e-mail",
      "Endereço de e-mail inválido", "Indirizzo e-mail non valido", "Geen geldig e-mailadres"}},
    {AddedText::TryLater,
     {"Too many attempts; try again later", "For mange forsøg; prøv igen senere",
      "Trop de tentatives ; réessayez plus tard", "Zu viele Versuche; später erneut versuchen",
      "Слишком много попыток; попробуйте позже", "Demasiados intentos; inténtalo más tarde",
      "För många försök; försök igen senare", "Çok fazla deneme; daha sonra tekrar deneyin",
      "Zbyt wiele prób; spróbuj później", "Muitas tentativas; tente mais tarde",
      "Troppi tentativi; riprova più tardi", "Te veel pogingen; probeer het later opnieuw"}},
    {AddedText::NoConnection,
     {"No connection", "Ingen forbindelse", "Pas de connexion", "Keine Verbindung",
      "Нет соединения", "Sin conexión", "Ingen anslutning", "Bağlantı yok", "Brak połączenia",
      "Sem conexão", "Nessuna connessione", "Geen verbinding"}},
    {AddedText::NoSavedProgress,
     {"No saved progress", "Intet gemt fremskridt", "Aucune progression sauvegardée",
      "Kein gesicherter Fortschritt", "Нет сохранённого прогресса", "No hay progreso guardado",
      "Inga sparade framsteg", "Kayıtlı ilerleme yok", "Brak zapisanego postępu",
      "Nenhum progresso salvo", "Nessun progresso salvato", "Geen opgeslagen voortgang"}},
    {AddedText::ProgressSaved,
     {"Progress saved", "Fremskridt gemt", "Progression sauvegardée", "Fortschritt gesichert",
      "Прогресс сохранён", "Progreso guardado", "Framsteg sparade", "İlerleme kaydedildi",
      "Postęp zapisany", "Progresso salvo", "Progressi salvati", "Voortgang opgeslagen"}},
    {AddedText::ProgressRestored,
     {"Progress restored", "Fremskridt gendannet", "Progression restaurée",
      "Fortschritt wiederhergestellt", "Прогресс восстановлен", "Progreso restaurado",
      "Framsteg återställda", "İlerleme geri yüklendi", "Postęp przywrócony",
      "Progresso restaurado", "Progressi ripristinati", "Voortgang hersteld"}},
    {AddedText::KeepWhichQuestion,
     {"This device has progress of its own. Which do you keep?",
      "Denne enhed har sit eget fremskridt. Hvilket vil du beholde?",
      "Cet appareil a sa propre progression. Laquelle garder ?",
      "Dieses Gerät hat eigenen Fortschritt. Welchen behalten?",
      "На этом устройстве есть свой прогресс. Какой оставить?",
      "Este dispositivo tiene su propio progreso. ¿Cuál conservas?",
      "Den här enheten har egna framsteg. Vilka vill du behålla?",
      "Bu cihazın kendi ilerlemesi var. Hangisini tutmak istersiniz?",
      "To urządzenie ma własny postęp. Który zachować?",
      "Este dispositivo tem progresso próprio. Qual deseja manter?",
      "Questo dispositivo ha progressi propri. Quali vuoi tenere?",
      "Dit apparaat heeft eigen voortgang. Welke wil je houden?"}},
    {AddedText::KeepSaved,
     {"The saved progress", "Det gemte fremskridt", "La progression sauvegardée", "Den gesicherten",
      "Сохранённый", "El progreso guardado", "De sparade framstegen", "Kayıtlı ilerleme",
      "Zapisany postęp", "O progresso salvo", "I progressi salvati", "De opgeslagen voortgang"}},
    {AddedText::KeepThisDevice,
     {"This device's progress", "Denne enheds fremskridt", "Celle de cet appareil",
      "Den dieses Geräts", "С этого устройства", "El de este dispositivo",
      "Den här enhetens framsteg", "Bu cihazın ilerlemesi", "Postęp z tego urządzenia",
      "O deste dispositivo", "Quelli di questo dispositivo", "Die van dit apparaat"}},
    {AddedText::Cancel,
     {"Cancel", "Annuller", "Annuler", "Abbrechen", "Отмена", "Cancelar", "Avbryt", "İptal",
      "Anuluj", "Cancelar", "Annulla", "Annuleren"}},
};

}  // namespace

// Goes through the rows until the id matches, then picks the column. The result points to a string
// literal, so it stays valid for the whole run, and the caller neither frees nor changes it. Marks
// such as "%1" are still in it; a text that has them goes through FilledText before it is shown.
const char* AddedTextFor(AddedText id, int languageIndex) {
    // A plain search from the top, by reference so that no row with its array of pointers is
    // copied. Its cost grows with the table, which matters only to a caller that asks very often.
    for (const AddedRow& row : kRows) {
        if (row.id == id) {
            // Both ends are tested while the index is still signed. After the cast below, -1 would
            // be a huge number and the access would run far outside the array. The upper bound is
            // the same constant that sizes the row, so the two cannot drift apart.
            const bool known = languageIndex >= 0 && languageIndex < kLanguageColumns;
            // An unknown index takes column 0, English. For AddedText::Back, index 5 gives
            // "Atrás", while -1 or 40 gives "Back".
            return row.texts[static_cast<std::size_t>(known ? languageIndex : 0)];
        }
    }
    // Reached only when no row has the id, for example after a new enum value was added without
    // its texts. The result is empty and not null, because FilledText builds a std::string from it
    // straight away and a null pointer is not allowed there.
    return "";
}

// Takes the text in the wanted language and replaces the marks one after the other. RowClosed in
// English with "3" and "7" goes from "Row %1, %2 letters, closed" to "Row 3, %2 letters, closed"
// and then to "Row 3, 7 letters, closed". The values go in as they are: numbers must already be
// text, and the choice between OneCoin and CoinPrice for a price is the caller's, as nothing here
// looks at singular or plural.
std::string FilledText(AddedText id, int languageIndex, const std::string& first,
                       const std::string& second) {
    // A copy of its own, since the literals in the table are read-only and must keep their marks
    // for the next call. From here on the language no longer matters.
    std::string text = AddedTextFor(id, languageIndex);
    // Two passes, "%1" first. The second pass searches the text as the first one left it, because
    // the inserted value has moved everything behind it. The pairs hold the addresses of the two
    // parameters, which outlive the loop, so the values are not copied here.
    for (const auto& [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}}) {
        // A mark the text does not have is skipped. HintRow has no "%2", so its second value can
        // stay at the empty default. Without the test, replace would be called with npos as its
        // position and throw std::out_of_range.
        if (const std::size_t at = text.find(mark); at != std::string::npos) {
            // The 2 is the length of a mark, a percent sign and one digit, and not that of the
            // value, which may be longer or shorter. A mark of three characters, such as "%10",
            // would not work: the pass for "%1" would match its beginning and leave the "0"
            // standing.
            text.replace(at, 2, *value);
        }
    }
    // Returned by value, so the caller owns the text and may keep or change it. A text without
    // marks comes back just as it stands in the table, and an id without a row gives an empty
    // string.
    return text;
}

}  // namespace topten
