# Sourced by the packaging checks: their arguments, a scratch folder removed
# at exit, and failures counted rather than stopping at the first.
set -uo pipefail
source_dir=$1
build_dir=$2
version=$3
cli=$build_dir/src/cli/quillon-cli
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
failures=0
checks=0

# check DESCRIPTION COMMAND...: runs the command, counts a failure when it fails.
check() {
  local what=$1
  shift
  checks=$((checks + 1))
  if ! "$@"; then
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

# same WHAT EXPECTED ACTUAL
same() {
  checks=$((checks + 1))
  if [[ $2 != "$3" ]]; then
    printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

finish() {
  echo "$((checks - failures)) passed, $failures failed"
  ((failures == 0))
}
