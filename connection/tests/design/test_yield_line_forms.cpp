// Every yield-line and chord-face form of the joint checks walked over its
// range and at both ends of it: no capacity stands above the least of the
// published patterns it stands for, and just outside the range the check is
// not made, never passed. The patterns are worked here from the tables, not
// from the checks' code: EN 1993-1-8 Table 6.4 (an unstiffened column
// flange), 6.5 (beside a stiffener), 6.6 (an end plate), the hollow-section
// method's chord face (CIDECT Design Guide 3, 2nd edition 2009; ISO
// 14346:2013) and the point-load fan.
#include <algorithm>
#include <cmath>
#include <vector>

#include "BoltTopData.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectPlateChecks.h"
#include "ConnectYieldLineForms.h"
#include "DesignTestSupport.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "WeldData.h"

using namespace connection_test;

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;


class YieldLineFormsTest : public JointDesignTest {
 protected:
  static double Least(std::initializer_list<double> v) { return *std::min_element(v.begin(), v.end()); }

  // EN 1993-1-8 Table 6.2 for one T-stub (kN), phi 0.9 on fy: the least of
  // mode 1 0.9 fy t^2 leff,1 / m, mode 2 (0.45 fy t^2 leff,2 + n Sum Ft) / (m
  // + n) and mode 3 Sum Ft.
  static double LeastMode(double leff1, double leff2, double m, double n, double t, double fy, int bolts, double Ft) {
    const double mode1 = 0.9 * fy * t * t * leff1 / m;
    const double mode2 = (0.45 * fy * t * t * leff2 + n * bolts * Ft) / (m + n);
    return Least({mode1, mode2, bolts * Ft}) / 1000;
  }
  // Table 6.4 for the bare flange: each row alone (mode 1 min(circular,
  // non-circular), mode 2 the non-circular), the row nearest the column's
  // end also by it (e1 = 0: no end within reach), and the rows as one group;
  // the flange takes the least of the rows alone added and the group. kN.
  static double Table64(double m, double e, double p, int rows, double e1, double n, double t, double fy, double Ft) {
    const bool end = e1 > 0;
    const double innerCp = 2 * M_PI * m, innerNc = 4 * m + 1.25 * e;
    const double endCp = end ? Least({innerCp, M_PI * m + 2 * e1}) : innerCp;
    const double endNc = end ? Least({innerNc, 2 * m + 0.625 * e + e1}) : innerNc;
    const double endRow = LeastMode(std::min(endCp, endNc), endNc, m, n, t, fy, 2, Ft);
    if (rows == 1) return endRow;
    const double alone = endRow + LeastMode(std::min(innerCp, innerNc), innerNc, m, n, t, fy, 2, Ft);
    const double groupCp = (end ? Least({M_PI * m + p, 2 * e1 + p}) : M_PI * m + p) + M_PI * m + p;
    const double groupNc = (end ? Least({2 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p}) : 2 * m + 0.625 * e + 0.5 * p) +
                           2 * m + 0.625 * e + 0.5 * p;
    return std::min(alone, LeastMode(std::min(groupCp, groupNc), groupNc, m, n, t, fy, 4, Ft));
  }

  // Table 6.5 beside a stiffener, with alpha m at the least the chart can give
  // a row of that m and e. Each curve of Fig. 6.11 lies at lambda1 = m / (m +
  // e) <= lambda1,lim = 1.25 / (alpha - 2.75), so alpha m <= 4m + 1.25e on
  // the chart: the row's own non-circular length is the chart's most, not its
  // least. Its least curve is 4.45; beyond that curve (lambda1 above 0.735)
  // the row reads no curve and takes 4m + 1.25e, below 4.45 m there. A row
  // whose alpha is not read stands at or below the table only at the lesser.
  // Each row at the least of its modes (kN).
  static double Table65AtLeast(double m, double e, int rows, double e1, double n, double t, double fy, double Ft) {
    const double am = std::min(4.45 * m, 4 * m + 1.25 * e);
    const double inner = LeastMode(std::min(2 * M_PI * m, am), am, m, n, t, fy, 2, Ft);
    const double endNc = e1 > 0 ? std::max(0.0, e1 + am - (2 * m + 0.625 * e)) : am;
    const double endCp = e1 > 0 ? Least({2 * M_PI * m, M_PI * m + 2 * e1}) : 2 * M_PI * m;
    const double endRow = LeastMode(std::min(endCp, endNc), endNc, m, n, t, fy, 2, Ft);
    return endRow + (rows == 2 ? inner : 0);
  }

