// The load edit commands on a job model without any window: each finds its
// mark again by name, sets what it recorded and makes that mark current.
#include <gtest/gtest.h>

#include <memory>

#include "VeskLoadEditDoubleCommand.h"
#include "VeskLoadEditObjectCommand.h"
#include "VeskLoadEditStringCommand.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskModel.h"

namespace {

// A job whose load model has the roof marks R1 and R2, R1 current; R1
// carries tiles and battens, the battens modified by the pitch.
class LoadEditCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterLoadClasses(); }
  void SetUp() override {
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<VeskLoadModelClass>(job.get());
    load = owned.get();
    job->setModuleModel(jm_Load, std::move(owned));
    job->setCurrentModel(load);
    for (const char* mark : {"R1", "R2"}) {
      VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
      m->setMarkName(QString::fromLatin1(mark));
      m->setLocationType(lt_Roof);
    }
    AddDead(M("R1"), "Tiles", 0.55, false);
    AddDead(M("R1"), "Battens", 0.05, true);
    load->setCurrentMember(M("R1"));
  }
  static void AddDead(VeskLoadMemberClass* m, const char* text, double magnitude, bool byPitch) {
    DeadLoadClass* d = m->CreateAndAddDeadLoad();
    d->setDescription(QString::fromLatin1(text));
    d->setMagnitude(magnitude);
    d->setModifyByPitch(byPitch);
  }
  VeskLoadMemberClass* M(const char* mark) const {
    return dynamic_cast<VeskLoadMemberClass*>(load->GetMemberByMarkName(QString::fromLatin1(mark)));
  }
  QString Current() const { return load->currentMember() ? load->currentMember()->markName() : QString(); }
  // The dead loads as the grid lists them: description, magnitude, flag.
  static QString DeadList(VeskLoadMemberClass* m) {
    QStringList rows;
    for (int i = 1; i <= m->numberOfDeadLoads(); ++i) {
      const DeadLoadClass* d = m->GetDeadLoad(i);
      rows << QStringLiteral("%1 %2 %3").arg(d->description()).arg(d->magnitude()).arg(d->modifyByPitch() ? "P" : "-");
    }
    return rows.join(QStringLiteral("; "));
  }
  // A list change made as the dead-load grid makes it.
  template <class Change>
  std::unique_ptr<VeskLoadEditObjectCommand> ListEdit(VeskUndoRedoEditTypeSet kind, Change change) {
    auto command = std::make_unique<VeskLoadEditObjectCommand>(job.get(), kind);
    command->SetUndoValue(job.get());
    change(*dynamic_cast<VeskLoadMemberClass*>(load->currentMember()));
    command->SetRedoValue(job.get());
    return command;
  }

  std::unique_ptr<VeskModelClass> job;
  VeskLoadModelClass* load = nullptr;
};

// Undo of an added dead load gives back the list as it was, in its order,
// with descriptions, magnitudes and pitch flags, and makes R1 current
// although R2 was current at the undo; redo adds it again.
TEST_F(LoadEditCommands, DeadLoadSnapshotRestoresTheListInOrderAndMakesItsMarkCurrent) {
  auto command = ListEdit(uret_LoadMemberDeadLoads, [](VeskLoadMemberClass& m) { AddDead(&m, "Ceiling", 0.2, false); });
  EXPECT_EQ(DeadList(M("R1")), QStringLiteral("Tiles 0.55 -; Battens 0.05 P; Ceiling 0.2 -"));
  load->setCurrentMember(M("R2"));
  command->Reverse(job.get());
  EXPECT_EQ(DeadList(M("R1")), QStringLiteral("Tiles 0.55 -; Battens 0.05 P"));
  EXPECT_EQ(Current(), QStringLiteral("R1"));
  command->Execute(job.get());
  EXPECT_EQ(DeadList(M("R1")), QStringLiteral("Tiles 0.55 -; Battens 0.05 P; Ceiling 0.2 -"));
  EXPECT_EQ(M("R2")->numberOfDeadLoads(), 0);
}

