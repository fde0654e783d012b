// The draw and return streams of side equipment (pumparounds, interstage
// heaters and coolers, side decanters): the molecular weight, density and
// fluid description such a stream takes from the block's own streams, and
// the stream made on a port of the equipment's unit operation with its
// property set.
//
// Estimates never fail: the block's heaviest product molecular weight (28.5
// without products), its stage density estimates (62.4 PCF for a liquid,
// the ideal-gas density for a vapour). The fluid description is that of the
// block's first exit or inlet stream of the same phase; it stays empty when
// there is none. A stream that cannot be made writes nothing.
//
//   EquipmentStream draw;
//   draw.set.pressure = 190.0;  draw.set.temperature = 226.0;  draw.set.molar_flow = 800.0;
//   estimate_phase_properties("T-101", is_liquid_phase("L"), draw);
//   make_equipment_stream("PA 12 to 3 #PA-1", "Inlet stream", draw);
//   list_equipment_stream(tower, unit, "Inlet stream", "PUMPAROUND INLET STREAM");
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"
#include "streams/stream_properties.h"

namespace tw {

struct EquipmentStream {
  PropertySet set;          // internal units
  std::string description;  // fluid description ("PRIMARY FLUID COMPONENT")
};

// True when the phase text begins with "L" or "l".
bool is_liquid_phase(std::string_view phase);

// Sets the molecular weight (the block's heaviest product), the vapour
// fraction (0 liquid, 1 vapour), the density at the stream's pressure and
// temperature and the fluid description of that phase; a stream with a
// molar flow and no mass flow gets molar flow x molecular weight.
void estimate_phase_properties(std::string_view block, bool liquid, EquipmentStream& stream);

// Creates the stream on `owner`'s port `port_label`, reads its name back
// from the owner's slot of that name and writes the property set. The stream
// name, or empty when no stream was made.
std::string make_equipment_stream(std::string_view owner, std::string_view port_label,
                                  const EquipmentStream& stream);

// Lists the stream that the unit operation's `port_slot` names on the
// block's `list_slot`, unless that list names it already.
void list_equipment_stream(CvkValueObject& block, const CvkValueObject& unit,
                           std::string_view port_slot, std::string_view list_slot);

}  // namespace tw
