#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bundlepack {

// A bad recipe or a pattern that matches nothing; the text says where.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of a recipe: an asset and a pattern of the resource files it takes.
struct RecipeLine {
  std::string asset;
  std::string pattern;  // "Sprites/Fighters/2004/*.png": '*' matches within the file name
  int line = 0;
};

// A recipe: one "<asset> <pattern>" per line; '#' starts a comment, blank lines are skipped.
// An asset may have several lines; the first asset is the bundle's main asset.
std::vector<RecipeLine> ParseRecipe(const std::string& text);

// Whether a file name matches the file name part of a pattern ('*' any run of characters).
bool NameMatches(const std::string& pattern, const std::string& name);
// Whether a resource file ("Sprites/Maps/map3.png") matches a whole pattern.
bool PathMatches(const std::string& pattern, const std::string& path);
// The resource files under `root` that a pattern matches, sorted byte-wise.
std::vector<std::string> Expand(const std::filesystem::path& root, const std::string& pattern);

}  // namespace bundlepack
