#pragma once
// The editors a module window opens on shared library data. Marks refer to
// library items by name and an editor may replace, rename or free them, so
// each run is bracketed: the module model stores the names its marks use
// before the editor opens and links the marks again by those names after
// it closes (always, or only when the editor was not closed with OK, as the
// bracket table says). The library editors belong to the library windows;
// they plug in by registering their dialog, and a launcher without its
// dialog stays disabled.
#include <QDialog>

#include <functional>
#include <memory>

class IVeskJobModel;
class VeskInputEditorCoreClass;
class VeskObjectClass;
class VeskSystemDataClass;
class QWidget;

enum class VeskLibraryEditorSet {
  TimberMaterialProperties,
  SteelMaterialProperties,
  ConcreteMaterialProperties,
  TimberMaterialCost,
  SteelMaterialCost,
  ConcreteMaterialCost,
  SteelSupportGrades,
  ConcreteSupportGrades,
  BoltGrades,
  BoltGroups,
  WeldList,
  ImportBolts,
  ImportWelds,
  ImportMaterials,
  TimberTreatments,
  SteelTreatments,
  ConcreteTreatments,
};

// Makes the dialog of one run, given the job, its model and the settings
// through InitialiseData.
using VeskLibraryEditorFactory = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;
// An empty factory takes the editor out.
void RegisterLibraryEditor(VeskLibraryEditorSet editor, VeskLibraryEditorFactory factory);
bool HasLibraryEditor(VeskLibraryEditorSet editor);
// The factory registered for the editor; empty when none is.
VeskLibraryEditorFactory LibraryEditorFactoryOf(VeskLibraryEditorSet editor);

// Runs the library editor on the input editor's module model between the
// store and fix-up of its marks' names; its result, or QDialog::Rejected
// when the editor is not there.
int RunLibraryEditor(VeskLibraryEditorSet which, VeskInputEditorCoreClass& editor, QWidget* owner);
// The same bracket on a module model that no input editor shows (a repair
// form opened before any window): the store and fix-up, nothing refreshed.
class VeskCommonBaseModelClass;
int RunLibraryEditorOnModel(VeskLibraryEditorSet which, VeskCommonBaseModelClass* model, QWidget* owner);

// The model options of the module's job model: on OK a new material code
// loads its libraries (the marks relinked to them by name) and its member
// models before anything is recalculated; then every mark is recalculated
// when the settings ask for it. True on OK.
using VeskModelOptionsFactory = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;
bool EditModelSystemData(VeskInputEditorCoreClass& editor, QWidget* owner, const VeskModelOptionsFactory& createEditor);
// Every mark of the editor's module is recalculated when an options dialog
// set the settings' RecalculateAll.
void RecalculateMarksWhenAsked(VeskInputEditorCoreClass& editor);

// The windows on a module's marks whose classes live above this library
// (the revision editor, the status legend, the mark picture window): made
// by the factory their library registers, already given the job, its model
// and the settings. A window without its factory stays out of the menus.
enum class VeskMarkWindowSet { MembersRevisions, StatusLegend, MemberBitmap };
using VeskMarkWindowFactory = std::function<std::unique_ptr<QWidget>(QWidget* owner, VeskObjectClass* job,
                                                                     IVeskJobModel* model, VeskSystemDataClass* settings)>;
void RegisterMarkWindow(VeskMarkWindowSet window, VeskMarkWindowFactory factory);
bool HasMarkWindow(VeskMarkWindowSet window);
std::unique_ptr<QWidget> CreateMarkWindow(VeskMarkWindowSet window, QWidget* owner, VeskObjectClass* job,
                                          IVeskJobModel* model, VeskSystemDataClass* settings);
// The default-model dialogs of the running module: its group editor ("Set
// model groups...") and its models editor in edit mode ("Edit/Delete a
// default models..."), registered by the library that has them for an
// application name (ignoring case); an empty name serves every module
// without one of its own. Without a dialog the menu entry stays disabled.
// The imports of the Import menu ("Models...", "Models from job...",
// "Descriptions...", "Noteses...") are registered the same way.
enum class VeskDefaultModelFormSet { ModelGroups, EditModels, ImportModels, ImportModelsFromJob, ImportDescriptions,
                                     ImportNotes };
void RegisterDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName,
                              VeskMarkWindowFactory factory);
bool HasDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName);
std::unique_ptr<QWidget> CreateDefaultModelForm(VeskDefaultModelFormSet form, const QString& applicationName,
                                                QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                VeskSystemDataClass* settings);
// The mark picture window shown, none when closed: the input editor has it
// follow the current mark (its RefreshData slot).
void SetVeskShownMarkPicture(QWidget* window);
QWidget* VeskShownMarkPicture();
