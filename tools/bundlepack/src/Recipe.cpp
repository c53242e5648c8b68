/*
 * Parses recipe text and resolves its patterns to resource files. ParseRecipe lets a pattern
 * through only if SafePattern accepts it, which confines '*' to the last path part. PathMatches
 * and Expand rely on that: they take the folder literally and leave just the file name to
 * NameMatches.
 */
#include "Recipe.h"

#include <algorithm>
#include <sstream>
#include <system_error>

namespace bundlepack {
namespace {

// Everything before the last '/', without it; empty for a bare file name.
std::string Folder(const std::string& pattern) {
  const size_t slash = pattern.rfind('/');
  return slash == std::string::npos ? std::string() : pattern.substr(0, slash);
}

std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SafePattern(const std::string& pattern) {
  if (pattern.empty() || pattern.front() == '/' || pattern.find('\\') != std::string::npos)
    return false;
  std::istringstream parts(pattern);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  // The loop does not see a trailing slash, because getline yields no empty part at the end:
  // "Sprites/" gives just "Sprites". Hence the check of the last character.
  return Folder(pattern).find('*') == std::string::npos && pattern.back() != '/';
}

}  // namespace

std::vector<RecipeLine> ParseRecipe(const std::string& text) {
  std::vector<RecipeLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // Without a '#', find returns npos and substr keeps the whole line.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    RecipeLine line;
    line.line = number;
    // Blank and comment lines are skipped after being counted, so reported numbers match the text.
    if (!(words >> line.asset)) continue;
    std::string extra;
    if (!(words >> line.pattern) || (words >> extra)) {
      throw RecipeError("line " + std::to_string(number) + ": expected '<asset> <pattern>'");
    }
    if (line.asset.find('/') != std::string::npos || line.asset.find("..") != std::string::npos ||
        !SafePattern(line.pattern)) {
      throw RecipeError("line " + std::to_string(number) +
                        ": the asset must be a plain name and the pattern a path inside the "
                        "resources, '*' only in its file name");
    }
    lines.push_back(std::move(line));
  }
  if (lines.empty()) throw RecipeError("the recipe names no asset");
  return lines;
}

bool NameMatches(const std::string& pattern, const std::string& name) {
  // Classic wildcard matching with one backtrack point for the last '*'.
  size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      // Lets the last '*' take one more character and tries again behind it. For "*.png" and
      // "a.b.png" the first '.' matches but 'b' is not 'p', so the search resumes until the star
      // holds "a.b". Earlier stars need no second try: their shortest match leaves the most text
      // for the rest.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool PathMatches(const std::string& pattern, const std::string& path) {
  return Folder(pattern) == Folder(path) && NameMatches(FileName(pattern), FileName(path));
}

std::vector<std::string> Expand(const std::filesystem::path& root, const std::string& pattern) {
  std::vector<std::string> files;
  const std::string folder = Folder(pattern);
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range and so an empty
  // result. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (NameMatches(FileName(pattern), name)) {
      files.push_back(folder.empty() ? name : folder + "/" + name);
    }
  }
  // Directory order is unspecified; sorting makes the result the same on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace bundlepack
