#!/usr/bin/env python3
"""Configures the source tree as a packager does, in fresh folders: with the tests and benchmarks
off, the configure step succeeds while neither GoogleTest nor Google Benchmark can be found and the
build links neither; without GLFW it stops with one message that names the package to install.
(The full build on a machine without the test libraries is packaging/clean_room.sh.)

usage: configure_test.py --source DIR --cxx COMPILER"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def configure(source, build, cxx, *options):
    args = ["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            f"-DCMAKE_CXX_COMPILER={cxx}", "-DTINDALO_TESTS=OFF", "-DTINDALO_BENCH=OFF",
            "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON", *options]
    return subprocess.run(args, capture_output=True, text=True, timeout=240)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--cxx", required=True)
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="tindalo-configure-")
    try:
        package = os.path.join(root, "package")
        result = configure(args.source, package, args.cxx)
        check(result.returncode == 0, f"the package's configure step failed:\n{result.stderr}")
        if result.returncode == 0:
            ninja = open(os.path.join(package, "build.ninja")).read()
            for library in ("libgtest", "libgmock", "libbenchmark"):
                check(library not in ninja, f"the package's build links {library}")
            check("tests/install" not in ninja, "the package's build declares the tests")

        without = configure(args.source, os.path.join(root, "no-glfw"), args.cxx,
                            "-DCMAKE_DISABLE_FIND_PACKAGE_glfw3=ON")
        check(without.returncode != 0, "the configure step succeeded without GLFW")
        errors = without.stderr.count("CMake Error")
        check(errors == 1, f"without GLFW: {errors} errors, not one:\n{without.stderr}")
        message = " ".join(without.stderr.split())
        check("Tindalo needs GLFW 3.3 (Debian: libglfw3-dev" in message,
              f"without GLFW the message does not name the package:\n{without.stderr}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    if failures:
        sys.exit(f"{len(failures)} failure(s)")
    print("configure: ok")


if __name__ == "__main__":
    main()
