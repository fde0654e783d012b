// A stand-in host session: one report loaded into the object store, the
// host objects of a call (project, simulator case, flowsheet area), and the
// records of what the library did (status lines, messages, warnings, cursor
// calls, created objects), per preprocessed block.
//
// The free host functions of host/ work on the current session. A program
// loads a report into a session, makes it current, runs the blocks through
// the library's entry point and writes the store back out:
//
//   std::unique_ptr<Session> session = load_report_file("case.json");   // report_file.h
//   CurrentSession use(*session);
//   for (const BlockEntry& b : session->settings().blocks)
//     session->run(b.name, b.kind, &tw_init_main_init);
//   std::string error;
//   if (!write_report_file(*session, "out.json", error)) { ... }
//
// Objects live in two name spaces: the report's objects (blocks, streams,
// tables, opened by name) and the project's streams. Names match exactly.
// The project, simulator-case and flowsheet-area objects are valid when the
// report names them (the simulator case: when the report has a simulator);
// each is the store object of that name when there is one, else an object of
// its own that is written out only once it holds slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/cursor.h"
#include "host/object_store.h"
#include "host/services.h"
#include "standin/mass_balance.h"
#include "standin/object_data.h"
#include "standin/store_arena.h"
#include "standin/write_log.h"

// What `UserInstance()` answers: the session an object belongs to.
class CvkUserInstance {
 public:
  virtual ~CvkUserInstance() = default;
};

namespace tw::standin {

struct StatusRecord {
  int percent = 0;
  int code = 0;
  std::string text;
};

// A status line of a run's record and how many times it was written.
struct StatusCount {
  const StatusRecord* line = nullptr;  // owned by the session
  std::size_t count = 1;
};

struct MessageRecord {
  std::string text;
  std::string title;  // message boxes only
  int style = 0;      // message boxes only
  bool box = false;   // true for m_messageBox, false for m_printf
};

// A call of the property service: the stream and the fluid description.
struct PropertyCall {
  std::string stream;
  std::string fluid;
};

// A block that the report asks to be preprocessed: kind 0 tower, 1 flash.
struct BlockEntry {
  std::string name;
  int kind = 0;
};

// The report's settings outside its objects.
struct ReportSettings {
  std::string project_name = "PROJECT";
  bool metric = false;  // project.unit_set "metric"
  bool has_simulator = true;
  std::string simulator_file = "case1.rep";
  std::string simulator_path;     // empty: the same as simulator_file
  int simulator_type = 1;         // what get_simulator_type_api answers
  std::optional<int> case_type;   // the case's SimType(); unset: simulator_type
  std::string flowsheet_area = "AREA-1";
  std::vector<BlockEntry> blocks;

  const std::string& path() const { return simulator_path.empty() ? simulator_file : simulator_path; }
  int sim_type() const { return case_type.value_or(simulator_type); }
};

// What one preprocessed block left behind.
struct RunEntry {
  std::string block;
  int kind = 0;
  std::string skipped;  // why the library left the block untouched; empty when it did not
  std::vector<std::string> created_objects;  // items of the created-objects list
  std::vector<std::string> new_objects;      // every object created in the store
  std::vector<std::string> created_streams;  // new objects created as simulator streams
  std::vector<ChangedObject> changed;        // objects of before the block, changed by it
  std::vector<MessageRecord> messages;
  // Each distinct status line (percent, code and text) once, in the order it
  // first appeared, with the number of times it was written; with the status
  // trail kept, every line in order, each with count 1.
  std::vector<StatusCount> status;
  std::vector<std::string> warnings;
  // Taken before the block ran (mass_balance.h); none for a skipped block.
  std::optional<MassBalanceRecord> mass_balance;
};

// The cursor shim's state.
struct CursorState {
  HCURSOR current = nullptr;       // the cursor shown now
  HCURSOR before_first = nullptr;  // current before the first SetCursor
  int set_calls = 0;
  int show_count = 0;
  // True when SetCursor was called again after the first call and the
  // cursor shown now is the one from before the first call.
  bool restored() const { return set_calls >= 2 && current == before_first; }
};

// The library's entry point, as the host calls it.
using EntryPoint = void (*)(CvkBase*, CvkSimCase*, CvkSimCaseObject*, const char*, std::int32_t,
                            HostList*);

class Session : public CvkUserInstance {
 public:
  Session();
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ReportSettings& settings() { return settings_; }
  const ReportSettings& settings() const { return settings_; }

