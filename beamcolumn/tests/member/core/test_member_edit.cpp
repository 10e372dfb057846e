// Editing a member: setters and their side effects, removal and numbering,
// names in loads, restraint clearing and copying, selection and the
// member's change propagation.
#include <vector>

#include <functional>

#include "CommonRestraintData.h"
#include "MemberCoreTestSupport.h"
#include "SpanRestraintData.h"
#include "Variable.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompWindData.h"

using namespace member_core_test;

namespace {
// The member as the editor leaves it after a save: clean and calculated.
void MarkClean(VeskCompMemberClass& m) {
  // Building the fixture may itself move both flags, so they are put at rest here. A test calls
  // this after its setup and just before the operation under test, so a flag that differs
  // afterwards was moved by that operation.
  m.ReSetModified();
  m.setCalculated(true);
}

// The index picks the restraint list: in the tests below 1 is the X top list, 5 the X bottom list,
// 2 and 6 the same for Y, and 3 the column list of X. Both faces are set after creation, so
// nothing a new restraint starts with leaks into a test. Callers use the returned pointer for
// further settings and never delete it.
VeskCompMemberRestraintClass* AddRestraint(VeskCompMemberClass& m, double x, int index, MemberRestraintTypeSet top,
                                           MemberRestraintTypeSet bottom) {
  VeskCompMemberRestraintClass* r = m.CreateAndAddRestraint(At(x), index);
  r->setTopType(top);
  r->setBottomType(bottom);
  return r;
}
}  // namespace

// The member is first given a restraint, rigid data, a hole and a load besides the spans and
// supports of the fixture. Without them a zero count afterwards would prove nothing.
TEST_F(MemberCoreTest, BlankXSpanTextClearsTheMemberInsteadOfRecalculating) {
  auto m = BuildB2(&job);
  AddRestraint(*m, 1500, 1, mrt_Lateral, mrt_Unrestrained);
  m->CreateAndAddMemberRigidData(true, At(3000));
  m->CreateAndAddMemberHole(At(1000));
  m->CreateDefaultLoad();
  m->ClearAxialSupports();
  // Switching the flag off marks the present axial support. The flag reads true again after the
  // clearing, which tells a new support from the old one kept.
  m->axialMemberSupport()->setUpdateDefaults(false);
  MarkClean(*m);
  m->setBM_lengthXAxis(QStringLiteral("   "));
  // The three blanks stay as typed. Blank text counts as no spans, but it is not trimmed to an
  // empty string.
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("   "));
  EXPECT_EQ(m->GetNumberOfMemberXYSpans(true), 0);
  EXPECT_EQ(m->GetNumberOfMemberXYSupports(true), 0);
  EXPECT_EQ(m->GetNumberOfRestraints(1), 0);
  EXPECT_EQ(m->GetNumberOfMemberXYRigidData(true), 0);
  EXPECT_EQ(m->numberOfMemberHoles(), 0);
  EXPECT_EQ(m->numberOfNodes(), 0);
  EXPECT_EQ(m->memberLoadsX()->numberOfMemberLoads(), 0);
  EXPECT_EQ(m->currentMemberSpan(), nullptr);
  // The axial support is made afresh.
  EXPECT_TRUE(m->axialMemberSupport()->updateDefaults());
  EXPECT_TRUE(m->modified());
  EXPECT_FALSE(m->calculated());
  EXPECT_TRUE(m->updateRigid());
}

// The first Y text fills the X text too because X is still empty. The second one, 4000, finds X
// filled and leaves it at "3000 2000", so the copying happens just to give a member its first span
// text.
TEST_F(MemberCoreTest, YSpanTextOnAMemberWithoutXSpanTextSetsBoth) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->setBM_lengthYAxis(QStringLiteral("3000 2000"));
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 2000"));
  EXPECT_EQ(m->BM_lengthYAxis(), QStringLiteral("3000 2000"));
  m->setBM_lengthYAxis(QStringLiteral("4000"));
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 2000"));
  // Texts are cut to their 80 characters.
  m->setBM_lengthYAxis(QString(90, QLatin1Char('1')));
  EXPECT_EQ(m->BM_lengthYAxis().size(), 80);
}

