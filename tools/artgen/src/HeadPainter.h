#pragma once

#include "Figure.h"
#include "Shape.h"

namespace artgen {

// Neck, head, face, hair and headgear, seen from the side facing right.
class HeadPainter {
 public:
  explicit HeadPainter(const Figure& figure);

  // Things that trail behind the body: headband tails, ponytails, hood cloth.
  void behind();
  void head();

 private:
  Shape skull() const;
  Vec2 at(float forward, float upward) const;  // a point in head radii
  void face();
  void eyes();
  void mouth();
  void hair();
  void headgear();
  void hood();
  void strawHat();
  void hornedHelm();
  void crown();
  void craneCrest();

  const Figure& f_;
  Vec2 c_;
  Vec2 up_;
  Vec2 fwd_;
  float r_;
};

}  // namespace artgen
