#!/usr/bin/env bash
# Makes the Debian package from the build in BUILD_DIR and checks it: the
# files it holds, the programs in it, the desktop files, and lintian.
#   check-package.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
if [ "$(cache_value CMAKE_BUILD_TYPE)" != Release ] || [ "$(cache_value TESSELO_SANITIZE)" = ON ]; then
    echo "Not a plain Release build: no package to check."
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$source_dir/scripts/make-package.sh" --build-dir "$build_dir" --output "$work/dist" \
    >"$work/make.log" 2>&1; then
    cat "$work/make.log" >&2
    echo "FAIL: scripts/make-package.sh" >&2
    exit 1
fi
debs=("$work"/dist/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
echo "Package: $(basename "$deb")"

# The name carries the version the programs show and the machine's architecture.
arch=$(dpkg --print-architecture)
root=$work/root
dpkg-deb -x "$deb" "$root"
version_line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/Tesselo" --version)
version=${version_line#Tesselo }
[ "$version_line" = "Tesselo $version" ] && [ -n "$version" ] ||
    fail "Tesselo --version printed: $version_line"
[ "$(basename "$deb")" = "tesselo_${version}_${arch}.deb" ] ||
    fail "package name $(basename "$deb"), expected tesselo_${version}_${arch}.deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "control Version is not $version"

# The files a keeper's desktop needs.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expected=(
    /usr/bin/Tesselo
    /usr/bin/tesselo-certificate
    /usr/share/applications/org.tesselo.Tesselo.desktop
    /usr/share/metainfo/org.tesselo.Tesselo.metainfo.xml
    /usr/share/mime/packages/org.tesselo.Tesselo.xml
    /usr/share/icons/hicolor/scalable/apps/org.tesselo.Tesselo.svg
    /usr/share/man/man1/Tesselo.1.gz
    /usr/share/man/man1/tesselo-certificate.1.gz
    /usr/share/bash-completion/completions/tesselo-certificate
    /usr/share/doc/tesselo/copyright
    /usr/share/doc/tesselo/changelog.gz
    /usr/share/doc/tesselo/guide_en.html
    /usr/share/doc/tesselo/guide_de.html
)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.tesselo.Tesselo.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "package lacks $file"
done
# The PDF reader module in the package's private library folder, and no
# other library.
module=$(grep -E '^/usr/lib/[^/]+/tesselo/tesselo-pdf-reader\.so$' "$work/files")
[ "$(echo "$module" | grep -c .)" -eq 1 ] || fail "package lacks /usr/lib/<multiarch>/tesselo/tesselo-pdf-reader.so"
grep -E '\.so(\.|$)' "$work/files" | grep -vxF "$module" && fail "libraries besides the PDF reader (above)"
grep -v '/$' "$work/files" | grep -v '^/usr/' && fail "files outside /usr (above)"
grep -E '/(test_[^/]*|[^/]*_test)$' "$work/files" && fail "test programs in the package (above)"
[ "$(grep -c '^/usr/bin/.' "$work/files")" -eq 2 ] || fail "/usr/bin holds other programs than the two"

# Each icon has the size of its folder.
for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/org.tesselo.Tesselo.png
    file -b "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size"
done

# Dependencies: the libraries from the programs, and the fonts.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-croscore fonts-dejavu-core libqt6sql6-sqlite qt6-translations-l10n libqt6widgets6 libcairo2 libpango-1.0-0; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || fail "Depends lacks $needed: $depends"
done

# Both programs answer --version and --help without a display.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${no_display[@]}" "$root/usr/bin/tesselo-certificate" --version | grep -qxF "tesselo-certificate $version" ||
    fail "tesselo-certificate --version"
"${no_display[@]}" "$root/usr/bin/Tesselo" --help | grep -q '^Usage: Tesselo' || fail "Tesselo --help"
"${no_display[@]}" "$root/usr/bin/tesselo-certificate" --help | grep -q '^Usage: tesselo-certificate' ||
    fail "tesselo-certificate --help"
gzip -t "$root/usr/share/man/man1/"*.gz || fail "manual pages are no gzip files"

# No run path in the programs or the module: none into the build folder, and
# the module is found from the program's own folder.
for binary in "$root/usr/bin/Tesselo" "$root/usr/bin/tesselo-certificate" "$root$module"; do
    readelf -d "$binary" | grep -E 'R(UN)?PATH' && fail "$binary has a run path (above)"
done
# The installed tool reads a received certificate with the installed module
# (the loader's trace names the file it loads), and only when it reads one.
received=$source_dir/tests/data/certificates/import-case.pdf
record=$(cd "$work" && HOME=$work/home LD_DEBUG=files "${no_display[@]}" \
    "$root/usr/bin/tesselo-certificate" --record "$received" 2>"$work/record.log")
echo "$record" | grep -qF '"Species": "Salamandra salamandra longirostris"' ||
    fail "the installed tool does not read a received certificate: $(grep -v '^ *[0-9]*:' "$work/record.log")"
grep -qE "file=$root$module " "$work/record.log" || fail "the installed tool did not load $module"
(cd "$work" && HOME=$work/home LD_DEBUG=files "${no_display[@]}" "$root/usr/bin/tesselo-certificate" \
    --version >/dev/null 2>"$work/version.log")
grep -q 'tesselo-pdf-reader' "$work/version.log" && fail "the installed tool loads the PDF reader without reading"

# The completion offers the options, templates, and folders after -o.
mkdir -p "$work/here/clutch"
touch "$work/here/salamanders.tslx" "$work/here/notes.txt"
completions=$(cd "$work/here" && bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    complete_words() {
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()
        _tesselo_certificate
        echo "$*:" $(printf "%s\n" "${COMPREPLY[@]}" | sort)
    }
    complete_words tesselo-certificate --d
    complete_words tesselo-certificate --n
    complete_words tesselo-certificate ""
    complete_words tesselo-certificate -o ""
' _ "$root/usr/share/bash-completion/completions/tesselo-certificate" 2>&1)
expected_completions="tesselo-certificate --d: --draft
tesselo-certificate --n: --no-register
tesselo-certificate : clutch salamanders.tslx
tesselo-certificate -o : clutch"
[ "$completions" = "$expected_completions" ] || fail "bash completion gave: $completions"

# The desktop entry, the metainfo (same release as the program), the MIME type.
desktop=$root/usr/share/applications/org.tesselo.Tesselo.desktop
validate=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$validate" ] || fail "desktop-file-validate: $validate"
grep -qx 'Exec=Tesselo %f' "$desktop" || fail "desktop entry does not start Tesselo with the file"
metainfo=$root/usr/share/metainfo/org.tesselo.Tesselo.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
mime=$work/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/org.tesselo.Tesselo.xml" "$mime/packages/"
update-mime-database "$mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
grep -qF 'application/x-tesselo-template:*.tslx' "$mime/globs2" || fail "*.tslx is not a template"
grep -qF 'application/x-tesselo-template application/json' "$mime/subclasses" ||
    fail "a template is no JSON sub-class"
grep -qF 'application/x-tesselo-template' "$desktop" || fail "the desktop entry does not open templates"

# What the package says about itself: the page font and its licence, no web
# address that nothing serves, a maintainer that is plainly a placeholder.
copyright=$root/usr/share/doc/tesselo/copyright
grep -q '^License: OFL-1.1$' "$copyright" || fail "copyright lacks the text of OFL-1.1"
grep -q '^Files: src/platform/pdf/fonts/\*' "$copyright" || fail "copyright does not list the page font"
grep -q 'Arimo' "$copyright" || fail "copyright does not name Arimo"
grep -q 'SIL OPEN FONT LICENSE\|PREAMBLE' "$copyright" || fail "copyright lacks the licence text"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "the package names a homepage"
dpkg-deb -f "$deb" Maintainer | grep -q '@example\.org>$' || fail "maintainer is no placeholder"
grep -q 'https\?://' "$metainfo" && fail "the metainfo names a web address"
zcat "$root/usr/share/man/man1/"*.gz | grep -q 'tesselo\.org' && fail "a manual page names tesselo.org"

# lintian: no error, no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
sed 's/^/lintian: /' "$work/lintian.log"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Package checked: $(basename "$deb")"
