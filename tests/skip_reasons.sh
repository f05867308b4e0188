#!/usr/bin/env bash
# Run by ctest after the tests (CTestCustom.cmake): why each test that skipped did, from the log
# of the run, a line each under ctest's own list of the tests that did not run. A shell test
# skips with a last line "SKIP: why" (peer.sh), a GoogleTest test with GTEST_SKIP() << "why".
# Usage: skip_reasons.sh BUILD_DIR. It prints nothing when none skipped, and never fails the run.
# While ctest runs, its log is the .tmp file it renames when it ends (each line flushed).
log=$(ls -t "$1"/Testing/Temporary/LastTest*.log.tmp 2>/dev/null | head -n 1)
[[ -n $log ]] || log=$(ls -t "$1"/Testing/Temporary/LastTest*.log 2>/dev/null | head -n 1)
[[ -n $log ]] || exit 0
awk '
    /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); skipped_at = 0; next }
    /^SKIP: / { why[name] = substr($0, 7); order[++n] = name; next }
    /: Skipped$/ { skipped_at = NR; next }
    skipped_at && NR == skipped_at + 1 && $0 != "" { why[name] = $0; order[++n] = name; skipped_at = 0 }
    END {
        if (!n) exit
        print "Why they were skipped:"
        for (i = 1; i <= n; ++i) if (!(order[i] in shown)) { shown[order[i]] = 1; printf "\t%s: %s\n", order[i], why[order[i]] }
    }' "$log"
exit 0
