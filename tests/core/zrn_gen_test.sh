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

# A generated program with no design beside it holds code nothing can tell
# from generated code: it is replaced only with --force.
banner_line="'**** Generated using LB Brolan v1.0 - 12/1/2026 9:00:00 ****"
printf '%s\r\nold\r\n' "$banner_line" > "$work/kept.bas"; chmod 640 "$work/kept.bas"
cp "$work/kept.bas" "$work/kept-before.bas"
"$ZRN_GEN" -o "$work/kept.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "-o refuses a program without its design" '[ $status -eq 1 ] && cmp -s "$work/kept.bas" "$work/kept-before.bas" && [ ! -e "$work/kept.zrn" ]'
check "the refusal says why" 'grep -q "no design file \"$work/kept.zrn\" beside it.*--force" "$work/stderr"'
"$ZRN_GEN" -o "$work/kept.bas" --force "$DATA/startup.zrn"; status=$?
check "--force replaces it" '[ $status -eq 0 ] && cmp -s <(without_date "$work/kept.bas") <(without_date "$DATA/startup.bas")'
# Saving over files that exist: their permissions stay, a link stays a link.
check "-o keeps the file's permissions" '[ "$(stat -c %a "$work/kept.bas")" = 640 ] && [ -s "$work/kept.bas" ]'
mkdir "$work/real"; ln -s real/linked.bas "$work/linked.bas"; ln -s real/linked.zrn "$work/linked.zrn"
"$ZRN_GEN" -o "$work/linked.bas" "$DATA/startup.zrn"
check "-o writes through links" '[ -L "$work/linked.bas" ] && [ -L "$work/linked.zrn" ] && cmp -s "$work/real/linked.zrn" "$DATA/startup.zrn"'

# A program without the designer's banner was written by hand: -o never
# writes over it, with or without a design file beside it, --force or not.
printf "' Notes\r\nnomainwin\r\nopen \"Notes\" for window as #n\r\nwait\r\n" > "$work/notes.bas"
cp "$work/notes.bas" "$work/notes-before.bas"
for force in "" "--force"; do
  "$ZRN_GEN" -o "$work/notes.bas" $force "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
  check "-o ${force:+$force }refuses a hand-written program" '[ $status -eq 1 ] && cmp -s "$work/notes.bas" "$work/notes-before.bas" && [ ! -e "$work/notes.zrn" ]'
  check "-o ${force:+$force }names the hand-written program" 'grep -q "^zrn-gen: \"$work/notes.bas\" is a program the designer did not write" "$work/stderr"'
done
"$ZRN_GEN" --import "$work/notes.bas" -o "$work/notes.zrn" 2> /dev/null
cp "$work/notes.zrn" "$work/notes-before.zrn"
"$ZRN_GEN" -o "$work/notes.bas" "$work/notes.zrn" 2> "$work/stderr"; status=$?
check "-o refuses a hand-written program with its imported design beside it" \
  '[ $status -eq 1 ] && cmp -s "$work/notes.bas" "$work/notes-before.bas" && cmp -s "$work/notes.zrn" "$work/notes-before.zrn" && grep -q "did not write" "$work/stderr"'
"$ZRN_GEN" -o "$work/notes-form.bas" "$work/notes.zrn"; status=$?
check "-o under another name writes the design's program" '[ $status -eq 0 ] && grep -q "^Open \"Notes\" for window as #n" "$work/notes-form.bas"'

