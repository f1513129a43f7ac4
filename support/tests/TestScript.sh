# The start every test script shares: a scratch folder, $work, removed when
# the script ends, and fail, which says what went wrong and ends the script.
# A script sources it by its own path:
#   . "$(dirname "$0")/../../../support/tests/TestScript.sh"
# FAIL_CONTEXT, set before, names the case in each message; at_exit adds a
# step that runs at the end, before the folder goes. A script of many rows
# calls count_failures first, so that every row runs and fail counts, and
# ends with end_of_rows, which fails when any row did.
set -u
work=$(mktemp -d)
exit_steps=()
at_exit() { exit_steps+=("$1"); }
run_exit_steps() {
  local step
  for step in "${exit_steps[@]}"; do eval "$step"; done
  rm -rf "$work"
}
trap run_exit_steps EXIT
fail() { echo "FAIL${FAIL_CONTEXT:+ ($FAIL_CONTEXT)}: $*"; exit 1; }
count_failures() {
  failures=0
  fail() { echo "FAIL${FAIL_CONTEXT:+ ($FAIL_CONTEXT)}: $*"; failures=$((failures + 1)); }
}
end_of_rows() {
  [ "$failures" -eq 0 ] || { echo "$failures rows failed"; exit 1; }
  echo "ok"
}
