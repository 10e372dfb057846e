// The order members are calculated in, against a recording engine.
#include <QObject>

#include "CompMemberDependencyOrder.h"
#include "CompModelTestSupport.h"
#include "VeskInputCheck.h"

using namespace comp_model_test;

namespace {

// Records which member the engine calculated and whether it was validated.
struct OrderRecorder {
  member_core_test::RecordingEngine engine;
  QStringList calculated, validated;
  void Watch(VeskCompMemberClass* m) {
    m->validateInput = [this](VeskCompMemberClass& v) {
      validated << v.markName();
      return true;
    };
  }
  // Each design passes, as the engine's summary passes a member with
  // nothing failed: a mark reading it takes it as designed.
  OrderRecorder() {
    engine.onCalculate = [this](VeskCompMemberClass& m) {
      calculated << m.markName();
      m.setCalculationStatus(cst_CalculationPass);
    };
  }
};

}  // namespace

TEST_F(CompModelTest, AChainIsCalculatedFromItsSourceWithOnlyTheOthersValidated) {
  OrderRecorder rec;
  member_core_test::EngineScope scope(&rec.engine);
  VeskCompMemberClass* c = Add(QStringLiteral("C"));
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  VeskCompMemberClass* a = Add(QStringLiteral("A"));
  Takes(c, QStringLiteral("R>1B"));
  Takes(b, QStringLiteral("2*A>a"));
  for (auto* m : {a, b, c}) {
    m->restraintData()->setIsDefined(true);
    rec.Watch(m);
  }
  std::vector<VeskCompMemberClass*> list;
  ASSERT_TRUE(model->UpdateDependiciesList(nullptr, nullptr, c, list));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(list[1], b);
  EXPECT_EQ(list[2], c);

  model->CalculateMember(nullptr, c, true, false, nullptr, nullptr);
  EXPECT_EQ(rec.calculated, (QStringList{"A", "B", "C"}));
  EXPECT_EQ(rec.validated, (QStringList{"A", "B"}));
  // A member alone is calculated alone.
  rec.calculated.clear();
  a->SetToCalculate();
  model->CalculateMember(nullptr, a, true, false, nullptr, nullptr);
  EXPECT_EQ(rec.calculated, QStringList{"A"});
}

TEST_F(CompModelTest, ACircularLoadingCalculatesNothingAndNamesThePath) {
  OrderRecorder rec;
  member_core_test::EngineScope scope(&rec.engine);
  VeskCompMemberClass* a = Add(QStringLiteral("A"));
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  Takes(a, QStringLiteral("R>1B"));
  Takes(b, QStringLiteral("R>2A"));
  QObject window;
  model->CalculateMember(&window, a, true, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(rec.calculated.isEmpty());
  const QStringList shown = messages.dialogs() + messages.informations();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], CircularLoadingMessage(QStringLiteral("B, A")));
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("A circular loading condition was found (i.e. The applied")));
  // The calculation order of the whole model fails alike, without a message.
  EXPECT_FALSE(model->SortMemberList(3));
  EXPECT_EQ(shown.size(), messages.dialogs().size() + messages.informations().size());
}

TEST_F(CompModelTest, RecordedMovesThatLoopPastTheMarkEndTheSearch) {
  std::vector<VeskCompMemberClass*> none;
  CompMemberDependencyOrder order(none);
  order.RecordMove(QStringLiteral("X"), QStringLiteral("Y"));
  order.RecordMove(QStringLiteral("y"), QStringLiteral("X"));
  QString path;
  // X leads to Y and Y back to X; A is never reached.
  EXPECT_FALSE(order.FindLoadingCycle(QStringLiteral("A"), QStringLiteral("X"), -1, path));
  EXPECT_TRUE(order.FindLoadingCycle(QStringLiteral("X"), QStringLiteral("Y"), -1, path));
  EXPECT_EQ(path, QStringLiteral("Y, X"));
  // Only moves recorded after the index count.
  EXPECT_FALSE(order.FindLoadingCycle(QStringLiteral("X"), QStringLiteral("Y"), 1, path));
}

TEST_F(CompModelTest, AMemberGivingOnlyItsMomentIsCalculatedFirst) {
  OrderRecorder rec;
  member_core_test::EngineScope scope(&rec.engine);
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  VeskCompMemberClass* a = Add(QStringLiteral("A"));
  Takes(b, QStringLiteral("M>2A"));
  // These members have no spans to check: the order is what is tested.
  for (auto* m : {a, b}) {
    m->restraintData()->setIsDefined(true);
    rec.Watch(m);
  }
  model->CalculateMember(nullptr, b, true, false, nullptr, nullptr);
  EXPECT_EQ(rec.calculated, (QStringList{"A", "B"}));
}

TEST_F(CompModelTest, OrderingMovesADependencyWithItsAlternativesAndIgnoresUnknownMarks) {
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  VeskCompMemberClass* x = Add(QStringLiteral("X"));
  VeskCompMemberClass* a = Add(QStringLiteral("A"));
  VeskCompMemberClass* s = Add(QStringLiteral("A~S1"), mt_CompAltSize, a);
  Takes(b, QStringLiteral("R>1A + R>1Q9"));
  std::vector<VeskCompMemberClass*> list{b, x, a, s};
  ASSERT_TRUE(model->OrderMembersByDependency(nullptr, nullptr, list));
  EXPECT_EQ(list, (std::vector<VeskCompMemberClass*>{a, s, b, x}));
}

