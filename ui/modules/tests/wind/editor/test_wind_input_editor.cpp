// The wind input editor driven as a user drives it: the mark list, the
// entries and their refusals, the rules between entries, the hand example
// entered through the editor and printed, the views and the bay page.
#include <poppler-qt6.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QHelpEvent>
#include <QScreen>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include "PdfFileDialogReplacement.h"
#include "VeskCellGrid.h"
#include "VeskPaintBoxView.h"
#include "VeskPrinters.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviBuildingLevelDataEditor.h"
#include "ViviDaviCalculationData.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviTerrainData.h"
#include "ViviDaviViewsPage.h"
#include "ViviDaviWallData.h"
#include "WindWindowTestSupport.h"

namespace {

using namespace wind_window_test;

// Every test works on one editor, built on the first call of Editor() over the job, wind model and
// first mark that the base fixture supplies. State meant to be there when the editor opens must
// therefore be set on the mark before that call. Afterwards Enter and Choose act as the user,
// Steps counts what they pushed, and Shown gives the messages they caused.
class WindInputEditorTest : public WindWindowFixture {
 protected:
  // The settings go in after the base set-up and before any editor exists, so the frame that
  // Editor() builds later starts with both of them off.
  void SetUp() override {
    WindWindowFixture::SetUp();
    Settings()->systemData.ShowMarksInTreeView = false;
    Settings()->systemData.DoSpellCheck = false;
  }
  // The editor holds the job, model and settings handed to it by InitialiseData, so it is
  // destroyed before the base fixture takes its part down.
  void TearDown() override {
    editor.reset();
    WindWindowFixture::TearDown();
  }
  // Builds the editor on the first call and returns the same one afterwards. Data and size are
  // given before the frame is shown, then waiting events and timers are run, so a test starts from
  // a settled window. Changes made straight on the model after this call need a refresh by the
  // test.
  TFrameViviDaviInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameViviDaviInputEditor>();
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->resize(1180, 820);
      editor->ShowFrame();
      editor->show();
      QCoreApplication::processEvents();
      editor->FlushTimers();
      // Cleared last, so that Steps() and Shown() count from zero whatever opening the editor may
      // have pushed or reported.
      VeskModuleUndoController().Clear();
      VeskHeadlessMessages().clear();
    }
    return *editor;
  }
  // Types over an entry and leaves it.
  void Enter(const char* control, const QString& text) {
    QLineEdit* edit = Editor().Entry(QLatin1String(control));
    // A failing ASSERT returns from this helper only. The calling test carries on, with the
    // failure recorded against it.
    ASSERT_NE(edit, nullptr) << control;
    // Setting the text from code is not an edit in Qt's sense and moves no focus, so the exit
    // handler is called by hand on the next line to have the value checked and stored.
    edit->setText(text);
    Editor().ebExit(edit);
  }
  void Choose(const char* control, int value) {
    QComboBox* box = Editor().ChoiceList(QLatin1String(control));
    ASSERT_NE(box, nullptr) << control;
    // The value is the item's data, not its row. A value the list does not offer gives findData
    // -1, which leaves the box with nothing chosen.
    box->setCurrentIndex(box->findData(value));
    Editor().cbChange(box);
  }
  // Counts the steps since the last Clear() on a controller that is reached globally, so a test
  // clears it between parts to count each part alone.
  int Steps() const { return VeskModuleUndoController().undoCount(); }
  void Undo() { VeskModuleUndoController().Undo(road->model()); }

  std::unique_ptr<TFrameViviDaviInputEditor> editor;
};

