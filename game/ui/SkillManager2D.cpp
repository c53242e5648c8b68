/*
 * Loads the skill rows into records keyed by id, with a separate id list that keeps document
 * order. The lookups answer from those records, while the two setters write flags to the document
 * and leave the records as they were loaded.
 */
#include "game/ui/SkillManager2D.h"

#include "engine/core/Fault.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"

namespace wf {
namespace {

const char* Flag(bool on) {
  return on ? "1" : "0";
}

}  // namespace

void SkillManager2D::InitInstance() {
  Instance_ = this;
  InitSKillDict();
}

void SkillManager2D::InitSKillDict() {
  dict.clear();
  skillInfoList = XmlManager::GetXml(kDocument, kRows, false);
  for (const pugi::xml_node& row : skillInfoList) {
    SkillInfo2D info;
    info.ReadAttributes(row);
    // Checked before storing, since the assignment into dict would silently replace the first
    // record of that id.
    if (dict.count(info.id)) {
      throw eng::Fault("skill " + std::to_string(info.id) + " is in the catalogue twice (" +
                       XmlValue::PathOf(row) + ")");
    }
    dict[info.id] = info;
    skillIdList.push_back(info.id);
  }
}

std::optional<SkillInfo2D> SkillManager2D::GetSkillInfoById(int skillId) const {
  auto it = dict.find(skillId);
  if (it == dict.end()) return std::nullopt;
  return it->second;
}

std::optional<HeroSkillRecords::Numbers> SkillManager2D::GetSkillNumbers(int skillId) const {
  auto info = GetSkillInfoById(skillId);
  if (!info) return std::nullopt;
  return Numbers{info->CMV, info->atkPoint, info->CT};
}

std::vector<int> SkillManager2D::GetLoadedSkillIds() const {
  std::vector<int> ids;
  // Walks the id list rather than dict, which sorts by id, so the result keeps document order.
  for (int id : skillIdList) {
    auto it = dict.find(id);
    if (it != dict.end() && it->second.isBought() && it->second.isLoaded()) ids.push_back(id);
  }
  return ids;
}

std::string SkillManager2D::GetSpriteBySkillId(int id) const {
  switch (id) {
    case kSkill1Id:
      return sprite_skill1;
    case kSkill2Id:
      return sprite_skill2;
    case kSkill3Id:
      return sprite_skill3;
    default:
      return {};
  }
}

void SkillManager2D::SetSkillBuyState(int skillId, bool isBuy) {
  XmlManager::SetXml(kDocument, kRows, skillId, "BS", Flag(isBuy));
}

// Despite the parameter's name, true writes LS as 1, which SkillInfo2D::isLoaded reads as loaded,
// not as locked.
void SkillManager2D::SetSKillLockState(int skillId, bool isLock) {
  XmlManager::SetXml(kDocument, kRows, skillId, "LS", Flag(isLock));
}

}  // namespace wf