  // ---- Store ----
  // The live object of that name, or null.
  std::shared_ptr<CvkObjectData> find(std::string_view name, bool project_stream = false) const;
  // The live object of that name, created empty when missing. A re-created
  // object takes the place in the store order of the one deleted before it.
  // `record` false for objects of the input (not counted as created).
  std::shared_ptr<CvkObjectData> create(std::string_view name, bool project_stream = false,
                                        bool record = true);
  // Removes the object from the store; its handles become invalid.
  bool remove(CvkObjectData& object);
  // The live objects in store order.
  std::vector<std::shared_ptr<CvkObjectData>> objects(bool project_streams = false) const;
  // The live object `object` inherits from, or null.
  std::shared_ptr<CvkObjectData> parent_of(const CvkObjectData& object) const;

  // ---- Host objects of a call ----
  CvkBase* project();
  CvkSimCase* simulator_case();
  CvkSimCaseObject* flowsheet_area();
  // Host objects of the call that are not store objects and hold slots, in
  // the order project, simulator case, flowsheet area.
  std::vector<std::shared_ptr<CvkObjectData>> own_host_objects() const;
  // The created-objects list of the current (or last) run.
  HostList* created_objects();

  // ---- Records ----
  void record_status(int percent, int code, std::string_view text);
  // The lines recorded in turn, `times` times over, as that many
  // record_status calls would; without a caller watching each line, the
  // repeats after the first round only count.
  void record_status_repeated(const StatusLine* lines, std::size_t count, std::size_t times);
  void record_message(MessageRecord message);
  void record_warning(std::string text);
  // Why the library leaves the current run's block untouched; the first reason counts.
  void record_skipped(std::string_view reason);
  // A default the library took: a warning, recorded once per run however
  // often the same default is taken.
  void record_default_taken(std::string_view text);
  // `object` was opened for creation as a simulator stream (class code 705).
  void note_stream(const CvkObjectData& object) {
    if (run_start_) run_start_->streams.insert(&object);
  }
  // `slot` of `object` is about to be written, `added` by the write (the
  // store's write path calls this).
  void note_write(const CvkObjectData& object, const Slot& slot, bool added) {
    write_log_.note_write(object, slot, added);
  }
  // Every status line of the current (or last) run in order, with those
  // written outside a run since; a run starts a new record.
  std::vector<StatusRecord> status() const;
  const std::vector<MessageRecord>& messages() const { return messages_; }
  const std::vector<std::string>& warnings() const { return warnings_; }
  void record_property_call(std::string stream, std::string fluid) {
    property_calls_.push_back(PropertyCall{std::move(stream), std::move(fluid)});
  }
  const std::vector<PropertyCall>& property_calls() const { return property_calls_; }
  // Names of the objects created (and not deleted since), in order of creation.
  std::vector<std::string> created() const;
  CursorState& cursor() { return cursor_; }
  const CursorState& cursor() const { return cursor_; }
  // Clears status lines, messages, warnings, property calls and the cursor calls.
  void clear_records();
  // True: a run entry keeps every status line in order (for diagnosis)
  // instead of each distinct line once with its count.
  void keep_status_trail(bool keep) { keep_status_trail_ = keep; }

  // ---- Runs ----
  // Runs the entry point on one block with this session's host objects and a
  // fresh created-objects list, and keeps the records as a run entry.
  void run(std::string_view block, int kind, EntryPoint entry);
  void begin_run(std::string_view block, int kind);
  void end_run();
  const std::vector<RunEntry>& runs() const { return runs_; }

