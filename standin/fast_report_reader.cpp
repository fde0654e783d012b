// The fast reader of reports (see report_reader.h): a strict JSON tokenizer
// for the good case. It reads the report in pieces of 256 KiB, scans texts
// sixteen bytes at a time and hands the same events as RapidJSON's reader
// to the same state machine (report_handler.h), with the texts decoded as
// RapidJSON decodes them. It counts no lines and names no places: at the
// first thing it does not take as plainly valid it gives up, and the
// reference reader reads the report again and names the fault. It runs on
// the calling thread alone, or (a large report) tokenizes on a thread of
// its own while the calling thread builds the store.
//
// What it gives up on, besides any JSON syntax error: bytes that are not
// UTF-8, a NUL byte, a control character in a text, an unpaired surrogate
// escape, a number with more than kMaxDigits digits before its point or a
// positive exponent beyond kMaxDigits (RapidJSON may call such a number too
// big before it is converted), nesting deeper than kMaxDepth, a fault the state machine finds, a
// failed read, and anything after the report's object.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// byte up to the NUL stays inside the buffer.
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
      std::unique_ptr<char[]> larger(new char[capacity + kSpare]());
      std::memcpy(larger.get(), keep, kept);
      buffer_ = std::move(larger);
      capacity_ = capacity;
    } else {
      std::memmove(buffer_.get(), keep, kept);
    }
    keep = buffer_.get();
    const std::size_t got = read(buffer_.get() + kept, capacity_ - kept);
    end_ = buffer_.get() + kept + got;
    *end_ = '\0';
    if (got == 0) done_ = true;
    return got > 0;
  }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 18;
  static constexpr std::size_t kSpare = 64;

  void start() {
    buffer_.reset(new char[capacity_ + kSpare]());
    end_ = buffer_.get();
  }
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

// `Events` takes what the reader finds: the state machine itself, or the
// events of a reader on a thread of its own (`EventWriter`).
template <typename Events>
class FastReader {
 public:
  FastReader(Source& source, Events& handler) : source_(source), handler_(handler), at_(source.begin()) {}

  // The whole report through the handler; false when the reader gave up
  // (or the handler refused an event).
  bool read();

 private:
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
  bool number();

  Source& source_;
  Events& handler_;
  const char* at_;
  std::string decoded_;  // a text with escapes
};

template <typename Events>
bool FastReader<Events>::text_with_more(std::string_view& out) {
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
    std::size_t length = 2;
    switch (stop[1]) {
      case '"': decoded_ += '"'; break;
      case '\\': decoded_ += '\\'; break;
      case '/': decoded_ += '/'; break;
      case 'b': decoded_ += '\b'; break;
      case 'f': decoded_ += '\f'; break;
      case 'n': decoded_ += '\n'; break;
      case 'r': decoded_ += '\r'; break;
      case 't': decoded_ += '\t'; break;
      case 'u': {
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
        break;
      }
      default:
        return false;
    }
    scan = copied = to + length;
  }
}

