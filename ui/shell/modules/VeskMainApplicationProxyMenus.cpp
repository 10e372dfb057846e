// The module window's menus: the rescue file and the restores from backup,
// the imports, the Set, Models, View and Print items, the floating windows
// and the keys passed on to the input editor.
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWhatsThis>

#include "VeskClientCollection.h"
#include "VeskCommonBaseModel.h"
#include "VeskDescriptionEditor.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskImportClientData.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskImportExtraFormsEditor.h"
#include "VeskImportMembers.h"
#include "VeskInputEditor.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobRoad.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMainApplicationProxy.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModelSystemDataEditor.h"
#include "VeskModulePrinting.h"
#include "VeskPrinters.h"
#include "VeskRevisionEditor.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskWindowState.h"
#include "VeskZip.h"

namespace {
// Menu items whose form belongs to a later part of the suite: present, so
// that every module window offers the same menus, but disabled until then.
const char* const kFormsToCome[] = {
    "ActionLoadDefaultModel",
};

// The runner lives in a function's static, so it exists from the first call on, whichever source
// file makes it. Until SetVeskExtraFormsEditor fills it, it is empty and tests false.
VeskExtraFormsEditorRunner& ExtraFormsEditor() {
  static VeskExtraFormsEditorRunner runner;
  return runner;
}

// The file the module model is saved as in a folder.
QString ModuleFileIn(const QString& folder, const QString& fileName) { return folder + fileName; }
}  // namespace

// The window owns the action, which is also what lets MenuAction find it by name. A null menu
// leaves the placing to the caller, and an empty function leaves the action without a command, for
// items that are disabled or wired by hand.
QAction* TFormVeskMainApplicationProxy::AddMenuAction(QMenu* menu, const QString& name, const QString& caption,
                                                      std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (execute)
    connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      // The focus is saved before the command, which may open a dialog, and restored after it. The
      // menus are refreshed last, so that they show the state the command left behind, such as a
      // rescue file just written or deleted.
      SaveFocus();
      execute();
      RestoreFocus();
      UpdateMenuItems();
    });
  if (menu) menu->addAction(action);
  return action;
}

