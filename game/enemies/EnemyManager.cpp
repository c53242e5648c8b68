/*
 * Turns the level's rows into hidden enemies and reveals them as the camera reaches them. Placed
 * and summoned enemies both come from CreateEnemy and differ by parent: those under mEnemyParent
 * decide whether the level is cleared, those under EnemyHelper count towards the summon cap. Awake
 * must fill the template map before InitEnemy runs, and CheckEenemy does nothing until SpawnEnemy
 * has set canShowEnemy. Once a check has run through, enemysList is the registry's own list, so
 * Remove changes both.
 */
#include "game/enemies/EnemyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/common/Difficulty.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/enemies/ACTEnemy.h"
#include "game/level/MainCamera.h"

namespace wf {

EnemyManager::EnemyManager() {
  // InvokeRepeating in Start names the method by this string, so both spellings have to stay
  // equal.
  RegisterMethod("CheckEenemy", [this] { CheckEenemy(); });
}

void EnemyManager::Awake() {
  _Instance = this;
  for (const std::string& name : enemyNames) {
    const std::string path = kTemplateFolder + name;
    if (!eng::Prefabs::Exists(path)) throw eng::Fault("no enemy template '" + path + "'");
    if (!enemyPrefabList.emplace(name, path).second)
      throw eng::Fault("the enemy template '" + name + "' is listed twice");
  }
}

void EnemyManager::Start() {
  InvokeRepeating("CheckEenemy", kCheckSeconds, kCheckSeconds);
}

// ---- placing the level's enemies ----

void EnemyManager::InitEnemy() {
  mSpawnDataList = GetSpawnDataList();
  mEnemyParent = &transform();
  SpawnEnemy();
}

EnemyManager::DataList EnemyManager::GetSpawnDataList() const {
  const std::string rows = "/Infos/level" + std::to_string(GameSetting::curLevelId) + "/Info";
  DataList list;
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, rows, false)) {
    auto data = std::make_shared<ACTEnemyData>();
    // The id, written as text, is the key GetEnemy looks up, so a row with an id outside
    // enemyNames faults when it is placed.
    data->enemyId = XmlValue::Int(row, "enemyId");
    // At the difficulty played (Normal: as written).
    data->hp = Difficulty::EnemyHealth(XmlValue::Int(row, "hp"));
    data->atk = Difficulty::EnemyDamage(XmlValue::Int(row, "atk"));
    data->thinkTime = XmlValue::Float(row, "thinkTime");
    data->addMoney = XmlValue::Int(row, "addMoney");
    data->atkRate = XmlValue::Float(row, "atkRate");
    data->skillRate = XmlValue::Float(row, "skillRate");
    data->posX = XmlValue::Float(row, "posX");
    data->posY = XmlValue::Float(row, "posY");
    list.push_back(std::move(data));
  }
  return list;
}

const std::string& EnemyManager::GetEnemy(const std::string& enemyName) const {
  auto found = enemyPrefabList.find(enemyName);
  if (found == enemyPrefabList.end())
    throw eng::Fault("enemy kind " + enemyName + " is not one of the manager's templates");
  return found->second;
}

eng::GameObject& EnemyManager::CreateEnemy(const std::shared_ptr<ACTEnemyData>& row,
                                           eng::Vec3 position, eng::Transform& parent) {
  eng::GameObject& enemy =
      eng::Prefabs::Instantiate(GetEnemy(std::to_string(row->enemyId)), position, {}, &parent);
  if (CharacterManager* registry = CharacterManager::Instance()) registry->AddCharacter(enemy);
  enemy.RequireComponent<ACTEnemy>().SetData(row);
  // Left inactive because CheckEenemy looks for inactive entries of the registry; it does the
  // first showing for summoned enemies too.
  enemy.SetActive(false);
  return enemy;
}

