// The member hole editor and the hole properties editor on a 130 x 400
// glulam span of 4000, driven as a user drives them, and the section the
// calculation then takes inside a hole.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "HoleEditorTestSupport.h"
#include "ModalCloser.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompHoleEditRules.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHoleEditor.h"
#include "VeskCompMemberHolePropertiesEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskInputCheck.h"
#include "VeskSteelMaterialCollection.h"
#include "WidgetTestApp.h"

namespace {

using namespace hole_editor_test;
using Grid = TFormVeskCompMemberHoleEditor;

// Drives the hole grid and its properties dialog by clicks, keys and typed text, then checks the
// mark's holes, the enabled buttons and boxes, the messages told and the undo stack. Grid edits
// reach the mark at once, so a case can read the hole right after an edit, and a cancelled dialog
// has to bring the earlier XML back. Where a dialog runs modally, its steps are handed to
// WhenDialogAppears before the call or click that opens it. The last case needs no dialog and asks
// the edit rules directly.
class MemberHoleEditorTest : public HoleFixture {
 protected:
  void SetUp() override {
    HoleFixture::SetUp();
    // Ties the MemberHoles entry to its runner for the life of the fixture; the cases that open
    // the grid through RunCompDialog or the Holes button go by this entry.
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::MemberHoles, &RunCompMemberHoleEditor);
  }
  // Holes count from 1 and grid rows from 0, so row 0 shows Hole(1).
  VeskCompMemberHoleClass* Hole(int i) const { return b1->GetMemberHole(i); }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

// One grid is taken through a chain of edits in which each block works on the holes the block
// before it left, so the order of the blocks matters.
TEST_F(MemberHoleEditorTest, HolesAreAddedNamedLabelledCopiedAndDeletedInTheGrid) {
  Grid d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Member hole editor (B1)"));
  TVeskCellGrid* g = d.StringGrid;
  // None: one grey row, nothing to copy or delete.
  EXPECT_TRUE(g->IsPlaceholderRow(0));
  // The grey row is on screen but counts as no data, and its name cell refuses editing.
  EXPECT_EQ(g->DataRowCount(), 0);
  EXPECT_FALSE(g->IsCellEditable(0, Grid::ColName));
  EXPECT_FALSE(d.btnCopy->isEnabled());
  EXPECT_FALSE(d.btnDelete->isEnabled());
  d.btnAdd->click();
  EXPECT_EQ(g->DataRowCount(), 1);
  EXPECT_EQ(g->CellText(0, Grid::ColName), QStringLiteral("Hole 1"));
  EXPECT_EQ(g->CellText(0, Grid::ColSource), QStringLiteral("User"));
  EXPECT_EQ(g->CellText(0, Grid::ColType), QStringLiteral("Along Z"));
  EXPECT_EQ(g->CellText(0, Grid::ColShape), QStringLiteral("Duct"));
  EXPECT_FALSE(g->IsCellEditable(0, Grid::ColSource));
  d.btnAdd->click();
  ASSERT_EQ(b1->numberOfMemberHoles(), 2);
  EXPECT_EQ(g->CellText(1, Grid::ColName), QStringLiteral("Hole 2"));
  // Adding moves the current row to the new hole.
  EXPECT_EQ(g->currentRow(), 1);

  // The second hole's name in lower case as the first's: refused as typed.
  TypeCell(g, 0, Grid::ColName, QStringLiteral("hole 2"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("Hole name \"hole 2\" already exists.")});
  EXPECT_EQ(Hole(1)->name(), QStringLiteral("Hole 1"));
  EXPECT_EQ(g->CellText(0, Grid::ColName), QStringLiteral("Hole 1"));
  // Ends any editing still under way after the refusal, so the next TypeCell starts afresh. The
  // messages are cleared too, because Told() is compared as a whole list.
  g->CancelEditing();
  VeskHeadlessMessages().clear();
  // A name of blanks counts as no name.
  TypeCell(g, 0, Grid::ColName, QStringLiteral("  "));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("No Hole name has been entered.")});
  g->CancelEditing();
  VeskHeadlessMessages().clear();

  // A label keeps its first 8 characters.
  TypeCell(g, 1, Grid::ColLabel, QStringLiteral("ABCDEFGHIJKL"));
  EXPECT_EQ(Hole(2)->holeLabel(), QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(g->CellText(1, Grid::ColLabel), QStringLiteral("ABCDEFGH"));

  // After deleting "Hole 1" the next is "Hole 1" again.
  g->SelectCell(0, Grid::ColName);
  ASSERT_TRUE(d.btnDelete->isEnabled());
  d.btnDelete->click();
  ASSERT_EQ(b1->numberOfMemberHoles(), 1);
  // The remaining hole moves up: what was Hole(2) in row 1 is now Hole(1) in row 0, and it keeps
  // its name.
  EXPECT_EQ(g->CellText(0, Grid::ColName), QStringLiteral("Hole 2"));
  d.btnAdd->click();
  // The name does not come from the count: with one hole left, count plus one would give "Hole 2"
  // a second time. The free number 1 is used instead, although the new hole stands second.
  EXPECT_EQ(Hole(2)->name(), QStringLiteral("Hole 1"));

  // A round hole along X copied keeps its kind, place and sizes.
  PickCell(g, 0, Grid::ColType, int(ht_AlongX));
  PickCell(g, 0, Grid::ColShape, int(est_Circle));
  ASSERT_EQ(Hole(1)->holeType(), ht_AlongX);
  ASSERT_EQ(Hole(1)->shapeType(), est_Circle);
  Hole(1)->setDepth(100);
  // A new hole sits at 0.1 x 4000 = 400, so a location of 1000 on the copy can come from nowhere
  // but this hole.
  Hole(1)->setLocation(1000);
  Hole(1)->setLength(500);
  g->SelectCell(0, Grid::ColName);
  d.btnCopy->click();
  ASSERT_EQ(b1->numberOfMemberHoles(), 3);
  VeskCompMemberHoleClass* copy = Hole(3);
  // The copy goes to the end of the list and gets a name of its own, since two holes may not share
  // one; "Hole 1" and "Hole 2" are taken, which leaves "Hole 3".
  EXPECT_EQ(copy->name(), QStringLiteral("Hole 3"));
  EXPECT_EQ(copy->holeType(), ht_AlongX);
  EXPECT_EQ(copy->shapeType(), est_Circle);
  EXPECT_EQ(copy->depth(), 100);
  EXPECT_EQ(copy->location(), 1000);
  EXPECT_EQ(copy->length(), 500);
  EXPECT_EQ(copy->positionX(), Hole(1)->positionX());
  EXPECT_EQ(copy->holeLabel(), Hole(1)->holeLabel());

  // The apply box clears the hole's flag.
  ClickCell(g, 2, Grid::ColApply);
  EXPECT_FALSE(copy->toApply());

  // A fastener hole stays: it is rebuilt from its bearing.
  copy->setSourceType(hst_Fastener);
  g->SelectCell(2, Grid::ColName);
  // The source was changed on the hole itself and not through the grid, so the buttons have to be
  // brought up to date by hand.
  d.UpdateActions();
  EXPECT_TRUE(d.btnCopy->isEnabled());
  EXPECT_FALSE(d.btnDelete->isEnabled());
  // Calls the action directly, past the disabled button: the action must refuse a fastener's hole
  // by itself, and the count stays at 3.
  d.ActionDeleteExecute();
  EXPECT_EQ(b1->numberOfMemberHoles(), 3);
  d.reject();
}

