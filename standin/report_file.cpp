// Loading a report (report_file.h): the fast reader takes the good case; a
// report it gives up on is read again from the start by the reference
// reader, which names the fault (report_reader.h).
#include "standin/report_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "standin/report_reader.h"

namespace tw::standin {

std::unique_ptr<Session> load_report_text(std::string_view json) {
  if (std::unique_ptr<Session> session = load_report_fast(json)) return session;
  return load_report_reference(json);
}

std::unique_ptr<Session> load_report_file(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    throw ReportError(path, std::string("the file cannot be read: ") + std::strerror(errno));
  }
  // A folder opens but does not read (EISDIR): the stream says so.
  struct Closer {
    std::FILE* file;
    ~Closer() { std::fclose(file); }
  } closer{file};
  // The fast reader takes a regular file, which can be read again from the
  // start when it gives up; a pipe or a device goes to the reference reader.
  struct stat status {};
  if (::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
    if (std::unique_ptr<Session> session = load_report_fast(file)) return session;
    if (std::fseek(file, 0, SEEK_SET) != 0) {
      throw ReportError(path, std::string("the file cannot be read: ") + std::strerror(errno));
    }
    std::clearerr(file);
  }
  return load_report_reference(file, path);
}

}  // namespace tw::standin
