// A member's construction and its stored forms: XML both ways and snapshots.
#include "MemberCoreTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskExceptions.h"
#include "VeskStream.h"

using namespace member_core_test;
using beamcolumn_test::Attributes;
using beamcolumn_test::FromXML;
using beamcolumn_test::SnapshotBytes;
using beamcolumn_test::ToXML;

TEST_F(MemberCoreTest, CreateMemberMakesTheStandardListsHeadingsAndDesignMethod) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  ASSERT_EQ(m->numberOfMemberUDLoads(), 3);
  const char* names[] = {"NONE", "UDL1", "UDL2"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m->GetMemberUDLoad(i)->name(), QString::fromLatin1(names[i - 1]));
    EXPECT_EQ(m->GetMemberUDLoad(i)->number(), i);
  }
  ASSERT_EQ(m->LCFactorsCollection()->numberOfLoadCombinationFactors(), 15);
  EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(1)->name(), QStringLiteral("DL"));
  for (int n = 2; n <= 15; ++n)
    EXPECT_EQ(m->LCFactorsCollection()->GetLoadCombinationFactors(n)->name(), QStringLiteral("BC%1").arg(n));
  EXPECT_TRUE(m->transferAxial());
  EXPECT_EQ(m->LCCollectionX()->markDesignMethod(), dmt_LimitState);
  EXPECT_EQ(m->LCCollectionY()->markDesignMethod(), dmt_LimitState);
  ASSERT_NE(m->materialData(), nullptr);
  // A plain Create makes neither the material nor the lists.
  VeskCompMemberClass plain(&job);
  EXPECT_EQ(plain.numberOfMemberUDLoads(), 0);
  EXPECT_FALSE(plain.transferAxial());
}

namespace {
// The member's own attribute names (the base member's are not asked).
const char* const kMemberAttributes[] = {
    "LD_Mark", "IsColumn", "ApplySameSpan", "ReverseSpanOrder", "BM_lengthXAxis", "BM_lengthYAxis", "Spacing",
    "Pitch", "MemberRotation", "LoadAreaEquation", "currentMemberXSpanIndex", "currentMemberYSpanIndex",
    "CalculationIndex", "LastAppliedLoadCombination", "MarkDesignMethod", "UseVeskDLDLoadStructure",
    "AnalyseLoadsOnly", "TransferAxial", "ShowFFInSchedule", "ShowDesignSpans", "ShowBaseSpans", "ShowSpacing",
    "ApplyMaterialToAllSpans", "ApplyRestraintToAllSpans", "ContinuesBeam", "SpanList", "FrameModelIndex",
    "UpdateFrameLoads"};
}  // namespace

TEST_F(MemberCoreTest, OnlyValuesOffTheirDefaultsAreWritten) {
  VeskCompMemberClass m(&job);
  const auto defaults = Attributes(m);
  for (const char* name : kMemberAttributes) EXPECT_FALSE(defaults.contains(QString::fromLatin1(name))) << name;

  // One blank is the default span text; an emptied one is written empty.
  m.setBM_lengthXAxis(QString());
  const auto emptied = Attributes(m);
  ASSERT_TRUE(emptied.contains(QStringLiteral("BM_lengthXAxis")));
  EXPECT_EQ(emptied.value(QStringLiteral("BM_lengthXAxis")), QString());

  // The Y span text and index only without ApplySameSpan.
  m.compData.BM_lengthYAxis = QStringLiteral("1200");
  m.compData.CurrentMemberYSpanIndex = 2;
  EXPECT_FALSE(Attributes(m).contains(QStringLiteral("BM_lengthYAxis")));
  EXPECT_FALSE(Attributes(m).contains(QStringLiteral("currentMemberYSpanIndex")));
  m.compData.ApplySameSpan = false;
  EXPECT_EQ(Attributes(m).value(QStringLiteral("BM_lengthYAxis")), QStringLiteral("1200"));
  EXPECT_EQ(Attributes(m).value(QStringLiteral("ApplySameSpan")), QStringLiteral("0"));

  m.compData.MarkDesignMethod = dmt_PermissibleStress;
  EXPECT_EQ(Attributes(m).value(QStringLiteral("MarkDesignMethod")), QStringLiteral("dmt_PermissibleStress"));
}

