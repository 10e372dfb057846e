// The connection dialogs' snapshot: Cancel of a dialog over the whole
// member puts it back byte for byte; one over the joint steel data list
// puts the entries back in their old order and leaves the member to be
// calculated.
#include "ColumnEndPlateData.h"
#include "commands/ConnectJobTestSupport.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "ZoziRuvururEditorsCommand.h"

using namespace connection_test;

namespace {

class ConnectEditorsCommandTest : public ConnectJobTest {
 protected:
  void SetUp() override {
    ConnectJobTest::SetUp();
    auto* c2 = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    c2->setMarkName(QStringLiteral("C2"));
    for (auto* m : {c1, c2})
      while (m->numberOfConnectJoints() < 2) m->CreateAndAddConnectJoint();
    for (const char* link : {"B1", "B2", "B3"}) c1->CreateAndAddDataFromComp()->columnSteelData()->setMarkName(QLatin1String(link));
    c1->setCurrentConnectJoint(c1->GetConnectJoint(2));
    connect->setCurrentMember(c1);
  }
  QStringList Links() const {
    QStringList marks;
    for (int i = 1; i <= c1->numberOfDataFromComp(); ++i) marks << c1->GetDataFromComp(i)->columnSteelData()->markName();
    return marks;
  }
};

// Byte for byte as saved: the snapshot also carries derived distances and
// drawing state, which the joints build again when next drawn.
TEST_F(ConnectEditorsCommandTest, CancelOfAMemberDialogRestoresTheMemberByteForByte) {
  const QString before = ToXML(*c1);
  ZoziRuvururEditorsCommand command(job.get(), urest_ConnectMember);
  command.SetUndoValue(job.get());
  // What a dialog changes: a joint's plate, a joint deleted, the links.
  c1->GetConnectJoint(1)->columnEndPlateData()->setPlateShape(pst_Circle);
  c1->RemoveConnectJoint(c1->GetConnectJoint(2));
  c1->RemoveDataFromComp(c1->GetDataFromComp(1));
  connect->setCurrentMember(connect->GetMember(2));
  command.Reverse(job.get());
  EXPECT_EQ(connect->currentMember(), c1);
  EXPECT_EQ(ToXML(*c1), before);
  EXPECT_EQ(c1->currentConnectJoint(), c1->GetConnectJoint(2));
  // Its redo does nothing.
  c1->GetConnectJoint(1)->columnEndPlateData()->setPlateShape(pst_Circle);
  command.Execute(job.get());
  EXPECT_EQ(c1->GetConnectJoint(1)->columnEndPlateData()->plateShape(), pst_Circle);
}

TEST_F(ConnectEditorsCommandTest, CancelOfALinkDialogBringsTheListBackInItsOrder) {
  ZoziRuvururEditorsCommand command(job.get(), urest_ConnectMemberDataFromComp);
  command.SetUndoValue(job.get());
  c1->MoveDataFromComp(c1->GetDataFromComp(3), true);
  c1->RemoveDataFromComp(c1->GetDataFromComp(1));
  c1->CreateAndAddDataFromComp()->columnSteelData()->setMarkName(QStringLiteral("B9"));
  c1->setCalculated(true);
  command.Reverse(job.get());
  EXPECT_EQ(Links(), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(c1->GetDataFromComp(i)->number(), i);
  EXPECT_FALSE(c1->calculated()) << "the member is left to be calculated";
}

TEST_F(ConnectEditorsCommandTest, AMarkGoneOrNoCurrentMemberRestoresNothing) {
  ZoziRuvururEditorsCommand command(job.get(), urest_ConnectMember);
  command.SetUndoValue(job.get());
  c1->setMarkName(QStringLiteral("C7"));
  c1->RemoveConnectJoint(c1->GetConnectJoint(1));
  const QByteArray changed = Snapshot(*c1);
  command.Reverse(job.get());
  EXPECT_EQ(Snapshot(*c1), changed);
  EXPECT_EQ(connect->currentMember(), nullptr);

  connect->setCurrentMember(nullptr);
  ZoziRuvururEditorsCommand none(job.get(), urest_ConnectMemberDataFromComp);
  none.SetUndoValue(job.get());
  EXPECT_FALSE(none.hasConnectSnapshot());
  none.Reverse(job.get());
  EXPECT_EQ(Snapshot(*c1), changed);
}

}  // namespace
