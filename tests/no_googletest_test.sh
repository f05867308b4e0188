#!/bin/sh
# Configuring with the tests on and GoogleTest out of reach must stop with an error that names
# the package, never go on to a test run that passes without the suite.
# Usage: no_googletest_test.sh CMAKE SOURCE_DIR CXX
cmake=$1 source=$2 cxx=$3
build=$(mktemp -d) || exit 1
trap 'rm -rf "$build"' EXIT
if out=$("$cmake" -S "$source" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1); then
    echo "FAIL: configuring without GoogleTest succeeded"
    exit 1
fi
case $out in
*libgtest-dev*) echo "configure stopped: GoogleTest missing, libgtest-dev named" ;;
*) printf 'FAIL: the error does not name libgtest-dev:\n%s\n' "$out"; exit 1 ;;
esac
