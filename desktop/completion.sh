#!/usr/bin/env bash
# Writes the bash completion of quorin-booster: the commands from
# `quorin-booster --help`, each command's options (and which take a value)
# from its --help, the types a command's lines name (`select flow ...`) with
# the options each type's line adds, the model designations and gas names
# from the catalogue; then the completion function, completion.bash.
#   completion.sh PATH-TO-quorin-booster PATH-TO-completion_words OUTPUT
set -euo pipefail
cli=${1:?usage: completion.sh PATH-TO-quorin-booster PATH-TO-completion_words OUTPUT}
words=${2:?completion_words}
out=${3:?output file}
here=$(dirname "${BASH_SOURCE[0]}")

options_in() { grep -oE -- '--[a-z][a-z0-9-]*' | awk '!seen[$0]++' || true; }
# Options followed by a placeholder such as N, P or FILE.pdf; those of a FILE name a file.
value_options_in() { grep -oE -- '--[a-z][a-z0-9-]*[ =][A-Z][A-Za-z0-9.]*' | sed 's/[ =].*//' | sort -u || true; }
file_options_in() { grep -oE -- '--[a-z][a-z0-9-]*[ =]FILE' | sed 's/[ =].*//' | sort -u || true; }

# "printf '%s\n' word..." quoted for the shell; ":" for no words.
print_words() {
  local word
  [[ $# -eq 0 ]] && { printf ':'; return; }
  printf "printf '%%s\\\\n'"
  for word in "$@"; do printf ' %q' "$word"; done
}
branch() { local label=$1; shift; printf '    %s) %s ;;\n' "$label" "$(print_words "$@")"; }

mapfile -t commands < <("$cli" --help | sed -nE 's/^  ([a-z][a-z0-9-]*) +.*/\1/p')
if [[ ${#commands[@]} -eq 0 ]]; then
  echo "completion.sh: no commands in the output of $cli --help" >&2
  exit 1
fi

options_case=""
values_case=""
files_case=""
types_case=""
for command in "${commands[@]}"; do
  help=$("$cli" "$command" --help)
  mapfile -t all < <({ options_in <<<"$help"; echo --help; } | awk '!seen[$0]++')
  mapfile -t values < <(value_options_in <<<"$help")
  mapfile -t files < <(file_options_in <<<"$help")
  options_case+=$(branch "$command" "${all[@]}")$'\n'
  values_case+=$(branch "$command" "${values[@]}")$'\n'
  files_case+=$(branch "$command" "${files[@]}")$'\n'

  # "  select flow --air P ..." and its deeper-indented lines: the options of type flow.
  typed=$(awk -v c="$command" '
    /^  [^ ]/ && $1 == c && $2 ~ /^[a-z]+$/ { type = $2; print type, $0; next }
    type != "" && /^   / { print type, $0; next }
    { type = "" }' <<<"$help")
  [[ -z $typed ]] && continue
  mapfile -t types < <(awk '!seen[$1]++ { print $1 }' <<<"$typed")
  types_case+=$(branch "$command" "${types[@]}")$'\n'
  for type in "${types[@]}"; do
    # The command's options less those that only other types' lines name.
    declare -A excluded=()
    while IFS= read -r option; do excluded[$option]=1; done < <(awk -v t="$type" '$1 != t' <<<"$typed" | options_in)
    while IFS= read -r option; do unset "excluded[$option]"; done < <(awk -v t="$type" '$1 == t' <<<"$typed" | options_in)
    type_options=()
    for option in "${all[@]}"; do [[ -n ${excluded[$option]-} ]] || type_options+=("$option"); done
    options_case+=$(branch "$command/$type" "${type_options[@]}")$'\n'
    unset excluded
  done
done

mapfile -t models < <("$words" | sed -n 's/^model //p')
mapfile -t gases < <("$words" | sed -n 's/^gas //p')
if [[ ${#models[@]} -eq 0 || ${#gases[@]} -eq 0 ]]; then
  echo "completion.sh: no model designations or gas names from $words" >&2
  exit 1
fi

# shellcheck disable=SC2016  # the case statements written are to expand $1 when they run
{
  echo "# bash completion for quorin-booster, generated from the program's --help and catalogue."
  echo
  echo "_quorin_booster_commands() { $(print_words "${commands[@]}"); }"
  printf '_quorin_booster_options() {\n  case $1 in\n%s  esac\n}\n' "$options_case"
  printf '_quorin_booster_value_options() {\n  case $1 in\n%s  esac\n}\n' "$values_case"
  printf '_quorin_booster_file_options() {\n  case $1 in\n%s  esac\n}\n' "$files_case"
  printf '_quorin_booster_types() {\n  case $1 in\n%s  esac\n}\n' "$types_case"
  echo "_quorin_booster_models() { $(print_words "${models[@]}"); }"
  echo "_quorin_booster_gases() { $(print_words "${gases[@]}"); }"
  echo
  cat "$here/completion.bash"
} >"$out.tmp"
mv "$out.tmp" "$out"
