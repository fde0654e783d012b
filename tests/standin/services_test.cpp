// Host services of the stand-in: number texts, host lists and packed lists,
// stream naming, messages, the cursor shim and the corresponding components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cursor.h"
#include "host/services.h"
#include "standin/session.h"
#include "tests/support/report_builder.h"

namespace {

// Each expected text is the fewest digits that read back to the same double, compared character
// for character. The sum 0.1 + 0.2 is a different double from 0.3, so it needs 17 digits, while
// 7.6 needs two. Negative zero loses its sign, and exponents have at least two digits, as in
// "-1.25e-07".
TEST(Numbers, NumberTextIsShortestRoundTrip) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{12.0, "12"},   {7.6, "7.6"},     {-0.0, "0"},
                        {1.0e21, "1e+21"}, {0.1 + 0.2, "0.30000000000000004"}, {-1.25e-7, "-1.25e-07"}};
  for (const Case& c : cases) {
    EXPECT_EQ(compiler_float_to_string(c.value), c.text);
  }
}

// Blanks around the number are accepted, but anything else left over makes the whole text fail:
// "12A" does not become 12. The words "nan" and "inf" are refused, and so is "1e400", which is too
// large for a double. Digits beyond the precision of a double are rounded, not refused:
// 12345678901234567 lies above 2^53, where neighbouring doubles are 2 apart, and becomes
// 12345678901234568.
TEST(Numbers, TextConvertsOnlyWhenWhollyANumber) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{" 12.5 ", true, 12.5}, {"+3", true, 3.0},     {"-1e3", true, -1000.0},
                        {".5", true, 0.5},      {"12A", false, 0.0},   {"", false, 0.0},
                        {"  ", false, 0.0},     {"nan", false, 0.0},   {"inf", false, 0.0},
                        {"1e400", false, 0.0},  {"1 2", false, 0.0},   {"+-1", false, 0.0},
                        {" 007", true, 7.0},    {"+120", true, 120.0}, {"12 ", true, 12.0},
                        {"999999999999999", true, 999999999999999.0},
                        {"12345678901234567", true, 12345678901234568.0},
                        {"99999999999999999999", true, 1e20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The start value shows that a refused text leaves the caller's variable alone. The 0.0 in the
    // failing rows is therefore not compared with anything.
    double out = -7.0;
    // Zero means success here, the reverse of the list calls below, where zero means that nothing
    // was found.
    EXPECT_EQ(convert_todouble(c.text, out) == 0, c.ok);
    EXPECT_EQ(out, c.ok ? c.value : -7.0);
  }
}

TEST(Lists, SlotTablesAndPackedLists) {
  tw::test::Report r;
  // The names "1" and "12" share a prefix, so a lookup of "1" that answered "14.9" must have
  // compared whole names. The order given here is the order the list indexes follow.
  r.profile("T-1 P", {{"SUBC", "14.7"}, {"1", "14.9"}, {"12", "18.0"}});
  HostListPtr names = make_host_list();
  HostListPtr values = make_host_list();
  EXPECT_EQ(lo_load_list2_all("case1.rep", "missing", names.get(), values.get()), 0);
  ASSERT_NE(lo_load_list2_all("case1.rep", "T-1 P", names.get(), values.get()), 0);
  EXPECT_EQ(list2_length(names.get()), 3);
  EXPECT_EQ(*list2_get_item(names.get(), 2), "12");
  // Indexes count from zero, so 3 is the first one past the end of three items and gives a null
  // pointer instead of an item.
  EXPECT_EQ(list2_get_item(names.get(), 3), nullptr);
  // The tag starts at -1 so that the 0 checked below must have been written by the lookup.
  std::intptr_t tag = -1;
  ASSERT_NE(list2_get_slot_value(names.get(), values.get(), "1", &tag), nullptr);
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "1", &tag), "14.9");
  EXPECT_EQ(tag, 0);
  // Keys ignore letter case, as slot names do.
  ASSERT_NE(list2_get_slot_value(names.get(), values.get(), "subc", nullptr), nullptr);
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "subc", nullptr), "14.7");
  // The deletion takes the item out of both lists at the same position. If one list kept its item,
  // "1" would pair with "14.7" from then on.
  EXPECT_NE(list2_delete_slot(names.get(), values.get(), "SUBC"), 0);
  EXPECT_EQ(list2_to_list(names.get()), "1\n12");
  EXPECT_EQ(list2_to_list(values.get()), "14.9\n18.0");

  // Two newlines in a row enclose an empty item, which has to survive as an entry. Popping
  // shortens the packed text until the call reports that nothing is left, giving "A", "" and "B".
  std::string packed = "A\n\nB";
  std::string item;
  std::vector<std::string> items;
  while (list_pop_first(packed, item)) items.push_back(item);
  EXPECT_EQ(items, (std::vector<std::string>{"A", "", "B"}));
}

