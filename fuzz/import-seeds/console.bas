' times table, runs in the main window
input "Which table? "; n
for i = 1 to 12
    print i; " x "; n; " = "; i * n
next i
end
