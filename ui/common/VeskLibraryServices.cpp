/*
 * Connects the library, import and mark dialogs to the registries that open them by key, and
 * supplies the handlers that write the job's libraries to disk. InstallLibraryServices is the
 * entry point and registers once; the registered functions run later, on request. A dialog factory
 * finds job, model and settings through its owner widget or gets them as arguments, and a form
 * that works on a collection receives it before InitialiseData is called. A factory that looks for
 * a library and finds none returns null instead of a dialog. Save handlers sort a modified
 * library, write it and clear its modified flag.
 */
#include "VeskLibraryServices.h"

#include "VeskModulePrinting.h"
#include "VeskRevisionScheduleViewer.h"
#include "VeskTreatmentScheduleViewer.h"

#include "VeskUpdateMissingDataForm.h"

#include "VeskBoltCollection.h"
#include "VeskBoltGradeEditor.h"
#include "VeskBoltGroupEditor.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskConcreteSupportGradeEditor.h"
#include "VeskImportBoltData.h"
#include "VeskImportDescriptionData.h"
#include "VeskImportMaterialData.h"
#include "VeskImportMemberModels.h"
#include "VeskImportMemberModelsFromJob.h"
#include "VeskImportNotesData.h"
#include "VeskImportWeldData.h"
#include "VeskWeldEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMaterialCostEditor.h"
#include "VeskTimberMaterialCostEditor.h"
#include "VeskMainApplicationProxy.h"
#include "VeskMemberBitmapViewer.h"
#include "VeskMemberModelGroupEditor.h"
#include "VeskMemberRevisionEditor.h"
#include "VeskMemberStatusLegendViewer.h"
#include "VeskModel.h"
#include "VeskSavingInProgress.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSteelSupportGradeEditor.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTimberMaterialEditor.h"
#include "VeskTreatmentEditor.h"
#include "VeskWeldCollection.h"


