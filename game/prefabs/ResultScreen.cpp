// The result screen "Prefabs/UI/UIGameReslut": a dimming backdrop, the lose panel, and the win
// panel with the grade, the three measured values beside their targets, the purse with the clear
// bonus, and the restart and continue buttons. Everything is hidden until the level ends.

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/ui/SceneUi.h"
#include "game/ui/ScoreGrade.h"
#include "game/ui/UIGameReslut.h"
#include "game/ui/UIResultItem.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Color kDimmer{0, 0, 0, 0.6f};
constexpr eng::Color kInk{0.11f, 0.08f, 0.06f, 1};
constexpr eng::Color kSoftInk{0.36f, 0.28f, 0.2f, 1};
constexpr eng::Color kGold{0.86f, 0.58f, 0.08f, 1};
constexpr eng::Color kRowTint{1, 1, 1, 0.35f};
constexpr eng::Color kRed{0.66f, 0.12f, 0.08f, 1};

constexpr eng::Vec2 kWinSize{620, 410};
constexpr eng::Vec2 kLoseSize{470, 300};
constexpr eng::Vec2 kButtonSize{190, 62};
constexpr eng::Vec2 kGradeSize{150, 150};
constexpr eng::Vec2 kRowSize{360, 54};
// With a row width of 360 this spans x -80 to 280 from the panel's centre. The grade picture, 150
// wide at -190, ends at -115, so 35 units stay free between them.
constexpr float kRowsX = 100;  // the rows' centre, right of the grade
constexpr float kFirstRowY = 86;
// Rows are 54 tall, so this step leaves a gap of 8.
constexpr float kRowStep = 62;

// The name becomes the row object's name, the caption is the visible text, and the type tells the
// UIResultItem which value it stands for.
struct Row {
  const char* name;
  const char* caption;
  UIResultItem::ResultItemType type;
};

// The order matters twice: it stacks the rows from the top down, and BuildWinPanel picks the
// screen's field for each row by its index here.
constexpr Row kRows[] = {
    {"comboItem", "Best combo", UIResultItem::ResultItemType::Combo},
    {"timeItem", "Time left", UIResultItem::ResultItemType::Time},
    {"hpItem", "Health left", UIResultItem::ResultItemType::HP},
};

// A handler that calls the live level controller, when there is one.
std::function<void()> OnLevel(void (GameManager::*handler)()) {
  // The instance is looked up at each press, not when the button is built, so the template doesn't
  // depend on a GameManager existing yet. With none, the press does nothing.
  return [handler] {
    if (GameManager* level = GameManager::Instance()) (level->*handler)();
  };
}

// Builds the frame and title shared by both panels. It returns the panel's transform, which
// callers use both as the parent of their parts and to reach the panel's object.
eng::Transform& Panel(eng::Transform& parent, const char* name, eng::Vec2 size,
                      const std::string& title) {
  eng::Image& panel =
      SceneUi::Picture(name, parent, {{0.5f, 0.5f}, {0, 6}, size}, "Sprites/UI/panel");
  // Anchored to the top edge, so the title keeps its distance of 42 from it whatever the panel's
  // height. The width follows the panel: 560 for the win panel, 410 for the lose panel.
  eng::Text& heading =
      SceneUi::Label("title", panel.transform(), {{0.5f, 1}, {0, -42}, {size.x - 60, 48}}, title,
                     34, eng::TextAnchor::MiddleCenter, kInk);
  heading.setBold(true);
  return panel.transform();
}

// Here y is measured up from the panel's bottom edge. The two buttons, 190 wide at -110 and 110,
// span 410 with a gap of 30, which still fits the lose panel's 470.
void Buttons(eng::Transform& panel, float y) {
  SceneUi::Button("btn_restart", panel, {{0.5f, 0}, {-110, y}, kButtonSize}, "Sprites/UI/button",
                  "Restart", OnLevel(&GameManager::OnClick_Restart));
  SceneUi::Button("btn_continue", panel, {{0.5f, 0}, {110, y}, kButtonSize}, "Sprites/UI/button",
                  "Continue", OnLevel(&GameManager::OnGaemResultContinueClick));
}

// One measured value: the star it earns when met, its name, the number, and beside it the
// target with the verdict.
UIResultItem& ResultRow(eng::Transform& panel, const Row& row, float y) {
  eng::GameObject& item = SceneUi::Element(row.name, panel, {{0.5f, 0.5f}, {kRowsX, y}, kRowSize});
  item.AddComponent<eng::Image>("Sprites/UI/slot").SetColor(kRowTint);
  SceneUi::Picture("star_empty", item.transform(), {{0, 0.5f}, {26, 0}, {40, 40}},
                   "Sprites/UI/star_empty");
  // Shares the empty star's centre and is 4 units larger, so it covers that star when shown.
  eng::Image& star = SceneUi::Picture("flame", item.transform(), {{0, 0.5f}, {26, 0}, {44, 44}},
                                      "Sprites/UI/star");
  SceneUi::Label("name", item.transform(), {{0, 0.5f}, {112, 0}, {120, 30}}, row.caption, 19,
                 eng::TextAnchor::MiddleLeft, kInk);
  eng::Text& value = SceneUi::Label("myValue", item.transform(), {{0, 0.5f}, {200, 0}, {84, 40}},
                                    "0", 26, eng::TextAnchor::MiddleRight, kInk);
  value.setBold(true);
  value.setWrap(false);
  // The target and the verdict share the column right of the number, one line above the row's
  // middle and one below.
  eng::Text& target = SceneUi::Label("target", item.transform(), {{0, 0.5f}, {296, 9}, {104, 22}},
                                     "", 14, eng::TextAnchor::MiddleLeft, kSoftInk);
  target.setWrap(false);
  eng::Text& verdict =
      SceneUi::Label("verdict", item.transform(), {{0, 0.5f}, {296, -11}, {104, 20}}, "", 14,
                     eng::TextAnchor::MiddleLeft, kSoftInk);
  verdict.setBold(true);
  // The component finds its parts through these pointers, not by child name, so a new part must be
  // assigned here too.
  auto& component = item.AddComponent<UIResultItem>();
  component.itemType = row.type;
  component.flame = &star.gameObject();
  component.myValue = &value;
  component.target = &target;
  component.verdict = &verdict;
  return component;
}

