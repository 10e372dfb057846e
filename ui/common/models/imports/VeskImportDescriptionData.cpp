#include "VeskImportDescriptionData.h"

#include "VeskEditorsCommand.h"
#include "VeskNotes.h"
#include "VeskSystemData.h"

namespace {
VeskImportCopyWords DescriptionWords() {
  const QString caption = QStringLiteral("Copy current description");
  const QString label = QStringLiteral("New description");
  return {QStringLiteral("Import description"), QStringLiteral("Description"), QStringLiteral("description"),
          caption, label, caption, label, urest_CommonDataCollection};
}
}  // namespace

TFormVeskImportDescriptionData::TFormVeskImportDescriptionData(QWidget* parent)
    : TFormVeskImportCommonData(DescriptionWords(), parent) {
  setObjectName(QStringLiteral("FormVeskImportDescriptionData"));
}

void TFormVeskImportDescriptionData::InitialiseControls() {
  TFormVeskImportCommonData::InitialiseControls();
  // After the snapshot; an order other than 0 or 1 keeps the stored one.
  if (p_Destination && veskSystemData()) {
    p_Destination->SortDescriptions(veskSystemData()->systemData.DisplayDescriptionInOrder);
    FillDestinationGrid();
  }
}

QString TFormVeskImportDescriptionData::NameProblem(const QString& text) const {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No description has been entered");
  if (p_Destination && p_Destination->DescriptionDescriptionAlreadyExists(trimmed, nullptr))
    return QStringLiteral("The description '") + trimmed + QStringLiteral("' already exists in the list.");
  return {};
}

int TFormVeskImportDescriptionData::DestinationCount() const {
  return p_Destination ? p_Destination->numberOfDescriptions() : 0;
}
VeskObjectClass* TFormVeskImportDescriptionData::DestinationItemAt(int i) const {
  return p_Destination ? p_Destination->GetDescription(i) : nullptr;
}
int TFormVeskImportDescriptionData::SourceCount() const { return p_Source ? p_Source->numberOfDescriptions() : 0; }
VeskObjectClass* TFormVeskImportDescriptionData::SourceItemAt(int i) const {
  return p_Source ? p_Source->GetDescription(i) : nullptr;
}

QString TFormVeskImportDescriptionData::ItemText(const VeskObjectClass* item) const {
  const auto* entry = dynamic_cast<const VeskCommonDataClass*>(item);
  return entry ? entry->description() : QString();
}

bool TFormVeskImportDescriptionData::DestinationHasName(const QString& text) const {
  return p_Destination && p_Destination->GetDescriptionByDescriptin(text);
}

bool TFormVeskImportDescriptionData::ClashesOnCopyAll(const VeskObjectClass* source) const {
  return DestinationHasName(ItemText(source));
}

void TFormVeskImportDescriptionData::CopyUnder(VeskObjectClass*, const QString& text) {
  p_Destination->CreateAndAddDescription()->setDescription(text);
}

void TFormVeskImportDescriptionData::SortLoadedSource() {
  if (p_Source && veskSystemData()) p_Source->SortDescriptions(veskSystemData()->systemData.DisplayDescriptionInOrder);
}
void TFormVeskImportDescriptionData::SortDestination(bool ascending) {
  if (p_Destination) p_Destination->SortDescriptions(ascending ? 0 : 1);
}
void TFormVeskImportDescriptionData::SortSource(bool ascending) {
  if (p_Source) p_Source->SortDescriptions(ascending ? 0 : 1);
}
