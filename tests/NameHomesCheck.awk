# The reader of tests/NameHomesTest.sh: reads the C and C++ files it is
# given (from the root, or under overlay, a folder of planted files read in
# place of the root's) and prints each name spelt outside its home as
# FILE:LINE: TEXT : why, the file named from the root. Its variables:
# overlay, that folder's path with its "/" or empty; headers, the file of the
# section headers, one a line with their brackets; keys, the file of the
# option keys, one a line; scoped, the file of the files that include the
# keys' home, one a line; homes, the files where the names are spelt, one a
# line, which are not read; textFolders, a pattern of the folders of the
# dungeon text's readers and writers.
#
# Each line is read as the compiler reads it: comments (// and /* */) and
# #include lines are left out, and every string literal is taken whole, its
# escapes as written. Then:
# - a section header is spelt when a literal holds it with nothing but
#   blanks and the escapes \n, \t and \r around it (text.find("\n[Items]\n"));
#   in the text folders also without its brackets ("Graphics - Misc");
# - in a scoped file, an option key is spelt when a literal that is the key
#   alone stands where a key goes: as a named value (= "KEY", = {"KEY",
#   #define NAME "KEY"), as an argument of a call or a later element of a list
#   (f("KEY", ...), f(a, "KEY"), {x, "KEY"}; not the value that follows a
#   key's constant, SMTOption(OptionKey::Type, "HEALTH")), before a literal that goes on
#   with "=" ("KEY" "=("), or in a comparison (== "KEY", "KEY" !=), a
#   literal that begins its line read after the line before's code; and when
#   a literal that is no message writes it as KEY=( or KEY...=(.
# A message is a literal that holds a blank or ends with a full stop: the
# compile log's list of headers and the converter's examples
# ("... e.g. TARGET=(1000,1001,1002).") quote names and are messages, as are
# the words a window or a picture shows. A literal that is a key alone in
# another place (a member's word of a value, {"NUMBER", ...}, a row of the
# special objects) is another fact with the same spelling.

function read_list(file, into,    line, n) {
  n = 0
  while ((getline line < file) > 0) {
    if (line != "") { into[line] = 1; n++ }
  }
  close(file)
  return n
}

# The line without comments, its literals replaced by "@N@", their texts
# in lit[N] (N from 1), nlit their count. A block comment open at the end of
# the line stays open for the next.
function split_line(text,    i, c, n, out, quote, body, prev) {
  out = ""
  nlit = 0
  n = length(text)
  i = 1
  while (i <= n) {
    c = substr(text, i, 1)
    if (inBlock) {
      if (substr(text, i, 2) == "*/") { inBlock = 0; i += 2 } else i++
      continue
    }
    if (substr(text, i, 2) == "/*") { inBlock = 1; i += 2; out = out " "; continue }
    if (substr(text, i, 2) == "//") break
    if (c == "\"" || (c == "'" && !(prev ~ /[0-9A-Za-z_]/))) {
      quote = c
      body = ""
      i++
      while (i <= n) {
        c = substr(text, i, 1)
        if (c == "\\") { body = body substr(text, i, 2); i += 2; continue }
        if (c == quote) break
        body = body c
        i++
      }
      i++
      if (quote == "\"") {
        lit[++nlit] = body
        out = out "\"@" nlit "@\""
      } else {
        out = out "'c'"
      }
      prev = quote
      continue
    }
    out = out c
    prev = c
    i++
  }
  return out
}

function report(why) {
  printf "%s:%d: %s : %s\n", name, FNR, raw, why
  found = 1
}

# A literal that quotes words: it holds a blank or ends a sentence.
function is_message(s) {
  return s ~ / / || s ~ /\.$/
}

# The literal without the blanks and line-end and tab escapes around it.
function bare_literal(s) {
  while (s ~ /^( |\\n|\\t|\\r)/) sub(/^( |\\n|\\t|\\r)/, "", s)
  while (s ~ /( |\\n|\\t|\\r)$/) sub(/( |\\n|\\t|\\r)$/, "", s)
  return s
}

