// The stand-in's C interface (include/tw_init/standin.h): a session behind an
// opaque handle, errors as texts instead of exceptions.
#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "standin/report_file.h"
#include "standin/session.h"
#include "tw_init/standin.h"

struct tw_standin_report {
  std::unique_ptr<tw::standin::Session> session;
  // Handles given out by tw_standin_object; a deque keeps their addresses.
  std::deque<CvkGenericObject> objects;
};

namespace {

thread_local std::string last_error;

// Runs `work`, turning an exception into the last error and `failed`.
template <typename Work, typename Result>
Result guarded(Work&& work, Result failed) {
  try {
    return work();
  } catch (const std::exception& e) {
    last_error = e.what();
  } catch (...) {
    last_error = "unexpected failure";
  }
  return failed;
}

}  // namespace

extern "C" {

tw_standin_report* tw_standin_load(const char* path) {
  if (path == nullptr) {
    last_error = "no report file named";
    return nullptr;
  }
  return guarded(
      [&]() -> tw_standin_report* {
        try {
          auto report = std::make_unique<tw_standin_report>();
          report->session = tw::standin::load_report_file(path);
          tw::standin::make_current(report->session.get());
          return report.release();
        } catch (const tw::standin::ReportError& e) {
          // A file that cannot be read is named as the place already.
          last_error = e.place() == path ? e.what() : std::string(path) + ": " + e.what();
          return nullptr;
        }
      },
      static_cast<tw_standin_report*>(nullptr));
}

const char* tw_standin_last_error(void) { return last_error.c_str(); }

CvkValueObject* tw_standin_object(tw_standin_report* report, const char* name) {
  if (report == nullptr || name == nullptr) return nullptr;
  return guarded(
      [&]() -> CvkValueObject* {
        tw::standin::Session& session = *report->session;
        return &report->objects.emplace_back(&session, session.settings().simulator_file, name,
                                             0, 0, 0);
      },
      static_cast<CvkValueObject*>(nullptr));
}

int tw_standin_run(tw_standin_report* report, const char* block, int32_t kind,
                   tw_standin_entry_point entry) {
  if (report == nullptr || block == nullptr || entry == nullptr) {
    last_error = "no report, block or entry point given";
    return -1;
  }
  return guarded(
      [&] {
        tw::standin::Session& session = *report->session;
        // As the command line: a mistyped block would run over nothing.
        if (session.find(block) == nullptr) {
          last_error = std::string("the report has no block named \"") + block + "\"; nothing was run";
          return -1;
        }
        // The run makes the session current for its length.
        session.run(block, kind, entry);
        return static_cast<int>(session.runs().back().messages.size());
      },
      -1);
}

int tw_standin_save(const tw_standin_report* report, const char* path) {
  if (report == nullptr || path == nullptr) {
    last_error = "no report or no file named";
    return 0;
  }
  return guarded(
      [&] {
        std::string error;
        if (tw::standin::write_report_file(*report->session, path, error)) return 1;
        last_error = error;
        return 0;
      },
      0);
}

void tw_standin_close(tw_standin_report* report) {
  // A session that ends is no longer the current one.
  delete report;
}

}  // extern "C"
