#!/usr/bin/env bash
# Builds the .deb from the build tree, unpacks it into a scratch root, checks its layout and metadata
# with Debian's validators and plays the unpacked game headless for a few frames.
set -euo pipefail
build=${1:?build dir}
version=${2:?version}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$scratch/out" -maxdepth 1 -name 'coinpusher_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no .deb was made"

dpkg-deb --field "$deb" Package Version Section Depends >"$scratch/fields"
grep -qx "Version: $version" "$scratch/fields" || fail "package version is not $version: $(cat "$scratch/fields")"
grep -qx "Section: games" "$scratch/fields" || fail "package is not in section games"
grep -q "libsdl2" "$scratch/fields" || fail "the package does not depend on the libraries the game links"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
game="$root/usr/games/coinpusher"
for f in "$game" \
         "$root/usr/share/games/coinpusher/assets/scenes/Init.json" \
         "$root/usr/share/applications/org.coinpusher.CoinPusher.desktop" \
         "$root/usr/share/metainfo/org.coinpusher.CoinPusher.metainfo.xml" \
         "$root/usr/share/doc/coinpusher/copyright"; do
    [ -e "$f" ] || fail "the package lacks ${f#"$root"}"
done
for size in 32 48 64 128 256 512; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/coinpusher.png"
    [ -f "$icon" ] || fail "the package lacks the ${size} px icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is not $size x $size"
done

desktop-file-validate "$root/usr/share/applications/org.coinpusher.CoinPusher.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/org.coinpusher.CoinPusher.metainfo.xml" ||
    fail "AppStream metadata"

"$game" --version | grep -qx "coinpusher $version" || fail "--version does not print $version"

# Played from the unpacked root with no variable and no working directory pointing at the assets: the
# game must find them beside its prefix, and keep its save in the player's data folder.
home="$scratch/home"
mkdir -p "$home"
summary=$(cd / && env -u COINPUSHER_ASSETS HOME="$home" XDG_DATA_HOME="$home/.local/share" \
          "$game" --headless --frames 30 --verbose 2>"$scratch/stderr") || { cat "$scratch/stderr" >&2; fail "the game did not run"; }
grep -q "game assets: $root/usr/share/games/coinpusher/assets" "$scratch/stderr" ||
    { cat "$scratch/stderr" >&2; fail "the game did not read the installed assets"; }
echo "$summary" | grep -q '"frames":30' || fail "no summary: $summary"
[ -f "$home/.local/share/coinpusher/coinpusher/prefs.sqlite" ] || fail "no save in the player's data folder"
echo "package test: $(basename "$deb") installs and plays"
