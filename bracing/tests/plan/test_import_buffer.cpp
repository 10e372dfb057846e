// The plan's CAD import buffer on the drawings users have: a site plan in
// grid coordinates kilometres from its origin keeps its millimetres until it
// is moved (singles there land on 512 mm), only what a plan cannot hold is
// refused, naming its line, and ends join by their whole millimetres however
// many segments there are.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanFixture.h"
#include "VeskBracingImportData.h"
#include "VeskDraftBlocking.h"
#include "VeskCoordinateSystem.h"
#include "VeskExceptions.h"

using namespace bracing_test;

namespace {

TEST(BracingImportBufferFar, ASitePlanFarFromItsOriginKeepsItsMillimetresUntilMoved) {
  PlanFixture f;
  // A 10 m by 5 m corner 6,000 km from the grid's origin.
  f.model.UpdateImportData({QStringLiteral("6000000000 6000000000 6000010000 6000000000"),
                            QStringLiteral("6000010000 6000000000 6000010000 6000005000")});
  VeskBracingImportDataClass* buffer = f.model.importData();
  ASSERT_EQ(buffer->numberOfSpans(), 2);
  ASSERT_EQ(buffer->numberOfNodes(), 3);
  EXPECT_EQ(buffer->GetNode(2)->exact(), (TPoint3Dd{6000010000, 6000000000, 0}));
  // A snapshot keeps them.
  auto copy = f.model.Duplicate(nullptr);
  auto* copied = dynamic_cast<VeskBracingModelClass*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->importData()->GetNode(3)->exact(), (TPoint3Dd{6000010000, 6000005000, 0}));

  // Moved to the plan's origin, the corner is 10,000 by 5,000 mm exactly; as
  // singles it would be 10,240 (6,000,010,000 lies 240 mm below a multiple of 512).
  buffer->setCurrentNode(buffer->GetNode(1));
  buffer->TranslateToPoint({0, 0, 0});
  EXPECT_EQ(buffer->GetNode(2)->point(), (TPoint3D{10000, 0, 0}));
  EXPECT_EQ(buffer->GetNode(3)->point(), (TPoint3D{10000, 5000, 0}));
  buffer->setElementType(det_ConstructionSpan);
  VeskCoordinateSystemClass plane(nullptr);
  f.model.UpdateFloorFromImportData(plane, nullptr, nullptr);
  ASSERT_EQ(f.model.numberOfConstructionSpans(), 2);
  const VeskConstructionSpanClass* first = f.model.GetConstructionSpan(1);
  const TPoint3D a = first->INode()->point(), b = first->JNode()->point();
  EXPECT_EQ(std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z), 10000);
}

TEST(BracingImportBufferFar, OnlyWhatAPlanCannotHoldIsRefusedNamingItsLine) {
  const struct {
    const char* line;
    const char* refusal;  // none: taken
  } rows[] = {
      {"2147483648 0 2147493648 0", nullptr},  // past a 32-bit whole number, 10 m long
      {"0 0 2147483647 0", nullptr},           // the longest span a plan holds
      {"0 0 3000000000 0", "the span is 3000000000 mm long, longer than the 2147483647 mm a plan holds"},
      {"0 0 12.5 300", "\"12.5\" is not a whole number"},
      {"nan 0 0 0", "\"nan\" is not a whole number"},
      {"1e20 0 1e20 1000", "\"1e20\" lies beyond the 9007199254740992 mm the import holds"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    PlanFixture f;
    f.model.UpdateImportData({QStringLiteral("0 0 1000 0")});
    try {
      f.model.UpdateImportData({QStringLiteral("title"), QString::fromLatin1(row.line)});
      EXPECT_EQ(row.refusal, nullptr) << "taken";
      EXPECT_EQ(f.model.importData()->numberOfSpans(), 1);
      EXPECT_EQ(f.model.importData()->GetNode(2)->exact().X, QString::fromLatin1(row.line).split(u' ')[2].toDouble());
    } catch (const EConvertError& e) {
      ASSERT_NE(row.refusal, nullptr) << e.message().toStdString();
      EXPECT_TRUE(e.message().startsWith(QStringLiteral("Line 2 (\"%1\"): ").arg(QLatin1String(row.line))))
          << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromLatin1(row.refusal))) << e.message().toStdString();
      // The buffer as it was.
      EXPECT_EQ(f.model.importData()->numberOfSpans(), 1);
      EXPECT_EQ(f.model.importData()->GetNode(2)->exact().X, 1000);
    }
  }
}

TEST(BracingImportBufferFar, EndsJoinByTheirWholeMillimetresHoweverManySegments) {
  // A zigzag of 20,000 segments, as one polyline of a long drawing gives.
  QStringList zigzag;
  for (int i = 0; i < 20000; ++i)
    zigzag << QStringLiteral("%1 %2 %3 %4").arg(100 * i).arg(i % 2 * 1000).arg(100 * (i + 1)).arg((i + 1) % 2 * 1000);
  VeskBracingImportDataClass buffer(nullptr);
  buffer.UpdateData(zigzag);
  ASSERT_EQ(buffer.numberOfSpans(), 20000);
  EXPECT_EQ(buffer.numberOfNodes(), 20001);
  for (int i = 1; i < 20000; i += 997) EXPECT_EQ(buffer.GetSpan(i)->JNode(), buffer.GetSpan(i + 1)->INode()) << i;
  // Back along the first two segments: no new node.
  buffer.UpdateData({QStringLiteral("200 0 100 1000"), QStringLiteral("100 1000 0 0")});
  EXPECT_EQ(buffer.numberOfNodes(), 20001);

  // Nodes turned off whole millimetres still share with ends at most half
  // a millimetre from them, in whichever cell: (1000, 0) turned 30 degrees
  // is (866.025, 500).
  VeskBracingImportDataClass turned(nullptr);
  turned.UpdateData({QStringLiteral("0 0 1000 0")});
  turned.setCurrentNode(turned.GetNode(1));
  turned.RotateAroundNode(30);
  turned.UpdateData({QStringLiteral("866 500 0 2000"), QStringLiteral("867 500 5 5")});
  EXPECT_EQ(turned.GetSpan(2)->INode(), turned.GetNode(2));
  EXPECT_EQ(turned.numberOfNodes(), 5);  // 867 is 0.975 away: a node of its own
  EXPECT_EQ(turned.GetSpan(2)->INode(), turned.FindNode({866, 500, 0}, 1e-6));
}

}  // namespace
