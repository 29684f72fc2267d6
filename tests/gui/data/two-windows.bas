    nomainwin
    WindowWidth = 300: WindowHeight = 200
    button #main.go, "Settings...", [settings], UL, 20, 20, 120, 30
    open "Main" for window as #main
    wait

[settings]
    WindowWidth = 260: WindowHeight = 180
    checkbox #opts.sound, "Sound", [on], [off], 20, 20, 150, 25
    button #opts.ok, "OK", [closeOpts], UL, 150, 110, 80, 26
    open "Settings" for dialog_modal as #opts
    wait
