// The Python module `tw_init`: a report file loaded into the stand-in host,
// blocks preprocessed by the library, stage values asked of it, the result
// saved. Objects, slots and run entries come back as the dicts and lists of
// the report file's own JSON encoding (docs/report-format.md), so a script
// sees exactly what a saved report holds.
//
//   import tw_init
//   report = tw_init.load("examples/column.json")
//   entries = tw_init.run(report)                  # the report's own blocks
//   tw_init.stage_value(report, "T-101", "STAGE PRESSURE", "12")   # 190.0
//   report.objects["T-101-Reflux"]["TEMPERATURE"]
//   report.save("column.out.json")
//
// The library keeps one call context per process: calls hold the
// interpreter lock and never overlap.
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "standin/report_file.h"
#include "standin/session.h"
#include "tw_init/tw_init.h"

namespace py = pybind11;

namespace {

using tw::standin::Session;

// A loaded report: one stand-in session.
struct Report {
  std::unique_ptr<Session> session;
};

// The report as the writer writes it, as Python data.
py::dict as_json(const Report& report) {
  return py::module_::import("json").attr("loads")(tw::standin::write_report_text(*report.session));
}

py::dict member(const Report& report, const char* name) {
  py::dict document = as_json(report);
  return document.contains(name) ? py::dict(document[name]) : py::dict();
}

// Every run entry of the session, in order.
py::list runs(const Report& report) {
  py::dict document = as_json(report);
  return document.contains("run") ? py::list(document["run"]) : py::list();
}

// A block kind from Python: "tower", "flash" or an integer.
int block_kind(const py::handle& kind) {
  if (py::isinstance<py::str>(kind)) {
    const std::string text = kind.cast<std::string>();
    if (text == "tower") return 0;
    if (text == "flash") return 1;
    throw py::value_error("a block kind is \"tower\", \"flash\" or an integer, not \"" + text + "\"");
  }
  if (py::isinstance<py::int_>(kind) && !py::isinstance<py::bool_>(kind)) return kind.cast<int>();
  throw py::type_error("a block kind is \"tower\", \"flash\" or an integer");
}

// The kind the report's own `blocks` give `name`; a tower when it names none.
int listed_kind(const Session& session, const std::string& name) {
  for (const tw::standin::BlockEntry& block : session.settings().blocks) {
    if (block.name == name) return block.kind;
  }
  return 0;
}

// The blocks to run: the report's own when `blocks` is None. Every entry is
// checked before any block runs.
std::vector<tw::standin::BlockEntry> requested_blocks(const Session& session,
                                                      const py::object& blocks) {
  if (blocks.is_none()) return session.settings().blocks;
  if (py::isinstance<py::str>(blocks)) {
    throw py::type_error("blocks is a list of names or (name, kind) pairs, not one text");
  }
  std::vector<tw::standin::BlockEntry> requested;
  for (const py::handle& block : blocks) {
    if (py::isinstance<py::str>(block)) {
      const std::string name = block.cast<std::string>();
      requested.push_back({name, listed_kind(session, name)});
      continue;
    }
    py::tuple pair = py::cast<py::tuple>(block);
    if (pair.size() != 2) throw py::value_error("a block is a name or a (name, kind) pair");
    requested.push_back({pair[0].cast<std::string>(), block_kind(pair[1])});
  }
  return requested;
}

py::list run(Report& report, const py::object& blocks) {
  Session& session = *report.session;
  const std::size_t runs_before = session.runs().size();
  for (const tw::standin::BlockEntry& block : requested_blocks(session, blocks)) {
    session.run(block.name, block.kind, &tw_init_main_init);
  }
  py::list entries;
  py::list all = runs(report);
  for (std::size_t i = runs_before; i < all.size(); ++i) entries.append(all[i]);
  return entries;
}

double stage_value(Report& report, const std::string& object, const std::string& profile_slot,
                   const std::string& stage) {
  Session& session = *report.session;
  tw::standin::CurrentSession use(session);
  // Opened as tw-init stage-value opens it: in the session itself, so that
  // the answer does not depend on the project or an earlier run.
  CvkGenericObject target(&session, session.settings().simulator_file, object, 0, 0, 0);
  return tw_init_get_stage_value_new(&target, profile_slot.c_str(), stage.c_str());
}

void save(const Report& report, const std::string& path) {
  std::string error;
  if (!tw::standin::write_report_file(*report.session, path, error)) {
    PyErr_SetString(PyExc_OSError, error.c_str());
    throw py::error_already_set();
  }
}

}  // namespace

PYBIND11_MODULE(tw_init, m) {
  m.doc() = "Preprocessing of process-simulator reports with tw_init and its stand-in host";
  m.attr("__version__") = TW_INIT_VERSION;

  py::register_exception<tw::standin::ReportError>(m, "ReportError", PyExc_ValueError);

  py::class_<Report>(m, "Report", "A report file loaded into the stand-in host's store.")
      .def_property_readonly(
          "objects", [](const Report& r) { return member(r, "objects"); },
          "The report's objects as they stand now: name -> {slot: value}.")
      .def_property_readonly(
          "streams",
          [](const Report& r) {
            py::dict project = member(r, "project");
            return project.contains("streams") ? py::dict(project["streams"]) : py::dict();
          },
          "The project's streams: name -> {slot: value}.")
      .def_property_readonly(
          "runs", &runs,
          "Every run entry of this session, in order.")
      .def("to_json", [](const Report& r) { return tw::standin::write_report_text(*r.session); },
           "The report file's text, as save() writes it.")
      .def("run", &run, py::arg("blocks") = py::none(),
           "Preprocesses blocks; see tw_init.run.")
      .def("stage_value", &stage_value, py::arg("object"), py::arg("profile_slot"),
           py::arg("stage"), "See tw_init.stage_value.")
      .def("save", &save, py::arg("path"), "Writes the report file; see tw_init.save.");

  m.def(
      "load",
      [](const std::string& path) { return Report{tw::standin::load_report_file(path)}; },
      py::arg("path"),
      "Loads a report file. Raises ReportError naming the place of a malformed part.");
  m.def(
      "loads", [](const std::string& text) { return Report{tw::standin::load_report_text(text)}; },
      py::arg("text"), "Loads a report from its JSON text.");
  m.def("run", &run, py::arg("report"), py::arg("blocks") = py::none(),
        "Preprocesses blocks in order: the report's own `blocks` when None, else each a name\n"
        "(its kind from the report's blocks, else a tower) or a (name, kind) pair with kind\n"
        "\"tower\", \"flash\" or an integer. Returns the new run entries as dicts.");
  m.def("stage_value", &stage_value, py::arg("report"), py::arg("object"),
        py::arg("profile_slot"), py::arg("stage"),
        "The library's stage value: the value at `stage` of the profile that `object`'s\n"
        "slot `profile_slot` names; 0.0 when anything is missing.");
  m.def("save", &save, py::arg("report"), py::arg("path"),
        "Writes the report with its run entries, replacing `path` only once complete.\n"
        "Raises OSError when it cannot be written.");
}
