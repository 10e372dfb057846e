#pragma once
// The joints the design is checked on by hand: a 310UB40.4 rafter into the
// flange of a 310UC96.8 column, bolted through an end plate (J1) or welded
// (J2), and the column end welded all round (J3), under an added 120 kN m
// and 150 kN.
#include "../model/ConnectionModelTestSupport.h"
#include "ConnectJointDesign.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"

namespace connection_test {

class JointDesignTest : public ConnectionModelTest {
 protected:
  void SetUp() override {
    ConnectionModelTest::SetUp();
    // 310UB40.4 (r 11.4) and 310UC96.8 (r 16.5) from the section tables, with
    // the root radius the hand values take, min(r, tw): 6.1 and 9.9. Both
    // are compact: Ze = S, 633e3 and 1440e3 mm3.
    AddSection("Universal Beams", "310UB40.4", {304, 165, 10.2, 6.1, 6.1, 5210, 568, 633}, 320, 320, 440);
    AddSection("Universal Columns", "310UC96.8", {308, 305, 15.4, 9.9, 9.9, 12300, 1280, 1440}, 300, 320, 440);
    member.memberData.AllowableStress = 1.0;
    SetColumn("Universal Columns, 310UC96.8, 300");
  }
  struct Sizes {
    double d, b, tf, tw, r, A, Z, Ze;
  };
  // The size of the fixture's material, added when missing.
  void AddSection(const char* material, const char* size, Sizes s, int fy, int fyw, int fu) {
    SteelMaterialClass* m = nullptr;
    for (auto& each : job.materials)
      if (each->name() == QLatin1String(material)) m = each.get();
    ASSERT_TRUE(m);
    SteelMaterialSizeClass* z = m->GetSizeByName(QLatin1String(size));
    if (!z) {
      z = m->CreateAndAddSize();
      z->setName(QLatin1String(size));
      TestSteelJobClass::Placeholders(*z);
      z->CreateAndAddGrade()->setName(QStringLiteral("300"));
    }
    z->setDepth(s.d);
    z->setWidth(s.b);
    z->setFlange_thk(s.tf);
    z->setWeb_thk(s.tw);
    z->setRootRadius(s.r);
    z->sizeData.csa = s.A;
    z->sizeData.Zxx = s.Z;
    SteelMaterialGradeClass* g = z->GetGradeByName(QStringLiteral("300"));
    ASSERT_TRUE(g);
    g->setGradeValues(fy);
    g->setGradeValuesWeb(fyw);
    g->gradeData.TensileStrength = fu;
    g->setKf(1);
    g->setZey(1);
    g->setZex(s.Ze);
  }
  static void Weld(WeldDataClass* w, int size) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  }
  ZoziRuvururJointClass* FlangeJoint(ConnectionTypeSet connection) {
    ZoziRuvururJointClass* j = AddJoint(jt_Flange, connection, pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    j->setAddGravityMoment(120);
    j->setAddGravityForce(150);
    return j;
  }
  ZoziRuvururJointClass* J1() {
    ZoziRuvururJointClass* j = FlangeJoint(ct_EndPlate);
    // The rafter's top 400 mm below the column's: the column runs on past
    // the top bolts, and its end patterns do not govern.
    j->rafterSteelData()->setRafterDistance(400);
    RafterEndPlateDataClass* p = j->rafterEndPlateData();
    p->setWidth(200);
    p->setThickness(20);
    p->setYieldStress(250);
    p->setTensileStrength(410);
    ChooseM20(j->boltTopData());
    j->boltTopData()->setBoltCountType(bct_Four);
    ChooseM20(j->boltBottomData());
    j->boltBottomData()->setBoltCountType(bct_TwoOutside);
    j->doublerPlateTopData()->setToApply(false);
    j->doublerPlateBottomData()->setToApply(false);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    j->CalculateGeometry(&settings);
    return j;
  }
  ZoziRuvururJointClass* J2() {
    ZoziRuvururJointClass* j = FlangeJoint(ct_Welded);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    StiffenerDataClass* s = j->stiffenerData();
    s->setApplyTopWeb(false);
    s->setApplyBottomWeb(false);
    s->setApplyDiagonalWeb(false);
    j->CalculateGeometry(&settings);
    return j;
  }
  // J3: the 310UC96.8 column end welded all round (8 mm flange, 6 mm web
  // fillets) with four and two M20 bolts, under 120 kN m and 150 kN: no
  // plate whose flexure or bearing is checked.
  ZoziRuvururJointClass* J3() {
    ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_Welded, pt_Top);
    j->setAddGravityMoment(120);
    j->setAddGravityForce(150);
    j->setToApplyColFlangeWeld(true);
    j->setToApplyColWebWeld(true);
    Weld(member.columnSteelData()->flangeWeldData(), 8);
    Weld(member.columnSteelData()->webWeldData(), 6);
    ChooseM20(j->boltTopData());
    j->boltTopData()->setBoltCountType(bct_Four);
    ChooseM20(j->boltBottomData());
    j->boltBottomData()->setBoltCountType(bct_TwoOutside);
    return j;
  }
  const ZoziRuvururCalculationRecordSaveDataType& Design(ZoziRuvururJointClass* j,
                                                         ConnectResultTypeSet type = crt_None) {
    DesignConnectJoint(&member, j, nullptr, false, type);
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(j->calculationData()->numberOfData(), 1);
    static ZoziRuvururCalculationRecordSaveDataType none;
    return j->calculationData()->numberOfData() ? j->calculationData()->GetData(1)->recordData : none;
  }
  static QStringList Lines(const ZoziRuvururJointClass* j, ConnectResultTypeSet type) {
    QStringList out;
    const ZoziRuvururCalculationRecordClass* r = j->calculationData()->GetData(1);
    for (int i = 1; r && i <= r->numberOfResultInfo(); ++i)
      if (r->GetResultInfo(i)->resultType() == type) out << r->GetResultInfo(i)->description();
    return out;
  }
};

}  // namespace connection_test
