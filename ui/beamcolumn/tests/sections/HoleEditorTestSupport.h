#pragma once
// The hole dialogs' tests: mark B1 of one 4000 mm span of 130 x 400
// glulam on the window test job, the window's stack and the messages
// emptied; grid cells typed and picked as a user does.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "Dimension.h"
#include "MemberSpanTimberData.h"
#include "SpanEndsTestSupport.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskCompMemberHole.h"
#include "VeskDimensionsCollection.h"
#include "VeskTimberMaterialCollection.h"

namespace hole_editor_test {

using namespace span_ends_test;

// Cells typed, picked and clicked as a user does; F2 opens a cell's editor.
inline QWidget* OpenCell(TVeskCellGrid* grid, int row, int column) {
  grid->SelectCell(row, column);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F2);
  return grid->indexWidget(grid->model()->index(row, column));
}
inline void TypeCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(OpenCell(grid, row, column));
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
}
// Picks the drop-down item of that index.
inline void PickCell(TVeskCellGrid* grid, int row, int column, int index) {
  auto* combo = qobject_cast<QComboBox*>(OpenCell(grid, row, column));
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(index);
  QTest::keyClick(combo, Qt::Key_Return);
  QCoreApplication::processEvents();
}
inline void ClickCell(TVeskCellGrid* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
  QCoreApplication::processEvents();
}

class HoleFixture : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    MakeB1(QStringLiteral("4000"), smt_Timber);
    VeskTimberMaterialCollectionClass* timbers = Libraries().timberCollection();
    for (int i = 1; i <= timbers->numberOfMaterials(); ++i)
      if (timbers->GetMaterial(i)->name() == QStringLiteral("Glulam")) glulam = timbers->GetMaterial(i);
    ASSERT_TRUE(glulam);
    VeskDimensionsCollectionClass* dims = glulam->dimensionsCollection();
    if (glulam->GetClosestDepth(400.0)->size() != 400) dims->CreateAndAddDepth()->setSize(400);
    if (glulam->GetClosestWidth(130.0)->size() != 130) dims->CreateAndAddWidth()->setSize(130);
    MemberSpanTimberDataClass* t = span->materialData()->timberData();
    t->setMaterial(glulam);
    t->setMaterialDepth(glulam->GetClosestDepth(400.0));
    t->setMaterialWidth(glulam->GetClosestWidth(130.0));
    ASSERT_EQ(t->materialDepth()->size(), 400);
    ASSERT_EQ(t->materialWidth()->size(), 130);
    Settled();
  }
  TimberMaterialClass* glulam = nullptr;
};

}  // namespace hole_editor_test
