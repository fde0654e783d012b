/*
 * Tests report reading and writing by taking two routes to one result and comparing the text or
 * error they give. Sessions are compared through their written text, not slot by slot. The checks
 * across piece boundaries turn each read into a small record of output or error, once from memory
 * and once from a memory-backed file padded with line breaks, and then compare the records. Any
 * mismatch ends in one function that prints the property and aborts, so a check that returns has
 * passed or had nothing to compare.
 */
#include "fuzz/fuzz_oracles.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "standin/report_file.h"
#include "standin/report_reader.h"
#include "tests/support/reference_report_writer.h"

namespace tw::fuzz {

namespace {

// Being noreturn lets callers with a return type end their catch branch here without returning a
// value.
[[noreturn]] void fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "fuzz oracle failed: %s: %s\n", property, detail.c_str());
  std::abort();
}

// Looks only at slots whose value is itself a number; slots holding another kind of value are
// passed over.
void check_object(const CvkObjectData& object) {
  for (const standin::Slot& slot : object.slots.slots()) {
    if (slot.value.IsNumber() && !std::isfinite(slot.value.GetNumber())) {
      fail("a non-finite number in the store", object.name + " / " + slot.name());
    }
  }
}

// Turns a refusal into a failure named by `what`, because the text passed in was written by the
// program and so has to load.
std::unique_ptr<standin::Session> reload(const std::string& text, const char* what) {
  try {
    return standin::load_report_text(text);
  } catch (const standin::ReportError& e) {
    fail(what, e.what());
  }
}

// What one read gave: the session's output, or the error; neither when the
// fast reader gave up.
struct Read {
  std::optional<std::string> output;
  std::optional<standin::ReportError> error;
};

// Catches the error and copies it into the result, so that a refusal on one side can be compared
// with the other side rather than ending the check. A null session sets neither field.
Read read_with(const std::function<std::unique_ptr<standin::Session>()>& load) {
  Read read;
  try {
    if (std::unique_ptr<standin::Session> session = load()) read.output = standin::write_report_text(*session);
  } catch (const standin::ReportError& e) {
    read.error = e;
  }
  return read;
}

// The same outcome, the file's error `lines` lines further down.
void expect_same_read(const char* reader, const Read& memory, const Read& file, long lines) {
  const std::string what = std::string(reader) + " across a piece boundary";
  if (memory.output.has_value() != file.output.has_value() || memory.error.has_value() != file.error.has_value()) {
    fail((what + ": loads in one read only").c_str(),
         memory.error ? memory.error->what() : file.error ? file.error->what() : "the fast reader gave up on one");
  }
  if (memory.output && *memory.output != *file.output) fail((what + ": a different report").c_str(), *file.output);
  // The presence check above has made both sides alike, so from here both errors exist and can be
  // dereferenced.
  if (!memory.error) return;
  const standin::ReportError& m = *memory.error;
  const standin::ReportError& f = *file.error;
  const bool moved = m.line() == 0 ? f.line() == 0 : f.line() == m.line() + lines;
  // A place that begins with "line " contains a number the padding changes, so two such places
  // count as equal; the shift itself is checked through `line()`.
  const bool same_place = m.place() == f.place() || (m.place().rfind("line ", 0) == 0 && f.place().rfind("line ", 0) == 0);
  if (m.message() != f.message() || m.column() != f.column() || !moved || !same_place) {
    fail((what + ": a different error").c_str(), std::string(m.what()) + " | " + f.what());
  }
}

// A file in memory (memfd) that a path names, so that the readers read it
// as they read any file.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("tw-fuzz-report", MFD_CLOEXEC)) {
    if (fd_ < 0) fail("no memory file", std::strerror(errno));
    // Opening this path gives a stream with its own position, so each read starts at the beginning
    // of the file.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { ::close(fd_); }

  void fill(std::string_view first, std::string_view second) {
    // The file is reused from one input to the next, so it is emptied first; otherwise the tail of
    // a longer earlier report would follow a shorter one.
    if (::ftruncate(fd_, 0) != 0 || !put(first, 0) || !put(second, first.size())) {
      fail("the memory file cannot be written", std::strerror(errno));
    }
  }
  const std::string& path() const { return path_; }
  // A stream of the file from its start; closed by the caller.
  std::FILE* open() const {
    std::FILE* file = std::fopen(path_.c_str(), "rb");
    if (file == nullptr) fail("the memory file cannot be read", std::strerror(errno));
    return file;
  }

 private:
  bool put(std::string_view text, std::size_t at) {
    while (!text.empty()) {
      // pwrite may take fewer bytes than asked, so the loop goes on with the rest at the advanced
      // offset.
      const ssize_t written = ::pwrite(fd_, text.data(), text.size(), static_cast<off_t>(at));
      if (written <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(written));
      at += static_cast<std::size_t>(written);
    }
    return true;
  }

  int fd_;
  std::string path_;
};