QAction* TFormVeskMainApplicationProxy::MenuAction(const QString& name) const {
  // Searches the window's direct children, so an action of the same name inside an embedded widget
  // is not picked up. An unknown name gives null, which the callers that refresh states check for.
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Creates the items and wires their commands; whether an item can be used is decided in
// UpdateMenuItems. Has to run before BuildModuleActions, which appends to menuModels.
void TFormVeskMainApplicationProxy::BuildModuleMenus() {
  // File: the imports and the rescue file before the recent jobs and Exit.
  menuImport = new QMenu(QStringLiteral("Import"), this);
  menuImport->setObjectName(QStringLiteral("menuImport"));
  // The fixed anchor of the File menu: everything inserted before this separator keeps its order
  // of insertion. The result reads Import, a separator, the four rescue and backup items, then
  // this separator.
  QAction* before = exitSeparator;
  menuFile->insertMenu(before, menuImport);
  // A hidden entry is still created and wired, so MenuAction finds it and UpdateMenuItems sets its
  // state; it just isn't seen. "ActionImportBolts" ends in true and stays invisible,
  // "ActionImportClients" ends in false and shows.
  const struct {
    const char* name;
    const char* caption;
    std::function<void()> execute;
    bool hidden;
  } imports[] = {
      {"ActionImportBolts", "Bolts...", [this] { RunLibraryEditorOfWindow(VeskLibraryEditorSet::ImportBolts); }, true},
      {"ActionImportClients", "Clients...", [this] { ImportClients(); }, false},
      {"ActionImportDescriptions", "Descriptions...",
       [this] { EditDefaultModelForm(VeskDefaultModelFormSet::ImportDescriptions); }, false},
      {"ActionImportExtraForms", "Extra forms...", [this] { ImportExtraForms(); }, false},
      {"ActionImportMembers", "Marks...", [this] { ImportMembers(); }, false},
      {"ActionImportMaterials", "Materials...",
       [this] { RunLibraryEditorOfWindow(VeskLibraryEditorSet::ImportMaterials); }, true},
      {"ActionImportModels", "Models...", [this] { EditDefaultModelForm(VeskDefaultModelFormSet::ImportModels); }, true},
      {"ActionImportModelsFromJob", "Models from job...",
       [this] { EditDefaultModelForm(VeskDefaultModelFormSet::ImportModelsFromJob); }, true},
      {"ActionImportNoteses", "Noteses...", [this] { EditDefaultModelForm(VeskDefaultModelFormSet::ImportNotes); },
       false},
      {"ActionImportWelds", "Welds...", [this] { RunLibraryEditorOfWindow(VeskLibraryEditorSet::ImportWelds); }, true},
  };
  // The table is local to this method. Each action keeps its own copy of the function, so nothing
  // refers to the table once the menus are built.
  for (const auto& item : imports)
    AddMenuAction(menuImport, QLatin1String(item.name), QLatin1String(item.caption), item.execute)
        ->setVisible(!item.hidden);
  menuFile->insertSeparator(before);
  AddMenuAction(menuFile, QStringLiteral("ActionSaveRescueFile"), QStringLiteral("Save rescue file"),
                [this] { SaveRescueFile(); });
  AddMenuAction(menuFile, QStringLiteral("ActionResetRescueFile"), QStringLiteral("Reset rescue file"),
                [this] { ResetRescueFile(); });
  AddMenuAction(menuFile, QStringLiteral("ActionRestoreFromRescue"), QStringLiteral("Restore from rescue file"),
                [this] { RestoreFromBackup(true); });
  AddMenuAction(menuFile, QStringLiteral("ActionRestoreFromBackup"), QStringLiteral("Restore from last backup"),
                [this] { RestoreFromBackup(false); });
  // Moved up to stand before the recent jobs.
  for (const char* name : {"ActionSaveRescueFile", "ActionResetRescueFile", "ActionRestoreFromRescue",
                           "ActionRestoreFromBackup"}) {
    // AddMenuAction appended the item at the end of the menu. Taking it out and inserting it
    // before the same anchor each time keeps the four in the order of the list.
    QAction* a = MenuAction(QLatin1String(name));
    menuFile->removeAction(a);
    menuFile->insertAction(before, a);
  }

  // Marks: the input editor's mark menu, filled when the editor is embedded.
  menuMarks = new QMenu(QStringLiteral("Marks"), this);
  menuMarks->setObjectName(QStringLiteral("menuMarks"));
  menuModels = new QMenu(QStringLiteral("Models"), this);
  menuModels->setObjectName(QStringLiteral("menuModels"));
  AddMenuAction(menuModels, QStringLiteral("ActionEditModelGroups"), QStringLiteral("Set model groups..."),
                [this] { EditDefaultModelForm(VeskDefaultModelFormSet::ModelGroups); });
  AddMenuAction(menuModels, QStringLiteral("ActionEditDefaultModelsBitmaps"),
                QStringLiteral("Edit a default models bitmaps..."), [this] { EditDefaultModelsBitmaps(); });
  AddMenuAction(menuModels, QStringLiteral("ActionDeleteDefaultModel"), QStringLiteral("Edit/Delete a default models..."),
                [this] { EditDefaultModelForm(VeskDefaultModelFormSet::EditModels); });
  // No command is given, and kFormsToCome keeps the item disabled.
  AddMenuAction(menuModels, QStringLiteral("ActionLoadDefaultModel"),
                QStringLiteral("Load a default model to current mark..."), {});

  // Set: the module's options and lists.
  menuSet->addSeparator();
  AddMenuAction(menuSet, QStringLiteral("ActionEditModelSystemData"), QStringLiteral("Model options..."),
                [this] { EditModelOptions(); });
  AddMenuAction(menuSet, QStringLiteral("ActionEditMembersDescriptions"), QStringLiteral("Marks descriptions..."),
                [this] { EditMembersDescriptions(); });
  AddMenuAction(menuSet, QStringLiteral("ActionEditJobRevisions"), QStringLiteral("Edit job revisions..."),
                [this] { EditJobRevisions(); });
  AddMenuAction(menuSet, QStringLiteral("ActionViewJobRevisionSchedule"), QStringLiteral("Job revision schedule..."),
                [this] { RunVeskJobScheduleViewer(this, veskJob, veskModel(), GetCurrentSystemData(), -1); });
  AddMenuAction(menuSet, QStringLiteral("ActionEditMembersRevisions"), QStringLiteral("Marks revisions..."),
                [this] { EditMembersRevisions(); });
  AddMenuAction(menuSet, QStringLiteral("ActionEditMembersSchedules"), QStringLiteral("Marks schedules..."), [this] {
    if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->EditMembersSchedules();
  });
  // The input editor's schedule list and shortcut notes, when its module has them.
  AddMenuAction(menuSet, QStringLiteral("ActionEditScheduleList"), QStringLiteral("Edit schedule list..."), [this] {
    if (TFrameVeskInputEditor* e = GetInputEditor()) e->EditScheduleList();
  });
  AddMenuAction(menuSet, QStringLiteral("ActionEditShortcutNoteses"), QStringLiteral("Shortcut notes..."), [this] {
    if (TFrameVeskInputEditor* e = GetInputEditor()) e->EditShortcutNotes();
  });
  AddMenuAction(menuSet, QStringLiteral("ActionAddExtraSTDForm"), QStringLiteral("Add extra form..."), [this] {
    // Both conditions are tested again when the item runs, as the enabled state dates from the
    // last refresh and calling an empty std::function would throw.
    if (ExtraFormsEditor() && p_ModuleModel) ExtraFormsEditor()(*this);
  });
  AddMenuAction(menuSet, QStringLiteral("ActionPDFEditor"), QStringLiteral("PDF editor..."),
                [this] { RunVeskFileEditor(VeskFileEditorKind::PDF, this, GetCurrentSystemData()); });
  AddMenuAction(menuSet, QStringLiteral("ActionCADEditor"), QStringLiteral("CAD editor..."),
                [this] { RunVeskFileEditor(VeskFileEditorKind::CAD, this, GetCurrentSystemData()); });

  menuView = new QMenu(QStringLiteral("View"), this);
  menuView->setObjectName(QStringLiteral("menuView"));
  // The two items of this menu get no command from AddMenuAction, because they need the tick's new
  // state. They are connected by hand, and the methods they call refresh the menus themselves.
  QAction* bitmap = AddMenuAction(menuView, QStringLiteral("ActionShowMemberBitmap"),
                                  QStringLiteral("Show member bitmap..."), {});
  bitmap->setCheckable(true);
  // The signal is triggered and not toggled: it comes from the user's choice and not from
  // setChecked, so UpdateMenuItems can correct the tick without opening or closing the window.
  connect(bitmap, &QAction::triggered, this, [this](bool on) { SetMemberBitmapViewerShown(on); });
  QAction* list = AddMenuAction(menuView, QStringLiteral("ActionShowFloatingMarkList"),
                                QStringLiteral("Show floating mark list..."), {});
  list->setCheckable(true);
  connect(list, &QAction::triggered, this, [this](bool on) { SetFloatingMarkListShown(on); });

  menuPrint = new QMenu(QStringLiteral("Print"), this);
  menuPrint->setObjectName(QStringLiteral("menuPrint"));
  AddMenuAction(menuPrint, QStringLiteral("ActionEditPrintOptions"), QStringLiteral("Print options"),
                [this] { EditPrintOptions(); });

  // Each menu goes in directly before Help, so they end up in the order of this list: Marks,
  // Models, View, Print, Help.
  for (QMenu* menu : {menuMarks, menuModels, menuView, menuPrint}) menuBar()->insertMenu(menuHelp->menuAction(), menu);
  // Some states depend on files on the disk, such as the rescue copy, which can come and go
  // without any command of this window. They are therefore worked out anew whenever a menu opens.
  for (QMenu* menu : {menuFile, menuImport, menuMarks, menuModels, menuSet, menuView, menuPrint})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenuItems(); });
  UpdateMenuItems();
}

