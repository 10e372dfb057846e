// A beam/column dialog's cancel: the part of the current mark it opened on
// comes back, with the mark's load axis and its place as current mark.
#include <gtest/gtest.h>

#include <functional>

#include "MemberSpanSteelData.h"
#include "ModelTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompFastener.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompModel.h"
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
      for (double x : {0.0, 3000.0, 7000.0}) {
        member->CreateAndAddMemberSupport(true, CompAt(x));
        member->CreateAndAddMemberRigidData(true, CompAt(x));
      }
      member->CreateAndAddMemberHole(CompAt(1500))->setName(QStringLiteral("Hole 1"));
      member->CreateAndAddMemberHole(CompAt(5000))->setName(QStringLiteral("Hole 2"));
      member->compData.CurrentMemberXSpanIndex = 2;
      member->FixUp();
      for (int i = 1; i <= member->numberOfMemberSpans(); ++i)
        member->GetMemberSpan(i)->materialData()->setSpanMaterialType(smt_Steel);
      comp->AddMember(std::move(member));
    }
    b2 = static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B2")));
    comp->setCurrentMember(b2);
    model.setModuleModel(jm_Comp, std::move(comp));
    CompCurrentParts().Clear();
  }
  void TearDown() override { CompCurrentParts().Clear(); }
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

// A dialog of one part of the mark: how the editor makes it current, the
// part itself, and an edit the dialog makes to it.
struct CurrentPartCase {
  const char* name;
  int kind;
  std::function<void(VeskCompMemberClass&)> makeCurrent;
  std::function<VeskObjectClass*(VeskCompMemberClass&)> part;
  std::function<void(VeskObjectClass&)> edit;
};

QByteArray SnapshotOf(VeskObjectClass* object) {
  VeskMemoryStream stream;
  object->SaveIt(stream);
  return stream.data();
}

const CurrentPartCase kCurrentPartCases[] = {
    {"hole", urest_CompMemberHole,
     [](VeskCompMemberClass& m) { CompCurrentParts().setCurrentMemberHole(m, m.GetMemberHole(2)); },
     [](VeskCompMemberClass& m) { return static_cast<VeskObjectClass*>(m.GetMemberHole(2)); },
     [](VeskObjectClass& o) { static_cast<VeskCompMemberHoleClass&>(o).setDepth(123); }},
    {"X support", urest_CompMemberSupport,
     [](VeskCompMemberClass& m) { CompCurrentParts().setCurrentMemberSupport(m, m.GetMemberXYSupport(true, 2)); },
     [](VeskCompMemberClass& m) { return static_cast<VeskObjectClass*>(m.GetMemberXYSupport(true, 2)); },
     [](VeskObjectClass& o) { static_cast<VeskCompSupportClass&>(o).setWidth(77); }},
    {"axial support", urest_CompMemberSupport,
     [](VeskCompMemberClass& m) { CompCurrentParts().setCurrentMemberSupport(m, m.axialMemberSupport()); },
     [](VeskCompMemberClass& m) { return static_cast<VeskObjectClass*>(m.axialMemberSupport()); },
     [](VeskObjectClass& o) { static_cast<VeskCompSupportClass&>(o).setWidth(77); }},
    {"down bearing's fastener", urest_BearingFastener,
     [](VeskCompMemberClass& m) {
       VeskCompMemberRigidDataClass* point = m.GetMemberXYRigidData(true, 3);
       CompCurrentParts().setCurrentMemberRigidData(m, point, point->bearingDown());
     },
     [](VeskCompMemberClass& m) {
       return static_cast<VeskObjectClass*>(m.GetMemberXYRigidData(true, 3)->bearingDown()->fastener());
     },
     [](VeskObjectClass& o) { static_cast<VeskCompFastenerClass&>(o).setPlateThickness(9.5); }},
};

TEST_F(CompEditorsCommandTest, CancelPutsBackTheCurrentHoleSupportAndBearingFastener) {
  for (const CurrentPartCase& c : kCurrentPartCases) {
    SCOPED_TRACE(c.name);
    c.makeCurrent(*b2);
    const QByteArray before = SnapshotOf(c.part(*b2));
    VeskCompEditorsCommand command(&model, c.kind);
    command.SetUndoValue(&model);
    ASSERT_TRUE(command.hasPartSnapshot());
    c.edit(*c.part(*b2));
    ASSERT_NE(SnapshotOf(c.part(*b2)), before);
    Comp()->setCurrentMember(nullptr);
    command.Reverse(&model);
    EXPECT_EQ(SnapshotOf(c.part(*b2)), before);
    EXPECT_EQ(Comp()->currentMember(), b2);
  }
}

