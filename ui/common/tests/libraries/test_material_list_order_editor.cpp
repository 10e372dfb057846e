// The user order of a library's materials: moves and sorts in the dialog,
// sort numbers 1..n at OK, the order put back by Cancel, and no file written
// by the dialog when a material editor opened it.
#include "LibraryDialogTestSupport.h"
#include "ModalCloser.h"
#include "VeskCellGrid.h"
#include "VeskMaterial.h"
#include "VeskMaterialListOrderEditor.h"

namespace {

// Names in the library's present order, so comparing two of these lists compares the order as well
// as the content. GetMaterial counts from 1, hence the loop up to and including the number of
// materials.
QStringList NamesOf(const VeskLibraryOfFamily& library) {
  QStringList names;
  for (int i = 1; i <= library.numberOfMaterials(); ++i) names << library.GetMaterial(i)->name();
  return names;
}

// A material editor as the library editors are: one snapshot, its OK saves.
class TestMaterialEditor : public TFormVeskLibraryDialog {
 public:
  void InitialiseControls() override {
    // The base sets up the dialog before the snapshot is taken. The snapshot's kind comes from the
    // library family, so the span type must have been set before InitialiseData.
    TFormVeskLibraryDialog::InitialiseControls();
    TakeSnapshot(libraryOfFamily().materialsUndoKind());
  }
  // Counts the calls of RetakeItems, so that a test can see whether a closing child told its
  // opener to fetch its items again.
  int retaken = 0;

 protected:
  void RetakeItems() override { ++retaken; }
};

// Open gives the list order dialog on its own. OpenEditor and RunSortingChild give it as the child
// of a material editor, where saving is left to the editor.
class ListOrderTest : public LibraryDialogTest {
 protected:
  std::unique_ptr<TFormVeskMaterialListOrderEditor> Open(VeskMaterialCollectionClass* holder, bool withModel = true) {
    auto d = std::make_unique<TFormVeskMaterialListOrderEditor>();
    d->materialCollection = holder;
    d->spanMaterialType = smt_Steel;
    d->InitialiseData(nullptr, withModel ? &model : nullptr, &settings);
    return d;
  }
  // A material editor over the job's steel library.
  std::unique_ptr<TestMaterialEditor> OpenEditor(VeskMaterialCollectionClass* holder) {
    auto editor = std::make_unique<TestMaterialEditor>();
    editor->materialCollection = holder;
    editor->spanMaterialType = smt_Steel;
    editor->InitialiseData(nullptr, &model, &settings);
    return editor;
  }
  // The list order opened from the editor, sorted by name descending and
  // closed with OK or Cancel; its result.
  static int RunSortingChild(TestMaterialEditor& editor, bool ok) {
    // Only the span type is set here. The child gets no collection of its own, so RunChildDialog
    // has to supply it from the editor.
    TFormVeskMaterialListOrderEditor child;
    child.spanMaterialType = smt_Steel;
    // Registered before the child runs, because RunChildDialog blocks until the child is closed
    // and the click has to come from inside that modal loop.
    WhenModal([ok](QWidget* w) {
      auto* d = qobject_cast<TFormVeskMaterialListOrderEditor*>(w);
      ASSERT_TRUE(d);
      // In these tests 0 sorts by name ascending and 1 descending; the library's own sort also
      // takes 2, the user order.
      d->SortMaterials(1);
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    return editor.RunChildDialog(child);
  }
  // Adds a tail that a save would not write. If the bytes are the same later, the file was not
  // written in between.
  void StampFile() {
    QFile f(SteelFile());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<!-- untouched -->");
  }
};

TEST_F(ListOrderTest, UpDownAndOkWriteSortNumbersOneToN) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder);
  VeskLibraryOfFamily steel(holder, smt_Steel);
  const QStringList opened = NamesOf(steel);
  // With exactly three rows the two moves overlap: A B C becomes B A C and then B C A. The
  // expected list is therefore built with its swaps in the same order as the moves.
  ASSERT_GE(opened.size(), 3);
  // Grid rows count from 0, so this is the second material, which moves to the top.
  d->StringGrid->SelectCell(1, 1);
  d->MoveUp();
  EXPECT_FALSE(d->btnUp->isEnabled()) << "the first row cannot move up";
  EXPECT_EQ(NamesOf(steel), opened) << "moves change only the rows shown";
  d->StringGrid->SelectCell(opened.size() - 1, 1);
  EXPECT_FALSE(d->btnDown->isEnabled()) << "the last row cannot move down";
  d->StringGrid->SelectCell(opened.size() - 2, 1);
  d->MoveDown();
  d->btnOK->click();
  ASSERT_EQ(d->result(), QDialog::Accepted);
  QStringList expected = opened;
  expected.swapItemsAt(0, 1);
  expected.swapItemsAt(opened.size() - 2, opened.size() - 1);
  // Saving lists the library by the settings' order; the user order is in
  // the sort numbers.
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(steel.GetMaterialByName(expected[i])->sortNumber(), i + 1);
  // Sorting by 2 lists the library by its sort numbers, which shows that the numbers alone are
  // enough to bring the user order back.
  steel.SortMaterials(2);
  EXPECT_EQ(NamesOf(steel), expected);
}

TEST_F(ListOrderTest, NamesSortWithTheirNumbersByValueAndCancelPutsTheOrderBack) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskLibraryOfFamily steel(holder, smt_Steel);
  // Compared as plain text, B10 would come before B9 because '1' is less than '9'. By value 9
  // comes before 10.
  steel.CreateAndAddMaterial()->setName(QStringLiteral("B10"));
  steel.CreateAndAddMaterial()->setName(QStringLiteral("B9"));
  // Taken after the two materials were added, since Cancel goes back to the order at opening and
  // not to the library as loaded.
  const QStringList before = NamesOf(steel);
  auto d = Open(holder);
  d->SortMaterials(0);
  // A sort shows in the library at once, unlike a move up or down, which changes only the rows
  // until OK.
  const QStringList sorted = NamesOf(steel);
  EXPECT_LT(sorted.indexOf(QStringLiteral("B9")), sorted.indexOf(QStringLiteral("B10")));
  d->btnCancel->click();
  EXPECT_EQ(NamesOf(steel), before);
  // Sorted, then OK: the name order is the user order.
  auto again = Open(holder);
  again->SortMaterials(1);
  // Read before OK, because saving lists the library by the settings' order again and the sorted
  // order would then be seen only in the sort numbers.
  const QStringList descending = NamesOf(steel);
  again->btnOK->click();
  EXPECT_LT(descending.indexOf(QStringLiteral("B10")), descending.indexOf(QStringLiteral("B9")));
  for (int i = 0; i < descending.size(); ++i) EXPECT_EQ(steel.GetMaterialByName(descending[i])->sortNumber(), i + 1);
}

