#!/usr/bin/env bash
# Installs the build twice, once under --prefix and once under DESTDIR, and checks that the
# binary, the man page and both completions land where the tools that read them look.
# Usage: install_test.sh CMAKE BUILD_DIR
set -eu
cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect_layout() {
    local root=$1 file
    for file in bin/vexlo share/man/man1/vexlo.1 share/bash-completion/completions/vexlo share/zsh/site-functions/_vexlo \
        include/vexlo/vexlo.h include/vexlo/kinds.h lib/libvexlo.a lib/cmake/vexlo/vexloConfig.cmake lib/cmake/vexlo/vexloConfigVersion.cmake lib/pkgconfig/vexlo.pc; do
        [[ -f $root/$file ]] || { echo "FAIL: $root/$file missing"; exit 1; }
    done
    [[ -x $root/bin/vexlo ]] || { echo "FAIL: $root/bin/vexlo is not executable"; exit 1; }
    [[ $("$root/bin/vexlo" -v1cmd -v1hex walk_forward) == 0x86 ]] || { echo "FAIL: installed vexlo does not run"; exit 1; }
}

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
expect_layout "$work/prefix"
DESTDIR="$work/dest" "$cmake" --install "$build" --prefix /opt/vexlo >/dev/null
expect_layout "$work/dest/opt/vexlo"
echo "install: layout as expected"
