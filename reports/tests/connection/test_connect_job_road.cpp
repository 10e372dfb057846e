// A connection designed in a job as a user makes it: a new database folder
// with the default libraries, the job from CreateModel, a member and joint
// on library sections, its design and its printed page.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnSteelData.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultMaterialData.h"
#include "DoublerPlateBottomData.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "ConnectEndPlateJoint.h"
#include "ConnectReportTestSupport.h"
#include "ReportsTestSupport.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "ValidateConnectEntries.h"
#include "VeskConnectionRegistration.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

QString Messages() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts.join(QStringLiteral(" | "));
}

class ConnectJobRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    reports_test::EnsureGuiApplication();
    RegisterConnectionClasses();
    VeskHeadlessMessages().clear();
    InputErrorCodes.Clear();
    InputValidationCodes.Clear();
    ASSERT_TRUE(root.isValid());
    database = root.path() + QStringLiteral("/database/");
    jobs = root.path() + QStringLiteral("/jobs/");
    ASSERT_TRUE(QDir().mkpath(database));
    ASSERT_TRUE(QDir().mkpath(jobs));
    CreateDefaultLibraryFiles(database);
    CreateDefaultConnectionLibraryFiles(database);
    job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), jobs, database);
    ASSERT_TRUE(job);
    model = dynamic_cast<ZoziRuvururModelClass*>(job->moduleModel(jm_Connect));
    ASSERT_TRUE(model);
    member = static_cast<ZoziRuvururMemberClass*>(model->CreateAndAddMember(false));
    member->setMarkName(QStringLiteral("C1"));
    member->memberData.AllowableStress = 1.0;
    member->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    InputErrorCodes.Clear();
  }
  static void Weld(WeldDataClass* w, int size) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  }
  // J1 on the library sections: a 310UB40.4 rafter into the flange of the
  // 310UC96.8, a 20 mm end plate 200 wide, four M20 8.8/S on top and two
  // below, under an added 120 kN m and 150 kN.
  ZoziRuvururJointClass* J1() { return reports_test::AddEndPlateJoint(*member); }
  // J2: the same rafter welded to the flange, 8 mm flange and 6 mm web
  // fillets, no stiffeners.
  ZoziRuvururJointClass* J2() {
    ZoziRuvururJointClass* j = member->CreateAndAddConnectJoint();
    j->setName(member->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(jt_Flange);
    j->setConnectionType(ct_Welded);
    j->setPositionType(pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    j->setApplyAddLoads(true);
    j->setAddGravityMoment(120);
    j->setAddGravityForce(150);
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(false);
    j->stiffenerData()->setApplyDiagonalWeb(false);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    j->CalculateGeometry(nullptr);
    return j;
  }
  // The member's entries validate and it is calculated, as a user does.
  void ValidateAndCalculate() {
    QStringList lines;
    ASSERT_TRUE(ValidateConnectEntries(nullptr, member, nullptr, true, false, &lines))
        << Messages().toStdString() << lines.join(u'|').toStdString();
    member->SetToCalculate();
    member->Calculate(true, false, false, nullptr, nullptr);
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
  }
  // The member's printed pages hold the text, spaces left out.
  void ExpectPrinted(const QString& text) {
    const reports_test::PdfPages pdf = reports_test::PrintConnectMemberPages(member);
    QString flat = pdf.texts.join(u' ');
    flat.remove(u' ');
    EXPECT_TRUE(flat.contains(text)) << pdf.texts.join(u'|').toStdString();
  }
  QTemporaryDir root;
  QString database, jobs;
  std::unique_ptr<VeskModelClass> job;
  ZoziRuvururModelClass* model = nullptr;
  ZoziRuvururMemberClass* member = nullptr;
};

// The sections resolve from the job's own libraries: the column and rafter
// of the default library, with the grade values of the data (310UB40.4 of
// grade 300: fy 320 MPa, its 10.2 mm flange under 11 mm; 310UC96.8: flange
// 300, web 320 MPa).
TEST_F(ConnectJobRoad, TheSectionsOfTheDefaultLibrariesResolve) {
  ZoziRuvururJointClass* j = J1();
  ASSERT_TRUE(member->columnSteelData()->materialSize()) << "the column section did not resolve";
  ASSERT_TRUE(j->rafterSteelData()->materialSize()) << "the rafter section did not resolve";
  EXPECT_EQ(member->columnSteelData()->materialSize()->name(), QStringLiteral("310UC96.8"));
  EXPECT_EQ(j->rafterSteelData()->materialSize()->name(), QStringLiteral("310UB40.4"));
  EXPECT_TRUE(j->boltTopData()->bolt());
  EXPECT_TRUE(j->rafterSteelData()->flangeWeldData()->weld());
  // The beam/column link entries find their sections the same way.
  JointSteelDataFromCompClass* entry = member->CreateAndAddDataFromComp();
  entry->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
  ASSERT_TRUE(entry->columnSteelData()->materialSize()) << "the link's section did not resolve";
  EXPECT_EQ(entry->columnSteelData()->materialSize()->name(), QStringLiteral("310UC96.8"));
}

// J1 validates and designs: NTF = 120e6 / (304 - 10.2) = 408.44 kN; bolt
// shear 150 / 2 = 75 kN on phiVf = 0.8 x 0.62 x 830 x 225 = 92.63 kN: 0.81;
// tension 408.44 x 1.15 / (4 x 162.68) = 0.722; end plate flexure, its
// T-stubs (EN 1993-1-8 Table 6.6) from the 8 and 6 mm fillets' toes at the
// least of Table 6.2's modes: 0.5 bp = 100 over mx = 33.6 (n 40) and alpha m
// = 4.45 m = 165.32 over m = 37.15 (n 46.44), both in mode 2, (0.45 x 250 x
// 20^2 x 100 + 40 x 325.36e3) / 73.6 = 237.97 and (0.45 x 250 x 20^2 x
// 165.32 + 46.44 x 325.36e3) / 83.59 = 269.76: 507.72 kN, 0.804 (mode 1
// alone 668.36 kN). Its page prints.
TEST_F(ConnectJobRoad, J1DesignsAndPrintsItsReport) {
  ZoziRuvururJointClass* j = J1();
  QStringList lines;
  ASSERT_TRUE(ValidateConnectEntries(nullptr, member, nullptr, true, false, &lines))
      << Messages().toStdString() << lines.join(u'|').toStdString();
  member->SetToCalculate();
  member->Calculate(true, false, false, nullptr, nullptr);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
  ASSERT_TRUE(member->calculated());
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass) << member->checksNotMade().join(u'|').toStdString();
  ASSERT_EQ(j->calculationData()->numberOfData(), 1);
  const R& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, 408.44, 0.01);
  EXPECT_NEAR(r.BoltShear, 75 / 92.63, 0.001);
  EXPECT_NEAR(r.BoltTension, 408.44 * 1.15 / (4 * 162.68), 0.001);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 507.72, 0.001);
  EXPECT_TRUE(std::isfinite(j->calculationData()->maximumStressRatio()));

  const reports_test::PdfPages pdf = reports_test::PrintConnectMemberPages(member);
  ASSERT_GE(pdf.texts.size(), 1);
  QString flat = pdf.texts.join(u' ');
  flat.remove(u' ');
  EXPECT_TRUE(flat.contains(QStringLiteral("310UB40.4"))) << pdf.texts.join(u'|').toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("endplate(20thkx200Width)Flexure(T-stubsmode2,507.7kN)=")));
  EXPECT_TRUE(flat.contains(QStringLiteral("0.72")));
  EXPECT_FALSE(flat.contains(QStringLiteral("NOTdesigned")));
}

