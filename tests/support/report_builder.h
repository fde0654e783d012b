// The fixture builder: a stand-in store made in a few lines, made the host's
// current session, with the call context of a `tw_init_main_init` call ready.
//
//   Report r(SimulatorType{1});
//   r.object("T-1").set("ITEM MODEL", "RADFRAC").set("STAGE PRESSURE", "T-1 P");
//   r.profile("T-1 P", {{"SUBC", "14.7"}, {"1", "14.9"}, {"12", "18.0"}});
//   r.enter();                                    // call context as the entry point fills it
//   EXPECT_EQ(r.text("T-1", "Reflux"), "...");
//
// Only one Report lives at a time: constructing one replaces the session.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/object_store.h"
#include "host/services.h"

namespace tw::standin {
class Session;
}

namespace tw::test {

struct SimulatorType {
  int value;
};

struct StatusLine {
  int percent;
  int code;
  std::string text;
};

struct Message {
  std::string text;
  std::string title;  // empty for m_printf messages
  int style = 0;      // message-box style
};

class Report;

// Builds one object's slots. Every call returns the builder for chaining.
class ObjectBuilder {
 public:
  ObjectBuilder& set(std::string_view slot, std::string_view text);
  ObjectBuilder& set(std::string_view slot, const char* text) {
    return set(slot, std::string_view(text));
  }
  ObjectBuilder& set(std::string_view slot, double number, std::string_view units = "");
  ObjectBuilder& set_list(std::string_view slot, std::vector<std::string> items);
  ObjectBuilder& set_empty(std::string_view slot);
  ObjectBuilder& facet(std::string_view slot, std::string_view facet, int value);
  ObjectBuilder& inherits(std::string_view parent);
  ObjectBuilder& display_name(std::string_view name);

 private:
  friend class Report;
  ObjectBuilder(Report& report, std::string name, bool project_stream)
      : report_(report), name_(std::move(name)), project_stream_(project_stream) {}
  Report& report_;
  std::string name_;
  bool project_stream_;
};

class Report {
 public:
  explicit Report(SimulatorType type = SimulatorType{1});
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // The simulator case's own SimType() (defaults to the simulator type).
  Report& case_type(int type);
  Report& metric(bool metric = true);
  Report& simulator_file(std::string_view file);
  // The names of the project and the flowsheet area ("PROJECT", "AREA-1");
  // an empty name makes that host object invalid.
  Report& project_name(std::string_view name);
  Report& flowsheet_area_name(std::string_view name);

  // Creates the object (or returns the builder of an existing one).
  ObjectBuilder object(std::string_view name);
  ObjectBuilder project_stream(std::string_view name);
  // A stage-profile object: one text slot per stage label, in order.
  Report& profile(std::string_view name,
                  std::vector<std::pair<std::string, std::string>> stages);

  // The host objects of a call.
  CvkBase* project();
  CvkSimCase* simulator_case();
  CvkSimCaseObject* flowsheet_area();
  HostList* created_objects();
  // Fills the library's call context as the entry point does.
  void enter();
  // tw_init_main_init(project, case, area, block, kind, created_objects).
  void run(std::string_view block, int kind);

  // Reading back. Missing objects or slots give nullopt / empty / 0.
  bool has_object(std::string_view name) const;
  bool has_slot(std::string_view object, std::string_view slot) const;
  std::optional<CvkSlot> slot(std::string_view object, std::string_view slot) const;
  std::string text(std::string_view object, std::string_view slot) const;
  double number(std::string_view object, std::string_view slot) const;
  std::string units(std::string_view object, std::string_view slot) const;
  std::vector<std::string> list(std::string_view object, std::string_view slot) const;
  // Facet value of a slot, or nullopt.
  std::optional<int> facet(std::string_view object, std::string_view slot,
                           std::string_view facet) const;
  // Names of the objects created since the report was built, in order.
  std::vector<std::string> created() const;
  // Names of every object in store order.
  std::vector<std::string> objects() const;
  // Items of the created-objects list.
  std::vector<std::string> created_list() const;

  // What the host recorded, in order.
  std::vector<StatusLine> status() const;
  std::vector<Message> messages() const;
  std::vector<std::string> warnings() const;
  // Cursor calls: the display count now and whether the last SetCursor
  // restored the cursor that was current before the first.
  int cursor_show_count() const;
  bool cursor_restored() const;
  void clear_records();

  // The stand-in session underneath, for what the builder does not cover.
  standin::Session& session();

 private:
  friend class ObjectBuilder;
  struct Impl;
  Impl* impl_;
};

}  // namespace tw::test
