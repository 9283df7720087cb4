#!/usr/bin/env bash
# Writes the manual page quorin-booster(1) from what the program says: its
# command list from `quorin-booster --help` and one section per command from
# `quorin-booster <command> --help`, so the page follows the program.
#   man_page.sh PATH-TO-quorin-booster VERSION OUTPUT
set -euo pipefail
cli=${1:?usage: man_page.sh PATH-TO-quorin-booster VERSION OUTPUT}
version=${2:?version}
out=${3:?output file}

# Text as troff reads it: backslashes and minus signs kept, no line taken for a request.
roff() {
  local s=$1
  s=${s//\\/\\e}
  s=${s//-/\\-}
  [[ $s == [.\']* ]] && s="\\&$s"
  printf '%s\n' "$s"
}

# An option or an entry line's term in bold, its value placeholder in italics.
term() {
  local name=$1 value=$2
  name=$(roff "$name")
  if [[ -n $value ]]; then
    printf '\\fB%s\\fR \\fI%s\\fR\n' "$name" "$(roff "$value")"
  else
    printf '\\fB%s\\fR\n' "$name"
  fi
}

# One command's --help: the usage lines as a synopsis, "  --option VALUE  text"
# and "  entry  text" lines as tagged paragraphs (their deeper-indented lines
# continue the text), anything else as filled text.
command_section() {
  local state=text line usage_indent=0
  local option_re='^  (-[-A-Za-z0-9]+)( [A-Z][A-Za-z0-9.]*)? +(.*)$'
  # An entry's words end at two blanks or at its first option.
  local entry_re='^  ([^ -][^ ]*( [^ ]+)*)  +(.*)$'
  local entry_options_re='^  ([^ -][^ ]*( [^ -][^ ]*)*) +(-.*)$'
  while IFS= read -r line; do
    if [[ $line == "usage: "* ]]; then
      [[ $state == usage ]] || printf '.PP\n.nf\n'
      roff "${line#usage: }"
      usage_indent=7
      state=usage
    elif [[ $state == usage && $line =~ ^\ {3,} ]]; then
      roff "${line:$usage_indent}"
    elif [[ $state != text && $state != usage && $line =~ ^\ {3,}([^ ].*)$ ]]; then
      roff "${BASH_REMATCH[1]}"
    else
      [[ $state == usage ]] && printf '.fi\n'
      if [[ -z $line ]]; then
        printf '.PP\n'
        state=text
      elif [[ $line =~ $option_re ]]; then
        printf '.TP\n'
        term "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]# }"
        roff "${BASH_REMATCH[3]}"
        state=item
      elif [[ $line =~ $entry_re || $line =~ $entry_options_re ]]; then
        printf '.TP\n'
        term "${BASH_REMATCH[1]}" ""
        roff "${BASH_REMATCH[3]}"
        state=item
      else
        [[ $state == text ]] || printf '.PP\n'
        roff "${line#"${line%%[! ]*}"}"
        state=text
      fi
    fi
  done
  [[ $state == usage ]] && printf '.fi\n'
  return 0
}

top=$("$cli" --help)
names=()
summaries=()
while IFS= read -r line; do
  if [[ $line =~ ^\ \ ([a-z][a-z0-9-]*)\ +(.*)$ ]]; then
    names+=("${BASH_REMATCH[1]}")
    summaries+=("${BASH_REMATCH[2]}")
  fi
done <<<"$top"
if [[ ${#names[@]} -eq 0 ]]; then
  echo "man_page.sh: no commands in the output of $cli --help" >&2
  exit 1
fi

{
  printf '.TH QUORIN\\-BOOSTER 1 "" "Quorin Gas Boosters %s" "User Commands"\n' "$version"
  # Option names are not to be split at a line's end.
  printf '.nh\n.ad l\n'
  printf '.SH NAME\n'
  printf 'quorin\\-booster \\- Quorin air\\-driven gas booster catalogue, performance, selection and printouts\n'
  printf '.SH SYNOPSIS\n'
  printf '.B quorin\\-booster\n.I command\n.RI [ options ]\n.br\n'
  printf '.B quorin\\-booster\n.I command\n.B \\-\\-help\n'
  printf '.SH DESCRIPTION\n'
  printf 'The catalogue, performance model, searches, graphs, drawings and printouts of the\n'
  printf 'Quorin Air Driven Gas Boosters program, without windows.\n'
  printf 'Pressures are in psig and flows in scfm unless \\fB\\-\\-metric\\fR is given.\n'
  printf 'An option'"'"'s value follows as the next argument, even when it is empty or begins\n'
  printf 'with a minus sign, or is attached with \\fB=\\fR.\n'
  printf '.SH COMMANDS\n'
  for i in "${!names[@]}"; do
    printf '.TP\n'
    term "${names[$i]}" ""
    roff "${summaries[$i]}"
  done
  for name in "${names[@]}"; do
    printf '.SS %s\n' "$(roff "$name")"
    "$cli" "$name" --help | command_section
  done
  printf '.SH EXIT STATUS\n'
  printf '.TP\n.B 0\nsuccess, also when no model qualifies\n'
  printf '.TP\n.B 1\nanything else, such as an output file that could not be written\n'
  printf '.TP\n.B 2\nan invalid entry, a duty error, a warning that stops a search or a bad argument;\n'
  printf 'the message is on standard error\n'
  printf '.TP\n.B 3\na question of a search left unanswered because \\fB\\-\\-yes\\fR is absent\n'
  printf '.SH FILES\n'
  printf 'Installed, the program looks for its files in these places; run from its build\n'
  printf 'folder, it keeps them all beside itself.\n'
  printf '.TP\n.I QuorinGasBoosterAddresses.txt\n'
  printf 'the regional offices whose lines head and close the printouts: the first found\n'
  printf 'beside the program, in \\fI~/.local/share/quorin\\-gas\\-boosters\\fR, in the\n'
  printf '\\fIquorin\\-gas\\-boosters\\fR folder of each system data folder\n'
  printf '(\\fI/usr/local/share\\fR, \\fI/usr/share\\fR) and of the installation'"'"'s own \\fIshare\\fR\n'
  printf '.TP\n.I ~/.config/quorin\\-gas\\-boosters/QCompanyIdx02.dat\n'
  printf 'the office last chosen in the program'"'"'s window, used when \\fB\\-\\-office\\fR is not given\n'
} >"$out.tmp"
mv "$out.tmp" "$out"
