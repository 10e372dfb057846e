// Joints a detailer checks by hand to AS 4100 Cl 9, made on the job road
// over the default libraries a first start writes, designed, saved and
// opened again from the job's files.
#include <poppler/qt6/poppler-qt6.h>

#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "ColumnEndPlateData.h"
#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "ConnectCompMembersSupport.h"
#include "ConnectDataFromCompEdits.h"
#include "ConnectWindowTestSupport.h"
#include "JointSteelDataFromComp.h"
#include "JobRoadTestSupport.h"
#include "ModalCloser.h"
#include "SteelDataFromComp.h"
#include "StiffenerData.h"
#include "RafterEndPlateData.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

class ConnectReviewRoad : public connect_window_test::ConnectWindowFixture {
 protected:
  // The beam/column model is in the job, for joints taken from its members.
  void SetUp() override {
    RegisterCompForConnectTests();
    ConnectWindowFixture::SetUp();
  }
  static void Weld(WeldDataClass* w, int size) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  }
  // C1 on the column, the rafter 310UB40.4 welded to its face by 8 mm
  // flange and 5 mm web fillets, no stiffeners, under M and V added.
  ZoziRuvururJointClass* WeldedJoint(const char* material, const char* column, double M, double V, int web = 5) {
    ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
    c1->columnSteelData()->setMaterialMSGName(LibrarySection(material, column));
    ZoziRuvururJointClass* j = FlangeJoint(c1, ct_Welded);
    j->setAddGravityMoment(M);
    j->setAddGravityForce(V);
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(false);
    j->stiffenerData()->setApplyDiagonalWeb(false);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), web);
    j->CalculateGeometry(nullptr);
    return j;
  }
  // The database's steel library as one written before the shape classes
  // were registered: every size of the base class, no root radius; the job
  // is opened again on it.
  void MakeBaseClassSteelLibrary() {
    const QString file = dataBase + QStringLiteral("VeskSteelMaterial.3dta");
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    text.replace(QRegularExpression(QStringLiteral("\\bSteelMaterial(?!Size)\\w*SizeClass\\b")),
                 QStringLiteral("SteelMaterialSizeClass"));
    text.replace(QRegularExpression(QStringLiteral(" RootRadius=\"[^\"]*\"")), QString());
    ASSERT_FALSE(text.contains(QStringLiteral("UniversalBeamSizeClass")));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    out.close();
    ASSERT_TRUE(road->SaveJob());
    road->FreeJob();
    ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
    connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
    ASSERT_TRUE(connect);
  }
  QString Messages() const { return VeskHeadlessMessages().dialogs().join(QStringLiteral(" | ")); }
  // The member's entries pass their checks and it is calculated.
  void Design(ZoziRuvururMemberClass* m) {
    QStringList lines;
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(ValidateConnectEntries(nullptr, m, nullptr, true, false, &lines))
        << Messages().toStdString() << lines.join(u'|').toStdString();
    m->SetToCalculate();
    m->Calculate(true, false, false, nullptr, nullptr);
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << Messages().toStdString();
    ASSERT_TRUE(m->calculated());
  }
  // Saved, let go and opened again from the job's files: the joint of the
  // mark, designed again.
  ZoziRuvururJointClass* Reopened(const QString& mark, int joint = 1) {
    ZoziRuvururMemberClass* m = ReopenedMark(mark);
    if (!m) return nullptr;
    Design(m);
    return m->GetConnectJoint(joint);
  }
  // The same, the mark as it was read, not designed.
  ZoziRuvururMemberClass* ReopenedMark(const QString& mark) {
    EXPECT_TRUE(road->SaveJob());
    road->FreeJob();
    EXPECT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
    connect = dynamic_cast<ZoziRuvururModelClass*>(road->model()->connectModel());
    if (!connect) return nullptr;
    for (int i = 1; i <= connect->numberOfMembers(); ++i) {
      auto* m = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(i));
      if (m->markName() == mark) return m;
    }
    ADD_FAILURE() << "no mark " << mark.toStdString() << " in the reopened job";
    return nullptr;
  }
  static const R& First(const ZoziRuvururJointClass* j) { return j->calculationData()->GetData(1)->recordData; }
  // The mark's first joint under the moment, designed; its first record
  // checked as designed and as read back from the job's files, and the mark
  // taken again from the reopened job.
  void DesignedAndReadBack(ZoziRuvururMemberClass*& m, double moment, const std::function<void(const R&)>& check) {
    const QString mark = m->markName();
    ZoziRuvururJointClass* j = m->GetConnectJoint(1);
    j->setAddGravityMoment(moment);
    j->CalculateGeometry(nullptr);
    ASSERT_NO_FATAL_FAILURE(Design(m));
    check(First(j));
    const ZoziRuvururJointClass* back = Reopened(mark);
    ASSERT_TRUE(back);
    check(First(back));
    m = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
  }
  // The lines the first joint's first record prints for each result type,
  // designed again for each.
  static QString WorkedLines(ZoziRuvururMemberClass* m, std::initializer_list<ConnectResultTypeSet> types) {
    QString lines;
    ZoziRuvururJointClass* j = m->GetConnectJoint(1);
    for (ConnectResultTypeSet type : types) {
      DesignConnectJoint(m, j, nullptr, false, type);
      const ZoziRuvururCalculationRecordClass* rec = j->calculationData()->GetData(1);
      for (int i = 1; i <= rec->numberOfResultInfo(); ++i) lines += rec->GetResultInfo(i)->description();
    }
    return lines;
  }
  // An apex of two 310UB40.4 under 10 kN m and 50 kN, bolted through a
  // 16 x 165 rafter plate and an 8 x 200 column plate (fy 250, fu 410) by
  // two M20 8.8/S outside each flange, or welded; the rafter's 8 mm E41XX
  // SP flange and 5 mm web fillets, the column's 5 and 5.
  ZoziRuvururJointClass* Apex(ConnectionTypeSet connection) {
    ZoziRuvururMemberClass* c1 = Add(QStringLiteral("A1"));
    c1->columnSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "310UB40.4"));
    ZoziRuvururJointClass* j = FlangeJoint(c1, connection);
    j->setJointType(jt_ApexEqual);
    j->setAddGravityMoment(10);
    j->setAddGravityForce(50);
    j->rafterEndPlateData()->setWidth(165);
    j->rafterEndPlateData()->setThickness(16);
    ColumnEndPlateDataClass* p = j->columnEndPlateData();
    p->setWidth(200);
    p->setThickness(8);
    p->setYieldStress(250);
    p->setTensileStrength(410);
    j->boltTopData()->setBoltCountType(bct_TwoOutside);
    j->boltBottomData()->setBoltCountType(bct_TwoOutside);
    j->setToApplyColFlangeWeld(true);
    j->setToApplyColWebWeld(true);
    using W = std::pair<WeldDataClass*, int>;
    for (auto [w, size] : {W{j->rafterSteelData()->flangeWeldData(), 8}, W{j->rafterSteelData()->webWeldData(), 5},
                           W{c1->columnSteelData()->flangeWeldData(), 5}, W{c1->columnSteelData()->webWeldData(), 5}}) {
      w->setWeldName(QStringLiteral("E41XX SP"));
      w->setSize(size);
    }
    j->CalculateGeometry(nullptr);
    return j;
  }
  // The rows of the joint's check table holding the text, with their first
  // case's value.
  static QList<std::pair<QString, double>> Rows(ZoziRuvururMemberClass* m, const QString& text) {
    QList<std::pair<QString, double>> found;
    const ConnectReportMember view = ConnectReportMemberView(*m);
    for (const ConnectReportRow& row : view.joints.value(0).checks)
      if (row.label.contains(text)) found.append({row.label, row.cells.value(0).value});
    return found;
  }
};

