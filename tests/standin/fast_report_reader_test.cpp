// The fast reader against the reference reader: wherever the fast reader
// gives a session, the reference reader gives one that writes the same
// bytes; where the report is faulty (or at an edge the fast reader leaves
// alone) it gives up, and loading names the fault exactly as the reference
// reader does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "standin/report_file.h"
#include "standin/report_reader.h"
#include "tests/support/scratch_dir.h"

namespace {

using tw::standin::load_report_fast;
using tw::standin::load_report_reference;
using tw::standin::load_report_text;
using tw::standin::ReportError;
using tw::standin::Session;

// The reference reader's answer: the written report, or the error.
std::string reference_answer(std::string_view report) {
  try {
    return tw::standin::write_report_text(*load_report_reference(report));
  } catch (const ReportError& e) {
    return std::string("error: ") + e.what();
  }
}

std::string public_answer(std::string_view report) {
  try {
    return tw::standin::write_report_text(*load_report_text(report));
  } catch (const ReportError& e) {
    return std::string("error: ") + e.what();
  }
}

std::string with_slot(const std::string& value) {
  return "{\"format\":\"tw-init-report\",\"version\":1,\"objects\":{\"A\":{\"x\":" + value + "}}}";
}

std::string nested_run(int depth) {
  return "{\"format\":\"tw-init-report\",\"version\":1,\"run\":" + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + "}";
}

enum class Fast { kTakes, kGivesUp };

TEST(FastReportReader, AgreesWithTheReferenceReader) {
  using namespace std::string_literals;
  const std::string good = with_slot("1");
  struct Case {
    std::string report;
    Fast fast;
  };
  const Case cases[] = {
      // Texts: escapes, \u escapes and surrogate pairs decoded to UTF-8, raw
      // UTF-8, an escaped NUL; escapes in a slot name too.
      {with_slot(R"("q\" b\\ s\/ \b\f\n\r\t end")"), Fast::kTakes},
      {with_slot(R"("\u0041\u00e9\u20AC\uD83D\uDE00\udbff\udfff")"), Fast::kTakes},
      {with_slot("\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\x7F\""), Fast::kTakes},
      {with_slot(R"("a\u0000b")"), Fast::kTakes},
      {R"({"format":"tw-init-report","version":1,"objects":{"A":{"s\u006Cot \"1\"":"v"}}})", Fast::kTakes},
      // ... and what is no text.
      {with_slot(R"("\uDC00")"), Fast::kGivesUp},        // a trailing half alone
      {with_slot(R"("\uD800")"), Fast::kGivesUp},        // a leading half alone
      {with_slot(R"("\uD800\u0041")"), Fast::kGivesUp},  // a leading half before no trailing one
      {with_slot(R"("\u12G4")"), Fast::kGivesUp},
      {with_slot(R"("\x")"), Fast::kGivesUp},
      {with_slot("\"a\x01\""), Fast::kGivesUp},                  // a control character
      {with_slot("\"a\0b\""s), Fast::kGivesUp},                  // a NUL byte
      {with_slot("\"\xC0\x80\""), Fast::kGivesUp},               // an overlong form
      {with_slot("\"\xED\xA0\x80\""), Fast::kGivesUp},           // a surrogate written as UTF-8
      {with_slot("\"\xF4\x90\x80\x80\""), Fast::kGivesUp},       // beyond U+10FFFF
      {with_slot("\"\xE2\x82\""), Fast::kGivesUp},               // a character cut short
      {with_slot("\"\x80\""), Fast::kGivesUp},
      {with_slot("\"abc"), Fast::kGivesUp},
      // Numbers.
      {with_slot("-0"), Fast::kTakes},
      {with_slot("[-0.0, 0e5, 1E+2, -7.25e-2, 1e-400, 4.9406564584124654e-324]"), Fast::kTakes},
      {with_slot("123456789012345678901234567890"), Fast::kTakes},
      {with_slot("1.7976931348623157e308"), Fast::kTakes},
      {with_slot("1e400"), Fast::kGivesUp},
      {with_slot("[0e400, -0.000E+99999, 0e123456789012345678901234567890]"), Fast::kTakes},
      {with_slot("1.8e308"), Fast::kGivesUp},
      {with_slot("1" + std::string(307, '0')), Fast::kTakes},
      {with_slot("1" + std::string(308, '0')), Fast::kGivesUp},  // too long: the reference decides
      {with_slot("1" + std::string(308, '0') + "e-300"), Fast::kGivesUp},
      {with_slot("1e308"), Fast::kTakes},
      {with_slot("0.001e309"), Fast::kGivesUp},
      {with_slot("01"), Fast::kGivesUp},
      {with_slot("1."), Fast::kGivesUp},
      {with_slot("-"), Fast::kGivesUp},
      {with_slot("1e"), Fast::kGivesUp},
      {with_slot("+1"), Fast::kGivesUp},
      {with_slot(".5"), Fast::kGivesUp},
      // Literals and the report's own rules.
      {with_slot("null"), Fast::kTakes},
      {with_slot("true"), Fast::kGivesUp},
      {with_slot("nul"), Fast::kGivesUp},
      {R"({"format":"tw-init-report","version":1,"objects":{"A":{"x":1,"X":2}}})", Fast::kGivesUp},
      {R"({"format":"tw-init-report","version":1,"objects":{"A":{"@inherits":"B"}}})", Fast::kGivesUp},
      // Nesting at the limit and beyond it.
      {nested_run(63), Fast::kTakes},
      {nested_run(64), Fast::kGivesUp},
      // Blanks, a byte-order mark, the end of the report.
      {"\xEF\xBB\xBF" + good, Fast::kTakes},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" + good, Fast::kGivesUp},
      {" \r\n\t" + good + " \r\n\t", Fast::kTakes},
      {"{ \"format\" :\t\"tw-init-report\" ,\r\n\"version\" : 1 , \"objects\" : { } }", Fast::kTakes},
      {good + " x", Fast::kGivesUp},
      {good + "{}", Fast::kGivesUp},
      {good + "\0"s, Fast::kGivesUp},
      {good.substr(0, good.size() - 1), Fast::kGivesUp},
      {with_slot("[1,]"), Fast::kGivesUp},
      {R"({"format":"tw-init-report","version":1,"objects":{"A":{"x":1,}}})", Fast::kGivesUp},
      {"", Fast::kGivesUp},
      {" \n ", Fast::kGivesUp},
      {"[]", Fast::kGivesUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const std::string reference = reference_answer(c.report);
    std::unique_ptr<Session> fast = load_report_fast(c.report);
    EXPECT_EQ(fast != nullptr, c.fast == Fast::kTakes) << reference;
    if (fast) {
      EXPECT_EQ(tw::standin::write_report_text(*fast), reference);
    }
    EXPECT_EQ(public_answer(c.report), reference);
  }
}

