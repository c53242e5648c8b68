/*
 * Loads an animator description in two phases. Reading goes down the chain of base files first and
 * then collects parameters, clips, and drafts of states and transitions from each file into the
 * members, where later files override earlier ones by name. Resolving runs once, after the last
 * file, and turns names into indices and clip pointers. Because of that split, a base's transition
 * or state can end up using a state, parameter or clip that a derived file replaced or added. One
 * reader serves one load, since its members are never reset.
 */
#include "engine/anim/ControllerReader.h"

#include <algorithm>

#include "engine/anim/ConditionParser.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

// Blank items are dropped: "idle, ,run" gives idle and run, and blank text gives an empty list,
// which ReadTransition reports.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t comma = text.find(',', pos);
    if (comma == std::string::npos) comma = text.size();
    std::string_view item = AnimXml::Trim(std::string_view(text).substr(pos, comma - pos));
    if (!item.empty()) out.emplace_back(item);
    pos = comma + 1;
  }
  return out;
}

}  // namespace

std::shared_ptr<AnimatorController> ControllerReader::Read(const std::string& path) {
  ControllerReader reader;
  reader.ReadFile(path, {}, 0);
  return reader.Resolve(path);
}

std::shared_ptr<AnimatorController> ControllerReader::ReadText(const std::string& text,
                                                               const std::string& name) {
  ControllerReader reader;
  // Depth 0 is the requested text itself, so its first base is read at depth 1.
  reader.ReadDocument(text, name, {}, 0);
  return reader.Resolve(name);
}

void ControllerReader::ReadFile(const std::string& path, const AnimXml::Vars& vars, int depth) {
  // Depth 8 is still read and depth 9 throws, so a file that names itself as its base ends here
  // instead of recursing without end.
  if (depth > kMaxBaseDepth) throw Fault("bases nest deeper than 8 files at '" + path + "'");
  ReadDocument(Resources::LoadText(path), path, vars, depth);
}

void ControllerReader::ReadDocument(const std::string& text, const std::string& name,
                                    const AnimXml::Vars& vars, int depth) {
  // The nodes point into this document and die with it, so the drafts keep copies of names, texts
  // and error locations.
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_string(text.c_str());
  if (!parsed) {
    throw Fault("'" + name + "' is not well-formed XML: " + parsed.description() + " at byte " +
                std::to_string(parsed.offset));
  }
  pugi::xml_node root = doc.child("controller");
  if (!root) throw Fault("'" + name + "' has no <controller> root element");
  // Merged before anything else is read, because base= and all later attributes go through an
  // AnimXml that holds these values.
  AnimXml::Vars merged = MergeVars(root, vars);
  AnimXml xml(name, merged);
  // The base must be finished before this file's own settings and elements are stored, or it would
  // overwrite them. Its clips are built by then, so an fps= or target= below changes only the
  // clips of this file and of files built on it.
  if (xml.Has(root, "base")) ReadFile(xml.Text(root, "base"), merged, depth + 1);
  if (xml.Has(root, "default")) defaultState_ = xml.Text(root, "default");
  // A file takes its base's sprite target and frame rate unless it names its own.
  if (xml.Has(root, "target")) defaults_.target = xml.Text(root, "target");
  if (xml.Has(root, "fps")) defaults_.fps = xml.Float(root, "fps", 0);
  ClipReader::Defaults defaults = defaults_;
  for (pugi::xml_node node : root.children()) {
    if (node.type() == pugi::node_element) ReadElement(node, xml, defaults);
  }
}

AnimXml::Vars ControllerReader::MergeVars(const pugi::xml_node& root,
                                          const AnimXml::Vars& incoming) {
  // A file's own values are defaults: the file that builds on it has the last word.
  AnimXml::Vars merged;
  // Names and values are taken raw, not through AnimXml; a name repeated in one file keeps its
  // last value.
  for (pugi::xml_node var : root.children("var")) {
    merged[var.attribute("name").value()] = var.attribute("value").value();
  }
  // Names this file does not declare are kept too, so a value also reaches bases further down.
  // With who=hero here and who=bandit incoming, the result is bandit.
  for (const auto& [key, value] : incoming) merged[key] = value;
  return merged;
}

