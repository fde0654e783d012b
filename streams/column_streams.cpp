/*
 * Attaches a column's own streams to the block's slots, either by handing on a product stream or
 * by making a new one from stage conditions. The overhead and bottoms entry points differ only in
 * their slot names and meet in one helper, which falls back on make_column_stream. There the order
 * matters: the conditions are read, the port stream is created, its name is read back from the
 * slot, and only then are its properties written under that name. An index that is passed in is
 * told of each change along the way, so that later estimates do not rest on old readings.
 */
#include "streams/column_streams.h"

#include "common/slot_units.h"
#include "streams/stage_conditions.h"
#include "common/call_context.h"
#include "streams/port_stream_index.h"
#include "streams/port_streams.h"
#include "common/slot_text.h"
#include "streams/column_stream_properties.h"
#include "streams/stream_properties.h"
#include "column/stage_profiles.h"

namespace tw {
namespace {

// A column without a condenser (or reboiler) passes its product stream on as
// its exit stream; otherwise the exit stream is made from the stage profiles.
void take_over_or_make_exit(CvkValueObject& block, std::string_view product_slot,
                            std::string_view exit_label, std::string_view stage, double duty,
                            PortStreamIndex* block_streams) {
  bool taken_over = false;
  // Only a duty of exactly 0 counts as having no condenser or reboiler. A duty of 0.001 already
  // leads to a new stream, and so does a zero duty when the product slot gives no name.
  if (duty == 0.0) {
    std::string product;
    CStrList entries;
    first_slot_entry(block, product_slot, product, entries);
    if (!product.empty()) {
      taken_over = block.SetValue(exit_label, product, 0) != 0;
      block.DeleteSlots(product_slot);
      // This comes after the deletion because the index reads the slot again from the store when
      // told; told earlier, it would keep the product that has just moved.
      if (block_streams != nullptr) block_streams->product_list_changed(product_slot);
    }
  }
  if (!taken_over) make_column_stream(block.ObjectName(), exit_label, stage, block_streams);
}

}  // namespace

void make_overhead_exit(CvkValueObject& block, std::string_view overhead_stage,
                        double condenser_duty) {
  make_overhead_exit(block, overhead_stage, condenser_duty, nullptr);
}

void make_overhead_exit(CvkValueObject& block, std::string_view overhead_stage,
                        double condenser_duty, PortStreamIndex* block_streams) {
  take_over_or_make_exit(block, "Overhead Vapor product", "Overhead Exit", overhead_stage,
                         condenser_duty, block_streams);
}

void make_bottoms_exit(CvkValueObject& block, std::string_view reboiler_inlet_stage,
                       double reboiler_duty) {
  make_bottoms_exit(block, reboiler_inlet_stage, reboiler_duty, nullptr);
}

void make_bottoms_exit(CvkValueObject& block, std::string_view reboiler_inlet_stage,
                       double reboiler_duty, PortStreamIndex* block_streams) {
  take_over_or_make_exit(block, "BOTTOMS PRODUCT", "Bottoms Exit", reboiler_inlet_stage,
                         reboiler_duty, block_streams);
}

void first_slot_entry(const CvkValueObject& object, std::string_view slot, std::string& out,
                      CStrList& list) {
  CvkSlot value;
  if (!object.GetValueWithInheritance(slot, value)) return;
  if (value.IsText()) {
    // The piece after the last line break is added below the loop, so "A\nB" gives A and B, "A\n"
    // gives A and an empty entry, and an empty text gives one empty entry.
    std::string_view text = value.GetText();
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n')) {
      list.Add(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
    list.Add(text);
  } else if (value.IsNumber()) {
    list.Add(integer_text(value.GetNumber()));
  } else if (value.IsList()) {
    list = CStrList(value.GetList());
  }
  if (!list.IsEmpty()) out = list[0];
}

void add_column_feeds(std::string_view block) {
  list_to_numbered_slots(block, "Inlet Stream", "Feed");
}

void make_column_stream(std::string_view block, std::string_view stream_label,
                        std::string_view stage, PortStreamIndex* block_streams) {
  StreamConditions conditions;
  read_stage_stream_conditions(block, stage, conditions, stream_label, block_streams);

  if (CvkString(stream_label).Compare("Reflux", 1) == 0) {
    // The column's reported reflux rate stands above the stage profile's flow.
    CvkGenericObject column = open_by_name(block);
    double reflux_rate = 0.0;
    std::string units;
    // Without a readable rate, the liquid flow from the stage conditions stays in place. The rate
    // is converted from the slot's own units, because the conditions hold molar flow in LBMOL/H.
    if (column.IsValid() && column.GetValue("Reflux Rate", reflux_rate, units)) {
      conditions.liquid_molar_flow = convert_slot_units(reflux_rate, units, "LBMOL/H");
    }
  }

  create_port_stream(block, stream_label);

  CvkGenericObject column = open_by_name(block);
  if (!column.IsValid()) return;
  std::string stream;
  // The slot shows whether a stream was made: without a name in it there is nothing to write
  // properties to, and the function ends.
  if (!column.GetValue(stream_label, stream)) return;
  // The stream is new (or made again): the index reads it afresh, also
  // for the estimates its properties take.
  if (block_streams != nullptr) block_streams->stream_written(stream);
  write_column_stream_properties(block, stream, stream_label, conditions, stage, block_streams);
  // Writing the properties may have made the index read the stream while it was still incomplete.
  // Dropping that reading again makes the next estimate see the finished values.
  if (block_streams != nullptr) block_streams->stream_written(stream);
  // A thermosiphon reboiler's stages take their conditions from the reboiler.
  std::string stage_key;
  if (strip_thermosiphon_label(stage, stage_key) == 0) {
    note_stage_not_in_profiles(block, stage, stream);
  }
}

}  // namespace tw
