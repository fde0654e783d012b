"""docs/cli.md: the commands its examples show (the lines that begin with
`$ tw-init`) print what the page says they print. They run in the page's
order in one scratch folder that holds the examples, so that a later command
reads what an earlier one wrote; standard error is shown where it comes, as
on a terminal. In the printed part, a line `...` stands for any lines."""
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


def matches(printed_lines, output):
    pattern = "".join("(?:.*\n)*?" if line.strip() == "..." else re.escape(line) + "\n"
                      for line in printed_lines)
    return re.fullmatch(pattern, output) is not None


def test_the_page_has_examples_of_every_subcommand():
    commands = [command for command, _ in examples(PAGE.read_text())]
    for sub in ["run", "stage-value", "show", "diff", "graph"]:
        assert any(command.startswith(f"tw-init {sub} ") for command in commands), sub


def test_every_example_prints_what_the_page_shows(tmp_path):
    (tmp_path / "examples").symlink_to(SOURCE_DIR / "examples")
    shell_prelude = f'tw-init() {{ {TW_INIT_CLI!s} "$@"; }}\n'
    failures = []
    for command, printed in examples(PAGE.read_text()):
        assert command.startswith("tw-init "), command
        result = subprocess.run(["bash", "-c", shell_prelude + "{ " + command + "\n} 2>&1"], cwd=tmp_path,
                                capture_output=True, text=True)
        if not matches(printed, result.stdout):
            failures.append(f"$ {command}\n--- the page shows:\n" + "\n".join(printed) +
                            "\n--- the program printed:\n" + result.stdout)
    assert not failures, "\n\n".join(failures)
