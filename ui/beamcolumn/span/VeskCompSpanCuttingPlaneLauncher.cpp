/*
 * Opens the cutting-plane dialog on a mark's current span and flags the span for redrawing when
 * the dialog is accepted.
 */
#include "VeskCompSpanCuttingPlaneLauncher.h"

#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskSpanCuttingPlaneEditor.h"

bool RunCompSpanCuttingPlaneEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark) {
  VeskCompMemberSpanClass* span = mark ? mark->currentMemberSpan() : nullptr;
  // Declared before the dialog and so destroyed after it, because the dialog is handed just the
  // raw pointer.
  std::unique_ptr<VeskDrawingPlaneClass> plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  plane->setPlanType(dpt_XYPlane);
  TFormVeskSpanCuttingPlaneEditor dialog(host.owner);
  dialog.commonSpan = span;
  dialog.drawingPlane = plane.get();
  dialog.editType = 0;
  dialog.InitialiseData(host.job, host.model, host.settings);
  if (dialog.exec() == QDialog::Accepted && span) span->SetToRedraw();
  return true;
}
