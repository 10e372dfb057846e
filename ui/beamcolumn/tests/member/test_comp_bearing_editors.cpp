// The bearing grid and the member bearing editor on B4 of the example job
// (one 4,200 mm span pinned at both ends, support points at 0 and 4,200):
// the grid's rules driven without a window, then the dialog's check at OK,
// the fastener holes it lays out and Cancel leaving the mark as it opened;
// and the web stiffener sizes of the common library.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

#include "CompMarkFormsTestSupport.h"
#include "CompSupportDialogsTestSupport.h"
#include "EventWaits.h"
#include "VeskCompBearingFastenerEditor.h"
#include "VeskCompBearingGridRules.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberRigidDataEditor.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompResultTypes.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskCompWebStiffnerDimensionsEditor.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskInputCheck.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_mark_forms_test;
using namespace comp_support_dialogs_test;

// Fixture for B4 of the example job. No mark is handed to the dialog in Open(), so SetUp makes B4
// the model's current member. Tests work either on VeskCompBearingGridRules alone or through the
// dialog, and compare the model's text, its holes, the told messages and the undo count.
class BearingEditorsTest : public CompMarkFormsFixture {
 protected:
  // The base SetUp comes first because it builds the model and settings used here. Messages and
  // undo steps are cleared last, after B4 has been added and measured, so a test that expects 0 or
  // 1 steps counts only its own.
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    b4 = Add(QStringLiteral("B4"));
    // The length is kept as text. RecalculateSpans follows it so that the spans, and with them the
    // support points at 0 and 4200, match the new length before a test reads them.
    b4->compData.BM_lengthXAxis = QStringLiteral("4200");
    b4->RecalculateSpans(lat_XAxis);
    model->setCurrentMember(b4);
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one
  // compare equal. A test that needs the file to exist must check for emptiness as well.
  QByteArray LibraryFileBytes() const {
    QFile f(QDir(dataBase).filePath(model->GetCommonDataFileName()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The whole model as XML text. Comparing two of these finds a change anywhere in what is
  // written, not only in the bearings.
  QString FileText() const {
    VeskXMLWriter w;
    model->SaveToXML(w);
    return w.text();
  }
  // Shown with show() and not run as a modal loop, so the test goes on and presses the buttons
  // itself. The caller owns the dialog and reads result() after the click.
  std::unique_ptr<TFormVeskCompMemberRigidDataEditor> Open() {
    auto d = std::make_unique<TFormVeskCompMemberRigidDataEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // A user-defined point at the distance, through the grid's rules.
  VeskCompMemberRigidDataClass* PointAt(VeskCompBearingGridRules& r, const QString& distance) {
    // The new point gets its distance in a second step, just as in the grid. EXPECT is used below
    // because a gtest ASSERT cannot stand in a function that returns a value.
    VeskCompMemberRigidDataClass* p = r.Add(Settings());
    QString message;
    EXPECT_TRUE(r.SetDistance(p, distance, message)) << message.toStdString();
    return p;
  }
  // A bolt group on the down bearing: Ø12, 2 rows x 2 columns at 50, edge
  // offset 30, applied.
  static void BoltGroup(VeskCompMemberBearingClass* b) {
    // Used for the down and the up bearing alike: two calls give equal groups, so a test can then
    // alter one value to make them differ. 2 rows x 2 columns make four bolts.
    b->setBearingType(bst_Fastener);
    b->setToApply(true);
    VeskCompFastenerClass* f = b->fastener();
    f->setFastenerType(cft_Bolt);
    f->setShankDiameter(12);
    f->setNumberOfRow(2);
    f->setNumberOfColumn(2);
    f->setRowSpacing(50);
    f->setColumnSpacing(50);
    f->setEdgeOffset(30);
  }

  VeskCompMemberClass* b4 = nullptr;
};

// ---- the grid's rules

TEST_F(BearingEditorsTest, ASupportPointsDistanceIsFixedAndAUserPointTakes0ToTheMembersLength) {
  // The last argument picks the bearing set: false is Down, true is Up. Rows and r.point() count
  // from 0, while GetMemberXYRigidData and GetMemberHole on the mark count from 1.
  VeskCompBearingGridRules r(b4, true, false);
  ASSERT_EQ(r.count(), 2);
  EXPECT_EQ(r.CellText(0, bc_Type), "Support");
  EXPECT_EQ(r.CellText(1, bc_Distance), "4200");
  EXPECT_FALSE(r.CellEditable(0, bc_Distance));
  EXPECT_FALSE(r.CellEditable(0, bc_Type));
  // A stiffener whose size is not set shows no size, never -1.0.
  r.point(0)->webStiffner()->setWidth(-1);
  EXPECT_EQ(r.CellText(0, bc_StiffWidth), "");
  r.point(0)->webStiffner()->setWidth(60);
  EXPECT_EQ(r.CellText(0, bc_StiffWidth), "60.0");
  QString message;
  // Even 100, which lies within the member, is refused here: the type of the point decides, not
  // the value.
  EXPECT_FALSE(r.SetDistance(r.point(0), QStringLiteral("100"), message)) << "a support point stays where it is";

  VeskCompMemberRigidDataClass* p = r.Add(Settings());
  EXPECT_EQ(p->rigidDataType(), mrd_UserDefined);
  // The row is looked up through RowOf because the list is sorted by distance, so a new point is
  // not simply the last row.
  EXPECT_TRUE(r.CellEditable(r.RowOf(p), bc_Distance));
  struct Case {
    const char* text;
    const char* message;  // empty: accepted
  };
  for (const Case& c : {Case{"4201", "The Distance must be less than 4200 mm."},
                        Case{"-100", "The value for Distance must be between 0 and 4200."},
                        Case{"nan", "The value for Distance must be between 0 and 4200."},
                        Case{"inf", "The value for Distance must be between 0 and 4200."},
                        Case{"4200", ""}, Case{"0", ""}, Case{"2100", ""}}) {
    // Kept to show that a refused text leaves the old distance exactly as it was. An accepted one
    // is compared with a small tolerance.
    const double before = p->baseDistance();
    const bool ok = r.SetDistance(p, QLatin1String(c.text), message);
    EXPECT_EQ(ok, *c.message == 0) << c.text;
    // The same message variable serves all cases. "4200" follows the refused "inf", so SetDistance
    // has to empty the message on success or the old text would still be here.
    EXPECT_EQ(message, QLatin1String(c.message)) << c.text;
    if (!ok) EXPECT_EQ(p->baseDistance(), before) << c.text;
    else EXPECT_NEAR(p->baseDistance(), QString::fromLatin1(c.text).toDouble(), 1e-6) << c.text;
  }
  VeskCompMemberRigidDataClass* second = r.Add(Settings());
  // The first user point was left at 2100, so a second one may not go there. Unlike the supports
  // at 0 and 4200, another user point blocks the place.
  EXPECT_FALSE(r.SetDistance(second, QStringLiteral("2100"), message));
  EXPECT_EQ(message, "Member reaction data already exists on this position.");
  // The list stays sorted by distance.
  for (int i = 1; i < r.count(); ++i) EXPECT_LE(r.point(i - 1)->baseDistance(), r.point(i)->baseDistance());
}

TEST_F(BearingEditorsTest, ShapesDecideTheLengthAndWidthCellsAndTheirHeadings) {
  VeskCompBearingGridRules r(b4, true, false);
  VeskCompMemberRigidDataClass* p = r.point(0);
  QString message;
  EXPECT_TRUE(r.SetWidth(p, QStringLiteral("wid"), message));
  EXPECT_EQ(r.bearing(p)->widthString(), "wid") << "stored as typed";

  r.SetShape(p, bst_Fastener, Settings());
  EXPECT_EQ(r.CellText(0, bc_Prop), "...");
  EXPECT_EQ(r.CellText(0, bc_Length), "");
  // The width text stored above must not show through once the shape is a fastener: its sizes are
  // reached through the "..." cell.
  EXPECT_EQ(r.CellText(0, bc_Width), "");
  EXPECT_TRUE(r.CellEditable(0, bc_Prop));
  EXPECT_FALSE(r.CellEditable(0, bc_Width));

  r.SetShape(p, bst_Rectangle, Settings());
  EXPECT_EQ(r.LengthHeading(0), "Length");
  EXPECT_EQ(r.WidthHeading(0), "Width");
  EXPECT_TRUE(r.CellEditable(0, bc_Length));
  EXPECT_FALSE(r.CellEditable(0, bc_Prop));
  // A circle has one size, kept in the width cell under the heading "Diameter"; the length heading
  // goes blank.
  r.SetShape(p, bst_Circle, Settings());
  EXPECT_EQ(r.LengthHeading(0), "");
  EXPECT_EQ(r.WidthHeading(0), "Diameter");

  // Back to a rectangle, the shape that has both a length and a width, before the limits of the
  // two cells are tried.
  r.SetShape(p, bst_Rectangle, Settings());
  struct Case {
    int column;
    const char* text;
    const char* message;  // empty: accepted
  };
  // The upper limits themselves are accepted: 1000 passes and 1001 does not, 5000 passes and 5001
  // does not. The accepted value stands last for each column, so the checks after the loop find
  // 1000 and 5000 stored.
  for (const Case& c : {Case{bc_Length, "1001", "The Bearing length must be between 1 and 1000 mm."},
                        Case{bc_Length, "0.5", "The Bearing length must be between 1 and 1000 mm."},
                        Case{bc_Length, "nan", "The Bearing length must be between 1 and 1000 mm."},
                        Case{bc_Length, "1000", ""},
                        Case{bc_Width, "5001", "The Bearing width must be between 1 and 5000 mm."},
                        Case{bc_Width, "inf", ""},  // not a number: refused, no message
                        Case{bc_Width, "5000", ""}}) {
    const bool ok = c.column == bc_Length ? r.SetLength(p, QLatin1String(c.text), message)
                                          : r.SetWidth(p, QLatin1String(c.text), message);
    EXPECT_EQ(message, QLatin1String(c.message)) << c.text;
    // An empty message normally means accepted. "inf" as a width is the exception: the message is
    // empty and the result is still false, so it is taken out by name.
    EXPECT_EQ(ok, *c.message == 0 && QLatin1String(c.text) != QLatin1String("inf")) << c.text;
  }
  EXPECT_DOUBLE_EQ(r.bearing(p)->length(), 1000);
  EXPECT_EQ(r.bearing(p)->widthString(), "5000");
}

TEST_F(BearingEditorsTest, CopyToDownAndApplyToAllReachTheRightBearings) {
  VeskCompBearingGridRules up(b4, true, true);
  // With this point the list has three rows, at 0, 2100 and 4200. The pointer also serves the Down
  // rules below, because one point carries both its up and its down bearing.
  VeskCompMemberRigidDataClass* user = PointAt(up, QStringLiteral("2100"));
  for (int row = 0; row < up.count(); ++row) {
    up.SetShape(up.point(row), bst_Strip, Settings());
    QString message;
    // Each row gets its own width, 100, 101 and 102, so a copy that put one row's values on all
    // the others would be noticed.
    up.SetWidth(up.point(row), QString::number(100 + row), message);
  }
  // These rules work on the Up set, so the other set is Down. The result is read from the bearings
  // themselves and not through the rules that did the copying.
  up.CopyToOtherSet();
  for (int row = 0; row < up.count(); ++row) {
    VeskCompMemberRigidDataClass* p = up.point(row);
    EXPECT_EQ(p->bearingDown()->bearingType(), bst_Strip);
    EXPECT_EQ(p->bearingDown()->widthString(), p->bearingUp()->widthString());
  }

  // The length of the first support point onto the other support point only.
  VeskCompBearingGridRules down(b4, true, false);
  VeskCompMemberRigidDataClass* first = down.point(0);
  down.SetShape(first, bst_Rectangle, Settings());
  QString message;
  ASSERT_TRUE(down.SetLength(first, QStringLiteral("240"), message));
  // All points become rectangles first, so that the shape cannot be what keeps the length off the
  // user point; only the point's type differs.
  for (int row = 1; row < down.count(); ++row) down.SetShape(down.point(row), bst_Rectangle, Settings());
  // Read after the shape change, so that the comparison shows only what ApplySameValueToAll does.
  const double userLength = down.bearing(user)->length();
  ASSERT_TRUE(down.ApplySameValueToAll(bc_Length, first, false));
  // The list is sorted, so the last row is the support at 4200.
  EXPECT_DOUBLE_EQ(down.bearing(down.point(down.count() - 1))->length(), 240);
  EXPECT_DOUBLE_EQ(down.bearing(user)->length(), userLength) << "a user point is of another type";
  // The shape onto every other point; with "supports" only onto support points.
  down.SetShape(first, bst_Square, Settings());
  // The flag limits the shape to support points: the user point stays a rectangle on this call and
  // turns square on the next, made with false. For the length, false still left the user point
  // alone, so the flag alone does not decide who is reached.
  ASSERT_TRUE(down.ApplySameValueToAll(bc_Shape, first, true));
  EXPECT_EQ(down.bearing(user)->bearingType(), bst_Rectangle);
  ASSERT_TRUE(down.ApplySameValueToAll(bc_Shape, first, false));
  EXPECT_EQ(down.bearing(user)->bearingType(), bst_Square);
  // Align is not a value this call spreads, and it says so by returning false.
  EXPECT_FALSE(down.ApplySameValueToAll(bc_Align, first, false));
}

// ---- the dialog

TEST_F(BearingEditorsTest, DifferentDownAndUpFastenersAreRefusedAndNoKeepsTheTab) {
  VeskCompMemberRigidDataClass* p = b4->GetMemberXYRigidData(true, 1);
  BoltGroup(p->bearingDown());
  BoltGroup(p->bearingUp());
  // One differing value is enough for the refusal: 3 rows up against 2 rows down.
  p->bearingUp()->fastener()->setNumberOfRow(3);
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), "Member bearing editor - (B4)");
  EXPECT_FALSE(d->pcMain->isTabVisible(1)) << "one set of spans: only X Axes";
  // Both replies are queued before the click, in the order they are asked for: OK to the message
  // about the fasteners, then No to closing anyway.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->click();
  QCoreApplication::processEvents();
  // Stops here if a message is missing, as the next two lines index into the list.
  ASSERT_GE(Messages().size(), 2);
  EXPECT_EQ(Messages()[0], "Rigid data 1 - Fastener data for Down and Up must be same.");
  EXPECT_EQ(Messages()[1], "Do you want to close this editor anyway?");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->pcMain->currentWidget(), d->FrameX);
  // The answer No left the dialog open, so it is closed here.
  d->btnCancel->click();
}

// A bolt group Ø12, 2 rows x 2 columns at 50, edge offset 30 at 2100:
// columns at 2100 -/+ 50/2 = 2075 and 2125, rows at 30 and 30 + 50 = 80.
TEST_F(BearingEditorsTest, OkLaysTheBoltHolesOfAnAppliedFastenerGroup) {
  VeskCompBearingGridRules r(b4, true, false);
  VeskCompMemberRigidDataClass* p = PointAt(r, QStringLiteral("2100"));
  BoltGroup(p->bearingDown());
  // Counted before the dialog opens, so the holes laid at OK are numbers holes + 1 to holes + 4,
  // whatever the mark had before.
  const int holes = b4->numberOfMemberHoles();
  auto d = Open();
  d->btnOK->click();
  ASSERT_EQ(d->result(), QDialog::Accepted) << Messages().join("|").toStdString();
  ASSERT_EQ(b4->numberOfMemberHoles(), holes + 4);
  QStringList names;
  QList<std::pair<double, double>> places;
  for (int i = holes + 1; i <= b4->numberOfMemberHoles(); ++i) {
    VeskCompMemberHoleClass* h = b4->GetMemberHole(i);
    names << h->name();
    EXPECT_EQ(h->holeType(), ht_AlongZ);
    // The depth of the hole carries the bolt's shank diameter, 12.
    EXPECT_DOUBLE_EQ(h->depth(), 12);
    places << std::make_pair(h->positionX(), h->positionY());
  }
  EXPECT_EQ(names, QStringList({"Fastener hole 1", "Fastener hole 2", "Fastener hole 3", "Fastener hole 4"}));
  // Sorted by X and then Y, so the test fixes the four places but not the order in which they are
  // laid. The names were compared unsorted, so their numbering does follow the list.
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (QList<std::pair<double, double>>{{2075, 30}, {2075, 80}, {2125, 30}, {2125, 80}}));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "one mark step";
}

