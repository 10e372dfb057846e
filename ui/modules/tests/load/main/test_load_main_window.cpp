// The load module window: the suite's "VESKload" runs it on the job's load
// marks; its editor lists them by location, moves the current mark as one
// undo step, takes the pitch, dead and live loads as one step each, picks a
// mark on the "All loads" picture and prints the loading summary.
#include <poppler-qt6.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "LoadWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"
#include "VeskLoadCreateNewMemberForm.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMemberModelEditorForm.h"
#include "VeskMemberModel.h"
#include "VeskRounding.h"
#include <QMenu>
#include <QRadioButton>
#include "PdfFileDialogReplacement.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMain.h"
#include "VeskLoadMember.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "ZuriTestRun.h"
#include <QTabBar>

namespace {

using namespace load_window_test;

// Exposes the model file step.
class LoadModelFileWriter : public TFormVeskLoadMemberModelEditor {
 public:
  using TFormVeskLoadMemberModelEditor::SaveMemberAsModelFile;
};

// Fixture of the load window's tests. A test either builds its marks and then opens the window
// itself through Window(), or registers the window and lets the launcher run it; in the second
// case the member window stays null.
class LoadMainWindowTest : public LoadWindowFixture {
 protected:
  // The base fixture makes the job and the model first. Spell check is switched off here for each
  // test, so the spelling test turns it on itself. The undo stack is cleared last, so Steps()
  // counts from 0 in the test body.
  void SetUp() override {
    LoadWindowFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("VESKload"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    VeskModuleUndoController().Clear();
  }
  // The window goes before the base fixture takes the job down, because its editor works on that
  // job's marks. The null check covers the tests that never call Window().
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    VeskModuleUndoController().Clear();
    LoadWindowFixture::TearDown();
  }
  // Builds a mark straight on the model, past the window's commands, so it adds no undo step:
  // tests create several marks and still expect Steps() to be 1 after one user action. Tests that
  // depend on the current mark set it themselves.
  VeskLoadMemberClass* Mark(const char* name, LocationTypeSet where, const char* type = "U") {
    VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
    m->setMarkName(QLatin1String(name));
    m->setLocationType(where);
    m->setLoadType(QLatin1String(type));
    return m;
  }
  // Fills the member window on the first call. Call it after the marks are built and the current
  // one is set, or follow later changes on the model with ShowCurrentMember(0).
  TFormVeskLoadMain& Window() {
    return ShownWindow(window);
  }
  TFrameVeskLoadInputEditor& Editor() { return *Window().loadEditor(); }
  // The menu state is refreshed before it is read, so the answer follows the current mark as it is
  // now. An action name the window does not know answers false, like a disabled action.
  bool Enabled(const char* action) {
    Window().UpdateLoadMenuItems();
    QAction* a = Window().LoadAction(QLatin1String(action));
    return a && a->isEnabled();
  }
  void Leave(QWidget* w, const QString& text) { LeaveWith(Editor(), w, text); }
  // Number of commands on the undo stack shared by the modules. Tests with earlier edits take the
  // count before and compare the difference.
  int Steps() const { return VeskModuleUndoController().undoCount(); }
  // Joins the text of all pages with nothing between them; the null rectangle asks Poppler for the
  // whole page. A file that can't be loaded gives an empty string, so a search in it fails the
  // test instead of crashing it.
  static QString PdfText(const QString& file) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
    if (!document) return {};
    QString text;
    for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
    return text;
  }
  std::unique_ptr<TFormVeskLoadMain> window;
};

// Must be called before RunModule, which returns after the window has closed: the action runs in
// between, on the window the launcher made. Locals captured by reference are therefore still alive
// when it runs.
void WhenLoadWindowShown(std::function<void(TFormVeskLoadMain&)> action) {
  module_test::WhenModuleWindowShown<TFormVeskLoadMain>(std::move(action));
}

