#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Subscription.h"
#include "game/level/LevelCombo.h"

namespace eng {
class Animator;
class AudioClip;
}  // namespace eng

namespace wf {

class ACTHero;
class ACTHeroData;
class ACTHeroSound;
class HeroControl2D;
class SkillEffect;

// The hero's fighting: it turns the player's attack, dodge and skill presses (the combat
// buttons, the keys H, J, U, I, O and a pad playing them) into animation requests, and the hit
// frames of the hero's clips into blows. The clips decide the timing: at their key frames they
// call the Event_ methods below by name, so one press plays one clip and hits when it says.
//
// A normal blow looks for enemies and casks around the hero; skills 1 and 3 throw hit volumes
// from the hero's attack point, skill 2 switches on a volume that is part of the hero. Every
// blow that reaches an enemy sparks, counts a combo hit and punches the camera's zoom.
class ACTHeroAttack : public eng::Component {
 public:
  static constexpr const char* kSkill1Template = "Prefabs/Effect/Hero/hero_skill1Effect";
  static constexpr const char* kSkill3Template = "Prefabs/Effect/Hero/hero_skill3Effect";
  static constexpr const char* kHitTemplate = "Prefabs/Effect/Hero/hero_hitEffect";
  // The spark of a blow that knocks its victim up.
  static constexpr const char* kBigHitTemplate = "Prefabs/Effect/Hero/hero_bigHitEffect";
  static constexpr const char* kAtkPosName = "atkPos";
  static constexpr const char* kSkill2EffectName = "skill2Effect";
  // An enemy this close along the strip is hit whichever way the hero faces.
  static constexpr float kAroundReach = 0.5f;
  // The last step of the combo reaches this much further in depth.
  static constexpr float kLastStepDepthPlus = 0.5f;
  // Sparks burst this high above the victim's feet.
  static constexpr float kSparkRise = 1;
  // The hit sound of a blow during an attack layers over at most this many.
  static constexpr int kHitSoundCount = 2;
  // Skills 2 and 3 tint the scenery for this long.
  static constexpr float kTintSeconds = 1;

  ACTHeroAttack();

  // Finds the hero's actor, stats, sound, attack point and skill-2 volume on the object.
  void Awake() override;
  // Listens to the combat buttons and makes sure the skill-2 volume hears the stats.
  void Start() override;
  // The keys; then a dodge press that this state cannot take is forgotten.
  void Update() override;
  void OnDestroy() override;

  // The presses, from the combat buttons, the keys and a pad.
  void BtnPressAttack();
  void BtnPressDodge();
  void BtnPressSkill1();
  void BtnPressSkill2();
  void BtnPressSkill3();
  // Not already casting, and MP enough.
  bool CanSkill(int costMp) const;

  eng::Ref<ACTHero> hero;
  eng::Ref<ACTHeroData> heroData;
  eng::Ref<ACTHeroSound> heroSound;
  std::string skill1EffectPrefab = kSkill1Template;
  eng::Ref<SkillEffect> skill2Effect;
  std::string skill3EffectPrefab = kSkill3Template;
  std::string hitOnEffect = kHitTemplate;
  std::string bigHitOnEffect = kBigHitTemplate;
  eng::ObjectRef atkPos;                 // the child whose place thrown volumes start from
  eng::Transform* mTransform = nullptr;  // this object's own transform

 private:
  // The clips' events.
  void Event_MakeNormalAtk_1();
  void Event_MakeNormalAtk_2();
  void Event_MakeNormalAtk_3();
  void Event_MakeNormalAtk_3_01();
  void Event_Skill1_01();
  void Event_Skill1_02();
  void Event_Skill2_01();
  void Event_Skill2_02();
  void Event_Skill3_01();
  void Event_Skill3_02();
  void SetMoveForward(float dis);
  void ResetAttack();
  void ResetSkill();
  void RegisterClipEvents();

  static void LogBlow(int step);
  void ReadKeys();
  void ForgetUntakenDodge();
  // Whether the game or the tutorial runs: presses count only then.
  static bool InPlay();
  // A key reaches skill N only as a tap on its button would: loaded and not cooling down
  // (always, while the screen has no combat buttons).
  bool ShortcutAllows(int skill) const;
  void PressSkill(int skill, int costMp);

  void BindCombatButtons();
  void UnbindCombatButtons();
  void Skill2EffectDataBind();

  // Normal blows.
  void FindTargetAndAtk(int atkPoint, bool isBigDamage);
  bool IsCandidate(const eng::Transform& enemy) const;
  void MakeAtk(eng::GameObject& enemy, int atkPoint, bool isBigDamage);
  void BreakFirstCaskInReach();
  bool CaskInReach(const eng::Transform& cask) const;
  // The spark, the combo hit, the zoom punch and, during an attack, the hit sound.
  void HitOn(eng::GameObject& object, bool big = false);

  // Skill volumes.
  enum class VolumeHit { Skill1, Skill2, Skill3 };
  void ThrowSkillVolume(const std::string& prefab, int atkPoint, VolumeHit onHit);
  void OnVolumeHit(VolumeHit which, eng::GameObject& touched);
  float FacingYaw() const;

  void PlayClip(const std::shared_ptr<eng::AudioClip>& clip, bool breakCurSound);
  void TintScenery(eng::Color color);
  eng::Animator* Anim() const;

  eng::SeamRef<LevelCombo> comboCounter_;
  eng::Ref<HeroControl2D> boundControl_;  // the combat buttons listened to
  eng::Subscription controlPresses_[5];
  eng::Subscription infoLoaded_;
  eng::Subscription statsChanged_;
  eng::Subscription skill2Hits_;
};

}  // namespace wf