# An empty program beside its design is written as if missing.
cp "$DATA/startup.zrn" "$work/empty.zrn"; : > "$work/empty.bas"
"$ZRN_GEN" -o "$work/empty.bas" "$work/empty.zrn" 2> "$work/stderr"; status=$?
check "-o regenerates an empty program" '[ $status -eq 0 ] && cmp -s <(without_date "$work/empty.bas") <(without_date "$DATA/startup.bas")'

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
  "$ZRN_GEN" "$DATA/startup.zrn" > "$work/shared/ro.bas"; cp "$DATA/startup.zrn" "$work/shared/ro.zrn"
  cp "$work/shared/ro.bas" "$work/ro-before.bas"; cp "$work/shared/ro.zrn" "$work/ro-before.zrn"
  chmod 666 "$work/shared/ro.bas"; chmod 444 "$work/shared/ro.zrn"
  $as_user "$work/public/$(basename "$ZRN_GEN")" -o "$work/shared/ro.bas" "$work/public/startup.zrn" 2> "$work/stderr"
  status=$?
  check "-o refuses a read-only file" '[ $status -eq 1 ] && [ "$(cat "$work/stderr")" = "zrn-gen: could not save \"$work/shared/ro.zrn\": Permission denied" ]'
  check "-o refusal writes neither file" 'cmp -s "$work/shared/ro.bas" "$work/ro-before.bas" && cmp -s "$work/shared/ro.zrn" "$work/ro-before.zrn"'
fi

# A link that another user planted in a folder everyone may write to (as
# /tmp) is not followed, as the kernel's fs.protected_symlinks would not:
# else it could make the save replace any file of the user's.
if [ -z "$as_user" ] || [ "$as_user" = none ]; then
  echo "skip -o refuses another user's link in a shared folder (needs root and setpriv)"
else
  mkdir -m 1777 "$work/sticky"; mkdir -m 755 "$work/home"
  printf 'mine\r\n' > "$work/home/profile"; chown -R 65534:65534 "$work/home"
  ln -s "$work/home/profile" "$work/sticky/proj.zrn"; chown -h 12345:12345 "$work/sticky/proj.zrn"
  $as_user "$work/public/$(basename "$ZRN_GEN")" -o "$work/sticky/proj.bas" "$work/public/startup.zrn" 2> "$work/stderr"
  status=$?
  check "-o refuses another user's link in a shared folder" '[ $status -eq 1 ] && [ "$(cat "$work/stderr")" = "zrn-gen: could not save \"$work/sticky/proj.zrn\": the symbolic link \"$work/sticky/proj.zrn\" belongs to another user, in a folder that everyone may write to (\"$work/sticky\"), so it is not followed" ]'
  check "the linked file and the folder stay as they were" '[ "$(cat "$work/home/profile")" = $'"'"'mine\r'"'"' ] && [ -L "$work/sticky/proj.zrn" ] && [ ! -e "$work/sticky/proj.bas" ]'
  chown -h 65534:65534 "$work/sticky/proj.zrn"
  $as_user "$work/public/$(basename "$ZRN_GEN")" -o "$work/sticky/proj.bas" "$work/public/startup.zrn"; status=$?
  check "-o follows the user's own link there" '[ $status -eq 0 ] && cmp -s "$work/home/profile" "$DATA/startup.zrn"'
fi

