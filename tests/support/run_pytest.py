"""Runs pytest on the given arguments for ctest.

pytest exits with 5 when it collected no tests; a test folder that is meant to
hold tests and holds none (a renamed file, a typo in a pattern) is a failure
here, not a pass. Nothing is written into the source tree: no cache folder,
no byte-code files.
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["PYTHONDONTWRITEBYTECODE"] = "1"

import pytest  # noqa: E402

NO_TESTS_COLLECTED = 5

code = pytest.main(["-q", "-p", "no:cacheprovider", *sys.argv[1:]])
if code == NO_TESTS_COLLECTED:
    print(f"run_pytest: no tests collected from {' '.join(sys.argv[1:])}", file=sys.stderr)
    sys.exit(1)
sys.exit(int(code))
