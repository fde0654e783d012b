#include "drivers/column_driver.h"

#include <optional>
#include <string>

#include "column/column_duties.h"
#include "column/stage_locations.h"
#include "common/stage_numbers.h"
#include "common/call_context.h"
#include "equipment/stripping_steam.h"
#include "host/object_store.h"
#include "host/services.h"
#include "streams/column_streams.h"
#include "streams/port_stream_index.h"
#include "streams/product_classification.h"

namespace tw {
namespace {

enum class ColumnKind { kPlain, kStripper };

// The duties as the duty step left them on the block; their units are not
// needed, only whether they are 0. A missing value stays 0.
void read_duties(const CvkValueObject& block, double& condenser_duty, double& reboiler_duty) {
  if (!block.IsValid()) return;
  block.GetValue("Condenser duty", condenser_duty);
  block.GetValue("Reboiler duty", reboiler_duty);
}

// The steps shared by both drivers. A plain column also gets its utilities;
// a stripper without reboiler gets its stripping steam instead of a reboiler
// return, and keeps the exits a simulator fix-up has set. The stripper's
// block is opened in the simulator case's file with path, the plain column's
// in the simulator file of the call.
void preprocess(std::string_view block, ColumnKind kind, FixedExits fixed) {
  const bool stripper = kind == ColumnKind::kStripper;
  ColumnStages stages;
  double condenser_duty = 0.0;
  double reboiler_duty = 0.0;

  status_write(10, 3, "Obtaining column stage information.");
  if (find_column_stages(block, stages) == 0) return;

  status_write(20, 3, "Obtaining condenser information.");
  write_column_duty(block, "Condenser duty", stages.reflux);
  status_write(25, 3, "Obtaining reboiler information.");
  write_column_duty(block, "Reboiler duty", stages.reboiler_return);
  if (!stripper) {
    write_column_utility(block, "CONDENSER", stages.reflux);
    write_column_utility(block, "REBOILER", stages.reboiler_return);
  }

  status_write(30, 3,
               "Determining overhead (vapor and water) product and liquid bottom product streams.");
  determine_column_products(block);

  CvkGenericObject column = stripper ? open_in_case_file(block) : open_by_name(block);
  read_duties(column, condenser_duty, reboiler_duty);
  // The column's streams for the estimates of the streams made below.
  std::optional<PortStreamIndex> column_streams(std::in_place, block);

  status_write(stripper ? 35 : 30, 3, "Determining overhead exit stream properties.");
  if (!fixed.overhead) make_overhead_exit(column, stages.overhead, condenser_duty, &*column_streams);

  if (condenser_duty != 0.0) {
    status_write(40, 3, "Obtaining reflux stream information");
    make_column_stream(block, "Reflux", stages.reflux, &*column_streams);
  }
  if (reboiler_duty != 0.0) {
    status_write(50, 3, "Obtaining reboiler return stream information.");
    make_column_stream(block, "Bottoms Return", stages.reboiler_return, &*column_streams);
  } else if (stripper) {
    // No reboiler: steam enters at the stage a reboiler would return to.
    // A label that is no number gives stage 0, for which no steam is made.
    const int steam_stage = truncate_stage_number(stage_number(stages.reboiler_return));
    status_write(55, 3, "Obtaining steam information.");
    make_stripping_steam(column, column, column, steam_stage);
    // The steam is one of the column's inlets now.
    column_streams.emplace(block);
  }

  status_write(60, 3, "Obtaining bottoms exit stream information.");
  if (!fixed.bottoms) make_bottoms_exit(column, stages.reboiler_inlet, reboiler_duty, &*column_streams);

  status_write(70, 3, "Adding column inlet streams.");
  add_column_feeds(block);
}

}  // namespace

void preprocess_column(std::string_view block) { preprocess(block, ColumnKind::kPlain, {}); }

void preprocess_stripper_column(std::string_view block, FixedExits fixed) {
  preprocess(block, ColumnKind::kStripper, fixed);
}

}  // namespace tw
