// Simulator type 7 reports a column's bottoms as two streams, the bottoms
// exit and the bottoms product. They become one new bottoms exit with the
// mixed properties of both, and a mixer that joins the two into it.
#include <optional>
#include <string>
#include <vector>

#include "common/call_context.h"
#include "drivers/fixup_lists.h"
#include "drivers/simulator_fixups.h"
#include "streams/port_streams.h"
#include "streams/stream_mixing.h"
#include "streams/unit_operations.h"

namespace tw {

namespace {

std::string first_entry(const CvkValueObject& object, std::string_view slot) {
  const std::vector<std::string> entries = slot_list(object, slot);
  return entries.empty() ? std::string() : entries.front();
}

// Each name of the slot text, split at line breaks; empty texts add nothing.
void add_split(CStrList& list, std::string_view names) {
  while (!names.empty()) {
    const std::size_t end = names.find('\n');
    const std::string_view name = names.substr(0, end);
    if (!name.empty()) list.Add(name);
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
}

}  // namespace

void fix_column_type7(std::string_view block, HostList* created_objects) {
  CvkSimCaseObject column = open_block(block);
  if (!column.IsValid()) return;

  const std::string earlier_exit = first_entry(column, "Bottoms Exit");
  const std::string product = first_entry(column, "BOTTOMS PRODUCT");
  CvkSimCaseObject earlier_exit_stream = open_stream(earlier_exit);
  CvkSimCaseObject product_stream = open_stream(product);
  // A rerun stops here: "BOTTOMS PRODUCT" went with the first run.
  if (!earlier_exit_stream.IsValid() || !product_stream.IsValid()) return;

  column.SetValue("SRI BOTTOMS EXIT", earlier_exit, 0);
  create_port_stream(block, "Bottoms Exit");
  // Only the stream made for the port: a failed creation leaves the earlier
  // exit in the slot, which must not be mixed into itself.
  const std::string new_exit = port_stream_of(column, "Bottoms Exit");
  if (new_exit.empty()) return;
  CvkSimCaseObject new_exit_stream = open_stream(new_exit);
  if (!new_exit_stream.IsValid()) return;

  mix_stream_properties(new_exit_stream, earlier_exit_stream, product_stream);
  column.DeleteSlots("BOTTOMS PRODUCT");
  make_bottoms_mixer(block, new_exit, earlier_exit, product, created_objects);
}

void make_bottoms_mixer(std::string_view block, std::string_view new_bottoms_exit,
                        std::string_view earlier_bottoms_exit, std::string_view bottoms_product,
                        HostList* created_objects) {
  std::string name = "XNEW-";
  std::optional<CvkGenericObject> mixer =
      create_registered_unit_operation(name, "SRI_MIX", created_objects);
  if (!mixer) return;
  CStrList exits;
  add_split(exits, earlier_bottoms_exit);
  add_split(exits, bottoms_product);
  mixer->SetValue("Exit stream", exits, 0);
  mixer->SetValue("Inlet stream", new_bottoms_exit, 0);
  mixer->SetValue("BASE BLOCK", block, 0);
  mixer->Commit();
}

}  // namespace tw
