// A rectangular end plate's width and weld.
#include <gtest/gtest.h>

#include "RafterEndPlateData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

using EndPlateChecksTest = ValidationTest;

TEST_F(EndPlateChecksTest, ARafterEndPlateAsWideAsTheRafterPassesAndOneNarrowerIsWidened) {
  // 310UB40.4: Br 165; an I-section's web weld does not widen the plate.
  ZoziRuvururJointClass* j = BoltedJ1();
  j->rafterEndPlateData()->setWidth(165);
  // 165 equals the rafter's Br, so the limit is inclusive, and 164 is the first whole millimetre
  // refused.
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  j->rafterEndPlateData()->setWidth(164);
  EXPECT_FALSE(Run(true));
  // The whole message list is compared, so 164 must raise this one refusal and nothing else.
  EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(
                                                        " - The Secondary end plate width is too small to accomodate "
                                                        "Secondary.\r\nThe Secondary end plate width should be more "
                                                        "than or equal to 165 mm.")});
  EXPECT_EQ(Codes(), (QList<int>{43, 59}));
  // The run before only reports and leaves the width at 164. This one writes the correction, the
  // smallest width that passes, and must return true.
  EXPECT_TRUE(Run(false, true));
  EXPECT_EQ(lines, QStringList{QStringLiteral("The Secondary end plate width has been changed to 165 mm.")});
}

TEST_F(EndPlateChecksTest, AWeldedPlateTakesNoThickerWeldThanItself) {
  // 12 mm fillets on a 10 mm plate go to 10; the 15.4 mm flange allows
  // floor(15.4 + 1) = 16.
  ZoziRuvururJointClass* j = BoltedJ1();
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->setWeldToColumn(true);
  p->setWeldSideToColumn(true);
  // The plate is thinner than the 16 mm the flange allows, so the smaller of 10 and 16 governs; a
  // 12 mm weld would pass on the flange alone.
  p->setThickness(10);
  Weld(p->weldData(), 12);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), j->name() + QStringLiteral(" - The Secondary end plate weld size is too big (compared to end plate "
                                                "thickness).\r\nIt should be less than or equal to 10 mm."));
  EXPECT_EQ(Codes(), (QList<int>{43, 59}));
  Run(false, true);
  // On an empty list value(0) gives an empty string, so a correction that was never written fails
  // the comparison instead of ending the test.
  EXPECT_EQ(lines.value(0), QStringLiteral("The Secondary end plate weld size has been changed to 10 mm."));
  EXPECT_EQ(p->weldData()->size(), 10);
}

}  // namespace
}  // namespace connection_test