  // Table 6.6: the pair outside the tension flange, and one bolt of it alone:
  // the least pattern, and the least non-circular for mode 2.
  static double ExtensionPair(double mx, double ex, double e, double g, double bp) {
    return std::min(Least({2 * M_PI * mx, M_PI * mx + g, M_PI * mx + 2 * e}), ExtensionPairNc(mx, ex, e, g, bp));
  }
  static double ExtensionPairNc(double mx, double ex, double e, double g, double bp) {
    return Least({4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, 0.5 * bp, 0.5 * g + 2 * mx + 0.625 * ex});
  }
  static double ExtensionLone(double mx, double ex, double bp) { return std::min(M_PI * mx, ExtensionLoneNc(mx, ex, bp)); }
  static double ExtensionLoneNc(double mx, double ex, double bp) { return std::min(2 * mx + 0.625 * ex, 0.5 * bp); }
  // A UC column's flange under F (N) from bolts at gauge g, as the checks
  // read it: its capacity (kN), or 0 where it was not checked.
  ConnectTStubTaken flangeTaken;
  double FlangeCapacity(ConnectColumnWebInput in, double F, std::uint32_t& notMade) {
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData.ColumnFlangeTensLoad_NTF = F;
    r.recordData.ColumnFlangeCompLoad_Nfc = F;
    r.recordData.DesignMoment = F * 300;
    CheckConnectColumnWebTension(in, &r, crt_None);
    CheckConnectColumnFlangeTension(in, &r, crt_None);
    notMade = r.recordData.ChecksNotMade;
    flangeTaken = r.recordData.ColumnFlangeTStub;
    const double ratio = r.recordData.StiffenedColTensFlange;
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_TRUE(std::isfinite(r.recordData.ColumnWebTensStiffener));
    // The unstiffened ratio is never above the flange's capacity either.
    if (ratio > 0 && !r.recordData.TensionStiffenerApplied)
      EXPECT_GE(r.recordData.ColumnWebTensStiffener, ratio - 1e-9);
    return ratio > 0 ? F / 1000 / ratio : 0;
  }
  // The 310UC96.8's web (clear depth 277.2) of thickness tw and fy as the
  // web bending check reads it, under a tension side of 100 kN.
  static ConnectColumnWebInput Web(double tw, double fy) {
    ConnectColumnWebInput in;
    in.C.kind = UC;
    in.C.D = 277.2 + 2 * 15.4;
    in.C.tf = 15.4;
    in.C.tw = tw;
    in.C.fyw = fy;
    in.M = 100;
    return in;
  }
  static R WebBent(const ConnectColumnWebInput& in) {
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData.ColumnFlangeTensLoad_NTF = 100e3;
    CheckConnectColumnWebBending(in, &r, crt_None);
    return r.recordData;
  }
  static ConnectColumnWebInput Column(double D, double B, double tf, double tw, double r, double fy) {
    ConnectColumnWebInput in;
    in.C.isSet = true;
    in.C.kind = UC;
    in.C.D = D;
    in.C.B = B;
    in.C.tf = tf;
    in.C.tw = tw;
    in.C.r = r;
    in.C.fy = in.C.fyw = fy;
    in.hasBolts = true;
    in.holeDiameter = 22;
    in.boltDiameter = 20;
    in.offset = 40;
    in.tfr = 10.2;
    in.wp = B;
    in.M = 100;
    in.ts = 10;
    in.sw = 6;
    in.boltTension = 162.68e3;
    return in;
  }
};

}  // namespace

