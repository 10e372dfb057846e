/*
 * Sets one flag in the building or free-roof data of a wind mark. Execute and Reverse share Apply
 * and differ only in passing p_Redo or p_Undo, so a new flag needs just one case.
 */
#include "ViviDaviEditBooleanCommand.h"

#include "ViviDaviBuildingData.h"
#include "ViviDaviFreeRoofData.h"
#include "WindEditCommandTarget.h"

void ViviDaviEditBooleanCommand::Apply(IVeskJobModel* model, bool value) {
  wind_edit_command::ApplyToWindMark(model, p_MarkName, [&](ViviDaviMemberClass& m) {
    switch (p_EditType) {
      case uret_WindElevated:
        m.buildingData()->setElevated(value);
        break;
      case uret_WindFreeBlockedUnder:
        m.freeRoofData()->setBlockedUnder(value);
        break;
      case uret_WindFreeRoofSinglePost:
        m.freeRoofData()->setSinglePost(value);
        break;
      // Other edit types leave the mark's data untouched.
      default:
        break;
    }
  });
}

void ViviDaviEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void ViviDaviEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
