# shellcheck shell=bash
# What the row scripts of vyrtool share, sourced after TestScript.sh with
# $tool set: check, which runs vyrtool as one row and checks its exit code,
# its one error line and that a failed run changed no file under the
# current folder, and the snapshot it takes of that folder.

# The snapshot of the work folder a row must leave as it was. A run costs
# little only when a row costs few processes: the status of every folder
# and file comes from one find, a row that changed none is done, and the
# checksums are taken once, for files whose status is new.
# tree_status ARRAY: one record a folder ("d<TAB>PATH") or file ("f INODE
# SIZE MTIME CTIME<TAB>PATH"); any write or rename changes a file's status.
tree_status() {
  mapfile -d '' "$1" < <(find . -type d -printf 'd\t%p\0' -o -type f ! -name 'row.*' -printf 'f %i %s %T@ %C@\t%p\0')
}
# The checksum of each file status seen, taken once. Change times move in
# coarse steps, so one is trusted only once the file's change time is a
# second older than the checksum: a write in the same step is seen.
declare -A snapshot_sums=()
declare -A snapshot_taken=()
# take_sums ARRAY: the checksums of the files of those records not known yet.
take_sums() {
  local -n records=$1
  local record line now=$EPOCHSECONDS changed
  local -a stale=()
  for record in "${records[@]}"; do
    [ "${record:0:1}" = f ] || continue
    if [ -n "${snapshot_sums[$record]:-}" ]; then
      changed=${record%%$'\t'*}
      changed=${changed##* }
      [ "${changed%.*}" -lt "$((${snapshot_taken[$record]} - 1))" ] && continue
    fi
    stale+=("$record")
  done
  [ "${#stale[@]}" -gt 0 ] || return 0
  local -A status_of=()
  for record in "${stale[@]}"; do status_of[${record#*$'\t'}]=$record; done
  while IFS= read -r -d '' line; do
    record=${status_of[${line#*  }]}
    snapshot_sums[$record]=${line%%  *}
    snapshot_taken[$record]=$now
  done < <(md5sum -z -- "${!status_of[@]}")
}
# listing ARRAY: every folder, and every file with its checksum, sorted.
listing() {
  local -n records=$1
  local record
  for record in "${records[@]}"; do
    if [ "${record:0:1}" = d ]; then
      printf '%s\n' "${record#*$'\t'}"
    else
      printf '%s  %s\n' "${snapshot_sums[$record]:-}" "${record#*$'\t'}"
    fi
  done | sort
}
# Every file and folder under the work folder with its checksum.
snapshot() {
  # shellcheck disable=SC2034 # filled by name
  local -a snapshot_records
  tree_status snapshot_records
  take_sums snapshot_records
  listing snapshot_records
}

# check EXIT NAMED ARGUMENTS...: runs vyrtool; a failure must print one line
# on standard error containing NAMED. MAY_WRITE names a file the run may
# write even when it fails (a compile log); STDOUT where standard output goes;
# NOTE, a line the failure prints before its error line; REPORT, set for
# datacheck, whose report of what the other files hold comes before it;
# WAITS, set for a row that would wait for ever were the run to wait on its
# file, which is ended after HANG_SECONDS; FILLS, set for one that would
# fill the memory were the run to read its file whole, which the
# sanitizer's limit of HANG_MEGABYTES of memory ends (ulimit -v would stop
# a sanitized program before its main). No working run comes near either.
HANG_SECONDS=300
HANG_MEGABYTES=2000
MAY_WRITE=""
STDOUT=""
NOTE=""
REPORT=""
WAITS=""
FILLS=""
check() {
  local expected=$1 named=$2
  shift 2
  local -a before after lines
  local status
  tree_status before
  take_sums before
  local -a bound=()
  [ -z "$WAITS$FILLS" ] || bound=(timeout -k 5 "$HANG_SECONDS")
  [ -z "$FILLS" ] || bound=(env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$HANG_MEGABYTES" "${bound[@]}")
  "${bound[@]}" "$tool" "$@" > "${STDOUT:-row.out}" 2> row.err < /dev/null
  status=$?
  local row="vyrtool $* ${STDOUT:+> $STDOUT}"
  mapfile -t lines < row.err
  local errors="${lines[*]}" last=""
  [ "${#lines[@]}" -eq 0 ] || last=${lines[-1]}
  [ "$status" -eq "$expected" ] || fail "$row: exit $status, not $expected ($errors)"
  if [ "$expected" -eq 0 ]; then
    [ -s row.err ] && fail "$row: wrote to standard error: $errors"
  else
    [ "${#lines[@]}" -eq $((${NOTE:+1} + 1)) ] || fail "$row: not one line on standard error: $errors"
    [ -z "$NOTE" ] || [[ "${lines[0]:-}" == *"$NOTE"* ]] || fail "$row: no note \"$NOTE\": $errors"
    [[ "$last" == *"$named"* ]] || fail "$row: \"$named\" not named in: $errors"
    [[ "$errors" =~ [[:cntrl:]] ]] && fail "$row: a control character in: $(cat -v row.err)"
    [ -z "$REPORT" ] && [ -s row.out ] && fail "$row: failed after printing: $(head -3 row.out)"
    tree_status after
    # The same status of every folder and file, in the same order: nothing changed.
    if [ "${before[*]}" != "${after[*]}" ]; then
      take_sums after
      local changed
      changed=$(diff <(listing before) <(listing after) | grep '^[<>]' | grep -vF -- "${MAY_WRITE:-//}")
      [ -z "$changed" ] || fail "$row: a failed run changed files: $changed"
    fi
  fi
  MAY_WRITE=""
  STDOUT=""
  NOTE=""
  REPORT=""
  WAITS=""
  FILLS=""
  : > row.out
}
