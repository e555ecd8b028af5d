#!/bin/sh
# Checks the translations against the source: the template po/frazione.pot is what xgettext
# extracts from the texts today, and each catalog is well formed (msgfmt --check) and has every
# text of the template translated, none fuzzy and none left over from an older template.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

"$source_dir/po/extract.sh" "$work/extracted.pot"
grep -v '^"POT-Creation-Date:' "$work/extracted.pot" >"$work/extracted"
grep -v '^"POT-Creation-Date:' "$source_dir/po/frazione.pot" >"$work/committed"
if ! diff -u "$work/committed" "$work/extracted"; then
  echo "po/frazione.pot is out of date: run po/extract.sh po/frazione.pot and msgmerge each catalog" >&2
  status=1
fi
for catalog in "$source_dir"/po/*.po; do
  msgfmt --check --statistics -o /dev/null "$catalog" || status=1
  msgcmp "$catalog" "$work/extracted.pot" || status=1
  for kind in --only-fuzzy --untranslated --only-obsolete; do
    if [ -n "$(msgattrib "$kind" "$catalog")" ]; then
      echo "$(basename "$catalog"): entries that are $kind:" >&2
      msgattrib "$kind" "$catalog" >&2
      status=1
    fi
  done
done
exit $status
