// The snapshot the footing dialogs take before they change anything: undone
// (a dialog closed without OK), it puts the soils, the soil, the footing or
// its load set back exactly as taken; redone, it does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuBearingPressure.h"
#include "DodeDizuEditorsCommand.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskModel.h"
#include "VeskXMLWriter.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace foot_editors_command_test {

// A job whose footing model has the default soils ("Sand", "Stiff clays")
// and three footings: F1 on Sand with two load sets (the second current),
// F2 on Stiff clays, F3 on no soil. F1 is current.
class FootEditorsCommandTest : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterFootingClasses();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<DodeDizuModelClass>(job.get());
    foot = owned.get();
    soils = foot->soilStrataData();
    soils->CreateDefaultData();
    job->setModuleModel(jm_Foot, std::move(owned));
    job->setCurrentModel(foot);
    for (const char* mark : {"F1", "F2", "F3"}) foot->CreateAndAddMember(false)->setMarkName(QLatin1String(mark));
    F("F2")->setFootSoil(Soil("Stiff clays"));
    F("F3")->setFootSoil(nullptr);
    for (const char* name : {"LS1", "LS2"}) {
      DodeDizuLoadCollectionClass* set = F("F1")->CreateAndAddLoadCollection();
      set->setName(QLatin1String(name));
      set->CreateAndAddAdditionalLoad()->setForce(40);
    }
    F("F1")->setCurrentLoadCollection(F("F1")->GetLoadCollection(2));
    soils->setCurrentSoil(Soil("Sand"));
    foot->setCurrentMember(F("F1"));
  }
  DodeDizuMemberClass* F(const char* mark) const {
    return dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(QLatin1String(mark)));
  }
  DodeDizuSoilClass* Soil(const char* name) const { return soils->GetFootSoilByName(QLatin1String(name)); }
  QString Current() const { return foot->currentMember() ? foot->currentMember()->markName() : QString(); }
  static QString XmlOf(VeskObjectClass& object) {
    VeskKeepModifiedFlags keep;
    VeskXMLWriter writer;
    object.SaveToXML(writer);
    return writer.text();
  }
  // The footing model as its file writes it.
  QString Text() const { return XmlOf(*foot); }
  // The dialog's start: the command made and its snapshot taken.
  std::unique_ptr<DodeDizuEditorsCommand> Take(int kind) {
    auto command = std::make_unique<DodeDizuEditorsCommand>(job.get(), kind);
    command->SetUndoValue(job.get());
    return command;
  }

  std::unique_ptr<VeskModelClass> job;
  DodeDizuModelClass* foot = nullptr;
  DodeDizuSoilStrataDataClass* soils = nullptr;
};

// What a dialog of each kind may change before it is cancelled.
struct KindCase {
  const char* name;
  int kind;
  void (*change)(FootEditorsCommandTest&);
};

void ChangeSoilList(FootEditorsCommandTest& t) {
  // Sand renamed and moved last, Stiff clays deleted, a soil added.
  t.Soil("Sand")->setName(QStringLiteral("Loose sand"));
  t.soils->RemoveFootSoil(t.Soil("Stiff clays"));
  t.soils->CreateAndAddFootSoil()->setName(QStringLiteral("Rock"));
  t.soils->SortFootSoils(1);
  t.F("F3")->setFootSoil(t.Soil("Rock"));
}

void ChangeSoil(FootEditorsCommandTest& t) {
  DodeDizuSoilClass* sand = t.Soil("Sand");
  sand->setName(QStringLiteral("Wet sand"));
  sand->setSoilMass(21);
  sand->RemoveFootBearingPressure(sand->GetBearingPressure(1));
  sand->CreateAndAddBearingPressure()->setBearingPressure(150);
}

void ChangeFooting(FootEditorsCommandTest& t) {
  DodeDizuMemberClass* f1 = t.F("F1");
  f1->setFoundingDepth(900);
  f1->GetLoadCollection(1)->CreateAndAddAdditionalLoad()->setForce(12);
  f1->RemoveLoadCollection(f1->GetLoadCollection(2));
  f1->CreateAndAddLoadCollection()->setName(QStringLiteral("LS9"));
}

void ChangeLoadSet(FootEditorsCommandTest& t) {
  DodeDizuLoadCollectionClass* set = t.F("F1")->currentLoadCollection();
  set->GetAdditionalLoad(1)->setForce(75);
  set->CreateAndAddAdditionalLoad()->setForce(5);
  set->CreateAndAddDurationFactor();
}

const KindCase kKinds[] = {
    {"soil list", urest_FootSoilStrataData, ChangeSoilList},
    {"soil", urest_FootSoilData, ChangeSoil},
    {"footing", urest_FootMember, ChangeFooting},
    {"load set", urest_FootLoadCollection, ChangeLoadSet},
};

