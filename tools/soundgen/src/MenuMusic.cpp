/*
 * Composes the looping menu theme from five instrument lines and registers it as MusicLoop. The
 * lines use different token lengths, yet the pitched ones must fill the same span: six bars of 16
 * steps, 96 in all.
 */
#include "MenuMusic.h"

#include "Ensemble.h"
#include "Song.h"

namespace soundgen {

namespace {

// Valley at dawn: zither arpeggios, a bamboo flute and a soft hand drum, G pentatonic.
AudioBuffer menuTheme() {
  Song song(84.0, 4, 4);
  song.reverb(0.75, 0.45).humanize(0.006, 0.1f).seed(10);
  // Two steps per token and eight tokens per bar make 16 steps; the two play calls give three bars
  // each.
  song.add("zither", ensemble::guzheng())
      .stepsPerToken(2)
      .gain(0.5f)
      .pan(-0.3f)
      .send(0.35f)
      .legato(3.0)
      .play("G3 D4 G4 A4 B4 D5 B4 A4 | E3 B3 E4 G4 A4 B4 A4 G4 | A3 E4 A4 B4 D5 E5 D5 B4")
      .play("D3 A3 D4 E4 G4 A4 G4 E4 | G3 D4 G4 A4 B4 D5 E5 D5 | D3 A3 D4 E4 A4 - D4 -");
  song.add("flute", ensemble::xiao())
      .stepsPerToken(2)
      .gain(0.45f)
      .pan(0.25f)
      .send(0.5f)
      .legato(0.95)
      .play("B4 - - - D5 - E5 D5 | B4 - - - A4 - G4 A4 | B4 - D5 - E5 - G5 E5")
      .play("D5 - - - - - . . | E5 - D5 - B4 - A4 G4 | A4 - - - - - . .");
  // Twelve tokens of 8 steps make 96, two bass notes to a bar.
  song.add("bass", ensemble::bassString())
      .stepsPerToken(8)
      .gain(0.5f)
      .send(0.1f)
      .legato(1.0)
      .play("G2 D2 | E2 B2 | A2 E2 | D2 A2 | G2 D2 | D2 A2");
  // One bar of 16 single-step tokens.
  song.add("drum", ensemble::handDrum())
      .gain(0.3f)
      .pan(0.1f)
      .send(0.15f)
      .play("x . . . . . o . x . . o . . o .");
  // Six tokens of 16 steps, so the bell sounds once, on the first bar.
  song.add("bell", ensemble::templeBell())
      .stepsPerToken(16)
      .gain(0.2f)
      .send(0.5f)
      .play("G3 . . . . .");
  return song.renderLoop();
}

}  // namespace

void registerMenuMusic(SoundCatalog& catalog) {
  catalog.add("Audio/Menu", SoundKind::MusicLoop, menuTheme);
}

}  // namespace soundgen
