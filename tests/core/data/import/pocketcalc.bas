' Pocket calculator, typed in the loose style of old listings
nomainwin
WindowWidth = 236 : WindowHeight = 300
x0 = 12 : y0 = 60 : bw = 40 : bh = 30 : gap = 6
col2 = x0 + bw + gap : col3 = col2 + bw + gap : col4 = col3 + bw + gap
row2 = y0 + bh + gap

menu #calc, "&Edit",_        ' position=0
    "&Copy",[copy], _       ' position=1
    |, "E&xit",[quit]

textbox #calc.display, x0, 12, WindowWidth - 2 * x0 - 8, 26
button #calc.b7 "7", [digit], UL x0, y0, bw, bh
button #calc.b8 "8", [digit], UL col2, y0, bw, bh
button #calc.b9 "9", [digit], UL col3, y0, bw, bh
button #calc.div "/", [operator], UL col4, y0, bw, bh
button #calc.b4, "4", [digit], UL, x0, row2, _  ' the size follows
    bw, bh
if wideKeys then bw = 86
button #calc.clear, "C", [clear], LL, x0, 12, bw, bh
listbox #calc.tape, tape$(, [tape], col3, row2, 2 * bw + gap, 3 * bh
statictext #calc.memory "Memory: "; memory, x0, row2 + bh + gap, 100, 20
graphicbox #calc.led, col2, row2, bw, bh

open "Pocket Calc" for Dialog_Modal_NF as #calc
print #calc, "trapclose [quit]";
print #calc, "font courier_new 10";
#calc.led "down; fill darkgreen; flush";
#calc.led "when rightButtonUp [ledMenu]"
wait

[ledMenu]
    popupmenu "&Reset", [clear], "&Test", [test]
    wait

[digit] : wait
[operator] : wait
[clear] : wait
[tape] : wait
[copy] : wait
[test] : wait
[quit]
    close #calc : end
