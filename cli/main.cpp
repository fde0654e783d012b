// tw-init: loads a report file into the stand-in host, runs the library on
// its blocks and writes the result; see docs/cli.md.
//
// Each subcommand has one function here that declares its options and
// returns what to do once they are parsed; main parses, runs the chosen
// subcommand and turns its errors into exit codes.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/block_selection.h"
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/nearest_name.h"
#include "cli/shown_text.h"
#include "cli/signals.h"

namespace {

using namespace tw::cli;

// A declared subcommand: its parser and what runs it once the command line is
// parsed (the options' values live in the action).
struct Subcommand {
  // Owned by the CLI::App it was added to, so it is valid only as long as that app.
  CLI::App* parser = nullptr;
  // Copyable with the struct; copies share the option values through a shared_ptr.
  std::function<int()> action;
};

// The end of every subcommand's --help: an example and the exit codes.
std::string help_footer(const char* example, const char* codes) {
  return std::string("\nExample:\n  ") + example + "\n\nExit codes:\n" + codes;
}

void describe_program(CLI::App& app) {
  app.set_version_flag("--version", std::string("tw-init ") + TW_INIT_VERSION);
  // Exactly one subcommand must be given; none at all is a parse error.
  app.require_subcommand(1);
  app.footer(
      "\nRun 'tw-init SUBCOMMAND --help' for a subcommand's options, an example and its exit "
      "codes.\n\nExit codes:\n  0  done\n  1  a finding: a --strict run with a skipped block, a "
      "message or a warning; reports that differ (diff); a stage value not found (stage-value)\n"
      "  2  bad usage or a report that cannot be read\n  3  the output could not be written");
}

// The block options of `run` as the parser fills them; `blocks_in_order`
// pairs them up in command-line order.
struct BlockOptions {
  // Each list holds its own option's values in the order given; the order between different
  // options is lost here.
  std::vector<std::string> towers, flashes, blocks, kinds;
  // Kept to be compared by address with the entries of the parser's record in blocks_in_order.
  CLI::Option* tower = nullptr;
  CLI::Option* flash = nullptr;
  CLI::Option* block = nullptr;
  CLI::Option* kind = nullptr;
};

// The parser writes into `o` while it parses, so `o` must stay at the same address until then.
void add_block_options(CLI::App& cmd, BlockOptions& o) {
  o.tower = cmd.add_option("--tower", o.towers, "Preprocess block NAME as a tower (kind 0)");
  o.flash = cmd.add_option("--flash", o.flashes, "Preprocess block NAME as a flash drum (kind 1)");
  o.block = cmd.add_option("--block", o.blocks, "Preprocess block NAME with the --kind that follows");
  o.kind = cmd.add_option("--kind", o.kinds,
                          "Block kind N for the --block before: tower, flash or an integer");
  // Each occurrence takes exactly one value, and repeated occurrences are all kept. Without
  // allow_extra_args(false) a list option would go on taking words, and in "--tower T-101
  // column.json" the report's name would become a second tower.
  for (CLI::Option* option : {o.tower, o.flash, o.block, o.kind}) {
    option->type_name("NAME")->allow_extra_args(false)->multi_option_policy(
        CLI::MultiOptionPolicy::TakeAll);
  }
  // Has to follow the loop, which gives every one of the four options the type name NAME.
  o.kind->type_name("N");
}

// Rebuilds the command-line order of the block options from the parser's
// record of which option came when.
std::vector<BlockRequest> blocks_in_order(const CLI::App& cmd, const BlockOptions& o) {
  std::vector<OptionValue> order;
  // One cursor per option, moved on each time that option turns up in the record. For "--tower A
  // --block B --kind 2 --tower C" the record is tower, block, kind, tower, and the lists are {A,
  // C}, {B} and {2}; the result is tower A, block B, kind 2, tower C. Entries for other options,
  // such as REPORT, match none of the tests.
  std::size_t next_tower = 0, next_flash = 0, next_block = 0, next_kind = 0;
  for (const CLI::Option* option : cmd.parse_order()) {
    if (option == o.tower && next_tower < o.towers.size()) order.push_back({"tower", o.towers[next_tower++]});
    if (option == o.flash && next_flash < o.flashes.size()) order.push_back({"flash", o.flashes[next_flash++]});
    if (option == o.block && next_block < o.blocks.size()) order.push_back({"block", o.blocks[next_block++]});
    if (option == o.kind && next_kind < o.kinds.size()) order.push_back({"kind", o.kinds[next_kind++]});
  }
  return select_blocks(order);
}

Subcommand add_run(CLI::App& app) {
  struct Values {
    RunOptions run;
    BlockOptions blocks;
  };
  // On the heap and shared, because the parser keeps references to these fields after add_run has
  // returned, and because the Subcommand is copied: the action in each copy must read the very
  // values the parser wrote. The other add_ functions hold their options the same way.
  auto values = std::make_shared<Values>();
  RunOptions& run = values->run;
  CLI::App* cmd = app.add_subcommand("run", "Preprocess blocks and write the output report");
  cmd->add_option("REPORT", run.reports, "Report file(s) to read; - for standard input")
      ->required();
  cmd->add_option("-o,--output", run.output,
                  "Output report (default: REPORT with .out.json; - for standard output)");
  cmd->add_option("--out-dir", run.out_dir,
                  "Write each report's output as NAME.out.json in folder DIR")
      ->type_name("DIR");
  add_block_options(*cmd, values->blocks);
  CLI::Option* verbose = cmd->add_flag("-v,--verbose", run.verbose,
                                       "Print every status line and every warning");
  // Given together with --verbose this is a parse error, reported by `parse` before the action can
  // start.
  cmd->add_flag("-q,--quiet", run.quiet, "Print only warnings and errors")->excludes(verbose);
  cmd->add_flag("--strict", run.strict,
                "Exit 1 when a block was not preprocessed or gave a message or warning");
  cmd->add_flag("--status-trail", run.status_trail,
                "Keep every status line in order in the run entries (for diagnosis)");
  cmd->add_flag("--force", run.force, "Replace the output even when it is read-only");
  cmd->footer(help_footer(
      "tw-init run examples/column.json -o column.out.json",
      "  0  done (also with warnings, unless --strict)\n"
      "  1  --strict and a block was not preprocessed or gave a message or warning\n"
      "  2  bad usage, a report that cannot be read, or a named block that is not in it\n"
      "  3  the output could not be written"));
  // The blocks are paired up inside the action since the parse order exists only after parsing; an
  // exception from the pairing is then also caught by run_reporting_errors. `cmd` is a plain
  // pointer into the app, which run_program keeps alive while the action runs.
  return {cmd, [cmd, values] {
            values->run.blocks = blocks_in_order(*cmd, values->blocks);
            return run_command(values->run);
          }};
}

// The four positionals are filled in the order they are declared, so moving one of these
// add_option calls changes the command line's meaning.
Subcommand add_stage_value(CLI::App& app) {
  auto options = std::make_shared<StageValueOptions>();
  CLI::App* cmd = app.add_subcommand("stage-value", "Print the value of a stage profile at one stage");
  cmd->add_option("REPORT", options->report, "Report file to read")->required();
  cmd->add_option("OBJECT", options->object, "Object whose slot names the profile")->required();
  cmd->add_option("PROFILE_SLOT", options->profile_slot, "Slot naming the profile")->required();
  cmd->add_option("STAGE", options->stage, "Stage label")->required();
  cmd->footer(help_footer(
      "tw-init stage-value examples/column.json T-101 \"STAGE PRESSURE\" 12",
      "  0  the value was found (printed with the profile's units when known)\n"
      "  1  the object, the profile or the stage is missing (nothing is printed, a note on\n"
      "     standard error says why)\n"
      "  2  bad usage or a report that cannot be read"));
  return {cmd, [options] { return stage_value_command(*options); }};
}

Subcommand add_show(CLI::App& app) {
  auto options = std::make_shared<ShowOptions>();
  CLI::App* cmd = app.add_subcommand("show", "Print one object's slots, or list the report's objects");
  cmd->add_option("REPORT", options->report, "Report file to read")->required();
  // Not required: without it the parser leaves options->object as it was constructed.
  cmd->add_option("OBJECT", options->object, "Object to print (none: list the objects)");
  CLI::Option* json = cmd->add_flag("--json", options->json, "Print as the report format writes it");
  CLI::Option* names =
      cmd->add_flag("--names", options->names, "List only the objects' names, one a line")->excludes(json);
  // An exclusion works in both directions, so with the one declared on --names these two make
  // --json, --names and --blocks exclude one another pairwise.
  cmd->add_flag("--blocks", options->blocks,
                "List only the blocks' names: the report's blocks and the objects with an ITEM MODEL")
      ->excludes(json)
      ->excludes(names);
  cmd->footer(help_footer("tw-init show column.out.json T-101 --json",
                          "  0  printed\n  2  bad usage, a report that cannot be read, or no such object"));
  return {cmd, [options] { return show_command(*options); }};
}

// The first positional is the old report and the second the new one; swapping them would turn
// added slots into removed ones.
Subcommand add_diff(CLI::App& app) {
  struct Values {
    std::string before, after;
  };
  auto values = std::make_shared<Values>();
  CLI::App* cmd =
      app.add_subcommand("diff", "Print the slots added, changed and removed between two reports");
  cmd->add_option("BEFORE", values->before, "Report file")->required();
  cmd->add_option("AFTER", values->after, "Report file")->required();
  cmd->footer(help_footer("tw-init diff examples/column.json column.out.json",
                          "  0  the reports' objects are the same\n  1  they differ\n"
                          "  2  bad usage or a report that cannot be read"));
  return {cmd, [values] { return diff_command(values->before, values->after); }};
}

Subcommand add_graph(CLI::App& app) {
  auto options = std::make_shared<GraphOptions>();
  CLI::App* cmd = app.add_subcommand("graph", "Draw a preprocessed column as a Graphviz DOT picture");
  cmd->add_option("REPORT", options->report, "Report file to read (an output of run)")->required();
  cmd->add_option("BLOCK", options->block, "The column block")->required();
  // Any word is accepted as a format at this point, so the parser does not reject one that cannot
  // be rendered; that can show only once the action runs.
  cmd->add_option("-T,--format", options->format,
                  "Render through the dot program in this format (svg, png, pdf ...)")
      ->type_name("FORMAT");
  cmd->add_option("-o,--output", options->output, "Write the picture here (default: standard output)");
  cmd->footer(help_footer(
      "tw-init graph column.out.json T-101 -T svg -o T-101.svg",
      "  0  drawn\n  2  bad usage, a report that cannot be read, or no such block\n"
      "  3  the picture could not be written or rendered (no dot program, or dot failed)"));
  return {cmd, [options] { return graph_command(*options); }};
}

Subcommand add_report(CLI::App& app) {
  auto options = std::make_shared<ReportOptions>();
  CLI::App* cmd = app.add_subcommand("report", "Write the HTML page of an output report's run");
  // A lone "-" counts as a positional for the parser, not as an option, which is what lets it
  // stand for standard input.
  cmd->add_option("REPORT", options->report, "Output report of run to read; - for standard input")
      ->required();
  cmd->add_option("-o,--output", options->output,
                  "The page (default: REPORT with .html; - for standard output)")
      ->type_name("PAGE");
  cmd->footer(help_footer(
      "tw-init report column.out.json -o column.html",
      "  0  written (a picture that dot cannot draw is a note on the page)\n"
      "  2  bad usage or a report that cannot be read\n  3  the page could not be written"));
  return {cmd, [options] { return report_command(*options); }};
}

Subcommand add_table(CLI::App& app) {
  struct Values {
    TableOptions table;
    bool csv = false, tsv = false;
  };
  auto values = std::make_shared<Values>();
  TableOptions& table = values->table;
  CLI::App* cmd = app.add_subcommand("table", "Write the streams a run created as CSV or TSV");
  cmd->add_option("REPORT", table.report, "Output report of run to read; - for standard input")
      ->required();
  cmd->add_option("BLOCK", table.blocks, "Blocks whose streams to list (default: every block of the run)");
  // The action does not read this flag, as commas are the default anyway; it lets the choice be
  // spelled out and gives --tsv something to exclude.
  CLI::Option* csv = cmd->add_flag("--csv", values->csv, "Comma-separated values, RFC 4180 (the default)");
  cmd->add_flag("--tsv", values->tsv, "Tab-separated values")->excludes(csv);
  cmd->add_option("-o,--output", table.output, "Write the table here (default: standard output)");
  cmd->footer(help_footer(
      "tw-init table column.out.json T-101 --csv -o T-101.csv",
      "  0  written\n  2  bad usage, a report that cannot be read, or a block its run does not have\n"
      "  3  the table could not be written"));
  return {cmd, [values] {
            // Chosen here and not at declaration because values->tsv is set only by parsing. With
            // neither flag the separator is a comma.
            values->table.separator = values->tsv ? '\t' : ',';
            return table_command(values->table);
          }};
}

// A first word that is no subcommand, named with the subcommand it most
// likely meant; the parser would only say that a subcommand is required.
std::optional<int> check_subcommand_name(const CLI::App& app, int argc, char** argv) {
  std::vector<std::string> names;
  // Called with a filter, get_subcommands goes through the declared subcommands; called without
  // one it would give only those already parsed, and none are yet.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    names.push_back(sub->get_name());
  }
  // Only the first word that is not an option is judged, since the loop returns on it either way;
  // later words belong to the subcommand. With no such word, as in "tw-init --version", the
  // decision is left to the parser.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.empty() || word[0] == '-') continue;  // the program's own options take no values
    if (std::find(names.begin(), names.end(), word) != names.end()) return std::nullopt;
    // "rnu" is one swap away from "run" and gets the hint; for "xyzzy" no name is near enough, the
    // result is empty and the message ends after the word itself.
    const std::string nearest = nearest_name(word, names);
    std::string message = "unknown command " + shown_in_quotes(word, '\'');
    if (!nearest.empty()) message += "; did you mean '" + nearest + "'?";
    std::fprintf(stderr, "tw-init: %s\n", message.c_str());
    std::fprintf(stderr, "Run 'tw-init --help' for usage.\n");
    return kExitBadInput;
  }
  return std::nullopt;
}

