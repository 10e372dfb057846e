// The member restraint editor driven as a user would: the new beam B4 of
// the example job laid out at constant centres and at its point load, the
// calculation that follows OK, Cancel and Undo after edits on every tab,
// and the refused inputs.
#include <QLineEdit>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompMarkFormsTestSupport.h"
#include "ModalCloser.h"
#include "RestraintEditorTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberXYColumnRestraintEditor.h"
#include "VeskCompMemberXYRestraintEditor.h"

namespace {

using namespace restraint_editor_test;

// The distances the points grid of a tab shows.
QStringList GridDistances(TFormVeskCompMemberRestraintEditor* d, int tab) {
  // Grid rows count from 0 and column 1 holds the distance, while the beam's points count from 1:
  // grid row 1 stands beside GetRestraint(2, list).
  QStringList texts;
  TVeskCellGrid* grid = d->frame(tab)->frPoints->StringGrid;
  for (int r = 0; r < grid->DataRowCount(); ++r) texts << grid->CellText(r, 1);
  return texts;
}

// A distance typed over a row's cell and left with Tab, as a user does; an
// editor reopened by a refusal is closed with Escape.
void TypeDistance(TFrameVeskCompMemberRestraintPointsEditor* points, int row, const QString& text) {
  TVeskCellGrid* grid = points->StringGrid;
  const QModelIndex at = grid->model()->index(row, 1);
  grid->SelectCell(row, 1);
  grid->setFocus();
  // F2 opens the cell's editor, which only then can be found as the index's widget; the selection
  // and the focus have to be in place before the key goes out.
  QTest::keyClick(grid, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(at));
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
  // check of the grid still runs afterwards.
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
  // Events still waiting are handled first, so that an editor opened again by a refusal is there
  // to be found on the next line.
  QCoreApplication::processEvents();
  if (auto* again = qobject_cast<QLineEdit*>(grid->indexWidget(at))) QTest::keyClick(again, Qt::Key_Escape);
  QCoreApplication::processEvents();
}

// Waiting events run before the picture is taken, so that it shows the tab just chosen.
void Shoot(TFormVeskCompMemberRestraintEditor* d, const char* name) {
  QCoreApplication::processEvents();
  SaveReviewShot(d, name);
}

// Adds to the beam fixture the settings the dialog reads and the registration of the editor. Most
// tests build the dialog themselves through Open(); the registration serves the road test, where
// the calculation has to bring the dialog up.
class RestraintEditorDialogTest : public RestraintEditorFixture {
 protected:
  void SetUp() override {
    RestraintEditorFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 10;
  }
  // The dialog on B4 as the restraint command opens it, shown.
  std::unique_ptr<TFormVeskCompMemberRestraintEditor> Open() {
    // No member is passed: the dialog finds B4 because the fixture made it the model's current
    // member. The test owns the dialog, so its widgets can still be read after Cancel until the
    // pointer goes out of scope.
    auto d = std::make_unique<TFormVeskCompMemberRestraintEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  VeskCompDialogRegistration restraints{VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor};
};

TEST_F(RestraintEditorDialogTest, CancelAfterEditsOnEveryTabLeavesTheMemberByteForByte) {
  const QString xml = Xml();
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Member restraint editor - (Mark: B4)"));
  EXPECT_EQ(d->pcMain->currentIndex(), 0);
  for (int tab = 0; tab < 4; ++tab) {
    d->pcMain->setCurrentIndex(tab);
    // Tabs 0 and 1 are the bending tabs with flange frames, tabs 2 and 3 the column tabs. The
    // frames are reached by static_cast, which checks nothing, so the branch must match the kind
    // of tab.
    if (tab < 2) {
      TypeSpacing(TopFrame(d.get(), tab), QStringLiteral("SPN/2"));
    } else {
      auto* column = static_cast<TFrameVeskCompMemberXYColumnRestraintEditor*>(d->frame(tab))->frColumn;
      column->rbDiscrete->click();
      column->cbG13->setEditText(QStringLiteral("0.85"));
      column->G13Exit();
    }
    TFrameVeskCompMemberRestraintPointsEditor* points = d->frame(tab)->frPoints;
    // AddPoint makes the new row current, which is how the next line finds it. 700 cannot come
    // from the layout: SPN/2 on 4200 gives 0, 2100 and 4200, so it can only be the typed distance.
    points->AddPoint();
    TypeDistance(points, points->StringGrid->currentRow(), QStringLiteral("700"));
    EXPECT_TRUE(GridDistances(d.get(), tab).contains(QStringLiteral("700"))) << tab;
  }
  // setText does not make the box report a finished edit as typing and leaving would, so the exit
  // handler is called by hand.
  d->frame(0)->ebBattenDepth->setText(QStringLiteral("45"));
  d->frame(0)->BattenExit(true);
  d->chbApplyToAllSpans->click();
  // Shows that the edits went into the beam itself while the dialog was open; without it, the
  // equality after Cancel would also hold if nothing had been edited.
  ASSERT_NE(Xml(), xml);
  d->btnCancel->click();
  EXPECT_EQ(Xml(), xml);
  // This flag lives in the settings and not in the member, so the XML comparison would not notice
  // a change to it.
  EXPECT_TRUE(Settings()->compSystemData()->compData.DrawLoads);
}

// Two edits of different kinds, a spacing and then a print flag, are taken back one at a time: the
// first undo may touch only the flag and must leave the five points at 1200 centres standing.
TEST_F(RestraintEditorDialogTest, OneUndoInsideTheDialogReversesOneEdit) {
  auto d = Open();
  TFrameVeskCompSpanRestraintEditor* top = TopFrame(d.get(), 0);
  TypeSpacing(top, QStringLiteral("1200"));
  const QStringList atCentres = GridDistances(d.get(), 0);
  EXPECT_EQ(atCentres, (QStringList{"0", "1200", "2400", "3600", "4200"}));
  top->chbPrintToComps->click();
  ASSERT_TRUE(beam->GetMemberXYSpan(true, 1)->spanXRestraintData()->topData()->printToComps());
  d->ActionUndo->trigger();
  // After an undo the layout is looked up again through the beam and the frame through the dialog,
  // so that the checks do not rest on pointers taken before it.
  EXPECT_FALSE(TopX()->printToComps());
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("1200"));
  EXPECT_EQ(GridDistances(d.get(), 0), atCentres);
  EXPECT_FALSE(TopFrame(d.get(), 0)->chbPrintToComps->isChecked());
  d->ActionUndo->trigger();
  EXPECT_EQ(TopX()->spacing(), QStringLiteral("SPN"));
  EXPECT_EQ(GridDistances(d.get(), 0), (QStringList{"0", "4200"}));
  // Two edits and two undos empty the stack, so neither edit can have left more than one step
  // behind.
  EXPECT_FALSE(d->ActionUndo->isEnabled());
  d->btnCancel->click();
}

TEST_F(RestraintEditorDialogTest, RefusedSpacingsAndDistancesShowTheMessageAndChangeNothing) {
  auto d = Open();
  TFrameVeskCompSpanRestraintEditor* top = TopFrame(d.get(), 0);
  const QString xml = Xml();
  // NaN fails every comparison, so a test of the form "below the minimum or above the maximum"
  // would let it through; 1e308 is finite but far past the member's 4200.
  for (const char* text : {"0", "-600", "nan", "1e308"}) {
    // Cleared each time round, because the comparison below wants exactly one message and not
    // those of the earlier texts.
    VeskHeadlessMessages().clear();
    TypeSpacing(top, QLatin1String(text));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(),
              QStringList{"The value for Spacing must be between 100 and 4200."}) << text;
    EXPECT_EQ(top->cbSpacing->currentText(), QStringLiteral("SPN")) << "the box shows the stored text again";
    EXPECT_EQ(GridDistances(d.get(), 0), (QStringList{"0", "4200"}));
  }
  TFrameVeskCompMemberRestraintPointsEditor* points = d->frame(0)->frPoints;
  const struct {
    const char* text;
    const char* message;
  } distances[] = {{"nan", "The value for Distance must be between 0 and 4200."},
                   {"1e308", "Member restraint can not be placed outside span."},
                   {"4200", "Member restraint already exists on this position."}};
  // The row edited is the point at 0. NaN is refused as a number, 1e308 is a number but lies
  // outside the span, and 4200 lies on the member but is taken by the other end point, so three
  // different checks answer.
  for (const auto& [text, refusal] : distances) {
    VeskHeadlessMessages().clear();
    TypeDistance(points, 0, QLatin1String(text));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QLatin1String(refusal)}) << text;
    EXPECT_EQ(GridDistances(d.get(), 0), (QStringList{"0", "4200"})) << text;
  }
  // The refused inputs must leave neither a changed member nor an undo step, and OK must stay
  // usable.
  EXPECT_EQ(Xml(), xml);
  EXPECT_FALSE(d->ActionUndo->isEnabled());
  EXPECT_TRUE(d->btnOK->isEnabled());
  d->btnCancel->click();
}