// Runs the module by its name, as the suite does. Two roof marks, one wall mark and one lintel
// must give lists of 2, 1 and 0 rows.
TEST_F(LoadMainWindowTest, TheSuiteRunsVeskLoadOnTheJobsMarksByLocation) {
  RegisterVeskLoadWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("VESKload")));
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  ASSERT_TRUE(r1->setPitch(25));
  DeadLoadClass* d = r1->CreateAndAddDeadLoad();
  d->setDescription(QStringLiteral("Tiles"));
  d->setMagnitude(0.55);
  d->setModifyByPitch(true);
  r1->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("0.25"));
  Mark("R2", lt_Roof, "P")->CreateAndAddDeadLoad()->setMagnitude(1.5);
  Mark("W1", lt_Wall);
  Mark("L1", lt_Lintel);
  load->setCurrentMember(r1);
  struct Seen {
    QString title, mark;
    // Starting at -1 tells "never looked" from "empty": the floor list is expected to hold 0,
    // which a zero start would match even if the action had not run.
    int roof = -1, wall = -1, floor = -1;
    bool closed = false;
  } seen;
  WhenLoadWindowShown([&](TFormVeskLoadMain& w) {
    TFrameVeskLoadInputEditor& e = *w.loadEditor();
    seen.title = w.windowTitle();
    seen.mark = e.MarkLabel->text();
    seen.roof = e.lvRoofMarks->count();
    seen.wall = e.lvWallMarks->count();
    seen.floor = e.lvFloorMarks->count();
    w.resize(1280, 960);
    QCoreApplication::processEvents();
    SaveReviewShot(&w, "load_window_current_load");
    e.pcMain->setCurrentIndex(1);
    QCoreApplication::processEvents();
    SaveReviewShot(&w, "load_window_all_loads");
    // The answer is queued before close(), because a question raised while closing is asked inside
    // that call and no user is there to answer it.
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    seen.closed = !w.isVisible();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("VESKload"));
  EXPECT_EQ(seen.title, QStringLiteral("VESKload - Dead, live and wind loads of roofs, floors and walls")) << "the title says what the module does";
  EXPECT_EQ(seen.mark, QStringLiteral("R1"));
  EXPECT_EQ(seen.roof, 2);
  EXPECT_EQ(seen.wall, 1);
  EXPECT_EQ(seen.floor, 0) << "the lintel is in no list";
  EXPECT_TRUE(seen.closed);
  // The registration outlives a fixture, so it is taken back here for the tests that follow.
  RegisterModuleWindow(QStringLiteral("VESKload"), nullptr);
}

// After the window closes the job's beams take the marks' new totals: a
// 0.5 kPa sloping dead load on a roof set to 60 degrees in the window is
// 0.5 / cos 60 = 1.00 kPa on plan.
// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows the deletion of a mark.
TEST_F(LoadMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterVeskLoadWindow();
  Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  // The member count is passed as a function, so it can be read afresh after the deletion. With
  // two marks, one is left once the other is deleted.
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("VESKload"), [this] { return load->numberOfMembers(); });
}