// Replaces any runner set before. Open windows aren't told; their item follows when a menu next
// opens or a command ends.
void SetVeskExtraFormsEditor(VeskExtraFormsEditorRunner runner) { ExtraFormsEditor() = std::move(runner); }

void TFormVeskMainApplicationProxy::RunLibraryEditorOfWindow(VeskLibraryEditorSet which) {
  // The library editors work on the input editor, so without one the command does nothing.
  if (TFrameVeskInputEditor* editor = GetInputEditor()) RunLibraryEditor(which, *editor, this);
}

// Works out every state from the present job, settings, model and editor and keeps none of its
// own, so it can be called at any time and any number of times. Commands made by AddMenuAction,
// opening menus and the floating windows' methods all end here.
void TFormVeskMainApplicationProxy::UpdateMenuItems() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  VeskModelClass* model = jobModel();
  const bool module = p_ModuleModel != nullptr;
  // Opened for viewing, the items that would replace or delete the module's data, or change its
  // default models and library texts, are switched off further down.
  const bool viewOnly = s && s->openInViewMode();
  auto enable = [this](const char* name, bool on) {
    // A name without an action is passed over, so the list below may name items that do not exist
    // yet.
    if (QAction* a = MenuAction(QLatin1String(name))) a->setEnabled(on);
  };
  for (const char* name : kFormsToCome) enable(name, false);
  enable("ActionAddExtraSTDForm", ExtraFormsEditor() && module && s);
  enable("ActionPDFEditor", HasVeskFileEditor(VeskFileEditorKind::PDF));
  enable("ActionCADEditor", HasVeskFileEditor(VeskFileEditorKind::CAD));
  // Kept as a flag that stands first in the conditions below: the short circuit is what prevents
  // GetInputEditor() from being used when it returns null.
  const bool editor = GetInputEditor() != nullptr;
  enable("ActionEditScheduleList", editor && GetInputEditor()->ActionEnabled(VeskMarkAction::ScheduleList));
  enable("ActionEditShortcutNoteses", editor && GetInputEditor()->ActionEnabled(VeskMarkAction::ShortcutNotes));
  enable("ActionImportBolts", editor && HasLibraryEditor(VeskLibraryEditorSet::ImportBolts));
  enable("ActionImportMaterials", editor && HasLibraryEditor(VeskLibraryEditorSet::ImportMaterials));
  enable("ActionImportWelds", editor && HasLibraryEditor(VeskLibraryEditorSet::ImportWelds));
  enable("ActionImportClients", veskJob != nullptr && s);
  enable("ActionImportExtraForms", model && model->frontModel() && s);
  // compare gives 0 for equal names, so the item is off for the module with this application name,
  // in any case of letters, and follows the other two conditions for the rest.
  enable("ActionImportMembers", module && s && ApplicationName.compare(QStringLiteral("ZUVIveduv"), Qt::CaseInsensitive));
  enable("ActionSaveRescueFile", module && s);
  // Looked up on the disk at each refresh. Saving the rescue file thus enables the reset and
  // restore items, and resetting it disables them again.
  const bool rescueCopy = module && QFileInfo::exists(GetRescueModelFileName());
  enable("ActionResetRescueFile", rescueCopy && !viewOnly);
  enable("ActionRestoreFromRescue", rescueCopy && !viewOnly);
  // The test of the backup stands last because it may have to list a zip archive; without a
  // module, or in view mode, the disk is not touched.
  enable("ActionRestoreFromBackup", module && !viewOnly && CanRestoreFromBackup(false));
  enable("ActionEditModelSystemData", model && s && editor);
  enable("ActionEditMembersSchedules", editor && GetInputEditor()->ActionEnabled(VeskMarkAction::MembersSchedules));
  enable("ActionEditMembersDescriptions", module && p_ModuleModel->commonDataCollection() && s);
  enable("ActionEditJobRevisions", model && s);
  enable("ActionViewJobRevisionSchedule", model && s && model->numberOfRevisions() > 0 && HasVeskJobScheduleViewer());
  enable("ActionEditMembersRevisions", module && model && s && HasMarkWindow(VeskMarkWindowSet::MembersRevisions));
  enable("ActionEditDefaultModelsBitmaps", module && p_ModuleModel->commonModelCollection() && s);
  // The condition shared by the four default model forms. The form itself is then asked for by
  // application name, since a module may lack some of them.
  const bool models = module && p_ModuleModel->commonModelCollection() && s && !viewOnly;
  enable("ActionEditModelGroups", models && HasDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, ApplicationName));
  enable("ActionDeleteDefaultModel",
         models && HasDefaultModelForm(VeskDefaultModelFormSet::EditModels, ApplicationName));
  enable("ActionImportModels", models && HasDefaultModelForm(VeskDefaultModelFormSet::ImportModels, ApplicationName));
  enable("ActionImportModelsFromJob",
         models && HasDefaultModelForm(VeskDefaultModelFormSet::ImportModelsFromJob, ApplicationName));
  // The counterpart for the two imports that go into the common data collection instead of the
  // model collection; EditDefaultModelForm makes the same distinction.
  const bool library = module && p_ModuleModel->commonDataCollection() && s && !viewOnly;
  enable("ActionImportDescriptions",
         library && HasDefaultModelForm(VeskDefaultModelFormSet::ImportDescriptions, ApplicationName));
  enable("ActionImportNoteses", library && HasDefaultModelForm(VeskDefaultModelFormSet::ImportNotes, ApplicationName));
  enable("ActionEditPrintOptions", s != nullptr);
  // An open picture window keeps the item enabled whatever hasMemberBitmapViewer answers, so that
  // it can be closed from the menu.
  enable("ActionShowMemberBitmap", module && s && (p_BitmapViewer || hasMemberBitmapViewer()));
  enable("ActionShowFloatingMarkList", module && s);
  // The ticks follow the windows that really exist and not the stored settings, so an item whose
  // window could not be created loses its tick again.
  if (QAction* a = MenuAction(QStringLiteral("ActionShowFloatingMarkList"))) a->setChecked(floatingMarkViewer() != nullptr);
  if (QAction* a = MenuAction(QStringLiteral("ActionShowMemberBitmap"))) a->setChecked(!p_BitmapViewer.isNull());
  UpdateModuleActions();
}

