' Address book - keeps names and phone numbers in a text file
' written for my club, 2009
nomainwin
dim names$(200), phones$(200)
count = 0

    WindowWidth = 420 : WindowHeight = 330
    UpperLeftX=int((DisplayWidth-WindowWidth)/2)
    UpperLeftY=int((DisplayHeight-WindowHeight)/2)
    BackgroundColor$ = "buttonface"
    TextboxColor$ = "white"

    menu #book, "&File", "&Open...", [openFile], "&Save", [saveFile], |, "E&xit", [quit]
    menu #book, "&Help", "About", [about]

    statictext #book.lname, "Name:", 10, 12, 60, 20
    textbox #book.name, 80, 10, 200, 24
    statictext #book.lphone, "Phone:", 10, 42, 60, 20
    textbox #book.phone, 80, 40, 200, 24
    listbox #book.list, names$(), [pick], 10, 75, 270, 180
    button #book.add, "Add", [add], UL, 300, 10, 90, 26
    button #book.del, "Delete", [delete], UL, 300, 42, 90, 26
    button #book.close, "Close", [quit], LR, 20, 20, 90, 26
    groupbox #book.frame, "Sort by", 300, 80, 100, 80
    radiobutton #book.byname, "Name", [sortName], [nothing], 310, 100, 80, 20
    radiobutton #book.byphone, "Phone", [sortPhone], [nothing], 310, 125, 80, 20

    open "Address Book" for window as #book
    #book "trapclose [quit]"
    #book "font ms_sans_serif 8"
    #book.byname "set"
    gosub [load]
    wait

[add]
    #book.name "!contents? n$"
    #book.phone "!contents? p$"
    if n$ = "" then notice "Please type a name" : wait
    count = count + 1
    names$(count) = n$ : phones$(count) = p$
    #book.list "reload"
    wait

[pick]
    #book.list "selectionindex? i"
    if i > 0 then #book.phone phones$(i)
    wait

[delete]
[sortName]
[sortPhone]
[nothing]
[openFile]
[saveFile]
    wait

[about]
    notice "Address Book" + chr$(13) + "by the club secretary"
    wait

[load]
    if fileExists("book.txt") = 0 then return
    open "book.txt" for input as #f
    while eof(#f) = 0 and count < 200
        count = count + 1
        line input #f, names$(count)
        line input #f, phones$(count)
    wend
    close #f
    #book.list "reload"
    return

[quit]
    close #book
    end

function fileExists(f$)
    files DefaultDir$, f$, info$()
    fileExists = val(info$(0, 0))
end function
