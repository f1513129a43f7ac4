# The C and C++ sources and headers of a tree, for the checks of this folder.
# sources ROOT prints them NUL-separated, from ROOT: in a checkout those git
# keeps or would add (build folders are ignored), else every one but those
# of build folders (with a CMakeCache.txt) and hidden ones. Every name a C
# or C++ source or header may have counts, so that none is passed over.
patterns=('*.c' '*.cc' '*.cpp' '*.cxx' '*.c++' '*.h' '*.hh' '*.hpp' '*.hxx' '*.h++' '*.inc' '*.inl'
  '*.ipp' '*.tcc' '*.tpp' '*.cpp.in' '*.h.in')
sources() {
  local root=$1 dir folders=()
  if git -C "$root" rev-parse --show-prefix > /dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard -- "${patterns[@]}"
    return
  fi
  for dir in "$root"/*/; do
    [ -f "$dir/CMakeCache.txt" ] || folders+=("$(basename "$dir")")
  done
  [ ${#folders[@]} -gt 0 ] || return 0
  local names=() pattern
  for pattern in "${patterns[@]}"; do names+=(${names[0]+-o} -name "$pattern"); done
  (cd "$root" && find "${folders[@]}" -name '.*' -prune -o -type f \( "${names[@]}" \) -print0)
}
