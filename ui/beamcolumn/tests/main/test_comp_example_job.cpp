// The example job: its timber beam's actions under 1.2G + 1.5Q, the window
// showing the three beams, and the generator of the example files.
#include <poppler-qt6.h>

#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <cmath>

#include "PdfFileDialogReplacement.h"
#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "FormVeskCompHaunchEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompHaunchEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "DefaultMaterialData.h"
#include "member/core/LazyRecords.h"
#include "LoadingConditions.h"
#include "VeskCompModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompMain.h"
#include "VeskPrinters.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskReportDispatcher.h"

namespace {

using namespace comp_window_test;

// Pixels of the area that are not white.
int InkedPixels(const QImage& image, const QRect& area) {
  int inked = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  return inked;
}

// A beam/column window on the fixture's job, closed at the end.
class CompExampleWindowFixture : public CompWindowFixture {
 protected:
  // The window, shown; its detailed screen.
  TFrameVeskCompComplexInputEditor* OpenWindow() {
    Window().resize(1280, 860);
    QCoreApplication::processEvents();
    return dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor());
  }
};

class CompExampleJobTest : public CompExampleWindowFixture {
 protected:
  void SetUp() override {
    CompExampleWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
  }
};

// The printed loading conditions list each combination's factors from the
// heading of its name: "DL" for 1.35G and "BC2" for 1.2G + 1.5Q, the serviceability live
// factor in brackets where it differs (psiS 0.7).
TEST_F(CompExampleJobTest, TheLoadingConditionsListTheCombinationsFactors) {
  for (const char* mark : {"B1", "B2", "B3"}) {
    SCOPED_TRACE(mark);
    const LoadingConditionsData d = GatherLoadingConditions(*Mark(QLatin1String(mark)), lat_XAxis);
    ASSERT_EQ(d.combinationFactors.size(), 2u);
    EXPECT_EQ(d.combinationFactors[0].dead, QStringLiteral("1.35"));
    EXPECT_EQ(d.combinationFactors[0].live, QStringLiteral("0.00"));
    EXPECT_EQ(d.combinationFactors[1].dead, QStringLiteral("1.20"));
    EXPECT_EQ(d.combinationFactors[1].live, QStringLiteral("1.50 (0.70)"));
    EXPECT_EQ(d.combinationFactors[1].heading, QStringLiteral("DL+BC2"));
  }
}

TEST_F(CompExampleJobTest, TheTimberBeamCarriesWlSquaredOverEightUnderTheStrengthCombination) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1);
  // w = 1.2 x 2.0 + 1.5 x 1.5 = 2.40 + 2.25 = 4.65 kN/m over L = 4.0 m:
  // M = w L^2 / 8 = 4.65 x 16 / 8 = 9.30 kN m, V = w L / 2 = 4.65 x 2 = 9.30 kN.
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *b1, 0, 2), 9.30, 1e-6);
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Shear, *b1, 0, 2), 9.30, 1e-6);
  // 1.35G alone: w = 2.70 kN/m, M = 2.70 x 16 / 8 = 5.40 kN m.
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *b1, 0, 1), 5.40, 1e-6);
}

TEST_F(CompExampleJobTest, TheWindowShowsTheThreeBeamsAndChoosingOneIsOneStep) {
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->LabelNumMarks->text(), QStringLiteral("3 Marks In Current Job"));
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B1"));
  ASSERT_EQ(editor->drawingFrame->veskCompMember(), Mark(QStringLiteral("B1")));
  EXPECT_TRUE(Mark(QStringLiteral("B1"))->calculated());
  SaveReviewShot(editor->drawingFrame, "comp_example_drawing");
  SaveReviewShot(window.get(), "comp_example_timber_beam");
  VeskModuleUndoController().Clear();
  QListWidget* list = editor->lvAvaliableMarks;
  list->setCurrentRow(1);
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B2"));
  EXPECT_TRUE(editor->markHint().startsWith(
      QStringLiteral("B2, Steel beam under the first floor, Calculated OK\r")))
      << editor->markHint().toStdString();
  SaveReviewShot(window.get(), "comp_example_steel_beam");
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(model->currentMember()->markName(), QStringLiteral("B1"));
}

