#include "game/ui/UIGameReslut.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Difficulty.h"
#include "game/common/GameSetting.h"
#include "game/common/HeroInfo.h"
#include "game/common/PlayHud.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/hero/ACTHeroData.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/TimeManager.h"
#include "game/ui/ScoreRule.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIResultItem.h"

namespace wf {
namespace {

constexpr const char* kMapInfo = "MapInfo";
constexpr const char* kRows = "/Infos/Info";
// Beside a level's stored grade: the difficulty it was won at, when not Normal.
constexpr const char* kScoreDifficulty = "scoreDifficulty";
constexpr eng::Color kMetInk{0.2f, 0.55f, 0.16f, 1};
constexpr eng::Color kMissedInk{0.72f, 0.14f, 0.1f, 1};

constexpr float kPanelPopFrom = 0.7f;
constexpr float kPanelPopSeconds = 0.35f;
constexpr float kStampFrom = 2.4f;  // the grade letter is stamped onto the panel
constexpr float kStampDelay = 0.35f;
constexpr float kStampSeconds = 0.3f;

void Show(const eng::ObjectRef& object, bool show) {
  if (object) object->SetActive(show);
}

// Grows from a little smaller to full size, on unscaled time (the level may end in slow motion).
void PopIn(eng::Transform& t, float from, float seconds, float delay) {
  t.setLocalScale({from, from, 1});
  eng::TweenShortcuts::Scale(t, 1, seconds)
      ->SetEase(eng::Ease::OutBack)
      .SetDelay(delay)
      .SetUpdate(true);
}

void ShowItemObject(const eng::Ref<UIResultItem>& item, bool show) {
  if (item) item->gameObject().SetActive(show);
}

// The least whole number of seconds (or points) that meets a share of `start`.
int Needed(int start, int percent) {
  const std::int64_t product = std::int64_t{start} * percent;
  return static_cast<int>(product <= 0 ? 0 : (product + 99) / 100);
}

// The share of `start` that `remain` is, in whole percent rounded down: it meets a target
// exactly when it reaches the target's percent.
int PercentOf(int remain, int start) {
  if (start <= 0) return 0;
  return static_cast<int>(std::int64_t{100} * remain / start);
}

}  // namespace

void UIGameReslut::Awake() {
  ReadTargets();
}

// Every row's level id is read on the way; the last row of the level gives the targets.
void UIGameReslut::ReadTargets() {
  levelId_ = GameSetting::curLevelId;
  for (const pugi::xml_node& row : XmlManager::GetXml(kMapInfo, kRows, false)) {
    if (XmlValue::Int(row, "levelId") != levelId_) continue;
    scoreInfo = ScoreInfo{};
    scoreInfo.standardCombo = XmlValue::Int(row, "combo");
    scoreInfo.startTime = XmlValue::Int(row, "time");
    writtenTime_ = scoreInfo.startTime;
    savedDifficulty_ = row.attribute(kScoreDifficulty).value();
    scoreInfo.pctTime = XmlValue::Int(row, "pctTime");
    scoreInfo.pctHP = XmlValue::Int(row, "pctHp");
    orignalScore = static_cast<ScoreGrade>(XmlValue::Int(row, "score"));
  }
}

void UIGameReslut::Start() {
  Show(myBg, false);
  Show(winPanel, false);
  Show(losePanel, false);
  for (const eng::Ref<UIResultItem>& item : {comboItem, timeItem, hpItem}) {
    if (item) Show(item->flame, false);
  }
}

void UIGameReslut::OnRelut() {
  GameManager* level = GameManager::Instance();
  if (level) {
    level->myJoystick.ResolveIfMissing();
    if (level->myJoystick) level->myJoystick->SetEnable(false);
  }
  Show(myBg, true);
  HideCornerButtons();
  ShowDifficulty();
  const GameState state = level ? level->gameState : GameState::Gaming;
  if (state == GameState::Failed) {
    ShowLose();
  } else if (state == GameState::Wined) {
    ShowWin();
  }
}

// The level is over: the knapsack and the pause have nothing left to act on, and their buttons
// would only sit dimmed above the panels.
void UIGameReslut::HideCornerButtons() {
  for (const char* path : {PlayHud::kShopButtonPath, PlayHud::kPauseButtonPath}) {
    if (eng::GameObject* button = PlayHud::Find(path)) button->SetActive(false);
  }
}

void UIGameReslut::ShowLose() {
  Show(losePanel, true);
  if (losePanel) PopIn(losePanel->transform(), kPanelPopFrom, kPanelPopSeconds, 0);
  for (const eng::Ref<UIResultItem>& item : {comboItem, timeItem, hpItem}) {
    ShowItemObject(item, false);
  }
}

void UIGameReslut::ShowWin() {
  MeasureRun();
  accountScoreInfo = ScoreRule::Account(scoreInfo);
  graded_ = true;
  if (img_score) {
    img_score->SetSpriteName(scoreSprites[static_cast<size_t>(accountScoreInfo.scoreGrade)]);
  }
  ShowItems();
  SaveXML();
  Show(winPanel, true);
  if (winPanel) PopIn(winPanel->transform(), kPanelPopFrom, kPanelPopSeconds, 0);
  if (img_score) PopIn(img_score->transform(), kStampFrom, kStampSeconds, kStampDelay);
  if (GameManager* level = GameManager::Instance()) ShowCoins(level->myMoney);
  AddCoin(kClearBonus[static_cast<size_t>(accountScoreInfo.scoreGrade)]);
}

void UIGameReslut::ShowDifficulty() {
  const std::string note = Difficulty::PlayedNormal() ? "" : "on " + Difficulty::Played().name;
  for (const eng::Ref<eng::Text>& label : text_difficulty) {
    if (label) label->setText(note);
  }
}

void UIGameReslut::MeasureRun() {
  // The time target counts against the time the level gave at the difficulty played.
  scoreInfo.startTime = Difficulty::LevelTime(writtenTime_);
  if (UICombo* combo = UICombo::Instance()) scoreInfo.myCombo = combo->GetMaxCombo();
  if (TimeManager* timer = TimeManager::Instance()) scoreInfo.remainTime = timer->GetTime();
  CharacterManager* registry = CharacterManager::Instance();
  if (ACTHeroData* hero = registry ? registry->currentHeroData.get() : nullptr) {
    scoreInfo.remainHP = hero->GetHP();
    if (hero->heroInfo) scoreInfo.startHP = hero->heroInfo->startHp;
  }
}

void UIGameReslut::ShowItems() {
  const ScoreInfo& run = scoreInfo;
  const ScoreInfo& result = accountScoreInfo;
  ShowItem(comboItem.get(), run.myCombo, "of " + std::to_string(run.standardCombo),
           result.isComboPass);
  ShowItem(timeItem.get(), run.remainTime,
           "of " + std::to_string(Needed(run.startTime, run.pctTime)) + " s", result.isTimePass);
  ShowItem(hpItem.get(), run.remainHP,
           std::to_string(PercentOf(run.remainHP, run.startHP)) + " % of " +
               std::to_string(run.pctHP) + " %",
           result.isHPPass);
}

void UIGameReslut::ShowItem(UIResultItem* item, int value, const std::string& target, bool passed) {
  if (!item) return;
  item->gameObject().SetActive(true);
  if (item->myValue) item->myValue->setText(std::to_string(value));
  if (item->target) item->target->setText(target);
  if (item->verdict) {
    item->verdict->setText(passed ? "met" : "missed");
    item->verdict->SetColor(passed ? kMetInk : kMissedInk);
  }
  Show(item->flame, passed);
}

// Only a better (lower) grade is written. A grade won on Easy or Hard notes it; a Normal one
// clears a note left by an earlier grade (and adds none where there was none).
void UIGameReslut::SaveXML() {
  if (accountScoreInfo.scoreGrade >= orignalScore) return;
  XmlManager::SetXml(kMapInfo, kRows, "levelId", levelId_, "score",
                     std::to_string(static_cast<int>(accountScoreInfo.scoreGrade)));
  const std::string played = Difficulty::PlayedNormal() ? "" : Difficulty::Played().name;
  if (played != savedDifficulty_) {
    XmlManager::SetXml(kMapInfo, kRows, "levelId", levelId_, kScoreDifficulty, played);
    savedDifficulty_ = played;
  }
}

std::optional<LevelResultScreen::Grade> UIGameReslut::GetGrade() const {
  if (!graded_) return std::nullopt;
  return Grade{std::string(GradeName(accountScoreInfo.scoreGrade)), scoreInfo.myCombo,
               scoreInfo.remainTime, scoreInfo.remainHP};
}

// ---- the coin count-up ----

void UIGameReslut::AddCoin(int coinCount) {
  isSkin = false;
  if (!coinsCredited_) {
    allCount = coinCount <= 0 ? kDefaultCoins : coinCount;
    // Credited (and saved) before anything else can fail, so the coins are never lost.
    if (GameManager* level = GameManager::Instance()) {
      level->AddMoney(allCount);
      level->SaveMyMoneyToXml();
    }
    coinsCredited_ = true;
    if (text_plusCoin) text_plusCoin->setText("+" + std::to_string(allCount));
    const std::string shown = text_coin ? text_coin->text() : "0";
    std::optional<std::int32_t> start = XmlValue::ParseInt(shown);
    if (!start) throw eng::Fault("the coin total shows '" + shown + "', not a number");
    startCount = *start;
  }
  // Every call counts up from the start again.
  curCount = 0;
  ShowCoins(startCount);
  StopRoutine(countUp_);
  countUp_ = StartRoutine(CountUp(allCount));
}

eng::Routine UIGameReslut::CountUp(int coinCount) {
  // One coin per step, the whole count-up in about a second (a step lasts at least a frame).
  while (curCount < coinCount && !isSkin) {
    co_await eng::WaitSeconds(1.0f / static_cast<float>(coinCount));
    if (curCount >= coinCount || isSkin) break;
    ++curCount;
    ShowCoins(startCount + curCount);
  }
}

void UIGameReslut::SkipCoinCount() {
  if (!coinsCredited_ || isSkin) return;
  isSkin = true;
  curCount = allCount;
  ShowCoins(startCount + allCount);
}

void UIGameReslut::ShowCoins(int shown) {
  if (text_coin) text_coin->setText(std::to_string(shown));
}

}  // namespace wf