// J1 bolted to the web of the library's 310UC96.8 (9.9 mm web of 320 MPa
// between 15.4 mm flanges): the web bends out of its plane under the top
// group's 408.44 kN. Yield lines of a plate held by both flanges (EN
// 1993-1-8 Table 7.11 form, phi 0.9) over the four M20 at gauge 90, 40 each
// side of the 10.2 mm flange: 110 x 110.2 mm on 277.2 mm: 182.59 kN, times
// the chord-stress function of the rafter's 150 kN down the column (A 12372
// mm2 of the section's own shape, fy 300): n = 0.04041, Qf = 0.95959^(0.6 -
// 0.5 x 0.39683) = 0.98357: 179.59 kN, 2.274. The member fails and its page
// prints the row.
TEST_F(ConnectJobRoad, AWebJointBendsTheColumnWebAndPrintsIt) {
  ZoziRuvururJointClass* j = J1();
  j->setJointType(jt_Web);
  j->CalculateGeometry(nullptr);
  ASSERT_NO_FATAL_FAILURE(ValidateAndCalculate());
  const R& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.ColumnWebBending, 408.44 / 179.59, 0.002);
  EXPECT_FALSE(r.ChecksNotMade & cnm_ColumnWebBending);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
  ExpectPrinted(QStringLiteral("Webbending(yieldlines,thepatch'sform,179.6kN)=2.27"));
}

