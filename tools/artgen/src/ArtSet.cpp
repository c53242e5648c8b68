/*
 * Gathers the separate drawing routines into jobs and runs them on a given number of threads. One
 * entry point writes the sprites; the other writes overview sheets, partly from picture files on
 * disk and partly drawn afresh from the fighter builds. Jobs are only queued by add here, and each
 * entry point ends with run, so what the jobs refer to has to stay alive until then.
 */
#include "ArtSet.h"

#include <string>

#include "BrushArt.h"
#include "Cast.h"
#include "ContactSheet.h"
#include "CourseArt.h"
#include "FighterArt.h"
#include "HitEffects.h"
#include "HudArt.h"
#include "ItemArt.h"
#include "JobRunner.h"
#include "KnapsackArt.h"
#include "MapArt.h"
#include "MenuArt.h"
#include "OptionsArt.h"
#include "PanelArt.h"
#include "PortraitArt.h"
#include "SceneryArt.h"
#include "SkillEffects.h"

namespace artgen {

void ArtSet::writeAll(SpriteOutput& out, int threads) {
  JobRunner jobs(threads);
  for (const FighterBuild& build : Cast::all()) {
    // The build is captured by reference, so the elements of Cast::all() must outlive jobs.run().
    jobs.add([&out, &build] { FighterArt::writeFighter(out, build); });
  }
  // The jobs share one output and have no set order, so none may rely on a picture written by
  // another, and the output must accept calls from several threads.
  jobs.add([&out] { FighterArt::writeShadow(out); });
  jobs.add([&out] { HitEffects::writeAll(out); });
  jobs.add([&out] { SkillEffects::writeAll(out); });
  jobs.add([&out] { MapArt::writeAll(out); });
  jobs.add([&out] { SceneryArt::writeAll(out); });
  jobs.add([&out] { ItemArt::writeAll(out); });
  jobs.add([&out] { HudArt::writeAll(out); });
  jobs.add([&out] { PanelArt::writeAll(out); });
  jobs.add([&out] { KnapsackArt::writeAll(out); });
  jobs.add([&out] { PortraitArt::writeAll(out); });
  jobs.add([&out] { BrushArt::writeAll(out); });
  jobs.add([&out] { MenuArt::writeAll(out); });
  jobs.add([&out] { CourseArt::writeAll(out); });
  jobs.add([&out] { OptionsArt::writeAll(out); });
  jobs.run();
}

void ArtSet::writeSheets(const std::filesystem::path& folder, const std::filesystem::path& art,
                         int threads) {
  SpriteOutput sheets(folder);
  // These sheets are made directly, before any job, from the pictures already under the "Sprites"
  // folder of art.
  for (const char* sub : {"Effects", "Items", "UI", "Scenery", "Maps"}) {
    // Wrapped in std::string to compare the text; two char pointers would compare addresses.
    const bool big = std::string(sub) == "Maps";
    sheets.save(std::string("folder_") + sub,
                ContactSheet::ofFolder(art / "Sprites" / sub, big ? 440 : 136, big ? 2 : 10));
  }
  JobRunner jobs(threads);
  for (const FighterBuild& build : Cast::all()) {
    jobs.add(
        [&sheets, &build] { sheets.save("fighter_" + build.id, FighterArt::contactSheet(build)); });
    jobs.add([&sheets, &build] { sheets.save("keys_" + build.id, FighterArt::keyFrames(build)); });
    jobs.add(
        [&sheets, &build] { sheets.save("attacks_" + build.id, FighterArt::attackSheet(build)); });
  }
  for (const char* state : {"idle", "atk1", "atk2", "run", "fly", "lie", "skill1", "skill3"}) {
    for (int frame : {0, 1}) {
      // State and frame are captured by value because the loop variables are gone when the job
      // runs. Eight states with two frames each give 16 sheets, such as "lineup_idle_0".
      jobs.add([&sheets, state, frame] {
        sheets.save(std::string("lineup_") + state + "_" + std::to_string(frame),
                    FighterArt::lineup(state, frame));
      });
    }
  }
  jobs.run();
}

}  // namespace artgen
