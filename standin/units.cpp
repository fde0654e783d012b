/*
 * Converts values between named units by way of SI factors. A name is first brought to one normal
 * spelling, then looked up in a table built once from the static definitions; the table is never
 * changed afterwards, so pointers to its entries stay good. A conversion takes its two names to a
 * resolved pair kept per thread, checks that both units are known and share a dimension, and then
 * scales by an exact power of ten or through the SI unit. The host's entry points at the end wrap
 * this: a conversion that fails hands the value back unchanged and leaves a warning in the current
 * session.
 */
#include "standin/units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "host/services.h"
#include "standin/object_data.h"
#include "standin/session.h"
#include "standin/text_index.h"

namespace tw::standin {

namespace {

// Exact definitions of the units the others are built from.
constexpr double kLb = 0.45359237;                 // kg
constexpr double kFt = 0.3048;                     // m
constexpr double kIn = 0.0254;                     // m
constexpr double kFt3 = kFt * kFt * kFt;           // m3
constexpr double kGal = 3.785411784e-3;            // US gallon, m3
// 42 x 0.003785411784 = 0.158987294928 m3.
constexpr double kBbl = 42.0 * kGal;               // m3
constexpr double kGravity = 9.80665;               // m/s2
constexpr double kLbf = kLb * kGravity;            // N
// Force over area: 4.4482216 N / 0.00064516 m2 = 6894.757 Pa.
constexpr double kPsi = kLbf / (kIn * kIn);        // Pa
constexpr double kAtm = 101325.0;                  // Pa
// One kilogram-force on 1e-4 m2, so 9.80665 becomes 98066.5 Pa.
constexpr double kKgfCm2 = kGravity * 1.0e4;       // Pa
constexpr double kBtu = 1055.05585262;             // J (International Table)
constexpr double kCal = 4.1868;                    // J (International Table)
constexpr double kHour = 3600.0;                   // s
constexpr double kDay = 86400.0;                   // s
// The size of one degree F or R in kelvin. Units per degree divide by it: BTU/LB/DEG F is
// 1055.05585262 / 0.45359237 / (5/9) = 4186.8 J/kg/K. They carry no offset, as they concern
// temperature differences.
constexpr double kRankine = 5.0 / 9.0;             // K
constexpr double kHp = 745.69987158227022;         // W (mechanical horsepower)
constexpr double kMmHg = 133.322387415;            // Pa
constexpr double kInHg = 3386.389;                 // Pa

// One row of the table. The SI value is (value + offset) x factor, so 32 DEG F is (32 + 459.67) x
// 5/9 = 273.15 K. A new row must follow that order, or conversions to and from the unit come out
// shifted.
struct Definition {
  const char* name;
  Dimension dimension;
  // SI units in one of this unit. Molar units are based on the kmol, so the pound's factor serves
  // for LBMOL as well: one is 0.45359237 kmol.
  double factor;
  // Expressed in the unit itself, not in SI, because it is added before scaling. For PSIG it is
  // 101325 / 6894.757, about 14.696 psi; for units that start at zero it is 0.
  double offset;
};

using D = Dimension;

// Names as they are written; the registry normalises them.
const Definition kDefinitions[] = {
    // Pressure, absolute (Pa)
    {"PSIA", D::kPressure, kPsi, 0.0},
    {"PSI", D::kPressure, kPsi, 0.0},
    {"LBF/IN2", D::kPressure, kPsi, 0.0},
    {"PA", D::kPressure, 1.0, 0.0},
    {"KPA", D::kPressure, 1.0e3, 0.0},
    {"KPAA", D::kPressure, 1.0e3, 0.0},
    {"MPA", D::kPressure, 1.0e6, 0.0},
    {"MPAA", D::kPressure, 1.0e6, 0.0},
    {"BAR", D::kPressure, 1.0e5, 0.0},
    {"BARA", D::kPressure, 1.0e5, 0.0},
    {"MBAR", D::kPressure, 1.0e2, 0.0},
    {"ATM", D::kPressure, kAtm, 0.0},
    {"ATMA", D::kPressure, kAtm, 0.0},
    {"MMHG", D::kPressure, kMmHg, 0.0},
    {"TORR", D::kPressure, kAtm / 760.0, 0.0},
    {"INHG", D::kPressure, kInHg, 0.0},
    {"KG/CM2", D::kPressure, kKgfCm2, 0.0},
    {"KG/CM2A", D::kPressure, kKgfCm2, 0.0},
    // Pressure, gauge: relative to one standard atmosphere
    {"PSIG", D::kPressure, kPsi, kAtm / kPsi},
    {"KPAG", D::kPressure, 1.0e3, kAtm / 1.0e3},
    {"MPAG", D::kPressure, 1.0e6, kAtm / 1.0e6},
    {"BARG", D::kPressure, 1.0e5, kAtm / 1.0e5},
    {"KG/CM2G", D::kPressure, kKgfCm2, kAtm / kKgfCm2},
    // Temperature (K)
    {"DEG F", D::kTemperature, kRankine, 459.67},
    {"DEG C", D::kTemperature, 1.0, 273.15},
    {"DEG K", D::kTemperature, 1.0, 0.0},
    {"DEG R", D::kTemperature, kRankine, 0.0},
    // Mass flow (kg/s)
    {"LB/H", D::kMassFlow, kLb / kHour, 0.0},
    {"LB/MIN", D::kMassFlow, kLb / 60.0, 0.0},
    {"LB/S", D::kMassFlow, kLb, 0.0},
    {"LB/D", D::kMassFlow, kLb / kDay, 0.0},
    {"MLB/H", D::kMassFlow, 1.0e3 * kLb / kHour, 0.0},
    {"KG/H", D::kMassFlow, 1.0 / kHour, 0.0},
    {"KG/MIN", D::kMassFlow, 1.0 / 60.0, 0.0},
    {"KG/S", D::kMassFlow, 1.0, 0.0},
    {"KG/D", D::kMassFlow, 1.0 / kDay, 0.0},
    {"G/H", D::kMassFlow, 1.0e-3 / kHour, 0.0},
    {"G/S", D::kMassFlow, 1.0e-3, 0.0},
    {"T/H", D::kMassFlow, 1.0e3 / kHour, 0.0},
    {"TONNE/H", D::kMassFlow, 1.0e3 / kHour, 0.0},
    {"T/D", D::kMassFlow, 1.0e3 / kDay, 0.0},
    // Molar flow (kmol/s)
    {"LBMOL/H", D::kMolarFlow, kLb / kHour, 0.0},
    {"LBMOL/MIN", D::kMolarFlow, kLb / 60.0, 0.0},
    {"LBMOL/S", D::kMolarFlow, kLb, 0.0},
    {"LBMOL/D", D::kMolarFlow, kLb / kDay, 0.0},
    {"KGMOL/H", D::kMolarFlow, 1.0 / kHour, 0.0},
    {"KGMOL/MIN", D::kMolarFlow, 1.0 / 60.0, 0.0},
    {"KGMOL/S", D::kMolarFlow, 1.0, 0.0},
    {"KGMOL/D", D::kMolarFlow, 1.0 / kDay, 0.0},
    {"MOL/H", D::kMolarFlow, 1.0e-3 / kHour, 0.0},
    {"MOL/S", D::kMolarFlow, 1.0e-3, 0.0},
    // Volume flow (m3/s)
    {"M3/H", D::kVolumeFlow, 1.0 / kHour, 0.0},
    {"M3/MIN", D::kVolumeFlow, 1.0 / 60.0, 0.0},
    {"M3/S", D::kVolumeFlow, 1.0, 0.0},
    {"M3/D", D::kVolumeFlow, 1.0 / kDay, 0.0},
    {"FT3/H", D::kVolumeFlow, kFt3 / kHour, 0.0},
    {"CFH", D::kVolumeFlow, kFt3 / kHour, 0.0},
    {"FT3/MIN", D::kVolumeFlow, kFt3 / 60.0, 0.0},
    {"CFM", D::kVolumeFlow, kFt3 / 60.0, 0.0},
    {"FT3/S", D::kVolumeFlow, kFt3, 0.0},
    {"CFS", D::kVolumeFlow, kFt3, 0.0},
    {"FT3/D", D::kVolumeFlow, kFt3 / kDay, 0.0},
    {"GPM", D::kVolumeFlow, kGal / 60.0, 0.0},
    {"GAL/MIN", D::kVolumeFlow, kGal / 60.0, 0.0},
    {"GAL/H", D::kVolumeFlow, kGal / kHour, 0.0},
    {"BBL/D", D::kVolumeFlow, kBbl / kDay, 0.0},
    {"BPD", D::kVolumeFlow, kBbl / kDay, 0.0},
    {"BBL/H", D::kVolumeFlow, kBbl / kHour, 0.0},
    {"L/H", D::kVolumeFlow, 1.0e-3 / kHour, 0.0},
    {"L/MIN", D::kVolumeFlow, 1.0e-3 / 60.0, 0.0},
    {"L/S", D::kVolumeFlow, 1.0e-3, 0.0},
    // Energy rate (W)
    {"BTU/H", D::kEnergyRate, kBtu / kHour, 0.0},
    {"BTU/MIN", D::kEnergyRate, kBtu / 60.0, 0.0},
    {"BTU/S", D::kEnergyRate, kBtu, 0.0},
    {"MBTU/H", D::kEnergyRate, 1.0e3 * kBtu / kHour, 0.0},
    {"MMBTU/H", D::kEnergyRate, 1.0e6 * kBtu / kHour, 0.0},
    {"W", D::kEnergyRate, 1.0, 0.0},
    {"KW", D::kEnergyRate, 1.0e3, 0.0},
    {"MW", D::kEnergyRate, 1.0e6, 0.0},
    {"J/S", D::kEnergyRate, 1.0, 0.0},
    {"KJ/S", D::kEnergyRate, 1.0e3, 0.0},
    {"KJ/H", D::kEnergyRate, 1.0e3 / kHour, 0.0},
    {"MJ/H", D::kEnergyRate, 1.0e6 / kHour, 0.0},
    {"GJ/H", D::kEnergyRate, 1.0e9 / kHour, 0.0},
    {"CAL/S", D::kEnergyRate, kCal, 0.0},
    {"KCAL/S", D::kEnergyRate, 1.0e3 * kCal, 0.0},
    {"KCAL/H", D::kEnergyRate, 1.0e3 * kCal / kHour, 0.0},
    {"MMKCAL/H", D::kEnergyRate, 1.0e9 * kCal / kHour, 0.0},
    {"HP", D::kEnergyRate, kHp, 0.0},
    // Energy (J)
    {"BTU", D::kEnergy, kBtu, 0.0},
    {"MBTU", D::kEnergy, 1.0e3 * kBtu, 0.0},
    {"MMBTU", D::kEnergy, 1.0e6 * kBtu, 0.0},
    {"J", D::kEnergy, 1.0, 0.0},
    {"KJ", D::kEnergy, 1.0e3, 0.0},
    {"MJ", D::kEnergy, 1.0e6, 0.0},
    {"GJ", D::kEnergy, 1.0e9, 0.0},
    {"CAL", D::kEnergy, kCal, 0.0},
    {"KCAL", D::kEnergy, 1.0e3 * kCal, 0.0},
    // Density (kg/m3)
    {"PCF", D::kDensity, kLb / kFt3, 0.0},
    {"LB/FT3", D::kDensity, kLb / kFt3, 0.0},
    {"LB/GAL", D::kDensity, kLb / kGal, 0.0},
    {"KG/M3", D::kDensity, 1.0, 0.0},
    {"KG/L", D::kDensity, 1.0e3, 0.0},
    {"G/L", D::kDensity, 1.0, 0.0},
    {"G/CM3", D::kDensity, 1.0e3, 0.0},
    {"G/ML", D::kDensity, 1.0e3, 0.0},
    // Molar density (kmol/m3)
    {"LBMOL/FT3", D::kMolarDensity, kLb / kFt3, 0.0},
    {"KGMOL/M3", D::kMolarDensity, 1.0, 0.0},
    {"MOL/M3", D::kMolarDensity, 1.0e-3, 0.0},
    {"MOL/L", D::kMolarDensity, 1.0, 0.0},
    {"MOL/CM3", D::kMolarDensity, 1.0e3, 0.0},
    // Viscosity (Pa s)
    {"CPOISE", D::kViscosity, 1.0e-3, 0.0},
    {"POISE", D::kViscosity, 0.1, 0.0},
    {"PA-S", D::kViscosity, 1.0, 0.0},
    {"PA*S", D::kViscosity, 1.0, 0.0},
    {"MPA-S", D::kViscosity, 1.0e-3, 0.0},
    {"MPA*S", D::kViscosity, 1.0e-3, 0.0},
    {"KG/M/S", D::kViscosity, 1.0, 0.0},
    {"KG/M/H", D::kViscosity, 1.0 / kHour, 0.0},
    {"LB/FT/S", D::kViscosity, kLb / kFt, 0.0},
    {"LB/FT/H", D::kViscosity, kLb / kFt / kHour, 0.0},
    // Thermal conductivity (W/m/K)
    {"CAL/CM/S/DEG K", D::kConductivity, kCal / 0.01, 0.0},
    {"CAL/CM/S/DEG C", D::kConductivity, kCal / 0.01, 0.0},
    {"BTU/H/FT/DEG F", D::kConductivity, kBtu / kHour / kFt / kRankine, 0.0},
    {"BTU/H/FT/DEG R", D::kConductivity, kBtu / kHour / kFt / kRankine, 0.0},
    {"W/M/K", D::kConductivity, 1.0, 0.0},
    {"W/M/C", D::kConductivity, 1.0, 0.0},
    {"KW/M/K", D::kConductivity, 1.0e3, 0.0},
    {"KJ/H/M/K", D::kConductivity, 1.0e3 / kHour, 0.0},
    {"KJ/H/M/C", D::kConductivity, 1.0e3 / kHour, 0.0},
    {"KCAL/H/M/C", D::kConductivity, 1.0e3 * kCal / kHour, 0.0},
    // Heat capacity, mass basis (J/kg/K)
    {"CAL/G/DEG K", D::kHeatCapacity, kCal * 1.0e3, 0.0},
    {"CAL/G/DEG C", D::kHeatCapacity, kCal * 1.0e3, 0.0},
    {"BTU/LB/DEG F", D::kHeatCapacity, kBtu / kLb / kRankine, 0.0},
    {"BTU/LB/DEG R", D::kHeatCapacity, kBtu / kLb / kRankine, 0.0},
    {"KJ/KG/K", D::kHeatCapacity, 1.0e3, 0.0},
    {"KJ/KG/C", D::kHeatCapacity, 1.0e3, 0.0},
    {"J/KG/K", D::kHeatCapacity, 1.0, 0.0},
    {"J/G/K", D::kHeatCapacity, 1.0e3, 0.0},
    {"KCAL/KG/C", D::kHeatCapacity, 1.0e3 * kCal, 0.0},
    {"KCAL/KG/K", D::kHeatCapacity, 1.0e3 * kCal, 0.0},
    // Heat capacity, molar basis (J/kmol/K)
    {"BTU/LBMOL/DEG F", D::kMolarHeatCapacity, kBtu / kLb / kRankine, 0.0},
    {"BTU/LBMOL/DEG R", D::kMolarHeatCapacity, kBtu / kLb / kRankine, 0.0},
    {"KJ/KGMOL/K", D::kMolarHeatCapacity, 1.0e3, 0.0},
    {"KJ/KGMOL/C", D::kMolarHeatCapacity, 1.0e3, 0.0},
    {"J/KGMOL/K", D::kMolarHeatCapacity, 1.0, 0.0},
    {"J/MOL/K", D::kMolarHeatCapacity, 1.0e3, 0.0},
    {"CAL/MOL/K", D::kMolarHeatCapacity, kCal * 1.0e3, 0.0},
    {"CAL/MOL/C", D::kMolarHeatCapacity, kCal * 1.0e3, 0.0},
    {"KCAL/KGMOL/C", D::kMolarHeatCapacity, kCal * 1.0e3, 0.0},
    {"KCAL/KGMOL/K", D::kMolarHeatCapacity, kCal * 1.0e3, 0.0},
    // Surface tension (N/m)
    {"DYNES/CM", D::kSurfaceTension, 1.0e-3, 0.0},
    {"N/M", D::kSurfaceTension, 1.0, 0.0},
    {"MN/M", D::kSurfaceTension, 1.0e-3, 0.0},
    {"LBF/FT", D::kSurfaceTension, kLbf / kFt, 0.0},
    // UA: energy rate per degree of temperature difference (W/K)
    {"BTU/H/DEG F", D::kUA, kBtu / kHour / kRankine, 0.0},
    {"BTU/H/DEG R", D::kUA, kBtu / kHour / kRankine, 0.0},
    {"MBTU/H/DEG F", D::kUA, 1.0e3 * kBtu / kHour / kRankine, 0.0},
    {"MMBTU/H/DEG F", D::kUA, 1.0e6 * kBtu / kHour / kRankine, 0.0},
    {"W/K", D::kUA, 1.0, 0.0},
    {"W/C", D::kUA, 1.0, 0.0},
    {"KW/K", D::kUA, 1.0e3, 0.0},
    {"KW/C", D::kUA, 1.0e3, 0.0},
    {"KJ/H/K", D::kUA, 1.0e3 / kHour, 0.0},
    {"KJ/H/C", D::kUA, 1.0e3 / kHour, 0.0},
    {"KCAL/H/K", D::kUA, 1.0e3 * kCal / kHour, 0.0},
    {"KCAL/H/C", D::kUA, 1.0e3 * kCal / kHour, 0.0},
    // Specific energy (J/kg) and molar energy (J/kmol)
    {"BTU/LB", D::kSpecificEnergy, kBtu / kLb, 0.0},
    {"KJ/KG", D::kSpecificEnergy, 1.0e3, 0.0},
    {"J/KG", D::kSpecificEnergy, 1.0, 0.0},
    {"KCAL/KG", D::kSpecificEnergy, 1.0e3 * kCal, 0.0},
    {"CAL/G", D::kSpecificEnergy, 1.0e3 * kCal, 0.0},
    {"BTU/LBMOL", D::kMolarEnergy, kBtu / kLb, 0.0},
    {"KJ/KGMOL", D::kMolarEnergy, 1.0e3, 0.0},
    {"J/MOL", D::kMolarEnergy, 1.0e3, 0.0},
    {"KCAL/KGMOL", D::kMolarEnergy, 1.0e3 * kCal, 0.0},
    {"CAL/MOL", D::kMolarEnergy, 1.0e3 * kCal, 0.0},
    // Length, area, volume, mass, time
    {"FT", D::kLength, kFt, 0.0},
    {"IN", D::kLength, kIn, 0.0},
    {"M", D::kLength, 1.0, 0.0},
    {"CM", D::kLength, 0.01, 0.0},
    {"MM", D::kLength, 0.001, 0.0},
    {"FT2", D::kArea, kFt * kFt, 0.0},
    {"IN2", D::kArea, kIn * kIn, 0.0},
    {"M2", D::kArea, 1.0, 0.0},
    {"FT3", D::kVolume, kFt3, 0.0},
    {"GAL", D::kVolume, kGal, 0.0},
    {"BBL", D::kVolume, kBbl, 0.0},
    {"M3", D::kVolume, 1.0, 0.0},
    {"L", D::kVolume, 1.0e-3, 0.0},
    {"LB", D::kMass, kLb, 0.0},
    {"KG", D::kMass, 1.0, 0.0},
    {"G", D::kMass, 1.0e-3, 0.0},
    {"S", D::kTime, 1.0, 0.0},
    {"MIN", D::kTime, 60.0, 0.0},
    {"H", D::kTime, kHour, 0.0},
    {"D", D::kTime, kDay, 0.0},
};

// One spelling for each part of a name between "/".
const std::unordered_map<std::string_view, std::string_view>& part_aliases() {
  // Keys are compared after upper-casing and blank collapsing, so a key in lower case or with a
  // double blank would never match. Each part is replaced once only, so a value here must already
  // be the final spelling and not itself a key that needs another step. The views refer to string
  // literals, which outlive the map.
  static const std::unordered_map<std::string_view, std::string_view> aliases = {
      {"DEG F", "F"},     {"DEGF", "F"},       {"DEG C", "C"},      {"DEGC", "C"},
      {"DEG K", "K"},     {"DEGK", "K"},       {"DEG R", "R"},      {"DEGR", "R"},
      {"HR", "H"},        {"HRS", "H"},        {"SEC", "S"},        {"DAY", "D"},
      {"LBS", "LB"},      {"GM", "G"},          {"CC", "CM3"},
      {"CF", "FT3"},      {"CU FT", "FT3"},    {"CUFT", "FT3"},     {"M^3", "M3"},
      {"FT^3", "FT3"},    {"CM^3", "CM3"},     {"KMOL", "KGMOL"},
      {"KG MOL", "KGMOL"}, {"KG-MOL", "KGMOL"}, {"KGMOLE", "KGMOL"}, {"LB MOL", "LBMOL"},
      {"LB-MOL", "LBMOL"}, {"LBMOLE", "LBMOL"}, {"LB-MOLE", "LBMOL"}, {"GMOL", "MOL"},
      {"GMOLE", "MOL"},   {"MOLE", "MOL"},     {"G-MOL", "MOL"},    {"DYNES", "DYNE"},
      {"CP", "CPOISE"},   {"CENTIPOISE", "CPOISE"}, {"LITER", "L"}, {"LITRE", "L"},
      {"TONNE", "T"},
  };
  return aliases;
}

// Built on the first call; the language makes that initialisation happen once even when threads
// race for it. Later calls only read the map, so they need no lock.
const std::unordered_map<std::string, Unit>& registry() {
  static const std::unordered_map<std::string, Unit> units = [] {
    std::unordered_map<std::string, Unit> table;
    for (const Definition& d : kDefinitions) {
      // The names go through the same normalisation as look-ups do, so "DEG F" is stored as "F"
      // and "CAL/G/DEG K" as "CAL/G/K". Where two rows end in one spelling, emplace keeps the
      // first: "TONNE/H" becomes "T/H", which is already present, so rows that meet like this must
      // agree in factor and offset.
      table.emplace(normalise_unit_name(d.name), Unit{d.dimension, d.factor, d.offset});
    }
    return table;
  }();
  return units;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exponent n when `ratio` is 10^n up to the round-off of the factors it
// is made of, and 10^n is exact; nullopt otherwise.
std::optional<int> power_of_ten_exponent(double ratio) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // ratios, before the logarithm is taken.
  if (!(ratio > 0.0) || !std::isfinite(ratio)) return std::nullopt;
  const double exponent = std::round(std::log10(ratio));
  // Keeps the index below inside the table, whose last entry is 1e22.
  if (std::fabs(exponent) > 22.0) return std::nullopt;
  const int n = static_cast<int>(exponent);
  const double power = kExactPowersOfTen[std::abs(n)];
  const double exact_ratio = n >= 0 ? power : 1.0 / power;
  // Rounding the logarithm finds a nearby power for any ratio, so the ratio must still be checked
  // against it. For 1.8 the logarithm 0.255 rounds to 0, and 1.8 / 1 - 1 = 0.8 is refused; MMBTU/H
  // over BTU/H differs from 1e6 by round-off at most and gives 6. Equal factors give 0, which
  // counts as a power too.
  if (std::fabs(ratio / exact_ratio - 1.0) > 1e-12) return std::nullopt;
  return n;
}

// `value` rounded to 15 significant digits, the most a double keeps through a
// decimal text, so that no round-off of a conversion shows in its digits.
double round_to_15_digits(double value) {
  if (!std::isfinite(value) || value == 0.0) return value;
  // Room to spare: a sign, 15 digits, the point and an exponent such as e-308 take 22 characters.
  char text[32];
  // One digit before the point and 14 after it make the 15. 0.30000000000000004 is written as
  // 3.00000000000000e-01 and read back as 0.3.
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  double rounded = value;
  // When the text can't be read back as a double, for instance because rounding up passed the
  // largest one, from_chars leaves its target alone and the unrounded value is returned.
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

}  // namespace

// Works in two passes, since the aliases can match only once case and blanks are settled: " deg  f
// / hr" becomes "DEG F/HR" and then "F/H". Names that are in no table are normalised as well, and
// an empty name stays empty.
std::string normalise_unit_name(std::string_view name) {
  // Upper case, blanks collapsed, no blanks at the ends or around "/".
  std::string compact;
  compact.reserve(name.size());
  // A blank is held back until the next character shows whether it matters. One at the end is
  // therefore never written, and a run of them counts as one.
  bool pending_blank = false;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      pending_blank = true;
      continue;
    }
    if (pending_blank && !compact.empty() && compact.back() != '/' && c != '/') compact += ' ';
    pending_blank = false;
    // Only ASCII letters change, whatever the locale; other bytes pass through as they are.
    compact += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // One spelling per part.
  std::string normal;
  normal.reserve(compact.size());
  std::size_t start = 0;
  // Runs once more than there are slashes, so the last part, or the only one, is handled before
  // the break. Empty parts are kept: "KG//H" keeps both slashes.
  while (true) {
    std::size_t end = compact.find('/', start);
    // The view points into `compact`, which must not change while this loop runs.
    std::string_view part = std::string_view(compact).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    auto alias = part_aliases().find(part);
    normal += alias == part_aliases().end() ? part : alias->second;
    if (end == std::string::npos) break;
    normal += '/';
    start = end + 1;
  }
  return normal;
}

// Null means the unit is unknown. Otherwise the pointer leads into the registry and stays valid
// for the rest of the program, which is what lets resolved pairs hold on to it.
const Unit* find_unit(std::string_view name) {
  auto it = registry().find(normalise_unit_name(name));
  return it == registry().end() ? nullptr : &it->second;
}

// The result is never null and is a literal, so callers can put it straight into a message. There
// is no default case, which lets compilers that check switches over enumerations point out a
// dimension added without a name.
const char* dimension_name(Dimension dimension) {
  switch (dimension) {
    case D::kPressure: return "pressure";
    case D::kTemperature: return "temperature";
    case D::kMassFlow: return "mass flow";
    case D::kMolarFlow: return "molar flow";
    case D::kVolumeFlow: return "volume flow";
    case D::kEnergyRate: return "energy rate";
    case D::kEnergy: return "energy";
    case D::kDensity: return "density";
    case D::kMolarDensity: return "molar density";
    case D::kViscosity: return "viscosity";
    case D::kConductivity: return "thermal conductivity";
    case D::kHeatCapacity: return "heat capacity";
    case D::kMolarHeatCapacity: return "molar heat capacity";
    case D::kSurfaceTension: return "surface tension";
    case D::kUA: return "UA";
    case D::kSpecificEnergy: return "specific energy";
    case D::kMolarEnergy: return "molar energy";
    case D::kLength: return "length";
    case D::kArea: return "area";
    case D::kVolume: return "volume";
    case D::kMass: return "mass";
    case D::kTime: return "time";
  }
  // Reached only by a value that matches none of the cases.
  return "unknown";
}

namespace {

// Two unit names as a conversion needs them: whether they are the same unit,
// their units, and the power of ten between two known units of one
// dimension whose factors differ by one.
struct UnitPair {
  // An untouched place holds two empty names, which would otherwise pass for a match when both
  // requested names are empty.
  bool filled = false;   // false: no pair yet
  // Owned copies, as a kept pair outlives the caller's text. They hold the spelling as given, so
  // "psia" and "PSIA" are resolved separately.
  std::string from, to;  // as given
  bool same = false;
  // Null for an unknown unit, and also when `same` is set, since the look-up is then skipped.
  const Unit* from_unit = nullptr;
  const Unit* to_unit = nullptr;
  // Exponent of the source factor over the target factor: 6 from MMBTU/H to BTU/H, -6 the other
  // way.
  std::optional<int> power_of_ten;
};

UnitPair resolve(std::string_view from, std::string_view to) {
  UnitPair pair;
  pair.filled = true;
  pair.from = from;
  pair.to = to;
  // Compares spellings, not table entries, so two spellings of a unit that isn't in the table
  // still count as the same and convert without complaint.
  pair.same = normalise_unit_name(from) == normalise_unit_name(to);
  if (pair.same) return pair;
  pair.from_unit = find_unit(from);
  pair.to_unit = find_unit(to);
  // Without the dimension test, unrelated units whose factors happen to be a power of ten apart
  // would look convertible.
  if (pair.from_unit != nullptr && pair.to_unit != nullptr && pair.from_unit->dimension == pair.to_unit->dimension) {
    pair.power_of_ten = power_of_ten_exponent(pair.from_unit->factor / pair.to_unit->factor);
  }
  return pair;
}

// The pair of those names: a library converts between the same few dozen
// names again and again, so resolved pairs are kept, per thread, each in
// the place its names hash to.
const UnitPair& unit_pair(std::string_view from, std::string_view to) {
  constexpr std::size_t kKept = 64;
  // Being per thread, the places need no lock. A returned reference holds only until this thread
  // asks for another pair that falls in the same place, so it must be used at once and not stored.
  thread_local std::array<UnitPair, kKept> kept;
  // Multiplying just one of the two hashes makes the order of the names count, so that a
  // conversion and its reverse don't share a place by design. The shift below brings higher bits
  // into the few that choose the place.
  const std::uint64_t hash = hash_text(from) * 0x9E3779B97F4A7C15ULL + hash_text(to);
  UnitPair& pair = kept[(hash ^ (hash >> 29)) % kKept];
  // Different pairs can fall in one place, so both names are compared in full; a newcomer simply
  // replaces what was there.
  if (!pair.filled || pair.from != from || pair.to != to) pair = resolve(from, to);
  return pair;
}

}  // namespace

// Gives nullopt when a unit is unknown or the dimensions differ, and then describes the cause in
// `problem` if that isn't null. For 100 DEG C to DEG F, the offset gives 373.15, scaling by 1 /
// (5/9) gives 671.67, and taking off 459.67 leaves 212.
std::optional<double> convert_units(double value, std::string_view from, std::string_view to,
                                    std::string* problem) {
  if (from == to) return value;  // the same name, no need to resolve it
  const UnitPair& pair = unit_pair(from, to);
  // Has to come before the null checks: a pair with equal names carries no units and would be
  // reported as unknown. The value is returned as it came, without rounding.
  if (pair.same) return value;
  const Unit* from_unit = pair.from_unit;
  const Unit* to_unit = pair.to_unit;
  // Returns nullopt whether or not the text is wanted, so each failing check can end with it; the
  // text is built only when there is somewhere to put it.
  auto explain = [&](const std::string& why) {
    if (problem != nullptr) {
      *problem = "Units \"" + std::string(from) + "\" to \"" + std::string(to) + "\": " + why +
                 "; the value " + compiler_float_to_string(value) + " is left unchanged.";
    }
    return std::nullopt;
  };
  // The source is tested first, so when both names are unknown only that one is reported.
  if (from_unit == nullptr) return explain("unknown unit \"" + std::string(from) + "\"");
  if (to_unit == nullptr) return explain("unknown unit \"" + std::string(to) + "\"");
  // Mass and molar units don't mix: LB/H to LBMOL/H is refused although the two factors are the
  // same number.
  if (from_unit->dimension != to_unit->dimension) {
    return explain(std::string("different dimensions (") + dimension_name(from_unit->dimension) +
                   ", " + dimension_name(to_unit->dimension) + ")");
  }
  // Units whose factors differ by a power of ten (MMBTU/H and BTU/H, KW and W)
  // convert by that exact power, so that -14.5 MMBTU/H is -14500000 BTU/H and
  // back; the others through the SI unit.
  const double shifted = value + from_unit->offset;
  double converted = 0.0;
  if (const std::optional<int> n = pair.power_of_ten) {
    const double power = kExactPowersOfTen[std::abs(*n)];
    // A negative exponent divides by the exact power, because 0.001 has no exact double while 1000
    // has. 2500 W to KW has n = -3 and gives 2500 / 1000 = 2.5.
    converted = *n >= 0 ? shifted * power : shifted / power;
  } else {
    converted = shifted * from_unit->factor / to_unit->factor;
  }
  // The target's offset is in the target unit, so it comes off after scaling. Rounding is last, so
  // that it also covers the round-off of this subtraction.
  return round_to_15_digits(converted - to_unit->offset);
}

}  // namespace tw::standin

// ---- Host units service -----------------------------------------------------------

void units_open() {}
// Nothing to release: the tables are static and don't depend on the service being opened.
void units_close() {}

// Returns 1 when `out` holds the converted value and 0 otherwise. Without an `out` it stops at
// once and records no warning.
int units_adjust(std::string_view from_unit, std::string_view to_unit, double value, double* out) {
  if (out == nullptr) return 0;
  std::string problem;
  std::optional<double> converted = tw::standin::convert_units(value, from_unit, to_unit, &problem);
  if (!converted) {
    *out = value;
    // With no current session the warning is dropped, but the caller still gets its own value back
    // and the 0.
    if (tw::standin::Session* session = tw::standin::current_session()) {
      session->record_warning(std::move(problem));
    }
    return 0;
  }
  *out = *converted;
  return 1;
}

// 1 for a session whose settings are metric; 0 for any other, and also when there is no session.
int units_get_unit_type() {
  tw::standin::Session* session = tw::standin::current_session();
  return session != nullptr && session->settings().metric ? 1 : 0;
}
