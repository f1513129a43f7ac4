#!/bin/bash
# Every command's files as vyrtool itself lists them from the one place
# that checks them (VYRTOOL_LIST_FILES, tools/vyrtool/VyrToolRunFiles.h), so
# that a new command or a new output is tried here with the rest. For a case
# of VyrToolOutputsCases.txt, whose run writes every output listed and no
# other file, once that run has written them:
# - each output made the same file as each other file of the run (each
#   input, each other output, a file it keeps apart), by a symbolic link, a
#   hard link and, for an output named by an argument, a folder link on the
#   way, is wrong usage naming both (exit 2), and changes no file;
# - a write of each output that fails (a size limit, ulimit -f, just below
#   its size) fails the run (exit 1) with the system's reason, naming the
#   first output, in the order the run writes them, that the limit stops,
#   and changes no file that was there;
# - no run writes a file in the temporary folder, one of the case's own.
# A tree of many outputs is tried at its first, middle and last file, and
# the installation at one of its files an output, in turn.
# Without CASE: every command "vyrtool help" lists has a case, and every
# case runs one. With --prepare: the case's folder as it is before its run
# (the sample compiled, a game saved), written once into PREPARED for
# every case, which copies it.
# Usage: VyrToolOutputsTest.sh TOOL INSTALLED CONTENT [CASE PREPARED | --prepare PREPARED]
set -u
tool=$1
installed=$2
content=$3
case=${4-}
prepared=${5-}
rows=$(cd "$(dirname "$0")" && pwd)
. "$rows/../../../support/tests/TestScript.sh"
count_failures
# shellcheck source=VyrToolRows.sh
. "$rows/VyrToolRows.sh"
cases="$rows/VyrToolOutputsCases.txt"