TEST_F(BearingEditorsTest, SeparateAxesShowBothTabsAndCancelLeavesB4ByteForByte) {
  // With spans of its own the Y axis gets its tab, but it also needs a length and calculated
  // spans. The current axis then decides which tab the dialog opens on.
  b4->compData.ApplySameSpan = false;
  b4->compData.BM_lengthYAxis = QStringLiteral("4200");
  b4->RecalculateSpans(lat_YAxis);
  b4->setCurrentAxis(lat_YAxis);
  // Taken after the axis set-up, so Cancel is measured against the mark as the dialog found it.
  const QString before = FileText();
  auto d = Open();
  EXPECT_TRUE(d->pcMain->isTabVisible(1));
  EXPECT_EQ(d->pcMain->currentWidget(), d->FrameY);
  TFrameVeskCompMemberRigidSingleDataEditor* grid = d->FrameX->FrameDown;
  ASSERT_EQ(grid->StringGrid->DataRowCount(), 2);
  EXPECT_EQ(grid->StringGrid->CellText(1, bc_Distance), "4200");
  EXPECT_EQ(d->FrameX->FrameUp->btnCopyTo->text(), "Copy to 'Down'");
  EXPECT_EQ(grid->btnCopyTo->text(), "Copy to 'Up'");
  grid->btnAdd->click();
  QCoreApplication::processEvents();
  grid->rules().SetShape(grid->rules().point(0), bst_Fastener, Settings());
  d->FrameY->FrameUp->rules().CopyToOtherSet();
  // The edits reach the model while the dialog is still open. Without this check the comparison
  // after Cancel would also pass if nothing had been changed.
  ASSERT_NE(FileText(), before);
  d->btnCancel->click();
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// The X down grid as a user drives it: Add, a distance typed into the new
// row (4201 refused with its message, 2100 taken), then the row's shape
// chosen as Fastener and its "..." opening the fastener dialog on it.
TEST_F(BearingEditorsTest, TheGridTakesTypedDistancesAndItsButtonOpensTheFastener) {
  auto d = Open();
  TFrameVeskCompMemberRigidSingleDataEditor* frame = d->FrameX->FrameDown;
  TVeskCellGrid* grid = frame->StringGrid;
  frame->btnAdd->click();
  QCoreApplication::processEvents();  // the typed 0 opens the Distance cell
  ASSERT_EQ(grid->DataRowCount(), 3);
  // Add leaves the Distance cell open. It is closed so that F2 in the helper below opens a fresh
  // one on the row it is given.
  if (QWidget* open = grid->indexWidget(grid->model()->index(grid->currentRow(), bc_Distance)))
    QTest::keyClick(open, Qt::Key_Escape);
  // Does what TypeGridCell does and then also waits for Timer1, since the rows are not in their
  // new order until it has run. An ASSERT in here leaves only the lambda, not the test.
  auto type = [grid, frame](int row, const QString& text) {
    grid->SelectCell(row, bc_Distance);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, bc_Distance)));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The rows follow a moved point 100 ms later.
    EXPECT_TRUE(WaitTimerDone(frame->Timer1));
  };
  // The new point stands at 0, first in the list.
  VeskCompMemberRigidDataClass* added = frame->CurrentPoint();
  ASSERT_NE(added, nullptr);
  ASSERT_EQ(added->rigidDataType(), mrd_UserDefined);
  const int row = frame->rules().RowOf(added);
  // Emptied so that the message found next can only come from typing 4201.
  VeskHeadlessMessages().clear();
  type(row, QStringLiteral("4201"));
  EXPECT_TRUE(Messages().contains(QStringLiteral("The Distance must be less than 4200 mm.")))
      << Messages().join("|").toStdString();
  EXPECT_EQ(added->baseDistance(), 0);
  // A refused entry may leave the cell open; if so, it is closed before the next text is typed.
  if (QWidget* open = grid->indexWidget(grid->model()->index(row, bc_Distance))) QTest::keyClick(open, Qt::Key_Escape);
  type(row, QStringLiteral("2100"));
  EXPECT_NEAR(added->baseDistance(), 2100, 1e-6);
  // The row is looked up again, because moving from 0 to 2100 takes the point past the support at
  // 0.
  const int moved = frame->rules().RowOf(added);
  EXPECT_EQ(grid->CellText(moved, bc_Distance), "2100");
  EXPECT_EQ(grid->CellText(moved, bc_Type), "User defined");

  frame->rules().SetShape(added, bst_Fastener, Settings());
  // The shape was set through the rules, behind the grid's back, so the rows are rebuilt before
  // the Prop cell is expected to be a button.
  frame->RebuildRows();
  ASSERT_EQ(grid->CellKind(moved, bc_Prop), VeskCellKind::ck_Button);
  VeskCompFastenerClass* opened = nullptr;
  // Set up before the click that opens the dialog. It notes which fastener the dialog holds and
  // cancels; if no dialog appears, the pointer stays null and the comparison below fails.
  WhenDialogAppears<TFormVeskCompBearingFastenerEditor>([&opened](TFormVeskCompBearingFastenerEditor* f) {
    opened = f->fastener;
    f->btnCancel->click();
  });
  // Sent to the viewport, because a Qt item view takes mouse events for its cells there and
  // visualRect is in viewport coordinates.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(moved, bc_Prop)).center());
  QCoreApplication::processEvents();
  // Compared by address: the dialog has to work on the down bearing's own fastener, not on another
  // with equal values.
  EXPECT_EQ(opened, added->bearingDown()->fastener());
  d->btnCancel->click();
}

