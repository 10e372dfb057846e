// What the member brings up to date before it is drawn: span and support
// offsets and the web with the member's holes.
#include "CommonSolidTimber.h"
#include "MemberDisplayTestSupport.h"
#include "SteelWeb.h"
#include "VeskCompMemberHole.h"
#include "VeskFace.h"
#include "VeskPlane.h"
#include "TimberMaterial.h"
#include "VeskPaintBox.h"
#include "VeskCompSystemData.h"

namespace member_display_test {
namespace {

class MemberDrawingDataTest : public MemberDisplayTest {
 protected:
  // A UB of depth d: web depth d - 2 tf.
  SteelMaterialSizeClass* UBOfDepth(const char* name, double d) {
    SteelMaterialSizeClass* s = Size(name, UB, 25);
    s->setDepth(d);
    s->setWidth(150);
    s->setFlange_thk(10);
    s->setWeb_thk(6);
    return s;
  }
};

TEST_F(MemberDrawingDataTest, WebTakesTheRangeOfTheHoles) {
  auto m = Beam({0, 4000});
  UseSteel(m->materialData(), UBOfDepth("310UB", 300));
  Hole(*m, 1500, 100, ht_AlongZ);
  m->UpdateDrawingPoints();
  SteelWebClass* web = m->drawSteelWeb();
  ASSERT_NE(web, nullptr);
  // 1,500 - 100 / 2 = 1,450; 4,000 - (1,500 + 100 / 2) = 2,450.
  EXPECT_EQ(web->holeLeftOffset(), 1450);
  EXPECT_EQ(web->holeRightOffset(), 2450);
  EXPECT_DOUBLE_EQ(web->width(), 4000);
  // A rectangle closed on its first point, at 1,500 - 1,450 + 10 = 60 along.
  VeskFaceClass& face = web->holeFace();
  ASSERT_EQ(face.numberOfFacePoints(), 5);
  const TVeskRectF r = face.boundingRect();
  EXPECT_NEAR(r.Left, 10, 1e-3);
  EXPECT_NEAR(r.Right, 110, 1e-3);
  // A second hole widens the range and joins the outline.
  Hole(*m, 3000, 200, ht_AlongZ);
  m->UpdateDrawingPoints();
  EXPECT_EQ(web->holeLeftOffset(), 1450);
  EXPECT_EQ(web->holeRightOffset(), 900);  // 4,000 - 3,100
  EXPECT_GT(face.numberOfFacePoints(), 10);
}

TEST_F(MemberDrawingDataTest, HolesAlongYMakeNoWeb) {
  auto m = Beam({0, 4000});
  UseSteel(m->materialData(), UBOfDepth("310UB", 300));
  Hole(*m, 1500, 100, ht_AlongY);
  m->UpdateDrawingPoints();
  EXPECT_EQ(m->drawSteelWeb(), nullptr);
  // A web made before stays as it was.
  Hole(*m, 1000, 100, ht_AlongZ);
  m->UpdateDrawingPoints();
  ASSERT_NE(m->drawSteelWeb(), nullptr);
  m->GetMemberHole(2)->setHoleType(ht_AlongY);
  m->UpdateDrawingPoints();
  ASSERT_NE(m->drawSteelWeb(), nullptr);
  EXPECT_EQ(m->drawSteelWeb()->holeLeftOffset(), 950);
  // Per-span materials draw no whole-member web.
  m->compData.ApplyMaterialToAllSpans = false;
  m->UpdateDrawingPoints();
  EXPECT_EQ(m->drawSteelWeb(), nullptr);
}

TEST_F(MemberDrawingDataTest, SpanOffsetsFollowTheAlignment) {
  auto m = Beam({0, 3000, 6000, 9000});
  for (int i = 2; i <= 3; ++i) m->GetMemberSpan(i)->setSpanAlignementType(sat_TotToTop);
  // Sections drawn as rectangles 150 wide, centred on the member's axis.
  const double depths[] = {300, 200, 400};
  auto drawSection = [&](int i) {
    VeskCompMemberSpanClass* span = m->GetMemberSpan(i);
    span->boundingRect();  // the span's own (empty) faces first
    VeskFaceClass* face = span->CreateAndAddFace();
    const float h = float(depths[i - 1] / 2);
    for (const TPoint3D& p : {TPoint3D{-75, -h, 0}, TPoint3D{75, -h, 0}, TPoint3D{75, h, 0}, TPoint3D{-75, h, 0},
                              TPoint3D{-75, -h, 0}})
      face->CreateAndAddFacePoint(p);
  };
  for (int i = 1; i <= 3; ++i) drawSection(i);
  auto tops = [&](int i) { return m->GetMemberSpan(i)->boundingRect().Top + m->GetMemberSpan(i)->verticalOffset(); };
  m->RecalculateSpanOffsets();
  ASSERT_GT(m->GetMemberSpan(1)->boundingRect().Top, 0);
  EXPECT_NEAR(tops(2), tops(1), 1e-3);
  EXPECT_NEAR(tops(3), tops(1), 1e-3);
  EXPECT_FALSE(m->compData.UpdateSpanOffsets);
  // Sections centred on the axis: top to top lowers the 200 deep span by
  // 50 and raises the 400 deep one by 50.
  EXPECT_NEAR(m->GetMemberSpan(2)->verticalOffset(), 50, 1e-3);
  EXPECT_NEAR(m->GetMemberSpan(3)->verticalOffset(), -50, 1e-3);
  // A support between two spans takes the higher bottom: max(-150, -100 + 50).
  EXPECT_NEAR(m->GetMemberSupport(1)->verticalOffset(), -150, 1e-3);
  EXPECT_NEAR(m->GetMemberSupport(2)->verticalOffset(), -50, 1e-3);
  EXPECT_NEAR(m->GetMemberSupport(3)->verticalOffset(), -50, 1e-3);  // max(-50, -200 - 50)
  EXPECT_NEAR(m->GetMemberSupport(4)->verticalOffset(), -250, 1e-3);
  // Centre to centre; spans 2 and 3 now draw no section and count as lying
  // on the axis.
  for (int i = 2; i <= 3; ++i) m->GetMemberSpan(i)->setSpanAlignementType(sat_CenterToCenter);
  m->RecalculateSpanOffsets();
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(m->GetMemberSpan(i)->verticalOffset(), 0) << i;
  EXPECT_NEAR(m->GetMemberSupport(2)->verticalOffset(), 0, 1e-3);  // max(-150, 0)
  m->GetMemberSpan(2)->setSpanAlignementType(sat_BottomToBottom);
  // The edit redraws the member: span 1 draws its section again.
  if (m->GetMemberSpan(1)->boundingRect().Bottom >= m->GetMemberSpan(1)->boundingRect().Top) drawSection(1);
  m->RecalculateSpanOffsets();
  EXPECT_NEAR(m->GetMemberSpan(2)->verticalOffset(), -150, 1e-3);  // 0 + (-150 - 0)
}

TEST_F(MemberDrawingDataTest, BlockingPositionsOfWebbedBeams) {
  struct Case {
    double length;
    const char* spacing;
    const char* positions;
  } cases[] = {
      // 2,000 - 600 - 1 = 1,399 > 1,200: 1,800, then the end.
      {2000, "600", "0 600 1200 1800 2000"},
      // 1,199 < 1,200: the end follows 1,200.
      {1800, "600", "0 600 1200 1800"},
      {1800, "0", "0 1800"},
  };
  for (const Case& c : cases) {
    auto m = Beam({0, c.length});
    m->compData.DesignXVariables[SPN] = c.length;
    EXPECT_EQ(m->GetWebbedBeamBlockingPositions(QString::fromLatin1(c.spacing)), QString::fromLatin1(c.positions))
        << c.length << " " << c.spacing;
  }
}

TEST_F(MemberDrawingDataTest, PaintBoxFramesTheMemberAtZoomOne) {
  // Margins in text lines need fonts, and fonts a GUI application.
  if (!materials_test::GuiApplication()) GTEST_SKIP() << "another application object is running";
  VeskSystemDataClass settings(nullptr);
  auto m = Beam({0, 4000});
  UseSteel(m->materialData(), UBOfDepth("310UB", 300));
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 1200, 600);
  TZoomInfo zoomed;
  zoomed.scale = 2;
  pb.setZoom(zoomed);
  const TRect before = pb.margineSize();
  m->SetPaintBox(pb, &settings);
  EXPECT_EQ(pb.margineSize(), before);  // a zoomed view is left alone
  pb.setZoom(TZoomInfo{});
  settings.compSystemData()->compData.DrawLoads = true;
  m->SetPaintBox(pb, &settings);
  EXPECT_EQ(pb.VAlignement(), va_Bottom);
  EXPECT_EQ(pb.HAlignement(), ha_Center);
  EXPECT_EQ(pb.margineSize(), (TRect{4, 5, 4, 5}));
  // The member's ends, widened alike above and below by the drawn depth
  // there (none yet: the spans have drawn no section).
  EXPECT_FLOAT_EQ(pb.worldRect().Left, 0);
  EXPECT_FLOAT_EQ(pb.worldRect().Right, 4000);
  EXPECT_GE(pb.worldRect().Top, 0);
  EXPECT_FLOAT_EQ(pb.worldRect().Bottom, -pb.worldRect().Top);
  m->compData.IsColumn = true;
  m->SetPaintBox(pb, &settings);
  EXPECT_EQ(pb.VAlignement(), va_Center);
  EXPECT_EQ(pb.margineSize(), (TRect{8, 4, 4, 4}));
  settings.compSystemData()->compData.DrawLoads = false;
  m->SetPaintBox(pb, &settings);
  EXPECT_EQ(pb.margineSize(), (TRect{4, 2, 2, 2}));
  pb.canvas().Release();
}

TEST_F(MemberDrawingDataTest, IBeamsAreCutSquareAtInnerSupports) {
  TVeskPaintBox pb;
  struct Case {
    TimberType type;
    // Square (true) or on the span's own cut: span 1, 2, 3 start, then end.
    bool squareStart[3], squareEnd[3];
  } cases[] = {
      {MIB, {false, true, true}, {true, true, false}},
      {MTB, {false, true, true}, {true, true, false}},
      {GLB, {false, false, false}, {false, false, false}},
  };
  for (const Case& c : cases) {
    auto m = Beam({0, 3000, 6000, 9000});
    VeskCompMaterialDataClass* data = m->materialData();
    data->setSpanMaterialType(smt_Timber);
    data->timberData()->setMaterial(job.AddTimber(QStringLiteral("T"), c.type));
    for (int i = 1; i <= 3; ++i) {
      VeskCompMemberSpanClass* span = m->GetMemberSpan(i);
      span->ICuttingPlane()->setLength(50);  // 50 mm beyond each node
      span->JCuttingPlane()->setLength(50);
      VeskPlaneClass start(nullptr), end(nullptr);
      span->ApplyStartCuttingPlaneOnDrawing(pb, start);
      span->ApplyEndCuttingPlaneOnDrawing(pb, end);
      const float x = float(3000 * (i - 1));
      // Square: at the node, normal along the member; else 50 beyond it.
      EXPECT_FLOAT_EQ(start.origin().X, c.squareStart[i - 1] ? x : x - 50) << c.type << " span " << i;
      EXPECT_FLOAT_EQ(end.origin().X, c.squareEnd[i - 1] ? x + 3000 : x + 3050) << c.type << " span " << i;
      if (c.squareStart[i - 1]) EXPECT_FLOAT_EQ(start.normal().X, -1);
      if (c.squareEnd[i - 1]) EXPECT_FLOAT_EQ(end.normal().X, 1);
    }
  }
}

}  // namespace
}  // namespace member_display_test
