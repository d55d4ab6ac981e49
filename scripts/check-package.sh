#!/usr/bin/env bash
# Checks the .deb that `make package` built as a Debian packager would: lintian must report no
# error (E:) and no warning (W:), and no hardening tag at any level (the programs are built with
# dpkg-buildflags' hardening). Its other notes (I:, P:) and its word about running as root pass.
# No installed file may hold the path of the checkout or of the folder the package was built in.
#
# usage: check-package.sh [PACKAGE.deb]   (default: the one `make package` made last, which the
#                                          package step writes to build-package/package-path.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd -P)

if [ $# -gt 1 ]; then
  echo "usage: check-package.sh [PACKAGE.deb]" >&2
  exit 2
fi
if [ $# -eq 1 ]; then
  package=$1
else
  record=build-package/package-path.txt
  if [ ! -f "$record" ]; then
    echo "check-package: no package made yet, $record is missing (run make package)" >&2
    exit 2
  fi
  package=$(<"$record")
fi
if [ ! -f "$package" ]; then
  echo "check-package: the package \"$package\" is missing (run make package)" >&2
  exit 2
fi

if ! command -v lintian >/dev/null; then
  echo "check-package: lintian is missing (make deps installs it)" >&2
  exit 2
fi
status=0
report=$(lintian -I --fail-on error,warning --tag-display-limit 0 "$package" 2>&1) || status=$?
[ -n "$report" ] && printf '%s\n' "$report"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
  echo "check-package: lintian reports errors or warnings for $package (exit $status)" >&2
  exit 1
fi
if grep -q '^[A-Z]: [^ ]*: hardening-' <<<"$report"; then
  echo "check-package: lintian finds programs in $package built without hardening" >&2
  exit 1
fi

# A build's own path in a program ties it to that build: it differs from folder to folder, and
# at run time it names a place that is not part of the package.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
built_in=$(cd "$(dirname "$package")" && pwd -P)
holding=$(cd "$unpacked" && grep -rlaF -e "$checkout" -e "$built_in" . | sed 's|^\.||' || true)
if [ -n "$holding" ]; then
  echo "check-package: these files of $package hold the path of the checkout ($checkout) or of" \
       "the build ($built_in):" >&2
  sed 's/^/  /' <<<"$holding" >&2
  exit 1
fi
echo "check-package: lintian reports no error, no warning and no hardening tag for $package," \
     "and no installed file holds a build path"
