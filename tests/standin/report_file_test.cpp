// Report files: reading into the store, writing back byte for byte, and the
// place named for each kind of malformed input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standin/report_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using tw::standin::load_report_text;
using tw::standin::write_report_file;
using tw::standin::ReportError;
using tw::standin::write_report_text;

// The report most tests here start from. It mixes the accepted forms: a block kind as a word and
// as a number, slots as text, number, null, list and object, and facets on a text and on a list.
// The old run entry is there to show that loading drops it.
const char* const kReport = R"({
  "format": "tw-init-report",
  "version": 1,
  "project": { "name": "PLANT-1", "unit_set": "metric",
               "streams": { "S1": { "Display Name": "S1" } } },
  "simulator": { "file": "case1.rep", "path": "reports/case1.rep", "type": 4, "case_type": 3 },
  "flowsheet_area": "AREA-1",
  "blocks": [ { "name": "T-101", "kind": "tower" }, { "name": "V-100", "kind": 1 } ],
  "objects": {
    "COLUMN DEFAULTS": { "ITEM MODEL": "RADFRAC" },
    "T-101": {
      "@display_name": "Tower 101",
      "@inherits": "COLUMN DEFAULTS",
      "Condenser duty": { "value": -1.2e6, "units": "BTU/H" },
      "Stages": 12.0,
      "Fraction": 0.1,
      "Exit Stream": ["S1", "S2", 3],
      "Nothing": null,
      "__UNITOP_GUID": { "text": "guid-1", "facets": { "Hidden": 1 } },
      "Hidden list": { "list": ["a"], "facets": { "Hidden": 1 } }
    },
    "T-101 STAGE PRESSURE": { "1": "14.7", "2": "15.2", "12": "18.0" }
  },
  "run": [ { "block": "OLD", "kind": 0 } ]
})";

TEST(ReportFile, LoadsSettingsObjectsAndValues) {
  auto session = load_report_text(kReport);
  const auto& settings = session->settings();
  EXPECT_EQ(settings.project_name, "PLANT-1");
  EXPECT_TRUE(settings.metric);
  EXPECT_EQ(settings.simulator_type, 4);
  EXPECT_EQ(settings.sim_type(), 3);
  EXPECT_EQ(settings.path(), "reports/case1.rep");
  ASSERT_EQ(settings.blocks.size(), 2u);
  // The second block gives its kind as the number 1, where the first uses the word "tower"; both
  // forms are accepted.
  EXPECT_EQ(settings.blocks[1].name, "V-100");
  EXPECT_EQ(settings.blocks[1].kind, 1);
  // The report has a run entry for OLD, but runs belong to the session that made them and aren't
  // loaded.
  EXPECT_TRUE(session->runs().empty());

  tw::standin::CurrentSession use(*session);
  EXPECT_EQ(session->simulator_case()->SimType(), 3);
  EXPECT_EQ(session->simulator_case()->FnWithPath(), "reports/case1.rep");
  CvkGenericObject block(session->project(), "case1.rep", "T-101");
  ASSERT_TRUE(block.IsValid());
  EXPECT_EQ(block.BaseDisplayName(), "Tower 101");
  std::string text;
  // T-101 has no such slot of its own; the value comes from COLUMN DEFAULTS through "@inherits".
  EXPECT_TRUE(block.GetValueWithInheritance("item model", text));
  EXPECT_EQ(text, "RADFRAC");
  double duty = 0.0;
  std::string units;
  EXPECT_TRUE(block.GetValue("CONDENSER DUTY", duty, units));
  EXPECT_EQ(duty, -1.2e6);
  EXPECT_EQ(units, "BTU/H");
  EXPECT_TRUE(block.GetValue("Exit Stream", text));
  // The third item is the number 3 in the report and is read as the text "3" beside the others.
  EXPECT_EQ(text, "S1\nS2\n3");
  // A null in the report becomes an empty slot, and reading an empty slot fails.
  EXPECT_FALSE(block.GetValue("Nothing", text));
  CvkStream stream("S1", 3005, session->project(), 0);
  EXPECT_TRUE(stream.IsValid());
  // Facets are checked on the stored slot itself, below the handle that the reads above go
  // through.
  const tw::standin::Slot* guid = block.Data()->slots.find("__UNITOP_GUID");
  ASSERT_NE(guid, nullptr);
  ASSERT_NE(guid->find_facet("Hidden"), nullptr);
  EXPECT_EQ(guid->find_facet("Hidden")->value, 1);
}

