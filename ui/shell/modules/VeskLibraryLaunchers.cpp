#include "VeskLibraryLaunchers.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

#include "VeskCommonBaseModel.h"
#include "VeskCommonModel.h"
#include "VeskFileUtils.h"
#include "VeskInputEditorCore.h"
#include "VeskMember.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {

enum class LibraryStore { Materials, Bolts, Welds };
enum class LibraryFixUp { Always, UnlessOk };

// One launcher's bracket: what the module model stores before the editor
// opens, when it links its marks again after, and what follows.
struct LibraryBracket {
  VeskLibraryEditorSet editor;
  LibraryStore store;
  LibraryFixUp fixUp;
  bool refreshCurrentMark;  // the current mark is refreshed after the edit
  bool redrawCurrentMark;   // ... and drawn again
  bool activate;            // user activity restarts the window's timers
};

constexpr LibraryBracket kLibraryBrackets[] = {
    {VeskLibraryEditorSet::TimberMaterialProperties, LibraryStore::Materials, LibraryFixUp::Always, true, true, true},
    {VeskLibraryEditorSet::SteelMaterialProperties, LibraryStore::Materials, LibraryFixUp::Always, true, true, true},
    {VeskLibraryEditorSet::ConcreteMaterialProperties, LibraryStore::Materials, LibraryFixUp::Always, true, true, true},
    {VeskLibraryEditorSet::TimberMaterialCost, LibraryStore::Materials, LibraryFixUp::UnlessOk, true, false, true},
    {VeskLibraryEditorSet::SteelMaterialCost, LibraryStore::Materials, LibraryFixUp::UnlessOk, true, false, true},
    {VeskLibraryEditorSet::ConcreteMaterialCost, LibraryStore::Materials, LibraryFixUp::UnlessOk, true, false, true},
    // A grade deleted at OK leaves its supports to be linked again by name:
    // the name then becomes missing instead of pointing at a freed grade.
    {VeskLibraryEditorSet::SteelSupportGrades, LibraryStore::Materials, LibraryFixUp::Always, true, false, true},
    {VeskLibraryEditorSet::ConcreteSupportGrades, LibraryStore::Materials, LibraryFixUp::Always, true, false, true},
    // A bolt group or weld deleted or replaced by an import at OK is freed:
    // every joint binds its bolts and welds again by the names it stored, a
    // name gone becoming missing, whatever the answer.
    {VeskLibraryEditorSet::BoltGrades, LibraryStore::Bolts, LibraryFixUp::Always, false, false, true},
    {VeskLibraryEditorSet::BoltGroups, LibraryStore::Bolts, LibraryFixUp::Always, true, false, true},
    {VeskLibraryEditorSet::WeldList, LibraryStore::Welds, LibraryFixUp::Always, false, false, false},
    {VeskLibraryEditorSet::ImportBolts, LibraryStore::Bolts, LibraryFixUp::Always, false, false, true},
    {VeskLibraryEditorSet::ImportWelds, LibraryStore::Welds, LibraryFixUp::Always, false, false, true},
    {VeskLibraryEditorSet::ImportMaterials, LibraryStore::Materials, LibraryFixUp::Always, false, true, true},
    // A deleted or renamed treatment leaves the marks' links to find again
    // by name, after OK as well.
    {VeskLibraryEditorSet::TimberTreatments, LibraryStore::Materials, LibraryFixUp::Always, true, false, true},
    {VeskLibraryEditorSet::SteelTreatments, LibraryStore::Materials, LibraryFixUp::Always, true, false, true},
    {VeskLibraryEditorSet::ConcreteTreatments, LibraryStore::Materials, LibraryFixUp::Always, true, false, true},
};

QHash<int, VeskMarkWindowFactory>& MarkWindowFactories() {
  static QHash<int, VeskMarkWindowFactory> factories;
  return factories;
}

QPointer<QWidget>& ShownMarkPicture() {
  static QPointer<QWidget> window;
  return window;
}

QHash<int, VeskLibraryEditorFactory>& LibraryEditorFactories() {
  static QHash<int, VeskLibraryEditorFactory> factories;
  return factories;
}

