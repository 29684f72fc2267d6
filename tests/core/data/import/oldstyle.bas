' Old style: handles without extensions, unquoted items
'
WindowWidth = 320
WindowHeight = 240
button #graph, Exit, [exit], LR, 5, 5
button #graph, "Redraw", [redraw], UL, 5, 5
bmpbutton #graph.logo, "bmp\logo.bmp", [logo], UR, 5, 5
menu #graph, Commands, Redraw, [redraw], Exit, [exit]
open "Spiral für Anfänger" for graphics_nsb as #graph
print #graph, "trapclose [exit]"
print #graph, "down"
for index = 1 to 30
    print #graph, "go "; index
    print #graph, "turn 118"
next index
print #graph, "flush"
wait
[redraw] : goto [exit]
[logo] : wait
[exit]
close #graph
end
