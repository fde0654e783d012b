// The Python module `tw_init`: a report file loaded into the stand-in host,
// blocks preprocessed by the library, stage values asked of it, the result
// saved. docs/python.md shows a session; tw_init.pyi gives the types.
//
//   import tw_init
//   report = tw_init.load("examples/column.json")
//   entries = tw_init.run(report)                  # the report's own blocks
//   tw_init.stage_value(report, "T-101", "STAGE PRESSURE", 12)   # 190.0
//   report.objects["T-101-Reflux"]["TEMPERATURE"]
//   report.save("column.out.json")
//
// `Report.objects` and `Report.streams` are read-only views over the store:
// looked up when read, so they always show the store as it is now; slot
// values come in the report file's encoding (docs/report-format.md), made
// immutable. Run entries come back as the dicts the report file holds.
//
// The module is a package (it is built as tw_init/__init__), so that its
// stubs and py.typed sit beside it. The library keeps one call context per
// process: calls hold the interpreter lock and never overlap.
#include <pybind11/pybind11.h>
#include <pybind11/eval.h>
#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/report_file.h"
#include "standin/session.h"
#include "tw_init/tw_init.h"

namespace py = pybind11;

namespace {

using tw::standin::Session;

// The error classes and the mapping mixins, written in Python: what they
// add (attributes, a readable text, keys/items/values/get) is Python's own.
constexpr const char* kPythonPart = R"(
import collections.abc as _abc

class ReportError(ValueError):
    """A report that cannot be loaded: unreadable, no valid JSON, or no valid report.

    Attributes: ``file`` (the path given to load(); None for loads()),
    ``place`` (where the fault is: the path of the malformed part such as
    ``objects."T-101"."Exit Stream"[2]``, "line 3, column 5" for JSON syntax,
    or the file itself when it cannot be read), ``line`` and ``column``
    (1-based; None when not known) and ``reason`` (what is wrong).
    """

    def __init__(self, message, file=None, place=None, line=None, column=None, reason=None):
        super().__init__(message)
        self.file = file
        self.place = place
        self.line = line
        self.column = column
        self.reason = reason


class BlockNotFoundError(KeyError):
    """A block asked for by name is not an object of the report; nothing was run.

    A KeyError whose ``block`` attribute (and first argument) is the name.
    """

    def __init__(self, block, message=None):
        super().__init__(block)
        self.block = block
        self.message = message or f'the report has no block named "{block}"; nothing was run'

    def __str__(self):
        return self.message


def _mapping(cls):
    # The read-only Mapping methods over the class's own __getitem__,
    # __iter__, __len__ and __contains__.
    for name in ("keys", "items", "values", "get", "__eq__"):
        setattr(cls, name, _abc.Mapping.__dict__[name])
    cls.__hash__ = None
    _abc.Mapping.register(cls)

)";

// A loaded report: one stand-in session, shared with its views.
struct Report {
  std::shared_ptr<Session> session;
  std::optional<std::string> file;  // the path it was loaded from
  py::list runs;                    // the run entries of this session, as dicts
  py::object objects;               // the views, made once
  py::object streams;
};

// A read-only view of one of the store's two name spaces.
struct Objects {
  std::shared_ptr<Session> session;
  bool project_streams = false;
};

// A read-only view of one object, found by name when read.
struct Object {
  std::shared_ptr<Session> session;
  std::string name;
  bool project_stream = false;

  CvkObjectData& data() const {
    auto found = session->find(name, project_stream);
    if (!found) throw py::key_error(name + " is no longer in the report");
    return *found;
  }
};

py::object python_part(const char* name) {
  return py::module_::import("tw_init").attr(name);
}

py::object read_only(const py::dict& mapping) {
  return py::module_::import("types").attr("MappingProxyType")(mapping);
}

py::tuple as_tuple(const std::vector<std::string>& items) {
  py::tuple tuple(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) tuple[i] = py::str(items[i]);
  return tuple;
}

