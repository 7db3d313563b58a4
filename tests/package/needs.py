"""What a packaging test needs from the build machine: where a tool is missing, the test says which
and ends with the status CTest counts as skipped (SKIP_RETURN_CODE), not as failed."""

import shutil
import sys

SKIPPED = 77


def tools(*names):
    missing = [name for name in names if shutil.which(name) is None]
    if missing:
        print(f"skipped: needs {', '.join(missing)} on the PATH", file=sys.stderr)
        sys.exit(SKIPPED)
