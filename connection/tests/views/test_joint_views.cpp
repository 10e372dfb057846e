// The dimensioned views of a joint, recorded while drawn: which views
// stand where, the dimension texts and the notes, checked by hand against
// the joints of the design tests (J1 bolted, J2 welded: a 310UB40.4 rafter
// into the flange of a 310UC96.8 column), a circular base plate under a CHS
// and an apex knee with haunches.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "../../../graphics/tests/GeometryTestSupport.h"
#include "../design/DesignTestSupport.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectJointDrawing.h"
#include "ConnectJointView.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "VeskCADData.h"
#include "VeskSelectableObject.h"

namespace connection_test {
namespace {

class JointViewsTest : public JointDesignTest {
 protected:
  void SetUp() override {
    JointDesignTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    pb.SetBounds(0, 0, 1200, 600);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    pb.setFont(f);
  }
  ConnectDrawRecord Draw(ZoziRuvururJointClass* j, VeskCADDataClass* cad = nullptr) {
    ConnectDrawRecord r;
    j->SetPaintBox(pb, 1);
    pb.Rescale();
    DrawConnectJoint(pb, draw, &member, j, cad, &r);
    return r;
  }
  // The dimensions of a view as "text@offset in text heights".
  QStringList Dimensions(const ConnectDrawRecord& r, const char* view) {
    const double th = ConnectTextHeight(pb);
    QStringList out;
    for (const auto& d : r.dimensions)
      if (d.view == QLatin1String(view))
        out << d.text + QStringLiteral("@") + QString::number(std::lround(d.offset / th));
    return out;
  }
  // A simple base on a circular plate of 300 under a 168.3x7.1 CHS, four
  // M20 on a pitch circle of pcd.
  ZoziRuvururJointClass* CircularBase(int pcd) {
    SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
    ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    j->columnEndPlateData()->setPlateShape(pst_Circle);
    j->columnEndPlateData()->setDiameter(300);
    ChooseM20(j->boltTopData());
    j->boltTopData()->setBoltCountType(bct_Four);
    j->boltTopData()->setNumberOf(4);
    j->boltTopData()->boltData.PitchCircleDiameter = pcd;
    return j;
  }
  // A 260 x 12 cap plate, 150 welded over the column, 200 bolted to the
  // rafter by two rows of one M20, 40 down and 70 apart, 40 from the joint.
  void AddCapPlate(ZoziRuvururJointClass* j) {
    RafterCapPlateDataClass* cap = j->rafterCapPlateData();
    cap->capData.ToApply = true;
    cap->capData.Width = 260;
    cap->capData.Thickness = 12;
    cap->columnData()->sideData.WeldTo = true;
    cap->columnData()->sideData.PlateLength = 150;
    cap->rafterData()->sideData.WeldTo = false;
    cap->rafterData()->sideData.PlateLength = 200;
    ChooseM20(cap->rafterData()->boltData());
    cap->rafterData()->boltData()->boltData.NumberOfRow = 2;
    cap->rafterData()->boltData()->boltData.NumberOfColumn = 1;
    cap->rafterData()->boltData()->boltData.TopOffSet = 40;
    cap->rafterData()->boltData()->boltData.BoltSpacing = 70;
    cap->rafterData()->boltData()->boltData.SideOffSet = 40;
  }
  const ConnectDrawRecord::Plate* Plate(const ConnectDrawRecord& r, const char* view, const char* name) {
    for (const auto& p : r.plates)
      if (p.view == QLatin1String(view) && p.name == QLatin1String(name)) return &p;
    return nullptr;
  }
  TVeskPaintBox pb;
  TVeskDrawSettings draw;
};

TEST(JointViewNumbers, DimensionsAreWholeWithHalvesToEven) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{12.5, "12"}, {13.5, "14"}, {151, "151"}, {464.4, "464"}, {0.4, "0"}, {NAN, "0"}};
  for (const Case& c : cases) EXPECT_EQ(ConnectWholeText(c.value), QLatin1String(c.text)) << c.value;
}

TEST_F(JointViewsTest, LayoutPlacesTheViewsByJointTypeAndCapsTheTextHeight) {
  ZoziRuvururJointClass* j1 = J1();
  // Flange joint: S = D_c + D_r + 6 h + W_r / 2 = 308 + 304 + 60 + 100 = 772;
  // N = max(2 x 308, 2 x 465) = 930 (the plate is 465 deep: 304 + 2 x 80,
  // rounded up by the geometry); no column end view.
  ConnectViewLayout l = ConnectJointLayout(&member, j1, 10);
  EXPECT_TRUE(l.drawable);
  EXPECT_FALSE(l.columnView);
  EXPECT_TRUE(l.rafterView);
  EXPECT_DOUBLE_EQ(l.S, 772);
  EXPECT_DOUBLE_EQ(l.N, 930);
  // A text height of 150 is taken as 100: S = 612 + 600 + 100 = 1312.
  l = ConnectJointLayout(&member, j1, 150);
  EXPECT_DOUBLE_EQ(l.h, 100);
  EXPECT_DOUBLE_EQ(l.S, 1312);

  // A simple joint has no rafter end view: S = 2 x 308 + 60 + 150 / 2 = 751,
  // N = 2 x its plate depth, the column view at (-751, top extension).
  ZoziRuvururJointClass* simple = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  l = ConnectJointLayout(&member, simple, 10);
  EXPECT_TRUE(l.columnView);
  EXPECT_FALSE(l.rafterView);
  EXPECT_DOUBLE_EQ(l.S, 751);
  EXPECT_DOUBLE_EQ(l.N, 2.0 * simple->columnEndPlateData()->depth());
  EXPECT_DOUBLE_EQ(l.columnOrigin.x(), -751);

  // No column section: nothing to draw.
  SetColumn("Universal Columns, 999UC1, 300");
  EXPECT_FALSE(ConnectJointLayout(&member, j1, 10).drawable);
  const ConnectDrawRecord r = Draw(j1);
  EXPECT_TRUE(r.views.isEmpty());
  EXPECT_TRUE(r.dimensions.empty());
}

