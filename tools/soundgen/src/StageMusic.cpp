/*
 * Composes four looping pieces as text patterns and registers their render functions. Each
 * function builds a Song, sets its reverb, humanizing and seed, adds the tracks with their mix
 * settings, and ends in renderLoop, which throws if the lengths do not fit. A bar is 16 steps in
 * all four, so a track's pattern length times its stepsPerToken must divide the longest track
 * evenly. stepsPerToken has to come before play in each chain, because play uses it at once.
 */
#include "StageMusic.h"

#include "Ensemble.h"
#include "Song.h"

namespace soundgen {

namespace {

// Bamboo Valley: calm but driving. Zither ostinato, dizi tune, D pentatonic.
AudioBuffer bambooValley() {
  // Four beats of four steps make a 16-step bar, and a step lasts 60 / 108 / 4 = 0.139 s. The loop
  // is 128 steps, or 8 bars, about 17.8 s.
  Song song(108.0, 4, 4);
  // The fixed seed makes the timing drift and velocity spread come out the same on every render.
  song.reverb(0.6, 0.5).humanize(0.005, 0.12f).seed(20);
  // Each play call is 16 tokens of 2 steps, so two bars, and the four calls set the full 128
  // steps. With legato 3.0 a 2-step note is held for 6 steps, about 0.83 s, so plucked notes
  // overlap the ones that follow.
  song.add("zither", ensemble::guzheng())
      .stepsPerToken(2)
      .gain(0.45f)
      .pan(-0.35f)
      .send(0.25f)
      .legato(3.0)
      .play("D4 A4 F#4 A4 D5 A4 F#4 A4 | B3 F#4 D4 F#4 B4 F#4 D4 F#4")
      .play("D4 A4 F#4 A4 D5 A4 F#4 A4 | A3 E4 A4 E4 B4 E4 A4 E4")
      .play("B3 F#4 D4 F#4 B4 F#4 D4 F#4 | E3 B3 E4 B3 F#4 B3 E4 B3")
      .play("D4 A4 F#4 A4 D5 A4 F#4 A4 | A3 E4 A4 E4 B4 A4 E4 A3");
  song.add("flute", ensemble::dizi())
      .stepsPerToken(2)
      .gain(0.42f)
      .pan(0.3f)
      .send(0.4f)
      .play("F#5 - A5 - B5 A5 F#5 E5 | D5 - - - B4 - D5 E5")
      .play("F#5 - A5 - D6 - B5 A5 | A5 - - - - - E5 F#5")
      .play("B5 - A5 F#5 E5 - D5 E5 | F#5 - E5 D5 B4 - - -")
      .play("D5 E5 F#5 A5 B5 - A5 F#5 | E5 - - - - - . .");
  song.add("bass", ensemble::bassString())
      .stepsPerToken(2)
      .gain(0.4f)
      .send(0.05f)
      .legato(1.0)
      .play("D2 . . D2 A2 . D3 . | B1 . . B1 F#2 . B2 .")
      .play("D2 . . D2 A2 . D3 . | A1 . . A1 E2 . A2 .")
      .play("B1 . . B1 F#2 . B2 . | E2 . . E2 B2 . E3 .")
      .play("D2 . . D2 A2 . D3 . | A1 . . A1 E2 . A2 E2");
  // One bar of 16 single-step tokens, which renderLoop repeats eight times. Adding or dropping one
  // token would make the length 17 or 15, which does not divide 128, and the render would throw.
  song.add("hand drum", ensemble::handDrum())
      .gain(0.35f)
      .pan(0.15f)
      .send(0.1f)
      .play("X . o . x . o o X . o . x . o .");
  song.add("taiko", ensemble::taiko())
      .gain(0.3f)
      .send(0.15f)
      .play("X . . . . . . . x . . x . . . . | X . . . . . . . x . . . x . x .");
  song.add("wood", ensemble::woodBlock())
      .gain(0.12f)
      .pan(0.4f)
      .play(". . x . . . x . . . x . . . x .");
  // One token per bar: the four tokens cover 64 steps and repeat twice, giving a hit on every
  // other bar.
  song.add("cymbal", ensemble::cymbal())
      .stepsPerToken(16)
      .gain(0.12f)
      .pan(-0.2f)
      .send(0.3f)
      .play("x . x .");
  return song.renderLoop();
}

// River Port: brisk. Pipa sixteenths, a bright dizi and busy hand drums, A pentatonic.
AudioBuffer riverPort() {
  Song song(132.0, 4, 4);
  song.reverb(0.5, 0.4).humanize(0.004, 0.12f).seed(21);
  // The two literals join into one 32-step pattern of two bars. Keep the space or bar mark between
  // them, or the last note of one would run into the first of the next.
  const char* pipaPair =
      "A4 A4 E5 A4 C#5 A4 E5 A4 B4 B4 F#5 B4 E5 B4 F#5 B4 |"
      " C#5 C#5 A5 C#5 E5 C#5 A5 C#5 B4 B4 F#5 B4 E5 B4 F#5 B4";
  // Three passes of the pair give 96 steps, and the two single bars after it bring the track to
  // 128. Changing the repeat count alters the song's length unless the flute and bass change with
  // it.
  song.add("pipa", ensemble::pipa())
      .gain(0.32f)
      .pan(-0.3f)
      .send(0.2f)
      .legato(1.0)
      .play(pipaPair, 3)
      .play("F#4 F#4 C#5 F#4 A4 F#4 C#5 F#4 E4 E4 B4 E4 A4 E4 B4 E4")
      .play("A4 A4 E5 A4 C#5 A4 E5 A4 E4 . B4 . E5 . . .");
  song.add("flute", ensemble::dizi())
      .stepsPerToken(2)
      .gain(0.3f)
      .pan(0.25f)
      .send(0.35f)
      .play("A5 - C#6 B5 A5 - F#5 E5 | F#5 - A5 - B5 - . E5")
      .play("A5 - C#6 B5 A5 - E6 C#6 | B5 - - - - - . .")
      .play("C#6 - B5 A5 F#5 - E5 F#5 | A5 - F#5 E5 C#5 - E5 -")
      .play("F#5 A5 B5 C#6 E6 - C#6 B5 | A5 - - - - - . .");
  song.add("bass", ensemble::bassString())
      .stepsPerToken(2)
      .gain(0.38f)
      .send(0.05f)
      .legato(1.0)
      .play("A1 . A2 . E2 . A2 . | F#2 . F#2 . C#3 . E2 .", 3)
      .play("F#2 . F#2 . C#3 . F#2 . | A1 . A2 . E2 . E2 .");
  song.add("hand drum", ensemble::handDrum())
      .gain(0.3f)
      .pan(0.1f)
      .send(0.1f)
      .play("X . x o x . X . x o x . X . x x");
  song.add("rim", ensemble::rim())
      .gain(0.2f)
      .pan(0.3f)
      .send(0.1f)
      .play(". . . . x . . . . . . . x . . .");
  song.add("taiko", ensemble::taiko())
      .gain(0.28f)
      .send(0.1f)
      .play("X . . . . . . x . . X . . . . .");
  song.add("wood", ensemble::woodBlock())
      .gain(0.1f)
      .pan(-0.4f)
      .play(". . x . . . x . . . x . . . x x");
  // Eight one-bar tokens span all 128 steps, so this part does not repeat; it hits in bars 1 and
  // 5.
  song.add("cymbal", ensemble::cymbal())
      .stepsPerToken(16)
      .gain(0.12f)
      .pan(0.2f)
      .send(0.3f)
      .play("x . . . x . . .");
  return song.renderLoop();
}

// Mountain Temple: solemn. Heavy drums, the wooden fish, a low xiao over a drone, A yu mode.
AudioBuffer mountainTemple() {
  // This loop is 6 bars, 96 steps of 0.197 s, about 18.9 s. One-bar and two-bar parts still fit,
  // six and three times over, but a four-bar part of 64 steps would be refused.
  Song song(76.0, 4, 4);
  song.reverb(0.9, 0.55).humanize(0.004, 0.08f).seed(22);
  song.add("taiko", ensemble::taiko())
      .gain(0.45f)
      .send(0.3f)
      .play("X . . . . . . . x . . . . . o . | X . . . . . x . X . . . x . x .");
  // A second track on the same kind of instrument, so the pitched A1 strokes get their own gain
  // and a larger send than the unpitched hits above.
  song.add("deep taiko", ensemble::taiko())
      .gain(0.4f)
      .send(0.35f)
      .play("A1 . . . . . . . . . . . . . . . | A1 . . . . . . . . . . . A1 . . .");
  song.add("wooden fish", ensemble::woodBlock())
      .gain(0.12f)
      .pan(0.35f)
      .send(0.2f)
      .play("D5 . . . D5 . . . D5 . . . D5 . . .");
  // Struck once per loop, at the first bar. The bell below answers at token 3, step 48, exactly
  // halfway through.
  song.add("gong", ensemble::gong()).stepsPerToken(16).gain(0.3f).send(0.5f).play("A2 . . . . .");
  song.add("bell", ensemble::templeBell())
      .stepsPerToken(16)
      .gain(0.2f)
      .pan(-0.3f)
      .send(0.5f)
      .play(". . . E3 . .");
  // The phrases are uneven, 2, 1, 2 and 1 bars long, and add up to the six bars of the gong, bell
  // and drone.
  song.add("flute", ensemble::xiao())
      .stepsPerToken(2)
      .gain(0.5f)
      .pan(0.2f)
      .send(0.55f)
      .legato(0.95)
      .play("A4 - - - - - C5 D5 | E5 - - - - - D5 C5")
      .play("D5 - - - C5 - A4 G4")
      .play("A4 - - - - - - - | C5 - D5 - E5 - G5 E5")
      .play("D5 - - - C5 - . .");
  song.add("drone", ensemble::drone())
      .stepsPerToken(16)
      .gain(0.25f)
      .pan(-0.2f)
      .send(0.4f)
      .legato(1.0)
      .play("A2 - G2 A2 E2 -");
  return song.renderLoop();
}

// Lotus Palace: intense. Taiko and racing hand drums, pipa ostinato, an erhu lead, E minor
// pentatonic.
AudioBuffer lotusPalace() {
  // The fastest of the four: a step is 0.104 s, so the 128-step loop lasts about 13.3 s.
  Song song(144.0, 4, 4);
  song.reverb(0.55, 0.45).humanize(0.003, 0.1f).seed(23);
  song.add("taiko", ensemble::taiko())
      .gain(0.3f)
      .send(0.15f)
      .play("X . . . x . . x X . . . x . X .");
  song.add("hand drum", ensemble::handDrum())
      .gain(0.3f)
      .pan(0.2f)
      .send(0.1f)
      .play(". o x o . o x o . o x o . o x x");
  // Hits on steps 0, 3, 6, 8, 11 and 14, a 3+3+2 grouping played twice a bar against the straight
  // beat of the rim.
  song.add("deep taiko", ensemble::taiko())
      .gain(0.22f)
      .send(0.2f)
      .play("A1 . . A1 . . A1 . A1 . . A1 . . A1 .");
  song.add("rim", ensemble::rim())
      .gain(0.25f)
      .pan(-0.25f)
      .send(0.1f)
      .play(". . . . X . . . . . . . X . . .");
  song.add("cymbal", ensemble::cymbal())
      .gain(0.1f)
      .pan(0.3f)
      .send(0.1f)
      .play(". . x . . . x . . . x . . . x .");
  // The hits carry no pitch here, unlike the A2 in Mountain Temple. renderTrack passes them on as
  // 0 Hz, and would throw if the instrument needed a pitch.
  song.add("gong", ensemble::gong())
      .stepsPerToken(16)
      .gain(0.18f)
      .send(0.4f)
      .play("x . . . x . . .");
  const char* pipaPair =
      "E4 E4 B4 E4 D5 E4 B4 E4 G4 G4 D5 G4 E5 G4 D5 G4 |"
      " A4 A4 E5 A4 G5 A4 E5 A4 B4 B4 D5 B4 A4 B4 G4 B4";
  // Same plan as the pipa in River Port: three passes of a two-bar pair, then two closing bars,
  // for 128 steps.
  song.add("pipa", ensemble::pipa())
      .gain(0.3f)
      .pan(-0.35f)
      .send(0.15f)
      .legato(1.0)
      .play(pipaPair, 3)
      .play("D4 D4 A4 D4 B4 D4 A4 D4 E4 E4 B4 E4 D5 E4 B4 E4")
      .play("G4 G4 D5 G4 B4 G4 A4 G4 B4 B4 D5 B4 A4 B4 G4 B4");
  song.add("erhu", ensemble::erhu())
      .stepsPerToken(2)
      .gain(0.45f)
      .pan(0.25f)
      .send(0.3f)
      .legato(0.95)
      .play("E5 - - - G5 - A5 B5 | A5 - G5 - E5 - D5 E5")
      .play("B4 - - - D5 - E5 G5 | E5 - - - - - . .")
      .play("E6 - D6 B5 A5 - G5 A5 | B5 - - - A5 G5 E5 D5")
      .play("E5 - G5 - A5 - B5 D6 | E6 - - - - - . .");
  song.add("bass", ensemble::bassString())
      .stepsPerToken(2)
      .gain(0.28f)
      .send(0.05f)
      .legato(1.0)
      .play("E2 E2 E3 E2 G2 G2 D3 G2 | A2 A2 E3 A2 B1 B1 B2 B1", 3)
      .play("D2 D2 A2 D2 E2 E2 B2 E2 | G2 G2 D3 G2 B1 B1 B2 D2");
  return song.renderLoop();
}

}  // namespace

// Only function pointers are handed over, so a pattern that does not fit shows up when its entry
// is rendered, not here.
void registerStageMusic(SoundCatalog& catalog) {
  catalog.add("Audio/BGM/bgm0", SoundKind::MusicLoop, bambooValley);
  catalog.add("Audio/BGM/bgm1", SoundKind::MusicLoop, riverPort);
  catalog.add("Audio/BGM/bgm2", SoundKind::MusicLoop, mountainTemple);
  catalog.add("Audio/BGM/bgm3", SoundKind::MusicLoop, lotusPalace);
}

}  // namespace soundgen