// Reals change only beyond a millionth: a pitch typed again after a round
// trip through its text recalculates nothing.
TEST_F(MemberCoreTest, RealSettersIgnoreChangesOfAMillionthOrLess) {
  // Setter and getter are held as std::function built from member pointers, so one loop serves
  // pitch and rotation. Starting from 15, the value 15.000001 is dropped while 15.000002, two
  // millionths away, is stored and marks the member.
  const struct {
    const char* what;
    std::function<void(VeskCompMemberClass&, double)> set;
    std::function<double(const VeskCompMemberClass&)> get;
    double next;
    bool changes;
  } cases[] = {
      {"pitch", &VeskCompMemberClass::setPitch, &VeskCompMemberClass::pitch, 15.000001, false},
      {"pitch", &VeskCompMemberClass::setPitch, &VeskCompMemberClass::pitch, 14.999999, false},
      {"pitch", &VeskCompMemberClass::setPitch, &VeskCompMemberClass::pitch, 15.000002, true},
      {"rotation", &VeskCompMemberClass::setMemberRotation, &VeskCompMemberClass::memberRotation, 15.000001, false},
      {"rotation", &VeskCompMemberClass::setMemberRotation, &VeskCompMemberClass::memberRotation, 16, true},
  };
  for (const auto& c : cases) {
    auto m = BuildB2(&job);
    // The starting value goes in before the flags are cleaned. In the other order the step from
    // the fixture's value to 15 would itself mark the member, and the rows expecting no change
    // would fail.
    c.set(*m, 15);
    MarkClean(*m);
    c.set(*m, c.next);
    EXPECT_EQ(m->modified(), c.changes) << c.what << " " << c.next;
    EXPECT_EQ(m->calculated(), !c.changes) << c.what << " " << c.next;
    // An ignored value must leave 15 stored, not merely skip the flags. The comparison allows a
    // few units in the last place, far less than a millionth, so it tells 15 from 15.000001.
    EXPECT_DOUBLE_EQ(c.get(*m), c.changes ? c.next : 15.0) << c.what << " " << c.next;
  }
}

// Which setters mark the member modified, which also to calculate, and
// which only store; a value equal to the stored one marks nothing.
TEST_F(MemberCoreTest, SettersMarkTheMemberAsTheirRowSays) {
  // The two flags are separate: a new mark or span list needs saving but leaves the results valid,
  // while spacing or design method also makes them stale. A new row that expects a flag must pass
  // a value different from the one BuildB2 leaves, since an equal value marks nothing.
  const struct {
    const char* what;
    std::function<void(VeskCompMemberClass&)> set;
    bool modified;
    bool toCalculate;
  } cases[] = {
      {"LD_Mark", [](auto& m) { m.setLD_Mark(QStringLiteral("L1")); }, true, false},
      {"spanList", [](auto& m) { m.setSpanList(QStringLiteral("S1 S2")); }, true, false},
      {"showSpacing", [](auto& m) { m.setShowSpacing(true); }, true, false},
      {"reverseSpanOrder", [](auto& m) { m.setReverseSpanOrder(true); }, true, false},
      {"loadAreaEquation", [](auto& m) { m.setLoadAreaEquation(QStringLiteral("spn*2")); }, true, true},
      {"spacing", [](auto& m) { m.setSpacing(450); }, true, true},
      {"transferAxial", [](auto& m) { m.setTransferAxial(false); }, true, true},
      {"continuousBeam", [](auto& m) { m.setContinuousBeam(false); }, true, true},
      {"applyRestraintToAllSpans", [](auto& m) { m.setApplyRestraintToAllSpans(false); }, true, true},
      {"isColumn", [](auto& m) { m.setIsColumn(true); }, true, true},
      {"markDesignMethod", [](auto& m) { m.setMarkDesignMethod(dmt_PermissibleStress); }, true, true},
      {"supportReaction", [](auto& m) { m.setSupportReaction(12.5); }, false, false},
      {"maxf_FAxis", [](auto& m) { m.setMaxf_FAxis(QStringLiteral("X")); }, false, false},
      {"same LD_Mark", [](auto& m) { m.setLD_Mark(m.LD_Mark()); }, false, false},
      {"same spacing", [](auto& m) { m.setSpacing(m.spacing()); }, false, false},
  };
  for (const auto& c : cases) {
    // A fresh member for each row keeps the values and flags set by one row from deciding the
    // next.
    auto m = BuildB2(&job);
    MarkClean(*m);
    c.set(*m);
    EXPECT_EQ(m->modified(), c.modified) << c.what;
    EXPECT_EQ(!m->calculated(), c.toCalculate) << c.what;
  }
  auto m = BuildB2(&job);
  // Thirty letters go in and 25 are kept, so the mark is cut rather than refused.
  m->setLD_Mark(QString(30, QLatin1Char('L')));
  EXPECT_EQ(m->LD_Mark().size(), 25);
}

