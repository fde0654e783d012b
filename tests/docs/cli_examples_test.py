"""docs/cli.md: the commands its examples show (the lines that begin with
`$ tw-init`; those of other programs are skipped) print what the page says
they print. They run in the page's
order in one scratch folder that holds the examples, so that a later command
reads what an earlier one wrote; standard error is shown where it comes, as
on a terminal. In the printed part, a line `...` stands for any lines, and a
line that ends in `...` for any line that begins with the rest. A command
shown with nothing printed after it is run for what it writes and must not
fail (exit 0 or 1), its output not compared."""
import os
import re
import subprocess
from pathlib import Path

SOURCE_DIR = Path(os.environ["TW_SOURCE_DIR"])
TW_INIT_CLI = os.environ["TW_INIT_CLI"]
PAGE = SOURCE_DIR / "docs" / "cli.md"


def examples(text):
    """(command, printed lines) for each `$ ` line of the page's code blocks."""
    found = []
    in_block = False
    printed = None  # the printed lines of the command being read
    for line in text.splitlines():
        if line.lstrip().startswith("```"):
            in_block = not in_block
            printed = None
        elif in_block and line.startswith("$ "):
            printed = []
            found.append((line[2:], printed))
        elif printed is not None:
            printed.append(line)
    return found


def line_pattern(line):
    if line.strip() == "...":
        return "(?:.*\n)*?"
    if line.endswith("..."):
        return re.escape(line[:-3]) + ".*\n"
    return re.escape(line) + "\n"


def matches(printed_lines, output):
    return re.fullmatch("".join(map(line_pattern, printed_lines)), output) is not None


def test_the_page_has_examples_of_every_subcommand():
    commands = [command for command, _ in examples(PAGE.read_text())]
    for sub in ["run", "stage-value", "show", "diff", "graph", "report", "table"]:
        assert any(command.startswith(f"tw-init {sub} ") for command in commands), sub


def test_every_example_prints_what_the_page_shows(tmp_path):
    (tmp_path / "examples").symlink_to(SOURCE_DIR / "examples")
    shell_prelude = f'tw-init() {{ {TW_INIT_CLI!s} "$@"; }}\n'
    failures = []
    for command, printed in examples(PAGE.read_text()):
        if not command.startswith("tw-init "):
            continue  # another program (a browser, say): nothing to compare
        result = subprocess.run(["bash", "-c", shell_prelude + "{ " + command + "\n} 2>&1"], cwd=tmp_path,
                                capture_output=True, text=True)
        if not printed:
            if result.returncode not in (0, 1):
                failures.append(f"$ {command}\n--- failed with exit code {result.returncode}:\n" +
                                result.stdout)
        elif not matches(printed, result.stdout):
            failures.append(f"$ {command}\n--- the page shows:\n" + "\n".join(printed) +
                            "\n--- the program printed:\n" + result.stdout)
    assert not failures, "\n\n".join(failures)
