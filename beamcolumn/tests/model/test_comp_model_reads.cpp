// What other modules read of the beam/column model: members by mark, spans
// with their steel, supports and the reaction index, held status.
#include "CompModelTestSupport.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberReads.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"

using namespace comp_model_test;

class CompModelReadsTest : public CompModelTest {};

TEST_F(CompModelReadsTest, MembersSpansAndSupportsAsTheLinksReadThem) {
  // Three spans 0-1400-2800-4200 on supports free, pinned, free, fixed.
  VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("R1"));
  m->setDescription(QStringLiteral("Rafter"));
  m->setBM_lengthXAxis(QStringLiteral("4200"));
  m->setApplyMaterialToAllSpans(false);
  m->ClearSpans(true);
  m->ClearSupports(true);
  for (int i = 0; i < 3; ++i) m->CreateAndAddMemberSpan(true, At(1400 * i), At(1400 * (i + 1)));
  const MemberSupportTypeSet types[] = {mst_Free, mst_Pin, mst_Free, mst_Fixed};
  for (int i = 0; i < 4; ++i) m->CreateAndAddMemberSupport(true, At(1400 * i))->setSupportType(types[i]);
  VeskCompMaterialDataClass* steel = m->GetMemberSpan(1)->materialData();
  steel->setSpanMaterialType(smt_Steel);
  steel->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("360UB44.7"),
                                         QStringLiteral("300"));
  m->GetMemberSpan(2)->materialData()->setSpanMaterialType(smt_Timber);

  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(model.get());
  ASSERT_TRUE(reads);
  EXPECT_FALSE(ReadCompModel(&job));
  EXPECT_FALSE(reads->MemberByMark(QStringLiteral("R2")));
  const std::unique_ptr<IVeskCompReadMember> member = reads->MemberByMark(QStringLiteral("r1"));
  ASSERT_TRUE(member);
  EXPECT_EQ(member->description(), QStringLiteral("Rafter"));
  EXPECT_EQ(member->numberOfSpans(), 3);
  EXPECT_EQ(member->numberOfSupports(), 4);
  // Reaction 1 is support 2, reaction 2 support 4; there is no reaction 3.
  EXPECT_EQ(member->GetReactionIndex(1), 2);
  EXPECT_EQ(member->GetReactionIndex(2), 4);
  EXPECT_EQ(member->GetReactionIndex(3), 0);
  EXPECT_TRUE(member->support(1).isFree());
  EXPECT_EQ(member->support(4).type, 2);
  const VeskCompReadSpanSteel span1 = member->spanSteel(1);
  EXPECT_TRUE(span1.isSteel);
  EXPECT_EQ(span1.sizeName, QStringLiteral("360UB44.7"));
  EXPECT_FALSE(member->spanSteel(2).isSteel);
  EXPECT_FALSE(member->spanSteel(9).isSteel);
  m->setCalculationStatus(cst_CalculationHeld);
  EXPECT_TRUE(member->isHeld());
  // No results yet: no reaction and no critical combination.
  double force = 1, moment = 1;
  EXPECT_FALSE(member->reaction(VeskCompReadAxis::X, 1, 2, force, moment));
  EXPECT_EQ(member->criticalCombination(VeskCompReadAxis::X), 0);
  EXPECT_EQ(member->heading(1).name, QString());
}