TEST_F(MemberCoreTest, SameSpanOffWithoutYSpansMakesTheMaterialCommon) {
  auto m = BuildB2(&job);
  // The common material is switched off first. Its return to true further down can then come only
  // from switching the same-span flag off, which finds no Y spans to carry materials of their own.
  m->setApplyMaterialToAllSpans(false);
  m->setApplySameSpan(false);
  EXPECT_FALSE(m->applySameSpan());
  EXPECT_EQ(m->GetNumberOfMemberXYSpans(false), 0);
  EXPECT_TRUE(m->applyMaterialToAllSpans());
  // On again: every span carries its Y rules.
  m->setApplySameSpan(true);
  // The Y restraint data is looked up on the X spans, because with the same-span flag on they
  // serve both axes.
  for (int i = 1; i <= 2; ++i) EXPECT_NE(m->GetMemberXYSpan(true, i)->spanYRestraintData(), nullptr);
}

TEST_F(MemberCoreTest, MaterialForAllSpansMovesBetweenTheCommonMaterialAndTheSpans) {
  auto m = BuildB2(&job);  // steel, common material
  m->setApplyMaterialToAllSpans(false);
  for (int i = 1; i <= 2; ++i) {
    // Switching the common material off gives each of the two spans a material of its own that
    // starts with the common type, steel. From then on materialData() of the span must lead to
    // that object and no longer to the member's.
    VeskCompMaterialDataClass* own = m->GetMemberXYSpan(true, i)->ownMaterialData();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->spanMaterialType(), smt_Steel) << i;
    EXPECT_EQ(m->GetMemberXYSpan(true, i)->materialData(), own) << i;
  }
  // Back on: the current span's material becomes the common one.
  m->GetMemberXYSpan(true, 1)->ownMaterialData()->setSpanMaterialType(smt_Concrete);
  // Span 2 stays steel, so concrete in the common material can have come only from span 1. The
  // alignment is moved off centre as well, to show that going back to a common material returns it
  // to centre-to-centre.
  m->GetMemberXYSpan(true, 1)->setSpanAlignementType(sat_TotToTop);
  m->setApplyMaterialToAllSpans(true);
  EXPECT_EQ(m->materialData()->spanMaterialType(), smt_Concrete);
  EXPECT_EQ(m->GetMemberXYSpan(true, 1)->spanAlignementType(), sat_CenterToCenter);
}

