# Sourced by the tests that need a peer tool: peer_tool NAME PACKAGE either returns, or ends the
# test as skipped (status 77, which CTest shows as "Skipped") when the tool is missing, or as
# failed when VEXLO_REQUIRE_PEERS is set, as CI sets it.
# The tests' own Python helpers (device_peers.py) stand beside this file, read where they stand.
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
peer_tool() {
    command -v "$1" >/dev/null && return 0
    if [[ -n ${VEXLO_REQUIRE_PEERS:-} ]]; then
        echo "FAIL: $1 is missing (Debian package $2), and VEXLO_REQUIRE_PEERS is set"
        exit 1
    fi
    echo "SKIP: $1 is missing (Debian package $2): this peer test did not run"
    exit 77
}
