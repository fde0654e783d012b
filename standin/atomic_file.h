// Writing an output file so that it holds either its old content or the
// complete new one, never a partial file.
//
// The text goes to a temporary file in the target's folder
// (".NAME.tmp-PID-XXXXXX"), is flushed to disk and renamed over the target
// only when complete; a failure or an object destroyed before `commit`
// removes the temporary and leaves the target as it was. The writer holds a
// lock (flock) on its temporary while it has it open; opening first removes
// the temporaries of the same target whose lock it can take, left by a
// writer that no longer runs (one killed outright), whatever the process
// named in the temporary's name. A target that is a symbolic link is written through
// to the file it points to; an existing target keeps its permission bits, a
// new one gets 0666 less the umask. A device or pipe at the target
// (/dev/null, /dev/stdout, a FIFO) cannot be replaced by a rename without
// destroying it: the text goes straight into it instead.
//
//   AtomicFile out;
//   std::string error;
//   if (!out.open("out.json", error) || !out.write(text, error) || !out.commit(error)) {
//     ... error names the file and the reason ...
//   }
//
// A signal handler calls `remove_unfinished_temporary()` so that an
// interrupted program leaves no temporary behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

namespace tw::standin {

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // An uncommitted temporary file is closed and removed.
  ~AtomicFile();

  // Opens the temporary file beside `target` (or `target` itself when it is a
  // device or pipe). False with `error` set on failure.
  bool open(const std::filesystem::path& target, std::string& error);
  // Appends `text`; may be called any number of times between `open` and
  // `commit`. On failure the temporary is removed and `error` set. Every
  // few MiB the system is asked to start writing the text to disk, and
  // every few more the text written so far is flushed to the disk in the
  // background (one flush at a time, on a thread of its own), so that the
  // flush at `commit` has little left to wait for: the disk's flush costs
  // time in proportion to what it has to take.
  bool write(std::string_view text, std::string& error);
  // Flushes and renames the temporary over the target (or closes the device).
  // On failure the temporary is removed, the target left as it was.
  bool commit(std::string& error);

 private:
  bool fail(const std::string& what, std::string& error);
  void discard();
  void forget_unfinished();
  // Starts flushing what is written when the flush before has ended; false
  // (errno set) when the flush before failed.
  bool flush_early();
  // Waits for the background flush, if any; false (errno set) when it failed.
  bool end_early_flush();

  std::filesystem::path target_;  // symbolic links followed
  std::string temporary_;  // empty when writing straight into a device or pipe
  mode_t mode_ = 0;        // the permission bits the target gets
  int fd_ = -1;
  // Bytes written to the temporary, and how many of them the disk was asked
  // to take.
  std::size_t written_ = 0;
  std::size_t handed_to_disk_ = 0;
  static constexpr std::size_t kHandToDisk = std::size_t{4} << 20;
  // The background flush (its errno, 0 when it succeeded) and how many bytes
  // were written when it started.
  std::future<int> flushing_;
  std::size_t flushed_ = 0;
  static constexpr std::size_t kFlushEarly = std::size_t{8} << 20;
};

// open + write + commit in one call.
bool write_file_atomically(const std::filesystem::path& target, std::string_view text,
                           std::string& error);

// True when `target` (symbolic links followed) is an existing regular file
// that must not be written over: no write permission bit set, or not
// writable by this process.
bool is_read_only_file(const std::filesystem::path& target);

// Removes the temporary file of the `AtomicFile` opened last and not yet
// committed or discarded, if any (a program writes its outputs one at a time).
// Async-signal-safe: for a signal handler, which then ends the program.
void remove_unfinished_temporary() noexcept;

}  // namespace tw::standin