TEST_F(LoadMainWindowTest, AfterTheWindowClosesTheBeamsOfferTheRoofMarkAtItsNewTotal) {
  RegisterVeskLoadWindow();
  VeskModelClass* job = road->model();
  auto ownedComp = std::make_unique<VeskCompModelClass>(job);
  // Plain pointer kept for the checks below: the next line moves the ownership into the job, and
  // ownedComp is null after it.
  VeskCompModelClass* comp = ownedComp.get();
  job->setModuleModel(jm_Comp, std::move(ownedComp));
  VeskCompMemberClass* b1 = comp->CreateAndAddCompMember(false);
  b1->setMarkName(QStringLiteral("B1"));
  job->setCurrentModel(load);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  DeadLoadClass* d = r1->CreateAndAddDeadLoad();
  d->setDescription(QStringLiteral("Tiles"));
  d->setMagnitude(0.5);
  d->setModifyByPitch(true);
  load->setCurrentMember(r1);
  WhenLoadWindowShown([&](TFormVeskLoadMain& w) {
    TFrameVeskLoadInputEditor& e = *w.loadEditor();
    // The pitch is typed in the window instead of set on the mark beforehand, so the total of 1.00
    // can only come from an edit made while the window was open.
    LeaveWith(e, e.ebPitch, QStringLiteral("60"));
    VeskHeadlessMessages().queueResult(mrYes);
    w.close();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("VESKload"));
  EXPECT_DOUBLE_EQ(r1->pitch(), 60);
  // B1 was given no load of its own, so a load named R1 on it, and a single one in the beam model,
  // shows that the mark was handed over once.
  ASSERT_TRUE(b1->GetMemberUDLoadByName(QStringLiteral("R1")));
  ASSERT_EQ(comp->numberOfMemberUDLoads(), 1);
  // The beam keeps the magnitude as text, so the comparison is on the rounded string and includes
  // the two decimals.
  EXPECT_EQ(comp->GetMemberUDLoad(1)->GetUDLoadCase(1)->magnitude(), QStringLiteral("1.00"));
  RegisterModuleWindow(QStringLiteral("VESKload"), nullptr);
}

// With no mark there is nothing to receive a load, so the fields and the add button are disabled,
// and the print and move actions with them. The pitch field still shows a number, not an empty
// text.
TEST_F(LoadMainWindowTest, AnEmptyModelShowsNoMarkAndDisablesAllLoads) {
  Window();
  EXPECT_EQ(Editor().MarkLabel->text(), QStringLiteral("No mark set"));
  EXPECT_EQ(Editor().ebPitch->text(), QStringLiteral("0.00"));
  EXPECT_FALSE(Editor().cbDescription->isEnabled());
  EXPECT_FALSE(Editor().cbLiveLoadAdd->isEnabled());
  EXPECT_FALSE(Editor().btnAddDeadLoad->isEnabled());
  EXPECT_FALSE(Enabled("ActionPrintAllLoads"));
  EXPECT_FALSE(Enabled("ActionMoveCurrentMarkToWallList"));
  // Load marks are never calculated: no calculation buttons.
  for (const char* name : {"btnCalculate", "btnHoldCalculation"})
    for (QWidget* b : Window().findChildren<QWidget*>(QLatin1String(name))) EXPECT_FALSE(b->isVisible()) << name;
}

// Checks the move in both directions of the undo stack's concern: the model's location, the two
// lists, the selection and the single step must agree after it.
TEST_F(LoadMainWindowTest, MovingTheCurrentMarkIsOneUndoStepAndNeverMovesALockedMark) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  EXPECT_FALSE(Enabled("ActionMoveCurrentMarkToRoofList")) << "its own list";
  ASSERT_TRUE(Enabled("ActionMoveCurrentMarkToWallList"));
  Window().LoadAction(QStringLiteral("ActionMoveCurrentMarkToWallList"))->trigger();
  EXPECT_EQ(r1->locationType(), lt_Wall);
  // Changing the list must not change which mark is being edited.
  EXPECT_EQ(load->currentMember(), r1);
  EXPECT_EQ(Editor().lvWallMarks->count(), 1);
  EXPECT_EQ(Editor().lvRoofMarks->count(), 1);
  EXPECT_TRUE(Editor().lvWallMarks->item(0)->isSelected());
  EXPECT_FALSE(Enabled("ActionMoveCurrentMarkToWallList"));
  EXPECT_EQ(Steps(), 1);
  // Undo puts the location back on the same mark object, so r1 can still be read afterwards.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(r1->locationType(), lt_Roof);

  // The lock is tested on both ways in: the menu action is disabled, and a direct call of
  // MoveCurrentMarkTo, which does not pass through the menu, refuses as well and returns false.
  r1->setLocked(true);
  EXPECT_FALSE(Enabled("ActionMoveCurrentMarkToFloorList"));
  EXPECT_FALSE(Editor().MoveCurrentMarkTo(lt_Floor));
  EXPECT_EQ(r1->locationType(), lt_Roof);
}

