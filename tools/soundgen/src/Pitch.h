#pragma once

#include <string_view>

namespace soundgen {

// MIDI note number of a name such as "A4", "C#5" or "Bb3"; throws std::invalid_argument.
int parseNoteName(std::string_view name);

// Equal temperament, A4 (69) = 440 Hz.
double midiToHz(double midi);

// Frequency of a note name; throws like parseNoteName.
double noteHz(std::string_view name);

}  // namespace soundgen
