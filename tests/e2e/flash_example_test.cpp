// The flash drum example through tw-init, and the drum's messages as a user
// sees them.
#include <rapidjson/document.h>

#include "tests/e2e/output_report.h"
#include "tests/e2e/program_runner.h"

namespace tw::e2e {
namespace {

// Runs tw-init on a report in the scratch folder and reads back what it wrote for a flash drum.
// The first test takes the shipped example and reads slots through OutputReport, whose fallback
// values turn an absent mapping into a failed comparison. The second writes its own report with
// one exit stream too many and follows the resulting message through standard error, the printed
// summary and the run entry.
class FlashExampleTest : public ProgramTest {};

TEST_F(FlashExampleTest, MapsFeedsProductsAndDuty) {
  ProgramResult result = run({"run", example("flash_drum.json").string(), "--flash", "V-210", "-o", "out.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("V-210 (flash)"), std::string::npos);

  OutputReport out(dir_ / "out.json");
  const char* drum = "V-210";
  EXPECT_EQ(out.text(drum, "Feed 1"), "210");
  EXPECT_EQ(out.text(drum, "Feed 2"), "211");
  // With two feeds mapped, Feed 3 is the first numbered name that must stay unwritten.
  EXPECT_FALSE(out.has_slot(drum, "Feed 3"));
  EXPECT_EQ(out.text(drum, "Flash Vapor Product"), "212");
  EXPECT_EQ(out.text(drum, "Flash Light Liquid Product"), "213");
  EXPECT_EQ(out.text(drum, "Flash Heavy Liquid Product"), "214");
  EXPECT_FALSE(out.has_slot(drum, "Flash Liquid Product"));
  // number() gives NaN for a missing or non-numeric slot and NaN equals nothing, so this also
  // proves that both slots hold numbers.
  EXPECT_DOUBLE_EQ(out.number(drum, "Flash Duty"), out.number(drum, "duty"));
  EXPECT_EQ(out.units(drum, "Flash Duty"), out.units(drum, "duty"));
  // units() is empty for a plain number, and two empty texts would pass the comparison above.
  EXPECT_FALSE(out.units(drum, "Flash Duty").empty());
  EXPECT_EQ(out.run()[0]["messages"].Size(), 0u);
}

TEST_F(FlashExampleTest, MessageBoxesGoToStandardErrorAndIntoTheRunEntry) {
  // Four exit streams: one more than a drum takes.
  std::ofstream(dir_ / "r.json") << R"({
    "format": "tw-init-report", "version": 1,
    "project": {"name": "P"}, "simulator": {"file": "c.rep", "type": 1}, "flowsheet_area": "A",
    "objects": {
      "V-1": {"ITEM MODEL": "VLSEP2", "Exit Stream": ["S1", "S2", "S3", "S4"]},
      "S1": {"VAPOR FRACTION": 1.0}, "S2": {"VAPOR FRACTION": 0.0},
      "S3": {"VAPOR FRACTION": 1.0}, "S4": {"VAPOR FRACTION": 1.0}
    }
  })";
  ProgramResult result = run({"run", "r.json", "--flash", "V-1", "-o", "out.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // The searched text stops before the block's name, which is checked in the run entry below.
  EXPECT_NE(result.err.find("[FLASH_INITIALIZATION] The flash initialization is designed to handle "
                            "only 3 streams"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.out.find("1 message"), std::string::npos) << result.out;

  rapidjson::Document out;
  out.Parse(read_file(dir_ / "out.json").c_str());
  ASSERT_FALSE(out.HasParseError());
  const rapidjson::Value& messages = out["run"][0]["messages"];
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_STREQ(messages[0]["title"].GetString(), "FLASH_INITIALIZATION");
  EXPECT_NE(std::string(messages[0]["text"].GetString()).find("block V-1."), std::string::npos);
}

}  // namespace
}  // namespace tw::e2e
