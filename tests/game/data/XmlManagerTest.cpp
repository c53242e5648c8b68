/*
 * Exercises XmlManager against real files: built-in documents under a resources root and
 * persistent copies under a data folder. The usual route through a test is a GetXml call that
 * seeds the persistent copy, a SetXml call that edits it, and then a second GetXml or a raw look
 * at the file to see what was stored. The fixture redirects the resources root, the data path and
 * the write-failure limit, and resets them afterwards, because those settings outlive a single
 * test. Failures come from planted broken files, a byte limit on writes and killed child
 * processes. The closing test uses the same fixture for the IOUntility file helpers.
 */
#include "game/data/XmlManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/files/Files.h"
#include "game/data/IOUntility.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace wf {
namespace {

// One row only, so tests can index rows[0]. Its money of 100 is the mark of the built-in copy:
// tests store another amount and then tell from the value which copy a read came from.
constexpr const char* kHeroInfo =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Infos>\n"
    "  <Info hp=\"200\" mp=\"100\" money=\"100\" />\n"
    "</Infos>\n";

// Rows whose ids look like 3 without being exactly "3".
constexpr const char* kLevelLock =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Infos>\n"
    "  <Info id=\"3\" lock=\"0\" name=\"Ox Ridge\" />\n"
    "  <Info id=\"03\" lock=\"0\" />\n"
    "  <Info id=\" 3\" lock=\"0\" />\n"
    "  <Info id=\"3 \" lock=\"0\" />\n"
    "  <Info id=\"13\" lock=\"0\" />\n"
    "  <Info lock=\"0\" />\n"
    "  <Info id=\"3\" lock=\"0\" />\n"
    "</Infos>\n";

// Binary mode keeps line ends as stored, so comparisons are byte for byte. A file that cannot be
// opened gives an empty string rather than a failure.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes the parent folder first, since ofstream creates no folders. Tests also use it to plant a
// persistent copy without going through XmlManager, and the stream closes on return, so the next
// read sees the whole text.
void Spit(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A private resources root and data folder per test, so nothing touches the real documents.
class XmlManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be taken before SetRoot replaces it; TearDown puts it back.
    oldRoot_ = eng::Resources::Root();
    eng::Resources::SetRoot(dir_ / "resources");
    eng::files::SetPersistentDataPath(dataDir());  // not created yet: the first read does it
    BuiltIn("HeroInfo", kHeroInfo);
    BuiltIn("levelLock", kLevelLock);
  }
  // GoogleTest runs this even after a failed ASSERT in the body, so a write limit still in force
  // cannot reach the next test.
  void TearDown() override {
    eng::files::SetWriteFailureAfterBytes(std::nullopt);
    eng::files::SetPersistentDataPath({});
    eng::Resources::SetRoot(oldRoot_);
  }

  // Two folder levels that do not exist at the start, so the first write has to create both, and
  // their absence shows that nothing was written.
  fs::path dataDir() const { return dir_ / "data" / "nested"; }
  fs::path saved(const std::string& name) const { return dataDir() / (name + ".xml"); }
  void BuiltIn(const std::string& name, const std::string& text) {
    Spit(dir_ / "resources" / "xml" / (name + ".xml"), text);
  }
  // Returns a std::string so that EXPECT_EQ compares text, not pointers. A row without the
  // attribute gives an empty string; the index is not checked here, so callers assert the row
  // count first.
  static std::string LockOf(const XmlNodeList& rows, std::size_t i) {
    return rows[i].attribute("lock").value();
  }

  test::TempFolder folder_{"wf-xml"};
  // Initialised from folder_, so folder_ has to stay declared above it.
  const fs::path dir_ = folder_.path();
  fs::path oldRoot_;
};

TEST_F(XmlManagerTest, FirstReadSeedsThePersistentCopyWithoutTheDeclaration) {
  const XmlNodeList rows = XmlManager::GetXml("HeroInfo", "/Infos/Info", false);

  ASSERT_EQ(rows.size(), 1u);
  EXPECT_STREQ(rows[0].attribute("hp").value(), "200");
  EXPECT_STREQ(rows[0].attribute("money").value(), "100");
  ASSERT_TRUE(fs::is_regular_file(saved("HeroInfo")));
  const std::string text = Slurp(saved("HeroInfo"));
  // rfind with position 0 can match only at offset 0, which makes this a "starts with" check.
  EXPECT_EQ(text.rfind("<Infos>", 0), 0u) << text;
  EXPECT_EQ(text.find("<?xml"), std::string::npos);

  // This read finds the copy just seeded, which shows that the text without its declaration still
  // parses.
  const XmlNodeList again = XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_STREQ(again[0].attribute("mp").value(), "100");
}

