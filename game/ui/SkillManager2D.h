#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/XmlNodeList.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/ui/SkillInfo2D.h"

namespace wf {

// The skill catalogue of a level: the "SkillInfo" document read into records when the play
// scene is created, the skill buttons' icons, and the two flags per skill (bought, loaded)
// written back to the document. The hero reads it through its HeroSkillRecords role.
class SkillManager2D : public eng::Component, public HeroSkillRecords {
 public:
  static constexpr const char* kDocument = "SkillInfo";
  static constexpr const char* kRows = "/Infos/skill";

  // The live manager; nullptr when there is none.
  static SkillManager2D* Instance() { return Instance_.get(); }

  // Becomes the manager and loads the catalogue.
  void Awake() override { InitInstance(); }

  void InitInstance();
  // Reads every "skill" row in document order. A missing or malformed number, or a second row
  // of the same id, is a fault that stops the load there: the skills before it are kept.
  void InitSKillDict();

  // The record of a skill; nullopt when the catalogue has no such id.
  std::optional<SkillInfo2D> GetSkillInfoById(int skillId) const;
  // sprite_skill1 .. 3 for 2001 .. 2003, empty for any other id.
  std::string GetSpriteBySkillId(int id) const override;
  std::string GetEmptySprite() const override { return sprite_skill_null; }
  // "BS" / "LS" of the skill's row in the document: "1" when true, "0" when false.
  void SetSkillBuyState(int skillId, bool isBuy);
  void SetSKillLockState(int skillId, bool isLock);
  // The catalogue's own id list, in document order.
  const std::vector<int>& GetSkillIdList() const { return skillIdList; }

  std::optional<Numbers> GetSkillNumbers(int skillId) const override;
  // A skill marked loaded but never bought stays off its button.
  std::vector<int> GetLoadedSkillIds() const override;

  XmlNodeList skillInfoList;
  std::map<int, SkillInfo2D> dict;
  std::vector<int> skillIdList;
  std::string sprite_skill1 = "Sprites/UI/skill_2001";
  std::string sprite_skill2 = "Sprites/UI/skill_2002";
  std::string sprite_skill3 = "Sprites/UI/skill_2003";
  std::string sprite_skill_null = "Sprites/UI/skill_empty";

 private:
  static inline eng::Ref<SkillManager2D> Instance_;
};

}  // namespace wf
