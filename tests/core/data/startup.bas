'*********************************************************************************************
'**** Generated using LB Brolan v1.0 - DATE ****
'*********************************************************************************************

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
WindowWidth = 490 : WindowHeight = 283
UpperLeftX = INT((DisplayWidth-WindowWidth)/2)
UpperLeftY = INT((DisplayHeight-WindowHeight)/2)

[ControlSetup]

Open "Untitled" for window as #main
#main "trapclose [quit]"
#main "font MS Sans Serif"

[loop]
Wait

[quit]
close #main : END


