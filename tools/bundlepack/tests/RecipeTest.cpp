/*
 * Checks recipe parsing, wildcard matching and the listing of files. Only the listing test touches
 * the disk, in a temporary folder of its own.
 */
#include "Recipe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace bundlepack {
namespace {

TEST(RecipeTest, LinesGiveAssetsAndPatternsInOrder) {
  const auto lines = ParseRecipe(
      "# a comment\n\nmap3 Sprites/Maps/map3.png\n"
      "fighter Sprites/Fighters/2004/*.png  # trailing words are a comment\n"
      "fighter Sprites/Fighters/shadow.png\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].asset, "map3");
  EXPECT_EQ(lines[1].pattern, "Sprites/Fighters/2004/*.png");
  EXPECT_EQ(lines[2].line, 5);
}

TEST(RecipeTest, BadLinesAreRefusedWithTheirNumber) {
  // Each text breaks one rule: no asset at all (twice), no pattern, a word too many, a path as
  // asset, a '..' part, an absolute path, a star in a folder, and no file name.
  for (const char* text :
       {"", "# only a comment\n", "map3\n", "map3 a.png b.png\n", "../up Sprites/a.png\n",
        "a ../Sprites/a.png\n", "a /etc/passwd\n", "a Sprites/*/idle.png\n", "a Sprites/\n"}) {
    EXPECT_THROW(ParseRecipe(text), RecipeError) << text;
  }
  try {
    ParseRecipe("ok Sprites/a.png\nbroken\n");
    // Reached only if the bad line was accepted.
    FAIL();
  } catch (const RecipeError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
}

TEST(RecipeTest, StarsMatchWithinAFileName) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // "aXXbYY" fails because the final 'c' of the pattern stays unmatched, "map30.png" because there
  // is no star to fall back to at the '0'. A lone star also takes the empty name.
  const Case cases[] = {{"*.png", "idle_0.png", true},
                        {"*.png", "idle_0.wav", false},
                        {"boss2004_*.png", "boss2004_3.png", true},
                        {"boss2004_*.png", "boss2003_3.png", false},
                        {"a*b*c", "aXXbYYc", true},
                        {"a*b*c", "aXXbYY", false},
                        {"map3.png", "map3.png", true},
                        {"map3.png", "map30.png", false},
                        {"*", "", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameMatches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
  EXPECT_TRUE(PathMatches("Sprites/Effects/boss2004_*.png", "Sprites/Effects/boss2004_0.png"));
  // The file name fits, but the folder differs, and a star does not stretch across folders.
  EXPECT_FALSE(PathMatches("Sprites/Effects/boss2004_*.png", "Sprites/boss2004_0.png"));
}

TEST(RecipeTest, ExpandListsTheMatchingFilesSorted) {
  // The process id keeps runs at the same time out of each other's folder.
  const auto root =
      std::filesystem::temp_directory_path() / ("bundlepack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sprites/F");
  // Created out of order and with a file of another type, so both sorting and filtering show in
  // the result.
  for (const char* name : {"run_1.png", "idle_1.png", "idle_0.png", "notes.txt"})
    std::ofstream(root / "Sprites/F" / name) << name;
  EXPECT_EQ(Expand(root, "Sprites/F/*.png"),
            (std::vector<std::string>{"Sprites/F/idle_0.png", "Sprites/F/idle_1.png",
                                      "Sprites/F/run_1.png"}));
  // A missing folder counts as no match, not as an error.
  EXPECT_TRUE(Expand(root, "Sprites/None/*.png").empty());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace bundlepack
