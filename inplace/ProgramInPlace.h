#pragma once

#include <optional>
#include <string>
#include <vector>

#include "codegen/ProgramMap.h"
#include "model/Design.h"
#include "programimport/ProgramImport.h"

namespace zrn {

// A window of a hand-written program opened in place: the program's bytes
// as last read or written, where the window's parts are defined in them,
// and the design they were read as, which a save compares the design now
// with.
class ProgramInPlace {
public:
    // The window of the program (its bytes on disk, Windows-1252) read onto
    // start; none, with the importer's reason in error, when it cannot be.
    static std::optional<ProgramInPlace> open(std::string bytes, size_t window, const Design& start,
                                              std::string& error);

    // The window as a session that ended left it: bytes were last read or
    // written as base, which the next save compares the design with.
    static std::optional<ProgramInPlace> resume(std::string bytes, size_t window, const Design& base,
                                                std::string& error);

    const Design& design() const { return design_; }
    size_t window() const { return window_; }
    const std::vector<ImportNote>& notes() const { return notes_; }
    const std::string& handle() const { return places_.handle; }
    const std::string& bytes() const { return bytes_; }

    struct Saving {
        std::string error;  // why nothing can be written; empty when it can
        std::string bytes;  // the program to write
        std::vector<std::string> notes;
    };
    // The program with what changed from design() to now written in place.
    Saving save(const Design& now) const;
    // The program as save(now) would write it, as UTF-8, with the lines of
    // each control's statement (controls named by their place in now);
    // the program as it is when now cannot be written into it.
    struct Shown {
        std::string text;
        ProgramMap map;
    };
    Shown shown(const Design& now) const;
    // After bytes (from save(now)) were written: they and now are what the
    // next save starts from.
    void saved(std::string bytes, const Design& now);

private:
    ProgramInPlace(std::string bytes, size_t window, InPlaceImport opened);

    std::string bytes_;
    std::string text_;  // the bytes as UTF-8, as the importer reads them
    size_t window_ = 0;
    WindowPlaces places_;
    Design design_;
    std::vector<ImportNote> notes_;
};

}  // namespace zrn
