#include "VeskCompSpanLibraryEditors.h"

#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskTimberMaterialEditor.h"

namespace {

// Opens the family's editor over the hand-over's library; the selection at
// OK goes back through take.
template <class Dialog, class Give, class Take>
bool RunLibraryEditor(TFrameVeskCompInputEditor& editor, SpanMaterialTypeSet family, Give give, Take take) {
  VeskCompSectionHandOver& h = CompSectionHandOver();
  auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(h.materialCollection);
  if (!libraries) return false;
  Dialog dialog(&editor);
  dialog.materialCollection = libraries;
  dialog.spanMaterialType = family;
  give(dialog, h);
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  editor.ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  editor.ReleaseDimmer();
  if (ok) take(dialog, h);
  return ok;
}

// The steel and concrete editors: a material and one of its sizes.
template <class Dialog, class Material, class Size>
bool RunSizeLibraryEditor(TFrameVeskCompInputEditor& editor, SpanMaterialTypeSet family,
                          Material* VeskCompSectionHandOver::*material, Size* VeskCompSectionHandOver::*size) {
  return RunLibraryEditor<Dialog>(
      editor, family,
      [=](Dialog& d, const VeskCompSectionHandOver& h) {
        d.material = h.*material;
        d.materialSize = h.*size;
      },
      [=](const Dialog& d, VeskCompSectionHandOver& h) {
        h.*material = d.material;
        h.*size = d.materialSize;
      });
}

}  // namespace

bool RunCompTimberMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  return RunLibraryEditor<TFormVeskTimberMaterialEditor>(
      editor, smt_Timber,
      [](TFormVeskTimberMaterialEditor& d, const VeskCompSectionHandOver& h) {
        d.material = h.timberMaterial;
        d.materialGrade = h.timberGrade;
        d.materialCode = h.timberCode;
        d.markDesignMethod = DesignMethodTypeSet(h.markDesignMethod);
      },
      [](const TFormVeskTimberMaterialEditor& d, VeskCompSectionHandOver& h) {
        h.timberMaterial = d.material;
        h.timberGrade = d.materialGrade;
        h.timberCode = d.materialCode;
      });
}

bool RunCompSteelMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  return RunSizeLibraryEditor<TFormVeskSteelMaterialEditor>(editor, smt_Steel, &VeskCompSectionHandOver::steelMaterial,
                                                            &VeskCompSectionHandOver::steelSize);
}

bool RunCompConcreteMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  return RunSizeLibraryEditor<TFormVeskConcreteMaterialEditor>(
      editor, smt_Concrete, &VeskCompSectionHandOver::concreteMaterial, &VeskCompSectionHandOver::concreteSize);
}

void RegisterCompSpanLibraryEditors() {
  RegisterCompDialog(VeskCompDialogSet::TimberMaterialEditor, &RunCompTimberMaterialEditor);
  RegisterCompDialog(VeskCompDialogSet::SteelMaterialEditor, &RunCompSteelMaterialEditor);
  RegisterCompDialog(VeskCompDialogSet::ConcreteMaterialEditor, &RunCompConcreteMaterialEditor);
}
