// The library's two exports, as the host loads them.
//
// `tw_init_main_init` preprocesses one simulator block of the report that the
// host has loaded into its store; `tw_init_get_stage_value_new` answers one
// stage-profile value and needs no earlier call.
//
//   tw_init_main_init(&project, &sim_case, &area, "T-101", 0, created);
//   double p = tw_init_get_stage_value_new(&block, "STAGE PRESSURE", "12");
#pragma once

#include <cstdint>

#include "host/object_store.h"
#include "host/services.h"

#define TW_INIT_EXPORT __attribute__((visibility("default")))

extern "C" {

// Preprocesses the block `block_name`: `block_kind` 0 tower, 1 flash (any other
// value preprocesses nothing). Unit operations created on the way are appended
// by name to `created_objects`.
TW_INIT_EXPORT void tw_init_main_init(CvkBase* project, CvkSimCase* simulator_info,
                                      CvkSimCaseObject* flowsheet_area, const char* block_name,
                                      std::int32_t block_kind, HostList* created_objects);

// The value at `stage` of the profile named by the object's slot `profile_slot`;
// 0.0 when anything is missing.
TW_INIT_EXPORT double tw_init_get_stage_value_new(CvkValueObject* object, const char* profile_slot,
                                                  const char* stage);
}