// A slot value in the report file's encoding, immutable: None, a str, a
// float, a tuple of str, or a read-only mapping of "value", "units", "text",
// "list" and "facets".
py::object slot_value(const tw::standin::Slot& slot) {
  const tw::standin::SlotValue& value = slot.value;
  using Kind = tw::standin::SlotValue::Kind;
  if (slot.facets().empty()) {
    switch (value.GetKind()) {
      case Kind::kEmpty: return py::none();
      case Kind::kText: return py::str(std::string(value.text()));
      case Kind::kList: return as_tuple(value.GetList());
      case Kind::kNumber:
        if (!value.HasUnits()) return py::float_(value.GetNumber());
        break;
    }
  }
  py::dict parts;
  switch (value.GetKind()) {
    case Kind::kEmpty: break;
    case Kind::kText: parts["text"] = std::string(value.text()); break;
    case Kind::kList: parts["list"] = as_tuple(value.GetList()); break;
    case Kind::kNumber:
      parts["value"] = value.GetNumber();
      if (value.HasUnits()) parts["units"] = std::string(value.units());
      break;
  }
  if (!slot.facets().empty()) {
    py::dict facets;
    for (const tw::standin::Facet& facet : slot.facets()) facets[py::str(facet.name)] = facet.value;
    parts["facets"] = read_only(facets);
  }
  return read_only(parts);
}

py::list object_keys(const Object& view) {
  const CvkObjectData& object = view.data();
  py::list keys;
  if (object.has_display_name) keys.append("@display_name");
  if (!object.inherits.empty()) keys.append("@inherits");
  for (const tw::standin::Slot& slot : object.slots.slots()) keys.append(py::str(slot.name().text()));
  return keys;
}

py::object object_item(const Object& view, const std::string& key) {
  const CvkObjectData& object = view.data();
  if (key == "@display_name" && object.has_display_name) return py::str(object.display_name);
  if (key == "@inherits" && !object.inherits.empty()) return py::str(object.inherits);
  const tw::standin::Slot* slot = object.slots.find(key);
  if (slot == nullptr) throw py::key_error(key);
  return slot_value(*slot);
}

bool object_contains(const Object& view, const py::handle& key) {
  if (!py::isinstance<py::str>(key)) return false;
  const std::string text = key.cast<std::string>();
  const CvkObjectData& object = view.data();
  if (text == "@display_name") return object.has_display_name;
  if (text == "@inherits") return !object.inherits.empty();
  return object.slots.find(text) != nullptr;
}

py::list object_names(const Objects& view) {
  py::list names;
  for (const auto& object : view.session->objects(view.project_streams)) names.append(py::str(object->name));
  return names;
}

Object objects_item(const Objects& view, const std::string& name) {
  if (!view.session->find(name, view.project_streams)) throw py::key_error(name);
  return Object{view.session, name, view.project_streams};
}

bool objects_contains(const Objects& view, const py::handle& name) {
  return py::isinstance<py::str>(name) &&
         view.session->find(name.cast<std::string>(), view.project_streams) != nullptr;
}

// ---- Loading ---------------------------------------------------------------

// Loads through `load`, turning a ReportError into tw_init.ReportError.
template <typename Load>
Report loaded(Load&& load, std::optional<std::string> file) {
  try {
    Report report{std::shared_ptr<Session>(load()), file, py::list(), py::none(), py::none()};
    report.objects = py::cast(Objects{report.session, false});
    report.streams = py::cast(Objects{report.session, true});
    return report;
  } catch (const tw::standin::ReportError& e) {
    std::string message = e.what();
    if (file && e.place() != *file) message = *file + ": " + message;
    const auto known = [](long n) { return n > 0 ? py::object(py::int_(n)) : py::object(py::none()); };
    py::object error = python_part("ReportError")(
        message, file ? py::object(py::str(*file)) : py::object(py::none()), e.place(),
        known(e.line()), known(e.column()), e.message());
    PyErr_SetObject(error.get_type().ptr(), error.ptr());
    throw py::error_already_set();
  }
}

// ---- Running ---------------------------------------------------------------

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
// checked, and every named block found in the report, before any runs.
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
  for (const tw::standin::BlockEntry& block : requested) {
    if (!session.find(block.name)) {
      PyErr_SetObject(python_part("BlockNotFoundError").ptr(), py::str(block.name).ptr());
      throw py::error_already_set();
    }
  }
  return requested;
}