TEST_F(MemberCoreTest, ApplySameSpanWritesNoYElements) {
  auto m = BuildB2(&job);
  m->CreateAndAddMemberSpan(false, At(0), At(7000));
  m->CreateAndAddMemberSupport(false, At(0));
  m->CreateAndAddMemberRigidData(false, At(3500));
  const QString same = ToXML(*m);
  for (const char* y : {"VeskCompMemberYSpanClass", "VeskCompMemberYSupportClass", "VeskCompMemberYRigidDataClass"})
    EXPECT_FALSE(same.contains(QString::fromLatin1(y))) << y;
  auto read = FromXML<VeskCompMemberClass>(same);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetNumberOfMemberXYSpans(false), 0);
  EXPECT_EQ(read->GetNumberOfMemberXYSupports(false), 0);

  m->compData.ApplySameSpan = false;
  const QString separate = ToXML(*m);
  EXPECT_TRUE(separate.contains(QStringLiteral("VeskCompMemberYSpanClass")));
  EXPECT_TRUE(separate.contains(QStringLiteral("VeskCompMemberYRigidDataClass")));
}

TEST_F(MemberCoreTest, OlderCurrentSpanNameAndOutOfRangeIndexFixUpToTheFirstSpan) {
  auto m = BuildB2(&job);
  m->CreateAndAddMemberSpan(true, At(7000), At(9000));
  QString xml = ToXML(*m);
  ASSERT_TRUE(xml.contains(QStringLiteral("currentMemberXSpanIndex=\"1\"")));
  xml.replace(QStringLiteral("currentMemberXSpanIndex=\"1\""), QStringLiteral("currentMemberSpanIndex=\"3\""));
  auto read = FromXML<VeskCompMemberClass>(xml);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->compData.CurrentMemberXSpanIndex, 3);
  read->FixUp();
  EXPECT_EQ(read->currentMemberSpan(), read->GetMemberXYSpan(true, 3));

  read->compData.CurrentMemberXSpanIndex = 7;  // of three spans
  read->FixUp();
  EXPECT_EQ(read->currentMemberSpan(), read->GetMemberXYSpan(true, 1));
}

TEST_F(MemberCoreTest, UserListOfAFileIsDropped) {
  auto m = BuildB1(&job);
  m->CreateAndAddMemberUDLoad(QStringLiteral("  user "), QStringLiteral("stray"))->setIsImported(false);
  QString xml = ToXML(*m);
  // An unchanged list is not written: put one in by hand.
  xml.replace(QStringLiteral("</VeskCompMemberClass>"),
              QStringLiteral("<VeskCompMemberUDLoadClass Name=\" User \"/></VeskCompMemberClass>"));
  auto read = FromXML<VeskCompMemberClass>(xml);
  ASSERT_TRUE(read);
  read->FixUp();
  for (int i = 1; i <= read->numberOfMemberUDLoads(); ++i)
    EXPECT_NE(read->GetMemberUDLoad(i)->name().trimmed().toUpper(), QStringLiteral("USER"));
}

// Written, read, fixed up and written again, byte for byte; a snapshot copy
// writes the same.
class MemberRoundTrip : public MemberCoreTest,
                        public ::testing::WithParamInterface<std::unique_ptr<VeskCompMemberClass> (*)(VeskObjectClass*)> {};