// The member picture shows in a picture of the whole window as it does
// alone, and no loading label covers the screen once the editor is in.
TEST_F(CompExampleJobTest, TheMemberPictureShowsInThePictureOfTheWholeWindow) {
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  TVeskCompPaintBoxView* view = editor->drawingFrame->pbMember;
  ASSERT_TRUE(view->isVisible()) << "B1 is calculated: its loads are drawn";
  ASSERT_GT(view->height(), 100);
  const QImage alone = view->grab().toImage();
  const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect place(view->mapTo(window.get(), QPoint(0, 0)), view->size());
  const int inkedAlone = InkedPixels(alone.convertToFormat(QImage::Format_RGB32), alone.rect());
  EXPECT_GT(inkedAlone, 500);
  EXPECT_GT(InkedPixels(whole, place), inkedAlone / 2);
  EXPECT_FALSE(window->LabelProgress->isVisible());
}

// The detailed screen's picture has the load tabs of B1's applied
// combinations under it, fits a 1024 pixel high screen and is not scrolled
// away in the window.
TEST_F(CompExampleJobTest, TheMemberPictureAndItsTabsFitTheScreen) {
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  TFrameVeskCompMemberDrawingEditor* frame = editor->drawingFrame;
  EXPECT_LE(window->frameGeometry().height(), 1024);
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1->calculated());
  ASSERT_TRUE(frame->tsLoads->isVisible());
  EXPECT_EQ(frame->tsLoads->count(), frame->tabs().size());
  EXPECT_GT(frame->tsLoads->count(), 0);
  for (QScrollArea* scroll : window->findChildren<QScrollArea*>())
    if (scroll->isAncestorOf(frame)) EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  SaveReviewShot(window.get(), "comp_example_diagrams_strip");
}

// Each beam stands on its library section, whose values the engine took,
// and is designed: the timber beam's 290 x 45 F27 has A = 290 x 45 = 13050
// mm2 and Z = 45 x 290^2 / 6 = 630.75 x 10^3 mm3; under 1.2G + 1.5Q M* =
// 9.30 kNm against phi k1 fb Z = 0.95 x 0.80 x 67 x 630.75e3 = 32.1 kNm times
// the stability factor k12 of a beam 45 wide over 4 m, held only at its
// supports with its load on the top edge. Its span is complex, so the
// critical moment of AS 1720.1 Appendix E for the span loaded between its
// restraints (h2 3.6, h3 1.4, yh 145) serves: Mcr = 16.10 kNm, S1 = 28.24
// (Eq 3.2(4) gives 29.92), rho_b 1.08, k12 = 200 / 30.49^2 = 0.2151, phi Md
// = 6.91 kNm: ratio 1.346, it fails. The steel beam 410UB59.7 carries M* =
// 6.6 x 6^2 / 8 = 29.7 kNm, the 600 x 300 concrete beam 1.2 x 10 + 1.5 x 5 =
// 19.5 kN/m, M* = 19.5 x 5^2 / 8 = 60.9 kNm.
TEST_F(CompExampleJobTest, EachBeamStandsOnItsLibrarySection) {
  for (const comp_example::ExampleBeam& b : comp_example::kExampleBeams) {
    SCOPED_TRACE(b.mark);
    VeskCompMemberClass* m = Mark(QLatin1String(b.mark));
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->materialData()->hasMissingData());
    EXPECT_TRUE(m->GetMemberXYSpan(true, 1)->GetSizeString().contains(QString::fromUtf8(b.size).section(u'x', 0, 0)));
    ASSERT_GE(m->calculationDataX()->numberOfCommonSpanData(), 1);
  }
  const SpanMaterialDataClass* timber =
      Mark(QStringLiteral("B1"))->calculationDataX()->GetCommonSpanData(1)->spanMaterialData();
  EXPECT_NEAR(timber->basicData.CSA, 13050, 1);
  EXPECT_NEAR(timber->basicData.Zxx, 630750, 1);
  for (const char* mark : {"B1", "B2", "B3"}) {
    SCOPED_TRACE(mark);
    const VeskCompCalculationDataClass* data = Mark(QLatin1String(mark))->calculationDataX();
    EXPECT_GE(data->criticalComb(), 1);
    EXPECT_GT(data->summary().MaxRatio, 0.05);
    EXPECT_TRUE(std::isfinite(data->summary().MaxRatio));
  }
  EXPECT_NEAR(Mark(QStringLiteral("B1"))->calculationDataX()->summary().MaxRatio, 1.3463, 0.001);
  EXPECT_LT(Mark(QStringLiteral("B3"))->calculationDataX()->summary().MaxRatio, 1.0);
  // B2's largest moment under 1.2G + 1.5Q: (1.2 x 3.0 + 1.5 x 2.0) x 6^2 / 8.
  EXPECT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Moment, *Mark(QStringLiteral("B2")), 0, 2), 29.7, 1e-6);
}

