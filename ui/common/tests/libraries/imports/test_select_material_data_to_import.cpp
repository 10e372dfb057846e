// The selection of a source material's items for the material import: the
// panel of the material's class, the row colours by mark, match and
// preference, the 1e-6 mm match of depths, the in-grade filter, and the
// select buttons acting on the source's own marks.
#include <gtest/gtest.h>

#include "Dimension.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskSelectMaterialDataToImport.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace select_material_data_tests {

QColor RowColour(QTableWidget* grid, int row) { return grid->item(row, 1)->background().color(); }

class SelectMaterialDataTest : public ::testing::Test {
 protected:
  void SetUp() override { WidgetTestApp(); }
  std::unique_ptr<TFormVeskSelectMaterialDataToImport> Open(VeskMaterialClass* destination, VeskMaterialClass* source) {
    auto dialog = std::make_unique<TFormVeskSelectMaterialDataToImport>();
    dialog->destMaterial = destination;
    dialog->destName = QStringLiteral("New one");
    dialog->sourMaterial = source;
    dialog->InitialiseData(nullptr, nullptr, &settings);
    return dialog;
  }
  static void AddSize(SteelMaterialClass& m, const char* name, bool preferred) {
    SteelMaterialSizeClass* size = m.CreateAndAddSize();
    size->setName(QLatin1String(name));
    size->setPreference(preferred);
    size->setImport(true);
  }
  VeskSystemDataClass settings{nullptr};
};

TEST_F(SelectMaterialDataTest, SteelSizesAreColouredByMarkMatchAndPreference) {
  SteelMaterialClass destination(nullptr), source(nullptr);
  destination.setName(QStringLiteral("ub 1"));
  source.setName(QStringLiteral("UB 1"));
  AddSize(destination, "310UB40", true);
  AddSize(destination, "250UB31", false);
  AddSize(source, "310ub40", true);   // there, preferred: window colour
  AddSize(source, "250UB31", false);  // there, not preferred
  AddSize(source, "410UB54", true);   // new: yellow
  auto dialog = Open(&destination, &source);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select material data to import - from (UB 1) to (ub 1)"));
  ASSERT_EQ(dialog->numberOfPages(), 1);
  QTableWidget* grid = dialog->SourceGrid(0);
  const QColor window = dialog->palette().color(QPalette::Base);
  const QColor nonPreferred = TColorToQColor(settings.systemData.NonPreferredSizeColor);
  EXPECT_EQ(RowColour(grid, 0), window);
  EXPECT_EQ(RowColour(grid, 1), nonPreferred);
  EXPECT_EQ(RowColour(grid, 2), QColor(Qt::yellow));
  EXPECT_EQ(RowColour(dialog->DestinationGrid(0), 1), nonPreferred);
  // Unticked: the read-only colour, and the mark is the size's own.
  grid->item(2, 3)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(source.GetSize(3)->import());
  EXPECT_EQ(RowColour(grid, 2), dialog->palette().color(QPalette::Button));
  // Unselect all clears every size's mark.
  dialog->SetAllImport(0, false);
  for (int i = 1; i <= source.numberOfSizes(); ++i) EXPECT_FALSE(source.GetSize(i)->import());
  // A new material: empty destination, every marked row yellow.
  dialog->SetAllImport(0, true);
  auto fresh = Open(nullptr, &source);
  EXPECT_EQ(fresh->windowTitle(), QStringLiteral("Select material data to import - from (UB 1) to (New one)"));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(RowColour(fresh->SourceGrid(0), r), QColor(Qt::yellow));
}

TEST_F(SelectMaterialDataTest, TimberListsItsInGradeKindAndMatchesDepthsWithinAMillionth) {
  TimberMaterialClass destination(nullptr), source(nullptr);
  for (TimberMaterialClass* m : {&destination, &source}) {
    m->setTypeOfTimber(RT);
    m->setUseInGrade(false);
  }
  DepthDimensionClass* d90 = destination.dimensionsCollection()->CreateAndAddDepth();
  d90->setSize(90.0000001);
  d90->setPreference(true);
  for (double size : {90.0, 90.01}) {
    DepthDimensionClass* d = source.dimensionsCollection()->CreateAndAddDepth();
    d->setSize(size);
    d->setPreference(true);
    d->setImport(true);
  }
  TimberGradeClass* plain = source.CreateAndAddGrade();
  plain->setName(QStringLiteral("F7"));
  plain->setImport(true);
  TimberGradeClass* inGrade = source.CreateAndAddGrade();
  inGrade->setName(QStringLiteral("MGP10"));
  inGrade->setUseInGrade(true);
  inGrade->setImport(true);
  auto dialog = Open(&destination, &source);
  ASSERT_EQ(dialog->numberOfPages(), 3);
  // Round timber names its sizes by diameter.
  EXPECT_EQ(dialog->pcSour->tabText(1), QStringLiteral("Max diameter"));
  EXPECT_EQ(dialog->pcSour->tabText(2), QStringLiteral("Min diameter"));
  // Only the grades of the source's in-grade kind are listed.
  ASSERT_EQ(dialog->SourceGrid(0)->rowCount(), 1);
  EXPECT_EQ(dialog->SourceGrid(0)->item(0, 1)->text(), QStringLiteral("F7"));
  EXPECT_EQ(RowColour(dialog->SourceGrid(0), 0), QColor(Qt::yellow));
  // 90 meets 90.0000001 (within 1e-6); 90.01 does not.
  QTableWidget* depths = dialog->SourceGrid(1);
  EXPECT_EQ(depths->item(0, 2)->text(), QStringLiteral("0.0"));
  EXPECT_EQ(RowColour(depths, 0), dialog->palette().color(QPalette::Base));
  EXPECT_EQ(RowColour(depths, 1), QColor(Qt::yellow));
  // Turning a page turns the other side too.
  dialog->pcSour->setCurrentIndex(2);
  EXPECT_EQ(dialog->pcDest->currentIndex(), 2);
  // Unselect all of the grades unmarks the unlisted in-grade grade too.
  dialog->SetAllImport(0, false);
  EXPECT_FALSE(inGrade->import());
}

}  // namespace select_material_data_tests
