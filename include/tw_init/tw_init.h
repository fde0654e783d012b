/* tw_init: the library's two exports, as a host loads them. C and C++.
 *
 * A host loads the simulator's report into its object store and calls
 * `tw_init_main_init` once per block; `tw_init_get_stage_value_new` answers
 * one stage-profile value and needs no earlier call. The object types are the
 * host's own (declared for C++ hosts in the host interface, host/); to C they
 * are opaque.
 *
 *   tw_init_main_init(project, sim_case, area, "T-101", 0, created);
 *   double p = tw_init_get_stage_value_new(block, "STAGE PRESSURE", "12");
 *
 * Not reentrant and not thread-safe: the library keeps one call context per
 * process, so calls must not overlap (one call at a time, from one thread at
 * a time). Neither function throws or reports an error; what went wrong shows
 * as the host's messages and status lines.
 */
#ifndef TW_INIT_TW_INIT_H_
#define TW_INIT_TW_INIT_H_

#include <stdint.h>

#ifdef __cplusplus
class CvkBase;
class CvkSimCase;
class CvkSimCaseObject;
class CvkValueObject;
struct HostList;
extern "C" {
#else
typedef struct CvkBase CvkBase;
typedef struct CvkSimCase CvkSimCase;
typedef struct CvkSimCaseObject CvkSimCaseObject;
typedef struct CvkValueObject CvkValueObject;
typedef struct HostList HostList;
#endif

/* Preprocesses the block `block_name` of the report in the host's store:
 * `block_kind` 0 a tower, 1 a flash drum (any other value preprocesses
 * nothing). Reads the block's objects and slots opened under `project`, the
 * simulator case `simulator_info` and the flowsheet area `flowsheet_area`
 * (all three must be valid objects, else a message names the first missing
 * one and nothing is done); writes duties, utilities and product lists on the
 * block and creates its streams and unit operations. The names of the unit
 * operations created are appended to `created_objects`. */
void tw_init_main_init(CvkBase* project, CvkSimCase* simulator_info,
                       CvkSimCaseObject* flowsheet_area, const char* block_name,
                       int32_t block_kind, HostList* created_objects);

/* The value at `stage` of the stage profile named by `object`'s slot
 * `profile_slot`, in the profile's own units. Writes nothing; 0.0 when the
 * object, the slot, the profile or the stage is missing or not a number. */
double tw_init_get_stage_value_new(CvkValueObject* object, const char* profile_slot,
                                   const char* stage);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TW_INIT_TW_INIT_H_ */
