// Side strippers of a tower: one "SIDESTRIPPER" unit operation for each
// results object of the tower's "SIDESTRIPPERS" containers, with the stages
// numbered after the main column's (per container: the first stripper gets
// N + 1 to N + S1, the next the stages after those), its feed drawn from the
// main column and its vapour returned there, its reboiler duty or stripping
// steam, its bottoms product taken over from the tower's exit streams, its
// bottoms exit and its own copy of the tower's stage profiles for its range.
//
// Writes "__UNIT_OP_NAME__" on each results object, so that streams on
// stripper stages find their stripper later in the call. A results object
// without draw or return stage is skipped. A stripper without stages of its
// own ("No. of stages" missing or 0) keeps its unit operation, its numbering
// and its feed and vapour streams, but takes no steam, bottoms product or
// stage-bound stream: the stage those would be read at belongs to the main
// column or to the stripper before it. Warns when the tower lacks its stage
// count ("WARNING! Could not determine number of stages for tower %s.") or a
// stage profile ("WARNING! Could not obtain %s info from tower %s.").
//
//   preprocess_side_strippers("T-301", created_objects);
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "column/extra_stage_records.h"
#include "host/object_store.h"
#include "host/services.h"

namespace tw {

class PortStreamIndex;

void preprocess_side_strippers(std::string_view block, HostList* created_objects);
class TowerStageProfiles;
// One container's strippers, with the tower's extra-stage records, stage
// profiles and streams (`tower_streams`, when given) read once for all its
// containers.
void read_side_stripper_container(const CvkValueObject& container, CvkValueObject& tower,
                                  const ExtraStageRecords& records, TowerStageProfiles& profiles,
                                  HostList* created_objects,
                                  PortStreamIndex* tower_streams = nullptr);

// The results object's "Reboiler Duty" written to the unit operation in the
// tower's "STAGE DUTY UNITS"; 1 when the stripper is reboiled (duty above 0).
int copy_stripper_reboiler_duty(CvkValueObject& unit, const CvkValueObject& tower,
                                const CvkValueObject& results);
// The feed drawn from `draw_stage` ("SS Inlet Stream") and the vapour returned
// to `return_stage` ("SS Exit Stream", also the stripper's "Overhead Exit").
// Their rates are the ones the tower's extra-stage records give the stages.
// Each `tower_streams` parameter here is the index of the tower's streams the
// step reads and tells of its changes (streams/port_stream_index.h), or null.
void make_side_stripper_streams(CvkValueObject& unit, CvkValueObject& tower,
                                const ExtraStageRecords& records, const CvkValueObject& results,
                                std::string_view draw_stage, std::string_view return_stage,
                                PortStreamIndex* tower_streams = nullptr);

// Implemented in side_stripper_bottoms.cpp.
//
// The first tower exit stream whose mass flow matches the stripper's "STAGE
// PRODUCT FLOW" at its last stage (within 0.0001 of it) moves from the
// tower's "EXIT STREAM" (and its stage from "Exit Stream Stage") to the
// stripper's "EXIT STREAM" and "Bottoms product".
void claim_stripper_bottoms_product(CvkValueObject& unit, CvkValueObject& tower,
                                    const CvkValueObject& results,
                                    PortStreamIndex* tower_streams = nullptr);
// A stream on the stripper's `port` with the tower's conditions at `stage`.
void make_stripper_stage_stream(const CvkValueObject& unit, const CvkValueObject& tower,
                                std::string_view port, std::string_view stage,
                                PortStreamIndex* tower_streams = nullptr);
// Without reboiler the claimed bottoms product becomes the "Bottoms Exit";
// otherwise (or without one) a stream is made at `stage`.
void set_stripper_bottoms_exit(CvkValueObject& unit, const CvkValueObject& tower,
                               std::string_view stage, double reboiler_duty,
                               PortStreamIndex* tower_streams = nullptr);

// Implemented in side_stripper_profiles.cpp.
//
// The tower's stage profiles as the strippers of one container copy them:
// each profile object loaded once, on its first use, with its rows grouped by
// stage number, so that a stripper's copy reads only the rows of its own
// range. The profiles are not written while the strippers are made.
class TowerStageProfiles {
 public:
  struct Rows {
    CStrList labels;
    CStrList values;
    // Positions of the rows by the stage number their label begins with.
    std::map<int, std::vector<std::size_t>> by_stage;
  };
  // The loaded profile object, or null when it cannot be loaded.
  const Rows* rows(const CvkValueObject& tower, const std::string& profile_name);

 private:
  std::map<std::string, std::unique_ptr<Rows>> loaded_;  // null: not loadable
};

// The rows of the tower's profile `profile_slot` within the stripper's stage
// range, copied in the profile's order into the stripper's profile
// "<unit>-<profile_slot>", with the tower's `units_slot`.
void copy_stripper_stage_profile(CvkValueObject& unit, const CvkValueObject& tower,
                                 std::string_view profile_slot, std::string_view units_slot);
void copy_stripper_stage_profile(CvkValueObject& unit, const CvkValueObject& tower,
                                 TowerStageProfiles& profiles, std::string_view profile_slot,
                                 std::string_view units_slot);

}  // namespace tw
