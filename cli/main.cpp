// zrn-gen: turns a design file into the Liberty BASIC program (or the design
// file) that the designer's Save would write for it, without a display; and
// reads a window of a Liberty BASIC program back into a design file.

#include <malloc.h>

#include <clocale>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <BuildInfo.h>

#include "ExitStatus.h"
#include "ProgramImportRun.h"
#include "StandardOutput.h"
#include "codegen/DesignText.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/ConflictReport.h"
#include "merge/ProgramToWrite.h"

namespace {

using zrn::cli::kExitFailure;
using zrn::cli::kExitUsage;

const char* const kHelp =
    "Usage: zrn-gen [--design] FILE.zrn\n"
    "       zrn-gen -o OUT.bas [--force] FILE.zrn\n"
    "       zrn-gen --import PROGRAM.bas [-o OUT.zrn] [--window \"#handle\"]\n"
    "\n"
    "Reads the design file FILE.zrn the way the designer's File > Open does and\n"
    "produces what File > Save would then write:\n"
    "\n"
    "  zrn-gen FILE.zrn            the Liberty BASIC program (.bas) on standard output\n"
    "  zrn-gen --design FILE.zrn   the design file (.zrn) on standard output\n"
    "  zrn-gen -o OUT.bas FILE.zrn writes OUT.bas and, beside it, the design file\n"
    "                              named like OUT.bas with its last four characters\n"
    "                              replaced by \".zrn\"; a file that exists and may\n"
    "                              not be written (or is no ordinary file, or is a\n"
    "                              link another user made in a folder everyone may\n"
    "                              write to) stops the run before either file is\n"
    "                              written, and a symbolic link's target is updated\n"
    "  zrn-gen -o OUT.bas --force FILE.zrn\n"
    "                              also replaces a generated OUT.bas that has no\n"
    "                              design file beside it\n"
    "  zrn-gen --import PROGRAM.bas\n"
    "                              reads a window of the Liberty BASIC program\n"
    "                              PROGRAM.bas, as File > Import Program does, and\n"
    "                              writes its design file (.zrn) on standard output;\n"
    "                              the program itself is never changed\n"
    "  zrn-gen --import PROGRAM.bas -o OUT.zrn\n"
    "                              writes the design file to OUT.zrn instead\n"
    "  zrn-gen --import PROGRAM.bas --window \"#handle\"\n"
    "                              reads the window opened as #handle (letter case\n"
    "                              aside; the \"#\" may be left out) instead of the\n"
    "                              first window the program opens\n"
    "  zrn-gen --help              shows this text\n"
    "  zrn-gen --version           shows the version\n"
    "\n"
    "The program's banner carries the current date and time in the locale's\n"
    "date format. Files are Windows-1252 text with CR LF line ends (a design file\n"
    "may also end its lines in LF or CR alone and start with a byte-order mark).\n"
    "A file whose first two lines are not the colour line and the size line is\n"
    "not a design file and is refused. Sizes beyond -32768 to 32767 twips and\n"
    "colours beyond 32 bits are clamped and control characters taken out of the\n"
    "texts, each change one line on standard error: \"FILE: Line N: ...\".\n"
    "A file to read that is no ordinary file (a pipe, a device) or holds more\n"
    "than 16 MB is refused before it is read. Both files of -o are written in\n"
    "full before either replaces the file before it, so a failed write leaves\n"
    "both as they were.\n"
    "\n"
    "A design with a menu bar is widened when its titles do not fit, exactly as\n"
    "the designer does: both measure the titles with the same built-in widths of\n"
    "Liberation Sans at 8 points (metrically Arial), whatever fonts the machine\n"
    "has, so the output is what File > Open then File > Save writes anywhere.\n"
    "\n"
    "When OUT.bas exists, the code edited in it is kept: the program generated\n"
    "from the design file beside it tells what was edited, and the edits are\n"
    "merged with the new program line by line. Where both changed the same lines,\n"
    "the new program wins up to the [loop] label and the edited one after it;\n"
    "each such place is listed on standard error, and the edited lines the new\n"
    "program won over stay above its lines as comments beginning \"'ZRN kept: \".\n"
    "A merge that would leave a branch label undefined or defined twice, or a\n"
    "control declared twice, is refused, and neither file is written. An empty\n"
    "OUT.bas is written as if missing. An OUT.bas with no design file beside it\n"
    "is not replaced unless --force is given, and one without the designer's\n"
    "banner (\"Generated using LB Brolan\" near its top), a program written by\n"
    "hand, is never replaced.\n"
    "\n"
    "An import reads the open statement of the window and what sets it up before\n"
    "it: the window's size, caption, type, font and colours, its controls, its\n"
    "menus and its popup menu. Whatever cannot be taken over exactly is listed on\n"
    "standard error, one line each: \"Line N: statement -> what was done\". Sizes\n"
    "and positions computed from numbers are worked out, taking DisplayWidth and\n"
    "DisplayHeight as 1024 x 768; others give a default place, texts held in\n"
    "variables the kind's default text, and controls the designer does not have\n"
    "are left out.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read (or is no design file),\n"
    "merged or written, or the program opens no window to import, 2 bad usage.\n";

struct Options {
    enum class Output { Program, Design, Files } output = Output::Program;
    std::string input;
    std::string outPath;
    bool force = false;
    std::string importPath;
    std::string window;
};

// The options followed by a value of their own.
struct ValueOption {
    std::string_view name;
    std::string Options::*field;
    std::string_view needs;
};

const ValueOption* valueOption(std::string_view arg) {
    static constexpr ValueOption kValueOptions[] = {{"-o", &Options::outPath, "an output file"},
                                                    {"--import", &Options::importPath, "a program"},
                                                    {"--window", &Options::window, "a window handle"}};
    for (const auto& option : kValueOptions)
        if (option.name == arg) return &option;
    return nullptr;
}

int usageError(const std::string& message) {
    std::cerr << "zrn-gen: " << message << "\nTry 'zrn-gen --help'.\n";
    return kExitUsage;
}

// Fills options; returns an exit status when the run ends here.
std::optional<int> parseArguments(const std::vector<std::string>& args, Options& options) {
    bool designOnly = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (arg == "--version") {
            std::cout << "zrn-gen " << zrn::build::version << "\n";
            return 0;
        } else if (arg == "--design") {
            designOnly = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (const ValueOption* option = valueOption(arg)) {
            if (i + 1 == args.size() || args[i + 1].empty())
                return usageError(arg + " needs " + std::string(option->needs));
            options.*(option->field) = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option '" + arg + "'");
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            return usageError("only one design file can be given");
        }
    }
    if (!options.importPath.empty()) {
        if (!options.input.empty()) return usageError("--import reads a program; no design file can be given too");
        if (designOnly) return usageError("--import and --design cannot be combined");
        if (options.force) return usageError("--force goes with -o OUT.bas, not with --import");
        return std::nullopt;
    }
    if (!options.window.empty()) return usageError("--window goes with --import");
    if (options.input.empty()) return usageError("no design file given");
    if (designOnly && !options.outPath.empty()) return usageError("--design and -o cannot be combined");
    if (options.force && options.outPath.empty()) return usageError("--force goes with -o");
    options.output = !options.outPath.empty() ? Options::Output::Files
                     : designOnly             ? Options::Output::Design
                                              : Options::Output::Program;
    return std::nullopt;
}

int saveFiles(const Options& options, const zrn::GeneratedOutput& output) {
    const std::string designPath = zrn::designPathFor(options.outPath);
    auto program = zrn::programToWrite(options.outPath, designPath, zrn::fileBytesFor(output.program), zrn::Design{});
    using Outcome = zrn::ProgramToWrite::Outcome;
    if (program.outcome == Outcome::HandWritten) {
        std::cerr << "zrn-gen: \"" << options.outPath << "\" " << program.reason
                  << " (not even with --force); write the design's program under another name\n";
        return kExitFailure;
    }
    if (program.outcome == Outcome::Failed) {
        std::cerr << "zrn-gen: could not save \"" << options.outPath << "\": " << program.reason << "\n";
        return kExitFailure;
    }
    if (program.outcome == Outcome::NoDesignBeside) {
        if (!options.force) {
            std::cerr << "zrn-gen: \"" << options.outPath << "\" exists and " << program.reason
                      << ", so its edited code cannot be told from generated code; it was not replaced"
                         " (--force replaces it)\n";
            return kExitFailure;
        }
        program.program = zrn::fileBytesFor(output.program);
    }
    const auto saved = zrn::saveDesignFiles(options.outPath, program.program, designPath, output.designText);
    if (!saved.ok) {
        std::cerr << "zrn-gen: could not save \"" << saved.failedPath << "\": " << saved.error << "\n";
        return kExitFailure;
    }
    if (!program.conflicts.empty()) {
        std::cerr << "zrn-gen: kept the code edited in \"" << options.outPath
                  << "\"; where it and the design changed the same lines:\n";
        for (const auto& line : zrn::conflictReportLines(program.conflicts)) std::cerr << "  " << line << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A run is short, and it copies its large texts a few times: memory
    // freed is kept for the next one instead of being given back to the
    // system and faulted in again.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    std::setlocale(LC_ALL, "");
    Options options;
    if (const auto status = parseArguments(std::vector<std::string>(argv + 1, argv + argc), options)) return *status;
    if (!options.importPath.empty())
        return zrn::cli::runProgramImport({options.importPath, options.outPath, options.window});

    zrn::Design design;
    const auto read = zrn::readDesignFile(options.input, design);
    if (read.status == zrn::DesignReadResult::Status::NotDesign) {
        std::cerr << "zrn-gen: " << options.input << " " << read.error << "\n";
        return kExitFailure;
    }
    if (read.status != zrn::DesignReadResult::Status::Read) {
        std::cerr << "zrn-gen: " << options.input << ": " << read.error << "\n";
        return kExitFailure;
    }
    for (const auto& note : read.notes) std::cerr << "zrn-gen: " << options.input << ": " << note << "\n";

    if (options.output == Options::Output::Files)
        return saveFiles(options, zrn::generateCode(design, zrn::currentGeneralDateText()));
    // Only the file asked for is made.
    std::string text = options.output == Options::Output::Program
                           ? zrn::generateProgram(design, zrn::currentGeneralDateText())
                           : zrn::designFileText(design);
    if (!zrn::cli::writeStandardOutput(zrn::fileBytesFor(std::move(text)))) {
        std::cerr << "zrn-gen: cannot write to standard output\n";
        return kExitFailure;
    }
    return 0;
}
