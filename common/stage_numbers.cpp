#include "common/stage_numbers.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "common/slot_text.h"
#include "host/services.h"
#include "host/values.h"

namespace tw {

double stage_number(std::string_view text) {
  // Most labels are a few plain digits ("12"): their number at once, the very
  // value the general conversion gives.
  if (!text.empty() && text.size() <= 9) {
    long digits = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) digits = digits * 10 + (text[i] - '0');
    if (i == text.size()) return static_cast<double>(digits);
  }
  double value = 0.0;
  if (convert_todouble(text, value) != 0 || !std::isfinite(value)) return 0.0;
  return value;
}

int truncate_stage_number(double value) {
  constexpr int kLowest = INT_MIN + 1;
  constexpr int kHighest = INT_MAX - 1;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(kLowest)) return kLowest;
  if (value >= static_cast<double>(kHighest)) return kHighest;
  return static_cast<int>(value);  // toward zero
}

int leading_stage_number(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Accumulated as a double so that a long run of digits saturates instead
  // of overflowing; the limit is applied once at the end.
  double value = 0.0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10.0 + (text[pos] - '0');
  }
  return truncate_stage_number(negative ? -value : value);
}

std::string stage_label(int stage) {
  char text[16];
  std::snprintf(text, sizeof text, "%i", stage);
  return text;
}

std::string point_stage_key(std::string_view stage) {
  std::string key(stage);
  if (!key.empty() && key.find('.') == std::string::npos) key += '.';
  return key;
}

std::string thermosiphon_label(int stage) {
  char text[48];
  std::snprintf(text, sizeof text, "%i - Thermosiphon", stage);
  std::string label = text;
  if (label.size() > kThermosiphonLabelLimit) label.resize(kThermosiphonLabelLimit);
  return label;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
  return equals_ignoring_case(a, b);
}

}  // namespace tw
