# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build libraries from Debian's sources for another platform. Such a
# build takes minutes, so its result is kept once per machine, outside any clone, where the next
# run of any clone finds it: $VELLORIN_CACHE, else $XDG_CACHE_HOME/vellorin3, else
# ~/.cache/vellorin3. What is kept there is stamped with the key of what it was built from.

# cache_dir NAME: prints the folder of the cached libraries NAME, made if missing.
cache_dir() {
  local root=${VELLORIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellorin3}
  mkdir -p "$root/$1"
  (cd "$root/$1" && pwd)
}

# cache_lock DIR: waits until no other run builds into DIR, then holds it until cache_unlock (or
# the script's end): two clones tested at once build a library once, not over each other.
cache_lock() {
  exec {cache_lock_fd}>"$1/.lock"
  flock "$cache_lock_fd"
}
cache_unlock() {
  flock -u "$cache_lock_fd"
}
