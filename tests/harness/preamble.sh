# shellcheck shell=bash
# The start of each check of the harness, sourced by it before anything else:
# errors end the check, fail says why under the check's own name, and root is
# the project's root.
#
#   . "$(dirname "$0")/preamble.sh"
set -euo pipefail
shopt -s inherit_errexit

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}
# shellcheck disable=SC2034 # root is for the scripts that source this.
root=$(cd "$(dirname "$0")/../.." && pwd)

# An empty directory at $1 for the check's work.
fresh_work() {
  rm -rf "$1"
  mkdir -p "$1"
}
