// A cantilever's tip restraint as a job file holds it, opened on the job
// road over the default libraries and calculated: a 310UB40.4 grade 300
// cantilever of 2700 from its span text (Ms = 320 x 632 655 / 1e6 = 202.45
// kNm; Iy 7.646e6, J 156 558, Iw 1.650e11, E 200 000, G 80 000), its root
// marked full by the user, 10 kN at the tip on the top flange; the member's
// combination 1 (1.35G): M* = 1.35 x 10 x 2.7 = 36.45 kNm at the root.
//
// Tip free, FU (AS 4100 Cl 5.6.3, Table 5.6.3(2): kl 2.0 for a top-flange
// load at the free end): le = 2 x 2700 = 5400, Mo = sqrt((pi^2 E Iy /
// le^2)(G J + pi^2 E Iw / le^2)) = 110.74 kNm, alpha_m 1.25; the free end
// puts alpha_m in the buckling moment: Mob = 1.25 x 110.74 = 138.43, alpha_s
// = 0.6 (sqrt((Ms/Mob)^2 + 3) - Ms/Mob) = 0.4826, Mb = 0.4826 x 202.45 =
// 97.71 kNm (Cl 5.6.1.1); 36.45 / (0.9 x 97.71) = 0.415.
//
// Tip restrained, FL: kl 1.0, le 2700, Mo 344.13 kNm, alpha_s 0.7446,
// alpha_m = 1.7 x 36.45 / sqrt(27.34^2 + 18.23^2 + 9.11^2) = 1.817 (Cl
// 5.6.1.1(a)(iii)): 1.817 x 0.7446 x 202.45 = 273.9 > Ms, so Mb = Ms =
// 202.45 kNm; 36.45 / (0.9 x 202.45) = 0.200.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

#include "JobRoadMemberSupport.h"
#include "../support/SteelMarkBuild.h"
#include "../engine/driver/ConcreteBeamBuild.h"
#include "BeamColumnTestSupport.h"
#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "DefaultMaterialData.h"
#include "InternalActions.h"
#include "MemberRestraintData.h"
#include "MemberSpanSteelData.h"
#include "SpanRestraintData.h"
#include "SteelSupportGrade.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputCheck.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace {

// What a restraint list holds, for comparing a model before and after its
// fix-up.
struct RestraintRow {
  int list;
  double distance;
  MemberRestraintTypeSet top, bottom;
  std::uint8_t sources;
  bool unique;
  bool operator==(const RestraintRow&) const = default;
};

std::vector<RestraintRow> RestraintRows(const VeskCompModelClass& comp) {
  std::vector<RestraintRow> rows;
  std::vector<const VeskCompMemberClass*> members;
  for (int i = 1; i <= comp.numberOfMembers(); ++i)
    members.push_back(dynamic_cast<const VeskCompMemberClass*>(comp.GetMember(i)));
  for (int i = 1; i <= comp.numberOfDeletedMembers(); ++i)
    members.push_back(dynamic_cast<const VeskCompMemberClass*>(comp.GetDeletedMember(i)));
  for (const VeskCompMemberClass* m : members)
    for (int index = 1; m && index <= 4; ++index)
      for (int i = 1; i <= m->GetNumberOfRestraints(index); ++i) {
        const VeskCompMemberRestraintClass* r = m->GetRestraint(i, index);
        rows.push_back({index, r->distance(), r->topType(), r->bottomType(), r->sourceType().bits,
                        r->uniqueLocation()});
      }
  return rows;
}

class ReopenedCantileverTest : public job_road_member::JobRoadFolders {
 protected:

  // The job of one cantilever from its span text, its rule restraints laid
  // and the one at the root marked full; the tip restraint is the caller's.
  VeskCompMemberClass* NewJob(const QString& spans) {
    job = CreateModel(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
    VeskCompMemberClass* m =
        steel_mark_build::AddSteelMark(*job, QStringLiteral("C1"), spans, QStringLiteral("310UB40.4"));
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("10"),
                                       QString::number(Tip(spans)));
    m->RecalculateRestraints();
    VeskCompMemberRestraintClass* root = m->GetRestraintOnDistance(1, 2700 - Tip(spans));
    EXPECT_NE(root, nullptr);
    if (root) {
      root->setTopType(mrt_Full);
      root->setBottomType(mrt_Full);
    }
    return m;
  }
  static double Tip(const QString& spans) { return spans.startsWith(u'r') ? 2700 : 0; }

