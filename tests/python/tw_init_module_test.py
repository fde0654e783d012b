"""The Python module tw_init: loading, running blocks, stage values, saving,
and the errors a script sees. The module's results are checked against the
tw-init program's on the same report."""
import json
import os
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
    assert tw_init.stage_value(report, "NO SUCH BLOCK", "STAGE PRESSURE", "12") == 0.0
    assert tw_init.stage_value(report, "T-101", "STAGE PRESSURE", "999") == 0.0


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
    assert objects["T-101"]["Exit Stream"] == ["D-V", "D-L", "SIDE", "BTMS"]
    reflux = objects["T-101-Reflux"]
    assert reflux["PRESSURE"] == {"value": 180, "units": "PSIA"}
    assert reflux["@display_name"] == "T-101-Reflux"
    assert isinstance(report.streams, dict)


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


def test_errors():
    with pytest.raises(tw_init.ReportError, match=r'objects\."T-1"\."Exit Stream"\[1\]'):
        tw_init.loads('{"format": "tw-init-report", "version": 1,'
                      ' "objects": {"T-1": {"Exit Stream": ["S1", true]}}}')
    with pytest.raises(ValueError, match="cannot be read"):
        tw_init.load(str(SOURCE_DIR / "examples"))
    report = tw_init.load(str(COLUMN))
    with pytest.raises(OSError):
        report.save(str(SOURCE_DIR / "no-such-folder" / "out.json"))
