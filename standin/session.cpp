/*
 * Holds what the blocks of a session create and report, and turns each block run into one
 * `RunEntry`. Objects live in two name spaces, project streams and the rest, whose entries keep
 * their order and position after a removal. A run goes through `begin_run`, the entry point and
 * `end_run`: the first notes how long the record lists are, the last copies what was added since.
 * Status lines are stored once and referred to by number, so repeated lines cost little.
 */
#include "standin/session.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "standin/host_list.h"

namespace tw::standin {

Session* session_detail::current = nullptr;

namespace {

// The cursor shown before the library's first SetCursor: a stand-in arrow.
char g_arrow_cursor = 0;

}  // namespace

void make_current(Session* session) { session_detail::current = session; }

Session::Session() : created_list_(list2_create()) { cursor_.current = &g_arrow_cursor; }

Session::~Session() {
  // Handles that outlive the session see their objects as deleted.
  for (NameSpace* ns : {&objects_, &streams_}) {
    for (Entry& entry : ns->order) {
      if (entry.data) {
        entry.data->session = nullptr;
        entry.data->deleted = true;
      }
    }
  }
  // Host data need not be in either name space, so the loop above may have missed it; it is
  // detached from the session here.
  for (CvkValueObject* host : {static_cast<CvkValueObject*>(project_.get()),
                               static_cast<CvkValueObject*>(simulator_case_.get()),
                               static_cast<CvkValueObject*>(flowsheet_area_.get())}) {
    if (host != nullptr && host->Data()) host->Data()->session = nullptr;
  }
  if (session_detail::current == this) session_detail::current = nullptr;
}

// The index holds positions in `order`, not names: the hash finds candidates and `same_text`
// decides. This works only while entries keep their positions, which is why `remove` empties an
// entry instead of erasing it.
std::size_t Session::NameSpace::position(std::string_view name) const {
  std::uint32_t found =
      index.find(hash_text(name), [&](std::uint32_t at) { return same_text(order[at].name, name); });
  return found == PositionIndex::kNone ? kMissing : found;
}

std::shared_ptr<CvkObjectData> Session::find(std::string_view name, bool project_stream) const {
  const NameSpace& ns = space(project_stream);
  std::size_t at = ns.position(name);
  return at == NameSpace::kMissing ? nullptr : ns.order[at].data;
}

// A live object of that name is returned as it is, and nothing is recorded. A removed one leaves
// its entry behind, which the new data fills: after creating A and B, removing A and creating A
// again, the order is still A, B.
std::shared_ptr<CvkObjectData> Session::create(std::string_view name, bool project_stream,
                                               bool record) {
  NameSpace& ns = space(project_stream);
  std::size_t at = ns.position(name);
  if (at != NameSpace::kMissing && ns.order[at].data) return ns.order[at].data;

  std::string key(name);
  std::shared_ptr<CvkObjectData> data = new_object_data();
  data->name = key;
  data->session = this;
  data->project_stream = project_stream;
  if (at != NameSpace::kMissing) {
    ns.order[at].data = data;
  } else {
    // The size before the push is the position the new entry is about to take.
    ns.index.insert(hash_text(key), static_cast<std::uint32_t>(ns.order.size()));
    ns.order.push_back(Entry{key, data});
  }
  if (record && !project_stream) created_.push_back(key);
  if (record) write_log_.note_created(data.get());
  return data;
}

bool Session::remove(CvkObjectData& object) {
  if (!object.valid() || object.session != this) return false;
  object.deleted = true;
  write_log_.note_removed(&object);
  NameSpace& ns = space(object.project_stream);
  std::size_t at = ns.position(object.name);
  // The entry is emptied only if it still holds this very object. This comes last because it may
  // drop the last reference, after which `object` must not be touched.
  if (at != NameSpace::kMissing && ns.order[at].data.get() == &object) ns.order[at].data.reset();
  return true;
}

std::vector<std::shared_ptr<CvkObjectData>> Session::objects(bool project_streams) const {
  std::vector<std::shared_ptr<CvkObjectData>> live;
  const NameSpace& ns = space(project_streams);
  live.reserve(ns.order.size());
  for (const Entry& entry : ns.order) {
    if (entry.data) live.push_back(entry.data);
  }
  return live;
}

// The parent is looked up by name at each call, in the object's own name space, so a parent that
// was removed or not yet created gives null.
std::shared_ptr<CvkObjectData> Session::parent_of(const CvkObjectData& object) const {
  if (object.inherits.empty()) return nullptr;
  return find(object.inherits, object.project_stream);
}

std::shared_ptr<CvkObjectData> Session::new_object_data() {
  return std::allocate_shared<CvkObjectData>(ArenaAllocator<CvkObjectData>(arena_), slot_names_,
                                             arena_->resource());
}

// A named host shares the data of a stored object when there is one. Otherwise it gets data of its
// own that is not entered in the store, so a later `create` of the same name makes a second,
// separate object. Without a name the data starts out as deleted.
std::shared_ptr<CvkObjectData> Session::host_object_data(const std::string& name, bool named) {
  if (named) {
    if (std::shared_ptr<CvkObjectData> stored = find(name)) return stored;
  }
  std::shared_ptr<CvkObjectData> data = new_object_data();
  data->name = name;
  data->session = this;
  data->deleted = !named;
  return data;
}

CvkBase* Session::project() {
  if (!project_) {
    project_ = std::make_unique<CvkBase>(
        host_object_data(settings_.project_name, !settings_.project_name.empty()));
  }
  return project_.get();
}

CvkSimCase* Session::simulator_case() {
  if (!simulator_case_) {
    simulator_case_ = std::make_unique<CvkSimCase>(
        host_object_data(settings_.simulator_file, settings_.has_simulator));
  }
  return simulator_case_.get();
}

CvkSimCaseObject* Session::flowsheet_area() {
  if (!flowsheet_area_) {
    flowsheet_area_ = std::make_unique<CvkSimCaseObject>(
        host_object_data(settings_.flowsheet_area, !settings_.flowsheet_area.empty()));
  }
  return flowsheet_area_.get();
}

// Host data that the store does not list, each once, and only if it is valid and has slots. The
// test against the store compares pointers, so a different stored object of the same name does not
// hide the host's.
std::vector<std::shared_ptr<CvkObjectData>> Session::own_host_objects() const {
  std::vector<std::shared_ptr<CvkObjectData>> own;
  for (const CvkValueObject* host : {static_cast<const CvkValueObject*>(project_.get()),
                                     static_cast<const CvkValueObject*>(simulator_case_.get()),
                                     static_cast<const CvkValueObject*>(flowsheet_area_.get())}) {
    if (host == nullptr) continue;
    const std::shared_ptr<CvkObjectData>& data = host->Data();
    if (!data || !data->valid() || data->slots.empty()) continue;
    if (find(data->name) == data) continue;  // a store object, written in store order
    if (std::find(own.begin(), own.end(), data) == own.end()) own.push_back(data);
  }
  return own;
}

HostList* Session::created_objects() { return created_list_.get(); }

namespace {

bool same_status(const StatusRecord& line, int percent, int code, std::string_view text) {
  return line.percent == percent && line.code == code && same_text(line.text, text);
}

}  // namespace

// Finds or adds the line and makes it the most recent. Percent and code are only mixed into the
// hash; lines whose hashes collide are told apart by `same_status`. Pointers to the lines are kept
// here, in the run's counts and in finished runs, so `status_lines_` must not move its elements
// when it grows.
Session::RecentStatus Session::intern_status(int percent, int code, std::string_view text) {
  const std::uint64_t hash =
      hash_text(text) ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(percent)) << 40) ^
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(code)) << 52);
  std::uint32_t number = status_index_.find(
      hash, [&](std::uint32_t at) { return same_status(status_lines_[at], percent, code, text); });
  if (number == PositionIndex::kNone) {
    number = static_cast<std::uint32_t>(status_lines_.size());
    status_lines_.push_back(StatusRecord{percent, code, std::string(text)});
    status_index_.insert(hash, number);
    // Kept as long as `status_lines_`; 0 means the line has not occurred in this run.
    run_position_.push_back(0);
  }
  recent_status_[1] = recent_status_[0];
  recent_status_[0] = RecentStatus{number, &status_lines_[number]};
  return recent_status_[0];
}

