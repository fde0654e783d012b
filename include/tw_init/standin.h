/* tw_init stand-in host, for C: a report file loaded into the stand-in's
 * object store, the blocks run through the library, the store written back.
 *
 * The stand-in answers every host call the library makes (object store,
 * units, status lines, messages, properties). A program that is not itself a
 * host uses it to call the library on a report file:
 *
 *   tw_standin_report* report = tw_standin_load("column.json");
 *   if (report == NULL) { fprintf(stderr, "%s\n", tw_standin_last_error()); ... }
 *   double p = tw_init_get_stage_value_new(tw_standin_object(report, "T-101"),
 *                                          "STAGE PRESSURE", "12");
 *   if (tw_standin_run(report, "T-101", 0, tw_init_main_init) < 0) { ... }
 *   tw_standin_save(report, "column.out.json");
 *   tw_standin_close(report);
 *
 * One report is the current one at a time (the last loaded and not closed):
 * the host calls the library makes go to it. Not thread-safe.
 */
#ifndef TW_INIT_STANDIN_H_
#define TW_INIT_STANDIN_H_

#include <stdint.h>

#include "tw_init/tw_init.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tw_standin_report tw_standin_report;

/* The library's block entry point, `tw_init_main_init`. */
typedef void (*tw_standin_entry_point)(CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*,
                                       int32_t, HostList*);

/* Loads a report file and makes it the current report. NULL when the file
 * cannot be read or is no valid report; tw_standin_last_error() says where. */
tw_standin_report* tw_standin_load(const char* path);

/* The error of the last call that failed on this thread: "FILE: PLACE: what". */
const char* tw_standin_last_error(void);

/* The report's object `name`, opened as a block is: a handle owned by the
 * report, valid until tw_standin_close. An object the report does not hold
 * gives a handle every read of which fails (never NULL for a valid report). */
CvkValueObject* tw_standin_object(tw_standin_report* report, const char* name);

/* Runs `entry` on one block (`kind` 0 tower, 1 flash) with the report's
 * project, simulator case and flowsheet area, and records a run entry.
 * Answers the number of messages the block showed (0 or more), or -1 when
 * nothing could be run: a NULL argument, a block the report does not hold,
 * or a failure inside the run (its entry is still recorded then);
 * tw_standin_last_error() says which. */
int tw_standin_run(tw_standin_report* report, const char* block, int32_t kind,
                   tw_standin_entry_point entry);

/* Writes the store and the run entries as a report file, replacing `path`
 * only once complete. 1 on success; 0 with tw_standin_last_error() set. */
int tw_standin_save(const tw_standin_report* report, const char* path);

/* Releases the report and its object handles. NULL is allowed. */
void tw_standin_close(tw_standin_report* report);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TW_INIT_STANDIN_H_ */
