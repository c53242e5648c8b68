/*
 * Turns one XML element into a finished AnimationClip in two stages. The first walks the
 * attributes and children and appends keys and events with their times in seconds; a time given as
 * a fraction of the clip cannot be converted yet, so it waits in a list that runs parallel to the
 * clip's events. The second settles the clip's length and only then turns those fractions into
 * seconds. A bad child is logged through AnimXml and left out, and the rest of the clip is still
 * built.
 */
#include "engine/anim/ClipReader.h"

#include <algorithm>
#include <sstream>

namespace eng {
namespace {

// Marks an event whose time is already in seconds, so FinishLength leaves that time as it was
// read.
constexpr double kNoFraction = -1;

}  // namespace

// An fps= or loop= alone does not make a clip; without one of the attributes or children tested
// here, ControllerReader looks up the state's clip= name instead.
bool ClipReader::HasOwnClip(const pugi::xml_node& state) {
  if (state.attribute("frames") || state.attribute("length")) return true;
  for (pugi::xml_node child : state.children()) {
    std::string_view name = child.name();
    if (name == "key" || name == "event" || name == "active") return true;
  }
  return false;
}

std::shared_ptr<AnimationClip> ClipReader::Read(const pugi::xml_node& node, const AnimXml& xml,
                                                const Defaults& defaults) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = xml.Text(node, "name");
  clip->loop = xml.Bool(node, "loop", false);
  clip->target = xml.Has(node, "target") ? xml.Text(node, "target") : defaults.target;
  float fps = xml.Float(node, "fps", defaults.fps);
  if (fps < 0) {
    xml.Error(AnimXml::Describe(node) + ": fps must not be negative");
    // At 0, frames= and frame= are refused further down, while time= and at= still work.
    fps = 0;
  }
  bool fromFrames = xml.Has(node, "frames");
  if (fromFrames) ReadFrames(node, xml, fps, *clip);
  // ReadEvent and ReadActive push to this list and to clip->events together or not at all, so
  // entry i belongs to event i. FinishLength indexes both with the same i.
  std::vector<double> fractions;  // per event: its at= fraction, or kNoFraction
  for (pugi::xml_node child : node.children()) {
    std::string_view name = child.name();
    if (name == "key") {
      ReadKey(child, xml, fps, *clip);
    } else if (name == "event") {
      ReadEvent(child, xml, fps, *clip, fractions);
    } else if (name == "active") {
      ReadActive(child, xml, fps, *clip, fractions);
    } else if (child.type() == pugi::node_element) {
      xml.Error(AnimXml::Describe(node) + ": unknown element <" + std::string(name) + ">");
    }
  }
  // Must follow the loop: without length= or frames=, the last key or event decides the length.
  FinishLength(node, xml, fps, fromFrames, *clip, fractions);
  clip->Finish();
  return clip;
}

void ClipReader::ReadFrames(const pugi::xml_node& node, const AnimXml& xml, float fps,
                            AnimationClip& clip) {
  std::string prefix = xml.Text(node, "frames");
  if (fps <= 0) {
    xml.Error(AnimXml::Describe(node) + ": frames= needs fps= above 0");
    return;
  }
  std::vector<int> order;
  if (xml.Has(node, "order")) {
    std::istringstream in(xml.Text(node, "order"));
    std::string token;
    // A bad token is reported and skipped, and the later frames move up: "0 x 2" at 10 fps puts
    // frame 0 at 0 s and frame 2 at 0.1 s.
    while (in >> token) {
      if (auto v = AnimXml::ParseInt(token); v && *v >= 0) {
        order.push_back(*v);
      } else {
        xml.Error(AnimXml::Describe(node) + ": order= has a bad frame '" + token + "'");
      }
    }
  } else {
    int count = xml.Int(node, "count", 0);
    int first = xml.Int(node, "start", 0);
    if (count <= 0) xml.Error(AnimXml::Describe(node) + ": frames= needs count= above 0");
    for (int i = 0; i < count; ++i) order.push_back(first + i);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    // The place in the order sets the time and the number picks the sprite: "0 1 2 1" at 10 fps
    // shows frame 1 at 0.1 s and again at 0.3 s.
    clip.keys.push_back({static_cast<float>(i) / fps, prefix + std::to_string(order[i])});
  }
}

void ClipReader::ReadKey(const pugi::xml_node& key, const AnimXml& xml, float fps,
                         AnimationClip& clip) {
  float seconds = 0;
  double fraction = kNoFraction;
  if (!ReadTime(key, xml, fps, seconds, fraction)) return;
  // Only events have an entry in the fractions list, so nothing could turn a key's at= into
  // seconds later.
  if (fraction != kNoFraction) {
    xml.Error(AnimXml::Describe(key) + ": a key takes time= or frame=, not at=");
    return;
  }
  std::string sprite = xml.Text(key, "sprite");
  if (sprite.empty()) {
    xml.Error(AnimXml::Describe(key) + ": a key needs sprite=");
    return;
  }
  clip.keys.push_back({seconds, sprite});
}

