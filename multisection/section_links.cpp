#include "multisection/section_links.h"

#include <cstddef>
#include <optional>

#include "common/call_context.h"
#include "multisection/connection_streams.h"
#include "multisection/section_items.h"
#include "streams/port_streams.h"

namespace tw {
namespace {

// The item's multi-section block, opened beside the item, with its
// "__UNITOP_GUID" copied into the item's hidden "__PARENT_UNITOP_GUID" (and,
// for the main column item, its own "__UNITOP_GUID"). Nothing when the
// block's name cannot be read or the block cannot be opened.
std::optional<CvkGenericObject> link_to_parent_block(CvkValueObject& item, bool main_column) {
  std::string block_name;
  if (!read_single_text(item, "PARENT BLOCK NAME", block_name, false)) return std::nullopt;
  CvkGenericObject block = open_beside(item, block_name);
  if (!block.IsValid()) return std::nullopt;
  std::string guid;
  if (block.GetValue("__UNITOP_GUID", guid) && !guid.empty()) {
    item.SetValue("__PARENT_UNITOP_GUID", guid, 0);
    hide_slot(item, "__PARENT_UNITOP_GUID");
    if (main_column) {
      item.SetValue("__UNITOP_GUID", guid, 0);
      hide_slot(item, "__UNITOP_GUID");
    }
  }
  return block;
}

using Collect = int (*)(const CvkValueObject&, std::string_view, CStrList&, CStrList&);

// Lists on the item the block's streams that `collect` assigns to the
// section and that the item's list does not name yet, each with its stage.
// The item's list is asked in place: a main column's lists hold a stream of
// every section.
int list_section_streams(CvkValueObject& item, const CvkValueObject& block,
                         std::string_view section, Collect collect, std::string_view stream_slot,
                         std::string_view stage_slot) {
  CStrList streams;
  CStrList stages;
  if (collect(block, section, streams, stages) == 0) return 0;
  for (std::size_t i = 0; i < streams.GetCount(); ++i) {
    add_paired_to_list_slots_once(item, stream_slot, streams[i], stage_slot,
                                  i < stages.GetCount() ? stages[i] : "");
  }
  return 1;
}

// The block's feeds and products of the section, on the item's inlet and
// exit lists.
int list_block_streams(CvkValueObject& item, const CvkValueObject& block,
                       std::string_view section) {
  if (list_section_streams(item, block, section, collect_section_inlets, "INLET STREAM",
                           "INLET STREAM STAGE") == 0) {
    return 0;
  }
  return list_section_streams(item, block, section, collect_section_outlets, "EXIT STREAM",
                              "EXIT STREAM STAGE");
}

// The connection streams of one kind: found when the kind had streams and
// all could be made.
struct ConnectionSet {
  bool found = false;
  CStrList streams;
  CStrList stages;
};

ConnectionSet connection_set(std::string_view section, const CvkValueObject& item,
                             const CvkValueObject& block, std::string_view kind) {
  ConnectionSet set;
  set.found = create_connection_streams(section, item, block, kind, set.streams, set.stages) != 0;
  return set;
}

// Lists each stream of the set on `stream_slot` with its connection stage,
// or with `stage` when one is given.
void list_set(CvkValueObject& object, const ConnectionSet& set, std::string_view stream_slot,
              std::string_view stage_slot, std::optional<std::string_view> stage = std::nullopt) {
  if (!set.found) return;
  for (std::size_t i = 0; i < set.streams.GetCount(); ++i) {
    std::string_view connection_stage;
    if (i < set.stages.GetCount()) connection_stage = set.stages[i];
    const std::string_view stage_entry = stage.value_or(connection_stage);
    add_paired_to_list_slots_once(object, stream_slot, set.streams[i], stage_slot, stage_entry);
  }
}

void list_draws(CvkValueObject& object, const ConnectionSet& set) {
  if (!set.found) return;
  for (const std::string& stream : set.streams) add_to_list_slot_once(object, "Draw", stream);
}

}  // namespace

int link_main_column_section(CvkValueObject& item) {
  std::optional<CvkGenericObject> block = link_to_parent_block(item, true);
  if (!block) return 0;
  return list_block_streams(item, *block, kMainColumnSection);
}

int link_side_stripper_section(CvkValueObject& item, std::string& main_name) {
  std::optional<CvkGenericObject> block = link_to_parent_block(item, false);
  if (!block) return 0;
  std::string section;
  if (!item.GetValueWithInheritance("SECTION NAME", section)) return 0;
  if (connect_side_stripper_streams(section, item, *block, main_name) == 0) return 0;
  return list_block_streams(item, *block, section);
}

int connect_side_stripper_streams(std::string_view section, CvkValueObject& item,
                                  const CvkValueObject& block, std::string& main_name) {
  if (!item.IsValid()) return 0;
  const ConnectionSet vapour = connection_set(section, item, block, "VAPOR OVERHEAD");
  const ConnectionSet feed = connection_set(section, item, block, "STRIPPER FEED");
  const ConnectionSet bottoms = connection_set(section, item, block, "LIQUID BOTTOMS");
  if (!vapour.found && !feed.found && !bottoms.found) return 0;

  // The stripper's own side: overhead vapour leaves its top stage, the feed
  // enters there, the liquid bottoms leave its bottom stage.
  list_set(item, vapour, "EXIT STREAM", "EXIT STREAM STAGE", "1");
  list_set(item, feed, "INLET STREAM", "INLET STREAM STAGE", "1");
  if (bottoms.found) {
    CvkSlot stage_count;
    item.GetValue("NUMBER OF STAGES", stage_count);
    const std::string bottom_stage = stage_text_of(stage_count);
    list_set(item, bottoms, "EXIT STREAM", "EXIT STREAM STAGE", bottom_stage);
    list_draws(item, bottoms);
  }

  main_name = main_column_name(block);
  CvkGenericObject main_column = open_beside(item, main_name);
  if (!main_column.IsValid()) return 0;
  // The main column's side, at the connection stages.
  list_set(main_column, vapour, "Inlet stream", "INLET STREAM STAGE");
  list_set(main_column, feed, "Exit stream", "EXIT STREAM STAGE");
  list_draws(main_column, feed);
  list_set(main_column, bottoms, "Inlet stream", "INLET STREAM STAGE");
  return 1;
}

int link_furnace_section(CvkValueObject& item, std::string& main_name) {
  std::optional<CvkGenericObject> block = link_to_parent_block(item, false);
  if (!block) return 0;
  std::string section;
  if (!item.GetValueWithInheritance("SECTION NAME", section)) return 0;
  main_name = main_column_name(*block);
  if (connect_furnace_streams(section, item, *block, main_name) == 0) return 0;
  return open_beside(item, main_name).IsValid() ? 1 : 0;
}

int connect_furnace_streams(std::string_view section, CvkValueObject& item,
                            const CvkValueObject& block, std::string& main_name) {
  if (!item.IsValid()) return 0;
  const ConnectionSet liquid = connection_set(section, item, block, "FURNACE LIQUID");
  const ConnectionSet vapour = connection_set(section, item, block, "FURNACE VAPOR");
  // Bypass streams alone do not make a furnace: they are made, but listed
  // nowhere.
  const ConnectionSet bypass = connection_set(section, item, block, "BYPASS");
  if (!vapour.found && !liquid.found) return 0;

  for (const ConnectionSet* set : {&vapour, &liquid, &bypass}) {
    list_set(item, *set, "EXIT STREAM", "EXIT STREAM STAGE");
  }
  main_name = main_column_name(block);
  CvkGenericObject main_column = open_beside(item, main_name);
  if (!main_column.IsValid()) return 0;
  for (const ConnectionSet* set : {&vapour, &liquid}) {
    list_set(main_column, *set, "Inlet stream", "INLET STREAM STAGE");
  }
  return 1;
}

}  // namespace tw
