// The connection report read from the connection model: the hand-checked
// bolted end plate joint of the connection tests (a 310UB40.4 rafter into
// the flange of a 310UC96.8, 120 kN m and 150 kN added), its design actions,
// section lines and check rows, and its page.
#include <QPainter>

#include "../../../connection/tests/design/DesignTestSupport.h"
#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "BoltBottomData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ConnectReportTestSupport.h"
#include "ReportsTestSupport.h"
#include "VeskReportSelection.h"

namespace {

class ConnectReportOfTheModel : public connection_test::JointDesignTest {
 protected:
  void SetUp() override {
    reports_test::EnsureGuiApplication();
    JointDesignTest::SetUp();
  }
  const ConnectReportRow* RowOf(const ConnectReportJoint& j, ConnectResultTypeSet kind, const char* text) {
    for (const ConnectReportRow& r : j.checks)
      if (!r.cells.isEmpty() && r.cells[0].kind == kind && r.label.contains(QLatin1String(text))) return &r;
    return nullptr;
  }
  ZoziRuvururJointClass* Calculated(double addedMoment) {
    ZoziRuvururJointClass* j = J1();
    j->setAddGravityMoment(addedMoment);
    member.SetToCalculate();
    member.Calculate(true, false, false, nullptr, nullptr);
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << connection_test::MessageTexts().join(u'|').toStdString();
    return j;
  }
};

TEST_F(ConnectReportOfTheModel, TheBoltedEndPlateJointGivesItsActionsAndRatios) {
  Calculated(120);
  const ConnectReportMember v = ConnectReportMemberView(member);
  ASSERT_EQ(v.joints.size(), 1);
  const ConnectReportJoint& j = v.joints[0];
  EXPECT_TRUE(j.calculated);
  ASSERT_EQ(j.cases.size(), 1);
  // No linked reaction: the added loads alone, 150 kN gravity shear and
  // 120 kN m.
  EXPECT_EQ(ConnectDesignActionValues(j.cases[0])[4], QStringLiteral("150.00"));
  EXPECT_EQ(ConnectDesignActionValues(j.cases[0])[6], QStringLiteral("120.00"));
  EXPECT_TRUE(j.cases[0].name.isEmpty());
  // Bolts in tension: 408.44 x 1.15 / (4 x 162.68) = 0.722, their shear
  // cell empty; end plate 408.44 / 507.72 = 0.804 in flexure (its T-stubs in
  // mode 2 of EN 1993-1-8 Table 6.2, 237.97 + 269.76 kN), / 540.0 = 0.756 in
  // shear; the column flange bearing 75 / 390.3 = 0.192 has a row.
  const ConnectReportRow* tension = RowOf(j, crt_BoltTension, "Tension");
  ASSERT_TRUE(tension);
  EXPECT_EQ(ConnectCheckValueText(tension->cells[0].value, false), QStringLiteral("0.72"));
  const ConnectReportRow* shear = RowOf(j, crt_BoltShear, "Top Bolts (4 off 20 Dia)in Shear =");
  ASSERT_TRUE(shear);
  EXPECT_EQ(ConnectCheckValueText(shear->cells[0].value, false), QStringLiteral("-.-"));
  const ConnectReportRow* flexure = RowOf(j, crt_EndPlateFlexure, "end plate (20 thk x 200 Width) Flexure (T-stubs mode 2, 507.7 kN) =");
  ASSERT_TRUE(flexure);
  EXPECT_EQ(ConnectCheckValueText(flexure->cells[0].value, false), QStringLiteral("0.80"));
  const ConnectReportRow* plateShear = RowOf(j, crt_EndPlateShear, "Shear =");
  ASSERT_TRUE(plateShear);
  EXPECT_EQ(ConnectCheckValueText(plateShear->cells[0].value, false), QStringLiteral("0.76"));
  const ConnectReportRow* bearing = RowOf(j, crt_BoltBearing, "bearing");
  ASSERT_TRUE(bearing);
  EXPECT_EQ(ConnectCheckValueText(bearing->cells[0].value, false), QStringLiteral("0.19"));
  // A flange joint's column web rows.
  EXPECT_TRUE(RowOf(j, crt_WebTension, "Web tension Stress Regions overlap"));
  EXPECT_TRUE(RowOf(j, crt_ColTensionFlange, "Doubler Plate"));
  // The rafter beside the column, with J and Iw in their own units.
  ASSERT_GE(j.sections.size(), 2);
  EXPECT_TRUE(j.sections[1].heading.contains(QStringLiteral("310UB40.4")));
  // The joint keeps the default stiffeners, applied: the diagonal one is
  // sized, but the welds of the stiffeners are a check not made, and read so.
  const ConnectReportRow* welds = RowOf(j, crt_None, "stiffener welds");
  ASSERT_TRUE(welds);
  EXPECT_EQ(ConnectCheckValueText(welds->cells[0].value, false), QStringLiteral("not checked"));
  for (const ConnectReportRow& r : j.checks)
    for (const ConnectReportCell& c : r.cells)
      EXPECT_TRUE(std::isfinite(c.value) || &r == welds) << r.label.toStdString();
}

// A column end welded all round has its bolts checked but no plate for them
// to bear on: the bolt rows print (the tension 664.39 x 1.15 / 650.72 = 1.17
// of the connection tests fails the member) and the bearing row reads "not
// checked" instead of being left out.
TEST_F(ConnectReportOfTheModel, AWeldedColumnEndPrintsItsBoltsAndTheBearingNotChecked) {
  J3();
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << connection_test::MessageTexts().join(u'|').toStdString();
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);
  const ConnectReportMember v = ConnectReportMemberView(member);
  ASSERT_EQ(v.joints.size(), 1);
  const ConnectReportJoint& j = v.joints[0];
  const ConnectReportRow* tension = RowOf(j, crt_BoltTension, "Tension");
  ASSERT_TRUE(tension);
  EXPECT_EQ(ConnectCheckValueText(tension->cells[0].value, false), QStringLiteral("1.17"));
  const ConnectReportRow* bearing = RowOf(j, crt_BoltBearing, "bearing");
  ASSERT_TRUE(bearing);
  EXPECT_EQ(ConnectCheckValueText(bearing->cells[0].value, false), QStringLiteral("not checked"));
}