  // Saved, closed and opened again on the job road: its one member.
  VeskCompMemberClass* Reopen() {
    job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    job.reset();
    reopened = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), folder);
    auto* comp = dynamic_cast<VeskCompModelClass*>(reopened->compModel());
    return comp && comp->numberOfMembers() == 1 ? dynamic_cast<VeskCompMemberClass*>(comp->GetMember(1)) : nullptr;
  }

  bool Calculate(VeskCompMemberClass* m) {
    ClearInputErrors();
    m->compData.ValidateMaterials = true;
    m->SetToCalculate();
    auto* comp = dynamic_cast<VeskCompModelClass*>(reopened->compModel());
    comp->CalculateMember(nullptr, m, true, false, &settings, nullptr);
    return m->calculated();
  }

  static const VeskCompCheckPointClass* PointAt(const VeskCompMemberClass* m, double x) {
    const VeskCompCalculationDataClass* data = m->calculationDataX();
    const VeskCompCheckPointClass* best = nullptr;
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
      if (!best || std::fabs(p->distance() - x) < std::fabs(best->distance() - x)) best = p;
    }
    return best;
  }

  // The segment's buckling at midlength and the moment's ratio at the root
  // under combination 1.
  struct Buckling {
    QString restraints;
    double kl, le, mb, ratio;
  };
  static void ExpectBuckling(const VeskCompMemberClass* m, double tip, const Buckling& want) {
    const double root = 2700 - tip;
    const VeskCompCheckPointClass* p = PointAt(m, 1350);
    ASSERT_NE(p, nullptr);
    const CheckPointCombinationDataClass* c = p->GetCombinationData(1);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->steelData4100(), nullptr);
    EXPECT_EQ(c->steelData4100()->RestraintStr(), want.restraints);
    EXPECT_DOUBLE_EQ(c->steelData4100()->steelData.Kl, want.kl);
    EXPECT_NEAR(c->steelData4100()->steelData.Le, want.le, 1e-9);
    EXPECT_NEAR(c->combData.Mbx, want.mb, 0.01);
    const InternalActionsClass* a = PointAt(m, root)->GetIntAct(at_Moment);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetCombinationData(1), nullptr);
    EXPECT_NEAR(a->GetCombinationData(1)->checkRatio(), want.ratio, 1e-3);
  }

  std::unique_ptr<VeskModelClass> reopened;
};

// The rules once laid a lateral restraint at the free tip, as they lay one
// at a support, and the file kept it: opened again the tip is free.
TEST_F(ReopenedCantileverTest, ARuleRestraintAtTheTipOfAnOlderFileIsDroppedOnOpening) {
  for (const char* spans : {"r -2700", "-2700 r"}) {
    SCOPED_TRACE(spans);
    VeskCompMemberClass* m = NewJob(QLatin1String(spans));
    const double tip = Tip(QLatin1String(spans));
    ASSERT_EQ(m->GetRestraintOnDistance(1, tip), nullptr);
    // Laid as the rules laid it at every span end: each flange's rule of
    // both axes, lateral.
    for (int index : {1, 5, 2, 6}) {
      m->PlaceRestraintAtDistance(m->INode()->point(), VeskCompMemberClass::DefaultRestraintTopType(index), tip,
                                  VeskCompMemberClass::DefaultRestraintBottomType(index), index,
                                  index == 1 || index == 2 ? mrst_UserDefinedTop : mrst_UserDefinedBottom);
      m->UpdateRestraintList(index, false);
    }
    for (int index : {1, 2}) {
      ASSERT_NE(m->GetRestraintOnDistance(index, tip), nullptr);
      EXPECT_EQ(m->GetRestraintOnDistance(index, tip)->bottomType(), mrt_Lateral);
      ASSERT_EQ(m->GetNumberOfRestraints(index), 2);
    }

    VeskCompMemberClass* back = Reopen();
    ASSERT_NE(back, nullptr);
    for (int index : {1, 2}) {
      EXPECT_EQ(back->GetRestraintOnDistance(index, tip), nullptr);
      ASSERT_EQ(back->GetNumberOfRestraints(index), 1);
      EXPECT_EQ(back->GetRestraint(1, index)->number(), 1);
      EXPECT_EQ(back->GetRestraint(1, index)->distance(), 2700 - tip);
    }
    EXPECT_EQ(back->GetRestraint(1, 1)->topType(), mrt_Full);
    ASSERT_TRUE(Calculate(back));
    ExpectBuckling(back, tip, {tip > 0 ? QStringLiteral("FU") : QStringLiteral("UF"), 2.0, 5400, 97.71, 0.4145});
  }
}