TEST_P(MemberRoundTrip, WritesTheSameAfterReadingAndAfterDuplicate) {
  auto m = GetParam()(&job);
  const QString first = ToXML(*m);
  auto read = FromXML<VeskCompMemberClass>(first);
  ASSERT_TRUE(read);
  read->setParent(&job);
  read->FixUp();
  EXPECT_EQ(ToXML(*read), first);

  std::unique_ptr<VeskObjectClass> copy = m->Duplicate(&job);
  ASSERT_TRUE(copy && copy->IsA(VeskCompMemberClass::StaticClassInfo()));
  EXPECT_EQ(ToXML(*copy), first);
  auto* c = static_cast<VeskCompMemberClass*>(copy.get());
  EXPECT_EQ(c->GetNumberOfMemberXYSpans(true), m->GetNumberOfMemberXYSpans(true));
  EXPECT_DOUBLE_EQ(c->memberLength(), m->memberLength());
}

INSTANTIATE_TEST_SUITE_P(B1AndB2, MemberRoundTrip, ::testing::Values(&BuildB1, &BuildB2));

namespace {
// The member the copy benchmark times: nine spans, forty loads over the
// cases, twenty holes; with UDL entries that are not all "0" and empty (a
// text of full length, one with a character after a zero).
std::unique_ptr<VeskCompMemberClass> BuildLargeMember(VeskObjectClass* parent) {
  auto m = VeskCompMemberClass::CreateMember(parent);
  m->setMarkName(QStringLiteral("B9"));
  for (int i = 0; i < 9; ++i) m->CreateAndAddMemberSpan(true, At(i * 1200), At((i + 1) * 1200));
  for (int i = 0; i <= 9; ++i) m->CreateAndAddMemberSupport(true, At(i * 1200));
  for (int i = 0; i < 40; ++i) {
    VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
    load->setLoadCase(QString::number(2 + i % 14));
    load->setLoadType(i % 2 ? QStringLiteral("P") : QStringLiteral("U"));
    load->setMagnitude(QString::number(0.5 + i * 0.25));
    load->setLocation(QString::number(100 + i * 250));
  }
  for (int i = 0; i < 20; ++i) m->CreateAndAddMemberHole(At(300 + i * 500))->setDepth(40 + i);
  VeskCompMemberUDLoadClass* list = m->GetMemberUDLoad(2);
  list->GetUDLoadCase(3)->setMagnitude(QStringLiteral("1.5 RLS"));
  list->GetUDLoadCase(7)->setApplyLocation(true);
  list->GetUDLoadCase(15)->setLocation(QString(255, QLatin1Char('7')));
  UDLoadCaseClass* user = m->memberLoadsX()->GetMemberLoad(4)->userUDLoad()->GetUDLoadCase(2);
  user->setMagnitude(QStringLiteral("WIND"));
  user->udlData.Location.Data[0] = 0;
  user->udlData.Location.Data[1] = u'9';
  return m;
}

}  // namespace

// A snapshot copy writes the member's XML; a copy of the copy takes the same
// snapshot byte for byte (every entry text back element for element); an
// edit undone and redone through snapshots gives each state's XML back.
TEST_F(MemberCoreTest, ALargeMemberCopiesAndUndoesByteForByte) {
  auto m = BuildLargeMember(&job);
  const QString xml = ToXML(*m);
  std::unique_ptr<VeskObjectClass> copy = m->Duplicate(&job);
  ASSERT_TRUE(copy && copy->IsA(VeskCompMemberClass::StaticClassInfo()));
  EXPECT_EQ(ToXML(*copy), xml);
  auto* c = static_cast<VeskCompMemberClass*>(copy.get());
  EXPECT_EQ(c->GetNumberOfMemberXYSpans(true), 9);
  EXPECT_EQ(c->memberLoadsX()->numberOfMemberLoads(), 40);
  EXPECT_EQ(c->numberOfMemberHoles(), 20);
  const UDLoadCaseClass* user = c->memberLoadsX()->GetMemberLoad(4)->userUDLoad()->GetUDLoadCase(2);
  EXPECT_EQ(user->udlData.Location.Data[1], u'9');
  EXPECT_EQ(c->GetMemberUDLoad(2)->GetUDLoadCase(15)->location(), QString(255, QLatin1Char('7')));

  std::unique_ptr<VeskObjectClass> again = copy->Duplicate(&job);
  EXPECT_EQ(SnapshotBytes(*again), SnapshotBytes(*copy));

  VeskMemoryStream undo;
  m->SaveIt(undo);
  m->memberLoadsX()->GetMemberLoad(5)->setMagnitude(QStringLiteral("9.75"));
  m->GetMemberUDLoad(3)->GetUDLoadCase(9)->setMagnitude(QStringLiteral("RLL"));
  m->RemoveMemberHole(m->GetMemberHole(11));
  const QString edited = ToXML(*m);
  ASSERT_NE(edited, xml);
  VeskMemoryStream redo;
  m->SaveIt(redo);
  m->RestoreItUndoRedo(undo);
  EXPECT_EQ(ToXML(*m), xml);
  EXPECT_EQ(m->numberOfMemberHoles(), 20);
  m->RestoreItUndoRedo(redo);
  EXPECT_EQ(ToXML(*m), edited);
  EXPECT_EQ(m->numberOfMemberHoles(), 19);
}