function check_headers(code,    k, s) {
  for (k = 1; k <= nlit; k++) {
    s = bare_literal(lit[k])
    if (s in headerSet) report("a section header spelt outside its home")
    else if (name ~ textFolders && s in bareHeaderSet) {
      report("a section header, without its brackets, spelt outside its home")
    }
  }
}

function check_keys(code,    k, s, mark, at, before, after, next_lit, word, rest, p) {
  for (k = 1; k <= nlit; k++) {
    s = lit[k]
    mark = "\"@" k "@\""
    at = index(code, mark)
    before = substr(code, 1, at - 1)
    # A literal that begins its line goes on from the line before: a list
    # or a call's arguments, one a line.
    if (before ~ /^[ \t]*$/) before = previous before
    after = substr(code, at + length(mark))
    if (s in keySet) {
      if (before ~ /[=!]=[ \t]*$/ || after ~ /^[ \t]*[=!]=/ ||
          (before ~ /(strn?cmp|compare)[ \t]*\([^()]*$/ && after ~ /^[ \t]*[,)]/)) {
        report("an option key compared with")
      } else if (before ~ /(^|[^-+*\/%&|^<>=!])=[ \t]*\{?[ \t]*$/ ||
                 before ~ /^[ \t]*#[ \t]*define[ \t]+[A-Za-z_0-9]+[ \t]+$/) {
        report("an option key as a named value")
      } else if ((before ~ /[(,][ \t]*$/ || before ~ /[A-Za-z_0-9][ \t]*\{[ \t]*$/) && after ~ /^[ \t]*[,)}]/ &&
                 before !~ /OptionKey::[A-Za-z_0-9]+[ \t]*,[ \t]*$/) {
        report("an option key handed to a call or listed")
      } else if (after ~ /^[ \t]*"@[0-9]+@"/) {
        next_lit = substr(after, index(after, "@") + 1)
        next_lit = substr(next_lit, 1, index(next_lit, "@") - 1)
        if (lit[next_lit] ~ /^=/) report("an option key before its \"=(\"")
      }
      continue
    }
    if (is_message(s)) continue
    rest = s
    while (match(rest, /[A-Z][A-Z_0-9]*\.*=\(/)) {
      word = substr(rest, RSTART, RLENGTH)
      sub(/\.*=\($/, "", word)
      p = RSTART
      if (word in keySet && (p == 1 || substr(rest, p - 1, 1) !~ /[A-Z_0-9]/)) {
        report("an option key written as " word "=(")
        break
      }
      rest = substr(rest, RSTART + RLENGTH)
    }
  }
}

BEGIN {
  if (read_list(headers, headerSet) == 0) { print headers ": no section header"; unread = 1; exit }
  for (h in headerSet) bareHeaderSet[substr(h, 2, length(h) - 2)] = 1
  if (read_list(keys, keySet) == 0) { print keys ": no option key"; unread = 1; exit }
  read_list(scoped, scopedSet)
  read_list(homes, homeSet)
}

FNR == 1 {
  inBlock = 0
  previous = ""
  name = FILENAME
  if (overlay != "" && index(name, overlay) == 1) name = substr(name, length(overlay) + 1)
}

{
  if (name in homeSet) next
  raw = $0
  code = raw
  # Only a line with a literal or a comment's edge can hold a name.
  if (inBlock ? index(raw, "*/") == 0 : (index(raw, "\"") == 0 && index(raw, "/*") == 0)) {
    if (inBlock) code = ""
    else sub(/\/\/.*/, "", code)
  } else if (inBlock || raw !~ /^[ \t]*#[ \t]*include/) {
    code = split_line(raw)
    if (nlit > 0) {
      check_headers(code)
      if (name in scopedSet) check_keys(code)
    }
  }
  # The code of the line, for a literal that begins the next.
  previous = code
}

END { exit unread ? 2 : found }
