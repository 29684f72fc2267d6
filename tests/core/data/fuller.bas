'*********************************************************************************************
'**** Generated using LB Brolan v1.0 - DATE ****
'*********************************************************************************************

DIM listbox1$(10)
listbox1$(1) = "First Item"
listbox1$(2) = "Second Item"

[InitColors]
'Use default colors when possible,
'Use these color statements only if necessary.
'ForegroundColor$ = "Black"
'BackgroundColor$ = "Buttonface"
'TexteditorColor$ = "White"
'TextboxColor$ = "White"
'ComboboxColor$ = "White"
'ListboxColor$ = "White"

[WindowSetup]
NOMAINWIN
WindowWidth = 490 : WindowHeight = 306
UpperLeftX = INT((DisplayWidth-WindowWidth)/2)
UpperLeftY = INT((DisplayHeight-WindowHeight)/2)

[ControlSetup]
Menu #main, "File", "New", [Newclick],  | , "Exit", [Exitclick]
button  #main.button1, "Button1", [button1.click], UL, 40, 40, 113, 33
listbox  #main.listbox1, listbox1$(), [listbox1.click], 40, 90, 97, 57

Open "Untitled" for window as #main
#main "trapclose [quit]"
#main "when rightButtonUp [popupMenu]"
#main.listbox1 "selectindex 1"

#main "font MS Sans Serif"

[loop]
Wait

[quit]
close #main : END

[Newclick]
'Place your code here
Wait

[Exitclick]
'Place your code here
Wait

[Cutclick]
'Place your code here
Wait

[Pasteclick]
'Place your code here
Wait

[popupMenu]
popupMenu "Cut", [Cutclick], "Paste", [Pasteclick]
Wait


[button1.click]
'Place your code here
Wait

[listbox1.click]
#main.listbox1 "selection? selected$"
Wait


