// Draft lines: length, points along them and whether they lie on a plane.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskDraftLine.h"
#include "VeskDrawingPlane.h"

using namespace bracing_test;

TEST(DraftLines, LengthRoundsHalfToEvenAndPointsRunFromEitherEnd) {
  RegisterBracingTestClasses();
  VeskDraftLineClass line(nullptr);
  line.pc2 = TPoint3D{3, 4, 0};
  EXPECT_EQ(line.lineLength(), 5);
  line.pc2 = TPoint3D{2.5f, 0, 0};
  EXPECT_EQ(line.lineLength(), 2);
  line.pc2 = TPoint3D{100, 0, 0};
  // 1 - 0.25 of the way from the start.
  EXPECT_FLOAT_EQ(line.GetPoint3DOnLine(false, 0.25).X, 75);
  EXPECT_FLOAT_EQ(line.CalcMidCoordinate().X, 50);
  EXPECT_FALSE(line.IsLineOnPlane(nullptr, 1));
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  EXPECT_TRUE(line.IsLineOnPlane(plane.get(), 1e-3));
  line.pc2 = TPoint3D{100, 50, 0};
  EXPECT_FALSE(line.IsLineOnPlane(plane.get(), 1e-3));
  VeskDraftLineClass copy(nullptr);
  line.PastePropertiesTo(&copy, true);
  EXPECT_FLOAT_EQ(copy.pc2.Y, 50);
}
