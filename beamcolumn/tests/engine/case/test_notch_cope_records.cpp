// Where a notch's and a cope's records stand along the member, and the
// section and factors a record takes from its notch and span.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CalcNotchData.h"
#include "CopeCalcData.h"
#include "FaciaFactor.h"
#include "NotchCalcData.h"
#include "SpanMaterialData.h"

namespace {

std::vector<double> PlaceLocations(const QList<NotchRecordPlace>& places) {
  std::vector<double> out;
  for (const NotchRecordPlace& p : places) out.push_back(p.location);
  return out;
}

NotchRecordSource NotchOf(NotchTypeSet type, double depth, double length, double location, int segments) {
  NotchRecordSource n;
  n.type = type;
  n.depth = depth;
  n.length = length;
  n.location = location;
  n.segments = segments;
  return n;
}

TEST(NotchRecordPlaces, EachKindOfNotch) {
  // Rectangle 200 long, 4 segments at 1000: 1000 - 100 = 900, then
  // 900 + 200 / 4 x f = 950, 1000, 1050, and 1000 + 100 = 1100.
  EXPECT_EQ(PlaceLocations(NotchRecordPlaces(NotchOf(nt_Rectangle, 30, 200, 1000, 4))),
            (std::vector<double>{900, 950, 1000, 1050, 1100}));
  // Taper 300 long with an inside of 100 in 2 segments at 1000: 950, 1000,
  // 1050, each with a sloping length (300 - 100) / 2 = 100.
  NotchRecordSource taper = NotchOf(nt_Taper, 30, 300, 1000, 2);
  taper.inside = 100;
  const QList<NotchRecordPlace> t = NotchRecordPlaces(taper);
  EXPECT_EQ(PlaceLocations(t), (std::vector<double>{950, 1000, 1050}));
  for (const NotchRecordPlace& p : t) EXPECT_DOUBLE_EQ(p.length, 100);
  // Three segments of 200 land on whole millimetres: 900, 967, 1033, 1100.
  EXPECT_EQ(PlaceLocations(NotchRecordPlaces(NotchOf(nt_Rectangle, 30, 200, 1000, 3))),
            (std::vector<double>{900, 967, 1033, 1100}));
  EXPECT_EQ(PlaceLocations(NotchRecordPlaces(NotchOf(nt_Circle, 30, 0, 1200, 2))), (std::vector<double>{1200}));
  // A birdsmouth seat of base 80 at 1000: before its centre on a rising
  // member cut from below, after it when cut from the top.
  NotchRecordSource bird = NotchOf(nt_Birdsmouth, 40, 0, 1000, 1);
  bird.base = 80;
  bird.pitch = 20;
  EXPECT_EQ(PlaceLocations(NotchRecordPlaces(bird)), (std::vector<double>{960}));
  bird.applyOnTop = true;
  EXPECT_EQ(PlaceLocations(NotchRecordPlaces(bird)), (std::vector<double>{1040}));
  // Nothing without a cut, a length, or a pitch for a birdsmouth.
  EXPECT_TRUE(NotchRecordPlaces(NotchOf(nt_Rectangle, 0, 200, 1000, 4)).isEmpty());
  EXPECT_TRUE(NotchRecordPlaces(NotchOf(nt_Taper, 30, 0, 1000, 2)).isEmpty());
  bird.pitch = 0;
  EXPECT_TRUE(NotchRecordPlaces(bird).isEmpty());
}

TEST(NotchRecordFill, BirdsmouthFactorsOnTheMainAxis) {
  SpanMaterialDataClass span(nullptr);
  span.basicData.Depth = 190;
  span.basicData.Width = 45;
  NotchRecordSource n = NotchOf(nt_Birdsmouth, 50, 0, 1000, 1);
  n.pitch = 22.5;
  n.spacing = 600;
  n.g45 = 0.8;
  n.label = QStringLiteral("B1");
  CalcNotchDataClass r(nullptr);
  FillNotchCalcData(r, span, n, lat_XAxis, 3000);
  const CalcNotchDataSaveDataType& d = r.notchData;
  EXPECT_NEAR(d.Length, 130.656296, 1e-6);        // 50 / sin 22.5 = 50 / 0.382683
  EXPECT_DOUBLE_EQ(d.Area, 6300);                // (190 - 50) x 45
  EXPECT_DOUBLE_EQ(d.Zxx, 147000);               // 140^2 / 6 x 45
  EXPECT_NEAR(d.k9, 1.192, 1e-12);               // 1.24 - 0.24 x 600 / 3000
  EXPECT_NEAR(d.g47, 0.905, 1e-12);              // 1 - 5.7 x 50 / 3000
  EXPECT_NEAR(d.g50, 3.1310354, 1e-6);           // 18 / 190^(1/3) = 18 / 5.74890
  EXPECT_DOUBLE_EQ(d.g45, 0.8);
  EXPECT_DOUBLE_EQ(d.g40, 1);
  EXPECT_DOUBLE_EQ(d.OHLength, 3000);
  EXPECT_EQ(r.notchLabel(), QStringLiteral("B1"));
  // Bounds: a wide spacing keeps k9 at 1; a deep cut on a short span
  // keeps g47 at 0.25 (1 - 5.7 x 50 / 300 = 0.05); a span of no length
  // takes both bounds.
  n.spacing = 6000;
  FillNotchCalcData(r, span, n, lat_XAxis, 300);
  EXPECT_DOUBLE_EQ(r.notchData.k9, 1.0);
  EXPECT_DOUBLE_EQ(r.notchData.g47, 0.25);
  FillNotchCalcData(r, span, n, lat_XAxis, 0);
  EXPECT_DOUBLE_EQ(r.notchData.k9, 1.0);
  EXPECT_DOUBLE_EQ(r.notchData.g47, 0.25);
  EXPECT_TRUE(std::isfinite(r.notchData.g50));
  // The lateral axis keeps every factor at 1.
  CalcNotchDataClass y(nullptr);
  FillNotchCalcData(y, span, NotchOf(nt_Birdsmouth, 50, 0, 1000, 1), lat_YAxis, 3000);
  for (double f : {y.notchData.k9, y.notchData.g47, y.notchData.g50, y.notchData.g40}) EXPECT_DOUBLE_EQ(f, 1);
}

TEST(NotchRecordFill, OtherNotchesTakeTheNotchFactor) {
  SpanMaterialDataClass span(nullptr);
  span.basicData.Depth = 300;
  span.basicData.Width = 90;
  CalcNotchDataClass r(nullptr);
  FillNotchCalcData(r, span, NotchOf(nt_Rectangle, 20, 200, 1000, 4), lat_XAxis, 4000);
  // Square, 20 deep in 300: 3.2 / 20^0.45 = 0.831164; section 280 x 90.
  EXPECT_NEAR(r.notchData.g40, 0.8311635, 1e-6);
  EXPECT_DOUBLE_EQ(r.notchData.Area, 25200);
  EXPECT_DOUBLE_EQ(r.notchData.k9, 1);
}

TEST(CopeRecords, PlacesAndSlope) {
  // One at the start, then 500 / 4 x i: 125, 250, 375, 500 past it.
  EXPECT_EQ(CopeRecordPlaces(2000, 500, 4), (QList<double>{2000, 2125, 2250, 2375, 2500}));
  // Thirds of 500 rounded: 167, 333.
  EXPECT_EQ(CopeRecordPlaces(0, 500, 3), (QList<double>{0, 167, 333, 500}));
  EXPECT_EQ(CopeRecordPlaces(0, 500, 0), (QList<double>{0}));
  struct Row {
    double angle, slope;
  };
  const Row rows[] = {{0, 0}, {45, 1}, {30, 0.5773503}, {90, 0}, {-90, 0}, {270, 0}, {-270, 0}};
  for (const Row& row : rows) EXPECT_NEAR(CopeCutSlope(row.angle), row.slope, 1e-6) << row.angle;
}

TEST(FaciaShare, FactorOfTheStiffnessRatio) {
  struct Row {
    double e, b, f;
  };
  // f = 0.2 log10(e / b) + 0.69 between 0.3 and 1.
  const Row rows[] = {
      {1, 1, 0.69},        // log 1 = 0
      {10, 1, 0.89},       // 0.2 + 0.69
      {1000, 1, 1.0},      // 1.29 capped
      {1, 1000, 0.3},      // 0.09 raised to the floor
      {5, 0, 1.0},         // a facia without stiffness shares nothing
      {0, 5, 1.0},         // nor does an overhang without one
      {-5, 5, 1.0},
  };
  for (const Row& row : rows) EXPECT_NEAR(FaciaShareFactor(row.e, row.b), row.f, 1e-12) << row.e << " " << row.b;
}

}  // namespace
