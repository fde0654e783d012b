#include "standin/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tw::standin {

namespace {

std::string errno_text() { return std::strerror(errno); }

// Writes all of `text` to `fd`; false (errno set) on failure.
bool write_all(int fd, std::string_view text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

mode_t default_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool AtomicFile::fail(const std::string& what, std::string& error) {
  error = what + ": " + errno_text();
  discard();
  return false;
}

bool AtomicFile::open(const std::filesystem::path& target, std::string& error) {
  discard();
  target_ = target;
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISDIR(existing.st_mode)) {
    fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return fail("cannot write " + target.string(), error);
    return true;
  }

  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  fd_ = ::mkstemp(temporary.data());
  if (fd_ < 0) return fail("cannot create a file in " + folder.string(), error);
  temporary_ = std::move(temporary);
  return true;
}

bool AtomicFile::write(std::string_view text, std::string& error) {
  if (!write_all(fd_, text)) return fail("cannot write " + target_.string(), error);
  return true;
}

bool AtomicFile::commit(std::string& error) {
  if (temporary_.empty()) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot write " + target_.string(), error);
    return true;
  }
  if (::fchmod(fd_, default_file_mode()) != 0) {
    return fail("cannot set the mode of " + target_.string(), error);
  }
  if (::fsync(fd_) != 0) return fail("cannot flush " + target_.string(), error);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail("cannot close " + target_.string(), error);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return fail("cannot write " + target_.string(), error);
  }
  temporary_.clear();
  return true;
}

bool write_file_atomically(const std::filesystem::path& target, std::string_view text,
                           std::string& error) {
  AtomicFile file;
  return file.open(target, error) && file.write(text, error) && file.commit(error);
}

}  // namespace tw::standin