// The length and width headings name the sizes of the row the user moves
// to: a rectangle's length and width, a circle's diameter. A move stores
// nothing and leaves no step.
TEST_F(BearingEditorsTest, TheSizeHeadingsFollowTheRowTheUserMovesTo) {
  auto d = Open();
  TFrameVeskCompMemberRigidSingleDataEditor* frame = d->FrameX->FrameDown;
  TVeskCellGrid* grid = frame->StringGrid;
  ASSERT_GE(grid->DataRowCount(), 2);
  frame->rules().SetShape(frame->PointOfRow(0), bst_Rectangle, Settings());
  frame->rules().SetShape(frame->PointOfRow(1), bst_Circle, Settings());
  frame->RebuildRows();
  // Text and step count are taken after the two shapes are set, so only the moves between rows are
  // measured.
  const QString before = FileText();
  const int steps = VeskModuleUndoController().undoCount();
  auto heading = [grid](int column) { return grid->horizontalHeaderItem(column)->text(); };
  auto click = [grid](int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, bc_Type)).center());
  };
  // Row 1 is clicked first so that the click on row 0 is a real change of row. The Down key then
  // makes the same move from the keyboard.
  click(1);
  ASSERT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(heading(bc_Length), QString());
  EXPECT_EQ(heading(bc_Width), QStringLiteral("Diameter"));
  click(0);
  ASSERT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(heading(bc_Length), QStringLiteral("Length"));
  EXPECT_EQ(heading(bc_Width), QStringLiteral("Width"));
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(heading(bc_Width), QStringLiteral("Diameter"));
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), steps);
  d->btnCancel->click();
}

