#!/usr/bin/env bash
# Installs the build with --prefix /usr into a temporary DESTDIR and checks the
# programs, desktop file, icons, software-centre entry, manual pages, bash
# completion, copyright and changelog, then that the installed program reads its
# files from the user's locations.
#   install_test.sh CMAKE BUILD-FOLDER SOURCE-FOLDER VERSION RELEASE-DATE
set -uo pipefail
cmake=${1:?usage: install_test.sh CMAKE BUILD-FOLDER SOURCE-FOLDER VERSION RELEASE-DATE}
build=${2:?build folder}
source=${3:?source folder}
version=${4:?version}
release_date=${5:?release date}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
outside=$(grep -E '^-- (Installing|Up-to-date): ' "$work/install.log" | grep -vF -- ": $root/usr/")
[[ -z $outside ]] || fail "installed outside DESTDIR/usr: $outside"

cli=$root/usr/bin/quorin-booster
for program in QuorinGasBoosters quorin-booster; do
  [[ -x $root/usr/bin/$program ]] || fail "usr/bin/$program missing or not executable"
done

# The desktop file: its name, and a program and an icon that are installed.
desktop=$root/usr/share/applications/quorin-gas-boosters.desktop
if [[ -f $desktop ]]; then
  grep -qx 'Name=Quorin Air Driven Gas Boosters' "$desktop" || fail "desktop file: Name"
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [[ -x $root/usr/bin/${exec_line%% *} ]] || fail "desktop file: Exec=$exec_line is not an installed program"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ $icon == quorin-gas-boosters ]] || fail "desktop file: Icon=$icon"
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [[ -z $out ]] || fail "desktop-file-validate: $out"
else
  fail "usr/share/applications/quorin-gas-boosters.desktop missing"
