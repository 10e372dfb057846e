// The schedule viewer's own work on a viewer whose drawing hook reports a
// page of known size: navigation, the column widths, the option windows and
// saving schedules as CAD files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "VeskCADData.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskFileWriter.h"
#include "VeskFont.h"
#include "VeskFontEditor.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskScheduleViewDataEditor.h"
#include "VeskScheduleViewOptionsEditor.h"
#include "VeskScheduleViewer.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"
#include "WidgetTestApp.h"

namespace {

// A module viewer whose page area is 2,000 px wide (left 100) and whose
// schedule has `pages` pages; CAD output is one line.
class TestScheduleViewer : public TFormVeskScheduleViewer {
 public:
  // Set before InitialiseData, as Open does, because the drawing hook reports this number as the
  // page count.
  int pages = 1;
  int drawnSchedules = 0;
  QStringList CADSchedules;
  // The CAD path notes the schedule's name, adds one line to the drawing and returns before it
  // touches the page geometry or the page count. The screen path sets both and writes no CAD data.
  void DrawSchedulePage(bool, bool toCAD, VeskCADDataClass* cad, VeskMemberScheduleClass* schedule,
                        TVeskRect&) override {
    if (toCAD) {
      CADSchedules << schedule->name();
      cad->AddLine(CADCanvas, QPointF(0, 0), QPointF(100, 10));
      return;
    }
    // Without a current schedule nothing is counted here and the page count below becomes 0, so a
    // viewer with nothing to show has no pages whatever the value of pages.
    if (currentSchedule) ++drawnSchedules;
    // Left 100 and right 2100 give the width of 2100 - 100 = 2000 to which the column shares
    // refer.
    PageRect.Create(100, 50, 2100, 2900);
    TableLeft = 100;
    TotalHeight = 2900;
    veskSystemData()->systemData.TotalPageCount = currentSchedule ? pages : 0;
  }
  // The schedule's name follows this prefix in the layer name, so GF is drawn on layer
  // "comp_sch_GF".
  QString GetCADLayerPrefix() const override { return QStringLiteral("comp_sch_"); }
};

// "ALL SCHEDULES", "SCHEDULE 1" and "GF"; B1 on SCHEDULE 1, B2 on GF.
class ScheduleViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    messagesBefore = InstallVeskMessageService(&messages);
    comp = job.comp;
    job.model->setCurrentModel(comp);
    // The order of creation matters: the tests expect the viewer to pass over "ALL SCHEDULES",
    // open on SCHEDULE 1 and go on to GF.
    all = comp->CreateAndAddMemberSchedule();
    all->setName(QStringLiteral("ALL SCHEDULES"));
    s1 = comp->CreateAndAddMemberSchedule();
    s1->setName(QStringLiteral("SCHEDULE 1"));
    gf = comp->CreateAndAddMemberSchedule();
    gf->setName(QStringLiteral("GF"));
    job.Beam(1)->setMemberSchedule(s1);
    job.Beam(2)->setMemberSchedule(gf);
    for (int i = 1; i <= 2; ++i) job.Beam(i)->setPrintToSched(true);
    settings().setApplicationName(QStringLiteral("VESKcomp"));
    // The folder and the job name "Smith" set here are parts of the file names that CADPath
    // expects.
    settings().lastFileDataList.SetLastFileData(&settings(), folder.path() + u'/', QStringLiteral("Smith"), 10);
  }
  void TearDown() override {
    // messages is declared after viewer and so would be destroyed before it. Resetting the viewer
    // here ends it while its message service, model and settings still exist.
    viewer.reset();
    InstallVeskMessageService(messagesBefore);
  }
  VeskSystemDataClass& settings() { return job.settings; }
  // A second call destroys the viewer of the first, so a reference kept from an earlier Open is no
  // longer valid. The options in pages must be known before InitialiseData draws.
  TestScheduleViewer& Open(int pages = 1) {
    viewer = std::make_unique<TestScheduleViewer>();
    viewer->pages = pages;
    viewer->InitialiseData(nullptr, job.model.get(), &settings());
    viewer->show();
    // Set last, so that it replaces whatever folder the viewer filled in and files go to the
    // test's own temporary folder.
    viewer->edSaveCADTo->setText(folder.path() + u'/');
    return *viewer;
  }
  // The name a schedule's file is expected to get: for GF it is Smith_COMP_GF.dxf in the temporary
  // folder.
  QString CADPath(const QString& name) const { return folder.path() + QStringLiteral("/Smith_COMP_") + name + ".dxf"; }

  QTemporaryDir folder;
  comp_test_job::CompTestJob job{2, false};
  VeskCompModelClass* comp = nullptr;
  VeskMemberScheduleClass *all = nullptr, *s1 = nullptr, *gf = nullptr;
  std::unique_ptr<TestScheduleViewer> viewer;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(ScheduleViewerTest, OpensOnTheFirstUsedScheduleAndStepsThroughPagesAndSchedules) {
  TestScheduleViewer& v = Open(3);
  EXPECT_EQ(v.currentSchedule, s1);
  EXPECT_EQ(v.edScheduleName->text(), QStringLiteral("SCHEDULE 1"));
  // Three schedules: both buttons shown; "ALL SCHEDULES" is no previous one.
  EXPECT_TRUE(v.btnNextSchedule->isVisible());
  EXPECT_TRUE(v.btnPreviousSchedule->isVisible());
  EXPECT_TRUE(v.btnNextSchedule->isEnabled());
  EXPECT_FALSE(v.btnPreviousSchedule->isEnabled());
  EXPECT_TRUE(v.btnOptions->isEnabled());
  // Pages 1 to 3.
  EXPECT_TRUE(v.btnNextPage->isVisible());
  EXPECT_FALSE(v.btnPreviousPage->isEnabled());
  // Two steps from page 1 reach page 3, the last one, where the next button has to go grey.
  v.btnNextPage->click();
  v.btnNextPage->click();
  EXPECT_EQ(v.CurrentPage, 3);
  EXPECT_FALSE(v.btnNextPage->isEnabled());
  EXPECT_TRUE(v.btnPreviousPage->isEnabled());
  // The step is made from page 3 on purpose: a new schedule must start at page 1 and not keep the
  // page number of the one before.
  v.btnNextSchedule->click();
  EXPECT_EQ(v.currentSchedule, gf);
  EXPECT_EQ(v.CurrentPage, 1);
  EXPECT_EQ(v.edScheduleName->text(), QStringLiteral("GF"));
  EXPECT_FALSE(v.btnNextSchedule->isEnabled());
  EXPECT_TRUE(v.btnPreviousSchedule->isEnabled());
  SaveReviewShot(&v, "schedule_viewer_base");
}

