// The host's number conversions: text to number (the whole text, blanks
// aside, must be a finite number) and number to its shortest text that reads
// back to the same double (12.0 gives "12", 7.6 gives "7.6").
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
