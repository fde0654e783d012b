/*
 * Turns a column's stage profile into points and then into one SVG element held in a string.
 * profile_points follows the slot's entry to the profile object, keeps the slots with a numeric
 * label and a convertible value, and sorts them by stage. profile_plot depends on that order,
 * since it takes the first and last points as the ends of the stage axis, and it needs at least
 * one point. Numbers become text through coordinate for positions and display_number for labels.
 */
#include "cli/profile_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "cli/html_text.h"
#include "cli/number_display.h"
#include "cli/slot_reading.h"
#include "standin/units.h"

namespace tw::cli {
namespace {

// The whole text, less spaces at either end, must be one finite number. A stage label such as
// "SUBC" gives nullopt.
std::optional<double> number_of(const std::string& text) {
  double number = 0.0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  auto [stop, ec] = std::from_chars(begin, end, number);
  // The stop check refuses "12A", where parsing ends early; isfinite refuses "inf" and "nan",
  // which from_chars accepts.
  if (ec != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The step of about four round tick marks over `span`: 1, 2 or 5 times a
// power of ten.
double tick_step(double span) {
  // The span must be above zero, as the logarithm of zero has no finite value. A span of 10 gives
  // rough 2.5 and power 1, so the step is 5.
  const double rough = span / 4.0;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  // Reached when rough is more than 5 times the power: a span of 37 gives rough 9.25 and power 1,
  // so the step is 10.
  return 10.0 * power;
}

// Round marks from a multiple of `step` at or below `low` to one at or above `high`.
std::vector<double> round_marks(double low, double high, double step) {
  std::vector<double> marks;
  // The small addition absorbs rounding: 0.3 / 0.1 comes out just under 3 and would otherwise
  // start one mark too low.
  const double first = std::floor(low / step + 1e-9) * step;
  // The bound lies almost a step beyond high so that the closing mark is included: 3 to 17 in
  // steps of 5 gives 0, 5, 10, 15, 20. Multiplying by i avoids adding up rounding errors, and the
  // count is capped at 100.
  for (int i = 0; first + i * step <= high + step * (1.0 - 1e-9) && i < 100; ++i) {
    const double mark = first + i * step;
    // A mark that rounding leaves a hair away from zero becomes exactly 0, so that its label reads
    // as zero.
    marks.push_back(std::fabs(mark) < step * 1e-9 ? 0.0 : mark);
    if (mark >= high - step * 1e-9) break;
  }
  return marks;
}

// One decimal with "." whatever the locale, as SVG attributes require. A number too long for the
// buffer gives "0".
std::string coordinate(double value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

// The result is empty, with no problem text, when the slot does not hold exactly one entry or the
// session has no object of that name.
ProfilePoints profile_points(const standin::Session& session, const CvkObjectData& block,
                             const char* profile_slot, const char* units_slot,
                             const std::string& assumed_units, const std::string& units) {
  ProfilePoints result;
  const std::vector<std::string> profile_name = entries_of(block, profile_slot);
  if (profile_name.size() != 1) return result;
  std::shared_ptr<CvkObjectData> profile = session.find(profile_name.front());
  if (profile == nullptr) return result;
  const std::vector<std::string> named_units = entries_of(block, units_slot);
  const std::string profile_units = named_units.size() == 1 ? named_units.front() : assumed_units;
  for (const standin::Slot& slot : profile->slots.slots()) {
    const std::optional<double> stage = number_of(slot.name().text());
    double number = 0.0;
    std::string given;
    // Slots without a numeric label or value are passed over silently; only a failed unit
    // conversion sets the problem text.
    if (!stage || !standin::value_number(slot.value, number, given)) continue;
    std::string why;
    // A unit given with the value itself takes precedence over the unit for the whole profile.
    const std::optional<double> value =
        standin::convert_units(number, given.empty() ? profile_units : given, units, &why);
    if (!value) {
      // Only the first reason is kept; later values are still tried.
      if (result.problem.empty()) result.problem = why;
      continue;
    }
    result.points.emplace_back(*stage, *value);
  }
  // Points with the same stage keep their slot order.
  std::stable_sort(result.points.begin(), result.points.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return result;
}

std::string profile_plot(const std::string& title, const std::string& units,
                         const std::vector<std::pair<double, double>>& points) {
  // The margins leave a plot area of 260 by 172. The size is written out again in the svg tag
  // below, so both must change together.
  constexpr double kWidth = 320, kHeight = 240, kLeft = 44, kRight = 16, kTop = 28, kBottom = 40;
  double low_stage = points.front().first, high_stage = points.back().first;
  double low = points.front().second, high = low;
  for (const auto& [stage, value] : points) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // A flat profile gets a span around its value.
  if (high - low < 1e-9 * std::max(1.0, std::fabs(high))) {
    // Without this the span would be zero, which neither tick_step nor the division in x can take.
    // A constant 200 gets 190 to 210, a constant 0 gets -1 to 1.
    const double half = std::max(1.0, std::fabs(high) * 0.05);
    low -= half;
    high += half;
  }
  // A single stage is widened likewise, so that y does not divide by zero: stage 5 alone gets an
  // axis from 4 to 6 and sits in the middle.
  if (high_stage == low_stage) {
    low_stage -= 1;
    high_stage += 1;
  }
  // The value axis runs between round marks; the stage axis from the top
  // stage to the bottom one.
  const std::vector<double> value_marks = round_marks(low, high, tick_step(high - low));
  // Widening the range to the outer marks keeps every point inside the frame: values from 83 to
  // 117 get an axis from 80 to 120.
  low = value_marks.front();
  high = value_marks.back();
  const auto x = [&](double value) { return kLeft + (value - low) / (high - low) * (kWidth - kLeft - kRight); };
  // SVG's y grows downwards, so the lowest stage number lands at the top without a flip.
  const auto y = [&](double stage) {
    return kTop + (stage - low_stage) / (high_stage - low_stage) * (kHeight - kTop - kBottom);
  };

  const std::string label = title + (units.empty() ? "" : " [" + units + "]");
  std::string svg = "<svg class=\"profile\" viewBox=\"0 0 320 240\" width=\"320\" height=\"240\" role=\"img\" "
                    "aria-label=\"" + html_escaped(label + " by stage") + "\">";
  svg += "<text class=\"plot-title\" x=\"" + coordinate(kLeft) + "\" y=\"16\">" + html_escaped(label) + "</text>";
  // The value axis at the bottom, with its grid.
  for (double mark : value_marks) {
    const std::string at = coordinate(x(mark));
    svg += "<line class=\"grid\" x1=\"" + at + "\" y1=\"" + coordinate(kTop) + "\" x2=\"" + at + "\" y2=\"" +
           coordinate(kHeight - kBottom) + "\"/>";
    svg += "<text class=\"tick\" text-anchor=\"middle\" x=\"" + at + "\" y=\"" + coordinate(kHeight - kBottom + 14) +
           "\">" + html_escaped(display_number(mark)) + "</text>";
  }
  // The stage axis on the left: the top and bottom stages and round ones
  // between that keep clear of them.
  const double stage_step = std::max(1.0, std::round(tick_step(high_stage - low_stage)));
  std::vector<double> stage_marks = {low_stage};
  for (double mark : round_marks(low_stage, high_stage, stage_step)) {
    // Half a step of clearance keeps labels from overlapping. Stages 1 to 20 have step 5: the
    // marks 0 and 20 are dropped, and the labels are 1, 5, 10, 15, 20.
    if (mark - low_stage >= stage_step * 0.5 && high_stage - mark >= stage_step * 0.5) stage_marks.push_back(mark);
  }
  stage_marks.push_back(high_stage);
  for (double mark : stage_marks) {
    svg += "<text class=\"tick\" text-anchor=\"end\" x=\"" + coordinate(kLeft - 6) + "\" y=\"" +
           coordinate(y(mark) + 3.5) + "\">" + html_escaped(display_number(mark)) + "</text>";
  }
  svg += "<text class=\"axis\" text-anchor=\"middle\" transform=\"translate(12 " +
         coordinate((kTop + kHeight - kBottom) / 2) + ") rotate(-90)\">stage</text>";
  svg += "<rect class=\"frame\" x=\"" + coordinate(kLeft) + "\" y=\"" + coordinate(kTop) + "\" width=\"" +
         coordinate(kWidth - kLeft - kRight) + "\" height=\"" + coordinate(kHeight - kTop - kBottom) + "\"/>";
  std::string line;
  std::string dots;
  for (const auto& [stage, value] : points) {
    const std::string px = coordinate(x(value)), py = coordinate(y(stage));
    line += (line.empty() ? "" : " ") + px + "," + py;
    dots += "<circle class=\"point\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"2.2\"><title>stage " +
            html_escaped(display_number(stage)) + ": " + html_escaped(display_number(value)) +
            (units.empty() ? "" : " " + html_escaped(units)) + "</title></circle>";
  }
  // SVG paints in document order, so the dots go after the line to lie on top of it.
  svg += "<polyline class=\"line\" points=\"" + line + "\"/>" + dots + "</svg>";
  return svg;
}

}  // namespace tw::cli
