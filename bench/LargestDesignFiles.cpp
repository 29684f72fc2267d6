// Writes the largest design there can be (255 controls of each of the eleven
// kinds and full menus) as a design file, and the same window as a Qt
// Designer form, for the side-by-side benchmarks:
//
//   largest_design_files FOLDER   writes FOLDER/largest.zrn and FOLDER/largest.ui
//
// Each control becomes the Qt widget that looks like it, at the same pixel
// geometry, with the same text; the menus become a menu bar with the same
// items.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "model/ControlKind.h"

namespace {

using K = zrn::ControlKind;

const char* widgetClass(K kind) {
    switch (kind) {
        case K::GraphicBox:
            return "QGraphicsView";
        case K::StaticText:
            return "QLabel";
        case K::TextBox:
            return "QLineEdit";
        case K::GroupBox:
            return "QGroupBox";
        case K::Button:
        case K::BmpButton:
            return "QPushButton";
        case K::CheckBox:
            return "QCheckBox";
        case K::RadioButton:
            return "QRadioButton";
        case K::ComboBox:
            return "QComboBox";
        case K::ListBox:
            return "QListWidget";
        case K::TextEditor:
            return "QPlainTextEdit";
    }
    return "QWidget";
}

const char* textProperty(K kind) {
    switch (kind) {
        case K::GroupBox:
            return "title";
        case K::TextEditor:
            return "plainText";
        case K::ComboBox:
        case K::ListBox:
        case K::GraphicBox:
            return nullptr;
        default:
            return "text";
    }
}

int pixels(float twips) { return static_cast<int>(twips / 15.0f + 0.5f); }

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string uiForm(const zrn::Design& design) {
    std::ostringstream ui;
    ui << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Largest</class>\n"
       << " <widget class=\"QMainWindow\" name=\"Largest\">\n"
       << "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>" << pixels(design.width) << "</width><height>"
       << pixels(design.height) << "</height></rect></property>\n"
       << "  <property name=\"windowTitle\"><string>" << escaped(design.caption) << "</string></property>\n"
       << "  <widget class=\"QWidget\" name=\"centralwidget\">\n";
    for (const auto& control : design.controls) {
        const std::string name = std::string(zrn::kindInfo(control.kind).arrayName) + std::to_string(control.index);
        ui << "   <widget class=\"" << widgetClass(control.kind) << "\" name=\"" << name << "\">\n"
           << "    <property name=\"geometry\"><rect><x>" << pixels(control.left) << "</x><y>"
           << pixels(control.top - 350) << "</y><width>" << pixels(control.width) << "</width><height>"
           << pixels(control.height) << "</height></rect></property>\n";
        if (const char* property = textProperty(control.kind))
            ui << "    <property name=\"" << property << "\"><string>" << escaped(control.text)
               << "</string></property>\n";
        if (control.kind == K::ComboBox)
            ui << "    <item><property name=\"text\"><string>" << escaped(control.text)
               << "</string></property></item>\n";
        ui << "   </widget>\n";
    }
    ui << "  </widget>\n  <widget class=\"QMenuBar\" name=\"menubar\">\n";
    for (int m = 0; m < zrn::kMenuCount; ++m) {
        ui << "   <widget class=\"QMenu\" name=\"menu" << m << "\">\n"
           << "    <property name=\"title\"><string>" << escaped(design.menu(m, 0)) << "</string></property>\n";
        for (int r = 1; r < zrn::kMenuRows; ++r) {
            if (design.menu(m, r) == zrn::kSeparatorItem)
                ui << "    <addaction name=\"separator\"/>\n";
            else
                ui << "    <addaction name=\"action" << m << "_" << r << "\"/>\n";
        }
        ui << "   </widget>\n";
    }
    for (int m = 0; m < zrn::kMenuCount; ++m) ui << "   <addaction name=\"menu" << m << "\"/>\n";
    ui << "  </widget>\n";
    for (int m = 0; m < zrn::kMenuCount; ++m)
        for (int r = 1; r < zrn::kMenuRows; ++r)
            if (design.menu(m, r) != zrn::kSeparatorItem)
                ui << "  <action name=\"action" << m << "_" << r << "\">\n"
                   << "   <property name=\"text\"><string>" << escaped(design.menu(m, r))
                   << "</string></property>\n  </action>\n";
    ui << " </widget>\n <resources/>\n <connections/>\n</ui>\n";
    return ui.str();
}

bool write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: largest_design_files FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const zrn::Design design = zrn::test::largestDesign();
    const std::string designFile = zrn::fileBytesFor(zrn::generateCode(design, "largest").designText);
    if (!write(folder / "largest.zrn", designFile) || !write(folder / "largest.ui", uiForm(design))) {
        std::cerr << "largest_design_files: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
