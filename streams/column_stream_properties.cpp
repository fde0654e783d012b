/*
 * Fills in the properties of a stream attached to a column, using the conditions already worked
 * out for its stage. The label decides the kind of stream, and the kind decides both the phase
 * whose flows and density are taken and the sources tried for the molecular weight. A
 * thermosiphon's bottoms return is then corrected to carry both phases. The finished set goes to
 * `write_stream_properties` in one call at the end, so a block that can't be opened or an unknown
 * label leaves the stream unwritten.
 */
#include "streams/column_stream_properties.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/slot_units.h"
#include "streams/product_reads.h"
#include "streams/reboiler_balance.h"
#include "streams/stage_conditions.h"
#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "streams/estimates.h"
#include "common/slot_text.h"
#include "host/services.h"
#include "streams/stream_properties.h"

namespace tw {

namespace {

enum class ColumnStream { kOverheadExit, kDraw, kReflux, kBottomsExit, kReturn, kBottomsReturn };

struct LabelRule {
  const char* text;
  bool prefix;  // the label starts with the text, else equals it
  ColumnStream kind;
};

// Tried in this order; the first that matches decides.
constexpr LabelRule kLabelRules[] = {
    {"Overhead Exit", true, ColumnStream::kOverheadExit},
    {"Draw", false, ColumnStream::kDraw},
    {"Reflux", true, ColumnStream::kReflux},
    {"Bottoms Exit", true, ColumnStream::kBottomsExit},
    {"Return", false, ColumnStream::kReturn},
    {"Bottoms Return", true, ColumnStream::kBottomsReturn},
};

// Leaves `kind` unset when no rule matches, so callers must check the result first. "Reflux 2"
// matches by prefix, while "Draw 2" matches nothing because "Draw" must be the whole label.
bool find_kind(std::string_view label, ColumnStream& kind) {
  for (const LabelRule& rule : kLabelRules) {
    if (rule.prefix ? starts_with_ignoring_case(label, rule.text)
                    : equals_ignoring_case(label, rule.text)) {
      kind = rule.kind;
      return true;
    }
  }
  return false;
}

bool is_vapour(ColumnStream kind) {
  return kind == ColumnStream::kOverheadExit || kind == ColumnStream::kReturn ||
         kind == ColumnStream::kBottomsReturn;
}

// The first source that gives a molecular weight greater than 0; the last
// one combines the product range, which is never 0 or below.
double first_positive(const std::vector<std::function<double()>>& sources) {
  // Sources run one at a time, so lookups after the first positive result are never made. A NaN
  // also fails the test and moves on to the next source.
  double molecular_weight = 0.0;
  for (const auto& source : sources) {
    molecular_weight = source();
    if (molecular_weight > 0.0) return molecular_weight;
  }
  return molecular_weight;
}

// Measured or product weights come first, and a blend of the stage's range is the last resort.
// With heaviest 100 and lightest 50, the overhead and reflux blend gives 60, the bottoms blend
// gives 90, and a draw or return takes the plain mean, 75, without any lookup.
double column_stream_weight(ColumnStream kind, std::string_view block, std::string_view stream,
                            std::string_view label, const StreamConditions& c,
                            std::string_view stage, PortStreamIndex* block_streams) {
  const double heaviest = c.heaviest_mw;
  const double lightest = c.lightest_mw;
  auto product = [&] {
    // Starting from 0 makes `first_positive` pass on to the next source if the call sets nothing.
    double value = 0.0;
    product_molecular_weight(block, stream, label, value);
    return value;
  };
  auto bottoms_product_lightest = [&] {
    double lightest_bottoms = 0.0;
    double heaviest_bottoms = 0.0;
    slot_molecular_weight_range(block, "BOTTOMS PRODUCT", lightest_bottoms, heaviest_bottoms);
    return lightest_bottoms;
  };
  switch (kind) {
    case ColumnStream::kOverheadExit:
      // The overhead vapour is read at stage "1", whatever stage the caller passed; the reflux
      // case uses the caller's stage.
      return first_positive({
          [&] { return get_stage_value(block, "STAGE VAPOUR MOLECULAR WEIGHT", "1"); },
          [&] {
            double value = 0.0;
            overhead_molecular_weight(block, stream, label, value, c.vapour_molar_flow,
                                      block_streams);
            return value;
          },
          [&] { return 0.2 * heaviest + 0.8 * lightest; },
      });
    case ColumnStream::kDraw:
    case ColumnStream::kReturn:
      return (heaviest + lightest) * 0.5;
    case ColumnStream::kReflux:
      return first_positive({
          [&] { return get_stage_value(block, "STAGE LIQUID MOLECULAR WEIGHT", stage); },
          product,
          [&] { return 0.2 * heaviest + 0.8 * lightest; },
      });
    case ColumnStream::kBottomsExit:
    case ColumnStream::kBottomsReturn:
      return first_positive({
          bottoms_product_lightest,
          product,
          [&] { return 0.8 * heaviest + 0.2 * lightest; },
      });
  }
  return 0.0;
}

}  // namespace

void write_column_stream_properties(std::string_view block, std::string_view stream,
                                    std::string_view label, const StreamConditions& conditions,
                                    std::string_view stage, PortStreamIndex* block_streams) {
  std::string stage_key;
  const bool thermosiphon = strip_thermosiphon_label(stage, stage_key) == 1;
  CvkGenericObject block_object = open_by_name(block);
  if (!block_object.IsValid()) return;
  ColumnStream kind;
  if (!find_kind(label, kind)) return;

  const bool vapour = is_vapour(kind);
  std::string description;
  stream_fluid_description(block, stream, description, label, vapour ? 1.0 : 0.0);
  // The phase picks the fallback text, and the notice records that it was assumed rather than
  // found.
  if (description.empty()) {
    description = vapour ? kGasDescription : kLiquidDescription;
    notice_write(kNoticeDefaultTaken, "no \"PRIMARY FLUID COMPONENT\" found for " +
                                          std::string(stream) + " of " + std::string(block) +
                                          ": \"" + description + "\" assumed");
  }

  PropertySet set;
  set.pressure = conditions.pressure;
  set.temperature = conditions.temperature;
  set.molecular_weight = column_stream_weight(kind, block, stream, label, conditions, stage,
                                              block_streams);
  if (vapour) {
    set.molar_flow = conditions.vapour_molar_flow;
    set.mass_flow = conditions.vapour_mass_flow;
    set.density = conditions.vapour_density;
    set.vapour_fraction = 1.0;
  } else {
    set.molar_flow = conditions.liquid_molar_flow;
    set.mass_flow = conditions.liquid_mass_flow;
    set.density = conditions.liquid_density;
    set.vapour_fraction = 0.0;
  }

  // Replaces the vapour-only flows set above with the sums of both phases. Molar flows of 30
  // vapour and 70 liquid give a total of 100 and a vapour fraction of 0.3.
  if (kind == ColumnStream::kBottomsReturn && thermosiphon) {
    // A thermosiphon reboiler returns both phases.
    set.molar_flow = conditions.vapour_molar_flow + conditions.liquid_molar_flow;
    set.mass_flow = conditions.vapour_mass_flow + conditions.liquid_mass_flow;
    // This value stands when the total flow is 0, which would otherwise be divided by, or when the
    // fraction comes out negative or NaN.
    set.vapour_fraction = 1.0;
    if (set.molar_flow != 0.0) {
      const double fraction = conditions.vapour_molar_flow / set.molar_flow;
      if (fraction >= 0.0) set.vapour_fraction = finite_or_zero(fraction);
      double return_weight = 0.0;
      // Needs the combined molar flow, so it must follow the sum above. A result that is not
      // positive and finite is dropped, and the weight chosen earlier stays.
      reboiler_return_molecular_weight(block, stream, set.molar_flow, return_weight);
      if (return_weight > 0.0 && std::isfinite(return_weight)) {
        set.molecular_weight = return_weight;
      }
    }
  }

  write_stream_properties(stream, set, description);
}

}  // namespace tw
