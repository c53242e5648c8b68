/*
 * Checks clips and sources without a sound device, on small files written for the suite. The
 * helpers write just enough of a WAV or Ogg file for its headers to tell rate, channels and
 * length. The fixture points the resources at that folder and picks the silent backend, on which a
 * sound lasts as long as its clip. The tests then start sounds, let time run to just before or
 * after an expected end, and ask what still plays. One test also decodes a clip, if SDL can open
 * audio.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

// Writes the lowest `bytes` bytes of the value, least significant first, as both file formats want
// their numbers: 8000 in four bytes becomes 40 1F 00 00.
void Put(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A silent 16-bit PCM WAV of the given length.
void WriteWav(const fs::path& file, double seconds, int frequency, int channels) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  uint32_t frames = static_cast<uint32_t>(std::lround(seconds * frequency));
  // Two bytes for a sample of each channel: 2 s at 11025 Hz in stereo is 22050 frames and 88200
  // bytes.
  uint32_t data = frames * 2 * static_cast<uint32_t>(channels);
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 36 bytes of ordinary header, the samples, and 10 for the
  // extra LIST chunk, which is 8 of chunk header and 2 of content.
  Put(out, 36 + data + 10, 4);
  out.write("WAVE", 4);
  out.write("LIST", 4);  // a chunk the reader must step over
  Put(out, 2, 4);
  out.write("ab", 2);
  out.write("fmt ", 4);
  Put(out, 16, 4);
  // Format 1 is uncompressed PCM.
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, static_cast<uint32_t>(frequency), 4);
  // Bytes per second, followed by the bytes of one frame: 44100 and 4 for 11025 Hz stereo.
  Put(out, static_cast<uint32_t>(frequency * channels * 2), 4);
  Put(out, static_cast<uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, data, 4);
  std::string zeros(data, '\0');
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Writes one page that holds one whole packet. The type is 2 for the first page of a stream, 4 for
// the last and 0 in between. The granule is the number of frames up to the end of the page, so the
// last page gives the length.
void WriteOggPage(std::ofstream& out, int type, uint64_t granule, uint32_t sequence,
                  const std::string& packet) {
  out.write("OggS", 4);
  out.put(0);
  out.put(static_cast<char>(type));
  Put(out, static_cast<uint32_t>(granule), 4);
  Put(out, static_cast<uint32_t>(granule >> 32), 4);
  Put(out, 0x1234, 4);  // stream serial
  Put(out, sequence, 4);
  Put(out, 0, 4);  // checksum, not read
  // One segment, whose size follows in a single byte. A packet must therefore stay under 255
  // bytes, as a segment of 255 would mean that the packet continues; the ones written here have
  // 30, 50 and 10.
  out.put(1);
  out.put(static_cast<char>(packet.size()));
  out.write(packet.data(), static_cast<std::streamsize>(packet.size()));
}

// The pages an Ogg Vorbis file starts and ends with: its headers tell rate and length.
void WriteOgg(const fs::path& file, int frequency, uint64_t frames) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The length 7 is passed with the packet type and name; the four zero bytes after them are the
  // Vorbis version.
  std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0');
  id += static_cast<char>(2);
  for (int i = 0; i < 4; ++i) id += static_cast<char>((frequency >> (8 * i)) & 0xFF);
  // Fills the identification header up to its fixed 30 bytes; rate and channels are already in
  // place.
  id += std::string(30 - id.size(), '\0');
  WriteOggPage(out, 2, 0, 0, id);
  // Half of the frames on a middle page: a reader that took its count instead of the last page's
  // would report 1.5 s for the 3 s tune. The packet is filler, so this file cannot be decoded.
  WriteOggPage(out, 0, frames / 2, 1, std::string(50, 'x'));
  WriteOggPage(out, 4, frames, 2, std::string(10, 'y'));
}

class AudioTest : public test::WorldFixture {
 protected:
  static fs::path Root() { return folder_->path(); }
  // Runs once for each suite. ClipFiles inherits it and so gets a folder of its own, written anew,
  // in the same static pointer.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test::TempFolder>("wf-audio");
    fs::path root = Root();
    WriteWav(root / "Audio/short.wav", 0.5, 8000, 1);
    WriteWav(root / "Audio/long.wav", 2.0, 11025, 2);
    WriteOgg(root / "Audio/tune.ogg", 22050, 22050 * 3);
    std::ofstream(root / "Audio/broken.wav") << "RIFF....not a wave";
    // The names tell listing order from number order: compared as text, "b10" comes before "b2".
    for (const char* name : {"b1", "b10", "b2"})
      WriteWav(root / "Sound/button" / (std::string(name) + ".wav"), 0.1, 8000, 1);
    // A file that is no sound, which LoadAll must leave out.
    std::ofstream(root / "Sound/button/readme.txt") << "not a sound";
  }
  static void TearDownTestSuite() { folder_.reset(); }
  static inline std::unique_ptr<test::TempFolder> folder_;

  void SetUp() override {
    WorldFixture::SetUp();
    eng::Audio::UseSilentBackend();
    eng::Resources::SetRoot(Root());
    // Clips are shared by path, so one loaded under another root must not be found again here.
    eng::AudioClip::ClearCache();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    eng::AudioClip::ClearCache();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
  }

  eng::AudioSource& Source() {
    return eng::GameObject::Create("speaker").AddComponent<eng::AudioSource>();
  }
  std::shared_ptr<eng::AudioClip> Clip(const std::string& path) {
    auto clip = eng::AudioClip::Load(path);
    EXPECT_TRUE(clip) << path;
    return clip;
  }
};

struct ClipCase {
  const char* path;
  float length;
  int frequency;
  int channels;
};

class ClipFiles : public AudioTest, public ::testing::WithParamInterface<ClipCase> {};

// The lengths are known from how the files were written, for example 22050 * 3 frames at 22050 Hz
// for the tune. The last check compares pointers: a second load gives the same object.
TEST_P(ClipFiles, LengthComesFromTheFileHeaders) {
  const ClipCase& c = GetParam();
  auto clip = Clip(c.path);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), c.length, 1e-4f);
  EXPECT_EQ(clip->frequency(), c.frequency);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->path(), c.path);
  EXPECT_EQ(eng::AudioClip::Load(c.path), clip);  // loaded once, shared
}

INSTANTIATE_TEST_SUITE_P(Files, ClipFiles,
                         ::testing::Values(ClipCase{"Audio/short", 0.5f, 8000, 1},
                                           ClipCase{"Audio/long", 2.0f, 11025, 2},
                                           ClipCase{"Audio/tune", 3.0f, 22050, 2}),
                         [](const auto& info) {
                           // A test name may not contain a slash, so the clip's short name is used
                           // in place of its path.
                           return eng::AudioClip(info.param.path, {}, {}).name();
                         });

TEST_F(AudioTest, MissingOrBrokenClipsAreLoggedErrorsAndPlayNothing) {
  EXPECT_EQ(eng::AudioClip::Load("Audio/none"), nullptr);
  EXPECT_TRUE(LogHas("audio clip 'Audio/none' not found"));
  EXPECT_EQ(eng::AudioClip::Load("Audio/broken"), nullptr);
  EXPECT_TRUE(LogHas("audio clip 'Audio/broken'"));
  auto& source = Source();
  // A source without a clip accepts the calls and stays quiet, so callers need not test the result
  // of a failed load.
  source.setClip(nullptr);
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoadAllGivesTheFolderInListingOrder) {
  std::vector<std::string> names;
  for (auto& clip : eng::AudioClip::LoadAll("Sound/button")) names.push_back(clip->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b1", "b10", "b2"}));
  EXPECT_TRUE(eng::AudioClip::LoadAll("Sound/none").empty());
}

TEST_F(AudioTest, AnUnreadableClipKeepsItsPlaceInTheFolder) {
  // Levels name their music by position: a clip that cannot be read must not shift the others.
  auto junk = std::make_shared<const std::string>("not a sound file");
  ASSERT_TRUE(eng::Resources::Mount("Sound/button/b11.wav", junk));
  const auto clips = eng::AudioClip::LoadAll("Sound/button");
  // Unmounted before the assertions, since a failing ASSERT leaves the test at once and would
  // leave the mount to the tests after it.
  eng::Resources::UnmountAll();
  ASSERT_EQ(clips.size(), 4u);
  // By name "b11" falls between "b10" and "b2", so the null is at index 2 and "b2" stays at 3.
  EXPECT_EQ(clips[2], nullptr);
  EXPECT_TRUE(LogHas("audio clip 'Sound/button/b11'"));
  ASSERT_NE(clips[3], nullptr);
  EXPECT_EQ(clips[3]->name(), "b2");
}

TEST_F(AudioTest, AClipMountedFromABundleIsListedInItsFolderAndDecodesFromMemory) {
  std::ifstream in(Root() / "Audio/long.wav", std::ios::binary);
  // The bytes of the 2 s file are mounted under two names. A length of 2 s for "Audio/short",
  // whose file on disk lasts 0.5 s, shows that the mount wins.
  auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
  ASSERT_TRUE(eng::Resources::Mount("Sound/button/b11.wav", bytes));
  ASSERT_TRUE(eng::Resources::Mount("Audio/short.wav", bytes));  // hides the shipped file
  std::vector<std::string> names;
  for (auto& clip : eng::AudioClip::LoadAll("Sound/button")) names.push_back(clip->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b1", "b10", "b11", "b2"}));
  auto mounted = Clip("Sound/button/b11");
  ASSERT_TRUE(mounted);
  EXPECT_NEAR(mounted->length(), 2.0f, 1e-4f);
  // A mounted clip has no file on disk to name.
  EXPECT_TRUE(mounted->file().empty());
  EXPECT_NEAR(Clip("Audio/short")->length(), 2.0f, 1e-4f);

  // Decoding needs an audio device: the dummy driver here, none under node (the web build's
  // tests), where the decode is left out.
  const bool device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The message is kept now because later SDL calls may replace it.
  const std::string noDevice = device ? std::string() : SDL_GetError();
  if (device) {
    EXPECT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    EXPECT_NE(mounted->chunk(), nullptr);
    // Decoded chunks belong to the mixer, so they are released before it is closed.
    eng::AudioClip::ReleaseDecoded();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  eng::Resources::UnmountAll();
  // The skip comes last: the checks that need no device have run and the mounts are gone by then.
  if (!device) GTEST_SKIP() << "no audio device to decode on: " << noDevice;
}

TEST_F(AudioTest, SilentBackendPlaysForTheClipsLengthThenStops) {
  EXPECT_TRUE(eng::Audio::silent());
  auto& source = Source();
  source.setClip(Clip("Audio/short"));
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // The clip lasts 0.5 s: the first check falls at 0.45 s and the second at 0.55 s.
  RunSeconds(0.45);
  EXPECT_TRUE(source.isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source.isPlaying());
}

// The program starts opening the device while its window comes up; the first sound takes
// what that gave, once, and plays on it.
TEST_F(AudioTest, ADeviceOpenedInTheBackgroundIsTakenAtFirstUse) {
  // Drops the backend picked in SetUp, so that the first sound has to take a new one.
  eng::Audio::Close();
  // Only what is logged from here on is searched, as setting up may have reported a backend
  // already.
  size_t before = LogText().size();
  eng::Audio::OpenInBackground();
  eng::Audio::OpenInBackground();  // already on its way
  auto& source = Source();
  source.setClip(Clip("Audio/short"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(eng::Audio::silent());  // tests have no device
  std::string log = LogText().substr(before);
  size_t first = log.find("audio backend=");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("audio backend=", first + 1), std::string::npos) << log;
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndEachOther) {
  auto& source = Source();
  source.setClip(Clip("Audio/long"));
  source.Play();
  source.PlayOneShot(Clip("Audio/short"));
  RunSeconds(0.2);
  source.PlayOneShot(Clip("Audio/short"));
  // One voice for the clip and one for each one-shot.
  EXPECT_EQ(source.voiceCount(), 3);
  // Now at 0.6 s: the one-shot begun at 0 ended at 0.5, the one begun at 0.2 goes on until 0.7,
  // and the clip lasts 2 s.
  RunSeconds(0.4);  // the first one-shot is over
  EXPECT_EQ(source.voiceCount(), 2);
  source.Play();  // the clip again from its start: the one-shot goes on
  // Play replaces the clip's own voice, so the count does not rise; Stop below ends one-shots too.
  EXPECT_EQ(source.voiceCount(), 2);
  source.Stop();
  EXPECT_EQ(source.voiceCount(), 0);
  EXPECT_FALSE(source.isPlaying());

  source.PlayOneShot(Clip("Audio/short"));  // a one-shot alone keeps the source busy
  EXPECT_TRUE(source.isPlaying());
  RunSeconds(0.55);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopingClipPlaysOnUntilLoopingEndsThenFinishesItsRound) {
  auto& source = Source();
  source.setClip(Clip("Audio/short"));
  source.setLoop(true);
  source.Play();
  RunSeconds(2.1);  // 0.1 s into the fifth round
  EXPECT_TRUE(source.isPlaying());
  source.setLoop(false);
  // The round stands at 0.45 s of 0.5 now, still playing after looping was switched off; 0.1 s
  // more takes it past the end.
  RunSeconds(0.35);
  EXPECT_TRUE(source.isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopSwitchedOnAfterPlayKeepsTheClipGoing) {
  Frames(1);
  auto& source = Source();
  source.setClip(Clip("Audio/short"));
  source.Play();  // music put on, started, then told to loop
  source.setLoop(true);
  // Longer than two rounds of the 0.5 s clip, so it must have started again, and still as a single
  // voice.
  RunSeconds(1.3);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.voiceCount(), 1);
}

TEST_F(AudioTest, SoundsFollowRealTimeNotTheGamesTimeScale) {
  auto& source = Source();
  source.setClip(Clip("Audio/short"));
  source.Play();
  eng::Time::setTimeScale(0);  // the pause panel
  // Game time stands still while 0.6 s of real time pass, enough to end the 0.5 s clip.
  RunSeconds(0.6);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SwitchedOffSourcesStopAndDoNotPlay) {
  auto& source = Source();
  source.setClip(Clip("Audio/long"));
  source.Play();
  // Both ways of switching off are tried: first the component, then its object. In either state
  // Play is ignored, not kept for later.
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  source.PlayOneShot(Clip("Audio/short"));
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);
  source.gameObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
  auto& o = eng::GameObject::Create("music");
  // The object starts inactive so that the clip and the flag are in place before the source is
  // first enabled.
  o.SetActive(false);
  auto& source = o.AddComponent<eng::AudioSource>();
  source.setClip(Clip("Audio/long"));
  source.setPlayOnAwake(true);
  EXPECT_FALSE(source.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, MuteAndVolumeKeepTheSoundGoing) {
  auto& source = Source();
  source.setClip(Clip("Audio/long"));
  source.Play();
  source.setMute(true);
  EXPECT_TRUE(source.isPlaying());
  // Volumes are held within 0 to 1: 2 becomes 1 and -1 becomes 0. A value that is not a number is
  // logged, and the volume reads 0 as before.
  source.setVolume(2);
  EXPECT_EQ(source.volume(), 1);
  source.setVolume(-1);
  EXPECT_EQ(source.volume(), 0);
  source.setVolume(std::nanf(""));
  EXPECT_EQ(source.volume(), 0);
  EXPECT_TRUE(LogHas("non-finite volume"));
  source.setClip(Clip("Audio/short"));  // another clip stops the one playing
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
