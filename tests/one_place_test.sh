#!/usr/bin/env bash
# A format's fixed text stands in one source file under src/ and include/, the format's own: the
# base64 alphabet (devices/base64.h), the Broadlink IR packet's type byte 0x26 (devices/broadlink.h)
# and the Flipper file's header (devices/flipper.h). A second copy is a second place for a fault
# to hide; every other file calls the one that holds it. Fails naming the files where one stands
# in more than one, or in none (the search itself gone wrong).
# Usage: one_place_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1
failures=0

# what, then grep's options and pattern
stands_once() {
    local what=$1 files
    shift
    files=$(grep -rl "$@" src include | sort)
    if [[ -z $files ]]; then
        echo "FAIL: $what stands in no file under src/ or include/"
        failures=$((failures + 1))
    elif [[ $(wc -l <<<"$files") != 1 ]]; then
        echo "FAIL: $what stands in more than one file:" $files
        failures=$((failures + 1))
    fi
}

stands_once "the base64 alphabet" -F "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
stands_once "the Broadlink IR packet's byte 0x26" -i -w -F "0x26"
stands_once "the Flipper file's header" -F "Filetype: IR signals file"

((failures == 0)) || exit 1
echo "ok: each stands in one file"