# What is no ordinary file, or is larger than 16 MB, is refused before it is
# read: nothing waits for a pipe or reads /dev/zero without end. (timeout
# stops a run that would hang.)
not_ordinary="it is not an ordinary file (a device, a pipe or a socket)"
mkfifo "$work/fifo.zrn" "$work/fifo.bas"
ln -s /dev/zero "$work/zero.zrn"; ln -s /dev/zero "$work/zero.bas"
truncate -s 17M "$work/huge.zrn" "$work/huge.bas"
too_large="it holds 17 MB, more than any design file or program (16 MB at most)"
for read in "fifo.zrn:$not_ordinary" "zero.zrn:$not_ordinary" "huge.zrn:$too_large"; do
  file=${read%%:*}; why=${read#*:}
  timeout 5 "$ZRN_GEN" "$work/$file" > "$work/stdout" 2> "$work/stderr"; status=$?
  check "reading $file is refused at once" '[ $status -eq 1 ] && [ ! -s "$work/stdout" ] && [ "$(cat "$work/stderr")" = "zrn-gen: $work/$file: $why" ]'
done
for read in "fifo.bas:$not_ordinary" "zero.bas:$not_ordinary" "huge.bas:$too_large"; do
  file=${read%%:*}; why=${read#*:}
  timeout 5 "$ZRN_GEN" --import "$work/$file" > "$work/stdout" 2> "$work/stderr"; status=$?
  check "--import of $file is refused at once" '[ $status -eq 1 ] && [ ! -s "$work/stdout" ] && [ "$(cat "$work/stderr")" = "zrn-gen: $work/$file: $why" ]'
done

# Saving refuses a target that is no ordinary file, or a link to one:
# nothing hangs and nothing is replaced.
timeout 5 "$ZRN_GEN" -o "$work/fifo.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "-o refuses a pipe" '[ $status -eq 1 ] && [ -p "$work/fifo.bas" ] && grep -q "^zrn-gen: could not save \"$work/fifo.bas\": .*$not_ordinary" "$work/stderr"'
mkfifo "$work/held"; ln -s held "$work/piped.zrn"
timeout 5 "$ZRN_GEN" -o "$work/piped.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
check "-o refuses a link to a pipe and writes neither file" '[ $status -eq 1 ] && [ -p "$work/held" ] && [ ! -e "$work/piped.bas" ] && [ "$(cat "$work/stderr")" = "zrn-gen: could not save \"$work/piped.zrn\": $not_ordinary" ]'
# A device of the test's own (only root may make one), never the system's.
if mknod "$work/device" c 1 3 2> /dev/null; then
  ln -s device "$work/device.zrn"
  timeout 5 "$ZRN_GEN" -o "$work/device.bas" "$DATA/startup.zrn" 2> "$work/stderr"; status=$?
  check "-o refuses a link to a device" '[ $status -eq 1 ] && [ -c "$work/device" ] && [ ! -e "$work/device.bas" ] && [ "$(cat "$work/stderr")" = "zrn-gen: could not save \"$work/device.zrn\": $not_ordinary" ]'
else
  echo "skip -o refuses a link to a device (mknod not allowed)"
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
check "the line the design won over stays as a comment" \
  'sed -n 27,28p "$work/form.bas" | tr -d "\r" | diff - <(printf "%s\n" "'"'"'ZRN kept: button  #main.button1, \"Go\", [button1.click], UL, 40, 40, 113, 33" "button  #main.button1, \"Button1\", [button1.click], UL, 60, 40, 113, 33") > /dev/null'
check "and the report says so" 'grep -q "as comments that begin with \"'"'"'ZRN kept: \"" "$work/stderr"'

# A merge that would branch to a label it no longer defines is refused, and
# both files stay as they were.
cp "$DATA/fuller.zrn" "$work/labels.zrn"
"$ZRN_GEN" -o "$work/labels.bas" "$work/labels.zrn"
sed -i 's/^\[button1.click\]\r$/&\ngosub [Cutclick]\r/' "$work/labels.bas"
cp "$work/labels.bas" "$work/labels-before.bas"; cp "$work/labels.zrn" "$work/labels-before.zrn"
grep -v "^popupMenu/" "$DATA/fuller.zrn" > "$work/nopopup.zrn"
"$ZRN_GEN" -o "$work/labels.bas" "$work/nopopup.zrn" 2> "$work/stderr"; status=$?
check "a merge that would break a label is refused" \
  '[ $status -eq 1 ] && cmp -s "$work/labels.bas" "$work/labels-before.bas" && cmp -s "$work/labels.zrn" "$work/labels-before.zrn" && grep -q "would branch to \[Cutclick\], which it does not define" "$work/stderr"'

printf '%s\r\nx\0y\r\n' "$banner_line" > "$work/form.bas"; cp "$work/form.bas" "$work/nul.bas"; cp "$work/form.zrn" "$work/before.zrn"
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
