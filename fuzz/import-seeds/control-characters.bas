WindowWidth = 300 : WindowHeight = 200
button #w.b, "Evil" + chr$(13) + chr$(10) + "button/2/0/0/10/10/X", [b], UL, 10, 10
menu #w, "&File", "Open" + chr$(9), [open]
statictext #w.s, "Raw	tab", 5, 5, 50, 20
open "Tab" + chr$(9) + "bed" for window as #w
#w "font Arial 9"
wait