TEST_F(CompEditorsCommandTest, CurrentPartsAreFoundByNameAfterTheMarkIsRebuilt) {
  CompCurrentParts().setCurrentMemberHole(*b2, b2->GetMemberHole(2));
  VeskCompMemberRigidDataClass* point = b2->GetMemberXYRigidData(true, 2);
  CompCurrentParts().setCurrentMemberRigidData(*b2, point, point->bearingUp());
  EXPECT_EQ(point->currentBearing(), point->bearingUp());
  VeskCompEditorsCommand command(&model, urest_CompMemberHole);
  command.SetUndoValue(&model);
  const QByteArray before = SnapshotOf(b2->GetMemberHole(2));

  // An undo of the whole mark rebuilds its holes and points as new objects.
  VeskMemoryStream whole;
  b2->SaveIt(whole);
  b2->GetMemberHole(2)->setDepth(55);
  whole.Seek(0);
  b2->RestoreItUndoRedo(whole);
  b2->GetMemberHole(2)->setDepth(66);
  EXPECT_EQ(CompCurrentParts().currentMemberHole(*b2), b2->GetMemberHole(2));
  EXPECT_EQ(CompCurrentParts().currentBearing(*b2), b2->GetMemberXYRigidData(true, 2)->bearingUp());
  command.Reverse(&model);
  EXPECT_EQ(SnapshotOf(b2->GetMemberHole(2)), before);

  // Hole 2 removed since the snapshot: nothing is read back, the mark is
  // still made current.
  VeskCompEditorsCommand gone(&model, urest_CompMemberHole);
  gone.SetUndoValue(&model);
  b2->RemoveMemberHole(b2->GetMemberHole(2));
  Comp()->setCurrentMember(nullptr);
  gone.Reverse(&model);
  EXPECT_EQ(b2->numberOfMemberHoles(), 1);
  EXPECT_EQ(CompCurrentParts().currentMemberHole(*b2), nullptr);
  EXPECT_EQ(Comp()->currentMember(), b2);
}

TEST_F(CompEditorsCommandTest, CurrentPartsBelongToOneMark) {
  auto* b3 = static_cast<VeskCompMemberClass*>(Comp()->GetMemberByMarkName(QStringLiteral("B3")));
  CompCurrentParts().setCurrentMemberHole(*b2, b2->GetMemberHole(1));
  CompCurrentParts().setCurrentMemberSupport(*b2, b2->GetMemberXYSupport(true, 1));
  EXPECT_EQ(CompCurrentParts().currentMemberHole(*b3), nullptr);
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b2), b2->GetMemberXYSupport(true, 1));
  // A part of B3 replaces B2's.
  CompCurrentParts().setCurrentMemberSupport(*b3, b3->GetMemberXYSupport(true, 3));
  EXPECT_EQ(CompCurrentParts().currentMemberHole(*b2), nullptr);
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b2), nullptr);
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b3), b3->GetMemberXYSupport(true, 3));
  // A support of another mark, or none, is no current support.
  CompCurrentParts().setCurrentMemberSupport(*b3, b2->GetMemberXYSupport(true, 1));
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b3), nullptr);
  // No current bearing: the fastener kind takes nothing.
  CompCurrentParts().setCurrentMemberRigidData(*b2, b2->GetMemberXYRigidData(true, 1), nullptr);
  VeskCompEditorsCommand command(&model, urest_BearingFastener);
  command.SetUndoValue(&model);
  EXPECT_FALSE(command.hasPartSnapshot());
}