// A rafter welded to the face of a hollow column pulls and pushes the face
// with its flanges, each a transverse plate on it (CIDECT Design Guide 3,
// 2nd edition 2009, and ISO 14346:2013; phi 0.9, AS 4100 Table 3.4). C450
// (fy 450, fu 500): the forms take fy0 = min(450, 0.8 x 500) = 400 MPa and,
// above 355 MPa, Cf = 0.9. The column's own stress at the joint, n = V* /
// (A fy) + M* / (Ze fy), gives Qf = (1 - n)^(0.6 - 0.5 beta).
// K1: 310UB40.4 (165 x 10.2 flange, fy 320, Ze 632.7e3) on 300x8SHS (A
// 9124, Ze 768.4e3) under 10 kN m raised to the Cl 9.1.4 minimum 0.45 x
// 632.7 x 320 = 91.11 kN m: NTF = 91.11e6 / 293.8 = 310.1 kN. n = 50e3 /
// (9124 x 450) + 91.10e6 / (768.4e3 x 450) = 0.0122 + 0.2635 = 0.2756, beta
// = 165 / 300 = 0.55: Qf = 0.7244^0.325 = 0.9005. The face 0.9 x 0.9 x 400
// x 8^2 (2 + 2.8 x 0.55) / sqrt(1 - 0.495) x 0.9005 = 20736 x 4.9815 x
// 0.9005 = 93.02 kN, 3.33 (punching 0.9 x 0.9 x 400 x 8 (20.4 + 2 x 44) /
// sqrt 3 = 162.2 kN does not govern); beff = 10 / 37.5 x 3200 / 3264 x 165
// = 43.14 mm, 0.9 x 0.9 x 320 x 10.2 x 43.14 = 114.05 kN, 2.72. J2 (120
// kN m) on 250x9SHS (A 8398, Ze 699.0e3): n = 0.0132 + 0.3815 = 0.3947,
// beta 0.66, Qf = 0.6053^0.27 = 0.8732; 0.81 x 400 x 81 x 3.848 /
// sqrt(0.406) x 0.8732 = 138.40 kN, 408.44 / 138.40 = 2.95; beff 65.51 mm,
// 173.21 kN, 2.36. (Without Qf, the yield cap and Cf they read 2.40 / 2.18
// and 2.06 / 1.89.) The flange's 8 mm E48XX SP fillets (0.8 x 0.6 x 480 x
// 8 / sqrt 2 = 1.30334 kN/mm) work over 2 beff of the face, not their 301.1
// mm run: K1 (1 - 0.15919) x 310.1 = 260.74 kN on 86.27 mm, 112.45 kN,
// 2.32; J2 343.42 kN on 131.03 mm, 170.78 kN, 2.01. Both fail, also read
// back from the job's files; an I column's web checks stay off the face.
TEST_F(ConnectReviewRoad, AWeldedRafterChecksTheFaceOfAHollowColumn) {
  const struct {
    const char* column;
    double M, face, width, weld;
  } cases[] = {
      {"300x8SHS", 10, 310.1 / 93.02, 310.1 / 114.05, 260.74 / 112.45},
      {"250x9SHS", 120, 408.44 / 138.40, 408.44 / 173.21, 343.42 / 170.78},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    ZoziRuvururJointClass* j = WeldedJoint("Square Hollow Sections", c.column, c.M, 50);
    ZoziRuvururMemberClass* c1 = connect->GetMember(1) ? static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1)) : nullptr;
    ASSERT_TRUE(c1);
    ASSERT_NO_FATAL_FAILURE(Design(c1));
    for (int pass = 0; pass < 2; ++pass) {
      const ZoziRuvururJointClass* each = pass == 0 ? j : Reopened(QStringLiteral("C1"));
      ASSERT_TRUE(each);
      const R& r = First(each);
      EXPECT_NEAR(r.ColumnFaceYield, c.face, 0.004);
      EXPECT_NEAR(r.ColumnFaceWidth, c.width, 0.004);
      EXPECT_NEAR(r.FlangeWeld, c.weld, 0.004);
      EXPECT_TRUE(r.ColumnFaceChecked);
      EXPECT_FALSE(r.ChecksNotMade & cnm_ColumnFace);
      EXPECT_EQ(r.ColumnWebTensStiffener, 0.0) << "no I column web or flange on a hollow column";
      EXPECT_NEAR(each->calculationData()->maximumStressRatio(), std::max(c.face, c.width), 0.004);
      EXPECT_TRUE(std::isfinite(each->calculationData()->maximumStressRatio()));
    }
    c1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
    EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
    // K1's flange force rests on the Cl 9.1.4 minimum: its face rows carry "#".
    int faceRows = 0;
    for (const ConnectReportRow& row : ConnectReportMemberView(*c1).joints.value(0).checks)
      if (row.label.contains(QStringLiteral(" on the face =")) || row.label.contains(QStringLiteral(" Face under the "))) {
        ++faceRows;
        EXPECT_EQ(row.cells.value(0).minimum, c.M == 10) << row.label.toStdString();
      }
    EXPECT_EQ(faceRows, 2);
    const QString lines = WorkedLines(c1, {crt_ColTensionFlange});
    EXPECT_TRUE(lines.contains(QStringLiteral("Column Face under the Rafter Flanges (transverse plates on an RHS face, "
                                              "CIDECT Design Guide 3, 2nd edition 2009, and ISO 14346:2013)")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("fy0 = min(fy, 0.8 fu) = 400 MPa, Cf = 0.9"))) << lines.toStdString();
    connect->DeleteMember(c1, false);
  }
}

// The face forms hold only over the range they were drawn from (b0/t0 at
// most 40, 0.5 <= beta <= 0.85, fy at most 460 MPa): the 310UB40.4 welded
// under 10 kN m to 250x6SHS (b0/t0 = 41.7, beta 0.66) or to 350x10SHS
// (b0/t0 = 35, beta = 165 / 350 = 0.471) reads Not fully checked, naming
// the limit, never a pass, and so do the flange welds to the face, whose
// effective length the forms give; the web welds alone pass.
TEST_F(ConnectReviewRoad, AHollowFaceOutsideTheFormsRangeIsNotFullyChecked) {
  const struct {
    const char* column;
    ConnectCheckNotMade limit;
    const char* named;
  } cases[] = {
      {"250x6SHS", cnm_FaceSlenderness, "column face of b0/t0 above 40"},
      {"350x10SHS", cnm_FaceWidthRatio, "column face under a flange of b1/b0 outside 0.5 to 0.85"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    WeldedJoint("Square Hollow Sections", c.column, 10, 50);
    ASSERT_NO_FATAL_FAILURE(Design(static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1))));
    const ZoziRuvururJointClass* j = Reopened(QStringLiteral("C1"));
    ASSERT_TRUE(j);
    auto* c1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
    const R& r = First(j);
    EXPECT_EQ(r.ChecksNotMade & (cnm_FaceSlenderness | cnm_FaceWidthRatio | cnm_FaceYield), std::uint32_t(c.limit));
    EXPECT_FALSE(r.ColumnFaceChecked);
    EXPECT_EQ(r.ColumnFaceYield, 0.0);
    EXPECT_EQ(r.ColumnFaceWidth, 0.0);
    EXPECT_EQ(r.FlangeWeld, 0.0) << "no effective length outside the forms' range";
    EXPECT_TRUE(r.ChecksNotMade & cnm_FaceFlangeWelds);
    EXPECT_LT(j->calculationData()->maximumStressRatio(), 1.0);
    EXPECT_EQ(c1->calculationStatus(), cst_CalculationNotFullyChecked);
    const QString named = c1->checksNotMade().join(u'|');
    EXPECT_TRUE(named.contains(QLatin1String(c.named))) << named.toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("column under the rafter flanges"))) << named.toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("rafter flange welds to the column face over their effective length")))
        << named.toStdString();
    const QString lines = WorkedLines(c1, {crt_ColTensionFlange});
    EXPECT_TRUE(lines.contains(QStringLiteral("Not checked: ") + QLatin1String(c.named))) << lines.toStdString();
    connect->DeleteMember(c1, false);
  }
}