TEST_F(WindInputEditorTest, TheMarkListCountsShowsAndSelectsAsOneUndoStep) {
  TFrameViviDaviInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("1 Mark In Current Job"));
  EXPECT_EQ(e.lblMarkName->text(), QStringLiteral("W1"));
  auto* w2 = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
  w2->setMarkName(QStringLiteral("W2"));
  // W2 is added straight to the model, so W1 is made current again and the list is rebuilt by hand
  // before its two rows are counted.
  wind->setCurrentMember(mark);
  e.RefreshMarkList();
  ASSERT_EQ(e.lvAvaliableMarks->count(), 2);
  // A click below the last item changes nothing.
  e.lvAvaliableMarks->clearSelection();
  // With nothing selected the current mark has to stay as it is, and no undo step may appear for a
  // selection that did not change anything.
  e.ApplyMarkSelection();
  EXPECT_EQ(wind->currentMember(), mark);
  EXPECT_EQ(Steps(), 0);
  e.lvAvaliableMarks->setCurrentRow(1);
  // Both the current row and the selection are set, as a real click would do, because the case
  // above shows that an empty selection is a case of its own.
  e.lvAvaliableMarks->item(1)->setSelected(true);
  e.ApplyMarkSelection();
  EXPECT_EQ(wind->currentMember(), w2);
  EXPECT_EQ(e.lblMarkName->text(), QStringLiteral("W2"));
  ASSERT_EQ(Steps(), 1);
  Undo();
  // Undo() here works on the model alone. The editor is told separately, and only then can its
  // label be expected to read W1 again.
  e.DoOnUndoRedo();
  EXPECT_EQ(wind->currentMember(), mark);
  EXPECT_EQ(e.lblMarkName->text(), QStringLiteral("W1"));

  // Description and notes left unchanged push nothing.
  VeskModuleUndoController().Clear();
  // Both exit handlers run with the stored texts still in the controls. The same description
  // handler pushes its one step below, once the text really differs.
  e.cbDescriptionExit();
  e.rebNotesExit();
  EXPECT_EQ(Steps(), 0);
  e.cbDescription->setEditText(QStringLiteral("Shed"));
  e.cbDescriptionExit();
  EXPECT_EQ(mark->description(), QStringLiteral("Shed"));
  EXPECT_EQ(Steps(), 1);
}

TEST_F(WindInputEditorTest, WithoutMarksTheListIsGreyAndSaysNoMark) {
  // Removed before the first call of Editor(), so the editor opens on an empty job. The pointer is
  // cleared as well, so nothing later in the test can reach the removed mark.
  wind->RemoveMember(mark, false);
  mark = nullptr;
  TFrameViviDaviInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("0 Marks In Current Job"));
  EXPECT_EQ(e.lblMarkName->text(), QStringLiteral("No mark"));
  EXPECT_FALSE(e.Entry(QStringLiteral("ebLength"))->isEnabled());
  EXPECT_FALSE(e.btnSetTerrainData->isEnabled());
  // The grey is recognised by the palette's button colour, whose name() is a "#rrggbb" string that
  // must occur in the list's style sheet. It follows the palette in use and is no fixed colour.
  EXPECT_TRUE(e.lvAvaliableMarks->styleSheet().contains(e.palette().color(QPalette::Button).name()));
}

