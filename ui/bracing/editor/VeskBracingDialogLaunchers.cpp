#include "VeskBracingDialogLaunchers.h"

#include <QApplication>

#include <array>

#include "VeskBracingFastenerEditor.h"
#include "VeskBracingFastenerLabelEditor.h"
#include "VeskBracingImportCommonData.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelSystemDataEditor.h"
#include "VeskBracingVoidEditor.h"
#include "VeskBracingVoidLabelListEditor.h"
#include "VeskBracingVoidLabelSelectionDataCollectionEditor.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftMaterialListEditor.h"
#include "VeskLibraryLaunchers.h"

namespace {
std::array<VeskBracingDialogLauncher, VeskBracingDialogCount>& Launchers() {
  static std::array<VeskBracingDialogLauncher, VeskBracingDialogCount> launchers;
  return launchers;
}
}  // namespace

void RegisterBracingDialog(VeskBracingDialogSet dialog, VeskBracingDialogLauncher launcher) {
  Launchers()[size_t(dialog)] = std::move(launcher);
}

bool HasBracingDialog(VeskBracingDialogSet dialog) { return bool(Launchers()[size_t(dialog)]); }

VeskBracingDialogLauncher BracingDialogLauncher(VeskBracingDialogSet dialog) { return Launchers()[size_t(dialog)]; }

VeskBracingDialogRegistration::VeskBracingDialogRegistration(VeskBracingDialogSet dialog,
                                                             VeskBracingDialogLauncher launcher)
    : p_Dialog(dialog), p_Before(BracingDialogLauncher(dialog)) {
  RegisterBracingDialog(dialog, std::move(launcher));
}

VeskBracingDialogRegistration::~VeskBracingDialogRegistration() { RegisterBracingDialog(p_Dialog, std::move(p_Before)); }

namespace {

// The hourglass while the after-OK steps run, gone however they end.
struct AfterOKCursor {
  AfterOKCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~AfterOKCursor() { QApplication::restoreOverrideCursor(); }
  AfterOKCursor(const AfterOKCursor&) = delete;
  AfterOKCursor& operator=(const AfterOKCursor&) = delete;
};

// A dialog over the editor: its inputs, InitialiseData, modal; on OK the
// after-OK steps under the hourglass, then the always-steps.
template <class Dialog>
bool RunLibraryDialog(TFrameVeskCommonDraftInputEditor& editor, const std::function<void(Dialog&)>& inputs,
                      const std::function<void(VeskBracingModelClass&)>& afterOK,
                      const std::function<void()>& always) {
  VeskBracingModelClass* plan = editor.GetBracingModel();
  if (!plan) return false;
  bool ok = false;
  {
    Dialog dialog(&editor);
    if (inputs) inputs(dialog);
    dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
    ok = dialog.exec() == QDialog::Accepted;
  }
  if (ok && afterOK) {
    AfterOKCursor busy;
    afterOK(*plan);
  }
  if (always) always();
  return ok;
}

void RegenerateWalls(VeskBracingModelClass& plan) {
  plan.SetToCalculate();
  plan.SetToRedraw();
  plan.ResetOpenGL();
  plan.RefreshData();
  // Every wall, however few definitions changed: a wall's studs and
  // junctions follow the make-up of both walls at a corner.
  for (int i = 1; i <= plan.numberOfWallData(); ++i) {
    plan.GetWallData(i)->RecalculateAllStuds();
    plan.GetWallData(i)->RecalculateAllJunctions();
  }
}

}  // namespace

