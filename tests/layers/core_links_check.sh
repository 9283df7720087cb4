#!/usr/bin/env bash
# The programs of the core (quorin-booster and the core's test programs) link no
# window or desktop library: neither their link lines nor the libraries the built
# programs need name Qt Widgets, Qt Print Support (which needs Widgets) or Qt D-Bus.
#   core_links_check.sh BUILD_DIR PROGRAM...
set -euo pipefail
build=$1
shift
forbidden='libQt6(Widgets|PrintSupport|DBus)\.so'
failed=0

# The link line of a program as the build runs it: Ninja's rule, or a Makefile's link.txt.
link_line() {
  local program=$1 relative=${1#"$build"/}
  if [[ -f $build/build.ninja ]]; then
    awk -v target="build $relative:" '
      index($0, target) == 1 { found = 1; next }
      found && /^  LINK_LIBRARIES = / { print; exit }
      found && /^build / { exit }' "$build/build.ninja"
  else
    cat "$(find "$build" -path "*/CMakeFiles/$(basename "$program").dir/link.txt" | head -1)"
  fi
}

for program in "$@"; do
  name=${program##*/}
  bad=0
  if [[ ! -x $program ]]; then
    echo "FAIL $name: not built at $program"
    failed=1
    continue
  fi
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  line=$(link_line "$program")
  if [[ -z $line ]]; then
    echo "FAIL $name: no link line found in $build"
    bad=1
  elif grep -Eq "$forbidden" <<<"$line"; then
    echo "FAIL $name links $(grep -Eo "$forbidden" <<<"$line" | sort -u | tr '\n' ' ')"
    bad=1
  fi
  if grep -Eq "$forbidden" <<<"$needed"; then
    echo "FAIL $name needs $(grep -E "$forbidden" <<<"$needed" | tr '\n' ' ')"
    bad=1
  fi
  if [[ $bad == 0 ]]; then echo "ok   $name: $(tr '\n' ' ' <<<"$needed")"; else failed=1; fi
done
exit $failed