  // Called as records arrive (for a program that shows them at once).
  std::function<void(const MessageRecord&)> on_message;
  std::function<void(const StatusRecord&)> on_status;
  std::function<void(const std::string&)> on_warning;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<CvkObjectData> data;  // null while deleted
  };
  struct NameSpace {
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
    // Position in `order` of the entry of that name, or kMissing.
    std::size_t position(std::string_view name) const;
    std::vector<Entry> order;
    PositionIndex index;  // names -> positions in order
  };
  NameSpace& space(bool project_stream) { return project_stream ? streams_ : objects_; }
  const NameSpace& space(bool project_stream) const { return project_stream ? streams_ : objects_; }
  std::shared_ptr<CvkObjectData> host_object_data(const std::string& name, bool named);
  // An object of this session's store, in its arena.
  std::shared_ptr<CvkObjectData> new_object_data();

  ReportSettings settings_;
  // The store's objects and their slots; each object keeps it alive.
  std::shared_ptr<StoreArena> arena_ = std::make_shared<StoreArena>();
  std::shared_ptr<SlotNames> slot_names_ = std::make_shared<SlotNames>();
  NameSpace objects_;
  NameSpace streams_;
  std::unique_ptr<CvkBase> project_;
  std::unique_ptr<CvkSimCase> simulator_case_;
  std::unique_ptr<CvkSimCaseObject> flowsheet_area_;
  HostListPtr created_list_;

  // Status lines are interned: each distinct line (percent, code, text) is
  // stored once per session, and the records hold its number. A stage search
  // writes the same two lines for every stage.
  // A status line by its number, and the line itself.
  struct RecentStatus {
    std::uint32_t number = PositionIndex::kNone;
    const StatusRecord* line = nullptr;
  };
  // The line's number, added when it is new; it becomes the line written
  // last. The two lines written last are kept (`recent_status_`), so that a
  // repeat costs one comparison and no look-up.
  [[gnu::noinline]] RecentStatus intern_status(int percent, int code, std::string_view text);
  void clear_status();

  std::deque<StatusRecord> status_lines_;  // stable addresses: run entries point here
  PositionIndex status_index_;             // lines -> their numbers
  RecentStatus recent_status_[2];
  std::vector<std::uint32_t> status_;           // the current record, as line numbers
  std::vector<StatusCount> run_status_;         // the current run's counted lines
  std::vector<std::uint32_t> run_position_;     // line number -> position in run_status_ + 1
  bool keep_status_trail_ = false;
  std::vector<MessageRecord> messages_;
  std::vector<std::string> warnings_;
  std::vector<PropertyCall> property_calls_;
  std::vector<std::string> created_;
  WriteLog write_log_;
  CursorState cursor_;

  struct RunStart {
    std::string block;
    int kind = 0;
    std::size_t messages = 0, warnings = 0, created = 0;
    std::string skipped;
    std::unordered_set<std::string> defaults_taken;
    std::unordered_set<const CvkObjectData*> streams;
  };
  std::optional<RunStart> run_start_;
  std::vector<RunEntry> runs_;
};

namespace session_detail {
extern Session* current;  // set through make_current and CurrentSession only
}

// The session the free host functions work on; null when there is none.
// Inline: the library calls through it for every status line it writes.
inline Session* current_session() { return session_detail::current; }
void make_current(Session* session);

// Makes a session current for its lifetime and restores the one before.
class CurrentSession {
 public:
  explicit CurrentSession(Session& session) : previous_(current_session()) {
    make_current(&session);
  }
  ~CurrentSession() { make_current(previous_); }
  CurrentSession(const CurrentSession&) = delete;
  CurrentSession& operator=(const CurrentSession&) = delete;

 private:
  Session* previous_;
};

}  // namespace tw::standin
