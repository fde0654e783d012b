// What differs between the objects of two reports: per object, the slots
// added, changed (old and new value, with units) and removed, the attributes
// (@display_name, @inherits) counted as slots. Objects come in the order of
// the second report, then those only the first one has; slots likewise.
// The report's settings and run entries are not compared.
//
//   std::vector<ObjectDiff> d = diff_reports(*before, *after);
//   std::fputs(diff_text(d).c_str(), stdout);   // empty when nothing differs
#pragma once

#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

struct SlotDiff {
  enum class Change { kAdded, kChanged, kRemoved };
  Change change = Change::kChanged;
  std::string slot;
  std::string before;  // the value as printed; empty when added
  std::string after;   // empty when removed
};

struct ObjectDiff {
  enum class Presence { kBoth, kAdded, kRemoved };
  std::string object;
  bool project_stream = false;
  Presence presence = Presence::kBoth;
  std::vector<SlotDiff> slots;
};

std::vector<ObjectDiff> diff_reports(const standin::Session& before, const standin::Session& after);

// One line per object that differs, then one indented line per slot:
//   T-101
//     + Condenser duty: 12760000 BTU/H
//     ~ Reflux Rate: 1000 LBMOL/H → 1100 LBMOL/H
//     - NOTE: "old"
//   + T-101-Reflux (new object)
//   - V-9 (removed object)
std::string diff_text(const std::vector<ObjectDiff>& diffs);

}  // namespace tw::cli
