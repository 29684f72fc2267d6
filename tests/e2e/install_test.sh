#!/usr/bin/env bash
# Installing like any desktop program: `cmake --install` into a temporary
# prefix that is then made read-only, the installed designer run by a user
# who may not write there (its settings land in the user's data folder, its
# help comes from share/zrn), the installed zrn-gen, the desktop metadata
# checked with the desktop's own validators, and the Debian package that
# `cpack -G DEB` makes.
# Arguments: the build folder, the source folder, the version CMake set.
set -u
build=$1
source=$2
version=$3
data=$source/tests/core/data

tools=(appstreamcli desktop-file-validate update-mime-database groff dpkg-deb dpkg-shlibdeps file
       cpack setpriv Xvfb xdotool)
missing_tools() { for tool in "${tools[@]}"; do command -v "$tool" > /dev/null || echo "$tool"; done; }
if [ -n "$(missing_tools)" ]; then echo "FAIL not installed (scripts/deps.sh installs them):" $(missing_tools); exit 1; fi

work=$(mktemp -d)
chmod 755 "$work"
server_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2> /dev/null
  chmod -R u+w "$work" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; return 1; fi; }
source "$(dirname "$0")/e2e_waits.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1
check "cmake --install succeeds" '[ $? -eq 0 ]' || cat "$work/install.log"
for file in bin/ZRN bin/zrn-gen share/zrn/Help.hlp share/applications/zrn.desktop \
            share/icons/hicolor/scalable/apps/zrn.svg share/mime/packages/zrn.xml \
            share/metainfo/org.zrn.brolan.metainfo.xml share/man/man1/zrn-gen.1 share/doc/zrn/copyright; do
  check "installs $file" '[ -s "$prefix/$file" ]'
done
check "the programs' folder holds only the programs" '[ "$(ls "$prefix/bin" | tr "\n" " ")" = "ZRN zrn-gen " ]'
# libgit2 and the libraries it pulls in load only when a merge runs.
for program in ZRN zrn-gen; do
  check "$program does not link libgit2" '! LC_ALL=C readelf -d "$prefix/bin/$program" | grep -q "NEEDED.*libgit2"'
done
chmod -R a-w "$prefix"

# Root may write anything, so the designer runs as nobody, who may not
# write the installation.
as_user=()
home=$work/home
mkdir "$home"
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$home"
fi
check "the installation is read-only for the user" '! "${as_user[@]}" test -w "$prefix/bin"'

check "ZRN --version needs no display" \
  '[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/ZRN" --version)" = "ZRN $version" ]'
check "zrn-gen --version" '[ "$("$prefix/bin/zrn-gen" --version)" = "zrn-gen $version" ]'
"$prefix/bin/zrn-gen" "$data/fuller.zrn" > "$work/fuller.bas"
check "the installed zrn-gen generates a design" \
  'cmp -s <(sed 2d "$work/fuller.bas") <(sed 2d "$data/fuller.bas")'

appstreamcli validate --no-net "$prefix/share/metainfo/org.zrn.brolan.metainfo.xml" > "$work/appstream.log" 2>&1
check "appstreamcli validate passes" '[ $? -eq 0 ]' || cat "$work/appstream.log"
desktop-file-validate "$prefix/share/applications/zrn.desktop" > "$work/desktop.log" 2>&1
check "desktop-file-validate passes" '[ $? -eq 0 ] && [ ! -s "$work/desktop.log" ]' || cat "$work/desktop.log"
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/zrn.xml" "$work/mime/packages/"
update-mime-database "$work/mime" > /dev/null 2>&1
check "the MIME package gives .zrn files their type" \
  'grep -q "<glob pattern=\"\*.zrn\"/>" "$work/mime/application/x-brolan.xml"'
groff -man -ww -z -Tutf8 "$prefix/share/man/man1/zrn-gen.1" > "$work/man.log" 2>&1
check "the manual page formats without warnings" '[ $? -eq 0 ] && [ ! -s "$work/man.log" ]' || cat "$work/man.log"
check "the manual page names the version" 'grep -q "\"ZRN $version\"" "$prefix/share/man/man1/zrn-gen.1"'

