/*
 * Composes three pieces that play through once and registers them as MusicOnce. Each builder sets
 * up a Song with tempo, reverb and seed, adds one line per instrument as pattern text, and renders
 * it with a tail after the last step. The lines of a song run side by side, so their token counts
 * have to agree: 32 in the victory piece, 12 in the defeat piece and 24 in the boss sting, bar
 * lines not counted. When editing one line, keep its hits aligned with the others.
 */
#include "JingleMusic.h"

#include "Ensemble.h"
#include "Song.h"

namespace soundgen {

namespace {

constexpr double kFanfareTail = 2.5;
constexpr double kDefeatTail = 2.5;
constexpr double kStingTail = 2.0;

// Victory: a zither run up the D pentatonic into a gong and a held flute note.
AudioBuffer gameWin() {
  Song song(120.0, 4, 4);
  song.reverb(0.7, 0.4).seed(30);
  // The ninth token, A5, is the top of the run; the bass A1 and the flute's A5 enter on that same
  // step. All pitched lines then meet on D at the start of the second bar, where the gong strikes.
  song.add("run", ensemble::guzheng())
      .gain(0.5f)
      .pan(-0.3f)
      .send(0.3f)
      .legato(3.0)
      .play("D4 E4 F#4 A4 B4 D5 E5 F#5 A5 - - - . . . . | D5! - - - - - - - - - - - . . . .");
  song.add("chord", ensemble::guzheng())
      .gain(0.4f)
      .pan(0.3f)
      .send(0.3f)
      .legato(3.0)
      .play(". . . . . . . . . . . . . . . . | D4! . A4 . F#4 . A4 . D5 . . . . . . .");
  song.add("bass", ensemble::bassString())
      .gain(0.35f)
      .legato(2.0)
      .play(". . . . . . . . A1 . . . . . . . | D2! . . . . . . . . . . . . . . .");
  song.add("flute", ensemble::dizi())
      .gain(0.35f)
      .pan(0.2f)
      .send(0.45f)
      .play(". . . . . . . . A5 - - - - - - - | D6! - - - - - - - - - - - - - - -");
  song.add("taiko", ensemble::taiko())
      .gain(0.35f)
      .send(0.2f)
      .play("x . x . x x x x X . x x X x X x | X . . . . . . . . . . . . . . .");
  song.add("gong", ensemble::gong())
      .gain(0.35f)
      .send(0.4f)
      .play(". . . . . . . . . . . . . . . . | D3! . . . . . . . . . . . . . . .");
  return song.renderOnce(kFanfareTail);
}

// Defeat: a xiao phrase falling through the A yu mode over fading plucks.
AudioBuffer gameOver() {
  Song song(80.0, 4, 2);
  song.reverb(0.8, 0.55).seed(31);
  // The flute reaches its final E4 on the seventh token, the same step as the ghost drum hit and
  // the bell.
  song.add("flute", ensemble::xiao())
      .gain(0.45f)
      .send(0.5f)
      .legato(0.95)
      .play("E5 D5 C5 A4 G4 - E4 - - - - -");
  song.add("zither", ensemble::guzheng())
      .gain(0.4f)
      .pan(-0.25f)
      .send(0.35f)
      .legato(3.0)
      .play("A3 . . . E3 . . . A2? - - -");
  song.add("drone", ensemble::drone())
      .gain(0.25f)
      .pan(0.2f)
      .send(0.4f)
      .legato(1.0)
      .play("A2 - - - - - - - - - - -");
  song.add("taiko", ensemble::taiko()).gain(0.4f).send(0.3f).play(". . . . . . o . . . . .");
  song.add("bell", ensemble::templeBell()).gain(0.2f).send(0.5f).play(". . . . . . A2 . . . . .");
  return song.renderOnce(kDefeatTail);
}

// Boss sting: taiko hits closing in, a gong crash, and a grinding low erhu.
AudioBuffer bossSting() {
  Song song(110.0, 4, 4);
  song.reverb(0.7, 0.5).seed(32);
  // The gaps between hits shrink from 3 steps to 2 and then 1: the hits fall on steps 0, 3, 6, 8,
  // 10, 12, 13, 14 and 15, leading into the gong on step 16.
  song.add("taiko", ensemble::taiko())
      .gain(0.4f)
      .send(0.25f)
      .play("X . . X . . X . X . X . X X X X | X . . . . . . .");
  song.add("gong", ensemble::gong())
      .gain(0.4f)
      .send(0.4f)
      .play(". . . . . . . . . . . . . . . . | A2! . . . . . . .");
  // Groups of four repeated notes alternate between E3 and F3, one semitone apart, which gives the
  // grinding tension before the held E3.
  song.add("erhu", ensemble::erhu())
      .gain(0.6f)
      .pan(0.2f)
      .send(0.3f)
      .legato(1.0)
      .play("E3 E3 E3 E3 F3 F3 F3 F3 E3 E3 E3 E3 F3 F3 F3 F3 | E3! - - - - - - -");
  // E2 is written again after the bar line instead of being held on, so the drone starts afresh
  // with the gong.
  song.add("drone", ensemble::drone())
      .gain(0.2f)
      .pan(-0.2f)
      .send(0.3f)
      .legato(1.0)
      .play("E2 - - - - - - - - - - - - - - - | E2 - - - - - - -");
  return song.renderOnce(kStingTail);
}

}  // namespace

void registerJingleMusic(SoundCatalog& catalog) {
  catalog.add("Audio/gameWin", SoundKind::MusicOnce, gameWin);
  catalog.add("Audio/gameOver", SoundKind::MusicOnce, gameOver);
  catalog.add("Audio/Boss", SoundKind::MusicOnce, bossSting);
}

}  // namespace soundgen