TEST_F(XmlManagerTest, LaterReadsUseThePersistentCopyEvenWhenTheBuiltInOneChanges) {
  XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  // Differs from the seeded copy in both row count and hp, so a read of the wrong copy fails
  // either check.
  BuiltIn("HeroInfo", "<?xml version=\"1.0\"?>\n<Infos><Info hp=\"1\" /><Info /></Infos>\n");

  const XmlNodeList rows = XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_STREQ(rows[0].attribute("hp").value(), "200");
}

TEST_F(XmlManagerTest, SetByIdChangesOnlyElementsWhoseIdIsExactlyTheDecimalText) {
  XmlManager::GetXml("levelLock", "/Infos/Info", false);
  // The number is turned into the text "3" and compared as text. Comparing parsed numbers would
  // also take "03", " 3" and "3 ".
  XmlManager::SetXml("levelLock", "/Infos/Info", 3, "lock", "1");

  const XmlNodeList rows = XmlManager::GetXml("levelLock", "/Infos/Info", false);
  ASSERT_EQ(rows.size(), 7u);
  const char* expected[] = {"1", "0", "0", "0", "0", "0", "1"};  // every exact "3", no other
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(LockOf(rows, i), expected[i]) << i;
  EXPECT_STREQ(rows[0].attribute("name").value(), "Ox Ridge");
}

TEST_F(XmlManagerTest, SetByIdChangesNothingElseInTheFile) {
  XmlManager::GetXml("levelLock", "/Infos/Info", false);
  // The expected text is built from the seeded file itself, so the final comparison also covers
  // the spacing, the order of attributes and the rows that must not change.
  std::string expected = Slurp(saved("levelLock"));
  const std::string before = "<Info id=\"3\" lock=\"0\"";
  // Ends because the replacement holds lock="1" and no longer contains the searched text. It
  // replaces twice, in the first and the last row; id="03" or id="13" does not contain the
  // searched text.
  for (auto at = expected.find(before); at != std::string::npos; at = expected.find(before)) {
    expected.replace(at, before.size(), "<Info id=\"3\" lock=\"1\"");
  }

  XmlManager::SetXml("levelLock", "/Infos/Info", 3, "lock", "1");
  EXPECT_EQ(Slurp(saved("levelLock")), expected);
}

TEST_F(XmlManagerTest, SetByIdMatchesTheNamedIdAttributeAndAddsAMissingKey) {
  // The two rows carry 3 and 9 in swapped attributes, so a write that looked at id instead of
  // levelId would change the second row.
  BuiltIn("MapInfo",
          "<?xml version=\"1.0\"?>\n<Infos><Info levelId=\"3\" id=\"9\" combo=\"30\" />"
          "<Info levelId=\"9\" id=\"3\" combo=\"30\" /></Infos>\n");
  XmlManager::GetXml("MapInfo", "/Infos/Info", false);

  XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 3, "combo", "12");
  // Neither row has a score yet: the matching row gains one, while the other must stay without it.
  XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 3, "score", "1");

  const XmlNodeList rows = XmlManager::GetXml("MapInfo", "/Infos/Info", false);
  EXPECT_STREQ(rows[0].attribute("combo").value(), "12");
  EXPECT_STREQ(rows[0].attribute("score").value(), "1");
  EXPECT_STREQ(rows[1].attribute("combo").value(), "30");
  // A pugixml attribute converts to false when the node does not have it.
  EXPECT_FALSE(rows[1].attribute("score"));
}

TEST_F(XmlManagerTest, SetWithoutIdChangesEveryRow) {
  BuiltIn("config",
          "<?xml version=\"1.0\"?>\n<Infos><Info Course=\"1\" /><Info Course=\"1\" /></Infos>\n");
  XmlManager::GetXml("config", "/Infos/Info", false);

  XmlManager::SetXml("config", "/Infos/Info", "Course", "0");
  // Course exists in both rows and is replaced; JoyStick exists in neither and is added to both.
  XmlManager::SetXml("config", "/Infos/Info", "JoyStick", "1");

  const XmlNodeList rows = XmlManager::GetXml("config", "/Infos/Info", false);
  ASSERT_EQ(rows.size(), 2u);
  for (const pugi::xml_node& row : rows) {
    EXPECT_STREQ(row.attribute("Course").value(), "0");
    EXPECT_STREQ(row.attribute("JoyStick").value(), "1");
  }
}