TEST_F(JointViewsTest, J1BoltedFlangeJointDimensionsItsPlateAndBoltsAndWritesItsNotes) {
  ZoziRuvururJointClass* j = J1();
  const ConnectDrawRecord r = Draw(j);
  const double TH = ConnectTextHeight(pb);
  ASSERT_GT(TH, 0);
  EXPECT_LE(TH, 100);
  EXPECT_EQ(r.views, (QStringList{QStringLiteral("elevation"), QStringLiteral("rafter")}));
  ASSERT_EQ(r.origins.size(), 2u);
  EXPECT_DOUBLE_EQ(r.origins[1].x(), std::round(308 + 304 + 6 * TH + 100));
  // Width below at two levels (bottom bolts two across), depth on the right,
  // top gauge 90 above, edge distances 40 (outer row, first level) and 135
  // (inner row of four, second level); the bottom row's gauge and edge.
  EXPECT_EQ(Dimensions(r, "rafter"), (QStringList{"200@2", "465@1", "90@1", "40@1", "135@2", "90@1", "40@1"}));
  // Hole 20 + 2 oversize = 22.0; the flange weld 8 with one decimal.
  const QStringList expected{"Weld 465 x 200 x 20 thk end plate (Fy = 250 MPa)",
                             " with 8.0 mm Fillet weld all round (Fillet weld, E48XX electrodes, SP)",
                             "Holes req'd (Top     4 x 22.0 Dia holes with M20 8.8/S bolts)",
                             "Holes req'd (Bottom 2 x 22.0 Dia holes with M20 8.8/S bolts)"};
  for (const QString& n : expected) EXPECT_TRUE(r.notes.contains(n)) << n.toStdString();
  EXPECT_TRUE(r.notes.contains(QStringLiteral(" : 310UB40.4")));
  EXPECT_TRUE(r.notes.contains(QStringLiteral(" : 310UC96.8")));
  const auto* plate = Plate(r, "rafter", "end plate");
  ASSERT_TRUE(plate);
  EXPECT_DOUBLE_EQ(plate->width, 200);
  EXPECT_DOUBLE_EQ(plate->height, 465);
}

TEST_F(JointViewsTest, AnOddPlateWidthIsDrawnEvenAndDimensionedAsEntered) {
  ZoziRuvururJointClass* j = J1();
  j->rafterEndPlateData()->setWidth(151);
  const ConnectDrawRecord r = Draw(j);
  const auto* plate = Plate(r, "rafter", "end plate");
  ASSERT_TRUE(plate);
  EXPECT_DOUBLE_EQ(plate->width, 152);
  EXPECT_EQ(Dimensions(r, "rafter").first(), QStringLiteral("151@2"));
}

TEST_F(JointViewsTest, TwoInsideBoltsHaveNoOuterEdgeDimension) {
  ZoziRuvururJointClass* j = J1();
  j->boltTopData()->setBoltCountType(bct_TwoInside);
  j->CalculateGeometry(&settings);
  const int inner = j->rafterEndPlateData()->plateData.TopEndEdgeDistance2;
  const int outer = j->rafterEndPlateData()->plateData.TopEndEdgeDistance;
  const ConnectDrawRecord r = Draw(j);
  const QStringList d = Dimensions(r, "rafter");
  // After the width, depth and gauge: the inner row alone, at the first level.
  ASSERT_GE(d.size(), 4);
  EXPECT_EQ(d[3], QString::number(inner) + QStringLiteral("@1"));
  if (outer != inner) EXPECT_FALSE(d.mid(3, 1).contains(QString::number(outer) + QStringLiteral("@1")));
}

TEST_F(JointViewsTest, CircularBasePlateDimensionsItsDiameterAndPitchCircle) {
  ZoziRuvururJointClass* j = CircularBase(220);
  ASSERT_TRUE(member.columnSection().isSet);
  const ConnectDrawRecord r = Draw(j);
  EXPECT_EQ(r.views, (QStringList{QStringLiteral("column"), QStringLiteral("elevation")}));
  const double TH = ConnectTextHeight(pb);
  // S = 2 x 168.3 + 6 TH + 150 / 2, N = 2 x 300.
  const ConnectViewLayout l = ConnectJointLayout(&member, j, TH);
  EXPECT_DOUBLE_EQ(l.S, std::round(2 * 168.3 + 6 * TH + 75));
  EXPECT_DOUBLE_EQ(l.N, 600);
  EXPECT_EQ(Dimensions(r, "column"), (QStringList{"300@1", "220 PCD@1"}));
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Weld 300 dia x 16 thk end plate (Fy = 250 MPa)")));
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Holes req'd (4off x 22 Dia)  On PCD of 220 mm ")));

  // A pitch circle as large as the plate gets no dimension of its own.
  j->boltTopData()->boltData.PitchCircleDiameter = 300;
  EXPECT_EQ(Dimensions(Draw(j), "column"), (QStringList{"300@1"}));
}

