#!/usr/bin/env bash
# The programs as `cmake --install` lays them out under a fresh prefix:
# both answer --version without a display, the manual pages and the
# completion are where man and bash look, Help's page is where Help looks,
# and the program keeps its files by the folder rule: beside the executable
# while that folder is writable, else in $XDG_CONFIG_HOME/quillon/.
source "$(dirname "$0")/check.sh"
prefix=$scratch/usr
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || exit 1

while read -r file; do
  check "installed: $file" test -f "$file"
done <"$build_dir/install_manifest.txt"
check "the help page is where Help looks in an installed tree" \
  test -f "$prefix/share/quillon/Mirabel.htm"
check "the completion is where bash-completion looks" \
  test -f "$prefix/share/bash-completion/completions/quillon-cli"

same "quillon-cli --version" "quillon-cli $version" "$("$prefix/bin/quillon-cli" --version)"
same "quillon --version without a display" "quillon $version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quillon" --version)"
same "man finds quillon-cli's page" "$prefix/share/man/man1/quillon-cli.1.gz" \
  "$(MANPATH=$prefix/share/man man -w quillon-cli)"
same "the installed page renders without warnings" "" \
  "$(MANPATH=$prefix/share/man MANWIDTH=80 man --warnings quillon-cli 2>&1 >/dev/null)"

# A default panel that hides the spectrum analyzer: the panes a start shows
# tell which folder the program read it from.
"$cli" panel defaults -o "$scratch/hiding.psf" || exit 1
printf '\0\0' | dd of="$scratch/hiding.psf" bs=1 seek=81 conv=notrunc status=none
check "the patched panel hides the spectrum (the panel file's layout moved?)" \
  grep -qx spectrum_shown=0 <<<"$("$cli" panel show "$scratch/hiding.psf")"

config=$scratch/config
# panes [PREFIX...]: starts the installed program (behind PREFIX) and prints
# how many panes its window showed once the splash had gone.
panes() {
  local picture=$scratch/start.png
  rm -f "$picture.txt"
  "$@" env QT_QPA_PLATFORM=offscreen QUILLON_AUDIO=loopback QUILLON_SNAPSHOT="$picture" \
    XDG_CONFIG_HOME="$config" timeout 60 "$prefix/bin/quillon" >/dev/null 2>&1
  grep -c '^pane=' "$picture.txt" 2>/dev/null || echo none
}

# Writable bin/: the program's folder.
cp "$scratch/hiding.psf" "$prefix/bin/default.psf"
same "with bin/ writable the panel beside the program is read" 1 "$(panes)"
check "with bin/ writable nothing goes to the configuration folder" test ! -e "$config/quillon"

# bin/ read-only, as under /usr. root writes everywhere, so the folder is
# made read-only by a bind mount in a namespace of its own.
if [[ $(id -u) -eq 0 ]]; then
  readonly_bin=(unshare -rm sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$prefix/bin")
  if ! "${readonly_bin[@]}" true 2>/dev/null; then
    echo "SKIP: no mount namespace to make bin/ read-only"
    finish || exit 1
    exit 77
  fi
else
  chmod a-w "$prefix/bin"
  readonly_bin=()
fi
same "with bin/ read-only the panel beside the program is not read" 2 "$(panes "${readonly_bin[@]}")"
check "the configuration folder is made on demand" test -d "$config/quillon"
cp "$scratch/hiding.psf" "$config/quillon/default.psf"
same "with bin/ read-only the configuration folder's panel is read" 1 \
  "$(panes "${readonly_bin[@]}")"
chmod u+w "$prefix/bin"

finish