// Add as the user meets it: the new row's Distance cell opens with the 0
// already typed, so typing 2100 over it and Return moves the point. On a
// member pitched 20° the grid shows the horizontal distance as typed (the
// point stands 2100 / cos 20° = 2234.8 along the member, which must not
// show); the rows follow 100 ms later and each row keeps its own point
// until then.
TEST_F(BearingEditorsTest, AddOpensTheDistanceWithA0AndAPitchedMemberShowsTheTypedDistance) {
  for (double pitch : {0.0, 20.0}) {
    SCOPED_TRACE(pitch);
    b4->setPitch(pitch);
    // The pitch changes the length along the member, so the spans are calculated again. At 20° the
    // 4200 becomes 4200 / cos 20° = about 4469.5 along the slope, while the grid must go on
    // showing 4200.
    b4->RecalculateSpans(lat_XAxis);
    auto d = Open();
    TFrameVeskCompMemberRigidSingleDataEditor* frame = d->FrameX->FrameDown;
    TVeskCellGrid* grid = frame->StringGrid;
    frame->btnAdd->click();
    QCoreApplication::processEvents();
    VeskCompMemberRigidDataClass* added = frame->CurrentPoint();
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->rigidDataType(), mrd_UserDefined);
    const int row = grid->currentRow();
    EXPECT_EQ(added->baseDistance(), 0) << "the new point stands at 0";
    auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, bc_Distance)));
    ASSERT_NE(edit, nullptr) << "the Distance cell is open for typing";
    EXPECT_EQ(edit->text(), "0");
    if (pitch > 0) SaveReviewShot(d.get(), "comp_bearing_grid_add");
    QTest::keyClicks(edit, QStringLiteral("2100"));  // "02100"
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_NEAR(added->baseDistance(), 2100, 1e-3);  // node positions are single precision
    // Before the rows follow, the row still holds the moved point.
    if (frame->Timer1->isActive()) EXPECT_EQ(frame->PointOfRow(row), added);
    ASSERT_TRUE(WaitTimerDone(frame->Timer1));
    const int moved = frame->rules().RowOf(added);
    EXPECT_EQ(moved, 1) << "between the supports at 0 and 4200";
    EXPECT_EQ(frame->PointOfRow(moved), added);
    EXPECT_EQ(grid->currentRow(), moved);
    EXPECT_EQ(grid->CellText(moved, bc_Distance), "2100");
    EXPECT_EQ(grid->CellText(moved, bc_Type), "User defined");
    EXPECT_EQ(grid->CellText(2, bc_Distance), "4200");
    // Cancel takes the added point away again. The second pitch depends on it: its new point is
    // expected in row 1 of three, between two supports only.
    d->btnCancel->click();
  }
}

