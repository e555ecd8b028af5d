#!/bin/sh
# Writes to $1 the template of every text the user reads, as xgettext extracts it from the
# source: each argument of `translatable` and `translatable_plural`, with the comment above it.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=translatable \
  --keyword=translatable_plural:1,2 --add-comments=/ --package-name=frazione --copyright-holder= \
  --no-location --sort-output -o "$1" src/dialogue/*.h src/dialogue/*.cc
