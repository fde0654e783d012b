#include "fuzz/fuzz_oracles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "standin/report_file.h"
#include "standin/report_reader.h"
#include "tests/support/reference_report_writer.h"

namespace tw::fuzz {

namespace {

[[noreturn]] void fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "fuzz oracle failed: %s: %s\n", property, detail.c_str());
  std::abort();
}

void check_object(const CvkObjectData& object) {
  for (const standin::Slot& slot : object.slots.slots()) {
    if (slot.value.IsNumber() && !std::isfinite(slot.value.GetNumber())) {
      fail("a non-finite number in the store", object.name + " / " + slot.name());
    }
  }
}

std::unique_ptr<standin::Session> reload(const std::string& text, const char* what) {
  try {
    return standin::load_report_text(text);
  } catch (const standin::ReportError& e) {
    fail(what, e.what());
  }
}

}  // namespace

void check_readers_agree(std::string_view text, bool written) {
  std::unique_ptr<standin::Session> fast = standin::load_report_fast(text);
  if (!fast && written) fail("the fast reader gives up on a written report", std::string(text));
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
  check_finite_numbers(*reloaded);
  const std::string second = standin::write_report_text(*reloaded);
  // Without run entries (which a loaded report does not keep) the output is
  // already the rewrite.
  if (session.runs().empty() && first != second) {
    fail("the output changes when it is loaded and written again", first);
  }
  const std::string third = standin::write_report_text(*reload(second, "a rewritten output does not load"));
  if (second != third) fail("a rewritten output changes on the next rewrite", second);
}

void check_writes_as_reference(const standin::Session& session) {
  const std::string made = standin::write_report_text(session);
  if (made != test::reference_report_text(session)) {
    fail("the output differs from the reference writer's", made);
  }
  for (bool streams : {false, true}) {
    for (const auto& object : session.objects(streams)) {
      if (standin::write_object_text(*object) != test::reference_object_text(*object)) {
        fail("an object's text differs from the reference writer's", object->name);
      }
    }
  }
}

}  // namespace tw::fuzz
