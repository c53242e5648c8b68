/*
 * Keeps the player's settings, HUD layouts and pad buttons in static memory and mirrors them to
 * the config document. One table drives the numeric settings: reading, clamping, writing and
 * logging take their names and ranges from it. Load replaces what is in memory with the defaults
 * overlaid by the document's rows. Later changes go through Set, SaveLayout and SavePadButtons,
 * which load first if needed, update memory, write the document, log and then raise the change
 * event, so listeners read the new values. The getters do not load; before a load they see
 * defaults.
 */
#include "game/common/PlayerOptions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/common/Difficulty.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"

namespace wf {
namespace {

using Setting = PlayerOptions::Setting;

constexpr const char* kRows = "/Infos/Info";
constexpr const char* kLayoutRows = "/Infos/Layout";
constexpr const char* kPadRows = "/Infos/Pad";
constexpr const char* kLayout = "Layout";
constexpr const char* kPad = "Pad";

// Entries follow the order of Setting, since InfoOf indexes by it; the numbers are min, max,
// default and step. Keep them constant expressions: values_ in the header is initialised from
// Defaults before this file's dynamic initialisers run, and would read zeros from a table built
// that late.
const std::array<PlayerOptions::Info, PlayerOptions::kSettingCount> kInfos = {{
    {Setting::Shake, "shake", "Shake", "Screen shake", 0, 100, 100, 10},
    {Setting::Flash, "flash", "Flash", "Flashes", 0, 100, 100, 10},
    {Setting::ZoomPunch, "punch", "ZoomPunch", "Zoom punch", 0, 100, 100, 10},
    {Setting::SlowMotion, "slowmo", "SlowMotion", "Slow motion", 0, 100, 100, 10},
    {Setting::HitStop, "hitstop", "HitStop", "Hit-stop", 0, 6, 0, 1},
    {Setting::TextSize, "textsize", "TextSize", "Text size", 75, 150, 100, 25},
    {Setting::Difficulty, "difficulty", "Difficulty", "Difficulty", Difficulty::kEasy,
     Difficulty::kHard, Difficulty::kNormal, 1},
}};

size_t Index(Setting setting) {
  return static_cast<size_t>(setting);
}

// The last row that holds a whole number for the attribute wins; anything else is an error
// that keeps what was read before.
void ReadSetting(const pugi::xml_node& row, const PlayerOptions::Info& info, int& value) {
  const pugi::xml_attribute attribute = row.attribute(info.attribute);
  // A row without the attribute leaves an earlier row's value, or the default, in place.
  if (!attribute) return;
  const std::optional<std::int32_t> read = XmlValue::ParseInt(attribute.value());
  if (!read) {
    eng::log::Error(std::string("the config's ") + info.attribute + " is '" + attribute.value() +
                    "', not a whole number: " + PlayerOptions::ValueText(info.setting, value) +
                    " is used");
    return;
  }
  // A Shake of 250 becomes 100 and a TextSize of 60 becomes 75. The step is not enforced, so a
  // TextSize of 90 stays 90.
  value = std::clamp<int>(*read, info.min, info.max);
}

void RemoveRows(pugi::xml_node root, const char* name) {
  while (pugi::xml_node row = root.child(name)) root.remove_child(row);
}

}  // namespace

const std::array<PlayerOptions::Info, PlayerOptions::kSettingCount>& PlayerOptions::All() {
  return kInfos;
}

const PlayerOptions::Info& PlayerOptions::InfoOf(Setting setting) {
  return kInfos[Index(setting)];
}

std::array<int, PlayerOptions::kSettingCount> PlayerOptions::Defaults() {
  std::array<int, kSettingCount> values{};
  for (const Info& info : kInfos) values[Index(info.setting)] = info.byDefault;
  return values;
}

std::string PlayerOptions::ValueText(Setting setting, int value) {
  if (setting == Setting::Difficulty) return Difficulty::RowOf(value).name;
  return std::to_string(value);
}

void PlayerOptions::Load() {
  // Starting from the defaults, not from values_, lets a setting gone from the document return to
  // its default on a second Load.
  std::array<int, kSettingCount> values = Defaults();
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, kRows, false)) {
    for (const Info& info : kInfos) ReadSetting(row, info, values[Index(info.setting)]);
  }
  values_ = values;
  layouts_.clear();
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, kLayoutRows, false)) {
    layouts_.insert_or_assign(row.attribute("aspect").value(), HudLayout::Read(row));
  }
  pads_.clear();
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, kPadRows, false)) {
    const std::string name = row.attribute("name").value();
    const PadActions::Buttons buttons = PadActions::Read(row);
    pads_.insert_or_assign(name, buttons);
    eng::Gamepads::SetBindings(name, PadActions::ToBindings(buttons));
  }
  loaded_ = true;
}

