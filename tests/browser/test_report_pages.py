"""tw-init report and tw-init table as their readers meet them: the page of
every example loaded in headless Chromium (each block there, one stream row
per created stream, the column picture, no console message at all: the
page has no script and loads nothing, so any message is a fault) with a
screenshot of each; a report whose names hold markup gives a page without
markup of its own; and the stream table survives Python's csv module."""
import csv
import io
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from html.parser import HTMLParser
from pathlib import Path

import pytest

SOURCE_DIR = Path(os.environ["TW_SOURCE_DIR"])
TW_INIT_CLI = os.environ["TW_INIT_CLI"]
SHOTS_DIR = Path(os.environ.get("TW_PAGE_SHOTS", tempfile.gettempdir()))
EXAMPLES = sorted((SOURCE_DIR / "examples").glob("*.json"))
CHROMIUM = shutil.which(os.environ.get("TW_CHROMIUM", "chromium"))

# What the page is made of: its own elements and those of dot's drawings
# and of the profile plots.
PAGE_ELEMENTS = {
    "html", "head", "meta", "title", "style", "body", "header", "nav", "section", "h1", "h2", "h3",
    "p", "dl", "dt", "dd", "div", "span", "strong", "code", "a", "ul", "li",
    "table", "thead", "tbody", "tr", "th", "td",
    "svg", "g", "title", "polygon", "polyline", "path", "ellipse", "circle", "line", "rect", "text", "tspan",
}

HOSTILE_BLOCK = 'T-1 <script>alert("x")</script> & \'q\', "A"'
HOSTILE_NAMES = {
    "T-101": HOSTILE_BLOCK,
    "FEED-1": "FEED <img src=x onerror=alert(1)>",
    "D-V": 'D-V "&amp;" </td><b>',
    "NAPHTHA UNIT": '<b>PLANT</b> & "co"',
}


def tw_init(*args, env=None):
    result = subprocess.run([TW_INIT_CLI, *map(str, args)], capture_output=True, text=True, env=env)
    assert result.returncode == 0, result.stderr
    return result


