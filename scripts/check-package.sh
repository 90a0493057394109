#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would meet it:
# lintian, the desktop entry, the AppStream record and the MIME type, then the
# package unpacked into a scratch root and run from there.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/package.sh | tail -n 1)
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
cmp "$share/korvane/web/korvane.html" build/web/korvane.html

# The type knows a design file by its name in any case, and by its header
# line when the name has no extension.
mime=$scratch/mime
mkdir -p "$mime/mime/packages" "$scratch/files"
cp "$share/mime/packages/org.korvane.Korvane.xml" "$mime/mime/packages/"
XDG_DATA_DIRS=$mime update-mime-database "$mime/mime"
"$root/usr/bin/korvane-check" --write-data-file "$scratch/files/设计.hd1" >/dev/null || true
cp "$scratch/files/设计.hd1" "$scratch/files/设计.HD1"
cp "$scratch/files/设计.hd1" "$scratch/files/没有扩展名"
for file in 设计.hd1 设计.HD1 没有扩展名; do
  type=$(XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime:/usr/share gio info -a standard::content-type "$scratch/files/$file")
  grep -q 'application/x-korvane-hd1' <<<"$type" || { echo "$file is not known as a design file: $type" >&2; exit 1; }
done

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

# The installed checker finds its vehicle library for the installed example
# survey by vehicle, and the user's library over it.
survey=$share/doc/korvane/examples/vehicle-traffic-survey.csv
HOME=$home XDG_DATA_HOME= "$root/usr/bin/korvane-check" --axle-loads "$survey" >"$scratch/vehicles.out" || true
grep -q '初期标准轴载取 1325 次/日' "$scratch/vehicles.out" || { echo "No Ns from the installed library:" >&2; cat "$scratch/vehicles.out" >&2; exit 1; }
mkdir -p "$home/.local/share/korvane"
printf '车型,轴组,来源,状态\n解放CA10B,单轴-单轮 19.40 + 单轴-双轮组 100,,自定义\n' >"$home/.local/share/korvane/vehicles.csv"
HOME=$home XDG_DATA_HOME= "$root/usr/bin/korvane-check" --axle-loads "$survey" >"$scratch/vehicles.out" || true
grep -q '初期标准轴载取 1645 次/日' "$scratch/vehicles.out" || { echo "The user's library was not read:" >&2; cat "$scratch/vehicles.out" >&2; exit 1; }
rm -r "$home/.local"

# The example designs of 帮助 → 示例 are installed beside the vehicle
# library, and each is a design the installed checker reads and passes.
examples=("$share"/korvane/examples/*.hd1)
[ "${#examples[@]}" -eq 3 ] || { echo "Expected three example designs: ${examples[*]}" >&2; exit 1; }
for example in "${examples[@]}"; do
  HOME=$home "$root/usr/bin/korvane-check" "$example" | grep -q '厚度满足要求' ||
    { echo "The example $example does not pass its check." >&2; exit 1; }
done

# The window starts offscreen with a data file and stays up.
QT_QPA_PLATFORM=offscreen HOME=$home "$root/usr/bin/korvane" "$scratch/files/设计.hd1" &
window=$!
sleep 3
kill -0 "$window" || { echo "The installed window did not stay up." >&2; exit 1; }
kill "$window"
wait "$window" 2>/dev/null || true
window=

echo "The package passes its checks: $deb"
