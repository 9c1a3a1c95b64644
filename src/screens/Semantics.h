// Semantics: what a screen reader is told about the scene, in the current language.
//   DescribeScene(root) - every pressable view in reading order with its name (its label, or the
//                         name its symbol or its place gives it: "Settings", "Store", "Back",
//                         "Hint: open 3 letters, 1 coin", "Row 4, 6 letters, closed"), and the
//                         level's question as a heading
//   Announcer           - watches the game and words what changed, for a polite live region:
//                         "Nauru: row 3 opened", "Not an answer", "Coins: 18", "Level complete"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Device.h"
#include "platform/View.h"

namespace topten {

struct SemanticNode {
    enum class Role { Button, Heading };
    Role role = Role::Button;
    View* view = nullptr;
    std::string name;
    Rect rect;  // screen pixels, origin top-left
};

std::vector<SemanticNode> DescribeScene(View& root);

class Announcer : public Behaviour {
  public:
    static inline Announcer* instance = nullptr;

    void Start() override;
    void Update() override;

    // The newest announcement and how many there have been, so a reader speaks each once.
    const std::string& latest() const { return latest_; }
    int count() const { return count_; }

  private:
    void Say(const std::string& text);

    std::string latest_;
    int count_ = 0;
    std::optional<int> coins_;
    std::vector<bool> revealed_;
    bool missed_ = false, complete_ = false;
};

}  // namespace topten