const LibraryBracket& BracketOf(VeskLibraryEditorSet editor) {
  for (const LibraryBracket& b : kLibraryBrackets)
    if (b.editor == editor) return b;
  return kLibraryBrackets[0];
}

// The model that keeps the library's links: welds belong to the connection
// model, everything else to the module model.
VeskCommonBaseModelClass* BracketModel(LibraryStore store, VeskInputEditorCoreClass& editor) {
  if (store != LibraryStore::Welds) return editor.moduleModel();
  auto* job = dynamic_cast<VeskModelClass*>(editor.jobModel());
  return job ? job->connectModel() : nullptr;
}

void StoreNames(LibraryStore store, VeskCommonBaseModelClass* model) {
  if (!model) return;
  auto* common = dynamic_cast<VeskCommonModelClass*>(model);
  switch (store) {
    case LibraryStore::Materials:
      model->StoreSaveMaterialData();
      break;
    case LibraryStore::Bolts:
      if (common) common->StoreSaveBoltData();
      break;
    case LibraryStore::Welds:
      if (common) common->StoreSaveWeldData();
      break;
  }
}

void RelinkNames(LibraryStore store, VeskCommonBaseModelClass* model, VeskInputEditorCoreClass* editor) {
  if (!model) return;
  auto* common = dynamic_cast<VeskCommonModelClass*>(model);
  switch (store) {
    case LibraryStore::Materials:
      if (editor) editor->DoCreateProgress();
      model->FixUpMaterialData(nullptr);
      if (editor) editor->DoFreeProgress();
      break;
    case LibraryStore::Bolts:
      if (common) common->FixUpBoltData();
      break;
    case LibraryStore::Welds:
      if (common) common->FixUpWeldData();
      break;
  }
}

}  // namespace

void RegisterLibraryEditor(VeskLibraryEditorSet editor, VeskLibraryEditorFactory factory) {
  if (factory)
    LibraryEditorFactories().insert(int(editor), std::move(factory));
  else
    LibraryEditorFactories().remove(int(editor));
}

bool HasLibraryEditor(VeskLibraryEditorSet editor) { return LibraryEditorFactories().contains(int(editor)); }

VeskLibraryEditorFactory LibraryEditorFactoryOf(VeskLibraryEditorSet editor) {
  return LibraryEditorFactories().value(int(editor));
}

// The editor's run between the store and the fix-up of the model's names.
static int RunBracketed(VeskLibraryEditorSet which, VeskCommonBaseModelClass* model, VeskInputEditorCoreClass* editor,
                 QWidget* owner) {
  const VeskLibraryEditorFactory factory = LibraryEditorFactories().value(int(which));
  if (!factory) return QDialog::Rejected;
  const LibraryBracket& bracket = BracketOf(which);
  StoreNames(bracket.store, model);
  int result = QDialog::Rejected;
  {
    std::unique_ptr<QDialog> dialog = factory(owner);
    if (dialog) result = dialog->exec();
  }
  const bool ok = result == QDialog::Accepted;
  // Whatever the editor freed or replaced, the marks point at live items.
  if (bracket.fixUp == LibraryFixUp::Always || !ok) RelinkNames(bracket.store, model, editor);
  // A design made on a library value the editor changed stands no more, in
  // every module: the joints of the job too, from whichever window.
  if (auto* job = model ? model->GetParent<VeskModelClass>() : nullptr) job->UnsetDesignsOnChangedLibraryValues();
  return result;
}

int RunLibraryEditorOnModel(VeskLibraryEditorSet which, VeskCommonBaseModelClass* model, QWidget* owner) {
  return RunBracketed(which, model, nullptr, owner);
}

int RunLibraryEditor(VeskLibraryEditorSet which, VeskInputEditorCoreClass& editor, QWidget* owner) {
  if (!HasLibraryEditor(which)) return QDialog::Rejected;
  const LibraryBracket& bracket = BracketOf(which);
  const int result = RunBracketed(which, BracketModel(bracket.store, editor), &editor, owner);
  if (VeskMemberClass* current = editor.currentMember()) {
    if (bracket.redrawCurrentMark) current->SetToRedraw();
    if (bracket.refreshCurrentMark) editor.RefreshAfterLibraryEdit();
    if (which == VeskLibraryEditorSet::ImportMaterials) editor.RefreshEditorData();
  }
  if (bracket.activate) editor.DoOnActivateMDTime();
  return result;
}

