#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "game/common/HudLayout.h"
#include "game/common/PadActions.h"

namespace wf {

// The player's own settings, kept in the config document beside the tutorial flag and the stick
// choice: how much of each game-feel effect to keep (screen shake, flashes, the zoom punch,
// slow motion), a hit-stop on landed blows, the size of floating numbers and notices, the
// difficulty, a touch layout per screen shape and a gamepad's buttons per pad name.
//
// Every value at its default leaves the game exactly as it plays without them, and a document
// without them (every saved copy from before they existed) reads as all defaults. They live
// for the process like GameSetting's switches; Load reads them again, and each change is
// written at once (`save doc=config`), logged (`setting name=... value=...`,
// `layout.save aspect=...`) and raised on `changed`.
class PlayerOptions {
 public:
  enum class Setting { Shake, Flash, ZoomPunch, SlowMotion, HitStop, TextSize, Difficulty };
  static constexpr int kSettingCount = 7;

  struct Info {
    Setting setting;
    const char* name;       // in the log: "shake"
    const char* attribute;  // in the config row: "Shake"
    const char* label;      // on the settings screen
    int min;
    int max;
    int byDefault;
    int step;  // what one press of the settings screen's - and + changes
  };
  static const std::array<Info, kSettingCount>& All();
  static const Info& InfoOf(Setting setting);

  static constexpr const char* kDocument = "config";

  // Reads every setting, layout and pad from the config document (seeding it when it is new).
  // A value that is not a whole number is a logged error and keeps its default; one out of its
  // range is clamped.
  static void Load();
  static bool loaded() { return loaded_; }
  // Loads once per process, for screens that may come before any level.
  static void EnsureLoaded() {
    if (!loaded_) Load();
  }

  static int Get(Setting setting) { return values_[static_cast<size_t>(setting)]; }
  // A slider in percent as a share: 0 .. 1 (1.5 for the largest text).
  static float Share(Setting setting) { return Get(setting) / 100.0f; }
  // Clamped to the setting's range; a value that changes nothing writes nothing.
  static void Set(Setting setting, int value);
  // Shake, flashes, the zoom punch and slow motion all to 0.
  static void SetReducedMotion();
  static bool AllDefault();
  // What the log and the settings screen show: the number, or the difficulty's name.
  static std::string ValueText(Setting setting, int value);

  // The player's layout for a screen shape ("16:9"), when one was saved.
  static std::optional<HudLayout> LayoutFor(const std::string& aspect);
  // Saving the HUD's own layout (the editor's reset) removes the shape's saved one.
  static void SaveLayout(const std::string& aspect, const HudLayout& layout);

  // A pad's buttons (the defaults for a name never rebound); Save also hands them to the engine.
  static PadActions::Buttons PadButtons(const std::string& padName);
  static void SavePadButtons(const std::string& padName, const PadActions::Buttons& buttons);

  // Raised after any change.
  static eng::Multicast<>& changed();

  // Every value to its default, nothing loaded (tests).
  static void Reset();

 private:
  static std::array<int, kSettingCount> Defaults();
  static void WriteLayouts();
  static void WritePads();
  static void Raise();

  static std::array<int, kSettingCount> values_;
  static inline std::map<std::string, HudLayout> layouts_;         // by aspect
  static inline std::map<std::string, PadActions::Buttons> pads_;  // by pad name
  static inline bool loaded_ = false;
};

inline std::array<int, PlayerOptions::kSettingCount> PlayerOptions::values_ =
    PlayerOptions::Defaults();

}  // namespace wf