TEST_F(ListOrderTest, OpenedFromAMaterialEditorItsOkWritesNoFileAndTheEditorsOkWritesIt) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  StampFile();
  // Read after the stamp, so both comparisons below are against the stamped file.
  const QByteArray stamped = FileBytes(SteelFile());
  std::unique_ptr<TestMaterialEditor> opener = OpenEditor(holder);
  TestMaterialEditor& editor = *opener;
  EXPECT_EQ(RunSortingChild(editor, true), QDialog::Accepted);
  EXPECT_EQ(FileBytes(SteelFile()), stamped) << "the child saves nothing";
  EXPECT_TRUE(holder->steelCollection()->justModified()) << "the child's change stays flagged for the editor";
  // The editor changed nothing itself. It writes because the child's change is still flagged, so
  // clearing that flag when the child closes would lose the new order.
  editor.btnOK->click();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_NE(FileBytes(SteelFile()), stamped);
}

TEST_F(ListOrderTest, AChildClosedWithoutOkLeavesTheFlagAsItWasAndTheOpenerTakesItsItemsAgain) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  std::unique_ptr<TestMaterialEditor> opener = OpenEditor(holder);
  TestMaterialEditor& editor = *opener;
  const QStringList before = NamesOf(VeskLibraryOfFamily(holder, smt_Steel));
  // The child sorts and is then cancelled, so the order must come back without the undone sort
  // leaving the library flagged as modified.
  EXPECT_EQ(RunSortingChild(editor, false), QDialog::Rejected);
  EXPECT_FALSE(holder->steelCollection()->justModified());
  // Exactly one call: the child's Cancel put the materials back, and the opener has to fetch the
  // items it was holding again.
  EXPECT_EQ(editor.retaken, 1);
  EXPECT_EQ(NamesOf(VeskLibraryOfFamily(holder, smt_Steel)), before);
  editor.btnCancel->click();
}

TEST_F(ListOrderTest, OneMaterialOrNoneOffersNothing) {
  // The libraries without a job, to match the null model given to InitialiseData below.
  VeskMaterialCollectionClass* holder = LoneLibraries();
  VeskLibraryOfFamily concrete(holder, smt_Concrete);
  ASSERT_EQ(concrete.numberOfMaterials(), 0) << "the default concrete library is empty";
  // The fixture's Open is tied to steel, so the concrete dialog is set up here, with the same
  // fields set before InitialiseData.
  auto open = [&] {
    auto d = std::make_unique<TFormVeskMaterialListOrderEditor>();
    d->materialCollection = holder;
    d->spanMaterialType = smt_Concrete;
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  };
  auto none = open();
  // An empty library shows one placeholder row instead of no rows, and that row must not enable a
  // button.
  EXPECT_TRUE(none->StringGrid->IsPlaceholderRow(0));
  for (QPushButton* b : {none->btnUp, none->btnDown, none->btnSortAsc, none->btnSortDes, none->btnSortUser})
    EXPECT_FALSE(b->isEnabled());
  none->btnCancel->click();
  // Added after the first dialog is closed; the second one is opened on a library of one.
  concrete.CreateAndAddMaterial()->setName(QStringLiteral("Only"));
  auto one = open();
  // The single row is a real material now, but there is still nothing to move it past or sort it
  // against.
  EXPECT_FALSE(one->StringGrid->IsPlaceholderRow(0));
  for (QPushButton* b : {one->btnUp, one->btnDown, one->btnSortAsc, one->btnSortDes, one->btnSortUser})
    EXPECT_FALSE(b->isEnabled());
  one->btnCancel->click();
}

}  // namespace
