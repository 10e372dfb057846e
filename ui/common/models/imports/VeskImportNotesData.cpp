#include "VeskImportNotesData.h"

#include "VeskEditorsCommand.h"
#include "VeskNotes.h"

namespace {
VeskImportCopyWords NoteWords() {
  return {QStringLiteral("Import note"),
          QStringLiteral("Note name"),
          QStringLiteral("note"),
          QStringLiteral("Copy current note"),
          QStringLiteral("New note name"),
          QStringLiteral("Copy current notes"),
          QStringLiteral("New notes name"),
          urest_CommonDataCollection};
}
}  // namespace

TFormVeskImportNotesData::TFormVeskImportNotesData(QWidget* parent) : TFormVeskImportCommonData(NoteWords(), parent) {
  setObjectName(QStringLiteral("FormVeskImportNotesData"));
  helpKeyword = QStringLiteral("CC_Importing_Member_Notes");
}

void TFormVeskImportNotesData::InitialiseControls() {
  TFormVeskImportCommonData::InitialiseControls();
  SortDestinationList(true);  // after the snapshot: Cancel gives the old order back
}

QString TFormVeskImportNotesData::NameProblem(const QString& name) const {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No name has been entered");
  if (p_Destination && p_Destination->NoteNameAlreadyExists(trimmed))
    return QStringLiteral("The name '") + trimmed + QStringLiteral("' already exists in the list.");
  return {};
}

int TFormVeskImportNotesData::DestinationCount() const { return p_Destination ? p_Destination->numberOfNotes() : 0; }
VeskObjectClass* TFormVeskImportNotesData::DestinationItemAt(int i) const {
  return p_Destination ? p_Destination->GetNote(i) : nullptr;
}
int TFormVeskImportNotesData::SourceCount() const { return p_Source ? p_Source->numberOfNotes() : 0; }
VeskObjectClass* TFormVeskImportNotesData::SourceItemAt(int i) const { return p_Source ? p_Source->GetNote(i) : nullptr; }

bool TFormVeskImportNotesData::DestinationHasName(const QString& name) const {
  return p_Destination && p_Destination->GetNoteByName(name);
}

bool TFormVeskImportNotesData::ClashesOnCopyAll(const VeskObjectClass* source) const {
  return DestinationHasName(source->name());
}

void TFormVeskImportNotesData::CopyUnder(VeskObjectClass* source, const QString& name) {
  VeskNotesClass* note = p_Destination->CreateAndAddNote();
  source->PastePropertiesTo(note, false);
  note->setName(name);
}

void TFormVeskImportNotesData::SortDestination(bool ascending) {
  if (p_Destination) p_Destination->SortNoteses(ascending ? 0 : 1);
}
void TFormVeskImportNotesData::SortSource(bool ascending) {
  if (p_Source) p_Source->SortNoteses(ascending ? 0 : 1);
}
