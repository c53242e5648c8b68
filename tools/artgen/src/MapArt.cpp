/*
 * Saves the four stage pictures and lends them out as const references. Each accessor keeps its
 * canvas in a function-local static, so drawing waits for the first call, the reference stays
 * valid until the program exits, and writeAll() shares the same canvases with other callers.
 */
#include "MapArt.h"

#include "BambooValley.h"
#include "LotusPalace.h"
#include "MountainTemple.h"
#include "RiverPort.h"

namespace artgen {

void MapArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/Maps/map0", bambooValley());
  out.save("Sprites/Maps/map1", riverPort());
  out.save("Sprites/Maps/map2", mountainTemple());
  out.save("Sprites/Maps/map3", lotusPalace());
}

// Each stage is drawn once per run; the level select heads reuse the pictures.
const Canvas& MapArt::bambooValley() {
  static const Canvas picture = BambooValley::draw();
  return picture;
}

const Canvas& MapArt::riverPort() {
  static const Canvas picture = RiverPort::draw();
  return picture;
}

const Canvas& MapArt::mountainTemple() {
  static const Canvas picture = MountainTemple::draw();
  return picture;
}

const Canvas& MapArt::lotusPalace() {
  static const Canvas picture = LotusPalace::draw();
  return picture;
}

}  // namespace artgen