void RegisterBracingLibraryDialogs() {
  using Editor = TFrameVeskCommonDraftInputEditor;
  RegisterBracingDialog(VeskBracingDialogSet::Fasteners, [](Editor& e, int) {
    // Its OK recalculates the current floor with the rest of the command.
    return RunLibraryDialog<TFormVeskBracingFastenerEditor>(e, {}, {}, {});
  });
  RegisterBracingDialog(VeskBracingDialogSet::FastenersLabels, [](Editor& e, int) {
    const bool ok = RunLibraryDialog<TFormVeskBracingFastenerLabelEditor>(e, {}, {}, {});
    // The labels show on the current floor's results, also after Cancel.
    if (!ok) {
      e.CalculateMember();
      e.RedrawPlan();
    }
    return ok;
  });
  RegisterBracingDialog(VeskBracingDialogSet::WallBracingLabels, [](Editor& e, int) {
    return RunLibraryDialog<TFormVeskBracingWallBracingLabelEditor>(
        e, {}, [](VeskBracingModelClass& p) { p.UpdateWallBracingLabels(); }, [&e] { e.RedrawPlan(); });
  });
  RegisterBracingDialog(VeskBracingDialogSet::WallBracingLabelsSelectionData, [](Editor& e, int) {
    return RunLibraryDialog<TFormVeskBracingVoidLabelSelectionDataCollectionEditor>(
        e, {},
        [](VeskBracingModelClass& p) {
          // The label list is made again from the walls and the new ranges.
          p.RestoreVoidLabelLists();
          p.UpdateWallBracingLabels();
        },
        [&e] { e.RedrawPlan(); });
  });
  RegisterBracingDialog(VeskBracingDialogSet::WallOpeningLabels, [](Editor& e, int) {
    return RunLibraryDialog<TFormVeskBracingWallOpeningLabelEditor>(
        e, {}, [](VeskBracingModelClass& p) { p.UpdateWallOpeningLabels(); }, [&e] { e.RedrawPlan(); });
  });
  RegisterBracingDialog(VeskBracingDialogSet::WallBracingsOpenings, [](Editor& e, int option) {
    return RunLibraryDialog<TFormVeskBracingVoidEditor>(
        e, [option](TFormVeskBracingVoidEditor& d) { d.editBracings = option == 0; }, {}, {});
  });
  RegisterBracingDialog(VeskBracingDialogSet::SpanMaterialData, [](Editor& e, int) {
    // The plan's spans take their materials again by name.
    return RunLibraryDialog<TFormVeskDraftSpanMaterialDataEditor>(
        e, {}, [](VeskBracingModelClass& p) { p.FixUpDraftSpans(); }, {});
  });
  RegisterBracingDialog(VeskBracingDialogSet::FlooringMaterialData, [](Editor& e, int) {
    return RunLibraryDialog<TFormVeskDraftFlooringMaterialDataEditor>(
        e, {},
        [](VeskBracingModelClass& p) {
          p.FixUpFlooring();
          p.SetToRedraw();
        },
        {});
  });
  RegisterBracingDialog(VeskBracingDialogSet::ModelSystemData, [](Editor& e, int) {
    // A changed material code loads the job's libraries again there.
    return EditModelSystemData(e, &e, [&e](QWidget* owner) {
      auto dialog = std::make_unique<TFormVeskBracingModelSystemDataEditor>(owner);
      dialog->InitialiseData(e.veskJob(), e.jobModel(), e.settings());
      return std::unique_ptr<QDialog>(std::move(dialog));
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::ImportCommonData, [](Editor& e, int part) {
    // Its result is not used; the time of design runs on however it closes.
    return RunLibraryDialog<TFormVeskBracingImportCommonData>(
        e, [part](TFormVeskBracingImportCommonData& d) { d.importType = BracingImportTypeSet(part); }, {},
        [&e] { e.DoOnActivateMDTime(); });
  });
  RegisterBracingDialog(VeskBracingDialogSet::WallDefinitions, [](Editor& e, int) {
    return RunLibraryDialog<TFormVeskBracingWallDefinitionEditor>(
        e, {},
        [&e](VeskBracingModelClass& p) {
          RegenerateWalls(p);
          e.FillWallDefinitions();
        },
        [&e] { e.RedrawPlan(); });
  });
}
