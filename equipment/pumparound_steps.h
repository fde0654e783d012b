// Steps shared by the pumparound readers of simulator types 4, 5 and 6: the
// pumparound's duty from the tray duty of its return stage, and a stream
// created on one of its ports with the tower's liquid estimates.
//
// `copy_return_stage_duty` writes the tower's "PUMPAROUND DUTY" from its
// "TRAY DUTY" profile at the return stage and the unit operation's "duty
// (sim)" in "BTU/H": that stage's duty, or 0 when the profile has no entry
// for it (never the duty an earlier pumparound left in the tower's slot).
//
// `make_pumparound_port_stream` gives the stream the heaviest product
// molecular weight of the tower, its liquid density estimate and the fluid
// description of its liquids ("Light Hydrocarbon liquid" when none is
// known). A stream that cannot be created writes nothing.
//
//   copy_return_stage_duty("PA 12. to 10. #T-401", "T-401", "10.");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

void copy_return_stage_duty(std::string_view unit_operation, std::string_view tower,
                            std::string_view return_key);

// The stream's conditions in the internal units ("PSIA", "DEG F", "LBMOL/H").
struct PumparoundStreamConditions {
  double pressure = 0.0;
  double temperature = 0.0;
  double molar_flow = 0.0;
  double vapour_fraction = 0.0;
};
// The stream's name, or empty when it could not be made.
std::string make_pumparound_port_stream(std::string_view unit_operation, std::string_view tower,
                                        std::string_view port,
                                        const PumparoundStreamConditions& conditions);

// Lists the names in the unit operation's "Inlet stream" and "Exit stream"
// once in the tower's "PUMPAROUND INLET STREAM" and "PUMPAROUND EXIT STREAM".
void list_pumparound_streams(CvkValueObject& tower, const CvkValueObject& unit);

}  // namespace tw
