// The module window's menus: the rescue file, the restores from the rescue
// folder and the newest backup, the floating mark list of the View menu,
// the forms of the Set and Print menus, the mark menu of its input editor
// and the keys it passes on.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>

#include "ModalCloser.h"
#include "ModuleTestSupport.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDescriptionEditor.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskInputEditor.h"
#include "VeskJobModules.h"
#include "VeskJobRoad.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskWindowState.h"
#include "VeskZip.h"

namespace {

using module_test::ModuleFixture;
using module_test::TestModuleWindow;

// An input editor that records the keys its window passes on.
class KeyRecordingEditor : public TFrameVeskInputEditor {
 public:
  using TFrameVeskInputEditor::TFrameVeskInputEditor;
  VeskMemberClass* selectedMember() const override { return currentMember(); }
  void FormKeyUp(int key, bool shift, bool ctrl, bool alt) override {
    keys << QKeySequence(key | (shift ? int(Qt::SHIFT) : 0) | (ctrl ? int(Qt::CTRL) : 0) | (alt ? int(Qt::ALT) : 0))
                .toString();
  }
  QStringList keys;
};

class EditorModuleWindow : public TestModuleWindow {
 public:
  explicit EditorModuleWindow(const QString& application) : TestModuleWindow(application) {
    editor = new KeyRecordingEditor(this);
  }
  TFrameVeskInputEditor* GetInputEditor() const override { return editor; }
  KeyRecordingEditor* editor = nullptr;
};

// A beam/column model file the module's own loader can read (once the
// module is registered it reads the file, not only its name).
QByteArray BeamColumnModuleFile() {
  VeskCompModelClass model(nullptr);
  return model.SaveToBytes();
}

// A beam/column window with marks B1 and B2 and its own input editor.
class ModuleMenusTest : public ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("VESKcomp"));
    Settings()->systemData.ValidateJobFiles = false;
    auto beams = std::make_unique<TestBeamModelClass>(road->model());
    beams->Add(QStringLiteral("B1"));
    beams->Add(QStringLiteral("B2"));
    beams->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(nullptr));
    beams->ReSetModified();
    for (const auto& m : beams->memberList()) m->ReSetModified();
    road->model()->setModuleModel(jm_Comp, std::move(beams));
    window = MakeWindow();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    ModuleFixture::TearDown();
  }
  std::unique_ptr<EditorModuleWindow> MakeWindow() {
    auto w = std::make_unique<EditorModuleWindow>(QStringLiteral("VESKcomp"));
    w->CrashJobDir = work;
    Hand(*w);
    return w;
  }
  QStringList Marks() const {
    QStringList marks;
    for (const auto& m : window->moduleModel()->memberList()) marks << m->markName();
    return marks;
  }
  QString LastQuestion() const {
    return VeskHeadlessMessages().records().empty() ? QString() : VeskHeadlessMessages().records().back().Text;
  }
  VeskFloatingMarkViewerClass* ListSettings() const {
    return Settings()->compSystemData()->floatingMarkViewer();
  }
  QStringList Texts(QMenu* menu) const {
    QStringList texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isVisible()) texts << a->text();
    return texts;
  }
  std::unique_ptr<EditorModuleWindow> window;
};

