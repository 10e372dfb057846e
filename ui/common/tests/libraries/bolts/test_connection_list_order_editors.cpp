// The list-order dialogs of the bolt and weld libraries: moves only show
// until OK, OK stores the shown order as sort numbers 1..n, the sorts work
// on the library and any close but OK puts the library back.
#include <gtest/gtest.h>

#include <memory>

#include "ModalCloser.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGradeListOrderEditor.h"
#include "VeskBoltGroupListOrderEditor.h"
#include "VeskBoltListOrderEditor.h"
#include "VeskCellGrid.h"
#include "VeskConnectionRegistration.h"
#include "VeskLibraryServices.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"
#include "VeskWeldEditor.h"
#include "VeskWeldListOrderEditor.h"
#include "WidgetTestApp.h"

namespace {

// Drives the list-order dialogs through their buttons and grid, then compares what the grid shows
// with what the collections hold. The tests start from three bolt groups and an empty weld
// library, both owned by the fixture. A dialog gets plain pointers to these collections and to the
// shared settings before InitialiseData, so the outcome of a click can be read straight from bolts
// or welds. The display-order value in settings decides which order the names are listed in.
class ConnectionListOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterConnectionClasses();
    VeskLibraryDialogs::InstallLibraryServices();
    VeskHeadlessMessages().clear();
    settings.systemData.ConfirmToCancel = false;
    // Stored user order: M10, M9, M30.
    for (const char* name : {"M10", "M9", "M30"}) {
      VeskBoltGroupClass* g = bolts.CreateAndAddBoltGroup();
      g->setName(QLatin1String(name));
      // The number is the count after the add, so M10 gets 1, M9 gets 2 and M30 gets 3. The test
      // of OK without a move relies on these numbers having no gap.
      g->setSortNumber(bolts.numberOfBoltGroups());
    }
    // Cleared last, so that a later modified() tells only of what a dialog did.
    bolts.ReSetModified();
  }
  // Reads the library, not the dialog. Groups count from 1 here, while the grid rows in Shown
  // count from 0.
  QStringList GroupNames() const {
    QStringList names;
    for (int i = 1; i <= bolts.numberOfBoltGroups(); ++i) names << bolts.GetBoltGroup(i)->name();
    return names;
  }
  // Reads the names from column 1 of the grid. DataRowCount leaves out the blank row of an empty
  // list, so such a list gives no names.
  static QStringList Shown(const TFormVeskConnectionListOrderEditor& d) {
    QStringList names;
    for (int r = 0; r < d.StringGrid->DataRowCount(); ++r) names << d.StringGrid->CellText(r, 1);
    return names;
  }
  // The collections must be set before InitialiseData, since the grid is expected to be filled
  // when this returns. The bolt dialog needs its group set as well and is therefore built by hand
  // in its own test.
  template <class Dialog>
  std::unique_ptr<Dialog> Open() {
    auto d = std::make_unique<Dialog>();
    d->boltCollection = &bolts;
    d->weldCollection = &welds;
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }

  // The dialogs are locals of the test bodies, so they are gone before these members, which they
  // point to, are destroyed.
  VeskSystemDataClass settings{nullptr};
  VeskBoltCollectionClass bolts{nullptr};
  VeskWeldCollectionClass welds{nullptr};
};

TEST_F(ConnectionListOrderTest, SortingByNameAndOkMakesTheNameOrderTheUserOrder) {
  // 2 selects the user order, so the grid opens by sort number and not by name.
  settings.systemData.DisplayBoltGroupInOrder = 2;
  auto d = Open<TFormVeskBoltGroupListOrderEditor>();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Bolt group list order editor"));
  EXPECT_EQ(Shown(*d), (QStringList{"M10", "M9", "M30"})) << "opens in the stored user order";
  d->btnSortAsc->click();
  // Names compare piece by piece, numbers by value: 9 < 10 < 30.
  EXPECT_EQ(Shown(*d), (QStringList{"M9", "M10", "M30"}));
  SaveReviewShot(d.get(), "bolt_group_list_order_editor");
  d->btnSortDes->click();
  EXPECT_EQ(Shown(*d), (QStringList{"M30", "M10", "M9"}));
  d->btnSortAsc->click();
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(GroupNames(), (QStringList{"M9", "M10", "M30"}));
  // M9 went from number 2 to 1 and M10 from 1 to 2; M30 kept 3.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(bolts.GetBoltGroup(i)->sortNumber(), i);
  EXPECT_TRUE(bolts.modified());
}

