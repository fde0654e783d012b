// The report stream: bounded at the end, lines counted once however many
// places are asked for, places just before a piece boundary, a byte-order
// mark skipped, the first NUL noted.
#include <gtest/gtest.h>

#include <string>

#include "standin/report_stream.h"

namespace {

using tw::standin::ReportStream;

TEST(ReportStream, TheEndReadsAsNulForEver) {
  ReportStream stream(std::string_view("ab\xE2", 3));
  EXPECT_EQ(stream.Take(), 'a');
  EXPECT_EQ(stream.Take(), 'b');
  EXPECT_EQ(stream.Take(), '\xE2');
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stream.Take(), '\0');
  EXPECT_EQ(stream.Peek(), '\0');
  EXPECT_EQ(stream.Tell(), 3u);
}

TEST(ReportStream, PlacesCostOnePassOverTheText) {
  // Lines of varying length over many pieces; a place asked at the start of
  // every line, as the reader asks for each "@inherits".
  std::string text;
  for (int line = 0; line < 50000; ++line) text += std::string(static_cast<std::size_t>(line % 37), 'x') + "\n";
  ReportStream stream(text);
  long line = 1;
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    if (offset == 0 || text[offset - 1] == '\n') {
      tw::standin::TextPlace place = stream.place(stream.Tell());
      ASSERT_EQ(place.line, line);
      ASSERT_EQ(place.column, 1);
      ++line;
    }
    stream.Take();
  }
  EXPECT_LE(stream.bytes_counted(), text.size());
}

TEST(ReportStream, APlaceBeforeTheLineBreakThatEndedThePieceBefore) {
  // A token that a piece boundary splits may have taken the line break that
  // ended the piece before (a bad UTF-8 sequence in a text does): its start
  // is on the line before the one running into the new piece.
  constexpr std::size_t kPiece = 1 << 16;
  const std::string first = std::string(10, 'x') + "\n";
  const std::string text = first + std::string(kPiece - 1 - first.size(), 'y') + "\nzzz\n";
  ASSERT_EQ(text[kPiece - 1], '\n');
  ReportStream stream(text);
  while (stream.Tell() < kPiece + 2) stream.Take();
  for (std::size_t offset : {kPiece - 6, first.size(), kPiece - 1}) {
    tw::standin::TextPlace place = stream.place(offset);
    EXPECT_EQ(place.line, 2) << offset;
    EXPECT_EQ(place.column, static_cast<long>(offset - first.size()) + 1) << offset;
  }
  tw::standin::TextPlace place = stream.place(kPiece + 1);
  EXPECT_EQ(place.line, 3);
  EXPECT_EQ(place.column, 2);
}

TEST(ReportStream, APlaceBeforeSeveralLineBreaksThatEndedThePieceBefore) {
  // A bad UTF-8 sequence takes up to three bytes after its lead: all three
  // may be line breaks, the last ending the piece. Its lead is then three
  // lines before the one running into the new piece.
  constexpr std::size_t kPiece = tw::standin::kReferenceReaderPiece;
  const std::string first = std::string(10, 'x') + "\n";
  const std::string text = first + std::string(kPiece - 3 - first.size(), 'y') + "\n\n\nzzz\n";
  ASSERT_EQ(text.substr(kPiece - 3, 3), "\n\n\n");
  ReportStream stream(text);
  while (stream.Tell() < kPiece + 2) stream.Take();
  struct Case {
    std::size_t offset;
    long line, column;
  };
  const Case cases[] = {
      {kPiece - 4, 2, static_cast<long>(kPiece - 4 - first.size()) + 1},  // the lead, on line 2
      {first.size(), 2, 1},
      {kPiece - 2, 3, 1},
      {kPiece - 1, 4, 1},
      {kPiece + 1, 5, 2},
  };
  for (const Case& c : cases) {
    tw::standin::TextPlace place = stream.place(c.offset);
    EXPECT_EQ(place.line, c.line) << c.offset;
    EXPECT_EQ(place.column, c.column) << c.offset;
  }
}

TEST(ReportStream, SkipsAByteOrderMarkAndNotesTheFirstNul) {
  const std::string text = std::string("\xEF\xBB\xBF{\n \"a\"") + '\0' + "}";
  ReportStream stream(text);
  EXPECT_EQ(stream.Peek(), '{');
  EXPECT_EQ(stream.first_nul(), 6u);
  tw::standin::TextPlace place = stream.place(6);
  EXPECT_EQ(place.line, 2);
  EXPECT_EQ(place.column, 5);
}

}  // namespace
