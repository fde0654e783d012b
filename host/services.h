// Host services outside the object store: the simulator type, lists, numbers,
// units, the status window, messages, stream naming and physical properties.
//
// Every service works on the host's current session (the report loaded into
// the store). None of them throws; failures come back as results.
//
//   double psia = 0.0;
//   units_adjust("KPA", "PSIA", 689.476, &psia);   // psia == 100
//   status_write(20, 3, "Obtaining condenser information.");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/object_store.h"

// ---- Simulator type ---------------------------------------------------------

// The simulator type (1 to 7) of the simulator data in `simulator_file`.
int get_simulator_type_api(const CvkBase* project, std::string_view simulator_file);

// ---- Lists ------------------------------------------------------------------

// A host list: ordered items, each a text with a tag number. The
// created-objects list handed to the entry point is one.
struct HostList;

HostList* list2_create();
void list2_delete(HostList* list);
long list2_length(const HostList* list);
// The text of item `index` (from 0), or null past the end.
const std::string* list2_get_item(const HostList* list, long index);
// The value paired with `key` in parallel name and value lists, or null;
// `tag` (may be null) receives the value item's tag. The key's letter case
// is ignored, as for slot names: the lists of a loaded object are its slot
// names and values.
const std::string* list2_get_slot_value(const HostList* names, const HostList* values,
                                        std::string_view key, std::intptr_t* tag);
// Removes the pair of `key` from parallel name and value lists.
int list2_delete_slot(HostList* names, HostList* values, std::string_view key);
// Appends an item; non-zero on success.
int list2_append_to_end(HostList* list, std::string_view text, std::intptr_t tag);
// The items packed into one text, joined by "\n".
std::string list2_to_list(const HostList* list);

// Loads an object's slot names and values (as texts) into two lists that the
// caller created; non-zero on success (the object exists).
int lo_load_list2_all(std::string_view file, std::string_view object, HostList* names,
                      HostList* values);

// Owns a host list and deletes it on every path.
struct HostListDeleter {
  void operator()(HostList* list) const { list2_delete(list); }
};
using HostListPtr = std::unique_ptr<HostList, HostListDeleter>;
inline HostListPtr make_host_list() { return HostListPtr(list2_create()); }

// Packed text lists: items joined by "\n". Removes the first item of `packed`
// into `item`; false when `packed` is empty.
bool list_pop_first(std::string& packed, std::string& item);

// ---- Numbers ----------------------------------------------------------------

// 0 on success with `out` set; non-zero when the text is no number (out untouched).
int convert_todouble(std::string_view text, double& out);
int convert_to_double(std::string_view text, double& out);
// The host's text of a number.
std::string compiler_float_to_string(double value);

// ---- Units ------------------------------------------------------------------

void units_open();
void units_close();
// Converts `value` from one unit to another into `*out`. An unknown unit or
// a pair of different dimensions leaves the value unchanged (and the host
// records a warning). Returns non-zero on a real conversion.
int units_adjust(std::string_view from_unit, std::string_view to_unit, double value, double* out);
// 1 when the project's unit set is metric.
int units_get_unit_type();

// ---- Status window and messages ----------------------------------------------

void status_init(std::string_view title, std::string_view line2, std::string_view line3);
// `code` 4: headline; 3: the current step.
void status_write(int percent, int code, std::string_view text);
// The lines written in turn, `times` times over: the same as that many
// status_write calls, for a step that writes the same lines stage after
// stage, which the host records with their counts.
struct StatusLine {
  int percent;
  int code;
  std::string_view text;
};
void status_write_repeated(const StatusLine* lines, std::size_t count, std::size_t times);
void status_close();

// A message to the user. The format is always a literal.
void m_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A message box; style 48 is an OK button with an exclamation icon.
int m_messageBox(void* owner, std::string_view text, std::string_view title, int style);

void process_events();
void l_obj_commit(int flags);

// ---- Notices for the host's record of a call --------------------------------

// What the library tells the host about a call beyond its messages, for the
// host's record of the block; nothing is shown to the user by the library.
// kNoticeSkipped: the block is left untouched, `text` says why (the first
// reason of a call counts). kNoticeDefaultTaken: a value was missing and a
// default was used, `text` names the object and the slot.
inline constexpr int kNoticeSkipped = 1;
inline constexpr int kNoticeDefaultTaken = 2;
void notice_write(int kind, std::string_view text);

// ---- Naming -----------------------------------------------------------------

// A non-empty stream name of at most `max_length` characters for the port
// `port_label` of the owner with display name `owner_display_name`.
int NameProcessStream(std::string_view owner_display_name, std::string_view port_label,
                      std::string& out, int max_length);

// ---- Physical properties ----------------------------------------------------

// Completes a stream's properties from its property set and fluid description.
int st_prop_get_all_prop_api(CvkValueObject& stream, std::string_view fluid_description);
// Density in "gm/cc" of a pure component at a temperature ("DEG K") and a
// pressure ("ATM"), in the phase "gas" or "liquid"; 0 when unknown.
double lib_den_for_phase(std::string_view component, double temperature_k, double pressure_atm,
                         std::string_view phase);
// The name of the component's corresponding gas or liquid; `out` is left
// alone when there is none. Non-zero when found.
int lib_comp_get_corsp_gas(std::string_view component, std::string& out);
int lib_comp_get_corsp_liq(std::string_view component, std::string& out);
