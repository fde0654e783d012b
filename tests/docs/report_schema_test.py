"""docs/report.schema.json: the example reports and what tw-init writes for
them are valid, and on a table of reports (most of them malformed) the schema
and the report loader accept and refuse the same ones. The table holds the
shapes a schema can judge; JSON syntax and encodings, which the loader's own
fault table (tests/e2e/report_faults_test.cpp) covers, are no matter for it."""
import copy
import json
import os
import subprocess
from pathlib import Path

import jsonschema
import pytest

SOURCE_DIR = Path(os.environ["TW_SOURCE_DIR"])
TW_INIT_CLI = os.environ["TW_INIT_CLI"]
EXAMPLES = sorted((SOURCE_DIR / "examples").glob("*.json"))
SCHEMA = json.loads((SOURCE_DIR / "docs" / "report.schema.json").read_text())
VALIDATOR = jsonschema.Draft202012Validator(SCHEMA)


def test_the_schema_is_a_valid_draft_2020_12_schema():
    jsonschema.Draft202012Validator.check_schema(SCHEMA)


def assert_valid(path):
    errors = [f"{list(e.absolute_path)}: {e.message}" for e in VALIDATOR.iter_errors(
        json.loads(Path(path).read_text()))]
    assert not errors, f"{path}: " + "; ".join(errors[:5])


def tw_init(*args):
    return subprocess.run([TW_INIT_CLI, *map(str, args)], capture_output=True, text=True)


@pytest.mark.parametrize("example", EXAMPLES, ids=lambda p: p.name)
def test_examples_and_their_outputs_are_valid(tmp_path, example):
    assert_valid(example)
    out = tmp_path / "out.json"
    assert tw_init("run", example, "-o", out).returncode == 0
    assert_valid(out)
    assert json.loads(out.read_text())["run"], "the output has run entries"
    # A run over the program's own output, and one keeping every status line.
    again = tmp_path / "again.json"
    assert tw_init("run", out, "-o", again).returncode == 0
    assert_valid(again)
    trail = tmp_path / "trail.json"
    assert tw_init("run", example, "--status-trail", "-o", trail).returncode == 0
    assert_valid(trail)


BASE = {
    "format": "tw-init-report",
    "version": 1,
    "project": {"name": "P", "unit_set": "english", "streams": {"S1": {"RATE": 1}}},
    "simulator": {"file": "case.rep", "type": 1},
    "flowsheet_area": "AREA-1",
    "blocks": [{"name": "T-1", "kind": "tower"}],
    "objects": {
        "T-1": {"@display_name": "T-1", "ITEM MODEL": "RADFRAC", "Exit Stream": ["S1"]},
        "DEFAULTS": {"NUMBER OF STAGES": 12},
    },
}


REMOVED = object()


def at(path, value):
    """The base report with the member at `path` set to `value`, or removed."""
    def change(report):
        target = report
        for key in path[:-1]:
            target = target[key]
        if value is REMOVED:
            del target[path[-1]]
        else:
            target[path[-1]] = value
        return report
    return change


def slot(value):
    return at(["objects", "T-1", "X"], value)


