// Stage locations of a column: the overhead, reflux, reboiler-inlet and
// reboiler-return stage labels, in the form the simulator uses for its other
// stage data, so that profile look-ups find them.
//
// Reads the block's stage-profile objects ("STAGE PRESSURE", or "STAGE LIQUID
// FLOW RATES" for simulator types 4 and 5). Labels that no rule sets stay
// empty; only simulator types 4 and 5 report failure.
//
//   ColumnStages stages;
//   if (find_column_stages("T-101", stages) == 0) return;
//   double duty = get_stage_value("T-101", "TRAY DUTY", stages.reflux);
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The column stage set. A caller starts from empty labels.
struct ColumnStages {
  std::string overhead;         // stage of the overhead vapour exit
  std::string reflux;           // condenser stage of the reflux and the condenser duty
  std::string reboiler_inlet;   // stage whose liquid goes to the reboiler (bottoms exit)
  std::string reboiler_return;  // stage the reboiler returns to (reboiler duty, bottoms return)
};

// 0 when the stage data of a simulator type 4 or 5 block cannot be read, else 1.
int find_column_stages(std::string_view block, ColumnStages& stages);

// The stage search of one column, repeated for each stream a driver run makes
// once its duties are written. The first `find` searches as
// find_column_stages does; a later one, under simulator types 1 and 3, gives
// the same stages and writes the same status lines (with their counts)
// without reading the column again: what those searches read (the "STAGE
// PRESSURE" labels, "Number of stages", the reboiler slots) is written by no
// step of a driver run after its duties. Other types search each time.
// Lives for one driver run and for one block.
class ColumnStageSearch {
 public:
  // find_column_stages(block, stages). Requires: `stages` is empty.
  int find(std::string_view block, ColumnStages& stages);

 private:
  bool searched_ = false;
  int simulator_type_ = 0;
  int result_ = 0;
  ColumnStages stages_;
  bool labels_checked_ = false;  // type 1: the search reached its per-stage lines
  std::size_t label_count_ = 0;
};

void find_stages_type1(std::string_view block, ColumnStages& stages);
void find_stages_type3(std::string_view block, ColumnStages& stages);
int find_stages_type45(std::string_view block, ColumnStages& stages);
void find_stages_type6(std::string_view block, ColumnStages& stages);
int read_type6_slash_label(std::string_view label, ColumnStages& stages);
int read_type6_plain_label(std::string_view label, ColumnStages& stages);

}  // namespace tw
