/*
 * Follows a chain from the tower to the phase's properties object, from its slot to a table name,
 * and from that table in the simulator database to the stage's text. A break before the table
 * gives -1.0, a missing stage 0.0.
 */
#include "column/tray_properties.h"

#include <string>

#include "common/stage_numbers.h"
#include "common/call_context.h"

namespace tw {

namespace {

constexpr double kMissing = -1.0;

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

double get_tray_property(const CvkValueObject& tower, std::string_view property,
                         std::string_view phase, std::string_view stage, std::string& units) {
  if (!tower.IsValid() || property.empty() || phase.empty() || stage.empty()) return kMissing;

  // Tower "T-101" with phase "liquid" gives "T-101 - LIQUID TRAY PROPERTIES".
  std::string object_name = tower.ObjectName() + " - " + upper_case(phase) + " TRAY PROPERTIES";
  CvkGenericObject properties = open_beside(tower, object_name);
  if (!properties.IsValid()) return kMissing;

  std::string property_units;
  if (!properties.GetValue(std::string(property) + " UNITS", property_units)) property_units.clear();
  // Set before the table is looked for, so a later -1.0 can still come with units; the earlier
  // returns leave the caller's text alone.
  units = property_units;

  std::string table;
  if (!properties.GetValue(property, table)) return kMissing;

  // Declared before the guard, which refers to it and must be destroyed first.
  CvkODB database(tower.UserInstance(), tower.Fn(), 0);
  if (!database.IsValid()) return kMissing;
  // Closed on every way out, also when it was open before.
  const DatabaseOpen open(database, DatabaseOpen::Close::kWhenOpen);
  if (!database.ObjectExists(table)) return kMissing;

  // The table's slots are named by stage key: read the one slot directly.
  std::string value;
  if (!database.GetValue(table, stage, value, 0)) return 0.0;
  return stage_number(value);
}

}  // namespace tw
