// Joints whose yield-line capacities a connection engineer checks against
// the least of the published patterns (EN 1993-1-8 Tables 6.4 to 6.6, the
// hollow-section method's chord face, the point-load fan), made on the job
// road over the default libraries a first start writes, designed, saved
// and opened again by a second start of the program (a new process), which
// designs them again from the job's files and tells what it read.
#include <QDir>
#include <QRegularExpression>
#include <cmath>

#include "ConnectCompMembersSupport.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ConnectWindowTestSupport.h"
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
  // The shortest length of the group's bolt that its plies take, as Auto
  // fix writes it.
  static void ShortestBolt(BoltDataClass* b) {
    VeskBoltLengthClass* best = nullptr;
    for (int i = 1; b->bolt() && i <= b->bolt()->numberOfBoltLengths(); ++i) {
      VeskBoltLengthClass* l = b->bolt()->GetBoltLength(i);
      b->setBoltLength(l);
      if (b->LengthFitsGrip() && (!best || l->size() < best->size())) best = l;
    }
    ASSERT_TRUE(best) << b->boltGBLName().toStdString();
    b->setBoltLength(best);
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
  // The mark's entries pass their checks and it is calculated.
  void Design(ZoziRuvururMemberClass* m) {
    QStringList lines;
    VeskHeadlessMessages().clear();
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
  ASSERT_TRUE(road->SaveJob());
  window.reset();
  road->CloseJob(QStringLiteral("Alpha"));

  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("ConnectYieldLineRoad.DISABLED_TheJointsOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList second = new_process_test::ReadLines(root.path() + QStringLiteral("/yield_lines.txt"));
  SCOPED_TRACE(second.join(u'\n').toStdString());
  // The second start reads what the first designed, line for line.
  EXPECT_EQ(second, first);
  const auto line = [&](const QString& head) {
    for (const QString& l : second)
      if (l.startsWith(head)) return l;
    return QString();
  };
  const auto number = [&](const QString& mark, const char* what) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\b") + QLatin1String(what) + QStringLiteral(" (-?[0-9.]+)")).match(line(mark + u' '));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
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
  window.reset();
  road->FreeJob();
  Settings()->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"))) << Messages().toStdString();
  connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
  ASSERT_TRUE(connect);
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/yield_lines.txt"), Readings()));
}

}  // namespace

