// The end plates and doubler plates: their sizes, places and bolt holes.
#include <QMatrix4x4>
#include <QVector3D>

#include <algorithm>
#include <cmath>

#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ElementTestSupport.h"
#include "RafterCapPlateData.h"
#include "JointColumnEndPlateElement.h"
#include "JointPlateElement.h"
#include "VeskFace.h"

using namespace connection_test;

namespace {

struct Hole {
  double x, y;
};
// The centres of the holes cut into an outline: each run of hole points is
// a full circle, centred in the middle of its extent.
std::vector<Hole> Holes(const VeskFaceClass& f) {
  std::vector<Hole> out;
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  bool in = false;
  for (int i = 1; i <= f.numberOfFacePoints() + 1; ++i) {
    const bool hole = i <= f.numberOfFacePoints() && f.GetFacePoint(i)->isHole();
    if (hole) {
      const double x = f.GetFacePoint(i)->X(), y = f.GetFacePoint(i)->Y();
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      in = true;
    } else if (in) {
      out.push_back({(x0 + x1) / 2, (y0 + y1) / 2});
      x0 = y0 = 1e9;
      x1 = y1 = -1e9;
      in = false;
    }
  }
  return out;
}

const VeskFaceClass& Outline(JointElementClass* e) {
  e->SetToRedraw();
  e->RecalculateDrawingData();
  return *e->faceList().GetItem(1);
}

class PlateElementTest : public ConnectionModelTest {
 protected:
  // A flange joint at the top of a 250PFC (b 90, tw 8) with M20 bolts.
  ZoziRuvururJointClass* ChannelJoint() {
    SetColumn("Parallel Flange Channels, 250PFC, 300");
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    ChooseM20(j->boltTopData());
    ChooseM20(j->boltBottomData());
    j->boltTopData()->setGauge(40);
    j->boltBottomData()->setGauge(40);
    return j;
  }
};

}  // namespace

TEST_F(PlateElementTest, AChannelsDoublerPlatesHaveTheHolesOfTheirBolts) {
  ZoziRuvururJointClass* j = ChannelJoint();
  j->boltTopData()->setBoltCountType(bct_One);
  JointElementClass* top = j->doublerPlateTopData()->plateElement();
  const VeskFaceClass& f = Outline(top);
  // Width B - tw = 82; c = (82 + 8) / 2 = 45; one hole at (c, -L/2) = (45, -50).
  EXPECT_DOUBLE_EQ(top->width(), 82);
  const std::vector<Hole> holes = Holes(f);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].x, 45, 1e-3);
  EXPECT_NEAR(holes[0].y, -50, 1e-3);
  // The bottom plate has its centre hole too (a centre bolt in solid plate
  // would be a fault), and three holes for three bolts: 45 - 20, 45, 45 + 20.
  struct Case {
    BoltCountTypeSet n;
    std::vector<double> xs;
  };
  for (const Case& c : {Case{bct_One, {45}}, Case{bct_Three, {25, 45, 65}}, Case{bct_TwoOutside, {25, 65}}}) {
    SCOPED_TRACE(int(c.n));
    j->boltBottomData()->setBoltCountType(c.n);
    const std::vector<Hole> got = Holes(Outline(j->doublerPlateBottomData()->plateElement()));
    ASSERT_EQ(got.size(), c.xs.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.xs[i], 1e-3);
      EXPECT_NEAR(got[i].y, -50, 1e-3);
    }
  }
}

