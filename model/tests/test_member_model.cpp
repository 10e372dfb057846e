/*
 * Checks a beam model's members through their own calls: the attributes they write, state indexes,
 * sorting, deletion, look-ups, and the links to a source member, a schedule and a revision. The
 * tests about files and snapshots save to bytes or a stream, read that back, and compare the bytes
 * or the links. Links are pointers in memory and numbers in the saved record, so the order of
 * storing numbers, moving lists and saving matters. Places in the member and schedule lists count
 * from 1.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <thread>

#include "ModelTestSupport.h"
#include "VeskCommonDataCollection.h"
#include "VeskMemberSchedule.h"
#include "VeskViewData.h"
#include "VeskXMLWriter.h"

namespace {

// GoogleTest builds a new fixture object for each test, so no mark, schedule or current member
// carries over from one test to the next.
class MemberModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model = NewBeamModel(); }
  std::unique_ptr<TestBeamModelClass> model;
};

// ---- members ----

TEST_F(MemberModelTest, FreshMemberWritesNoMemberAttributes) {
  TestBeamMemberClass fresh(nullptr);
  VeskXMLAttributes plain;
  // The qualified call runs the base class's writer alone. Equal counts then show that a member at
  // its defaults adds nothing, whatever number of attributes the base class writes.
  fresh.VeskSelectableObjectClass::SaveXMLAttributes(plain);
  VeskXMLAttributes all;
  fresh.SaveXMLAttributes(all);
  EXPECT_EQ(all.count(), plain.count());

  // Each edit moves one property off its default, and its attribute must then appear. True is
  // written as -1, false as 0 and the type by its enumerator's name. Index 0 is written too, so it
  // is not the default schedule index.
  struct Case {
    std::function<void(VeskMemberClass&)> edit;
    const char* attribute;
    const char* value;
  } cases[] = {
      {[](VeskMemberClass& m) { m.setPrintToSched(false); }, "PrintToSched", "0"},
      {[](VeskMemberClass& m) { m.setLocked(true); }, "Locked", "-1"},
      {[](VeskMemberClass& m) { m.setMemberType(mt_CompAltSize); }, "MemberType", "mt_CompAltSize"},
      {[](VeskMemberClass& m) { m.SetMemberScheduleIndex(0); }, "MemberScheduleIndex", "0"},
  };
  for (const auto& c : cases) {
    // A new member per case, so that an attribute left by an earlier edit cannot satisfy a later
    // case.
    TestBeamMemberClass m(nullptr);
    c.edit(m);
    VeskXMLAttributes a;
    m.SaveXMLAttributes(a);
    EXPECT_EQ(a.Value(c.attribute), c.value) << c.attribute;
  }
}

TEST_F(MemberModelTest, MarkWriterKeepsThePreviousMarkAndIgnoresTheSameText) {
  auto* m = model->Add("B1");
  // Cleared so that the flag, when read below, tells of the mark writer alone and not of the steps
  // that added the member.
  m->ReSetModified();
  m->setMarkName("B1");
  EXPECT_FALSE(m->modified());
  // The writer compares with case, unlike the mark look-ups: "b1" is a change from "B1", and the
  // replaced text moves to the old mark.
  m->setMarkName("b1");
  EXPECT_EQ(m->markName(), "b1");
  EXPECT_EQ(m->oldMarkName(), "B1");
  EXPECT_TRUE(m->modified());
  // 40 characters are cut to 25, the full length of a mark.
  m->setMarkName(QString(40, 'X'));
  EXPECT_EQ(m->markName().size(), 25);
}

TEST_F(MemberModelTest, OptionalMarkNamesOfAlternatives) {
  auto* b1 = model->Add("B1");
  model->Add("B1~S1", mt_CompAltSize, b1);
  auto* s2 = model->Add("B1~S2", mt_CompAltSize, b1);
  auto* f1 = model->Add("F1", mt_CompFrame);
  auto* g1 = model->Add("F1~G1", mt_CompFrameAltGeo, f1);
  // The families are complete before their alternatives are numbered. The optional name shows the
  // number: B1~S2 is the second size alternative, so "Option 2", while the frame's first geometry
  // alternative reads "Case 1". A primary shows its plain mark.
  model->UpdateAlternativeIndexes(b1);
  model->UpdateAlternativeIndexes(f1);
  EXPECT_EQ(s2->markNameOptional(), "B1 (Option 2)");
  EXPECT_EQ(g1->markNameOptional(), "F1 (Case 1)");
  EXPECT_EQ(b1->markNameOptional(), "B1");
  EXPECT_EQ(s2->markGroupName(), "B1");
}

TEST_F(MemberModelTest, StateIndexOfLockedHeldAndOfFailedInAnotherSchedule) {
  // A new model has two schedules, so this one is number 3, the index given to the failed mark
  // below.
  model->CreateAndAddMemberSchedule()->setName("S3");
  auto* held = model->Add("B1");
  held->setLocked(true);
  held->SetToCalculate();
  auto* failed = model->Add("B2");
  failed->SetMemberScheduleIndex(3);
  failed->setCalculationStatus(cst_CalculationFailed);
  // A lock adds 10 to the index and a schedule other than the compared member's adds 5. Held is 4,
  // so locked it gives 14; failed is 2, so in schedule 3 it gives 7.
  EXPECT_EQ(held->GetStateIndex(held, false), 14);
  EXPECT_EQ(failed->GetStateIndex(held, false), 7);
  // A mark of schedule 1 counts as a mark of every schedule.
  failed->SetMemberScheduleIndex(1);
  EXPECT_EQ(failed->GetStateIndex(held, true), 2);
}

// A mark whose calculation left checks out has a state of its own, in its
// family too: never the pass of index 1, never counted as all passed.
TEST_F(MemberModelTest, NotFullyCheckedIsAStateOfItsOwnAndNeverAPass) {
  model->CreateAndAddMemberSchedule()->setName("S3");
  auto* b1 = model->Add("B1");
  b1->setCalculationStatus(cst_CalculationNotFullyChecked);
  b1->setChecksNotMade({"Concrete shear not checked"});
  EXPECT_FALSE(b1->calculatedOkAll());
  // The offset is added to the place a pass would have, so the shifts for a lock and for another
  // schedule still apply: 1, 11 and 6 below, each plus the offset.
  EXPECT_EQ(b1->GetStateIndex(nullptr, true), 1 + kNotFullyCheckedStateOffset);
  EXPECT_EQ(b1->GetStateIndex(nullptr, false), 1 + kNotFullyCheckedStateOffset);
  b1->setLocked(true);
  EXPECT_EQ(b1->GetStateIndex(nullptr, true), 11 + kNotFullyCheckedStateOffset);
  b1->setLocked(false);
  // B2 stays in the default schedule and serves as the member to compare with, while B1 moves to
  // schedule 3.
  auto* other = model->Add("B2");
  b1->SetMemberScheduleIndex(3);
  EXPECT_EQ(b1->GetStateIndex(other, true), 6 + kNotFullyCheckedStateOffset);
  EXPECT_EQ(b1->notFullyCheckedText(), "Not fully checked: Concrete shear not checked");

  // A primary that passed with an alternative that was not fully checked.
  auto* primary = model->Add("B5");
  primary->setCalculationStatus(cst_CalculationPass);
  auto* alternative = model->Add("B5~S1");
  alternative->setMemberType(mt_CompAltSize);
  alternative->setSourceMember(primary);
  alternative->setCalculationStatus(cst_CalculationNotFullyChecked);
  // With true the primary answers for itself and keeps its pass. With false its alternatives count
  // as well, and the worst state wins: a failure before not fully checked, and that before a pass.
  EXPECT_EQ(primary->GetStateIndex(nullptr, true), 1);
  EXPECT_EQ(primary->GetStateIndex(nullptr, false), 1 + kNotFullyCheckedStateOffset);
  // A failure in the family decides.
  alternative->setCalculationStatus(cst_CalculationFailed);
  EXPECT_EQ(primary->GetStateIndex(nullptr, false), 2);
  // Held again: the list goes with the results.
  b1->SetToCalculate();
  EXPECT_TRUE(b1->checksNotMade().isEmpty());
  EXPECT_EQ(b1->notFullyCheckedText(), QString());
}

TEST_F(MemberModelTest, CurrentMemberAfterFixUp) {
  // The index is written straight into the base data, past setCurrentMember, to get a number that
  // fits no member. In an empty list FixUp must leave no current member.
  model->modelBaseData.CurrentMemberIndex = 7;
  model->FixUp();
  EXPECT_EQ(model->currentMember(), nullptr);
  model->Add("B1");
  model->Add("B2");
  model->Add("B3");
  // With three members, 7 is still out of range and FixUp falls back to the first member, not the
  // last. The 3 tried afterwards is the last valid place and is kept.
  model->modelBaseData.CurrentMemberIndex = 7;
  model->FixUp();
  EXPECT_EQ(model->currentMember(), model->GetMember(1));
  model->modelBaseData.CurrentMemberIndex = 3;
  model->FixUp();
  EXPECT_EQ(model->currentMember(), model->GetMember(3));
}

TEST_F(MemberModelTest, MakingAMemberCurrentHoldsItUnlessItIsAFrame) {
  auto* b1 = model->Add("B1");
  auto* f1 = model->Add("F1", mt_CompFrame);
  b1->setCalculationStatus(cst_CalculationPass);
  f1->setCalculationStatus(cst_CalculationPass);
  model->setCurrentMember(f1);
  EXPECT_EQ(f1->calculationStatus(), cst_CalculationPass);
  // Becoming current sends B1 back to held, so its pass is lost, and the frame that was current
  // before is remembered as the previous member.
  model->setCurrentMember(b1);
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(model->previousMember(), f1);
  b1->setCalculationStatus(cst_CalculationPass);
  // B1 is already current, so this is no change of member and the pass just set must stand.
  model->setCurrentMember(b1);
  EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
}

TEST_F(MemberModelTest, SortByMarkOrdersNaturallyAndGroupsFamilies) {
  model->Add("B10");
  model->Add("b2");
  auto* b1 = model->Add("B1");
  model->Add("B1~S1", mt_CompAltSize, b1);
  model->UpdateAlternativeIndexes(b1);
  // Index 1 sorts upwards and 3 downwards. Digits compare as numbers and case is ignored, so b2
  // comes before B10. A family moves as a block with its primary in front, also downwards: B1
  // still precedes B1~S1.
  model->SortMemberList(1);
  EXPECT_EQ(Marks(*model), "B1,B1~S1,b2,B10");
  model->SortMemberList(3);
  EXPECT_EQ(Marks(*model), "B10,b2,B1,B1~S1");
  EXPECT_EQ(model->lastSortingIndex(), 3);
}

TEST_F(MemberModelTest, DeleteAndRecoverMoveAFamilyInListOrder) {
  auto* b1 = model->Add("B1");
  model->Add("B2");
  // The alternatives stand after B2 in the list, so the family is not one run of neighbours when
  // it is deleted.
  model->Add("B1~S1", mt_CompAltSize, b1);
  model->Add("B1~G1", mt_CompAltGeo, b1);
  // True takes the alternatives along. The deleted list keeps the order they had, B1, B1~S1,
  // B1~G1, and the member objects live on in it, which is why b1 can still be used and handed
  // back.
  model->DeleteMember(b1, true);
  EXPECT_EQ(Marks(*model), "B2");
  ASSERT_EQ(model->numberOfDeletedMembers(), 3);
  EXPECT_EQ(model->GetDeletedMember(1)->markName(), "B1");
  EXPECT_EQ(model->GetDeletedMember(3)->markName(), "B1~G1");
  EXPECT_TRUE(b1->temporaryDeleted());
  model->RecoverDeletedMember(b1, true);
  // Recovered members go to the end of the list, after B2, not back to their old places.
  EXPECT_EQ(Marks(*model), "B2,B1,B1~S1,B1~G1");
  EXPECT_FALSE(b1->temporaryDeleted());
}

TEST_F(MemberModelTest, RemovingAPrimaryLeavesNoLinkToIt) {
  auto* b1 = model->Add("B1");
  auto* alt = model->Add("B1~S1", mt_CompAltSize, b1);
  model->setCopyFromMember(b1);
  model->setCurrentMember(b1);
  // With false the alternative stays in the list. The current member, the copy source and the
  // alternative's source all pointed to B1, and each of these links has to be null afterwards.
  model->RemoveMember(b1, false);
  EXPECT_EQ(model->currentMember(), nullptr);
  EXPECT_EQ(model->copyFromMember(), nullptr);
  EXPECT_EQ(alt->sourceMember(), nullptr);
  model->Add("B3");
  model->RemoveMember(model->GetMemberByMarkName("b3"), true);
  EXPECT_EQ(Marks(*model), "B1~S1");
}

TEST_F(MemberModelTest, LookupsAndCounts) {
  auto* b1 = model->Add("B1");
  model->Add("B2");
  model->DeleteMember(model->GetMember(2), false);
  bool deleted = false;
  // Marks of deleted members still count as taken, and the last argument tells that the match was
  // a deleted one.
  EXPECT_TRUE(model->MemberMarkNameAlreadyExists("b2", nullptr, deleted));
  EXPECT_TRUE(deleted);
  // The member passed in is left out of the search, so a mark does not clash with itself.
  EXPECT_FALSE(model->MemberMarkNameAlreadyExists("B1", b1, deleted));
  // B1 is present and B2 deleted, and the next index is 2: the deleted member holds no number.
  EXPECT_EQ(model->GetNextInputIndex(), 2);
  EXPECT_EQ(model->GetDeletedMemberByMarkName("B2")->markName(), "B2");
}

// A mark is found ignoring case and only whole: "B1" is not "B10", and a
// mark of the full 25 characters is compared to its end.
TEST_F(MemberModelTest, MarkLookUpsIgnoreCaseAndMatchWholeMarks) {
  // 24 letters M and a final "a" make 25. Looking up the first 24 alone must find nothing, which
  // shows that the last character counts.
  const QString longMark = QString(24, QLatin1Char('M')) + QLatin1Char('a');
  auto* b10 = model->Add("B10");
  auto* full = model->Add(longMark);
  EXPECT_EQ(model->GetMemberByMarkName("b10"), b10);
  EXPECT_EQ(model->GetMemberByMarkName("B1"), nullptr);
  EXPECT_EQ(model->GetMemberByMarkName("B100"), nullptr);
  EXPECT_EQ(model->GetMemberByMarkName(longMark.toLower()), full);
  EXPECT_EQ(model->GetMemberByMarkName(QString(24, QLatin1Char('M'))), nullptr);
  EXPECT_EQ(model->GetMemberByMarkName(QString()), nullptr);
  // Starts as true, so that the false below proves the call sets it even when it finds no mark.
  bool deleted = true;
  EXPECT_FALSE(model->MemberMarkNameAlreadyExists("B1", nullptr, deleted));
  EXPECT_FALSE(deleted);
}

// A change is dated in local time, as the clock reads it, also away from
// UTC (here 10 hours east, as in Sydney without daylight saving).
TEST_F(MemberModelTest, ChangesAreDatedInLocalTime) {
  const QByteArray zone = qgetenv("TZ");
  // POSIX zone strings count west of Greenwich as positive, so -10 means 10 hours ahead of UTC.
  qputenv("TZ", "AEST-10");
  double ours = 0, clock = 0;
  // A thread of its own asks the offset afresh.
  std::thread([&] {
    clock = QDateTimeToDateTime(QDateTime::currentDateTime());
    ours = VeskNowAsDateTime();
  }).join();
  // A null value means the variable was not set before, which is not the same as set but empty. It
  // is put back before the checks run.
  if (zone.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", zone);
  // Within 2 s, in days.
  EXPECT_NEAR(ours, clock, 2.0 / 86400);
  // Local time is 10/24 of a day ahead of UTC. Asking for more than 9/24 leaves an hour of slack
  // and still fails a date taken in UTC.
  EXPECT_GT(ours, QDateTimeToDateTime(QDateTime::currentDateTimeUtc()) + 9.0 / 24);
}

// ---- files and snapshots ----

// Three members (a primary with a size alternative and one more mark, a
// note with two lines) and two schedules, one moved after the links were
// made.
std::unique_ptr<TestBeamModelClass> SampleModel() {
  auto model = NewBeamModel();
  auto* b1 = model->Add("B1");
  // The line break and the markup characters below need encoding in the file, so a round trip of
  // this model covers both.
  b1->setNote("first\r\nsecond");
  b1->setDescription("Lintel <over> door & \"window\"");
  auto* alt = model->Add("B1~S1", mt_CompAltSize, b1);
  auto* b2 = model->Add("B2");
  model->UpdateAlternativeIndexes(b1);
  alt->setPrintToSched(false);
  b2->setLocked(true);
  model->GetMemberSchedule(2)->setNote("Schedule note");
  model->GetMemberSchedule(2)->setCaptionSize("Size");
  // B2 is the last of three members. A reader that lost the current member and fell back to the
  // first would be noticed.
  model->setCurrentMember(b2);
  return model;
}

TEST_F(MemberModelTest, ModelRoundTripsThroughXMLAndSnapshotsIdentically) {
  auto original = SampleModel();
  const QByteArray bytes = original->SaveToBytes();
  auto loaded = ReadBack<TestBeamModelClass>(bytes);
  ASSERT_TRUE(loaded);
  // Saving the loaded model again compares whatever the file holds in one step. The checks after
  // it cover the links, which must lead to the loaded model's own objects.
  EXPECT_EQ(loaded->SaveToBytes(), bytes);
  EXPECT_EQ(Marks(*loaded), "B1,B1~S1,B2");
  EXPECT_EQ(loaded->GetMember(2)->sourceMember(), loaded->GetMember(1));
  // A note read from a file keeps its breaks as the text "#13#10", with one after the last line
  // too.
  EXPECT_EQ(loaded->GetMember(1)->note(), "first#13#10second#13#10");
  EXPECT_EQ(loaded->currentMember()->markName(), "B2");
  EXPECT_EQ(loaded->GetMember(3)->memberSchedule(), loaded->GetMemberSchedule(2));

  auto copy = original->Duplicate(nullptr);
  EXPECT_EQ(static_cast<TestBeamModelClass*>(copy.get())->SaveToBytes(), bytes);

  // The file is UTF-16 with two bytes to a unit, hence half the byte count.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  // A break is written as "@&" and the ampersand is escaped in the file, so the search text ends
  // at the "@".
  EXPECT_TRUE(text.contains(u"Note=\"first@"));
  EXPECT_TRUE(text.contains(u"VersionNumber=\"3064\""));
  EXPECT_FALSE(text.contains(u"VeskCommonDataCollectionClass"));
}

// The file keeps no results; a member not fully checked keeps its status
// and its list ("ChecksNotMade", written only then), every other status
// reads back held as before.
TEST_F(MemberModelTest, NotFullyCheckedReadsBackWithItsChecks) {
  auto original = SampleModel();
  VeskMemberClass* b1 = original->GetMemberByMarkName("B1");
  b1->setCalculationStatus(cst_CalculationNotFullyChecked);
  // The first text contains a comma, so a list joined or split at commas would come back with
  // three entries instead of two. The file uses "|" between them.
  b1->setChecksNotMade({"Concrete shear, axial not run", "Bearing checks not run"});
  original->GetMemberByMarkName("B2")->setCalculationStatus(cst_CalculationPass);
  VeskXMLAttributes a;
  b1->SaveXMLAttributes(a);
  EXPECT_EQ(a.Value("ChecksNotMade"), "Concrete shear, axial not run|Bearing checks not run");
  VeskXMLAttributes passed;
  original->GetMemberByMarkName("B2")->SaveXMLAttributes(passed);
  EXPECT_EQ(passed.Value("ChecksNotMade"), QString());

  auto loaded = ReadBack<TestBeamModelClass>(original->SaveToBytes());
  ASSERT_TRUE(loaded);
  const VeskMemberClass* back = loaded->GetMemberByMarkName("B1");
  EXPECT_EQ(back->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(back->checksNotMade(), (QStringList{"Concrete shear, axial not run", "Bearing checks not run"}));
  EXPECT_EQ(loaded->GetMemberByMarkName("B2")->calculationStatus(), cst_CalculationHeld);
  EXPECT_EQ(loaded->GetMemberByMarkName("B1~S1")->calculationStatus(), cst_CalculationHeld);
}

TEST_F(MemberModelTest, SavedLinksFollowTheListsAsWritten) {
  auto original = SampleModel();
  auto* b2 = original->GetMemberByMarkName("B2");
  auto* s3 = original->CreateAndAddMemberSchedule();
  s3->setName("S3");
  b2->setMemberSchedule(s3);
  // The schedules and marks move after the members stored their numbers.
  original->MoveMemberSchedule(s3, true);
  original->SortMemberList(2);
  // One member stores its numbers again and the others keep those from before the moves. Saving
  // must therefore take the numbers from the lists as they are written, or B2 would come back in
  // the wrong schedule.
  original->GetMember(1)->StoreSaveData();
  auto loaded = ReadBack<TestBeamModelClass>(original->SaveToBytes());
  auto* back = loaded->GetMemberByMarkName("B2");
  ASSERT_TRUE(back->memberSchedule());
  EXPECT_EQ(back->memberSchedule()->name(), "S3");
  EXPECT_EQ(loaded->GetMemberByMarkName("B1~S1")->sourceMember(), loaded->GetMemberByMarkName("B1"));
  EXPECT_EQ(loaded->currentMember()->markName(), "B2");
}

TEST_F(MemberModelTest, SnapshotOfAnotherRecordSizeRaises) {
  auto model2 = SampleModel();
  VeskMemoryStream s;
  model2->GetMember(1)->SaveIt(s);
  // The member's own record is the last one written.
  QByteArray bytes = s.data();
  // A record starts with its own size as a 32-bit integer. Counting back one record from the end
  // of the stream finds that field, which works because this record is the last.
  auto* size = reinterpret_cast<std::int32_t*>(bytes.data() + bytes.size() - sizeof(VeskMemberSaveDataType));
  *size -= 4;
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    FAIL();
  } catch (const EDBBlobSize& e) {
    // The message names the class whose record did not fit.
    EXPECT_EQ(e.message(), "VeskMemberClass");
  }
}

TEST_F(MemberModelTest, UnknownMemberTypeBelongsToNoGroup) {
  TestBeamMemberClass m(nullptr);
  // An unknown type name must not fall back to a type that counts as an alternative or as a base
  // member.
  m.RestoreAttribute("MemberType", "mt_Nonsense");
  EXPECT_FALSE(m.isAlternative());
  EXPECT_FALSE(m.isBaseMember());
  // Attribute names and type names are both read ignoring case.
  m.RestoreAttribute("membertype", "MT_COMPALTGEO");
  EXPECT_EQ(m.memberType(), mt_CompAltGeo);
}

// An old record's edit date is kept as read, not replaced by the time of the
// conversion that sets it.
TEST_F(MemberModelTest, AnEditDateSetIsTheDateKept) {
  auto* b1 = model->Add("B1");
  const TDateTime old = 40000.25;  // 6 July 2009, 06:00
  b1->setDateEdited(old);
  EXPECT_DOUBLE_EQ(b1->dateEdited(), old);
  EXPECT_TRUE(b1->modified());
  // Any other edit stamps it anew.
  b1->setDescription("x");
  EXPECT_GT(b1->dateEdited(), old);
}

TEST_F(MemberModelTest, MembersTakeUserAndSettingsFromTheJobModel) {
  TestJobModelClass job(nullptr);
  job.AddRevision("R_1");
  auto m = NewBeamModel(&job);
  auto* b1 = m->Add("B1");
  b1->setDescription("x");
  EXPECT_EQ(b1->userNameEdited(), "Tester");
  b1->Calculate(true, true, false, nullptr, nullptr);
  EXPECT_EQ(b1->materialCodeType(), mct_NewZealand);
  // Setting the name makes no link. FixUpRevision looks the name up in the job's revisions and
  // links the member then.
  b1->setRevisionName("R_1");
  EXPECT_EQ(b1->revision(), nullptr);
  m->FixUpRevision();
  ASSERT_TRUE(b1->revision());
  EXPECT_EQ(b1->revisionName(), "R_1");
  // A removed revision leaves its members unlinked, their name kept.
  job.revisions.Clear();
  EXPECT_EQ(b1->revision(), nullptr);
  // The link is null by now, and storing must not overwrite the kept name with an empty one.
  b1->StoreSaveData();
  EXPECT_EQ(b1->memberData.RevisionName.ToString(), "R_1");
}

}  // namespace
