// The Load Selector opened from B4's load grid as a user does: choosing a
// list, typing magnitudes, imported lists shown only, and Cancel leaving
// the mark as it was, its load's own "USER" list with it.
#include <QTimer>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompMemberUDLoadSelect.h"
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

// Works the Load Selector from B4's load grid and compares the mark, its lists and the undo stack
// before and after. B4() has to come first in a test, because it sets editor, which Grid()
// dereferences without a check. Run() then opens the dialog from the grid and hands it to the
// test's steps, and the edits made there act on the lists of the live mark. What OK or Cancel
// leaves behind is read afterwards through Load(), the mark's lists and MarkBytes().
class CompUDLoadSelectTest : public CompMarkFormsFixture {
 protected:
  // B4 with a UD load on list "UDL1" in row 1 of the X grid.
  VeskCompMemberClass* B4() {
    editor = OpenWindow();
    if (!editor) return nullptr;
    VeskCompMemberClass* b4 = MakeB4(editor);
    if (!b4) return nullptr;
    // The rules count rows from 1 while CellText counts from 0, so this load is read back below as
    // CellText(0, lgc_List).
    Grid().rules.SetUDLoad(1, b4->GetMemberUDLoadByName(QStringLiteral("UDL1")));
    Grid().RefreshControls();
    // Cleared last, so that the undo counts and messages the tests check come from the dialog and
    // not from this setup.
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
    return b4;
  }
  TFrameVeskCompLoadGridEditor& Grid() { return *editor->loadEditor->FrameXGrid; }
  // The mark is looked up by name on each call, so the bytes are those of the object held now,
  // also after an Undo. Equal bytes mean that nothing the mark saves has changed.
  QByteArray MarkBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B4"))->SaveIt(stream);
    return stream.data();
  }
  VeskCompMemberLoadClass* Load() { return Mark(QStringLiteral("B4"))->memberLoadsX()->GetMemberLoad(1); }
  // Opens the selector on row 1 as the popup entry does and runs steps in
  // it; Cancel unless the steps closed it.
  bool Run(std::function<void(TFormVeskCompMemberUDLoadSelect*)> steps) {
    return comp_loads_test::RunInDialog<TFormVeskCompMemberUDLoadSelect>([&] {
      // The action's trigger carries no row of its own, so the cell is selected first to say which
      // load the selector is for.
      Grid().SelectCell(1, lgc_Magnitude);
      Grid().ActionUDLoadSelector->trigger();
    }, steps);
  }
  // Rows count from 1 as in ListOfRow, which leaves 0 free to mean that no list has the name.
  // Calls that take a grid cell count from 0, hence the "- 1" where a result goes to
  // IsCellEditable.
  static int RowOf(TFormVeskCompMemberUDLoadSelect* d, const QString& name) {
    for (int r = 1; r <= d->numberOfLists(); ++r)
      if (d->ListOfRow(r)->name() == name) return r;
    return 0;
  }
  TFrameVeskCompComplexInputEditor* editor = nullptr;
};