TEST_F(MemberCoreTest, FlagSettersWithTheirOwnSideEffects) {
  auto m = BuildB2(&job);
  // The flag is cleared beforehand so that the true read after setAnalyseLoadsOnly is the work of
  // that setter and not a state left by the fixture.
  m->restraintData()->setIsDefined(false);
  m->setAnalyseLoadsOnly(true);
  EXPECT_TRUE(m->restraintData()->isDefined());

  // Turning this on supplies one timber profile named "Standard" and makes it current, so code
  // that asks for the current profile finds one.
  m->setUseVeskDLDLoadStructure(true);
  ASSERT_EQ(m->numberOfTimberProfiles(), 1);
  EXPECT_EQ(m->currentTimberProfile(), m->GetTimberProfile(1));
  EXPECT_EQ(m->GetTimberProfile(1)->name(), QStringLiteral("Standard"));

  // The method is stored in four more places: the load case collections of the member for X and Y,
  // and those inside its calculation data for X and Y. The setter has to reach them all, or the
  // member and its results would disagree about the method.
  m->setMarkDesignMethod(dmt_PermissibleStress);
  EXPECT_EQ(m->LCCollectionX()->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_EQ(m->LCCollectionY()->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_EQ(m->calculationDataX()->LCCollection()->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_EQ(m->calculationDataY()->LCCollection()->markDesignMethod(), dmt_PermissibleStress);
}

TEST_F(MemberCoreTest, DesignVariablesGoToTheAxisInUse) {
  VariablesArray values{};
  values[0] = 4.5;
  // Y variables are written only when Y is the current axis and the spans differ. With the
  // same-span flag on, the second row, a value set while on the Y axis still lands in the X array,
  // and the Y array stays at zero.
  const struct {
    LoadAxisTypeSet axis;
    bool sameSpan;
    bool intoY;
  } cases[] = {{lat_XAxis, false, false}, {lat_YAxis, true, false}, {lat_YAxis, false, true}};
  for (const auto& c : cases) {
    auto m = VeskCompMemberClass::CreateMember(&job);
    // The flag is written straight into compData, which leaves out the side effects of
    // setApplySameSpan on materials and restraint data.
    m->compData.ApplySameSpan = c.sameSpan;
    m->setCurrentAxis(c.axis);
    m->setDesignVariables(values);
    EXPECT_EQ(m->compData.DesignYVariables[0], c.intoY ? 4.5 : 0) << c.axis << c.sameSpan;
    EXPECT_EQ(m->compData.DesignXVariables[0], c.intoY ? 0 : 4.5) << c.axis << c.sameSpan;
  }
}

TEST_F(MemberCoreTest, CurrentSpanStoresItsNumberAndRefusesAnotherAxisSpan) {
  auto m = BuildB2(&job);
  m->setCurrentMemberSpan(m->GetMemberXYSpan(true, 2));
  EXPECT_EQ(m->currentMemberSpan(), m->GetMemberXYSpan(true, 2));
  // The stored span number counts from 1, which leaves 0 free to mean that there is no current
  // span.
  EXPECT_EQ(m->compData.CurrentMemberXSpanIndex, 2);
  auto other = BuildB2(&job);
  // A span of another member is not found among this member's own. The call then clears the
  // selection, pointer null and number 0, instead of keeping span 2 as current.
  m->SetCurrentMemberXYSpan(true, other->GetMemberXYSpan(true, 1));
  EXPECT_EQ(m->currentMemberSpan(), nullptr);
  EXPECT_EQ(m->compData.CurrentMemberXSpanIndex, 0);
}

TEST_F(MemberCoreTest, UnlinkingTheFrameModelStoresMinusOneWhichIsNotWritten) {
  auto m = BuildB2(&job);
  MarkClean(*m);
  m->LinkFrameModel(nullptr);
  EXPECT_EQ(m->compData.FrameModelIndex, -1);
  EXPECT_TRUE(m->modified());
  // The search is for the field name and not for a value, so writing the field with -1 in it would
  // fail as well.
  EXPECT_FALSE(beamcolumn_test::ToXML(*m).contains(QStringLiteral("FrameModelIndex")));
}

// Only the mark written exactly as the old name changes; B10 is another mark.
TEST_F(MemberCoreTest, RenamingAMarkInLoadsTouchesThatMarkOnly) {
  // A reference is renamed after "A>" or after "R>" and a support number. In the second row
  // "R>2B1" becomes "R>2B2", while "R>1B10" and the words behind the apostrophe stay. A lower-case
  // b1, the prefix "M>" and a bare B1 are not taken as references either.
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"R>1B1", "R>1B2"},
      {"1.2*R>2B1+R>1B10 'from B1", "1.2*R>2B2+R>1B10 'from B1"},
      {"A>B1*0.5", "A>B2*0.5"},
      {"A>B10 R>3B1", "A>B10 R>3B2"},
      {"R>1b1", "R>1b1"},
      {"M>1B1", "M>1B1"},
      {"B1", "B1"},
  };
  auto m = BuildB1(&job);
  // One load on each axis takes the same text, because the renaming must go through both
  // collections. The loop overwrites the magnitudes for each row, so no earlier result carries
  // over.
  VeskCompMemberLoadClass* x = m->memberLoadsX()->CreateAndAddMemberLoad();
  VeskCompMemberLoadClass* y = m->memberLoadsY()->CreateAndAddMemberLoad();
  for (const auto& c : cases) {
    x->setMagnitude(QString::fromLatin1(c.before));
    y->setMagnitude(QString::fromLatin1(c.before));
    m->ReplaceMemberNameInLoads(QStringLiteral("B1"), QStringLiteral("B2"));
    EXPECT_EQ(x->magnitude(), QString::fromLatin1(c.after)) << c.before;
    EXPECT_EQ(y->magnitude(), QString::fromLatin1(c.after)) << c.before;
  }
}

TEST_F(MemberCoreTest, RenumberingShowsNumbersAtSupportsThatHoldTheMember) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  const MemberSupportTypeSet types[] = {mst_Free, mst_Pin, mst_Fixed};
  for (int i = 0; i < 3; ++i) {
    VeskCompMemberSupportClass* s = m->CreateAndAddMemberSupport(true, At(1000.0 * i));
    s->setSupportType(types[i]);
    // The 9 and the 7 are markers no renumbering of three supports would yield. number() runs over
    // all three as 1, 2, 3, but the shown number skips the free end: the pin, support 2, shows 1
    // and the fixed one, support 3, shows 2.
    s->setNumber(9);
    s->setShowNumber(7);
  }
  m->CreateAndAddMemberNotch()->setNumber(5);
  m->RenumberComponents();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m->GetMemberXYSupport(true, i)->number(), i);
  EXPECT_EQ(m->GetMemberXYSupport(true, 1)->showNumber(), 7);  // free: kept
  EXPECT_EQ(m->GetMemberXYSupport(true, 2)->showNumber(), 1);
  EXPECT_EQ(m->GetMemberXYSupport(true, 3)->showNumber(), 2);
  EXPECT_EQ(m->axialMemberSupport()->number(), 1);
  EXPECT_EQ(m->GetMemberNotch(1)->number(), 1);
}