std::unique_ptr<standin::Session> read_stream(std::FILE* file,
                                              const std::function<std::unique_ptr<standin::Session>(std::FILE*)>& load) {
  // Closes the stream also when `load` throws, which a refused report does; otherwise every such
  // input would leak a descriptor.
  struct Closer {
    std::FILE* file;
    ~Closer() { std::fclose(file); }
  } closer{file};
  return load(file);
}

}  // namespace

void check_read_across_pieces(std::string_view text, std::size_t at) {
  static MemoryFile file;
  // Supplies the padding for both readers, so no padding may be longer than kFastReaderPiece:
  // substr would cut it short and the expected line shift would be wrong.
  static const std::string breaks(kFastReaderPiece, '\n');
  if (at > text.size()) at = text.size();
  // A byte-order mark counts only at the start of a file.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return;
  // No line breaks before an empty report: it would be no longer empty.
  if (text.empty()) return;
  // The line breaks that end the first piece `at` bytes into the text (a
  // later piece when the text is longer than one: the reference reader's
  // pieces are all of one size, the fast reader's later ones less regular).
  auto fill = [&](std::size_t piece) {
    // With a piece of 100, `at` 30 gives 70 breaks and the boundary falls at 100. `at` 250 gives
    // 50 breaks, and the boundary is the end of the third piece, 300. The outer remainder makes
    // `at` 200 give 0 breaks instead of a whole extra piece.
    const std::size_t padding = at <= piece ? piece - at : (piece - at % piece) % piece;
    file.fill(std::string_view(breaks).substr(0, padding), text);
    return static_cast<long>(padding);
  };

  long lines = fill(kFastReaderPiece);
  expect_same_read("the fast reader", read_with([&] { return standin::load_report_fast(text); }),
                   read_with([&] { return read_stream(file.open(), [](std::FILE* f) { return standin::load_report_fast(f); }); }),
                   lines);
  // Loading takes the fast reader first, the reference reader where it gives up.
  lines = fill(kReferenceReaderPiece);
  expect_same_read("the reference reader", read_with([&] { return standin::load_report_reference(text); }),
                   read_with([&] {
                     return read_stream(file.open(), [&](std::FILE* f) { return standin::load_report_reference(f, file.path()); });
                   }),
                   lines);
  // Uses the file as padded for the reference reader, so the same `lines` applies.
  expect_same_read("loading", read_with([&] { return standin::load_report_text(text); }),
                   read_with([&] { return standin::load_report_file(file.path()); }), lines);
}

void check_readers_agree(std::string_view text, bool written) {
  std::unique_ptr<standin::Session> fast = standin::load_report_fast(text);
  if (!fast && written) fail("the fast reader gives up on a written report", std::string(text));
  // Giving up is allowed for arbitrary text, and then there is nothing to compare.
  if (!fast) return;
  std::unique_ptr<standin::Session> reference;
  try {
    reference = standin::load_report_reference(text);
  } catch (const standin::ReportError& e) {
    fail("the fast reader takes a report the reference reader refuses", e.what());
  }
  const std::string output = standin::write_report_text(*fast);
  if (output != standin::write_report_text(*reference)) {
    fail("the fast reader and the reference reader load different reports", output);
  }
}

std::unique_ptr<standin::Session> load_or_check_error(std::string_view text) {
  try {
    return standin::load_report_text(text);
  } catch (const standin::ReportError& e) {
    std::string message = e.what();
    if (message.find('\n') != std::string::npos || message.find('\r') != std::string::npos) {
      fail("an error of more than one line", message);
    }
    if (e.place().empty()) fail("an error naming no place", message);
    return nullptr;
  }
}

void check_finite_numbers(const standin::Session& session) {
  for (const auto& object : session.objects()) check_object(*object);
  for (const auto& object : session.objects(true)) check_object(*object);
  for (const auto& object : session.own_host_objects()) check_object(*object);
}

void check_rewrites_stably(const standin::Session& session) {
  const std::string first = standin::write_report_text(session);
  auto reloaded = reload(first, "the output does not load again");
  // Checks the numbers again after the reload, since reading the text back could bring in a value
  // the first session did not have.
  check_finite_numbers(*reloaded);
  const std::string second = standin::write_report_text(*reloaded);
  // Without run entries (which a loaded report does not keep) the output is
  // already the rewrite.
  if (session.runs().empty() && first != second) {
    fail("the output changes when it is loaded and written again", first);
  }
  // This comparison holds with run entries too: `second` comes from a loaded session, which has
  // none left to lose.
  const std::string third = standin::write_report_text(*reload(second, "a rewritten output does not load"));
  if (second != third) fail("a rewritten output changes on the next rewrite", second);
}

void check_writes_as_reference(const standin::Session& session) {
  const std::string made = standin::write_report_text(session);
  if (made != test::reference_report_text(session)) {
    fail("the output differs from the reference writer's", made);
  }
  // Goes through both object lists, because the text of a single object is made by a separate call
  // from that of the whole report.
  for (bool streams : {false, true}) {
    for (const auto& object : session.objects(streams)) {
      if (standin::write_object_text(*object) != test::reference_object_text(*object)) {
        fail("an object's text differs from the reference writer's", object->name);
      }
    }
  }
}

}  // namespace tw::fuzz