// A restraint the user placed at the tip, on its own or by a rule of
// unique locations, is theirs: it stays, and the tip is restrained.
TEST_F(ReopenedCantileverTest, ARestraintTheUserPlacedAtTheTipStays) {
  const struct {
    const char* spans;
    bool uniqueRule;
  } rows[] = {{"r -2700", false}, {"-2700 r", false}, {"r -2700", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.spans);
    SCOPED_TRACE(row.uniqueRule);
    VeskCompMemberClass* m = NewJob(QLatin1String(row.spans));
    const double tip = Tip(QLatin1String(row.spans));
    if (row.uniqueRule) {
      const SpanRestraintDataClass* rules = m->GetMemberXYSpan(true, 1)->spanXRestraintData();
      for (CommonRestraintDataClass* rule : {static_cast<CommonRestraintDataClass*>(rules->topData()),
                                             static_cast<CommonRestraintDataClass*>(rules->bottomData())}) {
        rule->setDiscreteLocations(true);
        rule->setLocationType(mrlt_UniqueLocations);
        rule->setAdditional(QString::number(tip));
      }
      m->RecalculateRestraints();
      VeskCompMemberRestraintClass* root = m->GetRestraintOnDistance(1, 2700 - tip);
      ASSERT_NE(root, nullptr);
      root->setTopType(mrt_Full);
      root->setBottomType(mrt_Full);
    } else {
      // As the restraint points dialog places one, both flanges typed lateral.
      VeskCompMemberRestraintClass* r = m->CreateAndAddRestraint(m->PointAlongMember(tip), 1);
      r->setTopType(mrt_Lateral);
      r->setBottomType(mrt_Lateral);
      r->setSourceType(MemberRestraintSourceSet{std::uint8_t(1u << mrst_UserDefinedTop)});
      r->setUniqueLocation(true);
      m->SortRestraints(1);
    }
    ASSERT_NE(m->GetRestraintOnDistance(1, tip), nullptr);

    VeskCompMemberClass* back = Reopen();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetRestraintOnDistance(1, tip), nullptr);
    EXPECT_EQ(back->GetRestraintOnDistance(1, tip)->topType(), mrt_Lateral);
    EXPECT_EQ(back->GetRestraintOnDistance(1, tip)->bottomType(), mrt_Lateral);
    ASSERT_TRUE(Calculate(back));
    // Both flanges held at the tip: fully restrained there (AS 4100 Cl
    // 5.4.2.1). The FF segment of 2700 is short enough to count as fully
    // laterally restrained (Cl 5.3.2.4: l/ry = 2700 / 38.3 = 70.5 against
    // 80 sqrt(250 / 320) = 70.7 with beta_m 0): Mb = Ms, no le worked.
    ExpectBuckling(back, tip, {QStringLiteral("FF"), 1.0, 0, 202.45, 0.2000});
  }
}

// The fix-up of an opened job leaves every restraint of files without such
// a tip restraint as the file holds it: the example job and the corpus.
TEST_F(ReopenedCantileverTest, OpeningFilesWithoutATipRestraintChangesNoRestraint) {
  const QString root = QStringLiteral(ZURI_TEST_DATA_DIR "/../../../");
  const QStringList files = {QStringLiteral("examples/ThreeBeams/ThreeBeams.3NBM"),
                             QStringLiteral("fuzz/corpus_comp_model/three-marks.3NBM"),
                             QStringLiteral("fuzz/corpus_comp_model/empty-members.3NBM"),
                             QStringLiteral("fuzz/corpus_comp_model/empty.3NBM")};
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(QFile::exists(root + file));
    QFile::remove(folder + QStringLiteral("Job.3NBM"));
    ASSERT_TRUE(QFile::copy(root + file, folder + QStringLiteral("Job.3NBM")));
    std::unique_ptr<VeskCompModelClass> comp =
        LoadCompModelFile(nullptr, db, folder, QStringLiteral("Job"), nullptr, &settings);
    ASSERT_NE(comp, nullptr);
    comp->FixUp();
    const std::vector<RestraintRow> read = RestraintRows(*comp);
    comp->FixUpAfterLoading(db, nullptr, true, &settings);
    EXPECT_EQ(RestraintRows(*comp), read);
  }
}

}  // namespace
