// Joints a connection engineer checks against the least of EN 1993-1-8
// Table 6.2's three T-stub modes, the prying on both sides of the bolts, a
// web's proven failure, a new knee's geometry and bolts into concrete: made
// on the job road over the default libraries a first start writes, designed,
// saved and opened again by a second start of the program (a new process),
// which designs them again from the job's files and tells what it read.
#include <QComboBox>
#include <QRegularExpression>
#include <cmath>

#include "ConnectCompMembersSupport.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ConnectWindowTestSupport.h"
#include "ConnectYieldLineForms.h"
#include "NewProcessTestSupport.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "VeskBoltLength.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

class ConnectTStubRoad : public connect_window_test::ConnectWindowFixture {
 protected:
  void SetUp() override {
    RegisterCompForConnectTests();
    ConnectWindowFixture::SetUp();
  }
  QString Messages() const { return VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")); }
  static void Weld(WeldDataClass* w, int size) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  }
  // Each group the shortest length of its bolt that its plies take, as Auto
  // fix writes it.
  static void ShortestBolts(ZoziRuvururJointClass* j) {
    j->CalculateGeometry(nullptr);
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())}) {
      VeskBoltLengthClass* best = nullptr;
      for (int i = 1; b->bolt() && i <= b->bolt()->numberOfBoltLengths(); ++i) {
        VeskBoltLengthClass* l = b->bolt()->GetBoltLength(i);
        b->setBoltLength(l);
        if (b->LengthFitsGrip() && (!best || l->size() < best->size())) best = l;
      }
      ASSERT_TRUE(best) << b->boltGBLName().toStdString();
      b->setBoltLength(best);
    }
  }
  // The mark's entries pass their checks (Auto fix first where asked) and
  // it is calculated.
  void Design(ZoziRuvururMemberClass* m, bool autoFix = false) {
    QStringList lines;
    VeskHeadlessMessages().clear();
    if (autoFix) ValidateConnectEntries(nullptr, m, Settings(), false, true, &lines);
    ASSERT_TRUE(ValidateConnectEntries(nullptr, m, nullptr, true, false, &lines))
        << m->markName().toStdString() << ": " << Messages().toStdString() << lines.join(u'|').toStdString();
    m->SetToCalculate();
    m->Calculate(true, false, false, nullptr, nullptr);
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
    ASSERT_TRUE(m->calculated());
  }
  ZoziRuvururMemberClass* Mark(const char* mark) const {
    return connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QLatin1String(mark))) : nullptr;
  }
  // The page's rows and notes of the mark's joints.
  static QString Page(ZoziRuvururMemberClass* m) {
    const ConnectReportMember view = ConnectReportMemberView(*m);
    QStringList lines;
    for (const ConnectReportJoint& j : view.joints) {
      for (const ConnectReportRow& row : j.checks)
        lines << row.label + u' ' + (row.cells.isEmpty() ? QString() : ConnectCheckValueText(row.cells[0].value, false));
      for (const ConnectNoteLine& l : ConnectJointNoteLines(view, j)) lines << l.text;
    }
    return lines.join(u'|');
  }
  static QString Number(double v) { return QString::number(v, 'f', 4); }
  // What a checker reads of each mark, designed on the job's files.
  QStringList Readings() {
    QStringList out;
    for (const char* mark : {"M32", "M40", "W2", "W3", "K2", "B2", "F16"}) {
      ZoziRuvururMemberClass* m = Mark(mark);
      if (!m) {
        out << QStringLiteral("%1 missing").arg(QLatin1String(mark));
        continue;
      }
      Design(m);
      for (int i = 1; i <= m->numberOfConnectJoints(); ++i) {
        const ZoziRuvururJointClass* j = m->GetConnectJoint(i);
        if (j->calculationData()->numberOfData() == 0) {
          out << QStringLiteral("%1/%2 not designed: %3").arg(QLatin1String(mark)).arg(i).arg(m->notDesignedReason());
          continue;
        }
        const R& r = j->calculationData()->GetData(1)->recordData;
        out << QStringLiteral("%1/%2 status %3 max %4 flange %5 plate %6 bending %7 bolts %8 notmade %9 ntf %10 "
                              "flangemode %11 flangecap %12 plateboltsfirst %13 stiff %14 pry %15 distance %16 by %17")
                   .arg(QLatin1String(mark))
                   .arg(i)
                   .arg(int(m->calculationStatus()))
                   .arg(Number(j->calculationData()->maximumStressRatio()))
                   .arg(Number(r.StiffenedColTensFlange))
                   .arg(Number(r.EndPlateFlexure))
                   .arg(Number(r.ColumnWebBending))
                   .arg(Number(r.BoltTension))
                   .arg(r.ChecksNotMade)
                   .arg(Number(std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000))
                   .arg(ConnectTStubLabel(r.ColumnFlangeTStub).isEmpty() ? QStringLiteral("none")
                                                                         : ConnectTStubLabel(r.ColumnFlangeTStub))
                   .arg(Number(r.ColumnFlangeTStub.capacity))
                   .arg(int(r.EndPlateTStub.boltsFirst))
                   .arg(int(r.IsStiffBasePlate))
                   .arg(Number(r.PryingFactor))
                   .arg(j->rafterSteelData()->rafterDistance())
                   .arg(r.ColumnWebBendingBy);
      }
      out << QLatin1String(mark) + QStringLiteral(" page: ") + Page(m);
      out << QLatin1String(mark) + QStringLiteral(" named: ") + m->checksNotMade().join(u'|');
    }
    return out;
  }
  // The 460UB67.1 rafter on the library's 310UC96.8 through a 230 wide end
  // plate, four M20 8.8/S on top at gauge 90 and offset 40, the rafter's top
  // 400 mm below the column's, 12 and 8 mm fillets, the bottom and diagonal
  // web stiffeners, under 247 kN m.
  ZoziRuvururJointClass* Knee(const QString& mark, int thickness) {
    ZoziRuvururMemberClass* m = Add(mark);
    ZoziRuvururJointClass* j = FlangeJoint(m, ct_EndPlate);
    j->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "460UB67.1"));
    j->rafterEndPlateData()->setThickness(thickness);
    j->setAddGravityMoment(247);
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(true);
    j->stiffenerData()->setApplyDiagonalWeb(true);
    Weld(j->rafterSteelData()->flangeWeldData(), 12);
    Weld(j->rafterSteelData()->webWeldData(), 8);
    Weld(j->stiffenerData()->weldData(), 8);
    ShortestBolts(j);
    return j;
  }
};

