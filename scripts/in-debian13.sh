#!/usr/bin/env bash
# Runs a command on a copy of this working tree inside a Debian 13 (trixie)
# root, as root, so that the build, the tests and the package can be checked
# on the current Debian from a Debian 12 machine.
#
#   scripts/in-debian13.sh COMMAND [ARGUMENT...]
#   e.g. scripts/in-debian13.sh ./test.sh
#        scripts/in-debian13.sh scripts/make-package.sh
#
# The root is made once with debootstrap (minbase, from Debian's packages)
# under $TESSELO_DEBIAN13_ROOT (default ~/.cache/tesselo/debian13) and reused.
# The tree is copied to /src/tesselo inside it; its build folders there are
# kept between runs, so a second run builds only what changed. What the
# command writes into dist/ is copied back into this tree's dist/.
# Needs root (debootstrap, chroot, mount).
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$PWD

if [ $# -eq 0 ] || [ "$1" = -h ] || [ "$1" = --help ]; then
    sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
    [ $# -eq 0 ] && exit 2 || exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "in-debian13.sh needs root (debootstrap, chroot and mount): sudo $0 $*" >&2
    exit 1
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tesselo
root=${TESSELO_DEBIAN13_ROOT:-$cache/debian13}
mirror=${TESSELO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$(dirname "$root")"

# One run at a time per root: two would share its mounts and its build folder.
exec 9>"$root.lock"
flock 9

if [ ! -x "$root/bin/bash" ]; then
    if ! command -v debootstrap >/dev/null; then
        echo "Installing: debootstrap"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
            { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap; }
    fi
    # Made beside its final place and moved there whole: a run that was
    # stopped half-way leaves no root that looks finished.
    partial=$root.partial
    rm -rf "$partial"
    script=trixie
    [ -e /usr/share/debootstrap/scripts/trixie ] || script=/usr/share/debootstrap/scripts/sid
    echo "Making a Debian 13 root in $root (once) ..."
    debootstrap --variant=minbase trixie "$partial" "$mirror" "$script" >"$root.debootstrap.log" 2>&1 ||
        { tail -20 "$root.debootstrap.log" >&2; echo "debootstrap failed; its log: $root.debootstrap.log" >&2; exit 1; }
    cat >"$partial/etc/apt/sources.list" <<SOURCES
deb $mirror trixie main
deb $mirror trixie-updates main
deb http://deb.debian.org/debian-security trixie-security main
SOURCES
    mv "$partial" "$root"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[$i]}" 2>/dev/null || umount -lR "${mounted[$i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT
mount_in() { # mount_in TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}
mount_in /proc -t proc proc
mount_in /dev --rbind /dev
mount --make-rslave "$root/dev"
mount_in /sys -t sysfs sysfs

# The tree as it is now, uncommitted changes included; the build folders of
# earlier runs inside the root stay, everything else is replaced.
inside=$root/src/tesselo
mkdir -p "$inside"
find "$inside" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
tar -C "$tree" --exclude='./build*' --exclude=./dist --exclude=./.git -cf - . | tar -C "$inside" -xf -

status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /src/tesselo && exec "$@"' bash "$@" || status=$?

if [ -d "$inside/dist" ]; then
    mkdir -p "$tree/dist"
    cp -p "$inside"/dist/* "$tree/dist/" 2>/dev/null || true
fi
exit $status
