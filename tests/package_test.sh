#!/usr/bin/env bash
# The library as a user takes it: installed into a fresh prefix, doc/library.md's example program is
# built against it with find_package(vexlo) and with pkg-config, and run: its answer is the tool's.
# Usage: package_test.sh CMAKE BUILD_DIR SOURCE_DIR CXX
set -eu
cmake=$1 build=$2 source=$3 cxx=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source/tests/peer.sh"
peer_tool pkg-config pkgconf

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir "$work/example"
# The program between doc/library.md's marker and the end of the code block after it.
sed -n '/<!-- example: library -->/,/^```$/p' "$source/doc/library.md" | sed '1,2d;$d' >"$work/example/example.cpp"
[[ -s $work/example/example.cpp ]] || { echo "FAIL: no example program in doc/library.md"; exit 1; }
cat >"$work/example/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.22)
project(example LANGUAGES CXX)
find_package(vexlo 3 REQUIRED)
add_executable(example example.cpp)
target_link_libraries(example PRIVATE vexlo::vexlo)
CMAKE
expected=$("$build/src/cli/vexlo" -v1cmd -pronto walk_forward)
check() {  # program, how it was built
    local answer
    answer=$("$1" | head -n 1)
    [[ $answer == "$expected" ]] || { echo "FAIL: the example built with $2 answers \"$answer\""; exit 1; }
    "$1" | grep -qx -- -flipper || { echo "FAIL: the example built with $2 lists no -flipper"; exit 1; }
}
CXX=$cxx "$cmake" -S "$work/example" -B "$work/example/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
"$cmake" --build "$work/example/build" >/dev/null
check "$work/example/build/example" find_package
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name vexlo.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046  # the flags are words
"$cxx" -o "$work/example/by_pkg_config" "$work/example/example.cpp" $(pkg-config --cflags --libs vexlo)
check "$work/example/by_pkg_config" pkg-config
echo "package: doc/library.md's example builds against the installed library with find_package and pkg-config"