// Parses the command line; an exit code when the program ends here (help,
// version, or a usage error).
std::optional<int> parse(CLI::App& app, int argc, char** argv) {
  // Comes before the parser, so an unknown command is reported even when --help stands in front of
  // it.
  if (std::optional<int> unknown = check_subcommand_name(app, argc, argv)) return unknown;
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
  return std::nullopt;
}

// Runs a subcommand's action, its errors turned into their exit codes.
int run_reporting_errors(const std::function<int()>& action) {
  // A CliError brings its own exit code, such as the one for output that could not be written. Any
  // other standard exception, running out of memory included, ends with kExitBadInput.
  try {
    return action();
  } catch (const CliError& e) {
    std::fprintf(stderr, "tw-init: %s\n", shown(e.what()).c_str());
    return e.exit_code();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tw-init: %s\n", shown(e.what()).c_str());
    return kExitBadInput;
  }
}

// Whatever is still buffered for standard output is written before the
// program ends, and a failure to write it (a full disk, a closed pipe, the
// end of /dev/full) is the output failing, as in the GNU tools: exit 3, one
// line, unless the subcommand already said so.
int finish_standard_output(int exit_code) {
  // The stream goes first: while it is synchronized with stdio, its characters pass through
  // stdout's buffer, which the fflush below then empties.
  std::cout.flush();
  // Cleared so that a value left by some earlier call is not printed as the reason for this
  // failure.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  // The stream state and ferror keep a failure from earlier in the run, so a write that failed
  // then is noticed even if this last flush succeeds. In that case `error` can be 0, and the
  // message below ends without a reason.
  if (flushed && std::cout.good() && std::ferror(stdout) == 0) return exit_code;
  // The subcommand has already reported failed output, so a second line is left out.
  if (exit_code == kExitOutputFailed) return exit_code;
  std::fprintf(stderr, "tw-init: cannot write to standard output%s%s\n", error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return kExitOutputFailed;
}

// Declares everything, parses once, then runs the subcommand that was named. `app` is declared
// before the list and so outlives it, which the parser pointers in the list and in the action of
// `run` depend on.
int run_program(int argc, char** argv) {
  CLI::App app("tw-init: preprocess process-simulator reports for plant cost estimation",
               "tw-init");
  describe_program(app);
  const std::vector<Subcommand> subcommands = {add_run(app), add_stage_value(app), add_show(app),
                                               add_diff(app), add_graph(app), add_report(app),
                                               add_table(app)};
  if (std::optional<int> done = parse(app, argc, argv)) return *done;
  for (const Subcommand& subcommand : subcommands) {
    // A CLI::App converts to true once it has been parsed, which picks out the subcommand the user
    // gave.
    if (*subcommand.parser) return run_reporting_errors(subcommand.action);
  }
  // A fallback only: require_subcommand(1) makes a command line without a subcommand end in
  // `parse`.
  return kExitBadInput;
}

}  // namespace

// The signal handling is set up before any subcommand can start writing. Wrapping run_program's
// result means that every normal return, those after help, version and usage errors included,
// passes through the check of standard output.
int main(int argc, char** argv) {
  remove_temporary_file_on_signals();
  return finish_standard_output(run_program(argc, argv));
}