TEST_F(JointViewsTest, ApexKneeWithHaunchesDrawsAllThreeViews) {
  AddSection("Universal Beams", "310UB40.4", {304, 165, 10.2, 6.1, 6.1, 5210, 568}, 320, 320, 440);
  ZoziRuvururJointClass* j = AddJoint(jt_ApexEqual, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->columnHaunchSteelData()->setApplyHaunch(true);
  j->rafterHaunchSteelData()->setApplyHaunch(true);
  j->rafterSteelData()->setRafterAngle(10);
  j->columnEndPlateData()->setDepth(400);
  j->rafterEndPlateData()->setDepth(400);
  j->CalculateGeometry(&settings);
  const ConnectDrawRecord r = Draw(j);
  EXPECT_EQ(r.views, (QStringList{"column", "elevation", "rafter"}));
  // S = D_c + D_r + 6 h + W / 2 of the plate with the larger top extension.
  const double TH = ConnectTextHeight(pb);
  const EndPlateDataClass* e = j->rafterEndPlateData()->topExtension() < j->columnEndPlateData()->topExtension()
                                   ? static_cast<EndPlateDataClass*>(j->columnEndPlateData())
                                   : j->rafterEndPlateData();
  ASSERT_EQ(r.origins.size(), 3u);
  EXPECT_DOUBLE_EQ(r.origins[2].x(), std::round(308 + 304 + 6 * TH + 0.5 * e->width()));
  EXPECT_DOUBLE_EQ(r.origins[0].x(), -r.origins[2].x());
  for (const auto& d : r.dimensions) EXPECT_NE(d.text, QStringLiteral("0"));
  // Stacked depths on the right: the 400 plate at 3 TH; member and haunch
  // at 2 TH, the section seen at the cut angle 10 / 2 = 5 degrees:
  // 308 / cos 5 + 10 = 319.17 on the column, 304 / cos 5 + 10 = 315.16 on
  // the rafter; the 10 mm haunch end depth at TH.
  const QStringList column = Dimensions(r, "column"), rafter = Dimensions(r, "rafter");
  ASSERT_GE(column.size(), 4);
  ASSERT_GE(rafter.size(), 4);
  EXPECT_EQ(column.mid(1, 3), (QStringList{"400@3", "319@2", "10@1"}));
  EXPECT_EQ(rafter.mid(1, 3), (QStringList{"400@3", "315@2", "10@1"}));
  // The haunch labels follow the haunches' use, with or without a section.
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Primary Haunch")));
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Secondary haunch")));
  // No weld type chosen: the weld notes say so.
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Weld all round - not defined")));
}

TEST_F(JointViewsTest, WeldedFlangeJointListsItsStiffenersAndSingleDoublerTakesTheThicker) {
  ZoziRuvururJointClass* j2 = J2();
  j2->stiffenerData()->setApplyTopWeb(true);
  j2->stiffenerData()->setApplyDiagonalWeb(true);
  ConnectDrawRecord r = Draw(j2);
  bool found = false;
  for (const QString& n : r.notes)
    if (n.startsWith(QStringLiteral("Web Stiffeners (Top, Diagonal) = "))) found = true;
  EXPECT_TRUE(found) << r.notes.join(QStringLiteral(" | ")).toStdString();
  // Flange 8 and web 6 differ: two weld lines, not "Weld all round".
  EXPECT_TRUE(
      r.notes.contains(QStringLiteral("Flange Welds  - 8 mm  Fillet Weld (Fillet weld, E48XX electrodes, SP)")));
  EXPECT_TRUE(
      r.notes.contains(QStringLiteral("Web Weld - 6 mm  Fillet Weld both sides (Fillet weld, E48XX electrodes, SP)")));

  ZoziRuvururJointClass* j1 = J1();
  j1->doublerPlateTopData()->setToApply(true);
  j1->doublerPlateBottomData()->setToApply(true);
  j1->doublerPlateTopData()->plateData.Thickness = 12;
  j1->doublerPlateBottomData()->plateData.Thickness = 16;
  j1->jointData.UseSingleDoublerPlate = true;
  r = Draw(j1);
  ASSERT_TRUE(j1->needDoublerPlate());
  {
    const auto* d = Plate(r, "elevation", "doubler");
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->width, 16);
    EXPECT_TRUE(r.notes.contains(QStringLiteral("Doubler (Top & Bottom = 16 mm thk )")));
  }
}

TEST_F(JointViewsTest, RafterHaunchFlangeEndsOnTheRafterOrAtTheDrawnEnd) {
  // A 200 deep bottom haunch of 310UB40.4 (tf 10.2) on the level J1 rafter:
  // its flange rises r = 200 - 10.2 = 189.8 over the haunch length L, so
  // tan a = 189.8 / L and the outer face meets the rafter's bottom flange
  // after 200 / tan a. L = 100: 105.37, inside the drawn 304 (max(304,
  // 308 / 2)); L = 2000: 2107, beyond it, so it ends at the end line.
  struct Case {
    int length;
    double run;
  } cases[] = {{100, 200 / (189.8 / 100)}, {2000, 304}};
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = J1();
    RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
    h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    h->setApplyHaunch(true);
    h->setApplyBottom(true);
    h->setEndDepth(200);
    h->haunchData.HaunchLength = c.length;
    j->CalculateGeometry(&settings);
    const ConnectDrawRecord r = Draw(j);
    const auto* p = Plate(r, "elevation", "rafter haunch");
    ASSERT_TRUE(p) << c.length;
    EXPECT_NEAR(p->width, c.run, 0.01) << c.length;
  }
}