// The fixture's bolted joint as a web joint on the library's 310UC96.8
// (web 9.9 of 320 MPa, clear depth b0 = 308 - 2 x 15.4 = 277.2) under 10 kN m
// raised to the Cl 9.1.4 minimum 91.11 kN m: the top group pulls 310.1 kN
// over a patch of 90 + 20 = 110.0 across by 10.2 + 2 x 40 + 20 = 110.2
// along, beta 0.397, eta 0.398. The face's mechanism (hinges along both
// flanges, along the patch and across the web x beyond its ends; a = b0 (1
// - beta) / 2, mp = fy t^2 / 4): the side strips turn delta / a and their
// hinges project 2 eta b0 + 4x, the ends turn delta / x and theirs project
// 2 b0, so N = mp (4 eta b0 / a + 8x / a + 4 b0 / x), least at x = sqrt(a
// b0 / 2) = 81.9 mm: fy t^2 / (1 - beta) (2 eta + 4 sqrt(1 - beta)). 0.9 x
// 320 x 9.9^2 x (0.795 + 3.107) / 0.603 = 182.6 kN (the form that divided 2
// eta by sqrt(1 - beta) gave 193.3 kN). A flange welded to the web is a
// transverse plate 165 x 10.2 whose own form 0.9 x 320 x 9.9^2 (2 + 2.8 x
// 0.595) / sqrt(1 - 0.9 x 0.595) = 151.9 kN lies below its patch mechanism
// (0.9 x 320 x 9.9^2 / 0.405 x (2 x 0.037 + 4 x 0.636) = 182.6 kN) and
// holds for its beta 0.595 (0.5 to 0.85). Both within b0/tw = 28 <= 40 and
// fy 320 <= 460 (Cf 1, fy0 = min(320, 0.8 x 440) = 320), each times the
// chord-stress function of the column's own stress, the rafter's 50 kN down
// the 310UC96.8 (A 12372 mm2, fy 300): n = 0.013471, Qf = (1 - n)^(0.6 - 0.5
// beta) = 0.99457 for the patch, 0.99591 for the plate: 181.6 kN, 310.1 /
// 181.6 = 1.708, and 151.3 kN, 2.050.
TEST_F(ConnectReviewRoad, AWebJointsPatchTakesItsOwnMechanism) {
  for (ConnectionTypeSet connection : {ct_EndPlate, ct_Welded}) {
    SCOPED_TRACE(int(connection));
    ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
    ZoziRuvururJointClass* j = FlangeJoint(c1, connection);
    j->setJointType(jt_Web);
    j->setAddGravityMoment(10);
    j->setAddGravityForce(50);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    j->CalculateGeometry(nullptr);
    ASSERT_NO_FATAL_FAILURE(Design(c1));
    const double capacity = connection == ct_Welded ? 151.27 : 181.60;
    for (int pass = 0; pass < 2; ++pass) {
      const ZoziRuvururJointClass* each = pass == 0 ? j : Reopened(QStringLiteral("C1"));
      ASSERT_TRUE(each);
      EXPECT_NEAR(First(each).ColumnWebBending, 310.1 / capacity, 0.003);
      EXPECT_FALSE(First(each).ChecksNotMade & cnm_ColumnWebBending);
    }
    c1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
    EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
    const QString lines = WorkedLines(c1, {crt_ColTensionFlange});
    EXPECT_TRUE(lines.contains(connection == ct_Welded
                                   ? QStringLiteral("(2 + 2.8 beta) / sqrt(1 - 0.9 beta), for 0.5 <= beta <= 0.85")
                                   : QStringLiteral("(2 eta + 4 sqrt(1 - beta)), for 0.25 <= beta <= 0.85")))
        << lines.toStdString();
    const QString worked = connection == ct_Welded
                               ? QStringLiteral("plate: 0.9 x 320 x 9.9^2 x (2 + 2.8 x 0.595) / 0.681 = 151.9 kN")
                               : QStringLiteral("patch: 0.9 x 320 x 9.9^2 / 0.603 x (2 x 0.398 + 4 x 0.777) = 182.6 kN");
    EXPECT_TRUE(lines.contains(worked)) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("PhiN = ") + (connection == ct_Welded ? QStringLiteral("151.3") : QStringLiteral("181.6")) +
                               QStringLiteral(" kN")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Qf = (1 - n)^(0.6 - 0.5 beta) = ") +
                               (connection == ct_Welded ? QStringLiteral("0.996") : QStringLiteral("0.995"))))
        << lines.toStdString();
    connect->DeleteMember(c1, false);
  }
}

