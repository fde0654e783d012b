// Simulator-specific column fix-ups: the column shapes of simulator types 7
// and 5, which the tower dispatch hands over instead of the common column
// steps, and the side strippers of simulator types 4 and 6, which it fixes up
// before the stripper column steps.
//
// Type 7 (column_fixup_type7.cpp): a column reporting both a bottoms exit and
// a bottoms product gets one new "Bottoms Exit" mixed from the two and an
// "SRI_MIX" unit operation ("XNEW-") that joins them; the earlier exit is
// kept in "SRI BOTTOMS EXIT" and "BOTTOMS PRODUCT" is removed, so a rerun
// finds nothing left to mix.
//
// Type 5 (column_fixup_type5.cpp): "NUMBER OF STAGES" counts the condenser
// and reboiler as stages, from the simulator's own count kept in
// "SRI NUMBER OF STAGES" on the first run; reflux and reboiler returns leave
// the inlet lists; side exits join "Draw".
//
// Types 4 and 6 (stripper_fixups.cpp): a side stripper block names its main
// column in "units cross reference name". Type 4 finds the stripper in the
// main column's "STRIPPERS ..." tables by the number at the end of its name
// and makes its draw and return streams; type 6 matches the stripper's
// streams against the main column's. Each returns the exits it set, which the
// stripper driver keeps.
//
// A missing object or slot ends a procedure without a message; what was
// written before stays.
//
//   if (simulator_type() == 7) fix_column_type7("T-701", created_objects);
//   preprocess_stripper_column("T-401-1.", fix_stripper_type4("T-401-1."));
#pragma once

#include <string>
#include <string_view>

#include "drivers/column_driver.h"
#include "host/services.h"

namespace tw {

// Simulator type 7: every tower block. The mixer it creates is appended to
// `created_objects`.
void fix_column_type7(std::string_view block, HostList* created_objects);
// The "SRI_MIX" unit operation joining the earlier bottoms exit and the
// bottoms product (its "Exit stream") into the new bottoms exit (its "Inlet
// stream"), registered with the block as its "BASE BLOCK".
void make_bottoms_mixer(std::string_view block, std::string_view new_bottoms_exit,
                        std::string_view earlier_bottoms_exit, std::string_view bottoms_product,
                        HostList* created_objects);

// Simulator type 5: every tower block.
void fix_column_type5(std::string_view block);

// Simulator type 4: a side-stripper block (tower kind 4).
FixedExits fix_stripper_type4(std::string_view block);
// The text after the name's last "-" (the whole name without one), trailing
// periods removed but never its first character: "T-401-3." gives "3".
std::string stripper_number_from_name(std::string_view block);

// The main column's entries for one side stripper; empty texts where the
// main column has none.
struct StripperEntry {
  std::string draw_stage;
  std::string return_stage;
  std::string stream;  // the stripper's bottoms exit
};
// The entry at the first position of "STRIPPERS NUMBER" whose number equals
// the stripper number; a number text that does not convert matches nothing.
StripperEntry find_stripper_entry(std::string_view stripper_number,
                                  const CvkValueObject& main_column);

// Simulator type 6: a side-stripper block (tower kind 4).
FixedExits fix_stripper_type6(std::string_view block);

}  // namespace tw