TEST_F(ScheduleViewerTest, FewSchedulesOrOnePageHideTheirButtons) {
  {
    TestScheduleViewer& v = Open(1);
    EXPECT_FALSE(v.btnNextPage->isVisible());
    EXPECT_FALSE(v.btnPreviousPage->isVisible());
  }
  // Two schedules: hidden although there are two.
  comp->RemoveMemberSchedule(gf);
  {
    TestScheduleViewer& v = Open(2);
    EXPECT_EQ(v.currentSchedule, s1);
    EXPECT_FALSE(v.btnNextSchedule->isVisible());
    EXPECT_FALSE(v.btnPreviousSchedule->isVisible());
  }
  // Only "ALL SCHEDULES": no current schedule, nothing drawn, no options.
  comp->RemoveMemberSchedule(s1);
  TestScheduleViewer& v = Open(2);
  EXPECT_EQ(v.currentSchedule, nullptr);
  EXPECT_EQ(v.drawnSchedules, 0);
  // The viewer was opened with two pages, but the hook reports 0 when no schedule is current.
  EXPECT_EQ(v.pageCount(), 0);
  EXPECT_FALSE(v.btnOptions->isEnabled());
  EXPECT_FALSE(v.btnNextPage->isVisible());
  EXPECT_TRUE(v.edScheduleName->text().isEmpty());
}

