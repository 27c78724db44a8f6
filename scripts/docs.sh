#!/usr/bin/env bash
# Writes the API reference of the public headers into OUT (default build-docs/reference).
# Every warning (an undocumented public name, a broken command) fails the run.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-$ROOT/build-docs/reference}
command -v doxygen >/dev/null || { echo "docs.sh: doxygen is missing (apt-get install doxygen)" >&2; exit 1; }
mkdir -p "$OUT"
log="$OUT/warnings.log"
(cd "$ROOT" && { cat docs/Doxyfile; echo "OUTPUT_DIRECTORY = $OUT"; echo "WARN_LOGFILE = $log"; } | doxygen -)
if [ -s "$log" ]; then
    echo "docs.sh: $(wc -l <"$log") warnings:" >&2
    cat "$log" >&2
    exit 1
fi
echo "reference written to $OUT/index.html"
