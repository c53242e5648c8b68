/*
 * Builds the ordered list of sounds. full() hands one catalogue to each register function in turn,
 * so the order of those calls sets the order of the entries, and add stores each render function
 * without running it.
 */
#include "SoundCatalog.h"

#include <stdexcept>

#include "CombatSounds.h"
#include "InterfaceSounds.h"
#include "ItemSounds.h"
#include "JingleMusic.h"
#include "MenuMusic.h"
#include "SkillSounds.h"
#include "StageMusic.h"

namespace soundgen {

void SoundCatalog::add(std::string path, SoundKind kind, std::function<AudioBuffer()> render) {
  // The scan runs before `path` is moved into the entry, and a refused path leaves the list
  // unchanged.
  for (const SoundEntry& entry : entries_) {
    if (entry.path == path) {
      throw std::invalid_argument("sound '" + path + "' is listed twice");
    }
  }
  entries_.push_back(SoundEntry{std::move(path), kind, std::move(render)});
}

SoundCatalog SoundCatalog::full() {
  SoundCatalog catalog;
  registerMenuMusic(catalog);
  registerStageMusic(catalog);
  registerJingleMusic(catalog);
  registerCombatSounds(catalog);
  registerSkillSounds(catalog);
  registerItemSounds(catalog);
  registerInterfaceSounds(catalog);
  return catalog;
}

}  // namespace soundgen
