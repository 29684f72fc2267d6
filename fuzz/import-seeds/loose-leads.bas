' Sales leads: a list, a canvas with its own popup menu, numbers in variables
    nomainwin
    WindowWidth = 420 : WindowHeight = 330
    margin = 15 : listW = 160
    global chosen
    dim leadNames$(50)

    listbox #main.leads, leadNames$(, [pick], margin, 41, listW, 200
    combobox #main.kind, kinds$(, [kind], margin, 10, listW, 100
    graphicbox #main.canvas, margin + listW + 10, 10, _  ' the chart
        WindowWidth - listW - 3 * margin - 18, 230
    button #main.add "&Add", [add], UL margin, 255, 75, 25
    button #main.quit, "Quit", [quit], LR 15, 15
    statictext #main.count "Leads: "; count, 100, 260, 120, 20
    if wide then listW = 200
    textbox #main.note, margin, 285, listW, 22

    menu #main, "&File",_        ' position=0
        "&Open...",[open], _    ' position=1
        |, "E&xit",[quit]

    open "Sales leads" for graphics_nsb_nf as #main
    print #main, "trapclose [quit]";
    print #main, "font ms_sans_serif 9";
    print #main.canvas, "down; fill "; "white";
    #main.canvas "when rightButtonUp [chartMenu]"
    wait

[chartMenu]
    popupmenu "&Bars", [bars], "&Lines", [lines]
    wait

[pick] : wait
[kind] : wait
[add] : wait
[open] : wait
[bars] : wait
[lines] : wait
[quit] : close #main : end
