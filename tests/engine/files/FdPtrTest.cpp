/*
 * Checks that an FdPtr closes its descriptor at the end of its scope, hands it on when moved and
 * gives it up on release. The tests keep the raw number, so that they can ask the system about it
 * once the owner is gone.
 */
#include "engine/files/FdPtr.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

// Reading the descriptor's flags changes nothing and fails for a number that is not open.
bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

TEST(FdPtr, AFailedOpenOwnsNothingAndAnOpenDescriptorClosesWhenItGoes) {
  EXPECT_FALSE(eng::FdPtr(eng::FileDescriptor(-1)));
  EXPECT_FALSE(eng::FdPtr(eng::FileDescriptor(-9)));  // any negative number is no descriptor
  int raw = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  {
    eng::FdPtr fd(eng::FileDescriptor{raw});
    ASSERT_TRUE(fd);
    eng::FdPtr moved = std::move(fd);
    EXPECT_FALSE(fd);
    EXPECT_EQ(moved.get().value(), raw);
    EXPECT_TRUE(IsOpen(raw));
  }
  // Open no other file between the scope's end and this check: the system hands out the lowest
  // free number, so it could be this one again.
  EXPECT_FALSE(IsOpen(raw));
}

TEST(FdPtr, AReleasedDescriptorStaysOpenForItsNewOwner) {
  int raw = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  {
    eng::FdPtr fd(eng::FileDescriptor{raw});
    EXPECT_EQ(fd.release().value(), raw);
  }
  EXPECT_TRUE(IsOpen(raw));
  ::close(raw);
}

}  // namespace