// J1 on the default library's 8.8/TF M20 bolts: the bottom pair's 75 kN a
// bolt slips on phiVsf = 0.7 x 0.35 x 1 x 145 x 1 = 35.525 kN (Cl 9.3.3.1,
// Nti of Table 15.2.5.1): 2.111 fails the member, and the row prints.
TEST_F(ConnectJobRoad, FrictionBoltsSlipAndPrintIt) {
  ZoziRuvururJointClass* j = J1();
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/TF, M20, 60"));
  ASSERT_TRUE(j->boltBottomData()->bolt());
  ASSERT_NO_FATAL_FAILURE(ValidateAndCalculate());
  const R& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.BoltSlip, 75 / 35.525, 0.001);
  EXPECT_FALSE(r.ChecksNotMade & cnm_BoltSlip);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
  ExpectPrinted(QStringLiteral("Frictionboltsslip=2.11"));
}

// The welds and the minimum moment on the library's own 310UB40.4 (fy 320)
// as the job reads it back: the library file keeps the published r1 = 11.4
// mm (the field's default 8 mm read 0.867 and 0.732, unconservative). Kmw: hw = 283.6, Iw = 6.1 x 283.6^3 / 12
// + 0.8584 x 11.4^2 x (141.8 - 0.223 x 11.4)^2 = 13.758e6, If = 72.666e6:
// 0.15919. Flange weld: (1 - 0.15919) x 408.44 = 343.42 kN along 165 +
// (165 - 6.1 - 2 x 11.4) = 301.1 mm at 1.30334 kN/mm = 392.44 kN: 0.875
// (2 b = 330 mm read 0.80). Web weld: ns = 0.2645, nt = 0.15919 x 120e3 /
// (2 x 283.6^2 / 6) = 0.7125 kN/mm on 0.9775: 0.778 (half of nt read 0.47).
// Minimum moment under 10 kN m added: 0.5 x 0.9 x Ze x fy with the compact
// section's Ze = S = 2 x 165 x 10.2 x 146.9 + 6.1 x 283.6^2 / 4 + root
// fillets = 632.7e3 mm3: 91.1 kN m (0.45 x Z 568e3 x 320 = 81.8 before).
TEST_F(ConnectJobRoad, J2sWeldsAndTheMinimumMomentOnTheLibrarySection) {
  ZoziRuvururJointClass* j = J2();
  QStringList lines;
  ASSERT_TRUE(ValidateConnectEntries(nullptr, member, nullptr, true, false, &lines)) << Messages().toStdString();
  member->SetToCalculate();
  member->Calculate(true, false, false, nullptr, nullptr);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
  const R& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.FlangeWeld, 343.42 / 392.44, 0.002);
  EXPECT_NEAR(r.WebWeld, std::hypot(0.2645, 0.7125) / 0.9775, 0.002);
  j->setAddGravityMoment(10);
  member->SetToCalculate();
  member->Calculate(true, false, false, nullptr, nullptr);
  const R& m = j->calculationData()->GetData(1)->recordData;
  EXPECT_TRUE(m.IsMinMoment);
  EXPECT_NEAR(m.DesignMoment / 1e6, 0.45 * 632.7 * 320 / 1000, 0.3);
}

}  // namespace
