// What other modules read of the beam/column model: members by mark, spans
// with their steel, supports and the reaction index, held status.
#include "CompModelTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberReads.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"

using namespace comp_model_test;

// Builds members in a comp model, takes a read interface from ReadCompModel and checks its answers
// against what was set. The first test follows one member through its spans, supports and
// reactions; the second sorts several members by type, source and span material. Members are
// looked up by mark, everything below them by numbers that start at 1. The member reader is
// expected to follow the model: a status set after it was obtained must show through it.
class CompModelReadsTest : public CompModelTest {};

TEST_F(CompModelReadsTest, MembersSpansAndSupportsAsTheLinksReadThem) {
  // Three spans 0-1400-2800-4200 on supports free, pinned, free, fixed.
  VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("R1"));
  m->setDescription(QStringLiteral("Rafter"));
  m->setBM_lengthXAxis(QStringLiteral("4200"));
  // Spans 1 and 2 get different materials below, so one span's material must not stand for all.
  m->setApplyMaterialToAllSpans(false);
  // Cleared first, so that the counts of 3 spans and 4 supports checked below are only those laid
  // here.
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
  // Handed the job instead of the comp model, the function returns null, so a caller must test the
  // pointer.
  EXPECT_FALSE(ReadCompModel(&job));
  EXPECT_FALSE(reads->MemberByMark(QStringLiteral("R2")));
  // The mark was set as "R1": the lookup ignores case.
  const std::unique_ptr<IVeskCompReadMember> member = reads->MemberByMark(QStringLiteral("r1"));
  ASSERT_TRUE(member);
  EXPECT_EQ(member->description(), QStringLiteral("Rafter"));
  EXPECT_EQ(member->numberOfSpans(), 3);
  EXPECT_EQ(member->numberOfSupports(), 4);
  // Reaction 1 is support 2, reaction 2 support 4; there is no reaction 3.
  EXPECT_EQ(member->GetReactionIndex(1), 2);
  EXPECT_EQ(member->GetReactionIndex(2), 4);
  // 0 can mean "none" because supports are numbered from 1.
  EXPECT_EQ(member->GetReactionIndex(3), 0);
  EXPECT_TRUE(member->support(1).isFree());
  // The type is read as a plain number; 2 is the mst_Fixed given to the fourth support.
  EXPECT_EQ(member->support(4).type, 2);
  const VeskCompReadSpanSteel span1 = member->spanSteel(1);
  EXPECT_TRUE(span1.isSteel);
  EXPECT_EQ(span1.sizeName, QStringLiteral("360UB44.7"));
  EXPECT_FALSE(member->spanSteel(2).isSteel);
  // The member has 3 spans: a number past the end reads as not steel, the same answer as the
  // timber span 2.
  EXPECT_FALSE(member->spanSteel(9).isSteel);
  m->setCalculationStatus(cst_CalculationHeld);
  EXPECT_TRUE(member->isHeld());
  // No results yet: no reaction and no critical combination.
  double force = 1, moment = 1;
  // Only the return value tells that there is no result.
  EXPECT_FALSE(member->reaction(VeskCompReadAxis::X, 1, 2, force, moment));
  EXPECT_EQ(member->criticalCombination(VeskCompReadAxis::X), 0);
  EXPECT_EQ(member->heading(1).name, QString());
}

TEST_F(CompModelReadsTest, AFrameModelsSteelMembersAreItsGeometryAlternativesWithSteel) {
  VeskCompFrameModelClass* frame = model->CreateAndAddFrameModel(fmt_MultiFrame);
  VeskCompFrameModelClass* other = model->CreateAndAddFrameModel(fmt_MultiFrame);
  // The mt_CompFrame sources carry the frame model themselves, yet none of them is expected in the
  // lists below.
  VeskCompMemberClass* source = Add(QStringLiteral("F1"), mt_CompFrame);
  source->setFrameModel(frame);
  // A source's alternatives share a span material: the timber one has its own source.
  VeskCompMemberClass* timber = Add(QStringLiteral("F3"), mt_CompFrame);
  timber->setFrameModel(frame);
  VeskCompMemberClass* elsewhere = Add(QStringLiteral("F2"), mt_CompFrame);
  elsewhere->setFrameModel(other);
  const struct {
    const char* mark;
    MemberTypeSet type;
    VeskMemberClass* source;
    SpanMaterialTypeSet material;
  } members[] = {
      {"G1", mt_CompFrameAltGeo, source, smt_Steel},
      {"G2", mt_CompFrameAltGeo, timber, smt_Timber},     // no steel span
      {"G3", mt_CompFrameAltGeo, elsewhere, smt_Steel},   // another frame model
      {"B1", mt_Comp, nullptr, smt_Steel},                // not taken from a frame
      {"G4", mt_CompFrameAltGeo, source, smt_Steel},
  };
  for (const auto& m : members) {
    // No frame model is set on the alternatives here; each is expected under that of its source,
    // so G3 belongs to the second through F2.
    VeskCompMemberClass* member = Add(QLatin1String(m.mark), m.type, m.source);
    for (int i = 1; i <= member->numberOfMemberSpans(); ++i)
      member->GetMemberSpan(i)->materialData()->setSpanMaterialType(m.material);
  }
  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(model.get());
  ASSERT_TRUE(reads);
  // G1 and G4 come in the order they were added, with G2, G3 and B1 between them left out.
  EXPECT_EQ(reads->frameModelSteelMembers(1), (QStringList{QStringLiteral("G1"), QStringLiteral("G4")}));
  EXPECT_EQ(reads->frameModelSteelMembers(2), QStringList{QStringLiteral("G3")});
  // Only two frame models exist; an unknown number gives an empty list.
  EXPECT_TRUE(reads->frameModelSteelMembers(3).isEmpty());
}