// Reference width 2,000 (the page area). Defaults: Mark 200, Section 200,
// Revision 200 when shown, Size 600; sections 1 to 5 sum to 0.9 x 2000 =
// 1800.
//   Section 1 to 300: firstColWidth = 300 / 2000 = 0.15; totalWidth =
//   (300 + 1800 - 200) / 2000 = 0.95.
//   "Width" (35) to 135: totalWidth = (135 + 1800) / 2000 = 0.9675, the
//   description 1935 - (200 + 600 + shown columns).
TEST_F(ScheduleViewerTest, DraggedColumnsBecomeSharesOfTheReferenceWidth) {
  TestScheduleViewer& v = Open();
  VeskScheduleViewDataClass& data = *s1->viewData();
  int sum = 0;
  for (int i = 1; i <= 5; ++i) sum += v.hdMain->sectionSize(i);
  EXPECT_EQ(sum, 1800);
  // Section 0 is the margin left of the table, as wide as the page area's left edge at 100.
  EXPECT_EQ(v.hdMain->sectionSize(0), 100);
  v.hdMain->resizeSection(1, 300);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.15);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 0.95);
  EXPECT_EQ(v.hdMain->sectionSize(1), 300);
  const int description = v.hdMain->sectionSize(5);
  // The other columns keep their widths: the description keeps its own.
  EXPECT_EQ(description, 1900 - 300 - v.hdMain->sectionSize(2) - v.hdMain->sectionSize(3) - 600);
  // Reset brings back the default shares: 200 / 2000 = 0.1 for the first three columns, 600 / 2000
  // = 0.3 for Size and 0.9 for the total.
  v.btnResetClick();
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.secondColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.thirdColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.fourtColWidth(), 0.3);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 0.9);
  const int before = v.hdMain->sectionSize(5);
  // The full 135 is added to the table's width, not the 100 by which the section grew from 35. The
  // description takes all of it, and the section itself stays at 135.
  v.hdMain->resizeSection(6, 135);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 1935.0 / 2000.0);
  EXPECT_EQ(v.hdMain->sectionSize(5), before + 135);
  EXPECT_EQ(v.hdMain->sectionSize(6), 135);
  // Section 0 stores nothing.
  v.hdMain->resizeSection(0, 40);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 1935.0 / 2000.0);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
}

// A schedule's CAD name must be one plain file name. Spaces inside it are fine, but a blank name,
// the two dot names for folders, and either kind of slash are refused, so a name can't lead to
// another folder.
TEST_F(ScheduleViewerTest, ScheduleCADNamesStayFileNames) {
  struct Case {
    const char* name;
    bool valid;
  };
  for (const Case& c : {Case{"GF", true}, Case{"GF level 2", true}, Case{"..", false}, Case{".", false},
                        Case{"../x", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"  ", false}}) {
    QString message;
    EXPECT_EQ(CheckScheduleCADFileName(QString::fromLatin1(c.name), QStringLiteral("File name for schedule GF"), message),
              c.valid)
        << c.name;
    // The message is filled exactly when the name is refused, so callers can show it without a
    // further test.
    EXPECT_EQ(message.isEmpty(), c.valid) << c.name;
  }
}