fi
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/quorin-gas-boosters.png
  if [[ ! -f $png ]]; then
    fail "icon ${size}x${size} missing"
  elif [[ $(od -An -tx1 -N24 "$png" | tr -d ' \n') != 89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size") ]]; then
    fail "icon ${size}x${size} is not a PNG of that size"
  fi
done

# The software-centre entry: valid, naming the installed desktop file, this
# release, and screenshots that are the README's pictures.
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [[ $(wc -w <<<"$metainfo") -eq 1 ]]; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -E '^[EW]: ' <<<"$out" && fail "appstreamcli validate: $out"
  grep -qF '<launchable type="desktop-id">quorin-gas-boosters.desktop</launchable>' "$metainfo" ||
    fail "metainfo: no launchable naming quorin-gas-boosters.desktop"
  grep -qF "<release version=\"$version\" date=\"$release_date\"/>" "$metainfo" ||
    fail "metainfo: no release $version of $release_date"
  [[ $(basename "$metainfo") == "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo").metainfo.xml" ]] ||
    fail "metainfo: file name is not the component id"
  mapfile -t shots < <(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
  [[ ${#shots[@]} -ge 1 ]] || fail "metainfo: no screenshots"
  for shot in "${shots[@]}"; do
    grep -qF "(docs/screenshots/$shot)" "$source/README.md" || fail "metainfo: screenshot $shot is not one of the README's"
  done
else
  fail "usr/share/metainfo holds ${metainfo:-no} metainfo file(s), not one"
fi

# Copyright and changelog where Debian keeps them; the changelog's entry is this release.
doc=$root/usr/share/doc/quorin-gas-boosters
grep -q '^Copyright' "$doc/copyright" 2>/dev/null || fail "usr/share/doc/quorin-gas-boosters/copyright missing or without a notice"
[[ $(zcat "$doc/changelog.gz" 2>/dev/null | head -n1) == "quorin-gas-boosters ($version) "* ]] ||
  fail "changelog.gz does not begin with version $version"

mapfile -t commands < <("$cli" --help | sed -nE 's/^  ([a-z][a-z0-9-]*) +.*/\1/p')
[[ ${#commands[@]} -ge 7 ]] || fail "quorin-booster --help lists ${#commands[@]} commands"

# The manual pages, compressed: quorin-booster's has a section per command; groff
# reads both without a warning.
for name in quorin-booster QuorinGasBoosters; do
  if [[ -f $root/usr/share/man/man1/$name.1.gz ]]; then
    warnings=$(zcat "$root/usr/share/man/man1/$name.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
    [[ -z $warnings ]] || fail "groff $name.1: $warnings"
    zcat "$root/usr/share/man/man1/$name.1.gz" | grep -q "^\.TH .* $version\"" || fail "$name.1: not version $version"
  else
    fail "usr/share/man/man1/$name.1.gz missing"
  fi
done
page=$work/quorin-booster.1
if zcat "$root/usr/share/man/man1/quorin-booster.1.gz" >"$page" 2>/dev/null; then
  for command in "${commands[@]}"; do
    grep -qx ".SS $command" "$page" || fail "manual page: no section for $command"
  done
  grep -qx '\\fB\\-\\-inlet\\-scale\\fR \\fIK\\fR' "$page" || fail "manual page: graph's --inlet-scale K"
  grep -qx '\\fBselect transfer\\fR' "$page" || fail "manual page: select's transfer line"
fi

# The bash completion: what it offers after each typed line ("|" is the cursor).
completion=$root/usr/share/bash-completion/completions/quorin-booster
complete_line() {
  bash --norc -c '
    source "$1" || exit 1
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _quorin_booster
    [[ ${#COMPREPLY[@]} -eq 0 ]] || printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$1" | sort | tr '\n' ' '
}
expect_completion() {
  local got
  got=$(complete_line "$1")
  [[ $got == "$2" ]] || fail "completion of \"$1\": got \"$got\", expected \"$2\""
}
if [[ -f $completion ]]; then
  expect_completion "quorin-booster " "$(printf '%s\n' "${commands[@]}" --help | sort | tr '\n' ' ')"
  expect_completion "quorin-booster dat" "datasheet "
  expect_completion "quorin-booster perf --" "--air --gas --help --inlet --model --outlet "
  expect_completion "quorin-booster select " "--help batch empty fill flow transfer "
  expect_completion "quorin-booster select batch duties.csv --f" "--format "
  expect_completion "quorin-booster select batch duties.csv --" "--format --help --jobs --out --yes "
  expect_completion "quorin-booster select batch duties.csv --format " "csv jsonl "
  expect_completion "quorin-booster select --du" "--duty "
  touch "$work/enquiry.qduty"
  expect_completion "quorin-booster select --duty $work/enq" "$work/enquiry.qduty "
  expect_completion "quorin-booster select --duty $work/enquiry.qduty --ignore-" "--ignore-air --ignore-flow "
  expect_completion "quorin-booster select flow --save" "--save-duty "
  expect_completion "quorin-booster select flow --rec" ""
  expect_completion "quorin-booster select fill --receiver-c" "--receiver-capacity "
  expect_completion "quorin-booster select empty --supply-" "--supply-capacity --supply-min --supply-start "
  expect_completion "quorin-booster graph --model 8KVT-30/" "8KVT-30/150 8KVT-30/60 "
  # The shell splits "--model=kvt-32" into three words.
  expect_completion "quorin-booster perf --model = kvt-32" "KVT-32/152H KVT-32/62 "
  expect_completion "quorin-booster select flow --gas Nat" 'Natural\ gas '
  expect_completion "quorin-booster perf --outlet " ""
  touch "$work/kv15-sheet.pdf"
  expect_completion "quorin-booster datasheet --out $work/kv15-" "$work/kv15-sheet.pdf "
else
  fail "usr/share/bash-completion/completions/quorin-booster missing"
fi

# The web front's service: the installed program on loopback, a dynamic user, restarted on failure.
unit=$root/usr/lib/systemd/system/quorin-booster-serve.service
if [[ -f $unit ]]; then
  grep -qx 'ExecStart=/usr/bin/quorin-booster serve --bind 127.0.0.1 --port 8080 --per-client 0' "$unit" || fail "service: ExecStart"
  grep -qx 'DynamicUser=yes' "$unit" || fail "service: DynamicUser"
  grep -qx 'Restart=on-failure' "$unit" || fail "service: Restart"
  if command -v systemd-analyze >/dev/null; then
    # Checked where the program lies in the staging folder.
    sed "s|^ExecStart=/usr/bin/|ExecStart=$root/usr/bin/|" "$unit" >"$work/quorin-booster-serve.service"
    out=$(systemd-analyze verify --man=no "$work/quorin-booster-serve.service" 2>&1) ||
      fail "systemd-analyze verify: $out"
  else
    echo "note: systemd-analyze is not installed; the service's unit was not verified"
  fi
else
  fail "usr/lib/systemd/system/quorin-booster-serve.service missing"
fi

# Installed, the office index file is read from the user's configuration folder and
# the address file from the data folders; the build's own program reads neither.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/system
mkdir -p "$XDG_CONFIG_HOME/quorin-gas-boosters" "$root/usr/share/quorin-gas-boosters"
printf '\001\000' >"$XDG_CONFIG_HOME/quorin-gas-boosters/QCompanyIdx02.dat"
printf '[IDXone]\r\n' >"$root/usr/share/quorin-gas-boosters/QuorinGasBoosterAddresses.txt"
"$cli" chart --office none --out "$work/chart.pdf" >/dev/null 2>"$work/installed.err"
grep -qF "$XDG_CONFIG_HOME/quorin-gas-boosters/QCompanyIdx02.dat" "$work/installed.err" ||
  fail "the installed program did not read the index file in the configuration folder: $(cat "$work/installed.err")"
grep -qF "$root/usr/share/quorin-gas-boosters/QuorinGasBoosterAddresses.txt" "$work/installed.err" ||
  fail "the installed program did not read the address file in its share folder: $(cat "$work/installed.err")"
"$build/quorin-booster" chart --office none --out "$work/chart.pdf" >/dev/null 2>"$work/build.err"
! grep -qF "$work" "$work/build.err" || fail "the build's program read files of the user's locations: $(cat "$work/build.err")"

[[ $failures -eq 0 ]] || exit 1
echo "install test passed"