// Deleting the last hole must bring the grey row back, and the next add must turn it into a data
// row again, with the numbering back at 1.
TEST_F(MemberHoleEditorTest, DeletingTheOnlyHoleLeavesTheEmptyRow) {
  Grid d;
  Open(d);
  d.btnAdd->click();
  d.StringGrid->SelectCell(0, Grid::ColName);
  d.btnDelete->click();
  EXPECT_EQ(b1->numberOfMemberHoles(), 0);
  EXPECT_TRUE(d.StringGrid->IsPlaceholderRow(0));
  EXPECT_FALSE(d.btnCopy->isEnabled());
  EXPECT_FALSE(d.btnDelete->isEnabled());
  d.btnAdd->click();
  EXPECT_EQ(d.StringGrid->CellText(0, Grid::ColName), QStringLiteral("Hole 1"));
  d.reject();
}

// Copy and Delete follow the row the user moves to, by mouse or key: a
// user hole may go, a fastener's hole (rebuilt from its bearing) may not.
// A move alone changes no hole and leaves no step on the window's stack.
TEST_F(MemberHoleEditorTest, CopyAndDeleteFollowTheRowTheUserMovesTo) {
  Grid d;
  Open(d);
  TVeskCellGrid* g = d.StringGrid;
  d.btnAdd->click();
  d.btnAdd->click();
  ASSERT_EQ(b1->numberOfMemberHoles(), 2);
  // Set before the snapshot below, so the XML compared at the end already holds the fastener
  // source and differs only if a move changed something.
  Hole(2)->setSourceType(hst_Fastener);
  const std::string before = Xml();
  const int steps = VeskModuleUndoController().undoCount();
  struct Case {
    const char* how;
    std::function<void()> move;
    int row;
    bool mayDelete;
  };
  // The cases run in order on one grid: the up key starts from row 1, where the second click left
  // it, and the down key from row 0. The clicks go to the Source column because its cells cannot
  // be edited, whereas a click on the Apply column would change the hole.
  const Case cases[] = {
      {"click on the user hole", [&] { ClickCell(g, 0, Grid::ColSource); }, 0, true},
      {"click on the fastener's hole", [&] { ClickCell(g, 1, Grid::ColSource); }, 1, false},
      {"up key", [&] { QTest::keyClick(g, Qt::Key_Up); }, 0, true},
      {"down key", [&] { QTest::keyClick(g, Qt::Key_Down); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.move();
    ASSERT_EQ(g->currentRow(), c.row);
    EXPECT_TRUE(d.btnCopy->isEnabled());
    EXPECT_EQ(d.btnDelete->isEnabled(), c.mayDelete);
  }
  SaveReviewShot(&d, "member_hole_editor_on_fastener_hole");
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), steps);
  EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
  d.reject();
}

