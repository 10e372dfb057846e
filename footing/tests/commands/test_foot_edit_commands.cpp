// The footing edit commands run on a job model without any window: each
// finds its footing again by mark, sets what it recorded through the
// property's setter and makes that footing the current one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DodeDizuEditBooleanCommand.h"
#include "DodeDizuEditDoubleCommand.h"
#include "DodeDizuEditIntegerCommand.h"
#include "DodeDizuEditStringCommand.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskModel.h"
#include "VeskUndoRedo.h"

namespace {

using Foot = DodeDizuModelClass;
using Mark = DodeDizuMemberClass;

// A job whose footing model has the default soils ("Sand" first, then
// "Stiff clays") and two footings, F1 current.
class FootEditCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterFootingClasses(); }
  void SetUp() override {
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<DodeDizuModelClass>(job.get());
    foot = owned.get();
    foot->soilStrataData()->CreateDefaultData();
    job->setModuleModel(jm_Foot, std::move(owned));
    job->setCurrentModel(foot);
    Add(QStringLiteral("F1"));
    Add(QStringLiteral("F2"));
    foot->setCurrentMember(F(QStringLiteral("F1")));
  }
  void Add(const QString& mark) { foot->CreateAndAddMember(false)->setMarkName(mark); }
  Mark* F(const QString& mark) const { return dynamic_cast<Mark*>(foot->GetMemberByMarkName(mark)); }
  QString Current() const { return foot->currentMember() ? foot->currentMember()->markName() : QString(); }
  // Every footing object built anew from a snapshot of the list, as an undo
  // of adding or deleting marks does.
  void ReplaceFootings() {
    VeskMemoryStream stream;
    foot->SaveItUndoRedoMembers(stream);
    foot->RestoreItUndoRedoMembers(stream);
  }

  std::unique_ptr<VeskModelClass> job;
  DodeDizuModelClass* foot = nullptr;
};

using Make = std::function<std::unique_ptr<TCommand>(IVeskJobModel*, Foot&, Mark&)>;

// A command made as its creators make it: created while the footing is
// current, the value read before the edit as undo value, the edit through
// the setter, the value read back as redo value.
template <class C, class T>
Make Edit(VeskUndoRedoEditTypeSet kind, std::function<T(Foot&, Mark&)> get, std::function<void(Foot&, Mark&)> set) {
  return [=](IVeskJobModel* job, Foot& foot, Mark& m) {
    auto command = std::make_unique<C>(job, kind);
    command->SetUndoValue(get(foot, m));
    set(foot, m);
    command->SetRedoValue(get(foot, m));
    return command;
  };
}

struct EditRow {
  const char* kind;
  Make make;
  std::function<QString(Foot&, Mark&)> read;
  const char* undone;
  const char* redone;
};

QByteArray Bytes(VeskObjectClass& object) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  return stream.data().left(stream.size());
}

