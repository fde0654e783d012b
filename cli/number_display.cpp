/*
 * Formats numbers for reading, with std::to_chars so that the locale has no influence, and falls
 * back on number_text where that fails or the value is not finite.
 */
#include "cli/number_display.h"

#include <charconv>
#include <cmath>

#include "cli/slot_format.h"

namespace tw::cli {
namespace {

std::string fixed(double value, int decimals) {
  char text[400];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(text, end) : number_text(value);
}

}  // namespace

std::string display_number(double value) {
  if (!std::isfinite(value)) return number_text(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return "0";
  if (magnitude < 1e-4 || magnitude >= 1e15) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return ec == std::errc() ? std::string(text, end) : number_text(value);
  }
  // Six significant digits: the decimals left after the integer digits.
  const int integer_digits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  // 70600 has five integer digits, so one decimal is asked for and "70600.0" is trimmed to
  // "70600"; 0.00123 counts as -2 digits, giving eight decimals and "0.00123".
  std::string text = fixed(value, integer_digits >= 6 ? 0 : 6 - integer_digits);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string percent_text(double percent) {
  std::string text = fixed(percent, 2);
  // A small negative such as -0.004 rounds to "-0.00"; the sign is dropped.
  if (text == "-0.00") text = "0.00";
  return text + " %";
}

}  // namespace tw::cli
