/*
 * Builds the table of nine fighters once and hands out references to it from then on. Each builder
 * starts from a default FighterBuild and overrides what sets its fighter apart, so a field it
 * leaves alone follows the defaults. Lookups compare the id text against the finished table. Every
 * fighter has a different manner, and for the bosses that is the value BossPoses takes to select a
 * pose.
 */
#include "Cast.h"

namespace artgen {

const std::vector<FighterBuild>& Cast::all() {
  // The local static is filled on the first call and lives until the program ends, so references
  // into it stay valid. The hero has to come first because byId falls back to the front entry. A
  // new builder takes effect only once it is listed here.
  static const std::vector<FighterBuild> cast = {hero(),     bandit(),      staffBandit(),
                                                 brute(),    bladeDancer(), ironOx(),
                                                 redCrane(), shadowMonk(),  lotusQueen()};
  return cast;
}

const FighterBuild& Cast::byId(const std::string& id) {
  // A plain search in table order: with two equal ids the earlier entry would win and the later
  // one could not be reached.
  for (const FighterBuild& b : all()) {
    if (b.id == id) return b;
  }
  // An unknown or empty id gives the hero without any sign of failure. A caller that has to notice
  // this can compare the id of the result with the one it asked for.
  return all().front();
}

FighterBuild Cast::hero() {
  FighterBuild b;
  // The one id that is a word. The others are digits kept as text, 1001 to 1004 and 2001 to 2004,
  // and have to match character for character.
  b.id = "hero";
  b.name = "Feng";
  b.scale = 1.0f;
  // Limb lengths are not set here, so the hero keeps the default ones; a change to those defaults
  // changes his proportions too.
  b.body.headRadius = 16.5f;
  b.body.chestRadius = 19.0f;
  b.body.waistRadius = 14.0f;
  b.body.shoulderRadius = 9.0f;
  b.body.upperArmRadius = 7.5f;
  b.colors.top = Color::hex(0x27508c);
  b.colors.trim = Color::hex(0xf0e2bc);
  b.colors.sash = Color::hex(0xd8a23a);
  b.colors.pants = Color::hex(0x2b2b38);
  b.colors.accent = Color::hex(0xd8322a);
  b.colors.glow = Color::hex(0x9fe8ff);
  b.headgear = Headgear::Headband;
  b.hair = Hair::Topknot;
  b.manner = Manner::Fists;
  b.sleeves = 0;
  return b;
}

FighterBuild Cast::bandit() {
  FighterBuild b;
  b.id = "1001";
  b.name = "Bandit";
  b.scale = 0.95f;
  // Just two measures differ from the default body.
  b.body.chestRadius = 16.0f;
  b.body.waistRadius = 13.0f;
  b.colors.skin = Color::hex(0xc98e62);
  b.colors.top = Color::hex(0x7a5a38);
  b.colors.trim = Color::hex(0xc8b48a);
  b.colors.sash = Color::hex(0x4a3a2a);
  b.colors.pants = Color::hex(0x5a5248);
  b.colors.wraps = Color::hex(0xb4a88c);
  b.colors.accent = Color::hex(0x8e2a22);
  b.colors.metal = Color::hex(0xc4c8cc);
  b.colors.wood = Color::hex(0x5a3a22);
  b.headgear = Headgear::Bandana;
  b.hair = Hair::None;
  // The prop and the manner are separate fields, and setting one does not set the other. Arming a
  // fighter differently means changing both.
  b.prop = Prop::Saber;
  b.manner = Manner::Saber;
  b.mask = true;
  b.sleeves = 1;
  return b;
}

FighterBuild Cast::staffBandit() {
  FighterBuild b;
  b.id = "1002";
  b.name = "Staff Bandit";
  b.scale = 0.97f;
  // The waist keeps its default here, whereas the other bandit sets his own.
  b.body.chestRadius = 16.0f;
  b.colors.skin = Color::hex(0xd09a6c);
  b.colors.top = Color::hex(0x4e6a3a);
  b.colors.trim = Color::hex(0xd2c49a);
  b.colors.sash = Color::hex(0x8c3a26);
  b.colors.pants = Color::hex(0x4a4236);
  b.colors.accent = Color::hex(0xa8402a);
  b.colors.wood = Color::hex(0x9a6a3a);
  b.headgear = Headgear::StrawHat;
  b.hair = Hair::None;
  b.prop = Prop::Staff;
  b.manner = Manner::Staff;
  b.beard = false;
  b.sleeves = 1;
  return b;
}

FighterBuild Cast::brute() {
  FighterBuild b;
  b.id = "1003";
  b.name = "Brute";
  b.scale = 1.08f;
  // Short legs under a long trunk make the heavy build: thigh and shin add up to 70 against a
  // torso of 50. The blade dancer has 88 against 46.
  b.body.thigh = 36.0f;
  b.body.shin = 34.0f;
  b.body.torso = 50.0f;
  b.body.headRadius = 14.5f;
  b.body.chestRadius = 25.0f;
  b.body.waistRadius = 22.0f;
  b.body.hipRadius = 18.0f;
  // Radii shrink from the body outward, 14, 11 and 7 down the leg and 10.5, 8.5 and 7 down the
  // arm. Keeping that order when changing one of them keeps the limbs tapered.
  b.body.thighRadius = 14.0f;
  b.body.kneeRadius = 11.0f;
  b.body.ankleRadius = 7.0f;
  b.body.upperArmRadius = 10.5f;
  b.body.elbowRadius = 8.5f;
  b.body.wristRadius = 7.0f;
  b.body.shoulderRadius = 12.0f;
  b.body.hand = 9.0f;
  b.body.shoulderSpread = 8.0f;
  b.body.hipSpread = 6.0f;
  b.colors.skin = Color::hex(0xc4865a);
  b.colors.top = Color::hex(0x6a2e24);
  b.colors.sash = Color::hex(0x2c2c30);
  b.colors.pants = Color::hex(0x6e4a2e);
  b.colors.wraps = Color::hex(0x8c8478);
  b.colors.metal = Color::hex(0x8a9098);
  b.colors.wood = Color::hex(0x6a4426);
  b.colors.hair = Color::hex(0x2a2018);
  b.hair = Hair::Topknot;
  b.prop = Prop::Club;
  b.manner = Manner::Club;
  b.colors.glow = Color::hex(0xffc070);
  b.bareChest = true;
  b.sleeves = 0;
  b.belly = true;
  b.beard = true;
  b.bracers = true;
  return b;
}

FighterBuild Cast::bladeDancer() {
  FighterBuild b;
  b.id = "1004";
  b.name = "Blade Dancer";
  b.scale = 0.98f;
  // Nearly every measure is set, so this slim figure hardly depends on the default body; the
  // shoulder and hip spread still do.
  b.body.thigh = 45.0f;
  b.body.shin = 43.0f;
  b.body.torso = 46.0f;
  b.body.headRadius = 14.5f;
  b.body.chestRadius = 13.5f;
  b.body.waistRadius = 10.0f;
  b.body.hipRadius = 11.0f;
  // The same taper as on the heavy fighters at a smaller size: 8.5, 6.5 and 4.8 down the leg.
  b.body.thighRadius = 8.5f;
  b.body.kneeRadius = 6.5f;
  b.body.ankleRadius = 4.8f;
  b.body.upperArmRadius = 5.8f;
  b.body.elbowRadius = 4.8f;
  b.body.wristRadius = 4.0f;
  b.body.shoulderRadius = 7.0f;
  b.body.hand = 6.2f;
  b.colors.skin = Color::hex(0xe8b890);
  b.colors.top = Color::hex(0x6a2a7a);
  b.colors.trim = Color::hex(0xe8c86a);
  b.colors.sash = Color::hex(0x1e1a2a);
  b.colors.pants = Color::hex(0x3a1e48);
  b.colors.wraps = Color::hex(0xc8b8d8);
  b.colors.accent = Color::hex(0xe84a8a);
  b.colors.metal = Color::hex(0xdce4ec);
  b.hair = Hair::Ponytail;
  b.headgear = Headgear::None;
  b.prop = Prop::TwinBlades;
  b.manner = Manner::Blades;
  b.sleeves = 1;
  b.robe = 1;
  return b;
}

FighterBuild Cast::ironOx() {
  FighterBuild b;
  b.id = "2001";
  b.name = "Iron Ox";
  // The largest scale in the cast, together with the widest chest, 26 against the brute's 25.
  b.scale = 1.2f;
  // Legs of 38 + 36 = 74 are only a little longer than the brute's 70, so much of the extra height
  // has to come from the scale.
  b.body.thigh = 38.0f;
  b.body.shin = 36.0f;
  b.body.torso = 52.0f;
  b.body.headRadius = 15.5f;
  b.body.chestRadius = 26.0f;
  b.body.waistRadius = 21.0f;
  b.body.hipRadius = 18.0f;
  b.body.thighRadius = 14.0f;
  b.body.kneeRadius = 11.0f;
  b.body.ankleRadius = 7.5f;
  b.body.upperArmRadius = 11.0f;
  b.body.elbowRadius = 9.0f;
  b.body.wristRadius = 7.5f;
  b.body.shoulderRadius = 13.0f;
  b.body.hand = 9.5f;
  b.body.shoulderSpread = 8.0f;
  b.body.hipSpread = 6.0f;
  b.colors.skin = Color::hex(0xb87850);
  b.colors.top = Color::hex(0x3a3430);
  b.colors.trim = Color::hex(0xe8dcc0);
  b.colors.sash = Color::hex(0x7a1e18);
  b.colors.pants = Color::hex(0x2a2624);
  b.colors.wraps = Color::hex(0x6a625a);
  b.colors.metal = Color::hex(0x707880);
  b.colors.accent = Color::hex(0xc0341e);
  b.colors.hair = Color::hex(0x1a1410);
  b.headgear = Headgear::HornedHelm;
  // No prop is set, so the default one stays; the manner alone selects the boss poses.
  b.manner = Manner::Heavy;
  b.colors.glow = Color::hex(0xff9a40);
  b.armour = true;
  b.beard = true;
  b.sleeves = 0;
  return b;
}

FighterBuild Cast::redCrane() {
  FighterBuild b;
  b.id = "2002";
  b.name = "Red Crane";
  b.scale = 1.12f;
  // The longest legs in the cast, 46 + 45 = 91 against a torso of 48, for a fighter whose manner
  // is kicking.
  b.body.thigh = 46.0f;
  b.body.shin = 45.0f;
  b.body.torso = 48.0f;
  b.body.headRadius = 14.0f;
  b.body.chestRadius = 15.0f;
  b.body.waistRadius = 11.5f;
  b.body.hipRadius = 12.0f;
  b.body.thighRadius = 9.0f;
  b.body.kneeRadius = 7.0f;
  b.body.ankleRadius = 5.0f;
  // The arms are thin but the shoulder radius and the hand size are left at their defaults, unlike
  // those of the blade dancer and the Lotus Queen.
  b.body.upperArmRadius = 6.0f;
  b.body.elbowRadius = 5.0f;
  b.body.wristRadius = 4.2f;
  b.colors.skin = Color::hex(0xe2aa80);
  b.colors.top = Color::hex(0xb8201e);
  b.colors.trim = Color::hex(0xf4eee2);
  b.colors.sash = Color::hex(0xf0e8da);
  b.colors.pants = Color::hex(0x3a1a1e);
  b.colors.wraps = Color::hex(0xe8e0d0);
  b.colors.accent = Color::hex(0x1e1a1e);
  b.colors.hair = Color::hex(0x2a2830);
  b.headgear = Headgear::CraneCrest;
  b.hair = Hair::Ponytail;
  b.manner = Manner::Kicks;
  b.wingSleeves = true;
  b.sleeves = 2;
  b.robe = 0;
  b.colors.accent = Color::hex(0x24202a);  // black wing tips
  b.colors.glow = Color::hex(0xffa060);
  return b;
}

FighterBuild Cast::shadowMonk() {
  FighterBuild b;
  b.id = "2003";
  b.name = "Shadow Monk";
  b.scale = 1.08f;
  // Only the trunk is changed, so arms, legs and head follow the default body.
  b.body.chestRadius = 17.5f;
  b.body.waistRadius = 14.0f;
  b.colors.skin = Color::hex(0x8c7a8a);
  b.colors.top = Color::hex(0x2e2440);
  b.colors.trim = Color::hex(0x6a4a8a);
  b.colors.sash = Color::hex(0x8a6a2a);
  b.colors.pants = Color::hex(0x1c1824);
  b.colors.wraps = Color::hex(0x4a405a);
  b.colors.shoes = Color::hex(0x141018);
  b.colors.wood = Color::hex(0xb08a4a);
  b.colors.glow = Color::hex(0xc07aff);
  b.headgear = Headgear::Hood;
  b.prop = Prop::Beads;
  b.manner = Manner::Mystic;
  b.glowEyes = true;
  // Sleeves and robe are numbers, not switches: the cast uses 0, 1 and 2 for both, and this
  // fighter has the highest of each.
  b.sleeves = 2;
  b.robe = 2;
  return b;
}

FighterBuild Cast::lotusQueen() {
  FighterBuild b;
  b.id = "2004";
  b.name = "Lotus Queen";
  b.scale = 1.1f;
  // The torso is not set, so only the legs are lengthened here, to 44 + 43 = 87.
  b.body.thigh = 44.0f;
  b.body.shin = 43.0f;
  b.body.headRadius = 14.5f;
  b.body.chestRadius = 15.0f;
  b.body.waistRadius = 11.0f;
  b.body.hipRadius = 12.5f;
  b.body.upperArmRadius = 6.0f;
  b.body.elbowRadius = 5.0f;
  b.body.wristRadius = 4.0f;
  b.body.shoulderRadius = 7.5f;
  b.body.hand = 6.2f;
  b.colors.skin = Color::hex(0xf0c8a8);
  b.colors.top = Color::hex(0xc2356e);
  b.colors.trim = Color::hex(0xf6e6c8);
  b.colors.sash = Color::hex(0xe0b040);
  b.colors.pants = Color::hex(0x7a1e48);
  b.colors.wraps = Color::hex(0xf0d8e0);
  b.colors.shoes = Color::hex(0x4a1030);
  b.colors.hair = Color::hex(0x1a1420);
  b.colors.accent = Color::hex(0x2ab0a0);
  b.colors.metal = Color::hex(0xe8c050);
  b.colors.glow = Color::hex(0xff9ad0);
  b.headgear = Headgear::Crown;
  b.hair = Hair::Bun;
  // The fan is set as prop and as manner, since the poses are chosen by manner and not by what is
  // held.
  b.prop = Prop::Fan;
  b.manner = Manner::Fan;
  b.sleeves = 2;
  b.robe = 2;
  return b;
}

}  // namespace artgen
