#!/usr/bin/env bash
# Every line of the tree's Markdown files (docs/, the READMEs and the rest),
# outside fenced code blocks, holds at most 200 characters: a table row says
# where a thing goes in a line a reader takes in, and the detail goes to the
# module's README, wrapped.
# Prints each longer line as file:line: length and fails when there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
long="$(find . -path ./build -prune -o -path ./.git -prune -o -name '*.md' -print |
  sort -u | while read -r f; do
    awk -v f="$f" 'BEGIN { code = 0 } /^ *```/ { code = !code; next } !code && length($0) > 200 {
      print f ":" NR ": " length($0) }' "$f"
  done)"
if [ -n "$long" ]; then
  echo "Lines over 200 characters outside code blocks:"
  echo "$long"
  exit 1
fi
echo "No line of a Markdown file is over 200 characters."
