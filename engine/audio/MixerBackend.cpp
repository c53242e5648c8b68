/*
 * Plays clips on SDL_mixer channels. Start takes a free channel and stamps it with a fresh token,
 * which the returned voice carries. The other calls act only while that token is still on the
 * channel, so an old voice cannot touch a sound that has since taken its place. Start times and
 * lengths are kept to let a loop finish its round.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer scale, whose maximum is 128: 0.5 gives 64.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it WAV still plays
  // On failure the steps above are undone in reverse order, so nothing stays initialised.
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::MixerBackend() {
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Reuses the lowest idle channel, otherwise doubles the count: 32, 64, 128, 256. The first new
// channel has the old count as its index; -1 means none is left.
int MixerBackend::FreeChannel() {
  int count = static_cast<int>(channels_.size());
  for (int i = 0; i < count; ++i) {
    if (!Mix_Playing(i)) return i;
  }
  if (count >= kMaxChannels) return -1;
  int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
  channels_.resize(static_cast<size_t>(grown));
  return grown > count ? count : -1;
}

Voice MixerBackend::Start(const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return {};
  int channel = FreeChannel();
  if (channel < 0) return {};  // every channel busy: this sound is dropped
  // Set before playing, so the sound does not begin at the volume left by the channel's previous
  // user.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    log::Error("audio clip '" + clip.path() + "' cannot be played: " + Mix_GetError());
    return {};
  }
  // Taken only after FreeChannel, which may resize the vector and move its elements.
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.token = ++next_;
  c.startedMs = SDL_GetTicks64();
  c.lengthMs = static_cast<uint64_t>(std::llround(clip.length() * 1000.0));
  return {channel, c.token};
}

// Fails for empty voices, stopped ones and those whose channel was given to a newer sound.
bool MixerBackend::Owns(const Voice& voice) const {
  return voice.valid() && voice.channel >= 0 &&
         voice.channel < static_cast<int>(channels_.size()) &&
         channels_[static_cast<size_t>(voice.channel)].token == voice.token;
}

bool MixerBackend::IsPlaying(const Voice& voice) const {
  return Owns(voice) && Mix_Playing(voice.channel);
}

void MixerBackend::Stop(const Voice& voice) {
  if (!Owns(voice)) return;
  Mix_HaltChannel(voice.channel);
  channels_[static_cast<size_t>(voice.channel)].token = 0;
}

void MixerBackend::SetVolume(const Voice& voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

// The round is found from the clock: for a 2000 ms clip started at 1000, a call at 6000 is 1000 ms
// into its third round, so the channel expires 1000 ms later.
void MixerBackend::EndLoop(const Voice& voice) {
  if (!Owns(voice)) return;
  const Channel& c = channels_[static_cast<size_t>(voice.channel)];
  // A zero length would divide by zero below.
  if (c.lengthMs == 0) return;
  // The mixer cannot change a playing loop: let it run out at the end of this round.
  uint64_t played = (SDL_GetTicks64() - c.startedMs) % c.lengthMs;
  Mix_ExpireChannel(voice.channel, static_cast<int>(c.lengthMs - played));
}

}  // namespace eng
