#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/anim/AnimXml.h"
#include "engine/anim/AnimationClip.h"

namespace eng {

// Builds a clip from a <clip> element, or from a <state> element that carries its own clip:
//
//   frames="Sprites/Fighters/hero/run_" count="6" fps="12"   six keys run_0 .. run_5
//   order="0 1 2 1"                                          the frames in that order instead
//   <key time="0.1" sprite="..."/>  or  <key frame="2" .../> a key of its own
//   <event time="0.25" call="Method" int="1"/>               time, frame= or at= (0..1)
//   <active path="skill2" on="true" frame="3"/>              switches a child on or off
//
// Length: length=, else the frames at fps, else the last key or event (plus one frame).
class ClipReader {
 public:
  // The defaults a clip takes from its controller.
  struct Defaults {
    std::string target;
    float fps = 0;
  };

  static std::shared_ptr<AnimationClip> Read(const pugi::xml_node& node, const AnimXml& xml,
                                             const Defaults& defaults);
  // Whether a <state> element describes a clip of its own.
  static bool HasOwnClip(const pugi::xml_node& state);

 private:
  static void ReadFrames(const pugi::xml_node& node, const AnimXml& xml, float fps,
                         AnimationClip& clip);
  static void ReadKey(const pugi::xml_node& key, const AnimXml& xml, float fps,
                      AnimationClip& clip);
  static void ReadEvent(const pugi::xml_node& event, const AnimXml& xml, float fps,
                        AnimationClip& clip, std::vector<double>& fractions);
  static void ReadActive(const pugi::xml_node& active, const AnimXml& xml, float fps,
                         AnimationClip& clip, std::vector<double>& fractions);
  // The time of a key or event: seconds from time= or frame= (at fps), or a fraction of the
  // clip from at=, resolved once the length is known. False when it cannot be told.
  static bool ReadTime(const pugi::xml_node& node, const AnimXml& xml, float fps, float& seconds,
                       double& fraction);
  static void FinishLength(const pugi::xml_node& node, const AnimXml& xml, float fps,
                           bool fromFrames, AnimationClip& clip,
                           const std::vector<double>& fractions);
};

}  // namespace eng
