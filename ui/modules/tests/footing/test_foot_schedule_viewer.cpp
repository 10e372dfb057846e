// The footing schedule viewer on a footing model of two schedules: the page
// drawn by the schedule procedure, the right-click editing of pictures and
// footings, the footing's schedule options and a schedule saved as DXF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "DodeDizuCombinationData.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberViewOptionsEditor.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuScheduleViewOptionsEditor.h"
#include "DodeDizuScheduleViewer.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskCADData.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"
#include "WidgetTestApp.h"

namespace foot_viewer_test {

// Only every third pixel in each direction is read, which is enough to tell a drawn page from a
// blank one: a 9 by 9 image takes 9 reads. An empty image counts as white. The comparison includes
// alpha, so a transparent white pixel does not count as white.
bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// Closes the next modal dialog of type T with OK or Cancel after `edit`.
template <class T>
void WhenOpen(std::function<void(T&)> edit, bool ok) {
  // The timer fires once an event loop runs, which is the loop of the modal dialog itself.
  // WhenOpen must therefore be called before the action that opens the dialog. The lambda holds
  // copies, because this function has returned by then.
  QTimer::singleShot(0, [edit, ok] {
    // A modal window of another type also gives null here and is reported as a failure.
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog";
      return;
    }
    edit(*dialog);
    if (ok)
      dialog->btnOK->click();
    else
      dialog->btnCancel->click();
  });
}

// "ALL SCHEDULES", "GF" with F1 (600 square) and F2 (900 Dia), "FF" with F3.
class FootScheduleViewerTest : public ::testing::Test {
 protected:
  // Schedules and their order come first, then the footings that refer to them. No viewer is made
  // here, so a test can still change the data before it calls Open().
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    // The former message service is kept so that TearDown can put it back before messages is
    // destroyed.
    messagesBefore = InstallVeskMessageService(&messages);
    auto owned = std::make_unique<DodeDizuModelClass>(&job);
    foot = owned.get();
    job.setModuleModel(jm_Foot, std::move(owned));
    job.setCurrentModel(foot);
    foot->soilStrataData()->CreateDefaultData();
    // Schedules are numbered from 1 in the order they are added: "ALL SCHEDULES" is 1, "GF" is 2
    // and "FF" is 3.
    for (const char* name : {"ALL SCHEDULES", "GF", "FF"}) foot->CreateAndAddMemberSchedule()->setName(QString::fromLatin1(name));
    gf = foot->GetMemberSchedule(2);
    ff = foot->GetMemberSchedule(3);
    // The picture tests need cross sections on GF, and the view options test turns them off again
    // with one click.
    gf->viewData()->setShowCrossSections(true);
    f1 = Mark("F1", gf, est_Square, 600, 0.144);
    f2 = Mark("F2", gf, est_Circle, 900, 0.318);
    f3 = Mark("F3", ff, est_Square, 500, 0.1);
    settings.setApplicationName(QStringLiteral("DODEdizu"));
    settings.systemData.DoSpellCheck = false;
    settings.setDataBaseSystemPath(folder.path() + u'/');
    // "Smith" becomes the first part of the name of the saved DXF file.
    settings.lastFileDataList.SetLastFileData(&settings, folder.path() + u'/', QStringLiteral("Smith"), 10);
  }
  void TearDown() override {
    // The viewer goes first, while the message service, settings and models it was given are still
    // in place.
    viewer.reset();
    InstallVeskMessageService(messagesBefore);
  }
  // Builds a footing that looks calculated by writing the results directly, so no calculation has
  // to run. The model owns the footing; the returned pointer is only for the test's use.
  DodeDizuMemberClass* Mark(const char* name, VeskMemberScheduleClass* schedule, ElementShapeTypeSet type,
                            double size, double volume) {
    auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f->setMarkName(QString::fromLatin1(name));
    f->setMemberSchedule(schedule);
    f->setPrintToSched(true);
    f->setFootingType(type);
    DodeDizuCombinationDataClass* r = f->calculationData()->CreateAndAddCombinationData();
    f->setCurrentCombinationData(r);
    // Bredth and diameter get the same size, so one helper serves square and round footings.
    r->resultData.Bredth = r->resultData.Diameter = size;
    r->resultData.VolumeOfConcrete = volume;
    return f;
  }
  // RefreshView draws the page and so gives the footings their page index and rectangles, which
  // the tests click on. The reference stays valid until TearDown or another Open().
  TFormDodeDizuScheduleViewer& Open() {
    viewer = std::make_unique<TFormDodeDizuScheduleViewer>();
    viewer->InitialiseData(nullptr, &job, &settings);
    viewer->show();
    viewer->RefreshView();
    return *viewer;
  }
  // The rectangle is filled in when the page is drawn, so this is of use only after Open() and
  // while the footing has a row.
  QPoint DescriptionOf(const DodeDizuMemberClass* f) const { return f->descRect().center().toPoint(); }

  QTemporaryDir folder;
  VeskModelClass job{nullptr};
  VeskSystemDataClass settings{nullptr};
  DodeDizuModelClass* foot = nullptr;
  VeskMemberScheduleClass *gf = nullptr, *ff = nullptr;
  DodeDizuMemberClass *f1 = nullptr, *f2 = nullptr, *f3 = nullptr;
  // messages is declared after the viewer and would be destroyed before it, which is why TearDown
  // resets the viewer explicitly.
  std::unique_ptr<TFormDodeDizuScheduleViewer> viewer;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(FootScheduleViewerTest, DrawsTheFirstUsedScheduleAsItPrints) {
  TFormDodeDizuScheduleViewer& v = Open();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Schedule viewer"));
  EXPECT_TRUE(v.lblLegend->text().startsWith(QStringLiteral("To modify the notes, place the mouse")));
  // Schedule 1 has no footings of its own, so the viewer passes over it and opens on GF.
  EXPECT_EQ(v.currentSchedule, gf);
  EXPECT_FALSE(AllWhite(v.PageBitmap));
  EXPECT_EQ(v.pageCount(), 1);
  for (DodeDizuMemberClass* f : {f1, f2}) {
    EXPECT_EQ(f->pageIndex(), 1);
    EXPECT_FALSE(f->pictRect().isEmpty());
    EXPECT_FALSE(f->descRect().isEmpty());
  }
  // Page index 0 marks a footing that is on no drawn page.
  EXPECT_EQ(f3->pageIndex(), 0);  // on FF
  SaveReviewShot(&v, "foot_schedule_viewer");
}

