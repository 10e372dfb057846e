// Library data of a member as a whole: what it lacks, whether another
// member lacks the same, the facia replacement, the size-selection steps
// and the undo of its UD-load list.
#include "FaciaData.h"
#include "MaterialDataSet.h"
#include "MemberChecksTestSupport.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskStream.h"

using namespace member_checks_test;

namespace {

// Both helpers plant a name the library cannot resolve, so a test starts from an absent material
// without touching the library itself.
class MemberLibraryDataTest : public MemberChecksTest {
 protected:
  // B1 whose common timber names a material the library lacks.
  std::unique_ptr<VeskCompMemberClass> MissingTimber(const char* name) {
    // Choosing the timber first gives the member timber data to work on. Only then is the name
    // overwritten, and FixUp has to follow, because it is what looks the name up and records it as
    // missing.
    auto m = BuildB1(&job);
    ChooseTimber(*m->materialData());
    MemberSpanTimberDataClass* t = m->materialData()->timberData();
    t->timberData.TimberMaterialName.Assign(QString::fromLatin1(name));
    t->FixUp();
    return m;
  }
  // The facia of the member's timber names a timber the library lacks.
  static FaciaDataClass* MissingFacia(VeskCompMemberClass& m, const char* name) {
    // The member must already hold timber data, so callers run ChooseTimber or MissingTimber
    // before this. The facia returned is part of that data and must not be used once the member is
    // gone.
    FaciaDataClass* f = m.materialData()->timberData()->faciaData();
    // A facia described by its modulus counts as complete whatever its timber name says, so the
    // modulus is switched off to let the absent name matter.
    f->setUseModulas(false);
    f->setSpanMaterialType(smt_Timber);
    f->setData.TimberMaterialName.Assign(QString::fromLatin1(name));
    // As read from a file: no name recorded missing yet.
    f->missingTimberData()->setData = MaterialDataSetNames{};
    f->FixUp();
    return f;
  }
  // Support 2 is the far end of B1, and freeing it turns that end into a cantilever, the condition
  // under which a facia counts.
  static void FreeEnd(VeskCompMemberClass& m) { m.GetMemberXYSupport(true, 2)->setSupportType(mst_Free); }
};

// A module model answering for its common library's headings.
class HeadingsJobClass : public beamcolumn_test::TestCompJobClass, public IVeskCompModelCommonHeadings {
 public:
  // QStringList::contains compares with case by default, so a list holding ROOF does not answer
  // for Roof.
  bool HasCommonHeading(const QString& name) const override { return headings.contains(name); }
  QStringList headings;
};

}  // namespace

// The absent timber stays in the member through every check; only the one-material flag and the
// member type change the answer.
TEST_F(MemberLibraryDataTest, MissingTimberCountsOnlyForTheCommonMaterial) {
  auto m = MissingTimber("Gone");
  ASSERT_TRUE(m->materialData()->hasMissingData());
  EXPECT_TRUE(m->hasMissingMaterialData());
  m->compData.ApplyMaterialToAllSpans = false;
  EXPECT_FALSE(m->hasMissingMaterialData());
  m->compData.ApplyMaterialToAllSpans = true;
  // The flag was put back to true just before, so the member type alone explains the false that
  // follows.
  m->setMemberType(mt_CompAnc);
  EXPECT_FALSE(m->hasMissingMaterialData());
  auto found = BuildB1(&job);
  ChooseTimber(*found->materialData());
  EXPECT_FALSE(found->hasMissingMaterialData());
}

