# Reads the layer table of ARCHITECTURE.md (the file named by -v table) and
# then grep -Hn lines "PATH:LINE:#include "FILE"" of the sources, PATH from
# the source folder (-v root, which ends in /);
# prints FILE:LINE: and why for each include the table does not allow, and
# exits 1 when there is one or when the table cannot be read.
# Used by LayersTest.sh.

function trim(s) {
  gsub(/^[ \t]+|[ \t]+$/, "", s)
  return s
}

function complain(text) {
  print text
  failed = 1
}

# The names in backticks of s, in order, into list; returns their count.
function quoted(s, list,    n) {
  n = 0
  while (match(s, /`[^`]+`/)) {
    list[++n] = substr(s, RSTART + 1, RLENGTH - 2)
    s = substr(s, RSTART + RLENGTH)
  }
  return n
}

function tableRow(line,    cells, n, i, name, list, count, allowed, items) {
  n = split(line, cells, "|")
  if (!(col["layer"] > 0)) {
    for (i = 2; i < n; ++i) col[trim(cells[i])] = i
    if (!(col["layer"] > 0 && col["folder"] > 0 && col["may include"] > 0))
      complain(table ": the layer table has no \"layer\", \"folder\" or \"may include\" column")
    return
  }
  if (line ~ /^\|[-| :]+\|$/) return
  if (quoted(cells[col["layer"]], list) != 1) {
    complain(table ": a row whose layer is not one name in backticks: " line)
    return
  }
  name = list[1]
  layers[++layerCount] = name
  count = quoted(cells[col["folder"]], list)
  for (i = 1; i <= count; ++i) {
    if (list[i] !~ /\/$/)
      complain(table ": the folder `" list[i] "` of `" name "` does not end in /")
    folderLayer[list[i]] = name
  }
  if (count == 0) complain(table ": `" name "` has no folder")
  # Before the first ";": "nothing" or a list of layers, each in backticks.
  allowed = cells[col["may include"]]
  sub(/;.*/, "", allowed)
  allowed = trim(allowed)
  mayText[name] = allowed
  if (allowed == "nothing") return
  count = split(allowed, items, ",")
  for (i = 1; i <= count; ++i) {
    items[i] = trim(items[i])
    if (items[i] !~ /^`[^`]+`$/) {
      complain(table ": `" name "` may include \"" items[i] "\", not a layer in backticks")
      continue
    }
    direct[name, substr(items[i], 2, length(items[i]) - 2)] = 1
  }
}

# What each layer may include: what it names, and through them what those name.
function closeTable(    a, b, c, pair, parts) {
  if (layerCount == 0) complain(table ": no layer table under \"## Layers\"")
  for (a = 1; a <= layerCount; ++a) known[layers[a]] = 1
  for (pair in direct) {
    split(pair, parts, SUBSEP)
    if (!(parts[2] in known))
      complain(table ": `" parts[1] "` may include `" parts[2] "`, which is no layer")
    may[pair] = 1
  }
  for (b = 1; b <= layerCount; ++b)
    for (a = 1; a <= layerCount; ++a)
      if ((layers[a], layers[b]) in may)
        for (c = 1; c <= layerCount; ++c)
          if ((layers[b], layers[c]) in may) may[layers[a], layers[c]] = 1
  for (a = 1; a <= layerCount; ++a)
    if ((layers[a], layers[a]) in may)
      complain(table ": the table lets `" layers[a] "` include itself (a cycle)")
}

# The layer of a path from the root: that of its longest folder in the table.
function layerOf(path,    f, best) {
  best = ""
  for (f in folderLayer)
    if (substr(path, 1, length(f)) == f && length(f) > length(best)) best = f
  return best == "" ? "" : folderLayer[best]
}

BEGIN {
  while ((getline line < table) > 0) {
    if (line ~ /^## /) {
      inLayers = (line == "## Layers")
      continue
    }
    if (!inLayers || done) continue
    if (line ~ /^\|/) tableRow(line)
    else if (layerCount > 0) done = 1
  }
  close(table)
  closeTable()
  if (failed) exit 1
  for (folder in folderLayer)
    if (system("test -d '" root folder "'") != 0)
      complain(table ": the folder `" folder "` does not exist")
}

{
  colon = index($0, ":")
  path = substr($0, 1, colon - 1)
  number = substr($0, colon + 1)
  number = substr(number, 1, index(number, ":") - 1)
  from = layerOf(path)
  if (from == "") {
    if (!(path in outside)) complain(path ": the folder is in no layer of ARCHITECTURE.md's table")
    outside[path] = 1
    next
  }
  match($0, /include[ \t]*"[^"]*"/)
  included = substr($0, RSTART, RLENGTH)
  sub(/^include[ \t]*"/, "", included)
  sub(/"$/, "", included)
  to = layerOf(included)
  if (to == "") {
    # A name without a folder is beside the file; any other is unknown.
    if (index(included, "/") == 0) next
    complain(path ":" number ": \"" included "\" is in no layer of ARCHITECTURE.md's table")
    next
  }
  if (to != from && !((from, to) in may)) {
    complain(path ":" number ": `" from "` includes \"" included "\" of `" to "`, which it may " \
             "not: it may include " mayText[from] \
             (mayText[from] == "nothing" ? "" : " and what those may include"))
  }
}

END { exit failed }