TEST_F(WindInputEditorTest, RefusedEntriesPutTheStoredValueBackAndNameTheirRange) {
  // Stored before the editor opens, so 20000 is the text that each refused entry below has to
  // bring back.
  mark->buildingData()->setLength(20000);
  TFrameViviDaviInputEditor& e = Editor();
  // Lies 0.1 under the lower limit of 100. The upper limit itself is tried at the end of the test
  // and taken, so the range includes 200000.
  Enter("ebLength", QStringLiteral("99.9"));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Length must be between 100 and 200000.")});
  EXPECT_EQ(e.Entry(QStringLiteral("ebLength"))->text(), QStringLiteral("20000"));
  EXPECT_DOUBLE_EQ(mark->buildingData()->length(), 20000);
  // One input for each way of failing: no number at all, the words "nan" and "inf" that a number
  // parser may accept, a finite number far over the limit, and an empty entry.
  for (const char* bad : {"abc", "nan", "inf", "1e308", ""}) {
    // Emptied in each round, so the size of 1 below means exactly one message for this input and
    // not a running total.
    VeskHeadlessMessages().clear();
    Enter("ebLength", QLatin1String(bad));
    EXPECT_EQ(Shown().size(), 1) << bad;
    EXPECT_EQ(e.Entry(QStringLiteral("ebLength"))->text(), QStringLiteral("20000")) << bad;
  }
  // Six refusals have gone by without a step. The valid entry that follows then accounts for the
  // single step counted at the end.
  EXPECT_EQ(Steps(), 0);
  Enter("ebLength", QStringLiteral("200000"));
  EXPECT_DOUBLE_EQ(mark->buildingData()->length(), 200000);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(WindInputEditorTest, EntriesThatSetOthersAreOneStepAndTheirListsFollow) {
  TFrameViviDaviInputEditor& e = Editor();
  // Only wall A's pitch is typed. The other three entries must follow with two decimals, 12.5
  // becoming "12.50", and all four changes must go back with one undo.
  Enter("ebPitchA", QStringLiteral("12.5"));
  for (const char* c : {"ebPitchB", "ebPitchC", "ebPitchD"})
    EXPECT_EQ(e.Entry(QLatin1String(c))->text(), QStringLiteral("12.50")) << c;
  EXPECT_EQ(Steps(), 1);

  // The type chosen for wall B also decides wall D's, and a skillion brings up the from-wall list.
  Choose("cbRoofTypeB", rt_Skillion);
  EXPECT_EQ(e.ChoiceList(QStringLiteral("cbRoofTypeD"))->currentText(), QStringLiteral("Skillion"));
  // isHidden() asks whether the control itself was hidden. isVisible() would also be false when
  // merely the page around it is not the open one.
  EXPECT_FALSE(e.ChoiceList(QStringLiteral("cbFromWall"))->isHidden());

  // Five arrow clicks and leaving: one step back to the value on entering.
  VeskModuleUndoController().Clear();
  const int before = mark->ARIStrength();
  QSpinBox* ari = e.sebARIStrength;
  QFocusEvent in(QEvent::FocusIn);
  // The focus event is sent straight to the spin box, so its entering code runs whether or not the
  // test window is the active one.
  QCoreApplication::sendEvent(ari, &in);
  // Each click reaches the mark at once, as the check of before + 5 ahead of the focus-out shows,
  // but the step is counted only after leaving. One undo must therefore cross all five clicks and
  // not stop at before + 4.
  for (int i = 0; i < 5; ++i) ari->stepUp();
  EXPECT_EQ(mark->ARIStrength(), before + 5);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(ari, &out);
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(mark->ARIStrength(), before);

  // A canopy open under becomes an enclosed building with one wall permeable.
  mark->setBuildingType(bt_Canopy);
  mark->setDominantOpeningType(dot_FreeUnder);
  // The mark was changed behind the editor's back, so the editor is made to show it again before
  // its page and lists are read.
  e.ShowCurrentMember(0);
  EXPECT_EQ(e.pcBuildingType->currentIndex(), 1);
  Choose("cbBuildingType", bt_Enclosed);
  EXPECT_EQ(e.cbDominantOpenings->currentText(), QStringLiteral("One wall permeable only"));
  EXPECT_FALSE(e.PanelPermeable->isHidden());

  // A pole has an empty page; a free roof's length shows the plan area.
  Choose("cbBuildingType", bt_Pole);
  // Searches the page now open, so an entry left over on another building type's page does not
  // count.
  EXPECT_TRUE(e.pcBuildingType->currentWidget()->findChildren<QLineEdit*>().isEmpty());
  Choose("cbBuildingType", bt_Free_Roof);
  Enter("ebFreeRoofWidth", QStringLiteral("6000"));
  Enter("ebFreeRoofLength", QStringLiteral("12000"));
  EXPECT_EQ(e.ebFreeRoofArea->text(), QStringLiteral("72.00"));  // 12 m x 6 m
  // 99 has to be refused. Had it been taken, the area would read 0.099 m x 6 m = "0.59" and not
  // stay at 72.00.
  Enter("ebFreeRoofLength", QStringLiteral("99"));
  EXPECT_EQ(e.ebFreeRoofArea->text(), QStringLiteral("72.00"));
}

TEST_F(WindInputEditorTest, ALockedBuildingDisablesEveryEntryAndTheSiteLists) {
  mark->setLocked(true);
  TFrameViviDaviInputEditor& e = Editor();
  // Walks the table of number entries and not a list written out here, so a row added to the table
  // is checked for locking too.
  for (const wind_entries::WindNumberRow& row : wind_entries::WindNumberRows())
    EXPECT_FALSE(e.Entry(QLatin1String(row.control))->isEnabled()) << row.control;
  for (const char* c : {"cbRegion2002", "cbBuildingType", "cbRoofTypeB"})
    EXPECT_FALSE(e.ChoiceList(QLatin1String(c))->isEnabled()) << c;
  EXPECT_FALSE(e.sebARIStrength->isEnabled());
  EXPECT_FALSE(e.btnSetWindBay->isEnabled());
  // A click on a wall of the plan changes nothing.
  mark->setDominantOpeningType(dot_OneWall);
  // With one wall picked, a click normally toggles the wall, as the wall click test shows. The
  // lock alone therefore accounts for the unchanged value, which is read first so that either
  // starting state will do.
  const bool b = mark->roofData()->WallBData()->permeable();
  e.FrameViews->onWallClicked(2);
  EXPECT_EQ(mark->roofData()->WallBData()->permeable(), b);
  EXPECT_EQ(Steps(), 0);
}

// The hand example of the wind calculation: A2, ARI 500 and 20, TC 2.5,
// 20 x 10 m, storeys 4000 and 300 + 3200 (eaves 7.5 m), flat roof.
// Vsite,500 = 45 x 0.8925 = 40.16 m/s; windward Cp,e 0.7:
// Qu = 0.6 x 40.16^2 / 1000 x 0.7 = 0.677 kPa, permissible 0.677 / 1.5 =
// 0.452, service Vsite,20 = 37 (Table 3.1's V_R,20) x 0.8925 = 33.02:
// 0.6 x 33.02^2 / 1000 x 0.7 = 0.458.
TEST_F(WindInputEditorTest, TheHandExampleEnteredThroughTheEditorPrintsItsPressures) {
  // The terrain is set on the mark before the editor opens. The region, sizes, pitch and storeys
  // are then entered through the controls.
  mark->terraindData()->setUseSingleTC(true);
  mark->terraindData()->setCategory(2.5);
  TFrameViviDaviInputEditor& e = Editor();
  Choose("cbRegion2002", rgt_A2);
  Enter("ebLength", QStringLiteral("20000"));
  Enter("ebWidth", QStringLiteral("10000"));
  Enter("ebPitchA", QStringLiteral("0"));
  e.pcEnclosed->setCurrentWidget(e.FrameLevels);
  TVeskCellGrid* grid = e.FrameLevels->StringGrid;
  // The first index picks the storey from 0 and the second the quantity: 2 is the storey height, 3
  // the floor depth. GetLevelData counts from 1, so the storey added at index 1 is read back as
  // level 2.
  TypeCell(grid, 0, 2, QStringLiteral("4000"));
  e.FrameLevels->btnAdd->click();
  TypeCell(grid, 1, 2, QStringLiteral("3200"));
  TypeCell(grid, 1, 3, QStringLiteral("300"));
  ASSERT_EQ(mark->buildingData()->numberOfLevelData(), 2);
  EXPECT_DOUBLE_EQ(mark->buildingData()->GetLevelData(2)->floorDepth(), 300);
  // Stops the test when the building was not calculated, with the editor's messages as the failure
  // text, because the records read below depend on the calculation.
  ASSERT_TRUE(mark->calculated()) << Shown().join(u'|').toStdString();
  ViviDaviCalculationDataClass* a = mark->GetCalculationData(1);
  ASSERT_TRUE(a);
  const ViviDaviCalculationRecordClass* ww = nullptr;
  // Records count from 1. The loop ends at the first windward wall record and leaves the pointer
  // null if there is none, which the next ASSERT catches.
  for (int k = 1; k <= a->numberOfCalculationRecords() && !ww; ++k)
    if (a->GetCalculationRecord(k)->location() == blt_WindWall) ww = a->GetCalculationRecord(k);
  ASSERT_TRUE(ww);
  // The tolerances cover the rounding of the hand figures: 0.6 x 40.1625^2 / 1000 x 0.7 is 0.6775
  // before rounding, and divided by 1.5 it is 0.4516.
  EXPECT_NEAR(ww->GetPressure(wft_LSStrength, 1), 0.677, 0.001);
  EXPECT_NEAR(ww->GetPressure(wft_WorkingStress, 1), 0.452, 0.001);
  EXPECT_NEAR(ww->GetPressure(wft_LSServiceability, 1), 0.458, 0.0015);

  e.pcRight->setCurrentWidget(e.tsResults);
  // Runs the waiting timers now, so the report is drawn before the bitmap's height is read.
  e.FlushTimers();
  EXPECT_GT(e.ScreenBitMap.height(), 200) << "the results page holds the report";
  SaveReviewShot(&e, "wind_editor_results");

  QTemporaryDir dir;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = dir.path() + QStringLiteral("/W1.pdf");
  // Given the path that is loaded after printing, and kept in scope until the print is done.
  const PdfFileDialogReplacement dialog(pdf);
  VeskModulePrintRun run;
  run.owner = &e;
  run.settings = Settings();
  ASSERT_TRUE(PrintModuleReport(run, false, [&](TVeskCanvas& measure) { e.CallPrintingProcedure(false, measure); }));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document && document->numPages() >= 1);
  QString text;
  // The pages are joined into one text, so the expected strings may stand on any page. The speed
  // of 40.16 is printed with one decimal, hence 40.2.
  for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
  for (const char* expected : {"WIND LOADS TO AS1170.2:2011", "Region : A2", "Vsite 500 (m/s) = 40.2"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // Printing may change this scale in the shared settings. It has to be 1 again afterwards, as the
  // bay print test also requires.
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1);
}

TEST_F(WindInputEditorTest, TheViewsShareOneScaleAndTheBayPageFollowsTheBays) {
  // Long and low: 60 m long, 6 m wide, one storey of 3 m.
  mark->buildingData()->setLength(60000);
  mark->buildingData()->setWidth(6000);
  TFrameViviDaviInputEditor& e = Editor();
  e.ValidateAndRefresh();
  e.FlushTimers();
  TFrameViviDaviViewsPage& v = *e.FrameViews;
  // The magnitudes are compared, so an axis drawn in the other direction does not matter. The
  // plan's scale is checked to be above 0 before it divides the others.
  const double plan = std::fabs(v.pbPlanView->box().xscale());
  const double end = std::fabs(v.pbEndView->box().xscale());
  const double side = std::fabs(v.pbSideView->box().xscale());
  ASSERT_GT(plan, 0);
  // In boxes of equal width, a 6 m end fitted by itself would come out at ten times the scale of a
  // 60 m length. A ratio within 5 % of 1 shows that the views do not scale separately.
  EXPECT_NEAR(end / plan, 1, 0.05) << end << " " << plan;
  EXPECT_NEAR(side / plan, 1, 0.05);
  SaveReviewShot(&v, "wind_views_long_low");

  // No vertical bays: an empty list, distance 0.
  e.pcRight->setCurrentWidget(e.tsWindBay);
  e.FillWindBayList();
  EXPECT_EQ(e.cbWindBay->count(), 0);
  EXPECT_EQ(e.ebBayDistance->text(), QStringLiteral("0"));
  EXPECT_EQ(e.currentWindBay(), nullptr);
  ViviDaviBayClass* bay = mark->bayCollectionV()->CreateAndAddWindBay();
  bay->setName(QStringLiteral("G1"));
  bay->setDistance(5000);
  // The bay was added to the model only. Refilling the list shows it and selects it, so the
  // distance entry and currentWindBay() follow without a choice by the user.
  e.FillWindBayList();
  EXPECT_EQ(e.cbWindBay->currentText(), QStringLiteral("G1"));
  EXPECT_EQ(e.ebBayDistance->text(), QStringLiteral("5000"));
  EXPECT_EQ(e.currentWindBay(), bay);
  e.rbForce[1]->setChecked(true);
  e.rbWall[2]->setChecked(true);
  // The position of the checked button is the value handed on: rbForce[1] gives force type 1 and
  // rbWall[2] gives wall type 2. Reordering either set of buttons would change what is selected.
  const ViviDaviSelectRec s = e.BaySelection();
  EXPECT_EQ(int(s.ForceType), 1);
  EXPECT_EQ(int(s.WallType), 2);
  e.chbShowRackingForce->setChecked(true);
  QCoreApplication::processEvents();
  SaveReviewShot(&e, "wind_editor_bay_page");
}

TEST_F(WindInputEditorTest, AWallClickTogglesPermeabilityOnlyWhereWallsArePicked) {
  mark->setDominantOpeningType(dot_AllWalls);
  TFrameViviDaviInputEditor& e = Editor();
  const bool b = mark->roofData()->WallBData()->permeable();
  // Wall B is wall 2 here. With all walls permeable there is no wall to pick, so the click must
  // leave it alone.
  e.FrameViews->onWallClicked(2);
  EXPECT_EQ(mark->roofData()->WallBData()->permeable(), b);
  e.cbDominantOpenings->setCurrentIndex(e.cbDominantOpenings->findData(int(dot_OneWall)));
  e.cbChange(e.cbDominantOpenings);
  ASSERT_EQ(mark->dominantOpeningType(), dot_OneWall);
  // Choosing the opening type may have pushed a step of its own, so the count starts afresh and
  // the one step below belongs to the click.
  VeskModuleUndoController().Clear();
  e.FrameViews->onWallClicked(2);
  EXPECT_NE(mark->roofData()->WallBData()->permeable(), b);
  ASSERT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(mark->roofData()->WallBData()->permeable(), b);
}

TEST_F(WindInputEditorTest, EveryBayPrintSetsThePrinterScaleBack) {
  TFrameViviDaviInputEditor& e = Editor();
  EXPECT_FALSE(e.PrintBayReport(false, false)) << "no bay to print";
  ViviDaviBayClass* bay = mark->bayCollectionV()->CreateAndAddWindBay();
  bay->setName(QStringLiteral("G1"));
  e.FillWindBayList();
  ViviDaviSelectRec handed;
  // Takes the place of the page printing. It records the selection it was handed, leaves the scale
  // at 4.2 and reports failure, so the check for 1 at the end proves that PrintBayReport restores
  // the scale on the failing path as well. The lambda refers to locals of this test and must not
  // run after the test body has ended, although the editor lives until TearDown.
  e.printBayPages = [&](const ViviDaviSelectRec& s, ViviDaviBayClass*, bool) {
    handed = s;
    Settings()->systemData.PixelsPerInch = 4.2;  // a print that fails half way
    return false;
  };
  e.rbForce[1]->setChecked(true);  // "Permissible"
  e.rbWall[2]->setChecked(true);   // "Wall C"
  EXPECT_FALSE(e.PrintBayReport(true, false));
  EXPECT_EQ(int(handed.ForceType), 1);
  EXPECT_EQ(int(handed.WallType), 2);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1);
}

}  // namespace