TEST_F(ModuleMenusTest, TheRescueFileIsSavedResetOnlyAfterYesAndRestoredFrom) {
  window->show();
  const QString rescue = window->GetRescueDirectory();
  QDir(rescue).removeRecursively();
  // No rescue folder: nothing is written anywhere.
  EXPECT_FALSE(window->SaveRescueFile());
  ASSERT_TRUE(QDir().mkpath(rescue));
  ASSERT_TRUE(window->SaveRescueFile());
  const QString file = window->GetRescueModelFileName();
  EXPECT_EQ(file, rescue + QStringLiteral("Job.3TST"));
  ASSERT_TRUE(QFileInfo::exists(file));
  window->UpdateMenuItems();
  EXPECT_TRUE(window->MenuAction(QStringLiteral("ActionResetRescueFile"))->isEnabled());

  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_FALSE(window->ResetRescueFile());
  EXPECT_TRUE(LastQuestion().startsWith(QStringLiteral("WARNING\r\nResetting the rescue file")));
  EXPECT_TRUE(QFileInfo::exists(file));

  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(window->ResetRescueFile());
  EXPECT_FALSE(QFileInfo::exists(file));
  window->UpdateMenuItems();
  EXPECT_FALSE(window->MenuAction(QStringLiteral("ActionResetRescueFile"))->isEnabled());
  EXPECT_FALSE(window->MenuAction(QStringLiteral("ActionRestoreFromRescue"))->isEnabled());

  // Restoring: No keeps the marks; Yes reads the module's file of the
  // rescue folder into a new module model (the module's loader reads its
  // own file kind) and starts the undo history and the close snapshot anew.
  ASSERT_TRUE(window->SaveRescueFile());
  ASSERT_TRUE(road_test::RoadWriteBytes(rescue + QStringLiteral("Job") + QLatin1String(JobModuleInfo(jm_Comp).extension),
                                        BeamColumnModuleFile()));
  VeskCommonBaseModelClass* before = window->moduleModel();
  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_FALSE(window->RestoreFromBackup(true));
  EXPECT_EQ(window->moduleModel(), before);
  EXPECT_EQ(LastQuestion(), QStringLiteral("WARNING\r\nYou are about to load the current module's data from the Rescue "
                                           "file.\r\nAll Current data will be replaced with data from this file.\r\n\r\n"
                                           "Do you wish to load Rescue file?"));
  VeskModuleUndoController().DoCommand(std::make_unique<VeskCommand>(), 5);
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(window->RestoreFromBackup(true));
  EXPECT_NE(window->moduleModel(), before);
  EXPECT_EQ(window->moduleModel(), road->model()->compModel());
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
  EXPECT_TRUE(window->hasSnapshot());
}

// A job edited only in a module's window: the module model does not mark
// the job model, yet the job counts as changed and its save writes the
// module's file (the test model's own kind, which stays in the working
// folder: the job folder takes the module's registered kind).
TEST_F(ModuleMenusTest, AJobEditedOnlyInAModuleSavesTheModulesFile) {
  const QString file = QDir(work).filePath(QStringLiteral("Job.3TST"));
  QFile::remove(file);
  ASSERT_FALSE(road->IsModelModified());
  VeskMemberClass* b1 = window->moduleModel()->GetMember(1);
  b1->setMarkName(QStringLiteral("B9"));
  b1->SetModified();
  ASSERT_FALSE(road->model()->modified());
  EXPECT_TRUE(road->IsModelModified());
  ASSERT_TRUE(road->SaveJob());
  ASSERT_TRUE(QFileInfo::exists(file));
  // The file is UTF-16 XML.
  const QByteArray bytes = road_test::RoadReadBytes(file);
  EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                  .contains(QStringLiteral("\"B9\"")));
  EXPECT_FALSE(road->IsModelModified());
}

TEST_F(ModuleMenusTest, TheLastBackupIsFoundInsideTheBackupsArchive) {
  window->show();
  const QString backup = window->GetLastBackupDirectory();
  EXPECT_EQ(backup, JobLastBackupFolder(jobs, QStringLiteral("Job")));
  EXPECT_FALSE(window->CanRestoreFromBackup(false));
  const QStringList files{QStringLiteral("Job.3TST"),
                          QStringLiteral("Job") + QLatin1String(JobModuleInfo(jm_Comp).extension)};
  ASSERT_TRUE(QDir().mkpath(backup));
  ASSERT_TRUE(road_test::RoadWriteBytes(backup + files[0], QByteArray("module")));
  ASSERT_TRUE(road_test::RoadWriteBytes(backup + files[1], BeamColumnModuleFile()));
  ASSERT_TRUE(WriteZipArchive(backup + QStringLiteral("Job.zip"), backup, {backup + files[0], backup + files[1]}));
  for (const QString& f : files) ASSERT_TRUE(QFile::remove(backup + f));
  EXPECT_TRUE(window->CanRestoreFromBackup(false));

  VeskCommonBaseModelClass* before = window->moduleModel();
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(window->RestoreFromBackup(false));
  EXPECT_TRUE(LastQuestion().contains(QStringLiteral("from the Last Backup (Backup 1) file.")));
  EXPECT_NE(window->moduleModel(), before);
  // The backup keeps the module's file (packed again, or plain when the
  // archive would be too small to keep).
  EXPECT_TRUE(QFileInfo::exists(backup + files[1]) ||
              ListZipArchive(backup + QStringLiteral("Job.zip")).contains(files[1]));
}

