// Simulator type 5 counts a column's stages without condenser and reboiler,
// reports the reflux and reboiler returns among the inlet streams and leaves
// side draws among the exits. The column steps expect the condenser and
// reboiler counted, returns kept apart from the feeds and draws in "Draw".
#include <cstddef>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "drivers/fixup_lists.h"
#include "drivers/simulator_fixups.h"

namespace tw {

namespace {

// The simulator's own stage count, kept apart so that every run counts the
// condenser and reboiler onto the same number.
constexpr const char* kSimulatorStageCount = "SRI NUMBER OF STAGES";

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

double number_or_zero(const CvkValueObject& block, std::string_view slot) {
  double value = 0.0;
  if (!block.GetValue(slot, value)) value = 0.0;
  return value;
}

void count_condenser_and_reboiler(CvkValueObject& block) {
  double simulator_count = 0.0;
  if (!block.GetValue(kSimulatorStageCount, simulator_count)) {
    simulator_count = number_or_zero(block, "NUMBER OF STAGES");
    block.SetValue(kSimulatorStageCount, simulator_count, "");
  }
  double stages = simulator_count;
  if (number_or_zero(block, "Condenser duty") != 0.0) stages += 1.0;
  if (number_or_zero(block, "Reboiler duty") != 0.0) stages += 1.0;
  block.SetValue("NUMBER OF STAGES", stages, "");
}

// Takes the reflux and reboiler returns out of the inlets and their stages.
// The two lists are written back only when a return was among them; with
// every inlet a return they end empty.
void remove_returns_from_inlets(CvkValueObject& block) {
  std::vector<std::string> returns = slot_list(block, "Reflux");
  append(returns, slot_list(block, "Bottoms Return"));
  std::vector<std::string> inlets = slot_list(block, "Inlet stream");
  std::vector<std::string> inlet_stages = slot_list(block, "Inlet Stream Stage");
  CvkSlot stages_slot;
  const bool has_stages = block.GetValueWithInheritance("Inlet Stream Stage", stages_slot);

  bool removed = false;
  for (std::size_t i = inlets.size(); i-- > 0;) {
    if (!list_names(returns, inlets[i])) continue;
    inlets.erase(inlets.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < inlet_stages.size()) {
      inlet_stages.erase(inlet_stages.begin() + static_cast<std::ptrdiff_t>(i));
    }
    removed = true;
  }
  if (!removed) return;
  block.DeleteSlots("Inlet stream");
  block.SetValue("Inlet stream", CStrList(inlets), 0);
  if (has_stages) {
    block.DeleteSlots("Inlet Stream Stage");
    block.SetValue("Inlet Stream Stage", CStrList(inlet_stages), 0);
  }
}

// Every exit that is neither the overhead nor the bottoms exit is a draw;
// one already listed is not listed again.
void add_side_exits_to_draws(CvkValueObject& block) {
  std::vector<std::string> products = slot_list(block, "Overhead Exit");
  append(products, slot_list(block, "Bottoms Exit"));
  std::vector<std::string> draws = slot_list(block, "DRAW");
  for (const std::string& exit : slot_list(block, "Exit stream")) {
    if (exit.empty() || list_names(products, exit) || list_names(draws, exit)) continue;
    draws.push_back(exit);
  }
  block.DeleteSlots("Draw");
  block.SetValue("Draw", CStrList(draws), 0);
}

}  // namespace

void fix_column_type5(std::string_view block) {
  CvkGenericObject column = open_by_name(block);
  if (!column.IsValid()) return;
  count_condenser_and_reboiler(column);
  remove_returns_from_inlets(column);
  add_side_exits_to_draws(column);
  column.Commit();
}

}  // namespace tw