// The fixture's bolted joint on the library's 310UC96.8 (flange 305 x 15.4
// of 300 MPa, web 9.9, root radius 16.5) with no stiffeners, the rafter's
// top 400 mm below the column's (the column runs on past the bolts): gauge
// 90, offset 40, M20 8.8/S in 22 mm holes (phi Ntf 162.68 kN), plate 230
// wide. EN 1993-1-8's T-stub (Table 6.4): m = (90 - 9.9)/2 - 0.8 x 16.5 =
// 26.85, e = 107.5, p = 10.2 + 80 = 90.2, n = min(e, the plate's 70, 1.25 m)
// = 33.56; Table 6.2: mode 1 0.9 fy tf^2 leff,1 / m (64.033 / 26.85 =
// 2.38484 kN a mm), mode 2 (0.45 fy tf^2 leff,2 + n Sum Ft) / (m + n), 0.45
// fy tf^2 = 32016.6 N, mode 3 Sum Ft.
// Under +120 kN m the top four bolts (two rows) pull 408.44 kN: the rows
// alone 2 x min(2 pi m = 168.70, 4m + 1.25e = 241.78), as one group min(2 pi
// m + 2p = 349.10, 4m + 1.25e + p = 331.98) = 331.98 mm: mode 1 791.71, mode
// 2 (10.629e6 + 33.56 x 650.72e3) / 60.41 = 537.45, mode 3 650.72 kN; the
// flange's own mechanism as one group, u = sqrt(m (m + e - dh/2)) = 57.55,
// 32.017 x (2 x 246.7 / u + (4u + 2p - 2dh) / m) = 711.63 kN: mode 2 of the
// group governs, 0.760 (its own mechanism read 0.574). Form A = 4 F n / ((m
// + n) nb) + mp ((m + e) pi + t2 / 2) / (m + n), n = 70: 604.08 kN, above the
// bare flange, which the unstiffened ratio takes, 0.760. At +235 kN m
// (799.86 kN) the group fails the flange at 1.488 (1.124 on its own
// mechanism). Under -120 kN m the bottom pair is one row: leff,1 = 168.70,
// leff,2 = 241.78: mode 1 402.33, mode 2 (7.7410e6 + 33.56 x 325.36e3) /
// 60.41 = 308.89, mode 3 325.36 kN (its own mechanism 522.75, A = 869.47, B =
// 661.44): 1.322 fails, where mode 1 read 1.015 and the mechanism 0.757.
TEST_F(ConnectReviewRoad, TheBoltedColumnFlangeYieldsByItsOwnRows) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  j->rafterSteelData()->setRafterDistance(400);
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(false);
  struct Case {
    double moment, flange, web;
    const char* worked;
  };
  for (const Case& c :
       {Case{120, 408.44 / 537.45, 408.44 / 537.45,
             "2 bolt rows (m = 26.85, e = 107.50, u = 57.55, p = 45.10 mm): row by row 1061.9 kN, as one group 711.6 kN"},
        Case{235, 799.86 / 537.45, 799.86 / 537.45,
             "Flange Tension Capacity = 537.4 kN: the T-stub, mode 2 (bolts fail, flange yields)"},
        Case{-120, 408.44 / 308.89, 408.44 / 308.89,
             "Flange Tension Capacity = 308.9 kN: the T-stub, mode 2 (bolts fail, flange yields)"}}) {
    SCOPED_TRACE(c.moment);
    ASSERT_NO_FATAL_FAILURE(DesignedAndReadBack(c1, c.moment, [&](const R& r) {
      EXPECT_NEAR(std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000, c.moment > 200 ? 799.86 : 408.44, 0.02);
      EXPECT_NEAR(r.StiffenedColTensFlange, c.flange, 0.002);
      EXPECT_NEAR(r.ColumnWebTensStiffener, c.web, 0.002);
      EXPECT_FALSE(r.ColumnFlangeNotChecked);
      EXPECT_TRUE(std::isfinite(r.StiffenedColTensFlange) && std::isfinite(r.ColumnWebTensStiffener));
    }));
    if (c.moment > 200 || c.moment < 0) EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
    const QString lines = WorkedLines(c1, {crt_WebTension, crt_WebTensStiffener});
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.worked))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("m = (g - tw)/2 - 0.8 r = (90.0 - 9.9)/2 - 0.8 x 16.5 = 26.85 mm")))
        << lines.toStdString();
  }
}

// The fixture's bolted joint with its end plate 400 x 13 of 250 MPa, M20
// 40 mm from the flanges, 408.44 kN on the tension group, its T-stubs (EN
// 1993-1-8 Table 6.6) from the toes of the default 5 mm fillets: mx = 40 -
// 0.8 x 5 = 36, m = (90 - 6.1)/2 - 0.8 x 5 = 37.95, e = 155, ex = 40; 0.9 x
// 250 x 13^2 = 38.025 kN a unit of leff / m.
// Under +120 kN m the four top bolts: the pair outside the flange takes its
// least pattern 0.5g + 2mx + 0.625ex = 45 + 72 + 25 = 142.0 mm, the pair
// inside it min(2 pi m = 238.45, alpha m = 4.45 m = 168.88) (alpha at the
// chart's least curve): 38.025 x (142 / 36 + 4.45) = 319.20 kN, 1.280 (the
// inner row over the outer's lever at 0.5 bp read 418.28 kN, 0.976; at its
// fans over that lever 403.69 kN, 1.012). Under -120 kN m the bottom pair
// inside the flange alone: 38.025 x 4.45 = 169.21 kN, below its two fans
// (238.92 kN): 2.414. Each in mode 1 of EN 1993-1-8 Table 6.2: mode 2, (0.45
// x 250 x 13^2 x leff + n x 325.36e3) / (m + n), reads 206.77 (n 40) and
// 218.36 (n 1.25 m) kN, mode 3 325.36.
TEST_F(ConnectReviewRoad, AnEndPlateStandsBelowItsBoltsFans) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  j->rafterEndPlateData()->setWidth(400);
  j->rafterEndPlateData()->setThickness(13);
  j->boltBottomData()->setBoltCountType(bct_TwoInside);
  struct Case {
    double moment, capacity;
    const char* worked;
  };
  for (const Case& c :
       {Case{120, 319.20,
             "Inner bolt row: leff = min(2 pi m = 238.45, alpha m = min(4.45 m, 4m + 1.25e) = 168.88) = 168.88 mm: alpha m governs"},
        Case{-120, 169.21, "mode 1 = 169.2 kN, mode 2 = 218.4 kN, mode 3 = 325.4 kN: mode 1 (flange yields) governs"}}) {
    SCOPED_TRACE(c.moment);
    ASSERT_NO_FATAL_FAILURE(DesignedAndReadBack(
        c1, c.moment, [&](const R& r) { EXPECT_NEAR(r.EndPlateFlexure, 408.44 / c.capacity, 0.001); }));
    EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);
    const QString lines = WorkedLines(c1, {crt_EndPlateFlexure});
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.worked))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("mx = offset - 0.8 sf = 40.0 - 4.00 = 36.00 mm"))) << lines.toStdString();
  }
}

// Every plate size and strength the design divides by is refused at 0 on
// validation, naming the mark, the joint, the plate and the field, where a
// 0 thickness or yield stress passed and the design then halted on "the end
// plate flexure capacity is zero". Put back, the joint designs.
TEST_F(ConnectReviewRoad, APlateEntryOfZeroIsRefusedNamingTheMark) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  Weld(j->rafterSteelData()->flangeWeldData(), 8);
  Weld(j->rafterSteelData()->webWeldData(), 6);
  j->CalculateGeometry(nullptr);
  const QString plate = QStringLiteral("C1 - Connection joint 1 - The ") + j->rafterDescription() + QStringLiteral(" end plate ");
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  StiffenerDataClass* s = j->stiffenerData();
  const struct {
    std::function<void(int)> set;
    int kept;
    QString message;
  } cases[] = {
      {[&](int v) { p->setThickness(v); }, 20, plate + QStringLiteral("thickness is 0: it must be more than 0.")},
      {[&](int v) { p->setYieldStress(v); }, 250, plate + QStringLiteral("yield stress is 0: it must be more than 0.")},
      {[&](int v) { p->setTensileStrength(v); }, 410, plate + QStringLiteral("tensile strength is 0: it must be more than 0.")},
      {[&](int v) { s->setPlateYieldStress(v); }, s->plateYieldStress(),
       QStringLiteral("C1 - Connection joint 1 - The stiffener yield stress is 0: it must be more than 0.")},
  };
  ASSERT_TRUE(j->needStiffener() && s->applyAny());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    c.set(0);
    QStringList lines;
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    EXPECT_FALSE(ValidateConnectEntries(nullptr, c1, nullptr, true, false, &lines));
    EXPECT_TRUE(Messages().contains(c.message)) << Messages().toStdString();
    EXPECT_FALSE(c1->calculated());
    InputValidationCodes.Clear();
    c.set(c.kept);
  }
  ASSERT_NO_FATAL_FAILURE(Design(c1));
  EXPECT_TRUE(std::isfinite(j->calculationData()->maximumStressRatio()));
}

