// The stand-in's unit registry: every unit name the system uses and the
// common English and metric ones, each mapped to a dimension, a factor and an
// offset to the SI unit of that dimension (si = (value + offset) * factor).
//
// Names are normalised before the look-up: letter case is ignored, blanks are
// collapsed (and dropped around "/"), and the parts between "/" are spelled
// one way ("DEG F" and "F", "HR" and "H", "KMOL" and "KGMOL", "CF" and "FT3",
// "CC" and "CM3", "GM" and "G", "DYNES" and "DYNE", "CP" and "CPOISE").
// Prefixes follow the plant usage: "MBTU" is 10^3 BTU, "MMBTU" 10^6 BTU.
// Gauge pressures ("PSIG", "KPAG", "BARG", "KG/CM2G") are relative to one
// standard atmosphere.
//
//   std::optional<double> c = convert_units(212.0, "DEG F", "DEG C");   // 100
//
// Thread safety: the registry is never changed once made, and
// `convert_units` keeps the pairs of names it resolved last in a cache of
// each thread's own, so every function here may be called from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::standin {

enum class Dimension {
  kPressure,
  kTemperature,
  kMassFlow,
  kMolarFlow,
  kVolumeFlow,
  kEnergyRate,
  kEnergy,
  kDensity,
  kMolarDensity,
  kViscosity,
  kConductivity,
  kHeatCapacity,
  kMolarHeatCapacity,
  kSurfaceTension,
  kUA,
  kSpecificEnergy,
  kMolarEnergy,
  kLength,
  kArea,
  kVolume,
  kMass,
  kTime,
};

struct Unit {
  Dimension dimension;
  double factor;  // to the SI unit
  double offset;  // added before the factor
};

// The normalised form of a unit name (the registry's key).
std::string normalise_unit_name(std::string_view name);
// The unit of that name, or null when the registry does not know it.
const Unit* find_unit(std::string_view name);
// Lower-case name of a dimension ("pressure").
const char* dimension_name(Dimension dimension);
// `value` in `to` units, or nullopt when a unit is unknown or the two differ
// in dimension; then `problem` (when given) says why, naming both units.
// Names that are equal after normalisation convert to the value itself. Units
// whose factors differ by a power of ten convert by that exact power; every
// converted value is rounded to 15 significant digits, so no round-off of the
// factors shows (-14.5 MMBTU/H is -14500000 BTU/H, not -14499999.999999998).
std::optional<double> convert_units(double value, std::string_view from, std::string_view to,
                                    std::string* problem = nullptr);

}  // namespace tw::standin
