// Tray properties of simulator type 3: per-phase objects named
// "<tower> - LIQUID TRAY PROPERTIES" / "<tower> - VAPOR TRAY PROPERTIES" whose
// slots name stage tables in the tower's simulator database.
//
// Reads only; nothing is shown to the user. Missing data is the result -1.0.
//
//   std::string units;
//   double density = get_tray_property(tower, "DENSITY", "liquid", "12", units);
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// The tray property of `phase` ("liquid" or "vapor") at `stage`: -1.0 when an
// argument, the object, the property or the table is missing; 0.0 when the
// stage has no numeric value. `units` receives the property's units.
double get_tray_property(const CvkValueObject& tower, std::string_view property,
                         std::string_view phase, std::string_view stage, std::string& units);

}  // namespace tw