TEST_F(JointViewsTest, FlangeJointWithCapPlateAndDoublersDimensionsThePlanAndNotesTheDoublers) {
  ZoziRuvururJointClass* j = J1();
  AddCapPlate(j);
  j->doublerPlateTopData()->setToApply(true);
  j->doublerPlateBottomData()->setToApply(true);
  j->doublerPlateTopData()->plateData.Thickness = 10;
  j->doublerPlateBottomData()->plateData.Thickness = 12;
  ASSERT_TRUE(j->needCapPlate());
  const ConnectDrawRecord r = Draw(j);
  const double TH = ConnectTextHeight(pb);
  // The rafter view: the cap plate is 30 wider than the plate each side, so
  // the depth stands at TH + 30; the top gauge at TH + the cap's 12.
  const QStringList rafter = Dimensions(r, "rafter");
  ASSERT_GE(rafter.size(), 3);
  EXPECT_EQ(rafter[1], QStringLiteral("465@") + QString::number(std::lround((TH + 30) / TH)));
  EXPECT_EQ(rafter[2], QStringLiteral("90@") + QString::number(std::lround((TH + 12) / TH)));
  // The plan, level rafter: its base 5 label spacings up, round(5 x 0.8 TH).
  const auto* column = Plate(r, "elevation", "cap plate column");
  const auto* rafterPart = Plate(r, "elevation", "cap plate rafter");
  ASSERT_TRUE(column && rafterPart);
  EXPECT_DOUBLE_EQ(column->corner.y(), std::round(5 * 0.8 * TH));
  EXPECT_DOUBLE_EQ(column->corner.x(), -150);
  EXPECT_DOUBLE_EQ(rafterPart->width, 200);
  // Welded column part: its width and length; bolted rafter part: top
  // offset 40 and spacing 70 at TH, side offset 40 above, the width at 2 TH
  // and the length below.
  const QStringList e = Dimensions(r, "elevation");
  for (const char* t : {"260@1", "150@1", "40@1", "70@1", "260@2", "200@1"})
    EXPECT_TRUE(e.contains(QLatin1String(t))) << t << " in " << e.join(QStringLiteral(" ")).toStdString();
  if (j->needDoublerPlate()) {
    EXPECT_TRUE(r.notes.contains(QStringLiteral("Doubler (Top = 10 mm thk; Bottom = 12 mm thk)")))
        << r.notes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(Plate(r, "elevation", "doubler top"));
    EXPECT_DOUBLE_EQ(Plate(r, "elevation", "doubler top")->width, 10);
    EXPECT_DOUBLE_EQ(Plate(r, "elevation", "doubler bottom")->width, 12);
  } else {
    ADD_FAILURE() << "J1 takes doubler plates";
  }
}

TEST_F(JointViewsTest, CleatJointWithBothCleatsDimensionsItsBoltsOnTheRightOnly) {
  AddSection("Universal Beams", "310UB40.4", {304, 165, 10.2, 6.1, 6.1, 5210, 568}, 320, 320, 440);
  ZoziRuvururJointClass* j = FlangeJoint(ct_Cleat);
  j->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  j->cleatSteelData()->cleatData.ApplyLeftSide = true;
  j->cleatSteelData()->cleatData.ApplyRightSide = true;
  ChooseM20(j->boltTopData());
  j->boltTopData()->boltData.NumberOfRow = 2;
  j->boltTopData()->boltData.TopOffSet = 35;
  j->boltTopData()->boltData.BoltSpacing = 70;
  j->CalculateGeometry(&settings);
  ConnectDrawRecord r = Draw(j);
  const double b = r.origins.back().x();
  // Top offset 35 and spacing 70 at TH, the cleat length at 2 TH, all right
  // of the web: the left cleat's are not drawn.
  QStringList vertical;
  for (const auto& d : r.dimensions)
    if (d.view == QLatin1String("rafter") && d.vertical) {
      EXPECT_GT(d.x, b) << d.text.toStdString();
      vertical << d.text;
    }
  EXPECT_TRUE(vertical.contains(QStringLiteral("35")));
  EXPECT_TRUE(vertical.contains(QStringLiteral("70")));
  EXPECT_EQ(vertical.count(QStringLiteral("35")), 1);
  EXPECT_TRUE(r.notes.contains(QStringLiteral("Cleat: Equal Angles, 90x90x8EA, 300")));
  // Without a cleat section there is nothing to name: no "Cleat: , , " line.
  j->cleatSteelData()->setMaterialMSGName(QString());
  for (const QString& note : Draw(j).notes) EXPECT_FALSE(note.startsWith(QStringLiteral("Cleat:"))) << note.toStdString();
  j->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));

  // A left cleat alone has its dimensions on the left.
  j->cleatSteelData()->cleatData.ApplyRightSide = false;
  r = Draw(j);
  int left = 0;
  for (const auto& d : r.dimensions)
    if (d.view == QLatin1String("rafter") && d.vertical) left += d.x < b;
  EXPECT_GT(left, 0);
}