// "on Easy" or "on Hard" under the grade, or under the lose panel's line.
eng::Text& DifficultyNote(eng::Transform& panel, eng::Vec2 at) {
  eng::Text& note = SceneUi::Label("text_difficulty", panel, {{0.5f, 0.5f}, at, {170, 26}}, "", 19,
                                   eng::TextAnchor::MiddleCenter, kRed);
  note.setBold(true);
  return note;
}

void BuildWinPanel(eng::Transform& root, UIGameReslut& screen) {
  eng::Transform& panel = Panel(root, "winPanel", kWinSize, "Level Cleared!");
  screen.winPanel = &panel.gameObject();
  screen.img_score =
      &SceneUi::Picture("img_score", panel, {{0.5f, 0.5f}, {-190, 40}, kGradeSize}, "");
  SceneUi::Label("grade_caption", panel, {{0.5f, 0.5f}, {-190, -50}, {150, 28}}, "Grade", 20,
                 eng::TextAnchor::MiddleCenter, kSoftInk);
  // Index 0 is the win panel's note; BuildLosePanel fills index 1.
  screen.text_difficulty[0] = &DifficultyNote(panel, {-190, -76});
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // The rows' centres come out at y 86, 24 and -38.
    UIResultItem& item = ResultRow(panel, kRows[i], kFirstRowY - kRowStep * static_cast<float>(i));
    // Binds to the screen's field itself, so the assignment below fills that field. Every index
    // past 1 falls to hpItem: a fourth entry in kRows would overwrite it.
    eng::Ref<UIResultItem>& slot = i == 0   ? screen.comboItem
                                   : i == 1 ? screen.timeItem
                                            : screen.hpItem;
    slot = &item;
  }
  SceneUi::Picture("coin_icon", panel, {{0.5f, 0.5f}, {-40, -110}, {38, 38}},
                   "Sprites/UI/coin_icon");
  eng::Text& coins = SceneUi::Label("text_coin", panel, {{0.5f, 0.5f}, {30, -110}, {90, 36}}, "0",
                                    28, eng::TextAnchor::MiddleLeft, kInk);
  coins.setBold(true);
  screen.text_coin = &coins;
  eng::Text& bonus = SceneUi::Label("text_plusCoin", panel, {{0.5f, 0.5f}, {130, -110}, {90, 36}},
                                    "", 22, eng::TextAnchor::MiddleLeft, kGold);
  bonus.setBold(true);
  screen.text_plusCoin = &bonus;
  Buttons(panel, 52);
}

// Fills only losePanel and the second difficulty note; the grade, rows and coin texts belong to
// the win panel alone.
void BuildLosePanel(eng::Transform& root, UIGameReslut& screen) {
  eng::Transform& panel = Panel(root, "losePanel", kLoseSize, "Defeated");
  screen.losePanel = &panel.gameObject();
  SceneUi::Label("line", panel, {{0.5f, 0.5f}, {0, 20}, {kLoseSize.x - 80, 60}},
                 "Feng has fallen. Rest, train, and come back stronger.", 20,
                 eng::TextAnchor::MiddleCenter, kSoftInk);
  screen.text_difficulty[1] = &DifficultyNote(panel, {0, -22});
  Buttons(panel, 52);
}

void BuildResultScreen(eng::GameObject& root) {
  eng::RectTransform::Of(root).Stretch();
  eng::Image& backdrop = SceneUi::Backdrop("myBg", root.transform(), kDimmer);
  auto& screen = root.AddComponent<UIGameReslut>();
  screen.myBg = &backdrop.gameObject();
  // The array's size sets how many grades are loaded, and each index is cast to a ScoreGrade. The
  // enum's values must therefore count up from 0, and each picture's file name must end in what
  // GradeName returns.
  for (int grade = 0; grade < static_cast<int>(screen.scoreSprites.size()); ++grade) {
    screen.scoreSprites[static_cast<size_t>(grade)] =
        "Sprites/UI/grade_" + std::string(GradeName(static_cast<ScoreGrade>(grade)));
  }
  // A tap beside the panel ends the coin count-up at its total.
  eng::Ref<UIGameReslut> owner(&screen);
  // The listener holds a Ref and checks it at each tap, so it does nothing once the Ref yields
  // null.
  backdrop.gameObject().AddComponent<eng::Button>().onClick.AddListener([owner] {
    if (UIGameReslut* result = owner.get()) result->SkipCoinCount();
  });
  BuildWinPanel(root.transform(), screen);
  BuildLosePanel(root.transform(), screen);
  // Built hidden: the scene's first frame is drawn before any Start has run, and would show
  // both panels over a dark screen for that frame.
  backdrop.gameObject().SetActive(false);
  // The panel pointers are set by the two build calls above, so hiding must come after them. The
  // root itself stays active; only the backdrop and the panels are switched off.
  screen.winPanel->SetActive(false);
  screen.losePanel->SetActive(false);
}

// The constant exists so that its initializer runs at program start-up and registers the builder
// under the template's path.
const bool registered = eng::Prefabs::Register(UIGameReslut::kTemplate, BuildResultScreen);

}  // namespace
}  // namespace wf