TEST_F(RestraintEditorDialogTest, TheSpansBoxChoosesTheSpanWhoseLayoutsTheFramesEdit) {
  // Two spans that still add up to 4200. With the flag for all spans off, a spacing goes only to
  // the span chosen in the box; both are set before the dialog reads the beam.
  beam->setBM_lengthXAxis(QStringLiteral("2000 2200"));
  beam->setApplyRestraintToAllSpans(false);
  auto d = Open();
  EXPECT_FALSE(d->chbApplyToAllSpans->isChecked());
  QComboBox* spans = d->frame(0)->cbSpans;
  ASSERT_EQ(spans->count(), 2);
  spans->setCurrentIndex(1);
  // A combo box sends activated only when a user picks an entry, not on setCurrentIndex, so the
  // signal is sent by hand.
  emit spans->activated(1);
  TypeSpacing(TopFrame(d.get(), 0), QStringLiteral("1100"));
  EXPECT_EQ(TopX(2)->spacing(), QStringLiteral("1100"));
  EXPECT_EQ(TopX(1)->spacing(), QStringLiteral("SPN"));
  // Span 2 runs 2000 .. 4200: its top points at 2000, 3100 and 4200.
  EXPECT_EQ(Points(1, 1), (QList<double>{0, 2000, 3100, 4200}));
  d->btnCancel->click();
}

