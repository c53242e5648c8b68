// The enemy templates, "Prefabs/Enemy/<id>": the soldiers 1001 Bandit, 1002 Staff Bandit, 1003
// Brute and 1004 Blade Dancer, the bosses 2001 Iron Ox, 2002 Red Crane, 2003 Shadow Monk and
// 2004 Lotus Queen, and the challenge bosses "Challenge<id>" that walk on, talk and leave.
//
// Every enemy has the actor's parts (a rigid body with gravity off and an animator on the root;
// "body" with the sprite and the body collider, "foot" with the foot collider, "shadow"), an
// "atkPos" ahead of the chest, its actor and its attack component. Soldiers carry a floating
// health bar over "barPos"; bosses show theirs on the HUD. A boss's root is tagged "Boss" (the
// registry keeps it in its enemy list until the enemy manager takes it out), its colliders
// "Enemy" and "EnemyLeg" like a soldier's, so skill volumes and blasts hurt it too.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/SkillEffect.h"
#include "game/actors/Tags.h"
#include "game/enemies/ACTEnemy.h"
#include "game/enemies/ACTEnemy2001Attack.h"
#include "game/enemies/ACTEnemy2002Attack.h"
#include "game/enemies/ACTEnemy2003Attack.h"
#include "game/enemies/ACTEnemy2004Attack.h"
#include "game/enemies/ACTEnemyAttack.h"
#include "game/enemies/BarFollow.h"
#include "game/enemies/SkillEffectReplay.h"
#include "game/prefabs/FighterParts.h"

