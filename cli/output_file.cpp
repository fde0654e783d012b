/*
 * Writes a text under a temporary name beside its target and renames it into place once it is
 * flushed, so that a reader of the target finds either the old content or the whole new one. Once
 * the temporary file exists, a failing step removes it and describes the failure in the caller's
 * error text. A separate check tells whether two paths lead to one file.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tw::cli {
namespace {

std::string errno_text() { return std::strerror(errno); }

mode_t default_file_mode() {
  // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
  // gives mode 0644.
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& target, std::string_view content,
                           std::string& error) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();

  // mkstemp fills in the X's in place, so from here on `pattern` holds the temporary file's real
  // name.
  int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = "cannot create a file in " + folder.string() + ": " + errno_text();
    return false;
  }
  auto fail = [&](const std::string& what) {
    // The message is built before close and unlink, since either may change errno.
    error = what + ": " + errno_text();
    close(fd);
    unlink(pattern.c_str());
    return false;
  };

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    // A write may take only part of the data; the loop goes on with the rest and repeats a call
    // that a signal interrupted.
    ssize_t written = write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write " + target.string());
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // mkstemp creates the file for its owner alone (mode 0600), and the rename would carry that mode
  // over to the target.
  if (fchmod(fd, default_file_mode()) != 0) return fail("cannot set the mode of " + target.string());
  if (fsync(fd) != 0) return fail("cannot flush " + target.string());
  if (close(fd) != 0) {
    error = "cannot close " + target.string() + ": " + errno_text();
    unlink(pattern.c_str());
    return false;
  }
  if (std::rename(pattern.c_str(), target.c_str()) != 0) {
    error = "cannot write " + target.string() + ": " + errno_text();
    unlink(pattern.c_str());
    return false;
  }
  return true;
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace tw::cli