// ---- rescue file and backups ------------------------------------------------

QString TFormVeskMainApplicationProxy::GetRescueModelFileName() const {
  // An empty name is passed on as an empty path. Joined with the folder it would name the folder
  // itself, which exists, and the checks for a rescue copy would succeed wrongly.
  const QString file = GetCurrentModelFileName();
  // Folder and name are joined without a separator, so the folder has to end in one: "R/" and
  // "a.x" give "R/a.x".
  return file.isEmpty() ? QString() : ModuleFileIn(GetRescueDirectory(), file);
}

bool TFormVeskMainApplicationProxy::SaveRescueFile() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_ModuleModel) return false;
  const QString rescue = GetRescueDirectory();
  // The rescue folder is not created here. When it doesn't exist the method returns false without
  // a message.
  if (!QFileInfo(rescue).isDir()) return false;
  // The destructor takes the progress display down on every way out, the failed save and a foreign
  // exception included.
  struct FreeProgress {
    TFormVeskMainApplicationProxy* w;
    ~FreeProgress() { w->FreeStatusProgress(); }
  } freeProgress{this};
  // Read before saving, because the save may clear the mark that is put back below.
  const bool modified = p_ModuleModel->isModified();
  try {
    p_ModuleModel->SaveToFile(rescue + s->lastFileName(), GetStatusProgress());
  } catch (const EVeskException& e) {
    ShowMessageNoDimmer(e.message());
    return false;
  }
  // The rescue copy is no save of the job: the job folder still waits for it.
  if (modified) p_ModuleModel->SetModified();
  return true;
}