// A rafter bolted to a hollow column's face plate: the face, the plate's
// bending beyond the walls and its welds to the face are not worked out, so
// the joint lists them as not checked and the member is not fully checked,
// never a pass. A plate narrower than the column is refused with
// what to change, on the page the joint shows.
TEST_F(ConnectReviewRoad, ABoltedRafterOnAHollowColumnIsNotFullyChecked) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  c1->columnSteelData()->setMaterialMSGName(LibrarySection("Square Hollow Sections", "300x8SHS"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  j->setAddGravityMoment(20);
  j->setAddGravityForce(20);
  Weld(j->rafterSteelData()->flangeWeldData(), 8);
  Weld(j->rafterSteelData()->webWeldData(), 6);
  ASSERT_TRUE(j->needColumnEndPlate());
  j->columnEndPlateData()->setWidth(200);
  j->columnEndPlateData()->setThickness(20);
  QStringList lines;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(ValidateConnectEntries(nullptr, c1, nullptr, true, false, &lines));
  const QString refusal = Messages();
  EXPECT_TRUE(refusal.contains(QStringLiteral("end plate is narrower than the"))) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(QStringLiteral("make its width at least 300 mm"))) << refusal.toStdString();
  // The page it names is one the joint shows.
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  EXPECT_TRUE(VisibleTabs(e.pcJointItems).contains(QStringLiteral("Primary end plate")))
      << VisibleTabs(e.pcJointItems).join(u'|').toStdString();
  SaveReviewShot(&Window(), "connect_hollow_column_end_plate");
  InputValidationCodes.Clear();
  // Both plates wide enough for bolts outside the walls: a gauge of 300 +
  // 1.5 x 20 = 330 with 30 to each edge, 390.
  j->columnEndPlateData()->setWidth(400);
  j->rafterEndPlateData()->setWidth(400);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setGauge(330);
  j->CalculateGeometry(nullptr);
  ASSERT_NO_FATAL_FAILURE(Design(c1));
  const R& r = First(j);
  EXPECT_TRUE(r.ChecksNotMade & cnm_ColumnFace);
  EXPECT_FALSE(r.ColumnFaceChecked);
  EXPECT_LT(j->calculationData()->maximumStressRatio(), 1.0);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationNotFullyChecked);
  const QString named = c1->checksNotMade().join(u'|');
  EXPECT_TRUE(named.contains(QStringLiteral("column under the rafter flanges"))) << named.toStdString();
  EXPECT_TRUE(r.ChecksNotMade & cnm_FacePlate);
  EXPECT_TRUE(named.contains(QStringLiteral("face plate bending beyond the column walls and its welds to the column face")))
      << named.toStdString();
}

// Auto fix on the bolted flange joint on B1, a 300x8SHS with a 400 x 20
// face plate and the fixture's 90 mm gauge: the bolts pass outside the
// closed section, so the gauge must clear its walls, 300 + 1.5 x 20 = 330 mm
// (past the standard table, in 10 mm steps), and the 230 mm rafter plate
// they pass through must then be 330 + 2 x 30 = 390 mm (the 400 face plate
// already is). Auto fix writes the gauge of both groups and the plate
// together, once however often it is asked: a second time the saved job's
// files stay byte for byte; the reopened joint holds what it wrote.
TEST_F(ConnectReviewRoad, AutoFixOnAHollowColumnWritesTheGaugeAndThePlateItsBoltsPassThrough) {
  ZoziRuvururMemberClass* b1 = Add(QStringLiteral("B1"));
  b1->columnSteelData()->setMaterialMSGName(LibrarySection("Square Hollow Sections", "300x8SHS"));
  ZoziRuvururJointClass* j = FlangeJoint(b1, ct_EndPlate);
  Weld(j->rafterSteelData()->flangeWeldData(), 8);
  Weld(j->rafterSteelData()->webWeldData(), 6);
  ASSERT_TRUE(j->needColumnEndPlate());
  j->columnEndPlateData()->setWidth(400);
  j->columnEndPlateData()->setThickness(20);
  j->CalculateGeometry(nullptr);
  ASSERT_EQ(j->boltTopData()->gauge(), 90);
  ASSERT_EQ(j->rafterEndPlateData()->width(), 230);
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  EXPECT_FALSE(b1->calculated());
  // The job's files but its record (the time it was saved), and of the
  // connection file its joints (the mark's edit time moves with each Design).
  auto saved = [this] {
    EXPECT_TRUE(road->SaveJob());
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(jobs).entryList(QDir::Files, QDir::Name)) {
      if (f.endsWith(QStringLiteral(".3VJB"))) continue;
      QByteArray bytes = road_test::RoadReadBytes(jobs + f);
      if (f.endsWith(QStringLiteral(".3CON"))) {
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        const QString open = QStringLiteral("<ZoziRuvururJointClass"), close = QStringLiteral("</ZoziRuvururJointClass>");
        const qsizetype from = text.indexOf(open), to = text.lastIndexOf(close);
        EXPECT_TRUE(from >= 0 && to > from) << f.toStdString();
        bytes = text.mid(from, to + close.size() - from).toUtf8();
      }
      files.insert(f, bytes);
    }
    return files;
  };
  ASSERT_TRUE(e.btnAutoFixUp->isEnabled());
  VeskHeadlessMessages().clear();
  e.btnAutoFixUp->click();
  const QString fixed = Messages();
  EXPECT_FALSE(fixed.contains(QStringLiteral("Not changed"))) << fixed.toStdString();
  EXPECT_EQ(fixed.count(QStringLiteral("The Top bolt gauge has been changed to 330 mm. The Secondary end plate "
                                       "width has been changed to 390 mm.")),
            1)
      << fixed.toStdString();
  EXPECT_EQ(fixed.count(QStringLiteral("The Bottom bolt gauge has been changed to 330 mm.")), 1) << fixed.toStdString();
  EXPECT_EQ(b1->GetConnectJoint(1)->boltTopData()->gauge(), 330);
  EXPECT_EQ(b1->GetConnectJoint(1)->rafterEndPlateData()->width(), 390);
  // Nothing is left to correct: asked again, it writes nothing.
  const QMap<QString, QByteArray> after = saved();
  if (e.btnAutoFixUp->isEnabled()) {
    VeskHeadlessMessages().clear();
    e.btnAutoFixUp->click();
    EXPECT_FALSE(Messages().contains(QStringLiteral("has been changed"))) << Messages().toStdString();
  }
  EXPECT_EQ(saved(), after);
  window->CloseDown = true;  // a window of the job let go
  window.reset();
  j = Reopened(QStringLiteral("B1"));
  ASSERT_TRUE(j);
  EXPECT_EQ(j->boltTopData()->gauge(), 330);
  EXPECT_EQ(j->boltBottomData()->gauge(), 330);
  EXPECT_EQ(j->rafterEndPlateData()->width(), 390);
  EXPECT_EQ(j->columnEndPlateData()->width(), 400);
}