// A 150x10 flat, 190 long, welded to the column flange with 6 mm E48XX SP
// fillets each side, two M20 rafter bolts at 70, 40 from its top and 50 from
// the column face, under 150 kN: its weld 747.23 / 977.50 = 0.76 (the
// connection tests' weld group); the flat (fy 300, no fu: fy taken) in net
// section shear, 0.75 x 0.6 x 300 x (190 - 2 x 22) x 10 = 197.1 kN: 0.76,
// and block shear, 0.75 x (0.6 x 300 x (150 - 33) x 10 + 300 x (100 - 11) x
// 10) = 358.2 kN: 0.42. Each prints on its own row, none reads not checked.
TEST_F(ConnectReportOfTheModel, AWeldedCleatPrintsItsWeldAndItsLegsNetSectionAndBlockShear) {
  ZoziRuvururJointClass* j = FlangeJoint(ct_Cleat);
  CleatSteelDataClass* c = j->cleatSteelData();
  c->setMaterialMSGName(QStringLiteral("Flats, 150x10FL, 300"));
  c->setCleatLength(190);
  c->setApplyRightSide(false);
  c->setWeldToColumn(true);
  Weld(c->flangeWeldData(), 6);
  c->flangeWeldData()->setToApply(true);
  j->setAddGravityMoment(0);
  BoltDataClass* b = j->boltBottomData();
  b->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  b->setNumberOfColumn(1);
  b->setNumberOfRow(2);
  b->setTopOffSet(40);
  b->setBoltSpacing(70);
  b->setSideOffSet(50);
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << connection_test::MessageTexts().join(u'|').toStdString();
  const ConnectReportMember v = ConnectReportMemberView(member);
  ASSERT_EQ(v.joints.size(), 1);
  const ConnectReportJoint& r = v.joints[0];
  const struct {
    ConnectResultTypeSet kind;
    const char* label;
    const char* value;
  } rows[] = {
      {crt_CleatWeldColumn, "Cleat to", "0.76"},
      {crt_BoltShear, "Cleat leg net section shear =", "0.76"},
      {crt_BoltShear, "Cleat leg block shear =", "0.42"},
  };
  for (const auto& row : rows) {
    const ConnectReportRow* found = RowOf(r, row.kind, row.label);
    ASSERT_TRUE(found) << row.label;
    EXPECT_EQ(ConnectCheckValueText(found->cells[0].value, false), QLatin1String(row.value)) << row.label;
  }
  EXPECT_FALSE(RowOf(r, crt_None, "cleat"));
  for (const ConnectReportRow& row : r.checks)
    for (const ConnectReportCell& cell : row.cells) EXPECT_TRUE(std::isfinite(cell.value)) << row.label.toStdString();
}