void ClipReader::ReadEvent(const pugi::xml_node& event, const AnimXml& xml, float fps,
                           AnimationClip& clip, std::vector<double>& fractions) {
  AnimEvent e;
  double fraction = kNoFraction;
  if (!ReadTime(event, xml, fps, e.time, fraction)) return;
  e.name = xml.Text(event, "call");
  if (e.name.empty()) {
    xml.Error(AnimXml::Describe(event) + ": an event needs call=\"Method\"");
    return;
  }
  // The first attribute found wins, in the order int, float, string; with none of them the
  // argument keeps its default.
  if (xml.Has(event, "int")) {
    e.arg = xml.Int(event, "int", 0);
  } else if (xml.Has(event, "float")) {
    e.arg = xml.Float(event, "float", 0);
  } else if (xml.Has(event, "string")) {
    e.arg = xml.Text(event, "string");
  }
  clip.events.push_back(std::move(e));
  fractions.push_back(fraction);
}

void ClipReader::ReadActive(const pugi::xml_node& active, const AnimXml& xml, float fps,
                            AnimationClip& clip, std::vector<double>& fractions) {
  AnimEvent e;
  double fraction = kNoFraction;
  if (!ReadTime(active, xml, fps, e.time, fraction)) return;
  e.name = xml.Text(active, "path");
  if (e.name.empty()) {
    xml.Error(AnimXml::Describe(active) + ": <active> needs path=\"child\"");
    return;
  }
  // The child's path travels in e.name, so an out-of-range message in FinishLength shows the path.
  // A missing on= means switch on.
  e.kind = xml.Bool(active, "on", true) ? AnimEvent::Kind::Activate : AnimEvent::Kind::Deactivate;
  clip.events.push_back(std::move(e));
  fractions.push_back(fraction);
}

// If several attributes are present, time= wins over frame=, and frame= over at=; with none the
// time is 0. The caller's fraction is written only for at=. A false return has already been
// logged, so callers just drop the element.
bool ClipReader::ReadTime(const pugi::xml_node& node, const AnimXml& xml, float fps, float& seconds,
                          double& fraction) {
  if (xml.Has(node, "time")) {
    seconds = xml.Float(node, "time", 0);
  } else if (xml.Has(node, "frame")) {
    if (fps <= 0) {
      xml.Error(AnimXml::Describe(node) + ": frame= needs the clip's fps= above 0");
      return false;
    }
    seconds = static_cast<float>(xml.Int(node, "frame", 0)) / fps;
  } else if (xml.Has(node, "at")) {
    fraction = xml.Float(node, "at", 0);
  } else {
    seconds = 0;
  }
  return true;
}

void ClipReader::FinishLength(const pugi::xml_node& node, const AnimXml& xml, float fps,
                              bool fromFrames, AnimationClip& clip,
                              const std::vector<double>& fractions) {
  float length = 0;
  if (xml.Has(node, "length")) {
    length = xml.Float(node, "length", 0);
  } else if (fromFrames && fps > 0) {
    // Six keys at 12 fps start at 0 to 5/12 s, and the length of 6/12 = 0.5 s gives the last one a
    // full frame too.
    length = static_cast<float>(clip.keys.size()) / fps;
  } else {
    for (const AnimKey& k : clip.keys) length = std::max(length, k.time);
    for (size_t i = 0; i < clip.events.size(); ++i) {
      // An event placed by at= has no time yet and depends on the length, so it cannot help to set
      // it.
      if (fractions[i] == kNoFraction) length = std::max(length, clip.events[i].time);
    }
    // Holds the last key for one frame: a last key at 0.3 s and 10 fps give 0.4 s.
    if (fps > 0) length += 1 / fps;
  }
  // Written as a negation so that NaN is caught as well. Without length= the fallback to 1 s is
  // silent, as for a clip with only at= events and no fps.
  if (!(length > 0)) {
    if (xml.Has(node, "length")) xml.Error(AnimXml::Describe(node) + ": length must be above 0");
    length = 1;
  }
  clip.length = length;
  for (size_t i = 0; i < clip.events.size(); ++i) {
    AnimEvent& e = clip.events[i];
    if (fractions[i] != kNoFraction) e.time = static_cast<float>(fractions[i]) * length;
    if (e.time < 0 || e.time > length) {
      xml.Error(AnimXml::Describe(node) + ": event '" + e.name + "' at " + std::to_string(e.time) +
                " s lies outside the clip's " + std::to_string(length) + " s");
      // An event outside the clip is moved to the nearer end, not dropped: 2.5 s in a 2 s clip
      // becomes 2 s.
      e.time = std::clamp(e.time, 0.0f, length);
    }
  }
}

}  // namespace eng
