REM Unit converter with a settings dialog
NoMainWin
WindowWidth=300:WindowHeight=200
ForegroundColor$="darkblue"
Textbox#conv.inch,20,20,100,25
STATICTEXT #conv.s1,"inches =",130,24,60,20
textbox #conv.cm, 20, 60, 100, 25
Button #conv.go,"Convert",[convert],UL,20,100,_
       100,28
button #conv.opt, "Options...", [options], UL, 140, 100, 100, 28
checkbox #conv.round, "Round", [roundOn], [roundOff], 20, 140, 80, 20
stylebits #conv.cm, _ES_RIGHT, 0, 0, 0
open "Converter" for dialog as #conv : print #conv, "trapclose [quit]"
print #conv, "font arial 10"
wait

[convert] #conv.inch "!contents? v$"
    #conv.cm str$(val(v$) * 2.54) : wait

[roundOn]
[roundOff]
wait

[options]
    WindowWidth = 220 : WindowHeight = 150
    combobox #opt.units, units$(), [units], 10, 10, 180, 100
    bmpbutton #opt.ok, "bmp\okbtn.bmp", [optClose], UL, 10, 70
    graphicbox #opt.preview, 100, 70, 90, 40
    open "Options" for dialog_modal as #opt
    #opt "trapclose [optClose]"
    #opt.preview "down; fill yellow; flush"
    wait

[optClose] close #opt : wait

[quit] close #conv : end
