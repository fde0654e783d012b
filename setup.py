"""Builds the Python package tw_init for pip with the project's own CMake
build: the module and the two libraries it loads are built by CMake as
always (Release, no tests), then installed with the package's files into
the wheel's root (TW_PYTHON_WHEEL: the libraries inside tw_init/, found by
the module's run path $ORIGIN). The metadata is in pyproject.toml; the
version is the CMake project's.
"""
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE_DIR = Path(__file__).resolve().parent


def project_version():
    """The version in CMakeLists.txt's project() call."""
    text = (SOURCE_DIR / "CMakeLists.txt").read_text()
    return re.search(r"project\(tw_init VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    """Builds the one extension, tw_init, through CMake."""

    def build_extension(self, ext):
        build_dir = Path(self.build_temp).resolve() / "cmake"
        # The module is tw_init/__init__.<suffix>; the wheel's root is above it.
        root = Path(self.get_ext_fullpath(ext.name)).resolve().parent.parent
        configure = ["cmake", "-S", str(SOURCE_DIR), "-B", str(build_dir),
                     "-DCMAKE_BUILD_TYPE=Release", "-DTW_BUILD_TESTS=OFF",
                     "-DTW_BUILD_PYTHON=ON", "-DTW_INSTALL=ON", "-DTW_PYTHON_WHEEL=ON",
                     f"-DPython3_EXECUTABLE={sys.executable}"]
        if shutil.which("ninja") and not (build_dir / "CMakeCache.txt").exists():
            configure += ["-G", "Ninja"]
        build = ["cmake", "--build", str(build_dir), "--target", "tw_init_python"]
        if self.parallel:
            build += ["--parallel", str(self.parallel)]
        subprocess.run(configure, check=True)
        subprocess.run(build, check=True)
        subprocess.run(["cmake", "--install", str(build_dir), "--component", "python",
                        "--prefix", str(root)], check=True)
        # A wheel holds no links: each library once, under its soname.
        for link in (root / "tw_init").glob("lib*.so.*"):
            if link.is_symlink():
                target = link.resolve()
                link.unlink()
                shutil.move(str(target), str(link))


setup(
    version=project_version(),
    ext_modules=[Extension("tw_init.__init__", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    packages=[],
    zip_safe=False,
    # Beside the CMake build folders, never inside one.
    options={"build": {"build_base": "build-pip"}},
)
