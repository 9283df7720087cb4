# Offers the words, one a line in $1, that begin with the word being completed
# $2 (case ignored, as the program reads names), quoted for the shell.
_quorin_booster_offer() {
  local word typed=${2//\\ / }
  typed=${typed#[\"\']}
  COMPREPLY=()
  while IFS= read -r word; do
    [[ -n $word && ${word,,} == "${typed,,}"* ]] && COMPREPLY+=("$(printf '%q' "$word")")
  done <<<"$1"
}

_quorin_booster() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  # The shell splits "--name=value" at the "=".
  if [[ $cur == "=" ]]; then
    cur=
  elif [[ $prev == "=" && $COMP_CWORD -ge 2 ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  if ((COMP_CWORD == 1)); then
    _quorin_booster_offer "$(_quorin_booster_commands)"$'\n--help' "$cur"
    return
  fi

  local command=${COMP_WORDS[1]} key=${COMP_WORDS[1]} types
  types=$(_quorin_booster_types "$command")
  if [[ -n $types ]]; then
    # An option in the type's place: a type it may leave out (select --duty FILE).
    if ((COMP_CWORD == 2)) && [[ $cur != -* ]]; then
      _quorin_booster_offer "$types"$'\n--help' "$cur"
      return
    fi
    [[ ${COMP_WORDS[2]} == -* ]] || key=$command/${COMP_WORDS[2]}
  fi

  # The value of an option: what its kind offers.
  local kind
  kind=$(_quorin_booster_value_kind "$key" "$prev")
  [[ -n $kind ]] || kind=$(_quorin_booster_value_kind "$command" "$prev")
  if [[ -n $kind ]]; then
    case $kind in
      file)
        compopt -o filenames 2>/dev/null
        local IFS=$'\n'
        # shellcheck disable=SC2207
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
      model) _quorin_booster_offer "$(_quorin_booster_models)" "$cur" ;;
      gas) _quorin_booster_offer "$(_quorin_booster_gases)" "$cur" ;;
      choice) _quorin_booster_offer "$(_quorin_booster_choices "$key" "$prev")" "$cur" ;;
      *) COMPREPLY=() ;;
    esac
    return
  fi

  local options
  options=$(_quorin_booster_options "$key")
  [[ -n $options ]] || options=$(_quorin_booster_options "$command")
  _quorin_booster_offer "$options" "$cur"
}
complete -F _quorin_booster quorin-booster