namespace wf {
namespace {

// The plain shadow fits a body this wide; wider kinds get a wider one.
constexpr float kPlainBodyWidth = 0.6f;
// Skill effects draw over the fighters of their band.
constexpr int kEffectOrder = 40;

// What gives one kind its character. Sizes in world units; frames stand on their feet.
struct EnemyKind {
  const char* id;
  ACTEnemyType type;
  eng::Vec2 body;       // body collider
  eng::Vec2 moveSpeed;  // along the strip, across the band
  float reach;          // dis_atk before the spread
  float laneReach;      // dis_atk_y
  int atkCount;
  int skillCount;
  float angryValue;
  float anxiousValue;
  eng::Vec3 atkPos;
  float barHeight;  // soldiers: where the health bar floats
};

// Bandits are quick and short; the staff reaches further; the Brute is slow and wide; the
// Blade Dancer darts in close with three cuts. Iron Ox plods, Red Crane races in and kicks
// from afar, Shadow Monk keeps a steady pace and is the first to lose his calm, the Lotus
// Queen glides and fights with three fan strokes.
constexpr EnemyKind kBandit{
    "1001", ACTEnemyType::Enemy_Low, {0.6f, 1.45f}, {3.2f, 1.6f}, 1.0f, 0.3f, 2, 1, 0.5f,
    0.2f,   {0.6f, 0.9f, 0},         1.75f};
constexpr EnemyKind kStaffBandit{
    "1002", ACTEnemyType::Enemy_Low, {0.6f, 1.5f}, {2.8f, 1.5f}, 1.45f, 0.3f, 2, 1, 0.5f,
    0.2f,   {0.8f, 0.9f, 0},         1.85f};
constexpr EnemyKind kBrute{"1003",
                           ACTEnemyType::Enemy_Middle,
                           {0.9f, 1.55f},
                           {2.2f, 1.2f},
                           1.15f,
                           0.35f,
                           2,
                           1,
                           0.5f,
                           0.2f,
                           {0.7f, 0.8f, 0},
                           1.9f};
constexpr EnemyKind kBladeDancer{"1004",
                                 ACTEnemyType::Enemy_Advanced,
                                 {0.55f, 1.5f},
                                 {4.4f, 2.3f},
                                 0.95f,
                                 0.25f,
                                 3,
                                 1,
                                 0.5f,
                                 0.2f,
                                 {0.6f, 0.9f, 0},
                                 1.8f};
constexpr EnemyKind kIronOx{"2001",
                            ACTEnemyType::Boss,
                            {1.0f, 1.8f},
                            {2.2f, 1.3f},
                            1.35f,
                            0.35f,
                            2,
                            1,
                            0.5f,
                            0.2f,
                            {0.9f, 1.0f, 0},
                            0};
constexpr EnemyKind kRedCrane{"2002",
                              ACTEnemyType::Boss,
                              {0.7f, 1.75f},
                              {3.8f, 2.1f},
                              1.5f,
                              0.3f,
                              3,
                              1,
                              0.6f,
                              0.25f,
                              {0.8f, 1.0f, 0},
                              0};
constexpr EnemyKind kShadowMonk{"2003",
                                ACTEnemyType::Boss,
                                {0.7f, 1.7f},
                                {2.6f, 1.6f},
                                1.2f,
                                0.3f,
                                2,
                                1,
                                0.55f,
                                0.3f,
                                {0.8f, 1.05f, 0},
                                0};
constexpr EnemyKind kLotusQueen{"2004",
                                ACTEnemyType::Boss,
                                {0.65f, 1.75f},
                                {3.2f, 1.8f},
                                1.3f,
                                0.3f,
                                3,
                                1,
                                0.5f,
                                0.2f,
                                {0.8f, 1.0f, 0},
                                0};

std::string Controller(const EnemyKind& kind) {
  return std::string("anim/enemy_") + kind.id;
}

using Parts = FighterParts;

// The parts every fighter has, tagged for the enemy side.
void BuildBody(eng::GameObject& root, const EnemyKind& kind) {
  root.setTag(kind.type == ACTEnemyType::Boss ? Tags::Boss : Tags::Enemy);
  Parts::AddStandingBody(root);
  root.AddComponent<eng::Animator>(Controller(kind));

  auto& body = Parts::AddPart(root, "body", Tags::Enemy);
  body.AddComponent<eng::SpriteRenderer>(std::string("Sprites/Fighters/") + kind.id + "/idle_0");
  Parts::AddTrigger(body, kind.body, {0, kind.body.y / 2});
  const eng::Vec2 foot{kind.body.x, 0.2f};
  Parts::AddTrigger(Parts::AddPart(root, "foot", Tags::EnemyLeg), foot, {0, foot.y / 2});

  Parts::AddShadow(root, kind.body.x / kPlainBodyWidth);

  Parts::AddPart(root, "atkPos", nullptr).transform().setLocalPosition(kind.atkPos);
}

ACTEnemy& AddActor(eng::GameObject& root, const EnemyKind& kind) {
  auto& enemy = root.AddComponent<ACTEnemy>();
  enemy.enemyType = kind.type;
  enemy.moveSpeed = kind.moveSpeed;
  enemy.dis_atk = kind.reach;
  enemy.dis_atk_y = kind.laneReach;
  enemy.atkCount = kind.atkCount;
  enemy.skillCount = kind.skillCount;
  enemy.angryValue = kind.angryValue;
  enemy.anxiousValue = kind.anxiousValue;
  return enemy;
}

void BuildSoldier(eng::GameObject& root, const EnemyKind& kind) {
  BuildBody(root, kind);
  auto& barPos = Parts::AddPart(root, "barPos", nullptr);
  barPos.transform().setLocalPosition({0, kind.barHeight, 0});
  AddActor(root, kind);
  root.AddComponent<ACTEnemyAttack>();
  root.AddComponent<BarFollow>().target = &barPos;
}

// ---- the bosses' skill volumes: children that the skill clip switches on and off ----

struct VolumeLook {
  const char* controller;  // the effect's own frames
  eng::Vec3 place;         // local position (mirrored with the boss)
};

SkillEffect& AddVolume(eng::GameObject& root, const char* name, const VolumeLook& look) {
  auto& volume = Parts::AddPart(root, name, nullptr);
  volume.transform().setLocalPosition(look.place);
  auto& sprite = volume.AddComponent<eng::SpriteRenderer>();
  sprite.setSortingOrder(kEffectOrder);
  volume.AddComponent<eng::Animator>(look.controller);
  volume.AddComponent<SkillEffectReplay>();
  auto& effect = volume.AddComponent<SkillEffect>();
  effect.obseverObject = ObseverObject::Hero;
  effect.type = EffectType::Static;
  effect.useDestroy = false;  // part of the boss: only the clip switches it
  volume.SetActive(false);
  return effect;
}

// The shockwave runs along the floor ahead of the Ox and throws the hero up.
void BuildGroundSlam(eng::GameObject& root) {
  SkillEffect& slam = AddVolume(root, "skillEffect01", {"anim/effect_boss2001", {1.5f, 0, 0}});
  Parts::AddTrigger(slam.gameObject(), {3.0f, 0.7f}, {0, 0.35f});
  slam.isTakeBigDamage = true;
  root.AddComponent<ACTEnemy2001Attack>().skillEffect01 = &slam;
}

// The kicking foot, with its trail; it rides the Crane's lunge.
void BuildFlyingKick(eng::GameObject& root) {
  SkillEffect& kick = AddVolume(root, "skillEffect", {"anim/effect_boss2002", {0.7f, 1.0f, 0}});
  Parts::AddTrigger(kick.gameObject(), {1.2f, 0.7f}, {0.2f, 0});
  kick.isTakeBigDamage = true;
  root.AddComponent<ACTEnemy2002Attack>().skillEffect = &kick;
}

// The orb leaves the Monk's palms and flies on along his own x axis.
void BuildShadowOrb(eng::GameObject& root) {
  SkillEffect& orb = AddVolume(root, "skillEffect", {"anim/effect_boss2003", {0.8f, 1.05f, 0}});
  auto& circle = orb.gameObject().AddComponent<eng::CircleCollider2D>();
  circle.setRadius(0.35f);
  circle.setIsTrigger(true);
  orb.type = EffectType::Move;
  orb.speed = 5;
  root.AddComponent<ACTEnemy2003Attack>().skillEffect = &orb;
}

// The storm whirls all round the Queen, twice.
void BuildPetalStorm(eng::GameObject& root) {
  SkillEffect& storm = AddVolume(root, "skillEffect", {"anim/effect_boss2004", {0, 0.85f, 0}});
  auto& circle = storm.gameObject().AddComponent<eng::CircleCollider2D>();
  circle.setRadius(1.45f);
  circle.setIsTrigger(true);
  root.AddComponent<ACTEnemy2004Attack>().skillEffect = &storm;
}

void BuildBoss(eng::GameObject& root, const EnemyKind& kind, void (*volume)(eng::GameObject&)) {
  BuildBody(root, kind);
  AddActor(root, kind);
  volume(root);
}

// A challenge boss: the boss's own look and manner, marked to walk on and talk; its enemyId
// names its dialogue in the chat document.
void BuildChallenger(eng::GameObject& root, const EnemyKind& kind,
                     void (*volume)(eng::GameObject&)) {
  BuildBoss(root, kind, volume);
  ACTEnemy& boss = root.RequireComponent<ACTEnemy>();
  boss.isChallenge = true;
  boss.enemyId = std::stoi(kind.id);
}

void Register(const EnemyKind& kind, void (*build)(eng::GameObject&, const EnemyKind&)) {
  eng::Prefabs::Register(std::string("Prefabs/Enemy/") + kind.id,
                         [&kind, build](eng::GameObject& root) { build(root, kind); });
}

void RegisterBoss(const EnemyKind& kind, void (*volume)(eng::GameObject&)) {
  eng::Prefabs::Register(std::string("Prefabs/Enemy/") + kind.id,
                         [&kind, volume](eng::GameObject& root) { BuildBoss(root, kind, volume); });
  eng::Prefabs::Register(
      std::string("Prefabs/Enemy/Challenge") + kind.id,
      [&kind, volume](eng::GameObject& root) { BuildChallenger(root, kind, volume); });
}

const bool registered = [] {
  Register(kBandit, BuildSoldier);
  Register(kStaffBandit, BuildSoldier);
  Register(kBrute, BuildSoldier);
  Register(kBladeDancer, BuildSoldier);
  RegisterBoss(kIronOx, BuildGroundSlam);
  RegisterBoss(kRedCrane, BuildFlyingKick);
  RegisterBoss(kShadowMonk, BuildShadowOrb);
  RegisterBoss(kLotusQueen, BuildPetalStorm);
  return true;
}();

}  // namespace
}  // namespace wf
