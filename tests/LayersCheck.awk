# Reads the layer table, the outside libraries' table and the narrower
# layers' table of ARCHITECTURE.md (the file named by -v table), the C, C++
# and POSIX headers of the file named by -v standard, and then
# grep -Hn lines "PATH:LINE:#include "FILE"" or "...<FILE>" of the sources,
# PATH from the source folder (-v root, which ends in /);
# prints FILE:LINE: and why for each include the tables do not allow, and
# exits 1 when there is one or when a table cannot be read.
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

# The layers named in backticks before the first ";" of cell, into the
# array named by pair (kind SUBSEP layer); "nothing" names none. An outside
# library's cell may also name places, which hold a "/": a folder (ending
# in /) wherever it lies, such as every layer's `tests/`, or one file from
# the root; those go into places (owner SUBSEP place).
function layerList(cell, owner, kind,    count, items, i, name) {
  sub(/;.*/, "", cell)
  cell = trim(cell)
  if (cell == "nothing") return
  count = split(cell, items, ",")
  for (i = 1; i <= count; ++i) {
    items[i] = trim(items[i])
    if (items[i] !~ /^`[^`]+`$/) {
      complain(table ": " owner " names \"" items[i] "\", not a layer in backticks")
      continue
    }
    name = substr(items[i], 2, length(items[i]) - 2)
    if (kind == "outside" && index(name, "/") > 0) places[owner, name] = 1
    else named[kind, owner, name] = 1
  }
}

# The outside libraries: the beginnings of their headers' names, and the
# layers that may include them.
function outsideRow(line,    cells, n, name, list, count, i) {
  n = split(line, cells, "|")
  name = trim(cells[outsideCol["outside library"]])
  count = quoted(cells[outsideCol["headers"]], list)
  if (count == 0) complain(table ": the outside library " name " names no header")
  for (i = 1; i <= count; ++i) headerLibrary[list[i]] = name
  layerList(cells[outsideCol["included only by"]], name, "outside")
  libraries[++libraryCount] = name
}

# A narrower layer: of the layer it names, its code (not its tests) may
# include only the files that begin as the names in backticks before the
# first ";" do; "nothing" names none.
function narrowerRow(line,    cells, n, list, owner, of, only, count, i) {
  n = split(line, cells, "|")
  if (quoted(cells[narrowerCol["layer"]], list) != 1) {
    complain(table ": a narrower row whose layer is not one name in backticks: " line)
    return
  }
  owner = list[1]
  if (quoted(cells[narrowerCol["of the layer"]], list) != 1) {
    complain(table ": a narrower row whose layer below is not one name in backticks: " line)
    return
  }
  of = list[1]
  narrowed[owner, of] = 1
  narrowerNames[++narrowerCount] = owner
  narrowerNames[++narrowerCount] = of
  only = cells[narrowerCol["its code includes only"]]
  sub(/;.*/, "", only)
  only = trim(only)
  narrowText[owner, of] = only
  if (only == "nothing") return
  count = quoted(only, list)
  if (count == 0) complain(table ": the narrower row of `" owner "` names no file and not \"nothing\"")
  for (i = 1; i <= count; ++i) narrowFiles[owner, of, i] = list[i]
  narrowCount[owner, of] = count
}

# Whether the code of from may include the file of the layer to.
function narrowAllows(from, to, included,    i) {
  if (narrowText[from, to] == "nothing") return 0
  for (i = 1; i <= narrowCount[from, to]; ++i)
    if (substr(included, 1, length(narrowFiles[from, to, i])) == narrowFiles[from, to, i]) return 1
  return 0
}

function tableRow(line,    cells, n, i, name, list, count, allowed) {
  n = split(line, cells, "|")
  if (line ~ /^\|[-| :]+\|$/) return
  if (tableKind == "") {
    for (i = 2; i < n; ++i) header[trim(cells[i])] = i
    if (header["layer"] > 0 && header["folder"] > 0 && header["may include"] > 0) {
      tableKind = "layers"
      for (i in header) col[i] = header[i]
    } else if (header["layer"] > 0 && header["of the layer"] > 0 &&
               header["its code includes only"] > 0) {
      tableKind = "narrower"
      for (i in header) narrowerCol[i] = header[i]
    } else if (header["outside library"] > 0 && header["headers"] > 0 &&
               header["included only by"] > 0) {
      tableKind = "outside"
      for (i in header) outsideCol[i] = header[i]
    } else {
      tableKind = "other"
    }
    delete header
    return
  }
  if (tableKind == "outside") {
    outsideRow(line)
    return
  }
  if (tableKind == "narrower") {
    narrowerRow(line)
    return
  }
  if (tableKind != "layers") return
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
  mayText[name] = trim(allowed)
  layerList(cells[col["may include"]], "`" name "`", "layers")
}

# What each layer may include: what it names, and through them what those name.
function closeTable(    a, b, c, key, parts) {
  if (layerCount == 0) complain(table ": no layer table under \"## Layers\"")
  if (libraryCount == 0) complain(table ": no outside libraries' table under \"## Layers\"")
  for (a = 1; a <= layerCount; ++a) known[layers[a]] = 1
  for (key in named) {
    split(key, parts, SUBSEP)
    if (!(parts[3] in known))
      complain(table ": " parts[2] " names `" parts[3] "`, which is no layer")
    if (parts[1] == "layers") may[substr(parts[2], 2, length(parts[2]) - 2), parts[3]] = 1
    else outsideMay[parts[2], parts[3]] = 1
  }
  for (b = 1; b <= layerCount; ++b)
    for (a = 1; a <= layerCount; ++a)
      if ((layers[a], layers[b]) in may)
        for (c = 1; c <= layerCount; ++c)
          if ((layers[b], layers[c]) in may) may[layers[a], layers[c]] = 1
  for (a = 1; a <= layerCount; ++a)
    if ((layers[a], layers[a]) in may)
      complain(table ": the table lets `" layers[a] "` include itself (a cycle)")
  for (a = 1; a <= narrowerCount; ++a)
    if (!(narrowerNames[a] in known))
      complain(table ": the narrower table names `" narrowerNames[a] "`, which is no layer")
  for (key in narrowed) {
    split(key, parts, SUBSEP)
    if (!((parts[1], parts[2]) in may))
      complain(table ": `" parts[1] "` is narrowed of `" parts[2] "`, which it may not include")
  }
}

# Whether the path lies in a tests/ folder.
function inTests(path) {
  return path ~ /(^|\/)tests\//
}

# Checks an include of a project file, named from the root, of the layer to.
function checkLayer(path, number, from, to, included) {
  if (to != from && !((from, to) in may)) {
    complain(path ":" number ": `" from "` includes \"" included "\" of `" to "`, which it may " \
             "not: it may include " mayText[from] \
             (mayText[from] == "nothing" ? "" : " and what those may include"))
    return
  }
  if ((from, to) in narrowed && !inTests(path) && !narrowAllows(from, to, included))
    complain(path ":" number ": `" from "` includes \"" included "\" of `" to "`, of which its " \
             "code may include only " narrowText[from, to])
}

# Whether the source path lies in the place: under the folder, wherever it
# lies, or the file itself.
function inPlace(path, place) {
  if (place ~ /\/$/) return substr(path, 1, length(place)) == place || index(path, "/" place) > 0
  return path == place
}

# Checks an include of an outside library's header.
function checkOutside(path, number, from, included, library, shown,    key, parts) {
  if ((library, from) in outsideMay) return
  for (key in places) {
    split(key, parts, SUBSEP)
    if (parts[1] == library && inPlace(path, parts[2])) return
  }
  complain(path ":" number ": `" from "` includes " shown " of " library \
           ", which only the layers and places the outside libraries' table names may include")
}

# The layer of a path from the root: that of its longest folder in the table.
function layerOf(path,    f, best) {
  best = ""
  for (f in folderLayer)
    if (substr(path, 1, length(f)) == f && length(f) > length(best)) best = f
  return best == "" ? "" : folderLayer[best]
}

# The outside library whose headers' names begin as header's does; "" none.
function outsideLibrary(header,    h) {
  for (h in headerLibrary)
    if (substr(header, 1, length(h)) == h) return headerLibrary[h]
  return ""
}

BEGIN {
  while ((getline line < table) > 0) {
    if (line ~ /^## /) {
      inLayers = (line == "## Layers")
      continue
    }
    if (!inLayers) continue
    if (line ~ /^\|/) tableRow(line)
    else tableKind = ""
  }
  close(table)
  closeTable()
  while ((getline line < standard) > 0)
    if (line !~ /^#/ && trim(line) != "") standardHeader[trim(line)] = ++standardCount
  close(standard)
  if (standardCount == 0) complain(standard ": no C, C++ or POSIX header listed")
  if (failed) exit 1
  for (folder in folderLayer)
    if (system("test -d '" root folder "'") != 0)
      complain(table ": the folder `" folder "` does not exist")
  for (key in places) {
    split(key, parts, SUBSEP)
    if (parts[2] !~ /\/$/ && system("test -f '" root parts[2] "'") != 0)
      complain(table ": " parts[1] " names `" parts[2] "`, which is no file")
  }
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
  # Only "#include" with the name right after it, quoted or in angle
  # brackets, is read: a comment or a macro before the name, or
  # #include_next, would hide what is included.
  text = substr($0, colon + 1)
  text = substr(text, index(text, ":") + 1)
  if (!match(text, /^[ \t]*#[ \t]*include[ \t]*("[^"]*"|<[^>]*>)/)) {
    complain(path ":" number ": an include the check cannot read; write #include \"FILE\" or <FILE>")
    next
  }
  included = substr(text, RSTART, RLENGTH)
  angled = included ~ />$/
  sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", included)
  sub(/[">]$/, "", included)
  # A name is read as written: through . or .. it could reach any layer.
  if (included ~ /(^|\/)\.\.?(\/|$)/) {
    complain(path ":" number ": \"" included "\" names its file through . or ..")
    next
  }
  if (angled) {
    library = outsideLibrary(included)
    to = layerOf(included)
    if (library != "")
      checkOutside(path, number, from, included, library, "<" included ">")
    else if (to != "")
      checkLayer(path, number, from, to, included)
    else if (!(included in standardHeader))
      complain(path ":" number ": <" included "> is no C, C++ or POSIX header of " \
               "tests/StandardHeaders.txt and no outside library of ARCHITECTURE.md's table")
    next
  }
  to = layerOf(included)
  if (to != "") {
    checkLayer(path, number, from, to, included)
    next
  }
  # A name without a folder is a file beside the source, or else an outside
  # library's header, quoted; any other name is unknown.
  folder = path
  sub(/[^\/]*$/, "", folder)
  if (index(included, "/") == 0 && system("test -f '" root folder included "'") == 0) next
  library = outsideLibrary(included)
  if (library != "") {
    checkOutside(path, number, from, included, library, "\"" included "\"")
    next
  }
  complain(path ":" number ": \"" included "\" is in no layer of ARCHITECTURE.md's table" \
           (index(included, "/") == 0 ? " and is no file beside it" : ""))
}

END { exit failed }