TEST_F(ScheduleViewerTest, SavesMarkedSchedulesAsDXFInTheChosenFolder) {
  // "ALL SCHEDULES" is marked as well, to show that it is left out by what it is and not because
  // its mark is missing.
  for (auto* s : {all, s1, gf}) s->setSaveToCAD(true);
  TestScheduleViewer& v = Open();
  // The second argument chooses between all marked schedules (true) and the current one only
  // (false).
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'|').toStdString();
  // "ALL SCHEDULES" is never written.
  EXPECT_EQ(v.CADSchedules, (QStringList{"SCHEDULE 1", "GF"}));
  EXPECT_EQ(messages.informations().last(), QStringLiteral("All marked schedules have been saved."));
  // The file is read back instead of only being looked for, which proves that it parses as DXF and
  // that its layer carries the prefix and the schedule's name.
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(CADPath("GF")));
  QStringList layers;
  for (const auto& l : image.drawing().layers) layers << l->Name;
  EXPECT_TRUE(layers.contains(QStringLiteral("comp_sch_GF"))) << layers.join(u',').toStdString();
  EXPECT_FALSE(QFile::exists(CADPath("ALL SCHEDULES")));
  EXPECT_TRUE(QFile::exists(CADPath("SCHEDULE 1")));

  // Both exist now: Yes to All on the first asks nothing more.
  messages.clear();
  v.CADSchedules.clear();
  // Queued results answer the overwrite questions in the order they are asked. One answer is
  // enough here, as the dialog count of 1 confirms.
  messages.queueResult(mrYesToAll);
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_EQ(messages.dialogs().size(), 1);
  EXPECT_EQ(v.CADSchedules, (QStringList{"SCHEDULE 1", "GF"}));

  // Yes on the first, Cancel on the second: the first is reported.
  messages.clear();
  v.CADSchedules.clear();
  messages.queueResult(mrYes);
  messages.queueResult(mrCancel);
  // Cancel ends the run but does not take back what is already written, so the closing message
  // lists the one file instead of saying that all were saved.
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_EQ(v.CADSchedules, (QStringList{"SCHEDULE 1"}));
  EXPECT_EQ(messages.informations().last(),
            QStringLiteral("Next marked schedules have been saved:\r") + CADPath("SCHEDULE 1"));

  // No: the save dialog's new path is used.
  messages.clear();
  v.CADSchedules.clear();
  const QString other = folder.path() + QStringLiteral("/other.dxf");
  // This hook takes the place of the file dialog. It checks what the viewer offers, namely the
  // filter list, the extension and the usual name as the proposal, and returns another path.
  v.saveFileDialog = [&](const QString& filter, const QString& extension, const QString&, const QString& proposed) {
    EXPECT_TRUE(filter.startsWith(QStringLiteral("AutoCAD\u00AE DXF (*.dxf)|*.dxf|AutoCAD\u00AE DWG (*.dwg)|*.dwg|")));
    EXPECT_EQ(extension, QStringLiteral(".dxf"));
    EXPECT_EQ(proposed, QStringLiteral("Smith_COMP_GF.dxf"));
    return other;
  };
  // Ignore leaves SCHEDULE 1 as it is and goes on; No for GF then asks for a new path. That is why
  // GF is the only schedule drawn.
  messages.queueResult(mrIgnore);
  messages.queueResult(mrNo);
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_EQ(v.CADSchedules, (QStringList{"GF"}));
  EXPECT_TRUE(QFile::exists(other));
}