// The live-load list likewise; the dead loads stay as they are.
TEST_F(LoadEditCommands, LiveLoadSnapshotRestoresOnlyTheLiveLoads) {
  auto command = ListEdit(uret_LoadMemberLiveLoads, [](VeskLoadMemberClass& m) {
    LiveLoadClass* l = m.CreateAndAddLiveLoad();
    l->setMagnitude(QStringLiteral("0.25"));
    m.GetDeadLoad(1)->setMagnitude(0.6);
  });
  command->Reverse(job.get());
  EXPECT_EQ(M("R1")->numberOfLiveLoads(), 0);
  EXPECT_DOUBLE_EQ(M("R1")->GetDeadLoad(1)->magnitude(), 0.6);
  command->Execute(job.get());
  ASSERT_EQ(M("R1")->numberOfLiveLoads(), 1);
  EXPECT_EQ(M("R1")->GetLiveLoad(1)->magnitude(), QStringLiteral("0.25"));
}

// A list command whose mark was deleted since leaves no current mark and
// no other mark changed.
TEST_F(LoadEditCommands, ListCommandOfAMarkThatIsGoneLeavesNoCurrentMark) {
  auto command = ListEdit(uret_LoadMemberDeadLoads, [](VeskLoadMemberClass& m) { AddDead(&m, "Ceiling", 0.2, false); });
  load->RemoveMember(M("R1"), false);
  load->setCurrentMember(M("R2"));
  command->Reverse(job.get());
  EXPECT_EQ(load->currentMember(), nullptr);
  EXPECT_EQ(M("R2")->numberOfDeadLoads(), 0);
}

// The pitch and the added live load: undo and redo on the mark found by
// name, which becomes current; a gone mark changes nothing, not even the
// current mark; the kinds 139 and 140 only make their mark current.
TEST_F(LoadEditCommands, ValueCommandsSetTheirPropertyOrOnlyMakeTheMarkCurrent) {
  auto pitch = std::make_unique<VeskLoadEditDoubleCommand>(job.get(), uret_LoadPich);
  pitch->SetUndoValue(M("R1")->pitch());
  M("R1")->setPitch(22.5);
  pitch->SetRedoValue(M("R1")->pitch());
  auto live = std::make_unique<VeskLoadEditStringCommand>(job.get(), uret_LoadLiveLoadAdd);
  live->SetUndoValue(M("R1")->liveLoadAdd());
  M("R1")->setLiveLoadAdd(QStringLiteral("0.25"));
  live->SetRedoValue(M("R1")->liveLoadAdd());

  load->setCurrentMember(M("R2"));
  pitch->Reverse(job.get());
  EXPECT_DOUBLE_EQ(M("R1")->pitch(), 0);
  EXPECT_EQ(Current(), QStringLiteral("R1"));
  pitch->Execute(job.get());
  EXPECT_DOUBLE_EQ(M("R1")->pitch(), 22.5);
  load->setCurrentMember(M("R2"));
  live->Reverse(job.get());
  EXPECT_EQ(M("R1")->liveLoadAdd(), QString());
  EXPECT_EQ(Current(), QStringLiteral("R1"));
  live->Execute(job.get());
  EXPECT_EQ(M("R1")->liveLoadAdd(), QStringLiteral("0.25"));

  for (VeskUndoRedoEditTypeSet kind : {uret_LoadArea, uret_LoadPointLiveLoad}) {
    load->setCurrentMember(M("R1"));
    VeskLoadEditDoubleCommand other(job.get(), kind);
    other.SetUndoValue(45);
    load->setCurrentMember(M("R2"));
    other.Reverse(job.get());
    EXPECT_EQ(Current(), QStringLiteral("R1")) << kind;
    EXPECT_DOUBLE_EQ(M("R1")->pitch(), 22.5) << kind;
  }

  load->RemoveMember(M("R1"), false);
  load->setCurrentMember(M("R2"));
  pitch->Reverse(job.get());
  live->Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("R2"));
}

}  // namespace
