#include "VeskBracingWallEditors.h"

#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallEdgePointsEditor.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallOpeningStudRulesEditor.h"
#include "VeskBracingWallStudRulesEditor.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskMainProxy.h"
#include "VeskSystemData.h"

bool RunBracingWallDataEditor(TFrameVeskCommonDraftInputEditor& editor) {
  VeskBracingModelClass* model = editor.GetBracingModel();
  VeskBracingWallDataClass* wall = model ? model->currentWallData() : nullptr;
  if (!wall) return false;
  QList<VeskBracingWallDataClass*> selected{wall};
  for (int i = 1; i <= model->numberOfWallData(); ++i)
    if (VeskBracingWallDataClass* w = model->GetWallData(i); w != wall && w->selected()) selected << w;
  VeskSystemDataClass* settings = editor.settings();
  VeskBracingSystemDataClass* bracing = settings ? settings->bracingSystemData() : nullptr;
  // The wall's elevation offers "Set top wall height" while it is open.
  struct From3D {
    VeskBracingSystemDataClass* s;
    ~From3D() {
      if (s) s->bracingData.StartFrom3DView = false;
    }
  } from3D{bracing};
  if (bracing) bracing->bracingData.StartFrom3DView = true;

  TFormVeskBracingWallDataEditor dialog(&editor);
  dialog.setSelectedWalls(selected);
  const auto* main = dynamic_cast<const TFormVeskMainProxy*>(editor.window());
  dialog.setFramingPlanModule(main && main->ApplicationName == QLatin1String("VESKdraft"));
  dialog.openEdgePoints = [&](VeskBracingWallEdgeClass* edge, bool top) {
    TFormVeskBracingWallEdgePointsEditor points(&dialog);
    points.setWallEdge(edge);
    points.setIsTopEdge(top);
    points.setWallLength(wall->wallLength());
    points.InitialiseData(editor.veskJob(), editor.jobModel(), settings);
    dialog.ShowDimmer();
    const bool ok = points.exec() == QDialog::Accepted;
    dialog.ReleaseDimmer();
    return ok;
  };
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), settings);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.rules().Spread();
  for (VeskBracingWallDataClass* w : selected) w->RecalculateFasteners(settings);
  model->UpdateWallBracingLabels();
  model->UpdateWallOpeningLabels();
  editor.CalculateVeskModel(false, true);
  return true;
}

bool RunBracingWallStudRulesEditor(QWidget* owner, VeskBracingWallDataClass* wall, VeskObjectClass* job,
                                   IVeskJobModel* model, VeskSystemDataClass* settings) {
  VeskBracingWallStudRulesClass* rules = wall ? wall->FindStudRules(wall->wallPlaneType()) : nullptr;
  if (!rules) return false;
  TFormVeskBracingWallStudRulesEditor dialog(owner);
  dialog.setWallData(wall);
  dialog.setWallStudRules(rules);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.copyStudRules())
    wall->RecalculateAllStuds();
  else
    wall->RecalculateStuds();
  return true;
}

bool RunBracingWallOpeningStudRulesEditor(QWidget* owner, VeskBracingWallDataClass* wall,
                                          VeskBracingWallOpeningClass* opening, VeskObjectClass* job,
                                          IVeskJobModel* model, VeskSystemDataClass* settings) {
  VeskBracingWallOpeningStudRulesClass* rules =
      wall && opening ? opening->FindStudRules(wall->wallPlaneType()) : nullptr;
  if (!rules) return false;
  TFormVeskBracingWallOpeningStudRulesEditor dialog(owner);
  dialog.setWallData(wall);
  dialog.setWallOpening(opening);
  dialog.setWallStudRules(rules);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.copyStudRules())
    opening->RecalculateAllStuds();
  else
    opening->RecalculateStuds();
  return true;
}

void RegisterVeskBracingWallEditors() {
  RegisterBracingDialog(VeskBracingDialogSet::WallProperties,
                        [](TFrameVeskCommonDraftInputEditor& editor, int) { return RunBracingWallDataEditor(editor); });
}
