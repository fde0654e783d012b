// The fast reader of reports (see report_reader.h): a strict JSON tokenizer
// for the good case. It reads the report in pieces of 256 KiB, scans texts
// sixteen bytes at a time and hands the same events as RapidJSON's reader
// to the same state machine (report_handler.h), with the texts decoded as
// RapidJSON decodes them. It counts no lines and names no places: at the
// first thing it does not take as plainly valid it gives up, and the
// reference reader reads the report again and names the fault.
//
// What it gives up on, besides any JSON syntax error: bytes that are not
// UTF-8, a NUL byte, a control character in a text, an unpaired surrogate
// escape, a number with more than kMaxDigits digits before its point or,
// unless it is zero, a positive exponent beyond kMaxDigits (RapidJSON may
// call such a number too big before it is converted), nesting deeper than
// kMaxDepth, a fault the state machine finds, a failed read, and anything
// after the report's object.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "standin/reader_pieces.h"
#include "standin/report_file.h"
#include "standin/report_handler.h"
#include "standin/report_reader.h"

namespace tw::standin {

namespace {

using report_detail::Handler;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxDigits = 308;
// Deeper than the state machine allows, so that it refuses first.
constexpr int kMaxDepth = 2 * kMaxReportDepth;

// The report's bytes, read in pieces into one buffer: the bytes not yet
// taken, then a NUL, then spare bytes, so that a sixteen-byte load at any
// byte up to the NUL stays inside the buffer. The buffer is not zero-filled
// when made (a short report would pay for all of it); the spare bytes after
// the NUL are, after every read, so that no load sees an unset byte.
class Source {
 public:
  explicit Source(std::FILE* file) : file_(file) { start(); }
  explicit Source(std::string_view text) : text_(text) { start(); }

  char* begin() const { return buffer_.get(); }
  const char* end() const { return end_; }
  bool failed() const { return failed_; }

  // Moves the bytes from `keep` to the end to the front of the buffer and
  // reads more after them; `keep` then points where its byte went. False
  // when no more bytes came (the end of the report, or a failed read).
  bool more(const char*& keep) {
    if (done_) return false;
    const auto kept = static_cast<std::size_t>(end_ - keep);
    if (kept > capacity_ / 2) {
      // A token longer than half the buffer: room for it and a piece more.
      std::size_t capacity = 2 * capacity_;
      auto larger = std::make_unique_for_overwrite<char[]>(capacity + kSpare);
      std::memcpy(larger.get(), keep, kept);
      buffer_ = std::move(larger);
      capacity_ = capacity;
    } else {
      std::memmove(buffer_.get(), keep, kept);
    }
    keep = buffer_.get();
    const std::size_t got = read(buffer_.get() + kept, capacity_ - kept);
    end_ = buffer_.get() + kept + got;
    end_text();
    if (got == 0) done_ = true;
    return got > 0;
  }

 private:
  static constexpr std::size_t kPiece = kFastReaderPiece;
  static constexpr std::size_t kSpare = 64;

  void start() {
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_ + kSpare);
    end_ = buffer_.get();
    end_text();
  }
  // The NUL after the bytes read, and zeros in the spare bytes after it.
  void end_text() { std::memset(end_, 0, kSpare); }
  std::size_t read(char* to, std::size_t size) {
    if (file_ != nullptr) {
      std::size_t got = std::fread(to, 1, size, file_);
      if (got < size && std::ferror(file_) != 0) failed_ = true;
      return got;
    }
    std::size_t got = std::min(size, text_.size());
    if (got > 0) std::memcpy(to, text_.data(), got);
    text_.remove_prefix(got);
    return got;
  }

  std::FILE* file_ = nullptr;
  std::string_view text_;
  std::size_t capacity_ = kPiece;
  std::unique_ptr<char[]> buffer_;
  char* end_ = nullptr;
  bool done_ = false;
  bool failed_ = false;
};

// The first byte from `at` on that ends a plain run of a text: a quote, a
// backslash, a control character (the NUL after the bytes read among them)
// or a byte of a multi-byte character.
inline const char* plain_run_end(const char* at) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(' ');
  for (;; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // Signed: bytes from 0x80 compare below the space too.
    const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                      _mm_cmplt_epi8(bytes, space));
    const int mask = _mm_movemask_epi8(stop);
    if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
  }