// The whole road of a round duct along X through the glulam: placed in its
// properties, OK in both dialogs, the section the check point at 1200 takes.
// Hand check (B8a): CSA = 130 x 400 - pi 50^2 = 52,000 - 7,853.98 = 44,146.0
// mm^2; the hole is at mid-depth, so the centroid stays and
// Ixx = 130 x 400^3 / 12 - pi 50^4 / 4 = 693,333,333 - 4,908,739 = 688,424,595 mm^4.
TEST_F(MemberHoleEditorTest, ARoundDuctPlacedInItsPropertiesCutsTheSectionItRunsThrough) {
  const std::string before = Xml();
  // Handed over first because RunCompDialog below returns only once the dialog has closed;
  // everything in this block runs during that call.
  WhenDialogAppears<Grid>([&](Grid* d) {
    TVeskCellGrid* g = d->StringGrid;
    d->btnAdd->click();
    PickCell(g, 0, Grid::ColType, int(ht_AlongX));
    PickCell(g, 0, Grid::ColShape, int(est_Circle));
    // The inner dialog is prepared in the same way, before the click on the Properties cell that
    // opens it.
    WhenDialogAppears<TFormVeskCompMemberHolePropertiesEditor>([&](TFormVeskCompMemberHolePropertiesEditor* p) {
      EXPECT_EQ(p->windowTitle(), QStringLiteral("Member hole properties editor (Hole 1)"));
      EXPECT_EQ(qobject_cast<QLabel*>(CaptionLabelOf(p->ebPositionX))->text(), QStringLiteral("Position Z"));
      EXPECT_EQ(qobject_cast<QLabel*>(CaptionLabelOf(p->ebDepth))->text(), QStringLiteral("Diameter"));
      // Without a taper a round hole has a single diameter, held in the depth box, so the width
      // box is hidden.
      EXPECT_FALSE(p->ebWidth->isVisibleTo(p));
      // 0.4 x 400 = 160 at most; a round hole from 2.
      Type(*p, p->ebDepth, QStringLiteral("1.5"));
      EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Diameter must be between 2 and 160.")});
      VeskHeadlessMessages().clear();
      // Fractions of the section: 0.5 x 130 = 65 and 0.5 x 400 = 200 put the duct's centre on the
      // section's centre. That is why the hand check subtracts the circle's own inertia with no
      // term for an offset.
      Type(*p, p->ebPositionX, QStringLiteral("0.5"));
      Type(*p, p->ebPositionY, QStringLiteral("0.5"));
      Type(*p, p->ebDepth, QStringLiteral("100"));
      // With a location of 1000 and a length of 500, the check point at 1200 lies within the duct
      // and the one at 600 lies before it.
      Type(*p, p->ebLocation, QStringLiteral("1000"));
      Type(*p, p->ebLength, QStringLiteral("500"));
      EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
      // A length past the member names the range it breaks.
      Type(*p, p->ebLength, QStringLiteral("5000"));
      EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Length must be between 0 and 4000.")});
      // The refused 5000 never reaches the hole, which keeps the last accepted length.
      EXPECT_EQ(b1->GetMemberHole(1)->length(), 500);
      // The taper shows the end diameter.
      p->chbApplyTaper->click();
      EXPECT_TRUE(p->ebWidth->isVisibleTo(p));
      EXPECT_EQ(qobject_cast<QLabel*>(CaptionLabelOf(p->ebDepth))->text(), QStringLiteral("Start diameter"));
      EXPECT_EQ(qobject_cast<QLabel*>(CaptionLabelOf(p->ebWidth))->text(), QStringLiteral("End diameter"));
      // The taper goes off again because the hand check is for one constant diameter; applyTaper()
      // is checked to be false at the end.
      p->chbApplyTaper->click();
      SaveReviewShot(p, "hole_properties_along_x");
      p->btnOK->click();
    });
    g->SelectCell(0, Grid::ColProperties);
    // The properties dialog opens and closes within this click, so its edits are on the hole
    // before the grid's own OK.
    ClickCell(g, 0, Grid::ColProperties);
    SaveReviewShot(d, "member_hole_editor");
    d->btnOK->click();
  });
  // The blocks above have not run yet. They compare Told() as a whole list, so no earlier message
  // may be left when the dialog opens.
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(RunCompDialog(VeskCompDialogSet::MemberHoles, Editor(), b1));
  ASSERT_EQ(b1->numberOfMemberHoles(), 1);
  const VeskCompMemberHoleClass* h = b1->GetMemberHole(1);
  EXPECT_EQ(h->positionX(), 0.5);
  EXPECT_EQ(h->depth(), 100);
  EXPECT_EQ(h->length(), 500);
  EXPECT_FALSE(h->applyTaper());
  SpanMaterialDataClass record(nullptr);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 1200, record);
  // Unrounded, the area is 52,000 - 7,853.98 = 44,146.02, which the tolerance of 0.05 covers.
  EXPECT_NEAR(record.basicData.CSA, 44146.0, 0.05);
  // Unrounded, the difference is 693,333,333.33 - 4,908,738.52 = 688,424,594.81, within the
  // tolerance of 1.
  EXPECT_NEAR(record.Ixx(), 688424595, 1);
  EXPECT_TRUE(std::isfinite(record.Ixx()) && std::isfinite(record.basicData.CSA));
  // Outside the duct the section is whole: 130 x 400.
  SpanMaterialDataClass whole(nullptr);
  span->UpdateCheckPointMaterialData(lat_XAxis, Settings(), 600, whole);
  EXPECT_NEAR(whole.basicData.CSA, 52000, 0.05);
  // One step on the window's stack; Undo takes both dialogs' edits back.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);
}