// An apex under the Cl 9.1.4 minimum 91.11 kN m: each side's flange force
// 91.11e6 / 293.8 = 310.1 kN. Bolted, each plate prints once with its own
// size and ratio, its pair outside the flange a T-stub (EN 1993-1-8 Table
// 6.6) from its own member's flange fillet toe: the 8 x 200 column plate,
// mx = 40 - 0.8 x 5 = 36, e = 55, ex = 40, 0.5 bp = 100 the least pattern
// (0.5 g + 2 mx + 0.625 ex = 142): 0.9 x 250 x 8^2 x 100 / 36 = 40.0 kN,
// 7.75; the 16 x 165 rafter plate, mx = 40 - 0.8 x 8 = 33.6, 0.5 bp = 82.5:
// 0.9 x 250 x 16^2 x 82.5 / 33.6 = 141.43 kN, 2.19. The welds, bolted or welded, each member's own against its
// plate: Kmw 0.15919 (the library's r1 11.4), (1 - 0.15919) x 310.1 =
// 260.74 kN along 165 + (165 - 6.1 - 2 x 11.4) = 301.1 mm; a 5 mm E41XX SP
// fillet 0.8 x 0.6 x 410 x 5 / sqrt 2 = 0.6958 kN/mm: 209.5 kN, 1.244 for the
// column (the mark passed at 0.786 on the rafter's welds alone when welded);
// the rafter's 8 mm 335.2 kN, 0.778. The 5 mm web fillets: ns = 50 / (2 x
// 283.6) = 0.0882, nt = 0.15919 x 91.11e3 / (2 x 283.6^2 / 6) = 0.5410 kN/mm:
// 0.5481 / 0.6958 = 0.788 on both.
TEST_F(ConnectReviewRoad, AnApexChecksAndPrintsEachMembersPlateAndWelds) {
  for (ConnectionTypeSet connection : {ct_EndPlate, ct_Welded}) {
    SCOPED_TRACE(int(connection));
    ZoziRuvururJointClass* j = Apex(connection);
    auto* a1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
    ASSERT_NO_FATAL_FAILURE(Design(a1));
    for (int pass = 0; pass < 2; ++pass) {
      const ZoziRuvururJointClass* each = pass == 0 ? j : Reopened(QStringLiteral("A1"));
      ASSERT_TRUE(each);
      a1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
      const R& r = First(each);
      EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, 310.1, 0.2);
      EXPECT_NEAR(r.FlangeWeld, 260.74 / 335.2, 0.002);
      EXPECT_NEAR(r.ColumnEndPlateFlangeWeld, 260.74 / 209.5, 0.002);
      EXPECT_NEAR(r.WebWeld, 0.5481 / 0.6958, 0.002);
      EXPECT_NEAR(r.ColumnEndPlateWebWeld, 0.5481 / 0.6958, 0.002);
      EXPECT_EQ(a1->calculationStatus(), cst_CalculationFailed);
      const QString column = a1->columnDescription(), rafter = each->rafterDescription();
      const auto columnWeld = Rows(a1, column + QStringLiteral(" Flange Fillet weld = 5mm"));
      ASSERT_EQ(columnWeld.size(), 1);
      EXPECT_NEAR(columnWeld[0].second, 260.74 / 209.5, 0.002);
      const auto rafterWeld = Rows(a1, QStringLiteral("Fillet weld = 8mm"));
      ASSERT_EQ(rafterWeld.size(), 1);
      EXPECT_TRUE(rafterWeld[0].first.startsWith(rafter)) << rafterWeld[0].first.toStdString();
      EXPECT_NEAR(rafterWeld[0].second, 260.74 / 335.2, 0.002);
      const auto columnPlate = Rows(a1, QStringLiteral("8 thk x 200"));
      const auto rafterPlate = Rows(a1, QStringLiteral("16 thk x 165"));
      if (connection == ct_Welded) {
        EXPECT_TRUE(columnPlate.isEmpty() && rafterPlate.isEmpty());
        EXPECT_NEAR(each->calculationData()->maximumStressRatio(), 260.74 / 209.5, 0.002);
        continue;
      }
      ASSERT_EQ(columnPlate.size(), 1);
      EXPECT_TRUE(columnPlate[0].first.startsWith(column + QStringLiteral(" end plate"))) << columnPlate[0].first.toStdString();
      EXPECT_NEAR(columnPlate[0].second, 310.1 / 40.0, 0.01);
      EXPECT_NEAR(r.ColumnEndPlateFlexure, 310.1 / 40.0, 0.01);
      ASSERT_EQ(rafterPlate.size(), 1);
      EXPECT_TRUE(rafterPlate[0].first.startsWith(rafter)) << rafterPlate[0].first.toStdString();
      EXPECT_NEAR(rafterPlate[0].second, 310.1 / 141.43, 0.005);
    }
    connect->DeleteMember(a1, false);
  }
}

// The root radius a size stores, read from the job's library file whether
// it holds the shape classes or, written before they were registered, only
// base-class sizes (which answered min(r1, tw) = 6.1 for 310UB40.4's 11.4:
// 0.861 and 0.713, 1.7 % and 8.3 % low). J2: the 310UB40.4 welded to the
// 310UC96.8 by 8 mm and 6 mm E48XX SP fillets under 120 kN m and 150 kN.
// Kmw: hw = 283.6, Iw = 6.1 x 283.6^3 / 12 + 0.8584 x 11.4^2 x (141.8 -
// 0.223 x 11.4)^2 = 13.758e6, If = 72.666e6: 0.15919. The flange weld
// (1 - 0.15919) x 408.44 = 343.42 kN along 165 + (165 - 6.1 - 2 x 11.4) =
// 301.1 mm at 1.30334 kN/mm = 392.44 kN: 0.875; the web weld ns = 0.2645,
// nt = 0.15919 x 120e3 / (2 x 283.6^2 / 6) = 0.7125 kN/mm on 0.9775: 0.778.
// The hollow face of the first test (2.95) and the apex column's 5 mm weld
// (1.244) come out alike.
TEST_F(ConnectReviewRoad, JointsDesignAlikeOnALibraryFileOfBaseClassSizes) {
  for (bool baseClass : {false, true}) {
    SCOPED_TRACE(baseClass ? "base-class library file" : "library file as written");
    if (baseClass) ASSERT_NO_FATAL_FAILURE(MakeBaseClassSteelLibrary());
    WeldedJoint("Universal Columns", "310UC96.8", 120, 150, 6);
    auto* c1 = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1));
    EXPECT_DOUBLE_EQ(c1->GetConnectJoint(1)->rafterSteelDataToApply()->materialSize()->rootRadius(), 11.4);
    ASSERT_NO_FATAL_FAILURE(Design(c1));
    ZoziRuvururJointClass* j = Reopened(QStringLiteral("C1"));
    ASSERT_TRUE(j);
    EXPECT_NEAR(First(j).FlangeWeld, 343.42 / 392.44, 0.002);
    EXPECT_NEAR(First(j).WebWeld, std::hypot(0.2645, 0.7125) / 0.9775, 0.002);
    connect->DeleteMember(connect->GetMember(1), false);

    WeldedJoint("Square Hollow Sections", "250x9SHS", 120, 50);
    ASSERT_NO_FATAL_FAILURE(Design(static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1))));
    j = Reopened(QStringLiteral("C1"));
    ASSERT_TRUE(j);
    EXPECT_NEAR(First(j).ColumnFaceYield, 408.44 / 138.40, 0.004);
    connect->DeleteMember(connect->GetMember(1), false);

    Apex(ct_Welded);
    ASSERT_NO_FATAL_FAILURE(Design(static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1))));
    j = Reopened(QStringLiteral("A1"));
    ASSERT_TRUE(j);
    EXPECT_NEAR(First(j).ColumnEndPlateFlangeWeld, 260.74 / 209.5, 0.002);
    connect->DeleteMember(connect->GetMember(1), false);
  }
}

