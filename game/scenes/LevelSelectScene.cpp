/*
 * Turns the kStages table into columns of level buttons and hands them to a UISelectPanel.
 * BuildScreen walks the table; BuildStage makes a UIStage for each row and BuildLevelButton adds a
 * UILevel to it for each level. One counter runs through all the columns, so a level's index
 * depends on the rows before its own. The widgets the panel needs travel from BuildScreen to
 * WirePanel in a SelectScreen.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayEffectSound.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UILevel.h"
#include "game/ui/UISelectPanel.h"
#include "game/ui/UIStage.h"

// The level select: the Training Yard and the four stages side by side, each a column with its
// head icon, its name and its level buttons; the challenge button under them.
namespace wf {
namespace {

using Place = SceneUi::Place;

// The levels field sets both how many buttons a column gets and how many indices it uses up, so
// changing it shifts the index of each level in the later columns.
struct StageColumn {
  const char* name;
  int levels;
};
// The stages of the level list, in its order: 13 levels.
constexpr std::array<StageColumn, 5> kStages{{
    {"Training Yard", 1},
    {"Bamboo Valley", 3},
    {"River Port", 3},
    {"Mountain Temple", 3},
    {"Lotus Palace", 3},
}};
// 854 / 5 gives 170.8 per column, which leaves about 20 between neighbouring tiles of 150. A sixth
// stage would bring the column down to about 142, narrower than a tile.
constexpr float kColumnWidth = 854.0f / kStages.size();
constexpr float kHeadY = -112;  // from the top
constexpr float kNameY = -174;
constexpr float kFirstTileY = -222;
// Tiles are 62 high, so a step of 68 leaves 6 between them. The third tile of a column is centred
// at -222 - 2 * 68 = -358.
constexpr float kTileStep = 68;
constexpr eng::Vec2 kTile{150, 62};
constexpr eng::Vec2 kHead{92, 92};
constexpr eng::Color kTileName{0.17f, 0.10f, 0.06f, 1};
constexpr eng::Color kLockedName{0.72f, 0.68f, 0.64f, 1};

// The index only names the button object here. The click handler is left empty, and the UILevel
// gets the button, its texts and its pictures as pointers.
void BuildLevelButton(eng::Transform& parent, float x, float y, int index, UIStage& stage) {
  eng::Button& button =
      SceneUi::Button("level_" + std::to_string(index), parent, {{0, 1}, {x, y}, kTile},
                      "Sprites/UI/level_tile", "", [] {});
  // A locked level keeps its full colours: its own picture says it is locked.
  eng::Selectable::ColorBlock colors = button.colors();
  colors.disabled = eng::Color::White();
  // The colour block above is a copy, so the change reaches the button only through this call.
  button.setColors(colors);
  UILevel& level = button.gameObject().AddComponent<UILevel>();
  level.myButton = &button;
  level.look = {"Sprites/UI/level_tile", "Sprites/UI/level_tile_locked", kTileName, kLockedName};
  eng::Text& name = SceneUi::Label("name", button.transform(), {{0.5f, 0.5f}, {0, 3}, {128, 48}},
                                   "", 14, eng::TextAnchor::MiddleCenter, kTileName);
  name.setLineSpacing(0.9f);
  level.myName = &name;
  level.myLock = &SceneUi::Picture("lock", button.transform(), {{1, 1}, {-8, -10}, {22, 28}},
                                   "Sprites/UI/lock");
  level.myScore = &SceneUi::Picture("score", button.transform(), {{1, 1}, {-9, -10}, {22, 22}},
                                    "Sprites/UI/star");
  // Levels are added from the top of the column down, so their order in the stage matches their
  // order on screen.
  stage.levels.push_back(&level);
}

// Takes its level indices from nextLevel and leaves it at the first index of the following stage:
// stage 0 uses 0, stage 1 uses 1 to 3, and stage 4 uses 10 to 12. The 0.5 puts x in the middle of
// the column, 85.4 for the first and 768.6 for the last.
UIStage& BuildStage(eng::Transform& ui, int index, const StageColumn& column, int& nextLevel) {
  const float x = kColumnWidth * (static_cast<float>(index) + 0.5f);
  eng::GameObject& root = SceneUi::Layer("stage_" + std::to_string(index), ui);
  UIStage& stage = root.AddComponent<UIStage>();
  stage.headIcon = &SceneUi::Picture("head", root.transform(), {{0, 1}, {x, kHeadY}, kHead}, "");
  MenuWidgets::Heading("name", root.transform(), {{0, 1}, {x, kNameY}, {kColumnWidth, 24}},
                       column.name, 16);
  for (int i = 0; i < column.levels; ++i) {
    BuildLevelButton(root.transform(), x, kFirstTileY - kTileStep * static_cast<float>(i),
                     nextLevel++, stage);
  }
  return stage;
}

// What the panel is wired to.
struct SelectScreen {
  // These are plain pointers to components that belong to the scene's objects; the struct owns
  // none of them.
  std::vector<UIStage*> stages;
  eng::Button* challenge = nullptr;
  eng::Button* more = nullptr;
};

SelectScreen BuildScreen(eng::Transform& ui) {
  SelectScreen screen;
  int nextLevel = 0;
  // The stages must be built in table order, because nextLevel carries over from one to the next.
  for (size_t i = 0; i < kStages.size(); ++i) {
    screen.stages.push_back(&BuildStage(ui, static_cast<int>(i), kStages[i], nextLevel));
  }
  screen.challenge = &MenuWidgets::Button("btn_challenge", ui, {{0.5f, 0}, {0, 44}, {240, 72}},
                                          "Challenge", [] {});
  screen.more =
      &MenuWidgets::Button("btn_more", ui, {{1, 0}, {-100, 40}, {160, 54}}, "More Games", [] {});
  // Back carries its whole action here, so it is not passed on in the SelectScreen as the two
  // buttons above are.
  MenuWidgets::Button("btn_back", ui, {{0, 0}, {100, 40}, {160, 54}}, "Back",
                      [] { eng::Scenes::Load(GameSetting::level_mainMenu); });
  return screen;
}

void WirePanel(eng::GameObject& root, const SelectScreen& screen) {
  UISelectPanel& panel = root.AddComponent<UISelectPanel>();
  // Makes head_0 to head_4, one for each stage, in the same order as myStages below.
  for (int i = 0; i < static_cast<int>(kStages.size()); ++i) {
    panel.headSprites.push_back("Sprites/UI/head_" + std::to_string(i));
  }
  // The order fixes the indices: grade_S is 0 and grade_D is 4.
  for (const char* grade : {"S", "A", "B", "C", "D"}) {
    panel.scoreSprites.push_back(std::string("Sprites/UI/grade_") + grade);
  }
  for (UIStage* stage : screen.stages) panel.myStages.push_back(stage);
  panel.btn_challenge = screen.challenge;
  panel.btn_more = screen.more;
  eng::AudioSource& music = root.AddComponent<eng::AudioSource>();
  PlayEffectSound::Attach(music, AudioType::Music);
  panel.bgmSource = &music;
}

}  // namespace

void BuildLevelSelect() {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  MenuWidgets::Backdrop(ui.transform(), 0.55f);
  MenuWidgets::Heading("title", ui.transform(), {{0.5f, 1}, {0, -34}, {600, 44}},
                       "Choose your road", 30);
  // The buttons first, awake and listening; the panel is wired before it wakes and binds them.
  const SelectScreen screen = BuildScreen(ui.transform());
  // The lambda refers to the local screen, so it has to run before this function returns.
  eng::Prefabs::Build("SelectPanel", [&screen](eng::GameObject& root) { WirePanel(root, screen); });
}

namespace {
// Initializing this constant registers the scene. BuildLevelSelect itself stays outside the
// unnamed namespaces because MenuScenes.h declares it.
const bool registered =
    eng::Scenes::Register(GameSetting::level_select, "select", BuildLevelSelect);
}  // namespace

}  // namespace wf