// False covers three cases: there is no rescue copy, the user did not agree, or the deletion
// failed. The file is looked for first, so that no question is asked about nothing.
bool TFormVeskMainApplicationProxy::ResetRescueFile() {
  const QString file = GetRescueModelFileName();
  if (file.isEmpty() || !QFileInfo::exists(file)) return false;
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  const int answer = MessageDialogDimmed(
      this, s ? &dimmer : nullptr,
      QStringLiteral("WARNING\r\nResetting the rescue file is only recommended if you are sure that the current\r\n"
                     "Project file has been saved successfully - refer to Help for more information."),
      VeskMsgDlgType::mtWarning, mbYes | mbNo, QStringLiteral("CS_Rescue_Backup"));
  if (answer != mrYes) return false;
  return DeleteFileWithMessage(file);
}

// Asks without changing anything. UpdateMenuItems uses it for the menu item and RestoreFromBackup
// once more before it reads.
bool TFormVeskMainApplicationProxy::CanRestoreFromBackup(bool fromRescue) const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const QString file = GetCurrentModelFileName();
  if (!s || file.isEmpty()) return false;
  if (fromRescue) return QFileInfo::exists(GetRescueModelFileName());
  // A backup keeps its module files plain or packed in the job's archive.
  const QString folder = GetLastBackupDirectory();
  if (QFileInfo::exists(ModuleFileIn(folder, file))) return true;
  // With the last file name "Job1" the archive looked for is "Job1.zip" in the backup folder.
  const QString archive = folder + s->lastFileName() + QStringLiteral(".zip");
  // The archive is listed only when it exists as a file. Names inside it are compared without
  // regard to case.
  return QFileInfo(archive).isFile() && ListZipArchive(archive).contains(file, Qt::CaseInsensitive);
}

// The user is asked first, then the module is read, and only after a successful read are the undo
// steps, the snapshot, the editor and the mark list moved to the new data. Every return before
// that leaves them as they were.
bool TFormVeskMainApplicationProxy::RestoreFromBackup(bool fromRescue) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskModelClass* model = jobModel();
  if (!s || !model || !p_ModuleModel) return false;
  const QString name = fromRescue ? QStringLiteral("Rescue") : QStringLiteral("Last Backup (Backup 1)");
  const QString text = QStringLiteral("WARNING\r\nYou are about to load the current module's data from the ") + name +
                       QStringLiteral(" file.\r\nAll Current data will be replaced with data from this file.\r\n\r\n"
                                      "Do you wish to load ") +
                       name + QStringLiteral(" file?");
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  if (MessageDialogDimmed(this, &dimmer, text, VeskMsgDlgType::mtWarning, mbYes | mbNo) != mrYes) return false;
  // Checked again after the answer, since the file may have gone since the menu was refreshed, and
  // the method can be called without the menu.
  if (!CanRestoreFromBackup(fromRescue)) {
    ShowMessageNoDimmer(QStringLiteral("The ") + name + QStringLiteral(" file of the current module was not found."));
    return false;
  }
  const bool dimmed = ShowDimmer();
  // Undoes the progress display and the dimmer on every way out. The dimmer is released only if
  // ShowDimmer reported true, so one that was not put up here is left alone.
  struct Cleanup {
    TFormVeskMainApplicationProxy* w;
    bool dimmed;
    ~Cleanup() {
      w->FreeStatusProgress();
      if (dimmed) w->ReleaseDimmer();
    }
  } cleanup{this, dimmed};
  const QString folder = fromRescue ? GetRescueDirectory() : GetLastBackupDirectory();
  // None of the arguments of RestoreModels names a module, so the job model's current model has to
  // be this window's before the call.
  model->setCurrentModel(p_ModuleModel);
  try {
    model->RestoreModels(false, s->dataBaseSystemPath(), s, GetStatusProgress(), s->lastFileName(), folder);
  } catch (const EVeskException& e) {
    // The module model in use stays: a failed read replaces nothing.
    ShowMessageNoDimmer(e.message());
    return false;
  }
  // Comes first after the read, so that the window has taken over the changed model before
  // anything below uses it.
  DoOnModelChanged();
  // The recorded steps belong to the data just replaced; undoing one of them would mix old content
  // into the restored module.
  VeskModuleUndoController().Clear();
  // From here on, answering No to the close question goes back to the restored data and not to
  // what was there before the restore.
  TakeJobSnapshot();
  if (TFrameVeskInputEditor* editor = GetInputEditor()) {
    // The editor gets the job, model and settings again before it redraws, since it may still
    // refer to the model used before the restore.
    editor->InitialiseData(veskJob, veskModel(), s);
    editor->DoOnUndoRedo();
  }
  if (TFormVeskFloatingMarkViewer* list = floatingMarkViewer()) {
    list->setVeskModel(veskModel());
    list->RefreshData();
  }
  RestoreFocus();
  return true;
}

