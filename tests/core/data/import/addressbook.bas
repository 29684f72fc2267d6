'==============================================
' Address book  -  keeps names and phone numbers
' written for Liberty BASIC 4.04
'==============================================
    nomainwin
    dim names$(100), phones$(100)
    global count
    gosub [loadBook]

    WindowWidth = 420
    WindowHeight = 330
    UpperLeftX = int((DisplayWidth - WindowWidth) / 2)
    UpperLeftY = int((DisplayHeight - WindowHeight) / 2)
    BackgroundColor$ = "buttonface"
    ForegroundColor$ = "black"
    TextboxColor$ = "white"
    ListboxColor$ = "white"

    menu #book, "&File", "&New entry", [newEntry], "&Save", [saveBook], |, "E&xit", [quit]
    menu #book, "&Help", "&About...", [about]

    statictext #book.lblName,  "Name:",   10, 12, 60, 20
    textbox    #book.name,               75, 10, 200, 24
    statictext #book.lblPhone, "Phone:",  10, 42, 60, 20
    textbox    #book.phone,              75, 40, 200, 24
    listbox    #book.list, names$(), [pick], 10, 75, 265, 170
    button     #book.add,  "&Add",    [add],    UL, 290, 10, 100, 26
    button     #book.del,  "&Delete", [delete], UL, 290, 42, 100, 26
    button     #book.close, "Close",  [quit],   LR, 20, 20, 100, 26
    stylebits  #book.list, _LBS_SORT, 0, 0, 0

    open "Address book" for window as #book
    #book "trapclose [quit]"
    #book "font ms_sans_serif 9"
    #book.name "!setfocus"
    wait

[add]
    #book.name "!contents? name$"
    #book.phone "!contents? phone$"
    if name$ = "" then wait
    count = count + 1
    names$(count) = name$ : phones$(count) = phone$
    #book.list "reload"
    wait

[delete]
    #book.list "selectionindex? i"
    if i = 0 then notice "Select a name first" : wait
    for j = i to count - 1
        names$(j) = names$(j + 1) : phones$(j) = phones$(j + 1)
    next j
    count = count - 1
    #book.list "reload"
    wait

[pick]
    #book.list "selectionindex? i"
    #book.name names$(i)
    #book.phone phones$(i)
    wait

[newEntry]
    #book.name "" : #book.phone ""
    wait

[saveBook]
    open "book.txt" for output as #f
    for i = 1 to count : print #f, names$(i); ","; phones$(i) : next i
    close #f
    wait

[about]
    notice "Address book" + chr$(13) + "A small example"
    wait

[loadBook]
    count = 0
    if fileExists("book.txt") = 0 then return
    open "book.txt" for input as #f
    while eof(#f) = 0
        count = count + 1
        input #f, names$(count), phones$(count)
    wend
    close #f
    return

[quit]
    close #book
    end