// Lookups are mixed with appends and deletions on lists of a hundred items, so whatever a lookup
// remembers about positions must follow those changes.
TEST(Lists, LongListsFindTheFirstItemAfterAppendsAndDeletes) {
  HostListPtr names = make_host_list();
  HostListPtr values = make_host_list();
  for (int i = 0; i < 100; ++i) {
    // The names run from 0 to 49 twice, so "7" stands at positions 7 and 57. The values and their
    // tags stay unique and tell which of the two was found.
    list2_append_to_end(names.get(), std::to_string(i % 50), 0);
    list2_append_to_end(values.get(), "v" + std::to_string(i), i);
  }
  std::intptr_t tag = -1;
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "7", &tag), "v7");
  EXPECT_EQ(tag, 7);
  list2_append_to_end(names.get(), "new", 0);
  list2_append_to_end(values.get(), "v-new", 0);
  // This name was appended after a lookup had already been made, so an answer drawn from the
  // earlier state of the list would miss it.
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "new", nullptr), "v-new");
  list2_delete_slot(names.get(), values.get(), "7");
  // With the first "7" gone, the second one answers with its own value, "v57".
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "7", nullptr), "v57");
  // The deletion moved "8" from position 8 to 7 in both lists. A remembered old position would
  // give "v9".
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "8", nullptr), "v8");
  list2_append_to_end(names.get(), "Interstage Coolers", 0);
  list2_append_to_end(values.get(), "E-1", 0);
  EXPECT_EQ(*list2_get_slot_value(names.get(), values.get(), "INTERSTAGE COOLERS", nullptr), "E-1");
}

// The length limit counts bytes and applies to the joined name. The long owner has 36 characters,
// so the hyphen and "Bot" fill the 40. In the last row the accented letter takes two bytes, and a
// limit of 2 would split it, so it is dropped whole. The hyphen appears only when both parts have
// text.
TEST(Naming, StreamNamesAreNonEmptyAndCut) {
  struct Case {
    const char* owner;
    const char* port;
    int max_length;
    const char* name;
  };
  const Case cases[] = {
      {"T-101", "Reflux", 40, "T-101-Reflux"},
      {"", "Reflux", 40, "Reflux"},
      {"T-101", "", 40, "T-101"},
      {"", "", 40, "STREAM"},
      {"A VERY LONG COLUMN NAME OF THE PLANT", "Bottoms Exit", 40,
       "A VERY LONG COLUMN NAME OF THE PLANT-Bot"},
      {"T\xC3\xA9", "X", 2, "T"},  // no half character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    EXPECT_NE(NameProcessStream(c.owner, c.port, out, c.max_length), 0);
    EXPECT_EQ(out, c.name);
  }
  std::string untouched = "x";
  // A limit of zero leaves no room for a name: the call returns zero and the output keeps its old
  // text.
  EXPECT_EQ(NameProcessStream("T-1", "P", untouched, 0), 0);
  EXPECT_EQ(untouched, "x");
}

TEST(Messages, RecordedWholeAndInOrder) {
  tw::test::Report r;
  // The name is long enough that formatting through a small fixed buffer would show up as a cut
  // message.
  std::string long_name(700, 'N');
  m_printf("Could not create unit operation: < %s >", long_name.c_str());
  m_messageBox(nullptr, "Flash has no feed.", "FLASH_INITIALIZATION", 48);
  status_write(1, 3, "Opening simulator report.");
  ASSERT_EQ(r.messages().size(), 2u);
  EXPECT_EQ(r.messages()[0].text, "Could not create unit operation: < " + long_name + " >");
  // A printed message has no title, so the record holds an empty one.
  EXPECT_EQ(r.messages()[0].title, "");
  EXPECT_EQ(r.messages()[1].title, "FLASH_INITIALIZATION");
  EXPECT_EQ(r.messages()[1].style, 48);
  ASSERT_EQ(r.status().size(), 1u);
  EXPECT_EQ(r.status()[0].text, "Opening simulator report.");
  r.clear_records();
  EXPECT_TRUE(r.messages().empty());
}