// The hand values, each from the table that gives it, the mode that governs
// named. The library's 310UC96.8: b 305, tf 15.4 (fy 300), tw 9.9 (fyw 320),
// r 16.5; M20 8.8/S, Ft,Rd = phi Ntf = 0.8 x 245 x 830 = 162.68 kN. EN
// 1993-1-8 Table 6.2 (phi 0.9 on fy): mode 1 0.9 fy t^2 leff,1 / m, mode 2
// (0.45 fy t^2 leff,2 + n Sum Ft) / (m + n), mode 3 Sum Ft.
// - M32, the 460UB67.1 (d 453.8, tf 12.7) on a 230 x 32 plate: NTF = 247e6 /
//   (453.8 - 12.7) = 559.96 kN. The column flange's four bolts: m = (90 -
//   9.9)/2 - 0.8 x 16.5 = 26.85, e = 107.5, p = 12.7 + 80 = 92.7, n =
//   min(e, the plate's (230 - 90)/2 = 70, 1.25 m = 33.56) = 33.56; Table 6.4,
//   the rows as one group, leff = 2 x (2m + 0.625e + 0.5p) = 334.48 (rows
//   alone 2 x 2 pi m = 337.4, the group's circular 354.1): mode 1 64033 x
//   334.48 / 26.85 = 797.7, mode 2 (0.45 x 300 x 15.4^2 x 334.48 + 33.56 x
//   650.72e3) / (26.85 + 33.56) = 538.8, mode 3 650.72 kN (its own yield
//   lines 717.6): mode 2 governs, 559.96 / 538.8 = 1.039 fails; it read
//   0.990 on the bolts (559.96 x 1.15 / (4 x 162.68)) with the flange at
//   mode 1 alone.
// - M40, the same on a 40 mm plate: the same 1.039. The plate's T-stubs fail
//   by their bolts first: outside the flange 0.5 bp = 115 over mx = 40 - 0.8 x
//   12 = 30.4 (n 38), mode 2 (0.45 x 250 x 40^2 x 115 + 38 x 325.36e3) / 68.4
//   = 483.4 against mode 3 325.36; inside it alpha m = 4.45 x 34.35 =
//   152.86 (n 42.94), mode 2 536.8. But the column flange behind it pries
//   (mode 2): the bolts keep their prying factor, 1.15 for four (its drop
//   behind the stiff plate read 0.899).
// - W2, a 250UB31.4 (d 251.6, tf 8.6, Ze 395.5e3, fy 320) on the web of the
//   200UC46.2 (tw 7.3 of 320 MPa, fu 440; b0 = 203.4 - 22 = 181.4), two M20
//   at gauge 90 through a 165 x 25 plate, under the Cl 9.1.4 minimum 0.45 x
//   320 x 395.5e3 = 56.95 kN m: NTF = 56.95e6 / 243.0 = 234.36 kN (234.4 x
//   251.6 / 291.6 = 202.2 kN on the bolts' lever). The patch 110 x 20 (beta
//   0.606, eta/beta 0.18) lies outside the form's range, but the bolts' fans,
//   2 x 0.9 pi x 320 x 7.3^2 = 96.43 kN (the patch's own mechanism 0.9 x 320
//   x 7.3^2 / 0.394 x (0.2205 + 2.5096) = 106.45), stand below it: the web
//   fails by at least 234.36 / 96.43 = 2.430, NOT ADEQUATE, the fans named.
// - W3, a 200UB22.3 (d 201.6, tf 7) on the web of the 310UC118 (tw 11.9 of
//   300 MPa; b0 = 314.5 - 2 x 18.7 = 277.1) with two M20 at gauge 140 under
//   the Cl 9.1.4 minimum 40 kN m: NTF = 40e6 / 194.6 = 205.55 kN. Its fans 2 x
//   0.9 pi x 300 x 11.9^2 = 240.24 kN and the patch's own mechanism, 160 x
//   20 (beta 0.577), 0.9 x 300 x 11.9^2 / 0.4226 x (0.1444 + 2.6006) =
//   248.33 kN, both carry it, so the web is not checked (eta/beta 0.125):
//   the page says to put the bolts in two rows for the form to apply.
// - K2, a knee a user adds: a new joint, its type set to Flange in the grid.
//   The rafter distance of 0 put its top bolts 40 mm above the column's top;
//   the new joint takes the distance that puts them their end distance below
//   it, and its column flange is checked.
// - B2, a new column base on 25 MPa concrete: its bolts' anchorage there is
//   named not checked.
// - F16, a mark of two joints on the default 16 mm end plate, 230 wide, the
//   310UB40.4's 8 and 6 mm fillets, under 150 kN m (NTF = 510.55 kN): the
//   pair outside the flange, 0.5 bp = 115 over mx = 40 - 6.4 = 33.6, mode 1
//   0.9 x 250 x 16^2 x 115 / 33.6 = 197.14 kN (mode 2 (3.312e6 + 40 x
//   325.36e3) / 73.6 = 221.83); inside it alpha m = 4.45 x 37.15 = 165.32,
//   mode 2 (0.45 x 250 x 16^2 x 165.32 + 46.44 x 325.36e3) / 83.59 = 237.72
//   (mode 1 256.32): 434.86 kN, 1.174 fails each, and the page says which
//   entry to change.
TEST_F(ConnectTStubRoad, EachJointReadsItsLeastModeAndWhatToChangeAfterANewProcessOpensIt) {
  ZoziRuvururJointClass* m32 = Knee(QStringLiteral("M32"), 32);
  ZoziRuvururJointClass* m40 = Knee(QStringLiteral("M40"), 40);
  // W2: the two-bolt web joint on the 200UC46.2.
  ZoziRuvururMemberClass* w2 = Add(QStringLiteral("W2"));
  w2->columnSteelData()->setMaterialMSGName(LibrarySection("Universal Columns", "200UC46.2"));
  ZoziRuvururJointClass* web = FlangeJoint(w2, ct_EndPlate);
  web->setJointType(jt_Web);
  web->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "250UB31.4"));
  web->setAddGravityMoment(1);
  web->boltTopData()->setBoltCountType(bct_TwoOutside);
  web->rafterEndPlateData()->setWidth(165);
  web->rafterEndPlateData()->setThickness(25);
  Weld(web->rafterSteelData()->flangeWeldData(), 8);
  Weld(web->rafterSteelData()->webWeldData(), 6);
  ASSERT_NO_FATAL_FAILURE(ShortestBolts(web));
  // W3: two bolts at gauge 140 under a 200UB22.3 on the 310UC96.8's web.
  ZoziRuvururMemberClass* w3 = Add(QStringLiteral("W3"));
  w3->columnSteelData()->setMaterialMSGName(LibrarySection("Universal Columns", "310UC118"));
  ZoziRuvururJointClass* wide = FlangeJoint(w3, ct_EndPlate);
  wide->setJointType(jt_Web);
  wide->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "200UB22.3"));
  wide->setAddGravityMoment(1);
  wide->setAddGravityForce(20);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(wide->boltTopData()), static_cast<BoltDataClass*>(wide->boltBottomData())}) {
    b->setBoltCountType(bct_TwoOutside);
    b->setGauge(140);
  }
  wide->rafterEndPlateData()->setWidth(200);
  Weld(wide->rafterSteelData()->flangeWeldData(), 6);
  Weld(wide->rafterSteelData()->webWeldData(), 5);
  ASSERT_NO_FATAL_FAILURE(ShortestBolts(wide));
  // K2: a knee as a user adds one, through the window.
  ZoziRuvururMemberClass* k2 = NewMarkWithAJoint(QStringLiteral("K2"));
  TFrameZoziRuvururInputEditor& e = Editor();
  ASSERT_EQ(k2->numberOfConnectJoints(), 1);
  auto* type = qobject_cast<QComboBox*>(e.StringGridJoints->cellWidget(0, 1));
  ASSERT_TRUE(type);
  type->setCurrentIndex(int(jt_Flange));
  emit type->activated(int(jt_Flange));
  QCoreApplication::processEvents();
  ZoziRuvururJointClass* knee = k2->GetConnectJoint(1);
  ASSERT_EQ(knee->jointType(), jt_Flange);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << Messages().toStdString();
  // Its top bolts stood offset + end distance above where the column ends.
  ASSERT_TRUE(Settings()->connectSystemData());
  const double kE = std::max(1.5, double(Settings()->connectSystemData()->connectData.EndEdgeDistanceFactor));
  const double d = knee->boltTopData()->bolt() ? knee->boltTopData()->bolt()->diameter() : 0;
  ASSERT_GT(d, 0);
  EXPECT_EQ(knee->rafterSteelData()->rafterDistance(), knee->boltTopData()->offSet() + std::ceil(d * kE));
  EXPECT_GE(knee->topBoltsBelowColumnTop(), d * kE);
  // B2: a new column base on concrete, added as the joint grid adds one.
  ZoziRuvururMemberClass* b2 = Add(QStringLiteral("B2"));
  Weld(b2->columnSteelData()->flangeWeldData(), 8);
  Weld(b2->columnSteelData()->webWeldData(), 6);
  ZoziRuvururJointClass* base = b2->CreateAndAddConnectJoint();
  base->setName(b2->GetNextConnectJointName(QStringLiteral("Connection joint")));
  base->UpdateDefaultMaterialData(Settings());
  base->FixUp();
  FitNewConnectJoint(b2, base, Settings());
  ASSERT_EQ(base->jointType(), jt_Simple);
  base->setSuppMaterialType(spmt_Concrete25);
  base->setEmbedment(30);  // the least it takes: the library's bolts reach it
  // F16: two joints on the default 16 mm plate, one each side.
  ZoziRuvururMemberClass* f16 = Add(QStringLiteral("F16"));
  for (PositionTypeSet side : {pt_Top, pt_Bottom}) {
    ZoziRuvururJointClass* j = FlangeJoint(f16, ct_EndPlate);
    j->setPositionType(side);
    j->rafterEndPlateData()->setThickness(EndPlateDataSaveDataType{}.Thickness);
    j->setAddGravityMoment(150);
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(false);
    j->stiffenerData()->setApplyDiagonalWeb(false);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    ASSERT_NO_FATAL_FAILURE(ShortestBolts(j));
  }
  ASSERT_EQ(EndPlateDataSaveDataType{}.Thickness, 16);
  (void)m32;
  (void)m40;
  for (ZoziRuvururMemberClass* m : {k2, b2}) ASSERT_NO_FATAL_FAILURE(Design(m, true));
  const QString column = k2->columnDescription(), rafter = f16->GetConnectJoint(1)->rafterDescription();
  const QStringList first = Readings();
  window->CloseDown = true;
  window.reset();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("ConnectTStubRoad.DISABLED_TheJointsOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList second = new_process_test::ReadLines(root.path() + QStringLiteral("/tstubs.txt"));
  SCOPED_TRACE(second.join(u'\n').toStdString());
  // The second start reads what the first designed, line for line.
  EXPECT_EQ(second, first);
  const auto line = [&](const QString& head) {
    for (const QString& l : second)
      if (l.startsWith(head)) return l;
    return QString();
  };
  const auto number = [&](const QString& head, const char* what) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\b") + QLatin1String(what) + QStringLiteral(" (-?[0-9.]+)")).match(line(head + u' '));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
  // M32 and M40: the column flange in mode 2, 538.8 kN, fails at 1.039
  // whatever the plate; the bolts pry on it behind the stiff 40 mm plate.
  for (const char* mark : {"M32", "M40"}) {
    SCOPED_TRACE(mark);
    const QString head = QLatin1String(mark) + QStringLiteral("/1");
    EXPECT_NEAR(number(head, "ntf"), 559.96, 0.01);
    EXPECT_NEAR(number(head, "flangecap"), 538.77, 0.02);
    EXPECT_NEAR(number(head, "flange"), 559.96 / 538.77, 0.0005);
    EXPECT_GE(number(head, "flange"), 1.039);
    EXPECT_GE(number(head, "max"), 1.039);
    EXPECT_EQ(number(head, "status"), double(cst_CalculationFailed));
    EXPECT_TRUE(line(head).contains(QStringLiteral("flangemode T-stub mode 2, 538.8 kN"))) << line(head).toStdString();
    EXPECT_EQ(number(head, "plateboltsfirst"), 1.0);
    EXPECT_EQ(number(head, "stiff"), 0.0);
    EXPECT_EQ(number(head, "pry"), 1.15);
    EXPECT_NEAR(number(head, "bolts"), 559.96 * 1.15 / (4 * 162.68), 0.0005);
    const QString page = line(QLatin1String(mark) + QStringLiteral(" page"));
    EXPECT_TRUE(page.contains(QStringLiteral("NOT ADEQUATE : Joint Connection joint 1 of ") + QLatin1String(mark)))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("(T-stub mode 2, 538.8 kN) f/F = 1.04 > 1.00"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("To change: ") + column + QStringLiteral(" flange: stiffeners on page \"Stiffener\"")))
        << page.toStdString();
  }
  // W2: NOT ADEQUATE by the bolts' fans, 96.4 kN, at 2.430.
  EXPECT_NEAR(number(QStringLiteral("W2/1"), "ntf"), 234.36, 0.05);
  EXPECT_NEAR(number(QStringLiteral("W2/1"), "bending"), 234.36 / 96.43, 0.003);
  EXPECT_EQ(number(QStringLiteral("W2/1"), "by"), double(wbb_FailsByFans));
  EXPECT_EQ(number(QStringLiteral("W2/1"), "status"), double(cst_CalculationFailed));
  EXPECT_FALSE(std::uint32_t(number(QStringLiteral("W2/1"), "notmade")) & (cnm_WebPatchAspect | cnm_ColumnWebBending));
  const QString w2page = line(QStringLiteral("W2 page"));
  EXPECT_TRUE(w2page.contains(QStringLiteral("NOT ADEQUATE : Joint Connection joint 1 of W2"))) << w2page.toStdString();
  EXPECT_TRUE(w2page.contains(QStringLiteral("Web bending (yield lines, outside the forms' range, fails by the bolts' fans, "
                                             "96.4 kN) f/F = 2.43 > 1.00")))
      << w2page.toStdString();
  // W3: not checked, and the page says what makes the form apply.
  EXPECT_NEAR(number(QStringLiteral("W3/1"), "ntf"), 205.55, 0.05);
  EXPECT_EQ(number(QStringLiteral("W3/1"), "bending"), 0.0);
  EXPECT_TRUE(std::uint32_t(number(QStringLiteral("W3/1"), "notmade")) & cnm_WebPatchAspect);
  const QString w3page = line(QStringLiteral("W3 page"));
  EXPECT_TRUE(w3page.contains(QStringLiteral("NOT FULLY CHECKED : Joint Connection joint 1 of W3"))) << w3page.toStdString();
  EXPECT_TRUE(w3page.contains(QStringLiteral("web bending, for its form: two rows of Top bolts astride the rafter flange "
                                             "(Number off Four or Five)")))
      << w3page.toStdString();
  // K2: the new knee's column flange is checked.
  EXPECT_FALSE(line(QStringLiteral("K2/1")).contains(QStringLiteral("flangemode none"))) << line(QStringLiteral("K2/1")).toStdString();
  EXPECT_FALSE(std::uint32_t(number(QStringLiteral("K2/1"), "notmade")) & (cnm_FlangeTStubEdge | cnm_FlangeTStubLever));
  EXPECT_GT(number(QStringLiteral("K2/1"), "flange"), 0);
  EXPECT_FALSE(line(QStringLiteral("K2 named")).contains(QStringLiteral("column flange bending"))) << line(QStringLiteral("K2 named")).toStdString();
  // B2: the anchorage in the concrete is named.
  EXPECT_TRUE(std::uint32_t(number(QStringLiteral("B2/1"), "notmade")) & cnm_Anchorage);
  EXPECT_TRUE(line(QStringLiteral("B2 page")).contains(QStringLiteral("Bolt anchorage in the concrete")))
      << line(QStringLiteral("B2 page")).toStdString();
  // F16: both joints fail in the plate, and the page names the entry.
  for (const char* head : {"F16/1", "F16/2"}) {
    EXPECT_NEAR(number(QLatin1String(head), "plate"), 510.55 / 434.86, 0.002) << head;
    EXPECT_EQ(number(QLatin1String(head), "status"), double(cst_CalculationFailed));
  }
  const QString f16page = line(QStringLiteral("F16 page"));
  EXPECT_EQ(f16page.count(QStringLiteral("To change: end plate flexure: Thickness on page \"") + rafter + QStringLiteral(" end plate\"")),
            2)
      << f16page.toStdString();
}

// The second start of the program: only run by the case above.
TEST_F(ConnectTStubRoad, DISABLED_TheJointsOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by EachJointReadsItsLeastModeAndWhatToChangeAfterANewProcessOpensIt";
  window.reset();
  road->FreeJob();
  Settings()->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"))) << Messages().toStdString();
  connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
  ASSERT_TRUE(connect);
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/tstubs.txt"), Readings()));
}

}  // namespace