// ---- floating windows ---------------------------------------------------------

VeskSystemCommonDataClass* TFormVeskMainApplicationProxy::moduleSettings() const {
  return FloatingMarkListModule(GetCurrentSystemData());
}

TFormVeskFloatingMarkViewer* TFormVeskMainApplicationProxy::CreateFloatingMarkViewer() {
  // The parent matters beyond ownership: floatingMarkViewer() recognises the list as this window's
  // by it. An override has to pass this window as parent too, or the list would count as another
  // window's.
  return new TFormVeskFloatingMarkViewer(this);
}

// The process keeps a single list, and this returns it only while it belongs to this window. Code
// that closes or refreshes the list through here leaves another window's alone.
TFormVeskFloatingMarkViewer* TFormVeskMainApplicationProxy::floatingMarkViewer() const {
  TFormVeskFloatingMarkViewer* list = VeskFloatingMarkViewer();
  return list && list->parent() == this ? list : nullptr;
}

void TFormVeskMainApplicationProxy::SetFloatingMarkListShown(bool shown) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskSystemCommonDataClass* module = moduleSettings();
  // The wish is stored before any window is made, and also when there is no module model to show a
  // list for.
  if (module && module->floatingMarkViewer()) module->floatingMarkViewer()->setListVisible(shown);
  TFormVeskFloatingMarkViewer* list = floatingMarkViewer();
  if (shown && !list && s && p_ModuleModel) {
    // One list in the process: another window's goes first.
    if (TFormVeskFloatingMarkViewer* other = VeskFloatingMarkViewer()) {
      other->SaveFormProperties();
      // Deleted later and not at once, as this may run inside one of the other window's own calls.
      // Registering the new list below already takes its place.
      other->deleteLater();
    }
    list = CreateFloatingMarkViewer();
    // With a parent the widget would be drawn inside this window; the flag makes it a window of
    // its own.
    list->setWindowFlag(Qt::Window);
    list->setWindowFlag(Qt::WindowStaysOnTopHint);
    SetVeskFloatingMarkViewer(list);
    connect(list, &TFormVeskFloatingMarkViewer::onFormClose, this, [this] {
      // Closed by the user: the item and the setting follow.
      if (VeskSystemCommonDataClass* m = moduleSettings(); m && m->floatingMarkViewer())
        m->floatingMarkViewer()->setListVisible(false);
      if (TFormVeskFloatingMarkViewer* l = floatingMarkViewer()) {
        SetVeskFloatingMarkViewer(nullptr);
        // The list is the sender of the signal being handled, so deleting it directly would
        // destroy it under its own feet. It is unregistered first, and the menu refresh below
        // already finds no list.
        l->deleteLater();
      }
      UpdateMenuItems();
    });
    connect(list, &TFormVeskFloatingMarkViewer::onSelectMember, this, [this] {
      // The list chooses the mark in the data it shares with the editor; the editor is then told
      // to show the one chosen.
      if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->SelectCurrentMember();
    });
    list->InitialiseData(veskJob, veskModel(), s);
    list->show();
  } else if (!shown && list) {
    list->SaveFormProperties();
    SetVeskFloatingMarkViewer(nullptr);
    // Here the request comes from outside the list, so it can be deleted at once. It is
    // unregistered before, so that nobody finds a window being destroyed.
    delete list;
  }
  UpdateMenuItems();
}

void TFormVeskMainApplicationProxy::SetMemberBitmapViewerShown(bool shown) {
  VeskSystemCommonDataClass* module = moduleSettings();
  if (shown && !p_BitmapViewer) {
    p_BitmapViewer = CreateMemberBitmapViewer();
    // If no window came out of it, the request is turned into a no, and the setting written at the
    // end doesn't claim an open picture.
    if (!p_BitmapViewer) shown = false;
    if (p_BitmapViewer) {
      p_BitmapViewer->setParent(this, Qt::Window | Qt::WindowStaysOnTopHint);
      // Closing the window deletes it, and p_BitmapViewer becomes null by itself. The handler
      // below then does the rest, for the user's close and for the delete further down alike.
      p_BitmapViewer->setAttribute(Qt::WA_DeleteOnClose);
      connect(p_BitmapViewer.data(), &QObject::destroyed, this, [this] {
        SetVeskShownMarkPicture(nullptr);
        // While the program closes down the setting is left as it is, so the picture window comes
        // back at the next start.
        if (VeskSystemCommonDataClass* m = moduleSettings(); m && !CloseDown) m->setShowBitmapView(false);
        UpdateMenuItems();
      });
      p_BitmapViewer->show();
      SetVeskShownMarkPicture(p_BitmapViewer.data());
      // Called by name because the window is known here just as a QWidget. One without such a
      // method is not an error: the call reports false and nothing happens.
      QMetaObject::invokeMethod(p_BitmapViewer.data(), "RefreshData");
    }
  } else if (!shown && p_BitmapViewer) {
    QMetaObject::invokeMethod(p_BitmapViewer.data(), "SaveFormProperties");
    delete p_BitmapViewer.data();
  }
  if (module) module->setShowBitmapView(shown);
  UpdateMenuItems();
}