TEST_F(JointViewsTest, WebJointPlateStandsOnTheColumnWeb) {
  ZoziRuvururJointClass* j = J1();
  j->setJointType(jt_Web);
  j->CalculateGeometry(&settings);
  const ConnectDrawRecord r = Draw(j);
  // 310UC96.8: b 305, tw 9.9; the strip runs from -305 to 0, its web's
  // near face at -305 / 2 + 9.9 / 2 = -147.55.
  const auto* plate = Plate(r, "elevation", "rafter end plate");
  ASSERT_TRUE(plate);
  EXPECT_NEAR(plate->corner.x(), -147.55, 1e-9);
  EXPECT_EQ(r.views, (QStringList{"elevation", "rafter"}));
}

TEST(JointViewDiagonalStiffener, TheSearchIsBoundedByThePanelDiagonal) {
  // 45 degree diagonal, horizontal stiffeners: a line moved n mm across the
  // diagonal cuts the stiffener line n / sin 45 = 1.414 n away, so 10 mm is
  // reached at n = 8 (7.07 rounded up to the next whole mm).
  EXPECT_EQ(DiagonalStiffenerOffset({0, 0}, {-100, -100}, 0, 10, 1).value_or(-1), 8);
  EXPECT_EQ(DiagonalStiffenerOffset({0, 0}, {-100, -100}, 0, 10, -1).value_or(-1), 8);
  // A flat panel (diagonal along the stiffeners) and a plate thicker than
  // the search can reach give no stiffener, and return.
  EXPECT_FALSE(DiagonalStiffenerOffset({0, 0}, {-100, 0}, 0, 10, 1).has_value());
  EXPECT_FALSE(DiagonalStiffenerOffset({0, 0}, {-100, -100}, 0, 1000, 1).has_value());
  EXPECT_FALSE(DiagonalStiffenerOffset({0, 0}, {0, 0}, 0, 10, 1).has_value());
}

TEST_F(JointViewsTest, MissingSizesDrawNoZeroDimension) {
  ZoziRuvururJointClass* j = J1();
  j->rafterEndPlateData()->plateData.Depth = 0;
  j->rafterEndPlateData()->plateData.Width = 0;
  j->boltTopData()->boltData.Gauge = 0;
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 999UB0, 300"));
  const ConnectDrawRecord r = Draw(j);
  for (const auto& d : r.dimensions) {
    EXPECT_NE(d.text, QStringLiteral("0"));
    EXPECT_TRUE(std::isfinite(d.value));
  }
  EXPECT_TRUE(r.skipped.contains(QStringLiteral("end plate")));
}

TEST_F(JointViewsTest, CADHoldsTheOutlinesDimensionsAndTextsButNoNotes) {
  ZoziRuvururJointClass* j = J1();
  const QString dir = QDir::temp().filePath(QStringLiteral("zuri_joint_pictures"));
  ASSERT_TRUE(QDir().mkpath(dir));
  VeskCADDataClass cad(nullptr);
  cad.setExportClass(cet_DXF);
  cad.setFileName(QDir(dir).filePath(QStringLiteral("J1.dxf")));
  Draw(j, &cad);
  // The collector holds the dimension texts as texts, and lines; no note.
  QStringList texts;
  int lines = 0, centreLines = 0, outlines = 0;
  for (const auto& layout : cad.CADImage().layouts)
    for (const auto& e : layout->Entities) {
      if (e->Kind == cek_Text) texts << e->Text;
      lines += e->Kind == cek_Polyline && e->Points.size() == 2;
      centreLines += e->Kind == cek_Polyline && e->Color == kConnectRed;
      outlines += e->Kind == cek_Polyline && e->Points.size() > 2;
    }
  for (const char* t : {"200", "465", "90", "40", "135"}) EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
  for (const QString& t : texts)
    EXPECT_FALSE(t.contains(QStringLiteral("Holes")) || t.contains(QStringLiteral("Weld")));
  EXPECT_GT(lines, 40);
  EXPECT_GE(centreLines, 4);  // the end view's bolt rows and gauges, the elevation's rows
  EXPECT_GE(outlines, 2);     // the rafter plate in the end view and the elevation
  cad.SaveToFile();
  QFile dxf(cad.fileName());
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QByteArray text = dxf.readAll();
  EXPECT_TRUE(text.contains("LINE"));
  for (const char* t : {"200", "465", "135"}) EXPECT_TRUE(text.contains(t)) << t;
  EXPECT_FALSE(text.contains("Holes req'd"));
  EXPECT_FALSE(text.contains("thk end plate"));

  // The member draws its current joint without CAD output.
  VeskCADDataClass none(nullptr);
  const auto entities = [](VeskCADDataClass& c) {
    size_t n = 0;
    for (const auto& layout : c.CADImage().layouts) n += layout->Entities.size();
    return n;
  };
  const size_t before = entities(none);
  member.SetPaintBox(pb, 1);
  pb.Rescale();
  member.DrawTo(pb, draw, nullptr, &none);
  EXPECT_EQ(entities(none), before);
}

