// The combination headings members share: a job on the job road over the
// default libraries, whose members read one set of default headings until
// one changes a heading of its own. K1 defaults are the first of AS 1720.1
// Table 2.3 for Australia (limit states 0.57, working stress 1.0, joints
// 0.57) and of NZS 3603 Table 2.4 for New Zealand (0.6; working stress 1.0).
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "JobRoadMemberSupport.h"
#include "VeskNode.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberBearing.h"
#include "../../support/CompTypicalMark.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskStream.h"

namespace {

using MemberHeadingsTest = job_road_member::JobRoadMemberTest;

// A member whose heading the user changes keeps its own; the others keep
// reading the shared set, in the job and after it is saved and opened.
TEST_F(MemberHeadingsTest, AChangedHeadingIsTheMembersOwnAndTheOthersKeepTheSharedOnes) {
  VeskCompModelClass* comp = &NewJob(mct_Australia, 3);
  EXPECT_EQ(&Mark(*comp, 1).headings(), &Mark(*comp, 3).headings());
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Mark(*comp, i).ownsHeadings());

  VeskCompLoadCombinationFactorsClass* edited = Mark(*comp, 2).LCFactorsCollection()->GetLoadCombinationFactors(2);
  edited->setDeflLimit(15);
  edited->setName(QStringLiteral("Snow"));

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "reopened" : "in the job");
    ASSERT_EQ(comp->numberOfMembers(), 3);
    const VeskCompMemberClass& b1 = Mark(*comp, 1);
    const VeskCompMemberClass& b2 = Mark(*comp, 2);
    const VeskCompMemberClass& b3 = Mark(*comp, 3);
    EXPECT_TRUE(b2.ownsHeadings());
    EXPECT_FALSE(b1.ownsHeadings());
    EXPECT_FALSE(b3.ownsHeadings());
    EXPECT_EQ(&b1.headings(), &b3.headings());
    EXPECT_DOUBLE_EQ(b2.headings().GetLoadCombinationFactors(2)->deflLimit(), 15);
    EXPECT_EQ(b2.headings().GetLoadHeading(2), QStringLiteral("Snow"));
    for (const VeskCompMemberClass* m : {&b1, &b3}) {
      EXPECT_DOUBLE_EQ(m->headings().GetLoadCombinationFactors(2)->deflLimit(), 9);
      EXPECT_EQ(m->headings().GetLoadHeading(2), QStringLiteral("BC2"));
      EXPECT_EQ(m->headings().GetCombinedHeading(2), QStringLiteral("DL+BC2"));
    }
    // The first heading of every member: 1.35 G, 12.5 mm or span/300.
    const VeskCompLoadCombinationFactorsClass* dl = b1.headings().GetLoadCombinationFactors(1);
    EXPECT_DOUBLE_EQ(dl->lSStrength()->deadLoad(), 1.35);
    EXPECT_DOUBLE_EQ(dl->deflLimit(), 12.5);
    EXPECT_DOUBLE_EQ(dl->deflRatio(), 300);
    if (!pass) comp = &Reopen();
  }
}

// Undoing the first change of a heading gives the member the shared set
// back; redoing it gives it its own again.
TEST_F(MemberHeadingsTest, UndoingAHeadingsFirstChangeSharesAgain) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 2);
  VeskCompMemberClass& m = Mark(comp, 1);
  VeskMemoryStream undo;
  m.SaveIt(undo);
  m.LCFactorsCollection()->GetLoadCombinationFactors(3)->setDeflRatio(250);
  VeskMemoryStream redo;
  m.SaveIt(redo);

  m.RestoreItUndoRedo(undo);
  EXPECT_FALSE(m.ownsHeadings());
  EXPECT_EQ(&m.headings(), &Mark(comp, 2).headings());
  EXPECT_DOUBLE_EQ(m.headings().GetLoadCombinationFactors(3)->deflRatio(), 360);
  m.RestoreItUndoRedo(redo);
  EXPECT_TRUE(m.ownsHeadings());
  EXPECT_DOUBLE_EQ(m.headings().GetLoadCombinationFactors(3)->deflRatio(), 250);
  EXPECT_DOUBLE_EQ(Mark(comp, 2).headings().GetLoadCombinationFactors(3)->deflRatio(), 360);
}

// A member's first copy of the shared headings changes nothing saved; a
// job of shared and own headings, saved and opened, saves the same bytes
// again, its changed heading with it.
TEST_F(MemberHeadingsTest, ACopyOfTheSharedHeadingsSavesTheSameBytes) {
  for (MaterialCodeTypeSet code : {mct_Australia, mct_NewZealand}) {
    SCOPED_TRACE(int(code));
    VeskCompModelClass& comp = NewJob(code, 3);
    const auto shared = Saved();
    for (int i = 1; i <= 3; ++i) Mark(comp, i).LCFactorsCollection();
    EXPECT_EQ(Saved(), shared);

    Mark(comp, 3).LCFactorsCollection()->GetLoadCombinationFactors(4)->lSStrength()->setLiveLoad(1.2);
    EXPECT_NE(Saved(), shared);
    VeskCompModelClass& opened = Reopen();
    const QString edited = Saved();
    EXPECT_TRUE(edited.contains(QStringLiteral("LiveLoad=\"1.2\"")));
    EXPECT_FALSE(Mark(opened, 1).ownsHeadings());
    EXPECT_TRUE(Mark(opened, 3).ownsHeadings());
    Reopen();
    EXPECT_EQ(Saved(), edited);
  }
}

