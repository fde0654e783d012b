// The report writer: its text is, byte for byte, what RapidJSON's pretty
// writer made of the same session (tests/support/reference_report_writer.h),
// for every kind of slot, odd texts, numbers, run entries and texts longer
// than a piece; and it goes out in pieces of bounded size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/services.h"
#include "host/object_store.h"
#include "standin/report_file.h"
#include "standin/session.h"
#include "tests/support/reference_report_writer.h"

namespace {

using tw::standin::load_report_text;
using tw::standin::Session;
using tw::standin::SlotValue;
using tw::standin::write_report_text;

// Every byte from 0x00 to 0xFF once: control characters, '"', '\\', '/',
// DEL and bytes that are no UTF-8 on their own.
std::string every_byte() {
  // The counter is an int because an eight-bit one would wrap at 255 and the loop would never end.
  // The result starts with a NUL, so it has to travel as a std::string with its length: read as a
  // C string it would be empty.
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Where two texts first differ, with the text around it, for a readable failure.
std::string first_difference(const std::string& made, const std::string& expected) {
  // The four-iterator form stops at the end of the shorter text. If one text is only the beginning
  // of the other, the place reported is the shorter one's size, and both substr calls below still
  // start inside their text.
  auto [m, e] = std::mismatch(made.begin(), made.end(), expected.begin(), expected.end());
  const std::size_t at = static_cast<std::size_t>(m - made.begin());
  // The test for less than 40 keeps the unsigned subtraction from wrapping. A difference at byte
  // 100 shows bytes 60 to 139 of each text, one at byte 10 shows them from the start.
  const std::size_t from = at < 40 ? 0 : at - 40;
  return "differs at byte " + std::to_string(at) + " of " + std::to_string(made.size()) + " / " +
         std::to_string(expected.size()) + ": made ..." + made.substr(from, 80) + "... expected ..." +
         expected.substr(from, 80) + "...";
}

// Compares the whole report first, then each object written alone, so a failure in one object is
// also shown without the rest of the report around it.
void expect_as_reference(const Session& session) {
  const std::string made = write_report_text(session);
  const std::string expected = tw::test::reference_report_text(session);
  // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure prints the short window of
  // first_difference and not two complete reports. The window is worked out only when the check
  // fails.
  EXPECT_TRUE(made == expected) << first_difference(made, expected);
  for (bool streams : {false, true}) {
    for (const auto& object : session.objects(streams)) {
      const std::string object_made = tw::standin::write_object_text(*object);
      const std::string object_expected = tw::test::reference_object_text(*object);
      EXPECT_TRUE(object_made == object_expected) << first_difference(object_made, object_expected);
    }
  }
}

// The starting point of each case marked as loaded. run_leaving_every_record depends on its
// "T-101": the object must exist with "Stages" at 12 and without "Reflux" for the first run to
// change one slot and add another.
const char* const kEveryKind = R"({
  "format": "tw-init-report",
  "version": 1,
  "project": { "name": "PLANT-1", "unit_set": "metric",
               "streams": { "S1": { "Display Name": "S1" }, "S2": {} } },
  "simulator": { "file": "case1.rep", "path": "reports/case1.rep", "type": 4, "case_type": 3 },
  "flowsheet_area": "AREA-1",
  "blocks": [ { "name": "T-101", "kind": "tower" }, { "name": "V-100", "kind": 1 },
              { "name": "X-1", "kind": 7 } ],
  "objects": {
    "COLUMN DEFAULTS": { "ITEM MODEL": "RADFRAC" },
    "T-101": {
      "@display_name": "Tower 101",
      "@inherits": "COLUMN DEFAULTS",
      "Condenser duty": { "value": -1.2e6, "units": "BTU/H" },
      "Stages": 12.0,
      "Exit Stream": ["S1", "S2", 3, 0.1],
      "No streams": [],
      "Nothing": null,
      "Empty text": "",
      "__UNITOP_GUID": { "text": "guid-1", "facets": { "Hidden": 1, "Locked": -3 } },
      "Hidden list": { "list": ["a"], "facets": { "Hidden": 1 } },
      "Hidden number": { "value": 2.5, "facets": { "Hidden": 0 } },
      "Hidden duty": { "value": 7, "units": "KW", "facets": { "Hidden": 1 } },
      "Hidden nothing": { "facets": { "Hidden": 1 } },
      "Empty list": { "list": [], "facets": { "Hidden": 1 } }
    },
    "EMPTY": {},
    "NAMED ONLY": { "@display_name": "" },
    "T-101 STAGE PRESSURE": { "1": "14.7", "2": "15.2", "12": "18.0" }
  }
})";