// Three dialogs run one after the other on the same library, each in its own block so that it is
// destroyed before the next one opens. Each starts from what the one before left.
TEST_F(ConnectionListOrderTest, MovesShowUntilOkAndCancelPutsTheLibraryOrderBack) {
  {
    auto d = Open<TFormVeskBoltGroupListOrderEditor>();
    // The row comes first and counts from 0, then the column.
    d->StringGrid->SelectCell(0, 1);
    EXPECT_FALSE(d->btnUp->isEnabled()) << "the first row has no way up";
    // Acts on the selected row: M10 in row 0 changes places with M9.
    d->MoveDown();
    EXPECT_EQ(Shown(*d), (QStringList{"M9", "M10", "M30"}));
    EXPECT_EQ(GroupNames(), (QStringList{"M10", "M9", "M30"})) << "a move leaves the library until OK";
    d->StringGrid->SelectCell(2, 1);
    EXPECT_FALSE(d->btnDown->isEnabled()) << "the last row has no way down";
    // The move touched only the grid, so a sort is needed to give Cancel a change in the library
    // to undo.
    d->btnSortAsc->click();
    d->btnCancel->click();
  }
  EXPECT_EQ(GroupNames(), (QStringList{"M10", "M9", "M30"}));
  // Cancel brings back the cleared modified flag along with the order.
  EXPECT_FALSE(bolts.modified());
  {
    // OK without a move writes 1..n; the numbers are already so.
    auto d = Open<TFormVeskBoltGroupListOrderEditor>();
    d->btnOK->click();
    EXPECT_FALSE(bolts.modified()) << "no number changed";
  }
  {
    auto d = Open<TFormVeskBoltGroupListOrderEditor>();
    // Row 2 is M30. Moved up it passes M9, which gives M10, M30, M9.
    d->StringGrid->SelectCell(2, 1);
    d->MoveUp();
    settings.systemData.DisplayBoltGroupInOrder = 2;
    d->btnOK->click();
  }
  EXPECT_EQ(GroupNames(), (QStringList{"M10", "M30", "M9"}));
  EXPECT_TRUE(bolts.modified());
}

// SetUp adds neither grades nor welds, so one add gives the list of one and the untouched weld
// library gives the empty one.
TEST_F(ConnectionListOrderTest, OneItemOffersNoMoveAndAnEmptyListNothing) {
  VeskBoltGradeClass* only = bolts.CreateAndAddBoltGrade();
  only->setName(QStringLiteral("8.8/S"));
  {
    auto d = Open<TFormVeskBoltGradeListOrderEditor>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bolt grade list order editor"));
    EXPECT_EQ(Shown(*d), QStringList{"8.8/S"});
    for (QPushButton* b : {d->btnUp, d->btnDown, d->btnSortAsc, d->btnSortDes, d->btnSortUser})
      EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  }
  auto d = Open<TFormVeskWeldListOrderEditor>();
  EXPECT_EQ(d->StringGrid->DataRowCount(), 0);
  EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0)) << "one blank row";
  for (QPushButton* b : {d->btnUp, d->btnDown, d->btnSortAsc, d->btnSortDes, d->btnSortUser})
    EXPECT_FALSE(b->isEnabled());
  // OK must also work with nothing to number.
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

