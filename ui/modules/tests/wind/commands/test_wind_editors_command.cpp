// The wind dialogs' snapshot of the current mark: Cancel puts the mark's
// bays back byte for byte; a mark gone since restores nothing.
#include <gtest/gtest.h>

#include <memory>

#include "VeskModel.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollection.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBayRules.h"
#include "ViviDaviEditorsCommand.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"

namespace {

// Checks that the command takes a snapshot of the current mark's bays and later puts them back
// into the mark of that name, making it current again. The fixture builds a job whose wind model
// holds W1, the current mark, and W2. SetUndoValue has to run before the bays are edited, since it
// captures what Undo or Reverse restores. Results are compared as serialised bytes.
class WindEditorsCommand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWindClasses(); }
  void SetUp() override {
    job = std::make_unique<VeskModelClass>(nullptr);
    // The raw pointer is kept before the move because the job then owns the model; it stays valid
    // as long as the job does.
    auto owned = std::make_unique<ViviDaviModelClass>(job.get());
    wind = owned.get();
    job->setModuleModel(jm_Wind, std::move(owned));
    job->setCurrentModel(wind);
    for (const char* name : {"W1", "W2"}) wind->CreateAndAddMember(false)->setMarkName(QString::fromLatin1(name));
    wind->setCurrentMember(Mark("W1"));
  }
  // Gives null when no mark has the name, as for W1 after a rename.
  ViviDaviMemberClass* Mark(const char* name) const {
    return dynamic_cast<ViviDaviMemberClass*>(wind->GetMemberByMarkName(QString::fromLatin1(name)));
  }
  static QByteArray Bays(ViviDaviMemberClass& m) {
    VeskMemoryStream s;
    m.bayCollectionV()->SaveIt(s);
    return s.data();
  }
  std::unique_ptr<VeskModelClass> job;
  ViviDaviModelClass* wind = nullptr;
};

TEST_F(WindEditorsCommand, UndoPutsTheMarksBaysBackByteForByte) {
  ViviDaviMemberClass* w1 = Mark("W1");
  // Gives W1 some bays first, so the snapshot is of a filled collection.
  wind_bays::AddBayGrid(*w1->bayCollectionV(), wind_bays::DefaultBayGrid(10000));
  const QByteArray before = Bays(*w1);
  TController dialog;
  auto* command = dialog.DoCommand(std::make_unique<ViviDaviEditorsCommand>(job.get(), urest_WindMember), 10);
  command->SetUndoValue(job.get());
  ASSERT_TRUE(command->hasWindSnapshot());
  // What the bay window does: more bays, all renamed.
  wind_bays::AddBayGrid(*w1->bayCollectionV(), [] {
    wind_bays::BayGrid g = wind_bays::DefaultBayGrid(10000);
    wind_bays::SetBayGridSegments(g, 8);
    return g;
  }());
  wind_bays::RenameBays(*w1->bayCollectionV(), QStringLiteral("G"), false, 1, QString());
  // Without a real change here the final comparison would pass even if Undo did nothing.
  ASSERT_NE(Bays(*w1), before);
  // With W2 current, Undo must find W1 by its name and also bring the selection back.
  wind->setCurrentMember(Mark("W2"));

  dialog.Undo(job.get());
  // Looked up afresh, so the test does not rely on the old w1 pointer surviving the undo.
  ViviDaviMemberClass* restored = Mark("W1");
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(Bays(*restored), before);
  EXPECT_EQ(wind->currentMember(), restored);
}

TEST_F(WindEditorsCommand, AMarkGoneSinceRestoresNothingAndLeavesNoCurrentMark) {
  ViviDaviEditorsCommand command(job.get(), urest_WindMember);
  command.SetUndoValue(job.get());
  // The mark itself stays in the model and only its name changes, so a lookup of W1 fails.
  Mark("W1")->setMarkName(QStringLiteral("Other"));
  // A change the snapshot must not take back from a mark of another name.
  wind_bays::AddBayGrid(*Mark("Other")->bayCollectionV(), wind_bays::DefaultBayGrid(10000));
  // Recorded with the new grid included; writing the snapshot into this mark would lose that grid.
  const QByteArray other = Bays(*Mark("Other"));
  command.Reverse(job.get());
  EXPECT_EQ(wind->currentMember(), nullptr);
  EXPECT_EQ(Bays(*Mark("Other")), other);
}

}  // namespace
