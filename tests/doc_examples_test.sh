#!/usr/bin/env bash
# The documents' transcripts run and compared (doc_examples.py says how).
# Usage: doc_examples_test.sh VEXLO SOURCE_DIR MAN_PAGE TYPE_WORDS
set -u
source "$(dirname "${BASH_SOURCE[0]}")/peer.sh"
peer_tool python3 python3
exec python3 "$(dirname "${BASH_SOURCE[0]}")/doc_examples.py" "$(dirname "$(realpath "$1")")" "$2" "$3" "$4"
