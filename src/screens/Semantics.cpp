// Semantics: names from labels, symbols and places; announcements from the game's state.
#include "screens/Semantics.h"

#include <algorithm>

#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/WrongAnswerShake.h"
#include "localisation/AddedTexts.h"
#include "localisation/LanguageManager.h"
#include "screens/FocusRing.h"
#include "screens/ScreenManager.h"

namespace topten {

namespace {

// Builds what a screen reader gets: a list of nodes for the views that can be pressed, and spoken
// texts for changes in play. DescribeScene is worked out afresh at each call, and NameOf settles
// each button's name by trying place, own labels, symbol, parent's labels and finally the view's
// name. Announcer instead keeps the last state it saw and speaks only when a frame differs from
// it. Both read the game through GamePlayManager's instance and take their language from the
// stored index.
int Language() {
    return GameDataManager::GetCurrentLangageIndex();
}

// The shown labels of the view and below it, in order, as one line.
void Labels(const View& view, std::string& out) {
    // A hidden view ends the walk here, so shown children under a hidden parent add nothing
    // either.
    if (!view.activeSelf()) {
        return;
    }
    if (view.text) {
        std::string text = view.text->text;
        for (char& c : text) {
            c = c == '\n' ? ' ' : c;
        }
        // Text made only of spaces, underscores and bars, or empty, is a drawing and not a name:
        // "_ _" is left out, while "Play\nnow" is added as "Play now".
        if (text.find_first_not_of(" _|") != std::string::npos) {
            out += (out.empty() ? "" : ", ") + text;
        }
    }
    for (const View* child : view.Children()) {
        Labels(*child, out);
    }
}

// The view's own icon wins; otherwise the first shown direct child with one is used, and deeper
// views are not searched. The pointer leads into the view's icon, so it must not be kept after the
// view changes.
const Icon* SymbolOf(const View& view) {
    if (view.icon) {
        return &*view.icon;
    }
    for (const View* child : view.Children()) {
        if (child->icon && child->activeSelf()) {
            return &*child->icon;
        }
    }
    return nullptr;
}

// Shapes without a spoken name give nullopt, which sends NameOf on to the parent's labels.
// Settings and Store fall back to English words while there is no LanguageManager.
std::optional<std::string> SymbolName(Icon::Shape shape) {
    const LanguageManager* strings = LanguageManager::instance;
    switch (shape) {
        case Icon::Shape::Settings:
            return strings ? strings->settingsText : "Settings";
        case Icon::Shape::Shop:
            return strings ? strings->storeText : "Store";
        case Icon::Shape::Back:
            return AddedTextFor(AddedText::Back, Language());
        case Icon::Shape::Close:
            return AddedTextFor(AddedText::Close, Language());
        case Icon::Shape::Previous:
            return AddedTextFor(AddedText::PreviousPage, Language());
        case Icon::Shape::Next:
            return AddedTextFor(AddedText::NextPage, Language());
        case Icon::Shape::Like:
            return AddedTextFor(AddedText::Like, Language());
        case Icon::Shape::Dislike:
            return AddedTextFor(AddedText::Dislike, Language());
        default:
            return std::nullopt;
    }
}

// The hint buttons and the rows to choose from are named by what they do.
std::string Price(int coins) {
    // Only exactly 1 takes the singular text; any other amount, 0 included, is filled in as a
    // number.
    return coins == 1 ? AddedTextFor(AddedText::OneCoin, Language())
                      : FilledText(AddedText::CoinPrice, Language(), std::to_string(coins));
}

// Hint buttons are recognised by view name, rows by being the very view an AnswerGrid holds as its
// button. Renaming a hint button in the scene therefore loses its spoken name here.
std::optional<std::string> PlaceName(const View& view) {
    const GamePlayManager* game = GamePlayManager::instance;
    if (!game) {
        return std::nullopt;
    }
    if (view.name == "power1Btn" || view.name == "power2Btn") {
        const bool first = view.name == "power1Btn";
        return FilledText(
            AddedText::HintLetters, Language(), first ? "3" : "6",
            Price(first ? GamePlayManager::kPower1Cost : GamePlayManager::kPower2Cost));
    }
    if (view.name == "power3Btn") {
        return FilledText(AddedText::HintRow, Language(), Price(GamePlayManager::kPower3Cost));
    }
    for (std::size_t i = 0; i < game->answersList.size(); ++i) {
        const AnswerGrid& row = *game->answersList[i];
        if (&view == row.button) {
            // Rows are spoken from 1: index 3 with six letters gives "4" and "6".
            return FilledText(AddedText::RowClosed, Language(), std::to_string(i + 1),
                              std::to_string(row.letterList.size()));
        }
    }
    return std::nullopt;
}

std::string NameOf(const View& view) {
    // Place comes first, so that labels inside a hint button or a row cannot replace the
    // description of what it does.
    if (std::optional<std::string> name = PlaceName(view)) {
        return *name;
    }
    std::string labels;
    Labels(view, labels);
    if (!labels.empty()) {
        return labels;
    }
    if (const Icon* symbol = SymbolOf(view)) {
        if (std::optional<std::string> name = SymbolName(symbol->shape)) {
            return *name;
        }
    }
    // `labels` is still empty here, as any text would have returned above. The parent's walk also
    // takes in the view's siblings, which is where a switch finds its wording.
    if (view.parent()) {  // a switch is named by its row's label
        Labels(*view.parent(), labels);
    }
    return labels.empty() ? view.name : labels;
}

}  // namespace

// The heading is added before the buttons and comes from the game, not from a search below `root`.
// Nodes hold plain view pointers and the rectangles of this moment, so the list should be made
// again once the scene changes.
std::vector<SemanticNode> DescribeScene(View& root) {
    std::vector<SemanticNode> nodes;
    const GamePlayManager* game = GamePlayManager::instance;
    if (game && game->questionText && game->questionText->activeInHierarchy() &&
        game->questionText->text) {
        nodes.push_back({SemanticNode::Role::Heading, game->questionText,
                         game->questionText->text->text, ScreenRect(*game->questionText)});
    }
    for (View* view : Pressables(root)) {
        nodes.push_back({SemanticNode::Role::Button, view, NameOf(*view), ScreenRect(*view)});
    }
    return nodes;
}

void Announcer::Start() {
    instance = this;
}

void Announcer::Say(const std::string& text) {
    latest_ = text;
    // The count lets a reader notice the same words said twice, such as two wrong answers in a
    // row.
    ++count_;
}

// The wallet is handled first because the rest returns early when there is no game.
void Announcer::Update() {
    if (const CoinManager* wallet = CoinManager::instance) {
        const int coins = wallet->GetCoinValue();
        // The first amount seen is stored silently, as `coins_` is still empty; later a move from
        // 20 to 18 speaks 18.
        if (coins_ && *coins_ != coins) {
            Say(FilledText(AddedText::CoinsCount, Language(), std::to_string(coins)));
        }
        coins_ = coins;
    }
    const GamePlayManager* game = GamePlayManager::instance;
    if (!game) {
        return;
    }
    std::vector<bool> revealed;
    for (const AnswerGrid* row : game->answersList) {
        revealed.push_back(row->isRevealed);
    }
    // Rows do not close within a level, so fewer open rows than last frame is taken as a new one.
    // Going from two open to one says nothing, even if that one was closed before. A changed row
    // count, as on the first frame with rows, is silent too.
    const bool newLevel = std::count(revealed.begin(), revealed.end(), true) <
                          std::count(revealed_.begin(), revealed_.end(), true);
    if (!newLevel && revealed.size() == revealed_.size()) {
        for (std::size_t i = 0; i < revealed.size(); ++i) {
            if (revealed[i] && !revealed_[i]) {
                Say(FilledText(AddedText::RowOpened, Language(), game->answersList[i]->answer,
                               std::to_string(i + 1)));
            }
        }
    }
    revealed_ = std::move(revealed);
    const bool missed = game->wrongAnswerShake && game->wrongAnswerShake->playing();
    // Speaks only on the frame the shake begins; it has to be seen stopped before the next one is
    // spoken. Level completion below works the same way.
    if (missed && !missed_) {
        Say(AddedTextFor(AddedText::NotAnAnswer, Language()));
    }
    missed_ = missed;
    const bool complete = ScreenManager::instance && ScreenManager::instance->IsLevelCompleteOn();
    if (complete && !complete_) {
        Say(AddedTextFor(AddedText::LevelComplete, Language()));
    }
    complete_ = complete;
}

}  // namespace topten
