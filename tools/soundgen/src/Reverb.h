#pragma once

#include <cstddef>
#include <vector>

#include "AudioBuffer.h"

namespace soundgen {

// A small hall: parallel damped combs into series all-passes, one set per channel with
// slightly different lengths so stereo music gets width. Output is wet only.
class Reverb {
 public:
  // `size` 0..1 sets the decay time, `damping` 0..1 darkens the tail.
  Reverb(double size, double damping);

  // Turns `buffer` (the send) into its reverberation.
  void process(AudioBuffer& buffer);
  // The same for a loop: the tail from the loop's end already rings at its start, so the
  // result repeats seamlessly.
  void processLooped(AudioBuffer& buffer);

 private:
  struct Delay {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;  // comb damping memory
  };
  struct Channel {
    std::vector<Delay> combs;
    std::vector<Delay> allpasses;
  };

  void build(int channels);
  float tick(Channel& channel, float input);

  double feedback_;
  double damping_;
  std::vector<Channel> channels_;
};

}  // namespace soundgen