TEST_F(MemberCoreTest, RemovingAPartReleasesItsNodeOnlyWhenNothingElseHangsOnIt) {
  auto m = BuildB2(&job);
  const int nodes = m->numberOfNodes();  // 0, 3000, 7000
  VeskCompMemberHoleClass* alone = m->CreateAndAddMemberHole(At(1000));
  // The support at 3000 already has a node there and the hole shares it. Two new holes therefore
  // add one node: 3 becomes 4, not 5.
  VeskCompMemberHoleClass* atSupport = m->CreateAndAddMemberHole(At(3000));
  ASSERT_EQ(m->numberOfNodes(), nodes + 1);
  MarkClean(*m);
  m->RemoveMemberHole(alone);
  EXPECT_EQ(m->numberOfNodes(), nodes);
  EXPECT_TRUE(m->modified());
  EXPECT_FALSE(m->calculated());
  // The support and both spans still use the node at 3000, so the hole goes and the node count
  // stays at 3.
  m->RemoveMemberHole(atSupport);
  EXPECT_EQ(m->numberOfNodes(), nodes);
  EXPECT_EQ(m->numberOfMemberHoles(), 0);
  // The node of a support stays while the span still ends there.
  VeskNodeClass* middle = m->GetMemberXYSupport(true, 2)->node();
  m->RemoveMemberSupport(true, m->GetMemberXYSupport(true, 2));
  EXPECT_EQ(m->numberOfNodes(), nodes);
  // Even a direct request to remove the node is turned down while spans 1 and 2 meet there.
  m->RemoveNode(middle);
  EXPECT_EQ(m->numberOfNodes(), nodes);
  VeskCompMemberHoleClass* late = m->CreateAndAddMemberHole(At(1000));  // node 4
  // With the middle support gone, the one at 7000 has moved up from third to second place, hence
  // index 2 again. Its node is kept by span 2, so the count is 3 plus the one of the new hole.
  m->RemoveMemberSupport(true, m->GetMemberXYSupport(true, 2));         // at 7000, the span's end
  EXPECT_EQ(m->numberOfNodes(), nodes + 1);
  // A removed current span is current no longer; its end node at 7000
  // (node 3) goes and the hole's node becomes number 3.
  m->setCurrentMemberSpan(m->GetMemberXYSpan(true, 2));
  m->RemoveMemberSpan(true, m->GetMemberXYSpan(true, 2));
  EXPECT_EQ(m->currentMemberSpan(), nullptr);
  EXPECT_EQ(m->numberOfNodes(), nodes);
  // Nodes are numbered in order of creation, not by position: the hole at 1000 got number 4 after
  // 0, 3000 and 7000. When number 3 goes, the index stored in each part behind it has to move down
  // too, or the hole would point past the end.
  EXPECT_EQ(late->elementData.NodeIndex, 3);
}