// A block run that leaves every kind of record: status lines written again
// and again, messages of both kinds, a warning, objects and streams created,
// slots of an existing object changed, and the reason the block is left alone.
void run_leaving_every_record(CvkBase* project, CvkSimCase* simulator_case, CvkSimCaseObject*,
                              const char*, std::int32_t, HostList* created) {
  // Two different lines take turns, three times each, so equal lines are not next to each other
  // here. The pair after the loop covers the other case, the same line twice running, with a tab
  // and quotes that must be escaped.
  for (int stage = 0; stage < 3; ++stage) {
    status_write(15, 3, "Obtained column stage number.");
    status_write(15, 3, "Checking stage.");
  }
  status_write(16, 3, "Checking stage.\t\"1\"");
  status_write(16, 3, "Checking stage.\t\"1\"");
  // A status line with no text at all.
  status_write(17, 0, "");
  CvkGenericObject made(project, "", "T-101 PA-1", 1);
  made.SetValue("ITEM MODEL", "PUMPAROUND");
  list2_append_to_end(created, "T-101 PA-1", 0);
  // The name is the one the "Reflux" slot of T-101 receives below, so the run creates a stream and
  // an existing object comes to refer to it.
  CvkSimCaseObject stream("T-101-Reflux", 705, simulator_case, 1);
  stream.SetValue("VAPOR FRACTION", 0.0, "");
  CvkGenericObject block(project, "", "T-101", 0);
  block.SetValue("Reflux", "T-101-Reflux");
  block.SetValue("Stages", 14.0, "");
  // The line break and the 0x01 byte take the message through the escaping of control characters;
  // the backslash in the next message takes the other kind of escape.
  m_messageBox(nullptr, "No feed.\n\x01", "FLASH_INITIALIZATION", 48);
  m_printf("WARNING! %s", "\\text/");
  double out = 0.0;
  // FURLONG is not a known unit, so this call is what leaves the warning. The converted value is
  // of no interest.
  units_adjust("FURLONG", "PSIA", 1.0, &out);
  notice_write(kNoticeSkipped, "left untouched: \x7f");
}

// Gives a run entry with no records from the block, so that the empty form of an entry is compared
// too.
void run_leaving_nothing(CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t,
                         HostList*) {}

// The odd bytes in every place a text goes: object and slot names, texts,
// units, list items, facet names, display names and the parent's name.
void add_odd_texts(Session& session) {
  // Holds a NUL as its first byte, so a writer that took a name or text as a C string would cut it
  // to nothing and differ from the reference.
  const std::string odd = every_byte();
  auto object = session.create(odd, false, false);
  object->has_display_name = true;
  object->display_name = odd;
  object->inherits = odd;
  object->slots.find_or_add(odd).value = SlotValue::text(odd);
  object->slots.find_or_add("").value = SlotValue::text("");
  object->slots.find_or_add("units").value = SlotValue::number(1.5, "\x7f\"\\\x1f/");
  // The third item is one valid two-byte character followed by two bytes that can't occur in
  // UTF-8. The last is a backslash, a "u" and four digits as plain text: its backslash must be
  // escaped, or a reader would take it for the letter A.
  object->slots.find_or_add("list").value = SlotValue::list({odd, "", "\xc3\xa9\xff\xfe", "\\u0041"});
  tw::standin::Slot& hidden = object->slots.find_or_add("hidden");
  hidden.value = SlotValue::text("x");
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would not give
  // an int constant. This and the next facet are the two ends of the 32-bit range.
  hidden.set_facet(odd, -2147483647 - 1, 0);
  hidden.set_facet("", 2147483647, 0);
  session.create("", false, false)->slots.find_or_add("\"").value = SlotValue::text("\\\"");
  session.create("\x01", true, false)->slots.find_or_add("\x02").value = SlotValue::text("\x03");
  // The session was loaded from kEveryKind, so these settings replace ordinary values such as
  // "PLANT-1" and "AREA-1".
  session.settings().project_name = odd;
  session.settings().flowsheet_area = "";
  session.settings().simulator_file = "\x7f";
  session.settings().blocks.push_back(tw::standin::BlockEntry{odd, 2});
}

void add_numbers(Session& session) {
  // Values where number writers tend to part: 0.1 + 0.2 needs 17 digits, 5e-324 is the smallest
  // double above zero, 9007199254740993 can't be held and becomes 9007199254740992, and minus zero
  // has to keep its sign. JSON has no form for NaN and the infinities; for them too the reference
  // decides what is right.
  const double numbers[] = {0.1 + 0.2,
                            1.0 / 3.0,
                            5e-324,
                            2.2250738585072014e-308,
                            -2.2250738585072014e-308,
                            1.7976931348623157e308,
                            -2.5e-12,
                            1e21,
                            1e-7,
                            123456789012345680000.0,
                            9007199254740993.0,
                            -0.0,
                            0.0,
                            100.0,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  auto object = session.create("NUMBERS", false, false);
  std::vector<std::string> texts;
  // Each number goes out bare, with units, and as a text in the list, since these are written in
  // different forms.
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    object->slots.find_or_add("n" + std::to_string(i)).value = SlotValue::number(numbers[i]);
    object->slots.find_or_add("u" + std::to_string(i)).value = SlotValue::number(numbers[i], "PSIA");
    texts.push_back(compiler_float_to_string(numbers[i]));
  }
  object->slots.find_or_add("as texts").value = SlotValue::list(texts);
}

