#pragma once

#include <string>

#include "Color.h"

namespace artgen {

enum class Headgear { None, Headband, Bandana, StrawHat, HornedHelm, CraneCrest, Hood, Crown };
enum class Hair { None, Topknot, Ponytail, Bun, Crest };
enum class Prop { None, Saber, Staff, TwinBlades, Club, Fan, Beads };
// Fighting manner: picks the attack poses. Heavy is the bare-fisted giant (Iron Ox), Club the
// Brute with his club.
enum class Manner { Fists, Saber, Staff, Blades, Club, Heavy, Kicks, Mystic, Fan };

// Lengths and radii in pixels at 100 px per world unit, before the build's overall scale.
struct Proportions {
  float thigh = 42.0f;
  float shin = 40.0f;
  float foot = 17.0f;
  float torso = 48.0f;
  float neck = 6.0f;
  float headRadius = 15.5f;
  float upperArm = 30.0f;
  float foreArm = 28.0f;
  float hand = 7.0f;
  float thighRadius = 10.5f;
  float kneeRadius = 8.0f;
  float ankleRadius = 5.5f;
  float upperArmRadius = 7.0f;
  float elbowRadius = 5.8f;
  float wristRadius = 4.8f;
  float chestRadius = 17.0f;
  float waistRadius = 13.0f;
  float hipRadius = 13.0f;
  float shoulderRadius = 8.5f;
  float shoulderSpread = 4.0f;  // front and back shoulder offsets across the chest
  float hipSpread = 3.5f;

  float leg() const { return thigh + shin; }
};

struct Palette {
  Color skin = Color::hex(0xe0a878);
  Color top = Color::hex(0x2f4f8f);   // jacket, robe
  Color trim = Color::hex(0xe8d6a8);  // collars, cuffs, hems
  Color sash = Color::hex(0xc0392b);
  Color pants = Color::hex(0x3a3a44);
  Color wraps = Color::hex(0xd8ccb0);  // shin and wrist wraps
  Color shoes = Color::hex(0x241c1a);
  Color hair = Color::hex(0x1e1a1c);
  Color accent = Color::hex(0xd23a2a);  // headband, crest, plume
  Color metal = Color::hex(0xb8c0c8);
  Color wood = Color::hex(0x8a5a32);
  Color eye = Color::hex(0x1c1410);
  Color glow = Color::hex(0x9cf0ff);
};

// Everything that makes one fighter kind look like itself.
struct FighterBuild {
  std::string id;  // folder name under Sprites/Fighters
  std::string name;
  float scale = 1.0f;
  Proportions body;
  Palette colors;
  Headgear headgear = Headgear::None;
  Hair hair = Hair::None;
  Prop prop = Prop::None;
  Manner manner = Manner::Fists;
  bool bareChest = false;
  int sleeves = 1;  // 0 bare arms, 1 to the elbow, 2 wide to the wrist
  int robe = 0;     // 0 trousers only, 1 knee-length tunic skirt, 2 floor-length robe
  bool wingSleeves = false;
  bool glowEyes = false;
  bool beard = false;
  bool belly = false;
  bool armour = false;   // shoulder plates, chest plate and bracers
  bool mask = false;     // cloth over the lower face
  bool bracers = false;  // iron cuffs on the forearms
};

}  // namespace artgen