TEST_F(JointViewsTest, PicturesOfTheJointsAreSavedForReview) {
  const QString dir = QDir::temp().filePath(QStringLiteral("zuri_joint_pictures"));
  ASSERT_TRUE(QDir().mkpath(dir));
  auto save = [&](ZoziRuvururJointClass* j, const char* name) {
    QImage image(1200, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    j->SetPaintBox(pb, 1);
    pb.OnPaint = [&](TVeskPaintBox* b) { DrawConnectJoint(*b, draw, &member, j, nullptr, nullptr); };
    QPainter painter(&image);
    pb.Print(painter, QRect(0, 0, 1200, 600));
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 1000) << name;
    EXPECT_TRUE(image.save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png"))));
  };
  save(J1(), "J1");
  save(J2(), "J2");
  save(CircularBase(220), "C1_base");
  SetColumn("Universal Columns, 310UC96.8, 300");
  ZoziRuvururJointClass* cleat = FlangeJoint(ct_Cleat);
  cleat->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ChooseM20(cleat->boltTopData());
  ChooseM20(cleat->boltBottomData());
  cleat->CalculateGeometry(&settings);
  save(cleat, "cleat");
  // C1's knee: an apex joint with haunches of the rafter's size.
  ZoziRuvururJointClass* knee = AddJoint(jt_ApexEqual, ct_EndPlate, pt_Top);
  knee->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  knee->rafterSteelData()->setRafterAngle(10);
  for (HaunchSteelDataClass* h : {static_cast<HaunchSteelDataClass*>(knee->columnHaunchSteelData()),
                                  static_cast<HaunchSteelDataClass*>(knee->rafterHaunchSteelData())}) {
    h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    h->setApplyHaunch(true);
    h->setEndDepth(300);
    h->haunchData.HaunchLength = 1200;
  }
  ChooseM20(knee->boltTopData());
  knee->boltTopData()->setBoltCountType(bct_TwoOutside);
  ChooseM20(knee->boltBottomData());
  knee->boltBottomData()->setBoltCountType(bct_TwoOutside);
  knee->CalculateGeometry(&settings);
  save(knee, "C1_knee");
  // C1's flange joint: J1 with a cap plate, welded to the column and bolted
  // to the rafter, and doubler plates.
  ZoziRuvururJointClass* capped = J1();
  RafterCapPlateDataClass* cap = capped->rafterCapPlateData();
  cap->capData.ToApply = true;
  cap->capData.Width = 260;
  cap->columnData()->sideData.WeldTo = true;
  cap->columnData()->sideData.PlateLength = 150;
  cap->rafterData()->sideData.PlateLength = 200;
  ChooseM20(cap->rafterData()->boltData());
  capped->doublerPlateTopData()->setToApply(true);
  capped->doublerPlateBottomData()->setToApply(true);
  save(capped, "C1_flange");
}


// The bands of one name in a view, as widths and heights.
std::vector<QSizeF> Bands(const ConnectDrawRecord& r, const char* view, const char* name) {
  std::vector<QSizeF> out;
  for (const auto& b : r.welds)
    if (b.view == QLatin1String(view) && b.name == QLatin1String(name)) out.push_back(b.rect.size());
  return out;
}

TEST_F(JointViewsTest, WeldBandsRunAlongTheFlangesAndTheWebBetweenTheInnerFlangeWelds) {
  // J2's rafter, 310UB40.4 (D 304, B 165, tf 10.2, tw 6.1), level: the
  // 8 mm flange welds along both outer faces (165 wide) and inside each
  // flange either side of the web ((165 - 6.1) / 2 = 79.45 wide); the 6 mm
  // web welds between the inner flange welds: 304 - 2 x 10.2 - 2 x 8 = 267.6.
  ConnectDrawRecord r = Draw(J2());
  std::vector<QSizeF> flange = Bands(r, "rafter", "flange"), web = Bands(r, "rafter", "web");
  ASSERT_EQ(flange.size(), 6u);
  int outer = 0, inner = 0;
  for (const QSizeF& b : flange) {
    EXPECT_NEAR(b.height(), 8, 1e-9);
    outer += std::fabs(b.width() - 165) < 1e-9;
    inner += std::fabs(b.width() - 79.45) < 1e-9;
  }
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 4);
  ASSERT_EQ(web.size(), 2u);
  for (const QSizeF& b : web) {
    EXPECT_NEAR(b.width(), 6, 1e-9);
    EXPECT_NEAR(b.height(), 267.6, 1e-9);
  }

  // A bottom haunch of 310UB40.4, 200 deep, with 5 mm welds: the rafter's
  // bottom outer band splits either side of the haunch web, (165 - 6.1) / 2
  // = 79.45 each; the haunch flange (166 wide, even) has its outer band and
  // two inner ones of (166 - 6.1) / 2 = 79.95; its web bands run from its
  // inner flange weld to the rafter's flange weld: 200 - 10.2 - 5 - 8 =
  // 176.8.
  ZoziRuvururJointClass* j = J2();
  RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  h->setApplyHaunch(true);
  h->setApplyBottom(true);
  h->setEndDepth(200);
  h->haunchData.HaunchLength = 1000;
  for (WeldDataClass* w : {static_cast<WeldDataClass*>(h->flangeWeldData()), static_cast<WeldDataClass*>(h->webWeldData())}) {
    Weld(w, 5);
    w->setToApply(true);
  }
  j->CalculateGeometry(&settings);
  ASSERT_TRUE(j->needRafterHaunch());
  r = Draw(j);
  flange = Bands(r, "rafter", "flange");
  ASSERT_EQ(flange.size(), 7u);
  int split = 0;
  for (const QSizeF& b : flange) split += std::fabs(b.width() - 79.45) < 1e-9;
  EXPECT_EQ(split, 6) << "four inside, two outside beside the haunch web";
  const std::vector<QSizeF> hf = Bands(r, "rafter", "haunch flange"), hw = Bands(r, "rafter", "haunch web");
  ASSERT_EQ(hf.size(), 3u);
  EXPECT_NEAR(hf[0].width(), 166, 1e-9);
  EXPECT_NEAR(hf[1].width(), 79.95, 1e-9);
  EXPECT_NEAR(hf[0].height(), 5, 1e-9);
  ASSERT_EQ(hw.size(), 2u);
  EXPECT_NEAR(hw[0].width(), 5, 1e-9);
  EXPECT_NEAR(hw[0].height(), 176.8, 1e-9);

  // Switched-off welds draw no band.
  h->flangeWeldData()->setToApply(false);
  h->webWeldData()->setToApply(false);
  r = Draw(j);
  EXPECT_TRUE(Bands(r, "rafter", "haunch flange").empty());
  EXPECT_TRUE(Bands(r, "rafter", "haunch web").empty());
}