// The rows are placed from a copy; the list is empty afterwards.
void EnemyManager::SpawnEnemy() {
  const DataList rows = mSpawnDataList;
  mSpawnDataList.clear();
  for (const std::shared_ptr<ACTEnemyData>& row : rows)
    CreateEnemy(row, {row->posX, row->posY, 0}, *mEnemyParent);
  canShowEnemy = true;
}

// Summoned enemies hang under EnemyHelper and so do not hold up the clearing. Before InitEnemy the
// parent is null and the answer is false.
bool EnemyManager::EnemyAllDead() {
  return mEnemyParent && mEnemyParent->childCount() == 0 && mSpawnDataList.empty();
}

// ---- showing them ----

// Enemies are only ever shown here, never hidden again; the first showing is their first
// start (fade-in, appearance, cool-down).
void EnemyManager::CheckEenemy() {
  if (!canShowEnemy || !GameSetting::isGame || !mEnemyParent || mEnemyParent->childCount() == 0)
    return;
  CharacterManager* registry = CharacterManager::Instance();
  MainCamera* camera = MainCamera::Instance();
  if (!registry || !camera) return;
  enemysList = registry->ShareEnemyList();
  // The loop walks a copy, because code run by showing an enemy could alter the shared list and
  // invalidate the iteration.
  const CharacterManager::ObjectList entries = *enemysList;
  for (const eng::ObjectRef& entry : entries) {
    eng::GameObject* enemy = entry.get();
    if (!enemy || enemy->activeSelf() || !camera->isCameraShot(enemy->transform())) continue;
    enemy->SetActive(true);
    if (auto* actor = enemy->GetComponent<ACTEnemy>()) {
      eng::log::Event("enemy.show", {{"id", std::to_string(actor->EnemyData().enemyId)}});
    }
  }
}

// ---- summons ----

void EnemyManager::SpawnEnemyOnBoss(int maxCount) {
  // A separate read is needed since SpawnEnemy empties mSpawnDataList. A level with rows is read
  // once, and later summons reuse them.
  if (curSpawnDataList.empty()) {
    curSpawnDataList = GetSpawnDataList();
    EnemyHelper = &eng::GameObject::Create(kHelperName);
  }
  if (!EnemyHelper || curSpawnDataList.empty()) return;  // a level without rows calls no one
  // The count is taken before the new one is added: with maxCount 2, standing counts of 0, 1 and 2
  // pass, so three can stand.
  if (EnemyHelper->transform().childCount() > maxCount) return;
  MainCamera* camera = MainCamera::Instance();
  if (!camera) return;
  const bool left = eng::Random::Range(0, 2) == 1;
  const float x = left ? camera->currentPosLeftPoint().x : camera->currentPosRightPoint().x;
  const float y = eng::Random::Range(GameSetting::BottomPosY, GameSetting::UpPosY);
  // Any row but the last, which is the level's boss (a single row is taken as it is).
  const int rows = static_cast<int>(curSpawnDataList.size());
  // With five rows the bounds are 0 and 4, the upper one excluded, so index 4 is not drawn.
  const std::shared_ptr<ACTEnemyData>& row =
      curSpawnDataList[static_cast<size_t>(eng::Random::Range(0, rows - 1))];
  CreateEnemy(row, {x, y, 0}, EnemyHelper->transform());
  eng::log::Event("summon", {{"id", std::to_string(row->enemyId)}});
}

// ---- removal ----

void EnemyManager::Remove(eng::GameObject& enemy) {
  // For an enemy not on the list nothing is erased, but the listeners are still told the current
  // count, which takes in summoned enemies as well.
  auto found = std::find_if(enemysList->begin(), enemysList->end(),
                            [&](const eng::ObjectRef& entry) { return entry == &enemy; });
  if (found != enemysList->end()) enemysList->erase(found);
  if (!RemoveEnemyHandle.empty())
    RemoveEnemyHandle.Raise(this, "RemoveEnemyHandle", static_cast<int>(enemysList->size()));
}

}  // namespace wf