TEST_F(XmlManagerTest, WritesThatMatchNothingRewriteTheFileUnchanged) {
  XmlManager::GetXml("levelLock", "/Infos/Info", false);
  const std::string before = Slurp(saved("levelLock"));

  EXPECT_TRUE(XmlManager::GetXml("levelLock", "/Infos/Nothing", false).empty());
  // Three ways to match nothing: a path without nodes, an id that no row has, and a path without
  // nodes in the form that takes no id. None of them is a fault.
  XmlManager::SetXml("levelLock", "/Infos/Nothing", 3, "lock", "1");
  XmlManager::SetXml("levelLock", "/Infos/Info", 99, "lock", "1");
  XmlManager::SetXml("levelLock", "/Infos/Nothing", "lock", "1");
  EXPECT_EQ(Slurp(saved("levelLock")), before);
}

TEST_F(XmlManagerTest, WritesNeedAPersistentCopyAndCreateNone) {
  // No read comes first, so there is no persistent copy. SetXml does not seed one itself; callers
  // have to read a document with GetXml before they write it.
  EXPECT_THROW(XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "5"), eng::Fault);
  EXPECT_THROW(XmlManager::SetXml("levelLock", "/Infos/Info", 3, "lock", "1"), eng::Fault);
  EXPECT_FALSE(fs::exists(dataDir())) << "a refused write leaves no trace, not even the folder";
}

TEST_F(XmlManagerTest, BuiltInOnlyReadIgnoresThePersistentFolder) {
  BuiltIn("level1",
          "<?xml version=\"1.0\"?>\n<GameObjects><A name=\"Scenes/Scenery/tree\" />"
          "</GameObjects>\n");
  // A planted copy with a different child, B instead of A, shows which file GetXmlDoc read.
  Spit(saved("level1"), "<GameObjects><B name=\"changed\" /></GameObjects>");

  const auto doc = XmlManager::GetXmlDoc("level1");
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->document_element().first_child().name(), "A");
  EXPECT_EQ(Slurp(saved("level1")), "<GameObjects><B name=\"changed\" /></GameObjects>");

  // Unlike GetXml, this call seeds nothing.
  XmlManager::GetXmlDoc("HeroInfo");
  EXPECT_FALSE(fs::exists(saved("HeroInfo")));
}

TEST_F(XmlManagerTest, MissingDocumentsAreFaultsThatWriteNothing) {
  EXPECT_THROW(XmlManager::GetXmlDoc("nowhere"), eng::Fault);
  EXPECT_THROW(XmlManager::GetXml("nowhere", "/Infos/Info", false), eng::Fault);
  // The built-in document has to be found before the data folder is made, or a misspelt name would
  // leave an empty folder behind.
  EXPECT_FALSE(fs::exists(dataDir()));
}

TEST_F(XmlManagerTest, MalformedDocumentsAreFaultsAndAreNeverOverwritten) {
  // Info is never closed, so the closing tag of Infos does not match. The built-in HeroInfo is
  // well formed, yet the read neither falls back to it nor seeds over the broken copy.
  const std::string broken = "<Infos><Info money=\"100\"></Infos>";
  Spit(saved("HeroInfo"), broken);
  EXPECT_THROW(XmlManager::GetXml("HeroInfo", "/Infos/Info", false), eng::Fault);
  EXPECT_THROW(XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "5"), eng::Fault);
  EXPECT_EQ(Slurp(saved("HeroInfo")), broken);

  // Now the built-in copy is the broken one. Both ways of reading refuse it, and it must not be
  // seeded, since a persistent copy would be read in its place from then on.
  BuiltIn("chat", "<?xml version=\"1.0\"?>\n<Infos><Info id=\"1\">");
  EXPECT_THROW(XmlManager::GetXmlDoc("chat"), eng::Fault);
  EXPECT_THROW(XmlManager::GetXml("chat", "/Infos/Info", false), eng::Fault);
  EXPECT_FALSE(fs::exists(saved("chat")));
  BuiltIn("Tips", "<?xml version=\"1.0\"?>\n");  // a declaration and no root element
  EXPECT_THROW(XmlManager::GetXml("Tips", "/Infos/Info", false), eng::Fault);
  EXPECT_FALSE(fs::exists(saved("Tips")));
}

