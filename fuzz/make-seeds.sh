#!/usr/bin/env bash
# Writes the hostile seeds of the harnesses into a folder, one subfolder per
# harness: the inputs that once crashed, stalled or misled Tesselo, made here
# rather than kept in the repository (a 500,000-deep record is a megabyte of
# brackets), and the certificates under tests/data with their streams left
# uncompressed, so that mutations reach the record's JSON.
#
#   fuzz/make-seeds.sh FOLDER
#
# Needs python3 and qpdf (scripts/install-deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 1 ]]; then
    echo "usage: fuzz/make-seeds.sh FOLDER" >&2
    exit 2
fi
out="$1"
mkdir -p "$out/fuzz_template" "$out/fuzz_settings" "$out/fuzz_receive" "$out/fuzz_register"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Templates and settings: a member nested deep before others (the JSON
# library copies it by recursion as the object grows), 100,000 and 16,000
# levels deep, and one level over the limit.
python3 - "$out" <<'PYTHON'
import sys
out = sys.argv[1]
def deep(levels, after):
    return '{"Unheard": ' + '[' * levels + ']' * levels + ', ' + after + '}'
for levels in (100000, 16000, 17):
    with open(f'{out}/fuzz_template/deep-{levels}.tslx', 'w') as f:
        f.write(deep(levels, '"OwnerNewName": "Anna", "Species": "Anolis", "AnimalOrigin": 0'))
    with open(f'{out}/fuzz_settings/deep-{levels}.json', 'w') as f:
        f.write(deep(levels, '"SavePathDocuments": "/tmp", "Language": "de"'))
PYTHON

# Received certificates: every certificate under tests/data uncompressed, and
# records written into a plain PDF as its embedded file.
for pdf in tests/data/certificates/*.pdf; do
    name=$(basename "$pdf" .pdf)
    qpdf --stream-data=uncompress --object-streams=disable "$pdf" \
        "$out/fuzz_receive/$name-uncompressed.pdf" 2>/dev/null || true
done
source_pdf=tests/data/certificates/old-stock.pdf
qpdf --empty --pages "$source_pdf" 1 -- "$work/plain.pdf"
qpdf --show-attachment=certificate-of-origin.json "$source_pdf" >"$work/envelope.json"
python3 - "$work" <<'PYTHON'
import json, sys
work = sys.argv[1]
envelope = json.load(open(f'{work}/envelope.json'))
def save(name, text):
    with open(f'{work}/{name}.json', 'w') as f:
        f.write(text)
def changed(**members):
    e = json.loads(json.dumps(envelope))
    for key, value in members.items():
        if key in e:
            e[key] = value
        else:
            e['Record'][key] = value
    return e
text = json.dumps(envelope, ensure_ascii=False)
brace = text.index('{', text.index('"Record"'))
for levels in (500000, 20000):
    save(f'deep-record-{levels}', text[:brace + 1] + '"Unheard": ' + '[' * levels + ']' * levels + ', ' + text[brace + 1:])
save('deep-envelope', '{"Unheard": ' + '[' * 100000 + ']' * 100000 + ', ' + text[1:])
save('draft-text', json.dumps(changed(Draft='True')))
save('draft-null', json.dumps(changed(Draft=None)))
missing = changed()
del missing['Draft']
save('draft-missing', json.dumps(missing))
save('overlong', json.dumps(changed(OwnerNewName='N' * 200, Place='P' * 500,
                                    Remark='remark ' * 6000, Species='Salamandra' * 10000)))
save('escapes', json.dumps(changed(Species='Anolis \x1b]0;owned\x07\x1b[2J\x7f\u009b31m',
                                   OwnerPreviousName='Eve\x1b[2J'), ensure_ascii=False))
PYTHON
for record in "$work"/*.json; do
    name=$(basename "$record" .json)
    [[ "$name" == envelope ]] && continue
    qpdf "$work/plain.pdf" --add-attachment "$record" --key=certificate-of-origin.json \
        --filename=certificate-of-origin.json --mimetype=application/json -- "$work/$name.pdf"
    case "$name" in
        # Compressed, as the one that crashed: 2.5 KB instead of a megabyte.
        deep-record-500000 | deep-envelope) cp "$work/$name.pdf" "$out/fuzz_receive/$name.pdf" ;;
        *) qpdf --stream-data=uncompress --object-streams=disable "$work/$name.pdf" \
            "$out/fuzz_receive/$name.pdf" ;;
    esac
done

# Registers: the seed and the version-1 register.
cp tests/data/seeds/register.sqlite tests/data/registers/register-v1.sqlite "$out/fuzz_register/"