TEST_F(JointViewsTest, ABoltedCapPlatePartHasABoltLineSquareToTheSlope) {
  // J1 with a 12 mm cap plate, welded over the column, bolted to the rafter
  // by one column of bolts 40 from the joint line. The line crosses the cap
  // plate and the rafter's 10.2 flange and half a text height beyond each
  // side: 12 + 10.2 + TH long. At a rafter angle of 10 degrees it leans by
  // the angle: across by sin 10 and up by cos 10 of that length.
  struct Case {
    double angle;
  } cases[] = {{0}, {10}};
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = J1();
    j->rafterSteelData()->setRafterAngle(c.angle);
    AddCapPlate(j);
    j->CalculateGeometry(&settings);
    ASSERT_TRUE(j->needCapPlate());
    const ConnectDrawRecord r = Draw(j);
    const double TH = ConnectTextHeight(pb);
    ASSERT_EQ(r.centreLines.size(), 1u) << "none on the welded column part";
    const auto& l = r.centreLines[0];
    EXPECT_EQ(l.name, QStringLiteral("cap plate rafter bolts"));
    const double length = 12 + 10.2 + TH, a = c.angle * 3.14159265358979323846 / 180;
    EXPECT_NEAR(l.p1.x() - l.p2.x(), -std::sin(a) * length, 1e-6) << c.angle;
    EXPECT_NEAR(l.p1.y() - l.p2.y(), std::cos(a) * length, 1e-6) << c.angle;
    // 40 along the slope from the joint line (the plan's rafter part starts
    // there); the line's middle lies (12 - 10.2) / 2 off the underside.
    const auto* plan = Plate(r, "elevation", "cap plate rafter");
    ASSERT_TRUE(plan);
    const double mid = (l.p1.x() + l.p2.x()) / 2 - plan->corner.x();
    EXPECT_NEAR(mid, 40 * std::cos(a) - std::sin(a) * (12 - 10.2) / 2, 1e-6) << c.angle;
  }
}

TEST_F(JointViewsTest, TheColumnBehindTheRafterPlateShowsItsBottomCrop) {
  // J1 on a 1000 long column with the rafter 300 below its top: the strip
  // behind the plate runs A = min(2 x 465, 1000) = 930 down, past the
  // column's bottom (930 - 308 / 2 = 776 >= 1000 - 300), so the bottom shows.
  // A 30 degree crop not from the left raises it by sin 30 x 308 = 154; the
  // start side reads inverted for a negative angle at a top joint.
  struct Case {
    double angle;
    bool fromLeft;
    double raised;
  } cases[] = {{0, false, 0}, {30, false, 154}, {30, true, 0}, {-30, true, 154}, {-30, false, 0}};
  const double P = std::ceil(member.columnSection().width / 2) * 2;
  double uncropped = 0;
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = J1();
    j->rafterSteelData()->setRafterDistance(300);
    member.columnSteelData()->setColumnLength(1000);
    member.columnSteelData()->columnData.BottomCropAngle = c.angle;
    member.columnSteelData()->columnData.BottomCropFromLeft = c.fromLeft;
    j->CalculateGeometry(&settings);
    VeskCADDataClass cad(nullptr);
    const ConnectDrawRecord r = Draw(j, &cad);
    ASSERT_EQ(r.views, (QStringList{"elevation", "rafter"}));
    // The lowest line across the strip in the rafter view.
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& layout : cad.CADImage().layouts)
      for (const auto& e : layout->Entities)
        if (e->Kind == cek_Polyline && e->Points.size() == 2) {
          const QPointF a = e->Points[0], b = e->Points[1];
          if (std::fabs(a.y() - b.y()) < 1e-6 && std::fabs(std::fabs(a.x() - b.x()) - P) < 1e-6 &&
              std::fabs((a.x() + b.x()) / 2 - r.origins[1].x()) < 1)
            lowest = std::min(lowest, a.y());
        }
    ASSERT_TRUE(std::isfinite(lowest)) << c.angle;
    if (c.angle == 0) uncropped = lowest;
    EXPECT_NEAR(lowest - uncropped, c.raised, 1e-6) << c.angle << " " << c.fromLeft;
  }
  member.columnSteelData()->columnData.BottomCropAngle = 0;
}

}  // namespace
}  // namespace connection_test

