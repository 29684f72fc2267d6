#!/usr/bin/env bash
# zrn-gen end to end: output bytes, file writing, and exit statuses.
set -u
fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The banner's date differs from the fixture's; everything else must match.
without_date() { sed '2d' "$1"; }

"$ZRN_GEN" "$DATA/fuller.zrn" > "$work/out.bas"; status=$?
check "program exits 0" '[ $status -eq 0 ]'
check "program bytes" 'cmp -s <(without_date "$work/out.bas") <(without_date "$DATA/fuller.bas")'
banner="^'\*\*\*\* Generated using LB Brolan v1.0 - .\+ \*\*\*\*"$'\r'"\$"
check "banner carries a date" 'sed -n 2p "$work/out.bas" | grep -q "$banner"'

"$ZRN_GEN" --design "$DATA/fuller.zrn" > "$work/out.zrn"
check "design bytes" 'cmp -s "$work/out.zrn" "$DATA/fuller.zrn"'

"$ZRN_GEN" -o "$work/saved.bas" "$DATA/startup.zrn"; status=$?
check "-o exits 0" '[ $status -eq 0 ]'
check "-o writes the program" 'cmp -s <(without_date "$work/saved.bas") <(without_date "$DATA/startup.bas")'
check "-o writes the design beside it" 'cmp -s "$work/saved.zrn" "$DATA/startup.zrn"'

"$ZRN_GEN" "$work/missing.zrn" > "$work/stdout" 2> "$work/stderr"; status=$?
check "missing file exits 1" '[ $status -eq 1 ]'
check "missing file message" '[ "$(cat "$work/stderr")" = "zrn-gen: $work/missing.zrn: No such file or directory" ]'
check "missing file writes nothing" '[ ! -s "$work/stdout" ]'

# A file that is no design file is refused; one with values beyond a design
# is read clamped, and each change is said.
head -c 65536 /dev/urandom > "$work/random.zrn"
"$ZRN_GEN" -o "$work/random.bas" "$work/random.zrn" 2> "$work/stderr"; status=$?
check "no design file exits 1" '[ $status -eq 1 ] && [ ! -e "$work/random.bas" ]'
check "no design file message" '[ "$(cat "$work/stderr")" = "zrn-gen: $work/random.zrn is not a design file" ]'
printf '0/0/0/0/0/0/\r7350/1e308\rbutton/1/0/0/99999/375/OK/\rU/window/Arial/\r' > "$work/huge.zrn"
"$ZRN_GEN" "$work/huge.zrn" > "$work/huge.bas" 2> "$work/stderr"; status=$?
check "clamped values exit 0" '[ $status -eq 0 ] && grep -q "^WindowWidth = 490 : WindowHeight = 2184"$'"'"'\r'"'"'"\$" "$work/huge.bas"'
check "clamped values are said" '[ "$(cat "$work/stderr")" = "zrn-gen: $work/huge.zrn: Line 2: the height 1e308 is taken as 32767: a design holds -32768 to 32767 twips
zrn-gen: $work/huge.zrn: Line 3: the width 99999 is taken as 32767: a design holds -32768 to 32767 twips" ]'
check "the control is generated" 'grep -q "^button  #main.button1, \"OK\", \[button1.click\], UL, 0, 0, 2184, 25" "$work/huge.bas"'

"$ZRN_GEN" "$work" 2> "$work/stderr" > /dev/null; status=$?
check "directory exits 1" '[ $status -eq 1 ] && grep -q "Is a directory" "$work/stderr"'

"$ZRN_GEN" -o "$work/nofolder/x.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "unwritable output exits 1" '[ $status -eq 1 ] && grep -q "nofolder/x.bas" "$work/stderr"'

# A program with no design beside it holds code nothing can tell from
# generated code: it is replaced only with --force.
printf 'old\r\n' > "$work/kept.bas"; chmod 640 "$work/kept.bas"
"$ZRN_GEN" -o "$work/kept.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "-o refuses a program without its design" '[ $status -eq 1 ] && [ "$(cat "$work/kept.bas")" = $'"'"'old\r'"'"' ] && [ ! -e "$work/kept.zrn" ]'
check "the refusal says why" 'grep -q "no design file \"$work/kept.zrn\" beside it.*--force" "$work/stderr"'
"$ZRN_GEN" -o "$work/kept.bas" --force "$DATA/startup.zrn"; status=$?
check "--force replaces it" '[ $status -eq 0 ] && cmp -s <(without_date "$work/kept.bas") <(without_date "$DATA/startup.bas")'
# Saving over files that exist: their permissions stay, a link stays a link.
check "-o keeps the file's permissions" '[ "$(stat -c %a "$work/kept.bas")" = 640 ] && [ -s "$work/kept.bas" ]'
mkdir "$work/real"; ln -s real/linked.bas "$work/linked.bas"; ln -s real/linked.zrn "$work/linked.zrn"
"$ZRN_GEN" -o "$work/linked.bas" "$DATA/startup.zrn"
check "-o writes through links" '[ -L "$work/linked.bas" ] && [ -L "$work/linked.zrn" ] && cmp -s "$work/real/linked.zrn" "$DATA/startup.zrn"'

