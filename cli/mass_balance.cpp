#include "cli/mass_balance.h"

#include <cmath>
#include <optional>
#include <vector>

#include "cli/number_display.h"
#include "cli/slot_format.h"
#include "cli/slot_reading.h"

namespace tw::cli {
namespace {

// Adds the mass flows of the streams of one list to `sum`; false (and
// `missing` set) when one is not there.
bool add_flows(const standin::Session& session, const CvkObjectData& block, const char* list,
               const std::unordered_set<std::string>& leave_out, MassBalance& balance,
               double& sum, std::size_t& count) {
  std::unordered_set<std::string> seen;
  for (const std::string& name : entries_of(block, list)) {
    if (leave_out.count(name) != 0 || !seen.insert(name).second) continue;
    std::shared_ptr<CvkObjectData> stream = find_stream(session, name);
    if (stream == nullptr) {
      balance.missing = "the stream " + in_quotes(name) + " of " + in_quotes(list) + " is not in the report";
      return false;
    }
    std::string problem;
    const std::optional<double> flow = number_in(*stream, "TOTAL MASS FLOW", balance.units, &problem);
    if (!flow) {
      balance.missing = problem.empty() ? "no \"TOTAL MASS FLOW\" of " + name : problem;
      return false;
    }
    sum += *flow;
    ++count;
  }
  if (count == 0) {
    balance.missing = "no streams in " + in_quotes(list);
    return false;
  }
  return true;
}

}  // namespace

double MassBalance::percent() const {
  if (inlet == 0.0) return exit == 0.0 ? 0.0 : 100.0;
  return (exit - inlet) / inlet * 100.0;
}

bool MassBalance::off() const { return known() && std::fabs(percent()) > kMassBalanceTolerance; }

MassBalance mass_balance(const standin::Session& session, const std::string& block_name,
                         const std::unordered_set<std::string>& leave_out) {
  MassBalance balance;
  balance.units = session.settings().metric ? "KG/H" : "LB/H";
  std::shared_ptr<CvkObjectData> block = session.find(block_name);
  if (block == nullptr) {
    balance.missing = "the block is not in the report";
    return balance;
  }
  if (add_flows(session, *block, "Inlet Stream", leave_out, balance, balance.inlet, balance.inlet_streams)) {
    add_flows(session, *block, "Exit Stream", leave_out, balance, balance.exit, balance.exit_streams);
  }
  return balance;
}

std::string mass_balance_text(const MassBalance& balance) {
  if (!balance.known()) return "no mass balance: " + balance.missing;
  return "mass in " + display_number(balance.inlet) + " " + balance.units + ", out " +
         display_number(balance.exit) + " " + balance.units + " (" + percent_text(balance.percent()) + ")";
}

std::string mass_balance_warning(const MassBalance& balance) {
  return "mass balance off by " + percent_text(balance.percent()) + ": inlet streams " +
         display_number(balance.inlet) + " " + balance.units + ", exit streams " +
         display_number(balance.exit) + " " + balance.units;
}

}  // namespace tw::cli