TEST_F(PlateElementTest, ADoublerPlateBesideNoBoltsIsNotDrawn) {
  ZoziRuvururJointClass* j = ChannelJoint();
  j->doublerPlateTopData()->setToApply(true);
  j->boltTopData()->setBoltCountType(bct_None);
  RecordingGL gl;
  j->doublerPlateTopData()->BuildOpenGL(gl, &settings);
  EXPECT_EQ(gl.pieces(), 0);
  // With bolts: one plate on a channel, at f = tw/2 = 4 (negated: -4).
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->boltTopData()->setOffSet(40);
  RecordingGL drawn;
  j->doublerPlateTopData()->BuildOpenGL(drawn, &settings);
  EXPECT_EQ(drawn.pieces(), 1);
  // x = -tREP - tf - t = -16 - 8 - 12; y = L/2 + OffSet = 90.
  EXPECT_TRUE(drawn.calls.contains(QStringLiteral("move -36.000 90.000 -4.000")));
}

TEST_F(PlateElementTest, EndPlatesSitOnTheColumnFaceWithTheirHoles) {
  ZoziRuvururJointClass* j = ChannelJoint();
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->plateData.TopEndEdgeDistance = 40;
  p->plateData.Depth = 400;
  p->setWidth(200);
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->boltTopData()->setGauge(100);
  j->boltTopData()->setOffSet(40);
  j->boltBottomData()->setBoltCountType(bct_None);
  JointElementClass* e = p->plateElement();
  const std::vector<Hole> holes = Holes(Outline(e));
  // Top at OffSet + e1 = 80 above the origin; the face on the column at 0.
  EXPECT_DOUBLE_EQ(e->transPoint().X, -16);
  EXPECT_DOUBLE_EQ(e->transPoint().Y, 80);
  // Holes 40 below the top, at (200 - 100)/2 and (200 + 100)/2.
  ASSERT_EQ(holes.size(), 2u);
  EXPECT_NEAR(holes[0].x, 50, 1e-3);
  EXPECT_NEAR(holes[1].x, 150, 1e-3);
  EXPECT_NEAR(holes[0].y, -40, 1e-3);
  // No value leaves the piece that is not finite.
  for (const auto& f : e->allFacesList())
    for (const auto& q : f->points()) ASSERT_TRUE(std::isfinite(q->X()) && std::isfinite(q->Y()) && std::isfinite(q->Z()));
}

TEST_F(PlateElementTest, AWeldedEndPlateIsCentredOnItsRafter) {
  // A 310UB40.4 rafter (d 304) welded to the flange of a 150x150x6SHS
  // column (D 150) through a plate 320 deep, without bolts.
  SetColumn("Square Hollow Sections, 150x150x6SHS, 300");
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->setWeldToColumn(true);
  p->plateData.Depth = 320;
  ASSERT_FALSE(j->needBolts());
  JointElementClass* e = p->plateElement();
  e->UpdateElementData();
  // (320 - 304)/2 = 8 above the rafter's top, down to 8 - 320 = -312: 8 past
  // each flange. Centred on the column's 150 the plate would reach from
  // (320 - 150)/2 = 85 to -235, short of the rafter's bottom flange at -304.
  EXPECT_DOUBLE_EQ(e->transPoint().Y, 8);
  EXPECT_GE(e->transPoint().Y, 0);
  EXPECT_LE(e->transPoint().Y - p->depth(), -304);
}

TEST_F(PlateElementTest, ACircularBasePlatesOutlineIsTheHolesRoutinesAlone) {
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  ChooseM20(j->boltTopData());
  ColumnEndPlateDataClass* p = j->columnEndPlateData();
  p->setPlateShape(pst_Circle);
  p->setDiameter(300);
  j->boltTopData()->setNumberOf(4);
  j->boltTopData()->setPitchCircleDiameter(200);
  JointElementClass* e = p->plateElement();
  const VeskFaceClass& f = Outline(e);
  VeskFaceClass alone(nullptr);
  j->UpdateFacePointsForHoles(alone, (300 - 200) / 2.0, 300);
  ASSERT_EQ(f.numberOfFacePoints(), alone.numberOfFacePoints());
  for (int i = 1; i <= f.numberOfFacePoints(); ++i) {
    EXPECT_FLOAT_EQ(f.GetFacePoint(i)->X(), alone.GetFacePoint(i)->X());
    EXPECT_FLOAT_EQ(f.GetFacePoint(i)->Y(), alone.GetFacePoint(i)->Y());
  }
  // Four holes on the pitch circle of radius 100 about (150, -150).
  const std::vector<Hole> holes = Holes(f);
  ASSERT_EQ(holes.size(), 4u);
  for (const Hole& h : holes) EXPECT_NEAR(std::hypot(h.x - 150, h.y + 150), 100, 1e-3);
  EXPECT_DOUBLE_EQ(e->transPoint().Y, 150);
}

