/*
 * Renders the full catalog and holds the mastered results to the limits for their kind: length,
 * channels, peak and how they begin and end. The catalog's paths are also compared with the list
 * the game loads, so adding or dropping a sound means changing both. Rendered sounds are kept in a
 * cache shared by the tests, so they must be treated as read-only. The last tests use small
 * catalogs of their own and a temporary folder to check how the writer handles sounds that fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dsp.h"
#include "Mastering.h"
#include "SoundCatalog.h"
#include "SoundWriter.h"

namespace soundgen {
namespace {

// Every path the game loads (without ".wav").
const std::vector<std::string> kGamePaths = {
    "Audio/Menu",
    "Audio/BGM/bgm0",
    "Audio/BGM/bgm1",
    "Audio/BGM/bgm2",
    "Audio/BGM/bgm3",
    "Audio/gameWin",
    "Audio/gameOver",
    "Audio/Boss",
    "Sound/hit_0",
    "Sound/hit_1",
    "Sound/hit_2",
    "Sound/bighit_0",
    "Sound/bighit_1",
    "Sound/whoosh_0",
    "Sound/whoosh_1",
    "Sound/whoosh_2",
    "Sound/skill_2001",
    "Sound/skill_2002",
    "Sound/skill_2003",
    "Sound/foot_0",
    "Sound/foot_1",
    "Sound/foot_2",
    "Sound/foot_3",
    "Sound/land",
    "Sound/coin",
    "Sound/potion",
    "Sound/cask",
    "Sound/bomb",
    "Sound/fuse",
    "Sound/warning",
    "Sound/hurt_0",
    "Sound/hurt_1",
    "Sound/enemy_die",
    "Sound/levelup",
    "Sound/buy",
    "Sound/refuse",
    "Sound/page",
    "Sound/button/click_0",
    "Sound/button/click_1",
    "Sound/button/click_2",
};

// The tests unpack this as [path, b], so the order of the fields matters.
struct Rendered {
  std::string path;
  AudioBuffer buffer;
};

// The mastered sounds of one kind, rendered once per test program (music takes a while).
const std::vector<Rendered>& renderedSounds(SoundKind kind) {
  // Outlives each test, so a later call for the same kind returns at once. A std::map does not
  // move its elements on insertion, so references handed out earlier stay valid when another kind
  // is added.
  static std::map<SoundKind, std::vector<Rendered>> cache;
  auto found = cache.find(kind);
  if (found != cache.end()) {
    return found->second;
  }
  std::vector<Rendered> sounds;
  const SoundCatalog catalog = SoundCatalog::full();
  for (const SoundEntry& entry : catalog.entries()) {
    // Filtering before rendering means a test of effects does not pay for the music.
    if (entry.kind == kind) {
      AudioBuffer buffer = entry.render();
      // Works on the buffer in place, so it has to run before the buffer is moved into the list.
      Mastering::apply(buffer, entry.kind);
      sounds.push_back(Rendered{entry.path, std::move(buffer)});
    }
  }
  return cache.emplace(kind, std::move(sounds)).first->second;
}

// The typical (median) step between neighbouring samples of one channel.
float medianStep(const std::vector<float>& s) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) {
    steps.push_back(std::fabs(s[i] - s[i - 1]));
  }
  // Fewer than two samples have no step between them, and the lookup below needs at least one
  // element.
  if (steps.empty()) {
    return 0.0f;
  }
  // Puts only the middle element in its sorted place, which is cheaper than a full sort. For
  // samples 0, 1, 1, 3 the steps are 1, 0, 2 and the result is 1. Unlike a mean, the median is
  // hardly moved by a few sharp attacks.
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  return steps[steps.size() / 2];
}

// Checked first in each sound test, since a single NaN or infinity would make the level checks
// after it meaningless.
bool allFinite(const AudioBuffer& buffer) {
  for (int c = 0; c < buffer.channels(); ++c) {
    for (float s : buffer.channel(c)) {
      if (!std::isfinite(s)) {
        return false;
      }
    }
  }
  return true;
}

TEST(ShippedSounds, EveryPathTheGameLoadsIsBuiltAndNothingElse) {
  const SoundCatalog catalog = SoundCatalog::full();
  std::vector<std::string> built;
  for (const SoundEntry& entry : catalog.entries()) {
    built.push_back(entry.path);
  }
  // Both lists are sorted because catalog order does not matter. Comparing lists rather than sets
  // also exposes a path that was built twice.
  std::sort(built.begin(), built.end());
  std::vector<std::string> expected = kGamePaths;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(built, expected);
}

TEST(ShippedSounds, EffectsAreShortMonoAndPeakNearMinusThreeDb) {
  const auto& sounds = renderedSounds(SoundKind::Effect);
  // Without this, a kind with no sounds would skip the loop and pass.
  ASSERT_FALSE(sounds.empty());
  for (const auto& [path, b] : sounds) {
    ASSERT_TRUE(allFinite(b)) << path;
    EXPECT_EQ(b.channels(), 1) << path;
    EXPECT_GE(b.seconds(), 0.05) << path;
    EXPECT_LE(b.seconds(), 1.5) << path;
    EXPECT_NEAR(gainToDb(b.peak()), Mastering::kEffectPeakDb, 0.05) << path;
    // Starts and ends on silence: no click when played or cut.
    EXPECT_LT(std::fabs(b.channel(0).front()), 1e-3f) << path;
    EXPECT_LT(std::fabs(b.channel(0).back()), 1e-3f) << path;
  }
}

TEST(ShippedSounds, MusicLoopsAreSeamlessAndQuieterThanEffects) {
  const auto& sounds = renderedSounds(SoundKind::MusicLoop);
  ASSERT_FALSE(sounds.empty());
  for (const auto& [path, b] : sounds) {
    ASSERT_TRUE(allFinite(b)) << path;
    EXPECT_GE(b.seconds(), 8.0) << path;
    EXPECT_LE(b.seconds(), 20.0) << path;
    EXPECT_NEAR(gainToDb(b.peak()), Mastering::kMusicPeakDb, 0.05) << path;
    // An RMS of 0.25 is about -12 dB. The peak alone does not limit how dense the music is.
    EXPECT_LT(b.rms(), 0.25) << path;
    // Across the loop point the signal moves like it does between any two samples; a loop
    // that drops its ringing notes and reverb there jumps many times further.
    for (int c = 0; c < b.channels(); ++c) {
      // When the loop repeats, the last sample is followed directly by the first, so these two are
      // neighbours.
      const float jump = std::fabs(b.channel(c).front() - b.channel(c).back());
      EXPECT_LE(jump, 3.0f * medianStep(b.channel(c))) << path << " channel " << c;
    }
  }
}

TEST(ShippedSounds, JinglesAreShortAndFadeToSilence) {
  const auto& sounds = renderedSounds(SoundKind::MusicOnce);
  ASSERT_FALSE(sounds.empty());
  for (const auto& [path, b] : sounds) {
    ASSERT_TRUE(allFinite(b)) << path;
    EXPECT_GE(b.seconds(), 1.5) << path;
    EXPECT_LE(b.seconds(), 8.0) << path;
    // Only an upper limit, unlike the loops, whose peak must also reach the target.
    EXPECT_LE(gainToDb(b.peak()), Mastering::kMusicPeakDb + 0.05) << path;
    for (int c = 0; c < b.channels(); ++c) {
      // Exact zero is asked for, so the sound must really arrive at silence rather than come
      // close.
      EXPECT_EQ(b.channel(c).back(), 0.0f) << path;
    }
  }
}

TEST(SoundCatalogAdd, RepeatedPathIsRefused) {
  SoundCatalog catalog;
  // The path decides the file name, so two entries sharing one would end up in the same .wav file.
  catalog.add("Sound/a", SoundKind::Effect, [] { return AudioBuffer(1, 10); });
  EXPECT_THROW(catalog.add("Sound/a", SoundKind::Effect, [] { return AudioBuffer(1, 10); }),
               std::invalid_argument);
}

TEST(SoundWriterRun, OneBrokenSoundFailsAloneAndLeavesNoStamp) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "soundgen_test_writer";
  // Files left by an interrupted run could satisfy or break the existence checks below.
  fs::remove_all(dir);
  SoundCatalog catalog;
  catalog.add("Sound/good", SoundKind::Effect, [] {
    AudioBuffer b(1, 1000);
    b.channel(0)[500] = 0.5f;
    return b;
  });
  catalog.add("Sound/throws", SoundKind::Effect,
              []() -> AudioBuffer { throw std::invalid_argument("bad"); });
  // A sound without frames counts as a failure, like one that throws, which gives the 2 expected
  // from writeAll.
  catalog.add("Sound/empty", SoundKind::Effect, [] { return AudioBuffer(1, 0); });
  SoundWriter writer(dir.string());
  ASSERT_TRUE(writer.prepare());
  EXPECT_EQ(writer.writeAll(catalog), 2);
  EXPECT_TRUE(fs::exists(dir / "Sound/good.wav"));
  EXPECT_FALSE(fs::exists(dir / "Sound/throws.wav"));
  // writeAll does not write the stamp itself; writeStamp is a separate call, so the caller can
  // leave it out when the failure count is not 0.
  EXPECT_FALSE(fs::exists(dir / SoundWriter::kStampPath));
  ASSERT_TRUE(writer.writeStamp());
  EXPECT_TRUE(fs::exists(dir / SoundWriter::kStampPath));
  // The next run starts by clearing it.
  ASSERT_TRUE(writer.prepare());
  // Clearing the stamp up front means that a run which stops halfway cannot leave an earlier run's
  // stamp behind.
  EXPECT_FALSE(fs::exists(dir / SoundWriter::kStampPath));
  fs::remove_all(dir);
}

TEST(SoundWriterRun, OutputFolderBlockedByAFileIsReported) {
  namespace fs = std::filesystem;
  const fs::path blocker = fs::temp_directory_path() / "soundgen_test_blocker";
  fs::remove_all(blocker);
  // The unnamed stream closes at the end of this statement, so the file is on disk before prepare
  // meets it.
  std::ofstream(blocker) << "not a folder";
  EXPECT_FALSE(SoundWriter(blocker.string()).prepare());
  // Here the parent, not the folder itself, is the file that blocks creation.
  EXPECT_FALSE(SoundWriter((blocker / "inside").string()).prepare());
  fs::remove(blocker);
}

}  // namespace
}  // namespace soundgen