namespace connection_test {
namespace {

// An apex joint's column view stands left of the elevation: its notes start
// under the member table, never on its rows, and stay inside the picture.
TEST_F(JointViewsTest, AnApexJointsNotesRunUnderTheMemberTable) {
  SetColumn("Universal Beams, 310UB40.4, 300");
  ZoziRuvururJointClass* j = J1();
  j->setJointType(jt_ApexEqual);
  j->CalculateGeometry(&settings);
  const ConnectDrawRecord r = Draw(j);
  ASSERT_EQ(r.notes.size(), int(r.notePoints.size()));
  double table = std::numeric_limits<double>::max(), notes = -std::numeric_limits<double>::max();
  double lowest = std::numeric_limits<double>::max();
  int plateNotes = 0;
  for (int i = 0; i < r.notes.size(); ++i) {
    lowest = std::min(lowest, r.notePoints[size_t(i)].y());
    if (r.notes[i].startsWith(QStringLiteral(" : "))) table = std::min(table, r.notePoints[size_t(i)].y());
    if (r.notes[i].startsWith(QStringLiteral("Weld ")) || r.notes[i].startsWith(QStringLiteral("Holes"))) {
      notes = std::max(notes, r.notePoints[size_t(i)].y());
      ++plateNotes;
    }
  }
  ASSERT_GT(plateNotes, 0);
  ASSERT_LT(table, std::numeric_limits<double>::max());
  EXPECT_LT(notes, table - 0.5 * ConnectTextHeight(pb));
  EXPECT_GE(lowest, j->GetboundingRect().Bottom);
}

}  // namespace
}  // namespace connection_test

namespace connection_test {
namespace {

// Every note of a joint's picture stands clear of every other and of the
// plates, and inside the picture, on a window's small box as on a wide one:
// each line a line of the font below the last (the notes once stood one
// "H" apart, each on a patch that hid the line above), a view's notes that
// would run into another view's under them, and the picture grown to hold
// them all. The bolted flange joint (its rafter 400 mm below the column's
// top), the same as a web joint, a mitred knee of two 310UB40.4 and a
// column base.
TEST_F(JointViewsTest, EveryNoteStandsClearOfTheOthers) {
  const auto joint = [&](int kind) -> ZoziRuvururJointClass* {
    if (kind == 3) {
      ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
      ChooseM20(j->boltTopData());
      j->boltTopData()->setBoltCountType(bct_TwoOutside);
      ChooseM20(j->boltBottomData());
      j->boltBottomData()->setBoltCountType(bct_TwoOutside);
      j->CalculateGeometry(&settings);
      return j;
    }
    if (kind == 2) SetColumn("Universal Beams, 310UB40.4, 300");
    ZoziRuvururJointClass* j = J1();
    if (kind == 1) j->setJointType(jt_Web);
    if (kind == 2) j->setJointType(jt_ApexEqual);
    j->CalculateGeometry(&settings);
    return j;
  };
  for (int kind = 0; kind < 4; ++kind)
    for (const QSize box : {QSize(500, 380), QSize(1200, 600)}) {
      SCOPED_TRACE(testing::Message() << "joint " << kind << " on " << box.width() << " x " << box.height());
      ZoziRuvururJointClass* j = joint(kind);
      pb.SetBounds(0, 0, box.width(), box.height());
      SetConnectPaintBoxTakingNotes(pb, draw, &member, j, 1);
      ConnectDrawRecord r;
      DrawConnectJoint(pb, draw, &member, j, nullptr, &r);
      ASSERT_GE(r.notes.size(), 3);
      ASSERT_EQ(r.notes.size(), qsizetype(r.notePoints.size()));
      const double line = std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(QStringLiteral("Hgy"))));
      struct Box {
        double left, right, bottom, top;
      };
      std::vector<Box> boxes;
      for (qsizetype i = 0; i < r.notes.size(); ++i) {
        const QPointF p = r.notePoints[size_t(i)];
        boxes.push_back({p.x(), p.x() + pb.DTextWidth(r.notes[i]), p.y() - line, p.y()});
      }
      double plates = std::numeric_limits<double>::infinity();
      for (const auto& p : r.plates) plates = std::min(plates, p.corner.y());
      for (size_t a = 0; a < boxes.size(); ++a) {
        SCOPED_TRACE(r.notes[qsizetype(a)].toStdString());
        const TPoint from = pb.WorldToCanvas(boxes[a].left, boxes[a].top), to = pb.WorldToCanvas(boxes[a].right, boxes[a].bottom);
        EXPECT_GE(from.X, 0);
        EXPECT_LE(to.X, box.width());
        EXPECT_GE(from.Y, 0);
        EXPECT_LE(to.Y, box.height());
        if (std::isfinite(plates)) EXPECT_LT(boxes[a].top, plates);
        for (size_t b = a + 1; b < boxes.size(); ++b) {
          const bool across = boxes[a].left < boxes[b].right - 1e-6 && boxes[b].left < boxes[a].right - 1e-6;
          const bool down = boxes[a].bottom < boxes[b].top - 1e-6 && boxes[b].bottom < boxes[a].top - 1e-6;
          EXPECT_FALSE(across && down) << "over " << r.notes[qsizetype(b)].toStdString();
        }
      }
      member.RemoveConnectJoint(j);
    }
}

}  // namespace
}  // namespace connection_test