TEST_F(PlateElementTest, AWeldedCapPlateSideDrawsItsWeldsAndNoBolts) {
  SetColumn("Universal Columns, 310UC118, 300");
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  cap->setToApply(true);
  ChooseM20(cap->columnData()->boltData());
  ChooseM20(cap->rafterData()->boltData());
  cap->columnData()->setWeldTo(true);
  cap->rafterData()->setWeldTo(false);
  settings.connectData.ShowBolt = true;
  auto pieces = [&] {
    member.SetToRedraw();
    RecordingGL gl;
    cap->BuildOpenGL(gl, &settings);
    EXPECT_EQ(gl.notFinite, 0);
    return gl.pieces();
  };
  // The plate, the column side's two side welds and its top weld (no cut:
  // no cut welds), and the rafter side's two bolts of four pieces each.
  EXPECT_EQ(pieces(), 1 + 3 + 2 * 4);
  EXPECT_EQ(cap->weldElement(RafterCapPlateDataClass::ColumnCut), nullptr);
  EXPECT_NE(cap->weldElement(RafterCapPlateDataClass::ColumnSide), nullptr);
  // Turned round: the column side bolted, its welds gone.
  cap->columnData()->setWeldTo(false);
  cap->rafterData()->setWeldTo(true);
  EXPECT_EQ(pieces(), 1 + 2 * 4 + 3);
  EXPECT_EQ(cap->weldElement(RafterCapPlateDataClass::ColumnSide), nullptr);
  EXPECT_NE(cap->weldElement(RafterCapPlateDataClass::RafterTop), nullptr);
}

TEST_F(PlateElementTest, AnEndPlateWeldedToTheColumnDrawsItsWelds) {
  ZoziRuvururJointClass* j = ChannelJoint();
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->plateData.Depth = 400;
  auto pieces = [&](EndPlateDataClass* plate) {
    member.SetToRedraw();
    RecordingGL gl;
    plate->BuildOpenGL(gl, &settings);
    EXPECT_EQ(gl.notFinite, 0);
    return gl.pieces();
  };
  EXPECT_EQ(pieces(p), 1);
  p->setWeldToColumn(true);
  // Two side welds and two end welds.
  EXPECT_EQ(pieces(p), 5);
  p->setWeldEndToColumn(false);
  EXPECT_EQ(pieces(p), 3);
  p->setWeldToColumn(false);
  EXPECT_EQ(pieces(p), 1);
  // A round base plate welded round its column: one ring weld.
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  base->columnEndPlateData()->setWeldToColumn(true);
  EXPECT_EQ(pieces(base->columnEndPlateData()), 2);
}

namespace {

// Keeps the matrix in force each time a piece is drawn, so that a point of
// a piece can be followed into the joint's frame.
class PlacingGL : public RecordingGL {
 public:
  void PushMatrix() override { stack.push_back(now); }
  void PopMatrix() override {
    now = stack.back();
    stack.pop_back();
  }
  void Translate(double x, double y, double z) override { now.translate(float(x), float(y), float(z)); }
  void Rotate(double a, double x, double y, double z) override { now.rotate(float(a), float(x), float(y), float(z)); }
  void CallList(std::uint32_t) override { placed.push_back(now); }
  // A point of the i-th piece drawn, given and returned in millimetres.
  QVector3D At(size_t i, double x, double y, double z) const {
    return placed.at(i).map(QVector3D(float(x), float(y), float(z)) * 0.001f) * 1000.0f;
  }
  QMatrix4x4 now;
  std::vector<QMatrix4x4> stack, placed;
};

}  // namespace