// A level list whose rows sit `depth` elements deep (the root element is 1 deep).
std::string NestedLevelLock(int depth) {
  // Both loops start at 2 because the root is level 1 and Info itself takes the last level. A
  // depth of 4 gives Infos, two g elements and Info; a depth below 2 still gives two levels.
  std::string text = "<Infos>";
  for (int i = 2; i < depth; ++i) text += "<g>";
  text += "<Info id=\"3\" lock=\"0\" />";
  for (int i = 2; i < depth; ++i) text += "</g>";
  return text + "</Infos>";
}

// Documents are flat and small; one nested deeply (whose save would cost memory with the square
// of its depth) or oversized is a malformed copy: refused, logged, left as it is.
TEST_F(XmlManagerTest, DeeplyNestedOrOversizedCopiesAreRefusedAndLeftUntouched) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  };
  // The first two cases sit on either side of the nesting limit. Their labels spell out 16 and 17
  // while the depths come from kDeepestNesting, so a new limit needs new labels. The last case is
  // flat and fails on size alone: its comment body already uses up kLargestDocument before the
  // tags are counted.
  const Case cases[] = {
      {"nested 16 deep", NestedLevelLock(XmlManager::kDeepestNesting), false},
      {"nested 17 deep", NestedLevelLock(XmlManager::kDeepestNesting + 1), true},
      {"nested 5000 deep", NestedLevelLock(5000), true},
      {"larger than allowed",
       "<Infos><!--" + std::string(XmlManager::kLargestDocument, '-') +
           "--><Info id=\"3\" lock=\"0\" /></Infos>",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spit(saved("levelLock"), c.text);
    if (c.refused) {
      // The path is //Info because the depth of the row differs from case to case.
      EXPECT_THROW(XmlManager::GetXml("levelLock", "//Info", false), eng::Fault);
      EXPECT_THROW(XmlManager::SetXml("levelLock", "//Info", 3, "lock", "1"), eng::Fault);
      // A plain comparison inside EXPECT_TRUE keeps a failure from printing the whole of a very
      // large document.
      EXPECT_TRUE(Slurp(saved("levelLock")) == c.text);
    } else {
      EXPECT_EQ(XmlManager::GetXml("levelLock", "//Info", false).size(), 1u);
      XmlManager::SetXml("levelLock", "//Info", 3, "lock", "1");
      EXPECT_EQ(LockOf(XmlManager::GetXml("levelLock", "//Info", false), 0), "1");
    }
  }
  // The same holds for a built-in copy, which then seeds nothing.
  BuiltIn("HeroInfo", NestedLevelLock(XmlManager::kDeepestNesting + 1));
  EXPECT_THROW(XmlManager::GetXml("HeroInfo", "//Info", false), eng::Fault);
  EXPECT_FALSE(fs::exists(saved("HeroInfo")));
}

TEST_F(XmlManagerTest, ABadNodePathIsAFault) {
  // Neither expression is valid XPath, as each leaves a bracket open. The error has to arrive as
  // an eng::Fault, not as an empty result.
  EXPECT_THROW(XmlManager::GetXml("HeroInfo", "/Infos/[", false), eng::Fault);
  EXPECT_THROW(XmlManager::SetXml("HeroInfo", "//(", "hp", "1"), eng::Fault);
}

TEST_F(XmlManagerTest, ReadAndDeleteKeepsTheListUsableAndTheNextReadSeedsAgain) {
  XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "7");

  // Passing true deletes the persistent file once it has been read. The rows are used after that,
  // so the list must not depend on the file.
  const XmlNodeList rows = XmlManager::GetXml("HeroInfo", "/Infos/Info", true);
  EXPECT_FALSE(fs::exists(saved("HeroInfo")));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_STREQ(rows[0].attribute("money").value(), "7");

  // Back to 100 from the stored 7: with the file gone, this read seeds from the built-in copy
  // again.
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "100");
}

