#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command (or another) from a fresh clone in a fresh system of another Debian
# release, on this machine, as root: by default the other of the two releases the project is
# tested on (Debian 12 "bookworm" from 13 "trixie", 13 from 12). The system is made with
# mmdebstrap --variant=apt from the archive this machine's apt uses, kept in the cache that
# every clone shares (scripts/cache.sh, release-SUITE/base) and copied afresh for each run
# (release-SUITE/root); the clone's committed state (a git clone of it) goes into /work/vellorin3
# there, with the shared folder beside the clone, if there is one, as /work/shared. It runs in
# namespaces of its own: its processes are stopped and its mounts gone when the command ends,
# fails or is interrupted. Downloaded packages are kept for the next run
# (release-SUITE/archives); the log is release-SUITE/logs/SUITE-TIME.log, the system as the run
# left it stays in release-SUITE/root until the next run.
# Usage: scripts/other-release.sh [--suite SUITE] [--again] [COMMAND [ARGUMENT...]]
#   COMMAND defaults to scripts/test.sh and runs in the clone; --again runs in the system the
#   last run left (its packages and builds kept, the clone fresh) instead of a fresh copy.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)

if [ "${1:-}" = --inside ]; then
  # In a mount and PID namespace of our own (this is process 1): the system's file systems are
  # mounted, the root moved to the system's, and the command run there.
  root=$2
  shift 2
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount -t tmpfs -o mode=755 run "$root/run"
  mount --bind "$root/../archives" "$root/var/cache/apt/archives"
  # pivot_root, not chroot: in a chroot no user namespace can be made, and WebKitGTK's
  # sandbox (bubblewrap) makes one.
  mkdir -p "$root/.old-root"
  cd "$root"
  pivot_root . .old-root
  umount -l /.old-root
  rmdir /.old-root
  cd /work/vellorin3
  status=0
  env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM="${TERM:-dumb}" LANG=C.UTF-8 ${CI:+CI=$CI} \
    ${VELLORIN_FUZZ_SECONDS:+VELLORIN_FUZZ_SECONDS=$VELLORIN_FUZZ_SECONDS} "$@" </dev/null ||
    status=$?
  exit "$status"
fi

. "$here/packages.sh"
. "$here/cache.sh"
. "$here/releases.sh"

[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"

suite=$(other_release)
again=0
while [ $# -gt 0 ]; do
  case $1 in
    --suite) suite=$2; shift 2 ;;
    --again) again=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- scripts/test.sh

install_missing mmdebstrap
cache=$(cache_dir "release-$suite")
mkdir -p "$cache/logs" "$cache/archives"
# One run at a time in a release's system (another cache, $VELLORIN_CACHE, has another).
exec {lock}>"$cache/.lock"
if ! flock -n "$lock"; then
  echo "other-release: another run in Debian $suite is going on ($cache)" >&2
  exit 1
fi
log=$cache/logs/$suite-$(date -u +%Y%m%dT%H%M%SZ).log
echo "other-release: Debian $suite; log: $log; the system: $cache/root"
exec > >(tee -a "$log") 2>&1

mirrors=$(release_sources "$suite")

base=$cache/base
if [ ! -f "$base/.complete" ]; then
  echo "other-release: making the base system of $suite"
  rm -rf "$base"
  mapfile -t lines <<<"$mirrors"
  # This machine's apt may take the archive's Release files as valid past their date (a
  # snapshot of the archive): the system's apt then does too.
  options=()
  if apt-config dump | grep -qx 'Acquire::Check-Valid-Until "false";'; then
    options+=(--aptopt='Acquire::Check-Valid-Until "false"')
  fi
  # mount: every Debian system has it (it is required); the run needs its umount.
  mmdebstrap --variant=apt --include=mount "${options[@]}" "$suite" "$base" "${lines[@]}"
  touch "$base/.complete"
fi

runner=
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
    echo "other-release: stopping the run"
    kill -TERM "$runner" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
  fi
  if grep -q " $cache/root" /proc/self/mountinfo; then
    echo "other-release: mounts left under $cache/root" >&2
    status=1
  fi
  echo "other-release: Debian $suite: ${1:-exit} status $status after $((SECONDS / 60)) min; log: $log"
  exit "$status"
}
trap cleanup EXIT
trap 'cleanup interrupted' INT TERM HUP

root=$cache/root
if [ "$again" = 0 ] || [ ! -d "$root/work" ]; then
  rm -rf "$root"
  cp -a "$base" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/work"
mkdir -p "$root/work"
git clone --quiet "$repo" "$root/work/vellorin3"
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  echo "other-release: the clone has changes not committed; they are not in the run"
fi
if [ -d "$repo/../shared" ]; then cp -a "$repo/../shared" "$root/work/shared"; fi
echo "other-release: $* in Debian $suite, from $(git -C "$repo" log -1 --format='%h %s')"

# --kill-child: if this script ends, the namespace's first process is killed, and with it
# every process in the namespace; its mounts go with the last of them.
unshare --mount --pid --fork --kill-child --propagation private \
  "$here/other-release.sh" --inside "$root" "$@" &
runner=$!
status=0
wait "$runner" || status=$?
runner=
exit "$status"