TEST_F(PlateElementTest, EndPlateWeldsLieInTheCornerOfThePlateAndTheColumnFace) {
  // A flange joint on a 310UC118 (flange 307 wide), the rafter end plate 16
  // thick, 400 deep and welded all round with 10 fillets. The plate lies
  // between the column face at x = -16 and x = 0, from y0 down to y0 - 400;
  // the column lies beyond x = -16 across |z| <= 153.5.
  SetColumn("Universal Columns, 310UC118, 300");
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ChooseM20(j->boltTopData());
  ChooseM20(j->boltBottomData());
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->plateData.Depth = 400;
  p->setThickness(16);
  p->setWeldToColumn(true);
  p->weldData()->setWeldName(QStringLiteral("E48XX SP"));
  p->weldData()->setSize(10);
  const double T = 16, s = 10, C = 307;
  struct Case {
    const char* name;
    int width;
  };
  // Narrower than the flange, as wide (butt welded flush at the sides) and
  // wider (the side welds run along the flange tips on the plate).
  for (const Case& c : {Case{"narrow", 200}, Case{"equal", 307}, Case{"wider", 340}}) {
    SCOPED_TRACE(c.name);
    p->setWidth(c.width);
    const double W = c.width;
    JointElementClass* plate = p->plateElement();
    plate->UpdateElementData();
    const double y0 = plate->transPoint().Y;
    member.SetToRedraw();
    PlacingGL gl;
    p->BuildOpenGL(gl, &settings);
    // Two side welds, two end welds, then the plate.
    ASSERT_EQ(gl.placed.size(), 5u);
    const bool flush = c.width == 307;
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const bool side = i < 2;
      const double L = side ? 400 : std::min(W, C);
      // Inside the weld's section: a quarter disc of radius s on its legs,
      // or the flush weld's cap, 0.6 s high above (1 - 0.6) s.
      const QVector3D q = side && flush ? gl.At(i, L / 2, 0.4 * s + 0.3 * s, 0) : gl.At(i, L / 2, 0.4 * s, 0.4 * s);
      const double x = q.x(), y = q.y(), z = q.z();
      const bool inPlate = x > -T && x < 0 && std::fabs(z) < W / 2 && y < y0 && y > y0 - 400;
      const bool inColumn = x < -T && std::fabs(z) < C / 2;
      EXPECT_FALSE(inPlate) << x << " " << y << " " << z;
      EXPECT_FALSE(inColumn) << x << " " << y << " " << z;
      // On the column face, beside the plate's edge or the flange's tip.
      EXPECT_LT(std::fabs(x + T), s) << x;
      if (side)
        EXPECT_LT(std::fabs(std::fabs(z) - std::min(W, C) / 2), s) << z;
      else
        EXPECT_TRUE(std::fabs(y - y0) < s || std::fabs(y - (y0 - 400)) < s) << y;
    }
  }
}

TEST_F(PlateElementTest, DoublerPlatesBesideAnIWebHaveTheHolesOfTheSideBolts) {
  SetColumn("Universal Columns, 310UC118, 300");
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ChooseM20(j->boltTopData());
  j->boltTopData()->setGauge(140);
  // The side bolts of three and of five pass the plates beside the web as
  // those of two and of four do: one row, or two.
  struct Case {
    BoltCountTypeSet n;
    size_t holes;
  };
  for (const Case& c : {Case{bct_TwoOutside, 1}, Case{bct_Three, 1}, Case{bct_Four, 2}, Case{bct_Five, 2},
                        Case{bct_One, 0}}) {
    SCOPED_TRACE(int(c.n));
    j->boltTopData()->setBoltCountType(c.n);
    EXPECT_EQ(Holes(Outline(j->doublerPlateTopData()->plateElement())).size(), c.holes);
  }
}
