#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it carries: the files
# a desktop needs and nothing else, dependencies on runtime packages only, no maintainer
# scripts, a valid menu entry and software-centre metadata, icons of the sizes their
# folders claim. Prints the package's path on the last line.
# Usage: check_package.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
id=app.orvanta.Orvanta
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
ok() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }

rm -rf "$build/package"
if ! cpack --config "$build/CPackConfig.cmake" -B "$build/package" >"$work/cpack.out" 2>&1; then
    cat "$work/cpack.out"
    echo "FAILED: cpack"
    exit 1
fi
debs=("$build"/package/orvanta_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "FAILED: one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(field Package)" = orvanta ] && ok "named orvanta" || fail "package name $(field Package)"
[[ $(field Version) == "$version"-* ]] && ok "version $(field Version)" || fail "version $(field Version), project $version"

# Files: exactly these, wherever the prefix puts them.
expected=(
    ./usr/bin/orvanta
    ./usr/bin/orvanta-cli
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/orvanta-cli.1
    ./usr/share/bash-completion/completions/orvanta-cli
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
if diff -u "$work/expected" "$work/files" >"$work/files.diff"; then
    ok "carries the ${#expected[@]} expected files and nothing else"
else
    fail "files differ from the expected ones (- missing, + unexpected):"
    sed -n '3,$p' "$work/files.diff" | grep '^[-+]' | sed 's/^/    /'
fi

# Dependencies: the Qt and QCoro runtime libraries the programs link, the QML modules
# the screens import, and never a development package.
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6network6 libqt6qml6 libqt6quick6 libqt6quickcontrols2-6 \
    libqt6svg6 libqcoro6core0 libqcoro6network0 qml6-module-qtquick qml6-module-qtquick-controls \
    qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window \
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "does not depend on $package"
done
grep -qE -- '-dev( |,|$)' <<<"$depends" && fail "depends on a development package: $depends"
ok "depends on the runtime packages"

# No maintainer scripts: installing runs nothing of ours.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] && ok "no maintainer scripts" || fail "control archive holds: $control"

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share

out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)
[ -z "$out" ] && ok "menu entry validates" || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" 2>&1)
[ $? = 0 ] && ok "metadata validates" || fail "appstreamcli validate: $out"

# The menu entry, the metadata and the icon agree on one name; the newest release in the
# metadata is the packaged version.
grep -qx "Icon=$id" "$share/applications/$id.desktop" && ok "menu entry names the icon" || fail "menu entry's Icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
    && ok "metadata names the menu entry" || fail "metadata's launchable"
newest=$(grep -o '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] && ok "metadata's newest release is $version" || fail "newest release $newest, project $version"

# A PNG's width and height are the two big-endian words after its header.
for size in 16 22 24 32 48 64 128 256 512; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$got" = "${size}x${size}" ] || fail "icon in ${size}x${size} is $got"
done
ok "icons have the sizes of their folders"

out=$(HOME=$work/home QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/orvanta-cli" --help 2>&1)
[ $? = 0 ] && grep -q "orvanta-cli send" <<<"$out" && ok "packaged orvanta-cli answers --help" \
    || fail "packaged orvanta-cli --help: $out"

echo "Depends: $depends"
echo "Recommends: $(field Recommends)"
echo "Size: $(stat -c %s "$deb") bytes packed, $(field Installed-Size) KiB installed"
if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "$deb"
