#pragma once
// File type registration for the freedesktop.org desktops.
//
// What is written, per user (under the XDG data home: $XDG_DATA_HOME when set
// to an absolute path, else ~/.local/share; tests pass their own folder):
// - applications/zuriruvoz.desktop: a Desktop Entry whose Exec line is the
//   program path in double quotes followed by %f, escaped per the Desktop
//   Entry rules, and whose MimeType line lists every registered type;
// - mime/packages/zuriruvoz.xml: a shared-mime-info package declaring one MIME
//   type per registered extension with its glob pattern.
// Both files are rewritten whole through a temporary file and a rename.
//
// Never done: deleting or overriding
// the user's own choice of default application (mimeapps.list is not touched).
// With Notify on, the desktop's caches are refreshed by starting
// update-mime-database and update-desktop-database when installed (detached,
// not waited for); tests switch it off.
#include <QString>
#include <QStringList>

struct VeskFileAssociationOptions {
  QString DataHome;          // empty: the XDG data home
  QString IconName;          // optional Icon= value (a theme name or an absolute path)
  bool Notify = true;        // refresh the desktop's MIME and application caches
};

// The XDG data home: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share.
QString XdgDataHome();
// The files written for Options.
QString AssociationDesktopFile(const VeskFileAssociationOptions& options = {});
QString AssociationMimePackageFile(const VeskFileAssociationOptions& options = {});

// The extensions of the system's job and module files, without dots:
// 3VJB, 3BDK, 3BRC, 3NBM, 3CON, 3FOT, 3FNT, 3NLD, 3WND.
QStringList SystemFileTypeExtensions();
// The MIME type declared for an extension (without dot, any case), for
// example "application/x-zuriruvoz-3nbm".
QString MimeTypeForExtension(const QString& ext);

// Registers ExeName as the program that opens files of extension Ext (without
// its dot). IconIndex has no meaning here (the icon is Options.IconName).
// False, with Error set, when a file cannot be written.
bool RegisterFileTypeWithIcon(const QString& ext, const QString& exeName, int iconIndex,
                              const VeskFileAssociationOptions& options = {}, QString* error = nullptr);
bool RegisterFileType(const QString& ext, const QString& exeName,
                      const VeskFileAssociationOptions& options = {}, QString* error = nullptr);
// All system file types at once (one write of each file).
bool RegisterSystemFileTypes(const QString& exeName, const VeskFileAssociationOptions& options = {},
                             QString* error = nullptr);

// The program this system registered for the extension (".3NBM" or "3NBM"):
// the path in the Exec line of our desktop file when our MIME package declares
// the extension and the desktop file lists its type; empty otherwise.
QString GetAssociatedProgram(const QString& extKey, const VeskFileAssociationOptions& options = {});

// The Exec value for a program path: the path in double quotes with ", `, $
// and \ escaped by a backslash and % doubled, followed by " %f", then escaped
// as a desktop-file string value (\ as \\, line breaks and tabs as \n, \r, \t).
QString DesktopExecLine(const QString& exeName);
// The inverse for the first argument of an Exec value written by
// DesktopExecLine (or any quoted or plain first argument); empty when it
// cannot be read.
QString ProgramFromDesktopExec(const QString& execValue);