TEST_F(MemberLibraryDataTest, AFaciaLacksDataOnlyOnACantileverAndWithoutItsModulus) {
  auto m = BuildB1(&job);
  ChooseTimber(*m->materialData());
  FaciaDataClass* f = MissingFacia(*m, "Gone");
  // The facia reports its own lack from the start. The member's answer adds its own conditions to
  // that, which is why the two differ on the next check.
  ASSERT_TRUE(f->hasMissingData());
  EXPECT_FALSE(m->hasMissingFaciaData()) << "no cantilever";
  FreeEnd(*m);
  EXPECT_TRUE(m->hasMissingFaciaData());
  // The end is still free here, so the switch to a modulus is the only thing that can turn the
  // answer to false.
  f->setUseModulas(true);
  EXPECT_FALSE(m->hasMissingFaciaData()) << "given by its modulus";
}

TEST_F(MemberLibraryDataTest, TwoMembersLackTheSameDataByName) {
  // The two members hold separate material data, so the match can only come from the recorded name
  // Oak and not from a shared object.
  auto a = MissingTimber("Oak");
  auto b = MissingTimber("Oak");
  EXPECT_TRUE(a->HasSameMissingTimberData(*b));
  auto ash = MissingTimber("Ash");
  EXPECT_FALSE(a->HasSameMissingTimberData(*ash));
  auto steel = BuildB2(&job);
  ChooseSteel(*steel->materialData());
  EXPECT_FALSE(a->HasSameMissingTimberData(*steel)) << "another material type";
  EXPECT_FALSE(a->HasSameMissingSteelData(*steel));
  EXPECT_FALSE(a->HasSameMissingConcreteData(*b)) << "timber, not concrete";
  // Facias: the same absent timber on both.
  ChooseTimber(*a->materialData());
  ChooseTimber(*b->materialData());
  MissingFacia(*a, "Cedar");
  MissingFacia(*b, "Cedar");
  EXPECT_TRUE(a->HasSameMissingFaciaData(*b));
  // This facia is missing as well, so the false below comes from the names alone: Pine here
  // against Cedar on the first member.
  auto pine = MissingTimber("Pine");
  ChooseTimber(*pine->materialData());
  MissingFacia(*pine, "Pine");
  EXPECT_FALSE(a->HasSameMissingFaciaData(*pine));
}

TEST_F(MemberLibraryDataTest, HeadingsTheModelLibraryLacksAreMissing) {
  HeadingsJobClass model;
  auto m = VeskCompMemberClass::CreateMember(&model);
  // The default headings are never missing.
  EXPECT_FALSE(m->hasMissingLoadLCHeadingsData());
  VeskCompLoadCombinationFactorsClass* roof = m->LCFactorsCollection()->GetLoadCombinationFactors(2);
  roof->setName(QStringLiteral("Roof"));
  // If the rename had left the heading a default one, the next check would fail for the wrong
  // reason, so this is settled first.
  ASSERT_FALSE(roof->hasDefaultHeading());
  EXPECT_TRUE(m->hasMissingLoadLCHeadingsData());
  // Nothing is refreshed on the member after the model's list changes. The answer has to be worked
  // out from the list as it stands at each call.
  model.headings << QStringLiteral("Roof");
  EXPECT_FALSE(m->hasMissingLoadLCHeadingsData());
  model.headings = {QStringLiteral("ROOF")};  // exact names only
  EXPECT_TRUE(m->hasMissingLoadLCHeadingsData());
  // Outside a model that answers for its library nothing is missing.
  auto loose = VeskCompMemberClass::CreateMember(&job);
  loose->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("Roof"));
  EXPECT_FALSE(loose->hasMissingLoadLCHeadingsData());
}

TEST_F(MemberLibraryDataTest, DraftSpansCompareWithoutCase) {
  auto a = BuildB1(&job);
  auto b = BuildB2(&job);
  EXPECT_TRUE(a->HasSameDraftSpans(*b));  // both empty
  // The same two names in the same order, differing only in case, count as equal; a list one name
  // short, as set further down, does not.
  a->compData.SpanList = QStringLiteral("S1 S2");
  b->compData.SpanList = QStringLiteral("s1 s2");
  EXPECT_TRUE(a->HasSameDraftSpans(*b));
  b->compData.SpanList = QStringLiteral("S1");
  EXPECT_FALSE(a->HasSameDraftSpans(*b));
}