TEST_F(ModuleMenusTest, TheFloatingMarkListFollowsItsMenuItemAndComesBackWithTheWindow) {
  window->resize(720, 420);
  window->show();
  QAction* item = window->MenuAction(QStringLiteral("ActionShowFloatingMarkList"));
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  TFormVeskFloatingMarkViewer* list = VeskFloatingMarkViewer();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(window->floatingMarkViewer(), list);
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(ListSettings()->listVisible());
  EXPECT_EQ(list->StringGrid->item(list->fixedRows(), 0)->text(), QStringLiteral("B1"));
  QApplication::processEvents();
  SaveReviewShot(list, "module_window_floating_list");
  SaveReviewShot(window.get(), "module_window_with_list");

  // Closed by the user: the item and the setting follow.
  list->close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(VeskFloatingMarkViewer());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(ListSettings()->listVisible());

  // Open when the window closes: released with it, open again with the next.
  item->trigger();
  ASSERT_TRUE(VeskFloatingMarkViewer());
  window->close();
  EXPECT_FALSE(VeskFloatingMarkViewer());
  EXPECT_TRUE(ListSettings()->listVisible());
  window.reset();
  window = MakeWindow();
  window->show();
  ASSERT_TRUE(VeskFloatingMarkViewer());
  EXPECT_EQ(window->floatingMarkViewer(), VeskFloatingMarkViewer());
  EXPECT_TRUE(window->MenuAction(QStringLiteral("ActionShowFloatingMarkList"))->isChecked());
  // The picture window waits for the module's own.
  EXPECT_FALSE(window->MenuAction(QStringLiteral("ActionShowMemberBitmap"))->isEnabled());
}

// "Job revision schedule..." asks for a registered viewer and a revision;
// it and the input editor's treatment schedule run the viewer of their kind.
TEST_F(ModuleMenusTest, TheJobsScheduleViewersRunThroughTheRegisteredViewer) {
  QList<int> kinds;
  IVeskJobModel* given = nullptr;
  window->UpdateMenuItems();
  QAction* revisions = window->MenuAction(QStringLiteral("ActionViewJobRevisionSchedule"));
  ASSERT_TRUE(revisions);
  EXPECT_EQ(revisions->text(), QStringLiteral("Job revision schedule..."));
  SetVeskJobScheduleViewer([&](QWidget*, VeskObjectClass*, IVeskJobModel* model, VeskSystemDataClass*, int kind) {
    kinds << kind;
    given = model;
  });
  window->UpdateMenuItems();
  EXPECT_FALSE(revisions->isEnabled());  // no revision yet
  road->model()->CreateAndAddRevision()->setName(QStringLiteral("R_1"));
  window->UpdateMenuItems();
  EXPECT_TRUE(revisions->isEnabled());
  revisions->trigger();
  EXPECT_EQ(given, road->model());
  // The editor as a module window hands it the job.
  window->editor->SetEditorData(road->model(), window->GetCurrentSystemData());
  window->editor->ViewTreatmentSchedule(1);
  EXPECT_EQ(kinds, (QList<int>{-1, 1}));
  EXPECT_EQ(given, road->model());
  SetVeskJobScheduleViewer({});
  window->UpdateMenuItems();
  EXPECT_FALSE(revisions->isEnabled());
}

TEST_F(ModuleMenusTest, MenusOfferTheFormsThatExistAndOpenThem) {
  window->resize(720, 420);
  window->show();
  EXPECT_EQ(Texts(window->menuImport),
            (QStringList{"Clients...", "Descriptions...", "Extra forms...", "Marks...", "Noteses..."}));
  window->UpdateMenuItems();
  const struct {
    const char* action;
    bool enabled;
  } items[] = {
      {"ActionImportMembers", true},         {"ActionImportClients", true},
      {"ActionImportDescriptions", false},   {"ActionImportNoteses", false},
      {"ActionEditMembersDescriptions", true}, {"ActionEditJobRevisions", true},
      {"ActionEditPrintOptions", true},      {"ActionEditMembersRevisions", false},
      {"ActionEditMembersSchedules", false}, {"ActionEditScheduleList", false},
      {"ActionEditShortcutNoteses", false},  {"ActionAddExtraSTDForm", false},
      {"ActionSaveRescueFile", true},        {"ActionRestoreFromBackup", false},
  };
  for (const auto& i : items) {
    QAction* a = window->MenuAction(QLatin1String(i.action));
    ASSERT_TRUE(a) << i.action;
    EXPECT_EQ(a->isEnabled(), i.enabled) << i.action;
  }
  // The Marks menu is the editor's mark menu, on the window's marks.
  EXPECT_EQ(window->menuMarks->actions(), window->editor->ppmMarkList->actions());
  EXPECT_EQ(window->editor->moduleModel(), window->moduleModel());
  window->editor->UpdateActions();
  EXPECT_TRUE(window->editor->Action(QStringLiteral("ActionRenameCurrentMember"))->isEnabled());
  QApplication::processEvents();  // the toolbars laid out before the picture
  SaveReviewShot(window.get(), "module_window_menus");
  for (QMenu* menu : {window->menuFile, window->menuSet, window->menuView, window->menuMarks}) {
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    const QString title = menu->title().remove(u'&');
    SaveReviewShot(menu, ("module_window_menu_" + title.toStdString()).c_str());
    menu->hide();
  }

  WhenDialogAppears<TFormVeskDescriptionEditor>([](TFormVeskDescriptionEditor* d) { d->reject(); });
  window->MenuAction(QStringLiteral("ActionEditMembersDescriptions"))->trigger();
  EXPECT_FALSE(QApplication::activeModalWidget());
  WhenDialogAppears<TFormVeskSystemPrintDataEditor>([](TFormVeskSystemPrintDataEditor* d) { d->reject(); });
  EXPECT_EQ(window->EditPrintOptions(), QDialog::Rejected);
}