// Brings `report.runs` up to the session's run entries, exactly as the
// report file writes them (the report's text is made only when there are
// new ones).
void sync_runs(Report& report) {
  const std::size_t known = py::len(report.runs);
  if (report.session->runs().size() == known) return;
  py::dict document =
      py::module_::import("json").attr("loads")(tw::standin::write_report_text(*report.session));
  py::list all = document["run"];
  for (std::size_t i = known; i < all.size(); ++i) report.runs.append(all[i]);
}

py::list run(Report& report, const py::object& blocks) {
  Session& session = *report.session;
  const std::size_t runs_before = session.runs().size();
  try {
    for (const tw::standin::BlockEntry& block : requested_blocks(session, blocks)) {
      session.run(block.name, block.kind, &tw_init_main_init);
    }
  } catch (...) {
    sync_runs(report);  // the entries of the blocks run before the failure
    throw;
  }
  sync_runs(report);
  py::list entries;
  for (std::size_t i = runs_before; i < py::len(report.runs); ++i) entries.append(report.runs[i]);
  return entries;
}

// ---- Stage values ----------------------------------------------------------

std::string stage_text(const py::handle& stage) {
  if (py::isinstance<py::str>(stage)) return stage.cast<std::string>();
  if (py::isinstance<py::int_>(stage) && !py::isinstance<py::bool_>(stage)) {
    return py::str(stage).cast<std::string>();
  }
  throw py::type_error("a stage is a str or an int");
}

// True when the profile that `target`'s slot names holds `stage` as a number:
// the library's answer 0 is then the value, not the want of one.
bool stage_is_there(const Session& session, const CvkGenericObject& target,
                    const std::string& profile_slot, const std::string& stage) {
  std::string profile_name;
  if (!target.IsValid() || !target.GetValueWithInheritance(profile_slot, profile_name)) return false;
  auto profile = profile_name.empty() ? nullptr : session.find(profile_name);
  const tw::standin::Slot* slot = profile ? profile->slots.find(stage) : nullptr;
  double number = 0.0;
  std::string units;
  return slot != nullptr && tw::standin::value_number(slot->value, number, units);
}

