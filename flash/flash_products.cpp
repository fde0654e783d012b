/*
 * Sorts the exit streams of a block into vapour and liquid product slots in one pass over the
 * list. The first liquid is parked in "Flash Liquid Product"; when a second one comes, the two are
 * compared by density and moved to the heavy and light slots. The block's own slots thus carry the
 * state from one exit to the next, and the order of the exits matters.
 */
#include "flash/flash_products.h"

#include <string>
#include <vector>

#include "common/slot_units.h"
#include "common/call_context.h"
#include "common/text_format.h"
#include "flash/flash_messages.h"
#include "host/values.h"
#include "common/slot_text.h"

namespace tw {

namespace {

// The initial values are what a failed read reports: density 0, which counts as unknown, and no
// units.
struct Density {
  double value = 0.0;
  std::string units;
};

Density total_mass_density(const CvkValueObject& stream) {
  Density density;
  stream.GetValueWithInheritance("TOTAL MASS DENSITY", density.value, density.units);
  return density;
}

double vapour_fraction(const CvkValueObject& stream) {
  double fraction = 0.0;
  stream.GetValueWithInheritance("VAPOR FRACTION", fraction);
  return fraction;
}

}  // namespace

void map_flash_products(std::string_view block_name) {
  CvkGenericObject block = open_by_name(block_name);
  if (!block.IsValid()) return;
  CvkSlot exits;
  if (!block.GetValueWithInheritance("Exit Stream", exits)) return;

  const std::string name(block_name);
  const std::vector<std::string> streams = slot_entries(exits, true);
  if (streams.size() > 3) {
    show_flash_message(format_text(
        "The flash initialization is designed to handle only 3 streams, one vap, two liq.\n"
        " Please check results for block %s.\n"
        " (Click on the block in Process View and check the exit stream assignments)",
        name.c_str()));
  }

  for (const std::string& exit_name : streams) {
    if (exit_name.empty()) continue;
    const CvkSimCaseObject exit = open_stream(exit_name);
    if (!exit.IsValid()) continue;

    // Exactly 0.1 counts as liquid.
    if (vapour_fraction(exit) > 0.1) {
      // A later vapour exit replaces an earlier one in this slot.
      block.SetValue("Flash Vapor Product", exit_name);
      continue;
    }

    std::string earlier_name;
    // Read without inheritance, because the slot is this loop's memory on the block. A name that
    // was there before the call counts as the earlier liquid.
    if (!block.GetValue("Flash Liquid Product", earlier_name)) {
      block.SetValue("Flash Liquid Product", exit_name);
      continue;
    }
    const CvkSimCaseObject earlier = open_stream(earlier_name);
    if (!earlier.IsValid()) return;

    const Density density = total_mass_density(exit);
    Density earlier_density = total_mass_density(earlier);
    // A missing unit text leaves the value as it is.
    if (earlier_density.units != density.units) {
      earlier_density.value =
          convert_slot_units(earlier_density.value, earlier_density.units, density.units);
    }

    const bool both_known = density.value > 0.0 && earlier_density.value > 0.0;
    // Equal known densities give no order, so the earlier liquid stays parked and can still be
    // compared with a later exit.
    if (both_known && density.value == earlier_density.value) continue;

    // With a density unknown, a tie goes to the later stream: 0 against 0 makes the exit heavy, as
    // does 50 against 0, while 0 against 50 makes it light.
    const bool exit_is_heavy = both_known ? density.value > earlier_density.value
                                          : density.value >= earlier_density.value;
    const std::string& heavy = exit_is_heavy ? exit_name : earlier_name;
    const std::string& light = exit_is_heavy ? earlier_name : exit_name;
    block.SetValue("Flash Heavy Liquid Product", heavy);
    block.SetValue("Flash Light Liquid Product", light);
    // Clearing the parking slot means a third liquid is parked afresh instead of being compared
    // with this pair. `earlier_name` is a local copy, so `heavy` and `light` stay valid for the
    // message below.
    block.DeleteSlots("Flash Liquid Product");

    if (!both_known) {
      const double heavy_density = exit_is_heavy ? density.value : earlier_density.value;
      const double light_density = exit_is_heavy ? earlier_density.value : density.value;
      show_flash_message(format_text(
          "Unable to obtain densities for comparison.\n\n"
          "Please check the heavy liquid (%s; density = %4.2f %s)\n"
          "and light liquid (%s; density = %4.2f %s)\n"
          "stream selection for Block %s.",
          heavy.c_str(), heavy_density, density.units.c_str(), light.c_str(), light_density,
          density.units.c_str(), name.c_str()));
    }
  }
}

}  // namespace tw