TEST_F(MemberLibraryDataTest, TheFaciaIsReplacedOnlyWhenItMatches) {
  // The replacement has to exist in the library beforehand, or the facia could not resolve
  // Hardwood when it takes the new name.
  job.AddTimber(QStringLiteral("Hardwood"), SST);
  auto m = BuildB1(&job);
  ChooseTimber(*m->materialData());
  FaciaDataClass* f = m->materialData()->timberData()->faciaData();
  f->setSpanMaterialType(smt_Timber);
  f->setData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
  f->FixUp();
  ASSERT_NE(f->timberMaterial(), nullptr);
  MaterialDataSetClass current(nullptr);
  // This records what the facia uses now, Sawn, and serves as the key the replacement is matched
  // against.
  f->UpdateCurrentDataSet(current);
  MaterialDataSetClass other(nullptr);
  other.setMaterialType(smt_Timber);
  other.setMaterialName(QStringLiteral("Elsewhere"));
  MaterialDataSetClass newSet(nullptr);
  newSet.setMaterialType(smt_Timber);
  newSet.setMaterialName(QStringLiteral("Hardwood"));
  ReplaceMaterialDataRecord record{};
  record.ReplaceMaterial = true;
  // The calculated flag is set by hand as a probe: a replacement that finds no match must leave it
  // true, and one that changes the facia must clear it.
  m->setCalculated(true);
  m->ReplaceFaciData(other, newSet, record);
  EXPECT_EQ(f->timberMaterial()->name(), QStringLiteral("Sawn")) << "nothing matched";
  EXPECT_TRUE(m->calculated());
  ASSERT_TRUE(m->HasSameFaciaDataForReplacement(current, record));
  m->ReplaceFaciData(current, newSet, record);
  EXPECT_EQ(f->timberMaterial()->name(), QStringLiteral("Hardwood"));
  EXPECT_FALSE(m->calculated());
  m->compData.ApplyMaterialToAllSpans = false;
  EXPECT_FALSE(m->HasSameFaciaDataForReplacement(current, record)) << "the spans carry their own";
}

// A member's own facia takes the new names of its missing ones, and the
// member is calculated again; a member whose spans carry their own
// material leaves its unused common facia alone.
TEST_F(MemberLibraryDataTest, TheMemberFaciaUpdateRepairsOnlyAMemberOfOneMaterial) {
  // The same repair runs twice, differing only in whether one material serves all spans.
  for (bool oneMaterial : {true, false}) {
    SCOPED_TRACE(oneMaterial);
    auto m = BuildB1(&job);
    ChooseTimber(*m->materialData());
    m->compData.ApplyMaterialToAllSpans = oneMaterial;
    FaciaDataClass* f = MissingFacia(*m, "Gone");
    ASSERT_TRUE(f->hasMissingData());
    // Three sets drive the update: what the facia holds now, the names recorded as missing, and
    // the timber to take their place.
    MaterialDataSetClass current(nullptr), missing(nullptr), newSet(nullptr);
    f->UpdateCurrentDataSet(current);
    f->missingTimberData()->PastePropertiesTo(&missing, true);
    newSet.setMaterialType(smt_Timber);
    newSet.setMaterialName(QStringLiteral("Sawn"));
    m->setCalculated(true);
    m->UpdateMissingFaciaData(current, missing, newSet);
    // With one material the facia resolves to the library's Sawn and the results are dropped. With
    // span materials the facia stays unresolved and the results stand, so the two expectations are
    // opposites.
    EXPECT_EQ(f->timberMaterial() == sawn, oneMaterial);
    EXPECT_EQ(m->calculated(), !oneMaterial);
  }
}