// The rows of the haunch, stiffener and base plate checks, with the hand
// values of the connection tests. J1 with a 300 mm haunch 280 deep under
// the rafter at 340 kN m and the diagonal stiffener applied, 6 mm SP
// fillets: the haunch weld 592.54 / 586.50 = 1.01, the stiffener's end welds
// 271.98 / 195.50 = 1.39. A base plate 470 x 400 x 25 on 40 MPa concrete
// under 2000 kN and 194.4 kN m: bearing 18.142 / 20.4 = 0.89, bending
// 71369 / 35156 = 2.03.
TEST_F(ConnectReportOfTheModel, HaunchStiffenerAndBasePlateChecksPrintTheirRows) {
  const struct {
    ConnectResultTypeSet kind;
    const char* label;
    const char* value;
  } haunchRows[] = {
      {crt_WebWeld, "Haunch to", "1.01"},
      {crt_WebDiagStiffener, "Diagonal stiffener welds =", "1.39"},
  };
  ZoziRuvururJointClass* j = J1();
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(true);
  Weld(j->stiffenerData()->weldData(), 6);
  RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  h->setApplyHaunch(true);
  h->setEndDepth(280);
  h->setHaunchLength(300);
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  Weld(h->flangeWeldData(), 6);
  Weld(h->webWeldData(), 6);
  j->setAddGravityMoment(340);
  j->CalculateGeometry(nullptr);
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << connection_test::MessageTexts().join(u'|').toStdString();
  {
    const ConnectReportMember v = ConnectReportMemberView(member);
    ASSERT_EQ(v.joints.size(), 1);
    for (const auto& row : haunchRows) {
      const ConnectReportRow* found = RowOf(v.joints[0], row.kind, row.label);
      ASSERT_TRUE(found) << row.label;
      EXPECT_EQ(ConnectCheckValueText(found->cells[0].value, false), QLatin1String(row.value)) << row.label;
    }
  }
  member.RemoveConnectJoint(j);

  ZoziRuvururJointClass* b = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  ColumnEndPlateDataClass* p = b->columnEndPlateData();
  p->setWidth(400);
  p->setThickness(25);
  p->setYieldStress(250);
  Weld(member.columnSteelData()->flangeWeldData(), 8);
  Weld(member.columnSteelData()->webWeldData(), 6);
  for (BoltDataClass* g : {static_cast<BoltDataClass*>(b->boltTopData()), static_cast<BoltDataClass*>(b->boltBottomData())}) {
    ChooseM20(g);
    g->setBoltCountType(bct_TwoOutside);
  }
  b->setAddGravityMoment(20);
  b->setAddGravityForce(50);
  b->setAddAxialForce(-2000);
  b->setSuppMaterialType(spmt_Concrete40);
  b->CalculateGeometry(nullptr);
  p->setDepth(470);
  p->plateData.TopEndEdgeDistance = 40;
  DesignConnectJoint(&member, b, nullptr, false, crt_None);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << connection_test::MessageTexts().join(u'|').toStdString();
  const ConnectReportMember v = ConnectReportMemberView(member);
  ASSERT_EQ(v.joints.size(), 1);
  const ConnectReportRow* bearing = RowOf(v.joints[0], crt_EndPlateFlexure, "Base plate bearing on the concrete =");
  ASSERT_TRUE(bearing);
  EXPECT_EQ(ConnectCheckValueText(bearing->cells[0].value, false), QStringLiteral("0.89"));
  const ConnectReportRow* bending = RowOf(v.joints[0], crt_EndPlateFlexure, "Base plate bending over the bearing =");
  ASSERT_TRUE(bending);
  EXPECT_EQ(ConnectCheckValueText(bending->cells[0].value, false), QStringLiteral("2.03"));
  EXPECT_FALSE(RowOf(v.joints[0], crt_None, "base plate"));
}

TEST_F(ConnectReportOfTheModel, AFailingJointPrintsItsRatioRedOnItsPage) {
  // 250 kN m: NTF = 250e6 / (304 - 10.2) = 850.9 kN; 850.9 x 1.15 /
  // (4 x 162.68) = 1.50 > 1.
  Calculated(250);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);
  VeskSystemDataClass settings(nullptr);
  settings.systemData.PrintColor = true;
  settings.systemData.PrintingFirstPage = true;
  RecordingPaintDevice device(96, 800, 1130);
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  TReportRun run;
  run.canvas = &canvas;
  run.settings = &settings;
  run.member = &member;
  QList<ConnectReportMember> views = ConnectReportModelViews(run);
  ASSERT_EQ(views.size(), 1);
  PrintConnectCalculation(run, views);
  painter.end();
  bool heading = false, red = false;
  for (const auto& t : device.engine.texts) {
    if (t.text.contains(QLatin1String("Joint: Connection joint 1"))) heading = true;
    if (t.text == QLatin1String("1.50")) {
      red = true;
      EXPECT_EQ(t.colour, QColor(Qt::red));
    }
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(red);
}

