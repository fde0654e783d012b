"""Where the interpreter that runs this looks for packages under a prefix.

    python3 site_dir.py PREFIX

prints that folder relative to PREFIX, and on a second line "searched" when
the interpreter searches it (once it exists), else "not searched". The
install step runs it with the interpreter the module is built for:

- the user base (~/.local, or PYTHONUSERBASE): the user site folder;
- a prefix holding one of the interpreter's site folders (Debian's
  /usr/local and /usr, a venv's or pyenv's own prefix): that folder;
- any other prefix: the interpreter's own site-folder layout below it
  (lib/python3.X/dist-packages for Debian's, lib/python3.X/site-packages
  for most others), as for a prefix that is moved into place later.
"""
import os
import site
import sys
import sysconfig


def _site_folders():
    folders = [sysconfig.get_path("platlib")]
    folders += [f for f in site.getsitepackages() if f not in folders]
    return folders


def _below_prefix(folder):
    # The part from the library folder on: .../lib/python3.11/site-packages.
    parts = folder.split(os.sep)
    for i in range(len(parts) - 2, -1, -1):
        if parts[i].startswith("lib") and parts[i + 1].startswith("python"):
            return os.path.join(*parts[i:])
    raise SystemExit(f"site_dir.py: no lib/pythonX.Y folder in {folder}")


def site_dir(prefix):
    """The folder under `prefix` and whether the interpreter searches it."""
    prefix = os.path.abspath(prefix)
    if site.ENABLE_USER_SITE and prefix == os.path.abspath(site.getuserbase()):
        return site.getusersitepackages(), True
    for folder in _site_folders():
        if os.path.relpath(folder, prefix).startswith("lib"):
            return folder, True
    return os.path.join(prefix, _below_prefix(_site_folders()[0])), False


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: site_dir.py PREFIX")
    prefix = sys.argv[1]
    folder, searched = site_dir(prefix)
    print(os.path.relpath(folder, os.path.abspath(prefix)))
    print("searched" if searched else "not searched")


if __name__ == "__main__":
    main()
