// The UD load lists from the load module, alternatives of a copied primary,
// the copy-and-paste permissions and the common library.
#include <QFile>

#include "CompModelTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompMemberUDLoad.h"

using namespace comp_model_test;

// The imported list is looked at twice, in the model, where its load cases are checked, and in the
// member B1, which gets a list of the same name beside its own three.
TEST_F(CompModelTest, LoadModuleMembersBecomeUDLoadListsOfEveryMember) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  FakeLoadModel loads;
  FakeLoadMember l;
  l.mark = QStringLiteral("L1");
  l.description = QStringLiteral("Floor joists");
  l.deadSum = 1.5;
  l.liveAdd = QStringLiteral("0.25");
  // Each live entry gives a magnitude, a location and whether that location applies. The first one
  // is read back below as "0 1200" with the flag set.
  l.live = {{"1.5", "0 1200", true}, {"2", "", false}, {"3", "600", false}};
  loads.members.push_back(l);
  // The flag is cleared after B1 is added, so the check that follows speaks of the update alone:
  // refreshing the imported lists must not mark the model as changed.
  model->ReSetModified();
  model->UpdateMemberUDLoads(&loads, nullptr);
  EXPECT_FALSE(model->modified());
  ASSERT_EQ(model->numberOfMemberUDLoads(), 1);
  const VeskCompMemberUDLoadClass* u = model->GetMemberUDLoad(1);
  EXPECT_TRUE(u->isImported());
  // Case 1 takes the dead sum, written with two decimals (1.5 becomes "1.50"), and case 2 the live
  // addition as typed. The live entries follow from case 3 on, so the third of them, "3", lands in
  // case 5.
  EXPECT_EQ(u->GetUDLoadCase(1)->magnitude(), QStringLiteral("1.50"));
  EXPECT_EQ(u->GetUDLoadCase(2)->magnitude(), QStringLiteral("0.25"));
  EXPECT_EQ(u->GetUDLoadCase(3)->location(), QStringLiteral("0 1200"));
  EXPECT_TRUE(u->GetUDLoadCase(3)->applyLocation());
  EXPECT_EQ(u->GetUDLoadCase(5)->magnitude(), QStringLiteral("3"));
  // Entries 6 to 15 keep their defaults.
  EXPECT_EQ(u->GetUDLoadCase(6)->magnitude(), QStringLiteral("0"));
  ASSERT_TRUE(b1->GetMemberUDLoadByName(QStringLiteral("L1")));
  // Three lists of the member's own plus the imported L1. The second update takes the count back
  // to three and leaves UDL2 alone.
  EXPECT_EQ(b1->numberOfMemberUDLoads(), 4);

  // A load model without members takes away only the imported lists.
  model->UpdateMemberUDLoads(std::make_unique<FakeLoadModel>().get(), nullptr);
  EXPECT_EQ(model->numberOfMemberUDLoads(), 0);
  EXPECT_EQ(b1->numberOfMemberUDLoads(), 3);
  EXPECT_TRUE(b1->GetMemberUDLoadByName(QStringLiteral("UDL2")));
}

// Copying goes by the source member, the new mark by the text of the old one. "B1~S1" begins with
// the primary's mark and becomes "B2~S1", while "X~S2" does not and is copied unchanged, so that
// mark then stands in the model twice.
TEST_F(CompModelTest, AlternativesOfACopiedPrimaryTakeItsMark) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  Add(QStringLiteral("X~S2"), mt_CompAltSize, b1);
  VeskCompMemberClass* b2 = Add(QStringLiteral("B2"));
  model->CreateAlternativeMembersFor(b1, b2, mt_CompAltSize, nullptr);
  EXPECT_TRUE(Marks().contains(QStringLiteral("B2~S1")));
  EXPECT_EQ(Marks().count(QStringLiteral("X~S2")), 2);
  EXPECT_EQ(model->NumberOfMembersByType(mt_CompAltSize, b2), 2);
  // Removal also goes by the source member: B2 loses its two copies and B1 keeps its two
  // alternatives, even though one mark is common to both sets.
  model->RemoveAlternativeMembersFor(b2, mt_CompAltSize);
  EXPECT_EQ(model->NumberOfMembersByType(mt_CompAltSize, b2), 0);
  EXPECT_EQ(model->NumberOfMembersByType(mt_CompAltSize, b1), 2);
}

