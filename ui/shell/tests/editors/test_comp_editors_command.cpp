// A beam/column dialog's cancel: the part of the current mark it opened on
// comes back, with the mark's load axis and its place as current mark.
#include <gtest/gtest.h>

#include "MemberSpanSteelData.h"
#include "ModelTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskModel.h"

namespace {

TPoint3D CompAt(double x) { return TPoint3D{float(x), 0, 0}; }

// B2 on steel spans 0-3,000 and 3,000-7,000 with the second span current,
// and B3 beside it, in the job model's beam/column model.
class CompEditorsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelTestClasses();
    RegisterBeamColumnClasses();
    auto comp = std::make_unique<VeskCommonModelClass>(&model);
    for (const char* mark : {"B2", "B3"}) {
      auto member = VeskCompMemberClass::CreateMember(comp.get());
      member->setMarkName(QLatin1String(mark));
      member->setBM_lengthXAxis(QStringLiteral("3000 4000"));
      member->CreateAndAddMemberSpan(true, CompAt(0), CompAt(3000));
      member->CreateAndAddMemberSpan(true, CompAt(3000), CompAt(7000));
      for (double x : {0.0, 3000.0, 7000.0}) member->CreateAndAddMemberSupport(true, CompAt(x));
      member->compData.CurrentMemberXSpanIndex = 2;
      member->FixUp();
      for (int i = 1; i <= member->numberOfMemberSpans(); ++i)
        member->GetMemberSpan(i)->materialData()->setSpanMaterialType(smt_Steel);
      comp->AddMember(std::move(member));
    }
    b2 = static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B2")));
    comp->setCurrentMember(b2);
    model.setModuleModel(jm_Comp, std::move(comp));
  }
  VeskCommonBaseModelClass* Comp() const { return model.compModel(); }
  MemberSpanSteelDataClass* SteelOfSpan(int i) const { return b2->GetMemberSpan(i)->materialData()->steelData(); }

  VeskModelClass model{nullptr};
  VeskCompMemberClass* b2 = nullptr;
};

TEST_F(CompEditorsCommandTest, CancelPutsBackTheSpansSteelDataTheLoadAxisAndTheCurrentMark) {
  ASSERT_EQ(b2->currentMemberSpan(), b2->GetMemberSpan(2));
  ASSERT_TRUE(SteelOfSpan(2));
  VeskCompEditorsCommand command(&model, urest_SteelData);
  command.SetUndoValue(&model);
  ASSERT_TRUE(command.hasPartSnapshot());

  // The dialog adds a section piece to the second span, the user looks at
  // the Y axis and picks another mark.
  SteelOfSpan(2)->CreateAndAddCompositeSteelData();
  b2->setCurrentAxis(lat_YAxis);
  Comp()->setCurrentMember(Comp()->GetMemberByMarkName(QStringLiteral("B3")));

  command.Reverse(&model);
  EXPECT_EQ(SteelOfSpan(2)->numberOfCompositeSteelData(), 0);
  EXPECT_EQ(b2->currentAxis(), lat_XAxis);
  EXPECT_EQ(Comp()->currentMember(), b2);
}

TEST_F(CompEditorsCommandTest, MemberPartsAndMissingOnes) {
  // A member part: the natural frequency factors come back as they were.
  {
    VeskMemoryStream before;
    b2->naturalFrequencyFactors()->SaveIt(before);
    VeskCompEditorsCommand command(&model, urest_NaturalFrequency);
    command.SetUndoValue(&model);
    ASSERT_TRUE(command.hasPartSnapshot());
    b2->naturalFrequencyFactors()->setName(QStringLiteral("changed"));
    command.Reverse(&model);
    VeskMemoryStream after;
    b2->naturalFrequencyFactors()->SaveIt(after);
    EXPECT_EQ(after.data(), before.data());
  }
  // The span renamed since the snapshot: nothing is read back, the mark is
  // still made current.
  {
    VeskCompEditorsCommand command(&model, urest_CompMemberSpan);
    command.SetUndoValue(&model);
    ASSERT_TRUE(command.hasPartSnapshot());
    b2->GetMemberSpan(2)->setName(QStringLiteral("Renamed"));
    Comp()->setCurrentMember(nullptr);
    command.Reverse(&model);
    EXPECT_EQ(b2->GetMemberSpan(2)->name(), QStringLiteral("Renamed"));
    EXPECT_EQ(Comp()->currentMember(), b2);
  }
  // Parts the mark does not single out (no current hole) take nothing.
  {
    VeskCompEditorsCommand command(&model, urest_CompMemberHole);
    command.SetUndoValue(&model);
    EXPECT_FALSE(command.hasPartSnapshot());
    command.Reverse(&model);
    EXPECT_EQ(Comp()->currentMember(), b2);
  }
  // The mark gone: no member is current and nothing raises.
  {
    VeskCompEditorsCommand command(&model, urest_SteelData);
    command.SetUndoValue(&model);
    b2->setMarkName(QStringLiteral("B9"));
    command.Reverse(&model);
    EXPECT_EQ(Comp()->currentMember(), nullptr);
  }
}

}  // namespace