// 1 and 5 clear the top or bottom of the X list, 2 and 6 of the Y list; a
// restraint left unrestrained on both faces goes.
TEST_F(MemberCoreTest, ClearingRestraintsByFaceRemovesTheUnrestrainedOnes) {
  // index goes to ClearRestraints, list says which restraint list to count afterwards, and left is
  // how many of the two restraints survive. The values 3, 15 and 26 empty a whole list (3, 1 and
  // 2), unlike the four that clear one face.
  const struct {
    int index;
    int list;
    int left;
  } cases[] = {{1, 1, 1}, {5, 1, 1}, {2, 2, 1}, {6, 2, 1}, {3, 3, 0}, {15, 1, 0}, {26, 2, 0}};
  for (const auto& c : cases) {
    auto m = BuildB2(&job);
    const bool column = c.list == 3;
    const bool top = c.index == 1 || c.index == 2;
    // One restrained on the cleared face only, one on both.
    AddRestraint(*m, 1000, c.list, column || top ? mrt_Lateral : mrt_Unrestrained,
                 column || top ? mrt_Unrestrained : mrt_Lateral);
    AddRestraint(*m, 2000, c.list, mrt_Lateral, mrt_Lateral);
    const int nodes = m->numberOfNodes();
    MarkClean(*m);
    m->ClearRestraints(c.index);
    ASSERT_EQ(m->GetNumberOfRestraints(c.list), c.left) << c.index;
    // The two restraints stand at 1000 and 2000, where the fixture has no support, so each brought
    // its own node. A removed restraint must release it: with one survivor one node goes, with
    // none both go.
    EXPECT_EQ(m->numberOfNodes(), nodes - 2 + c.left) << c.index;
    EXPECT_TRUE(m->modified()) << c.index;
    EXPECT_FALSE(m->calculated()) << c.index;
    if (c.left == 1) {
      VeskCompMemberRestraintClass* r = m->GetRestraint(1, c.list);
      EXPECT_DOUBLE_EQ(r->distance(), 2000) << c.index;
      // The survivor is the restraint held on both faces. It loses the cleared face and must keep
      // its other face lateral.
      EXPECT_EQ(top ? r->topType() : r->bottomType(), mrt_Unrestrained) << c.index;
      EXPECT_EQ(top ? r->bottomType() : r->topType(), mrt_Lateral) << c.index;
    }
  }
}

