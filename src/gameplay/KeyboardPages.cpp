// KeyboardPages: page switching and key lookup.
#include "gameplay/KeyboardPages.h"

#include "platform/Text.h"
#include "platform/View.h"

namespace topten {

namespace {

constexpr const char* kKeyPrefix = "key_";

// Looks only at direct children of `parent` and compares the whole label, case included; the first
// match in child order wins.
View* KeyLabelled(const View& parent, const std::string& label) {
    for (View* key : parent.Children()) {
        if (key->name.starts_with(kKeyPrefix) && key->text && key->text->text == label) {
            return key;
        }
    }
    return nullptr;
}

}  // namespace

void KeyboardPages::OnEnable() {
    ShowPage(0);
}

void KeyboardPages::ShowPage(std::size_t page) {
    // With no pages at all, even page 0 stops here, so `shownPage_` and the page key stay as they
    // were.
    if (page >= pages.size()) {
        return;
    }
    shownPage_ = page;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetActive(i == page);
    }
    if (pageKey && pageKey->text && page < pageKeyCaptions.size()) {
        pageKey->text->text = pageKeyCaptions[page];
    }
}

void KeyboardPages::TurnPage() {
    // Guards the remainder below against a zero divisor. With two pages, 0 goes to 1, and 1 to 2 %
    // 2 = 0.
    if (!pages.empty()) {
        ShowPage((shownPage_ + 1) % pages.size());
    }
}

std::optional<KeyboardPages::KeyPlace> KeyboardPages::FindKey(const std::string& label) const {
    // Hidden pages are searched too, so the returned page may differ from `shownPage_`.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (View* key = KeyLabelled(*pages[page], label)) {
            return KeyPlace{key, page};
        }
    }
    if (View* key = KeyLabelled(view(), label)) {
        return KeyPlace{key, shownPage_};
    }
    return std::nullopt;
}

std::optional<KeyboardPages::KeyPlace> KeyboardPages::KeyTyping(const std::string& character,
                                                                const std::string& locale) const {
    // The exact label goes first so that "ß" finds its own key before upper-casing can change it;
    // "q" finds none and is retried as "Q".
    if (auto exact = FindKey(character)) {
        return exact;
    }
    return FindKey(ToUpper(character, locale));
}

}  // namespace topten