TEST_F(XmlManagerTest, ReadsAreFreshCopies) {
  XmlNodeList rows = XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  // Changes only the document held in memory by this list. Only SetXml reaches the file, and its
  // later write of 55 does not alter this list either.
  rows[0].attribute("money").set_value("123456");
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "100");
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "55");
  EXPECT_STREQ(rows[0].attribute("money").value(), "123456");
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "55");
}

TEST_F(XmlManagerTest, ASaveThatFailsHalfWayLeavesTheOldDocumentReadable) {
  XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "250");
  const std::string before = Slurp(saved("HeroInfo"));

  // The new text is longer than the old one, 999999 against 250, so a limit of half the old length
  // is certain to stop the write partway.
  eng::files::SetWriteFailureAfterBytes(before.size() / 2);
  EXPECT_THROW(XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "999999"), eng::Fault);
  eng::files::SetWriteFailureAfterBytes(std::nullopt);

  // The old bytes can survive only if the save does not write over the existing file in place.
  EXPECT_EQ(Slurp(saved("HeroInfo")), before);
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "250");
}

// A data folder that is full or read-only: the game plays on from the built-in copies.
TEST_F(XmlManagerTest, AFolderThatRefusesTheSeedGivesTheBuiltInCopyAndSavesNothing) {
  std::ostringstream log;
  eng::log::UseStream(&log);
  eng::files::SetWriteFailureAfterBytes(4);  // the disk is full
  // Read twice, because the second read meets the same refusal: it must still deliver the rows and
  // must not log a second error.
  for (int read = 0; read < 2; ++read) {
    const XmlNodeList rows = XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].attribute("money").value(), "100");
  }
  // Without a refused seed, a write to a document with no persistent copy is a fault. Here it is
  // dropped quietly so that play can go on.
  EXPECT_NO_THROW(XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "5"));
  // levelLock has not been read in this test, so the tolerance belongs to the folder and not to a
  // single document.
  EXPECT_NO_THROW(XmlManager::SetXml("levelLock", "/Infos/Info", 3, "lock", "1"));
  EXPECT_EQ(XmlManager::AddMissingRows("levelLock", "/Infos/Info", "id"), 0);
  EXPECT_FALSE(fs::exists(saved("HeroInfo")));
  EXPECT_FALSE(fs::exists(saved("levelLock")));
  // The logger holds a pointer to a local stream, so it has to let go before the stream is
  // destroyed.
  eng::log::UseStream(nullptr);
  const std::string text = log.str();
  // Equal first and last positions mean at most one match, but they are also equal when there is
  // none. The next check rules out a log without the message.
  EXPECT_EQ(text.find(" error "), text.rfind(" error ")) << text;  // one line, about the folder
  EXPECT_NE(text.find("nothing will be saved"), std::string::npos) << text;
  EXPECT_EQ(text.find(" save "), std::string::npos) << text;

  eng::files::SetWriteFailureAfterBytes(std::nullopt);  // room again: the next read seeds
  EXPECT_EQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false).size(), 1u);
  EXPECT_TRUE(fs::exists(saved("HeroInfo")));
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "5");
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "5");
}

#ifndef __EMSCRIPTEN__
// Saves killed at random moments, as by a power cut or a killed process: every document stays
// readable, no save of a later process fails on what a killed one left, and once the store
// writes again no temporary file is left.
TEST_F(XmlManagerTest, SavesKilledAtRandomLeaveReadableDocumentsAndNoTemporaryFile) {
  // Copies put in place by hand: this process has not written into the folder yet.
  Spit(saved("HeroInfo"), kHeroInfo);
  Spit(saved("levelLock"), kLevelLock);
  // Counts files with ".tmp-" in their name; the comparison adds 0 or 1. The folder must exist, as
  // directory_iterator throws otherwise, and the two Spit calls above have made it.
  auto temporaryFiles = [&] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dataDir())) {
      count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    return count;
  };
  // A fixed seed repeats the same delays, though the point a child has reached when killed still
  // depends on scheduling.
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  int killedInASave = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child loops over saves until it is killed and must never return into the test runner. If
    // a save throws, it leaves through _exit, which skips exit handlers and does not flush buffers
    // inherited from the parent.
    if (child == 0) {
      // Keeps the log lines of 200 children out of the test output.
      std::ostringstream quiet;
      eng::log::UseStream(&quiet);
      try {
        for (int i = 0;; ++i) {
          XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", std::to_string(i));
          XmlManager::SetXml("levelLock", "/Infos/Info", 3, "lock", std::to_string(i % 2));
        }
      } catch (...) {
        ::_exit(1);  // a save failed
      }
    }
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    // Waiting makes sure the child is gone before the folder is inspected. It also separates the
    // outcomes: a killed child reports a signal, while one whose save failed reports a normal exit
    // with 1.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in run " << kill;
    // A temporary file still present means that a save was cut off before it finished. Without at
    // least one such run, the test would prove nothing about interrupted saves.
    killedInASave += temporaryFiles() > 0;
  }
  EXPECT_GT(killedInASave, 0);  // the kills did land inside saves

  for (const char* name : {"HeroInfo", "levelLock"}) {
    EXPECT_NO_THROW(XmlManager::GetXml(name, "/Infos/Info", false)) << name;
  }
  // The first write made by this process. One save of HeroInfo has to clear the leftovers of both
  // documents.
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "7");
  EXPECT_EQ(temporaryFiles(), 0);
  EXPECT_STREQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
               "7");
}
#endif