TEST_F(MemberCoreTest, SnapshotOfAnotherRecordSizeIsRefused) {
  auto m = BuildB1(&job);
  VeskMemoryStream stream;
  m->SaveIt(stream);
  // The member's record is the last thing its snapshot holds.
  const std::int32_t size = sizeof(VeskCompMemberSaveDataType);
  const std::int32_t wrong = size - 4;
  QByteArray bytes = stream.data();
  std::memcpy(bytes.data() + bytes.size() - size, &wrong, sizeof wrong);
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, &job, false);
    ADD_FAILURE() << "a wrong record size was taken";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskCompMemberClass"));
  }
}

// The parts a new member makes only when asked for (the entries of its
// distributed-load lists, its combinations with their factors and deflection
// limits) write as they did unmade: XML and snapshot byte for byte, also on
// a snapshot copy asked for them after copying, and also after the fix-up
// and adjustment of an opened job.
TEST_F(MemberCoreTest, ADefaultMemberWritesTheSameOnceItsPartsAreAskedFor) {
  const auto askAll = [](VeskCompMemberClass& m) {
    for (int i = 1; i <= m.numberOfMemberUDLoads(); ++i) ASSERT_NE(m.GetMemberUDLoad(i)->GetUDLoadCase(1), nullptr);
    for (VeskCompLoadCaseCollectionClass* lc : {m.LCCollectionX(), m.LCCollectionY()})
      for (int k = 1; k <= lc->numberOfLoadCombinations(); ++k) {
        VeskCompLoadCombinationDataClass* c = lc->GetLoadCombination(k);
        EXPECT_FALSE(c->deflectionLim1()->hasChanged());
        EXPECT_FALSE(c->deflectionLim2()->hasChanged());
        for (McKCombinationCaseClass* mc : c->combinationCases())
          if (mc->numberOfCombinationFacts() > 0) ASSERT_NE(mc->GetCombinationFact(1), nullptr);
      }
  };
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "fixed up and adjusted" : "new");
    auto m = VeskCompMemberClass::CreateMember(&job);
    if (opened) {
      m->FixUp();
      m->AdjustNumberOfLoadCombinations();
    }
    const QString xml = ToXML(*m);
    const QByteArray bytes = SnapshotBytes(*m);
    std::unique_ptr<VeskObjectClass> copy = m->Duplicate(&job);
    ASSERT_TRUE(copy && copy->IsA(VeskCompMemberClass::StaticClassInfo()));
    askAll(*m);
    EXPECT_EQ(ToXML(*m), xml);
    EXPECT_EQ(SnapshotBytes(*m), bytes);
    auto* c = static_cast<VeskCompMemberClass*>(copy.get());
    askAll(*c);
    EXPECT_EQ(ToXML(*c), xml);
    EXPECT_EQ(SnapshotBytes(*c), bytes);
  }
}