void Session::record_status(int percent, int code, std::string_view text) {
  // A stage search writes the same two lines in turn, stage after stage: the
  // line two back is the likeliest, then the line just written.
  RecentStatus line;
  if (recent_status_[1].line != nullptr && same_status(*recent_status_[1].line, percent, code, text)) {
    // The swap keeps the other line of the pair two back: with A, B written, the next A moves to
    // the front and leaves B in slot 1, where the following B is found at the first comparison.
    std::swap(recent_status_[0], recent_status_[1]);
    line = recent_status_[0];
  } else if (recent_status_[0].line != nullptr &&
             same_status(*recent_status_[0].line, percent, code, text)) {
    line = recent_status_[0];
  } else {
    line = intern_status(percent, code, text);
  }
  status_.push_back(line.number);
  // Positions are stored plus one, to leave 0 for "none": the run's first distinct line gets 1 and
  // is counted in `run_status_[0]`.
  std::uint32_t& position = run_position_[line.number];
  if (position == 0) {
    run_status_.push_back(StatusCount{line.line, 1});
    position = static_cast<std::uint32_t>(run_status_.size());
  } else {
    ++run_status_[position - 1].count;
  }
  if (on_status) on_status(*line.line);
}

void Session::record_status_repeated(const StatusLine* lines, std::size_t count,
                                     std::size_t times) {
  if (lines == nullptr || count == 0 || times == 0) return;
  for (std::size_t i = 0; i < count; ++i) record_status(lines[i].percent, lines[i].code, lines[i].text);
  if (on_status) {
    for (std::size_t round = 1; round < times; ++round) {
      for (std::size_t i = 0; i < count; ++i) {
        record_status(lines[i].percent, lines[i].code, lines[i].text);
      }
    }
    return;
  }
  // The first round numbered the lines and placed them in the run's counts.
  const std::size_t first = status_.size() - count;
  status_.resize(status_.size() + count * (times - 1));
  // Taken after the resize, which may have moved the numbers.
  std::uint32_t* at = status_.data() + first + count;
  for (std::size_t round = 1; round < times; ++round, at += count) {
    std::copy_n(status_.data() + first, count, at);
  }
  // Goes by occurrence, so a line that stands twice in the round gets `times - 1` added twice.
  for (std::size_t i = first; i < first + count; ++i) {
    const std::uint32_t number = status_[i];
    run_status_[run_position_[number] - 1].count += times - 1;
  }
}

