// Values of a simulator type 3 tower that its side equipment (side strippers,
// pumparounds, side exchangers, water draws) takes at a stage: the units the
// stage profiles are reported in, the main column's stage count, stage
// temperatures and pressures in the internal units, and the tray properties
// of a phase with the estimates that stand in for them.
//
// Reads only, apart from the one warning of `main_column_stage_count`.
// Missing profile values read as 0; missing tray properties fall back to the
// tower's heaviest product molecular weight and the stream-based density
// estimates.
//
//   CvkGenericObject tower = open_in_case_file("T-301");
//   const Type3StageUnits units = read_type3_stage_units(tower);
//   double t = stage_temperature_f(tower, "12", units);   // DEG F
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// A stage key of the type 3 results: the slot (read with inheritance) as
// `slot_to_text` makes it; empty when the slot is missing.
std::string stage_key_of(const CvkValueObject& object, std::string_view slot);

// The tower's "stage pressure units", "stage temperature units", "stage flow
// rate units" and "STAGE DUTY UNITS" (with inheritance); each missing or
// empty one takes its default.
struct Type3StageUnits {
  std::string pressure = "PSIA";
  std::string temperature = "DEG F";
  std::string flow = "LB/H";
  std::string duty = "MMBTU/H";
};
Type3StageUnits read_type3_stage_units(const CvkValueObject& tower);

// The tower's "NUMBER OF STAGES" (with inheritance), the one reading of the
// count for the side-stripper numbering and for placing streams at stages;
// nullopt when it cannot be read.
std::optional<int> read_main_column_stage_count(const CvkValueObject& tower);
// The same; when it cannot be read, shows "WARNING! Could not determine
// number of stages for tower %s." and gives 0, so that every stage counts as
// a side-stripper stage.
int main_column_stage_count(const CvkValueObject& tower);

// "STAGE TEMPERATURE" in "DEG F" and "STAGE PRESSURE" in "PSIA" at `stage`.
double stage_temperature_f(const CvkValueObject& tower, std::string_view stage,
                           const Type3StageUnits& units);
double stage_pressure_psia(const CvkValueObject& tower, std::string_view stage,
                           const Type3StageUnits& units);

// "STAGE AVG MOL WT" of `phase` ("liquid" or "vapor") at `stage`; when it is
// 0 or less, the heaviest molecular weight of the tower's products.
double tray_molecular_weight(const CvkValueObject& tower, std::string_view phase,
                             std::string_view stage);
// "STAGE ACT. DENSITY" of `phase` at `stage` in "PCF"; 0 or less when the
// tray properties give none (the caller's estimate then stands in).
double tray_density_pcf(const CvkValueObject& tower, std::string_view phase,
                        std::string_view stage);
// The liquid's density at `stage`: the tray property, else the tower's
// stream-based liquid density estimate.
double liquid_density_pcf(const CvkValueObject& tower, std::string_view stage);

}  // namespace tw
