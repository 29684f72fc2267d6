#pragma once

#include <QString>

// Registers the designer as the opener of design files, the freedesktop
// way: a shared-mime-info type for the extension and a desktop entry whose
// command opens the double-clicked file. Both go under the user's data
// folder ($XDG_DATA_HOME); the desktop's databases are refreshed when their
// tools are installed. The entry is also made the type's default application
// in $XDG_CONFIG_HOME/mimeapps.list, so opening such a file starts the
// designer rather than whatever else claims the type.
namespace FileAssociation {

// extension without the dot ("zrn"), the program to run, and the type name
// ("Brolan"), which is also the type's description. Answers an empty text,
// or what could not be written.
QString registerFileType(const QString& extension, const QString& commandPath, const QString& typeName);

// True when one of the desktop's data folders ($XDG_DATA_HOME, $XDG_DATA_DIRS)
// holds both the desktop entry applications/desktopEntryName and the MIME
// package mime/packages/mimePackageName, as an installation (a package, or
// cmake --install into ~/.local) puts them there.
bool installedByPackage(const QString& desktopEntryName, const QString& mimePackageName);

QString mimeTypeName(const QString& typeName);
QString mimePackagePath(const QString& typeName);
QString desktopEntryPath(const QString& typeName);
QString defaultApplicationsPath();

}  // namespace FileAssociation
