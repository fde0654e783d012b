// The bytes of a report as the JSON reader takes them (RapidJSON's input
// stream: Peek, Take, Tell), read in pieces from a file or a text.
//
// Every piece is followed by a NUL in the stream's own buffer, and the end of
// the report reads as NUL for ever: no read goes past the bytes there are,
// even when a report ends inside a UTF-8 sequence or a string. The stream
// counts lines as the pieces pass, so that the line and column of a place
// being read cost nothing more, and notes the first NUL byte of the report
// (which the reader would otherwise take for its end).
//
// A number whose digits are all zeros is zero whatever its exponent, but
// RapidJSON calls one with an exponent beyond 308 ("0e400") too big before
// it sees its value: outside texts, the stream reads every exponent digit
// of such a number as "0" ("0e000"), so that it reaches the report's
// number reading with its value, and its length and places unchanged.
//
// Thread safety: `place` is const but counts lines as far as it is asked;
// a stream is used by one thread at a time.
//
//   ReportStream stream(file);              // or ReportStream stream(text);
//   reader.Parse<kFlags>(stream, handler);
//   TextPlace place = stream.place(stream.Tell());
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "standin/reader_pieces.h"

namespace tw::standin {

// A place in a text: line and column from 1, in bytes.
struct TextPlace {
  long line = 1;
  long column = 1;
};

class ReportStream {
 public:
  using Ch = char;
  static constexpr std::size_t kNoNul = static_cast<std::size_t>(-1);

  // Reads the open file from where it stands; the caller closes it.
  explicit ReportStream(std::FILE* file);
  explicit ReportStream(std::string_view text);
  ReportStream(const ReportStream&) = delete;
  ReportStream& operator=(const ReportStream&) = delete;

  Ch Peek() const { return *current_; }
  Ch Take() {
    Ch c = *current_;
    if (current_ != end_ && ++current_ == end_) next_piece();
    return c;
  }
  std::size_t Tell() const { return piece_offset_ + static_cast<std::size_t>(current_ - buffer_.get()); }
  // The reader only writes into streams when it parses in place, which it does not.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  std::size_t PutEnd(Ch*) { return 0; }

  // The line and column of `offset`, a place in the piece being read or in
  // the lines just before it (the start of the token being read: a token
  // that a piece boundary splits may have taken the line breaks that ended
  // the piece before, as a bad UTF-8 sequence in a text does with up to
  // three bytes after its lead).
  TextPlace place(std::size_t offset) const;
  // Offset of the first NUL byte read so far, or kNoNul.
  std::size_t first_nul() const { return first_nul_; }
  // The error number of a failed read of the file (0 when none): the stream
  // then ends where the failure happened.
  int read_error() const { return read_error_; }
  // Bytes examined to count lines so far: each byte read once at most, so
  // places cost time linear in the report however many are asked for.
  std::size_t bytes_counted() const { return bytes_counted_; }

 private:
  void next_piece();
  // Reads the exponent digits of zeros in the piece as "0" (see above).
  void zero_exponents_of_zeros(char* from, const char* to);
  // Counts the line breaks from where counting stands up to `to` in the piece.
  void count_lines(const char* to) const;

  static constexpr std::size_t kPiece = kReferenceReaderPiece;
  std::FILE* file_ = nullptr;
  std::string_view text_;  // what is left of a text source
  std::unique_ptr<char[]> buffer_;  // the piece and a NUL
  const char* current_ = nullptr;
  const char* end_ = nullptr;        // the NUL after the piece
  std::size_t piece_offset_ = 0;     // offset of the piece in the report
  long piece_lines_ = 0;             // line breaks before the piece
  std::size_t piece_line_start_ = 0; // offset where the line running into the piece starts
  // Where the lines before a line start, the nearest first: as many as the
  // bytes after a UTF-8 lead byte, which a bad sequence takes.
  static constexpr std::size_t kEarlierLines = 3;
  using EarlierStarts = std::array<std::size_t, kEarlierLines>;
  EarlierStarts piece_earlier_starts_{};  // of the lines before the one running into the piece
  // Lines are counted as far as places were asked for, and to the end of
  // each piece when the next is read.
  mutable const char* counted_ = nullptr;
  mutable long lines_ = 0;           // line breaks before counted_
  mutable std::size_t line_start_ = 0;
  mutable EarlierStarts earlier_starts_{};  // of the lines before line_start_'s
  mutable std::size_t bytes_counted_ = 0;
  std::size_t first_nul_ = kNoNul;
  // Where the bytes seen so far end: outside texts, in a text (just after
  // a backslash), in the digits of a number or in its exponent; and whether
  // the number's digits so far are all zeros.
  enum class Lexing : unsigned char { kOutside, kText, kEscape, kDigits, kExponent };
  Lexing lexing_ = Lexing::kOutside;
  bool zeros_ = false;
  int read_error_ = 0;
};

}  // namespace tw::standin
