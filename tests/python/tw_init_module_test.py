"""The Python module tw_init: loading, running blocks, stage values, saving,
and the errors a script sees. The module's results are checked against the
tw-init program's on the same report."""
import doctest
import json
import os
import shutil
import subprocess
from pathlib import Path

import pytest

import tw_init

SOURCE_DIR = Path(os.environ["TW_SOURCE_DIR"])
TW_INIT_CLI = os.environ["TW_INIT_CLI"]
COLUMN = SOURCE_DIR / "examples" / "column.json"
FLASH = SOURCE_DIR / "examples" / "flash_drum.json"


def test_stage_values_are_the_programs():
    report = tw_init.load(str(COLUMN))
    for slot, stage in [("STAGE PRESSURE", "12"), ("STAGE TEMPERATURE", "1"), ("STAGE PRESSURE", "SUBC")]:
        printed = subprocess.run([TW_INIT_CLI, "stage-value", str(COLUMN), "T-101", slot, stage],
                                 check=True, capture_output=True, text=True).stdout
        # The program prints the value, then the profile's units.
        assert tw_init.stage_value(report, "T-101", slot, stage) == float(printed.split()[0])
    assert report.stage_value("T-101", "STAGE PRESSURE", "12") == 190.0


ZERO_STAGE = tw_init.loads(json.dumps({
    "format": "tw-init-report", "version": 1,
    "objects": {"T-1": {"STAGE PRESSURE": "P", "STAGE TEMPERATURE": "NO SUCH PROFILE",
                        "STAGE DUTY": "D"},
                "P": {"1": 0, "2": 14.7, "3": "n/a"},
                "D": {"1": {"value": 0, "units": "BTU/H"}}}}))


@pytest.mark.parametrize("object_name, slot, stage, expected", [
    ("T-1", "STAGE PRESSURE", "1", 0.0),       # a real zero
    ("T-1", "STAGE DUTY", 1, 0.0),             # a real zero with units, the stage an int
    ("T-1", "STAGE PRESSURE", 2, 14.7),
    ("NO SUCH BLOCK", "STAGE PRESSURE", "1", None),
    ("T-1", "NO SUCH SLOT", "1", None),
    ("T-1", "STAGE TEMPERATURE", "1", None),   # the profile is not in the report
    ("T-1", "STAGE PRESSURE", "99", None),
    ("T-1", "STAGE PRESSURE", 3, None),        # no number
])
def test_a_missing_stage_value_is_none_and_a_zero_is_zero(object_name, slot, stage, expected):
    assert tw_init.stage_value(ZERO_STAGE, object_name, slot, stage) == expected
    assert ZERO_STAGE.stage_value(object_name, slot, stage) == expected


@pytest.mark.parametrize("stage", [1.0, True, None, ["1"]])
def test_a_stage_is_a_str_or_an_int(stage):
    with pytest.raises(TypeError, match="a stage is a str or an int"):
        tw_init.stage_value(ZERO_STAGE, "T-1", "STAGE PRESSURE", stage)


@pytest.mark.parametrize("example", ["column.json", "flash_drum.json", "stripper.json"])
def test_a_run_saves_what_the_program_writes(tmp_path, example):
    path = SOURCE_DIR / "examples" / example
    report = tw_init.load(str(path))
    entries = tw_init.run(report)
    listed = json.loads(path.read_text())["blocks"]
    assert [(e["block"], e["kind"]) for e in entries] == \
        [(b["name"], {"tower": 0, "flash": 1}[b["kind"]]) for b in listed]

    saved = tmp_path / "module.json"
    tw_init.save(report, str(saved))
    program = tmp_path / "program.json"
    subprocess.run([TW_INIT_CLI, "run", str(path), "-o", str(program)], check=True,
                   capture_output=True)
    assert saved.read_bytes() == program.read_bytes()
    assert report.to_json() == saved.read_text()
    assert report.runs == entries


def test_objects_and_slots_read_as_the_reports_encoding():
    report = tw_init.load(str(COLUMN))
    tw_init.run(report)
    objects = report.objects
    assert objects["T-101"]["ITEM MODEL"] == "RADFRAC"
    assert objects["T-101"]["exit stream"] == ("D-V", "D-L", "SIDE", "BTMS")  # any letter case
    reflux = objects["T-101-Reflux"]
    assert reflux["PRESSURE"] == {"value": 180, "units": "PSIA"}
    assert reflux["@display_name"] == "T-101-Reflux"
    saved = json.loads(report.to_json())["objects"]["T-101-Reflux"]
    assert dict(reflux) == {slot: tuple(value) if isinstance(value, list) else value
                            for slot, value in saved.items()}
    assert list(objects) == list(json.loads(report.to_json())["objects"])
    faceted = tw_init.loads('{"format": "tw-init-report", "version": 1, "objects": {"T-1": {'
                            '"G": {"text": "g", "facets": {"Hidden": 1}}, "E": null}}}').objects["T-1"]
    assert faceted["G"] == {"text": "g", "facets": {"Hidden": 1}}
    assert faceted["E"] is None and "E" in faceted and "F" not in faceted
    assert len(report.streams) == 0 and dict(report.streams) == {}