// The bolted column flange over the gauges its T-stub holds for, from the
// bolts just clear of 0.8 r of the root (m -> 0) to just inside the flange's
// edge (e -> 0), one row and two, bare and beside a tension stiffener, the
// column running on, ending well past the rows and ending just past them (e1
// -> 0), with M16, M20 and M30 8.8/S (phi Ntf 104.25, 162.68 and 372.50
// kN): the capacity never stands above the least of Table 6.2's three modes
// over Table 6.4's patterns (bare) or Table 6.5's (stiffened), and the walk
// meets each mode. At m = 0, e = 0 or e1 = 0 the flange reads not checked.
TEST_F(YieldLineFormsTest, TheColumnFlangeStaysWithinItsTablesOverItsRange) {
  struct Section {
    double D, B, tf, tw, r, fy;
  };
  int walked = 0;
  int governed[4] = {0, 0, 0, 0};
  for (const Section& s : {Section{308, 305, 15.4, 9.9, 16.5, 300}, Section{210, 205, 11.0, 8.0, 11.4, 300},
                           Section{152, 152, 6.8, 6.1, 8.9, 320}}) {
    const double gLow = s.tw + 1.6 * s.r, gHigh = s.B;  // m = 0 and e = 0
    std::vector<double> gauges = {gLow + 0.01, gHigh - 0.01};
    for (int i = 1; i < 10; ++i) gauges.push_back(gLow + (gHigh - gLow) * i / 10);
    for (double Ft : {104.248e3, 162.68e3, 372.504e3})
      for (double g : gauges)
        for (int rows : {1, 2})
          for (bool stiffened : {false, true})
            for (double e1 : {0.0, 0.01, 30.0, 400.0}) {
              SCOPED_TRACE(testing::Message() << "column " << s.D << "x" << s.B << " g " << g << " rows " << rows
                                              << " stiffened " << stiffened << " e1 " << e1 << " Ft " << Ft);
              ConnectColumnWebInput in = Column(s.D, s.B, s.tf, s.tw, s.r, s.fy);
              in.boltTension = Ft;
              in.gauge = g;
              in.boltRows = rows;
              in.numberOfBolts = 2 * rows;
              in.applyTopWeb = stiffened;
              in.hasColumnEnd = e1 > 0;
              in.columnEnd = e1;
              const double m = (g - s.tw) / 2 - 0.8 * s.r, e = (s.B - g) / 2, p = in.tfr + 2 * in.offset;
              if (stiffened && !((p - in.ts) / 2 - 0.8 * in.sw > 0)) continue;
              std::uint32_t notMade = 0;
              const double capacity = FlangeCapacity(in, 300e3, notMade);
              EXPECT_EQ(notMade & (cnm_FlangeTStubLever | cnm_FlangeTStubEdge), 0u);
              ASSERT_GT(capacity, 0);
              // n = min(emin, 1.25 m), the plate as wide as the flange.
              const double n = std::min(e, 1.25 * m);
              const double bare = Table64(m, e, p, rows, e1, n, s.tf, s.fy, Ft);
              const double table = stiffened ? std::max(bare, Table65AtLeast(m, e, rows, e1, n, s.tf, s.fy, Ft)) : bare;
              EXPECT_LE(capacity, table * (1 + 1e-9));
              const ConnectTStubTaken& taken = flangeTaken;
              for (int i = 0; i < taken.count; ++i) {
                const ConnectTStubTaken::Part& part = taken.parts[i];
                const double least = Least({part.mode1, part.mode2, part.mode3});
                ++governed[least == part.mode1 ? 1 : least == part.mode2 ? 2 : 3];
              }
              ++walked;
            }
    // Just outside: the bolts on the root, past the flange's edge, past the
    // column's end.
    struct Outside {
      double g, end;
      std::uint32_t limit;
    };
    for (const Outside& o : {Outside{gLow - 0.01, 0, cnm_FlangeTStubLever}, Outside{gHigh + 0.01, 0, cnm_FlangeTStubEdge},
                             Outside{(gLow + gHigh) / 2, -0.01, cnm_FlangeTStubEdge}}) {
      SCOPED_TRACE(testing::Message() << "outside: g " << o.g << " e1 " << o.end);
      ConnectColumnWebInput in = Column(s.D, s.B, s.tf, s.tw, s.r, s.fy);
      in.gauge = o.g;
      in.boltRows = 2;
      in.numberOfBolts = 4;
      in.hasColumnEnd = o.end != 0;
      in.columnEnd = o.end;
      std::uint32_t notMade = 0;
      EXPECT_EQ(FlangeCapacity(in, 300e3, notMade), 0.0);
      EXPECT_TRUE(notMade & o.limit);
    }
  }
  EXPECT_GT(walked, 1500);
  EXPECT_GT(governed[1], 50);
  EXPECT_GT(governed[2], 50);
  EXPECT_GT(governed[3], 50);
}

