#include "LooseProgram.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace zrn::test {

namespace {

const std::string_view kKinds[] = {"graphicbox",  "statictext", "textbox", "groupbox",   "button",   "checkbox",
                                   "radiobutton", "combobox",   "listbox", "texteditor", "bmpbutton"};

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool isNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Where ", " separates two arguments outside string literals.
std::vector<size_t> commas(std::string_view line) {
    std::vector<size_t> found;
    bool inString = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '"')
            inString = !inString;
        else if (!inString && line[i] == ',' && line[i + 1] == ' ')
            found.push_back(i);
    }
    return found;
}

class Loosener {
public:
    explicit Loosener(unsigned seed) : random_(seed) {}

    std::string loosen(std::string_view generated) {
        std::string out;
        for (std::string& line : linesOf(generated)) {
            if (startsWith(line, "WindowWidth = "))
                windowSize(line);
            else if (isControl(line))
                control(line);
            else if (startsWith(line, "Menu #") && chance(2))
                continued(line);
            else if (startsWith(line, "Open \""))
                windowType(line);
            else if (startsWith(line, "#main \"font "))
                line = "print #main, " + line.substr(6) + ";";
            out += before_ + line + "\r\n";
            before_.clear();
        }
        out.resize(out.size() - 2);
        return out;
    }

private:
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

    static bool isControl(std::string_view line) {
        for (const auto kind : kKinds)
            if (startsWith(line, std::string(kind) + "  #")) return true;
        return false;
    }

    // "WindowWidth = 490 : WindowHeight = 306"
    void windowSize(std::string& line) {
        const size_t colon = line.find(" : ");
        width_ = std::stol(line.substr(14, colon - 14));
        if (!chance(2)) return;
        before_ += "ww = " + line.substr(14, colon - 14) + " : wh = " + line.substr(colon + 18) + "\r\n";
        line = "WindowWidth = ww : WindowHeight = wh";
    }

    void control(std::string& line) {
        // The numbers at the end: x, y and the size.
        const std::vector<size_t> separators = commas(line);
        size_t first = separators.size();
        const auto field = [&](size_t i) {
            const size_t end = i + 1 < separators.size() ? separators[i + 1] : line.size();
            return line.substr(separators[i] + 2, end - separators[i] - 2);
        };
        while (first > 0 && isNumber(field(first - 1))) --first;
        if (first < separators.size()) {
            std::string numbers;
            std::string assignments;
            for (size_t i = first; i < separators.size(); ++i)
                numbers += ", " + numberText(std::stol(field(i)), i == first, assignments);
            line = line.substr(0, separators[first]) + numbers;
            if (!assignments.empty()) before_ += assignments + "\r\n";
        }
        // Outside the texts: a caption may hold ", UL, " or "$(), " too.
        for (const size_t at : commas(line)) {
            if (line.compare(at, 6, ", UL, ") == 0 && chance(2))
                line.erase(at + 4, 1);
            else if (at >= 3 && line.compare(at - 3, 5, "$(), ") == 0 && chance(2))
                line.erase(at - 1, 1);
            else
                continue;
            break;
        }
        const size_t handleEnd = line.find(", ");
        if (handleEnd != std::string::npos && line[handleEnd + 2] == '"' && chance(2)) line.erase(handleEnd, 1);
        if (chance(3)) continued(line);
    }

    std::string numberText(long value, bool x, std::string& assignments) {
        const std::string name = "n" + std::to_string(++variables_);
        const auto assign = [&](long assigned) {
            assignments += (assignments.empty() ? "" : " : ") + name + " = " + std::to_string(assigned);
        };
        switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
            case 0:
                return std::to_string(value);
            case 1:
                assign(value);
                return name;
            case 2:
                assign(value - 7);
                return name + " + 7";
            default:
                if (!x || !width_) return std::to_string(value);
                assign(*width_ - value);
                return "WindowWidth - " + name;
        }
    }

    // Breaks the statement after one of its commas, a comment after the "_".
    void continued(std::string& line) {
        const std::vector<size_t> separators = commas(line);
        if (separators.empty()) return;
        const size_t at = separators[std::uniform_int_distribution<size_t>(0, separators.size() - 1)(random_)];
        line = line.substr(0, at + 1) + "_   ' goes on\r\n    " + line.substr(at + 2);
    }

    // "Open "Caption" for dialog_nf_modal as #main": the suffixes reversed, in mixed case.
    void windowType(std::string& line) {
        const size_t start = line.rfind(" for ") + 5;
        const size_t end = line.find(" as #", start);
        std::vector<std::string> parts;
        for (size_t from = start, to = 0; from <= end; from = to + 1) {
            to = std::min(line.find('_', from), end);
            parts.push_back(line.substr(from, to - from));
        }
        std::string type = parts.front();
        for (size_t i = parts.size() - 1; i > 0; --i) type += "_" + parts[i];
        for (char& c : type)
            if (chance(2) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        line.replace(start, end - start, type);
    }

    std::mt19937 random_;
    std::string before_;  // the lines that go before the one being loosened
    std::optional<long> width_;
    int variables_ = 0;
};

}  // namespace

std::string loosenProgram(std::string_view generated, unsigned seed) { return Loosener(seed).loosen(generated); }

}  // namespace zrn::test