TEST_F(RestraintEditorDialogTest, AClickOnAColumnPointOfTheElevationOpensItsTabAndRow) {
  auto d = Open();
  d->ElevationClicked(6, 2);  // the second point of the column X list
  EXPECT_EQ(d->pcMain->currentIndex(), 2);
  EXPECT_TRUE(beam->GetRestraint(2, 3)->selected());
  EXPECT_FALSE(beam->GetRestraint(1, 3)->selected());
  // The second point is row 1, as the grid counts from 0. The click also brings the axis along:
  // tab 2 belongs to the X axis.
  EXPECT_EQ(d->frame(2)->frPoints->StringGrid->currentRow(), 1);
  EXPECT_EQ(beam->currentAxis(), lat_XAxis);
  d->ElevationClicked(0, 0);  // nothing: every point let go
  EXPECT_FALSE(beam->GetRestraint(2, 3)->selected());
  d->btnCancel->click();
}

// The other way round: the row the user moves to in a points grid is the
// point the elevation picks out. Picking is no edit: nothing to undo.
TEST_F(RestraintEditorDialogTest, TheRowTheUserMovesToIsThePointTheElevationPicksOut) {
  auto d = Open();
  d->pcMain->setCurrentIndex(2);
  QCoreApplication::processEvents();
  TVeskCellGrid* grid = d->frame(2)->frPoints->StringGrid;
  ASSERT_GE(grid->DataRowCount(), 2);
  // Taken after the tab has changed, so that the comparison at the end covers the picks alone.
  const QString before = Xml();
  auto click = [grid](int row) {
    // An item view receives its mouse events on the viewport, and visualRect is given in the
    // viewport's coordinates, so the click has to be sent there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
  };
  click(1);
  EXPECT_TRUE(beam->GetRestraint(2, 3)->selected());
  EXPECT_FALSE(beam->GetRestraint(1, 3)->selected());
  // Moving by key must pick the point just as the mouse does, and must let the previous one go.
  QTest::keyClick(grid, Qt::Key_Up);
  ASSERT_EQ(grid->currentRow(), 0);
  EXPECT_TRUE(beam->GetRestraint(1, 3)->selected());
  EXPECT_FALSE(beam->GetRestraint(2, 3)->selected());
  EXPECT_FALSE(d->ActionUndo->isEnabled());
  EXPECT_EQ(Xml(), before) << "the pick is not stored with the member";
  d->btnCancel->click();
}