// The end plate over its range: the pair outside the flange from the least
// offset clear of half a bolt (mx = 11 - 0.8 x 8 = 4.6) up, its end distance
// ex from 1 mm, the gauge up to just inside the plate's edge, four bolts
// adding the pair inside the flange; a lone centre bolt; plates 8, 16 and 40
// thick, in each of Table 6.2's modes. Each row's T-stub never stands above
// the least of its three modes over Table 6.6's least patterns, the pair
// inside at most alpha m = 4.45 m (the chart's least curve), n = min(ex, 1.25
// mx) outside the flange and min(e, 1.25 m) inside it: at or below the least
// of what the tables publish, whatever alpha the chart would give. Bolts
// beside the flange (offset below half a bolt), a gauge past the plate's edge
// and a lever at the weld's toe read not checked.
TEST_F(YieldLineFormsTest, TheEndPlateStaysWithinTable66OverItsRange) {
  ZoziRuvururJointClass* j = J1();
  RafterEndPlateDataClass* plate = j->rafterEndPlateData();
  plate->setYieldStress(250);
  const double sf = 8, sw = 6, tw = 6.1;  // J1's welds and rafter web
  const double Ft = j->boltTopData()->Ntf();
  ASSERT_NEAR(Ft, 162.68e3, 0.5);
  int walked = 0;
  int governed[4] = {0, 0, 0, 0};
  for (BoltCountTypeSet t : {bct_One, bct_TwoOutside, bct_Three, bct_Four, bct_Five, bct_TwoInside})
    for (int tp : {8, 16, 40})
      for (double bp : {160.0, 230.0, 400.0})
        // Whole millimetres, as the parts keep them: the least offset clear of
        // half the M20, the least end distance, gauges from the inner pair just
        // clear of the web weld's toe (m = 0.15) to 1 mm inside the plate's side.
        for (int offset : {11, 30, 60, 120})
          for (int ex : {1, 25, 100})
            for (double gFraction : {0.0, 0.5, 1.0}) {
              const int gLow = 16, gHigh = int(bp) - 1;
              const int g = t == bct_One ? 90 : int(std::lround(gLow + (gHigh - gLow) * gFraction));
              SCOPED_TRACE(testing::Message() << "count " << t << " tp " << tp << " bp " << bp << " offset " << offset
                                              << " ex " << ex << " g " << g);
              j->boltTopData()->setBoltCountType(t);
              j->boltTopData()->setGauge(g);
              j->boltTopData()->setOffSet(offset);
              plate->setWidth(bp);
              plate->setThickness(tp);
              plate->plateData.TopEndEdgeDistance = ex;
              ZoziRuvururCalculationRecordClass r(nullptr);
              r.recordData.ColumnFlangeTensLoad_NTF = 300e3;
              r.recordData.DesignMoment = 100e6;
              CheckConnectEndPlateFlexure(j, &r, crt_None, false);
              ASSERT_EQ(r.recordData.ChecksNotMade, 0u);
              ASSERT_GT(r.recordData.EndPlateFlexure, 0);
              ASSERT_TRUE(std::isfinite(r.recordData.EndPlateFlexure));
              const double capacity = 300 / r.recordData.EndPlateFlexure;
              const double mx = offset - 0.8 * sf, m1 = (g - tw) / 2 - 0.8 * sw, e = (bp - g) / 2;
              const bool outer = t != bct_TwoInside, inner = t == bct_TwoInside || t == bct_Four || t == bct_Five;
              const bool lone = t == bct_One;
              double table = 0;
              if (outer)
                table += LeastMode(lone ? ExtensionLone(mx, ex, bp) : ExtensionPair(mx, ex, e, g, bp),
                                   lone ? ExtensionLoneNc(mx, ex, bp) : ExtensionPairNc(mx, ex, e, g, bp), mx,
                                   std::min(double(ex), 1.25 * mx), tp, 250, lone ? 1 : 2, Ft);
              if (inner) {
                const double am = connect_form_limits::kAlphaLeast * m1;
                table += LeastMode(std::min(2 * M_PI * m1, am), am, m1, std::min(e, 1.25 * m1), tp, 250, 2, Ft);
              }
              EXPECT_LE(capacity, table * (1 + 1e-9));
              const ConnectTStubTaken& taken = r.recordData.EndPlateTStub;
              for (int i = 0; i < taken.count; ++i) {
                const ConnectTStubTaken::Part& part = taken.parts[i];
                const double least = Least({part.mode1, part.mode2, part.mode3});
                ++governed[least == part.mode1 ? 1 : least == part.mode2 ? 2 : 3];
              }
              ++walked;
            }
  EXPECT_GT(walked, 1200);
  // The walk reaches each mode.
  EXPECT_GT(governed[1], 50);
  EXPECT_GT(governed[2], 50);
  EXPECT_GT(governed[3], 50);
  // Just outside.
  struct Outside {
    BoltCountTypeSet t;
    int offset, g, ex;
    std::uint32_t limit;
  };
  for (const Outside& o : {Outside{bct_TwoOutside, 10, 90, 40, cnm_EndPlateBeside},
                           Outside{bct_TwoOutside, 40, 230, 40, cnm_EndPlateEdge},
                           Outside{bct_TwoOutside, 40, 90, 0, cnm_EndPlateEdge},
                           Outside{bct_TwoInside, 40, 15, 40, cnm_EndPlateLever}}) {
    SCOPED_TRACE(testing::Message() << "outside: count " << o.t << " offset " << o.offset << " g " << o.g << " ex " << o.ex);
    j->boltTopData()->setBoltCountType(o.t);
    j->boltTopData()->setGauge(o.g);
    j->boltTopData()->setOffSet(o.offset);
    plate->setWidth(230);
    plate->plateData.TopEndEdgeDistance = o.ex;
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData.ColumnFlangeTensLoad_NTF = 300e3;
    r.recordData.DesignMoment = 100e6;
    CheckConnectEndPlateFlexure(j, &r, crt_None, false);
    EXPECT_TRUE(r.recordData.ChecksNotMade & o.limit);
    EXPECT_TRUE(r.recordData.EndPlateFlexureNotChecked);
    EXPECT_EQ(r.recordData.EndPlateFlexure, 0.0);
  }
  // The rafter's welds as J1 has them: the levers above started at their toes.
  ASSERT_EQ(j->rafterSteelData()->flangeWeldData()->size(), 8);
  ASSERT_EQ(j->rafterSteelData()->webWeldData()->size(), 6);
}

