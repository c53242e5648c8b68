/*
 * Pairs each named instrument with the class that plays it and the preset that tunes it. Several
 * names share a class and differ only in parameters: the five drum-like ones are all Drum, and the
 * fiddle and the drone are both Bowed. Every call allocates a new object.
 */
#include "Ensemble.h"

#include "Bell.h"
#include "Bowed.h"
#include "Drum.h"
#include "Flute.h"
#include "PluckedString.h"

namespace soundgen::ensemble {

std::shared_ptr<const Instrument> guzheng() {
  return std::make_shared<PluckedString>(PluckedString::guzheng());
}

std::shared_ptr<const Instrument> pipa() {
  return std::make_shared<PluckedString>(PluckedString::pipa());
}

std::shared_ptr<const Instrument> bassString() {
  return std::make_shared<PluckedString>(PluckedString::bass());
}

std::shared_ptr<const Instrument> dizi() {
  return std::make_shared<Flute>(Flute::dizi());
}

std::shared_ptr<const Instrument> xiao() {
  return std::make_shared<Flute>(Flute::xiao());
}

std::shared_ptr<const Instrument> erhu() {
  // Bowed::erhu() returns only parameters; make_shared passes them to the explicit constructor.
  return std::make_shared<Bowed>(Bowed::erhu());
}

std::shared_ptr<const Instrument> drone() {
  return std::make_shared<Bowed>(Bowed::drone());
}

std::shared_ptr<const Instrument> taiko() {
  return std::make_shared<Drum>(Drum::taiko());
}

std::shared_ptr<const Instrument> handDrum() {
  return std::make_shared<Drum>(Drum::handDrum());
}

std::shared_ptr<const Instrument> woodBlock() {
  return std::make_shared<Drum>(Drum::woodBlock());
}

std::shared_ptr<const Instrument> rim() {
  return std::make_shared<Drum>(Drum::rim());
}

std::shared_ptr<const Instrument> cymbal() {
  // Unpitched: this preset has no tone, so a note's pitch does not change its sound.
  return std::make_shared<Drum>(Drum::smallCymbal());
}

std::shared_ptr<const Instrument> gong() {
  return std::make_shared<Bell>(Bell::gong());
}

std::shared_ptr<const Instrument> templeBell() {
  return std::make_shared<Bell>(Bell::templeBell());
}

}  // namespace soundgen::ensemble
