// The host's number conversions: text to number (the whole text, blanks
// aside, must be a finite number) and number to its shortest text that reads
// back to the same double (12.0 gives "12", 7.6 gives "7.6"); and a report's
// JSON numbers read as doubles, exactly or refused.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "host/services.h"
#include "standin/numbers.h"

namespace {

constexpr std::size_t kExactDigits = 15;

bool is_digits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int convert_todouble(std::string_view text, double& out) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  if (first == last) return 1;
  while (blank(text[last - 1])) --last;
  std::string_view number = text.substr(first, last - first);
  if (number.front() == '+') {
    number.remove_prefix(1);
    if (number.empty() || number.front() == '+' || number.front() == '-') return 1;
  }
  // Stage labels and counts are short runs of digits: an exact integer (below
  // 2^53), the very double the general conversion gives, read without it.
  if (number.size() <= kExactDigits && is_digits(number)) {
    std::uint64_t whole = 0;
    for (char c : number) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    out = static_cast<double>(whole);
    return 0;
  }
  double value = 0.0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return 1;
  }
  out = value;
  return 0;
}

int convert_to_double(std::string_view text, double& out) { return convert_todouble(text, out); }

namespace tw::standin {

namespace {

// A decimal of at most 15 digits without an exponent ("70.0", "-12.5"), the
// most common number of a report: its digits make an exact integer (below
// 2^53) and the power of ten is exact, so their quotient is the correctly
// rounded double, the one the general conversion gives. False for any other
// text.
bool short_decimal(std::string_view text, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (text.empty() || text.size() > 17) return false;
  const bool negative = text.front() == '-';
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // digits after the point; -1 without one
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      ++count;
      if (decimals >= 0) ++decimals;
    } else if (c == '.') {
      decimals = 0;
    } else {
      return false;  // an exponent
    }
  }
  if (count > static_cast<int>(kExactDigits)) return false;
  value = static_cast<double>(digits);
  if (decimals > 0) value /= kPowers[decimals];
  // "-0" is the integer 0; "-0.0" keeps its sign, as the general path does.
  if (negative && (decimals >= 0 || digits != 0)) value = -value;
  return true;
}

// For a number out of a double's range: whether it is too big, that is,
// whether its first significant digit stands at a power of ten of 0 or more
// once the exponent is applied (else it is too small, or zero).
bool beyond_largest(std::string_view text) {
  std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
  long power = 0;
  bool significant = false;
  for (bool fraction = false; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      fraction = true;
    } else if (!significant && text[i] == '0') {
      if (fraction) --power;
    } else if (!significant) {
      significant = true;
      if (fraction) --power;
    } else if (!fraction) {
      ++power;
    }
  }
  long exponent = 0;
  if (i < text.size()) {
    const bool exponent_negative = i + 1 < text.size() && text[i + 1] == '-';
    for (++i; i < text.size(); ++i) {
      if (text[i] >= '0' && text[i] <= '9' && exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponent_negative) exponent = -exponent;
  }
  return significant && power + exponent >= 0;
}

}  // namespace

bool json_number(std::string_view text, double& value) {
  if (short_decimal(text, value)) return true;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc()) {
    const bool fraction_or_exponent = text.find_first_of(".eE") != std::string_view::npos;
    if (value == 0.0 && !fraction_or_exponent) value = 0.0;  // "-0" is the integer 0
    return true;
  }
  if (beyond_largest(text)) return false;
  value = !text.empty() && text.front() == '-' ? -0.0 : 0.0;
  return true;
}

char* write_number_text(double value, char* out) {
  if (!std::isfinite(value) || value == 0.0) {  // no "-0"
    *out = '0';
    return out + 1;
  }
  auto [end, error] = std::to_chars(out, out + kNumberTextMax, value);
  if (error != std::errc()) {
    *out = '0';
    return out + 1;
  }
  return end;
}

}  // namespace tw::standin

std::string compiler_float_to_string(double value) {
  char buffer[tw::standin::kNumberTextMax];
  return std::string(buffer, tw::standin::write_number_text(value, buffer));
}