QString Num(double v) { return QString::number(v); }
QString Flag(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// A real entry of the footing: its getter, its setter and the new value.
EditRow Real(const char* name, VeskUndoRedoEditTypeSet kind, double (Mark::*get)() const, void (Mark::*set)(double),
             double value, const char* undone) {
  return {name,
          Edit<DodeDizuEditDoubleCommand, double>(
              kind, [get](Foot&, Mark& m) { return (m.*get)(); }, [set, value](Foot&, Mark& m) { (m.*set)(value); }),
          [get](Foot&, Mark& m) { return Num((m.*get)()); }, undone, nullptr};
}

EditRow Check(const char* name, VeskUndoRedoEditTypeSet kind, bool (Mark::*get)() const, void (Mark::*set)(bool)) {
  return {name,
          Edit<DodeDizuEditBooleanCommand, bool>(
              kind, [get](Foot&, Mark& m) { return (m.*get)(); },
              [get, set](Foot&, Mark& m) { (m.*set)(!(m.*get)()); }),
          [get](Foot&, Mark& m) { return Flag((m.*get)()); }, nullptr, nullptr};
}

// Each kind of the table: the value it undoes to and redoes to, on a
// footing whose objects were rebuilt between the edit and its undo.
TEST_F(FootEditCommands, EachKindSetsItsPropertyOnTheFootingFoundByMarkAndMakesItCurrent) {
  using I = DodeDizuEditIntegerCommand;
  using S = DodeDizuEditStringCommand;
  std::vector<EditRow> rows = {
      {"design method",
       Edit<I, qint32>(
           uret_FootMarkDesignMethod, [](Foot& f, Mark&) { return qint32(f.markDesignMethod()); },
           [](Foot& f, Mark&) { f.setMarkDesignMethod(dmt_LimitState); }),
       [](Foot& f, Mark&) { return Num(f.markDesignMethod()); }, "0", "1"},
      {"footing type",
       Edit<I, qint32>(
           uret_FootFootingType, [](Foot&, Mark& m) { return qint32(m.footingType()); },
           [](Foot&, Mark& m) { m.setFootingType(est_Rectangle); }),
       [](Foot&, Mark& m) { return Num(m.footingType()); }, "0", "2"},
      {"number of",
       Edit<I, qint32>(
           uret_FootNumberOfMembers, [](Foot&, Mark& m) { return m.numberOf(); },
           [](Foot&, Mark& m) { m.setNumberOf(70000); }),
       [](Foot&, Mark& m) { return Num(m.numberOf()); }, "1", "70000"},
      // The defaults: founding 400 below the footing's 200 deep base.
      Real("founding depth", uret_FootFoundingDepth, &Mark::foundingDepth, &Mark::setFoundingDepth, 900, "400"),
      Real("footing depth", uret_FootFootingDepth, &Mark::footingDepth, &Mark::setFootingDepth, 300, "200"),
      // The stored up-stand (the getter shows 0 while the base is buried).
      {"up-stand",
       Edit<DodeDizuEditDoubleCommand, double>(
           uret_FootUpStand, [](Foot&, Mark& m) { return m.footData.UpStand; },
           [](Foot&, Mark& m) { m.setUpStand(150); }),
       [](Foot&, Mark& m) { return Num(m.footData.UpStand); }, "0", "150"},
      Real("min bredth", uret_FootMinBredth, &Mark::minBredth, &Mark::setMinBredth, 450, "200"),
      Real("min width", uret_FootMinWidth, &Mark::minWidth, &Mark::setMinWidth, 350, "100"),
      Real("disturbed soil", uret_FootDisturbedSoilDepth, &Mark::disturbedSoilDepth, &Mark::setDisturbedSoilDepth, 250,
           "0"),
      Real("overburden", uret_FootOverBurdenHeight, &Mark::overBurdenHeight, &Mark::setOverBurdenHeight, 600, "0"),
      Real("concrete mass", uret_FootMassOfConcrete, &Mark::massOfConcrete, &Mark::setMassOfConcrete, 25, "24"),
      Real("added uplift", uret_FootAddUpliftLoad, &Mark::addUpliftLoad, &Mark::setAddUpliftLoad, 12.5, "0"),
      Check("lock depth", uret_FootLockDepth, &Mark::lockDepth, &Mark::setLockDepth),
      Check("modify depth", uret_FootModifyDepth, &Mark::modifyDepth, &Mark::setModifyDepth),
      Check("uplift", uret_FootCheckForUpLift, &Mark::checkForUpLift, &Mark::setCheckForUpLift),
      Check("as lateral", uret_FootCheckAsLateral, &Mark::checkAsLateral, &Mark::setCheckAsLateral),
      Check("weight of footing", uret_FootIncludeWtFooting, &Mark::includeWtFooting, &Mark::setIncludeWtFooting),
      Check("skin friction", uret_FootCheckSkinFriction, &Mark::checkSkinFriction, &Mark::setCheckSkinFriction),
      Check("auto select", uret_FootAutoSelect, &Mark::autoSelect, &Mark::setAutoSelect),
      {"soil",
       Edit<S, QString>(
           uret_FootFootSoil, [](Foot&, Mark& m) { return m.footSoilName(); },
           [](Foot& f, Mark& m) { m.setFootSoil(f.soilStrataData()->GetFootSoilByName(QStringLiteral("Stiff clays"))); }),
       [](Foot&, Mark& m) { return m.footSoilName(); }, "Sand", "Stiff clays"},
  };
  ASSERT_EQ(rows.size(), std::size_t(uret_FootFootSoil - uret_FootMarkDesignMethod + 1));
  for (EditRow& row : rows) {
    SCOPED_TRACE(row.kind);
    SetUp();
    const QString before = row.read(*foot, *F(QStringLiteral("F1")));
    std::unique_ptr<TCommand> command = row.make(job.get(), *foot, *F(QStringLiteral("F1")));
    const QString after = row.read(*foot, *F(QStringLiteral("F1")));
    ASSERT_NE(before, after);
    if (row.undone) EXPECT_EQ(before, QLatin1String(row.undone));
    if (row.redone) EXPECT_EQ(after, QLatin1String(row.redone));
    const QString f2Before = row.read(*foot, *F(QStringLiteral("F2")));

    ReplaceFootings();
    foot->setCurrentMember(F(QStringLiteral("F2")));
    command->Reverse(job.get());
    EXPECT_EQ(row.read(*foot, *F(QStringLiteral("F1"))), before);
    EXPECT_EQ(Current(), QStringLiteral("F1"));

    ReplaceFootings();
    foot->setCurrentMember(F(QStringLiteral("F2")));
    command->Execute(job.get());
    EXPECT_EQ(row.read(*foot, *F(QStringLiteral("F1"))), after);
    EXPECT_EQ(Current(), QStringLiteral("F1"));
    if (row.kind != QLatin1String("design method")) EXPECT_EQ(row.read(*foot, *F(QStringLiteral("F2"))), f2Before);
  }
}

// The low byte of the stored value is the choice; the count takes all 32 bits.
TEST_F(FootEditCommands, TheChoicesTakeTheLowByteOfTheValue) {
  DodeDizuEditIntegerCommand type(job.get(), uret_FootFootingType);
  type.SetRedoValue(0x0104);
  type.Execute(job.get());
  EXPECT_EQ(F("F1")->footingType(), est_Strip);
  DodeDizuEditIntegerCommand method(job.get(), uret_FootMarkDesignMethod);
  method.SetRedoValue(0x7F01);
  method.Execute(job.get());
  EXPECT_EQ(foot->markDesignMethod(), dmt_LimitState);
  DodeDizuEditIntegerCommand count(job.get(), uret_FootNumberOfMembers);
  count.SetRedoValue(0x0104);
  count.Execute(job.get());
  EXPECT_EQ(F("F1")->numberOf(), 0x0104);
}

TEST_F(FootEditCommands, AGoneMarkOrNoFootingModelChangesNothing) {
  DodeDizuEditDoubleCommand depth(job.get(), uret_FootFoundingDepth);
  depth.SetUndoValue(400);
  depth.SetRedoValue(900);
  DodeDizuEditIntegerCommand method(job.get(), uret_FootMarkDesignMethod);
  method.SetUndoValue(dmt_PermissibleStress);
  method.SetRedoValue(dmt_LimitState);

  // The mark is compared ignoring case.
  F("F1")->setMarkName(QStringLiteral("f1"));
  foot->setCurrentMember(F("F2"));
  depth.Execute(job.get());
  EXPECT_DOUBLE_EQ(F("F1")->foundingDepth(), 900);
  EXPECT_EQ(Current(), QStringLiteral("f1"));

  // Renamed away: neither the footing nor the model's method changes.
  F("f1")->setMarkName(QStringLiteral("F9"));
  foot->setCurrentMember(F("F2"));
  depth.Reverse(job.get());
  method.Execute(job.get());
  EXPECT_DOUBLE_EQ(F("F9")->foundingDepth(), 900);
  EXPECT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_EQ(Current(), QStringLiteral("F2"));

  // A job model without a footing model, and none at all.
  VeskModelClass empty(nullptr);
  depth.Reverse(&empty);
  depth.Reverse(nullptr);
  method.Execute(&empty);
  EXPECT_DOUBLE_EQ(F("F9")->foundingDepth(), 900);
  EXPECT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
}

TEST_F(FootEditCommands, AKindNotInTheTableSetsNothingButTheFootingBecomesCurrent) {
  const QByteArray before = Bytes(*F("F1"));
  DodeDizuEditDoubleCommand pitch(job.get(), uret_Pitch);
  pitch.SetRedoValue(22.5);
  DodeDizuEditBooleanCommand soilAsFlag(job.get(), uret_FootFootSoil);
  soilAsFlag.SetRedoValue(true);
  DodeDizuEditStringCommand depthAsText(job.get(), uret_FootFoundingDepth);
  depthAsText.SetRedoValue(QStringLiteral("900"));
  DodeDizuEditIntegerCommand lockAsNumber(job.get(), uret_FootLockDepth);
  lockAsNumber.SetRedoValue(0);
  for (TCommand* c : std::initializer_list<TCommand*>{&pitch, &soilAsFlag, &depthAsText, &lockAsNumber}) {
    foot->setCurrentMember(F("F2"));
    c->Execute(job.get());
    EXPECT_EQ(Current(), QStringLiteral("F1"));
  }
  EXPECT_EQ(Bytes(*F("F1")), before);
}

// Undo of the design method, a model property, while F1 exists: every
// footing's result came from the other method and is calculated again.
TEST_F(FootEditCommands, UndoOfTheDesignMethodSetsEveryFootingToCalculate) {
  DodeDizuEditIntegerCommand method(job.get(), uret_FootMarkDesignMethod);
  method.SetUndoValue(foot->markDesignMethod());
  foot->setMarkDesignMethod(dmt_LimitState);
  method.SetRedoValue(foot->markDesignMethod());
  for (const char* mark : {"F1", "F2"}) F(mark)->setCalculated(true);
  foot->setCurrentMember(F("F2"));
  method.Reverse(job.get());
  EXPECT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_EQ(Current(), QStringLiteral("F1"));
  EXPECT_FALSE(F("F1")->calculated());
  EXPECT_FALSE(F("F2")->calculated());
  // The same method again is no change: the results stand.
  for (const char* mark : {"F1", "F2"}) F(mark)->setCalculated(true);
  method.Reverse(job.get());
  EXPECT_TRUE(F("F1")->calculated());
  EXPECT_TRUE(F("F2")->calculated());
}

// The soil goes back by name: a footing put on another soil by an undo is
// stored and calculated again; the soil renamed since leaves it on none.
TEST_F(FootEditCommands, UndoOfTheSoilRelinksByNameAndMarksTheFootingChanged) {
  DodeDizuSoilStrataDataClass* soils = foot->soilStrataData();
  Mark* f1 = F("F1");
  DodeDizuEditStringCommand soil(job.get(), uret_FootFootSoil);
  soil.SetUndoValue(f1->footSoilName());
  f1->setFootSoil(soils->GetFootSoilByName(QStringLiteral("Stiff clays")));
  soil.SetRedoValue(f1->footSoilName());
  f1->setCalculated(true);
  f1->ReSetModified();

  soil.Reverse(job.get());
  EXPECT_EQ(f1->footSoil(), soils->GetFootSoilByName(QStringLiteral("Sand")));
  EXPECT_EQ(f1->footData.SoilIndex, 1);
  EXPECT_TRUE(f1->modified());
  EXPECT_FALSE(f1->calculated());

  soils->GetFootSoilByName(QStringLiteral("Stiff clays"))->setName(QStringLiteral("Hard clays"));
  soil.Execute(job.get());
  EXPECT_EQ(f1->footSoil(), nullptr);
  EXPECT_EQ(f1->footSoilName(), QString());
}

// Hand check against the setters: founding 400, base 200 deep. A founding
// depth of 150 (shallower than the 200 base: the base thins to 150 with
// it) is undone to founding 400 over the 200 base as before, and redone to
// 150 and 150; a footing depth of 500 (deeper than the founding) takes the
// founding down to 500, and its Undo gives 400 and 200 again.
TEST_F(FootEditCommands, UndoAndRedoOfOneDepthGiveBackBothDepths) {
  const struct {
    VeskUndoRedoEditTypeSet kind;
    double value;
    double founding, footing;  // after the edit and its Redo
  } cases[] = {{uret_FootFoundingDepth, 150, 150, 150}, {uret_FootFootingDepth, 500, 500, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Mark* f1 = F("F1");
    ASSERT_DOUBLE_EQ(f1->foundingDepth(), 400);
    ASSERT_DOUBLE_EQ(f1->footingDepth(), 200);
    const bool founding = c.kind == uret_FootFoundingDepth;
    DodeDizuEditDoubleCommand depth(job.get(), c.kind);
    depth.SetUndoValue(founding ? f1->foundingDepth() : f1->footingDepth());
    depth.SetUndoDepths(f1->foundingDepth(), f1->footingDepth());
    if (founding)
      f1->setFoundingDepth(c.value);
    else
      f1->setFootingDepth(c.value);
    depth.SetRedoValue(c.value);
    depth.SetRedoDepths(f1->foundingDepth(), f1->footingDepth());
    ASSERT_DOUBLE_EQ(f1->foundingDepth(), c.founding);
    ASSERT_DOUBLE_EQ(f1->footingDepth(), c.footing);
    depth.Reverse(job.get());
    EXPECT_DOUBLE_EQ(f1->foundingDepth(), 400);
    EXPECT_DOUBLE_EQ(f1->footingDepth(), 200);
    depth.Execute(job.get());
    EXPECT_DOUBLE_EQ(f1->foundingDepth(), c.founding);
    EXPECT_DOUBLE_EQ(f1->footingDepth(), c.footing);
    depth.Reverse(job.get());
  }
}

// On the controller, as the input editor pushes them.
TEST_F(FootEditCommands, TheControllerUndoesAndRedoesThroughTheCommands) {
  TController controller;
  Mark* f1 = F("F1");
  auto* depth = controller.DoCommand(std::make_unique<DodeDizuEditDoubleCommand>(job.get(), uret_FootFoundingDepth), 10);
  depth->SetUndoValue(f1->foundingDepth());
  f1->setFoundingDepth(800);
  depth->SetRedoValue(f1->foundingDepth());
  auto* lock = controller.DoCommand(std::make_unique<DodeDizuEditBooleanCommand>(job.get(), uret_FootLockDepth), 10);
  lock->SetUndoValue(f1->lockDepth());
  f1->setLockDepth(false);
  lock->SetRedoValue(f1->lockDepth());
  controller.Undo(job.get());
  controller.Undo(job.get());
  EXPECT_DOUBLE_EQ(F("F1")->foundingDepth(), 400);
  EXPECT_TRUE(F("F1")->lockDepth());
  controller.Redo(job.get());
  EXPECT_DOUBLE_EQ(F("F1")->foundingDepth(), 800);
  EXPECT_TRUE(F("F1")->lockDepth());
}

}  // namespace