TEST_F(MemberLibraryDataTest, TheUDLoadListIsUndoneWithTheLoadsThatNameIt) {
  auto m = BuildB1(&job);
  VeskCompMemberUDLoadClass* roof = m->CreateAndAddMemberUDLoad(QStringLiteral("Roof"), QStringLiteral("Roof list"));
  VeskCompMemberLoadClass* load = m->memberLoadsX()->GetMemberLoad(2);
  load->setUDLoad(roof);
  VeskMemoryStream stream;
  // The snapshot is taken after the load was given its list, so the undo has to restore that link
  // along with the lists.
  m->SaveItUndoRedoUDLoads(stream);
  // Two kinds of change are made for the undo to reverse: a list taken away and a list renamed.
  m->RemoveMemberUDLoad(m->GetMemberUDLoadByName(QStringLiteral("UDL2")));
  roof->setName(QStringLiteral("Renamed"));
  m->setCalculated(true);
  // From here on the lists are looked up by name and the roof pointer is left alone, so the checks
  // hold whether or not the restore builds new list objects.
  m->RestoreItUndoRedoUDLoads(stream);
  ASSERT_EQ(m->numberOfMemberUDLoads(), 4);
  QStringList names;
  for (int i = 1; i <= 4; ++i) names << m->GetMemberUDLoad(i)->name();
  EXPECT_EQ(names, (QStringList{"NONE", "UDL1", "UDL2", "Roof"}));
  // The load found its list again by the name it had when it was saved.
  ASSERT_NE(load->UDLoad(), nullptr);
  EXPECT_EQ(load->UDLoad(), m->GetMemberUDLoadByName(QStringLiteral("Roof")));
  EXPECT_FALSE(m->calculated());
}

TEST_F(MemberLibraryDataTest, SizeStepsActOnTheCommonMaterialOrSpanBySpan) {
  VeskCompAutoSelectClass selection(nullptr);
  // With the all-counts option off, the range limits the choice to counts 2 and 3, which leaves
  // exactly one step between reset and exhaustion.
  selection.setAllNumberOf(false);
  selection.setMinNumberOf(2);
  selection.setMaxNumberOf(3);
  auto m = BuildB2(&job);
  ChooseSteel(*m->materialData());
  m->setCalculated(true);
  // The reset puts the count at the lowest allowed, 2. The next step gives 3, and the one after
  // that finds nothing left and returns false.
  ASSERT_TRUE(m->ResetMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(m->materialData()->numberOf(), 2);
  EXPECT_FALSE(m->calculated());
  EXPECT_TRUE(m->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(m->materialData()->numberOf(), 3);
  m->setCalculated(true);
  EXPECT_FALSE(m->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_TRUE(m->calculated()) << "no step, nothing to calculate";
  // Span by span: the first span without a next count ends the step.
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMaterialDataClass* first = m->GetMemberSpan(1)->materialData();
  VeskCompMaterialDataClass* second = m->GetMemberSpan(2)->materialData();
  // With the one-material flag off the steps act on each span's own data, so both spans need steel
  // before the reset.
  ChooseSteel(*first);
  ChooseSteel(*second);
  ASSERT_TRUE(m->ResetMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(first->numberOf(), 2);
  EXPECT_EQ(second->numberOf(), 2);
  EXPECT_TRUE(m->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(second->numberOf(), 3);
  // Both spans stood at 3. Putting the second back to 2 leaves it a next count while the first has
  // none, so a step that went on past the first span would show as a 3 here.
  second->steelData()->setNumberOf(2);
  EXPECT_FALSE(m->SetNextMaterialProperty(selection, asit_SteelNumberOf));
  EXPECT_EQ(second->numberOf(), 2) << "the step ended at the first span";
  auto none = BuildB2(&job);
  none->compData.ApplyMaterialToAllSpans = false;
  // A member with no spans has nothing to step, and the answer is false rather than an endless
  // series of successful steps.
  none->ClearSpans(true);
  EXPECT_FALSE(none->SetNextMaterialProperty(selection, asit_SteelNumberOf));
}
