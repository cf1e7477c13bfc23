#!/usr/bin/env bash
# lexaro-cli pdf without a display: the PDF of a chapter read back with pdftotext, refusals with
# their exit codes, an unwritable place, and the other commands never loading Qt.
#   cli_pdf_test.sh LEXARO_CLI
set -euo pipefail
cli=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
# No display of any kind, and no platform chosen: the command chooses the offscreen one itself.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

"$cli" pdf "Ин. 3" out.pdf || fail "pdf of Ин. 3 ended with status $?"
[ "$(ls -A)" = out.pdf ] || fail "the folder holds more than the PDF: $(ls -A)"
pages=$(pdfinfo out.pdf | sed -n 's/^Pages: *//p')
[ "$pages" -ge 2 ] || fail "a chapter of 36 verses on $pages page(s)"
text=$(pdftotext -enc UTF-8 out.pdf - | tr -s ' \n' '  ')
for expected in "Евангелие от Иоанна, глава 3" "Ибо так возлюбил Бог мир" "Между фарисеями был некто" \
                "но гнев Божий пребывает на нем"; do
  [[ $text == *"$expected"* ]] || fail "the PDF lacks '$expected'"
done
# Each page ends with its number and starts with the chapter's heading.
for page in $(seq "$pages"); do
  lines=$(pdftotext -enc UTF-8 -f "$page" -l "$page" -layout out.pdf - | sed 's/^ *//; s/ *$//' | grep -v '^$' | tr -d '\f')
  [ "$(tail -n1 <<<"$lines")" = "$page" ] || fail "page $page ends with '$(tail -n1 <<<"$lines")'"
  [ "$(head -n1 <<<"$lines")" = "Евангелие от Иоанна, глава 3" ] || fail "page $page starts with '$(head -n1 <<<"$lines")'"
done

# A range across chapters has both chapters' headings.
"$cli" pdf "Ин.3:36-4:2" range.pdf || fail "pdf of a range ended with status $?"
range=$(pdftotext -enc UTF-8 range.pdf - | tr -s ' \n' '  ')
[[ $range == *"глава 3"*"гнев Божий"*"глава 4"*"хотя Сам Иисус не крестил"* ]] || fail "the range reads: $range"
[[ $range != *"Ибо так возлюбил"* ]] || fail "the range holds verses outside it"

# Refusals: status and a Russian message, and no file.
check() {  # check STATUS MESSAGE-PART ARGS...
  local status=$1 said=$2; shift 2
  local got=0
  "$cli" "$@" 2>err.txt >/dev/null || got=$?
  [ "$got" -eq "$status" ] || fail "'$*' ended with $got instead of $status"
  grep -q -- "$said" err.txt || fail "'$*' said: $(cat err.txt)"
}
check 2 "не ссылка" pdf "3:16" bad.pdf
check 2 "укажите главу книги Ин." pdf "Иоанн" bad.pdf
check 2 "нет книги с названием «Хх»" pdf "Хх. 3" bad.pdf
check 1 "в книге Ин. нет главы 99" pdf "Ин. 99" bad.pdf
check 1 "в главе 3 стихи с 1 по 36" pdf "Ин. 3:30-40" bad.pdf
check 2 "Использование: lexaro-cli pdf" pdf "Ин. 3"
[ ! -e bad.pdf ] || fail "a refused reference left a file"
check 1 "Не удается записать файл $scratch/no/such/folder/out.pdf: Нет такого файла или каталога" \
  pdf "Ин. 3" "$scratch/no/such/folder/out.pdf"
# A failed write leaves the earlier file as it was.
mkdir locked && cp out.pdf locked/kept.pdf && chmod a-w locked
if [ ! -w locked ]; then  # root writes anywhere
  check 1 "Не удается записать файл" pdf "Ин. 3:16" locked/kept.pdf
  cmp -s out.pdf locked/kept.pdf || fail "a failed write changed the earlier file"
fi
chmod u+w locked

# Only a new file or a regular one is written: a FIFO, a device or a link to one stays what it
# was, refused with status 1 (a timeout would mean the write blocked on the FIFO).
mkfifo f.pdf && ln -s f.pdf link.pdf
refused=(f.pdf link.pdf)
if [ "$(id -u)" = 0 ]; then mknod null.pdf c 1 3 && refused+=(null.pdf); fi
for name in "${refused[@]}"; do
  got=0; timeout 30 "$cli" pdf "Ин. 3" "$name" 2>err.txt >/dev/null || got=$?
  [ "$got" -eq 1 ] || fail "pdf to $name ended with $got instead of 1"
  grep -q "не обычный файл" err.txt || fail "pdf to $name said: $(cat err.txt)"
done
[ -p f.pdf ] && [ -L link.pdf ] || fail "the FIFO or the link to it was replaced"
if [ "$(id -u)" = 0 ]; then [ -c null.pdf ] || fail "the device became $(stat -c %F null.pdf)"; fi
# Over a regular file, through a link to it: the target is replaced, keeping mode, owner and group.
cp out.pdf kept.pdf && chmod 640 kept.pdf && ln -s kept.pdf kept-link.pdf
if [ "$(id -u)" = 0 ]; then chown nobody:nogroup kept.pdf; fi
before=$(stat -c '%a %U %G' kept.pdf)
"$cli" pdf "Ин. 3:16" kept-link.pdf || fail "pdf over a regular file through a link ended with $?"
[ -L kept-link.pdf ] || fail "the link to the PDF was replaced by a file"
[ "$(stat -c '%a %U %G' kept.pdf)" = "$before" ] || fail "mode, owner, group $before became $(stat -c '%a %U %G' kept.pdf)"
pdftotext kept.pdf - | grep -q "Ибо так возлюбил" || fail "the PDF over a regular file lacks the verse"
rm -f f.pdf link.pdf null.pdf kept.pdf kept-link.pdf

# A broken PdfWriter.so is refused before it is loaded: cut short (the loader would touch pages
# past the end of the file and die of SIGBUS) or a link to a FIFO (the loader would wait forever).
module="$(dirname "$cli")/PdfWriter.so"
mkdir program && cp "$cli" program/
for cut in 1000 20000 40000 fifo; do
  rm -f program/PdfWriter.so
  if [ "$cut" = fifo ]; then mkfifo program/pipe && ln -s pipe program/PdfWriter.so
  else head -c "$cut" "$module" >program/PdfWriter.so; fi
  got=0; timeout 30 program/lexaro-cli pdf "Ин. 3" cut.pdf 2>err.txt >/dev/null || got=$?
  [ "$got" -eq 1 ] || fail "with PdfWriter.so $cut, pdf ended with $got instead of 1"
  grep -q "не удается загрузить модуль" err.txt || fail "with PdfWriter.so $cut, pdf said: $(cat err.txt)"
  [ ! -e cut.pdf ] || fail "with PdfWriter.so $cut, a PDF was written"
done
rm -rf program

# The other commands start no Qt: lexaro-cli is not linked with it (the PDF writer module is), and
# a platform that cannot start does them no harm.
if ldd "$cli" | grep -q libQt6; then fail "lexaro-cli is linked with Qt: $(ldd "$cli" | grep libQt6)"; fi
verse=$(QT_QPA_PLATFORM=xcb "$cli" read "Ин. 3:16")
[[ $verse == "[Ин.3:16] Ибо так возлюбил Бог мир"* ]] || fail "read with an unusable platform gave: $verse"
"$cli" --help >help.txt && grep -q "pdf ССЫЛКА ФАЙЛ.pdf" help.txt || fail "--help does not name pdf"
echo "lexaro-cli pdf test passed"
