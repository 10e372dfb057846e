/*
 * Swaps one part object of a wind mark for a serialized copy of itself. The constructor fixes the
 * mark name, SetUndoValue saves the part before an edit and SetRedoValue after it, and Execute or
 * Reverse reads the matching stream back into the mark found by that name. Both snapshots come
 * from the model's current mark, not from the stored name, so the current mark must stay the same
 * from construction to the second snapshot.
 */
#include "ViviDaviEditObjectCommand.h"

#include "ViviDaviFreeRoofData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "WindEditCommandTarget.h"

using namespace wind_edit_command;

ViviDaviEditObjectCommand::ViviDaviEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : p_EditType(editType) {
  p_MarkName = CurrentWindMark(model);
}

VeskObjectClass* ViviDaviEditObjectCommand::PartOf(ViviDaviMemberClass& mark, VeskUndoRedoEditTypeSet kind) {
  switch (kind) {
    case uret_WindRoofData:
      return mark.roofData();
    case uret_WindFreeRoofData:
      return mark.freeRoofData();
    case uret_WindTerrainData:
      return mark.terraindData();
    default:
      return nullptr;
  }
}

void ViviDaviEditObjectCommand::Take(IVeskJobModel* model, VeskMemoryStream& stream) {
  ViviDaviModelClass* wind = WindModelOf(model);
  auto* mark = wind ? dynamic_cast<ViviDaviMemberClass*>(wind->currentMember()) : nullptr;
  VeskObjectClass* part = mark ? PartOf(*mark, p_EditType) : nullptr;
  // Leaving before Clear keeps an earlier snapshot when there is nothing to save.
  if (!part) return;
  stream.Clear();
  part->SaveIt(stream);
}

void ViviDaviEditObjectCommand::SetUndoValue(IVeskJobModel* model) { Take(model, p_UndoStream); }

void ViviDaviEditObjectCommand::SetRedoValue(IVeskJobModel* model) { Take(model, p_RedoStream); }

void ViviDaviEditObjectCommand::Restore(IVeskJobModel* model, VeskMemoryStream& stream) {
  ViviDaviModelClass* wind = WindModelOf(model);
  if (!wind) return;
  ViviDaviMemberClass* mark = WindMemberByMark(*wind, p_MarkName);
  // A snapshot never taken (no current mark then) restores nothing.
  if (mark && PartOf(*mark, p_EditType) && stream.size() > 0) {
    auto part = VeskObjectClass::RestoreFromStream(stream, mark, true);
    // The address is kept because the move empties part; it is compared before use, as the mark
    // may not have kept the object.
    VeskObjectClass* restored = part.get();
    mark->RestoreObject(std::move(part));
    // Only a part of the kind's class replaces the mark's own.
    if (restored == PartOf(*mark, p_EditType)) restored->SetToCalculate();
  }
  wind->setCurrentMember(mark);
}

void ViviDaviEditObjectCommand::Execute(IVeskJobModel* model) { Restore(model, p_RedoStream); }

void ViviDaviEditObjectCommand::Reverse(IVeskJobModel* model) { Restore(model, p_UndoStream); }
