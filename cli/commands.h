// The tw-init subcommands. Each returns the exit code, or throws CliError.
//
//   run          preprocess blocks and write the output report
//   stage-value  print one stage-profile value as the library answers it
//   show         print one object's slots
#pragma once

#include <string>
#include <vector>

#include "cli/block_selection.h"

namespace tw::cli {

struct RunOptions {
  std::string report;
  std::string output;  // empty: beside the report; "-": standard output
  std::vector<BlockRequest> blocks;  // empty: the report's own blocks
  bool verbose = false;
  bool status_trail = false;  // run entries keep every status line in order
  bool force = false;  // replace a read-only output
};

int run_command(const RunOptions& options);
int stage_value_command(const std::string& report, const std::string& object,
                        const std::string& profile_slot, const std::string& stage);
int show_command(const std::string& report, const std::string& object);

}  // namespace tw::cli
