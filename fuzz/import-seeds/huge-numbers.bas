WindowWidth = 1e308 : WindowHeight = 2147483647
button #w.b, "OK", [ok], UL, 1e308, -1e308, 99999, 2147483648
open "Huge" for window as #w
wait
