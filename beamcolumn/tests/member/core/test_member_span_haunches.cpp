// A span's haunches and crossing data on the job road: held from the first
// time they are asked for; until then the span reads as one with default
// ones, on the page, in the file, after an undo and in a copy.
#include <gtest/gtest.h>

#include "CrossingData.h"
#include "JobRoadMemberSupport.h"
#include "MaterialDataSet.h"
#include "SteelMaterialSize.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"

namespace {

using MemberSpanHaunchesTest = job_road_member::JobRoadMemberTest;

VeskCompMemberSpanClass& FirstSpan(VeskCompMemberClass& m) { return *m.GetMemberXYSpan(true, 1); }

bool HoldsNone(const VeskCompMemberSpanClass& s) {
  return !s.heldHaunch(true) && !s.heldHaunch(false) && !s.heldCrossingData();
}

// The names a haunch shows in its editor.
QStringList Names(const VeskCompHaunchClass& h) {
  return {h.setData.SteelMaterialName.ToString(), h.setData.SteelMaterialSizeName.ToString(),
          h.setData.SteelMaterialGradeName.ToString(), h.setData.TimberMaterialName.ToString()};
}

TEST_F(MemberSpanHaunchesTest, ASpanHoldsHaunchesAndCrossingDataOnlyOnceAskedFor) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 2);
  VeskCompMemberClass& m = Mark(comp, 1);
  VeskCompMemberSpanClass* span = &FirstSpan(m);
  EXPECT_TRUE(HoldsNone(*span));
  EXPECT_FALSE(span->hasHaunch());
  // The default crossing data: the user's modulus of 3000 MPa at 100 mm.
  EXPECT_TRUE(span->crossingDataInForce().useModulas());
  EXPECT_DOUBLE_EQ(span->crossingDataInForce().E(), 3000);
  EXPECT_EQ(span->crossingDataInForce().spacing(), 100);
  EXPECT_TRUE(HoldsNone(*span));
  const QString none = Saved();

  // Asked for and left as they were: the file does not change.
  span->haunchLeft();
  span->crossingData();
  EXPECT_NE(span->heldHaunch(true), nullptr);
  EXPECT_NE(span->heldCrossingData(), nullptr);
  EXPECT_EQ(Saved(), none);

  VeskMemoryStream undo;
  m.SaveIt(undo);
  span->haunchRight()->setApply(true);
  span->haunchRight()->setUserLength(600);
  span->crossingData()->setSpacing(450);
  EXPECT_TRUE(span->hasHaunch());
  ASSERT_NE(span->appliedHaunch(false), nullptr);
  EXPECT_EQ(span->appliedHaunch(true), nullptr);
  EXPECT_EQ(span->crossingDataInForce().spacing(), 450);
  const QString edited = Saved();
  EXPECT_NE(edited, none);

  m.RestoreItUndoRedo(undo);
  span = &FirstSpan(m);
  EXPECT_FALSE(span->hasHaunch());
  EXPECT_EQ(span->heldHaunch(false), nullptr);
  EXPECT_EQ(span->crossingDataInForce().spacing(), 100);
  EXPECT_EQ(Saved(), none);

  // Opened again: the applied haunch and the changed crossing data are
  // held; a default crossing record in the file is not.
  span->haunchRight()->setApply(true);
  span->haunchRight()->setUserLength(600);
  span->crossingData()->setSpacing(450);
  VeskCompModelClass& opened = Reopen();
  const VeskCompMemberSpanClass& back = FirstSpan(Mark(opened, 1));
  ASSERT_NE(back.appliedHaunch(false), nullptr);
  EXPECT_DOUBLE_EQ(back.appliedHaunch(false)->userLength(), 600);
  EXPECT_EQ(back.heldHaunch(true), nullptr);
  ASSERT_NE(back.heldCrossingData(), nullptr);
  EXPECT_EQ(back.heldCrossingData()->spacing(), 450);
  VeskCompMemberSpanClass& other = FirstSpan(Mark(opened, 2));
  EXPECT_TRUE(HoldsNone(other));
  const QString reopened = Saved();
  other.haunchLeft();
  other.crossingData();
  EXPECT_EQ(Saved(), reopened);
}