std::optional<double> stage_value(Report& report, const std::string& object,
                                  const std::string& profile_slot, const py::handle& stage) {
  Session& session = *report.session;
  const std::string stage_name = stage_text(stage);
  tw::standin::CurrentSession use(session);
  // Opened as tw-init stage-value opens it: in the session itself, so that
  // the answer does not depend on the project or an earlier run.
  CvkGenericObject target(&session, session.settings().simulator_file, object, 0, 0, 0);
  const double value = tw_init_get_stage_value_new(&target, profile_slot.c_str(), stage_name.c_str());
  if (value == 0.0 && !stage_is_there(session, target, profile_slot, stage_name)) return std::nullopt;
  return value;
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
  m.doc() =
      "Preprocessing of process-simulator reports with tw_init and its stand-in host.\n\n"
      "load() or loads() a report, run() its blocks through the library, ask stage_value(),\n"
      "read Report.objects and Report.streams, save() the result. See docs/python.md.";
  m.attr("__version__") = TW_INIT_VERSION;
  py::exec(kPythonPart, m.attr("__dict__"));

  static const char* kStageValueDoc =
      "The library's stage value: the value at `stage` (a str such as \"12\" or \"SUBC\",\n"
      "or an int) of the stage profile that `object`'s slot `profile_slot` names.\n"
      "Returns a float, or None when the object, the profile slot, the profile or the\n"
      "stage is missing (a real 0.0 is 0.0). Raises TypeError for a stage of another type.";
  static const char* kRunDoc =
      "Preprocesses blocks in order: the report's own `blocks` when None, else each a\n"
      "name (its kind from the report's blocks, else a tower) or a (name, kind) pair with\n"
      "kind \"tower\", \"flash\" or an int. Every block is checked before any runs.\n"
      "Returns the new run entries as dicts, as the report file holds them.\n"
      "Raises BlockNotFoundError (a KeyError) naming a block the report does not hold,\n"
      "ValueError or TypeError for a malformed entry.";
  static const char* kSaveDoc =
      "Writes the report with this session's run entries to `path`, replacing it only\n"
      "once complete. Returns None; raises OSError when it cannot be written.";

  py::class_<Object>(m, "Object",
                     "A read-only view of one object of the report: slot name -> value.\n\n"
                     "Slot names are found in any letter case; the keys \"@display_name\" and\n"
                     "\"@inherits\" are its attributes when it has them. Values are in the report\n"
                     "file's encoding, immutable: None, str, float, a tuple of str, or a read-only\n"
                     "mapping of \"value\", \"units\", \"text\", \"list\", \"facets\". The view reads\n"
                     "the store when used; it raises KeyError once the object is deleted.")
      .def_readonly("name", &Object::name, "The object's name.")
      .def("__getitem__", &object_item, py::arg("slot"),
           "The value of slot `slot`; raises KeyError when the object has none.")
      .def("__contains__", &object_contains, py::arg("slot"),
           "True when the object has slot `slot`.")
      .def("__iter__", [](const Object& o) { return py::iter(object_keys(o)); },
           "The attributes, then the slot names in the object's order.")
      .def("__len__", [](const Object& o) { return py::len(object_keys(o)); },
           "The number of attributes and slots.")
      .def("__repr__", [](const Object& o) { return "<tw_init.Object " + o.name + ">"; },
           "The object's name in angle brackets.");

  py::class_<Objects>(m, "Objects",
                      "A read-only view of the report's objects (or the project's streams):\n"
                      "name -> Object, in store order. It reads the store when used, so it\n"
                      "shows the objects a run creates or deletes. Writing to it raises\n"
                      "TypeError: the store changes only through run().")
      .def("__getitem__", &objects_item, py::arg("name"),
           "The object named `name` (names match exactly); raises KeyError when missing.")
      .def("__contains__", &objects_contains, py::arg("name"),
           "True when the store holds an object named `name`.")
      .def("__iter__", [](const Objects& o) { return py::iter(object_names(o)); },
           "The names in store order.")
      .def("__len__", [](const Objects& o) { return o.session->objects(o.project_streams).size(); },
           "The number of objects.")
      .def("__repr__", [](const Objects& o) {
        return "<tw_init.Objects: " + std::to_string(o.session->objects(o.project_streams).size()) +
               (o.project_streams ? " streams>" : " objects>");
      }, "The number of objects in angle brackets.");
  m.attr("_mapping")(m.attr("Object"));
  m.attr("_mapping")(m.attr("Objects"));

  py::class_<Report>(m, "Report", "A report file loaded into the stand-in host's store (load, loads).")
      .def_readonly("objects", &Report::objects,
                    "The report's objects: a read-only Objects view over the store.")
      .def_readonly("streams", &Report::streams,
                    "The project's streams: a read-only Objects view over the store.")
      .def_property_readonly(
          "runs",
          [](Report& r) {
            sync_runs(r);
            return py::list(r.runs);
          },
          "Every run entry of this session, in order, as dicts (a new list each time).")
      .def_readonly("file", &Report::file, "The path it was loaded from; None for loads().")
      .def("to_json", [](const Report& r) { return tw::standin::write_report_text(*r.session); },
           "Returns the report file's text, as save() writes it.")
      .def("run", &run, py::arg("blocks") = py::none(), kRunDoc)
      .def("stage_value", &stage_value, py::arg("object"), py::arg("profile_slot"),
           py::arg("stage"), kStageValueDoc)
      .def("save", &save, py::arg("path"), kSaveDoc)
      .def("__repr__", [](const Report& r) {
        return "<tw_init.Report " + r.file.value_or("from text") + ">";
      }, "The report's file in angle brackets.");

  m.def(
      "load",
      [](const std::string& path) {
        return loaded([&] { return tw::standin::load_report_file(path); }, path);
      },
      py::arg("path"),
      "Loads the report file at `path` into a new Report.\n"
      "Raises ReportError (a ValueError) with the file, place, line and column of the\n"
      "fault when the file cannot be read or is no valid report.");
  m.def(
      "loads",
      [](const std::string& text) {
        return loaded([&] { return tw::standin::load_report_text(text); }, std::nullopt);
      },
      py::arg("text"),
      "Loads a report from its JSON text into a new Report.\n"
      "Raises ReportError (a ValueError) with the place, line and column of the fault.");
  m.def("run", &run, py::arg("report"), py::arg("blocks") = py::none(), kRunDoc);
  m.def("stage_value", &stage_value, py::arg("report"), py::arg("object"),
        py::arg("profile_slot"), py::arg("stage"), kStageValueDoc);
  m.def("save", &save, py::arg("report"), py::arg("path"), kSaveDoc);
}
