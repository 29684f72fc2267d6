// Importing 100 KB of Liberty BASIC program: a hand-written one, mostly
// handler code round one window of some sixty controls, and one that is
// mostly control statements. Both are written loosely, as real programs are:
// mixed letter case, continuations, several statements on a line, comments.

#include <benchmark/benchmark.h>

#include <string>

#include "programimport/ProgramImport.h"

namespace {

constexpr size_t kProgramBytes = 100 * 1024;

std::string n(int value) { return std::to_string(value); }

std::string windowSetUp() {
    return "' Stock keeper - the shop's stock list, orders and suppliers\r\n"
           "' keep this file in the same folder as stock.dat\r\n"
           "NoMainWin\r\n"
           "dim items$(500), counts(500), prices(500), suppliers$(50), units$(5)\r\n"
           "units$(1) = \"pieces\" : units$(2) = \"boxes\" : units$(3) = \"kg\"\r\n"
           "BackgroundColor$ = \"Buttonface\" : ForegroundColor$ = \"Darkblue\"\r\n"
           "TextboxColor$ = \"White\"\r\nListboxColor$ = \"White\"\r\n"
           "WindowWidth = 780 : WindowHeight = 560\r\n"
           "UpperLeftX = int((DisplayWidth - WindowWidth) / 2)\r\n"
           "UpperLeftY = int((DisplayHeight - WindowHeight) / 2)\r\n\r\n"
           "menu #stock, \"&File\", \"&New list\", [newList], \"&Open...\", [openList], \"&Save\", "
           "[saveList], |, \"E&xit\", [quit]\r\n"
           "Menu #stock, \"&Edit\", \"Add item\", [addItem], \"Remove item\", [removeItem], |, _\r\n"
           "     \"Find...\", [find]\r\n"
           "MENU #stock, \"&Reports\", \"Low stock\", [lowStock], \"Order list\", [orderList]\r\n"
           "menu #stock, \"&Help\", \"About\", [about]\r\n";
}

// One row of the stock form: a label, a box, a button and a check box.
std::string formRow(int row) {
    const std::string r = n(row);
    const std::string top = n(10 + row * 30);
    return "statictext #stock.label" + r + ", \"Item " + r + ":\", 10, " + top + ", 70, 20\r\n" +
           "TextBox #stock.item" + r + ", 85, " + top + ", 160, 24 ' name of the item\r\n" + "button #stock.order" + r +
           ", \"Order\", [order" + r + "], UL, 255, " + top + ", 70, 24 : checkbox #stock.urgent" + r +
           ", \"Urgent\", [urgent" + r + "], [notUrgent" + r + "], 335, " + n(12 + row * 30) + ", 70, 20\r\n";
}

std::string restOfWindow() {
    return "listbox #stock.list, items$(), [pickItem], 420, 10, 340, 300\r\n"
           "combobox #stock.units, units$(), [pickUnit], 420, 320, 120, 100\r\n"
           "groupbox #stock.sortBox, \"Sort by\", 560, 315, 200, 90\r\n"
           "radiobutton #stock.byName, \"Name\", [sortByName], [nothing], 575, 340, 80, 20\r\n"
           "radiobutton #stock.byCount, \"Count\", [sortByCount], [nothing], 575, 370, 80, 20\r\n"
           "texteditor #stock.notes, 420, 420, 340, 70\r\n"
           "graphicbox #stock.chart, 10, 430, 395, 60\r\n"
           "bmpbutton #stock.print, \"bmp\\print.bmp\", [printList], LR, 10, 10\r\n"
           "stylebits #stock.notes, _ES_READONLY, 0, 0, 0\r\n\r\n"
           "open \"Stock keeper\" for window as #stock\r\n"
           "#stock \"trapclose [quit]\" : #stock \"font arial 9\"\r\n"
           "#stock \"when rightButtonUp [listMenu]\"\r\n"
           "#stock.chart \"down; fill White; flush\"\r\n"
           "gosub [loadStock]\r\nwait\r\n\r\n"
           "[listMenu]\r\npopupmenu \"Add item\", [addItem], \"Remove item\", [removeItem], |, _\r\n"
           "    \"Find...\", [find]\r\nwait\r\n\r\n";
}

// The handlers of one row, and a routine of ordinary code.
std::string handlers(int row) {
    const std::string r = n(row);
    return "[order" + r +
           "]\r\n"
           "    #stock.item" +
           r +
           " \"!contents? name$\"\r\n"
           "    name$ = trim$(name$)\r\n"
           "    if name$ = \"\" then notice \"Type the item's name first\" : wait\r\n"
           "    for i = 1 to count\r\n"
           "        if lower$(items$(i)) = lower$(name$) then found = i : exit for\r\n"
           "    next i\r\n"
           "    REM ask the supplier for twice what is missing\r\n"
           "    wanted = max(0, 2 * (minimum - counts(found)))\r\n"
           "    call writeOrder" +
           r +
           " name$, wanted, prices(found) * wanted\r\n"
           "    wait\r\n\r\n"
           "[urgent" +
           r + "] urgent(" + r +
           ") = 1 : wait\r\n"
           "[notUrgent" +
           r + "] urgent(" + r +
           ") = 0 : wait\r\n\r\n"
           "sub writeOrder" +
           r +
           " item$, amount, total\r\n"
           "    open \"orders.txt\" for append as #orders\r\n"
           "    print #orders, date$(); \",\"; item$; \",\"; amount; \",\"; using(\"####.##\", total)\r\n"
           "    close #orders\r\n"
           "    ' the chart shows how full the shelf is\r\n"
           "    #stock.chart \"cls; color darkblue; backcolor lightgray\"\r\n"
           "    #stock.chart \"place 5 20; boxfilled \"; int(amount / 10) + 5; \" 40; flush\"\r\n"
           "end sub\r\n\r\n";
}

std::string ending() {
    return "[loadStock]\r\n"
           "    if fileExists(DefaultDir$, \"stock.dat\") = 0 then return\r\n"
           "    open \"stock.dat\" for input as #f\r\n"
           "    while eof(#f) = 0 and count < 500\r\n"
           "        count = count + 1 : input #f, items$(count), counts(count), prices(count)\r\n"
           "    wend\r\n    close #f : #stock.list \"reload\"\r\n    return\r\n\r\n"
           "[quit]\r\n    close #stock : end\r\n\r\n"
           "function fileExists(path$, name$)\r\n"
           "    files path$, name$, info$()\r\n    fileExists = val(info$(0, 0))\r\n"
           "end function\r\n";
}

std::string handWrittenProgram() {
    std::string program = windowSetUp();
    for (int row = 0; row < 14; ++row) program += formRow(row);
    program += restOfWindow();
    for (int row = 0; program.size() < kProgramBytes; ++row) program += handlers(row);
    return program + ending();
}

// A window crowded with controls, every kind in turn, at most 255 of one kind.
std::string controlHeavyProgram() {
    static const char* const kStatements[] = {
        "graphicbox #w.g{}, {x}, {y}, 100, 60",
        "statictext #w.s{}, \"Label {}\", {x}, {y}, 80, 20",
        "textbox #w.t{}, {x}, {y}, 100, 24",
        "groupbox #w.f{}, \"Group {}\", {x}, {y}, 150, 90",
        "button #w.b{}, \"Button {}\", [b{}], UL, {x}, {y}, 80, 25",
        "checkbox #w.c{}, \"Check {}\", [c{}], [c{}off], {x}, {y}, 90, 20",
        "radiobutton #w.r{}, \"Option {}\", [r{}], [r{}off], {x}, {y}, 90, 20",
        "combobox #w.cb{}, list$(), [cb{}], {x}, {y}, 100, 120",
        "listbox #w.l{}, list$(), [l{}], {x}, {y}, 100, 80",
        "texteditor #w.te{}, {x}, {y}, 150, 90",
        "bmpbutton #w.bb{}, \"bmp\\btn{}.bmp\", [bb{}], UL, {x}, {y}",
    };
    std::string program = "nomainwin\r\ndim list$(20)\r\nWindowWidth = 1000 : WindowHeight = 700\r\n";
    int count = 0;
    while (program.size() < kProgramBytes) {
        const int number = count / 11 + 1;
        std::string statement = kStatements[count % 11];
        for (size_t at; (at = statement.find("{}")) != std::string::npos;) statement.replace(at, 2, n(number));
        statement.replace(statement.find("{x}"), 3, n(count * 7 % 900));
        statement.replace(statement.find("{y}"), 3, n(count * 13 % 650));
        program += statement + "\r\n";
        ++count;
    }
    return program +
           "open \"Crowded\" for window as #w\r\n#w \"trapclose [quit]\"\r\nwait\r\n"
           "[quit]\r\nclose #w : end\r\n";
}

void importOf(benchmark::State& state, const std::string& program) {
    size_t controls = 0;
    for (auto _ : state) {
        const zrn::ProgramImport result = zrn::importProgram(program, 0, zrn::Design{});
        controls = result.design.controls.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["program_bytes"] = static_cast<double>(program.size());
    state.counters["controls"] = static_cast<double>(controls);
}

void ImportHandWrittenProgram(benchmark::State& state) { importOf(state, handWrittenProgram()); }
BENCHMARK(ImportHandWrittenProgram)->Unit(benchmark::kMillisecond);

void ImportControlHeavyProgram(benchmark::State& state) { importOf(state, controlHeavyProgram()); }
BENCHMARK(ImportControlHeavyProgram)->Unit(benchmark::kMillisecond);

}  // namespace