// Closes both windows without touching the settings that say they are shown, unlike the two
// methods above, which record the closing as the user's wish.
void TFormVeskMainApplicationProxy::ReleaseFloatingWindows() {
  if (TFormVeskFloatingMarkViewer* list = floatingMarkViewer()) {
    list->SaveFormProperties();
    SetVeskFloatingMarkViewer(nullptr);
    delete list;
  }
  if (p_BitmapViewer) {
    QWidget* viewer = p_BitmapViewer.data();
    // Cleared and disconnected before the deletion: otherwise the destroyed handler would run,
    // store the picture as not shown and refresh the menus.
    p_BitmapViewer = nullptr;
    // The setting keeps the window open for the next start.
    disconnect(viewer, &QObject::destroyed, this, nullptr);
    SetVeskShownMarkPicture(nullptr);
    QMetaObject::invokeMethod(viewer, "SaveFormProperties");
    delete viewer;
  }
}

// ---- forms --------------------------------------------------------------------

int TFormVeskMainApplicationProxy::EditMembersDescriptions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_ModuleModel) return QDialog::Rejected;
  // An input editor brings its own way of editing the descriptions, and its result is returned as
  // it is. The dialog below serves a window that has none.
  if (TFrameVeskInputEditor* editor = GetInputEditor()) return editor->EditMembersDescriptions();
  const bool dimmed = ShowDimmer();
  const int result = RunDescriptionEditor(this, veskJob, veskModel(), s);
  if (dimmed) ReleaseDimmer();
  DoActivateMeasureDesignTime();
  return result;
}

int TFormVeskMainApplicationProxy::EditJobRevisions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !jobModel()) return QDialog::Rejected;
  TFormVeskRevisionEditor dialog(this);
  // The dialog gets the current user before its data, and keeps its default when there is no
  // settings collection.
  if (veskSystemDataCollection) dialog.currentUser = veskSystemDataCollection->currentUser();
  dialog.InitialiseData(veskJob, veskModel(), s);
  const int result = RunDialog(dialog);
  DoActivateMeasureDesignTime();
  return result;
}

int TFormVeskMainApplicationProxy::EditMembersRevisions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !jobModel() || !p_ModuleModel) return QDialog::Rejected;
  std::unique_ptr<QWidget> window =
      CreateMarkWindow(VeskMarkWindowSet::MembersRevisions, this, veskJob, veskModel(), s);
  // A null window and one that isn't a dialog both end in Rejected; the unique_ptr frees whatever
  // was created.
  auto* dialog = qobject_cast<QDialog*>(window.get());
  if (!dialog) return QDialog::Rejected;
  const int result = RunDialog(*dialog);
  if (result != QDialog::Accepted) p_ModuleModel->FixUpRevision();
  // Done for every answer, as linking the revisions again can change the list as well as an
  // accepted edit.
  if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->RefreshMarkList();
  DoActivateMeasureDesignTime();
  return result;
}

bool TFormVeskMainApplicationProxy::hasMemberBitmapViewer() const {
  return HasMarkWindow(VeskMarkWindowSet::MemberBitmap);
}

QWidget* TFormVeskMainApplicationProxy::CreateMemberBitmapViewer() {
  // The ownership goes to the caller with the bare pointer; SetMemberBitmapViewerShown takes it
  // and makes this window the parent. Null when no such window could be created.
  return CreateMarkWindow(VeskMarkWindowSet::MemberBitmap, this, veskJob, veskModel(), GetCurrentSystemData()).release();
}

int TFormVeskMainApplicationProxy::EditDefaultModelsBitmaps() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_ModuleModel) return QDialog::Rejected;
  TFormVeskMemberModelsBitmapsEditor dialog(this);
  dialog.InitialiseData(veskJob, veskModel(), s);
  const int result = RunDialog(dialog);
  DoActivateMeasureDesignTime();
  return result;
}

