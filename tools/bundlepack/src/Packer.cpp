/*
 * Builds asset bundles from a recipe and records a bundle's size and digest in an XML manifest.
 * Pack and Scramble both feed recipe lines through AddLine into a BundleWriter: Pack fills one
 * bundle and then deletes the loose files it took, while Scramble fills one per asset and deletes
 * nothing. Stamp reads the finished bundle file, so it has to run after the bundle was built.
 */
#include "Packer.h"

#include <cstdio>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "Recipe.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/Digest.h"
#include "engine/bundle/Scramble.h"
#include "engine/files/Files.h"

namespace bundlepack {
namespace {

namespace fs = std::filesystem;
namespace files = eng::files;

// Null when no bundle exists at `out` yet; AddLine then has only loose files to draw on.
std::unique_ptr<eng::AssetBundle> OpenPrevious(const fs::path& out) {
  if (!files::FileExists(out)) return nullptr;
  std::string error;
  return eng::AssetBundle::OpenFile(out, error);
}

// Adds the files of one recipe line; false when there are none, loose or kept.
bool AddLine(eng::BundleWriter& writer, const RecipeLine& line, const fs::path& resources,
             const eng::AssetBundle* previous, std::vector<fs::path>& loose) {
  const std::vector<std::string> found = Expand(resources, line.pattern);
  for (const std::string& file : found) {
    writer.Add(line.asset, file, files::ReadFile(resources / file));
    loose.push_back(resources / file);
  }
  if (!found.empty()) return true;
  if (!previous || !previous->Contains(line.asset)) return false;
  std::string error;
  auto kept = previous->LoadAsset(line.asset, error);
  if (!kept) throw RecipeError("the earlier bundle is damaged: " + error);
  bool any = false;
  for (const eng::BundleFile& file : kept->files()) {
    // Several recipe lines can share one asset, so each takes only the kept files its own pattern
    // matches; without this test every such line would add the whole asset again.
    if (!PathMatches(line.pattern, file.name)) continue;
    writer.Add(line.asset, file.name, *file.bytes);
    any = true;
  }
  return any;
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
  // A bare file name has an empty parent path, so the current folder stands in for it.
  files::CreateDirectories(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  files::WriteFileAtomic(file, bytes);
}

// Counts 1024 * 1024 bytes to the MB: 1572864 bytes give "1.5 MB".
std::string SizeText(size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

void Pack(const fs::path& resources, const std::string& recipe, const fs::path& out) {
  const std::vector<RecipeLine> lines = ParseRecipe(recipe);
  // Has to be opened before the new bundle is written, because both use the same path.
  const std::unique_ptr<eng::AssetBundle> previous = OpenPrevious(out);
  eng::BundleWriter writer;
  std::vector<fs::path> loose;
  for (const RecipeLine& line : lines) {
    if (!AddLine(writer, line, resources, previous.get(), loose)) {
      throw RecipeError("line " + std::to_string(line.line) + ": '" + line.pattern +
                        "' matches no file under " + resources.string());
    }
  }
  // The bundle must be completely written before the loop below, which removes the only other copy
  // of the files.
  WriteWhole(out, writer.Finish());
  for (const fs::path& file : loose) {
    files::DeleteFile(file);
    std::error_code ec;
    // Removes just the direct parent once its last file is gone, not the folders above. The error
    // code overloads keep a failed clean-up from throwing.
    if (fs::is_empty(file.parent_path(), ec)) fs::remove(file.parent_path(), ec);
  }
}

void Scramble(const fs::path& resources, const std::string& recipe, const fs::path& outFolder,
              const std::string& key) {
  std::map<std::string, eng::BundleWriter> writers;
  std::vector<std::string> order;
  for (const RecipeLine& line : ParseRecipe(recipe)) {
    // Must come before writers[line.asset] below, which creates the entry. The separate list keeps
    // the recipe's order, where the map would sort by name.
    if (!writers.count(line.asset)) order.push_back(line.asset);
    std::vector<fs::path> ignored;
    // Without an earlier bundle to fall back on, the files must still be loose, so this has to run
    // before Pack takes the same files away.
    if (!AddLine(writers[line.asset], line, resources, nullptr, ignored)) {
      throw RecipeError("line " + std::to_string(line.line) + ": '" + line.pattern +
                        "' matches no file under " + resources.string());
    }
  }
  for (const std::string& asset : order) {
    std::string bytes = writers[asset].Finish();
    eng::XorScramble(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()), key);
    WriteWhole(outFolder / (asset + ".bytes"), bytes);
  }
}

void Stamp(const fs::path& manifest, const fs::path& bundle) {
  const std::string bytes = files::ReadFile(bundle);
  // Only the last extension goes: "maps.assetbundle" looks for the row named "maps".
  const std::string name = bundle.stem().string();
  pugi::xml_document doc;
  // Full parsing keeps comments, the declaration and the doctype, which would otherwise be lost
  // when the document is saved back.
  if (!doc.load_string(files::ReadFile(manifest).c_str(), pugi::parse_full)) {
    throw RecipeError(manifest.string() + " does not parse");
  }
  pugi::xml_node row =
      doc.child("Infos").find_child_by_attribute("bundle", "bundleName", name.c_str());
  if (!row) throw RecipeError(manifest.string() + " has no bundle '" + name + "'");
  for (const char* attribute : {"size", "sha256"}) {
    // Setting a missing attribute does nothing in pugixml, so it is appended first; one already
    // there keeps its place in the row.
    if (!row.attribute(attribute)) row.append_attribute(attribute);
  }
  row.attribute("size").set_value(SizeText(bytes.size()).c_str());
  row.attribute("sha256").set_value(eng::Sha256Hex(bytes).c_str());
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  files::WriteFileAtomic(manifest, text.str());
}

}  // namespace bundlepack
