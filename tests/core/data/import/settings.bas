rem Two windows: the main one and a settings dialog
rem opened from its menu.
nomainwin
WindowWidth = 300 : WindowHeight = 200
menu #main, "&Options", "&Settings...", [settings]
texteditor #main.notes, 5, 5, 280, 140
open "Notes" for window as #main
#main "trapclose [quit]"
wait

[settings]
    WindowWidth = 260 : WindowHeight = 220
    groupbox    #opts.box,    "Start-up", 10, 10, 230, 90
    checkbox    #opts.open,   "Open last file", [none], [none], 20, 30, 200, 20
    radiobutton #opts.light,  "Light colours", [none], [none], 20, 52, 200, 20
    radiobutton #opts.dark,   "Dark colours",  [none], [none], 20, 74, 200, 20
    combobox    #opts.size,   sizes$(), [none], 10, 110, 120, 100
    button      #opts.ok,     "OK",     [optsOk],     UL, 40, 150, 80, 25
    button      #opts.cancel, "Cancel", [optsCancel], UL, 130, 150, 80, 25
    open "Settings" for dialog_modal as #opts
    #opts "font Tahoma 8"
    #opts.light "set"
    wait

[none] : wait
[optsOk]
[optsCancel]
    close #opts
    wait

[quit]
    close #main : end
