'no controls, just a drawing window, and a text window
WindowWidth = 640: WindowHeight = 480
open "Sketch" for graphics_nsb as #g
print #g, "down; home; circle 50; flush"
open "Log" for text as #t
print #t, "started"
wait
