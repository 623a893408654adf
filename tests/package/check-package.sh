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

# The name carries the version the programs show, the release it is made for
# (none on Debian 12; -1~deb13 on Debian 13, -1~ubuntu24.04 …) and the
# machine's architecture.
arch=$(dpkg --print-architecture)
os_id=$(. /etc/os-release && echo "${ID:-}")
os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
os_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case "$os_id:$os_version" in
    debian:12) revision= ;;
    debian:[0-9]*) revision=-1~deb$os_version ;;
    *:) revision=-1~$os_id.$os_codename ;;
    *) revision=-1~$os_id$os_version ;;
esac
root=$work/root
dpkg-deb -x "$deb" "$root"
version_line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/Tesselo" --version)
version=${version_line#Tesselo }
[ "$version_line" = "Tesselo $version" ] && [ -n "$version" ] ||
    fail "Tesselo --version printed: $version_line"
[ "$(basename "$deb")" = "tesselo_${version}${revision}_${arch}.deb" ] ||
    fail "package name $(basename "$deb"), expected tesselo_${version}${revision}_${arch}.deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version$revision" ] ||
    fail "control Version is not $version$revision"
# A package with a Debian revision is no native one: changelog.Debian.gz.
changelog=/usr/share/doc/tesselo/changelog${revision:+.Debian}.gz
grep -qF "tesselo ($version$revision)" <<<"$(zcat "$work/root$changelog" | sed -n 1p)" ||
    fail "the changelog's entry is not for $version$revision"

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
    "$changelog"
    /usr/share/doc/tesselo/guide_en.html
    /usr/share/doc/tesselo/guide_de.html
)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.tesselo.Tesselo.png")
done
# AppStream 1.0's warning about the missing homepage, overridden for lintian
# where it is given (releases after Debian 12).
[ -n "$revision" ] && expected+=(/usr/share/lintian/overrides/tesselo)
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "package lacks $file"
done
# No library of its own: everything else comes from the system.
grep -E '\.so(\.|$)' "$work/files" && fail "libraries in the package (above)"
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
# (Since the 64-bit time transition some libraries' packages end in t64.)
for needed in fonts-croscore fonts-dejavu-core libqt6sql6-sqlite qt6-translations-l10n \
    'libqt6widgets6(t64)?' 'libcairo2' 'libpango-1\.0-0' 'libqpdf[0-9]+(t64)?'; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || fail "Depends lacks $needed: $depends"
done

# Both programs answer --version and --help without a display.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${no_display[@]}" "$root/usr/bin/tesselo-certificate" --version | grep -qxF "tesselo-certificate $version" ||
    fail "tesselo-certificate --version"
window_help=$("${no_display[@]}" "$root/usr/bin/Tesselo" --help) || fail "Tesselo --help"
grep -q '^Usage: Tesselo' <<<"$window_help" || fail "Tesselo --help"
# Read whole first: grep -q stops reading at the first match, and a program
# still writing then dies of SIGPIPE, which pipefail reports as a failure.
tool_help=$("${no_display[@]}" "$root/usr/bin/tesselo-certificate" --help) ||
    fail "tesselo-certificate --help"
grep -q '^Usage: tesselo-certificate' <<<"$tool_help" || fail "tesselo-certificate --help"
gzip -t "$root/usr/share/man/man1/"*.gz || fail "manual pages are no gzip files"

# No run path in the programs (none into the build folder), and both
# programs link the PDF library like any other, found by the system's loader.
for binary in "$root/usr/bin/Tesselo" "$root/usr/bin/tesselo-certificate"; do
    readelf -d "$binary" | grep -E 'R(UN)?PATH' && fail "$binary has a run path (above)"
    libraries=$(ldd "$binary")
    grep -qE 'libqpdf\.so[.0-9]* => /' <<<"$libraries" || fail "$binary does not link libqpdf: $libraries"
done
# The installed tool reads a received certificate.
received=$source_dir/tests/data/certificates/import-case.pdf
record=$(cd "$work" && HOME=$work/home "${no_display[@]}" \
    "$root/usr/bin/tesselo-certificate" --record "$received" 2>"$work/record.log")
echo "$record" | grep -qF '"Species": "Salamandra salamandra longirostris"' ||
    fail "the installed tool does not read a received certificate: $(cat "$work/record.log")"
# ... and writes one that other PDF programs take: qpdf finds no fault, and
# pdfdetach gives the record.
mkdir -p "$work/issued"
if (cd "$work" && HOME=$work/home "${no_display[@]}" "$root/usr/bin/tesselo-certificate" \
    --no-register -o "$work/issued" "$source_dir/bench/data/import-case.tslx" >"$work/issue.log" 2>&1); then
    issued=("$work"/issued/*.pdf)
    qpdf --check "${issued[0]}" >"$work/check.log" 2>&1 || fail "qpdf --check: $(cat "$work/check.log")"
    pdfdetach -save 1 -o "$work/record.json" "${issued[0]}" &&
        grep -qF '"Species":"Salamandra salamandra longirostris"' "$work/record.json" ||
        fail "pdfdetach does not give the record of $(basename "${issued[0]}")"
else
    fail "the installed tool does not write a certificate: $(cat "$work/issue.log")"
fi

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
expected_completions="tesselo-certificate --d: --day --draft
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
# No homepage until the project has a web site (AppStream 1.0 warns; 0.16
# knows no such warning).
no_homepage=()
appstreamcli --version | grep -qE 'version: 0\.' || no_homepage=(--override=url-homepage-missing=info)
appstreamcli validate --no-net "${no_homepage[@]}" "$metainfo" >"$work/appstream.log" 2>&1 ||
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
