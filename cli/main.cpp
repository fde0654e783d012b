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

namespace {

// The end of every subcommand's --help: an example and the exit codes.
std::string help_footer(const char* example, const char* codes) {
  // The example gets its two-space indent here, while `codes` has to bring its own indents and the
  // line breaks between its entries.
  return std::string("\nExample:\n  ") + example + "\n\nExit codes:\n" + codes;
}

}  // namespace

// Works in two stages: the parser fills the option variables declared below, which are bound to it
// by reference, then the subcommand that was given selects one command function, whose result
// becomes the exit code. Errors thrown in either stage are caught here and end in a message on
// standard error and an exit code.
int main(int argc, char** argv) {
  using namespace tw::cli;
  // Comes before the parsing and the commands, so that what it sets up is in place by the time a
  // command writes output.
  remove_temporary_file_on_signals();

  CLI::App app("tw-init: preprocess process-simulator reports for plant cost estimation",
               "tw-init");
  // The parser answers --version by throwing CLI::CallForVersion, which is caught around the parse
  // below.
  app.set_version_flag("--version", std::string("tw-init ") + TW_INIT_VERSION);
  // Without a subcommand the parse fails and the program ends with kExitBadInput, unless help or
  // the version was asked for.
  app.require_subcommand(1);
  app.footer(
      "\nRun 'tw-init SUBCOMMAND --help' for a subcommand's options, an example and its exit "
      "codes.\n\nExit codes:\n  0  done\n  1  a finding: a --strict run with a skipped block, a "
      "message or a warning; reports that differ (diff); a stage value not found (stage-value)\n"
      "  2  bad usage or a report that cannot be read\n  3  the output could not be written");

  RunOptions run;
  // Each option collects its values in a list of its own, which loses the order between, say, a
  // --block and the --kind after it; that order is rebuilt after parsing. The lists must outlive
  // the call to parse, since the options write into them.
  std::vector<std::string> towers, flashes, blocks, kinds;
  CLI::App* run_cmd = app.add_subcommand("run", "Preprocess blocks and write the output report");
  run_cmd->add_option("REPORT", run.reports, "Report file(s) to read; - for standard input")
      ->required();
  run_cmd->add_option("-o,--output", run.output,
                      "Output report (default: REPORT with .out.json; - for standard output)");
  run_cmd->add_option("--out-dir", run.out_dir,
                      "Write each report's output as NAME.out.json in folder DIR")
      ->type_name("DIR");
  CLI::Option* tower_opt =
      run_cmd->add_option("--tower", towers, "Preprocess block NAME as a tower (kind 0)");
  CLI::Option* flash_opt =
      run_cmd->add_option("--flash", flashes, "Preprocess block NAME as a flash drum (kind 1)");
  CLI::Option* block_opt =
      run_cmd->add_option("--block", blocks, "Preprocess block NAME with the --kind that follows");
  CLI::Option* kind_opt = run_cmd->add_option("--kind", kinds, "Block kind N for the --block before");
  run_cmd->add_flag("-v,--verbose", run.verbose, "Print every status line");
  run_cmd->add_flag("--strict", run.strict,
                    "Exit 1 when a block was not preprocessed or gave a message or warning");
  run_cmd->add_flag("--status-trail", run.status_trail,
                    "Keep every status line in order in the run entries (for diagnosis)");
  run_cmd->add_flag("--force", run.force, "Replace the output even when it is read-only");
  // Each use of these options takes one value, so that in `run --tower T-101 column.json` the last
  // word is still the REPORT and not a second tower. TakeAll keeps the values of repeated uses:
  // `--tower A --tower B` gives both.
  for (CLI::Option* o : {tower_opt, flash_opt, block_opt, kind_opt}) {
    o->type_name("NAME")->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }
  // Has to follow the loop, which has just set NAME for this option too.
  kind_opt->type_name("N");
  run_cmd->footer(help_footer(
      "tw-init run examples/column.json -o column.out.json",
      "  0  done (also with warnings, unless --strict)\n"
      "  1  --strict and a block was not preprocessed or gave a message or warning\n"
      "  2  bad usage, a report that cannot be read, or a named block that is not in it\n"
      "  3  the output could not be written"));

  StageValueOptions stage_value;
  CLI::App* stage_cmd =
      app.add_subcommand("stage-value", "Print the value of a stage profile at one stage");
  stage_cmd->add_option("REPORT", stage_value.report, "Report file to read")->required();
  stage_cmd->add_option("OBJECT", stage_value.object, "Object whose slot names the profile")
      ->required();
  stage_cmd->add_option("PROFILE_SLOT", stage_value.profile_slot, "Slot naming the profile")
      ->required();
  stage_cmd->add_option("STAGE", stage_value.stage, "Stage label")->required();
  stage_cmd->footer(help_footer(
      "tw-init stage-value examples/column.json T-101 \"STAGE PRESSURE\" 12",
      "  0  the value was found (printed with the profile's units when known)\n"
      "  1  the object, the profile or the stage is missing (0 is printed, a note says why)\n"
      "  2  bad usage or a report that cannot be read"));

  ShowOptions show;
  CLI::App* show_cmd =
      app.add_subcommand("show", "Print one object's slots, or list the report's objects");
  show_cmd->add_option("REPORT", show.report, "Report file to read")->required();
  // Not required: when it is left out, show.object keeps its initial value.
  show_cmd->add_option("OBJECT", show.object, "Object to print (none: list the objects)");
  show_cmd->add_flag("--json", show.json, "Print as the report format writes it");
  show_cmd->footer(help_footer(
      "tw-init show column.out.json T-101 --json",
      "  0  printed\n  2  bad usage, a report that cannot be read, or no such object"));

  std::string before, after;
  CLI::App* diff_cmd =
      app.add_subcommand("diff", "Print the slots added, changed and removed between two reports");
  diff_cmd->add_option("BEFORE", before, "Report file")->required();
  diff_cmd->add_option("AFTER", after, "Report file")->required();
  diff_cmd->footer(help_footer(
      "tw-init diff examples/column.json column.out.json",
      "  0  the reports' objects are the same\n  1  they differ\n"
      "  2  bad usage or a report that cannot be read"));

  GraphOptions graph;
  CLI::App* graph_cmd =
      app.add_subcommand("graph", "Draw a preprocessed column as a Graphviz DOT picture");
  graph_cmd->add_option("REPORT", graph.report, "Report file to read (an output of run)")
      ->required();
  graph_cmd->add_option("BLOCK", graph.block, "The column block")->required();
  graph_cmd->add_option("-T,--format", graph.format,
                        "Render through the dot program in this format (svg, png, pdf ...)")
      ->type_name("FORMAT");
  graph_cmd->add_option("-o,--output", graph.output, "Write the picture here (default: standard output)");
  graph_cmd->footer(help_footer(
      "tw-init graph column.out.json T-101 -T svg -o T-101.svg",
      "  0  drawn\n  2  bad usage, a report that cannot be read, or no such block\n"
      "  3  the picture could not be written or rendered (no dot program, or dot failed)"));

  // Help and version requests are exceptions derived from CLI::ParseError, so their handlers have
  // to stand before that one, or asking for help would end as bad usage. For them app.exit prints
  // the requested text and returns 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Not passed to app.exit, which would return the parser library's own error numbers instead of
    // the exit codes listed in the help.
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    std::fprintf(stderr, "Run 'tw-init --help' for usage.\n");
    return kExitBadInput;
  }

  try {
    // A subcommand tests true when it was given on the command line.
    if (*run_cmd) {
      // Rebuild the command-line order of the block options from the parser's
      // record of which option came when.
      std::vector<OptionValue> order;
      // Each entry of the record takes the next unused value from its option's list. For `--block
      // A --kind 1 --tower B` the record reads block, kind, tower, and `order` becomes block A,
      // kind 1, tower B. Other options in the record, such as --output, match none of the tests,
      // and the size checks keep an index from running past its list.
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
    if (*stage_cmd) return stage_value_command(stage_value);
    if (*show_cmd) return show_command(show);
    if (*diff_cmd) return diff_command(before, after);
    if (*graph_cmd) return graph_command(graph);
  } catch (const CliError& e) {
    // This handler stands before the general one so that the error's own exit code is used; other
    // standard exceptions count as bad input.
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    return e.exit_code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tw-init: %s\n", e.what());
    return kExitBadInput;
  }
  // Reached only when none of the subcommand tests above matched, which the required subcommand
  // already rules out after a successful parse.
  return kExitBadInput;
}
