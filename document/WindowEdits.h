#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DesignDocument;

// The edits of the window's own properties and of its menus, each one
// undoable step.
namespace WindowEdits {

// The window's outer size in twips.
bool resize(DesignDocument& document, float width, float height);
// The window's caption; the keys typed into the caption field in a row are
// one step.
bool setCaption(DesignDocument& document, const std::string& text);
// The handle the program opens the window as.
bool setHandle(DesignDocument& document, const std::string& handle);
bool setType(DesignDocument& document, const std::string& type);
bool setFont(DesignDocument& document, const std::string& fontName);
// The window's text colour, which the controls that show it follow.
bool setForegroundColor(DesignDocument& document, std::int32_t color);

// The menus the menu editors edit.
enum class Menu { Bar, Popup };
// Stores the menu editor's lines as the menu (see the core's MenuLines).
bool storeMenu(DesignDocument& document, Menu menu, std::vector<std::string> lines);
// Empties the menu, as Delete Entire Menu does.
bool deleteMenu(DesignDocument& document, Menu menu);

}  // namespace WindowEdits