namespace {
// Climbs from the library through its parents to the nearest model and takes the code of that
// model's libraries. A library outside any model, or a null one, falls back to mct_Australia. The
// result decides the name of the material file that is written.
MaterialCodeTypeSet LibraryMaterialCode(const VeskObjectClass* library) {
  for (const VeskObjectClass* o = library; o; o = o->parent())
    if (auto* model = dynamic_cast<const VeskModelClass*>(o))
      return const_cast<VeskModelClass*>(model)->libraries().materialCode();
  return mct_Australia;
}

QString LibraryFolder(const VeskSystemDataClass* settings) {
  // The settings must not be null here; LibrarySaveHandler tests them before it calls save. A
  // slash is added only when needed: "data" and "data/" both give "data/", while an empty path
  // stays empty instead of turning into the root folder "/".
  QString folder = const_cast<VeskSystemDataClass*>(settings)->dataBaseSystemPath();
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

// A library is saved only when modified, sorted as the settings list it,
// into the database folder.
template <class Library, class Save>
VeskSaveHandler LibrarySaveHandler(Save save) {
  // The cast gives null for a null object or one of another class, and the && then stops before o
  // is dereferenced.
  return {[](VeskObjectClass* o) { return dynamic_cast<Library*>(o) && o->modified(); },
          [save](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
            auto* library = dynamic_cast<Library*>(o);
            if (!library || !s) return;
            save(*library, *s, progress);
            // Cleared only after save has returned: an exception thrown there leaves the library
            // modified, so a later save takes it up again.
            library->ReSetModified();
          }};
}

template <class Library>
VeskSaveHandler MaterialLibrarySaveHandler(QString (*fileName)(MaterialCodeTypeSet)) {
  // The material code is looked up at each save, not at registration, so the file name follows the
  // model that holds the library at that moment. The sort reorders the library in memory too, not
  // just in the file.
  return LibrarySaveHandler<Library>([fileName](Library& library, VeskSystemDataClass& s, VeskProgressClass* progress) {
    library.SortMaterials(s.systemData.DisplayMaterialInOrder);
    library.SaveToFile(LibraryFolder(&s) + fileName(LibraryMaterialCode(&library)), progress);
  });
}

// Who opens a library dialog gives it the job, the job model and the
// settings: a module window through its launchers, or a repair form (a
// dialog over the job model, open before or inside any window).
struct LibraryOwner {
  VeskObjectClass* job = nullptr;
  VeskModelClass* model = nullptr;
  VeskSystemDataClass* settings = nullptr;
};

// Starts from the top-level window, so a widget anywhere inside it can be passed as owner. A null
// owner or a window of another class gives an empty result. The model can be null while job and
// settings are set, because the cast of veskModel may fail, so callers must test the model.
LibraryOwner LibraryOwnerOf(QWidget* owner) {
  QWidget* top = owner ? owner->window() : nullptr;
  if (auto* window = qobject_cast<TFormVeskMainApplicationProxy*>(top))
    return {window->veskJob, window->jobModel(), window->GetCurrentSystemData()};
  auto* form = qobject_cast<TFormVeskBaseEmptyEditor*>(top);
  if (!form) return {};
  return {form->veskJob(), dynamic_cast<VeskModelClass*>(form->veskModel()), form->veskSystemData()};
}

// The material dialogs (the support grade editors too) on the job's
// material libraries.
template <class Dialog>
std::unique_ptr<QDialog> LibraryDialogOf(QWidget* owner, SpanMaterialTypeSet family) {
  // Dialog needs the members materialCollection and spanMaterialType, which are set before
  // InitialiseData so that it finds them in place. The dialog is held by the returned pointer and
  // is also a child of owner, so the pointer must destroy it before owner goes; otherwise both
  // would delete it.
  const LibraryOwner from = LibraryOwnerOf(owner);
  if (!from.model || !from.model->materialLibraries()) return nullptr;
  auto dialog = std::make_unique<Dialog>(owner);
  dialog->materialCollection = from.model->materialLibraries();
  dialog->spanMaterialType = family;
  dialog->InitialiseData(from.job, from.model, from.settings);
  return dialog;
}

void RegisterSupportGradeEditors() {
  RegisterLibraryEditor(VeskLibraryEditorSet::SteelSupportGrades, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskSteelSupportGradeEditor>(owner, smt_Steel);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::ConcreteSupportGrades, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskConcreteSupportGradeEditor>(owner, smt_Concrete);
  });
}

void RegisterTreatmentEditors() {
  const struct {
    VeskLibraryEditorSet editor;
    SpanMaterialTypeSet family;
  } editors[] = {{VeskLibraryEditorSet::TimberTreatments, smt_Timber},
                 {VeskLibraryEditorSet::SteelTreatments, smt_Steel},
                 {VeskLibraryEditorSet::ConcreteTreatments, smt_Concrete}};
  // The family is copied into each lambda, because the table is gone once this function returns
  // and the lambda runs later.
  for (const auto& e : editors)
    RegisterLibraryEditor(e.editor, [family = e.family](QWidget* owner) { return LibraryDialogOf<TFormVeskTreatmentEditor>(owner, family); });
}

// Registers the property and the cost editors for steel, timber and concrete alike, not for steel
// alone. Each dialog class is paired with its family by hand, and a wrong pairing would still
// compile.
void RegisterSteelMaterialEditor() {
  RegisterLibraryEditor(VeskLibraryEditorSet::SteelMaterialProperties, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskSteelMaterialEditor>(owner, smt_Steel);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::TimberMaterialProperties, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskTimberMaterialEditor>(owner, smt_Timber);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::ConcreteMaterialProperties, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskConcreteMaterialEditor>(owner, smt_Concrete);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::SteelMaterialCost, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskSteelMaterialCostEditor>(owner, smt_Steel);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::TimberMaterialCost, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskTimberMaterialCostEditor>(owner, smt_Timber);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::ConcreteMaterialCost, [](QWidget* owner) {
    return LibraryDialogOf<TFormVeskConcreteMaterialCostEditor>(owner, smt_Concrete);
  });
}

// The imports of bolt groups and welds into the job's libraries.
template <class Dialog>
std::unique_ptr<QDialog> ImportDialogOf(QWidget* owner, VeskObjectClass* (VeskModelClass::*library)() const) {
  const LibraryOwner from = LibraryOwnerOf(owner);
  // The library argument is a pointer to a member function, so one template serves bolts and
  // welds. The call returns a plain VeskObjectClass pointer, and the cast to Dialog::Library
  // confirms the type the form needs. No model, no collection or a collection of another class all
  // end in null and no dialog.
  auto* held = from.model ? dynamic_cast<typename Dialog::Library*>((from.model->*library)()) : nullptr;
  if (!held) return nullptr;
  auto dialog = std::make_unique<Dialog>(owner);
  dialog->destinationCollection = held;
  dialog->InitialiseData(from.job, from.model, from.settings);
  return dialog;
}

// The bolt library editors on the job's bolt library.
template <class Dialog>
std::unique_ptr<QDialog> BoltDialogOf(QWidget* owner) {
  const LibraryOwner from = LibraryOwnerOf(owner);
  // Both bolt editors work on the same collection class, so it is fixed here and a Dialog needs
  // only a boltCollection member.
  auto* bolts = from.model ? dynamic_cast<VeskBoltCollectionClass*>(from.model->boltCollection()) : nullptr;
  if (!bolts) return nullptr;
  auto dialog = std::make_unique<Dialog>(owner);
  dialog->boltCollection = bolts;
  dialog->InitialiseData(from.job, from.model, from.settings);
  return dialog;
}

void RegisterImportDialogs() {
  RegisterLibraryEditor(VeskLibraryEditorSet::ImportBolts, [](QWidget* owner) {
    return ImportDialogOf<TFormVeskImportBoltData>(owner, &VeskModelClass::boltCollection);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::ImportWelds, [](QWidget* owner) {
    return ImportDialogOf<TFormVeskImportWeldData>(owner, &VeskModelClass::weldCollection);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::BoltGroups, [](QWidget* owner) {
    return BoltDialogOf<TFormVeskBoltGroupEditor>(owner);
  });
  RegisterLibraryEditor(VeskLibraryEditorSet::BoltGrades, [](QWidget* owner) {
    return BoltDialogOf<TFormVeskBoltGradeEditor>(owner);
  });
  // The return type is spelled out because the body returns both nullptr and a pointer to the
  // concrete dialog; from two different types it could not be deduced.
  RegisterLibraryEditor(VeskLibraryEditorSet::WeldList, [](QWidget* owner) -> std::unique_ptr<QDialog> {
    const LibraryOwner from = LibraryOwnerOf(owner);
    auto* welds = from.model ? dynamic_cast<VeskWeldCollectionClass*>(from.model->weldCollection()) : nullptr;
    if (!welds) return nullptr;
    auto dialog = std::make_unique<TFormVeskWeldEditor>(owner);
    dialog->weldCollection = welds;
    dialog->InitialiseData(from.job, from.model, from.settings);
    return dialog;
  });
  // Does not go through LibraryDialogOf because no material family is set here: the form gets the
  // material libraries as a whole.
  RegisterLibraryEditor(VeskLibraryEditorSet::ImportMaterials, [](QWidget* owner) -> std::unique_ptr<QDialog> {
    const LibraryOwner from = LibraryOwnerOf(owner);
    if (!from.model || !from.model->materialLibraries()) return nullptr;
    auto dialog = std::make_unique<TFormVeskImportMaterialData>(owner);
    dialog->materialCollection = from.model->materialLibraries();
    dialog->InitialiseData(from.job, from.model, from.settings);
    return dialog;
  });
}

// For forms whose opener hands over job, model and settings, so there is no lookup through the
// owner and no null result. Form needs only a constructor taking the owner and an InitialiseData
// for the three arguments.
template <class Form>
void RegisterImportForm(VeskDefaultModelFormSet form) {
  RegisterDefaultModelForm(form, QString(),
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<Form>(owner);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
}

void RegisterMarkWindows() {
  RegisterMarkWindow(VeskMarkWindowSet::MembersRevisions,
                     [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                       auto dialog = std::make_unique<TFormVeskMemberRevisionEditor>(owner);
                       dialog->InitialiseData(job, model, settings);
                       return std::unique_ptr<QWidget>(std::move(dialog));
                     });
  RegisterMarkWindow(VeskMarkWindowSet::StatusLegend,
                     [](QWidget* owner, VeskObjectClass*, IVeskJobModel*, VeskSystemDataClass*) {
                       // The legend is built from the owner alone: job, model and settings are
                       // ignored and InitialiseData is not called.
                       return std::unique_ptr<QWidget>(std::make_unique<TFormVeskMemberStatusLegendViewer>(owner));
                     });
  // One group editor serves every module: its file is the module's
  // collection, written by the collection itself.
  RegisterDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, QString(),
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormVeskMemberModelGroupEditor>(owner);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  // The imports serve every module; a module without its import row lists
  // nothing in them.
  RegisterImportForm<TFormVeskImportMemberModels>(VeskDefaultModelFormSet::ImportModels);
  RegisterImportForm<TFormVeskImportMemberModelsFromJob>(VeskDefaultModelFormSet::ImportModelsFromJob);
  RegisterImportForm<TFormVeskImportDescriptionData>(VeskDefaultModelFormSet::ImportDescriptions);
  RegisterImportForm<TFormVeskImportNotesData>(VeskDefaultModelFormSet::ImportNotes);
  RegisterMarkWindow(VeskMarkWindowSet::MemberBitmap,
                     [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                       auto window = std::make_unique<TFormVeskMemberBitmapViewer>(owner);
                       window->InitialiseData(job, model, settings);
                       return std::unique_ptr<QWidget>(std::move(window));
                     });
}
}  // namespace

namespace VeskLibraryDialogs {
void InstallLibraryServices() {
  static bool installed = false;
  if (installed) return;
  // Set before the work, so a call that comes in while the services are being installed returns at
  // once and nothing is registered twice.
  installed = true;
  InstallMissingDataRepair();
  // The job's revision list and treatment schedules for the module windows.
  SetVeskJobScheduleViewer([](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                              VeskSystemDataClass* settings, int kind) {
    // One number serves both viewers: a negative kind, such as -1, opens the revision list, and 0
    // or more is handed to the treatment viewer as its kind.
    if (kind < 0) RunRevisionScheduleViewer(owner, job, model, settings, false);
    else RunTreatmentScheduleViewer(owner, job, model, settings, kind, false);
  });
  // The template argument decides which objects the handler accepts and the function pointer names
  // the file, so key, class and function must belong together in each of the three material calls.
  RegisterVeskSaveHandler(svk_Timber, MaterialLibrarySaveHandler<VeskTimberMaterialCollectionClass>(
                                          &VeskTimberMaterialCollectionClass::FileName));
  RegisterVeskSaveHandler(svk_Steel, MaterialLibrarySaveHandler<VeskSteelMaterialCollectionClass>(
                                         &VeskSteelMaterialCollectionClass::FileNameOf));
  RegisterVeskSaveHandler(svk_Concrete, MaterialLibrarySaveHandler<VeskConcreteMaterialCollectionClass>(
                                            &VeskConcreteMaterialCollectionClass::FileNameOf));
  // Unlike the material libraries, the bolt file name takes no material code, so within one
  // database folder jobs of different codes write to the same file. The welds below work the same
  // way, with a sort setting of their own.
  RegisterVeskSaveHandler(svk_Bolts, LibrarySaveHandler<VeskBoltCollectionClass>(
                                        [](VeskBoltCollectionClass& bolts, VeskSystemDataClass& s, VeskProgressClass* p) {
                                          bolts.SortBoltGroups(s.systemData.DisplayBoltGroupInOrder);
                                          bolts.SaveToFile(LibraryFolder(&s) + VeskBoltCollectionClass::FileName(), p);
                                        }));
  RegisterVeskSaveHandler(svk_Welds, LibrarySaveHandler<VeskWeldCollectionClass>(
                                        [](VeskWeldCollectionClass& welds, VeskSystemDataClass& s, VeskProgressClass* p) {
                                          welds.SortWelds(s.systemData.DisplayWeldInOrder);
                                          welds.SaveToFile(LibraryFolder(&s) + VeskWeldCollectionClass::FileName(), p);
                                        }));
  // These five calls register under different keys, so none of them depends on another having run
  // first.
  RegisterTreatmentEditors();
  RegisterSteelMaterialEditor();
  RegisterSupportGradeEditors();
  RegisterMarkWindows();
  RegisterImportDialogs();
}
}  // namespace VeskLibraryDialogs