# A file the user may not write is refused before either file is written.
# Root may write anything, so root runs this part as nobody.
as_user=""
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv > /dev/null; then as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  else as_user="none"; fi
fi
if [ "$as_user" = none ]; then
  echo "skip -o refuses a read-only file (root without setpriv)"
else
  # That user may not enter the checkout or the build (a clone in a folder
  # only root may enter), so the program and its design are copied first.
  chmod 755 "$work"; mkdir -m 777 "$work/shared"; mkdir -m 755 "$work/public"
  cp "$ZRN_GEN" "$DATA/startup.zrn" "$work/public/"
  printf 'old code\r\n' > "$work/shared/ro.bas"; printf '0/0/0/0/0/0/\r\n7350/4245\r\nold/window/Arial/\r\n' > "$work/shared/ro.zrn"
  chmod 666 "$work/shared/ro.bas"; chmod 444 "$work/shared/ro.zrn"
  $as_user "$work/public/$(basename "$ZRN_GEN")" -o "$work/shared/ro.bas" "$work/public/startup.zrn" 2> "$work/stderr"
  status=$?
  check "-o refuses a read-only file" '[ $status -eq 1 ] && [ "$(cat "$work/stderr")" = "zrn-gen: could not save \"$work/shared/ro.zrn\": Permission denied" ]'
  check "-o refusal writes neither file" 'cmp -s "$work/shared/ro.bas" <(printf "old code\r\n") && cmp -s "$work/shared/ro.zrn" <(printf "0/0/0/0/0/0/\r\n7350/4245\r\nold/window/Arial/\r\n")'
fi

for usage in "" "--bogus $DATA/startup.zrn" "a.zrn b.zrn" "-o" "--design -o x.bas $DATA/startup.zrn" \
             "--force $DATA/startup.zrn"; do
  "$ZRN_GEN" $usage > /dev/null 2>&1; status=$?
  check "usage error '$usage' exits 2" '[ $status -eq 2 ]'
done
"$ZRN_GEN" --help > "$work/help"; status=$?
check "--help" '[ $status -eq 0 ] && grep -q -- "--design" "$work/help" && grep -q -- "-o OUT.bas" "$work/help"'

# Saving again keeps the code written into the program; where both changed
# a line before [loop] the design's version wins, and standard error says so.
cp "$DATA/fuller.zrn" "$work/form.zrn"
"$ZRN_GEN" -o "$work/form.bas" "$work/form.zrn"
sed -i -e 's/^'"'"'Place your code here\r$/notice "Hello"\r/' \
       -e 's/"Button1", \[button1.click\], UL, 40/"Go", [button1.click], UL, 40/' "$work/form.bas"
printf 'sub Greet\r\nend sub\r\n' >> "$work/form.bas"
sed 's#^button/1/600/#button/1/900/#' "$DATA/fuller.zrn" > "$work/moved.zrn"
"$ZRN_GEN" -o "$work/form.bas" "$work/moved.zrn" 2> "$work/stderr"; status=$?
check "merging exits 0" '[ $status -eq 0 ]'
check "the code written stays" '[ "$(grep -c "^notice \"Hello\"" "$work/form.bas")" = 5 ] && tail -2 "$work/form.bas" | grep -q "^end sub"'
check "the moved button is the design's" 'grep -q "\"Button1\", \[button1.click\], UL, 60, 40" "$work/form.bas"'
check "the conflict is reported" 'grep -q "Line 27: the designer'"'"'s version was kept" "$work/stderr" && grep -q "\"Go\", \[button1.click\]" "$work/stderr"'
printf 'x\0y\r\n' > "$work/form.bas"; cp "$work/form.bas" "$work/nul.bas"; cp "$work/form.zrn" "$work/before.zrn"
"$ZRN_GEN" -o "$work/form.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "a program that is no text is left alone" '[ $status -eq 1 ] && cmp -s "$work/form.bas" "$work/nul.bas" && cmp -s "$work/form.zrn" "$work/before.zrn" && grep -q "could not be merged" "$work/stderr"'

printf '\xff\xfe\x00garbage/\x01\r\n' > "$work/binary.zrn"
"$ZRN_GEN" "$work/binary.zrn" > /dev/null 2> "$work/stderr"; status=$?
check "malformed content is no design file" '[ $status -eq 1 ] && grep -q "is not a design file" "$work/stderr"'