// The road of a new beam: B4 of the example job, 4200 long, with the
// example's G 2.0 kN/m and a 5 kN point load at 2100, restrained on top at
// constant centres of 1200 and at its point load.
class RestraintEditorRoadTest : public RestraintEditorDialogTest {
 protected:
  // Goes straight to the window fixture and past the two set-ups between, because the beam here is
  // made through the new member form instead of being added directly. The spelling setting is
  // therefore repeated, and beam is assigned below.
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    SetCompMemberEngine(previousEngine);  // the real calculation
    // The handler is set up before the call that raises the form; it fills the form in and accepts
    // it.
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      form->ebMemberName->setText(QStringLiteral("B4"));
      form->cbDescription->setEditText(QStringLiteral("Lintel over the laundry"));
      form->btnOK->click();
    });
    beam = RunCompCreateNewMemberForm(Editor(), Mark(QStringLiteral("B1")));
    ASSERT_TRUE(beam);
    comp_example::ChooseExampleSection(*beam, comp_example::kExampleBeams[0]);
    beam->setBM_lengthXAxis(QStringLiteral("4200"));
    beam->UpdateDefaultSupportMaterialData(Settings());
    VeskCompMemberLoadClass* dead = beam->memberLoadsX()->CreateAndAddMemberLoad();
    dead->setLoadType(QStringLiteral("U"));
    dead->setMagnitude(QStringLiteral("2.0"));
    VeskCompMemberLoadClass* point = beam->memberLoadsX()->CreateAndAddMemberLoad();
    point->setLoadType(QStringLiteral("P"));
    point->setMagnitude(QStringLiteral("5"));
    // Midspan of 4200 and off the 1200 centres, so a restraint at the load has to appear as a
    // point of its own between 1200 and 2400.
    point->setLocation(QStringLiteral("2100"));
  }
};

TEST_F(RestraintEditorRoadTest, TheNewBeamIsHeldUntilItsRestraintsAreLaidOutAndThenCalculatesWithThem) {
  ASSERT_FALSE(beam->restraintData()->isDefined());
  // The expectations inside the handler run only if the dialog appears; this flag turns a dialog
  // that never came up into a failure.
  bool shown = false;
  WhenDialogAppears<TFormVeskCompMemberRestraintEditor>([&](TFormVeskCompMemberRestraintEditor* d) {
    shown = true;
    d->resize(1169, 771);
    EXPECT_EQ(d->pcMain->currentIndex(), 0);
    TFrameVeskCompSpanRestraintEditor* top = TopFrame(d, 0);
    TypeSpacing(top, QStringLiteral("1200"));
    EXPECT_EQ(GridDistances(d, 0), (QStringList{"0", "1200", "2400", "3600", "4200"}));
    top->chbApplyAtPointLoad->click();
    EXPECT_EQ(GridDistances(d, 0), (QStringList{"0", "1200", "2100", "2400", "3600", "4200"}));
    TVeskCellGrid* grid = d->frame(0)->frPoints->StringGrid;
    // Row 2 is the point at 2100. It comes from the load, so its source is shown and its distance
    // cannot be typed over.
    EXPECT_EQ(grid->CellText(2, 2), QStringLiteral("Point load"));
    EXPECT_FALSE(grid->IsCellEditable(2, 1));
    const char* shots[] = {"restraint_editor_bending_x", "restraint_editor_bending_y", "restraint_editor_column_x",
                           "restraint_editor_column_y"};
    // The pictures are looked up by tab number, so the names must stay in tab order. The round
    // ends on tab 0, the one it started from.
    for (int tab : {1, 2, 3, 0}) {
      d->pcMain->setCurrentIndex(tab);
      Shoot(d, shots[tab]);
    }
    d->btnOK->click();
  });
  Editor().CalculateMember();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(beam->restraintData()->isDefined());
  EXPECT_FALSE(InputErrorCodes.Contains(icc_RestraintsUndefined));
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_NE(beam->calculationStatus(), cst_CalculationHeld) << InputErrorCodes.Codes().size();
  // The longest top segment between restraints: 0 .. 1200 (and 2400 ..
  // 3600); the point-load restraint splits 1200 .. 2400 into 900 and 300.
  const VeskCompCalculationDataClass* data = beam->calculationDataX();
  // A calculation without check points fails here, instead of showing up below as a longest
  // segment of 0.
  ASSERT_GT(data->numberOfCheckPoints(), 0);
  double longest = 0;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) longest = std::max(longest, data->GetCheckPoint(i)->checkData.LBtop);
  EXPECT_DOUBLE_EQ(longest, 1200);
}

}  // namespace