// The steel beam's calculation summary, printed from the window to PDF,
// shows its section and the actions of 1.2G + 1.5Q: V* = 6.6 x 6 / 2 = 19.8
// kN, M* = 29.7 kNm.
TEST_F(CompExampleJobTest, TheSummaryOfTheSteelBeamPrintsItsSectionAndActions) {
  const PluggedCompReports reports;
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  editor->lvAvaliableMarks->setCurrentRow(1);
  ASSERT_EQ(model->currentMember()->markName(), QStringLiteral("B2"));
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/B2.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(editor->PrintCurrentMark(rt_CompCalculation, false));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document);
  const QString text = document->page(0)->text(QRectF());
  // Its supports' crushing is not checked: not fully checked, never adopted.
  for (const char* expected : {"Mark : B2", "410UB59.7", "NOT FULLY CHECKED : ", "Section Properties", "19.8", "29.7"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("ADOPT"))) << text.toStdString();
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!dir.isEmpty()) document->page(0)->renderToImage(80, 80).save(dir + QStringLiteral("/comp_example_summary_b2.png"));
}

// With ZURI_WRITE_EXAMPLES naming a folder, writes the example beam/column
// model there (examples/ in the repository is made this way).
TEST_F(CompExampleJobTest, GeneratorWritesTheExampleModel) {
  const QString folder = qEnvironmentVariable("ZURI_WRITE_EXAMPLES");
  if (folder.isEmpty()) GTEST_SKIP() << "set ZURI_WRITE_EXAMPLES to a folder to write the example files";
  QDir().mkpath(folder);
  // A file keeps no applied combinations of a mark's input: the marks are
  // written as a calculation of the opened file leaves them, so that a job
  // opened from it and only looked at has nothing to save.
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    for (int c = 1; c <= m->LCCollectionX()->numberOfLoadCombinations(); ++c)
      m->LCCollectionX()->GetLoadCombination(c)->setAppliedAxis(false);
    ClearInputErrors();
    m->SetToCalculate();
    model->CalculateMember(nullptr, m, true, false, Settings(), nullptr);
  }
  model->SaveToFile(QDir(folder).filePath(QStringLiteral("ThreeBeams")), nullptr);
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("ThreeBeams.3NBM"))));
}

}  // namespace

namespace {
// The member picture of the timber beam on its own, as the screens and the
// member viewer hold it: its spans, supports and loads are drawn.
TEST_F(CompExampleJobTest, TheTimberBeamsPictureIsDrawn) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(b1->calculated());
  TFrameVeskCompMemberDrawingEditor frame;
  frame.setEditorOptions(mde_EnableSelection | mde_ViewCrossSection);
  frame.setVeskCompMember(b1);
  frame.setLoadAxis(b1->currentAxis());
  frame.resize(800, 400);
  frame.InitialiseData(road->job(), road->model(), Settings());
  frame.DisplayLoadsSummary(true);
  frame.show();
  QCoreApplication::processEvents();
  ASSERT_GT(frame.pbMember->width(), 100);
  const QImage image = frame.pbMember->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(InkedPixels(image, image.rect()), 500);
  frame.CloseFrame();
}
}  // namespace