// One method serves all the default model forms. It checks that the collection the form works on
// exists, creates the form for this application name and returns Rejected when there is none.
int TFormVeskMainApplicationProxy::EditDefaultModelForm(VeskDefaultModelFormSet form) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  const bool onLibrary = form == VeskDefaultModelFormSet::ImportDescriptions || form == VeskDefaultModelFormSet::ImportNotes;
  if (!s || !p_ModuleModel) return QDialog::Rejected;
  // ImportNotes, for example, needs the common data collection, while ModelGroups needs the common
  // model collection.
  if (onLibrary ? !p_ModuleModel->commonDataCollection() : !p_ModuleModel->commonModelCollection())
    return QDialog::Rejected;
  std::unique_ptr<QWidget> window = CreateDefaultModelForm(form, ApplicationName, this, veskJob, veskModel(), s);
  auto* dialog = qobject_cast<QDialog*>(window.get());
  if (!dialog) return QDialog::Rejected;
  const int result = RunDialog(*dialog);
  // The marks' description lists take the imported texts.
  if (result == QDialog::Accepted && form == VeskDefaultModelFormSet::ImportDescriptions)
    if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->UpdateDescriptionList();
  DoActivateMeasureDesignTime();
  return result;
}

int TFormVeskMainApplicationProxy::EditPrintOptions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return QDialog::Rejected;
  TFormVeskSystemPrintDataEditor dialog(this);
  dialog.InitialiseData(veskJob, veskModel(), s);
  const int result = RunDialog(dialog);
  // An accepted change may have chosen other printers, so the selection is checked against the
  // printer object in use.
  if (result == QDialog::Accepted) CheckSelectedPrinters(*s, Printer());
  return result;
}

int TFormVeskMainApplicationProxy::EditModelOptions() {
  TFrameVeskInputEditor* editor = GetInputEditor();
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!editor || !s) return QDialog::Rejected;
  const bool dimmed = ShowDimmer();
  // The dialog is handed over as a function that builds it, so EditModelSystemData decides when it
  // is created and under which owner. It runs while s and this window are still in use here, so
  // capturing them is enough.
  const bool ok = EditModelSystemData(*editor, this, [this, s](QWidget* owner) {
    auto dialog = std::make_unique<TFormVeskModelSystemDataEditor>(owner);
    dialog->InitialiseData(veskJob, veskModel(), s);
    return std::unique_ptr<QDialog>(std::move(dialog));
  });
  if (dimmed) ReleaseDimmer();
  return ok ? QDialog::Accepted : QDialog::Rejected;
}

int TFormVeskMainApplicationProxy::ImportMembers() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_ModuleModel) return QDialog::Rejected;
  int result = QDialog::Rejected;
  {
    TFormVeskImportMembers dialog(this);
    dialog.InitialiseData(veskJob, veskModel(), s);
    result = RunDialog(dialog);
  }
  if (TFrameVeskInputEditor* editor = GetInputEditor()) {
    // The dialog has taken its additions back: the list shows as after an undo.
    if (result != QDialog::Accepted) editor->DoOnUndoRedo();
    // Calculated and refreshed after a cancelled import too, since the dialog had added marks and
    // taken them back by then.
    editor->CalculateVeskModel(false, true);
    editor->RefreshData();
  }
  if (TFormVeskFloatingMarkViewer* list = floatingMarkViewer()) list->RefreshData();
  DoActivateMeasureDesignTime();
  return result;
}

int TFormVeskMainApplicationProxy::ImportClients() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  // A job of another class has no client collection to offer, and the cast then gives null and the
  // method Rejected.
  auto* job = dynamic_cast<VeskJobClass*>(veskJob);
  if (!s || !job) return QDialog::Rejected;
  TFormVeskImportClientData dialog(this);
  // Set before InitialiseData, so that the dialog already knows the job's clients when it takes
  // its data.
  dialog.p_ClientCollection = job->clientCollection();
  dialog.InitialiseData(veskJob, veskModel(), s);
  const int result = RunDialog(dialog);
  DoActivateMeasureDesignTime();
  return result;
}

int TFormVeskMainApplicationProxy::ImportExtraForms() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskModelClass* model = jobModel();
  if (!s || !model || !model->frontModel()) return QDialog::Rejected;
  // The front model is put in order before the dialog reads it, whatever the user answers
  // afterwards.
  model->frontModel()->FixUp();
  TFormVeskImportExtraFormsEditor dialog(this);
  dialog.reportType = GetReportType();
  dialog.InitialiseData(veskJob, veskModel(), s);
  const int result = RunDialog(dialog);
  DoActivateMeasureDesignTime();
  return result;
}

// ---- keys -----------------------------------------------------------------------

void TFormVeskMainApplicationProxy::keyPressEvent(QKeyEvent* event) {
  // Escape ends the help pointer the "What's this" button started.
  if (event->key() == Qt::Key_Escape && QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
  // The key goes on to the base class in every case, so Escape ends the help pointer and also has
  // its usual effect.
  TFormVeskMainProxy::keyPressEvent(event);
}

void TFormVeskMainApplicationProxy::keyReleaseEvent(QKeyEvent* event) {
  // The editor sees the released key first, and the base class gets the same event afterwards.
  if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->FormKeyUp(event);
  TFormVeskMainProxy::keyReleaseEvent(event);
}
