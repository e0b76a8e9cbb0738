#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user of the
# package gets: the layout, the programs started through their links, the menu
# entry, the metainfo, the icon and the manuals.
#   package_install_test.sh CMAKE BUILD_DIR VERSION
# Exits 77 (skipped) when all checks that could run passed but a checker
# (desktop-file-validate, appstreamcli, man) is not installed.
set -uo pipefail
cmake=$1
build=$2
version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
skipped=()
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
have() { command -v "$1" >/dev/null 2>&1; }

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
  cat "$prefix/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm "$prefix/install.log"

# Layout: everything of the programs in lib/mirevo, only the two links in bin.
lib=$prefix/lib/mirevo
for f in mirevo mirevo-cli Dazezed.dll KelFile.dll KelBirth.dll dream.dll Tgcode.dll; do
  [ -f "$lib/$f" ] || fail "$lib/$f is not installed"
done
bins=$(cd "$prefix/bin" && ls | tr '\n' ' ')
[ "$bins" = "mirevo mirevo-cli " ] || fail "bin/ holds '$bins', not the two programs"
for program in mirevo mirevo-cli; do
  link=$prefix/bin/$program
  [ -L "$link" ] || fail "bin/$program is no symbolic link"
  [ "$(readlink "$link")" = "../lib/mirevo/$program" ] || fail "bin/$program points to $(readlink "$link")"
  [ -x "$lib/$program" ] || fail "lib/mirevo/$program is not executable"
done

# The programs, started through the links from elsewhere, find their databases
# beside the real executable. Without a database the stroke count would be 0.
expected=$("$build/bin/mirevo-cli" strokes 张)
got=$(cd / && "$prefix/bin/mirevo-cli" strokes 张 2>&1)
[ "$got" = "$expected" ] || fail "bin/mirevo-cli strokes 张 printed '$got', the build's program '$expected'"
case "$got" in *$'\t'0$'\t'*) fail "bin/mirevo-cli found no dictionary ('$got')" ;; esac
[ "$("$prefix/bin/mirevo-cli" --version)" = "mirevo $version" ] || fail "mirevo-cli --version"
# Neither answer may need a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirevo" --version 2>&1)" = "mirevo $version" ] ||
  fail "mirevo --version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirevo" --help 2>&1) &&
  [[ $help == usage:\ mirevo* ]] || fail "mirevo --help printed '$help'"

# The icon: an SVG of shapes only, and PNGs whose size is their folder's.
share=$prefix/share
svg=$share/icons/hicolor/scalable/apps/mirevo.svg
[ -f "$svg" ] || fail "no scalable icon"
[ -f "$svg" ] && grep -q '<text' "$svg" && fail "the SVG icon has text, which depends on installed fonts"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/mirevo.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # PNG: signature, then the IHDR chunk with width and height as 32-bit big-endian numbers.
  read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
  w=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
  h=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}x${size}/apps/mirevo.png is ${w}x${h}"
done

# The menu entry starts the program in bin/ with the icon above.
desktop=$share/applications/mirevo.desktop
if [ ! -f "$desktop" ]; then
  fail "no menu entry"
else
  grep -qx 'Exec=mirevo' "$desktop" || fail "the menu entry does not run mirevo"
  grep -qx 'Icon=mirevo' "$desktop" || fail "the menu entry does not name the icon mirevo"
  grep -qx 'Name\[zh_CN\]=宝宝取名' "$desktop" || fail "the menu entry has no Chinese name"
  if have desktop-file-validate; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
  else
    skipped+=("desktop-file-validate (Debian package desktop-file-utils)")
  fi
fi

metainfo=$share/metainfo/org.mirevo.mirevo.metainfo.xml
if [ ! -f "$metainfo" ]; then
  fail "no AppStream metainfo"
else
  grep -q '<launchable type="desktop-id">mirevo.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch mirevo.desktop"
  if have appstreamcli; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  else
    skipped+=("appstreamcli (Debian package appstream)")
  fi
fi

for page in mirevo mirevo-cli; do
  manual=$share/man/man1/$page.1.gz
  if [ ! -f "$manual" ]; then
    fail "no manual $page.1"
  elif have man; then
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>"$prefix/man.err")
    [ $? -eq 0 ] || fail "man -l $page.1 failed"
    [ -s "$prefix/man.err" ] && fail "man -l $page.1 warns: $(cat "$prefix/man.err")"
    grep -q "^NAME" <<<"$out" && grep -qE "^ +$page +- " <<<"$out" || fail "man -l $page.1 shows no NAME line for $page"
    grep -q "Mirevo $version" <<<"$out" || fail "man -l $page.1 does not show version $version"
  else
    skipped+=("man (Debian package man-db)")
    break
  fi
done

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
if ((${#skipped[@]})); then
  echo "SKIPPED: all other checks passed, but these checkers are not installed:"
  printf '  %s\n' "${skipped[@]}"
  exit 77
fi
echo "installed layout, links, menu entry, metainfo, icon and manuals are fine"