TEST_F(FootScheduleViewerTest, RightClickFindsPicturesAndFootingsOfTheShownPageOnly) {
  TFormDodeDizuScheduleViewer& v = Open();
  // Folder and file name are stored separately; the chooser must receive them joined, as checked
  // below.
  f1->setCrossSectionPath(folder.path() + u'/');
  f1->setCrossSectionName(QStringLiteral("old.dxf"));
  QString askedFor, caption;
  // This takes the place of the file dialog: it notes what it was asked, hands back a path through
  // chosen, and returns true for an accepted choice.
  v.chooseCADFile = [&](const QString& current, const QString& mark, QString& chosen) {
    askedFor = current;
    caption = mark;
    chosen = folder.path() + QStringLiteral("/missing.dxf");
    return true;
  };
  const QPoint picture = f1->pictRect().center().toPoint();
  v.pbScheduleViewerMouseDown(picture);
  EXPECT_EQ(askedFor, folder.path() + QStringLiteral("/old.dxf"));
  EXPECT_EQ(caption, QStringLiteral("F1"));
  // A chosen file that is not there: the footing's own section again.
  EXPECT_TRUE(f1->crossSectionName().isEmpty());
  // An empty file will do here: the first choice was dropped because the file was missing, and
  // this one only has to exist.
  QFile file(folder.path() + QStringLiteral("/pad.dxf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  v.chooseCADFile = [&](const QString&, const QString&, QString& chosen) {
    chosen = file.fileName();
    return true;
  };
  // The rectangle is read again, since the page may have been redrawn after the first choice.
  v.pbScheduleViewerMouseDown(f1->pictRect().center().toPoint());
  // The chosen path is split again into a folder with its closing slash and a bare file name.
  EXPECT_EQ(f1->crossSectionPath(), folder.path() + u'/');
  EXPECT_EQ(f1->crossSectionName(), QStringLiteral("pad.dxf"));

  // The description: the footing and its menu.
  v.pbScheduleViewerMouseDown(DescriptionOf(f2));
  EXPECT_EQ(v.currentMark, f2);
  EXPECT_TRUE(v.ppmEdit->isVisible());
  v.ppmEdit->close();
  // The same place on another page finds nothing; nor does an empty part.
  const QPoint at = DescriptionOf(f2);
  // Only the page index changes and the rectangle stays, so a click at the same point can fail
  // only because of the page. It must also clear the mark found before.
  f2->setPageIndex(2);
  v.pbScheduleViewerMouseDown(at);
  EXPECT_EQ(v.currentMark, nullptr);
  // This point is close to the bottom left corner of the page, away from any row.
  v.pbScheduleViewerMouseDown(QPoint(2, v.PageBitmap.height() - 3));
  EXPECT_EQ(v.currentMark, nullptr);
}

// "Print to schedule" off takes F2's row away; "Show volume of concrete"
// changes its note; Cancel gives every flag back.
TEST_F(FootScheduleViewerTest, TheFootingsScheduleOptionsChangeItsRow) {
  TFormDodeDizuScheduleViewer& v = Open();
  // The click makes F2 the current mark, which the options command then works on. Its menu is
  // closed so that it does not stay open in front of the dialog.
  v.pbScheduleViewerMouseDown(DescriptionOf(f2));
  v.ppmEdit->close();
  ASSERT_EQ(v.currentMark, f2);
  WhenOpen<TFormDodeDizuMemberViewOptionsEditor>(
      [](TFormDodeDizuMemberViewOptionsEditor& e) {
        EXPECT_EQ(e.chbShowVolumeOfConcrete->text(), QStringLiteral("Show volume of concrete"));
        // All six boxes are changed before Cancel, so the flags checked below would show a change
        // that was not undone.
        for (QCheckBox* box : {e.chbPrintToSchedule, e.chbShowVolumeOfConcrete, e.chbShowFootingDepth,
                               e.chbShowFoundingDepth, e.chbShowFootingSoilType, e.chbShowBearingCapacity})
          box->click();
      },
      false);
  // This call returns only when the dialog has closed, so the flags can be checked straight after
  // it.
  v.MenuItemEditMemberScheduleOptionsClick();
  EXPECT_TRUE(f2->printToSched());
  EXPECT_TRUE(f2->showVolumeOfConcrete());
  EXPECT_TRUE(f2->showBearingCapacity());

  // The text has to be in the note beforehand, or its absence after the change would prove
  // nothing.
  EXPECT_TRUE(f2->GetScheduleNote(gf, &settings).contains(QStringLiteral("Approx. Volume of Concrete")));
  WhenOpen<TFormDodeDizuMemberViewOptionsEditor>(
      [](TFormDodeDizuMemberViewOptionsEditor& e) { e.chbShowVolumeOfConcrete->click(); }, true);
  v.MenuItemEditMemberScheduleOptionsClick();
  EXPECT_FALSE(f2->showVolumeOfConcrete());
  EXPECT_FALSE(f2->GetScheduleNote(gf, &settings).contains(QStringLiteral("Approx. Volume of Concrete")));

  WhenOpen<TFormDodeDizuMemberViewOptionsEditor>(
      [](TFormDodeDizuMemberViewOptionsEditor& e) { e.chbPrintToSchedule->click(); }, true);
  v.MenuItemEditMemberScheduleOptionsClick();
  EXPECT_FALSE(f2->printToSched());
  // Taking the row away also resets the page index and the rectangle, so a later click cannot find
  // F2 where it used to be.
  EXPECT_EQ(f2->pageIndex(), 0);
  EXPECT_TRUE(f2->descRect().isEmpty());
  EXPECT_EQ(f1->pageIndex(), 1);
  SaveReviewShot(&v, "foot_schedule_viewer_without_f2");
}

TEST_F(FootScheduleViewerTest, TheViewOptionsAreTheFourBaseBoxes) {
  TFormDodeDizuScheduleViewer& v = Open();
  // No WhenOpen is needed: the call returns with the options window still open, and the test then
  // gets hold of it through the base viewer.
  v.btnViewClick();
  auto* options = dynamic_cast<TFormDodeDizuScheduleViewOptionsEditor*>(TFormVeskScheduleViewer::viewOptionsEditor());
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->findChildren<QCheckBox*>().size(), 4);
  options->chbShowCrossSections->click();
  // The change reaches the schedule without an OK, and the page is redrawn at once, which empties
  // the picture rectangle of F1.
  EXPECT_FALSE(gf->viewData()->showCrossSections());
  EXPECT_TRUE(f1->pictRect().isEmpty());
  options->close();
}