// Both groups get the same three bolts in the same order, so a dialog that reached beyond its own
// group would show up in the second one.
TEST_F(ConnectionListOrderTest, TheBoltDialogOrdersOnlyItsGroup) {
  VeskBoltGroupClass* first = bolts.GetBoltGroup(1);
  VeskBoltGroupClass* other = bolts.GetBoltGroup(2);
  for (VeskBoltGroupClass* g : {first, other})
    for (const char* name : {"M24", "M16", "M20"}) g->CreateAndAddBolt()->setName(QLatin1String(name));
  settings.systemData.DisplayBoltInOrder = 2;
  auto d = std::make_unique<TFormVeskBoltListOrderEditor>();
  d->boltCollection = &bolts;
  d->veskBoltGroup = first;
  d->InitialiseData(nullptr, nullptr, &settings);
  d->btnSortAsc->click();
  d->btnOK->click();
  const auto names = [](const VeskBoltGroupClass* g) {
    QStringList n;
    for (int i = 1; i <= g->numberOfBolts(); ++i) n << g->GetBolt(i)->name();
    return n;
  };
  EXPECT_EQ(names(first), (QStringList{"M16", "M20", "M24"}));
  EXPECT_EQ(first->GetBolt(1)->sortNumber(), 1);
  EXPECT_EQ(names(other), (QStringList{"M24", "M16", "M20"}));
  // 0 is the number of a bolt whose order was never stored; the sorted group has 1 in this place.
  EXPECT_EQ(other->GetBolt(1)->sortNumber(), 0);
}

// The weld editor's list order: Cancel restores the order and the editor
// holds the same weld again (a new object of the restored library).
TEST_F(ConnectionListOrderTest, TheWeldEditorKeepsItsWeldAcrossTheListOrdersCancelAndOk) {
  for (const char* name : {"Fillet 6", "Butt 10", "Fillet 8"}) {
    VeskWeldClass* w = welds.CreateAndAddWeld();
    w->setName(QLatin1String(name));
  }
  welds.ReSetModified();
  settings.systemData.DisplayWeldInOrder = 2;
  TFormVeskWeldEditor editor;
  editor.weldCollection = &welds;
  editor.InitialiseData(nullptr, nullptr, &settings);
  editor.SelectWeld(welds.GetWeldByName(QStringLiteral("Butt 10")));
  // The bytes of the whole library, so the comparison after Cancel covers more than the order of
  // the names.
  const QByteArray before = welds.SaveToBytes(nullptr);
  // Armed before the call, because EditWeldListOrder returns only once its dialog has closed.
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskWeldListOrderEditor*>(w);
    ASSERT_TRUE(d);
    d->btnSortDes->click();
    d->reject();
  });
  editor.EditWeldListOrder();
  EXPECT_EQ(welds.SaveToBytes(nullptr), before);
  ASSERT_TRUE(editor.weld);
  // Compared with a fresh lookup: the restore replaces the weld objects, so a pointer kept from
  // before would no longer be valid.
  EXPECT_EQ(editor.weld, welds.GetWeldByName(QStringLiteral("Butt 10")));
  EXPECT_EQ(editor.cbWeldName->currentText(), QStringLiteral("Butt 10"));
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskWeldListOrderEditor*>(w);
    ASSERT_TRUE(d);
    d->btnSortAsc->click();
    d->btnOK->click();
  });
  // Set away from 2 first, so that the 2 expected below can only come from the editor.
  settings.systemData.DisplayWeldInOrder = 0;
  editor.EditWeldListOrder();
  EXPECT_EQ(settings.systemData.DisplayWeldInOrder, 2) << "the new user order is shown";
  // Sorted by name: Butt 10, Fillet 6, Fillet 8, numbered 1 to 3.
  EXPECT_EQ(welds.GetWeld(1)->name(), QStringLiteral("Butt 10"));
  EXPECT_EQ(welds.GetWeld(3)->sortNumber(), 3);
  EXPECT_EQ(editor.cbWeldName->itemText(0), QStringLiteral("Butt 10"));
}

}  // namespace