TEST_F(MemberCoreTest, PropagationResetsTheCriticalCaseAndHoldsTheCalculation) {
  auto m = BuildB2(&job);
  m->compData.CurrentCriticalCase = 3;
  m->compData.CalculateCriticalCase = true;
  m->setCalculationStatus(cst_CalculationPass);
  m->windData()->setCalculated(true);
  // With modifySelf off, both SetModified and SetToCalculate must leave the critical case at 3.
  // The same calls are repeated with it on, so the difference comes from this switch alone.
  m->setModifySelf(false);
  m->SetModified();
  m->SetToCalculate();
  EXPECT_EQ(m->compData.CurrentCriticalCase, 3);
  m->setModifySelf(true);
  m->SetModified();
  // SetModified by itself resets the critical case. SetToCalculate then turns the passed status to
  // held, drops the request for the critical case and marks the wind data as not calculated.
  EXPECT_EQ(m->compData.CurrentCriticalCase, 0);
  m->SetToCalculate();
  EXPECT_EQ(m->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(m->compData.CalculateCriticalCase);
  EXPECT_FALSE(m->windData()->calculated());
}

TEST_F(MemberCoreTest, FrameMemberSetsItsGeometryAlternativesToCalculate) {
  VeskCommonBaseModelClass model(&job);
  auto* frame = static_cast<VeskCompMemberClass*>(
      model.AddMember(VeskCompMemberClass::CreateMember(&model)));
  frame->setMemberType(mt_CompFrame);
  auto* alternative = static_cast<VeskCompMemberClass*>(
      model.AddMember(VeskCompMemberClass::CreateMember(&model)));
  alternative->setMemberType(mt_CompFrameAltGeo);
  // The source member is what ties an alternative to its frame. The stranger has the same type and
  // sits in the same model but has no source set, so it must keep its results.
  alternative->setSourceMember(frame);
  auto* stranger = static_cast<VeskCompMemberClass*>(
      model.AddMember(VeskCompMemberClass::CreateMember(&model)));
  stranger->setMemberType(mt_CompFrameAltGeo);
  alternative->setCalculated(true);
  stranger->setCalculated(true);
  frame->SetToCalculate();
  EXPECT_FALSE(alternative->calculated());
  EXPECT_TRUE(stranger->calculated());
}

TEST_F(MemberCoreTest, SelectingSupportsTakesTheAxialSupportAlong) {
  auto m = BuildB2(&job);
  m->SetSupportsSelected(true);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(m->GetMemberXYSupport(true, i)->selected());
  EXPECT_TRUE(m->axialMemberSupport()->selected());
  // With the second argument false the axial support is deselected, not left as the previous call
  // had it.
  m->SetSupportsSelected(true, false);
  EXPECT_FALSE(m->axialMemberSupport()->selected());
  m->SetSpanSelected(true, 2);
  EXPECT_FALSE(m->GetMemberXYSpan(true, 1)->selected());
  EXPECT_TRUE(m->GetMemberXYSpan(true, 2)->selected());
  // Rigid data is numbered in order of creation, so the point load at 3000 is number 1 although
  // the other lies at 0. The type argument limits the selection to it.
  m->CreateAndAddMemberRigidData(true, At(3000))->setRigidDataType(mrd_PointLoad);
  m->CreateAndAddMemberRigidData(true, At(0));
  m->SetRigidDataSelected(true, true, mrd_PointLoad);
  EXPECT_TRUE(m->GetMemberXYRigidData(true, 1)->selected());
  EXPECT_FALSE(m->GetMemberXYRigidData(true, 2)->selected());
}

TEST_F(MemberCoreTest, ConvertingAFrameMemberGivesAPlainMemberWithASpanText) {
  auto m = BuildB2(&job);
  m->setMemberType(mt_CompFrameAltGeo);
  m->setSpanList(QStringLiteral("S1 S2"));
  m->GetMemberXYSupport(true, 1)->setGridNode(QStringLiteral("N1"));
  m->ResetOnConvert(true);
  EXPECT_EQ(m->memberType(), mt_CompAltGeo);
  EXPECT_TRUE(m->spanList().isEmpty());
  EXPECT_TRUE(m->GetMemberXYSupport(true, 1)->gridNode().isEmpty());
  // A member staying an alternative of another kind is left alone.
  m->ResetOnConvert(true);
  EXPECT_EQ(m->memberType(), mt_CompAltGeo);
  auto frame = BuildB2(&job);
  frame->setMemberType(mt_CompFrame);
  frame->ResetOnConvert(false);
  EXPECT_EQ(frame->memberType(), mt_Comp);
  EXPECT_EQ(frame->BM_lengthXAxis(), QStringLiteral("2000"));
}

TEST_F(MemberCoreTest, ClearingResultsMakesOneSpanRecordPerSpanAndEmptiesRigidLoads) {
  auto m = BuildB2(&job);
  m->CreateAndAddMemberRigidData(true, At(3000))->includeRigidLoadType(mrl_Point);
  // This extra record is there beforehand so that a count of 2 shows the list is rebuilt; records
  // merely added for the two spans would give 3.
  m->calculationDataX()->CreateAndAddCommonSpanData(smt_Timber);
  m->ClearCalculationResults();
  EXPECT_EQ(m->calculationDataX()->numberOfCommonSpanData(), 2);
  EXPECT_EQ(m->calculationDataY()->numberOfCommonSpanData(), 2);  // the same spans
  EXPECT_FALSE(m->GetMemberXYRigidData(true, 1)->hasRigidLoadType(mrl_Point));
  EXPECT_EQ(m->calculationDataX()->LCCollection()->markDesignMethod(), m->markDesignMethod());
}

TEST_F(MemberCoreTest, DimensionVariableUsedReadsTheSpanTextsInUse) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  DimensionVariableClass* a = m->variables()->CreateAndAddDimensionVariable();
  a->setCode(LW1);
  DimensionVariableClass* b = m->variables()->CreateAndAddDimensionVariable();
  b->setCode(LW2);
  // The texts are written into compData directly, so no spans are built from them. The search has
  // to find the variable's code name inside the text, here in front of ",3000".
  m->compData.BM_lengthXAxis = a->codeName() + QStringLiteral(",3000");
  m->compData.BM_lengthYAxis = b->codeName();
  EXPECT_TRUE(m->DimensionVariableUsed(a));
  EXPECT_FALSE(m->DimensionVariableUsed(b));  // the Y text is not used
  m->compData.ApplySameSpan = false;
  EXPECT_TRUE(m->DimensionVariableUsed(b));
  EXPECT_FALSE(m->DimensionVariableUsed(nullptr));
}

TEST_F(MemberCoreTest, NoFrameModelMakesNoGeometryAlternative) {
  auto m = BuildB2(&job);
  MarkClean(*m);
  EXPECT_EQ(m->CreateAndAddNewMember(true), nullptr);
  // A refused call has to leave the member clean, or a save would be asked for without any change.
  EXPECT_FALSE(m->modified());
}

