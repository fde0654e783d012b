// tw-init: loads a report file into the stand-in host, runs the library on
// its blocks and writes the result; see docs/cli.md.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/block_selection.h"
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/signals.h"

int main(int argc, char** argv) {
  using namespace tw::cli;
  remove_temporary_file_on_signals();

  CLI::App app("tw-init: preprocess process-simulator reports for plant cost estimation",
               "tw-init");
  app.set_version_flag("--version", std::string("tw-init ") + TW_INIT_VERSION);
  app.require_subcommand(1);

  RunOptions run;
  std::vector<std::string> towers, flashes, blocks, kinds;
  CLI::App* run_cmd = app.add_subcommand("run", "Preprocess blocks and write the output report");
  run_cmd->add_option("REPORT", run.report, "Report file to read")->required();
  run_cmd->add_option("-o,--output", run.output,
                      "Output report (default: REPORT with .out.json; - for standard output)");
  CLI::Option* tower_opt =
      run_cmd->add_option("--tower", towers, "Preprocess block NAME as a tower (kind 0)");
  CLI::Option* flash_opt =
      run_cmd->add_option("--flash", flashes, "Preprocess block NAME as a flash drum (kind 1)");
  CLI::Option* block_opt =
      run_cmd->add_option("--block", blocks, "Preprocess block NAME with the --kind that follows");
  CLI::Option* kind_opt = run_cmd->add_option("--kind", kinds, "Block kind N for the --block before");
  run_cmd->add_flag("-v,--verbose", run.verbose, "Print every status line");
  run_cmd->add_flag("--status-trail", run.status_trail,
                    "Keep every status line in order in the run entries (for diagnosis)");
  run_cmd->add_flag("--force", run.force, "Replace the output even when it is read-only");
  for (CLI::Option* o : {tower_opt, flash_opt, block_opt, kind_opt}) {
    o->type_name("NAME")->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }
  kind_opt->type_name("N");

  std::string report, object, profile_slot, stage;
  CLI::App* stage_cmd =
      app.add_subcommand("stage-value", "Print the value of a stage profile at one stage");
  stage_cmd->add_option("REPORT", report, "Report file to read")->required();
  stage_cmd->add_option("OBJECT", object, "Object whose slot names the profile")->required();
  stage_cmd->add_option("PROFILE_SLOT", profile_slot, "Slot naming the profile")->required();
  stage_cmd->add_option("STAGE", stage, "Stage label")->required();

  CLI::App* show_cmd = app.add_subcommand("show", "Print one object's slots");
  show_cmd->add_option("REPORT", report, "Report file to read")->required();
  show_cmd->add_option("OBJECT", object, "Object to print")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    std::fprintf(stderr, "Run 'tw-init --help' for usage.\n");
    return kExitBadInput;
  }

  try {
    if (*run_cmd) {
      // Rebuild the command-line order of the block options from the parser's
      // record of which option came when.
      std::vector<OptionValue> order;
      std::size_t next_tower = 0, next_flash = 0, next_block = 0, next_kind = 0;
      for (CLI::Option* o : run_cmd->parse_order()) {
        if (o == tower_opt && next_tower < towers.size()) order.push_back({"tower", towers[next_tower++]});
        if (o == flash_opt && next_flash < flashes.size()) order.push_back({"flash", flashes[next_flash++]});
        if (o == block_opt && next_block < blocks.size()) order.push_back({"block", blocks[next_block++]});
        if (o == kind_opt && next_kind < kinds.size()) order.push_back({"kind", kinds[next_kind++]});
      }
      run.blocks = select_blocks(order);
      return run_command(run);
    }
    if (*stage_cmd) return stage_value_command(report, object, profile_slot, stage);
    if (*show_cmd) return show_command(report, object);
  } catch (const CliError& e) {
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    return e.exit_code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    return kExitBadInput;
  }
  return kExitBadInput;
}
