// A first slab on a fresh database: the first start of a new HOME made the
// database; a slab given 200 mm in the slab window designs on the decking
// tables the program carries (their row 200), nothing typed into a library.
#include <QLineEdit>
#include <QTest>

#include "DeckingSectionTables.h"
#include "FreshDatabaseTestSupport.h"
#include "SlabWindowTestSupport.h"
#include "ZudoVevezoEntries.h"

namespace {

class FreshDatabaseSlabTest : public fresh_database_test::OnFreshDatabase<slab_window_test::SlabWindowFixture> {
 protected:
  void SetUp() override {
    OnFreshDatabase::SetUp();
    // The shipped tables, not the fixture's fictional ones.
    InstallDeckingTables(nullptr);
  }
};

TEST_F(FreshDatabaseSlabTest, A200MmSlabTypedInTheWindowDesignsOnTheShippedRow) {
  ASSERT_EQ(Settings()->dataBaseSystemPath(), freshDataBase);
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setThickness(100);  // the new slab's default
  TFrameZudoVevezoInputEditor& e = *Window().slabEditor();
  auto* thickness = qobject_cast<QLineEdit*>(e.EntryControl(*DidudiEntryOf(uret_DidudiThickness)));
  ASSERT_TRUE(thickness);
  thickness->setFocus();
  QCoreApplication::processEvents();
  thickness->selectAll();
  QTest::keyClicks(thickness, QStringLiteral("200"));
  QTest::keyClick(thickness, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(s1->thickness(), 200);
  // Designed on entry: the shipped row 200 of the 0.75 mm tray at f'c 25,
  // phi Muo 92.8 kNm/m, lb 150.4 mm, Mcr 21.7 kNm/m, Ig 708.1e6 mm4/m.
  EXPECT_NE(s1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(s1->calculationStatus() == cst_CalculationPass || s1->calculationStatus() == cst_CalculationFailed);
  ASSERT_TRUE(s1->calculationData()->GetData(1));
  EXPECT_DOUBLE_EQ(s1->calculationData()->GetData(1)->recordData.MomPos, 92.8);
  EXPECT_DOUBLE_EQ(s1->calculationData()->GetData(1)->recordData.Lb, 150.4);
  EXPECT_DOUBLE_EQ(s1->calculationData()->calculationData.McrPos, 21.7);
  EXPECT_DOUBLE_EQ(s1->calculationData()->calculationData.IgPos, 708.1);
  // The default slab (3000 single span, 1 kPa dead, 5 kPa live) at 200 mm
  // passes (hand values in the slab design's tests).
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  SaveReviewShot(&Window(), "slab_fresh_database_200");
}

}  // namespace