TEST_F(CompUDLoadSelectTest, NoneHidesTheValuesAndOKGivesTheLoadTheChosenList) {
  ASSERT_TRUE(B4());
  const QByteArray before = MarkBytes();
  ASSERT_TRUE(Run([](TFormVeskCompMemberUDLoadSelect* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Load Selector"));
    EXPECT_EQ(d->selectedList()->name(), QStringLiteral("UDL1")) << "opens on the load's list";
    EXPECT_FALSE(d->ValuesGrid->isHidden());
    // "USER" stands in the last row, so numberOfLists() is also its row number; the Cancel test
    // selects it that way.
    EXPECT_EQ(d->ListOfRow(d->numberOfLists())->name(), QStringLiteral("USER"));
    SaveReviewShot(d, "comp_b4_load_selector");
    d->SelectList(1);
    EXPECT_EQ(d->selectedList()->name(), QStringLiteral("NONE"));
    EXPECT_TRUE(d->ValuesGrid->isHidden());
    d->btnOK->click();
  }));
  EXPECT_EQ(Load()->UDLoad()->name(), QStringLiteral("NONE"));
  EXPECT_EQ(Grid().StringGrid->CellText(0, lgc_List), QStringLiteral("NONE"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "one mark command";
  // true undoes and false redoes. One Undo must bring back the same bytes, which shows that the
  // choice of list was a single step.
  UndoRedo(true);
  EXPECT_EQ(MarkBytes(), before);
}

TEST_F(CompUDLoadSelectTest, MagnitudesTakeNumbersAndTheThreeVariablesOnly) {
  ASSERT_TRUE(B4());
  ASSERT_TRUE(Run([this](TFormVeskCompMemberUDLoadSelect* d) {
    const int udl1 = RowOf(d, QStringLiteral("UDL1"));
    d->SelectList(udl1);
    d->ValuesGrid->SelectCell(0, 1);
    EXPECT_FALSE(d->PlaceEntriesShown()) << "the popup entries are the USER list's";
    // TypeIntoCell counts rows from 1 and columns from 0: (1, 1) is load case 1 here and
    // CellText(0, 1) below. The lower case text must come back as "RLS" in both the list and the
    // cell.
    comp_loads_test::TypeIntoCell(d->ValuesGrid, 1, 1, QStringLiteral("rls"));
    QCoreApplication::processEvents();
    EXPECT_EQ(d->ListOfRow(udl1)->GetUDLoadCase(1)->magnitude(), QStringLiteral("RLS"));
    EXPECT_EQ(d->ValuesGrid->CellText(0, 1), QStringLiteral("RLS"));
    // "nan" and "inf" are texts that common number parsers accept, and "1.2.3" is made of number
    // characters only, so none of them is caught by a plain check for letters or by parsing alone.
    for (const char* bad : {"nan", "inf", "1.2.3"}) {
      // Emptied on each pass, since the check below expects exactly one message in the list.
      VeskHeadlessMessages().clear();
      comp_loads_test::TypeIntoCell(d->ValuesGrid, 2, 1, QLatin1String(bad));
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{TFormVeskCompMemberUDLoadSelect::MagnitudeMessage()}) << bad;
      EXPECT_NE(d->ListOfRow(udl1)->GetUDLoadCase(2)->magnitude(), QLatin1String(bad)) << bad;
      // Ends an edit that the refusal may have left open, so that the next text starts on a fresh
      // cell.
      d->ValuesGrid->CancelEditing();
    }
    // "Apply loc." and the locations are shown only.
    EXPECT_FALSE(d->ValuesGrid->IsCellEditable(2, 3));
    EXPECT_FALSE(d->ValuesGrid->IsCellEditable(0, 2));
    d->btnOK->click();
  }));
  EXPECT_EQ(Mark(QStringLiteral("B4"))->GetMemberUDLoadByName(QStringLiteral("UDL1"))->GetUDLoadCase(1)->magnitude(),
            QStringLiteral("RLS"));
}

// The values shown are the list's the user clicked or keyed to, so a
// magnitude typed there goes to that list.
TEST_F(CompUDLoadSelectTest, TheValuesFollowTheListTheUserMovesTo) {
  VeskCompMemberClass* b4 = B4();
  ASSERT_TRUE(b4);
  VeskCompMemberUDLoadClass* udl1 = b4->GetMemberUDLoadByName(QStringLiteral("UDL1"));
  VeskCompMemberUDLoadClass* udl2 = b4->GetMemberUDLoadByName(QStringLiteral("UDL2"));
  // The two lists get different magnitudes, so the one value cell tells which list is shown: 1.5
  // for UDL1, 2.5 for UDL2.
  udl1->GetUDLoadCase(1)->setMagnitude(QStringLiteral("1.5"));
  udl2->GetUDLoadCase(1)->setMagnitude(QStringLiteral("2.5"));
  ASSERT_TRUE(Run([&](TFormVeskCompMemberUDLoadSelect* d) {
    TVeskCellGrid* lists = d->ListGrid;
    auto click = [lists](int row) {
      // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
      // grid around it.
      QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                        lists->visualRect(lists->model()->index(row - 1, 0)).center());
    };
    click(1);
    EXPECT_TRUE(d->ValuesGrid->isHidden()) << "NONE has no values";
    click(RowOf(d, QStringLiteral("UDL2")));
    // Compares pointers, not names: the dialog works on the mark's own list objects, which is why
    // the checks below can read udl1 and udl2 directly. A failed ASSERT leaves only this lambda.
    ASSERT_EQ(d->selectedList(), udl2);
    EXPECT_FALSE(d->ValuesGrid->isHidden());
    EXPECT_EQ(d->ValuesGrid->CellText(0, 1), QStringLiteral("2.5"));
    lists->setFocus();
    // One key press moves one row, so the two lists must be neighbours. With UDL1 in row 2 and
    // UDL2 in row 3, 2 < 3 picks Key_Up.
    QTest::keyClick(lists, RowOf(d, QStringLiteral("UDL1")) < RowOf(d, QStringLiteral("UDL2")) ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(d->selectedList(), udl1);
    EXPECT_EQ(d->ValuesGrid->CellText(0, 1), QStringLiteral("1.5"));
    comp_loads_test::TypeIntoCell(d->ValuesGrid, 1, 1, QStringLiteral("3"));
    // Read while the dialog is still open, because these steps never press OK and Run() then
    // cancels the edit.
    EXPECT_EQ(udl1->GetUDLoadCase(1)->magnitude(), QStringLiteral("3"));
    EXPECT_EQ(udl2->GetUDLoadCase(1)->magnitude(), QStringLiteral("2.5"));
  }));
}

TEST_F(CompUDLoadSelectTest, AnImportedListIsShownOnly) {
  VeskCompMemberClass* b4 = B4();
  ASSERT_TRUE(b4);
  b4->GetMemberUDLoadByName(QStringLiteral("UDL2"))->setIsImported(true);
  ASSERT_TRUE(Run([this](TFormVeskCompMemberUDLoadSelect* d) {
    const int udl2 = RowOf(d, QStringLiteral("UDL2"));
    d->SelectList(udl2);
    EXPECT_FALSE(d->ListGrid->IsCellEditable(udl2 - 1, 2)) << "type";
    EXPECT_FALSE(d->ListGrid->IsCellEditable(udl2 - 1, 3)) << "description";
    for (int r = 0; r < d->ValuesGrid->rowCount(); ++r) EXPECT_FALSE(d->ValuesGrid->IsCellEditable(r, 1)) << r;
    // The load's own list takes a type; the mark's lists do not.
    EXPECT_TRUE(d->ListGrid->IsCellEditable(d->numberOfLists() - 1, 2));
    EXPECT_FALSE(d->ListGrid->IsCellEditable(RowOf(d, QStringLiteral("UDL1")) - 1, 2));
  }));
}

TEST_F(CompUDLoadSelectTest, CancelLeavesTheMarkAsItWasTheLoadsOwnListWithIt) {
  ASSERT_TRUE(B4());
  const QByteArray before = MarkBytes();
  ASSERT_TRUE(Run([this](TFormVeskCompMemberUDLoadSelect* d) {
    d->SelectList(RowOf(d, QStringLiteral("UDL2")));
    // From here on the edits reach the live lists at once, as the checks on userUDLoad() below
    // show, so Cancel has real changes to take back.
    comp_loads_test::TypeIntoCell(d->ValuesGrid, 1, 1, QStringLiteral("2.5"));
    comp_loads_test::TypeIntoCell(d->ListGrid, RowOf(d, QStringLiteral("UDL2")), 3, QStringLiteral("Floor"));
    const int user = d->numberOfLists();
    d->SelectList(user);
    d->ListGrid->CommitFromEditor(d->ListGrid->model()->index(user - 1, 2), QStringLiteral("P"), 1);
    EXPECT_EQ(d->ValuesGrid->horizontalHeaderItem(1)->text(), QStringLiteral("Load magnitude (kN)"));
    // SelectCell counts from 0, so row 1 is load case 2 and "RLL" is expected there. The typing
    // below counts from 1, so its row 1 is case 1 and "WIND" lands beside it without replacing it.
    d->ValuesGrid->SelectCell(1, 1);
    ASSERT_TRUE(d->PlaceEntriesShown());
    d->ActionPlaceRLL->trigger();
    EXPECT_EQ(Load()->userUDLoad()->GetUDLoadCase(2)->magnitude(), QStringLiteral("RLL"));
    comp_loads_test::TypeIntoCell(d->ValuesGrid, 1, 1, QStringLiteral("WIND"));
    EXPECT_EQ(Load()->userUDLoad()->loadType(), QStringLiteral("P"));
    EXPECT_EQ(Load()->userUDLoad()->GetUDLoadCase(1)->magnitude(), QStringLiteral("WIND"));
    d->btnCancel->click();
  }));
  // Covers both owners: the magnitude and description of UDL2, which belongs to the mark, and the
  // type and two magnitudes of the load's own list.
  EXPECT_EQ(MarkBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "Cancel pushes nothing";
}

}  // namespace