// A web joint's column web over the chord-face forms' range, 0.25 <= beta <=
// 0.85 and 0.5 <= eta / beta <= 2 for a bolt patch, 0.5 <= beta <= 0.85 for
// a welded flange, b0 / tw <= 40 and fy <= 460 MPa for both, at its ends and
// between: never above the form, never above the mechanisms it stands
// against (four point-load fans under the four bolts, 4 x 0.9 pi fy tw^2;
// the rigid patch's own mechanism under a thin plate); just outside, not
// checked. A lone bolt takes its fan whatever its beta.
TEST_F(YieldLineFormsTest, TheColumnWebStaysWithinItsChordFaceFormsOverTheirRange) {
  using namespace connect_form_limits;
  const double fy = 320;
  int walked = 0;
  for (double tw : {6.93, 9.9})  // b0/tw 40 and 28 on the 277.2 mm web
    for (bool flange : {false, true}) {
      const double b0 = 277.2, mp4 = 0.9 * fy * tw * tw;
      std::vector<double> betas;
      const double low = flange ? kPlateBetaLow : kPatchBetaLow, high = flange ? kPlateBetaHigh : kPatchBetaHigh;
      for (int i = 0; i <= 6; ++i) betas.push_back(low + (high - low) * i / 6);
      for (double beta : betas)
        for (double aspect : flange ? std::vector<double>{0.01} : std::vector<double>{0.5, 1.0, 1.5, 2.0}) {
          SCOPED_TRACE(testing::Message() << "tw " << tw << " flange " << flange << " beta " << beta << " aspect " << aspect);
          ConnectColumnWebInput in = Web(tw, fy);
          in.patchIsFlange = flange;
          in.boltCount = flange ? bct_None : bct_Four;
          in.numberOfBolts = flange ? 0 : 4;
          in.patchAcross = beta * b0;
          in.patchAlong = flange ? 10.2 : aspect * beta * b0;
          const R r = WebBent(in);
          ASSERT_EQ(r.ChecksNotMade, 0u);
          ASSERT_GT(r.ColumnWebBending, 0);
          const double capacity = 100e3 / r.ColumnWebBending;  // N
          const double eta = in.patchAlong / b0;
          const double patch = mp4 / (1 - beta) * (2 * eta + 4 * std::sqrt(1 - beta));
          const double plate = mp4 * (2 + 2.8 * beta) / std::sqrt(1 - 0.9 * beta);
          EXPECT_LE(capacity, (flange ? std::min(plate, patch) : std::min(patch, 4 * M_PI * mp4)) * (1 + 1e-9));
          ++walked;
        }
    }
  EXPECT_GT(walked, 60);
  struct Outside {
    bool flange;
    double beta, aspect, tw, fy;
    std::uint32_t limit;
  };
  for (const Outside& o :
       {Outside{false, 0.2499, 1, 9.9, 320, cnm_WebPatchBeta}, Outside{false, 0.8501, 1, 9.9, 320, cnm_WebPatchBeta},
        Outside{false, 0.5, 0.4999, 9.9, 320, cnm_WebPatchAspect}, Outside{false, 0.5, 2.0001, 9.9, 320, cnm_WebPatchAspect},
        Outside{true, 0.4999, 0, 9.9, 320, cnm_WebPlateBeta}, Outside{true, 0.8501, 0, 9.9, 320, cnm_WebPlateBeta},
        Outside{false, 0.5, 1, 277.2 / 40.01, 320, cnm_WebSlenderness}, Outside{true, 0.6, 0, 9.9, 460.5, cnm_WebYield}}) {
    SCOPED_TRACE(testing::Message() << "outside: flange " << o.flange << " beta " << o.beta << " aspect " << o.aspect
                                    << " tw " << o.tw << " fy " << o.fy);
    ConnectColumnWebInput in = Web(o.tw, o.fy);
    in.patchIsFlange = o.flange;
    in.boltCount = o.flange ? bct_None : bct_Four;
    in.numberOfBolts = o.flange ? 0 : 4;
    in.patchAcross = o.beta * 277.2;
    in.patchAlong = o.flange ? 10.2 : o.aspect * o.beta * 277.2;
    const R r = WebBent(in);
    EXPECT_TRUE(r.ChecksNotMade & o.limit);
    EXPECT_EQ(r.ColumnWebBending, 0.0);
  }
  // A lone bolt at any beta: its point-load fan, and never the form above it.
  for (double across : {20.0, 80.0, 200.0}) {
    ConnectColumnWebInput in = Web(9.9, fy);
    in.boltCount = bct_One;
    in.numberOfBolts = 1;
    in.patchAcross = in.patchAlong = across;
    const R r = WebBent(in);
    ASSERT_GT(r.ColumnWebBending, 0) << across;
    EXPECT_LE(100e3 / r.ColumnWebBending, M_PI * 0.9 * fy * 9.9 * 9.9 * (1 + 1e-9)) << across;
  }
}

// Every limit the forms pass is named once, in words that name the form and
// the limit, and the numbers the checks take are the table's.
TEST_F(YieldLineFormsTest, EveryLimitIsNamedOnce) {
  int count = 0;
  const ConnectFormLimit* limits = ConnectFormLimits(count);
  ASSERT_GE(count, 13);
  std::uint32_t seen = 0;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(limits[i].name);
    EXPECT_EQ(seen & limits[i].bit, 0u) << "named twice";
    seen |= limits[i].bit;
    EXPECT_EQ(ConnectChecksNotMadeNames(limits[i].bit), QStringList{QLatin1String(limits[i].name)});
    EXPECT_TRUE(QLatin1String(limits[i].name).contains(QLatin1String("range")) ||
                QLatin1String(limits[i].name).contains(QLatin1String("no published pattern")));
  }
  EXPECT_DOUBLE_EQ(ConnectAlphaM(10, 100), 44.5);      // the chart's least curve
  EXPECT_DOUBLE_EQ(ConnectAlphaM(100, 10), 412.5);     // the row's own 4m + 1.25e beyond it
}