// "PDF editor..." and "CAD editor..." wait for their editors, then open
// them with the window and its settings.
TEST_F(ModuleMenusTest, TheFileEditorsEntriesRunTheRegisteredEditors) {
  for (VeskFileEditorKind kind : {VeskFileEditorKind::PDF, VeskFileEditorKind::CAD}) SetVeskFileEditor(kind, {});
  window->UpdateMenuItems();
  EXPECT_FALSE(window->MenuAction(QStringLiteral("ActionPDFEditor"))->isEnabled());
  EXPECT_FALSE(window->MenuAction(QStringLiteral("ActionCADEditor"))->isEnabled());
  QStringList ran;
  for (VeskFileEditorKind kind : {VeskFileEditorKind::PDF, VeskFileEditorKind::CAD})
    SetVeskFileEditor(kind, [&ran, kind, this](QWidget* owner, VeskSystemDataClass* settings) {
      EXPECT_EQ(owner, static_cast<QWidget*>(window.get()));
      EXPECT_EQ(settings, window->GetCurrentSystemData());
      ran << (kind == VeskFileEditorKind::PDF ? QStringLiteral("PDF") : QStringLiteral("CAD"));
    });
  window->UpdateMenuItems();
  window->MenuAction(QStringLiteral("ActionPDFEditor"))->trigger();
  window->MenuAction(QStringLiteral("ActionCADEditor"))->trigger();
  EXPECT_EQ(ran, (QStringList{"PDF", "CAD"}));
  for (VeskFileEditorKind kind : {VeskFileEditorKind::PDF, VeskFileEditorKind::CAD}) SetVeskFileEditor(kind, {});
}

// "Spreadsheet editor..." likewise waits for its editor.
TEST_F(ModuleMenusTest, TheSpreadsheetEditorEntryRunsTheRegisteredEditor) {
  SetVeskFileEditor(VeskFileEditorKind::Spreadsheet, {});
  window->UpdateModuleActions();
  EXPECT_FALSE(window->ActionExcelEditor->isEnabled());
  int ran = 0;
  SetVeskFileEditor(VeskFileEditorKind::Spreadsheet, [&ran, this](QWidget* owner, VeskSystemDataClass* settings) {
    EXPECT_EQ(owner, static_cast<QWidget*>(window.get()));
    EXPECT_EQ(settings, window->GetCurrentSystemData());
    ++ran;
  });
  window->UpdateModuleActions();
  ASSERT_TRUE(window->ActionExcelEditor->isEnabled());
  window->ActionExcelEditor->trigger();
  EXPECT_EQ(ran, 1);
  SetVeskFileEditor(VeskFileEditorKind::Spreadsheet, {});
}

TEST_F(ModuleMenusTest, ReleasedKeysGoToTheInputEditor) {
  window->show();
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* seen;
  } keys[] = {{Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+D"}, {Qt::Key_A, Qt::NoModifier, "A"}};
  for (const auto& k : keys) {
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers);
    QApplication::sendEvent(window.get(), &release);
  }
  EXPECT_EQ(window->editor->keys, (QStringList{"Ctrl+Shift+D", "A"}));
}

}  // namespace
