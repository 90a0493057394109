#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would meet it:
# lintian, the desktop entry, the AppStream record and the MIME type, then the
# package unpacked into a scratch root and run from there.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/package.sh 2>/dev/null | tail -n 1)
echo "Package: $deb"

lintian --fail-on error "$deb"

scratch=$(mktemp -d)
window=
cleanup() {
  [ -n "$window" ] && kill "$window" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
root=$scratch/root
dpkg -x "$deb" "$root"
share=$root/usr/share
desktop-file-validate "$share/applications/org.korvane.Korvane.desktop"
appstreamcli validate --no-net "$share/metainfo/org.korvane.Korvane.metainfo.xml"
xmllint --noout "$share/mime/packages/org.korvane.Korvane.xml"

# A design file without its extension is still known by its header line.
mkdir -p "$scratch/mime/mime/packages"
cp "$share/mime/packages/org.korvane.Korvane.xml" "$scratch/mime/mime/packages/"
XDG_DATA_DIRS=$scratch/mime update-mime-database "$scratch/mime/mime"
grep -aq 'application/x-korvane-hd1' "$scratch/mime/mime/magic"
grep -q 'application/x-korvane-hd1:\*\.hd1' "$scratch/mime/mime/globs2"

version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$("$root/usr/bin/korvane-check" --version)" = "korvane-check $version" ]
[ "$("$root/usr/bin/korvane" --version)" = "korvane $version" ]

# The extracted copy counts as installed: its report goes into the documents
# folder of the user, never beside the program.
home=$scratch/home
mkdir -p "$home"
status=0
HOME=$home XDG_CONFIG_HOME= "$root/usr/bin/korvane-check" --set slabThickness=0.24 --report >"$scratch/check.out" || status=$?
[ "$status" -eq 0 ] || { echo "The installed checker failed ($status):" >&2; cat "$scratch/check.out" >&2; exit 1; }
[ -s "$home/Documents/计算书.Doc" ]
[ ! -e "$root/usr/bin/计算书.Doc" ]
grep -q "$home/Documents/计算书.Doc" "$scratch/check.out"

# The window starts offscreen with a data file and stays up.
HOME=$home "$root/usr/bin/korvane-check" --write-data-file "$home/设计.hd1" >/dev/null || true
QT_QPA_PLATFORM=offscreen HOME=$home "$root/usr/bin/korvane" "$home/设计.hd1" &
window=$!
sleep 3
kill -0 "$window" || { echo "The installed window did not stay up." >&2; exit 1; }
kill "$window"
wait "$window" 2>/dev/null || true
window=

echo "The package passes its checks: $deb"