namespace {

// The committed example opened as a user does: the example's libraries in
// the user's database folder, the example's beam/column file as the job's,
// the job opened on the road and VESKComp started on it.
class CompExampleFileTest : public CompExampleWindowFixture {
 protected:
  // The job saved with the example's beam/column file as its own, closed
  // and opened again on the road.
  void OpenTheExampleJob() {
    comp_example::AddExampleLibraries(*road->model(), root.path() + QStringLiteral("/Libraries"), Settings());
    ASSERT_TRUE(road->SaveJob());
    QFile::remove(Job(".3NBM"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/ThreeBeams.3NBM"), Job(".3NBM")));
    road->FreeJob();
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  }
};

TEST_F(CompExampleFileTest, TheSuiteOpensTheExampleJobAndVeskCompShowsItsBeams) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  ASSERT_EQ(comp->numberOfMembers(), 3);
  // Each beam is back on its library section.
  for (int i = 1; i <= 3; ++i)
    EXPECT_FALSE(dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i))->materialData()->hasMissingData()) << i;
  // B3 stands on the library's N32 (f'c 32; its section's Ec 30 100 MPa, AS
  // 3600 Table 3.1.2) and is reinforced with the library's 8 N20 bars of
  // D500N: 314 mm2 each, fsy 500 MPa.
  const MemberSpanConcreteDataClass* b3 =
      dynamic_cast<VeskCompMemberClass*>(comp->GetMember(3))->materialData()->concreteData();
  ASSERT_TRUE(b3 && b3->materialSize() && b3->materialGrade());
  EXPECT_EQ(b3->materialGrade()->name(), QStringLiteral("N32"));
  EXPECT_EQ(b3->materialGrade()->strength(), 32);
  EXPECT_EQ(b3->materialSize()->ymod(), 30100);
  const VeskCompReinforcementClass* bars = b3->reinforcement();
  ASSERT_EQ(bars->numberOfBars(), 8);
  for (int i = 1; i <= bars->numberOfBars(); ++i) {
    const LongitudinalBarClass* bar = bars->GetBar(i);
    ASSERT_TRUE(bar->isSet()) << i;
    EXPECT_EQ(bar->material()->name(), QLatin1String(kDefaultBarMaterialName)) << i;
    EXPECT_EQ(bar->materialSize()->name(), QStringLiteral("N20")) << i;
    EXPECT_EQ(bar->materialSize()->csa(), 314) << i;
    EXPECT_EQ(bar->materialGrade()->name(), QStringLiteral("D500N")) << i;
    EXPECT_EQ(bar->materialGrade()->gradeValues(), 500) << i;
  }
  road->model()->setCurrentModel(comp);
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->LabelNumMarks->text(), QStringLiteral("3 Marks In Current Job"));
  editor->lvAvaliableMarks->setCurrentRow(1);
  EXPECT_TRUE(editor->markHint().startsWith(QStringLiteral("B2, Steel beam under the first floor, ")))
      << editor->markHint().toStdString();
  SaveReviewShot(window.get(), "comp_example_job_opened");
}

}  // namespace

namespace {

// The save reminder asks only about changes: a job opened and its marks
// looked at (each calculated as it is shown) has nothing to be saved,
// though the models are marked modified on the way; a real edit has, until
// the next save. Printing is the first beam's road's.
TEST_F(CompExampleFileTest, LookingAtTheMarksLeavesNothingToSave) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  EXPECT_FALSE(road->HasChangesToSave()) << "just opened";
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  road->model()->setCurrentModel(comp);
  auto* editor = OpenWindow();
  ASSERT_TRUE(editor);
  for (int row : {0, 2, 1}) editor->lvAvaliableMarks->setCurrentRow(row);
  EXPECT_TRUE(road->IsModelModified()) << "the flags follow every mark shown";
  EXPECT_FALSE(road->HasChangesToSave()) << "marks looked at";
  VeskHeadlessMessages().clear();
  EXPECT_EQ(window->QuerySaveChanges(), mrYes);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "closing asks nothing";

