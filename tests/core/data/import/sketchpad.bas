' Sketch pad: draw with the mouse, right button for the tools
NoMainWin
WindowWidth=DisplayWidth-224:WindowHeight=DisplayHeight-168

Menu #pad,&File,&Clear,[clear],&Print,[print],|,E&xit,[quit]
Menu #pad,&Pen,&Black,[black],&Red,[red],&Blue,[blue]

GraphicBox #pad.canvas,5,5,WindowWidth-30,WindowHeight-80
StaticText #pad.status,"Ready",5,WindowHeight-70,300,20
ButTon #pad.undo,"Undo",[undo],LR,10,10

Open "Sketch pad" For Window_NF As #pad
Print #pad,"trapclose [quit]"
Print #pad.canvas,"down; fill white; flush"
Print #pad.canvas,"when leftButtonMove [draw]"
Print #pad,"when rightButtonUp [tools]"
Print #pad,"font Arial 10"
Wait

[tools]
    PopupMenu "&Thin pen",[thin],"T&hick pen",[thick],|,"&Clear",[clear]
    Wait

[draw]
    #pad.canvas "set "; MouseX; " "; MouseY
    Wait

[thin]  : #pad.canvas "size 1" : Wait
[thick] : #pad.canvas "size 4" : Wait
[black] : #pad.canvas "color black" : Wait
[red]   : #pad.canvas "color red" : Wait
[blue]  : #pad.canvas "color blue" : Wait
[clear] : #pad.canvas "cls; fill white; flush" : Wait
[print] : #pad.canvas "print" : Wait
[undo]  : #pad.canvas "delsegment" : Wait

[quit]
    Close #pad
    End
