// GameSelectionScreenLayout: six pages of a card with the game's number and a 4 x 5 grid of pack
// buttons (five columns of four in landscape: GameSelectionOrientation); a pack reads passed
// (green, tick), current (orange, play) or locked (a pale face in a grey frame, a dark padlock
// and a grey number: a slot still closed, not a button to press).
#include "scene/GameSelectionScreenLayout.h"

#include <string>
#include <vector>

#include "platform/ScrollView.h"
#include "scene/CanvasScaler.h"
#include "scene/GameSelectionOrientation.h"
#include "scene/SceneLook.h"
#include "screens/GameSelectionScreen.h"
#include "screens/PackUi.h"
#include "screens/PageIndicator.h"
#include "screens/SwipeMenu.h"

namespace topten {

namespace {

// Builds the game selection screen from the outside in: a centred column, a viewport with one page
// per game, and a bar of dots and arrows. Each page registers its pack group with the
// GameSelectionScreen and each dot its highlight with the PageIndicator, both in game order, so a
// position in either list is the game's index. A tap on a pack goes to OpenSelectedPack, while the
// arrows go to the SwipeMenu, which is given the same scrollbar as the ScrollView. The pages are
// filled before the scroll view is applied, and the finished screen is switched off last.
constexpr int kGames = 6;
constexpr int kPacks = 20;
constexpr int kColumns = 4;
// The division has to come out even, as 20 / 4 = 5 does. With 22 packs it would still give 5, and
// pack 20 would land on row 5 at height 1 - 5.5 / 5 = -0.1, below the group.
constexpr int kRows = kPacks / kColumns;
constexpr float kPagesTop = 170, kPagesBottom = 200;
constexpr float kPackSize = 176;
constexpr float kDot = 30;

// A page shows its card only while its game's pack group is shown, so the pages of games the
// data lacks stay empty.
class PageLook : public Behaviour {
  public:
    View* card = nullptr;
    View* group = nullptr;
    // Reads the group's own flag, since the group lies inside the card being switched. The
    // behaviour sits on the page, the card's parent, so hiding the card does not switch off the
    // view that carries this check.
    void Update() override { card->SetActive(group->activeSelf()); }
};

// The number is white on the green and orange faces and grey on the pale face of a locked pack.
class PackNumberLook : public Behaviour {
  public:
    View* lockedSign = nullptr;
    void Update() override {
        view().text->color = lockedSign->activeSelf() ? look::kMuted : look::kWhite;
    }
};

std::string Indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

void BuildPackButton(View& group, int k) {
    const int column = k % kColumns, row = k / kColumns;
    View& pack = AddAt(group, Indexed("packBtn", k),
                       {(static_cast<float>(column) + 0.5f) / kColumns,
                        1 - (static_cast<float>(row) + 0.5f) / kRows},
                       {0, 0}, {kPackSize, kPackSize});
    Paint(pack, look::kMuted, look::kCardRadius, true);
    pack.button.emplace();
    pack.AddBehaviour<PressFeedback>();
    pack.AddBehaviour<PackUi>();

    View& passed = AddStretched(pack, "passedSign");
    Paint(passed, look::kGo, look::kCardRadius);
    View& tick = AddIcon(passed, "tickIcon", Icon::Shape::Tick, look::kWhite, 46);
    tick.anchorMin = tick.anchorMax = {0.5f, 0};
    tick.localPosition = {0, 34, 0};

    View& current = AddStretched(pack, "currentSign");
    Paint(current, look::kAccent, look::kCardRadius);
    View& play =
        AddIcon(current, "playIcon", Icon::Shape::Play, look::ReadableOn(look::kAccent), 44);
    play.anchorMin = play.anchorMax = {0.5f, 0};
    play.localPosition = {0, 34, 0};

    View& locked = AddStretched(pack, "lockedSign");
    Paint(locked, look::kRow, look::kCardRadius);
    AddEdge(locked, look::kCardRadius);
    View& padlock = AddIcon(locked, "lockIcon", Icon::Shape::Lock, look::kInk, 44);
    padlock.anchorMin = padlock.anchorMax = {0.5f, 0};
    padlock.localPosition = {0, 34, 0};

    View& number = AddBand(pack, "packNumber", 12, 60);  // above the sign
    TextLabel& label = Write(number, std::to_string(k + 1), look::kDisplay, 64, look::kWhite);
    label.bold = true;
    label.margin = 12;
    number.AddBehaviour<PackNumberLook>().lockedSign = &locked;
}

void BuildPage(View& pages, int i, GameSelectionScreen& screen) {
    View& page = pages.AddChild(Indexed("page", i));
    page.size = {0, 0};
    View& card = AddStretched(page, "card", {60, 0});
    Paint(card, look::kPanel, look::kCardRadius);
    View& badge = AddTopAnchored(card, "gameBadge", 36, {120, 120});
    Paint(badge, look::kBackground, 60);
    TextLabel& number = Write(AddStretched(badge, "gameNumber"), std::to_string(i + 1),
                              look::kDisplay, 64, look::kCoin);
    number.bold = true;
    number.margin = 14;
    View& group = AddBand(card, Indexed("packGroups", i), 190, 30);
    group.size.x = -40;
    for (int k = 0; k < kPacks; ++k) {
        BuildPackButton(group, k);
    }
    PageLook& look = page.AddBehaviour<PageLook>();
    look.card = &card;
    look.group = &group;
    screen.packGroups.push_back(&group);
}

// A pack opens from the page in view. The neighbouring pages peek in beside the card on a screen
// on its side, and a tap on one of their packs turns to that page instead, since a pack opens in
// the game in view.
void AimPackTaps(const std::vector<View*>& packGroups, GameSelectionScreen& screen,
                 SwipeMenu& menu) {
    for (std::size_t game = 0; game < packGroups.size(); ++game) {
        for (int k = 0; k < kPacks; ++k) {
            View& pack = packGroups[game]->ChildAt(static_cast<std::size_t>(k));
            pack.button->onClick = [&screen, &menu, page = static_cast<int>(game), k] {
                if (page == menu.currentPage) {
                    screen.OpenSelectedPack(k);
                } else if (page > menu.currentPage) {
                    menu.MoveNext();
                } else {
                    menu.MovePrev();
                }
            };
        }
    }
}

PageIndicator& BuildDots(View& controls) {
    // The dots of the games in the data, centred together.
    View& dots = AddStretched(controls, "pageIndicator", {280, 0});
    dots.layout.emplace();
    dots.layout->spacing = kDot;
    PageIndicator& indicator = dots.AddBehaviour<PageIndicator>();
    for (int i = 0; i < kGames; ++i) {
        View& dot = AddAt(dots, Indexed("dot", i), {0.5f, 0.5f}, {0, 0}, {kDot, kDot});
        Paint(dot, look::kMuted, kDot / 2);
        // The negative inset makes the highlight larger than its dot: 30 + 14 = 44 across, hence
        // the radius of 22 that keeps it round.
        View& highlight = AddStretched(dot, Indexed("pageHighlight", i), {-14, -14});
        Paint(highlight, look::kCoin, (kDot + 14) / 2);
        highlight.SetActive(i == 0);
        indicator.pages.push_back(&highlight);
    }
    return indicator;
}

}  // namespace

GameSelectionScreen& BuildGameSelectionScreen(View& parent) {
    View& screen = AddStretched(parent, "GameSelectionScreen");
    View& column = screen.AddChild("column");
    CenterColumn& centred = column.AddBehaviour<CenterColumn>();
    centred.Fit();
    GameSelectionScreen& games = screen.AddBehaviour<GameSelectionScreen>();
    games.screenId = ScreenManager::ScreenID::GameSelectScreen;

    View& viewport = AddBand(column, "pagesView", kPagesTop, kPagesBottom);
    View& scrollbar = column.AddChild("scrollbar");
    scrollbar.scrollBar.emplace();
    View& pages = AddStretched(viewport, "pages");
    for (int i = 0; i < kGames; ++i) {
        BuildPage(pages, i, games);
    }
    ScrollView& scroll = viewport.AddBehaviour<ScrollView>();
    scroll.content = &pages;
    scroll.scrollbar = &scrollbar;
    scroll.Apply();

    SwipeMenu& menu = pages.AddBehaviour<SwipeMenu>();
    menu.scrollbar = &scrollbar;
    AimPackTaps(games.packGroups, games, menu);
    View& controls = AddBottomAnchored(column, "pageControls", 50, {1000, 120});
    menu.pageIndicator = &BuildDots(controls);
    View& prev = AddIconButton(controls, "prevPageBtn", Icon::Shape::Previous, look::kAccent, 110,
                               [&menu] { menu.MovePrev(); });
    prev.anchorMin = prev.anchorMax = {0, 0.5f};
    prev.localPosition = {70, 0, 0};
    View& next = AddIconButton(controls, "nextPageBtn", Icon::Shape::Next, look::kAccent, 110,
                               [&menu] { menu.MoveNext(); });
    next.anchorMin = next.anchorMax = {1, 0.5f};
    next.localPosition = {-70, 0, 0};
    GameSelectionOrientation& orientation = screen.AddBehaviour<GameSelectionOrientation>();
    orientation.packGroups = games.packGroups;
    orientation.column = &centred;
    orientation.packSize = kPackSize;
    orientation.pagesView = &viewport;
    orientation.card = pages.ChildAt(0).FindChild("card");
    orientation.prevPage = &prev;
    orientation.nextPage = &next;
    screen.SetActive(false);
    return games;
}

}  // namespace topten