  // A real edit is a change to save, and the save leaves none.
  auto* b1 = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(1));
  b1->setDescription(b1->description() + QStringLiteral(" (checked)"));
  EXPECT_TRUE(road->HasChangesToSave());
  ASSERT_TRUE(road->SaveJob());
  EXPECT_FALSE(road->HasChangesToSave());
}

// Opening the job and the window on it and closing the window changes
// nothing, whatever screens the user left open: no mark's edit date or user
// is stamped (the job is opened by another user than the one who edited
// it), nothing is asked, and a save writes the files as they were opened.
// B1's dead load comes from the load list RF1 of the load module, which the
// opening reads into the beams.
TEST_F(CompExampleFileTest, OpeningTheJobAndTheWindowStampsNoMark) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  RegisterLoadClasses();
  if (!road->model()->loadModel())
    road->model()->setModuleModel(jm_Load, std::make_unique<VeskLoadModelClass>(road->model()));
  auto* loads = static_cast<VeskLoadModelClass*>(road->model()->loadModel());
  VeskLoadMemberClass* rf1 = loads->CreateAndAddLoadMember();
  rf1->setMarkName(QStringLiteral("RF1"));
  rf1->CreateAndAddDeadLoad()->setMagnitude(0.5);
  loads->SetModified();
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  dynamic_cast<VeskCompMemberClass*>(comp->GetMember(1))
      ->memberLoadsX()
      ->GetMemberLoad(1)
      ->loadData.UDLVarible.Assign(QStringLiteral("RF1"));
  comp->SetModified();
  ASSERT_TRUE(road->SaveJob());

  const struct {
    bool simplified, tree, viewers;
  } screens[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  for (const auto& c : screens) {
    SCOPED_TRACE(QStringLiteral("simplified %1, tree %2, viewers %3").arg(c.simplified).arg(c.tree).arg(c.viewers).toStdString());
    CompWindowFixture::comp().ShowSimplifiedInput = c.simplified;
    Settings()->systemData.ShowMarksInTreeView = c.tree;
    CompWindowFixture::comp().UseLoadMagnitudeEditor = c.tree;
    // The member picture, the 3D view and the floating mark list as the
    // user left them open.
    Settings()->compSystemData()->setShowBitmapView(c.viewers);
    Settings()->compSystemData()->setShow3DView(c.viewers);
    if (Settings()->compSystemData()->floatingMarkViewer())
      Settings()->compSystemData()->floatingMarkViewer()->setListVisible(c.viewers);
    const QByteArray saved = road_test::RoadReadBytes(Job(".3NBM"));
    road->FreeJob();
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
    road->model()->setCurrentUserName(QStringLiteral("Another user"));
    comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
    ASSERT_TRUE(comp);
    QList<QPair<TDateTime, QString>> stamps;
    for (int i = 1; i <= comp->numberOfMembers(); ++i)
      stamps.append({comp->GetMember(i)->dateEdited(), comp->GetMember(i)->userNameEdited()});
    road->model()->setCurrentModel(comp);
    Window();
    QCoreApplication::processEvents();
    VeskHeadlessMessages().clear();
    window->close();
    EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "closing asks nothing";
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      SCOPED_TRACE(comp->GetMember(i)->markName().toStdString());
      EXPECT_DOUBLE_EQ(comp->GetMember(i)->dateEdited(), stamps[i - 1].first);
      EXPECT_EQ(comp->GetMember(i)->userNameEdited(), stamps[i - 1].second);
    }
    EXPECT_FALSE(road->HasChangesToSave());
    comp->SetModified();
    ASSERT_TRUE(road->SaveJob());
    EXPECT_EQ(road_test::RoadReadBytes(Job(".3NBM")), saved) << "the first save writes the file as opened";
    window.reset();
  }
}

