// The slab edit commands run on a job model without any window: each finds
// its slab again by mark, sets what it recorded through the property's
// setter and makes that slab the current one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SlabTestSupport.h"
#include "VeskModel.h"
#include "VeskUndoRedo.h"
#include "ZudoVevezoEditDoubleCommand.h"
#include "ZudoVevezoEditIntegerCommand.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {

using Slab = ZudoVevezoMemberClass;

// A job whose slab model holds S1 and S2, S1 current.
class SlabEditCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterSlabTestClasses(); }
  void SetUp() override {
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<ZudoVevezoModelClass>(job.get());
    slabs = owned.get();
    job->setModuleModel(jm_Didudi, std::move(owned));
    job->setCurrentModel(slabs);
    slabs->CreateAndAddSlabMember()->setMarkName(QStringLiteral("S1"));
    slabs->CreateAndAddSlabMember()->setMarkName(QStringLiteral("S2"));
    slabs->setCurrentMember(S("S1"));
  }
  Slab* S(const char* mark) const {
    return dynamic_cast<Slab*>(slabs->GetMemberByMarkName(QString::fromLatin1(mark)));
  }
  QString Current() const { return slabs->currentMember() ? slabs->currentMember()->markName() : QString(); }
  // Every slab object built anew from a snapshot of the list, as an undo of
  // adding or deleting marks does.
  void ReplaceSlabs() {
    VeskMemoryStream stream;
    slabs->SaveItUndoRedoMembers(stream);
    slabs->RestoreItUndoRedoMembers(stream);
  }
  // Every entry of a slab, to see that a command sets exactly one.
  static QString Entries(const Slab& m);

  std::unique_ptr<VeskModelClass> job;
  ZudoVevezoModelClass* slabs = nullptr;
};

struct KindRow {
  VeskUndoRedoEditTypeSet kind;
  bool real;
  double value;  // the entry, away from the default
  std::function<double(const Slab&)> read;
};

// The real and whole-number entries of one slab and the value each command
// of its kind sets; the two choices read as their index.
std::vector<KindRow> Kinds() {
  auto i = [](VeskUndoRedoEditTypeSet k, double v, std::int32_t (Slab::*get)() const) {
    return KindRow{k, false, v, [get](const Slab& m) { return double((m.*get)()); }};
  };
  auto r = [](VeskUndoRedoEditTypeSet k, double v, double (Slab::*get)() const) {
    return KindRow{k, true, v, [get](const Slab& m) { return (m.*get)(); }};
  };
  return {
      i(uret_DidudiDensity, 1800, &Slab::density),
      i(uret_DidudiFc, 32, &Slab::fc),
      i(uret_DidudiFsy, 500, &Slab::fsy),
      i(uret_DidudiDLTotal, 300, &Slab::DLTotal),
      i(uret_DidudiDLIncremental, 600, &Slab::DLIncremental),
      r(uret_DidudiLambdaS, 1.25, &Slab::lambdaS),
      r(uret_DidudiLambdaL, 0.55, &Slab::lambdaL),
      r(uret_DidudiKcs, 1.5, &Slab::Kcs),
      r(uret_DidudiDeadLoad, 2.5, &Slab::deadLoad),
      r(uret_DidudiLiveLoad, 3.0, &Slab::liveLoad),
      {uret_DidudiExposureType, false, 3, [](const Slab& m) { return double(m.exposureType()); }},
      {uret_DidudiCrackingType, false, 2, [](const Slab& m) { return double(m.crackingType()); }},
      i(uret_DidudiThickness, 150, &Slab::thickness),
      i(uret_DidudiSpanLength, 4200, &Slab::spanLength),
      i(uret_DidudiNumberOf, 3, &Slab::numberOf),
      r(uret_DidudiTbm, 1.0, &Slab::Tbm),
      i(uret_DidudiEndBearing, 80, &Slab::endBearing),
      i(uret_DidudiInternalBearing, 120, &Slab::internalBearing),
      i(uret_DidudiReoDiameter, 20, &Slab::reoDiameter),
      i(uret_DidudiReoCenters, 250, &Slab::reoCenters),
      i(uret_DidudiReoCover, 40, &Slab::reoCover),
  };
}

QString SlabEditCommands::Entries(const Slab& m) {
  QStringList values;
  for (const KindRow& row : Kinds()) values << QString::number(row.read(m), 'g', 17);
  return values.join(u' ');
}

