/*
 * Checks the table of streams that blocks created, from report objects to delimited text. Two
 * tests build a small report, ask for named streams of T-1 and read back units, values and the
 * slot that names each stream; the last fills a table by hand, so that only the text output is
 * tested.
 */
#include "cli/stream_table.h"

#include <gtest/gtest.h>

#include "tests/support/report_builder.h"

namespace tw::cli {
namespace {

using tw::test::Report;

// A column that created three streams: one its own slot names, one in a
// stage-paired list, one its unit operation names.
void column(Report& r) {
  // The two lists pair by position: T-1-Steam is the second inlet stream, so its stage is the
  // second entry, "20".
  r.object("T-1")
      .set("Overhead Exit", "T-1-Overhead Exit")
      .set_list("Inlet Stream", {"FEED", "T-1-Steam"})
      .set_list("Inlet Stream Stage", {"5", "20"});
  // BASE BLOCK ties PA-1 to T-1, which lets the table find PA-1-Exit through a unit operation.
  r.object("PA-1").set("BASE BLOCK", "T-1").set("Exit stream", "PA-1-Exit");
  r.object("T-1-Overhead Exit")
      .set("TEMPERATURE", 100.0, "DEG C")
      .set("PRESSURE", 2.0, "BARG")
      .set("TOTAL MASS FLOW", 1000.0, "KG/H")
      .set("VAPOR FRACTION", 1.0)
      .set("MOLECULAR WEIGHT", 44.0);
  r.object("T-1-Steam").set("TEMPERATURE", 250.0, "FURLONG").set("TOTAL MASS FLOW", 500.0, "LB/H");
  r.object("PA-1-Exit").set("TOTAL MASS FLOW", 10.0, "LB/H");
}

TEST(StreamTableTest, RowsInTheProjectsUnitsWithWhereTheBlockNamesThem) {
  Report r;
  column(r);
  // T-1-Gone has no object in the report, yet it must still get a row, marked as missing.
  const StreamTable t =
      stream_table(r.session(), {{"T-1", {"T-1-Overhead Exit", "T-1-Steam", "PA-1-Exit", "T-1-Gone"}}});
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_EQ(t.value_columns[0].heading(), "temperature [DEG F]");
  EXPECT_EQ(t.value_columns[6].heading(), "vapour fraction");

  const StreamRow& overhead = t.rows[0];
  EXPECT_EQ(overhead.named_by, "Overhead Exit");
  EXPECT_EQ(overhead.stage, "");
  // 100 DEG C x 1.8 + 32 = 212 DEG F.
  EXPECT_NEAR(*overhead.values[0].number, 212.0, 1e-9);
  // Gauge pressure needs the atmosphere added: 2 x 14.504 + 14.696 = 43.70.
  EXPECT_NEAR(*overhead.values[1].number, 43.7, 0.01);  // 2 BARG in PSIA
  EXPECT_NEAR(*overhead.values[3].number, 2204.62262, 1e-4);
  EXPECT_FALSE(overhead.values[4].number.has_value());  // no liquid mass flow
  EXPECT_EQ(overhead.values[4].text, "");

  const StreamRow& steam = t.rows[1];
  EXPECT_EQ(steam.named_by, "Inlet Stream");
  EXPECT_EQ(steam.stage, "20");
  EXPECT_FALSE(steam.values[0].number.has_value());  // an unknown unit keeps its own
  EXPECT_EQ(steam.values[0].text, "250 FURLONG");

  EXPECT_EQ(t.rows[2].named_by, "PA-1: Exit stream");
  EXPECT_TRUE(t.rows[3].missing);
}

TEST(StreamTableTest, MetricProjectsHaveMetricColumns) {
  Report r;
  r.metric();
  column(r);
  const StreamTable t = stream_table(r.session(), {{"T-1", {"T-1-Overhead Exit"}}});
  EXPECT_EQ(t.value_columns[0].heading(), "temperature [DEG C]");
  EXPECT_EQ(t.value_columns[8].heading(), "density [KG/M3]");
  // The slot is already in DEG C, so the value stays at 100.
  EXPECT_NEAR(*t.rows[0].values[0].number, 100.0, 1e-9);
}

TEST(StreamTableTest, CsvQuotesAsRfc4180AndTsvKeepsOneLinePerRow) {
  StreamTable t;
  t.value_columns = {{"mass flow", "LB/H"}};
  StreamRow row;
  row.block = "T-1, \"main\"";
  row.stream = "S\n2";
  // This sum is not exactly 0.3, so the output shows whether all 17 significant digits are
  // written.
  row.values = {StreamCell{0.1 + 0.2, ""}};
  t.rows.push_back(row);
  // Fields with a comma, quote or line break are quoted and inner quotes doubled; the break inside
  // "S\n2" survives, and rows end in CRLF.
  EXPECT_EQ(delimited_text(t, ','),
            "block,stream,named by,stage,mass flow [LB/H]\r\n"
            "\"T-1, \"\"main\"\"\",\"S\n2\",,,0.30000000000000004\r\n");
  // Here nothing is quoted; the line break becomes a space, and rows end in a plain LF.
  EXPECT_EQ(delimited_text(t, '\t'),
            "block\tstream\tnamed by\tstage\tmass flow [LB/H]\n"
            "T-1, \"main\"\tS 2\t\t\t0.30000000000000004\n");
}

}  // namespace
}  // namespace tw::cli
