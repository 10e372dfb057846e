#pragma once
// A snapshot of the plan before and after one edit: of its points only
// (uret_BracingNodes) or of the whole plan (uret_BracingModel). The whole
// plan's snapshot leaves the library aside: a library saved to its file is
// never taken back by an Undo of the plan. After either the wall that was
// current when the edit began is current again, found by its name.
#include "VeskUndoRedo.h"

class VeskBracingModelClass;

class VeskBracingEditObjectCommand : public VeskEditObjectCommand {
 public:
  // Takes the name of the plan's current wall (none without one).
  VeskBracingEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);

  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  // The job model's plan; none without one.
  static VeskBracingModelClass* PlanOf(IVeskJobModel* model);
  // The whole plan without its library, and back as it was taken (its own
  // flags with it): what a failed edit goes back to.
  static void TakePlan(VeskBracingModelClass& plan, VeskMemoryStream& stream);
  static void RestorePlanAsTaken(VeskBracingModelClass& plan, VeskMemoryStream& stream);
  // The current wall := the first wall of that name, none without one.
  static void SelectWallByName(VeskBracingModelClass& plan, const QString& name);

 private:
  void Take(IVeskJobModel* model, VeskMemoryStream& stream);
  void Restore(IVeskJobModel* model, VeskMemoryStream& stream);
};