TEST_F(MemberHoleEditorTest, PropertyBoxesRefuseWhatIsOutsideTheirRangeAndNothingThatIsNotANumber) {
  VeskCompMemberHoleClass* h = b1->CreateAndAddMemberHole(TPoint3D{});
  h->setName(QStringLiteral("Hole 1"));
  TFormVeskCompMemberHolePropertiesEditor p;
  // The dialog edits the hole it is given here, so it can run without the grid.
  p.memberHole = h;
  Open(p);
  const double x = h->positionX();
  // Qt reads "nan" and "inf" as numbers, and a NaN compares false with both limits, so a plain
  // "below or above" test would let it through. The position must stay as it was after each text.
  for (const char* text : {"nan", "inf", "-nan", "abc"}) {
    Type(p, p.ebPositionX, QLatin1String(text));
    EXPECT_EQ(h->positionX(), x) << text;
  }
  // One message for each of the four refused texts.
  EXPECT_EQ(Told().size(), 4);
  VeskHeadlessMessages().clear();
  // A fraction passes whatever the limits in mm, and shows as typed.
  Type(p, p.ebPositionX, QStringLiteral("0.5"));
  EXPECT_EQ(h->positionX(), 0.5);
  Type(p, p.ebPositionX, QStringLiteral("0.05"));
  EXPECT_EQ(h->positionX(), 0.05);
  EXPECT_EQ(p.ebPositionX->text(), QStringLiteral("0.05")) << "not 0.1, which would read as 10 %";
  // A square hole takes 10 at least.
  h->setShapeType(est_Square);
  // 8 is above the lower limit of 2 that a round hole has, so this refusal shows that the limit
  // follows the shape.
  Type(p, p.ebDepth, QStringLiteral("8"));
  ASSERT_EQ(Told().size(), 1);
  EXPECT_TRUE(Told().first().startsWith(QStringLiteral("The value for Depth must be between 10 and "))) << Told().first().toStdString();
  VeskHeadlessMessages().clear();

  // Through the section: the reinforcement and its lists.
  ASSERT_EQ(h->holeType(), ht_AlongZ);
  // The material choice stays grey until the reinforcement is applied.
  EXPECT_FALSE(p.rbSteel->isEnabled());
  p.chbApplyReinforcement->click();
  ASSERT_TRUE(h->reinforcement()->toApply());
  EXPECT_TRUE(p.rbSteel->isEnabled());
  EXPECT_TRUE(p.chbApplyPenetration->isEnabled());
  EXPECT_TRUE(p.ebExtension->isEnabled());
  // A new reinforcement: both faces, both extents, nailed.
  EXPECT_EQ(p.cbFaceType->currentText(), QStringLiteral("Both"));
  EXPECT_EQ(p.cbExtentType->currentText(), QStringLiteral("Both"));
  EXPECT_EQ(p.cbConnectionType->currentText(), QStringLiteral("Nailed"));
  Choose(p.cbFaceType, QStringLiteral("Front"));
  EXPECT_EQ(h->reinforcement()->faceType(), hrft_Front);
  Type(p, p.ebExtension, QStringLiteral("500"));
  EXPECT_EQ(h->reinforcement()->extension(), 500);
  // 500 is itself allowed, as accepted just above; 500.5 is barely over it, is refused and leaves
  // 500 in place.
  Type(p, p.ebExtension, QStringLiteral("500.5"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for Extension must be less than or equal to 500.")});
  EXPECT_EQ(h->reinforcement()->extension(), 500);
  p.chbApplyPenetration->click();
  EXPECT_TRUE(h->reinforcement()->penetration());
  // With penetration on, the face, extent, extension and connection no longer apply and go grey,
  // although the reinforcement is still switched on.
  for (QWidget* w : std::initializer_list<QWidget*>{p.cbFaceType, p.cbExtentType, p.ebExtension, p.cbConnectionType})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  SaveReviewShot(&p, "hole_properties_along_z");
  p.reject();
}

TEST_F(MemberHoleEditorTest, AFastenerHoleKeepsItsPlaceAndCancelRestoresTheHole) {
  VeskCompMemberHoleClass* h = b1->CreateAndAddMemberHole(TPoint3D{});
  h->setName(QStringLiteral("Bolt 1"));
  h->setSourceType(hst_Fastener);
  h->setShapeType(est_Square);
  // Taken before the dialog opens and before the round corner is set below, so the restore at the
  // end has to cover both.
  const std::string before = Xml();
  TFormVeskCompMemberHolePropertiesEditor p;
  p.memberHole = h;
  Open(p);
  for (QWidget* w : std::initializer_list<QWidget*>{p.ebPositionX, p.ebPositionY, p.ebDepth, p.chbRoundCorner,
                                                    p.chbApplyReinforcement, p.chbApplyPenetration})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // Grey for want of a round corner, not because of the fastener, as the next step shows.
  EXPECT_FALSE(p.ebCornerRadius->isEnabled());
  // Set on the hole itself, since the check box is disabled for a fastener's hole; ApplyEnabling
  // must then be called by hand for the radius box to follow.
  h->setRoundCorner(true);
  p.ApplyEnabling();
  EXPECT_TRUE(p.ebCornerRadius->isEnabled()) << "the radius follows the round corner";
  Type(p, p.ebCornerRadius, QStringLiteral("2"));
  EXPECT_EQ(h->cornerRadius(), 2);
  // Rejecting has to take back the typed radius and also the round corner that was set directly on
  // the hole.
  p.reject();
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "the nested dialog pushes nothing";
}

TEST_F(MemberHoleEditorTest, TheReinforcementListsOfferOnlyFlatPlatesAndPlateTimbers) {
  // The default flats beside the open sections and bars.
  ASSERT_TRUE(Libraries().steelCollection()->GetMaterialByName(QStringLiteral("Flats")));
  VeskCompMemberHoleClass* h = b1->CreateAndAddMemberHole(TPoint3D{});
  h->setName(QStringLiteral("Hole 1"));
  TFormVeskCompMemberHolePropertiesEditor p;
  p.memberHole = h;
  Open(p);
  p.chbApplyReinforcement->click();
  p.rbSteel->click();
  QStringList steel;
  for (int i = 0; i < p.cbSteelMaterial->count(); ++i) steel << p.cbSteelMaterial->itemText(i);
  // The whole list is compared, so one section or bar among the items would fail the case.
  EXPECT_EQ(steel, QStringList{QStringLiteral("Flats")});
  p.rbTimber->click();
  // The radio button writes the material type to the hole at once, without waiting for OK.
  EXPECT_EQ(h->reinforcement()->materialType(), smt_Timber);
  VeskTimberMaterialCollectionClass* timbers = Libraries().timberCollection();
  QStringList expected;
  // The expected names are gathered from the library by kind of timber, so the case follows the
  // library's content instead of a fixed list of names.
  for (int i = 1; i <= timbers->numberOfMaterials(); ++i) {
    const TimberType t = timbers->GetMaterial(i)->typeOfTimber();
    if (t == GLB || t == LVL || t == PWB || t == SST) expected << timbers->GetMaterial(i)->name();
  }
  QStringList timber;
  for (int i = 0; i < p.cbTimberMaterial->count(); ++i) timber << p.cbTimberMaterial->itemText(i);
  // Both lists are sorted because their order is not what is tested.
  std::sort(expected.begin(), expected.end());
  std::sort(timber.begin(), timber.end());
  EXPECT_EQ(timber, expected);
  // Two empty lists would compare equal; this makes sure there was something to compare.
  EXPECT_TRUE(timber.contains(QStringLiteral("Glulam")));
  p.reject();
}

TEST_F(MemberHoleEditorTest, TwoOverlappingDuctsAreToldAtOkAndTheUserMayCloseAnyway) {
  Grid d;
  Open(d);
  d.btnAdd->click();
  d.btnAdd->click();
  // Both default ducts along Z sit at 0.1 x 4000 = 400: their edges overlap.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  d.btnOK->click();
  QApplication::processEvents();
  ASSERT_FALSE(Told().isEmpty());
  EXPECT_TRUE(Told().first().contains(QStringLiteral("is too"))) << Told().first().toStdString();
  EXPECT_TRUE(Told().join('|').contains(QStringLiteral("These two openings must be located at least")));
  EXPECT_EQ(VeskHeadlessMessages().records().last().Text, QStringLiteral("Do you want to close this editor anyway?"));
  EXPECT_TRUE(d.isVisible());
  // The failed check leaves code 5 in the shared set of validation codes.
  EXPECT_TRUE(InputValidationCodes.Contains(5));
  VeskHeadlessMessages().clear();
  // The same overlap with the other answer: the check warns but does not forbid, so the dialog is
  // accepted and both holes stay.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(true);
  d.btnOK->click();
  QApplication::processEvents();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(b1->numberOfMemberHoles(), 2);
}

// Cancel after adds, deletes and edits, inside the properties too, leaves
// the mark as it was and the stack empty; with code 5 set the frame then
// validates nothing (the guarded road).
TEST_F(MemberHoleEditorTest, CancelLeavesTheMarkByteForByte) {
  VeskCompMemberHoleClass* kept = b1->CreateAndAddMemberHole(TPoint3D{});
  kept->setName(QStringLiteral("Old"));
  // A known edit date goes into the snapshot, so a date changed by the dialog and not put back
  // would show as a difference in the XML.
  b1->setDateEdited(45000);
  const std::string before = Xml();
  // Puts in by hand the code that a failed hole check leaves behind.
  InputValidationCodes.Include(5);
  WhenDialogAppears<Grid>([&](Grid* d) {
    TVeskCellGrid* g = d->StringGrid;
    d->btnAdd->click();
    d->btnAdd->click();
    // Row 0 is the hole that was there before the dialog opened, so Cancel has to bring back its
    // old name as well as remove the two holes added in rows 1 and 2.
    TypeCell(g, 0, Grid::ColName, QStringLiteral("Renamed"));
    PickCell(g, 1, Grid::ColShape, int(est_Oval));
    WhenDialogAppears<TFormVeskCompMemberHolePropertiesEditor>([&](TFormVeskCompMemberHolePropertiesEditor* p) {
      Type(*p, p->ebPositionY, QStringLiteral("150"));
      p->chbApplyReinforcement->click();
      p->btnOK->click();
    });
    ClickCell(g, 0, Grid::ColProperties);
    // The inner OK has already written to the hole while the grid is still open, so the grid's
    // Cancel must undo that too.
    EXPECT_EQ(b1->GetMemberHole(1)->positionY(), 150);
    WhenDialogAppears<TFormVeskCompMemberHolePropertiesEditor>([&](TFormVeskCompMemberHolePropertiesEditor* p) {
      Type(*p, p->ebDepth, QStringLiteral("50"));
      p->btnCancel->click();
    });
    ClickCell(g, 1, Grid::ColProperties);
    // The inner Cancel takes back just its own edit: the depth typed as 50 returns to 10, while
    // the oval shape picked in the grid is not its concern.
    EXPECT_EQ(b1->GetMemberHole(2)->depth(), 10) << "the properties' Cancel";
    g->SelectCell(2, Grid::ColName);
    d->btnDelete->click();
    d->btnCancel->click();
  });
  VeskHeadlessMessages().clear();
  // The "Holes" button of the span material pages.
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  // Counts the calls for validation and refresh; after a Cancel there must be none.
  int refreshed = 0;
  dialogs.steps.validateAndRefresh = [&] { ++refreshed; };
  ASSERT_TRUE(dialogs.Enabled(CompSectionButton::Holes));
  // The steps prepared above run inside this call, and false reports that the grid was cancelled.
  EXPECT_FALSE(dialogs.Run(CompSectionButton::Holes));
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
}

// The rules are asked on a hole that belongs to no mark. It is changed step by step, and each
// check relies on the shape, direction and taper set before it.
TEST(HoleEditRules, CaptionsAndEnablingFollowTheHole) {
  VeskCompMemberHoleClass h(nullptr);
  using R = VeskCompHoleEditRules;
  EXPECT_EQ(R::ShapeNames().size(), 4) << "no strip";
  h.setShapeType(est_Circle);
  h.setHoleType(ht_AlongX);
  EXPECT_EQ(R::PositionXCaption(h), QStringLiteral("Position Z"));
  EXPECT_EQ(R::DepthCaption(h), QStringLiteral("Diameter"));
  EXPECT_FALSE(R::WidthShown(h));
  h.setApplyTaper(true);
  EXPECT_TRUE(R::WidthShown(h));
  // The taper is still set from the step above, so it is the direction alone that hides the second
  // diameter.
  h.setHoleType(ht_AlongZ);
  EXPECT_EQ(R::PositionXCaption(h), QStringLiteral("Position X"));
  EXPECT_FALSE(R::WidthShown(h)) << "a round hole across keeps one diameter";
  h.setShapeType(est_Rectangle);
  EXPECT_TRUE(R::WidthShown(h));
  EXPECT_TRUE(R::CornerShown(h));
  // A fastener hole keeps its place, size and switches.
  h.setSourceType(hst_Fastener);
  // The reinforcement is applied first, because penetration can be changed only on an applied one;
  // otherwise its switch would be off whatever the source.
  h.reinforcement()->setToApply(true);
  R::Enabling e = R::EnablingOf(h);
  EXPECT_FALSE(e.position || e.size || e.roundCorner || e.reinforcement || e.penetration);
  EXPECT_FALSE(R::MayDelete(&h));
  h.setRoundCorner(true);
  // The radius is the exception: it follows the round corner even on a fastener's hole.
  EXPECT_TRUE(R::EnablingOf(h).cornerRadius);
  // A fraction reads before the limits; what is not finite never does.
  const TVeskNumberRule r = R::PositionRule(QStringLiteral("Position X"), 100, 200, QStringLiteral("0.5"));
  double v = 0;
  EXPECT_TRUE(r.Read(QStringLiteral("0.5"), v));
  for (const char* t : {"nan", "inf"}) {
    const TVeskNumberRule n = R::PositionRule(QStringLiteral("Position X"), 100, 200, QLatin1String(t));
    EXPECT_FALSE(n.Read(QLatin1String(t), v)) << t;
  }
  // 1 is the border case: it no longer counts as a fraction, so it is held against 100 to 200 and
  // refused.
  const TVeskNumberRule mm = R::PositionRule(QStringLiteral("Position X"), 100, 200, QStringLiteral("1"));
  EXPECT_FALSE(mm.Read(QStringLiteral("1"), v)) << "1 is millimetres";
  EXPECT_EQ(mm.message, QStringLiteral("The value for Position X must be between 100 and 200."));
  const TVeskNumberRule length = R::LengthRule(h);
  // The lower end belongs to the range, so a length of 0 is accepted.
  EXPECT_TRUE(length.Read(QStringLiteral("0"), v));
}

}  // namespace
