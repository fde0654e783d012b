// Reading reports: numbers read exactly or refused, a report that ends in the
// middle of a character, and places named in a report of many pieces.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "standin/report_file.h"

namespace {

using tw::standin::load_report_file;
using tw::standin::load_report_text;
using tw::standin::ReportError;

std::string report_with_slot(const std::string& value) {
  return R"({"format":"tw-init-report","version":1,"objects":{"A":{"x":)" + value + "}}}";
}

TEST(ReportReader, NumbersReadExactlyOrAreRefused) {
  const double max = std::numeric_limits<double>::max();
  struct Accepted {
    const char* text;
    double value;
  };
  const Accepted accepted[] = {
      {"0e-100", 0.0},
      {"0e300", 0.0},
      // A zero stays zero whatever its exponent.
      {"0e400", 0.0},
      {"-0.0e+99999", 0.0},
      {"0.000E309", 0.0},
      {"0e123456789012345678901234567890", 0.0},
      {"-0.0e12", 0.0},
      {"0.000e-5", 0.0},
      {"12", 12.0},
      {"-7.25e2", -725.0},
      {"0.1", 0.1},
      {"1e-400", 0.0},  // too small: reads as 0
      {"4.9406564584124654e-324", 4.9406564584124654e-324},
      {"1.7976931348623157e308", max},
      {"-1.7976931348623157e308", -max},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const Accepted& c : accepted) {
    SCOPED_TRACE(c.text);
    auto session = load_report_text(report_with_slot(c.text));
    double value = -1.0;
    std::string units;
    ASSERT_TRUE(CvkGenericObject(session.get(), "", "A").GetValue("x", value, units));
    EXPECT_EQ(value, c.value);
  }

  // Beyond the largest double, in a slot, a list or a value object.
  // Each with the place of the number refused: its column counts from the
  // start of the value.
  const struct {
    const char* text;
    long column;
  } refused[] = {{"1.797693134862316e308", 21}, {"1.8e308", 7},        {"-9e308", 6},
                 {"1e309", 0},                  {"1e400", 0},          {"-0.001e312", 0},
                 {"[0e400, 1e400]", 8},         {"[1, 1.8e308]", 11},  {R"({"value": -2e308, "units": "PSIA"})", 16}};
  const long value_column = static_cast<long>(report_with_slot("").size()) - 2;
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text);
    try {
      load_report_text(report_with_slot(c.text));
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      EXPECT_NE(std::string(e.what()).find("too big"), std::string::npos) << e.what();
      EXPECT_EQ(e.line(), 1) << e.what();
      EXPECT_EQ(e.column(), value_column + c.column) << e.what();
    }
  }
}

TEST(ReportReader, AReportEndingInsideACharacterIsRefusedWithoutReadingPastIt) {
  const std::string start = R"({"format":"tw-init-report","version":1,"objects":{"A":{"x":")";
  const char* const endings[] = {"\xE2", "\xE2\x82", "\xF0\x9F\x98", "\xC3"};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tw_reader_end_" + std::to_string(::getpid()) + ".json");
  for (const char* ending : endings) {
    SCOPED_TRACE(std::strlen(ending));
    // The report in a buffer of exactly its size: a read past it is caught
    // by the address sanitizer.
    const std::string report = start + ending;
    std::unique_ptr<char[]> exact(new char[report.size()]);
    std::memcpy(exact.get(), report.data(), report.size());
    EXPECT_THROW(load_report_text(std::string_view(exact.get(), report.size())), ReportError);

    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
    try {
      load_report_file(file.string());
      ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
      EXPECT_EQ(e.line(), 1) << e.what();
      EXPECT_GE(e.column(), static_cast<long>(start.size())) << e.what();
    }
  }
  std::filesystem::remove(file);
}

TEST(ReportReader, PlacesAreRightFarIntoALargeReport) {
  // Many objects with "@inherits" over many pieces of the file: the one
  // naming no object is found at its own line.
  std::string report = "{\"format\": \"tw-init-report\", \"version\": 1, \"objects\": {\n";
  const int objects = 20000;
  for (int i = 0; i < objects; ++i) {
    report += "  \"O" + std::to_string(i) + "\": {\"@inherits\": \"" +
              (i + 1 == objects ? std::string("NOPE") : "O" + std::to_string(i + 1)) + "\"},\n";
  }
  report += "  \"LAST\": {}\n}}\n";
  try {
    load_report_text(report);
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_EQ(e.place(), "objects.\"O" + std::to_string(objects - 1) + "\".\"@inherits\"");
    EXPECT_EQ(e.line(), objects + 1) << e.what();
    EXPECT_NE(std::string(e.what()).find("not in the report"), std::string::npos) << e.what();
  }
}

}  // namespace
