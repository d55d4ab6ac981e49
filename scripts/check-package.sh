#!/usr/bin/env bash
# Checks the .deb that `make package` built as a Debian packager would: lintian must report no
# error (E:) and no warning (W:). Its notes (I:, P:) and its word about running as root pass.
#
# usage: check-package.sh [PACKAGE.deb]   (default: the one in build-package/)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  packages=("$@")
else
  shopt -s nullglob
  packages=(build-package/detective_*.deb)
fi
if [ ${#packages[@]} -ne 1 ]; then
  echo "check-package: expected one package, found ${#packages[@]}: ${packages[*]:-none}" \
       "(run make package)" >&2
  exit 2
fi

if ! command -v lintian >/dev/null; then
  echo "check-package: lintian is missing (make deps installs it)" >&2
  exit 2
fi
status=0
report=$(lintian --fail-on error,warning --tag-display-limit 0 "${packages[0]}" 2>&1) || status=$?
[ -n "$report" ] && printf '%s\n' "$report"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
  echo "check-package: lintian reports errors or warnings for ${packages[0]} (exit $status)" >&2
  exit 1
fi
echo "check-package: lintian reports no error and no warning for ${packages[0]}"