namespace {
// How the copied member stands to the current one: unrelated, its source, or an alternative of the
// same primary.
enum PasteRelation { pr_None, pr_FromIsSource, pr_SameSource };
}  // namespace

// Each row builds a pair of members of the given types and relation, then asks for one kind of
// property. The same kind can be allowed or refused by type, by relation or by whether the paste
// is meant for the geometry alternatives.
TEST_F(CompModelTest, PastePermissionsFollowTheMemberTypes) {
  struct Case {
    MemberTypeSet current, from;
    PasteRelation relation;
    bool altGeo;
    PasteMemberPropertiesType kind;
    bool allowed;
  } cases[] = {
      {mt_Comp, mt_Comp, pr_None, false, pmpt_AddLoad, true},
      // Two size alternatives of one primary: no loads between them.
      {mt_CompAltSize, mt_CompAltSize, pr_SameSource, false, pmpt_AddLoad, false},
      {mt_CompAltSize, mt_Comp, pr_FromIsSource, false, pmpt_Geometry, false},
      {mt_CompFrameAltGeo, mt_Comp, pr_None, false, pmpt_Combination, false},
      {mt_CompAltGeo, mt_Comp, pr_None, false, pmpt_ReplaceLoad, true},
      // A size alternative takes material from any member below type 8.
      {mt_CompAltSize, mt_CompFrame, pr_None, false, pmpt_Material, true},
      {mt_Comp, mt_CompAnc, pr_None, false, pmpt_Material, false},
      {mt_Comp, mt_Comp, pr_None, true, pmpt_Material, false},
      {mt_CompAltGeo, mt_CompAltGeo, pr_SameSource, false, pmpt_Material, false},
      {mt_CompAltGeo, mt_Comp, pr_None, true, pmpt_Geometry, true},
      {mt_Comp, mt_Comp, pr_None, true, pmpt_Geometry, false},  // no geometry alternative of its own
      {mt_CompAltSize, mt_Comp, pr_None, false, pmpt_Dynamics, false},
      {mt_CompAltSize, mt_Comp, pr_None, true, pmpt_RestraintLocation, true},
      {mt_CompFrame, mt_Comp, pr_None, false, pmpt_RestraintDefinition, true},
      {mt_Comp, mt_Comp, pr_None, false, pmpt_Notch, true},  // timber on all spans
  };
  for (const Case& c : cases) {
    // Every row starts from an empty model, so members of an earlier row cannot influence the
    // answer. The current and copy-from members are set anew below for the same reason.
    model->ClearAllMembers();
    VeskCompMemberClass* primary = Add(QStringLiteral("P"));
    VeskCompMemberClass* from = Add(QStringLiteral("F"), c.from, c.relation == pr_SameSource ? primary : nullptr);
    // The last argument is the source member. The copied member has to exist before this one,
    // because with pr_FromIsSource it is that source.
    VeskCompMemberClass* current =
        Add(QStringLiteral("C"), c.current, c.relation == pr_FromIsSource ? from : c.relation == pr_SameSource ? primary : nullptr);
    model->setCurrentMember(current);
    model->setCopyFromMember(from);
    // The rows have no names, so a failure prints the values that identify its row.
    EXPECT_EQ(model->CanPasteMemberProperties(c.altGeo, c.kind), c.allowed)
        << c.current << " from " << c.from << " relation " << c.relation << " altGeo " << c.altGeo << " kind "
        << c.kind;
  }
  // From itself nothing.
  model->setCopyFromMember(model->currentMember());
  // The last row left an ordinary member as current, and a paste between two such members was
  // allowed there. The refusals here therefore come from source and target being one member.
  EXPECT_FALSE(model->CanPasteMemberProperties(false));
  EXPECT_FALSE(model->canCopyPasteLCData());
  EXPECT_FALSE(model->canCopyPasteMaterialData());
  EXPECT_FALSE(model->canCopyPasteRestraintData());
}

