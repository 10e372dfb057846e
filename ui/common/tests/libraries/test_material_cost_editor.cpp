// The steel and concrete cost editors over the default libraries.
#include "LibraryDialogTestSupport.h"
#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "VeskMaterialCostEditor.h"

namespace {

// Supplies the libraries and their files. The dialogs are driven through their members and never
// run modally, so no test waits for input.
class MaterialCostEditorTest : public LibraryDialogTest {
 protected:
  template <class Dialog>
  std::unique_ptr<Dialog> Open(VeskMaterialCollectionClass* holder) {
    // The collection has to be in place before InitialiseData, which picks the material to show
    // from it.
    auto d = std::make_unique<Dialog>();
    d->materialCollection = holder;
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }
  // Hands the text to the grid as a finished cell edit, so it passes the editor's own checks. Rows
  // count from 0 here and sizes from 1, so row 0 is GetSize(1).
  static void Commit(TFormVeskMaterialCostEditor& d, int row, int column, const QString& text) {
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, column), text, -1);
  }
};

TEST_F(MaterialCostEditorTest, RatesAndUserValuesShowAtOnceAndCancelPutsThemBack) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto* m = holder->steelCollection()->GetMaterial(1);
  // Both the library in memory and its file are recorded before the dialog opens, because Cancel
  // has to leave each of them as it was.
  const QByteArray xml = XmlOf(holder->steelCollection());
  const QByteArray file = FileBytes(SteelFile());
  auto d = Open<TFormVeskSteelMaterialCostEditor>(holder);
  ASSERT_EQ(d->shownMaterial(), m);
  SteelMaterialSizeClass* size = m->GetSize(1);
  d->SetAllUser(false);
  EXPECT_FALSE(d->StringGrid->IsCellEditable(0, 3)) << "an unticked steel row takes no value";
  // Cost = rate x mass / 1000, energy = rate x mass.
  d->ebCostPerTonne->setText(QStringLiteral("2000"));
  // Setting the text does not apply the rate by itself; leaving the field does. LeaveRate(0)
  // stands for the cost and LeaveRate(1) for the energy.
  ASSERT_TRUE(d->LeaveRate(0));
  d->ebEmbodiedEnergy->setText(QStringLiteral("30"));
  ASSERT_TRUE(d->LeaveRate(1));
  EXPECT_EQ(d->StringGrid->CellText(0, 3), VeskMaterialCostEditing::Text(2000 * size->mass() / 1000));
  EXPECT_EQ(d->StringGrid->CellText(0, 4), VeskMaterialCostEditing::Text(30 * size->mass()));
  // A refused rate keeps the last good value in the material and puts it back in the field,
  // formatted with two decimals.
  d->ebCostPerTonne->setText(QStringLiteral("abc"));
  EXPECT_FALSE(d->LeaveRate(0));
  EXPECT_DOUBLE_EQ(m->costPerTonne(), 2000);
  EXPECT_EQ(d->ebCostPerTonne->text(), QStringLiteral("2000.00"));
  // The rows must be ticked first, since a steel cell takes no value while its row is unticked.
  d->SetAllUser(true);
  Commit(*d, 0, 3, QStringLiteral("120"));
  EXPECT_EQ(d->StringGrid->CellText(0, 3), QStringLiteral("120.00"));
  Commit(*d, 0, 3, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(size->userCost(), 120) << "steel refuses 0";
  // Ends any cell edit still open after the refused 0, so that Cancel starts from a settled grid.
  d->StringGrid->CancelEditing();
  d->btnCancel->click();
  // Rates, ticks and the user cost were all changed in the live library, so equal XML shows that
  // Cancel restored the whole of it.
  EXPECT_EQ(XmlOf(holder->steelCollection()), xml);
  EXPECT_EQ(FileBytes(SteelFile()), file);
}

TEST_F(MaterialCostEditorTest, OkWritesOnlyAChangedLibrary) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  {
    // The inner block closes the file before it is read again. The appended mark is not part of
    // the library in memory, so a save would lose it and unchanged bytes prove that nothing was
    // written.
    QFile f(SteelFile());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<!-- untouched -->");
  }
  const QByteArray stamped = FileBytes(SteelFile());
  auto unchanged = Open<TFormVeskSteelMaterialCostEditor>(holder);
  unchanged->btnOK->click();
  EXPECT_EQ(unchanged->result(), QDialog::Accepted);
  EXPECT_EQ(FileBytes(SteelFile()), stamped);
  auto changed = Open<TFormVeskSteelMaterialCostEditor>(holder);
  changed->ebCostPerTonne->setText(QStringLiteral("2500"));
  // The rate reaches the library here, before OK, which then finds a change and writes the file.
  ASSERT_TRUE(changed->LeaveRate(0));
  changed->btnOK->click();
  EXPECT_NE(FileBytes(SteelFile()), stamped);
}

TEST_F(MaterialCostEditorTest, ConcreteTakesAZeroUserCostOnATickedRowOnly) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  // The default concrete library is empty: one material with one size.
  ConcreteMaterialClass* m = holder->concreteCollection()->CreateAndAddMaterial();
  m->setName(QStringLiteral("Precast"));
  m->CreateAndAddSize()->setName(QStringLiteral("400x400"));
  auto d = Open<TFormVeskConcreteMaterialCostEditor>(holder);
  ASSERT_TRUE(d->shownMaterial());
  d->SetAllUser(true);
  // Zero is stored and shown as 0.00, where the steel editor refuses it.
  Commit(*d, 0, 3, QStringLiteral("0"));
  EXPECT_EQ(d->StringGrid->CellText(0, 3), QStringLiteral("0.00"));
  d->SetAllUser(false);
  EXPECT_FALSE(d->StringGrid->IsCellEditable(0, 3));
  d->btnCancel->click();
}

}  // namespace