template <typename Events>
bool FastReader<Events>::number() {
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
    if (*at == '.') {
      ++at;
      if (!digit(*at) && at != source_.end()) return false;
      while (digit(*at)) ++at;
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
      if (positive && exponent > kMaxDigits) too_long = true;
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

template <typename Events>
bool FastReader<Events>::read() {
  want(kByteOrderMark.size());
  if (std::string_view(at_, static_cast<std::size_t>(source_.end() - at_)).substr(0, 3) == kByteOrderMark) {
    at_ += kByteOrderMark.size();
  }
  bool in_array[kMaxDepth];  // the open objects and arrays
  int depth = 0;
  std::string_view text_read;

  skip_blanks();
  if (*at_ != '{') return false;  // the state machine takes nothing else

value:  // a value at at_
  switch (*at_) {
    case '{':
    case '[': {
      const bool array = *at_++ == '[';
      if (depth == kMaxDepth || !(array ? handler_.StartArray() : handler_.StartObject())) return false;
      in_array[depth++] = array;
      skip_blanks();
      if (*at_ != (array ? ']' : '}')) {
        if (array) goto value;
        goto member;
      }
      ++at_;
      --depth;
      if (!(array ? handler_.EndArray(0) : handler_.EndObject(0))) return false;
      goto after_value;
    }
    case '"':
      if (!text(text_read) || !handler_.text_value(text_read)) return false;
      goto after_value;
    case 't':
      if (!literal("true") || !handler_.Bool(true)) return false;
      goto after_value;
    case 'f':
      if (!literal("false") || !handler_.Bool(false)) return false;
      goto after_value;
    case 'n':
      if (!literal("null") || !handler_.Null()) return false;
      goto after_value;
    default:
      if (!number()) return false;
      goto after_value;
  }

member:  // a member's name at at_, then its value
  if (*at_ != '"' || !text(text_read) || !handler_.member(text_read)) return false;
  skip_blanks();
  if (*at_ != ':') return false;
  ++at_;
  skip_blanks();
  goto value;

after_value:
  if (depth == 0) {
    // Blanks alone may follow, to the very end.
    skip_blanks();
    return at_ == source_.end() && !source_.failed();
  }
  skip_blanks();
  if (*at_ == ',') {
    ++at_;
    skip_blanks();
    if (in_array[depth - 1]) goto value;
    goto member;
  }
  if (*at_ != (in_array[depth - 1] ? ']' : '}')) return false;
  ++at_;
  --depth;
  if (!(in_array[depth] ? handler_.EndArray(0) : handler_.EndObject(0))) return false;
  goto after_value;
}

std::unique_ptr<Session> load(Source& source) {
  std::unique_ptr<Session> session = new_report_session();
  Handler handler(*session, nullptr);
  FastReader<Handler> reader(source, handler);
  if (!reader.read() || source.failed()) return nullptr;
  handler.finish();
  if (handler.failed()) return nullptr;
  return session;
}

// ---- Reading on two threads -------------------------------------------------
//
// Tokenizing is about half of the reading and building the store the other
// half: on two threads, a reader thread tokenizes into events, kept in
// chunks handed over in order, and the calling thread replays them into the
// state machine. The events are those the state machine would have had
// from the reader directly, with the same texts.

enum Event : char {
  kStartObject,
  kEndObject,
  kStartArray,
  kEndArray,
  kMember,  // with a text: the member's name
  kText,    // with a text
  kNumber,  // with a text: the number as written
  kTrue,
  kFalse,
  kNull,
  kEndRead,    // the report was read to its end
  kEndGaveUp,  // the reader gave up
};

// Events one after another: a byte each, and for the three with a text its
// length (four bytes) and its bytes.
struct EventChunk {
  static constexpr std::size_t kSize = std::size_t{1} << 20;
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::size_t capacity = 0;
};

// The chunks from the reader thread to the calling thread, at most a few
// ahead; chunks handed back are used again.
class EventPipe {
 public:
  // Reader side. False when the calling thread stopped taking chunks.
  bool push(EventChunk chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || full_.size() < kAhead; });
    if (stopped_) return false;
    full_.push_back(std::move(chunk));
    changed_.notify_all();
    return true;
  }
  EventChunk empty_chunk(std::size_t at_least) {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty() && free_.back().capacity >= at_least) {
        EventChunk chunk = std::move(free_.back());
        free_.pop_back();
        return chunk;
      }
    }
    EventChunk chunk;
    chunk.capacity = std::max(EventChunk::kSize, at_least);
    chunk.bytes = std::make_unique_for_overwrite<char[]>(chunk.capacity);
    return chunk;
  }
  void done_writing() {
    const std::lock_guard lock(mutex_);
    writing_ = false;
    changed_.notify_all();
  }
  // Calling side. False when no chunk is left and none will come.
  bool pop(EventChunk& chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !full_.empty() || !writing_; });
    if (full_.empty()) return false;
    chunk = std::move(full_.front());
    full_.pop_front();
    changed_.notify_all();
    return true;
  }
  void hand_back(EventChunk chunk) {
    chunk.size = 0;
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(chunk));
  }
  void stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  static constexpr std::size_t kAhead = 4;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<EventChunk> full_;
  std::vector<EventChunk> free_;
  bool writing_ = true;
  bool stopped_ = false;
};

// What the reader thread's FastReader hands its events to.
class EventWriter {
 public:
  explicit EventWriter(EventPipe& pipe) : pipe_(pipe), chunk_(pipe.empty_chunk(EventChunk::kSize)) {}

  bool StartObject() { return put(kStartObject); }
  bool EndObject(unsigned) { return put(kEndObject); }
  bool StartArray() { return put(kStartArray); }
  bool EndArray(unsigned) { return put(kEndArray); }
  bool member(std::string_view name) { return put(kMember, name); }
  bool text_value(std::string_view text) { return put(kText, text); }
  bool number_text(std::string_view text) { return put(kNumber, text); }
  bool Bool(bool value) { return put(value ? kTrue : kFalse); }
  bool Null() { return put(kNull); }
  // The last event, and the chunk it is in handed over.
  void end(bool read) {
    if (put(read ? kEndRead : kEndGaveUp)) pipe_.push(std::exchange(chunk_, EventChunk{}));
  }

