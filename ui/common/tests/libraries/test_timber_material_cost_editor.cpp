// The timber cost editor over the default timber library: a grade's sizes
// under its rates, user values of 0 taken, and Cancel putting all back.
#include "LibraryDialogTestSupport.h"
#include "TimberGrade.h"
#include "ManufacturedCode.h"
#include "TimberMaterial.h"
#include "TimberSize.h"
#include "VeskCellGrid.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTimberMaterialCostEditor.h"

namespace {

// The tests choose what the grid lists with ShowMaterial and ShowGrade, enter rates through
// LeaveRate and cells through Commit. FindSawn90x45 looks for a suitable size, so no position in
// the default library is fixed here.
class TimberCostEditorTest : public LibraryDialogTest {
 protected:
  std::unique_ptr<TFormVeskTimberMaterialCostEditor> Open(VeskMaterialCollectionClass* holder) {
    auto d = std::make_unique<TFormVeskTimberMaterialCostEditor>();
    d->materialCollection = holder;
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }
  static void Commit(TFormVeskMaterialCostEditor& d, int row, int column, const QString& text) {
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, column), text, -1);
  }
  // A sawn material's preferred grade holding a 90 x 45 size.
  static bool FindSawn90x45(VeskTimberMaterialCollectionClass& library, TimberMaterialClass*& m, TimberGradeClass*& g,
                            int& row) {
    // Stops at the first match. If there is none, m and g are left on the last ones looked at, so
    // the result has to be tested before they are used.
    for (int i = 1; i <= library.numberOfMaterials(); ++i) {
      m = library.GetMaterial(i);
      // A manufactured material is listed by codes rather than by the sizes of a grade, so it
      // cannot give a row here.
      if (m->manufactured()) continue;
      for (int k = 1; k <= m->numberOfGrades(); ++k) {
        g = m->GetGrade(k);
        // The grade must have the same use as its material and be a preferred one. Other grades
        // are passed over even if they hold the size.
        if (g->useInGrade() != m->useInGrade() || !g->preference()) continue;
        for (int s = 1; s <= g->numberOfTimberSizes(); ++s)
          if (g->GetTimberSize(s)->depth() == 90 && g->GetTimberSize(s)->width() == 45) {
            // Sizes count from 1 and grid rows from 0.
            row = s - 1;
            return true;
          }
      }
    }
    return false;
  }
};

}  // namespace

TEST_F(TimberCostEditorTest, AGradesSizeCostsItsSectionTimesTheGradesRateAndUserValuesMayBe0) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskTimberMaterialCollectionClass* library = holder->timberCollection();
  ASSERT_TRUE(library);
  TimberMaterialClass* m = nullptr;
  TimberGradeClass* g = nullptr;
  int row = -1;
  ASSERT_TRUE(FindSawn90x45(*library, m, g, row));
  // Taken before the dialog opens, so it covers the rate, the user ticks and the user values that
  // the test changes.
  const QByteArray xml = XmlOf(library);
  auto d = Open(holder);
  // The material comes first, as the grade shown next is one of its own.
  d->ShowMaterial(m);
  d->ShowGrade(g);
  ASSERT_EQ(d->timberGrade(), g);
  EXPECT_FALSE(d->cbTimberGrade->isHidden());
  EXPECT_FALSE(d->gbSortSize->isHidden());
  EXPECT_EQ(d->StringGrid->CellText(row, 1), QStringLiteral("90 x 45"));
  // The box is filled and then left by its number: 0 is the cost rate, 1 the embodied energy.
  // LeaveRate returns false when it refuses the text.
  d->ebCostPerTonne->setText(QStringLiteral("1000"));
  ASSERT_TRUE(d->LeaveRate(0));
  EXPECT_DOUBLE_EQ(g->costPer(), 1000) << "the rate is the grade's";
  TimberSizeClass* size = g->GetTimberSize(row + 1);
  if (size->applyUserCost()) Commit(*d, row, 2, QString());  // untick
  // With user values off, column 3 shows the calculated cost, which is what the next check needs.
  d->SetAllUser(false);
  // 0.090 m x 0.045 m x 1000 $/m3 = 4.05 $/m.
  EXPECT_EQ(d->StringGrid->CellText(row, 3), QStringLiteral("4.05"));
  // A timber row takes user values unticked too; 0 is a value, "abc" is not.
  EXPECT_TRUE(d->StringGrid->IsCellEditable(row, 3));
  d->SetAllUser(true);
  // A zero must be stored as a user value and shown as 0.00. It must not be read as "not given",
  // which would bring the calculated 4.05 back.
  Commit(*d, row, 3, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(size->userCost(), 0);
  EXPECT_EQ(d->StringGrid->CellText(row, 3), QStringLiteral("0.00"));
  Commit(*d, row, 3, QStringLiteral("abc"));
  EXPECT_DOUBLE_EQ(size->userCost(), 0) << "the stored value stays";
  // Drops the edit of the refused text, so that it is not still open when the rates are tried
  // next.
  d->StringGrid->CancelEditing();
  d->ebEmbodiedEnergy->setText(QStringLiteral("-1"));
  EXPECT_FALSE(d->LeaveRate(1)) << "a rate is 0 or more";
  d->show();
  SaveReviewShot(d.get(), "timber_cost_editor");
  d->btnCancel->click();
  // Comparing the XML of the whole library also catches a change left behind on another size by
  // SetAllUser.
  EXPECT_EQ(XmlOf(library), xml) << "Cancel restores every rate and user value";
}

TEST_F(TimberCostEditorTest, AManufacturedMaterialListsItsCodesUnderItsOwnRates) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskTimberMaterialCollectionClass* library = holder->timberCollection();
  // An I-beam range with two codes beside the sawn materials.
  TimberMaterialClass* made = library->CreateAndAddMaterial();
  made->setName(QStringLiteral("User I-beams"));
  // This type is what makes the material a manufactured one, and the editor's layout below depends
  // on it.
  made->setTypeOfTimber(MIB);
  ASSERT_TRUE(made->manufactured());
  made->CreateAndAddIBeamCode()->setName(QStringLiteral("IB240"));
  made->CreateAndAddIBeamCode()->setName(QStringLiteral("IB300"));
  auto d = Open(holder);
  d->ShowMaterial(made);
  // The rows are codes and not the sizes of a grade, so choosing a grade and sorting by size have
  // no use here.
  EXPECT_TRUE(d->cbTimberGrade->isHidden());
  EXPECT_TRUE(d->gbSortSize->isHidden());
  EXPECT_EQ(d->StringGrid->DataRowCount(), 2);
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("IB240"));
  EXPECT_EQ(d->StringGrid->CellText(1, 1), QStringLiteral("IB300"));
  d->ebCostPerTonne->setText(QStringLiteral("800"));
  ASSERT_TRUE(d->LeaveRate(0));
  // The same box and the same LeaveRate(0) as for sawn timber, but the rate is stored in the
  // material, where a sawn one goes to the grade's costPer.
  EXPECT_DOUBLE_EQ(made->costPerTonne(), 800);
  d->btnCancel->click();
}

TEST_F(TimberCostEditorTest, OkWithNoChangeWritesNothing) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  const QString file = folder + VeskTimberMaterialCollectionClass::FileName(mct_Australia);
  // Read after the libraries are loaded, so anything that loading does to the file is already in
  // it.
  const QByteArray before = FileBytes(file);
  auto d = Open(holder);
  d->btnOK->click();
  EXPECT_EQ(FileBytes(file), before);
}
