// Joints whose yield-line capacities a connection engineer checks against
// the least of the published patterns and modes (EN 1993-1-8 Tables 6.2 and
// 6.4 to 6.6, the hollow-section method's chord face, the point-load fan),
// with the prying on both sides of the bolts, a web's proven failure, a new
// knee's geometry and bolts into concrete, made on the job road over the
// default libraries a first start writes, designed, saved and opened again
// by a second start of the program (a new process), which designs them again
// from the job's files and tells what it read.
#include <QComboBox>
#include <QDir>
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

class ConnectYieldLineRoad : public connect_window_test::ConnectWindowFixture {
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
  // Both groups of the joint on the bolt, gauge and offset, each the
  // shortest length its plies take.
  static void Bolts(ZoziRuvururJointClass* j, const char* bolt, int gauge, int offset) {
    const auto groups = {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())};
    for (BoltDataClass* b : groups) {
      b->setBoltGBLName(QLatin1String(bolt));
      b->setGauge(gauge);
      b->setOffSet(offset);
    }
    j->CalculateGeometry(nullptr);
    for (BoltDataClass* b : groups) ASSERT_NO_FATAL_FAILURE(ShortestBolt(b));
  }
  // A mark with the fixture's flange joint on the library's 310UC96.8,
  // the rafter's top 400 mm below the column's (the column runs on past
  // its bolts), 8 mm flange and 6 mm web fillets, no stiffeners.
  ZoziRuvururJointClass* Joint(const QString& mark, double moment) {
    ZoziRuvururMemberClass* m = Add(mark);
    ZoziRuvururJointClass* j = FlangeJoint(m, ct_EndPlate);
    j->rafterSteelData()->setRafterDistance(400);
    j->setAddGravityMoment(moment);
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(false);
    j->stiffenerData()->setApplyDiagonalWeb(false);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    j->CalculateGeometry(nullptr);
    return j;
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
  // The lines the mark's first joint prints for the result type, designed
  // again for it.
  static QString Worked(ZoziRuvururMemberClass* m, ConnectResultTypeSet type) {
    ZoziRuvururJointClass* j = m->GetConnectJoint(1);
    DesignConnectJoint(m, j, nullptr, false, type);
    QString lines;
    const ZoziRuvururCalculationRecordClass* rec = j->calculationData()->GetData(1);
    for (int i = 1; rec && i <= rec->numberOfResultInfo(); ++i)
      if (rec->GetResultInfo(i)->resultType() == type) lines += rec->GetResultInfo(i)->description() + u'|';
    return lines.simplified();
  }
  static QString Notes(ZoziRuvururMemberClass* m) {
    const ConnectReportMember view = ConnectReportMemberView(*m);
    QStringList notes;
    for (const ConnectNoteLine& l : ConnectJointNoteLines(view, view.joints.value(0))) notes << l.text;
    return notes.join(u'|').simplified();
  }
  // What a checker reads of each mark, designed on the job's files.
  QStringList Readings() {
    QStringList out;
    for (const char* mark : {"P1", "P2", "E1", "W1", "K1"}) {
      ZoziRuvururMemberClass* m = Mark(mark);
      if (!m) {
        out << QStringLiteral("%1 missing").arg(QLatin1String(mark));
        continue;
      }
      Design(m);
      const R& r = m->GetConnectJoint(1)->calculationData()->GetData(1)->recordData;
      const auto value = [](double v) { return QString::number(v, 'f', 4); };
      out << QStringLiteral("%1 status %2 max %3 flange %4 web %5 plate %6 bending %7 bolts %8 notmade %9 ntf %10")
                 .arg(QLatin1String(mark))
                 .arg(int(m->calculationStatus()))
                 .arg(value(m->GetConnectJoint(1)->calculationData()->maximumStressRatio()))
                 .arg(value(r.StiffenedColTensFlange))
                 .arg(value(r.ColumnWebTensStiffener))
                 .arg(value(r.EndPlateFlexure))
                 .arg(value(r.ColumnWebBending))
                 .arg(value(r.BoltTension))
                 .arg(r.ChecksNotMade)
                 .arg(value(std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000));
      out << QLatin1String(mark) + QStringLiteral(" flange lines: ") + Worked(m, crt_WebTension);
      out << QLatin1String(mark) + QStringLiteral(" plate lines: ") + Worked(m, crt_EndPlateFlexure);
      out << QLatin1String(mark) + QStringLiteral(" web lines: ") + Worked(m, crt_ColTensionFlange);
      Design(m);
      out << QLatin1String(mark) + QStringLiteral(" notes: ") + Notes(m);
    }
    return out;
  }
  // Each group the shortest length of its bolt that its plies take.
  static void ShortestBolts(ZoziRuvururJointClass* j) {
    j->CalculateGeometry(nullptr);
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
      ASSERT_NO_FATAL_FAILURE(ShortestBolt(b));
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
  // What a checker reads of each mark of the modes' joints, designed on the
  // job's files.
  QStringList ModeReadings() {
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

// The hand values, each from the table that gives it, the governing pattern
// named; the library's 310UC96.8: b 305, tf 15.4 (fy 300), tw 9.9 (fyw 320),
// r 16.5; 0.9 fy tf^2 = 64.033 kN a unit of leff / m.
// Each T-stub takes the least of EN 1993-1-8 Table 6.2's modes: mode 1 0.9
// fy t^2 leff,1 / m, mode 2 (0.45 fy t^2 leff,2 + n Sum Ft) / (m + n), n =
// emin <= 1.25 m, mode 3 Sum Ft, Ft the bolt's phi Ntf (M16 104.25, M20
// 162.68, M30 372.50 kN).
// - P1, the single pair (the fixture's bottom two M20 at gauge 90) under -120
//   kN m (NTF = 120e6 / 293.8 = 408.44 kN): m = (90 - 9.9)/2 - 0.8 x 16.5 =
//   26.85, e = 107.5, n = min(e, the plate's 70, 1.25 m) = 33.56; Table 6.4 a
//   row alone, leff,1 = min(2 pi m = 168.70, 4m + 1.25e = 241.78), leff,2 =
//   241.78: mode 1 0.9 x 300 x 15.4^2 x 2 pi = 402.33, mode 2 (32016.6 x
//   241.78 + 33.56 x 325.36e3) / 60.41 = 308.89, mode 3 325.36 kN (its own
//   mechanism 522.75, the form 539.26 before): mode 2, 1.322, the flange
//   fails (1.015 on mode 1 alone).
// - P2, M30 8.8/S at gauge 110 and offset 60 on a 230 x 32 plate, -120 kN m:
//   m = (110 - 9.9)/2 - 13.2 = 36.85, e = 97.5, n = min(97.5, 60, 46.06):
//   leff,1 = min(2 pi m = 231.54, 4m + 1.25e = 269.28), mode 1 402.33, mode 2
//   (8.6214e6 + 46.06 x 745.01e3) / 82.91 = 517.87: mode 1, 1.015; the
//   flange fails the joint, where it passed at 0.975 (its mechanism 429.4 kN).
// - E1, four M16 8.8/S at gauge 250 and offset 32 on a 298 x 12 plate (fy 250)
//   under a 250UC89.5 rafter (web 10.5), +60 kN m raised to the Cl 9.1.4
//   minimum 154.56 kN m: NTF = 154.56e6 / (260 - 17.3) = 636.84 kN. The
//   plate's T-stubs (Table 6.6) from the 8 and 6 mm fillets' toes, mx = 32 -
//   6.4 = 25.6, m = (250 - 10.5)/2 - 4.8 = 114.95, e = 24, ex = 32 (the end
//   distance the joint derives); the pair outside the flange min(2 pi mx =
//   160.85, pi mx + g = 330.42, pi mx + 2e = 128.42, 4 mx + 1.25 ex = 142.40,
//   e + 2 mx + 0.625 ex = 95.20, 0.5 bp = 149, 0.5 g + 2 mx + 0.625 ex =
//   196.20) = 95.20 (e + 2 mx + 0.625 ex); the pair inside it min(2 pi m,
//   alpha m): lambda1 = m / (m + e) = 0.827 lies beyond the chart's last
//   curve (4.45, which stands at lambda1 <= 1.25 / (4.45 - 2.75) = 0.735),
//   so no alpha above 4.45 is read there and the table's value is at most
//   0.9 x 250 x 12^2 x (95.20 / 25.6 + 4.45) = 264.67 kN in mode 1; the
//   check takes alpha m = min(4.45 m, 4m + 1.25e = 489.8) = 4.261 m (the
//   row's own non-circular pattern, below the chart's least curve this far
//   from the web): mode 1 32.4 x (3.719 + 4.261) = 120.49 + 138.06 = 258.54
//   kN, at most the table's (the row inside at 0.5 bp over the lever 32 - 8
//   read 319.4 kN, its row 23 % above the table's). With mode 2 the row
//   inside the flange, n = min(e 24, 1.25 m), reads (0.45 x 250 x 12^2 x
//   489.8 + 24 x 208.50e3) / 138.95 = 93.12 kN, below its mode 1 138.06 (the
//   pair outside stays in mode 1, 120.49; its mode 2 142.61): 213.61 kN, 2.981.
// - W1, a web joint with a lone centre M20 pulling the 310UC96.8's web (b0 =
//   277.2, beta = eta = 20 / 277.2 = 0.072, below the chord-face form's 0.25):
//   the bolt's point-load fan, 0.9 x 4 pi mp = 0.9 x pi x 320 x 9.9^2 =
//   88.68 kN, the least any load carries on the web (the form read 121.6 kN,
//   37 % above), times the chord-stress function of the 150 kN down the
//   column (A 12372 mm2, fy 300): n = 0.040414, Qf = 0.959586^(0.6 - 0.5 x
//   0.072) = 0.97700: 86.64 kN; under the Cl 9.1.4 minimum 91.11 kN m, 310.1
//   / 86.64 = 3.579.
// - K1, a knee of 250UB31.4 (d 251.6, tf 8.6) with two bolts a side under
//   the Cl 9.1.4 minimum, 0.45 x 320 x 395.5e3 = 56.95 kN m: NTF = 56.95e6 /
//   243.0 = 234.4 kN; the two bolts outside the flange take it over their
//   lever, NTF x dp / L = 234.4 x 251.6 / 291.6 = 202.2 kN, x 1.30 (prying)
//   / 2 = 131.5 kN a bolt on phi Ntf = 0.8 x 245 x 830 = 162.68 kN: 0.81,
//   which the page closes with.
TEST_F(ConnectYieldLineRoad, EachJointReadsTheLeastOfItsPatternsAfterANewProcessOpensIt) {
  // P1: the bottom pair alone.
  ZoziRuvururJointClass* p1 = Joint(QStringLiteral("P1"), -120);
  // P2: M30 bolts, gauge 110, offset 60, a 230 x 32 plate.
  ZoziRuvururJointClass* p2 = Joint(QStringLiteral("P2"), -120);
  p2->rafterEndPlateData()->setThickness(32);
  ASSERT_NO_FATAL_FAILURE(Bolts(p2, "8.8/S, M30, 100", 110, 60));
  // E1: four M16 at gauge 250, offset 32, a 298 x 12 plate under a 250UC89.5.
  ZoziRuvururJointClass* e1 = Joint(QStringLiteral("E1"), 60);
  e1->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Columns", "250UC89.5"));
  e1->rafterEndPlateData()->setWidth(298);
  e1->rafterEndPlateData()->setThickness(12);
  ASSERT_NO_FATAL_FAILURE(Bolts(e1, "8.8/S, M16, 60", 250, 32));
  // W1: a web joint's lone centre bolt on top.
  ZoziRuvururJointClass* w1 = Joint(QStringLiteral("W1"), 1);
  w1->setJointType(jt_Web);
  w1->boltTopData()->setBoltCountType(bct_One);
  w1->CalculateGeometry(nullptr);
  // K1: the 250UB31.4 knee, two bolts a side, under the minimum.
  ZoziRuvururJointClass* k1 = Joint(QStringLiteral("K1"), 1);
  k1->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "250UB31.4"));
  k1->boltTopData()->setBoltCountType(bct_TwoOutside);
  k1->CalculateGeometry(nullptr);
  (void)p1;
  const QStringList first = Readings();
  const connect_window_test::ConnectReadBack read = ReadBackInANewProcess(
      QStringLiteral("ConnectYieldLineRoad.DISABLED_TheJointsOpenedInANewProcess"), QStringLiteral("yield_lines.txt"));
  SCOPED_TRACE(read.lines.join(u'\n').toStdString());
  // The second start reads what the first designed, line for line.
  EXPECT_EQ(read.lines, first);
  const auto line = [&](const QString& head) { return read.line(head); };
  const auto number = [&](const QString& mark, const char* what) { return read.number(mark, what); };
  // P1: mode 2 of a row alone, 308.89 kN.
  EXPECT_NEAR(number(QStringLiteral("P1"), "flange"), 408.44 / 308.89, 0.001);
  EXPECT_LE(408.44 / number(QStringLiteral("P1"), "flange"), 308.89 + 0.05);
  EXPECT_TRUE(line(QStringLiteral("P1 flange lines")).contains(
      QStringLiteral("Flange Tension Capacity = 308.9 kN: the T-stub, mode 2 (bolts fail, flange yields)")));
  EXPECT_TRUE(line(QStringLiteral("P1 flange lines"))
                  .contains(QStringLiteral("mode 1 = 402.3 kN, mode 2 = 308.9 kN, mode 3 = 325.4 kN")));
  // P2: the flange fails at 1.015 or more, and the joint with it.
  EXPECT_GE(number(QStringLiteral("P2"), "flange"), 1.015);
  EXPECT_NEAR(number(QStringLiteral("P2"), "flange"), 408.44 / 402.33, 0.001);
  EXPECT_GE(number(QStringLiteral("P2"), "max"), 1.015);
  EXPECT_EQ(number(QStringLiteral("P2"), "status"), double(cst_CalculationFailed));
  // The same flange decides whether web stiffeners are needed.
  EXPECT_NEAR(number(QStringLiteral("P2"), "web"), number(QStringLiteral("P2"), "flange"), 0.0001);
  EXPECT_NEAR(number(QStringLiteral("P1"), "web"), number(QStringLiteral("P1"), "flange"), 0.0001);
  EXPECT_TRUE(line(QStringLiteral("P2 flange lines")).contains(QStringLiteral("= 36.85 mm, e = (b - g)/2 = 97.50 mm")));
  // E1: at most the table's value; it reads 32.4 x (95.20 / 25.6 + 4.261).
  const double plate = number(QStringLiteral("E1"), "plate");
  ASSERT_GT(plate, 0);
  const double ntf = number(QStringLiteral("E1"), "ntf");
  EXPECT_NEAR(ntf, 636.84, 0.05);
  EXPECT_LE(ntf / plate, 264.67);
  EXPECT_NEAR(ntf / plate, 213.61, 0.05);
  EXPECT_TRUE(line(QStringLiteral("E1 plate lines")).contains(QStringLiteral("= 95.20 mm: e + 2mx + 0.625ex governs")));
  EXPECT_TRUE(line(QStringLiteral("E1 plate lines")).contains(QStringLiteral("alpha m = min(4.45 m, 4m + 1.25e) = 489.80")));
  // W1: the lone bolt's fan, 88.68 kN x Qf, never the chord-face form,
  // whose range the page names.
  EXPECT_NEAR(number(QStringLiteral("W1"), "bending"), number(QStringLiteral("W1"), "ntf") / 86.64, 0.005);
  EXPECT_NEAR(number(QStringLiteral("W1"), "ntf"), 310.1, 0.2);
  EXPECT_TRUE(line(QStringLiteral("W1 web lines"))
                  .contains(QStringLiteral("A lone bolt's point-load fan: 0.9 x 4 pi mp = 0.9 x pi x 320 x 9.9^2 = 88.68 kN governs")));
  EXPECT_TRUE(line(QStringLiteral("W1 web lines"))
                  .contains(QStringLiteral("Outside the form's range: column web bending under a bolt patch of beta outside")));
  EXPECT_EQ(number(QStringLiteral("W1"), "status"), double(cst_CalculationFailed));
  // K1: the page closes the bolt ratio with its own numbers.
  EXPECT_NEAR(number(QStringLiteral("K1"), "ntf"), 234.4, 0.05);
  EXPECT_NEAR(number(QStringLiteral("K1"), "bolts"), 234.4 * 251.6 / 291.6 * 1.30 / 2 / 162.68, 0.002);
  const QRegularExpressionMatch k = QRegularExpression(QStringLiteral(
      "bolt tension = NTF x dp / L = ([0-9.]+) x ([0-9.]+) / ([0-9.]+) = ([0-9.]+) kN,\\s+x ([0-9.]+) / ([0-9]+) bolts = "
      "([0-9.]+) kN a bolt on PhiNtf = ([0-9.]+) kN: ([0-9.]+)")).match(line(QStringLiteral("K1 notes")));
  ASSERT_TRUE(k.hasMatch()) << line(QStringLiteral("K1 notes")).toStdString();
  const auto at = [&](int i) { return k.captured(i).toDouble(); };
  EXPECT_NEAR(at(2), 251.6, 0.05);
  EXPECT_NEAR(at(3), 291.6, 0.05);
  EXPECT_NEAR(at(1) * at(2) / at(3), at(4), 0.01);
  EXPECT_EQ(at(5), 1.30);
  EXPECT_NEAR(at(4) * at(5) / at(6), at(7), 0.01);
  EXPECT_NEAR(at(7) / at(8), at(9), 0.005);
  EXPECT_EQ(k.captured(9), QStringLiteral("0.81"));
}

// The second start of the program: only run by the case above.
TEST_F(ConnectYieldLineRoad, DISABLED_TheJointsOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by EachJointReadsTheLeastOfItsPatternsAfterANewProcessOpensIt";
  ASSERT_TRUE(OpenTheSavedJob(folder)) << Messages().toStdString();
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/yield_lines.txt"), Readings()));
}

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
TEST_F(ConnectYieldLineRoad, EachJointReadsItsLeastModeAndWhatToChangeAfterANewProcessOpensIt) {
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
  const QStringList first = ModeReadings();
  const connect_window_test::ConnectReadBack read = ReadBackInANewProcess(
      QStringLiteral("ConnectYieldLineRoad.DISABLED_TheModesOpenedInANewProcess"), QStringLiteral("tstubs.txt"));
  SCOPED_TRACE(read.lines.join(u'\n').toStdString());
  // The second start reads what the first designed, line for line.
  EXPECT_EQ(read.lines, first);
  const auto line = [&](const QString& head) { return read.line(head); };
  const auto number = [&](const QString& head, const char* what) { return read.number(head, what); };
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
TEST_F(ConnectYieldLineRoad, DISABLED_TheModesOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by EachJointReadsItsLeastModeAndWhatToChangeAfterANewProcessOpensIt";
  ASSERT_TRUE(OpenTheSavedJob(folder)) << Messages().toStdString();
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/tstubs.txt"), ModeReadings()));
}

}  // namespace