std::unique_ptr<TCommand> Make(IVeskJobModel* job, const KindRow& row, double undo, double redo) {
  if (row.real) {
    auto c = std::make_unique<ZudoVevezoEditDoubleCommand>(job, row.kind);
    c->SetUndoValue(undo);
    c->SetRedoValue(redo);
    return c;
  }
  auto c = std::make_unique<ZudoVevezoEditIntegerCommand>(job, row.kind);
  c->SetUndoValue(qint32(undo));
  c->SetRedoValue(qint32(redo));
  return c;
}

// Each kind sets exactly its own property, on the slab found again after
// the slab objects were rebuilt, and makes that slab current while the
// other was shown.
TEST_F(SlabEditCommands, EachKindSetsExactlyItsPropertyOnTheSlabFoundByMark) {
  const auto rows = Kinds();
  ASSERT_EQ(rows.size(), std::size_t(uret_DidudiReoCover - uret_DidudiDensity + 1));
  for (const KindRow& row : rows) {
    SCOPED_TRACE(int(row.kind));
    SetUp();
    const double before = row.read(*S("S1"));
    ASSERT_NE(before, row.value);
    auto command = Make(job.get(), row, before, row.value);
    const QString s2 = Entries(*S("S2"));

    ReplaceSlabs();
    slabs->setCurrentMember(S("S2"));
    command->Execute(job.get());
    EXPECT_DOUBLE_EQ(row.read(*S("S1")), row.value);
    EXPECT_EQ(Current(), QStringLiteral("S1"));
    EXPECT_EQ(Entries(*S("S2")), s2);
    // Nothing but this property moved: set it back and the slab is S2's twin.
    Make(job.get(), row, row.value, before)->Execute(job.get());
    EXPECT_EQ(Entries(*S("S1")), s2);

    command->Execute(job.get());
    ReplaceSlabs();
    slabs->setCurrentMember(S("S2"));
    command->Reverse(job.get());
    EXPECT_DOUBLE_EQ(row.read(*S("S1")), before);
    EXPECT_EQ(Current(), QStringLiteral("S1"));
  }
}

// An exposure entered as "A1" over "B2": Undo gives back B2 and shows S1.
TEST_F(SlabEditCommands, UndoOfAnExposureRestoresItAndMakesTheSlabCurrent) {
  S("S1")->setExposureType(ect_B2);
  ZudoVevezoEditIntegerCommand command(job.get(), uret_DidudiExposureType);
  command.SetUndoValue(qint32(S("S1")->exposureType()));
  S("S1")->setExposureType(ect_A1);
  command.SetRedoValue(qint32(S("S1")->exposureType()));
  slabs->setCurrentMember(S("S2"));
  command.Reverse(job.get());
  EXPECT_EQ(S("S1")->exposureType(), ect_B2);
  EXPECT_EQ(Current(), QStringLiteral("S1"));
  // The choice is the value's low byte.
  command.SetRedoValue(0x0702);
  command.Execute(job.get());
  EXPECT_EQ(S("S1")->exposureType(), ect_B1);
}

// A command whose slab was renamed or deleted, one of another module's kind,
// one on a job without a slab model: nothing changes, the current mark stays.
TEST_F(SlabEditCommands, AGoneMarkAnotherKindOrNoSlabModelChangesNothing) {
  ZudoVevezoEditIntegerCommand gone(job.get(), uret_DidudiDensity);
  gone.SetUndoValue(2400);
  gone.SetRedoValue(1800);
  ZudoVevezoEditDoubleCommand foreign(job.get(), uret_FootUpStand);
  foreign.SetUndoValue(0);
  foreign.SetRedoValue(7);
  ZudoVevezoEditIntegerCommand realKind(job.get(), uret_DidudiTbm);
  realKind.SetRedoValue(1);
  S("S1")->setMarkName(QStringLiteral("S9"));
  slabs->setCurrentMember(S("S2"));
  const QString s9 = Entries(*S("S9")), s2 = Entries(*S("S2"));
  gone.Execute(job.get());
  gone.Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("S2"));
  S("S9")->setMarkName(QStringLiteral("s1"));  // found again, ignoring case
  foreign.Execute(job.get());
  realKind.Execute(job.get());
  EXPECT_EQ(Entries(*S("s1")), s9);
  EXPECT_EQ(Entries(*S("S2")), s2);

  VeskModelClass empty(nullptr);
  gone.Execute(&empty);
  gone.Reverse(&empty);
  gone.Execute(nullptr);
  EXPECT_EQ(Entries(*S("S2")), s2);
}

}  // namespace
