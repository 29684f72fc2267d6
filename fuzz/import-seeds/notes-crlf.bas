nomainwin
WindowWidth = 360 : WindowHeight = 260
menu #w, "Edit", "Cut", [cut], "Paste", [paste]
texteditor #w.te, 5, 5, 340, 180
button #w.b1, "OK", [ok], LL, 10, 10
open "Notes" for window_nf as #w
#w "trapclose [quit]; when rightButtonUp [pop]"
wait
[pop]
popupmenu "&Copy", [copy], |, "Select all", [all]
wait
[cut]
[paste]
[copy]
[all]
[ok]
wait
[quit]
close #w : end