// The first text is compared with its own rewrite and not with the fixture, because the fixture
// differs from what the writer gives: it has 12.0 and -1.2e6 where the writer puts 12 and
// -1200000, and it has an old run entry.
TEST(ReportFile, SavingIsStableAndNumbersRoundTrip) {
  std::string first = write_report_text(*load_report_text(kReport));
  std::string second = write_report_text(*load_report_text(first));
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("\"Stages\": 12,"), std::string::npos) << first;
  EXPECT_NE(first.find("\"value\": -1200000,"), std::string::npos) << first;
  // The number is written in its short form, 0.1, and not with all 17 digits of the stored double.
  EXPECT_NE(first.find("\"Fraction\": 0.1,"), std::string::npos) << first;
  EXPECT_NE(first.find("\"run\": []"), std::string::npos) << first;  // old entries dropped

  // Awkward doubles survive the trip exactly.
  const double awkward[] = {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -2.5e-12};
  auto session = load_report_text(R"({"format": "tw-init-report", "version": 1, "objects": {"X": {}}})");
  auto& x = *session->find("X");
  // The values are ones that a writer with too few digits or too small a range would change: 0.1 +
  // 0.2 is 0.30000000000000004 and not 0.3, 5e-324 is the smallest positive double, and
  // 1.7976931348623157e308 is the largest finite one. They are compared for exact equality after
  // the trip.
  for (std::size_t i = 0; i < std::size(awkward); ++i) {
    x.slots.find_or_add("n" + std::to_string(i)).value = CvkSlot::Number(awkward[i]);
  }
  auto reread = load_report_text(write_report_text(*session));
  for (std::size_t i = 0; i < std::size(awkward); ++i) {
    EXPECT_EQ(reread->find("X")->slots.find("n" + std::to_string(i))->value.GetNumber(), awkward[i]);
  }
}