// Saved over the files there while the disk is full, all schedules and the
// current one: each old file stays byte for byte, each error names the
// file and the system's reason, and none is said to be saved.
TEST_F(ScheduleViewerTest, AFailedOverwriteKeepsTheOldFilesAndSaysWhy) {
  for (auto* s : {s1, gf}) s->setSaveToCAD(true);
  TestScheduleViewer& v = Open();
  // The files must exist beforehand, both to bring up the overwrite question and to have known
  // contents to compare with afterwards.
  for (const char* name : {"SCHEDULE 1", "GF"}) {
    QFile old(CADPath(QLatin1String(name)));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  const struct {
    bool all;
    QStringList written;
    QString told;
  } cases[] = {
      {true, {QStringLiteral("SCHEDULE 1"), QStringLiteral("GF")}, QStringLiteral("No marked schedules have been saved.")},
      {false, {QStringLiteral("SCHEDULE 1")}, QStringLiteral("Current schedule has Not been saved.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.all ? "all" : "current");
    messages.clear();
    v.CADSchedules.clear();
    // Saving all asks about two files, which one Yes to All covers; saving the current schedule
    // asks about one, so a plain Yes will do.
    messages.queueResult(c.all ? mrYesToAll : mrYes);
    {
      // The function stands in for the disk write: it writes nothing and returns the system's
      // reason, which the viewer has to pass on. The block limits it to the save alone.
      const VeskFileWriterInUse full([](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
      v.SaveSchedulesAsCAD(cet_DXF, c.all);
    }
    // CADSchedules records what was drawn, not what was saved, so it is filled although each write
    // failed.
    EXPECT_EQ(v.CADSchedules, c.written);
    for (const char* name : {"SCHEDULE 1", "GF"}) {
      QFile kept(CADPath(QLatin1String(name)));
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), QByteArray("old")) << name;
    }
    // Hidden files are listed too, so a temporary file left by the failed write would raise the
    // count above the two old files.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing left beside them";
    // One error for each schedule tried: in the first case the failure of SCHEDULE 1 doesn't keep
    // GF from being tried and reported.
    ASSERT_EQ(messages.errors().size(), c.written.size());
    for (int i = 0; i < c.written.size(); ++i) {
      EXPECT_TRUE(messages.errors()[i].contains(CADPath(c.written[i]))) << messages.errors()[i].toStdString();
      EXPECT_TRUE(messages.errors()[i].contains(QStringLiteral("No space left on device"))) << messages.errors()[i].toStdString();
    }
    EXPECT_EQ(messages.informations().last(), c.told);
  }
}

TEST_F(ScheduleViewerTest, ACADNameOutsideTheFolderIsRefusedAndNothingWritten) {
  // Only GF stays marked. Its mark is not set here, so the single error below also shows that a
  // new schedule starts out marked.
  for (auto* s : {all, s1}) s->setSaveToCAD(false);
  // Joined to the folder, this name would give x.dxf in the parent folder, which is where the test
  // looks for it further down.
  gf->setCADFileName(QStringLiteral("../x"));
  TestScheduleViewer& v = Open();
  v.SaveSchedulesAsCAD(cet_DXF, true);
  // The name is refused before the schedule is drawn, so the hook is never reached.
  EXPECT_TRUE(v.CADSchedules.isEmpty());
  ASSERT_EQ(messages.errors().size(), 1);
  EXPECT_TRUE(messages.errors().first().contains(QStringLiteral("File name for schedule GF")))
      << messages.errors().first().toStdString();
  EXPECT_EQ(messages.informations().last(), QStringLiteral("No marked schedules have been saved."));
  QDir up(folder.path());
  up.cdUp();
  EXPECT_FALSE(QFile::exists(up.filePath(QStringLiteral("x.dxf"))));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
  // Nothing marked, and the current schedule not marked.
  gf->setSaveToCAD(false);
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_EQ(messages.informations().last(), QStringLiteral("No schedule has been marked to be saved as CAD."));
  // The current schedule is SCHEDULE 1, whose mark was taken away at the top. Saving it alone has
  // its own message, different from the one for all schedules.
  v.SaveSchedulesAsCAD(cet_DXF, false);
  EXPECT_EQ(messages.informations().last(), QStringLiteral("Current schedule is not marked to be saved as CAD."));
  // No folder: nothing is written where the program happens to run.
  s1->setSaveToCAD(true);
  messages.clear();
  // An empty folder field would make the path relative to the working directory. The viewer has to
  // stop with one error before it draws anything.
  v.edSaveCADTo->clear();
  v.SaveSchedulesAsCAD(cet_DXF, true);
  EXPECT_TRUE(v.CADSchedules.isEmpty());
  EXPECT_EQ(messages.errors().size(), 1);
}

// DWG alone cannot be written here: it stays listed, disabled with its
// reason.
TEST_F(ScheduleViewerTest, FormatsThatCannotBeWrittenAreDisabled) {
  TestScheduleViewer& v = Open();
  QStringList enabled, disabled;
  // The menu has two levels: the top entries are groups, and the formats are the actions in each
  // group's own menu.
  for (QAction* group : v.SaveAsCADMenu->actions())
    for (QAction* a : group->menu()->actions()) {
      (a->isEnabled() ? enabled : disabled) << a->text();
      if (!a->isEnabled()) EXPECT_EQ(a->toolTip(), QStringLiteral("No library on this system writes DWG files."));
    }
  for (const char* f : {"AutoCAD\u00AE DXF", "HPGL/2", "Computer Graphics Metafile", "Scalable Vector Graphics",
                        "SWF Flash", "Enhanced Metafile", "Windows Metafile"})
    EXPECT_TRUE(enabled.contains(QString::fromUtf8(f))) << f;
  // DWG is there twice because each group lists it once. Of the 2 x 9 = 18 entries, 2 are disabled
  // and 16 enabled.
  EXPECT_EQ(disabled, (QStringList{QStringLiteral("AutoCAD\u00AE DWG"), QStringLiteral("AutoCAD\u00AE DWG")}));
  EXPECT_EQ(enabled.size() + disabled.size(), 18) << "the nine formats of every \"To CAD\" list, twice";
}

TEST_F(ScheduleViewerTest, FloatingViewOptionsChangeTheScheduleAndTheBorderForTheViewerOnly) {
  // Both border settings start as true, so that one click on the border box has something to turn
  // off in each.
  settings().systemData.ShowBorder = true;
  settings().systemData.PrintBorderAroundSched = true;
  TestScheduleViewer& v = Open(3);
  v.btnViewClick();
  TFormVeskScheduleViewOptionsEditor* options = TFormVeskScheduleViewer::viewOptionsEditor();
  ASSERT_NE(options, nullptr);
  // The window floats above the viewer without blocking it, so pages and schedules can be changed
  // while it is open, as the steps below do.
  EXPECT_TRUE(options->windowFlags() & Qt::Tool);
  EXPECT_TRUE(options->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(options->isModal());
  // Opened again: the same window.
  v.btnViewClick();
  EXPECT_EQ(TFormVeskScheduleViewer::viewOptionsEditor(), options);
  // Moves to page 2 first, as the return to page 1 after an option changes could not be seen from
  // page 1.
  v.btnNextPageClick();
  const bool sections = s1->viewData()->showCrossSections();
  options->chbShowCrossSections->click();
  EXPECT_NE(s1->viewData()->showCrossSections(), sections);
  EXPECT_EQ(v.CurrentPage, 1);
  options->chbPrintBorder->click();
  EXPECT_FALSE(settings().systemData.ShowBorder);
  EXPECT_FALSE(settings().systemData.PrintBorderAroundSched);
  // The next schedule's data go to the open window.
  v.btnNextScheduleClick();
  // Without this new binding, a click in the open window would still change SCHEDULE 1 while GF is
  // on view.
  EXPECT_EQ(options->scheduleViewData, gf->viewData());
  // Closing the viewer gives back the border setting it found, so the change made in the options
  // window lasts only as long as the viewer.
  v.accept();
  EXPECT_TRUE(settings().systemData.ShowBorder);
  // The window is deleted through a posted event. No event loop runs in the test, so the event is
  // delivered by hand before the check that the shared pointer is null again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TFormVeskScheduleViewer::viewOptionsEditor(), nullptr);
}

TEST_F(ScheduleViewerTest, ViewOptionsWithoutAScheduleRedrawAndChangeNothing) {
  // scheduleViewData is left unset, which is the state of the window when the viewer has no
  // current schedule.
  TFormVeskScheduleViewOptionsEditor options;
  options.veskSystemData = &settings();
  int redraws = 0;
  options.onDataChanged = [&] { ++redraws; };
  options.SetData();
  for (QCheckBox* box : {options.chbShowCrossSections, options.chbShowRevisions, options.chbShowScheduleNote}) {
    EXPECT_FALSE(box->isChecked());
    box->click();
  }
  // Each of the three clicks still asks for a redraw, though there are no schedule data to store
  // the new state in.
  EXPECT_EQ(redraws, 3);
  for (auto* s : {all, s1, gf}) EXPECT_FALSE(s->viewData()->hasChanged());
}

TEST_F(ScheduleViewerTest, LineOptionsApplyPensAndFontOnlyOnOK) {
  VeskScheduleViewDataClass& data = *s1->viewData();
  VeskCompSystemDataClass* module = settings().compSystemData();
  ASSERT_NE(module, nullptr);
  const int width = data.outsideLinePen()->width();
  const int size = module->scheduleFont()->size();
  // Cancel comes first and leaves the data as they were, so width and size are still the right
  // starting values for the OK round.
  for (bool ok : {false, true}) {
    TFormVeskScheduleViewDataEditor editor;
    editor.veskSystemCommonData = module;
    editor.scheduleViewData = &data;
    editor.InitialiseData(nullptr, job.model.get(), &settings());
    editor.show();
    editor.penFrames[0]->sebThickness->setValue(width + 3);
    editor.fontFrame->font->setSize(size + 2);
    // The frame's new value has not reached the schedule's pen yet. Only OK carries it over, for
    // example from width to width + 3.
    EXPECT_EQ(data.outsideLinePen()->width(), width);
    if (ok) editor.btnOK->click();
    else editor.btnCancel->click();
    EXPECT_EQ(data.outsideLinePen()->width(), ok ? width + 3 : width);
    // The font belongs to the module's settings and not to the schedule, but it follows the same
    // rule as the pens.
    EXPECT_EQ(module->scheduleFont()->size(), ok ? size + 2 : size);
  }
}

}  // namespace
