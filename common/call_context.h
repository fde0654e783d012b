// The call context: the host objects of the current `tw_init_main_init` call,
// which every preprocessing step reads, and the ways of reaching the store's
// objects through them.
//
// Filled at the start of every call and left as it is afterwards. The
// simulator file name keeps its earlier value when a call's simulator case has
// no file name. Helpers here open objects but never report anything; a handle
// whose object is missing is simply not valid.
//
//   CvkGenericObject block = tw::open_by_name("T-101");
//   if (block.IsValid() && tw::simulator_type() == 1) { ... }
#pragma once

#include <string>
#include <string_view>

#include "host/object_store.h"

namespace tw {

// Object class codes passed to the host's constructors.
inline constexpr int kBlockClass = 405;           // blocks and created unit operations
inline constexpr int kStreamClass = 705;          // simulator streams
inline constexpr int kProjectStreamClass = 3005;  // project streams

struct CallContext {
  CvkBase* project = nullptr;
  CvkSimCase* simulator_info = nullptr;
  CvkSimCaseObject* flowsheet_area = nullptr;
  std::string simulator_file;  // file name of `simulator_info`, kept across calls
  // Counts the calls: what a step keeps for the rest of its call (read once,
  // used by several steps) is known by the call it was read in.
  unsigned long call = 0;
};

// The module-wide call context (the library is not reentrant).
CallContext& call_context();

// get_simulator_type_api(project, simulator_file).
int simulator_type();
// The simulator case's own SimType(); 0 without a simulator case.
int case_sim_type();

// CvkGenericObject(project, simulator_file, name, 0, 0, 0).
CvkGenericObject open_by_name(std::string_view name);
// CvkSimCaseObject(name, 405, flowsheet_area, 0).
CvkSimCaseObject open_block(std::string_view name);
// CvkSimCaseObject(name, 705, simulator_info, create).
CvkSimCaseObject open_stream(std::string_view name, int create = 0);
// CvkGenericObject(project, simulator case's FnWithPath(), name, 0, 0, 0): an
// object of the simulator case's file given with its path, as the type 3
// results are opened.
CvkGenericObject open_in_case_file(std::string_view name);
// CvkGenericObject(other.UserInstance(), other.FnWithPath(), name, 0, 0, 0).
CvkGenericObject open_beside(const CvkBaseObject& other, std::string_view name);

// A database held open for one operation: `Open(0)` when it is valid and not
// open, and on every way out `Close(0)` when this guard opened it or, with
// `kWhenOpen`, whenever it is open.
class DatabaseOpen {
 public:
  enum class Close { kWhenOpenedHere, kWhenOpen };
  explicit DatabaseOpen(CvkODB& database, Close close = Close::kWhenOpenedHere)
      : database_(database), close_(close) {
    if (database_.IsValid() != 0 && database_.IsOpen() == 0) opened_ = database_.Open(0) != 0;
  }
  ~DatabaseOpen() {
    const bool close = close_ == Close::kWhenOpen ? database_.IsOpen() != 0 : opened_;
    if (close) database_.Close(0);
  }
  DatabaseOpen(const DatabaseOpen&) = delete;
  DatabaseOpen& operator=(const DatabaseOpen&) = delete;

 private:
  CvkODB& database_;
  Close close_;
  bool opened_ = false;
};

}  // namespace tw
