/*
 * Looks font names up among the installed families; both public functions test for a
 * QGuiApplication before they reach FindFamily, because QFontDatabase needs one.
 */
#include "VeskFontUtils.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "VeskClassRegistry.h"

namespace {
bool HaveGuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The installed family whose name equals Name ignoring the case of A to Z.
QString FindFamily(const QString& Name) {
  if (Name.isEmpty()) return QString();
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families)
    if (VeskSameText(family, Name)) return family;
  return QString();
}
}  // namespace

QString ValidFontName(const QString& Name) {
  if (!HaveGuiApplication()) return Name;
  // The caller's spelling is kept, not the installed one: "ARIAL" stays "ARIAL" when Arial is
  // installed. An empty Name finds no family and gives "Arial".
  return FindFamily(Name).isEmpty() ? QStringLiteral("Arial") : Name;
}

bool IsTrueTypeFont(const QFont& Font) {
  if (!HaveGuiApplication()) return false;
  const QString family = FindFamily(Font.family());
  if (family.isEmpty()) return false;
  return QFontDatabase::isSmoothlyScalable(family);
}