class PageParser(HTMLParser):
    """The parts of a report page the tests look at."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.sections = []  # {"block", "stream_rows", "picture", "picture_missing"}
        self.elements = set()
        self.handlers = []  # attributes of the page that run or load something
        self.text = []
        self._in_streams = self._in_body = self._in_picture = False

    def handle_starttag(self, tag, attrs):
        self.elements.add(tag)
        attributes = dict(attrs)
        for name, value in attrs:
            if name.startswith("on") or name == "src" or (name == "href" and not (value or "").startswith("#")):
                self.handlers.append((tag, name, value))
        classes = (attributes.get("class") or "").split()
        if tag == "section" and "block" in classes:
            self.sections.append({"block": attributes.get("data-block"), "stream_rows": 0,
                                  "picture": False, "picture_missing": False})
        elif tag == "table" and "streams" in classes:
            self._in_streams = True
        elif tag == "tbody" and self._in_streams:
            self._in_body = True
        elif tag == "tr" and self._in_body:
            self.sections[-1]["stream_rows"] += 1
        elif tag == "div" and "picture" in classes:
            self._in_picture = True
        elif tag == "svg" and self._in_picture:
            self.sections[-1]["picture"] = True
        elif tag == "p" and "picture-missing" in classes:
            self.sections[-1]["picture_missing"] = True

    def handle_endtag(self, tag):
        if tag == "table":
            self._in_streams = self._in_body = False
        elif tag == "div":
            self._in_picture = False

    def handle_data(self, data):
        self.text.append(data)


def parsed(html):
    parser = PageParser()
    parser.feed(html)
    parser.close()
    return parser


def chromium(page, *flags):
    """Runs headless Chromium on the page with a fresh profile; its output
    and the console messages it logged."""
    if CHROMIUM is None:
        pytest.fail("no chromium program: scripts/install-deps.sh installs the Debian package chromium")
    with tempfile.TemporaryDirectory() as profile:
        command = [CHROMIUM, "--headless", "--disable-gpu", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   f"--user-data-dir={profile}", "--enable-logging=stderr", "--v=0", *flags,
                   Path(page).resolve().as_uri()]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr[-2000:]
    console = [line for line in result.stderr.splitlines() if ":CONSOLE" in line]
    return result.stdout, console


def example_page(tmp_path, example):
    out = tmp_path / f"{example.stem}.out.json"
    tw_init("run", example, "-o", out)
    tw_init("report", out)
    return out, out.with_suffix(".html")


def test_the_console_check_sees_a_console_error(tmp_path):
    page = tmp_path / "faulty.html"
    page.write_text('<!DOCTYPE html><html><body><script>console.error("seen")</script></body></html>')
    _, console = chromium(page, "--dump-dom")
    assert any('"seen"' in line for line in console), console


def check_example(tmp_path, example):
    out, page = example_page(tmp_path, example)
    runs = json.loads(out.read_text())["run"]
    dom, console = chromium(page, "--dump-dom")
    assert console == [], console
    page_view = parsed(dom)
    assert [s["block"] for s in page_view.sections] == [run["block"] for run in runs]
    for section, run in zip(page_view.sections, runs):
        assert section["stream_rows"] == len(run["created_streams"]), section
        if "skipped" not in run:
            assert section["picture"] and not section["picture_missing"], section
    assert "script" not in page_view.elements
    shot = SHOTS_DIR / f"{example.stem}.png"
    shot.parent.mkdir(parents=True, exist_ok=True)
    _, console = chromium(page, f"--screenshot={shot}", "--window-size=1200,1600", "--hide-scrollbars")
    assert console == [], console
    assert shot.stat().st_size > 0


def test_every_examples_page_loads_in_chromium(tmp_path):
    assert shutil.which("dot"), "the pictures need Graphviz's dot (scripts/install-deps.sh installs graphviz)"
    with ThreadPoolExecutor(max_workers=4) as pool:
        for done in [pool.submit(check_example, tmp_path, example) for example in EXAMPLES]:
            done.result()


def hostile_report(tmp_path):
    text = (SOURCE_DIR / "examples" / "column.json").read_text()
    report = json.loads(text)

    def renamed(value):
        if isinstance(value, str):
            for old, new in HOSTILE_NAMES.items():
                value = value.replace(old, new)
            return value
        if isinstance(value, list):
            return [renamed(v) for v in value]
        if isinstance(value, dict):
            return {renamed(k): renamed(v) for k, v in value.items()}
        return value

    report = renamed(report)
    report["objects"]["FEED-2"]["TEMPERATURE"]["units"] = "<i>DEG F</i>"
    path = tmp_path / "hostile.json"
    path.write_text(json.dumps(report))
    out = tmp_path / "hostile.out.json"
    tw_init("run", path, "-o", out)
    return out


def test_names_with_markup_give_a_page_without_it(tmp_path):
    out = hostile_report(tmp_path)
    page = tmp_path / "hostile.html"
    tw_init("report", out, "-o", page)
    html = page.read_text()
    view = parsed(html)
    assert view.elements <= PAGE_ELEMENTS, view.elements - PAGE_ELEMENTS
    assert view.handlers == []
    assert [s["block"] for s in view.sections] == [HOSTILE_BLOCK]
    text = "".join(view.text)
    for name in HOSTILE_NAMES.values():
        # As it is, or as a quoted slot value (quotes escaped).
        assert name in text or name.replace('"', '\\"') in text, name
    assert "<i>DEG F</i>" in text
    assert view.sections[0]["picture"]
    dom, console = chromium(page, "--dump-dom")
    assert console == [], console
    assert parsed(dom).elements <= PAGE_ELEMENTS


def test_the_page_says_when_dot_is_missing(tmp_path):
    out, _ = example_page(tmp_path, SOURCE_DIR / "examples" / "column.json")
    page = tmp_path / "no-dot.html"
    tw_init("report", out, "-o", page, env={**os.environ, "PATH": str(tmp_path / "nothing")})
    view = parsed(page.read_text())
    assert view.sections[0]["picture_missing"] and not view.sections[0]["picture"]
    assert "cannot run dot" in "".join(view.text)
    assert view.sections[0]["stream_rows"] == 4  # the rest is there


@pytest.mark.parametrize("flag,dialect", [("--csv", "excel"), ("--tsv", "excel-tab")])
def test_the_stream_table_survives_a_round_trip_through_csv(tmp_path, flag, dialect):
    out = hostile_report(tmp_path)
    run = json.loads(out.read_text())["run"][0]
    table = tw_init("table", out, flag).stdout
    rows = list(csv.reader(io.StringIO(table, newline=""), dialect=dialect))
    assert rows[0][:4] == ["block", "stream", "named by", "stage"]
    assert "temperature [DEG F]" in rows[0] and "mass flow [LB/H]" in rows[0]
    assert [row[:2] for row in rows[1:]] == [[HOSTILE_BLOCK, s] for s in run["created_streams"]]
    for row in rows[1:]:
        assert len(row) == len(rows[0])
        float(row[rows[0].index("mass flow [LB/H]")])  # a number in C locale
