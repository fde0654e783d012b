#include "multisection/multisection_model.h"

#include <algorithm>
#include <string>
#include <vector>

#include "column/stage_locations.h"
#include "common/call_context.h"
#include "host/services.h"
#include "multisection/furnace_feed.h"
#include "multisection/section_items.h"
#include "multisection/section_links.h"
#include "multisection/section_pumparounds.h"
#include "multisection/tray_duty.h"
#include "streams/column_streams.h"
#include "streams/product_classification.h"

namespace tw {
namespace {

// The items whose preprocessing has begun and not ended, outermost first.
using ItemsInProgress = std::vector<std::string>;

// Marks an item as in progress for the lifetime of the mark.
class InProgress {
 public:
  InProgress(ItemsInProgress& items, std::string_view item) : items_(items) {
    items_.emplace_back(item);
  }
  ~InProgress() { items_.pop_back(); }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

 private:
  ItemsInProgress& items_;
};

// The column steps of a main column or side stripper section: stage
// locations, duties from the tray-duty table, products, the overhead exit,
// reflux, reboiler return and bottoms exit, and the feeds. Unlike a plain
// column, a missing stage set does not stop them and no utilities are written.
void run_column_steps(std::string_view item_name, CvkValueObject& item) {
  status_write(20, 4, "Performing preprocessing on tower model.");
  ColumnStages stages;
  find_column_stages(item_name, stages);

  status_write(20, 3, "Obtaining condenser information.");
  set_duty_from_tray_duty(item_name, "Condenser duty", stages.reflux);
  status_write(25, 3, "Obtaining reboiler information.");
  set_duty_from_tray_duty(item_name, "Reboiler duty", stages.reboiler_return);

  status_write(30, 3,
               "Determining overhead (vapor and water) product and liquid bottom product streams.");
  determine_column_products(item_name);

  double condenser_duty = 0.0;
  double reboiler_duty = 0.0;
  if (item.IsValid()) {
    std::string units;
    item.GetValueWithInheritance("Condenser duty", condenser_duty, units);
    item.GetValueWithInheritance("Reboiler duty", reboiler_duty, units);
  }

  status_write(30, 3, "Determining overhead exit stream properties.");
  make_overhead_exit(item, stages.overhead, condenser_duty);
  if (condenser_duty != 0.0) {
    status_write(40, 3, "Obtaining reflux stream information");
    make_column_stream(item_name, "Reflux", stages.reflux);
  }
  if (reboiler_duty != 0.0) {
    status_write(50, 3, "Obtaining reboiler return stream information.");
    make_column_stream(item_name, "Bottoms Return", stages.reboiler_return);
  }
  status_write(60, 3, "Obtaining bottoms exit stream information.");
  make_bottoms_exit(item, stages.reboiler_inlet, reboiler_duty);
  status_write(70, 3, "Adding column inlet streams.");
  add_column_feeds(item_name);
}

void update_item_model(CvkValueObject& item, std::string_view model) {
  status_write(99, 3, "Updating Item Model Info.");
  item.SetValue("ITEM MODEL", model, 0);
  item.SetValue("FORMER ITEM MODEL", "MULTICOL", 0);
}

// Tells the host why the item that the call was made for is not preprocessed;
// an item reached through the recursion is part of another item's work.
void skip_item(const ItemsInProgress& in_progress, const std::string& reason) {
  if (in_progress.size() == 1) notice_write(kNoticeSkipped, reason);
}

void preprocess_item(std::string_view item_name, ItemsInProgress& in_progress) {
  if (std::find(in_progress.begin(), in_progress.end(), item_name) != in_progress.end()) {
    const std::string name(item_name);
    m_printf("WARNING! Section item < %s > leads back to itself; it is not preprocessed again.",
             name.c_str());
    return;
  }
  const InProgress mark(in_progress, item_name);

  status_write(10, 3, "Processing MULTICOL Model.");
  if (classify_section_item(item_name) == 0) {
    skip_item(in_progress,
              "the section item cannot be classified (it cannot be opened or its \"SUB ITEM "
              "MODEL\" cannot be written)");
    return;
  }
  CvkGenericObject item = open_in_case_file(item_name);
  if (!item.IsValid()) return;
  std::string model;
  read_single_text(item, "SUB ITEM MODEL", model, false);
  const CvkString kind(model);

  // A linked section names its main column item, which is preprocessed
  // whole before the section finishes.
  std::string main_name;
  if (kind.Compare("RIGORCOL", 0) == 0) {
    link_main_column_section(item);
    run_column_steps(item_name, item);
  } else if (kind.Compare("SIDESTRIPPER", 0) == 0) {
    link_side_stripper_section(item, main_name);
    preprocess_item(main_name, in_progress);
    run_column_steps(item_name, item);
  } else if (kind.Compare("PUMPAROUND", 0) == 0) {
    link_pumparound_section(item, main_name);
    preprocess_item(main_name, in_progress);
  } else if (kind.Compare("FURNACE", 0) == 0) {
    link_furnace_section(item, main_name);
    preprocess_item(main_name, in_progress);
    std::string section;
    if (!item.GetValueWithInheritance("SECTION NAME", section)) return;
    CvkGenericObject main_column = open_beside(item, main_name);
    if (!main_column.IsValid()) return;
    assign_furnace_feed(item, main_column, section);
  } else {
    // "UNKNOWN" (neither a section nor a pumparound name): only the sub item
    // model is written.
    const std::string why = kind.Compare("UNKNOWN", 0) == 0
                                ? " (the item has neither a \"SECTION NAME\" nor a \"PUMPAROUND "
                                  "NAME\")"
                                : "";
    skip_item(in_progress, "sub item model \"" + model + "\" is not handled" + why);
    return;
  }
  update_item_model(item, model);
}

}  // namespace

int classify_section_item(std::string_view item_name) {
  CvkGenericObject item = open_in_case_file(item_name);
  if (!item.IsValid()) return 0;
  status_write(10, 4, "Determining Sub Item Model Type");
  std::string section;
  read_single_text(item, "SECTION NAME", section, true);
  std::string pumparound;
  read_single_text(item, "PUMPAROUND NAME", pumparound, true);

  const CvkString section_name(section);
  const char* model = "SIDESTRIPPER";
  if (!pumparound.empty() && section.empty()) {
    model = "PUMPAROUND";
  } else if (section.empty()) {
    model = "UNKNOWN";
  } else if (section_name.Compare(kFurnaceSection, 0) == 0) {
    model = "FURNACE";
  } else if (section_name.Compare(kMainColumnSection, 0) == 0) {
    model = "RIGORCOL";
  }
  if (item.SetValue("SUB ITEM MODEL", model, 0) == 0) return 0;
  status_write(10, 4, "Finished Determining Sub Item Model Type");
  return 1;
}

void preprocess_multisection_item(std::string_view item) {
  ItemsInProgress in_progress;
  preprocess_item(item, in_progress);
}

}  // namespace tw