// A joint that fails prints its verdict on its page and on the screen as
// the beam/column and footing pages do, the key of "#", and what its
// ratios rest on. C1's bolted joint with a 12 mm end plate 230 wide under
// 10 kN m raised to the minimum 91.11 kN m (NTF 310.1 kN): flexure, its two
// T-stubs (EN 1993-1-8 Table 6.6) from the 8 and 6 mm fillets' toes, 0.9 x
// 250 x 12^2 x (0.5 bp / mx = 115 / 33.6 + alpha m / m = 4.45) = 255.07 kN,
// 310.1 / 255.07 = 1.22 > 1.00. Its notes under
// the drawings are legible on A4 (7 pt at least; they printed about 2 pt).
TEST_F(ConnectReviewRoad, AFailingJointPagePrintsItsVerdictKeyAndActions) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  j->rafterSteelData()->setRafterDistance(400);  // the column runs on past the top bolts
  j->setAddGravityMoment(10);
  j->setAddGravityForce(50);
  j->rafterEndPlateData()->setThickness(12);
  Weld(j->rafterSteelData()->flangeWeldData(), 8);
  Weld(j->rafterSteelData()->webWeldData(), 6);
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(false);
  j->CalculateGeometry(nullptr);
  ASSERT_NO_FATAL_FAILURE(Design(c1));
  const R& r = First(j);
  ASSERT_NEAR(r.EndPlateFlexure, 310.1 / 255.07, 0.003);
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationFailed);

  // The lines the page and the results pane close with.
  const ConnectReportMember view = ConnectReportMemberView(*c1);
  QStringList notes;
  for (const ConnectNoteLine& l : ConnectJointNoteLines(view, view.joints.value(0))) notes << l.text;
  const QString all = notes.join(u'|');
  EXPECT_TRUE(notes.value(0).startsWith(QStringLiteral("NOT ADEQUATE : Joint Connection joint 1 of C1"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("end plate (12 thk x 230 Width) Flexure (T-stubs mode 1, 255.1 kN) f/F = 1.22 > 1.00"))) << all.toStdString();
  EXPECT_TRUE(notes.contains(QStringLiteral("# = Min Design values for Moment used for connection check"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("M* = 91.1"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("kNm (minimum to Cl 9.1.4)"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("flange force NTF = 310."))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("prying factor = ")));
  EXPECT_TRUE(all.contains(QStringLiteral("Bolt edge distances are at least 1.5 df (AS 4100 Table 9.6.2): for machine flame cut")))
      << all.toStdString();

  // Printed: one page that says so, its verdict, key and notes readable.
  Editor().ShowCurrentMember(0);
  Editor().CalculateMember();
  SaveReviewShot(&Window(), "connect_failing_joint_verdict");

  // In a narrow results pane the long rows are cut, never the ratio column
  // pushed out of view: the end plate flexure cell stays inside the pane.
  TFrameZoziRuvururInputEditor& e = Editor();
  Window().resize(1000, 940);
  QCoreApplication::processEvents();
  e.DrawResults();
  const int pane = e.sbMain->viewport()->width();
  int cell = -1;
  for (int y = 0; y < e.ScreenBitMap.height() && cell < 0; y += 2)
    for (int x = 0; x < e.ScreenBitMap.width(); x += 2) {
      std::int32_t combination = 0;
      ConnectResultTypeSet type = crt_None;
      if (c1->ResultClicked(x, y, combination, type) && type == crt_EndPlateFlexure) {
        cell = x;
        break;
      }
    }
  EXPECT_GE(cell, 0) << "the flexure cell is clickable";
  EXPECT_LT(cell, pane) << "within the " << pane << " px pane";
  SaveReviewShot(&Window(), "connect_narrow_results_pane");
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/joint.pdf");
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  Window().UpdateConnectMenuItems();
  {
    const PdfFileDialogReplacement dialog(pdf);
    ASSERT_TRUE(Window().PrintConnect(TConnectPrintScope::CurrentJoint, false));
  }
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document);
  ASSERT_EQ(document->numPages(), 1);
  std::unique_ptr<Poppler::Page> page = document->page(0);
  const QString text = page->text(QRectF());
  QString flat = text;
  flat.remove(u' ');
  EXPECT_TRUE(flat.contains(QStringLiteral("Page:1"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("NOTADEQUATE:JointConnectionjoint1ofC1"))) << text.toStdString();
  EXPECT_TRUE(flat.contains(QStringLiteral("f/F=1.22>1.00")));
  EXPECT_TRUE(flat.contains(QStringLiteral("#=MinDesignvaluesforMoment")));
  EXPECT_TRUE(flat.contains(QStringLiteral("(minimumtoCl9.1.4)")));
  EXPECT_TRUE(flat.contains(QStringLiteral("atleast1.5df(AS4100Table9.6.2)"))) << text.toStdString();
  // The end view's notes whole inside the picture (they ran past its edge).
  EXPECT_TRUE(flat.contains(QStringLiteral("E48XXelectrodes,SP)"))) << text.toStdString();
  // The end plate note under the end view: "Weld ... thk end plate (Fy = 250 MPa)".
  double noteHeight = 1e9;
  int noteWords = 0;
  for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
    if (box->text().contains(QStringLiteral("(Fy"))) {
      noteHeight = std::min(noteHeight, box->boundingBox().height());
      ++noteWords;
    }
  EXPECT_GE(noteWords, 1);
  EXPECT_GE(noteHeight, 7.0) << "points";
}

}  // namespace

namespace {

// A fresh database and fresh settings: a new mark and "Add" in the joint
// grid give a joint on the default library's UC column and UB rafter with
// M20 8.8/S bolts that validates and designs, no message before the user's
// own entry (it started on a 26.9x2.6CHS and refused it); its column then
// picked from a designed beam/column member designs alike.
TEST_F(ConnectReviewRoad, ANewJointOnFreshSettingsValidatesAndDesigns) {
  ZoziRuvururMemberClass* mark = NewMarkWithAJoint(QStringLiteral("C1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << Messages().toStdString();
  ASSERT_EQ(mark->numberOfConnectJoints(), 1);
  ZoziRuvururJointClass* j = mark->GetConnectJoint(1);
  ASSERT_TRUE(mark->columnSteelDataToApply()->materialSize());
  EXPECT_EQ(mark->columnSteelDataToApply()->material()->typeOfSteel(), UC);
  if (j->needRafter()) {
    ASSERT_TRUE(j->rafterSteelDataToApply()->materialSize());
    EXPECT_EQ(j->rafterSteelDataToApply()->material()->typeOfSteel(), UB);
  }
  EXPECT_EQ(j->boltTopData()->boltGBLName().left(10), QStringLiteral("8.8/S, M20"));
  EXPECT_TRUE(mark->calculated()) << Messages().toStdString();
  EXPECT_NE(mark->calculationStatus(), cst_CalculationHeld);
  SaveReviewShot(&Window(), "connect_fresh_joint");

  // A column the joint cannot take is refused with what to choose first.
  const QString column = mark->columnSteelData()->materialMSGName();
  j->setJointType(jt_Flange);
  mark->columnSteelData()->setMaterialMSGName(LibrarySection("Circular Hollow Sections", "26.9x2.6CHS"));
  QStringList lines;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(ValidateConnectEntries(nullptr, mark, nullptr, true, false, &lines));
  EXPECT_TRUE(Messages().contains(QStringLiteral("first another section for the Primary (page \"Primary\", Material)")))
      << Messages().toStdString();
  InputValidationCodes.Clear();
  j->setJointType(jt_Simple);
  mark->columnSteelData()->setMaterialMSGName(column);

  // The column picked from the beam/column module's designed C1 (310UC118,
  // its span's first support): designed again with no message.
  ASSERT_TRUE(AddSteelCompMembers(*road->model(), Settings()));
  ASSERT_TRUE(PickFromComp({{TConnectDataFromCompEdits::Side::Column, "C1", 1, 1}}));
  VeskHeadlessMessages().clear();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << Messages().toStdString();
  EXPECT_EQ(mark->columnSteelDataToApply()->materialSize()->name(), QStringLiteral("310UC118"));
  EXPECT_TRUE(mark->calculated()) << Messages().toStdString();

  // The design cases panel the user narrows to widen the results stays so
  // through every design (it sprang back to 300 px each time).
  ASSERT_TRUE(e.PanelMultiResult->isVisible());
  const int total = e.Splitter1->sizes().value(0) + e.Splitter1->sizes().value(1);
  e.Splitter1->setSizes({20, total - 20});
  QCoreApplication::processEvents();
  const QList<int> narrowed = e.Splitter1->sizes();
  for (int pass = 0; pass < 2; ++pass) {
    e.CalculateMember();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.Splitter1->sizes(), narrowed) << pass;
  }
  // A result clicked twice opens its explanation twice: closing the viewer
  // designs the joint again, and the pane stays where it was.
  QPoint cell(-1, -1);
  for (int y = 0; y < e.ScreenBitMap.height() && cell.x() < 0; y += 2)
    for (int x = 0; x < e.ScreenBitMap.width(); x += 2) {
      std::int32_t combination = 0;
      ConnectResultTypeSet type = crt_None;
      if (mark->ResultClicked(x, y, combination, type)) {
        cell = QPoint(x, y);
        break;
      }
    }
  ASSERT_GE(cell.x(), 0);
  for (int click = 0; click < 2; ++click) {
    WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    EXPECT_TRUE(e.ShowResultInfoAt(cell)) << click;
    QCoreApplication::processEvents();
    EXPECT_EQ(e.Splitter1->sizes(), narrowed) << click;
  }
}

}  // namespace

namespace {

// A fresh database and fresh settings, as a user makes a flange joint: a
// new mark, "Add" in the joint grid, the joint's type chosen "Flange" in
// its cell, its column and rafter picked from the beam/column module's
// designed C1 (310UC118) and B1 (410UB59.7) with their sections, Design:
// no message before the user's own entry, and the joint designed.
TEST_F(ConnectReviewRoad, AFlangeJointOnFreshSettingsTakesItsMembersFromTheModuleAndDesigns) {
  ASSERT_TRUE(AddSteelCompMembers(*road->model(), Settings()));
  ZoziRuvururMemberClass* mark = NewMarkWithAJoint(QStringLiteral("K1"));
  TFrameZoziRuvururInputEditor& e = Editor();
  ASSERT_EQ(mark->numberOfConnectJoints(), 1);
  auto* type = qobject_cast<QComboBox*>(e.StringGridJoints->cellWidget(0, 1));
  ASSERT_TRUE(type);
  type->setCurrentIndex(int(jt_Flange));
  emit type->activated(int(jt_Flange));
  QCoreApplication::processEvents();
  ZoziRuvururJointClass* j = mark->GetConnectJoint(1);
  ASSERT_EQ(j->jointType(), jt_Flange);
  ASSERT_TRUE(j->needRafter());
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << "the type chosen: " << Messages().toStdString();

  using Side = TConnectDataFromCompEdits::Side;
  ASSERT_TRUE(PickFromComp({{Side::Column, "C1", 1, 2}, {Side::Rafter, "B1", 1, 1}}));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << "the members picked: " << Messages().toStdString();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  QCoreApplication::processEvents();
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << "designed: " << Messages().toStdString();
  ASSERT_TRUE(mark->columnSteelDataToApply()->materialSize());
  EXPECT_EQ(mark->columnSteelDataToApply()->materialSize()->name(), QStringLiteral("310UC118"));
  ASSERT_TRUE(j->rafterSteelDataToApply()->materialSize());
  EXPECT_EQ(j->rafterSteelDataToApply()->materialSize()->name(), QStringLiteral("410UB59.7"));
  EXPECT_TRUE(mark->calculated()) << Messages().toStdString();
  EXPECT_NE(mark->calculationStatus(), cst_CalculationHeld);
  // Designed on the members' actions: a design case each.
  EXPECT_GE(j->calculationData()->numberOfData(), 1);
}

// "Auto fix" corrects every entry it can and says which it could not and
// why. C1's bolted joint with 30 mm M20 bolts: 27.4 mm (28 in whole
// millimetres) too short through the 15.4 mm flange and the 20 mm plate (30
// - 1.1 x 20 = 8 of shaft for 35.4 of grip); it takes the shortest length that
// fits. With neither rafter weld applied nothing corrects it: the one
// message names the check, and the design after it does not say it again.
TEST_F(ConnectReviewRoad, AutoFixCorrectsTheBoltLengthAndSaysWhatItCouldNot) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 30"));
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  ASSERT_TRUE(Messages().contains(QStringLiteral("bolt is too short by 28 mm"))) << Messages().toStdString();
  ASSERT_TRUE(e.btnAutoFixUp->isEnabled());
  VeskHeadlessMessages().clear();
  e.btnAutoFixUp->click();
  const QString fixed = Messages();
  EXPECT_TRUE(fixed.contains(QStringLiteral("The Top bolt length has been changed to "))) << fixed.toStdString();
  EXPECT_TRUE(fixed.contains(QStringLiteral("The Bottom bolt length has been changed to "))) << fixed.toStdString();
  EXPECT_FALSE(fixed.contains(QStringLiteral("too short")));
  EXPECT_TRUE(c1->calculated()) << fixed.toStdString();
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())}) {
    EXPECT_TRUE(b->LengthFitsGrip()) << b->boltGBLName().toStdString();
    // The shortest that fits: the next shorter one of the bolt does not.
    VeskBoltLengthClass* chosen = b->boltLength();
    for (int i = 1; i <= b->bolt()->numberOfBoltLengths(); ++i) {
      VeskBoltLengthClass* other = b->bolt()->GetBoltLength(i);
      if (other->size() >= chosen->size()) continue;
      b->setBoltLength(other);
      EXPECT_FALSE(b->LengthFitsGrip()) << other->size();
    }
    b->setBoltLength(chosen);
  }

  j->rafterSteelData()->flangeWeldData()->setToApply(false);
  j->rafterSteelData()->webWeldData()->setToApply(false);
  e.CalculateMember();
  ASSERT_TRUE(e.btnAutoFixUp->isEnabled());
  VeskHeadlessMessages().clear();
  e.btnAutoFixUp->click();
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1) << Messages().toStdString();
  EXPECT_TRUE(Messages().contains(QStringLiteral("Auto fix could not correct:"))) << Messages().toStdString();
  EXPECT_TRUE(Messages().contains(QStringLiteral("Not changed: "))) << Messages().toStdString();
  EXPECT_FALSE(c1->calculated());
}

}  // namespace
