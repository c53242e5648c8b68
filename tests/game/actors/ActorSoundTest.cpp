/*
 * Checks how a fighter's sounds share its three audio channels: a sound that may be dropped needs
 * a free channel, while an insistent one is layered over the first when none is free. Most tests
 * spawn a fighter through Fighter(), play clips with PlaySound, then judge by each channel's clip
 * and by the voice total from Voices(). SetUp resets the static game settings and picks the silent
 * backend before each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/ActorSound.h"
#include "game/common/GameSetting.h"
#include "game/hero/ACTHeroSound.h"
#include "support/WorldFixture.h"

namespace {

class FighterSound : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    wf::GameSetting::Reset();
    eng::Audio::UseSilentBackend();
  }
  // A fighter whose channels exist (they are made when it first starts).
  wf::ACTHeroSound& Fighter() {
    auto& sound = eng::GameObject::Create("fighter").AddComponent<wf::ACTHeroSound>();
    Frames(1);
    return sound;
  }
  static int Voices(const wf::ActorSound& s) {
    // A channel can carry several voices at once, so this sum can exceed the number of channels: 2
    // + 1 + 1 gives 4 once a hit is layered over three footsteps.
    int n = 0;
    for (const auto& channel : s.audioSources) n += channel->voiceCount();
    return n;
  }
};

TEST_F(FighterSound, ChannelsSitOnAChildMadeWhenFirstStarted) {
  wf::ACTHeroSound& sound = Fighter();
  ASSERT_EQ(sound.audioSources.size(), 3u);
  eng::Transform* channels = sound.transform().Find("SoundManager");
  ASSERT_NE(channels, nullptr);
  EXPECT_EQ(channels->gameObject().GetComponents<eng::AudioSource>().size(), 3u);
}

TEST_F(FighterSound, BusyChannelsDropFootstepsButNotHits) {
  wf::ACTHeroSound& sound = Fighter();
  sound.UseDefaultClips();
  ASSERT_EQ(sound.steps.size(), 4u);
  ASSERT_TRUE(sound.damage);
  for (int i = 0; i < 3; ++i) sound.PlaySound(sound.steps[i], false);
  EXPECT_EQ(Voices(sound), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sound.audioSources[i]->clip(), sound.steps[i]);

  sound.PlaySound(sound.steps[3], false);
  EXPECT_EQ(Voices(sound), 3);  // the fourth footstep is dropped
  sound.PlaySound(sound.damage, true);
  EXPECT_EQ(Voices(sound), 4);  // layered over the first channel
  EXPECT_EQ(sound.audioSources[0]->voiceCount(), 2);
  // A number here is a count, not a yes or no. With every channel busy, it takes the first channel
  // from 2 voices to 3.
  sound.PlaySound(sound.hitOn, 2);
  EXPECT_EQ(sound.audioSources[0]->voiceCount(), 3);
}

TEST_F(FighterSound, FreeChannelTakesABreakingSoundAsItsClip) {
  wf::ACTHeroSound& sound = Fighter();
  sound.UseDefaultClips();
  sound.PlaySound(sound.bigDamage, true);
  EXPECT_EQ(sound.audioSources[0]->clip(), sound.bigDamage);
  // The first channel is still busy with bigDamage, so the footstep lands on the second.
  sound.PlaySound(sound.steps[0], false);
  EXPECT_EQ(sound.audioSources[1]->clip(), sound.steps[0]);
  sound.PlaySound(sound.hitOn, 0);  // a count below 1 plays nothing
  EXPECT_EQ(Voices(sound), 2);
}

TEST_F(FighterSound, SoundSwitchedOffPlaysNothingAtAll) {
  wf::ACTHeroSound& sound = Fighter();
  sound.UseDefaultClips();
  wf::GameSetting::isSound = false;
  sound.PlaySound(sound.steps[0], false);
  sound.PlaySound(sound.damage, true);
  sound.PlaySound(sound.hitOn, 2);
  EXPECT_EQ(Voices(sound), 0);
}

TEST_F(FighterSound, ChannelsFreeUpWhenTheirSoundsEnd) {
  wf::ACTHeroSound& sound = Fighter();
  sound.UseDefaultClips();
  for (int i = 0; i < 3; ++i) sound.PlaySound(sound.steps[i], false);
  RunSeconds(0.3);  // footsteps last about 0.1 s
  sound.PlaySound(sound.steps[3], false);
  // Ended voices no longer count, and the search for a free channel begins at the first again.
  EXPECT_EQ(Voices(sound), 1);
  EXPECT_EQ(sound.audioSources[0]->clip(), sound.steps[3]);
}

TEST_F(FighterSound, MissingClipAndNoChannelsAreHarmless) {
  // No frame has run yet, so this actor has no channels.
  auto& early = eng::GameObject::Create("early").AddComponent<wf::ActorSound>();
  early.PlaySound(eng::AudioClip::Load("Sound/none_such"), true);
  early.PlaySound(nullptr, 2);
  Frames(1);
  early.PlaySound(nullptr, false);
  EXPECT_FALSE(LogHas("fault"));
}

}  // namespace
