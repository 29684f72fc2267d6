button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
button #v.b, "b", [b], UL, 1, 1, 9, 9
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
open "x" for window as #w
#w "cls"