// The callback stands for one initialization of T-101 and touches each part of a run entry once,
// so that the expected text below can be traced back to single calls.
TEST(ReportFile, RunEntriesAndCreatedObjectsAreWritten) {
  auto session = load_report_text(kReport);
  session->run("T-101", 0, [](CvkBase* project, CvkSimCase* simulator_case, CvkSimCaseObject*,
                              const char*, std::int32_t, HostList* created) {
    CvkGenericObject made(project, "", "T-101 PA-1", 1);
    // This slot is set on an object the run itself created, so it doesn't appear under "changed",
    // which lists only T-101.
    made.SetValue("ITEM MODEL", "PUMPAROUND");
    // Only names appended to this list go into "created_objects". T-101 COPY is created below but
    // never appended, and it is missing from that member.
    list2_append_to_end(created, "T-101 PA-1", 0);
    // The stream goes into "created_streams" without being appended to any list, unlike the
    // generic objects made around it.
    CvkSimCaseObject stream("T-101-Reflux", 705, simulator_case, 1);
    stream.SetValue("VAPOR FRACTION", 0.0, "");
    CvkGenericObject table(project, "", "T-101 COPY", 1);  // created, but no stream
    CvkGenericObject block(project, "", "T-101", 0);
    block.SetValue("Reflux", "T-101-Reflux");
    // Slot names ignore case, so this is the slot written on the line above. "changed" lists it
    // once, in its first spelling.
    block.SetValue("reflux", "T-101-Reflux");  // one slot, written twice
    status_write(20, 3, "Obtaining condenser information.");
    m_messageBox(nullptr, "No feed.", "FLASH_INITIALIZATION", 48);
    m_printf("WARNING! %s", "text");
    double out = 0.0;
    // FURLONG isn't a unit the conversion knows, and the failed conversion has to leave a warning
    // in the run entry.
    units_adjust("FURLONG", "PSIA", 1.0, &out);
  });
  std::string out = write_report_text(*session);
  std::string again = write_report_text(*load_report_text(out));
  // Loading drops the run entries, so the reread report ends in an empty run. Only the part before
  // "run" can be the same in both texts.
  EXPECT_EQ(again.substr(0, again.find("\"run\"")), out.substr(0, out.find("\"run\"")));
  // Objects created by the run are written after those that came from the report.
  EXPECT_LT(out.find("\"T-101 STAGE PRESSURE\""), out.find("\"T-101 PA-1\""));
  // The expected text stops at the opening of "warnings". The wording of the warning isn't pinned
  // down; the last check only looks for the name of the unit.
  const char* expected_run = R"("run": [
    {
      "block": "T-101",
      "kind": 0,
      "created_objects": [
        "T-101 PA-1"
      ],
      "created_streams": [
        "T-101-Reflux"
      ],
      "changed": {
        "T-101": [
          "Reflux"
        ]
      },
      "messages": [
        {
          "text": "No feed.",
          "title": "FLASH_INITIALIZATION"
        },
        {
          "text": "WARNING! text"
        }
      ],
      "status": [
        {
          "percent": 20,
          "code": 3,
          "text": "Obtaining condenser information."
        }
      ],
      "warnings": [)";
  EXPECT_NE(out.find(expected_run), std::string::npos) << out;
  EXPECT_NE(out.find("FURLONG"), std::string::npos);
}

TEST(ReportFile, StatusLinesAreCountedUnlessTheTrailIsKept) {
  // A stage search writes the same two lines for every stage; the same text
  // at another percent is another line.
  auto stage_search = [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t,
                         HostList*) {
    // Three stages of two lines each, and the closing line after the loop, make seven lines in
    // all.
    for (int stage = 0; stage < 3; ++stage) {
      status_write(15, 3, "Obtained column stage number.");
      status_write(15, 3, "Checking stage.");
    }
    status_write(16, 3, "Checking stage.");
  };
  // The same lines given once with their count of repeats.
  auto repeated_search = [](CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t,
                            HostList*) {
    static constexpr StatusLine kLines[] = {{15, 3, "Obtained column stage number."},
                                            {15, 3, "Checking stage."}};
    // Two lines, three times over: this one call must count as the same six lines that the loop
    // above writes one by one.
    status_write_repeated(kLines, 2, 3);
    status_write(16, 3, "Checking stage.");
  };
  // The status member of the run entry that starts at or after `from`.
  auto status_of = [](const std::string& out, std::size_t from = 0) {
    // If there is no "status" after the starting point, find gives npos and substr throws, so a
    // missing member fails the test instead of comparing as empty.
    std::size_t start = out.find("\"status\"", from);
    return out.substr(start, out.find("\"warnings\"", start) - start);
  };
  auto line = [](int percent, const char* text, int count) {
    std::string json = "{\"percent\":" + std::to_string(percent) + ",\"code\":3,\"text\":\"" + text + "\"";
    // A line written once has no "count" member, so 1 is left out here as well.
    if (count > 1) json += ",\"count\":" + std::to_string(count);
    return json + "}";
  };
  auto compact = [](std::string text) {
    std::string out;
    bool in_text = false;
    for (char c : text) {
      // Blanks are dropped only outside quotes, so the words of a status text stay apart. The
      // switch flips at each quote and knows no escapes, which is enough for the texts used here.
      if (c == '"') in_text = !in_text;
      if (in_text || (c != ' ' && c != '\n')) out += c;
    }
    return out;
  };

  // The plus turns each lambda into a plain function pointer. The two lambdas have different
  // types, and the list needs a single one.
  for (auto search : {+stage_search, +repeated_search}) {
    auto counted = load_report_text(kReport);
    counted->run("T-101", 0, search);
    // The second run writes the same lines, so a count carried over from the first would show 6
    // where 3 is expected.
    counted->run("T-101", 0, search);  // each run counts its own lines
    const std::string counted_out = write_report_text(*counted);
    const std::string expected = "\"status\":[" + line(15, "Obtained column stage number.", 3) + "," +
                                 line(15, "Checking stage.", 3) + "," + line(16, "Checking stage.", 1) +
                                 "],";
    EXPECT_EQ(compact(status_of(counted_out)), expected);
    // The search starts at "warnings" of the first entry, which comes after its "status", so the
    // next "status" found is that of the second run.
    EXPECT_EQ(compact(status_of(counted_out, counted_out.find("\"warnings\""))), expected);
    // Seven and not fourteen: the session holds the lines of the last run only. The lines given
    // with a count of repeats are held one by one.
    EXPECT_EQ(counted->status().size(), 7u) << "the session still has every line of the last run";

    auto trail = load_report_text(kReport);
    // This is set before the run, and the file then has a line for each write, in order and
    // without counts.
    trail->keep_status_trail(true);
    trail->run("T-101", 0, search);
    std::string every_line = "\"status\":[";
    for (int stage = 0; stage < 3; ++stage) {
      every_line += line(15, "Obtained column stage number.", 1) + "," + line(15, "Checking stage.", 1) + ",";
    }
    every_line += line(16, "Checking stage.", 1) + "],";
    EXPECT_EQ(compact(status_of(write_report_text(*trail))), every_line);
    // The callback below refers to this list, so it is declared before the session and outlives
    // it.
    std::vector<std::string> seen;
    auto watched = load_report_text(kReport);
    watched->on_status = [&](const tw::standin::StatusRecord& written) { seen.push_back(written.text); };
    watched->run("T-101", 0, search);
    // The watcher hears of the repeats too, although this session counts them in the file.
    EXPECT_EQ(seen.size(), 7u) << "a watcher sees every line";
  }
}

// Each case gives the start of the expected place and a part of the message, so neither has to be
// spelled out whole.
TEST(ReportFile, MalformedReportsNameThePlace) {
  struct Case {
    const char* name;
    const char* json;
    const char* place;
    const char* message_part;
  };
  const Case cases[] = {
      {"syntax", "{\n  \"format\": \"tw-init-report\",\n  \"version\" 1\n}", "line 3, column 13",
       "colon"},
      {"not an object", "[]", "report", "JSON object"},
      {"missing format", R"({"version": 1})", "report", "missing \"format\""},
      {"wrong format", R"({"format": "other", "version": 1})", "format", "tw-init-report"},
      {"wrong version", R"({"format": "tw-init-report", "version": 2})", "version",
       "unsupported version 2"},
      {"unknown member", R"({"format": "tw-init-report", "version": 1, "extra": 1})", "\"extra\"",
       "unknown member"},
      {"names stay on one line", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T\n\"1": {"a": 1, "A": 2}}})",
       "objects.\"T\\n\\\"1\".\"A\"", "repeats \"a\""},
      {"list item", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"Exit Stream": ["S1", "S2", true]}}})",
       "objects.\"T-1\".\"Exit Stream\"[2]", "list item"},
      {"slot in another case", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"Inlet stream": "F1", "INLET STREAM": "F2"}}})",
       "objects.\"T-1\".\"INLET STREAM\"", "another letter case"},
      {"repeated slot, named as in the object before", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-0": {"z": 0, "a": 1}, "T-1": {"a": 1, "a": 2}}})",
       "objects.\"T-1\".\"a\"", "repeated slot"},
      {"repeated object", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {}, "T-1": {}}})",
       "objects.\"T-1\"", "repeated object"},
      {"units without value", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"duty": {"units": "BTU/H"}}}})",
       "objects.\"T-1\".\"duty\"", "\"units\""},
      {"text and value", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"duty": {"text": "a", "value": 1}}}})",
       "objects.\"T-1\".\"duty\"", "one of"},
      {"facet not integer", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"g": {"text": "a", "facets": {"Hidden": "yes"}}}}})",
       "objects.\"T-1\".\"g\".facets.\"Hidden\"", "integer"},
      {"boolean slot", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"flag": true}}})",
       "objects.\"T-1\".\"flag\"", "slot value"},
      {"unknown attribute", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"@colour": "red"}}})",
       "objects.\"T-1\".\"@colour\"", "unknown attribute"},
      {"missing parent", R"({"format": "tw-init-report", "version": 1,
          "objects": {"T-1": {"@inherits": "NOPE"}}})",
       "objects.\"T-1\".\"@inherits\"", "not in the report"},
      {"inheritance cycle", R"({"format": "tw-init-report", "version": 1,
          "objects": {"A": {"@inherits": "B"}, "B": {"@inherits": "A"}}})",
       "objects.\"A\".\"@inherits\"", "cycle"},
      {"block without name", R"({"format": "tw-init-report", "version": 1,
          "blocks": [{"name": "T-1"}, {"kind": "flash"}]})",
       "blocks[1].name", "missing \"name\""},
      {"block kind", R"({"format": "tw-init-report", "version": 1,
          "blocks": [{"name": "T-1", "kind": "column"}]})",
       "blocks[0].kind", "\"tower\""},
      {"unit set", R"({"format": "tw-init-report", "version": 1,
          "project": {"name": "P", "unit_set": "imperial"}})",
       "project.unit_set", "\"metric\""},
      {"stream slot", R"({"format": "tw-init-report", "version": 1,
          "project": {"streams": {"S1": {"x": [[1]]}}}})",
       "project.streams.\"S1\".\"x\"[0]", "list item"},
      {"simulator type", R"({"format": "tw-init-report", "version": 1,
          "simulator": {"file": "a", "type": 1.5}})",
       "simulator.type", "integer"},
      {"invalid UTF-8", "{\"format\": \"tw-init-report\", \"version\": 1, \"flowsheet_area\": \"\xC3\x28\"}",
       "line 1, column", "encoding"},
      {"trailing text", R"({"format": "tw-init-report", "version": 1} x)", "line 1, column",
       "root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      load_report_text(c.json);
      // Reached only if the report was accepted, which is a failure for every case in the table.
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      EXPECT_EQ(std::string(e.place()).substr(0, std::string(c.place).size()), c.place) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
  }
}