// AS/NZS 1170.1 roof dead load on plan: 0.5 kPa on a 60 degree slope is
// 0.5 / cos 60 = 1.0 kPa.
TEST_F(LoadMainWindowTest, ThePitchAndTheDeadLoadsAreOneStepEachAndTheSumFollows) {
  // The expected sum further down is formatted with this same rounding, so the check follows the
  // setting rather than a fixed text.
  Settings()->pressureRound()->setSignficantDigits1(2);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  EXPECT_EQ(e.StringGrid->columnCount(), 5);
  EXPECT_EQ(e.StringGrid->DataRowCount(), 0);
  e.btnAddDeadLoad->click();
  // An empty table still shows one blank row, which DataRowCount() does not count. The first load
  // fills it (1 row), the second adds a row (2 rows).
  EXPECT_EQ(e.StringGrid->rowCount(), 1) << "the first uses the empty row";
  e.btnAddDeadLoad->click();
  EXPECT_EQ(e.StringGrid->rowCount(), 2);
  EXPECT_EQ(r1->GetDeadLoad(2)->description(), QStringLiteral("material 2"));
  EXPECT_EQ(Steps(), 2);
  // Grid rows count from 0 and the mark's loads from 1, so row 1 is load 2. Deleting the last one
  // first leaves the other at row 0.
  e.StringGrid->SelectCell(1, 1);
  e.btnDeleteDeadLoad->click();
  e.StringGrid->SelectCell(0, 1);
  e.btnDeleteDeadLoad->click();
  EXPECT_EQ(r1->numberOfDeadLoads(), 0);
  EXPECT_EQ(e.StringGrid->DataRowCount(), 0) << "one empty row";
  EXPECT_TRUE(e.LabelWeightSum->text().endsWith(QStringLiteral(" kPa")));

  // These changes go straight to the model, so they add no step and the window does not learn of
  // them until ShowCurrentMember(0) below.
  r1->CreateAndAddDeadLoad()->setMagnitude(0.5);
  r1->GetDeadLoad(1)->setDescription(QStringLiteral("Tiles"));
  r1->GetDeadLoad(1)->setModifyByPitch(true);
  e.ShowCurrentMember(0);
  const int before = Steps();
  // 86 lies just over the limit; at 90 the cosine is 0 and the load on plan would have no bound.
  // "nan" compares false with both limits, so two plain comparisons against 0 and 85 would let it
  // pass. Messages are cleared each round, so exactly one is expected per value.
  for (const char* bad : {"86", "90", "nan", "inf", ""}) {
    VeskHeadlessMessages().clear();
    Leave(e.ebPitch, QLatin1String(bad));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Pitch must be between 0 and 85.")}) << bad;
    EXPECT_DOUBLE_EQ(r1->pitch(), 0) << bad;
  }
  EXPECT_EQ(Steps(), before);
  Leave(e.ebPitch, QStringLiteral("60"));
  EXPECT_DOUBLE_EQ(r1->pitch(), 60);
  EXPECT_EQ(Steps(), before + 1);
  EXPECT_EQ(e.LabelWeightSum->text(), Settings()->pressureRound()->GetString(1.0) + QStringLiteral(" kPa"));
  // The text differs from the stored 60 by 1e-7, below the tolerance, so leaving the field is not
  // taken as an edit.
  Leave(e.ebPitch, QStringLiteral("60.0000001"));
  EXPECT_EQ(Steps(), before + 1) << "within 1e-6 pushes nothing";
  // The upper limit itself is allowed: 85 is stored where 86 was refused.
  Leave(e.ebPitch, QStringLiteral("85"));
  EXPECT_DOUBLE_EQ(r1->pitch(), 85);
}

// Column 1 is the description and column 2 the magnitude. A refused text must leave the load as it
// was and push no step; a good value typed afterwards shows that the cell still takes edits.
TEST_F(LoadMainWindowTest, ADeadLoadCellRefusesAnEmptyDescriptionAndANonFiniteMagnitude) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Wall);
  DeadLoadClass* d = r1->CreateAndAddDeadLoad();
  d->setDescription(QStringLiteral("Tiles"));
  d->setMagnitude(0.5);
  load->setCurrentMember(r1);
  Window();
  TVeskCellGrid* grid = Editor().StringGrid;
  // A roof mark's grid has a fifth column for "Modify by pitch"; a wall mark has four.
  EXPECT_EQ(grid->columnCount(), 4) << "no pitch column on a wall";
  const struct {
    int column;
    const char* text;
    const char* message;
  } refused[] = {
      {1, " ", "Description can not be empty."},
      {2, "nan", "The value 'nan' is not a valid Real number string."},
      {2, "inf", "The value 'inf' is not a valid Real number string."},
  };
  for (const auto& c : refused) {
    VeskHeadlessMessages().clear();
    TypeIntoGridCell(grid, 0, c.column, QLatin1String(c.text));
    // Ends the edit of the refused cell, so the next case starts from the stored value.
    grid->CancelEditing();
    EXPECT_TRUE(Shown().contains(QLatin1String(c.message))) << c.text << ": " << Shown().join('|').toStdString();
  }
  EXPECT_EQ(d->description(), QStringLiteral("Tiles"));
  EXPECT_DOUBLE_EQ(d->magnitude(), 0.5);
  EXPECT_EQ(Steps(), 0);
  TypeIntoGridCell(grid, 0, 2, QStringLiteral("0.75"));
  EXPECT_DOUBLE_EQ(d->magnitude(), 0.75);
  EXPECT_EQ(Steps(), 1);
}

