// KeyboardPages: one on-screen keyboard as the player sees it: a page of letter keys, and on a
// keyboard with more letters than fit a second page behind the page key. A keyboard shown again
// opens on its first page. It also finds the key that types a given label, for automation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace topten {

class View;

class KeyboardPages : public Behaviour {
  public:
    // Scene settings: each page's view with its letter keys, named "key_..."; the page key and
    // its caption on each page (it names the page it turns to). The control keys are the
    // keyboard's own and stay on every page.
    std::vector<View*> pages;
    View* pageKey = nullptr;
    std::vector<std::string> pageKeyCaptions;

    void OnEnable() override;

    void ShowPage(std::size_t page);
    // Turns to the next page, after the last back to the first.
    void TurnPage();
    std::size_t shownPage() const { return shownPage_; }

    struct KeyPlace {
        View* key;
        std::size_t page;
    };
    // The key whose label is exactly `label`: a letter key with its page, or a control key,
    // which is on the shown page.
    std::optional<KeyPlace> FindKey(const std::string& label) const;
    // The key that types one character the player entered: its exact label, else the character
    // upper-cased by `locale`'s rules. None when the keyboard carries no such key, so a physical
    // keyboard types only what the on-screen one could.
    std::optional<KeyPlace> KeyTyping(const std::string& character,
                                      const std::string& locale) const;

  private:
    std::size_t shownPage_ = 0;
};

}  // namespace topten