bool EditModelSystemData(VeskInputEditorCoreClass& editor, QWidget* owner, const VeskModelOptionsFactory& createEditor) {
  auto* model = dynamic_cast<VeskModelClass*>(editor.jobModel());
  VeskSystemDataClass* settings = editor.settings();
  if (!model || !settings || !createEditor) return false;
  const MaterialCodeTypeSet before = model->materialCodeType();
  std::unique_ptr<QDialog> dialog = createEditor(owner);
  if (!dialog || dialog->exec() != QDialog::Accepted) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct RestoreCursor {
    ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restoreCursor;
  if (model->materialCodeType() != before) {
    editor.DoCreateProgress();
    const QString folder = FolderWithSeparator(settings->dataBaseSystemPath());
    // Loading stores every module's names first and links the marks to the
    // new libraries by them after.
    model->LoadJobLibraries(folder, true, settings, nullptr);
    model->LoadModelCollection(model, folder, nullptr, model->materialCodeType());
    editor.DoAfterModelLoaded();
    editor.DoFreeProgress();
  }
  RecalculateMarksWhenAsked(editor);
  return true;
}

void RecalculateMarksWhenAsked(VeskInputEditorCoreClass& editor) {
  VeskSystemDataClass* settings = editor.settings();
  VeskCommonBaseModelClass* module = editor.moduleModel();
  if (!settings || !settings->systemData.RecalculateAll || !module) return;
  for (const auto& mark : module->memberList()) mark->SetToCalculate();
  editor.CalculateVeskModel(false, true);
}

void RegisterMarkWindow(VeskMarkWindowSet window, VeskMarkWindowFactory factory) {
  if (factory)
    MarkWindowFactories().insert(int(window), std::move(factory));
  else
    MarkWindowFactories().remove(int(window));
}

bool HasMarkWindow(VeskMarkWindowSet window) { return MarkWindowFactories().contains(int(window)); }

std::unique_ptr<QWidget> CreateMarkWindow(VeskMarkWindowSet window, QWidget* owner, VeskObjectClass* job,
                                          IVeskJobModel* model, VeskSystemDataClass* settings) {
  const VeskMarkWindowFactory factory = MarkWindowFactories().value(int(window));
  return factory ? factory(owner, job, model, settings) : nullptr;
}

namespace {
QHash<QString, VeskMarkWindowFactory>& DefaultModelForms() {
  static QHash<QString, VeskMarkWindowFactory> forms;
  return forms;
}
QString DefaultModelFormKey(VeskDefaultModelFormSet form, const QString& applicationName) {
  return QString::number(int(form)) + u'/' + applicationName.toLower();
}
VeskMarkWindowFactory FindDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName) {
  const VeskMarkWindowFactory own = DefaultModelForms().value(DefaultModelFormKey(form, applicationName));
  return own ? own : DefaultModelForms().value(DefaultModelFormKey(form, QString()));
}
}  // namespace

void RegisterDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName,
                              VeskMarkWindowFactory factory) {
  if (factory)
    DefaultModelForms().insert(DefaultModelFormKey(form, applicationName), std::move(factory));
  else
    DefaultModelForms().remove(DefaultModelFormKey(form, applicationName));
}

bool HasDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName) {
  return bool(FindDefaultModelForm(form, applicationName));
}

std::unique_ptr<QWidget> CreateDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName,
                                                QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                VeskSystemDataClass* settings) {
  const VeskMarkWindowFactory factory = FindDefaultModelForm(form, applicationName);
  return factory ? factory(owner, job, model, settings) : nullptr;
}

void SetVeskShownMarkPicture(QWidget* window) { ShownMarkPicture() = window; }
QWidget* VeskShownMarkPicture() { return ShownMarkPicture().data(); }