namespace {

// Printing all buildings calculates every one and prints them in the print
// order of the wind settings (alphabetically here: A9 before W1).
TEST_F(WindInputEditorTest, PrintingAllBuildingsFollowsThePrintOrder) {
  // A9 is added after W1, so the order of adding and the alphabetical order differ and the test
  // can tell them apart.
  auto* a9 = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
  a9->setMarkName(QStringLiteral("A9"));
  for (ViviDaviMemberClass* m : {mark, a9}) m->setPrintToComps(true);
  // W1 is current during the print, so A9 coming first cannot be put down to its being the current
  // mark.
  wind->setCurrentMember(mark);
  Settings()->windSystemData()->applicationSettings()->setPrintInOrder(1);
  TFrameViviDaviInputEditor& e = Editor();
  QTemporaryDir dir;
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = dir.path() + QStringLiteral("/all.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  VeskModulePrintRun run;
  run.owner = &e;
  run.settings = Settings();
  // The first argument of CallPrintingProcedure is true here for all buildings. The hand example
  // passes false to print the current one.
  ASSERT_TRUE(PrintModuleReport(run, false, [&](TVeskCanvas& measure) { e.CallPrintingProcedure(true, measure); }));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document && document->numPages() >= 2);
  const QString first = document->page(0)->text(QRectF());
  EXPECT_TRUE(first.contains(QStringLiteral("Building Mark : A9"))) << first.toStdString();
  // The print order shows in the model as well: A9 is now member 1 although it was added second.
  EXPECT_EQ(wind->GetMember(1), a9);
}

}  // namespace