TEST_F(FootScheduleViewerTest, SavesAScheduleAsJobModuleAndScheduleName) {
  // Every schedule is unticked first, so GF is the only one to be saved.
  for (int i = 1; i <= 3; ++i) foot->GetMemberSchedule(i)->setSaveToCAD(false);
  gf->setSaveToCAD(true);
  gf->setCADFileName(QString());
  TFormDodeDizuScheduleViewer& v = Open();
  v.edSaveCADTo->setText(folder.path());
  v.SaveSchedulesAsCAD(cet_DXF, true);
  // The name is made of the job name "Smith" from SetUp, the module part and the schedule name
  // "GF".
  const QString path = folder.path() + QStringLiteral("/Smith_DIZU_GF.dxf");
  EXPECT_EQ(messages.informations().last(), QStringLiteral("All marked schedules have been saved."));
  // The file is read back through the CAD reader, so the test covers its content and not just its
  // existence.
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(path));
  QStringList layers;
  for (const auto& l : image.drawing().layers) layers << l->Name;
  // The layer name ends with the schedule's name, which shows that the drawing is that of GF.
  EXPECT_TRUE(layers.contains(QStringLiteral("foot_sch_GF"))) << layers.join(u',').toStdString();
}

TEST_F(FootScheduleViewerTest, ConfiguredFromTheReportShowsTheFootingsTickedForIt) {
  // No footing is ticked for the report yet, although all three have "print to schedule" on. The
  // call ends with a message and opens no viewer, so no timer is needed to close one.
  EXPECT_EQ(RunFootScheduleViewer(nullptr, nullptr, &job, &settings, true), QDialog::Rejected);
  EXPECT_EQ(messages.informations().last(),
            QStringLiteral("No marks have been selected to print\r\nPlease select marks to print first"));
  // F3 of FF ticked for the report: the viewer opens on FF.
  f3->setCurrPrintToSched(true);
  // With no current model the call has to find the footing model by itself, and must leave the job
  // as it found it.
  job.setCurrentModel(nullptr);
  bool summary = false;
  VeskMemberScheduleClass* shown = nullptr;
  // The values are read while the viewer is open, because the summary flag is on only during the
  // call. The locals captured by reference are still alive, as the call below does not return
  // before the viewer closes.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<TFormDodeDizuScheduleViewer*>(QApplication::activeModalWidget());
    // If no viewer opened, shown stays null and the comparison with ff below fails.
    if (!v) return;
    summary = settings.systemData.PrintingJobSummary;
    shown = v->currentSchedule;
    SaveReviewShot(v, "foot_schedule_viewer_configured");
    v->btnClose->click();
  });
  EXPECT_EQ(RunFootScheduleViewer(nullptr, nullptr, &job, &settings, true), QDialog::Accepted);
  EXPECT_TRUE(summary);
  EXPECT_EQ(shown, ff);
  EXPECT_FALSE(settings.systemData.PrintingJobSummary);
  EXPECT_EQ(job.currentModel(), nullptr);
}

}  // namespace foot_viewer_test
