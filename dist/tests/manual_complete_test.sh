#!/usr/bin/env bash
# Checks that the manual of mirevo-cli describes every command and every option
# that "mirevo-cli --help" lists.
#   manual_complete_test.sh MIREVO_CLI MANUAL
set -euo pipefail
cli=$1
manual=$2
help=$("$cli" --help)

# A command's entry is a .TP whose tag line starts with the command's name in
# bold; troff's font escapes and \- are taken out before comparing.
tags=$(awk 'prev == ".TP" { print } { prev = $0 }' "$manual" | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g')
text=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$manual")

# Commands: in the usage below "commands:", lines indented by exactly two blanks.
commands=$(printf '%s\n' "$help" | sed -n '/^commands:/,$p' | sed -n 's/^  \([a-z][a-z0-9-]*\).*/\1/p')
options=$(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
if [ -z "$commands" ] || [ -z "$options" ]; then
  echo "FAIL: could not read the commands and options from mirevo-cli --help:"
  printf '%s\n' "$help"
  exit 1
fi

missing=()
for c in $commands; do
  grep -qE "^$c( |\.\.\.|$)" <<<"$tags" || missing+=("command $c (a .TP entry starting with \\fB$c)")
done
for o in $options; do
  grep -qE -- "$o([^a-z0-9-]|$)" <<<"$text" || missing+=("option $o")
done
if ((${#missing[@]})); then
  echo "FAIL: $manual does not describe:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "$(wc -w <<<"$commands") commands and $(wc -w <<<"$options") options of mirevo-cli --help are in the manual"
