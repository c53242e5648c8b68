#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/anim/AnimXml.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipReader.h"

namespace eng {

// Reads an animator file (format in resources/anim/README.md). A file may build on another
// (base="anim/fighter") and set the variables its base uses (<var name="who" value="bandit"/>):
// the base is read first with those values, then this file's parameters, clips and states
// replace the base's of the same name and its transitions are added after the base's.
//
// A missing or malformed file, or one without states, is a Fault. A bad element inside a good
// file is a logged error and is left out; the rest of the file still works.
class ControllerReader {
 public:
  static std::shared_ptr<AnimatorController> Read(const std::string& path);
  // From text: `name` stands for the file in messages; bases are read from the resources.
  static std::shared_ptr<AnimatorController> ReadText(const std::string& text,
                                                      const std::string& name);

 private:
  struct StateDraft {
    std::string name;
    std::string tag;
    std::string clipName;                       // a <clip> of the file, or
    std::shared_ptr<const AnimationClip> clip;  // the state's own clip
    float speed = 1;
    std::string file;  // for messages
  };
  struct TransitionDraft {
    bool fromAny = false;
    std::vector<std::string> from;
    std::string to;
    std::string when;
    bool hasExitTime = false;
    double exitTime = 1;
    bool canTransitionToSelf = false;
    std::string file;
    std::string where;
  };
  // Bases deeper than this are taken for a loop of files naming each other.
  static constexpr int kMaxBaseDepth = 8;

  void ReadFile(const std::string& path, const AnimXml::Vars& vars, int depth);
  void ReadDocument(const std::string& text, const std::string& name, const AnimXml::Vars& vars,
                    int depth);
  static AnimXml::Vars MergeVars(const pugi::xml_node& root, const AnimXml::Vars& incoming);
  void ReadElement(const pugi::xml_node& node, const AnimXml& xml,
                   const ClipReader::Defaults& defaults);
  void ReadParam(const pugi::xml_node& node, const AnimXml& xml, AnimParamType type);
  void ReadState(const pugi::xml_node& node, const AnimXml& xml,
                 const ClipReader::Defaults& defaults);
  void ReadTransition(const pugi::xml_node& node, const AnimXml& xml);
  std::shared_ptr<AnimatorController> Resolve(const std::string& path) const;
  void ResolveStates(AnimatorController& c) const;
  void ResolveTransition(const TransitionDraft& t, AnimatorController& c) const;

  std::vector<AnimParam> params_;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::vector<StateDraft> states_;
  std::vector<TransitionDraft> transitions_;
  std::string defaultState_;
  ClipReader::Defaults defaults_;
};

}  // namespace eng