// Column 0 is the base case number: rows 0, 1 and 2 show 3, 4 and 5. Column 1 is the magnitude and
// column 2 the location, both kept as text.
TEST_F(LoadMainWindowTest, LiveLoadCellsAreCheckedAndBaseCasesStartAtThree) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Floor);
  for (int i = 0; i < 3; ++i) r1->CreateAndAddLiveLoad();
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  TVeskCellGrid* grid = e.StringGridLiveLoad;
  ASSERT_EQ(grid->rowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(grid->CellText(row, 0), QString::number(row + 3));
  VeskHeadlessMessages().clear();
  // Beyond the longest building the wind module takes (200 m).
  TypeIntoGridCell(grid, 0, 2, QStringLiteral("0 212000"));
  grid->CancelEditing();
  EXPECT_TRUE(Shown().contains(QStringLiteral("The value for Location must be between -200000 and 200000.")));
  // "0" is the location a new live load starts with, so the refused text left it untouched.
  EXPECT_EQ(r1->GetLiveLoad(1)->location(), QStringLiteral("0"));
  TypeIntoGridCell(grid, 0, 2, QStringLiteral("0 1500 3000"));
  EXPECT_EQ(r1->GetLiveLoad(1)->location(), QStringLiteral("0 1500 3000"));
  // The words after the apostrophe are a remark: they stay in the stored text with the number and
  // do not make it invalid.
  TypeIntoGridCell(grid, 1, 1, QStringLiteral("1.5 'floor"));
  EXPECT_EQ(r1->GetLiveLoad(2)->magnitude(), QStringLiteral("1.5 'floor"));

  // A change of case alone is no edit: typing "RLL" over "rll" pushes no step, and the mark keeps
  // its own spelling.
  r1->setLiveLoadAdd(QStringLiteral("rll"));
  e.ShowCurrentMember(0);
  const int before = Steps();
  Leave(e.cbLiveLoadAdd, QStringLiteral("RLL"));
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(r1->liveLoadAdd(), QStringLiteral("rll"));
}

// W1 is made first but drawn third, because the picture puts the roof marks before the wall mark.
// The blocks are R1, R2, W1, so the third must pick W1.
TEST_F(LoadMainWindowTest, AClickOnTheThirdBlockOfAllLoadsMakesTheWallMarkCurrent) {
  VeskLoadMemberClass* w1 = Mark("W1", lt_Wall);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  e.pcMain->setCurrentIndex(1);
  // The events are processed first so that the tab is laid out and its picture drawn before the
  // height and the hot rectangles are read.
  QCoreApplication::processEvents();
  EXPECT_GE(e.ResultImage->height(), e.sbResults->viewport()->height());
  std::vector<TRect> rects;
  // The hot rectangles form a linked list in drawing order; the vector gives access by index, with
  // index 0 for the first block.
  for (const TselectRect* r = e.p_HotRects.first.get(); r; r = r->next.get()) rects.push_back(r->R);
  ASSERT_EQ(rects.size(), 3u);
  ASSERT_TRUE(e.PickMarkOnPicture((rects[2].Left + rects[2].Right) / 2, (rects[2].Top + rects[2].Bottom) / 2));
  EXPECT_EQ(load->currentMember(), w1);
  // Picking a mark also leads back to the first tab, where its loads are edited.
  EXPECT_EQ(e.pcMain->currentIndex(), 0);
  EXPECT_EQ(e.MarkLabel->text(), QStringLiteral("W1"));
}