TEST(ReportFile, DeepNestingIsRefused) {
  // The nesting is put under "run", whose entries aren't kept on loading, so the limit has to hold
  // for parts of the report that are otherwise dropped. The 200 brackets are balanced, which
  // leaves the depth as the only thing wrong.
  std::string json = R"({"format": "tw-init-report", "version": 1, "run": )";
  for (int i = 0; i < 200; ++i) json += '[';
  for (int i = 0; i < 200; ++i) json += ']';
  json += '}';
  try {
    load_report_text(json);
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("nesting deeper"), std::string::npos) << e.what();
  }
}

namespace fs = std::filesystem;

class ReportFileWriteTest : public ::testing::Test {
 protected:
  // Each test gets a freshly loaded session and its own scratch folder, so the counts of entries
  // start from zero.
  void SetUp() override { session_ = load_report_text(kReport); }

  static std::string read(const fs::path& path) { return tw::test::read_file(path); }
  std::size_t entries() const { return scratch_.entries(); }

  tw::test::ScratchDir scratch_{"tw_report_write"};
  // This is initialised from the scratch folder, so it has to stay declared after it.
  fs::path dir_ = scratch_.path();
  std::unique_ptr<tw::standin::Session> session_;
};

TEST_F(ReportFileWriteTest, ReplacesTheTargetWhole) {
  fs::path target = dir_ / "out.json";
  // The temporary stream is closed at the end of this statement, so the old content is on disk
  // before the report is written. Being longer than the report, it would leave a tail of x
  // characters if the file were written over without being cut.
  std::ofstream(target) << std::string(100000, 'x');  // longer than the report
  std::string error;
  ASSERT_TRUE(write_report_file(*session_, target.string(), error)) << error;
  EXPECT_EQ(read(target), write_report_text(*session_));
  EXPECT_EQ(entries(), 1u);  // no temporary left behind
}

