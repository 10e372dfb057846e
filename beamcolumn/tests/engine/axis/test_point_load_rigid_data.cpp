// The bearing places under point loads, laid out before a member is
// calculated from the loads the designer typed.
#include <gtest/gtest.h>

#include "AxisTestSupport.h"
#include "PointLoadRigidData.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRigidData.h"

namespace {

using namespace axis_test;

class PointLoadRigidDataTest : public axis_test::AxisTest {
 protected:
  // The distances of the member's point-load rigid data on X.
  static std::vector<double> PointLoadPlaces(const VeskCompMemberClass& m, LoadAxisTypeSet axis = lat_XAxis) {
    std::vector<double> out;
    for (int i = 1; i <= AxisRigidDataCount(m, axis); ++i) {
      const VeskCompMemberRigidDataClass* r = AxisRigidData(m, axis, i);
      if (r->rigidDataType() == mrd_PointLoad) out.push_back(r->distance());
    }
    return out;
  }
  static VeskCompMemberLoadClass* AddLoad(VeskCompMemberClass& m, const char* loadCase, const char* type,
                                          const char* magnitude, const char* location, bool yAxis = false) {
    VeskCompMemberLoadClass* load = (yAxis ? m.memberLoadsY() : m.memberLoadsX())->CreateAndAddMemberLoad();
    load->setLoadCase(QString::fromLatin1(loadCase));
    load->setLoadType(QString::fromLatin1(type));
    load->setMagnitude(QString::fromLatin1(magnitude));
    load->setLocation(QString::fromLatin1(location));
    return load;
  }
};

TEST_F(PointLoadRigidDataTest, PointLoadsGetTheirPlacesAndLoseThemWithTheLoads) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  VeskCompMemberClass& m = *f.member;
  m.setUpdateRigid(true);
  AddLoad(m, "A", "U", "2", "0");
  VeskCompMemberLoadClass* point = AddLoad(m, "2", "P", "10 4", "2000 4500");
  ClearInputErrors();
  m.setCurrentAxis(lat_YAxis);
  std::vector<LoadAxisTypeSet> prepared;
  CalculatePointLoadRigidData(m, nullptr, [&prepared](VeskCompMemberClass&, LoadAxisTypeSet axis) {
    prepared.push_back(axis);
  });
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_EQ(PointLoadPlaces(m), (std::vector<double>{2000, 4500}));
  EXPECT_EQ(prepared, std::vector<LoadAxisTypeSet>{lat_XAxis});  // Y shares X's spans
  EXPECT_EQ(m.currentAxis(), lat_YAxis);
  // Calculated, or halted: nothing changes.
  point->setLocation(QStringLiteral("1000"));
  m.setCalculated(true);
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_EQ(PointLoadPlaces(m), (std::vector<double>{2000, 4500}));
  m.setCalculated(false);
  RegisterInputError(icc_CalculationHalted, QString());
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_EQ(PointLoadPlaces(m), (std::vector<double>{2000, 4500}));
  ClearInputErrors();
  // The load moved: its place follows; no point load left: none remains.
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_EQ(PointLoadPlaces(m), (std::vector<double>{1000}));
  point->setLoadType(QStringLiteral("U"));
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_TRUE(PointLoadPlaces(m).empty());
}

TEST_F(PointLoadRigidDataTest, LateralPointLoadsTakePlacesOnlyOnSpansOfTheirOwn) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  VeskCompMemberClass& m = *f.member;
  m.setUpdateRigid(true);
  AddLoad(m, "A", "U", "2", "0");
  AddLoad(m, "2", "P", "10", "2000");
  AddLoad(m, "A", "U", "1", "0", true);
  AddLoad(m, "2", "P", "5", "3000", true);
  ClearInputErrors();
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  // Y shares X's spans and rigid data: the place under X's load stays.
  EXPECT_EQ(PointLoadPlaces(m), std::vector<double>{2000});
  // With spans of its own, Y's load gets its place in Y's rigid data.
  m.compData.ApplySameSpan = false;
  m.CreateAndAddMemberSpan(false, OnAxis(0), OnAxis(6000));
  for (double x : {0.0, 6000.0}) m.CreateAndAddMemberSupport(false, OnAxis(x))->setSupportType(mst_Pin);
  CalculatePointLoadRigidData(m, nullptr);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_EQ(PointLoadPlaces(m), std::vector<double>{2000});
  EXPECT_EQ(PointLoadPlaces(m, lat_YAxis), std::vector<double>{3000});
}

}  // namespace
