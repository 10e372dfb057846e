/*
 * Gives the connection import template its weld wording and the two constants tied to the weld
 * library, and passes the parent widget to it.
 */
#include "VeskImportWeldData.h"

#include "VeskEditorsCommand.h"
#include "VeskSavingInProgress.h"

VeskImportConnectionWords VeskWeldImportTraits::Words() {
  return {QStringLiteral("Import weld"), QStringLiteral("Weld name"), QStringLiteral("weld"), QStringLiteral("weld"),
          urest_WeldCollection, svk_Welds};
}

TFormVeskImportWeldData::TFormVeskImportWeldData(QWidget* parent)
    : TFormVeskImportConnectionItems<VeskWeldImportTraits>(parent) {}