// From the drawing's menus ("Bearing Lengths..." of the picture and of a
// support) Cancel has the mark calculated again as the table row does.
TEST_F(BearingEditorsTest, TheDrawingMenusCalculateAfterCancel) {
  // The fixture registers only the new-mark and copy forms, so the bearing dialog is registered
  // here for as long as this test runs.
  VeskCompDialogRegistration row(VeskCompDialogSet::MemberRigidData, &RunCompMemberRigidDataEditor);
  Editor();
  InputValidationCodes.Clear();
  for (QAction* action : {Editor().ActionBearingLengths, Editor().ActionSupportBearingLengths}) {
    ASSERT_NE(action, nullptr);
    // Emptied for each command, so a calculation caused by the first cannot count for the second.
    engine.calculations.clear();
    // Marks B4 as due for calculation, so that there is something to calculate once the dialog is
    // cancelled.
    b4->SetToCalculate();
    WhenDialogAppears<TFormVeskCompMemberRigidDataEditor>([](TFormVeskCompMemberRigidDataEditor* d) {
      d->btnCancel->click();
    });
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_GT(engine.calculations.value(QStringLiteral("B4")), 0) << action->objectName().toStdString();
    EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
  }
}

// From the table: Cancel has the mark calculated again unless its bearing
// check failed; AutoPopUpEditor is off while the dialog is open.
TEST_F(BearingEditorsTest, TheTableRowCalculatesAfterCancelOnlyWithoutABearingFailure) {
  VeskCompDialogRegistration row(VeskCompDialogSet::MemberRigidData, &RunCompMemberRigidDataEditor);
  Editor();
  // Starts as true, so the first pass fails if the dialog never opens and the handler never reads
  // the setting.
  bool popUpWhileOpen = true;
  for (bool failed : {false, true}) {
    InputValidationCodes.Clear();
    // Code 15 in this set is what makes the table row leave out the calculation after Cancel.
    if (failed) InputValidationCodes.Include(15);
    engine.calculations.clear();
    b4->SetToCalculate();
    WhenDialogAppears<TFormVeskCompMemberRigidDataEditor>([&](TFormVeskCompMemberRigidDataEditor* d) {
      popUpWhileOpen = Settings()->systemData.AutoPopUpEditor;
      d->btnCancel->click();
    });
    EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::MemberRigidData, Editor(), b4));
    EXPECT_FALSE(popUpWhileOpen);
    EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
    // Without the code at least one calculation of B4 is expected, with it none. The number of
    // calculations is not fixed.
    EXPECT_EQ(engine.calculations.value(QStringLiteral("B4")) > 0, !failed) << failed;
  }
  // The last pass leaves code 15 in the set, so it is taken out before anything else looks there.
  InputValidationCodes.Clear();
}

