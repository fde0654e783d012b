// The library's two exports. No C++ exception crosses this boundary: the
// host is not C++ code that could catch it. A call that fails on the way
// ends quietly, with the status window and the units service closed and the
// caller's cursor restored by the scopes below.
#include "tw_init/tw_init.h"

#include <string>
#include <string_view>

#include "column/stage_profiles.h"
#include "common/call_context.h"
#include "entry/tower_dispatch.h"
#include "entry/tower_kind.h"
#include "flash/flash_model.h"
#include "host/cursor.h"
#include "host/object_store.h"
#include "host/services.h"

namespace tw {

namespace {

// The wait cursor while the library works; the caller's cursor afterwards.
// Each raise of the display count is matched by one lowering at the end.
class WaitCursor {
 public:
  WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) { show(); }
  ~WaitCursor() {
    for (; shown_ > 0; --shown_) ShowCursor(0);
    if (previous_ != nullptr) SetCursor(previous_);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  void show() {
    ShowCursor(1);
    ++shown_;
  }

 private:
  HCURSOR previous_;
  int shown_ = 0;
};

// The status window, closed on every path once opened.
class StatusWindow {
 public:
  StatusWindow() { status_init("Preprocessing simulator information", "", ""); }
  ~StatusWindow() { status_close(); }
  StatusWindow(const StatusWindow&) = delete;
  StatusWindow& operator=(const StatusWindow&) = delete;
};

// The units service around the tower or flash work.
class UnitsSession {
 public:
  UnitsSession() { units_open(); }
  ~UnitsSession() { units_close(); }
  UnitsSession(const UnitsSession&) = delete;
  UnitsSession& operator=(const UnitsSession&) = delete;
};

bool is_usable(const CvkBaseObject* object) { return object != nullptr && object->IsValid() != 0; }

// Stores the call's objects in the call context and checks them in order;
// the message of the first that fails, or null when all are usable.
const char* enter_call_context(CvkBase* project, CvkSimCase* simulator_info,
                               CvkSimCaseObject* flowsheet_area) {
  CallContext& ctx = call_context();
  ++ctx.call;
  ctx.project = project;
  ctx.simulator_info = simulator_info;
  ctx.flowsheet_area = flowsheet_area;
  if (!is_usable(project)) return "Unable to obtain project information.";
  if (!is_usable(simulator_info)) return "Unable to obtain valid simulator information.";
  if (!is_usable(flowsheet_area)) return "Unable to obtain valid flowsheet area information.";
  // A case without a file name leaves the name of the previous call in place.
  std::string file = simulator_info->Fn();
  if (!file.empty()) ctx.simulator_file = std::move(file);
  return nullptr;
}

void preprocess_block(std::string_view block, int block_kind, HostList* created_objects) {
  if (block_kind == 0) {
    status_write(1, 4, "Performing preprocessing on tower model.");
    UnitsSession units;
    const int tower_kind = classify_tower_kind(block);
    preprocess_tower(tower_kind, block, created_objects);
  } else if (block_kind == 1) {
    status_write(1, 4, "Performing preprocessing on flash model.");
    UnitsSession units;
    const int model_code = classify_flash_model(block);
    preprocess_flash(model_code, block);
  } else {
    notice_write(kNoticeSkipped, "block kind " + std::to_string(block_kind) +
                                     " is neither a tower (0) nor a flash drum (1)");
  }
}

void main_init(CvkBase* project, CvkSimCase* simulator_info, CvkSimCaseObject* flowsheet_area,
               std::string_view block, int block_kind, HostList* created_objects) {
  WaitCursor cursor;
  if (const char* failure = enter_call_context(project, simulator_info, flowsheet_area)) {
    m_printf("%s", failure);
    notice_write(kNoticeSkipped, failure);
    return;
  }

  StatusWindow status;
  status_write(1, 3, "Opening simulator report.");
  l_obj_commit(0);
  cursor.show();
  preprocess_block(block, block_kind, created_objects);
  status_write(95, 3, "Completed preprocessing.");
}

}  // namespace

}  // namespace tw

// The two exports keep default visibility; everything else in the library is
// hidden, and the version script (exports.map) lists exactly these two.
#define TW_INIT_EXPORT __attribute__((visibility("default")))

extern "C" {

TW_INIT_EXPORT void tw_init_main_init(CvkBase* project, CvkSimCase* simulator_info,
                                      CvkSimCaseObject* flowsheet_area, const char* block_name,
                                      std::int32_t block_kind, HostList* created_objects) {
  try {
    tw::main_init(project, simulator_info, flowsheet_area,
                  block_name == nullptr ? std::string_view() : std::string_view(block_name),
                  block_kind, created_objects);
  } catch (...) {
    // Nothing may cross into the host; the scopes have closed what was open.
  }
}

TW_INIT_EXPORT double tw_init_get_stage_value_new(CvkValueObject* object,
                                                  const char* profile_slot, const char* stage) {
  if (object == nullptr || profile_slot == nullptr || stage == nullptr) return 0.0;
  try {
    if (!object->IsValid()) return 0.0;
    return tw::profile_stage_value(*object, object->Fn(), profile_slot, stage);
  } catch (...) {
    return 0.0;
  }
}

}  // extern "C"
