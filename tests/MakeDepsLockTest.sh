#!/usr/bin/env bash
# Two `make deps` started together on a machine that lacks packages: the
# package manager runs once, never twice at a time, and both makes succeed.
# The package manager here is a stand-in that fails on its lock as the real
# one does when another instance holds it.
set -euo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/state"

cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT PACKAGE
pkg=${!#}
[ -e "$STATE/installed-$pkg" ] || exit 1
echo -n "install ok installed"
STUB
cat > "$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
mkdir "$STATE/lock" 2>/dev/null || { echo "E: Could not get lock $STATE/lock" >&2; exit 100; }
trap 'rmdir "$STATE/lock"' EXIT
echo "$*" >> "$STATE/calls"
sleep 0.3
if [ "$1" = install ]; then
  for a in "$@"; do case $a in pkg*) touch "$STATE/installed-$a";; esac; done
fi
STUB
cat > "$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$work/bin/"*

export STATE=$work/state PATH=$work/bin:$PATH
args=(-s -C "$repo" deps PACKAGES="pkga pkgb" DEPS_LOCK="$work/deps.lock")
make "${args[@]}" > "$work/first.log" 2>&1 & first=$!
make "${args[@]}" > "$work/second.log" 2>&1 & second=$!
status=0
wait $first || { echo "the first make failed:"; cat "$work/first.log"; status=1; }
wait $second || { echo "the second make failed:"; cat "$work/second.log"; status=1; }
installs=$(grep -c '^install' "$work/state/calls" || true)
if [ "$installs" != 1 ]; then
  echo "expected one install, the package manager was asked to install $installs times:"
  cat "$work/state/calls"; status=1
fi
exit $status
