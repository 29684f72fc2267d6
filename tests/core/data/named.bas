'*********************************************************************************************
'**** Generated using LB Brolan v1.0 - DATE ****
'*********************************************************************************************

DIM leads$(10)
leads$(1) = "First Item"
leads$(2) = "Second Item"

DIM Picks2$(10)
Picks2$(1) = "First Item"
Picks2$(2) = "Second Item"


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
Menu #calc, "File", "New", [Newclick],  | , "Exit", [Exitclick]
button  #calc.ok, "Button1", [ok.click], UL, 40, 40, 113, 33
listbox  #calc.leads, leads$(), [leads.click], 40, 90, 97, 57
graphicbox  #calc.canvas, 160, 40, 120, 90
checkbox  #calc.checkbox1, "Loud", [checkbox1.click], [checkbox1.reset], 160, 137, 100, 20
combobox  #calc.Picks2, Picks2$(), [Picks2.click], 160, 163, 100, 21
button  #calc.button2, "Cancel", [button2.click], UL, 293, 40, 75, 25

Open "Untitled" for window as #calc
#calc "trapclose [quit]"
#calc "when rightButtonUp [popupMenu]"
#calc.canvas "down; fill White; flush"
#calc.canvas "setfocus; when mouseMove [canvas.MouseMove]"

#calc.leads "selectindex 1"

#calc.Picks2 "selectindex 1"

#calc "font MS Sans Serif"

[loop]
Wait

[quit]
close #calc : END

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


[ok.click]
'Place your code here
Wait

[leads.click]
#calc.leads "selection? selected$"
Wait

[canvas.MouseMove]
'MouseX and MouseY contain mouse coordinates
Wait

[checkbox1.click]
#calc.checkbox1 "value? result$"
Wait

[checkbox1.reset]
'Place your code here
Wait

[Picks2.click]
#calc.Picks2 "selection? selected$"
Wait

[button2.click]
'Place your code here
Wait