// Texts longer than a piece, made mostly of bytes that take two or six
// bytes written, and enough objects of differing sizes that the pieces end
// inside every part of the text.
void add_long_texts(Session& session) {
  std::string mixed;
  for (std::size_t i = 0; i < tw::standin::kReportPieceSize * 3 / 2; ++i) {
    // The test for 7 comes first, so index 35 gives an escape byte, not a quote. Of 35 characters
    // 5 are written as six bytes, 6 as two and 24 as one: 66 bytes, so this text alone fills about
    // 2.8 pieces.
    mixed += i % 7 == 0 ? '\x1b' : i % 5 == 0 ? '"' : 'a';
  }
  auto object = session.create("LONG", false, false);
  object->slots.find_or_add("mixed").value = SlotValue::text(mixed);
  object->slots.find_or_add("quotes").value = SlotValue::text(std::string(tw::standin::kReportPieceSize, '"'));
  // A slot name this long makes the writer handle a long key as well as a long value.
  object->slots.find_or_add(std::string(70000, 'k')).value = SlotValue::list({std::string(70000, '\n')});
  for (int i = 0; i < 10000; ++i) {
    auto many = session.create("M-" + std::to_string(i), i % 3 == 0, false);
    // From 0 to 10 slots, with texts of 0 to 16 characters. The two cycles, 11 and 17, share no
    // factor, so the sizes of neighbouring objects keep shifting against the piece boundaries.
    for (int slot = 0; slot < i % 11; ++slot) {
      many->slots.find_or_add(std::to_string(slot)).value =
          slot % 2 == 0 ? SlotValue::number(slot * 0.37, slot % 4 == 0 ? "F" : "")
                        : SlotValue::text(std::string(static_cast<std::size_t>(i % 17), 'x'));
    }
  }
}

TEST(ReportWriter, WritesWhatThePrettyWriterWrote) {
  struct Case {
    const char* name;
    bool loaded;  // from the report of every kind of slot; else a new session
    std::function<void(Session&)> build;
  };
  const Case cases[] = {
      {"no settings and no objects", false, [](Session&) {}},
      {"no simulator, no blocks", false,
       [](Session& s) {
         s.settings().has_simulator = false;
         s.create("A", false, false);
       }},
      {"every kind of slot", true, [](Session&) {}},
      {"odd texts everywhere", true, add_odd_texts},
      {"numbers", true, add_numbers},
      {"texts longer than a piece", true, add_long_texts},
      {"run entries with counted status lines", true,
       [](Session& s) {
         s.run("T-101", 0, &run_leaving_every_record);
         s.run("V-100", 1, &run_leaving_nothing);
         // The second run of T-101 meets what the first one left: the pumparound and the stream
         // exist already and "Stages" is already 14, so its entry need not match the first.
         s.run("T-101", 0, &run_leaving_every_record);
       }},
      {"run entries with the status trail", true,
       [](Session& s) {
         // Has to come before the run, which is when the status lines are written.
         s.keep_status_trail(true);
         s.run("T-101", 0, &run_leaving_every_record);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A session of its own for each case, so that nothing one case adds shows up in the next.
    std::unique_ptr<Session> session = c.loaded ? load_report_text(kEveryKind) : std::make_unique<Session>();
    c.build(*session);
    expect_as_reference(*session);
  }
}

TEST(ReportWriter, HandsOnBoundedPiecesAndStopsWhenRefused) {
  auto session = load_report_text(kEveryKind);
  add_long_texts(*session);
  const std::string whole = write_report_text(*session);

  std::string joined;
  std::size_t largest = 0;
  EXPECT_TRUE(tw::standin::write_report(*session, [&](std::string_view piece) {
    // The piece is copied at once, as a string_view owns no bytes and the writer may reuse its
    // buffer after the call.
    joined += piece;
    largest = std::max(largest, piece.size());
    return true;
  }));
  EXPECT_EQ(joined, whole);
  EXPECT_LE(largest, tw::standin::kReportPieceSize);
  // Guards the test itself: with a report of one piece the checks on size and refusal would prove
  // little. The "mixed" and "quotes" texts alone come to about 4.8 pieces.
  EXPECT_GT(whole.size(), 4 * tw::standin::kReportPieceSize);

  int calls = 0;
  // The refusal must both stop the writer and come back as its result.
  EXPECT_FALSE(tw::standin::write_report(*session, [&](std::string_view) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1) << "nothing is handed on after a refused piece";
}

}  // namespace