 private:
  bool put(Event event) {
    if (chunk_.size == chunk_.capacity && !next_chunk(1)) return false;
    chunk_.bytes[chunk_.size++] = event;
    return true;
  }
  bool put(Event event, std::string_view text) {
    if (text.size() > UINT32_MAX) return false;  // gives up: the reference reader takes it
    const std::size_t need = 1 + sizeof(std::uint32_t) + text.size();
    // Room for sixteen bytes more: a short text is copied as two words.
    if (chunk_.capacity - chunk_.size < need + 16 && !next_chunk(need + 16)) return false;
    char* at = chunk_.bytes.get() + chunk_.size;
    *at++ = event;
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(at, &length, sizeof length);
    at += sizeof length;
    // A short text is copied as sixteen bytes: the reader's texts lie in
    // its buffer, which has room past its end, or in a std::string, which
    // holds at least sixteen bytes.
    if (text.size() <= 16) {
      std::memcpy(at, text.data(), 16);
    } else {
      std::memcpy(at, text.data(), text.size());
    }
    chunk_.size += need;
    return true;
  }
  // The chunk handed over and a new one with room for `need` bytes; false
  // (and no chunk) when the calling thread stopped taking them.
  bool next_chunk(std::size_t need) {
    if (!pipe_.push(std::exchange(chunk_, EventChunk{}))) return false;
    chunk_ = pipe_.empty_chunk(need);
    return true;
  }

  EventPipe& pipe_;
  EventChunk chunk_;
};

// The events replayed into the state machine: true when the reader read the
// report to its end and the state machine took every event.
bool replay(EventPipe& pipe, Handler& handler) {
  EventChunk chunk;
  while (pipe.pop(chunk)) {
    const char* at = chunk.bytes.get();
    const char* const end = at + chunk.size;
    while (at < end) {
      const auto event = static_cast<Event>(*at++);
      std::string_view text;
      if (event == kMember || event == kText || event == kNumber) {
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        text = std::string_view(at + sizeof length, length);
        at += sizeof length + length;
      }
      bool taken = true;
      switch (event) {
        case kStartObject: taken = handler.StartObject(); break;
        case kEndObject: taken = handler.EndObject(0); break;
        case kStartArray: taken = handler.StartArray(); break;
        case kEndArray: taken = handler.EndArray(0); break;
        case kMember: taken = handler.member(text); break;
        case kText: taken = handler.text_value(text); break;
        case kNumber: taken = handler.number_text(text); break;
        case kTrue: taken = handler.Bool(true); break;
        case kFalse: taken = handler.Bool(false); break;
        case kNull: taken = handler.Null(); break;
        case kEndRead: return true;
        case kEndGaveUp: return false;
      }
      if (!taken) return false;
    }
    pipe.hand_back(std::move(chunk));
  }
  return false;  // the reader thread ended without a last event
}

std::unique_ptr<Session> load_on_two_threads(Source& source) {
  std::unique_ptr<Session> session = new_report_session();
  Handler handler(*session, nullptr);
  EventPipe pipe;
  bool read = false;
  {
    std::thread reader_thread;
    try {
      reader_thread = std::thread([&source, &pipe] {
        struct Done {
          EventPipe& pipe;
          ~Done() { pipe.done_writing(); }
        } done{pipe};
        try {
          EventWriter events(pipe);
          FastReader<EventWriter> reader(source, events);
          const bool whole = reader.read() && !source.failed();
          events.end(whole);
        } catch (...) {
          // Gives up (no memory): the calling thread sees no last event.
        }
      });
    } catch (const std::system_error&) {
      return load(source);  // no thread: one thread reads alone
    }
    // However the replay ends, the reader thread stops and is joined first.
    struct Joiner {
      EventPipe& pipe;
      std::thread& thread;
      ~Joiner() {
        pipe.stop();
        thread.join();
      }
    } joiner{pipe, reader_thread};
    read = replay(pipe, handler);
  }
  if (!read) return nullptr;
  handler.finish();
  if (handler.failed()) return nullptr;
  return session;
}

}  // namespace

std::unique_ptr<Session> load_report_fast(std::string_view text, FastReading how) {
  Source source(text);
  return how == FastReading::kTwoThreads ? load_on_two_threads(source) : load(source);
}

std::unique_ptr<Session> load_report_fast(std::FILE* file, FastReading how) {
  Source source(file);
  return how == FastReading::kTwoThreads ? load_on_two_threads(source) : load(source);
}

}  // namespace tw::standin