std::vector<StatusRecord> Session::status() const {
  std::vector<StatusRecord> lines;
  lines.reserve(status_.size());
  for (std::uint32_t number : status_) lines.push_back(status_lines_[number]);
  return lines;
}

// The positions are reset first, while `status_` still tells which lines were used. The stored
// lines stay, since finished runs point to them.
void Session::clear_status() {
  for (std::uint32_t number : status_) run_position_[number] = 0;
  status_.clear();
  run_status_.clear();
}

void Session::record_message(MessageRecord message) {
  messages_.push_back(std::move(message));
  if (on_message) on_message(messages_.back());
}

void Session::record_warning(std::string text) {
  warnings_.push_back(std::move(text));
  if (on_warning) on_warning(warnings_.back());
}

// The first reason that is not empty stands; outside a run the call does nothing.
void Session::record_skipped(std::string_view reason) {
  if (run_start_ && run_start_->skipped.empty()) run_start_->skipped = std::string(reason);
}

// Within a run each text is warned of once; outside a run, every time.
void Session::record_default_taken(std::string_view text) {
  if (run_start_ && !run_start_->defaults_taken.emplace(text).second) return;
  record_warning(std::string(text));
}

// `created_` can hold a name twice, when its object was removed and created again, and names whose
// objects are gone; both are filtered here.
std::vector<std::string> Session::created() const {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (const std::string& name : created_) {
    if (find(name) && seen.insert(name).second) names.push_back(name);
  }
  return names;
}