if [ -z "$case" ]; then
  mapfile -t commands < <("$tool" help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
  [ "${#commands[@]}" -gt 10 ] || fail "vyrtool help lists no commands: ${commands[*]}"
  mapfile -t first_words < <(grep -v '^#' "$cases" | cut -f2 | cut -d' ' -f1 | sort -u)
  for command in "${commands[@]}"; do
    printf '%s\n' "${first_words[@]}" | grep -qx -- "$command" || fail "no case runs $command"
  done
  for word in "${first_words[@]}"; do
    printf '%s\n' "${commands[@]}" | grep -qx -- "$word" || fail "a case runs $word, which vyrtool help does not list"
  done
  end_of_rows
  exit
fi

# --- The case's folder -----------------------------------------------------
mkdir "$work/tmp" || exit 1
export TMPDIR="$work/tmp"
tmp_changed=$(stat -c %y "$TMPDIR")
if [ "$case" = --prepare ]; then
  # Its runs, too, write nothing in the temporary folder.
  rm -rf "$prepared" && mkdir -p "$prepared/inst/Modules" && cd "$prepared" || exit 1
  cp -r "$installed/Data" inst/
  cp "$content/Modules/Sample.txt" . && cp Sample.txt inst/Modules/ && cp Sample.txt inst/Modules/Text.txt || exit 1
  "$tool" compile Sample.txt --data inst > /dev/null || fail "the sample does not compile"
  "$tool" sim inst/Modules/Text.txt --data inst --ticks 1 --seed 1 --save inst/Modules/Text.SV0 > /dev/null ||
    fail "no saved game"
  printf 'x' > hdr.bin
  : > script.txt
  # A recording's head alone: its module's path, no saved game, the random state.
  printf '\x12Modules/Sample.VYR\x00\x00\x00\x00\x00\x00\x00\x07' > game.rec
  [ -z "$(ls -A "$TMPDIR")" ] && [ "$(stat -c %y "$TMPDIR")" = "$tmp_changed" ] ||
    fail "a file was written in the temporary folder"
  end_of_rows
  exit
fi
line=$(grep -P "^\Q$case\E\t" "$cases") || fail "no case $case in $cases"
read -ra arguments <<< "${line#*$'\t'}"
FAIL_CONTEXT="vyrtool ${arguments[*]}"
[ -f "$prepared/game.rec" ] || { fail "no folder prepared in $prepared (--prepare)"; end_of_rows; }
# A copy that keeps the files' times, so that the compiled module stays
# newer than its text.
mkdir "$work/run" && cp -a "$prepared/." "$work/run/" && cd "$work/run" || exit 1

# --- The files vyrtool lists --------------------------------------------------
VYRTOOL_LIST_FILES=1 "$tool" "${arguments[@]}" > "$work/listed" 2> "$work/listed.err" < /dev/null ||
  fail "the files are not listed: $(cat "$work/listed.err")"
[ -s "$work/listed.err" ] && fail "listing the files wrote to standard error: $(cat "$work/listed.err")"
[ "$(head -1 "$work/listed")" = "command ${arguments[0]}" ] ||
  fail "the files are not listed from the one place: $(head -3 "$work/listed")"
mapfile -t inputs < <(sed -n 's/^input //p' "$work/listed")
mapfile -t outputs < <(sed -n 's/^output //p' "$work/listed")
mapfile -t kept < <(sed -n 's/^apart //p' "$work/listed")
other_lines=$(tail -n +2 "$work/listed" | grep -v '^\(input\|output\|apart\) /')
[ -z "$other_lines" ] || fail "lines of another kind: $other_lines"
end_if_failed() { [ "$failures" -eq 0 ] || end_of_rows; }
end_if_failed
# The run writes every output listed, and no other file.
sums() { find . -type f -print0 | sort -z | xargs -0 md5sum; }
sums > "$work/before"
"$tool" "${arguments[@]}" > /dev/null 2> "$work/run.err" < /dev/null || fail "the run fails: $(cat "$work/run.err")"
end_if_failed
for output in "${outputs[@]}"; do [ -f "$output" ] || fail "$output: listed, not written"; done
# A tree of hundreds of files costs a few processes, not a few a file.
declare -A listed=()
for output in "${outputs[@]}"; do listed[$output]=1; done
mapfile -t written_files < <(sums | diff "$work/before" - | sed -n 's/^> [0-9a-f]*  //p')
mapfile -t written_paths < <([ "${#written_files[@]}" -eq 0 ] || realpath -- "${written_files[@]}")
for i in "${!written_files[@]}"; do
  [ -n "${listed[${written_paths[$i]}]:-}" ] || fail "${written_files[$i]}: written, not listed"
done

# spread NAME...: the names, or of more than three the first, middle and last.
spread() {
  if [ $# -eq 0 ]; then
    return
  elif [ $# -le 3 ]; then
    printf '%s\n' "$@"
  else
    local -a all=("$@")
    printf '%s\n' "${all[0]}" "${all[$(($# / 2))]}" "${all[-1]}"
  fi
}
mapfile -t tried_outputs < <(spread "${outputs[@]}")
mapfile -t tried_kept < <(spread "${kept[@]}")
mapfile -t given < <(printf '%s\n' "${inputs[@]}" | grep -v '/inst/Data/')
mapfile -t data_files < <(printf '%s\n' "${inputs[@]}" | grep '/inst/Data/')
data_turn=0

# --- An output that is another of the run's files ----------------------------
# The argument that names the output, when one does: its index, or -1.
named_by() {
  local i
  for i in "${!arguments[@]}"; do
    [ "$(realpath -m -- "${arguments[$i]}")" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}
ln -s / via
apart_message="the output is the same file as the"
for output in "${tried_outputs[@]}" "${tried_kept[@]}"; do
  others=("${given[@]}")
  if [ "${#data_files[@]}" -gt 0 ]; then
    others+=("${data_files[$((data_turn % ${#data_files[@]}))]}")
    data_turn=$((data_turn + 1))
  fi
  for other in "${tried_outputs[@]}" "${tried_kept[@]}"; do [ "$other" != "$output" ] && others+=("$other"); done
  argument=$(named_by "$output")
  for other in "${others[@]}"; do
    [ -f "$other" ] || continue
    for kind in symbolic hard folder; do
      changed=("${arguments[@]}")
      case $kind in
        symbolic | hard)
          [ -e "$output" ] && mv "$output" "$work/kept-output"
          if [ $kind = symbolic ]; then ln -s "$other" "$output"; else ln "$other" "$output"; fi ;;
        folder)
          [ "$argument" -ge 0 ] || continue
          changed[argument]=via$other ;;
      esac
      named_output=$output
      [ $kind = folder ] && named_output=${changed[$argument]}
      FAIL_CONTEXT="$kind link $output -> $other" check 2 "$apart_message" "${changed[@]}"
      for name in "$named_output" "$other"; do
        grep -qF -- "$(basename "$name")" row.err ||
          fail "$kind link $output -> $other: $(basename "$name") not named: $(cat row.err)"
      done
      if [ $kind != folder ]; then
        rm "$output"
        [ -e "$work/kept-output" ] && mv "$work/kept-output" "$output"
      fi
    done
  done
done

# --- A write that fails -------------------------------------------------------
# The outputs are written in the order listed: the limit stops the first
# one larger than it.
declare -A size_of=()
mapfile -t sizes < <([ "${#outputs[@]}" -eq 0 ] || stat -c %s -- "${outputs[@]}")
for i in "${!outputs[@]}"; do size_of[${outputs[$i]}]=${sizes[$i]}; done
for output in "${tried_outputs[@]}"; do
  limit=$(((${size_of[$output]} - 1) / 1024))
  stopped=""
  for written in "${outputs[@]}"; do
    [ "${size_of[$written]}" -gt $((limit * 1024)) ] && { stopped=$written; break; }
  done
  # The limit holds for vyrtool alone: its error line goes through a pipe,
  # so that a limit of 0 stops its outputs but not that line.
  limited="$work/limited"
  printf '#!/bin/bash\nset -o pipefail\nexec 3>&1\n( ulimit -f %d && exec "%s" "$@" ) 2>&1 >&3 3>&- | cat >&2\n' \
    "$limit" "$tool" > "$limited"
  chmod +x "$limited"
  tool=$limited FAIL_CONTEXT="$(basename "$output") under ulimit -f $limit" check 1 "File too large" "${arguments[@]}"
  grep -qF -- "$(basename "$stopped"):" row.err ||
    fail "under ulimit -f $limit: $(basename "$stopped") not named: $(cat row.err)"
done
temporaries=$(find . -name '.vyrtmp-*')
[ -z "$temporaries" ] || fail "temporary files left: $temporaries"
left=$(ls -A "$TMPDIR")
[ -z "$left" ] || fail "files left in the temporary folder: $left"
[ "$(stat -c %y "$TMPDIR")" = "$tmp_changed" ] || fail "a file was written in the temporary folder"

end_of_rows