class FastReportReaderFile : public ::testing::Test {
 protected:
  tw::test::ScratchDir dir_{"tw_fast_reader"};
};

TEST_F(FastReportReaderFile, TokensCutByThePiecesReadAreWhole) {
  // Objects whose texts, escapes, characters and numbers fall across the
  // pieces the file is read in, and one text longer than a piece.
  std::string report = "{\"format\":\"tw-init-report\",\"version\":1,\"objects\":{\n";
  for (int i = 0; i < 6000; ++i) {
    report += "\"O" + std::to_string(i) + "\":{\"a\\u00e9\":\"\xE2\x82\xAC\\uD83D\\uDE00\\n" +
              std::string(static_cast<std::size_t>(i % 23), 'x') + "\",\"n\":-12.5e-3,\"l\":[1,\"t\"],"
              "\"v\":{\"value\":1,\"units\":\"PSIA\"}},\n";
  }
  report += "\"LONG\":{\"t\":\"" + std::string(1200000, 'y') + "\\t\"}}}";  // longer than a piece
  const std::filesystem::path path = dir_ / "report.json";
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
  }
  const std::string reference = reference_answer(report);
  ASSERT_EQ(reference.rfind("error", 0), std::string::npos) << reference.substr(0, 200);

  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::unique_ptr<Session> fast = load_report_fast(in);
  std::fclose(in);
  ASSERT_NE(fast, nullptr);
  EXPECT_TRUE(tw::standin::write_report_text(*fast) == reference);
  EXPECT_TRUE(tw::standin::write_report_text(*tw::standin::load_report_file(path.string())) == reference);

  // A fault near the end: the file is read again from the start, and the
  // error is the reference reader's.
  report.insert(report.size() - 3, ",\"t\":1");
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
  }
  try {
    tw::standin::load_report_file(path.string());
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_EQ("error: " + std::string(e.what()), reference_answer(report));
    EXPECT_GT(e.line(), 6000);
  }
}

TEST_F(FastReportReaderFile, APipeIsReadOnceByTheReferenceReader) {
  // A pipe cannot be read again from its start: it goes to the reference
  // reader at once, a good report and a faulty one alike.
  const std::filesystem::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto through_pipe = [&](const std::string& report) {
    std::thread writer([&] {
      int out = ::open(fifo.c_str(), O_WRONLY);
      if (out < 0) return;
      EXPECT_EQ(::write(out, report.data(), report.size()), static_cast<ssize_t>(report.size()));
      ::close(out);
    });
    std::string answer;
    try {
      answer = tw::standin::write_report_text(*tw::standin::load_report_file(fifo.string()));
    } catch (const ReportError& e) {
      answer = std::string("error: ") + e.what();
    }
    writer.join();
    return answer;
  };
  for (const std::string& report : {with_slot("\"a\\u00e9\""), with_slot("[1,\n2,]")}) {
    SCOPED_TRACE(report);
    EXPECT_EQ(through_pipe(report), reference_answer(report));
  }
}

}  // namespace
