#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Noise.h"

namespace artgen {

// Shared layers of the stage pictures: paper sky, ink-wash ridges, mist and ground. Every
// layer repeats exactly across the picture's width, so segments tile side by side.
class Backdrop {
 public:
  static constexpr int kWidth = 853;
  static constexpr int kHeight = 480;
  // Where the walkable ground meets the scenery behind it (pixels from the top).
  static constexpr float kHorizon = 268.0f;

  static Canvas blank();
  static void sky(Canvas& c, Color top, Color bottom);
  // A soft disc low in the sky (sun or moon).
  static void sun(Canvas& c, Vec2 centre, float radius, Color color);
  // A mountain range whose crest height repeats `cycles` times over the width.
  static void ridge(Canvas& c, float baseY, float amplitude, int cycles, Color crest, Color foot,
                    int seed, float roughness = 0.25f);
  // A horizontal band fading from transparent to colour and back.
  static void mist(Canvas& c, float y, float halfHeight, Color color);
  // A flat band between two rows with a vertical colour ramp.
  static void band(Canvas& c, float y0, float y1, Color top, Color bottom);
  // Fibres and blotches of the paper over the whole picture.
  static void paper(Canvas& c, float strength, int seed);
  // Wobbly ink lines across the ground (ruts, plank seams, tile rows).
  static void groundLine(Canvas& c, float y, float width, Color color, int seed,
                         float wobble = 1.5f);

  // Periodic value noise over the picture width; cells across the width.
  static float noiseAt(const Noise& n, float x, float y, int cells, int octaves = 3);
};

}  // namespace artgen
