#!/usr/bin/env bash
# The menu entry, the AppStream metadata, both manual pages and the bash
# completion, as the build made them: each validates with the tool a
# desktop or Debian uses, and the manual page and the completion name every
# option each command's --help names.
source "$(dirname "$0")/check.sh"
packaging=$build_dir/packaging

# A hint that Audio and Science are both main categories is expected: the
# entry belongs in both menus. Errors and warnings are not.
entry=$(desktop-file-validate "$source_dir/packaging/quillon.desktop" 2>&1)
check "desktop-file-validate passes" test $? -eq 0
check "desktop entry has no error or warning: $entry" \
  bash -c '! grep -qE "(error|warning):" <<<"$1"' _ "$entry"

appstream=$(appstreamcli validate --no-net "$packaging"/*.metainfo.xml 2>&1)
check "AppStream metadata validates: $appstream" test $? -eq 0

for page in quillon.1 quillon-cli.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$packaging/$page" 2>&1 >/dev/null)
  same "$page renders without warnings" "" "$warnings"
done
manual=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$packaging/quillon-cli.1" 2>/dev/null)

# The completion as bash loads it: the function `complete -p` names, driven
# through COMP_WORDS and COMP_CWORD. Prints what it offers, one a line.
offered() {
  (cd "$scratch" && bash -c '
    source "$1"; shift
    registration=$(complete -p quillon-cli) || exit 1
    function=${registration##*-F }; function=${function%% *}
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    "$function"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$packaging/quillon-cli.bash" quillon-cli "$@")
}
sorted() { printf '%s\n' "$@" | sort; }

commands=$("$cli" --help | awk '/^Commands:/ {on = 1; next} on && /^  [a-z]/ {print $1} on && /^$/ {exit}')
check "the help lists commands" test -n "$commands"
# shellcheck disable=SC2086
same "completion offers every command" "$(sorted $commands --help --version)" "$(offered "")"
for command in $commands; do
  options=$("$cli" "$command" --help | grep -oE '^  -[-a-z]+' | sed 's/^  //' | sort -u)
  completed=$(offered "$command" -)
  for option in $options; do
    check "the manual page names $command $option" grep -qE -- "(^|[^-a-z])$option([^-a-z]|$)" <<<"$manual"
    check "completion offers $command $option" grep -qx -- "$option" <<<"$completed"
  done
done

# A list option's labels, as the value tables hold them.
same "render --window labels" "$(sorted REC TRI HAN HAM BLA)" "$(offered render x.wav --window "")"
same "a label prefix" "$(sorted HAN HAM)" "$(offered render x.wav --window H)"
check "labels beyond ASCII" grep -qx -- '±1v' <<<"$(offered render x.wav --a-range "")"
same "capture --rate takes both tables' labels" \
  "$(sorted 2000 4000 8000 11025 22050 44100 48000 96000)" \
  "$(offered capture --rate "")"
same "--log takes on or off" "$(sorted on off)" "$(offered render x.wav --log "")"
same "an option may follow a bare --log" "--db" "$(offered render x.wav --log --d)"
same "panel's words" "$(sorted defaults show)" "$(offered panel "")"
mkdir -p "$scratch/folder"
touch "$scratch/record.wav" "$scratch/notes.txt"
same "info completes WAV files and folders" "$(sorted folder record.wav)" "$(offered info "")"
same "a free value is not completed" "" "$(offered generate --freq-a "")"

finish