# Importing a program: the design file on standard output or in -o's file,
# the report on standard error, the program never written.
"$ZRN_GEN" --import "$DATA/fuller.bas" > "$work/imported.zrn" 2> "$work/stderr"; status=$?
check "--import exits 0 with no report" '[ $status -eq 0 ] && [ ! -s "$work/stderr" ]'
"$ZRN_GEN" "$work/imported.zrn" > "$work/again.bas"
check "--import reads the generator's program back" 'cmp -s <(without_date "$work/again.bas") <(without_date "$DATA/fuller.bas")'
"$ZRN_GEN" --import "$DATA/fuller.bas" -o "$work/out-import.zrn" > "$work/stdout"; status=$?
check "--import -o writes the file" '[ $status -eq 0 ] && [ ! -s "$work/stdout" ] && cmp -s "$work/out-import.zrn" "$work/imported.zrn"'

printf '%s\r\n' 'nomainwin' 'WindowWidth = 200 : WindowHeight = 150' \
  'button #one.b, "One", [b], UL, 10, 10, 60, 25' 'open "First" for window as #one' \
  'textbox #Two.t, 10, 10, 100, 25' 'statictext #two.s, name$, 10, 40, 100, 20' \
  'open "Second" for dialog as #two' 'wait' > "$work/two.bas"
cp "$work/two.bas" "$work/two-before.bas"
"$ZRN_GEN" --import "$work/two.bas" > "$work/first.zrn" 2> "$work/stderr"
check "--import takes the first window" 'grep -q "^First/window/" "$work/first.zrn" && grep -q "^button/1/" "$work/first.zrn" && [ ! -s "$work/stderr" ]'
"$ZRN_GEN" --import "$work/two.bas" --window "#TWO" > "$work/second.zrn" 2> "$work/stderr"; status=$?
check "--window takes the window named" '[ $status -eq 0 ] && grep -q "^Second/dialog/" "$work/second.zrn" && grep -q "^textbox/1/" "$work/second.zrn"'
check "each note is a line of standard error" '[ "$(wc -l < "$work/stderr")" = 1 ] && grep -q "^zrn-gen: $work/two.bas: Line 6: statictext #two.s, name\$, 10, 40, 100, 20 -> " "$work/stderr"'
"$ZRN_GEN" --import "$work/two.bas" --window two > "$work/bare.zrn" 2> /dev/null
check "--window takes a handle without its #" 'cmp -s "$work/bare.zrn" "$work/second.zrn"'
"$ZRN_GEN" --import "$work/two.bas" --window "#three" > "$work/stdout" 2> "$work/stderr"; status=$?
check "--window with no such window exits 1" '[ $status -eq 1 ] && [ ! -s "$work/stdout" ] && [ "$(wc -l < "$work/stderr")" = 1 ]'
"$ZRN_GEN" --import "$work/two.bas" -o "$work/two.bas" 2> "$work/stderr"; status=$?
check "--import never writes over the program" '[ $status -eq 1 ] && cmp -s "$work/two.bas" "$work/two-before.bas" && grep -q "is the program being imported" "$work/stderr"'
check "--import leaves the program as it was" 'cmp -s "$work/two.bas" "$work/two-before.bas"'

printf 'input "Your name? "; n$\r\nprint "Hello "; n$\r\nend\r\n' > "$work/console.bas"
"$ZRN_GEN" --import "$work/console.bas" -o "$work/console.zrn" > "$work/stdout" 2> "$work/stderr"; status=$?
check "a program with no window exits 1 in one line" '[ $status -eq 1 ] && [ "$(wc -l < "$work/stderr")" = 1 ] && grep -q "^zrn-gen: $work/console.bas: ." "$work/stderr"'
check "a program with no window writes nothing" '[ ! -e "$work/console.zrn" ] && [ ! -s "$work/stdout" ]'
"$ZRN_GEN" --import "$work/missing.bas" 2> "$work/stderr"; status=$?
check "a missing program exits 1" '[ $status -eq 1 ] && [ "$(cat "$work/stderr")" = "zrn-gen: $work/missing.bas: No such file or directory" ]'

for usage in "--import" "--import $work/two.bas --design" "--import $work/two.bas -o x.zrn --force" \
             "--import $work/two.bas $DATA/startup.zrn" "--window #one $DATA/startup.zrn" \
             "--import $work/two.bas --window"; do
  "$ZRN_GEN" $usage > /dev/null 2>&1; status=$?
  check "usage error '$usage' exits 2" '[ $status -eq 2 ]'
done
check "--help tells of --import" '"$ZRN_GEN" --help | grep -q -- "--import PROGRAM.bas \[-o OUT.zrn\] \[--window"'

exit $fail
