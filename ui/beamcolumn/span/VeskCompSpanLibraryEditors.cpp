/*
 * Opens the timber, steel or concrete library editor as a modal dialog, seeds it from the shared
 * hand-over record and writes the selection back there only after OK. One template carries the
 * whole sequence; a second narrows it to families described by a material and a size, while timber
 * passes its own copy steps. The record has to be filled before a runner is called and read after
 * it returns true. Registration files each runner under its dialog kind, and callers reach it by
 * that kind.
 */
#include "VeskCompSpanLibraryEditors.h"

#include "VeskCompDialogLaunchers.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskTimberMaterialEditor.h"

namespace {

// Opens the family's editor over the hand-over's library; the selection at
// OK goes back through take.
template <class Dialog, class Give, class Take>
bool RunLibraryEditor(const VeskCompDialogHost& host, SpanMaterialTypeSet family, Give give, Take take) {
  VeskCompSectionHandOver& h = CompSectionHandOver();
  auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(h.materialCollection);
  // Without a material collection in the hand-over no dialog is built, and the caller gets the
  // same false as after Cancel.
  if (!libraries) return false;
  Dialog dialog(host.owner);
  dialog.materialCollection = libraries;
  dialog.spanMaterialType = family;
  give(dialog, h);
  dialog.InitialiseData(host.job, host.model, host.settings);
  // The dimming brackets just the modal loop and is lifted before the result is looked at, so OK
  // and Cancel both leave the host undimmed.
  host.Dim(true);
  const bool ok = dialog.exec() == QDialog::Accepted;
  host.Dim(false);
  if (ok) take(dialog, h);
  return ok;
}

// The steel and concrete editors: a material and one of its sizes.
template <class Dialog, class Material, class Size>
bool RunSizeLibraryEditor(const VeskCompDialogHost& host, SpanMaterialTypeSet family,
                          Material* VeskCompSectionHandOver::*material, Size* VeskCompSectionHandOver::*size) {
  // The member pointers name the pair of hand-over fields to use, so one body serves both
  // families: for steel, h.*size is h.steelSize both going in and coming back.
  return RunLibraryEditor<Dialog>(
      host, family,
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

bool RunCompTimberMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  return RunLibraryEditor<TFormVeskTimberMaterialEditor>(
      host, smt_Timber,
      [](TFormVeskTimberMaterialEditor& d, const VeskCompSectionHandOver& h) {
        d.material = h.timberMaterial;
        d.materialGrade = h.timberGrade;
        d.materialCode = h.timberCode;
        // The hand-over keeps the design method as an int, hence the cast. It only goes in; the
        // copy back below leaves it alone.
        d.markDesignMethod = DesignMethodTypeSet(h.markDesignMethod);
      },
      [](const TFormVeskTimberMaterialEditor& d, VeskCompSectionHandOver& h) {
        h.timberMaterial = d.material;
        h.timberGrade = d.materialGrade;
        h.timberCode = d.materialCode;
      });
}

bool RunCompSteelMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  return RunSizeLibraryEditor<TFormVeskSteelMaterialEditor>(host, smt_Steel, &VeskCompSectionHandOver::steelMaterial,
                                                            &VeskCompSectionHandOver::steelSize);
}

bool RunCompConcreteMaterialEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  return RunSizeLibraryEditor<TFormVeskConcreteMaterialEditor>(
      host, smt_Concrete, &VeskCompSectionHandOver::concreteMaterial, &VeskCompSectionHandOver::concreteSize);
}

void RegisterCompSpanLibraryEditors() {
  RegisterCompHostDialog(VeskCompDialogSet::TimberMaterialEditor, &RunCompTimberMaterialEditor);
  RegisterCompHostDialog(VeskCompDialogSet::SteelMaterialEditor, &RunCompSteelMaterialEditor);
  RegisterCompHostDialog(VeskCompDialogSet::ConcreteMaterialEditor, &RunCompConcreteMaterialEditor);
}
