#include "standin/report_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw::standin {

namespace {

// Line breaks in [from, to).
long count_breaks(const char* from, const char* to) {
  long breaks = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: each match subtracts 1 (0xFF) from its lane's
  // count, which the sum of absolute differences adds up every 255 blocks.
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  while (to - from >= 16) {
    __m128i counts = zero;
    for (int block = 0; block < 255 && to - from >= 16; ++block, from += 16) {
      __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, newline));
    }
    __m128i sums = _mm_sad_epu8(counts, zero);
    breaks += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
  }
#endif
  for (; from < to; ++from) breaks += *from == '\n' ? 1 : 0;
  return breaks;
}

}  // namespace

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

ReportStream::ReportStream(std::FILE* file) : file_(file), buffer_(new char[kPiece + 1]) {
  current_ = end_ = counted_ = buffer_.get();
  buffer_[0] = '\0';
  next_piece();
  // A byte-order mark is skipped: places count from after it.
  if (std::string_view(buffer_.get(), static_cast<std::size_t>(end_ - current_)).substr(0, 3) == kByteOrderMark) {
    std::memmove(buffer_.get(), buffer_.get() + 3, static_cast<std::size_t>(end_ - current_) - 2);
    end_ -= 3;
    if (first_nul_ != kNoNul) first_nul_ -= 3;
    if (current_ == end_) next_piece();
  }
}

ReportStream::ReportStream(std::string_view text) : text_(text), buffer_(new char[kPiece + 1]) {
  if (text_.substr(0, 3) == kByteOrderMark) text_.remove_prefix(3);
  current_ = end_ = counted_ = buffer_.get();
  buffer_[0] = '\0';
  next_piece();
}

void ReportStream::count_lines(const char* to) const {
  if (to <= counted_) return;
  bytes_counted_ += static_cast<std::size_t>(to - counted_);
  lines_ += count_breaks(counted_, to);
  // The starts of the last lines begun in this stretch, the nearest first,
  // then those known before it.
  std::array<std::size_t, kEarlierLines + 1> starts{};
  std::size_t found = 0;
  for (const char* end = to; found < starts.size();) {
    const void* last = ::memrchr(counted_, '\n', static_cast<std::size_t>(end - counted_));
    if (last == nullptr) break;
    end = static_cast<const char*>(last);
    starts[found++] = piece_offset_ + static_cast<std::size_t>(end - buffer_.get()) + 1;
  }
  if (found > 0) {
    for (std::size_t i = found; i < starts.size(); ++i) {
      starts[i] = i == found ? line_start_ : earlier_starts_[i - found - 1];
    }
    line_start_ = starts[0];
    std::copy(starts.begin() + 1, starts.end(), earlier_starts_.begin());
  }
  counted_ = to;
}

void ReportStream::next_piece() {
  // The lines of the piece read so far count before the next one.
  count_lines(end_);
  piece_offset_ += static_cast<std::size_t>(end_ - buffer_.get());
  piece_lines_ = lines_;
  piece_line_start_ = line_start_;
  piece_earlier_starts_ = earlier_starts_;

  std::size_t size = 0;
  if (file_ != nullptr) {
    if (read_error_ == 0) {
      size = std::fread(buffer_.get(), 1, kPiece, file_);
      if (size < kPiece && std::ferror(file_) != 0) read_error_ = errno != 0 ? errno : EIO;
    }
  } else {
    size = std::min(text_.size(), kPiece);
    if (size > 0) std::memcpy(buffer_.get(), text_.data(), size);
    text_.remove_prefix(size);
  }
  buffer_[size] = '\0';
  current_ = counted_ = buffer_.get();
  end_ = buffer_.get() + size;
  zero_exponents_of_zeros(buffer_.get(), end_);
  if (first_nul_ == kNoNul && size > 0) {
    const void* nul = std::memchr(buffer_.get(), '\0', size);
    if (nul != nullptr) first_nul_ = piece_offset_ + static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.get());
  }
}

void ReportStream::zero_exponents_of_zeros(char* from, const char* to) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (char* at = from; at < to; ++at) {
    const char c = *at;
    switch (lexing_) {
      case Lexing::kText:
        if (c == '\\') lexing_ = Lexing::kEscape;
        if (c == '"') lexing_ = Lexing::kOutside;
        continue;
      case Lexing::kEscape:
        lexing_ = Lexing::kText;
        continue;
      case Lexing::kDigits:
        if (digit(c) || c == '.') {
          zeros_ = zeros_ && (c == '0' || c == '.');
          continue;
        }
        if (c == 'e' || c == 'E') {
          lexing_ = Lexing::kExponent;
          continue;
        }
        break;
      case Lexing::kExponent:
        if (digit(c)) {
          if (zeros_) *at = '0';
          continue;
        }
        if (c == '+' || c == '-') continue;
        break;
      case Lexing::kOutside:
        break;
    }
    // Outside texts and numbers: what starts here.
    lexing_ = Lexing::kOutside;
    if (c == '"') {
      lexing_ = Lexing::kText;
    } else if (c == '-' || digit(c)) {
      lexing_ = Lexing::kDigits;
      zeros_ = c == '-' || c == '0';
    }
  }
}

TextPlace ReportStream::place(std::size_t offset) const {
  if (offset < piece_offset_) {
    // The start of the token being read, in the piece before: on the line
    // running into this piece, or on one of the lines before it when the
    // token took the line breaks that ended the piece before.
    long line = piece_lines_ + 1;
    std::size_t start = piece_line_start_;
    for (std::size_t i = 0; i < kEarlierLines && offset < start && line > 1; ++i) {
      start = piece_earlier_starts_[i];
      --line;
    }
    std::size_t column = offset >= start ? offset - start : 0;
    return TextPlace{line, static_cast<long>(column) + 1};
  }
  const char* at = buffer_.get() + std::min(offset - piece_offset_, static_cast<std::size_t>(end_ - buffer_.get()));
  if (at < counted_) {
    // Earlier than the lines counted so far: count the piece again from its start.
    counted_ = buffer_.get();
    lines_ = piece_lines_;
    line_start_ = piece_line_start_;
    earlier_starts_ = piece_earlier_starts_;
  }
  count_lines(at);
  return TextPlace{lines_ + 1, static_cast<long>(offset - line_start_) + 1};
}

}  // namespace tw::standin
