// The run entries of an output report (its "run" array), as `tw-init run`
// wrote them: per preprocessed block what it created and wrote, its messages
// and warnings, and why it was skipped. The store does not keep run entries,
// so they are read from the report's text; status lines are left out.
// Entries or fields of the wrong shape are passed over: the objects of the
// report are what the loader checks.
//
//   const std::vector<standin::RunEntry> runs = read_run_entries(text);
//   const standin::RunEntry* t101 = last_run_of(runs, "T-101");
#pragma once

#include <string>
#include <vector>

#include "standin/session.h"

namespace tw::cli {

std::vector<standin::RunEntry> read_run_entries(const std::string& report_text);

// The last entry of `block` (a block may be run more than once), or null.
const standin::RunEntry* last_run_of(const std::vector<standin::RunEntry>& runs,
                                     const std::string& block);

}  // namespace tw::cli