// Unique locations of the X top list copied to the X bottom list: the flags
// follow and each restraint takes its top type as its bottom type.
TEST_F(MemberCoreTest, RestraintDefinitionCopiesToAnotherListOfTheMember) {
  auto m = BuildB2(&job);
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  TopRestraintDataClass* top = span->GetSpanXYRestraintData(true)->topData();
  top->setDiscreteLocations(true);
  top->setLocationType(mrlt_UniqueLocations);
  top->setSpacing(QStringLiteral("600"));
  m->restraintXData()->setApplyToWholeTop(true);
  m->restraintXData()->setApplyAtPointLoadTop(true);
  AddRestraint(*m, 1000, 1, mrt_Full, mrt_Unrestrained);
  // The source of the copy is kept in the member: list 1 and span 1. Both must be set before
  // CopyPasteRestraintProperties, whose argument names just the target list.
  m->compData.CopyRestraintIndex = 1;
  m->compData.CopySpanNumber = 1;
  m->CopyPasteRestraintProperties(5);
  // The definition was set on span 1 alone, yet both spans must receive it in their bottom data.
  for (int i = 1; i <= 2; ++i) {
    BottomRestraintDataClass* bottom = m->GetMemberXYSpan(true, i)->GetSpanXYRestraintData(true)->bottomData();
    EXPECT_TRUE(bottom->discreteLocations()) << i;
    EXPECT_EQ(bottom->spacing(), QStringLiteral("600")) << i;
  }
  EXPECT_TRUE(m->restraintXData()->applyToWholeBottom());
  EXPECT_TRUE(m->restraintXData()->applyAtPointLoadBottom());
  ASSERT_EQ(m->GetNumberOfRestraints(5), 1);
  VeskCompMemberRestraintClass* r = m->GetRestraint(1, 5);
  EXPECT_EQ(r->bottomType(), mrt_Full);
  EXPECT_TRUE(r->sourceType().contains(mrst_UserDefinedBottom));
  // Into the X column list: a column restraint at the same place.
  m->CopyPasteRestraintProperties(3);
  ASSERT_EQ(m->GetNumberOfRestraints(3), 1);
  EXPECT_DOUBLE_EQ(m->GetRestraint(1, 3)->distance(), 1000);
  // The source is a full restraint, but its copy in the column list comes out as lateral.
  EXPECT_EQ(m->GetRestraint(1, 3)->topType(), mrt_Lateral);
}

// A unique restraint at 3,000 of a 6,000 member: by definition it keeps its
// share of the length (3000 * 4000 / 6000 = 2000), by location its place;
// one at 5,000 lies beyond the 4,000 target and is dropped.
TEST_F(MemberCoreTest, RestraintPastesScaleByDefinitionAndKeepPlaceByLocation) {
  auto source = VeskCompMemberClass::CreateMember(&job);
  source->CreateAndAddMemberSpan(true, At(0), At(6000));
  for (double x : {3000.0, 5000.0}) AddRestraint(*source, x, 1, mrt_Lateral, mrt_Unrestrained)->setUniqueLocation(true);
  auto byDefinition = VeskCompMemberClass::CreateMember(&job);
  byDefinition->CreateAndAddMemberSpan(true, At(0), At(4000));
  source->PasteRestraintDefinitionPropertiesTo(byDefinition.get());
  // The target's own rules lay their restraints first; the unique ones join them.
  std::vector<double> unique;
  for (int i = 1; i <= byDefinition->GetNumberOfRestraints(1); ++i)
    if (byDefinition->GetRestraint(i, 1)->uniqueLocation()) unique.push_back(byDefinition->GetRestraint(i, 1)->distance());
  // The assertion stops the test here if the count is wrong; reading unique[0] and unique[1] from
  // a shorter vector would be undefined.
  ASSERT_EQ(unique.size(), 2u);
  EXPECT_DOUBLE_EQ(unique[0], 2000);
  EXPECT_NEAR(unique[1], 3333, 0.5);  // 5000 * 4000 / 6000 = 3333.3
  EXPECT_TRUE(byDefinition->restraintData()->isDefined());

  auto byLocation = VeskCompMemberClass::CreateMember(&job);
  byLocation->CreateAndAddMemberSpan(true, At(0), At(4000));
  source->PasteRestraintLocationsPropertiesTo(byLocation.get());
  // No filter on unique restraints is needed this time: the target's rule is switched to unique
  // locations, as checked below, and the list holds just the one restraint that fits on 4000.
  ASSERT_EQ(byLocation->GetNumberOfRestraints(1), 1);
  EXPECT_DOUBLE_EQ(byLocation->GetRestraint(1, 1)->distance(), 3000);
  TopRestraintDataClass* rule = byLocation->GetMemberXYSpan(true, 1)->GetSpanXYRestraintData(true)->topData();
  EXPECT_TRUE(rule->discreteLocations());
  EXPECT_EQ(rule->locationType(), mrlt_UniqueLocations);
}