// Repeats are recognised by their text, not by where the text is: a stage
// search alternates two lines, and a caller may reuse one buffer.
TEST(Status, LinesReachTheListenerTheTrailAndTheCountsAsWritten) {
  tw::test::Report r;
  tw::standin::Session& session = r.session();
  std::vector<std::string> heard;
  session.on_status = [&](const tw::standin::StatusRecord& line) { heard.push_back(line.text); };
  auto entry = [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t, HostList*) {
    // This buffer is changed in place further down, to show that lines are told apart by content
    // and not by address.
    std::string reused = "Checking stage 1.";
    for (int i = 0; i < 3; ++i) {
      status_write(15, 3, "Obtained column stage number.");
      status_write(15, 3, "Checking stage.");
    }
    // The loop ended with the same line, so this is an immediate repeat. It still adds an entry to
    // the trail and raises the count.
    status_write(15, 3, "Checking stage.");
    status_write(19, 3, "Checking stage.");  // another percent: another line
    status_write(15, 3, reused);
    reused[reused.size() - 2] = '2';  // the same place, another text
    status_write(15, 3, reused);
  };
  session.run("T-1", 0, entry);
  const std::vector<std::string> written = {
      "Obtained column stage number.", "Checking stage.", "Obtained column stage number.",
      "Checking stage.", "Obtained column stage number.", "Checking stage.", "Checking stage.",
      "Checking stage.", "Checking stage 1.", "Checking stage 2."};
  std::vector<std::string> trail;
  for (const tw::standin::StatusRecord& line : session.status()) trail.push_back(line.text);
  EXPECT_EQ(heard, written);
  EXPECT_EQ(trail, written);
  struct Counted {
    int percent;
    const char* text;
    std::uint64_t count;
  };
  // Counts are kept per pair of percent and text, in the order in which the pairs first appeared.
  // "Checking stage." at 15 percent reaches 4 from three rounds of the loop and the repeat after
  // it, while the same text at 19 percent is counted apart.
  const Counted counted[] = {{15, "Obtained column stage number.", 3},
                             {15, "Checking stage.", 4},
                             {19, "Checking stage.", 1},
                             {15, "Checking stage 1.", 1},
                             {15, "Checking stage 2.", 1}};
  const std::vector<tw::standin::StatusCount>& status = session.runs().back().status;
  // The sizes must agree before the loop, which uses one index for both sequences.
  ASSERT_EQ(status.size(), std::size(counted));
  for (std::size_t i = 0; i < status.size(); ++i) {
    EXPECT_EQ(status[i].line->percent, counted[i].percent) << i;
    EXPECT_EQ(status[i].line->text, counted[i].text) << i;
    EXPECT_EQ(status[i].count, counted[i].count) << i;
  }
}

TEST(Notices, TheFirstSkipReasonAndEachDefaultOncePerRun) {
  tw::test::Report r;
  tw::standin::Session& session = r.session();
  auto entry = [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t, HostList*) {
    notice_write(kNoticeSkipped, "first reason");
    notice_write(kNoticeSkipped, "second reason");
    for (int i = 0; i < 3; ++i) notice_write(kNoticeDefaultTaken, "\"stage pressure units\" missing");
    notice_write(kNoticeDefaultTaken, "62.4 PCF assumed");
  };
  session.run("T-1", 0, entry);
  // The second run repeats the same notices. Both runs must hold the full set, which shows that
  // duplicates are dropped within one run and not across the session.
  session.run("T-1", 0, entry);
  ASSERT_EQ(session.runs().size(), 2u);
  for (const tw::standin::RunEntry& run : session.runs()) {
    EXPECT_EQ(run.skipped, "first reason");
    EXPECT_EQ(run.warnings,
              (std::vector<std::string>{"\"stage pressure units\" missing", "62.4 PCF assumed"}));
  }
  notice_write(kNoticeSkipped, "outside a run");  // no run to record it in
  EXPECT_EQ(session.runs().back().skipped, "first reason");
}

TEST(Cursor, RestoredOnlyWhenThePreviousCursorIsSetAgain) {
  tw::test::Report r;
  // SetCursor returns the cursor it replaces, and that handle is the one to hand back later.
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  ShowCursor(1);
  EXPECT_FALSE(r.cursor_restored());
  // This balances the earlier ShowCursor(1), but hiding the counter's effect does not count as a
  // restored cursor; that takes the SetCursor call below.
  ShowCursor(0);
  ASSERT_NE(previous, nullptr);
  SetCursor(previous);
  EXPECT_TRUE(r.cursor_restored());
  EXPECT_EQ(r.cursor_show_count(), 0);
}

// Water and steam map to each other, whatever the letter case of the request. A component without
// a counterpart returns zero and leaves the output text as it was.
TEST(Properties, CorrespondingComponents) {
  std::string out = "unchanged";
  EXPECT_NE(lib_comp_get_corsp_gas("Water", out), 0);
  EXPECT_EQ(out, "Steam");
  EXPECT_NE(lib_comp_get_corsp_liq("STEAM", out), 0);
  EXPECT_EQ(out, "Water");
  out = "unchanged";
  EXPECT_EQ(lib_comp_get_corsp_gas("Methane", out), 0);
  EXPECT_EQ(out, "unchanged");
}

}  // namespace