// The frame-model dialogs on a beam/column model with two frame models and
// no marks yet: frame models come before the marks built from them, so
// these kinds need no current mark.
class CompFrameModelCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelTestClasses();
    RegisterBeamColumnClasses();
    auto comp = std::make_unique<VeskCompModelClass>(&model);
    compModel = comp.get();
    compModel->CreateAndAddFrameModel(fmt_MultiFrame);
    compModel->CreateAndAddFrameModel(fmt_SpaceGass);
    model.setModuleModel(jm_Comp, std::move(comp));
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= compModel->numberOfFrameModels(); ++i) names << compModel->GetFrameModel(i)->name();
    return names;
  }

  VeskModelClass model{nullptr};
  VeskCompModelClass* compModel = nullptr;
};

TEST_F(CompFrameModelCommandTest, CancelPutsBackTheCurrentFrameModel) {
  VeskCompFrameModelClass* second = compModel->GetFrameModel(2);
  second->setFrameDescription(QStringLiteral("Portal"));
  compModel->setCurrentFrameModel(second);
  VeskCompEditorsCommand command(&model, urest_FrameModel);
  command.SetUndoValue(&model);
  ASSERT_TRUE(command.hasPartSnapshot());
  second->setFrameDescription(QStringLiteral("Changed"));
  compModel->setCurrentFrameModel(compModel->GetFrameModel(1));
  command.Reverse(&model);
  EXPECT_EQ(second->frameDescription(), QStringLiteral("Portal"));
  EXPECT_EQ(compModel->GetFrameModel(1)->frameDescription(), QString());

  // Without a current frame model there is nothing to take.
  compModel->setCurrentFrameModel(nullptr);
  VeskCompEditorsCommand none(&model, urest_FrameModel);
  none.SetUndoValue(&model);
  EXPECT_FALSE(none.hasPartSnapshot());
}

TEST_F(CompFrameModelCommandTest, CancelPutsBackTheFrameModelListWithAFrameMarkOnIt) {
  compModel->setCurrentFrameModel(compModel->GetFrameModel(2));
  VeskCompMemberClass* frame = compModel->CreateAndAddCompMember(false);
  frame->setMarkName(QStringLiteral("F1"));
  frame->setMemberType(mt_CompFrame);
  frame->LinkFrameModel(compModel->GetFrameModel(2));
  compModel->setCurrentMember(frame);
  const QStringList before = Names();
  VeskCompEditorsCommand command(&model, urest_FrameModels);
  command.SetUndoValue(&model);
  ASSERT_TRUE(command.hasPartSnapshot());

  // The dialog adds a model and deletes the first.
  compModel->CreateAndAddFrameModel(fmt_MicroStran);
  compModel->RemoveFrameModel(compModel->GetFrameModel(1));
  ASSERT_NE(Names(), before);
  command.Reverse(&model);
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(compModel->currentFrameModel(), compModel->GetFrameModel(2));
  // The frame mark refers to the restored model of its name.
  EXPECT_EQ(frame->frameModel(), compModel->GetFrameModel(2));
  EXPECT_EQ(compModel->currentMember(), frame);
}

// The dialog renames the frame mark's model and moves it to the top: the
// cancelled list still gives the mark its model, found by its place when
// the list was taken and not by a name that no longer stands.
TEST_F(CompFrameModelCommandTest, CancelAfterARenameGivesTheFrameMarkItsModelBack) {
  VeskCompFrameModelClass* second = compModel->GetFrameModel(2);
  const QString name = second->name();
  VeskCompMemberClass* frame = compModel->CreateAndAddCompMember(false);
  frame->setMarkName(QStringLiteral("F1"));
  frame->setMemberType(mt_CompFrame);
  frame->LinkFrameModel(second);
  VeskCompEditorsCommand command(&model, urest_FrameModels);
  command.SetUndoValue(&model);
  ASSERT_TRUE(command.hasPartSnapshot());

  second->setName(QStringLiteral("Renamed portal"));
  compModel->RemoveFrameModel(compModel->GetFrameModel(1));
  ASSERT_EQ(frame->frameModel(), compModel->GetFrameModel(1));
  command.Reverse(&model);
  ASSERT_EQ(compModel->numberOfFrameModels(), 2);
  ASSERT_TRUE(frame->frameModel());
  EXPECT_EQ(frame->frameModel(), compModel->GetFrameModel(2));
  EXPECT_EQ(frame->frameModel()->name(), name);
  EXPECT_EQ(frame->compData.FrameModelIndex, compModel->GetFrameModel(2)->number());
}

}  // namespace