TEST_F(FootEditorsCommandTest, UndoneEachKindPutsTheModelBackExactlyAndRedoneDoesNothing) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    const QString before = Text();
    std::unique_ptr<DodeDizuEditorsCommand> command = Take(k.kind);
    EXPECT_EQ(command->p_MarkName, QStringLiteral("F1"));
    EXPECT_TRUE(command->hasFootSnapshot());
    k.change(*this);
    const QString changed = Text();
    ASSERT_NE(changed, before);

    command->Execute(job.get());
    EXPECT_EQ(Text(), changed);

    // The load set kind works on the footing current when it runs; the
    // others find theirs again by mark.
    if (k.kind != urest_FootLoadCollection) foot->setCurrentMember(F("F2"));
    command->Reverse(job.get());
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Current(), QStringLiteral("F1"));
    // The links the text does not show: each footing on its soil again,
    // F1's second load set current again.
    EXPECT_EQ(F("F1")->footSoil(), Soil("Sand"));
    EXPECT_EQ(F("F2")->footSoil(), Soil("Stiff clays"));
    EXPECT_EQ(F("F3")->footSoil(), nullptr);
    ASSERT_EQ(F("F1")->numberOfLoadCollections(), 2);
    EXPECT_EQ(F("F1")->currentLoadCollection(), F("F1")->GetLoadCollection(2));
  }
}

// Put back, a soil may differ from what its footings were calculated with.
TEST_F(FootEditorsCommandTest, TheFootingsOnASoilPutBackAreCalculatedAgain) {
  for (int kind : {int(urest_FootSoilStrataData), int(urest_FootSoilData)}) {
    SCOPED_TRACE(kind);
    SetUp();
    std::unique_ptr<DodeDizuEditorsCommand> command = Take(kind);
    Soil("Sand")->setSoilMass(22);
    for (const char* mark : {"F1", "F2"}) F(mark)->setCalculated(true);
    command->Reverse(job.get());
    EXPECT_FALSE(F("F1")->calculated());
    EXPECT_EQ(F("F2")->calculated(), kind == urest_FootSoilData);  // on another soil
  }
}

// The dialog's road: pushed on its own controller, undone on Cancel.
TEST_F(FootEditorsCommandTest, CancelUndoesTheDialogsController) {
  const QString before = Text();
  TController controller;
  auto* command =
      controller.DoCommand(std::make_unique<DodeDizuEditorsCommand>(job.get(), urest_FootMember), 10);
  command->SetUndoValue(job.get());
  ChangeFooting(*this);
  controller.Undo(job.get());
  EXPECT_EQ(Text(), before);
  controller.Redo(job.get());
  EXPECT_EQ(Text(), before);
}

// The footing renamed since: kind 54 puts nothing back and no footing is
// current; the other kinds still put theirs back.
TEST_F(FootEditorsCommandTest, AGoneMarkRestoresOnlyWhatIsNotTheFooting) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    std::unique_ptr<DodeDizuEditorsCommand> command = Take(k.kind);
    k.change(*this);
    F("F1")->setMarkName(QStringLiteral("F7"));
    const QString footing = XmlOf(*F("F7"));
    const QString soilList = XmlOf(*soils);
    command->Reverse(job.get());
    EXPECT_EQ(foot->currentMember(), nullptr);
    if (k.kind == urest_FootMember) {
      EXPECT_EQ(XmlOf(*F("F7")), footing);
    } else {
      EXPECT_NE(XmlOf(*F("F7")) + XmlOf(*soils), footing + soilList);
    }
  }
  // Kind 55 takes the load set of the footing current when it runs.
  SetUp();
  std::unique_ptr<DodeDizuEditorsCommand> command = Take(urest_FootLoadCollection);
  ChangeLoadSet(*this);
  F("F1")->setMarkName(QStringLiteral("F7"));
  foot->setCurrentMember(F("F2"));  // no load set current
  command->Reverse(job.get());
  EXPECT_DOUBLE_EQ(F("F7")->currentLoadCollection()->GetAdditionalLoad(1)->force(), 75);
}

TEST_F(FootEditorsCommandTest, WithoutAFootingModelOrTheObjectNothingIsTakenOrPutBack) {
  // No current footing: no mark, nothing of a footing taken.
  foot->setCurrentMember(nullptr);
  for (int kind : {int(urest_FootMember), int(urest_FootLoadCollection)}) {
    std::unique_ptr<DodeDizuEditorsCommand> command = Take(kind);
    EXPECT_TRUE(command->p_MarkName.isEmpty());
    EXPECT_FALSE(command->hasFootSnapshot());
  }
  // No current soil.
  soils->setCurrentSoil(nullptr);
  EXPECT_FALSE(Take(urest_FootSoilData)->hasFootSnapshot());
  // A kind of another module.
  EXPECT_FALSE(Take(urest_VeskModel)->hasFootSnapshot());

  // A job model without a footing model, and none at all.
  foot->setCurrentMember(F("F1"));
  VeskModelClass empty(nullptr);
  DodeDizuEditorsCommand none(&empty, urest_FootSoilStrataData);
  none.SetUndoValue(&empty);
  EXPECT_FALSE(none.hasFootSnapshot());
  none.Reverse(&empty);
  none.Reverse(nullptr);

  // Taken here, undone where there is no footing model: nothing happens.
  const QString before = Text();
  std::unique_ptr<DodeDizuEditorsCommand> command = Take(urest_FootSoilStrataData);
  ChangeSoilList(*this);
  const QString changed = Text();
  command->Reverse(&empty);
  EXPECT_EQ(Text(), changed);
  EXPECT_EQ(Current(), QStringLiteral("F1"));
  command->Reverse(job.get());
  EXPECT_EQ(Text(), before);
}

}  // namespace foot_editors_command_test