void PlayerOptions::Set(Setting setting, int value) {
  EnsureLoaded();  // the document exists before it is written
  const Info& info = InfoOf(setting);
  value = std::clamp(value, info.min, info.max);
  // Compared after clamping: setting Shake to 110 when it is at 100 gives 100 again, so nothing is
  // written or raised.
  if (values_[Index(setting)] == value) return;
  values_[Index(setting)] = value;
  XmlManager::SetXml(kDocument, kRows, info.attribute, std::to_string(value));
  eng::log::Event("setting", {{"name", info.name}, {"value", ValueText(setting, value)}});
  Raise();
}

void PlayerOptions::SetReducedMotion() {
  // Each setting that changes is written, logged and raised on its own, so listeners may hear up
  // to four events.
  for (Setting setting : {Setting::Shake, Setting::Flash, Setting::ZoomPunch, Setting::SlowMotion})
    Set(setting, 0);
}

bool PlayerOptions::AllDefault() {
  return values_ == Defaults() && layouts_.empty() && pads_.empty();
}

std::optional<HudLayout> PlayerOptions::LayoutFor(const std::string& aspect) {
  auto it = layouts_.find(aspect);
  if (it == layouts_.end()) return std::nullopt;
  return it->second;
}

void PlayerOptions::SaveLayout(const std::string& aspect, const HudLayout& layout) {
  // WriteLayouts replaces every layout row with the map's content, so saving before a load would
  // drop the other shapes' layouts.
  EnsureLoaded();
  // The HUD's own layout is kept as no layout at all.
  if (layout.IsDefault()) {
    layouts_.erase(aspect);
  } else {
    layouts_.insert_or_assign(aspect, layout);
  }
  WriteLayouts();
  eng::log::Event("layout.save", {{"aspect", aspect}});
  Raise();
}

void PlayerOptions::WriteLayouts() {
  XmlManager::EditXml(kDocument, [](pugi::xml_node root) {
    // Removing the rows first keeps one per shape and lets a layout erased from the map vanish
    // from the document.
    RemoveRows(root, kLayout);
    for (const auto& [aspect, layout] : layouts_) {
      pugi::xml_node row = root.append_child(kLayout);
      row.append_attribute("aspect").set_value(aspect.c_str());
      layout.Write(row);
    }
  });
}

PadActions::Buttons PlayerOptions::PadButtons(const std::string& padName) {
  auto it = pads_.find(padName);
  return it == pads_.end() ? PadActions::Defaults() : it->second;
}

void PlayerOptions::SavePadButtons(const std::string& padName, const PadActions::Buttons& buttons) {
  EnsureLoaded();
  // Copied before the map changes, so the loop below can log only the actions whose button moved;
  // a swap logs two.
  const PadActions::Buttons before = PadButtons(padName);
  pads_.insert_or_assign(padName, buttons);
  eng::Gamepads::SetBindings(padName, PadActions::ToBindings(buttons));
  WritePads();
  for (const PadActions::Info& info : PadActions::All()) {
    const size_t i = static_cast<size_t>(info.action);
    if (before[i] == buttons[i]) continue;
    eng::log::Event("setting", {{"name", std::string("pad.") + info.key},
                                {"value", eng::Gamepads::ButtonName(buttons[i])},
                                {"pad", padName}});
  }
  Raise();
}

void PlayerOptions::WritePads() {
  XmlManager::EditXml(kDocument, [](pugi::xml_node root) {
    // Pads are rewritten whole as well, so pads_ must hold every saved pad by now.
    RemoveRows(root, kPad);
    for (const auto& [name, buttons] : pads_) {
      pugi::xml_node row = root.append_child(kPad);
      row.append_attribute("name").set_value(name.c_str());
      PadActions::Write(buttons, row);
    }
  });
}

eng::Multicast<>& PlayerOptions::changed() {
  static eng::Multicast<> event;
  return event;
}

void PlayerOptions::Raise() {
  changed().Raise(nullptr, "player options changed");
}

// Touches memory only: the document stays, and clearing loaded_ makes the next EnsureLoaded read
// it again.
void PlayerOptions::Reset() {
  values_ = Defaults();
  layouts_.clear();
  pads_.clear();
  loaded_ = false;
}

}  // namespace wf