TEST_F(CompModelTest, AddAndReplaceLoadsTogetherPasteTheLoadsOnce) {
  VeskCompMemberClass* from = Add(QStringLiteral("F"));
  VeskCompMemberClass* to = Add(QStringLiteral("T"));
  Takes(from, QStringLiteral("1"));
  Takes(from, QStringLiteral("2"));
  Takes(to, QStringLiteral("9"));
  model->setCurrentMember(to);
  model->setCopyFromMember(from);
  // With both bits set the target ends with the source's count n. Its own load "9" is gone, and
  // the source's loads are not added a second time, which would give 2n.
  model->PasteMemberProperties(false, PasteBit(pmpt_AddLoad) | PasteBit(pmpt_ReplaceLoad));
  ASSERT_EQ(to->memberLoadsX()->numberOfMemberLoads(), from->memberLoadsX()->numberOfMemberLoads());
  EXPECT_EQ(to->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2"));
  // Adding alone keeps what the member had.
  model->PasteMemberProperties(false, PasteBit(pmpt_AddLoad));
  // The target already holds the n loads of the first paste, and adding brings n more, hence 2n.
  EXPECT_EQ(to->memberLoadsX()->numberOfMemberLoads(), 2 * from->memberLoadsX()->numberOfMemberLoads());
}

TEST_F(CompModelTest, TheCommonLibraryNamesSortsAndRepairsItsLists) {
  VeskCompCommonDataCollectionClass library(nullptr);
  library.CreateAndAddDeflection();
  EXPECT_EQ(library.CreateAndAddDeflection()->name(), QStringLiteral("Deflection  2"));
  library.CreateAndAddLCFactorsTemplate();
  library.CreateAndAddLCFactorsTemplate()->setName(QStringLiteral("lc template 2"));
  // One of the two templates present was renamed in lower case, and the next one still gets number
  // 3.
  EXPECT_EQ(library.CreateAndAddLCFactorsTemplate()->name(), QStringLiteral("LC template 3"));

  VeskCompCommonDataCollectionClass sorted(nullptr);
  sorted.CreateAndAddLCFactorsTemplate()->setName(QStringLiteral("T10"));
  sorted.CreateAndAddLCFactorsTemplate()->setName(QStringLiteral("T9"));
  // Numbers inside names sort by value: T9 comes before T10, where a plain text comparison would
  // put T10 first because "1" is less than "9". Argument 1 gives the reverse order.
  sorted.SortLCFactorsTemplates(0);
  EXPECT_EQ(sorted.GetLCFactorsTemplate(1)->name(), QStringLiteral("T9"));
  sorted.SortLCFactorsTemplates(1);
  EXPECT_EQ(sorted.GetLCFactorsTemplate(1)->name(), QStringLiteral("T10"));

  // Steel goes in twice and ast_ITimber not at all. FixUp leaves five entries with ast_ITimber
  // second and concrete last, and five model groups although none were added here.
  for (AutoSelectTypeSet kind : {ast_Steel, ast_Steel, ast_Timber, ast_Concrete})
    library.CreateAndAddVeskCompAutoSelect()->setSelectType(kind);
  library.FixUp();
  ASSERT_EQ(library.numberOfAutoSelects(), 5);
  EXPECT_EQ(library.GetAutoSelect(2)->selectType(), ast_ITimber);
  EXPECT_EQ(library.GetAutoSelect(5)->selectType(), ast_Concrete);
  EXPECT_EQ(library.numberOfModelGroups(), 5);

  // A paste leaves the target only the source's lists.
  library.PastePropertiesTo(&sorted, true);
  // The three templates are the source's. Had T9 and T10 been kept there would be five.
  EXPECT_EQ(sorted.numberOfLCFactorsTemplates(), 3);
  EXPECT_EQ(sorted.GetLCFactorsTemplate(3)->name(), QStringLiteral("LC template 3"));
  EXPECT_EQ(sorted.numberOfDeflections(), 2);
}

TEST_F(CompModelTest, AFolderWithOnlyTheOlderLibraryNameLoadsIt) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  {
    // The library lives only inside this block, so what is loaded afterwards can come only from
    // the saved file.
    VeskCompCommonDataCollectionClass library(nullptr);
    library.CreateAndAddLCFactorsTemplate()->setName(QStringLiteral("Roof sheets"));
    library.SaveToFile(folder + QStringLiteral("CommonData.3dta"), nullptr);
  }
  auto loaded = LoadCompCommonData(nullptr, folder, nullptr, nullptr, false);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->numberOfLCFactorsTemplates(), 1);
  EXPECT_EQ(loaded->GetLCFactorsTemplate(1)->name(), QStringLiteral("Roof sheets"));
  EXPECT_FALSE(loaded->modified());

  // A damaged file is reported and raises; nothing is written over it.
  QFile damaged(folder + QStringLiteral("VeskCompCommonData.3dta"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("<not xml");
  // QFile buffers its writes, so the file is closed to put the damaged text on disk before the
  // load reads it.
  damaged.close();
  // The test leaves the older file in the folder, yet the load raises and does not fall back to
  // it.
  EXPECT_ANY_THROW(LoadCompCommonData(nullptr, folder, nullptr, nullptr, true));
  EXPECT_EQ(messages.count(), 1);
  ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
  EXPECT_EQ(damaged.readAll(), QByteArray("<not xml"));
}

// Both alternatives carry the mark T and have the target as their source. Which of them a paste
// reaches depends on the kind of property and on the first argument.
TEST_F(CompModelTest, APasteGoesOnToTheAlternativesThatShareIt) {
  VeskCompMemberClass* from = Add(QStringLiteral("F"));
  VeskCompMemberClass* to = Add(QStringLiteral("T"));
  VeskCompMemberClass* size = Add(QStringLiteral("T"), mt_CompAltSize, to);
  VeskCompMemberClass* geometry = Add(QStringLiteral("T"), mt_CompAltGeo, to);
  Takes(from, QStringLiteral("4"));
  from->CreateAndAddMemberHole(At(1000));
  model->setCurrentMember(to);
  model->setCopyFromMember(from);
  // The source's count is the yardstick for all the load checks below, since each of these pastes
  // replaces what a member had.
  const int loads = from->memberLoadsX()->numberOfMemberLoads();
  // Loads go to the size alternatives; the geometry ones keep their own.
  model->PasteMemberProperties(false, PasteBit(pmpt_ReplaceLoad));
  EXPECT_EQ(to->memberLoadsX()->numberOfMemberLoads(), loads);
  EXPECT_EQ(size->memberLoadsX()->numberOfMemberLoads(), loads);
  EXPECT_EQ(geometry->memberLoadsX()->numberOfMemberLoads(), 0);
  // Into the geometry alternatives they go there instead.
  model->PasteMemberProperties(true, PasteBit(pmpt_ReplaceLoad));
  EXPECT_EQ(geometry->memberLoadsX()->numberOfMemberLoads(), loads);
  // Holes go to every alternative of the mark.
  model->PasteMemberProperties(false, PasteBit(pmpt_Hole));
  for (VeskCompMemberClass* m : {to, size, geometry}) EXPECT_EQ(m->numberOfMemberHoles(), 1) << m->memberType();
}
