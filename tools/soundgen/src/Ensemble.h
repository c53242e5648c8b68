/*
 * Hands out ready-tuned instruments behind the Instrument interface, so callers depend on neither
 * the concrete classes nor their presets. The pointers are shared and const, so several tracks can
 * hold one instrument and call its const render.
 */
#pragma once

#include <memory>

#include "Instrument.h"

// The valley's band: each call builds one instrument for a song's track.
namespace soundgen::ensemble {

std::shared_ptr<const Instrument> guzheng();
std::shared_ptr<const Instrument> pipa();
std::shared_ptr<const Instrument> bassString();
std::shared_ptr<const Instrument> dizi();
std::shared_ptr<const Instrument> xiao();
std::shared_ptr<const Instrument> erhu();
std::shared_ptr<const Instrument> drone();
std::shared_ptr<const Instrument> taiko();
std::shared_ptr<const Instrument> handDrum();
std::shared_ptr<const Instrument> woodBlock();
std::shared_ptr<const Instrument> rim();
std::shared_ptr<const Instrument> cymbal();
std::shared_ptr<const Instrument> gong();
std::shared_ptr<const Instrument> templeBell();

}  // namespace soundgen::ensemble