// What a mark makes when first asked for (its load combinations, then every
// other such record) is written as the defaults it stands for, and clearing
// its results frees them again: the example job writes the same bytes
// throughout.
TEST_F(CompExampleFileTest, RecordsMadeWhenAskedForLeaveTheSavedJobAsItWas) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  const QByteArray opened = comp->SaveToBytes();
  for (int i = 1; i <= comp->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
    for (VeskCompLoadCaseCollectionClass* c :
         {m->LCCollectionX(), m->LCCollectionY(), m->calculationDataX()->LCCollection(),
          m->calculationDataY()->LCCollection()})
      for (int k = 1; k <= c->numberOfLoadCombinations(); ++k) (void)c->GetLoadCombination(k)->combinationCases();
  }
  EXPECT_EQ(comp->SaveToBytes(), opened) << "combinations made";
  for (int i = 1; i <= comp->numberOfMembers(); ++i)
    dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i))->ClearCalculationResults();
  EXPECT_EQ(comp->SaveToBytes(), opened) << "results cleared";
  lazy_records::MakeEveryRecord(*comp);
  EXPECT_EQ(comp->SaveToBytes(), opened) << "headings, summaries, copes, haunches and crossing data made";
}

}  // namespace

namespace {

// The haunch editor opened from the steel beam's material form over another
// window, ticked and cancelled, then the form cancelled: on the job as it is
// read from its file, no mark changes, not even at the first restore, and a
// steel section the library lacks keeps its name.
class CompHaunchOnFileJobTest : public CompExampleFileTest {
 protected:
  VeskCompModelClass* Comp() const { return dynamic_cast<VeskCompModelClass*>(road->model()->compModel()); }
  VeskCompMemberClass* B2() const {
    return dynamic_cast<VeskCompMemberClass*>(Comp()->GetMemberByMarkName(QStringLiteral("B2")));
  }
  QList<QByteArray> MarkBytes() const {
    QList<QByteArray> bytes;
    for (int i = 1; i <= Comp()->numberOfMembers(); ++i) {
      VeskMemoryStream s;
      Comp()->GetMember(i)->SaveIt(s);
      bytes << s.data();
    }
    return bytes;
  }
  void CancelHaunchOnB2() {
    road->model()->setCurrentModel(Comp());
    ASSERT_TRUE(OpenWindow());
    Comp()->setCurrentMember(B2());
    const QByteArray file = Comp()->SaveToBytes();
    const QList<QByteArray> before = MarkBytes();
    // The haunch editor as the module window plugs it in, for this scope.
    const VeskCompDialogRegistration haunch{VeskCompDialogSet::Haunch, &RunCompHaunchEditor};
    QWidget plan;
    bool shown = false;
    WhenDialogAppears<TFormVeskCompMemberSpanMaterialEditor>([&](TFormVeskCompMemberSpanMaterialEditor* d) {
      WhenDialogAppears<TFormVeskCompHaunchEditor>([&](TFormVeskCompHaunchEditor* h) {
        shown = true;
        h->frameLeft->chbApply->click();
        h->btnCancel->click();
      });
      for (QPushButton* b : d->frame->PageButtons(QStringLiteral("Haunch")))
        if (b->isVisible() && b->isEnabled()) {
          b->click();
          break;
        }
      d->btnCancel->click();
    });
    EXPECT_FALSE(RunCompMemberSpanMaterialEditorOver(&plan, road->job(), road->model(), Settings(), B2()));
    EXPECT_TRUE(shown);
    const QList<QByteArray> after = MarkBytes();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << "mark " << i + 1;
    EXPECT_TRUE(Comp()->SaveToBytes() == file);
  }
};

TEST_F(CompHaunchOnFileJobTest, AsSaved) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  CancelHaunchOnB2();
}

// As a job made on another machine: its steel beam's section is not in
// this machine's library.
TEST_F(CompHaunchOnFileJobTest, WithASectionTheLibraryLacks) {
  ASSERT_NO_FATAL_FAILURE(OpenTheExampleJob());
  const QString section = QStringLiteral("Imported Beams");
  B2()->materialData()->steelData()->SetNamesFromRecord(section, QStringLiteral("410UB59.7"), QStringLiteral("300"));
  B2()->materialData()->steelData()->FixUp();
  ASSERT_TRUE(road->SaveJob());
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  ASSERT_TRUE(Comp());
  ASSERT_EQ(B2()->materialData()->steelData()->missingData()->materialName(), section);
  CancelHaunchOnB2();
  EXPECT_EQ(B2()->materialData()->steelData()->missingData()->materialName(), section);
}

}  // namespace