// A haunch made late is the one the span would have held from the start:
// it takes the settings' default names of the time the span was given its
// defaults, through a later change of the settings, an undo and a copy.
TEST_F(MemberSpanHaunchesTest, AHaunchMadeLateTakesTheNamesTheSpanWasGiven) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 2);
  VeskCompMemberClass& lazy = Mark(comp, 1);
  VeskCompMemberClass& held = Mark(comp, 2);
  // The second mark holds its haunches before its defaults, as every span
  // did when it made them with itself.
  FirstSpan(held).haunchLeft();
  FirstSpan(held).haunchRight();
  for (VeskCompMemberClass* m : {&lazy, &held}) {
    m->UpdateDefaultMaterialData(true, &settings);
    m->FixUp();
  }
  EXPECT_TRUE(HoldsNone(FirstSpan(lazy)));
  const QStringList given = Names(*FirstSpan(held).haunchLeft());
  ASSERT_FALSE(given.first().isEmpty());

  // Settings changed afterwards give new spans other names, not this one.
  VeskDefaultSteelMaterialClass* steel = settings.materialSystemData()->haunchMaterial()->steel();
  steel->setMaterialSizeName(steel->materialSizeName() + QStringLiteral("X"));

  VeskMemoryStream undo;
  lazy.SaveIt(undo);
  lazy.RestoreItUndoRedo(undo);
  std::unique_ptr<VeskObjectClass> copy = lazy.Duplicate(nullptr);
  auto& copied = dynamic_cast<VeskCompMemberClass&>(*copy);
  EXPECT_TRUE(HoldsNone(FirstSpan(lazy)));
  for (VeskCompMemberClass* m : {&lazy, &copied}) {
    EXPECT_EQ(Names(*FirstSpan(*m).haunchLeft()), given);
    EXPECT_EQ(Names(*FirstSpan(*m).haunchRight()), Names(*FirstSpan(held).haunchRight()));
  }
  // Made late in the job, the haunch is linked to the library as the held one.
  EXPECT_EQ(FirstSpan(lazy).haunchLeft()->steelMaterialSize(), FirstSpan(held).haunchLeft()->steelMaterialSize());
  EXPECT_NE(FirstSpan(lazy).haunchLeft()->steelMaterialSize(), nullptr);
}

// Replacing the job's haunch section reaches a haunch not yet made as it
// reaches one held: made late, it shows the replaced section.
TEST_F(MemberSpanHaunchesTest, ReplacingTheHaunchSectionReachesHaunchesNotYetMade) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 2);
  VeskCompMemberClass& lazy = Mark(comp, 1);
  VeskCompMemberClass& held = Mark(comp, 2);
  FirstSpan(held).haunchLeft();
  for (VeskCompMemberClass* m : {&lazy, &held}) {
    m->UpdateDefaultMaterialData(true, &settings);
    m->FixUp();
    // Haunches are replaced on steel spans only.
    FirstSpan(*m).materialData()->setSpanMaterialType(smt_Steel);
  }
  MaterialDataSetClass from(nullptr), to(nullptr);
  FirstSpan(held).haunchLeft()->UpdateCurrentDataSet(from);
  ASSERT_FALSE(from.materialCodeName().isEmpty());
  to.setMaterialType(smt_Steel);
  to.setMaterialName(from.materialName());
  to.setMaterialCodeName(QStringLiteral("310UB40.4"));
  ASSERT_NE(from.materialCodeName(), to.materialCodeName());
  ReplaceMaterialDataRecord record;
  record.SpanMaterialType = smt_Steel;
  record.ReplaceCode = true;
  ASSERT_TRUE(FirstSpan(held).HasSameHaunchDataForReplacement(from, record, true));
  ASSERT_TRUE(FirstSpan(lazy).HasSameHaunchDataForReplacement(from, record, true));
  EXPECT_EQ(FirstSpan(lazy).heldHaunch(true), nullptr) << "asked, not made";
  comp.ReplaceSpanHaunchData(from, to, record, true);
  for (VeskCompMemberClass* m : {&held, &lazy}) {
    const SteelMaterialSizeClass* size = FirstSpan(*m).haunchLeft()->steelMaterialSize();
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->name(), QStringLiteral("310UB40.4"));
  }
  // The other end was not asked: its haunch is still not held.
  EXPECT_EQ(FirstSpan(lazy).heldHaunch(false), nullptr);
}

// A frame member's own crossing data: made when first asked for, written as
// a default one until then, and put back as it was by an undo.
TEST_F(MemberSpanHaunchesTest, AFrameMemberWritesItsCrossingDataWhetherOrNotItHoldsIt) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 1);
  VeskCompMemberClass& m = Mark(comp, 1);
  m.setMemberType(mt_CompFrame);
  const QString none = Saved();
  EXPECT_TRUE(none.contains(QStringLiteral("<CrossingDataClass")));
  m.crossingData();
  EXPECT_EQ(Saved(), none);

  VeskMemoryStream undo;
  m.SaveIt(undo);
  m.crossingData()->setSpacing(600);
  EXPECT_NE(Saved(), none);
  m.RestoreItUndoRedo(undo);
  EXPECT_EQ(m.crossingData()->spacing(), 100);
  EXPECT_EQ(Saved(), none);
}

// Checking the haunches of a span that holds none makes none to keep; two
// that overlap are refused.
TEST_F(MemberSpanHaunchesTest, CheckingHaunchesMakesNoneToKeep) {
  VeskCompModelClass& comp = NewJob(mct_Australia, 1);
  VeskCompMemberSpanClass& span = FirstSpan(Mark(comp, 1));
  EXPECT_TRUE(span.ValidateHaunchData(nullptr, &settings, false));
  EXPECT_TRUE(HoldsNone(span));
  // The span is 4200 long: 2500 + 2500 overlap.
  for (VeskCompHaunchClass* h : {static_cast<VeskCompHaunchClass*>(span.haunchLeft()),
                                 static_cast<VeskCompHaunchClass*>(span.haunchRight())}) {
    h->setApply(true);
    h->setUserLength(2500);
  }
  EXPECT_FALSE(span.ValidateHaunchData(nullptr, &settings, false));
}

}  // namespace
