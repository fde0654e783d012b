#include "streams/estimates.h"

// Placeholder: replaced when this step is built.
namespace tw {

void scan_port_densities(std::string_view, std::string_view, double&, double&, std::string_view, std::string_view) {}
void stage_liquid_density(std::string_view, double&, std::string_view, std::string_view) {}
void stage_vapour_density(std::string_view, double&, double, double, double, std::string_view, std::string_view) {}
void ideal_gas_density(double, double, double, double&) {}
void product_molecular_weight_range(std::string_view, double&, double&) {}
void slot_molecular_weight_range(std::string_view, std::string_view, double&, double&) {}
void phase_fluid_description(std::string_view, std::string&, double) {}

}  // namespace tw
