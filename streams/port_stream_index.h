// What the streams one driver run makes at a block's stages read of the block
// again and again, read once for the run instead of once per stream: the
// exit and inlet streams as the estimates read them (streams/estimates.h) —
// the block's "Exit Stream", "Inlet Stream", "Exit Stream Stage" and product
// lists, and each listed stream's vapour fraction, densities and molecular
// weight —, the block's stage search (`ColumnStageSearch`) and its stage
// profiles (`BlockProfiles`, column/stage_profiles.h).
//
// Lives for one driver run, held by the driver and handed to the estimates;
// the library keeps nothing of it across calls. The lists are read when the
// index is made; the steps that change them during the run tell the index
// what they did (`exit_listed`, `inlet_listed`, `exit_removed`), and the steps
// that write a stream's values tell it so (`stream_written`), so every answer
// is the one the store gives at that moment. A stream is opened on its first
// use and read again only after `stream_written`; a stream that is missing is
// looked for again on every use. A density whose units the units service
// cannot convert is converted again on every use, so the host records its
// warning as often as without the index.
//
// The index refuses (`usable()` false, every caller reads the store itself)
// when it could not follow the host's own list writes exactly: a list slot
// that is only inherited or holds a number, or a stage list emptied by a
// removal.
//
//   PortStreamIndex tower_streams(tower.ObjectName());
//   read_stage_stream_conditions(tower.ObjectName(), stage, conditions, "Bottoms Exit",
//                                &tower_streams);
//   if (claimed) tower_streams.exit_removed(position);
//
// Not thread-safe; one driver run uses it from one thread.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "column/stage_locations.h"
#include "column/stage_profiles.h"
#include "host/object_store.h"
#include "streams/estimates.h"

namespace tw {

class PortStreamIndex {
 public:
  // The block opened by name, as the estimates open it.
  explicit PortStreamIndex(std::string_view block);
  ~PortStreamIndex();
  PortStreamIndex(const PortStreamIndex&) = delete;
  PortStreamIndex& operator=(const PortStreamIndex&) = delete;

  // False when the callers must read the store themselves.
  bool usable() const { return usable_; }
  const std::string& block() const { return block_; }
  // The block's stage search, which each stream made at a stage repeats; it
  // answers also when the index is not usable.
  ColumnStageSearch& stage_search() { return stage_search_; }
  // The block's stage profiles for its stage values (column/stage_profiles.h).
  BlockProfiles& profiles() { return profiles_; }

  // The same answer as port_stream_density(block(), phase, label, stage).
  double port_stream_density(DensityPhase phase, std::string_view label, std::string_view stage);
  // The positive molecular weights of the streams of the block's "BOTTOMS
  // PRODUCT", "Overhead Vapor product", "Overhead liquid product" and "Exit
  // Stream": the highest into `heaviest`, the lowest into `lightest`, each
  // left as it was when there is none (as slot_molecular_weight_range).
  void molecular_weight_range(double& lightest, double& heaviest);

  // The run appended `stream` to the block's "Exit Stream" and, when
  // `stage_listed`, `stage` to its "Exit Stream Stage".
  void exit_listed(std::string_view stream, bool stage_listed, std::string_view stage);
  // The run appended `stream` to the block's "Inlet Stream".
  void inlet_listed(std::string_view stream);
  // The run removed the entry at `position` of the block's "Exit Stream" and,
  // when the stage list has one there, of "Exit Stream Stage".
  void exit_removed(std::size_t position);
  // The run rewrote or deleted the block's product list `slot` ("BOTTOMS
  // PRODUCT", "Overhead Vapor product" or "Overhead liquid product"): it is
  // read again.
  void product_list_changed(std::string_view slot);
  // The run wrote (or deleted and made again) the stream of that name.
  void stream_written(std::string_view stream);

 private:
  struct Reading;
  struct Entry {
    std::string name;
    Reading* reading;  // owned by readings_
  };
  struct List {
    bool present = false;  // the slot gave entries
    std::vector<Entry> entries;
  };

  bool read_list(const CvkValueObject& block, std::string_view slot, List& list);
  Entry entry_for(std::string name);
  // The stream's reading, opened now when it is not yet (or missing).
  const Reading& reading(const Entry& entry);
  // The density of the phase of an opened stream wholly of that phase; 0 when none.
  double phase_density(const Entry& entry, DensityPhase phase);
  // The density the estimates take from one list; none when no stream of it
  // gives one.
  std::optional<double> list_density(const List& list, DensityPhase phase, std::string_view label,
                                     std::string_view stage);

  std::string block_;
  bool usable_ = true;
  List exits_;
  List inlets_;
  bool stages_present_ = false;
  std::vector<int> exit_stages_;  // the whole stage number of each "Exit Stream Stage" entry
  List products_[3];              // kProductSlots, in the order read
  std::unordered_map<std::string, std::unique_ptr<Reading>> readings_;
  ColumnStageSearch stage_search_;
  BlockProfiles profiles_{block_};
};

}  // namespace tw
