// `tw-init show`: one object's attributes and slots, readably.
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/report_io.h"
#include "standin/object_data.h"
#include "standin/session.h"

namespace tw::cli {
namespace {

std::string number_text(double value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string in_quotes(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string value_text(const CvkSlot& value) {
  switch (value.GetKind()) {
    case CvkSlot::Kind::kEmpty:
      return "(empty)";
    case CvkSlot::Kind::kText:
      return in_quotes(value.GetText());
    case CvkSlot::Kind::kNumber:
      return value.HasUnits() ? number_text(value.GetNumber()) + " " + value.Units()
                              : number_text(value.GetNumber());
    case CvkSlot::Kind::kList: {
      std::string text = "[";
      for (const std::string& item : value.GetList()) {
        if (text.size() > 1) text += ", ";
        text += in_quotes(item);
      }
      return text + "]";
    }
  }
  return {};
}

}  // namespace

int show_command(const std::string& report, const std::string& object) {
  std::unique_ptr<standin::Session> session = load_report(report);
  std::shared_ptr<CvkObjectData> data = session->find(object);
  bool project_stream = false;
  if (data == nullptr) {
    data = session->find(object, true);
    project_stream = data != nullptr;
  }
  if (data == nullptr) {
    throw CliError(kExitBadInput, report + " has no object named '" + object + "'");
  }

  std::printf("%s%s\n", data->name.c_str(), project_stream ? "  (project stream)" : "");
  if (data->has_display_name) std::printf("  @display_name: %s\n", in_quotes(data->display_name).c_str());
  if (!data->inherits.empty()) std::printf("  @inherits: %s\n", in_quotes(data->inherits).c_str());

  std::size_t width = 0;
  for (const standin::Slot& slot : data->slots.slots()) width = std::max(width, slot.name.size());
  for (const standin::Slot& slot : data->slots.slots()) {
    std::string line = "  " + slot.name + std::string(width - slot.name.size() + 2, ' ') +
                       value_text(slot.value);
    for (const standin::Facet& facet : slot.facets) {
      line += "  {" + facet.name + ": " + std::to_string(facet.value) + "}";
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

}  // namespace tw::cli