TEST_F(CompModelTest, RenamingAskedMarkInTheLoadsOfItsUsers) {
  VeskCompMemberClass* a = Add(QStringLiteral("A2"));
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  VeskCompMemberClass* c = Add(QStringLiteral("C"));
  VeskCompMemberLoadClass* lb = Takes(b, QStringLiteral("R>1A+1"));
  Takes(c, QStringLiteral("A>a*2"));
  a->setOldMarkName(QStringLiteral("A"));
  messages.queueAnswer(true);
  model->UpdateMemberLoadsOnRenameMember(a);
  ASSERT_EQ(messages.dialogs().size() + messages.questions().size(), 1);
  const QString asked = (messages.dialogs() + messages.questions())[0];
  EXPECT_EQ(asked, QStringLiteral("The mark (or its alternatives) you are renaming is used as a load for the members "
                                  "\"B, C\".\r\n Do you wish for the program to automatically change the mark "
                                  "label in these members?"));
  EXPECT_EQ(lb->magnitude(), QStringLiteral("R>1A2+1"));
  EXPECT_EQ(c->memberLoadsX()->GetMemberLoad(c->memberLoadsX()->numberOfMemberLoads())->magnitude(),
            QStringLiteral("A>A2*2"));

  // No: the users keep their loads and are no longer calculated.
  b->setCalculated(true);
  a->setMarkName(QStringLiteral("A3"));
  a->setOldMarkName(QStringLiteral("A2"));
  messages.queueAnswer(false);
  model->UpdateMemberLoadsOnRenameMember(a);
  EXPECT_EQ(lb->magnitude(), QStringLiteral("R>1A2+1"));
  EXPECT_FALSE(b->calculated());

  // A mark nobody uses asks nothing.
  messages.clear();
  c->setOldMarkName(QStringLiteral("C0"));
  model->UpdateMemberLoadsOnRenameMember(c);
  EXPECT_EQ(messages.count(), 0);
}

TEST_F(CompModelTest, SortingByRatioRegroupsAlternativesButByCriticalFactorDoesNot) {
  VeskCompMemberClass* p1 = Add(QStringLiteral("P1"));
  VeskCompMemberClass* s1 = Add(QStringLiteral("P1~S1"), mt_CompAltSize, p1);
  VeskCompMemberClass* p2 = Add(QStringLiteral("P2"));
  model->UpdateAlternativeIndexes(p1);
  p1->calculationDataX()->editSummary().MaxRatio = 0.9;
  p2->calculationDataX()->editSummary().MaxRatio = 0.5;
  for (auto* m : {p1, p2}) m->setCalculationStatus(cst_CalculationPass);
  s1->setCalculationStatus(cst_CalculationFailed);

  ASSERT_TRUE(model->SortMemberList(5));
  EXPECT_LT(Marks().indexOf("P1~S1"), Marks().indexOf("P1"));
  ASSERT_TRUE(model->SortMemberList(4));
  EXPECT_EQ(Marks().indexOf("P1~S1"), Marks().indexOf("P1") + 1);
  EXPECT_EQ(model->lastSortingIndex(), 4);
}

// The model answers a member's dependent marks: those whose loads take its
// reactions, directly or through another member, by support when asked.
TEST_F(CompModelTest, AMemberListsTheMarksThatTakeItsReactions) {
  VeskCompMemberClass* a = Add(QStringLiteral("A"));
  VeskCompMemberClass* alt = Add(QStringLiteral("A1"), mt_CompAltSize, a);
  VeskCompMemberClass* b = Add(QStringLiteral("B"));
  VeskCompMemberClass* c = Add(QStringLiteral("C"));
  VeskCompMemberClass* d = Add(QStringLiteral("D"));
  Takes(b, QStringLiteral("R>2A"));
  Takes(c, QStringLiteral("0.5*R>1B"));
  Takes(d, QStringLiteral("R>1A"));
  struct Case {
    VeskCompMemberClass* member;
    int support;
    bool alternatives;
    QString marks;
  };
  const Case cases[] = {
      {a, 0, false, QStringLiteral("B, D, C")},  // C through B
      {a, 2, false, QStringLiteral("B")},        // only support 2 of A
      {a, 1, false, QStringLiteral("D")},
      {alt, 0, true, QStringLiteral("B, D, C")},  // the alternative asks for its source
      {c, 0, false, QString()},
  };
  // Asking leaves each mark's Applied flag as it was.
  b->setApplied(true);
  for (const Case& k : cases) {
    EXPECT_EQ(k.member->GetDependencyFromString(k.support, k.alternatives), k.marks)
        << k.member->markName().toStdString() << " " << k.support;
    for (const VeskCompMemberClass* m : {a, alt, b, c, d})
      EXPECT_EQ(m->applied(), m == b) << m->markName().toStdString() << " after asking "
                                      << k.member->markName().toStdString();
  }
}
