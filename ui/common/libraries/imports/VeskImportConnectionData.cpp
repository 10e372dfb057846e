/*
 * Implements the frame's copy hooks for libraries of named connection items. The words given to
 * the constructor become the texts of the copy frame and are kept for name refusals and the save.
 * A copy starts as a new destination item, is filled by PasteInto, which a subclass may extend,
 * and is named last.
 */
#include "VeskImportConnectionData.h"

#include "VeskObject.h"
#include "VeskSavingInProgress.h"

namespace {
VeskImportCopyWords CopyWordsOf(const VeskImportConnectionWords& words) {
  const QString caption = QStringLiteral("Copy current ") + words.itemWord;
  const QString label = QStringLiteral("New ") + words.itemWord + QStringLiteral(" name");
  // Both copy commands ask with the same texts: "bolt group" gives "Copy current bolt group" and
  // "New bolt group name".
  return {words.caption, words.nameHeading, words.listWord, caption, label, caption, label, words.undoKind};
}
}  // namespace

TFormVeskImportConnectionData::TFormVeskImportConnectionData(const VeskImportConnectionWords& words, QWidget* parent)
    : TFormVeskImportCopyBase(CopyWordsOf(words), parent), p_Words(words) {}

QString TFormVeskImportConnectionData::NameProblem(const QString& name) const {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No ") + p_Words.itemWord + QStringLiteral(" name has been entered");
  if (DestinationHasName(trimmed))
    return QStringLiteral("The ") + p_Words.itemWord + QStringLiteral(" name '") + trimmed +
           QStringLiteral("' already exists in the list.");
  return {};
}

void TFormVeskImportConnectionData::PasteInto(VeskObjectClass* source, VeskObjectClass* target) {
  source->PastePropertiesTo(target, false);
}

void TFormVeskImportConnectionData::CopyUnder(VeskObjectClass* source, const QString& name) {
  VeskObjectClass* target = CreateDestinationItem();
  PasteInto(source, target);
  // The paste leaves the name out, so the new item gets the chosen name here.
  target->setName(name);
}

void TFormVeskImportConnectionData::SaveDestination() {
  SaveWithProgress(this, DestinationLibrary(), veskSystemData(), false, p_Words.saveKind);
}
