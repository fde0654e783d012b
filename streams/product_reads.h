// The column's product streams as sources of a created stream's fluid
// description and molecular weight, read through the simulator database of
// the case. The stream's label ("Overhead Exit", "Reflux", "Bottoms Exit",
// "Bottoms Return") chooses the product stream it is read from.
//
// Reads only; nothing is reported. When the database cannot be opened, or
// the block or label is empty, the molecular weight is -100; a source that
// gives nothing leaves the caller's value alone.
//
//   double weight = 0.0;
//   product_molecular_weight("T-101", "T-101 Reflux", "Reflux", weight);
#pragma once

#include <string>
#include <string_view>

namespace tw {

class PortStreamIndex;

// The "PRIMARY FLUID COMPONENT" of the label's product stream, else the
// fluid description of the block's first stream of that vapour fraction.
void stream_fluid_description(std::string_view block, std::string_view stream,
                              std::string& description, std::string_view label,
                              double vapour_fraction);
void product_molecular_weight(std::string_view block, std::string_view stream,
                              std::string_view label, double& molecular_weight);
// As `product_molecular_weight`; an overhead exit the block does not name
// otherwise takes the mass balance over the condenser, with the reflux
// conditions read through `block_streams` when given
// (streams/port_stream_index.h).
void overhead_molecular_weight(std::string_view block, std::string_view stream,
                               std::string_view label, double& molecular_weight,
                               double overhead_molar_flow,
                               PortStreamIndex* block_streams = nullptr);

}  // namespace tw
