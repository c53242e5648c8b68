#pragma once

#include <unistd.h>

#include <cstddef>
#include <memory>

namespace eng {

// A POSIX file descriptor as a value std::unique_ptr can hold: any negative number is the
// empty descriptor, so the failed result of ::open() owns nothing.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(std::nullptr_t) {}  // NOLINT: the empty value, as unique_ptr needs
  explicit FileDescriptor(int fd) : fd_(fd < 0 ? -1 : fd) {}

  int value() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  friend bool operator==(FileDescriptor, FileDescriptor) = default;
  friend bool operator==(FileDescriptor fd, std::nullptr_t) { return fd.fd_ < 0; }

 private:
  int fd_ = -1;
};

struct FdCloser {
  using pointer = FileDescriptor;
  void operator()(FileDescriptor fd) const { ::close(fd.value()); }
};

// The one way the engine owns a file descriptor: closed when it goes. Where a failed close
// matters (a save), release() it and close it by hand to see the error.
using FdPtr = std::unique_ptr<FileDescriptor, FdCloser>;

}  // namespace eng
