// Headings of a member's combinations and the marks that depend on it.
#include <gtest/gtest.h>

#include "../../engine/driver/DriverTestSupport.h"
#include "MemberDependents.h"
#include "MemberDisplayTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"

namespace {

// Compares texts that a member composes from other objects: headings of its load combinations,
// marks of the members depending on it, and the note of its deflection table. The heading tests
// fill the applied heading list first and then name combinations, because a heading is found
// through the combination's name. The dependency tests place members under a holder that answers
// with a preset list and records who was asked. Where nothing is to be shown, the expected text is
// empty.
class HeadingTextsTest : public driver_test::DriverTest {};

TEST_F(HeadingTextsTest, HeadingsOfACombinationComeFromTheAppliedHeadingOfItsName) {
  Build({0, 4000});
  VeskCompAppliedLCFactorsCollectionClass& applied = *member->appliedLCFactorsCollection();
  applied.ClearLists();
  for (const char* name : {"DL", "BC2", "BC3"}) applied.CreateAndAddLoadCombinationFactors()->setName(QString::fromLatin1(name));
  VeskCompLoadCaseCollectionClass& cases = *X().LCCollection();
  ASSERT_GE(cases.numberOfLoadCombinations(), 2);
  cases.GetLoadCombination(1)->setName(QStringLiteral("DL"));
  // Combination 2 takes the name of the third heading, so a lookup by position would give BC2 and
  // fail.
  cases.GetLoadCombination(2)->setName(QStringLiteral("BC3"));
  EXPECT_EQ(member->GetCombinedHeading(1, lat_XAxis), QStringLiteral("DL"));
  EXPECT_EQ(member->GetCombinedHeading(2, lat_XAxis), QStringLiteral("DL+BC3"));
  EXPECT_EQ(member->GetLoadHeading(2, lat_XAxis), QStringLiteral("BC3"));
  // No heading of that name, or no such combination: empty.
  cases.GetLoadCombination(2)->setName(QStringLiteral("W1"));
  EXPECT_EQ(member->GetCombinedHeading(2, lat_XAxis), QString());
  // Combinations count from 1, so one past the count and 0 are the nearest numbers outside the
  // range.
  EXPECT_EQ(member->GetLoadHeading(cases.numberOfLoadCombinations() + 1, lat_XAxis), QString());
  EXPECT_EQ(member->GetCombinedHeading(0, lat_XAxis), QString());
}

TEST_F(HeadingTextsTest, TheCalculationNumbersTheCombinationsAndTheMemberNamesThemUntilThen) {
  Build({0, 4000});
  VeskCompAppliedLCFactorsCollectionClass& applied = *member->appliedLCFactorsCollection();
  applied.ClearLists();
  for (const char* name : {"DL", "BC2", "BC3"}) applied.CreateAndAddLoadCombinationFactors()->setName(QString::fromLatin1(name));
  VeskCompLoadCaseCollectionClass& calculated = *X().LCCollection();
  VeskCompLoadCaseCollectionClass& own = *member->LCCollectionX();
  ASSERT_GE(calculated.numberOfLoadCombinations(), 3);
  ASSERT_GE(own.numberOfLoadCombinations(), 3);
  // Blank names stand for a calculation that has not numbered its combinations yet, which sends
  // the lookup to the member's own collection.
  for (int c = 1; c <= 3; ++c) calculated.GetLoadCombination(c)->setName(QString());
  own.GetLoadCombination(1)->setName(QStringLiteral("DL"));
  own.GetLoadCombination(2)->setName(QStringLiteral("BC3"));
  // Not calculated yet: the member's own combinations name the headings.
  EXPECT_EQ(member->GetCombinedHeading(2, lat_XAxis), QStringLiteral("DL+BC3"));
  EXPECT_EQ(member->GetLoadHeading(1, lat_XAxis), QStringLiteral("DL"));
  EXPECT_EQ(member->GetCombinedHeading(3, lat_XAxis), QString());
  // Once calculated, results follow the calculation's numbering, which may
  // put another combination at 2.
  calculated.GetLoadCombination(2)->setName(QStringLiteral("BC2"));
  calculated.GetLoadCombination(3)->setName(QStringLiteral("BC3"));
  // The member's own combination 2 is still named BC3, so DL+BC2 shows that a calculated name wins
  // over it.
  EXPECT_EQ(member->GetCombinedHeading(2, lat_XAxis), QStringLiteral("DL+BC2"));
  EXPECT_EQ(member->GetCombinedHeading(3, lat_XAxis), QStringLiteral("DL+BC3"));
  // A Y axis never reads the X axis's names.
  EXPECT_EQ(member->GetCombinedHeading(2, lat_YAxis), QString());
}

// A model stand-in that lists the members it is told depend on B1.
class DependentsHolder : public VeskObjectClass, public IVeskCompMemberDependents {
 public:
  using VeskObjectClass::VeskObjectClass;
  // Gives the same list whatever the index and flag are, so any filtering has to come from the
  // member that asked.
  QList<const VeskCompMemberClass*> DependentMembers(const VeskCompMemberClass& member, int, bool) const override {
    asked = &member;
    return dependents;
  }
  QList<const VeskCompMemberClass*> dependents;
  mutable const VeskCompMemberClass* asked = nullptr;
};

class DependencyTest : public member_display_test::MemberDisplayTest {};

TEST_F(DependencyTest, DependentMarksLeaveOutTheMemberAndItsAlternatives) {
  DependentsHolder holder(&job);
  auto b1 = VeskCompMemberClass::CreateMember(&holder);
  b1->setMarkName(QStringLiteral("B1"));
  auto alt = VeskCompMemberClass::CreateMember(&holder);
  alt->setMarkName(QStringLiteral("B1a"));
  alt->setMemberType(mt_CompAltSize);
  alt->setSourceMember(b1.get());
  auto b3 = VeskCompMemberClass::CreateMember(&holder);
  b3->setMarkName(QStringLiteral("B3"));
  auto b10 = VeskCompMemberClass::CreateMember(&holder);
  b10->setMarkName(QStringLiteral("B10"));
  EXPECT_EQ(b1->GetDependencyFromString(0, false), QString());  // none listed
  // The list holds the member itself and its alternative, and both must drop out of the text. B3
  // stands before B10 as listed; a plain text sort would put B10 first.
  holder.dependents = {b1.get(), b3.get(), alt.get(), b10.get()};
  EXPECT_EQ(b1->GetDependencyFromString(0, false), QStringLiteral("B3, B10"));
  // An alternative asks for its source's dependents when told to.
  EXPECT_EQ(alt->GetDependencyFromString(0, true), QStringLiteral("B3, B10"));
  // The holder keeps only the last member asked, so this would be the alternative if it had asked
  // for itself.
  EXPECT_EQ(holder.asked, b1.get());
  // Outside a model that answers: empty.
  auto loose = VeskCompMemberClass::CreateMember(&job);
  EXPECT_EQ(loose->GetDependencyFromString(0, true), QString());
}

TEST_F(DependencyTest, DeflectionProfileNotesNeedTheLoadStructureAndATable) {
  auto m = Beam({0, 4000});
  EXPECT_EQ(m->GetDeflectionProfileNotes(), QString());
  m->setUseVeskDLDLoadStructure(true);  // makes the "Standard" profile current
  ASSERT_NE(m->currentTimberProfile(), nullptr);
  EXPECT_EQ(m->GetDeflectionProfileNotes(), QString());  // no table yet
  VeskCompDeflectionClass table(nullptr);
  table.setNote(QStringLiteral("L/300 floors"));
  m->currentTimberProfile()->setDeflection(&table);
  EXPECT_EQ(m->GetDeflectionProfileNotes(), QStringLiteral("L/300 floors"));
  // Profile and table stay in place, so the switch alone is what empties the note.
  m->compData.UseVeskDLDLoadStructure = false;
  EXPECT_EQ(m->GetDeflectionProfileNotes(), QString());
  // The table is a local declared after the beam and is destroyed before it, so the profile must
  // let go of it here.
  m->currentTimberProfile()->setDeflection(nullptr);
}

}  // namespace