void ControllerReader::ReadElement(const pugi::xml_node& node, const AnimXml& xml,
                                   const ClipReader::Defaults& defaults) {
  std::string_view name = node.name();
  // Already taken in by MergeVars.
  if (name == "var") return;
  if (name == "int") return ReadParam(node, xml, AnimParamType::Int);
  if (name == "bool") return ReadParam(node, xml, AnimParamType::Bool);
  if (name == "trigger") return ReadParam(node, xml, AnimParamType::Trigger);
  if (name == "state") return ReadState(node, xml, defaults);
  if (name == "transition") return ReadTransition(node, xml);
  if (name == "clip") {
    std::string clipName = xml.Text(node, "name");
    if (clipName.empty()) return xml.Error(AnimXml::Describe(node) + ": a clip needs name=");
    // States hold only the clip's name until ResolveStates, so replacing a clip here also changes
    // the base's states that name it.
    clips_[clipName] = ClipReader::Read(node, xml, defaults);
    return;
  }
  xml.Error("unknown element <" + std::string(name) + ">");
}

void ControllerReader::ReadParam(const pugi::xml_node& node, const AnimXml& xml,
                                 AnimParamType type) {
  AnimParam p;
  p.name = xml.Text(node, "name");
  p.type = type;
  if (p.name.empty()) return xml.Error(AnimXml::Describe(node) + ": a parameter needs name=");
  if (type == AnimParamType::Int) p.defaultValue = xml.Int(node, "value", 0);
  // Bools share the int field as 0 or 1; a trigger keeps the field's default.
  if (type == AnimParamType::Bool) p.defaultValue = xml.Bool(node, "value", false) ? 1 : 0;
  // A parameter of the same name is replaced where it stands, type included. That is sound because
  // when= texts are parsed only in Resolve, against the final list.
  auto same = std::find_if(params_.begin(), params_.end(),
                           [&](const AnimParam& q) { return q.name == p.name; });
  if (same != params_.end()) {
    *same = p;
  } else {
    params_.push_back(p);
  }
}

void ControllerReader::ReadState(const pugi::xml_node& node, const AnimXml& xml,
                                 const ClipReader::Defaults& defaults) {
  StateDraft s;
  s.name = xml.Text(node, "name");
  if (s.name.empty()) return xml.Error(AnimXml::Describe(node) + ": a state needs name=");
  s.tag = xml.Text(node, "tag");
  s.speed = xml.Float(node, "speed", 1);
  // A missing clip is noticed only in ResolveStates, after this file's AnimXml is gone, so the
  // draft carries the file name for the message.
  s.file = xml.file();
  if (ClipReader::HasOwnClip(node)) {
    if (xml.Has(node, "clip"))
      xml.Error(AnimXml::Describe(node) + ": has both clip= and a clip of its own; using its own");
    auto clip = ClipReader::Read(node, xml, defaults);
    clip->name = s.name;
    s.clip = clip;
  } else {
    s.clipName = xml.Text(node, "clip");
  }
  // The new draft replaces the whole old one: if the base's state has speed 2 and this one has no
  // speed=, the result is 1. It keeps the old position in the list, and transitions that name the
  // state still apply to it.
  auto same = std::find_if(states_.begin(), states_.end(),
                           [&](const StateDraft& q) { return q.name == s.name; });
  if (same != states_.end()) {
    *same = std::move(s);
  } else {
    states_.push_back(std::move(s));
  }
}

void ControllerReader::ReadTransition(const pugi::xml_node& node, const AnimXml& xml) {
  TransitionDraft t;
  t.file = xml.file();
  t.where = AnimXml::Describe(node);
  std::string from = xml.Text(node, "from");
  // With "*" or "any" the from list stays empty, so the check below accepts an empty list only in
  // that case.
  t.fromAny = from == "*" || from == "any";
  if (!t.fromAny) t.from = SplitList(from);
  t.to = xml.Text(node, "to");
  t.when = xml.Text(node, "when");
  t.hasExitTime = xml.Has(node, "exit");
  // The default of 1 counts for nothing unless hasExitTime is set.
  t.exitTime = xml.Float(node, "exit", 1);
  t.canTransitionToSelf = xml.Bool(node, "self", false);
  if (t.to.empty() || (!t.fromAny && t.from.empty()))
    return xml.Error(t.where + ": a transition needs from= and to=");
  if (!t.hasExitTime && AnimXml::Trim(t.when).empty())
    return xml.Error(t.where + ": needs when= or exit=, or it would fire at once");
  if (t.hasExitTime && t.exitTime < 0) {
    xml.Error(t.where + ": exit= must not be negative");
    t.exitTime = 0;
  }
  // Transitions have no name to match, so a derived file can add to its base's but not replace
  // them.
  transitions_.push_back(std::move(t));
}