// ---- web stiffener sizes

TEST_F(BearingEditorsTest, WebStiffenerDefaultsPreferencesAndCancel) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  auto* library = model->compCommonDataCollection();
  // A library as read back from its file (reading adds the model groups).
  library->SetDefaults();
  {
    // Written to memory and read back. SaveIt leaves the stream at its end, so it has to be wound
    // back to 0 before the library can be restored from it.
    VeskMemoryStream stream;
    library->SaveIt(stream);
    stream.Seek(0);
    library->RestoreItUndoRedo(stream);
  }
  const QByteArray file = LibraryFileBytes();
  VeskDimensionsCollectionClass* timber = library->timberWebStiffnerDimensionsCollection();
  VeskDimensionsCollectionClass* steel = library->steelWebStiffnerDimensionsCollection();
  auto xml = [library] {
    VeskXMLWriter w;
    library->SaveToXML(w);
    return w.text();
  };
  const QString before = xml();
  {
    TFormVeskCompWebStiffnerDimensionsEditor d;
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Web stiffener dimensions editor");
    // The timber list is edited first, so that pressing Default on the steel tab can be shown to
    // leave it alone.
    d.FrameTimber->AddDimension(true);
    const int timberDepths = timber->numberOfDepths();
    d.pcMain->setCurrentIndex(1);
    // Emptied directly in the library and not through the dialog, so UpdateActions is called by
    // hand to bring the buttons up to date.
    steel->ClearLists();
    d.UpdateActions();
    EXPECT_FALSE(d.btnPreferences->isEnabled()) << "no width or thickness to pair";
    d.btnDefault->click();
    QList<double> widths, thicknesses;
    // The names of the collection do not match the stiffener's sizes: its depths hold the
    // stiffener widths, 50 to 300, and its widths hold the thicknesses, 8 to 50.
    for (int i = 1; i <= steel->numberOfDepths(); ++i) widths << steel->GetDepth(i)->size();
    for (int i = 1; i <= steel->numberOfWidths(); ++i) thicknesses << steel->GetWidth(i)->size();
    // first() and last() may not be called on an empty list, so the test stops here if Default
    // filled nothing.
    ASSERT_FALSE(widths.isEmpty());
    ASSERT_FALSE(thicknesses.isEmpty());
    EXPECT_DOUBLE_EQ(widths.first(), 50);
    EXPECT_DOUBLE_EQ(widths.last(), 300);
    EXPECT_DOUBLE_EQ(thicknesses.first(), 8);
    EXPECT_DOUBLE_EQ(thicknesses.last(), 50);
    EXPECT_EQ(timber->numberOfDepths(), timberDepths) << "the timber list keeps its edits";
    EXPECT_TRUE(d.btnPreferences->isEnabled());
    d.btnCancel->click();
  }
  library = dynamic_cast<VeskCompCommonDataCollectionClass*>(model->commonDataCollection());
  EXPECT_EQ(xml(), before) << "Cancel puts both lists back";
  EXPECT_EQ(LibraryFileBytes(), file) << "and writes no file";
  // The grids offer the library's sizes as they stand.
  VeskCompBearingGridRules r(b4, true, false);
  r.library = library;
  VeskCompMemberRigidDataClass* p = r.point(0);
  // The span material selects the list that is offered. For steel, the width cell offers the
  // collection's depths, so the two counts must agree.
  p->setSpanMaterialType(smt_Steel);
  QList<double> offered = r.StiffenerSizes(p, bc_StiffWidth);
  VeskDimensionsCollectionClass* now = library->steelWebStiffnerDimensionsCollection();
  ASSERT_EQ(offered.size(), now->numberOfDepths());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(BearingEditorsTest, WebStiffenerOkWritesTheLibraryFileAsOneStep) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  VeskCompCommonDataCollectionClass* library = model->compCommonDataCollection();
  const QByteArray before = LibraryFileBytes();
  TFormVeskCompWebStiffnerDimensionsEditor d;
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  QCoreApplication::processEvents();
  d.FrameTimber->AddDimension(true);
  // Counted after the new size is added, so the last check shows that OK kept the edit.
  const int depths = library->timberWebStiffnerDimensionsCollection()->numberOfDepths();
  d.btnOK->click();
  ASSERT_EQ(d.result(), QDialog::Accepted) << Messages().join("|").toStdString();
  const QByteArray after = LibraryFileBytes();
  // Checked apart from the comparison below, because a file that could not be read gives an empty
  // array and would also differ from the earlier bytes.
  EXPECT_FALSE(after.isEmpty());
  EXPECT_NE(after, before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(model->compCommonDataCollection()->timberWebStiffnerDimensionsCollection()->numberOfDepths(), depths);
}

}  // namespace