// The pointer over the picture frames the mark's block under it and erases
// the frame it leaves; a redrawn picture starts without one.
TEST_F(LoadMainWindowTest, ThePointerFramesTheBlockOfAllLoadsItIsOver) {
  Mark("R1", lt_Roof);
  Mark("R2", lt_Roof);
  Mark("W1", lt_Wall);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  e.pcMain->setCurrentIndex(1);
  QCoreApplication::processEvents();
  std::vector<TRect> rects;
  for (const TselectRect* r = e.p_HotRects.first.get(); r; r = r->next.get()) rects.push_back(r->R);
  ASSERT_EQ(rects.size(), 3u);
  // The frame is recognised by its colour alone, so the colour drawn and the colour used to erase
  // must differ; otherwise the checks below could not tell one from the other.
  const QColor frame = e.palette().color(QPalette::WindowText);
  const QColor erase = e.sbMain->palette().color(QPalette::Window);
  ASSERT_NE(frame, erase);
  // The top edge of a block, halfway along, on the picture the label shows.
  const auto edge = [&e](const TRect& r) {
    // The label's picture is fetched at each call, so the pixel shows what the latest framing
    // drew.
    return e.ResultImage->pixmap().toImage().pixelColor((r.Left + r.Right) / 2, r.Top);
  };
  const auto inside = [](const TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };

  QTest::mouseMove(e.ResultImage, inside(rects[1]));
  // The result is the block's number counted from 1, while rects counts from 0: rects[1] answers
  // 2, and 0 means no block. The call must leave the block framed even if the mouse move has
  // framed it already.
  EXPECT_EQ(e.FrameMarkOnPicture(inside(rects[1]).x(), inside(rects[1]).y()), 2);
  EXPECT_EQ(edge(rects[1]), frame);
  EXPECT_NE(edge(rects[2]), frame);
  SaveReviewShot(&Window(), "load_all_loads_hover");

  // Straight from one block to the next, with no stop outside: the new frame is drawn and the old
  // one erased in the same call.
  EXPECT_EQ(e.FrameMarkOnPicture(inside(rects[2]).x(), inside(rects[2]).y()), 3);
  EXPECT_EQ(edge(rects[2]), frame);
  EXPECT_EQ(edge(rects[1]), erase);

  // Off every block the frame goes and nothing is framed.
  EXPECT_EQ(e.FrameMarkOnPicture(1, 1), 0);
  EXPECT_EQ(edge(rects[2]), erase);
  EXPECT_FALSE(e.p_HotRects.framed);

  // A block is framed again first, because after the move off all blocks framed is false already
  // and the redraw would have nothing to reset.
  e.FrameMarkOnPicture(inside(rects[0]).x(), inside(rects[0]).y());
  e.DrawAllLoadsPicture();
  EXPECT_FALSE(e.p_HotRects.framed);
  // Hovering picks nothing.
  EXPECT_EQ(e.pcMain->currentIndex(), 1);
}

// The tabs of the editor lend their hints to the page control.
TEST_F(LoadMainWindowTest, ThePageControlsHintFollowsTheTabUnderThePointer) {
  Window();
  QTabBar* bar = Editor().pcMain->tabBar();
  // The second tab is tried first while the first is the current one, so a hint taken from the
  // current tab would fail here.
  QTest::mouseMove(bar, bar->tabRect(1).center());
  EXPECT_EQ(Editor().pcMain->toolTip(), QStringLiteral("Every mark's loads; click one to edit it"));
  QTest::mouseMove(bar, bar->tabRect(0).center());
  EXPECT_EQ(Editor().pcMain->toolTip(), QStringLiteral("The current mark's dead and live loads"));
}

// "Rooof tiles" corrected to "Roof tiles" in the spelling dialog: by the
// window's spell check, and on leaving the description with the setting on;
// each one description command.
TEST_F(LoadMainWindowTest, TheDescriptionsSpellingIsCheckedIntoTheMarkAsOneStep) {
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  // Made only when no common data module exists yet; data then keeps it alive to the end of the
  // test. Without a loaded dictionary the test is skipped, since no word could be found wrong.
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  r1->setDescription(QStringLiteral("Roof tiles"));
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  QTimer answer;
  int dialogs = 0;
  // The spelling dialog is modal and holds up the call that opened it, but its event loop still
  // serves timers, so the answer comes from here. Other modal widgets are left alone, and the
  // counter shows how often the dialog came up.
  QObject::connect(&answer, &QTimer::timeout, [&dialogs] {
    if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
      ++dialogs;
      // The answer is set before accept(), which ends the dialog and lets the caller read it.
      d->answer = VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("Roof")};
      d->accept();
    }
  });
  answer.start(10);
  // Leaving the description, with the setting on.
  Settings()->systemData.DoSpellCheck = true;
  int before = Steps();
  // The typed text and its correction make one step together: Undo must not stop at the misspelt
  // "Rooof sheets".
  Leave(e.cbDescription, QStringLiteral("Rooof sheets"));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(r1->description(), QStringLiteral("Roof sheets"));
  EXPECT_EQ(e.cbDescription->currentText(), QStringLiteral("Roof sheets"));
  EXPECT_EQ(Steps(), before + 1);

  // The window's spell check.
  r1->setDescription(QStringLiteral("Rooof tiles"));
  // The misspelling was set on the mark directly, so it passed no check on leaving a field; the
  // editor has to show it before SpellCheck() reads it.
  e.ShowCurrentMember(0);
  before = Steps();
  e.SpellCheck();
  answer.stop();
  VeskHeadlessMessages().clear();
  // The counter runs on from the first half: one dialog there and one here.
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(r1->description(), QStringLiteral("Roof tiles"));
  EXPECT_EQ(e.cbDescription->currentText(), QStringLiteral("Roof tiles"));
  EXPECT_EQ(Steps(), before + 1);
}

