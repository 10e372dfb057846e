#include "VeskImportBoltData.h"

#include "VeskEditorsCommand.h"
#include "VeskSavingInProgress.h"

VeskImportConnectionWords VeskBoltImportTraits::Words() {
  return {QStringLiteral("Import bolt"), QStringLiteral("Bolt group name"), QStringLiteral("bolt"),
          QStringLiteral("bolt group"), urest_BoltCollection, svk_Bolts};
}

TFormVeskImportBoltData::TFormVeskImportBoltData(QWidget* parent)
    : TFormVeskImportConnectionItems<VeskBoltImportTraits>(parent) {}

void TFormVeskImportBoltData::PasteInto(VeskObjectClass* source, VeskObjectClass* target) {
  TFormVeskImportConnectionData::PasteInto(source, target);
  // The grade is the destination's of that name; without one the group has
  // none, and no stale name stays to link it later.
  if (auto* group = dynamic_cast<VeskBoltGroupClass*>(target); group && !group->boltGrade())
    group->groupData.BoltGradeName = str80{};
}
