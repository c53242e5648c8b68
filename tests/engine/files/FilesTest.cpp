/*
 * Checks the file helpers against real files in a temporary folder: where the data folders lie,
 * the basic file operations, and the atomic write with its temporary files. Small helpers prepare
 * and inspect the folder with the standard library, so the code under test is not its own witness.
 * The folder settings and the simulated write failure outlast a single call, so the fixture clears
 * them after each test. The write tests look at both the target's bytes and the folder's listing,
 * since a leftover temporary file is a failure too.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/files/TemporaryFiles.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
namespace files = eng::files;

namespace {

// Binary mode keeps line ends and null bytes as they are. A file that can't be opened reads as an
// empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces what the file held, but does not create missing folders.
void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The names come in no particular order, so a test that expects several must sort them.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copies the old value at once, because setting the variable may invalidate the pointer that
    // getenv returned. If there was none, old_ stays empty and the destructor unsets the variable.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }

 private:
  // An empty string and no value differ: the first sets the variable to nothing, the second
  // removes it.
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    files::SetWriteFailureAfterBytes(std::nullopt);
    files::SetPersistentDataPath({});
    files::SetStreamingAssetsPath({});
  }
  test::TempFolder folder_{"wf-files"};
  // Must stay below folder_: members are initialised in order of declaration, and this one reads
  // folder_.
  const fs::path dir_ = folder_.path();
};

TEST_F(FilesTest, PersistentFolderIsTheOneSetAndIsCreatedOnDemand) {
  const fs::path folder = dir_ / "nested" / "data";
  files::SetPersistentDataPath(folder);
  // Setting the path creates nothing; asking for it does.
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(files::PersistentDataPath(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(FilesTest, DefaultPersistentFolderFollowsTheXdgRules) {
  const std::string home = (dir_ / "home").string();
  const std::string xdg = (dir_ / "xdg").string();
  struct Case {
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  };
  const Case cases[] = {
      {xdg, fs::path(xdg) / "windfist"},
      {std::nullopt, fs::path(home) / ".local/share/windfist"},
      {"", fs::path(home) / ".local/share/windfist"},
      {"relative/data", fs::path(home) / ".local/share/windfist"},  // only absolute ones count
  };
  // Points HOME into the test's folder, so the default folders are created there and not in the
  // user's real home.
  ScopedEnv homeEnv("HOME", home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome);
    // An empty path means the default again, which is then worked out from this case's
    // environment.
    files::SetPersistentDataPath({});
    EXPECT_EQ(files::PersistentDataPath(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(FilesTest, StreamingAssetsFolderDefaultsBesideTheResources) {
  EXPECT_EQ(files::StreamingAssetsPath(), eng::Resources::Root() / "StreamingAssets");
  files::SetStreamingAssetsPath(dir_ / "shipped");
  EXPECT_EQ(files::StreamingAssetsPath(), dir_ / "shipped");
  files::SetStreamingAssetsPath({});
  EXPECT_EQ(files::StreamingAssetsPath(), eng::Resources::Root() / "StreamingAssets");
}

TEST_F(FilesTest, ExistenceTellsFilesFromFolders) {
  Spit(dir_ / "file", "x");
  fs::create_directory(dir_ / "folder");
  EXPECT_TRUE(files::FileExists(dir_ / "file"));
  EXPECT_FALSE(files::FileExists(dir_ / "folder"));
  EXPECT_FALSE(files::FileExists(dir_ / "nothing"));
  EXPECT_TRUE(files::DirectoryExists(dir_ / "folder"));
  EXPECT_FALSE(files::DirectoryExists(dir_ / "file"));
}

TEST_F(FilesTest, CreateDirectoriesMakesParentsAndRefusesAFileInTheWay) {
  files::CreateDirectories(dir_ / "a" / "b" / "c");
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b" / "c"));
  files::CreateDirectories(dir_ / "a");  // already there
  Spit(dir_ / "blocker", "x");
  EXPECT_THROW(files::CreateDirectories(dir_ / "blocker"), eng::Fault);
  EXPECT_THROW(files::CreateDirectories(dir_ / "blocker" / "below"), eng::Fault);
}

TEST_F(FilesTest, ReadGivesTheBytesUnchangedAndFaultsWithoutAFile) {
  // The length is given because the text holds a null byte, where a plain literal would end: 5 + 3
  // + 1 + 5 = 14 bytes.
  const std::string bytes("one\r\ntwo\0three", 14);
  Spit(dir_ / "doc", bytes);
  EXPECT_EQ(files::ReadFile(dir_ / "doc"), bytes);
  EXPECT_THROW(files::ReadFile(dir_ / "missing"), eng::Fault);
  EXPECT_THROW(files::ReadFile(dir_), eng::Fault);
}

TEST_F(FilesTest, DeleteRemovesOnlyFiles) {
  Spit(dir_ / "doc", "x");
  fs::create_directory(dir_ / "folder");
  files::DeleteFile(dir_ / "doc");
  // A missing file is no fault, and neither is the folder in the next call, which is left alone.
  files::DeleteFile(dir_ / "missing");
  files::DeleteFile(dir_ / "folder");
  EXPECT_FALSE(fs::exists(dir_ / "doc"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesLeavingNoTemporaryFile) {
  const fs::path target = dir_ / "save.xml";
  files::WriteFileAtomic(target, "a much longer first version");
  EXPECT_EQ(Slurp(target), "a much longer first version");
  // Shorter than the first version, so any old bytes left at the end would show. The length 3
  // counts the null byte.
  files::WriteFileAtomic(target, std::string("v2\0", 3));
  EXPECT_EQ(Slurp(target), std::string("v2\0", 3));
  files::WriteFileAtomic(target, "");
  EXPECT_EQ(Slurp(target), "");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"save.xml"});
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const fs::path target = dir_ / "save.xml";
  const std::string oldBytes = "<Infos><Info money=\"100\" /></Infos>";
  const std::string newBytes = "<Infos><Info money=\"99999\" /></Infos>";
  // The new text has 37 bytes, so the write fails after 0, 1, 18, 36 and 37 of them. In the last
  // case all bytes are out, and the failure must still come before the old file is replaced.
  for (std::size_t failAfter : {std::size_t{0}, std::size_t{1}, newBytes.size() / 2,
                                newBytes.size() - 1, newBytes.size()}) {
    SCOPED_TRACE(failAfter);
    Spit(target, oldBytes);
    files::SetWriteFailureAfterBytes(failAfter);
    EXPECT_THROW(files::WriteFileAtomic(target, newBytes), eng::Fault);
    files::SetWriteFailureAfterBytes(std::nullopt);
    EXPECT_EQ(Slurp(target), oldBytes);
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"save.xml"});
  }
  files::WriteFileAtomic(target, newBytes);  // the seam is off again
  EXPECT_EQ(Slurp(target), newBytes);
}

TEST_F(FilesTest, AFailedFirstWriteLeavesNoFile) {
  // Three of the nine bytes get out before the failure. With no earlier file to fall back on, the
  // folder must end up empty.
  files::SetWriteFailureAfterBytes(3);
  EXPECT_THROW(files::WriteFileAtomic(dir_ / "new.xml", "<Infos />"), eng::Fault);
  EXPECT_TRUE(Entries(dir_).empty());
}

TEST_F(FilesTest, TemporaryFileNamesCarryTheirOwner) {
  // The form is a dot, the target's name, ".tmp-", the process id, a dash and a number; the result
  // is the process id.
  EXPECT_EQ(files::TemporaryFileOwner(".save.xml.tmp-123-0"), 123);
  // The target's own name may contain ".tmp-", so the last one counts.
  EXPECT_EQ(files::TemporaryFileOwner(".a.tmp-b.tmp-7-42"), 7);
  // Each of these misses one part: the leading dot, the target's name, the marker, or one of the
  // two numbers. Reading them as temporary files would put a user's own files at risk of being
  // cleared.
  for (const char* other : {"save.xml", ".save.xml", ".save.xml.tmp-", ".save.xml.tmp-12",
                            ".save.xml.tmp-12-", ".save.xml.tmp-x-1", ".save.xml.tmp-1-x",
                            ".save.xml.tmp-backup", "save.xml.tmp-1-2", ".tmp-1-2"}) {
    EXPECT_EQ(files::TemporaryFileOwner(other), std::nullopt) << other;
  }
}

// A process killed during a save leaves its temporary file; one whose id this process has now
// would once have made every save here fail with "File exists".
TEST_F(FilesTest, TheFirstWriteIntoAFolderClearsTheLeftoversOfKilledSaves) {
  // The first three leftovers carry this process's own id with low numbers, the names its own
  // saves could want to use.
  const std::string me = std::to_string(::getpid());
  const std::vector<std::string> leftovers = {
      ".save.xml.tmp-" + me + "-0", ".save.xml.tmp-" + me + "-1", ".save.xml.tmp-" + me + "-2",
      ".save.xml.tmp-99999999-3",  // no such process
      ".other.xml.tmp-1-4",        // a living process's, but written long ago
  };
  // Names that only resemble temporary files must survive the clearing.
  std::vector<std::string> kept = {"notes.txt", ".save.xml.tmp-backup", "save.xml.tmp-1-2"};
#ifndef __EMSCRIPTEN__
  kept.push_back(".other.xml.tmp-1-5");  // a living process's, fresh: a save under way
#endif
  for (const std::string& name : leftovers) Spit(dir_ / name, "<Infos><In");
  for (const std::string& name : kept) Spit(dir_ / name, "kept");
  // Age alone separates this file from its fresh sibling ending in 5: both belong to process 1,
  // which is running.
  fs::last_write_time(dir_ / ".other.xml.tmp-1-4",
                      fs::file_time_type::clock::now() - std::chrono::hours(2));

  files::WriteFileAtomic(dir_ / "save.xml", "<Infos />");
  // A second save in the same folder must work as well, after the clearing has been done.
  files::WriteFileAtomic(dir_ / "save.xml", "<Infos></Infos>");

  EXPECT_EQ(Slurp(dir_ / "save.xml"), "<Infos></Infos>");
  std::vector<std::string> left = Entries(dir_);
  kept.push_back("save.xml");
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
}

TEST_F(FilesTest, AtomicWriteFaultsOnAMissingFolderOrAFolderAsTarget) {
  // Unlike PersistentDataPath, the write does not create the folder it needs.
  EXPECT_THROW(files::WriteFileAtomic(dir_ / "missing" / "save.xml", "x"), eng::Fault);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  fs::create_directory(dir_ / "taken");
  Spit(dir_ / "taken" / "inside", "kept");
  // The folder in the way keeps its contents, and the listing below shows that the failed write
  // also removed its temporary file.
  EXPECT_THROW(files::WriteFileAtomic(dir_ / "taken", "x"), eng::Fault);
  EXPECT_EQ(Slurp(dir_ / "taken" / "inside"), "kept");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"taken"});
}

}  // namespace
