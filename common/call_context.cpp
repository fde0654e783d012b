/*
 * Keeps the one call context and opens store objects with the project, file or area it holds. The
 * context must be filled before the helpers run; open_beside alone takes its place from another
 * object instead.
 */
#include "common/call_context.h"

#include "host/services.h"

namespace tw {

CallContext& call_context() {
  // Created on first use and shared from then on, so a change through the returned reference is
  // seen by every helper.
  static CallContext context;
  return context;
}

int simulator_type() {
  const CallContext& ctx = call_context();
  return get_simulator_type_api(ctx.project, ctx.simulator_file);
}

int case_sim_type() {
  const CallContext& ctx = call_context();
  return ctx.simulator_info == nullptr ? 0 : ctx.simulator_info->SimType();
}

CvkGenericObject open_by_name(std::string_view name) {
  const CallContext& ctx = call_context();
  return CvkGenericObject(ctx.project, ctx.simulator_file, name, 0, 0, 0);
}

CvkSimCaseObject open_block(std::string_view name) {
  return CvkSimCaseObject(name, kBlockClass, call_context().flowsheet_area, 0);
}

CvkSimCaseObject open_stream(std::string_view name, int create) {
  return CvkSimCaseObject(name, kStreamClass, call_context().simulator_info, create);
}

CvkGenericObject open_in_case_file(std::string_view name) {
  const CallContext& ctx = call_context();
  // Without a simulator case the path is empty, and the object is still constructed, so callers
  // must test IsValid().
  const std::string file = ctx.simulator_info != nullptr ? ctx.simulator_info->FnWithPath() : "";
  return CvkGenericObject(ctx.project, file, name, 0, 0, 0);
}

CvkGenericObject open_beside(const CvkBaseObject& other, std::string_view name) {
  return CvkGenericObject(other.UserInstance(), other.FnWithPath(), name, 0, 0, 0);
}

}  // namespace tw