TEST_F(ReportFileWriteTest, FailureLeavesNothingBehind) {
  std::string error;
  // The folder doesn't exist and must not be made for the caller. The count at the end would be 2
  // if it were.
  EXPECT_FALSE(write_report_file(*session_, (dir_ / "missing-folder" / "out.json").string(), error));
  EXPECT_FALSE(error.empty());

  fs::create_directories(dir_ / "taken");  // a folder where the file should go
  // Cleared so that the check below shows that the second call sets its own error text.
  error.clear();
  EXPECT_FALSE(write_report_file(*session_, (dir_ / "taken").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  // The one entry is the "taken" folder: neither failed write left a temporary file beside it.
  EXPECT_EQ(entries(), 1u);
}

// A rename would put a plain file in the place of a pipe or device
// (/dev/null among them); such a target is written into instead.
TEST_F(ReportFileWriteTest, PipeIsWrittenIntoNotReplaced) {
  fs::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Held open for reading and writing, the pipe never blocks; the report
  // fits in its buffer.
  int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  // Having this end open before the write matters: opening a pipe for writing alone would
  // otherwise wait for a reader.
  ASSERT_GE(held, 0);
  std::string error;
  bool written = write_report_file(*session_, fifo.string(), error);
  std::string received;
  char buffer[4096];
  // The pipe never reports its end here, because this descriptor is itself open for writing. The
  // loop stops when the pipe is empty: a read that would have to wait returns -1 instead, thanks
  // to O_NONBLOCK.
  ssize_t n = 0;
  while ((n = ::read(held, buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(n));
  ::close(held);
  EXPECT_TRUE(written) << error;
  EXPECT_EQ(received, write_report_text(*session_));
  EXPECT_TRUE(fs::is_fifo(fifo));
  // The pipe is still the only entry, so no temporary file was left next to it.
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