TEST_F(ConnectReportOfTheModel, AMemberIsDesignedForItsReportOrListedAsNotDesigned) {
  // Its entries pass Design's checks: its stiffeners are welded.
  Weld(J1()->stiffenerData()->weldData(), 6);
  VeskSystemDataClass settings(nullptr);
  QStringList notCalculated;
  TReportRun run;
  run.settings = &settings;
  run.member = &member;
  run.notCalculated = &notCalculated;
  QList<ConnectReportMember> views = ConnectReportModelViews(run);
  ASSERT_EQ(views.size(), 1);
  EXPECT_TRUE(views[0].joints[0].calculated) << notCalculated.join(u'|').toStdString();
  EXPECT_TRUE(notCalculated.isEmpty());
  // An end plate of no thickness cannot be checked: the member is held.
  member.GetConnectJoint(1)->rafterEndPlateData()->setThickness(0);
  member.SetToCalculate();
  views = ConnectReportModelViews(run);
  EXPECT_FALSE(views[0].joints[0].calculated);
  EXPECT_TRUE(views[0].held);
  ASSERT_EQ(notCalculated.size(), 1);
  EXPECT_TRUE(notCalculated[0].startsWith(member.markName() + QStringLiteral(": ")));
}

TEST_F(ConnectReportOfTheModel, TheJointsPageLandsInThePdfWithItsPicture) {
  Calculated(120);
  const reports_test::PdfPages pdf = reports_test::PrintConnectMemberPages(&member);
  ASSERT_EQ(pdf.texts.size(), 1) << pdf.texts.join(u'|').toStdString();
  QString flat = pdf.texts[0];
  flat.remove(u' ');
  EXPECT_TRUE(flat.contains(QStringLiteral("TopBolts(4off20Dia)inShear="))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("endplate(20thkx200Width)Flexure(T-stubsmode2,507.7kN)=")));
  EXPECT_TRUE(flat.contains(QStringLiteral("0.72")));
  EXPECT_TRUE(flat.contains(QStringLiteral("SectionProperties")));
}

TEST_F(ConnectReportOfTheModel, OneMemberWithTheBoltedAndTheWeldedJointPrintsBothWithTheirPictures) {
  // J1 and J2 on one member, 120 kN m and 150 kN added to each. J1's bolt
  // shear 150 / 2 = 75 kN a bolt on phiVf = 0.8 x 0.62 x 830 x 225 = 92.63 kN:
  // 0.81. J2's flange weld (1 - 0.144) x 408.44 = 349.62 kN on (165 + 165 -
  // 6.1 - 2 x 6.1) x 0.8 x 0.6 x 480 x 8 / sqrt 2 = 406.25 kN: 0.86.
  J1();
  J2();
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  const ConnectReportMember v = ConnectReportMemberView(member);
  ASSERT_EQ(v.joints.size(), 2);
  auto cellOf = [](const ConnectReportJoint& j, ConnectResultTypeSet kind) {
    QStringList texts;
    for (const ConnectReportRow& r : j.checks)
      for (const ConnectReportCell& c : r.cells)
        if (c.kind == kind) texts << ConnectCheckValueText(c.value, false);
    return texts;
  };
  EXPECT_TRUE(cellOf(v.joints[0], crt_BoltShear).contains(QStringLiteral("0.81")))
      << cellOf(v.joints[0], crt_BoltShear).join(u' ').toStdString();
  EXPECT_TRUE(cellOf(v.joints[1], crt_FlangeWeld).contains(QStringLiteral("0.86")))
      << cellOf(v.joints[1], crt_FlangeWeld).join(u' ').toStdString();

  const reports_test::PdfPages pdf = reports_test::PrintConnectMemberPages(&member);
  ASSERT_GE(pdf.texts.size(), 1);
  QString flat = pdf.texts.join(u' ');
  flat.remove(u' ');
  EXPECT_TRUE(flat.contains(QStringLiteral("0.81")) && flat.contains(QStringLiteral("0.86")))
      << pdf.texts.join(u'|').toStdString();
  // The pictures' own notes: J1's holes and J2's welds.
  EXPECT_TRUE(flat.contains(QStringLiteral("Holesreq'd")));
  EXPECT_TRUE(flat.contains(QStringLiteral("FlangeWelds-8mmFilletWeld")));
}

}  // namespace
