// `tw-init show`: one object's attributes and slots, readably or as the
// report format writes it; without an object, the list of the report's objects.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "cli/shown_text.h"
#include "cli/slot_format.h"
#include "standin/object_data.h"
#include "standin/report_file.h"
#include "standin/session.h"

namespace tw::cli {
namespace {

// Goes through the slots twice: first to collect the names as shown and the widest of them, then
// to print, with index pairing each slot with its collected name. Both passes must therefore see
// the slots in the same order.
void print_slots(const CvkObjectData& data, bool project_stream) {
  std::printf("%s%s\n", shown(data.name).c_str(), project_stream ? "  (project stream)" : "");
  if (data.has_display_name) std::printf("  @display_name: %s\n", in_quotes(data.display_name).c_str());
  if (!data.inherits.empty()) std::printf("  @inherits: %s\n", in_quotes(data.inherits).c_str());

  std::vector<std::string> names;
  std::size_t width = 0;
  for (const standin::Slot& slot : data.slots.slots()) {
    names.push_back(shown(slot.name()));
    // The width is measured on the escaped name, since an escape is longer than the character it
    // replaces. It counts bytes, so a name with multi-byte UTF-8 characters lines up less exactly.
    width = std::max(width, names.back().size());
  }
  std::size_t index = 0;
  for (const standin::Slot& slot : data.slots.slots()) {
    const std::string& name = names[index++];
    // The widest name is followed by two spaces and shorter ones by more: beside TEMPERATURE (11),
    // PRESSURE (8) gets 11 - 8 + 2 = 5. The subtraction cannot wrap, because width is the maximum
    // of these sizes.
    std::string line = "  " + name + std::string(width - name.size() + 2, ' ') + value_text(slot.value);
    for (const standin::Facet& facet : slot.facets()) {
      line += "  {" + shown(facet.name) + ": " + std::to_string(facet.value) + "}";
    }
    std::printf("%s\n", line.c_str());
  }
}

// Every object of the report: name, display name and slot count, the
// report's objects first, then the project's streams.
void print_object_list(const standin::Session& session, bool json) {
  struct Row {
    // Borrowed from the session, which has to keep the object alive while the rows are in use.
    const CvkObjectData* data;
    bool project_stream;
    std::string name;     // as shown
    std::string display;  // as shown; "-" for none
  };
  std::vector<Row> rows;
  for (bool project_streams : {false, true}) {
    for (const auto& data : session.objects(project_streams)) {
      rows.push_back({data.get(), project_streams, shown(data->name),
                      data->has_display_name ? shown(data->display_name) : "-"});
    }
  }

  if (json) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 2);
    w.StartArray();
    for (const Row& row : rows) {
      const CvkObjectData& d = *row.data;
      w.StartObject();
      w.Key("name");
      // JSON takes the name from the object, not from the row, whose text is already escaped for
      // people; the writer does its own escaping. The explicit length keeps a NUL inside a name.
      w.String(d.name.c_str(), static_cast<rapidjson::SizeType>(d.name.size()));
      w.Key("display_name");
      if (d.has_display_name) {
        w.String(d.display_name.c_str(), static_cast<rapidjson::SizeType>(d.display_name.size()));
      } else {
        // Null tells a missing display name from one that is really "-", which the table below
        // cannot do.
        w.Null();
      }
      w.Key("slots");
      w.Uint64(d.slots.size());
      // The key is written for project streams alone; a reader of the JSON has to take its absence
      // as false.
      if (row.project_stream) {
        w.Key("project_stream");
        w.Bool(true);
      }
      w.EndObject();
    }
    w.EndArray();
    std::printf("%s\n", buffer.GetString());
    return;
  }
  std::size_t name_width = 0, display_width = 0;
  for (const Row& row : rows) {
    name_width = std::max(name_width, row.name.size());
    display_width = std::max(display_width, row.display.size());
  }
  for (const Row& row : rows) {
    const CvkObjectData& d = *row.data;
    // The * widths are read as int, so the size_t values must be cast before they go through the
    // variable arguments.
    std::printf("%-*s  %-*s  %zu %s%s\n", static_cast<int>(name_width), row.name.c_str(),
                static_cast<int>(display_width), row.display.c_str(),
                d.slots.size(), d.slots.size() == 1 ? "slot" : "slots",
                row.project_stream ? "  (project stream)" : "");
  }
}

// The names of the report's objects, or of its blocks: those its "blocks"
// list names and the objects with a model, one a line.
void print_names(const standin::Session& session, bool blocks_only) {
  // Names already printed, in their raw form. A block that is both in the settings' list and an
  // object with a model comes out once, at its place in the list.
  std::unordered_set<std::string> listed;
  if (blocks_only) {
    for (const standin::BlockEntry& block : session.settings().blocks) {
      if (listed.insert(block.name).second) std::printf("%s\n", shown(block.name).c_str());
    }
  }
  for (const auto& data : session.objects()) {
    // An object without a model is no block here, though its name is still printed if the "blocks"
    // list holds it.
    if (blocks_only && data->slots.find("ITEM MODEL") == nullptr) continue;
    if (listed.insert(data->name).second) std::printf("%s\n", shown(data->name).c_str());
  }
}

}  // namespace

int show_command(const ShowOptions& options) {
  // Checked before the report is loaded, so a wrong command line fails without reading the file.
  if ((options.names || options.blocks) && !options.object.empty()) {
    throw CliError(kExitBadInput, std::string(options.names ? "--names" : "--blocks") +
                                      " lists the report's objects and takes no OBJECT");
  }
  std::unique_ptr<standin::Session> session = load_report(options.report);
  if (options.names || options.blocks) {
    // With both options given, the blocks-only list is printed.
    print_names(*session, options.blocks);
    // The session is handed over last: the printing above works on objects it owns, and the local
    // pointer is empty afterwards.
    keep_until_exit(std::move(session));
    return kExitDone;
  }
  if (options.object.empty()) {
    print_object_list(*session, options.json);
    keep_until_exit(std::move(session));
    return kExitDone;
  }
  // The report's own objects come first, so when a project stream has the same name the report's
  // object is shown. project_stream becomes true only if the second search finds something.
  std::shared_ptr<CvkObjectData> data = session->find(options.object);
  bool project_stream = false;
  if (data == nullptr) {
    data = session->find(options.object, true);
    project_stream = data != nullptr;
  }
  if (data == nullptr) {
    throw CliError(kExitBadInput,
                   options.report + " has no object named " + in_quotes(options.object));
  }
  if (options.json) {
    // fputs, because the text is data and may hold a %, which printf would take as a format.
    std::fputs(standin::write_object_text(*data).c_str(), stdout);
  } else {
    print_slots(*data, project_stream);
  }
  keep_until_exit(std::move(session));
  return kExitDone;
}

}  // namespace tw::cli