std::shared_ptr<AnimatorController> ControllerReader::Resolve(const std::string& path) const {
  // Also guarantees that index 0 exists, which the fallback for a bad default state relies on.
  if (states_.empty()) throw Fault("'" + path + "' has no states");
  auto c = std::make_shared<AnimatorController>();
  c->path = path;
  c->params = params_;
  // States come before the default state and the transitions, because both look them up in c by
  // name.
  ResolveStates(*c);
  if (!defaultState_.empty()) {
    c->defaultState = c->FindState(defaultState_);
    if (c->defaultState < 0) {
      AnimXml(path, {}).Error("default state '" + defaultState_ + "' does not exist");
      c->defaultState = 0;
    }
  }
  // Draft order is kept, so a base's transitions get lower indices than those of the file built on
  // it.
  for (const TransitionDraft& t : transitions_) ResolveTransition(t, *c);
  return c;
}

void ControllerReader::ResolveStates(AnimatorController& c) const {
  // Built once and shared by the states of all controllers that lack a clip; it is const, so no
  // holder can change it for the others.
  static const auto kEmptyClip = [] {
    auto clip = std::make_shared<AnimationClip>();
    clip->Finish();
    return std::shared_ptr<const AnimationClip>(clip);
  }();
  // Adds exactly one state per draft, in order, even when its clip is missing, so one bad clip
  // name does not shift the indices of the others.
  for (const StateDraft& draft : states_) {
    AnimState s;
    s.name = draft.name;
    s.tag = draft.tag;
    s.speed = draft.speed;
    s.clip = draft.clip;
    if (!s.clip && !draft.clipName.empty()) {
      auto it = clips_.find(draft.clipName);
      if (it != clips_.end()) {
        s.clip = it->second;
      } else {
        AnimXml(draft.file, {})
            .Error("state '" + draft.name + "' names clip '" + draft.clipName +
                   "', which does not exist");
      }
    }
    // Gives every state a clip that is not null. A state without clip= gets the empty one
    // silently, a wrong name after the error above.
    if (!s.clip) s.clip = kEmptyClip;
    c.states.push_back(std::move(s));
  }
}

// A wrong target or a bad when= drops the whole transition, while a wrong name in from= drops only
// that source.
void ControllerReader::ResolveTransition(const TransitionDraft& t, AnimatorController& c) const {
  AnimXml xml(t.file, {});
  AnimTransition out;
  out.to = c.FindState(t.to);
  if (out.to < 0) return xml.Error(t.where + ": no state '" + t.to + "'");
  std::string error;
  auto conditions = ConditionParser::Parse(t.when, c.params, error);
  if (!conditions) return xml.Error(t.where + ": when=\"" + t.when + "\": " + error);
  out.conditions = std::move(*conditions);
  out.hasExitTime = t.hasExitTime;
  out.exitTime = t.exitTime;
  out.canTransitionToSelf = t.canTransitionToSelf;
  if (t.fromAny) {
    out.from = AnimatorController::kAnyState;
    // The size before the push is the index the new entry will get, so this line must come before
    // the push_back.
    c.anyStateTransitions.push_back(static_cast<int>(c.transitions.size()));
    c.transitions.push_back(out);
    return;
  }
  // One draft becomes one entry per source state, copied from the same object with only from
  // changed. With four transitions stored, from="idle,run" gives idle index 4 and run index 5.
  for (const std::string& name : t.from) {
    int from = c.FindState(name);
    if (from < 0) {
      xml.Error(t.where + ": no state '" + name + "'");
      continue;
    }
    out.from = from;
    c.states[from].transitions.push_back(static_cast<int>(c.transitions.size()));
    c.transitions.push_back(out);
  }
}

}  // namespace eng
