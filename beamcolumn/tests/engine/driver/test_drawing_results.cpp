// Tidying check points after use and widening the envelope.
#include "DrawingResults.h"
#include "DriverTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

using namespace driver_test;

TEST_F(DriverTest, SpecialPointsGoBackAndTheirNeighboursGo) {
  Build({0, 6000});
  // The points just beside 3000 stand a thousandth of a millimetre to either side of it, and the
  // loop adds them in rising order, so the 1-based indices 2, 3 and 4 are that cluster.
  for (double x : {1000.0, 2999.999, 3000.0, 3000.001, 5000.0}) {
    VeskCompBasicCheckPointClass* p = X().CreateAndAddCheckPoint(true);
    // DistanceOrg keeps the starting position, which is what a special point returns to once its
    // Distance has been changed.
    p->pointData.Distance = p->pointData.DistanceOrg = x;
    p->pointData.SpanIndex = 1;
  }
  VeskCompBasicCheckPointClass* special = X().GetCheckPointD(3);
  special->pointData.IsSpecial = true;
  special->pointData.Distance = 3000.5;  // moved while calculating
  X().GetCheckPointD(2)->pointData.ToDelete = true;
  X().GetCheckPointD(4)->pointData.ToDelete = true;
  // No system settings are passed, so restoring and deleting must work without them.
  TidyCheckPoints(*member, nullptr, true);
  ASSERT_EQ(X().numberOfCheckPointsD(), 3);
  // With both neighbours gone the special point moves from index 3 to 2, and reads 3000 again
  // instead of 3000.5.
  EXPECT_DOUBLE_EQ(X().GetCheckPointD(2)->distance(), 3000);
  EXPECT_DOUBLE_EQ(X().GetCheckPointD(3)->distance(), 5000);
}

TEST_F(DriverTest, TheEnvelopeWidensOnlyWhenShown) {
  Build({0, 6000});
  VeskSystemDataClass settings(nullptr);
  member->compData.UpdateResultEnvelope = true;
  VeskCompBasicCheckPointClass* p = X().CreateAndAddCheckPoint(true);
  p->pointData.Distance = p->pointData.DistanceCal = 3000;
  p->pointData.SpanIndex = 1;
  ASSERT_TRUE(settings.compSystemData());
  // Both display choices are off, so the member's own UpdateResultEnvelope must not be enough to
  // add envelope points.
  settings.compSystemData()->compData.ShowResultsEnvelope = false;
  settings.compSystemData()->compData.ShowDetailedEnvelope = false;
  TidyCheckPoints(*member, &settings, true);
  EXPECT_EQ(X().numberOfEnvelopCheckPoints(), 0);
  settings.compSystemData()->compData.ShowResultsEnvelope = true;
  TidyCheckPoints(*member, &settings, true);
  EXPECT_EQ(X().numberOfEnvelopCheckPoints(), 1);
}

TEST_F(DriverTest, RebuildingDrawingResultsSolvesOnlyAxesWithCheckPoints) {
  Build({0, 6000});
  Point(3000);
  int solved = 0;
  // Starts on the other axis, so the later comparison with lat_XAxis holds only if the callback
  // set it.
  LoadAxisTypeSet solvedAxis = lat_YAxis;
  UpdateCompResultEnvelope(
      *member, nullptr,
      [&](VeskCompMemberClass& m, LoadAxisTypeSet axis) {
        ++solved;
        solvedAxis = axis;
        VeskCompBasicCheckPointClass* d = (axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY())
                                              ->CreateAndAddCheckPoint(true);
        d->pointData.Distance = 3000;
        d->pointData.SpanIndex = 1;
      },
      nullptr);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(solvedAxis, lat_XAxis);
  EXPECT_EQ(X().numberOfCheckPointsD(), 1);
  EXPECT_EQ(member->calculationDataY()->numberOfCheckPointsD(), 0);
  EXPECT_EQ(member->currentAxis(), lat_XAxis);
}