def test_objects_is_one_read_only_view_that_follows_the_store():
    report = tw_init.load(str(COLUMN))
    objects = report.objects
    assert report.objects is objects
    before = len(objects)
    assert "T-101-Reflux" not in objects
    reflux_slot = objects["T-101"]
    report.run(["T-101"])
    assert len(objects) > before and "T-101-Reflux" in objects
    assert reflux_slot["Reflux"] == objects["T-101"]["Reflux"]  # a view of an object follows it too

    with pytest.raises(KeyError, match="NO SUCH OBJECT"):
        objects["NO SUCH OBJECT"]
    with pytest.raises(KeyError, match="NO SUCH SLOT"):
        objects["T-101"]["NO SUCH SLOT"]
    writes = [lambda: objects.__setitem__("T-9", {}),
              lambda: objects.__delitem__("T-101"),
              lambda: objects["T-101"].__setitem__("ITEM MODEL", "X"),
              lambda: objects["T-101-Reflux"]["PRESSURE"].__setitem__("value", 1),
              lambda: objects["T-101"]["Exit Stream"].append("X")]
    for write in writes:
        with pytest.raises((TypeError, AttributeError)):
            write()
    assert objects["T-101"]["ITEM MODEL"] == "RADFRAC"


def test_blocks_by_name_or_name_and_kind():
    report = tw_init.load(str(FLASH))
    drum = json.loads(FLASH.read_text())["blocks"][0]["name"]
    by_name = report.run([drum])
    by_pair = report.run([(drum, "flash")])
    assert by_name[0]["kind"] == 1 and by_pair[0]["kind"] == 1
    assert report.run([(drum, 7)])[0]["kind"] == 7
    assert len(report.runs) == 3
    for blocks, error in [([drum, (drum, "drum")], ValueError), ([(drum, True)], TypeError),
                          ([(drum,)], ValueError), (drum, TypeError)]:
        with pytest.raises(error):
            report.run(blocks)
    assert len(report.runs) == 3, "a list with a bad entry runs none of its blocks"


@pytest.mark.parametrize("blocks", [["T-999"], [("T-999", "flash")], ["T-101", "T-999"],
                                    [("t-101", 0)]])
def test_a_block_not_in_the_report_runs_nothing(blocks):
    report = tw_init.load(str(COLUMN))
    missing = blocks[-1] if isinstance(blocks[-1], str) else blocks[-1][0]
    with pytest.raises(KeyError) as raised:
        report.run(blocks)
    assert isinstance(raised.value, tw_init.BlockNotFoundError)
    assert raised.value.block == missing and f'"{missing}"' in str(raised.value)
    assert report.runs == [] and "T-101-Reflux" not in report.objects


BAD_LIST_ITEM = ('{"format": "tw-init-report", "version": 1,\n'
                 ' "objects": {"T-1": {"Exit Stream": ["S1", true]}}}')


@pytest.mark.parametrize("name, text, place, line, column", [
    ("list item", BAD_LIST_ITEM, 'objects."T-1"."Exit Stream"[1]', 2, 48),
    ("JSON syntax", '{"format": "tw-init-report",\n "version": 1, "objects": {', "line 2, column 28", 2, 28),
])
def test_a_bad_report_raises_report_error_with_its_place(tmp_path, name, text, place, line, column):
    path = tmp_path / f"{name}.json"
    path.write_text(text)
    for load, file in [(lambda: tw_init.loads(text), None), (lambda: tw_init.load(str(path)), str(path))]:
        with pytest.raises(tw_init.ReportError) as raised:
            load()
        error = raised.value
        assert isinstance(error, ValueError)
        assert (error.file, error.place, error.line, error.column) == (file, place, line, column)
        assert str(error).startswith(f"{file}: {place}" if file else place)


def test_a_file_that_cannot_be_read_or_written():
    with pytest.raises(tw_init.ReportError, match="cannot be read") as raised:
        tw_init.load(str(SOURCE_DIR / "examples"))
    assert raised.value.file == str(SOURCE_DIR / "examples") and raised.value.line is None
    report = tw_init.load(str(COLUMN))
    with pytest.raises(OSError):
        report.save(str(SOURCE_DIR / "no-such-folder" / "out.json"))


def test_the_session_in_the_guide_runs_as_shown(tmp_path, monkeypatch):
    (tmp_path / "examples").mkdir()
    shutil.copy(COLUMN, tmp_path / "examples")
    monkeypatch.chdir(tmp_path)
    result = doctest.testfile(str(SOURCE_DIR / "docs" / "python.md"), module_relative=False,
                              optionflags=doctest.NORMALIZE_WHITESPACE)
    assert result.attempted > 0 and result.failed == 0
    assert (tmp_path / "column.out.json").read_bytes() == \
        subprocess.run([TW_INIT_CLI, "run", "examples/column.json", "-o", "-"], check=True,
                       capture_output=True).stdout