TEST_F(LoadMainWindowTest, AMaterialIsAddedAtTheMagnitudeShownAndACopyKeepsItsSource) {
  Settings()->pressureRound()->setSignficantDigits1(2);
  // The library already holds one roof material, so Gravel lands in row 1. The list shows 0.1234
  // as "0.12", and that shown value is what the mark takes.
  AddMaterial(library()->weightData(), "Gravel", 0.1234);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  ASSERT_EQ(e.StringGridRoof->rowCount(), 2);
  EXPECT_EQ(e.StringGridRoof->CellText(1, 1), QStringLiteral("Gravel"));
  EXPECT_EQ(e.StringGridRoof->CellText(1, 2), QStringLiteral("0.12"));
  emit e.StringGridRoof->cellDoubleClicked(1, 1);
  ASSERT_EQ(r1->numberOfDeadLoads(), 1);
  EXPECT_DOUBLE_EQ(r1->GetDeadLoad(1)->magnitude(), 0.12) << "as shown, not 0.1234";
  EXPECT_EQ(Steps(), 1);
  // The wall list is empty: its one row carries no material.
  emit e.StringGridWall->cellDoubleClicked(0, 1);
  EXPECT_EQ(r1->numberOfDeadLoads(), 1);

  // The tick is set on the model and then shown, so the copy below has a setting other than the
  // default to carry over, besides description and magnitude.
  r1->GetDeadLoad(1)->setModifyByPitch(true);
  e.ShowCurrentMember(0);
  e.StringGrid->SelectCell(0, 1);
  e.btnCopyDeadLoad->click();
  ASSERT_EQ(r1->numberOfDeadLoads(), 2);
  EXPECT_EQ(r1->GetDeadLoad(2)->description(), QStringLiteral("Gravel"));
  EXPECT_DOUBLE_EQ(r1->GetDeadLoad(2)->magnitude(), 0.12);
  EXPECT_TRUE(r1->GetDeadLoad(2)->modifyByPitch());

  // A point mark lists the point library under "P (kN)".
  VeskLoadMemberClass* p1 = Mark("P1", lt_Roof, "p");
  load->setCurrentMember(p1);
  e.ShowCurrentMember(0);
  EXPECT_EQ(e.StringGrid->horizontalHeaderItem(2)->text(), QStringLiteral("P (kN)"));
  EXPECT_EQ(e.StringGridRoof->CellText(0, 1), QStringLiteral("Hanger"));
  EXPECT_TRUE(e.rbP->isChecked());
}

// Cancel puts the library back from its snapshot: the material lists are
// read again from the library as it is then, and a double click still adds
// the material it shows.
TEST_F(LoadMainWindowTest, AfterTheMaterialListEditorIsCancelledADoubleClickAddsTheListedMaterial) {
  AddMaterial(library()->weightData(), "Gravel", 0.5);
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  ASSERT_EQ(e.StringGridRoof->rowCount(), 2);
  // Set up before the call below, which does not return until the dialog is closed; reject() is
  // what Cancel does, and EditMaterialList then answers false.
  WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(e.EditMaterialList(QStringLiteral("U")));
  ASSERT_EQ(e.StringGridRoof->rowCount(), 2);
  EXPECT_EQ(e.StringGridRoof->CellText(1, 1), QStringLiteral("Gravel"));
  emit e.StringGridRoof->cellDoubleClicked(1, 1);
  ASSERT_EQ(r1->numberOfDeadLoads(), 1);
  EXPECT_EQ(r1->GetDeadLoad(1)->description(), QStringLiteral("Gravel"));
  EXPECT_DOUBLE_EQ(r1->GetDeadLoad(1)->magnitude(), 0.5);
}

TEST_F(LoadMainWindowTest, AMarkMadeFromTheFloorListsPopUpStartsAsAFloorMark) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  load->setCurrentMember(r1);
  Window();
  TFrameVeskLoadInputEditor& e = Editor();
  emit e.lvFloorMarks->customContextMenuRequested(QPoint(5, 5));
  // The menu is closed at once: the editor has to remember which list it was opened from until the
  // form is run.
  e.ppmMarkList->close();
  // Both start opposite to what is expected, so the test fails if the dialog never appears.
  bool floor = false, roof = true;
  WhenDialogAppears<TFormVeskLoadCreateNewMember>([&](TFormVeskLoadCreateNewMember* d) {
    floor = d->rbFloor->isChecked();
    roof = d->rbRoof->isChecked();
    d->btnCancel->click();
  });
  // Cancel makes no mark and returns null; the buttons were read before it.
  EXPECT_EQ(e.RunNewMemberForm(nullptr), nullptr);
  EXPECT_TRUE(floor);
  EXPECT_FALSE(roof);
}