# (case, change to the base report, accepted)
CASES = [
    ("the base report", lambda r: r, True),
    ("a report is a JSON object", lambda r: [r], False),
    ("a text is no report", lambda r: "report", False),
    ("missing format", at(["format"], REMOVED), False),
    ("missing version", at(["version"], REMOVED), False),
    ("another format", at(["format"], "report"), False),
    ("format is a number", at(["format"], 1), False),
    ("version 2", at(["version"], 2), False),
    ("version 1.0 is the integer 1", at(["version"], 1.0), True),
    ("version 1.5", at(["version"], 1.5), False),
    ("version is a text", at(["version"], "1"), False),
    ("unknown top-level member", at(["extra"], 1), False),
    ("unit set metric", at(["project", "unit_set"], "metric"), True),
    ("unknown unit set", at(["project", "unit_set"], "imperial"), False),
    ("unknown project member", at(["project", "units"], "english"), False),
    ("project a list", at(["project"], []), False),
    ("project name a number", at(["project", "name"], 5), False),
    ("project streams are objects", at(["project", "streams"], {"S1": ["x"]}), False),
    ("simulator is an object", at(["simulator"], "case.rep"), False),
    ("simulator type is an integer", at(["simulator", "type"], 1.5), False),
    ("simulator type out of range", at(["simulator", "type"], 2 ** 31), False),
    ("case type given", at(["simulator", "case_type"], 3), True),
    ("unknown simulator member", at(["simulator", "kind"], 1), False),
    ("flowsheet area is a text", at(["flowsheet_area"], ["AREA-1"]), False),
    ("blocks is an array", at(["blocks"], {"name": "T-1"}), False),
    ("a block without a name", at(["blocks"], [{"kind": "tower"}]), False),
    ("a block a text", at(["blocks"], ["T-1"]), False),
    ("a block kind 1.5", at(["blocks"], [{"name": "T-1", "kind": 1.5}]), False),
    ("a block kind as an integer", at(["blocks"], [{"name": "T-1", "kind": 7}]), True),
    ("a block kind word", at(["blocks"], [{"name": "T-1", "kind": "drum"}]), False),
    ("a block kind true", at(["blocks"], [{"name": "T-1", "kind": True}]), False),
    ("an unknown block member", at(["blocks"], [{"name": "T-1", "type": 0}]), False),
    ("objects a list", at(["objects"], []), False),
    ("an empty object name", at(["objects", ""], {}), False),
    ("an object is a JSON object", at(["objects", "T-2"], ["A"]), False),
    ("an unknown attribute", at(["objects", "T-1", "@class"], "x"), False),
    ("display name is a text", at(["objects", "T-1", "@display_name"], 1), False),
    ("inherits names an object", at(["objects", "T-1", "@inherits"], ""), False),
    ("inherits an object of the report", at(["objects", "T-1", "@inherits"], "DEFAULTS"), True),
    ("an empty slot name", at(["objects", "T-1", ""], "x"), False),
    ("a slot with a boolean", slot(False), False),
    ("an empty slot", slot(None), True),
    ("a list of texts and numbers", slot(["A", 3, 4.5]), True),
    ("a list item null", slot(["A", None]), False),
    ("a list item list", slot(["A", ["B"]]), False),
    ("a list item object", slot(["A", {"y": 1}]), False),
    ("a number with units", slot({"value": 1.5, "units": "PSIA"}), True),
    ("a value is a number", slot({"value": "1.5", "units": "PSIA"}), False),
    ("units without a value", slot({"units": "PSIA"}), False),
    ("a value and a text", slot({"value": 1, "text": "a"}), False),
    ("a text and a list", slot({"text": "a", "list": ["b"]}), False),
    ("a list with facets", slot({"list": ["a"], "facets": {"Hidden": 1}}), True),
    ("facets alone", slot({"facets": {"Hidden": 1}}), True),
    ("an empty slot object", slot({}), True),
    ("a facet value is an integer", slot({"text": "a", "facets": {"Hidden": 0.5}}), False),
    ("an empty facet name", slot({"text": "a", "facets": {"": 1}}), False),
    ("facets a list", slot({"text": "a", "facets": []}), False),
    ("a facet value a text", slot({"text": "a", "facets": {"Hidden": "1"}}), False),
    ("an unknown slot member", slot({"text": "a", "hidden": 1}), False),
    ("list is an array", slot({"list": "a"}), False),
]


@pytest.mark.parametrize("name,change,accepted", CASES, ids=[c[0] for c in CASES])
def test_the_schema_and_the_loader_agree(tmp_path, name, change, accepted):
    report = change(copy.deepcopy(BASE))
    path = tmp_path / "report.json"
    path.write_text(json.dumps(report))
    assert VALIDATOR.is_valid(report) == accepted, name
    result = tw_init("run", path, "-o", os.devnull)
    assert result.returncode == (0 if accepted else 2), result.stderr


# Refusals of the loader that a JSON Schema cannot express; the schema's
# description names them. The schema accepts these reports.
BEYOND_THE_SCHEMA = [
    ("slot names differing in letter case",
     '{"format": "tw-init-report", "version": 1, "objects": {"T-1": {"Rate": 1, "RATE": 2}}}'),
    ("a repeated member", '{"format": "tw-init-report", "version": 1, "version": 1}'),
    ("inherits an object not in the report",
     '{"format": "tw-init-report", "version": 1, "objects": {"T-1": {"@inherits": "T-9"}}}'),
    ("an inheritance cycle",
     '{"format": "tw-init-report", "version": 1, "objects": {"A": {"@inherits": "B"},'
     ' "B": {"@inherits": "A"}}}'),
    ("an object named twice",
     '{"format": "tw-init-report", "version": 1, "objects": {"A": {}, "A": {}}}'),
    ("an object inheriting from itself",
     '{"format": "tw-init-report", "version": 1, "objects": {"A": {"@inherits": "A"}}}'),
    ("a number beyond the largest double",
     '{"format": "tw-init-report", "version": 1, "objects": {"A": {"x": 1e309}}}'),
    ("facet names differing in letter case",
     '{"format": "tw-init-report", "version": 1, "objects": {"T-1": {"X": {"facets":'
     ' {"Hidden": 1, "HIDDEN": 1}}}}}'),
]


@pytest.mark.parametrize("name,text", BEYOND_THE_SCHEMA, ids=[c[0] for c in BEYOND_THE_SCHEMA])
def test_refusals_beyond_the_schema(tmp_path, name, text):
    assert VALIDATOR.is_valid(json.loads(text)), name
    path = tmp_path / "report.json"
    path.write_text(text)
    assert tw_init("run", path, "-o", os.devnull).returncode == 2
