/*
 * Converts note names to MIDI numbers and those to frequencies. noteHz chains the two steps, so a
 * malformed name throws before a frequency is computed.
 */
#include "Pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 8;

// Semitones above C, or -1 for anything else, lower-case letters included.
int letterSemitone(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

}  // namespace

int parseNoteName(std::string_view name) {
  const auto bad = [&name](const char* why) {
    return std::invalid_argument("bad note '" + std::string(name) + "': " + why);
  };
  // The length is checked first, because the code below indexes the name without further bounds
  // checks.
  if (name.size() < 2 || name.size() > 3) {
    throw bad("expected a letter, an optional # or b, and an octave digit");
  }
  const int semitone = letterSemitone(name[0]);
  if (semitone < 0) {
    throw bad("the letter must be one of C D E F G A B");
  }
  int accidental = 0;
  std::size_t pos = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      accidental = 1;
    } else if (name[1] == 'b') {
      accidental = -1;
    } else {
      throw bad("the accidental must be # or b");
    }
    pos = 2;
  }
  const char digit = name[pos];
  if (digit < '0' + kLowestOctave || digit > '0' + kHighestOctave) {
    throw bad("the octave must be a digit from 0 to 8");
  }
  const int octave = digit - '0';
  // MIDI octaves start at C, and C0 is 12. A4 gives 5 * 12 + 9 = 69, and Bb3 gives 48 + 11 - 1 =
  // 58. Accidentals may cross an octave: Cb4 gives 59, the same as B3.
  return (octave + 1) * 12 + semitone + accidental;
}

double midiToHz(double midi) {
  // Twelve semitones double the frequency, so 81 gives 880 Hz. Fractional numbers give pitches
  // between the notes.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double noteHz(std::string_view name) {
  return midiToHz(parseNoteName(name));
}

}  // namespace soundgen