# The designer on a display of its own: Xvfb picks a free one.
exec 3> "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
eventually '[ -s "$work/display" ]' || { echo "FAIL Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
eventually 'xdotool getmouselocation > /dev/null 2>&1' || { echo "FAIL no display"; exit 1; }

# Starts the installed designer as the user, with a home of its own and the
# given system data folders.
start_designer() {
  start_until_connected "$work/zrn.log" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR \
      -u QT_QPA_PLATFORM HOME="$2" XDG_DATA_DIRS="$1" "${as_user[@]}" "$prefix/bin/ZRN"
  app_pid=$started_pid
  window=$(find_window "LB Brolan v1.0 - Untitled")
  [ -n "$window" ] || { echo "FAIL the designer did not show its window"; cat "$work/zrn.log"; exit 1; }
  focus_window "$window"
}
user_data=$home/.local/share/ZRN/LB\ Brolan

# With the installation among the system's data folders, as a package puts
# it, the first run leaves the file association to it.
start_designer "$prefix/share:/usr/share" "$home"
# Format > Options: the fourth menu, whose last item is Options.
xdotool key --clearmodifiers alt+f Right Right Right Up Return
options=$(find_window "^Options$")
check "Format > Options opens the options" 'focus_window "$options"'
# Untick "Ask to save work..." (at 360, 1320 twips in the dialog) and close.
xdotool mousemove --window "$options" 34 104 click 1
xdotool key --clearmodifiers Escape
check "the options land in the user's data folder" \
  'eventually "[ -f \"\$user_data/program.dat\" ]" && cmp -s "$user_data/program.dat" <(printf "\r\n 0 \r\n")'
check "the first run leaves the association to the installation" \
  '[ ! -e "$home/.local/share/applications/zrn-brolan.desktop" ]'

# Help > Contents shows the installed help rather than saying it is missing.
focus_window "$window"
xdotool key --clearmodifiers alt+h Return
check "the help comes from share/zrn" \
  '[ -n "$(find_window "LB Brolan v1.0 - Help")" ]'
check "and no message says it is missing" '! xdotool search --onlyvisible --name "Missing Help File" > /dev/null'

focus_window "$window"
xdotool key --clearmodifiers alt+f x
check "File > Exit ends the designer" 'eventually "! kill -0 $app_pid 2> /dev/null"'
app_pid=""

# Without the installation among them, the first run registers the design
# files for the user, opening them with the installed program.
mkdir "$work/home2"
[ ${#as_user[@]} -gt 0 ] && chown 65534:65534 "$work/home2"
start_designer /usr/share "$work/home2"
entry=$work/home2/.local/share/applications/zrn-brolan.desktop
check "a first run elsewhere registers the design files for the user" \
  'eventually "[ -s \"$entry\" ]" && grep -qF "Exec=\"$prefix/bin/ZRN\" %f" "$entry"'
kill "$app_pid"
app_pid=""

# The Debian package, made in a folder of its own.
(cd "$build" && cpack -G DEB -B "$work/package") > "$work/cpack.log" 2>&1
check "cpack -G DEB succeeds" '[ $? -eq 0 ]' || cat "$work/cpack.log"
deb=$(ls "$work/package/"*.deb 2> /dev/null | head -n 1)
check "the package is named for Debian" '[[ "$(basename "$deb")" == zrn_${version}_*.deb ]]'
dpkg-deb --info "$deb" > "$work/info" 2>&1
check "its dependencies come from the libraries" \
  'grep -q "^ Depends: .*libc6 (>= .*libqt6widgets6 (>= " "$work/info"'
check "and the SVG plugins the icons need" 'grep -q "^ Depends: .*libqt6svg6" "$work/info"'
check "and libgit2, loaded only when a merge runs" 'grep -q "^ Depends: .*libgit2-" "$work/info"'
check "section, maintainer and description" \
  'grep -q "^ Section: devel$" "$work/info" && grep -q "^ Maintainer: .\+<.\+@.\+>$" "$work/info" && grep -q "^ Description: Liberty BASIC window designer$" "$work/info"'
check "it triggers the desktop and MIME databases" \
  'dpkg-deb --info "$deb" triggers | grep -q "^activate-noawait /usr/share/applications$" && dpkg-deb --info "$deb" triggers | grep -q "^activate-noawait /usr/share/mime/packages$"'
dpkg-deb --contents "$deb" > "$work/contents"
check "it installs under /usr" \
  'grep -q " ./usr/bin/ZRN$" "$work/contents" && grep -q " ./usr/share/zrn/Help.hlp$" "$work/contents" && grep -q " ./usr/share/metainfo/org.zrn.brolan.metainfo.xml$" "$work/contents"'
check "its copyright file is where Debian wants it, readable by all" \
  'grep -q "^-rw-r--r-- .* ./usr/share/doc/zrn/copyright$" "$work/contents"'
# Debian's machine-readable format: the Format line first, a paragraph for
# all files, and every paragraph of files with its copyright and licence.
machine_readable_copyright() {
  [ "$(head -n 1 "$1")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] &&
    grep -qx "Files: \*" "$1" &&
    awk 'BEGIN { RS = "" } /^Files: / { files++; if ($0 !~ /\nCopyright: ./ || $0 !~ /\nLicense: ./) bad = 1 }
         END { exit bad || !files }' "$1"
}
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/zrn/copyright > "$work/copyright"
check "and it is in Debian's machine-readable format" 'machine_readable_copyright "$work/copyright"'
check "naming the licence of the desktop metadata" \
  'grep -qx "License: $(sed -n "s|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p" "$source/resources/org.zrn.brolan.metainfo.xml.in")" "$work/copyright"'

if [ $fail -ne 0 ]; then
  echo "--- designer output"; cat "$work/zrn.log"
  echo "--- package information"; cat "$work/info"
fi
exit $fail
