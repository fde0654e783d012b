#include "standin/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace tw::standin {

namespace {

// The temporary being written now, for `remove_unfinished_temporary`.
std::atomic<const char*> unfinished_temporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

// Symbolic links are followed at most this often (as the system does).
constexpr int kMaxLinks = 40;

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

// The path a symbolic link chain at `target` ends in (the target itself when
// it is no link); the last one may not exist yet. False (errno set) for a
// chain that does not end.
bool follow_links(std::filesystem::path& target) {
  for (int links = 0; links < kMaxLinks; ++links) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return true;
    std::filesystem::path points_to = std::filesystem::read_symlink(target, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    target = points_to.is_absolute() ? points_to : target.parent_path() / points_to;
  }
  errno = ELOOP;
  return false;
}

std::string temporary_prefix(const std::filesystem::path& target) {
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += ".tmp-";
  return prefix;
}

bool all_alnum(std::string_view text) {
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return !text.empty();
}

// True for a temporary's name (the part after the prefix): "PID-XXXXXX", or
// "XXXXXX" as earlier versions named it.
bool is_temporary_name(std::string_view rest) {
  if (rest.size() == 6) return all_alnum(rest);
  std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.size() - dash - 1 != 6 || !all_alnum(rest.substr(dash + 1))) {
    return false;
  }
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  return ec == std::errc() && end == rest.data() + dash && pid > 0;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary at `path` when its writer is gone: a live writer
// holds the lock of its temporary, so a lock this process can take means
// nobody writes it. The PID in the name tells nothing for sure: a writer in
// another PID namespace (a container) or on another machine (a network file
// system) may share the folder, and PIDs are reused.
void remove_if_unlocked(const std::filesystem::path& path) {
  // Open for writing where allowed: a network file system takes an
  // exclusive flock as a write lock, which a read-only descriptor cannot hold.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.c_str(), O_RDWR | kFlags);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && same_file(opened, named)) {
    ::unlink(path.c_str());
  }
  ::close(fd);  // releases the lock
}

// A run killed outright (kill -9) leaves its temporary; the next write of the
// same target removes it.
void remove_stale_temporaries(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (is_temporary_name(std::string_view(name).substr(prefix.size()))) remove_if_unlocked(entry.path());
  }
}

// Creates the temporary `name` (its "XXXXXX" filled in) and locks it for as
// long as it is open. Another writer's cleanup may take the lock between the
// two and remove the file: then it is made again under a new name. A file
// system without locks lets nobody take one, so its temporaries stay
// unlocked and no cleanup removes them. -1 (errno set) on failure.
int create_locked_temporary(std::string& name) {
  const std::string pattern = name;
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = pattern;
    // Published before the file exists: mkostemp fills in the name before
    // it creates the file, so a signal at any moment after finds the file's
    // own name (or a name of no file yet).
    unfinished_temporary.store(name.c_str());
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) return fd;  // no locks here
      ::close(fd);  // a cleanup holds it and removes it
      continue;
    }
    struct stat created {};
    if (::fstat(fd, &created) != 0) {
      const int saved = errno;
      ::close(fd);
      ::unlink(name.c_str());
      errno = saved;
      return -1;
    }
    if (created.st_nlink > 0) return fd;
    ::close(fd);  // removed by a cleanup before the lock was taken
  }
  errno = EBUSY;
  return -1;
}

}  // namespace

void remove_unfinished_temporary() noexcept {
  const char* temporary = unfinished_temporary.exchange(nullptr);
  if (temporary != nullptr) ::unlink(temporary);
}

bool is_read_only_file(const std::filesystem::path& target) {
  std::filesystem::path file = target;
  if (!follow_links(file)) return false;
  struct stat existing {};
  if (::stat(file.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return false;
  return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

AtomicFile::~AtomicFile() { discard(); }

// Only this file's own temporary: another AtomicFile may have published its
// name since.
void AtomicFile::forget_unfinished() {
  const char* own = temporary_.c_str();
  unfinished_temporary.compare_exchange_strong(own, nullptr);
}

void AtomicFile::discard() {
  if (flushing_.valid()) flushing_.wait();  // the flush uses the descriptor
  flushing_ = {};
  flushed_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  written_ = 0;
  handed_to_disk_ = 0;
  if (!temporary_.empty()) {
    forget_unfinished();
    ::unlink(temporary_.c_str());
  }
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
  // stat follows links: /dev/stdout ends in a pipe or terminal whose link
  // text is no path, so devices are opened by the name given.
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
    fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return fail("cannot write " + target.string(), error);
    return true;
  }
  if (!follow_links(target_)) return fail("cannot write " + target.string(), error);
  mode_ = exists && S_ISREG(existing.st_mode) ? static_cast<mode_t>(existing.st_mode & 07777)
                                              : default_file_mode();

  std::filesystem::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = temporary_prefix(target_);
  remove_stale_temporaries(folder, prefix);
  temporary_ = (folder / (prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  fd_ = create_locked_temporary(temporary_);
  if (fd_ < 0) {
    forget_unfinished();
    temporary_.clear();
    return fail("cannot create a file in " + folder.string(), error);
  }
  return true;
}

bool AtomicFile::write(std::string_view text, std::string& error) {
  if (!write_all(fd_, text)) return fail("cannot write " + target_.string(), error);
  written_ += text.size();
  // The disk takes the text while the rest is being made: the flush at
  // commit then waits only for what came last. Only a hint, whose failure
  // the flush reports if it matters.
  if (!temporary_.empty() && written_ - handed_to_disk_ >= kHandToDisk) {
    ::sync_file_range(fd_, static_cast<off_t>(handed_to_disk_), static_cast<off_t>(written_ - handed_to_disk_),
                      SYNC_FILE_RANGE_WRITE);
    handed_to_disk_ = written_;
  }
  if (!temporary_.empty() && written_ - flushed_ >= kFlushEarly && !flush_early()) {
    return fail("cannot flush " + target_.string(), error);
  }
  return true;
}

bool AtomicFile::flush_early() {
  if (flushing_.valid()) {
    if (flushing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    if (!end_early_flush()) return false;
  }
  try {
    const int fd = fd_;
    flushing_ = std::async(std::launch::async, [fd] { return ::fdatasync(fd) == 0 ? 0 : errno; });
    flushed_ = written_;
  } catch (const std::system_error&) {
    // No thread to flush on: the flush at commit does it all.
  }
  return true;
}

bool AtomicFile::end_early_flush() {
  if (!flushing_.valid()) return true;
  // A failure the background flush saw is not seen again by a later flush of
  // the same file: it fails the write here.
  const int failed = flushing_.get();
  if (failed == 0) return true;
  errno = failed;
  return false;
}

bool AtomicFile::commit(std::string& error) {
  if (temporary_.empty()) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot write " + target_.string(), error);
    return true;
  }
  if (::fchmod(fd_, mode_) != 0) return fail("cannot set the mode of " + target_.string(), error);
  if (!end_early_flush() || ::fsync(fd_) != 0) return fail("cannot flush " + target_.string(), error);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail("cannot close " + target_.string(), error);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return fail("cannot write " + target_.string(), error);
  }
  forget_unfinished();
  temporary_.clear();
  return true;
}

bool write_file_atomically(const std::filesystem::path& target, std::string_view text,
                           std::string& error) {
  AtomicFile file;
  return file.open(target, error) && file.write(text, error) && file.commit(error);
}

}  // namespace tw::standin