void Session::clear_records() {
  clear_status();
  messages_.clear();
  warnings_.clear();
  property_calls_.clear();
  HCURSOR current = cursor_.current;
  cursor_ = CursorState{};
  cursor_.current = current;
  // The open run's start positions would lie past the end of the emptied lists: a run begun at 4
  // messages would otherwise have `end_run` copy from the fifth of a shorter list. `created_` is
  // not cleared, so its position stays.
  if (run_start_) run_start_->messages = run_start_->warnings = 0;
}

// The run gets a new list for the block to fill, so a pointer taken from `created_objects` before
// this call is not this run's list.
void Session::begin_run(std::string_view block, int kind) {
  created_list_.reset(list2_create());
  clear_status();
  run_start_ = RunStart{std::string(block), kind, messages_.size(), warnings_.size(),
                        created_.size(), {}, {}, {}};
  write_log_.begin();
}

void Session::end_run() {
  if (!run_start_) return;
  RunEntry entry;
  entry.block = run_start_->block;
  entry.kind = run_start_->kind;
  entry.skipped = std::move(run_start_->skipped);
  for (const HostList::Item& item : created_list_->items()) entry.created_objects.push_back(item.text);
  std::unordered_set<std::string> seen;
  // Only names created since the run began, still alive, each once.
  for (std::size_t i = run_start_->created; i < created_.size(); ++i) {
    if (find(created_[i]) && seen.insert(created_[i]).second) entry.new_objects.push_back(created_[i]);
  }
  for (const std::string& name : entry.new_objects) {
    if (run_start_->streams.count(find(name).get()) != 0) entry.created_streams.push_back(name);
  }
  write_log_.end();
  entry.changed = write_log_.take();
  // The trail keeps every line in the order written, the counts one entry per distinct line: A, B,
  // A gives A, B, A with 1 each, or A with 2 and B with 1.
  if (keep_status_trail_) {
    entry.status.reserve(status_.size());
    for (std::uint32_t number : status_) entry.status.push_back(StatusCount{&status_lines_[number], 1});
  } else {
    entry.status = run_status_;
  }
  entry.messages.assign(messages_.begin() + static_cast<std::ptrdiff_t>(run_start_->messages),
                        messages_.end());
  entry.warnings.assign(warnings_.begin() + static_cast<std::ptrdiff_t>(run_start_->warnings),
                        warnings_.end());
  runs_.push_back(std::move(entry));
  run_start_.reset();
}

void Session::run(std::string_view block, int kind, EntryPoint entry) {
  CurrentSession use(*this);
  MassBalanceRecord balance = block_mass_balance(*this, block);  // before the lists change
  begin_run(block, kind);
  {
    // The run entry is closed however the block ends, an exception included,
    // so that no half-open run is left to swallow the records of the next.
    struct EndRun {
      Session& session;
      ~EndRun() { session.end_run(); }
    } end_run_on_exit{*this};
    // The entry point takes a C string, and a view need not end in a NUL.
    std::string name(block);
    entry(project(), simulator_case(), flowsheet_area(), name.c_str(), kind, created_objects());
  }
  // `EndRun` has closed the run by now, so the last entry is this one. An exception passes this
  // line by, leaving the entry without a mass balance, as a skipped block's is.
  if (runs_.back().skipped.empty()) runs_.back().mass_balance = std::move(balance);
}

}  // namespace tw::standin
