#!/usr/bin/env bash
# The page in headless Chromium driven by puppeteer-core (tests/web/page_test.mjs), against the
# binary. Needs the page built (cmake --preset web && cmake --build --preset web), node, Debian's
# chromium, and puppeteer-core installed by npm ci in tests/web.
# Usage: web_test.sh VEXLO PAGE
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool node nodejs
peer_tool chromium chromium
web=$(dirname "${BASH_SOURCE[0]}")/web
missing() {  # what, how to make it
    if [[ -n ${VEXLO_REQUIRE_PEERS:-} ]]; then echo "FAIL: $1 is missing ($2), and VEXLO_REQUIRE_PEERS is set"; exit 1; fi
    echo "SKIP: $1 is missing ($2): this peer test did not run"
    exit 77
}
[[ -f $web/node_modules/puppeteer-core/package.json ]] || missing puppeteer-core "npm ci in tests/web"
[[ -f $2 ]] || missing "the page $2" "cmake --preset web && cmake --build --preset web"
VEXLO_CHROMIUM=$(command -v chromium) exec node "$web/page_test.mjs" "$(realpath "$1")" "$(realpath "$2")"
