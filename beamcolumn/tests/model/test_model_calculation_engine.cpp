// Two real beams in one model, calculated in order through the installed
// engine: the second carries the first's reaction.
#include "../engine/driver/ConcreteBeamBuild.h"
#include "CalcReaction.h"
#include "CompMemberEngine.h"
#include "CompModelTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskInputCheck.h"

using namespace comp_model_test;

TEST_F(CompModelTest, ABeamCarryingAnothersReactionIsCalculatedAfterItWithThatReaction) {
  VeskCompMemberEngineClass engine;
  member_core_test::EngineScope scope(&engine);
  ConcreteMaterialClass* section = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                                   300, QStringLiteral("N32"), 32);
  section->GetSize(1)->RecalculateProperties();
  job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
  // C is listed first, so only the order by load reference puts B first.
  auto* c = dynamic_cast<VeskCompMemberClass*>(
      model->AddMember(concrete_beam_build::MakeConcreteBeam(&job, QStringLiteral("6000"))));
  auto* b = dynamic_cast<VeskCompMemberClass*>(
      model->AddMember(concrete_beam_build::MakeConcreteBeam(&job, QStringLiteral("4000"))));
  ASSERT_TRUE(c && b);
  c->setMarkName(QStringLiteral("C"));
  b->setMarkName(QStringLiteral("B"));
  // B: 10 kN/m dead over a simple 4 m span, R = wL/2 = 10 x 4 / 2 = 20 kN
  // at each support. C: B's second reaction at midspan of 6 m.
  concrete_beam_build::AddMemberLoad(*b, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"));
  concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("R>2B"),
                                     QStringLiteral("3000"));
  ClearInputErrors();
  model->CalculateMember(nullptr, c, true, false, nullptr, nullptr);
  EXPECT_TRUE(b->calculated());
  EXPECT_TRUE(c->calculated());

  // B's combination 1 (DL) at working stress, 1.0 G: 20 kN, the value a
  // reference reads.
  const CalculationCombinationDataClass* first = b->calculationDataX()->GetCombinationData(1);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->numberOfReactionData(), 2) << "one entry per support";
  EXPECT_NEAR(first->GetReactionData(2)->globalData()->reactionData.ElasticReaction, 20, 1e-6);

  // C carries 20 kN at midspan of 6 m: P/2 = 10 kN at each support.
  const VeskCompCalculationDataClass& x = *c->calculationDataX();
  ASSERT_EQ(x.numberOfReactions(), 2);
  for (int j = 1; j <= 2; ++j) EXPECT_NEAR(x.GetReaction(j)->GetLCData(1)->lateralReaction(), 10, 1e-6) << j;
  EXPECT_NEAR(engine.GetCombinationReaction(*c, true, 1, 1), c->LCFactorsCollection()->GetLoadCombinationFactors(1)
                                                                     ->lSStrength()
                                                                     ->deadLoad() * 10,
              1e-6);
}
