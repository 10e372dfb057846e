// What the elevation draws of each span and at its rigid points: the flange
// and web lines of the section, webbed-beam blocking and the bearing
// lengths, read back from the lines and texts drawn.
#include <limits>
#include <gtest/gtest.h>

#include "MemberDisplayTestSupport.h"
#include "MemberPictureTestSupport.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSystemData.h"

namespace {

class ElevationPartsTest : public member_display_test::MemberDisplayTest {
 protected:
  void SetUp() override {
    MemberDisplayTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    settings.compSystemData()->compData.DrawLoads = false;
  }
  void Draw(VeskCompMemberClass& m) {
    picture.Paint(TVeskRectF{-1000, 2500, 8000, -2500},
                  [&](TVeskPaintBox& pb) { m.DrawElevation(pb, &settings, nullptr, nullptr); });
  }
  int Lines(VeskCompMemberClass& m, const QColor& colour = Qt::black) {
    Draw(m);
    return picture.LinesOfColour(colour);
  }
  SteelMaterialSizeClass* Shape(const char* name, SteelType type) {
    SteelMaterialSizeClass* s = Size(name, type, 30);
    s->setDepth(300);
    s->setWidth(150);
    s->setFlange_thk(12);
    s->setWeb_thk(8);
    return s;
  }

  VeskSystemDataClass settings{nullptr};
  member_picture_test::Picture picture;
};

// Flange and web lines by shape and axis, over a circular hollow section
// (no lines of its own).
TEST_F(ElevationPartsTest, SectionLinesFollowTheShapeAndAxis) {
  struct Case {
    const char* name;
    SteelType type;
    bool xAxis;
    int lines;
  };
  const Case cases[] = {
      {"310UB", UB, true, 2},  // both flanges
      {"310UB", UB, false, 2},  // both web faces
      {"300PFC", CH, true, 2}, {"300PFC", CH, false, 1},
      {"150EA", EA, true, 1},  {"150EA", EA, false, 1},
  };
  auto plain = Beam({0, 4000});
  UseSteel(plain->materialData(), Shape("CHS", CHS));
  for (const Case& c : cases) {
    auto m = Beam({0, 4000});
    UseSteel(m->materialData(), Shape(c.name, c.type));
    for (auto* member : {plain.get(), m.get()}) member->setCurrentAxis(c.xAxis ? lat_XAxis : lat_YAxis);
    EXPECT_EQ(Lines(*m) - Lines(*plain), c.lines) << c.name << (c.xAxis ? " X" : " Y");
  }
}

// Blocking of one webbed-beam code on all spans: a pair of lines at each
// position, 0 600 ... 3600 4000 on 4,000 mm; none for "NONE".
TEST_F(ElevationPartsTest, WebbedBeamBlockingIsDrawnInPairs) {
  TimberMaterialClass* material = job.AddTimber(QStringLiteral("Webbed"), PWB);
  TimberWebbedBeamCodeClass* code = material->CreateAndAddWebbedBeamCode();
  code->setName(QStringLiteral("WB300"));
  code->setDepth(300);
  code->setBaseLength(6000);
  code->FixUp();
  auto m = Beam({0, 4000});
  m->compData.DesignXVariables[SPN] = 4000;
  m->materialData()->setSpanMaterialType(smt_Timber);
  m->materialData()->timberData()->setMaterial(material);
  m->materialData()->timberData()->setMaterialCode(code);
  code->setSpacing(QStringLiteral("NONE"));
  const int none = Lines(*m);
  code->setSpacing(QStringLiteral("600"));
  EXPECT_EQ(m->GetWebbedBeamBlockingPositions(code->spacing()), QStringLiteral("0 600 1200 1800 2400 3000 3600 4000"));
  EXPECT_EQ(Lines(*m) - none, 2 * 8);
  // Only on the X axis.
  m->setCurrentAxis(lat_YAxis);
  code->setSpacing(QStringLiteral("NONE"));
  const int noneY = Lines(*m);
  code->setSpacing(QStringLiteral("600"));
  EXPECT_EQ(Lines(*m), noneY);
}

// A span's own blocking positions run over its length; a spacing of 0
// gives the two ends and stops.
TEST_F(ElevationPartsTest, SpanBlockingPositionsRunOverTheSpan) {
  auto m = Beam({0, 2000, 3800});
  struct Case {
    int span;
    const char* spacing;
    const char* positions;
  } cases[] = {
      {1, "600", "0 600 1200 1800 2000"},
      {2, "600", "0 600 1200 1800"},  // 1800 is not below 1799: once, as the length
      {1, "0", "0 2000"},
      {1, "none", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m->GetMemberSpan(c.span)->GetWebbedBeamBlockingPositions(QString::fromLatin1(c.spacing)),
              QString::fromLatin1(c.positions))
        << c.span << " " << c.spacing;
}

// Blocking at a spacing below 1 mm gives the ends only (0.001 on 4200 once
// made 4.2 million positions, 36 million characters); 1 mm still steps.
TEST_F(ElevationPartsTest, BlockingBelowAMillimetreApartGivesTheEndsOnly) {
  for (double spacing : {0.001, 0.999, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(VeskCompMemberClass::BlockingPositionsOver(spacing, 4200), QStringLiteral("0 4200")) << spacing;
  // 0, 1, 2, 3 (5 - 1 - 1 = 3 is not above 3), then the length.
  EXPECT_EQ(VeskCompMemberClass::BlockingPositionsOver(1, 5), QStringLiteral("0 1 2 3 5"));
}

// The applied bearing of a supported rigid point is dimensioned in green
// with its two lengths and its size; a bearing not applied is not.
TEST_F(ElevationPartsTest, AnAppliedBearingIsDimensionedInGreen) {
  auto m = Beam({0, 4000});
  VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, member_core_test::At(4000));
  r->FixUp();
  VeskCompMemberBearingClass* down = r->bearingDown();
  ASSERT_NE(down, nullptr);
  down->setBearingType(bst_Rectangle);
  down->setLength(100);
  down->setWidth(90);
  down->setHAlignement(ha_Center);
  const QColor green = QColor::fromRgb(0, 128, 0);
  const int before = Lines(*m, green);
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("50 + 50")));
  down->setToApply(true);
  EXPECT_GT(Lines(*m, green), before);
  // 100 centred: 50 each side of the support.
  EXPECT_TRUE(picture.AnyTextContains(QStringLiteral("50 + 50 ") + down->sizeStr()))
      << picture.Texts().join(QLatin1Char('|')).toStdString();
  // Over a free support nothing is dimensioned.
  m->GetMemberSupport(2)->setSupportType(mst_Free);
  Draw(*m);
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("50 + 50")));
}

}  // namespace