TEST_F(LoadMainWindowTest, ADefaultModelAppendsItsLoadsToTheMarksOwnAsOneStep) {
  // This mark is the source of the model file: a point load on a roof, unlike W1 in both load type
  // and location, so what the model brings along can be told from what W1 had.
  VeskLoadMemberClass* model = Mark("RP", lt_Roof, "P");
  DeadLoadClass* hanger = model->CreateAndAddDeadLoad();
  hanger->setDescription(QStringLiteral("Hanger"));
  hanger->setMagnitude(0.5);
  load->setCurrentMember(model);
  {
    LoadModelFileWriter writer;
    writer.InitialiseData(road->job(), road->model(), Settings());
    QString problem;
    ASSERT_TRUE(writer.SaveMemberAsModelFile(QStringLiteral("Roof hanger"), problem)) << problem.toStdString();
  }
  // The collection entry is given nothing but a name, so that name has to match the one the model
  // file was saved under.
  VeskMemberModelClass* entry = load->commonModelCollection()->CreateAndAddModelGroup()->CreateAndAddMemberModel();
  entry->setName(QStringLiteral("Roof hanger"));

  VeskLoadMemberClass* w1 = Mark("W1", lt_Wall);
  DeadLoadClass* own = w1->CreateAndAddDeadLoad();
  own->setDescription(QStringLiteral("Lining"));
  own->setMagnitude(0.1);
  load->setCurrentMember(w1);
  Window();
  ASSERT_TRUE(Editor().ApplyMemberModel(entry));
  ASSERT_EQ(w1->numberOfDeadLoads(), 2);
  EXPECT_EQ(w1->GetDeadLoad(1)->description(), QStringLiteral("Lining"));
  EXPECT_EQ(w1->GetDeadLoad(2)->description(), QStringLiteral("Hanger"));
  // The mark keeps its own name and its own load in first place, but takes the model's location
  // and load type: wall becomes roof and "U" becomes "P".
  EXPECT_EQ(w1->markName(), QStringLiteral("W1"));
  EXPECT_EQ(w1->locationType(), lt_Roof);
  EXPECT_EQ(w1->loadType(), QStringLiteral("P"));
  EXPECT_EQ(Steps(), 1);
  VeskModuleUndoController().Undo(road->model());
  // The mark is looked up again by name, so the checks do not rest on Undo having kept the same
  // object.
  w1 = static_cast<VeskLoadMemberClass*>(load->GetMemberByMarkName(QStringLiteral("W1")));
  ASSERT_TRUE(w1);
  EXPECT_EQ(w1->numberOfDeadLoads(), 1);
  EXPECT_EQ(w1->locationType(), lt_Wall);
}

// "All loads" > "To PDF": the loading summary through the print job.
TEST_F(LoadMainWindowTest, AllLoadsPrintsTheLoadingSummaryToPdf) {
  VeskLoadMemberClass* r1 = Mark("R1", lt_Roof);
  // The pitch is printed in the total's heading, which is how 25 comes back as "25.0°" in the text
  // searched below.
  ASSERT_TRUE(r1->setPitch(25));
  DeadLoadClass* d = r1->CreateAndAddDeadLoad();
  d->setDescription(QStringLiteral("Tiles"));
  d->setMagnitude(0.55);
  d->setModifyByPitch(true);
  load->setCurrentMember(r1);
  TFormVeskLoadMain& w = Window();
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/Loads.pdf");
  // Stands in for the file dialog and supplies the path. It must be alive when the action is
  // triggered, so it is a named object and not a temporary.
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(Enabled("ActionPrintAllLoads"));
  ASSERT_TRUE(Enabled("ActionPrintAllLoadsToPDF"));
  w.LoadAction(QStringLiteral("ActionPrintAllLoadsToPDF"))->trigger();
  // size() is 0 for a missing file as well as an empty one, so this covers both before the text is
  // read.
  ASSERT_GT(QFileInfo(pdf).size(), 0);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("LOADING SUMMARY"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Total (@ 25.0°)"))) << text.toStdString();
  // After printing, the scale reads 1.0, so the print job's resolution does not stay behind in the
  // settings.
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

}  // namespace