namespace {

// With the focus colour on, the captions of the entry that has the focus
// are bold, and normal again when it is left.
TEST_F(WindInputEditorTest, TheFocusedEntrysCaptionsAreBold) {
  Settings()->systemData.ShowFocusColor = true;
  TFrameViviDaviInputEditor& e = Editor();
  // The captions are compared as ordered lists, row heading first, and the leading space in " Wall
  // B" is part of the label's text. A free wall's length is led by its unit alone.
  const struct {
    const char* control;
    QStringList captions;
  } cases[] = {
      {"ebPitchB", {QStringLiteral("Pitch"), QStringLiteral(" Wall B")}},
      {"ebSetbackD", {QStringLiteral("Setback"), QStringLiteral(" Wall D")}},
      {"ebElevatedHeightCD", {QStringLiteral("Elevated height"), QStringLiteral("CD")}},
      {"ebCanopyEavesHeight", {QStringLiteral("eaves height"), QStringLiteral("mm")}},
      {"ebFreeWallLength", {QStringLiteral("mm")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    QLineEdit* edit = e.Entry(QLatin1String(c.control));
    QStringList texts;
    for (QLabel* l : e.CaptionsOf(edit)) texts << l->text();
    EXPECT_EQ(texts, c.captions);
    QFocusEvent in(QEvent::FocusIn);
    // Sent straight to the entry because these entries belong to different building types, and one
    // on a page that is not open could not take the real focus.
    QCoreApplication::sendEvent(edit, &in);
    for (QLabel* l : e.CaptionsOf(edit)) EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(edit, &out);
    for (QLabel* l : e.CaptionsOf(edit)) EXPECT_FALSE(l->font().bold()) << l->text().toStdString();
  }
  EXPECT_EQ(Steps(), 0) << "entering and leaving changes nothing";
}

}  // namespace

namespace {

TEST_F(WindInputEditorTest, AShortCutNoteGoesIntoTheNotesAndTheBuilding) {
  TFrameViviDaviInputEditor& e = Editor();
  // One call has to reach both the notes box and the mark, without the box being left first.
  e.InsertNoteLine(QStringLiteral("Exposed ridge"));
  EXPECT_TRUE(e.rebNotes->toPlainText().contains(QStringLiteral("Exposed ridge")));
  EXPECT_TRUE(mark->note().contains(QStringLiteral("Exposed ridge")));
}

}  // namespace

namespace {

// Each page control's hint is that of the tab under the pointer, and none
// once the pointer has left the tabs.
TEST_F(WindInputEditorTest, ThePageControlsHintFollowsTheTabUnderThePointer) {
  TFrameViviDaviInputEditor& e = Editor();
  // Each case names the building type under which its page control is on screen, and the number of
  // tabs expected there.
  const struct {
    const char* name;
    QTabWidget* pages;
    int buildingType;
    int tabs;
  } cases[] = {
      {"building", e.pcEnclosed, bt_Enclosed, 3},
      {"free roof", e.pcFreeRoof, bt_Free_Roof, 2},
      {"right", e.pcRight, bt_Enclosed, 3},
      {"views", e.FrameViews->pcViews, bt_Enclosed, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("cbBuildingType", c.buildingType);
    QCoreApplication::processEvents();
    QTabBar* bar = c.pages->tabBar();
    // The pointer is moved over real tab positions, so the bar has to be on screen. That is why
    // the building type is chosen and the events are run first.
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(c.pages->count(), c.tabs);
    QStringList seen;
    // Last tab first: the hint follows the pointer, not the open page.
    for (int tab = c.tabs - 1; tab >= 0; --tab) {
      QTest::mouseMove(bar, bar->tabRect(tab).center());
      EXPECT_FALSE(c.pages->toolTip().isEmpty()) << tab;
      EXPECT_EQ(c.pages->toolTip(), bar->tabToolTip(tab));
      seen << c.pages->toolTip();
    }
    if (c.pages == e.pcRight) {
      // The hint as it pops up, for a person to look at.
      const QPoint at = bar->tabRect(2).center();
      QTest::mouseMove(bar, at);
      QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
      QCoreApplication::sendEvent(bar, &help);
      QCoreApplication::processEvents();
      // The picture is taken only when a folder for it is given in the environment and a screen
      // exists, so an ordinary run writes nothing here.
      if (QScreen* screen = QGuiApplication::primaryScreen())
        if (!qEnvironmentVariable("ZURI_SCREENSHOT_DIR").isEmpty())
          screen->grabWindow(0).save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR") + QStringLiteral("/wind_tab_hint.png"));
    }
    // With duplicates removed, as many hints as tabs must remain, so two tabs sharing one hint
    // would fail.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), c.tabs);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    EXPECT_TRUE(c.pages->toolTip().isEmpty());
  }
}

}  // namespace
