"""The stubs (python/tw_init.pyi, in the build tree as tw_init/__init__.pyi)
against the module: mypy's stubtest for the names, classes, properties and
the parts written in Python; for the functions pybind11 makes, whose
signatures stubtest cannot read, each one's docstring signature against
the stub's. And every public function, class and exception has a docstring."""
import ast
import os
import subprocess
import sys
from pathlib import Path

import pytest

import tw_init

PACKAGE_DIR = Path(tw_init.__file__).parent
STUBS = PACKAGE_DIR / "__init__.pyi"
ALLOWLIST = Path(__file__).with_name("stubtest_allowlist.txt")


def test_stubtest_finds_no_difference(tmp_path):
    environment = dict(os.environ, MYPYPATH=str(PACKAGE_DIR.parent))
    result = subprocess.run(
        [sys.executable, "-m", "mypy.stubtest", "tw_init", "--allowlist", str(ALLOWLIST),
         "--mypy-config-file", os.devnull],
        cwd=tmp_path, env=environment, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr


def split_top_level(text):
    """Splits at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for i, char in enumerate(text):
        depth += char in "[(" and 1 or char in "])" and -1 or 0
        if char == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [part.strip() for part in parts if part.strip()]


def runtime_parameters(function):
    """(name, has a default) of each parameter in pybind11's signature line."""
    line = function.__doc__.splitlines()[0]
    inside = line[line.index("(") + 1:line.rindex(") ->")]
    parameters = [(part.split(":")[0].strip(), "=" in part) for part in split_top_level(inside)]
    return [p for p in parameters if p[0] != "self"]


def stub_parameters(node):
    arguments = node.args.args
    defaults = [False] * (len(arguments) - len(node.args.defaults)) + [True] * len(node.args.defaults)
    return [(a.arg, d) for a, d in zip(arguments, defaults) if a.arg != "self"]


def stub_functions():
    """(owner, name) -> the stub's function node, for functions and methods."""
    tree = ast.parse(STUBS.read_text())
    found = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            found[(None, node.name)] = node
        elif isinstance(node, ast.ClassDef):
            for item in node.body:
                if isinstance(item, ast.FunctionDef):
                    found.setdefault((node.name, item.name), item)
    return found


def pybind11_functions():
    """(owner, name) -> the runtime function, for what pybind11 made."""
    made = {}
    for name in dir(tw_init):
        value = getattr(tw_init, name)
        if not name.startswith("_") and type(value).__name__ == "builtin_function_or_method":
            made[(None, name)] = value
        if isinstance(value, type) and type(value).__name__ == "pybind11_type":
            for member, function in vars(value).items():
                # __repr__ and the like: the stubs take object's.
                if type(function).__name__ == "instancemethod" and member not in vars(object):
                    made[(name, member)] = function.__func__
    return made


def test_pybind11_signatures_match_the_stubs():
    stubs = stub_functions()
    functions = pybind11_functions()
    assert {"load", "run", "stage_value"} <= {name for owner, name in functions if owner is None}
    for key, function in sorted(functions.items(), key=str):
        assert key in stubs, f"{key} is not in the stubs"
        assert runtime_parameters(function) == stub_parameters(stubs[key]), key


def public_members():
    for name in dir(tw_init):
        value = getattr(tw_init, name)
        if name.startswith("_") or not callable(value):
            continue
        yield name, value
        if isinstance(value, type) and value.__module__ == "tw_init":
            for member, attribute in vars(value).items():
                if not member.startswith("_") or member in ("__getitem__", "__contains__", "__iter__", "__len__"):
                    yield f"{name}.{member}", attribute


@pytest.mark.parametrize("name, value", list(public_members()), ids=lambda v: v if isinstance(v, str) else "")
def test_every_public_function_and_class_has_a_docstring(name, value):
    doc = getattr(value, "__doc__", None) or ""
    if type(value).__name__ in ("builtin_function_or_method", "instancemethod"):
        doc = doc.split("\n", 1)[1] if "\n" in doc else ""  # past pybind11's signature line
    assert doc.strip(), f"{name} has no docstring"