TEST_F(XmlManagerTest, EverySaveIsLogged) {
  std::ostringstream log;
  eng::log::UseStream(&log);
  // Logging is already on during the seeding read, so a total of 2 also shows that seeding is not
  // logged as a save.
  XmlManager::GetXml("HeroInfo", "/Infos/Info", false);
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "1");
  XmlManager::SetXml("HeroInfo", "/Infos/Info", "money", "2");
  eng::log::UseStream(nullptr);

  const std::string text = log.str();
  std::size_t saves = 0;
  for (auto at = text.find("save doc=HeroInfo"); at != std::string::npos;
       at = text.find("save doc=HeroInfo", at + 1)) {
    ++saves;
  }
  EXPECT_EQ(saves, 2u) << text;
}

TEST_F(XmlManagerTest, ManyChangesByIdAreMadeInOrderAndSavedOnce) {
  XmlManager::GetXml("levelLock", "/Infos/Info", false);
  // Attached only after the seeding read, so the log covers just the batch.
  std::ostringstream log;
  eng::log::UseStream(&log);
  XmlManager::SetXml("levelLock", "/Infos/Info",
                     {{3, "lock", "2"}, {3, "name", "Iron Gate"}, {3, "lock", "1"}});
  eng::log::UseStream(nullptr);

  const XmlNodeList rows = XmlManager::GetXml("levelLock", "/Infos/Info", false);
  ASSERT_EQ(rows.size(), 7u);
  // Both rows with id 3 get lock "2" first and "1" last. Applied in another order, they could end
  // on "2".
  const char* expected[] = {"1", "0", "0", "0", "0", "0", "1"};  // the later change wins
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(LockOf(rows, i), expected[i]) << i;
  EXPECT_STREQ(rows[0].attribute("name").value(), "Iron Gate");
  const std::string text = log.str();
  // One match must exist and none may follow it: three changes, one save.
  const std::size_t first = text.find("save doc=levelLock");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("save doc=levelLock", first + 1), std::string::npos) << text;
}

// Adds nothing to the fixture; it gives these tests their own suite name while keeping the private
// folder.
class IOUntilityTest : public XmlManagerTest {};

TEST_F(IOUntilityTest, CreateFileMakesTheFolderAndReplacesTheWholeContent) {
  const std::string path = (dir_ / "a" / "b" / "file.xml").string();
  // The second text is shorter on purpose. Writing over the first without truncating it would
  // leave "shortg first content".
  IOUntility::CreateFile(path, "a long first content\n");
  IOUntility::CreateFile(path, "short");
  EXPECT_EQ(Slurp(path), "short");
  EXPECT_TRUE(IOUntility::isFileExists(path));
  // A folder does not count as a file.
  EXPECT_FALSE(IOUntility::isFileExists((dir_ / "a").string()));

  IOUntility::DeleteFile(path);
  IOUntility::DeleteFile(path);  // nothing left: nothing happens
  EXPECT_FALSE(IOUntility::isFileExists(path));
  // Creating a folder that exists must keep what is in it, which the check for the nested folder b
  // confirms.
  IOUntility::CreateFolder((dir_ / "a").string());  // already there
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
}

}  // namespace
}  // namespace wf
