// The property services that the stand-in provides without a property
// library, and the simulator type of the loaded report.
//
// `st_prop_get_all_prop_api` completes nothing: the stand-in has no property
// methods. It records the call (the stream's name and the fluid description)
// in the session and reports success for a valid stream.
//
// Corresponding components: a small table of fluids whose gas and liquid go
// by different names ("Water" liquid, "Steam" gas; "Light Hydrocarbon
// Liquid" and "Hydrocarbon Gas", the descriptions of light ends). A
// component not in the table leaves `out` alone.
#include <string>

#include "host/services.h"
#include "standin/object_data.h"
#include "standin/session.h"

namespace {

struct Corresponding {
  const char* liquid;
  const char* gas;
};

constexpr Corresponding kCorresponding[] = {
    {"Water", "Steam"},
    {"Light Hydrocarbon Liquid", "Hydrocarbon Gas"},
};

}  // namespace

int get_simulator_type_api(const CvkBase* project, std::string_view /*simulator_file*/) {
  tw::standin::Session* session = nullptr;
  if (project != nullptr && project->IsValid()) {
    session = static_cast<tw::standin::Session*>(project->UserInstance());
  } else {
    session = tw::standin::current_session();
  }
  return session == nullptr ? 0 : session->settings().simulator_type;
}

int st_prop_get_all_prop_api(CvkValueObject& stream, std::string_view fluid_description) {
  if (!stream.IsValid()) return 0;
  if (tw::standin::Session* session = tw::standin::current_session()) {
    session->record_property_call(stream.ObjectName(), std::string(fluid_description));
  }
  return 1;
}

int lib_comp_get_corsp_gas(std::string_view component, std::string& out) {
  for (const Corresponding& c : kCorresponding) {
    if (tw::standin::fold_case(component) == tw::standin::fold_case(c.liquid)) {
      out = c.gas;
      return 1;
    }
  }
  return 0;
}

int lib_comp_get_corsp_liq(std::string_view component, std::string& out) {
  for (const Corresponding& c : kCorresponding) {
    if (tw::standin::fold_case(component) == tw::standin::fold_case(c.gas)) {
      out = c.liquid;
      return 1;
    }
  }
  return 0;
}