#else
  for (;; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) return at;
  }
#endif
}

// A space, tab, line feed or carriage return.
inline bool blank(char c) {
  constexpr std::uint64_t kBlanks = (1ULL << ' ') | (1ULL << '\t') | (1ULL << '\n') | (1ULL << '\r');
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' && ((kBlanks >> byte) & 1U) != 0;
}

// The first byte from `at` on that is no blank (the NUL after the bytes read
// at the latest).
inline const char* blank_run_end(const char* at) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i line_feed = _mm_set1_epi8('\n');
  const __m128i carriage_return = _mm_set1_epi8('\r');
  for (;; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i blanks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, tab)),
                                        _mm_or_si128(_mm_cmpeq_epi8(bytes, line_feed),
                                                     _mm_cmpeq_epi8(bytes, carriage_return)));
    const auto others = static_cast<unsigned>(~_mm_movemask_epi8(blanks)) & 0xFFFFU;
    if (others != 0) return at + __builtin_ctz(others);
  }
#else
  while (blank(*at)) ++at;
  return at;
#endif
}
inline bool digit(char c) { return c >= '0' && c <= '9'; }

inline int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits from `at`, or -1; stops at the first byte that is none,
// so it never reads past the NUL after the bytes read.
inline long hex4(const char* at) {
  long value = 0;
  for (int i = 0; i < 4; ++i) {
    int d = hex_digit(at[i]);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

// The length of the well-formed UTF-8 character at `at` (its lead byte from
// 0x80), or 0. The NUL after the bytes read is no continuation byte.
inline int utf8_length(const unsigned char* at) {
  auto continuation = [](unsigned char b) { return b >= 0x80 && b <= 0xBF; };
  const unsigned char lead = at[0];
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(at[1]) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    return at[1] >= low && at[1] <= high && continuation(at[2]) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong form
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
    return at[1] >= low && at[1] <= high && continuation(at[2]) && continuation(at[3]) ? 4 : 0;
  }
  return 0;
}

void append_utf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The tokenizer, handing what it finds to the state machine.
class FastReader {
 public:
  FastReader(Source& source, Handler& handler) : source_(source), handler_(handler), at_(source.begin()) {}

  // The whole report through the handler; false when the reader gave up
  // (or the handler refused an event).
  bool read();

 private:
  // What follows a complete value: another item of the level open, or the
  // end of the report.
  enum class Next { kItem, kEnd, kGaveUp };

  // Skips blanks, reading on at the end of the bytes read. Most runs are
  // none, one space, or a line break and the next line's indent.
  void skip_blanks() {
    if (*at_ == ' ') ++at_;
    if (!blank(*at_) && *at_ != '\0') return;
    for (;;) {
      at_ = blank_run_end(at_);
      if (at_ != source_.end() || !source_.more(at_)) return;
    }
  }
  // At least `n` bytes from at_ when the report has them.
  void want(std::size_t n) {
    while (static_cast<std::size_t>(source_.end() - at_) < n && source_.more(at_)) {
    }
  }
  bool literal(std::string_view word) {
    want(word.size());
    if (std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  // The text starting at the quote at at_, decoded; at_ then stands after
  // it. Most are plain and wholly in the bytes read.
  bool text(std::string_view& out) {
    const char* stop = plain_run_end(at_ + 1);
    if (*stop != '"') return text_with_more(out);
    out = std::string_view(at_ + 1, static_cast<std::size_t>(stop - at_ - 1));
    at_ = stop + 1;
    return true;
  }
  // The others: escapes, multi-byte characters, the end of the bytes read.
  [[gnu::noinline]] bool text_with_more(std::string_view& out);
  // The escape at `stop` decoded onto decoded_; `length` is the bytes it took.
  bool escape(const char* stop, std::size_t& length);
  bool number();

  // The value at at_: a scalar read, or an object or array opened
  // (`opened`: with items to come; an empty one is read whole).
  bool value(bool& opened);
  // A member's name at at_ and the colon after it; at_ then stands at its value.
  bool member();
  // After a complete value: the comma before the next item, or the ends of
  // the levels it completes.
  Next after_value();
  bool close() {
    ++at_;
    --depth_;
    return in_array_[depth_] ? handler_.EndArray(0) : handler_.EndObject(0);
  }

  Source& source_;
  Handler& handler_;
  const char* at_;
  std::string decoded_;  // a text with escapes
  bool in_array_[kMaxDepth];  // the open objects and arrays
  int depth_ = 0;
};

bool FastReader::text_with_more(std::string_view& out) {
  // Offsets from at_ (the opening quote), which a read of more bytes moves.
  std::size_t scan = 1;       // where the plain run being scanned starts
  std::size_t copied = 1;     // with an escape met: decoded_ holds the text up to here
  bool escaped = false;
  for (;;) {
    const char* stop = plain_run_end(at_ + scan);
    const auto byte = static_cast<unsigned char>(*stop);
    if (byte == '"') {
      if (!escaped) {
        out = std::string_view(at_ + 1, static_cast<std::size_t>(stop - at_ - 1));
      } else {
        decoded_.append(at_ + copied, stop);
        out = decoded_;
      }
      at_ = stop + 1;
      return true;
    }
    const auto to = static_cast<std::size_t>(stop - at_);
    if (byte >= 0x80) {
      // A multi-byte character: its bytes must all be there to be checked.
      if (source_.end() - stop < 4) {
        want(to + 4);
        stop = at_ + to;
      }
      const int length = utf8_length(reinterpret_cast<const unsigned char*>(stop));
      if (length == 0) return false;
      scan = to + static_cast<std::size_t>(length);
      continue;
    }
    if (byte != '\\') {
      // The NUL after the bytes read: read on. Any other control character
      // or a NUL in the report gives up.
      if (byte != 0 || stop != source_.end() || !source_.more(at_)) return false;
      scan = to;
      continue;
    }
    // An escape: up to twelve bytes (a surrogate pair).
    if (source_.end() - stop < 12) {
      want(to + 12);
      stop = at_ + to;
    }
    if (!escaped) decoded_.clear();
    escaped = true;
    decoded_.append(at_ + copied, stop);
    std::size_t length = 0;
    if (!escape(stop, length)) return false;
    scan = copied = to + length;
  }
}

bool FastReader::escape(const char* stop, std::size_t& length) {
  length = 2;
  switch (stop[1]) {
    case '"': decoded_ += '"'; return true;
    case '\\': decoded_ += '\\'; return true;
    case '/': decoded_ += '/'; return true;
    case 'b': decoded_ += '\b'; return true;
    case 'f': decoded_ += '\f'; return true;
    case 'n': decoded_ += '\n'; return true;
    case 'r': decoded_ += '\r'; return true;
    case 't': decoded_ += '\t'; return true;
    case 'u': break;
    default: return false;
  }
  long code = hex4(stop + 2);
  // A trailing half alone is no character: the state machine would refuse it.
  if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
  length = 6;
  if (code >= 0xD800 && code <= 0xDBFF) {
    if (stop[6] != '\\' || stop[7] != 'u') return false;
    long low = hex4(stop + 8);
    if (low < 0xDC00 || low > 0xDFFF) return false;
    code = (((code - 0xD800) << 10) | (low - 0xDC00)) + 0x10000;
    length = 12;
  }
  append_utf8(decoded_, static_cast<unsigned long>(code));
  return true;
}

bool FastReader::number() {
  for (;;) {
    const char* at = at_;
    if (*at == '-') ++at;
    const char* digits = at;
    if (*at == '0') {
      ++at;
    } else if (*at >= '1' && *at <= '9') {
      while (digit(*at)) ++at;
    } else if (at == source_.end()) {
      if (!source_.more(at_)) return false;
      continue;
    } else {
      return false;
    }
    bool too_long = at - digits > kMaxDigits;
    bool zero = *digits == '0';  // no digit but zeros (a zero has no exponent too large)
    if (*at == '.') {
      ++at;
      if (!digit(*at) && at != source_.end()) return false;
      for (; digit(*at); ++at) zero = zero && *at == '0';
    }
    if (*at == 'e' || *at == 'E') {
      ++at;
      bool positive = true;
      if (*at == '+' || *at == '-') positive = *at++ == '+';
      if (!digit(*at) && at != source_.end()) return false;
      long exponent = 0;
      for (; digit(*at); ++at) {
        if (exponent <= kMaxDigits) exponent = exponent * 10 + (*at - '0');
      }
      if (positive && exponent > kMaxDigits && !zero) too_long = true;
    }
    if (at == source_.end()) {
      // The number may go on in the bytes not read yet: read it again.
      if (!source_.more(at_)) return false;
      continue;
    }
    if (too_long) return false;
    const std::string_view text(at_, static_cast<std::size_t>(at - at_));
    at_ = at;
    return handler_.number_text(text);
  }
}

bool FastReader::read() {
  want(kByteOrderMark.size());
  if (std::string_view(at_, static_cast<std::size_t>(source_.end() - at_)).substr(0, 3) == kByteOrderMark) {
    at_ += kByteOrderMark.size();
  }
  skip_blanks();
  if (*at_ != '{') return false;  // the state machine takes nothing else
  for (;;) {
    bool opened = false;
    if (!value(opened)) return false;
    if (!opened) {
      const Next next = after_value();
      if (next != Next::kItem) return next == Next::kEnd;
    }
    if (!in_array_[depth_ - 1] && !member()) return false;
  }
}

bool FastReader::value(bool& opened) {
  std::string_view text_read;
  switch (*at_) {
    case '{':
    case '[': {
      const bool array = *at_++ == '[';
      if (depth_ == kMaxDepth || !(array ? handler_.StartArray() : handler_.StartObject())) return false;
      in_array_[depth_++] = array;
      skip_blanks();
      opened = *at_ != (array ? ']' : '}');
      return opened || close();
    }
    case '"':
      return text(text_read) && handler_.text_value(text_read);
    case 't':
      return literal("true") && handler_.Bool(true);
    case 'f':
      return literal("false") && handler_.Bool(false);
    case 'n':
      return literal("null") && handler_.Null();
    default:
      return number();
  }
}

bool FastReader::member() {
  std::string_view name;
  if (*at_ != '"' || !text(name) || !handler_.member(name)) return false;
  skip_blanks();
  if (*at_ != ':') return false;
  ++at_;
  skip_blanks();
  return true;
}

FastReader::Next FastReader::after_value() {
  for (;;) {
    if (depth_ == 0) {
      // Blanks alone may follow, to the very end.
      skip_blanks();
      return at_ == source_.end() && !source_.failed() ? Next::kEnd : Next::kGaveUp;
    }
    skip_blanks();
    if (*at_ == ',') {
      ++at_;
      skip_blanks();
      return Next::kItem;
    }
    if (*at_ != (in_array_[depth_ - 1] ? ']' : '}') || !close()) return Next::kGaveUp;
  }
}

std::unique_ptr<Session> load(Source& source) {
  std::unique_ptr<Session> session = new_report_session();
  Handler handler(*session, nullptr);
  FastReader reader(source, handler);
  if (!reader.read() || source.failed()) return nullptr;
  handler.finish();
  if (handler.failed()) return nullptr;
  return session;
}

}  // namespace

std::unique_ptr<Session> load_report_fast(std::string_view text) {
  Source source(text);
  return load(source);
}

std::unique_ptr<Session> load_report_fast(std::FILE* file) {
  Source source(file);
  return load(source);
}

}  // namespace tw::standin
