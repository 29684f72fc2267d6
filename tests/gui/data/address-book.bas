'Address book - keeps names and phone numbers
'written for the club, 2009

    nomainwin
    dim names$(100)

    WindowWidth = 420 : WindowHeight = 300
    UpperLeftX = int((DisplayWidth - WindowWidth) / 2)
    BackgroundColor$ = "buttonface"
    title$ = "Address Book"

    statictext #book.lblName, "Name:", 12, 14, 60, 20
    textbox #book.txtName, 80, 10, 200, 24
    statictext #book.lblPhone, "Téléphone:", 12, 44, 64, 20
    textbox #book.txtPhone, 80, 40, 200, 24
    listbox #book.lstNames, names$(), [pick], 12, 80, 268, 150
    button #book.btnAdd, "&Add", [add], UL, 300, 10, 100, 26
    button #book.btnDelete, "Delete", [delete], UL, 300, 42, 100, 26
    button #book.btnQuit, "Quit", [quit], LR, 110, 40
    stylebits #book.lstNames, _LBS_SORT, 0, 0, 0
    menu #book, "&File", "&Save", [save], |, "E&xit", [quit]

    open title$ for window as #book
    print #book, "trapclose [quit]"
    print #book.txtName, "!setfocus"
    wait

[add]
    #book.txtName "!contents? n$"
    wait

[quit]
    close #book
    end
