/*
 * Lists the job and module file extensions, names the application for each, and reads or sets the
 * program the desktop opens them with. The name lookup uses extensions with their dot, whereas the
 * calls that query or register a file type strip it first.
 */
#include "VeskAssociateAppWithFileExt.h"

#include <iterator>

namespace {
struct AssociateExtensionApplication {
  const char* extension;
  const char* application;
};
const AssociateExtensionApplication kAssociateApplications[] = {
    {".3WND", "Vesk Wind"},  {".3NLD", "Vesk Load"},     {".3NBM", "Vesk Comp"},
    {".3FOT", "Vesk Foot"},  {".3FNT", "Vesk Front"},    {".3BRC", "Vesk Bracing"},
    {".3BDK", "Vesk Didudi"}, {".3VJB", "Vesk Suite"},
};

// The list's entry as used: trimmed, without its leading dot.
QString AssociateBareExtension(const QString& extension) {
  // Only one dot goes: " .3FNT " becomes "3FNT".
  QString e = extension.trimmed();
  if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
  return e;
}
}  // namespace

QStringList VeskAssociateAppWithFileExtClass::Extensions() {
  QStringList list{QStringLiteral(".3VJB"), QStringLiteral(".3FNT"), QStringLiteral(".3FOT"),
                   QStringLiteral(".3NBM"), QStringLiteral(".3NLD"), QStringLiteral(".3WND")};
  // Sorted for display, so the order written above does not matter: .3FNT comes first and .3WND
  // last.
  list.sort(Qt::CaseInsensitive);
  return list;
}

QString VeskAssociateAppWithFileExtClass::ApplicationName(const QString& extension) {
  // The dot is kept here: ".3fnt" finds its row, "3fnt" gives an empty string.
  const QString e = extension.trimmed();
  for (const auto& row : kAssociateApplications)
    if (e.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0) return QString::fromLatin1(row.application);
  return QString();
}

QString VeskAssociateAppWithFileExtClass::GetApplication(const QString& extension) const {
  const QString e = AssociateBareExtension(extension);
  // A blank entry or a lone dot gives an empty result without asking the desktop.
  return e.isEmpty() ? QString() : GetAssociatedProgram(e, options);
}

bool VeskAssociateAppWithFileExtClass::Associate(const QString& extension, const QString& program,
                                                 QString* error) const {
  return RegisterFileType(AssociateBareExtension(extension), program, options, error);
}
