// Side strippers that simulator types 4 and 6 report as blocks of their own,
// tied to their main column: the stripper's draw from and return to the main
// column, and which of its streams are its overhead and bottoms exits.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "common/slot_text.h"
#include "common/stage_numbers.h"
#include "drivers/fixup_lists.h"
#include "drivers/simulator_fixups.h"
#include "host/services.h"
#include "streams/port_streams.h"
#include "streams/stripper_streams.h"

namespace tw {

namespace {

// The main column the stripper names in "units cross reference name", or
// nothing when the stripper, the name or the main column is missing.
std::optional<CvkGenericObject> open_main_column(const CvkValueObject& stripper) {
  std::string main_name;
  if (!stripper.GetValueWithInheritance("units cross reference name", main_name) ||
      main_name.empty()) {
    return std::nullopt;
  }
  CvkGenericObject main_column = open_by_name(main_name);
  if (!main_column.IsValid()) return std::nullopt;
  return main_column;
}

std::string item_or_empty(const std::vector<std::string>& list, std::size_t position) {
  return position < list.size() ? list[position] : std::string();
}

}  // namespace

FixedExits fix_stripper_type4(std::string_view block) {
  FixedExits fixed;
  CvkGenericObject stripper = open_by_name(block);
  std::optional<CvkGenericObject> main_column = open_main_column(stripper);
  if (!main_column) return fixed;

  const StripperEntry entry = find_stripper_entry(stripper_number_from_name(block), *main_column);
  if (!entry.stream.empty()) fixed.bottoms = stripper.SetValue("Bottoms Exit", entry.stream, 0) != 0;
  // A stage the main column does not report gives no stream: one made at it
  // would carry no conditions at all. The tables may list a stage as a plain
  // number ("4"); the main column's profiles know it as "4.".
  if (!entry.draw_stage.empty()) {
    make_stripper_draw_stream(stripper, *main_column, point_stage_key(entry.draw_stage));
  }
  if (!entry.return_stage.empty()) {
    fixed.overhead =
        make_stripper_return_stream(stripper, *main_column, point_stage_key(entry.return_stage));
  }
  return fixed;
}

std::string stripper_number_from_name(std::string_view block) {
  const std::size_t dash = block.rfind('-');
  std::string_view number = dash == std::string_view::npos ? block : block.substr(dash + 1);
  while (number.size() > 1 && number.back() == '.') number.remove_suffix(1);
  return std::string(number);
}

StripperEntry find_stripper_entry(std::string_view stripper_number,
                                  const CvkValueObject& main_column) {
  StripperEntry entry;
  double number = 0.0;
  // A stripper whose name ends in no number has no entry.
  if (convert_todouble(stripper_number, number) != 0) return entry;

  const std::vector<std::string> numbers = slot_list(main_column, "STRIPPERS NUMBER");
  const std::vector<std::string> draw_stages = slot_list(main_column, "STRIPPERS DRAW STAGE");
  const std::vector<std::string> return_stages = slot_list(main_column, "STRIPPERS RETURN STAGE");
  const std::vector<std::string> streams = slot_list(main_column, "STRIPPERS STREAM");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    double listed = 0.0;
    if (convert_todouble(numbers[i], listed) != 0 || listed != number) continue;
    entry.stream = item_or_empty(streams, i);
    entry.draw_stage = item_or_empty(draw_stages, i);
    entry.return_stage = item_or_empty(return_stages, i);
    break;
  }
  return entry;
}

FixedExits fix_stripper_type6(std::string_view block) {
  FixedExits fixed;
  CvkGenericObject stripper = open_by_name(block);
  std::optional<CvkGenericObject> main_column = open_main_column(stripper);
  if (!main_column) return fixed;

  const std::vector<std::string> main_inlets = slot_list(*main_column, "Inlet stream");
  const std::vector<std::string> main_exits = slot_list(*main_column, "Exit stream");

  // The stripper's feed is the first of its inlets that leaves the main column.
  for (const std::string& inlet : slot_list(stripper, "Inlet stream")) {
    if (!list_names(main_exits, inlet)) continue;
    add_to_list_slot_once(*main_column, "Draw", inlet);
    main_column->Commit();
    break;
  }

  // An exit that feeds the main column is the stripper's vapour return; any
  // other is its bottoms. A later stream takes the slot from an earlier one.
  for (const std::string& exit : slot_list(stripper, "Exit stream")) {
    if (exit.empty()) continue;
    if (list_names(main_inlets, exit)) {
      fixed.overhead = stripper.SetValue("Overhead Exit", exit, 0) != 0 || fixed.overhead;
      stripper.Commit();
    } else {
      fixed.bottoms = stripper.SetValue("Bottoms Exit", exit, 0) != 0 || fixed.bottoms;
    }
  }
  return fixed;
}

}  // namespace tw