// The shared K1 defaults are the job's: a job's code gives its members'
// headings the K1 a heading made in that job holds.
TEST_F(MemberHeadingsTest, TheSharedK1DefaultsFollowTheJobsMaterialCode) {
  struct Case {
    MaterialCodeTypeSet code;
    double workingBeam, workingJoint, limitBeam, limitJoint;
  };
  for (const Case& c : {Case{mct_Australia, 1.0, 0.57, 0.57, 0.57}, Case{mct_NewZealand, 1.0, 0.6, 0.6, 0.6}}) {
    SCOPED_TRACE(int(c.code));
    VeskCompModelClass& comp = NewJob(c.code, 1);
    const VeskCompMemberClass& m = Mark(comp, 1);
    // A heading made in the job itself, as a user adds one.
    VeskCompLCFactorsCollectionClass made(&Mark(comp, 1));
    VeskCompLoadCombinationFactorsClass* own = made.CreateAndAddLoadCombinationFactors();
    for (int h = 1; h <= 15; ++h) {
      const VeskCompLoadCombinationFactorsClass* s = m.headings().GetLoadCombinationFactors(h);
      ASSERT_NE(s, nullptr);
      EXPECT_DOUBLE_EQ(s->workingStress()->k1Beam(), c.workingBeam);
      EXPECT_DOUBLE_EQ(s->workingStress()->k1Joint(), c.workingJoint);
      EXPECT_DOUBLE_EQ(s->lSServiceability()->k1Beam(), c.limitBeam);
      EXPECT_DOUBLE_EQ(s->lSStrength()->k1Beam(), own->lSStrength()->k1Beam());
      EXPECT_DOUBLE_EQ(s->lSStrength()->k1Joint(), own->lSStrength()->k1Joint());
    }
    EXPECT_DOUBLE_EQ(own->lSStrength()->k1Beam(), c.limitBeam);
    EXPECT_DOUBLE_EQ(own->lSStrength()->k1Joint(), c.limitJoint);
    // A copy under the member holds the job's K1 defaults: its working
    // stress factors, all defaults, have nothing to write.
    const VeskCompLCFactorsCollectionClass* copy = Mark(comp, 1).LCFactorsCollection();
    for (int h = 1; h <= 15; ++h) EXPECT_FALSE(copy->GetLoadCombinationFactors(h)->workingStress()->hasChanged()) << h;
  }
}


// A job's marks are settled as its file is read (points' parts parked,
// headings shared when they are the job's defaults), so a large job never
// holds all of them unsettled at once: the reopened marks are settled, save
// the file they were read from to the letter, and give back each part on its
// point's node as a read part stands.
using CompModelOpenSettledTest = job_road_member::JobRoadMemberTest;

TEST_F(CompModelOpenSettledTest, ReopenedMarksAreSettledAndSaveTheFileTheyWereReadFrom) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 0);
  for (int i = 1; i <= 3; ++i) comp_typical_mark::AddTypicalMark(*job, comp, i);
  // B3's own heading stays its own.
  Mark(comp, 3).LCFactorsCollection()->GetLoadCombinationFactors(4)->lSStrength()->setLiveLoad(1.2);
  ClearInputErrors();
  ASSERT_TRUE(comp.CalculateAllMembers(true, true, false, &settings, nullptr));
  // What the file holds but the view state (the current mark, set on opening).
  const auto content = [this] {
    static const QRegularExpression viewState(QStringLiteral(" (CurrentMemberIndex|LastMemberIndex)=\"[^\"]*\""));
    return Saved().remove(viewState);
  };
  const QString saved = content();

  VeskCompModelClass& opened = Reopen();
  ASSERT_EQ(opened.numberOfMembers(), 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    VeskCompMemberClass& m = Mark(opened, i);
    EXPECT_EQ(m.ownsHeadings(), i == 3);
    ASSERT_GT(m.GetNumberOfMemberXYRigidData(true), 0);
    for (int k = 1; k <= m.GetNumberOfMemberXYRigidData(true); ++k)
      EXPECT_TRUE(m.GetMemberXYRigidData(true, k)->hasParkedParts()) << "point " << k;
  }
  EXPECT_EQ(content(), saved);

  // Asked for, each part stands on its point's node, in none of the node's
  // references, as the point's fix-up leaves a part it read.
  for (int i = 1; i <= 3; ++i) {
    VeskCompMemberClass& m = Mark(opened, i);
    for (int k = 1; k <= m.GetNumberOfMemberXYRigidData(true); ++k) {
      SCOPED_TRACE(QStringLiteral("B%1 point %2").arg(i).arg(k).toStdString());
      VeskCompMemberRigidDataClass* r = m.GetMemberXYRigidData(true, k);
      ASSERT_TRUE(r->node());
      const std::array<VeskCompMemberElementClass*, 3> parts = {r->bearingUp(), r->bearingDown(), r->webStiffner()};
      for (VeskCompMemberElementClass* part : parts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->node(), r->node());
        EXPECT_FALSE(r->node()->HasAsReference(part));
      }
      EXPECT_FALSE(r->hasParkedParts());
    }
  }
  EXPECT_EQ(content(), saved);
  EXPECT_EQ(Mark(opened, 3).headings().GetLoadCombinationFactors(4)->lSStrength()->liveLoad(), 1.2);
}

}  // namespace
