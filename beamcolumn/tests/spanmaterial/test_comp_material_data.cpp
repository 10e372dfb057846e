// The material of a span: one data object per family, the family in force
// answers, only it goes into a file; members side by side; the section
// drawing file; the candidates of automatic selection.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "../../../graphics/tests/FifoReadWatch.h"
#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "VeskCompMaterialData.h"
#include "VeskLibraryFile.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

using namespace beamcolumn_test;
using materials_test::RecordedMessages;

namespace {

// A field added, removed or resized changes the size of the record and stops the build here,
// before a snapshot of another length can be taken.
static_assert(sizeof(VeskCompMaterialDataSaveDataType) == 1156, "job snapshots carry the record whole");

// The test framework makes a new fixture for each test, so grades, sizes and renamed library
// entries from one test never reach the next. The job holds one material of each family, so a span
// can be linked to any of the three by name.
class CompMaterialDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    TimberMaterialClass* radiata = job.AddTimber(QStringLiteral("Radiata"), SST);
    // A 45 deep, 90 wide member besides the 90 x 45 of the job stand-in.
    radiata->dimensionsCollection()->CreateAndAddDepth()->setSize(45);
    radiata->dimensionsCollection()->CreateAndAddWidth()->setSize(90);
    ConcreteMaterialClass* precast = job.AddConcrete(QStringLiteral("Precast"), ct_RHS, QStringLiteral("400x200"), 400,
                                                     200, QStringLiteral("N32"), 32);
    // The size needs valid contents because a later test expects both Validate and
    // ValidateReinforcement to pass as soon as a span is linked to it.
    FillValidConcreteSize(*precast->GetSize(1));
    job.AddSteel(QStringLiteral("Beams"), UB, QStringLiteral("310UB40"), QStringLiteral("300"));
  }
  // A span material of the job, timber 45 deep and 90 wide, linked.
  std::unique_ptr<VeskCompMaterialDataClass> TimberSpan() {
    // A new holder has timber in force and its timber object already made, so timberData() can be
    // dereferenced at once. The other two families have no object yet.
    auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
    TimberDataClass& t = *holder->timberData();
    t.timberData.TimberMaterialName.Assign(QStringLiteral("Radiata"));
    t.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t.timberData.DepthDimensionName.Assign(QStringLiteral("45"));
    t.timberData.WidthDimensionName.Assign(QStringLiteral("90"));
    // Until now the four choices are only names. FixUp looks them up in the job's library and
    // links the objects that materialGrade() and the sizes are read from.
    holder->FixUp();
    return holder;
  }
  // The caller must have switched the holder to smt_Concrete at least once: before that
  // concreteData() is null, and it is dereferenced here without a check.
  void LinkConcrete(VeskCompMaterialDataClass& holder) {
    ConcreteDataClass& c = *holder.concreteData();
    c.concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
    c.concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("400x200"));
    c.concreteData.ConcreteMaterialGradeName.Assign(QStringLiteral("N32"));
    holder.FixUp();
  }
  // The spans are locals of the test bodies and point to this job as their parent. As a member of
  // the fixture it outlives them.
  TestCompJobClass job;
};

TEST_F(CompMaterialDataTest, SwitchingFamiliesKeepsEachFamilysObjectAndRestoresTheEarlierChoice) {
  auto span = TimberSpan();
  // The address is kept so that the later comparisons prove the very same object came back, not a
  // new one filled with the same names.
  TimberDataClass* timber = span->timberData();
  ASSERT_TRUE(timber && timber->materialGrade());
  EXPECT_EQ(span->concreteData(), nullptr) << "a family's object is made on its first use";

  // Filling and linking the span may have marked it modified. With the mark cleared, the check
  // after the next call speaks of that call alone.
  span->ReSetModified();
  span->setSpanMaterialType(smt_Timber);
  EXPECT_FALSE(span->modified()) << "the family already in force marks nothing";

  // A real change of family does three things at once: it makes the missing object with the span
  // as parent, marks the span modified and drops its calculated state.
  span->setSpanMaterialType(smt_Concrete);
  ASSERT_NE(span->concreteData(), nullptr);
  EXPECT_TRUE(span->modified());
  EXPECT_FALSE(span->calculated());
  EXPECT_EQ(span->concreteData()->parent(), span.get());
  EXPECT_EQ(span->currentData(), span->concreteData());
  LinkConcrete(*span);
  MemberSpanConcreteDataClass* concrete = span->concreteData();

  span->setSpanMaterialType(smt_Timber);
  EXPECT_EQ(span->timberData(), timber) << "the same timber object, not a new one";
  // The grade is still linked, and no FixUp was run after switching back: setting a family aside
  // does not cut its links to the library.
  EXPECT_EQ(span->timberData()->materialGrade()->name(), QStringLiteral("F17"));
  EXPECT_EQ(span->concreteData(), concrete) << "the concrete choice waits for the next switch";
  EXPECT_EQ(span->currentData(), timber);
}

TEST_F(CompMaterialDataTest, TimberToSteelAndBackGivesTheSameTimberObject) {
  auto span = TimberSpan();
  TimberDataClass* timber = span->timberData();
  // The order differs from the test above: here both families are linked before the switches back
  // and forth, so timber and steel must each come back with their own object and grade.
  span->setSpanMaterialType(smt_Steel);
  ASSERT_NE(span->steelData(), nullptr);
  EXPECT_EQ(span->steelData()->parent(), span.get());
  span->steelData()->SetNamesFromRecord(QStringLiteral("Beams"), QStringLiteral("310UB40"), QStringLiteral("300"));
  span->FixUp();
  // A linked grade shows that all three names were found; the text alone would also be there for a
  // section the library lacks.
  ASSERT_TRUE(span->steelData()->materialGrade());
  MemberSpanSteelDataClass* steel = span->steelData();

  span->setSpanMaterialType(smt_Timber);
  EXPECT_EQ(span->timberData(), timber);
  EXPECT_EQ(span->timberData()->materialGrade()->name(), QStringLiteral("F17"));
  span->setSpanMaterialType(smt_Steel);
  EXPECT_EQ(span->steelData(), steel);
  EXPECT_EQ(span->steelData()->materialGrade()->name(), QStringLiteral("300"));

  // Saved with steel in force and read back: only the steel choice remains.
  span->StoreSaveMaterialData();
  auto read = ReadBack<VeskCompMaterialDataClass>(*span);
  ASSERT_TRUE(read && read->steelData());
  EXPECT_EQ(read->spanMaterialType(), smt_Steel);
  EXPECT_EQ(read->timberData(), nullptr);
  EXPECT_EQ(read->steelData()->materialName(), QStringLiteral("Beams"));
}

TEST_F(CompMaterialDataTest, AFileHoldsOnlyTheFamilyInForceAndASnapshotHoldsThemAll) {
  auto span = TimberSpan();
  // Concrete is linked and then set aside, so the span holds two complete choices. With an empty
  // concrete object, its absence from the file would prove less.
  span->setSpanMaterialType(smt_Concrete);
  LinkConcrete(*span);
  span->setSpanMaterialType(smt_Timber);
  span->StoreSaveMaterialData();

  const QString xml = ToXML(*span);
  EXPECT_TRUE(xml.contains(QStringLiteral("<MemberSpanTimberDataClass"))) << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("ConcreteData"))) << xml.toStdString();
  // The default is left out of the attributes, so the check on the span read back also shows that
  // a missing attribute means timber.
  EXPECT_FALSE(Attributes(*span).contains(QStringLiteral("SpanMaterialType"))) << "timber is the default";
  auto read = FromXML<VeskCompMaterialDataClass>(xml);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->spanMaterialType(), smt_Timber);
  ASSERT_NE(read->timberData(), nullptr);
  EXPECT_EQ(read->timberData()->timberData.TimberGradeName.ToString(), QStringLiteral("F17"));
  EXPECT_EQ(read->concreteData(), nullptr);

  // Concrete in force: the attribute names the family and the timber choice stays out.
  span->setSpanMaterialType(smt_Concrete);
  const QString concreteXml = ToXML(*span);
  EXPECT_TRUE(concreteXml.contains(QStringLiteral("SpanMaterialType=\"smt_Concrete\"")));
  EXPECT_FALSE(concreteXml.contains(QStringLiteral("TimberData")));
  auto readConcrete = FromXML<VeskCompMaterialDataClass>(concreteXml);
  ASSERT_TRUE(readConcrete && readConcrete->concreteData());
  EXPECT_EQ(readConcrete->timberData(), nullptr);
  // The object read from text has no job yet. Its parent is set before FixUp, because the names
  // are looked up in that job's library; the other way round nothing could be linked.
  readConcrete->setParent(&job);
  readConcrete->FixUp();
  EXPECT_TRUE(readConcrete->concreteData()->isSet());

  // Undo and copies keep both families.
  auto copy = SnapshotCopy<VeskCompMaterialDataClass>(*span, &job);
  // Unlike the file, the snapshot brings the set-aside timber choice along. An undo that lost it
  // would give the user an empty timber choice at the next switch.
  ASSERT_TRUE(copy && copy->timberData() && copy->concreteData());
  EXPECT_EQ(copy->spanMaterialType(), smt_Concrete);
  copy->FixUp();
  // No second FixUp follows the switch, so the timber names must already be linked by now,
  // although concrete was in force when FixUp ran.
  copy->setSpanMaterialType(smt_Timber);
  EXPECT_EQ(copy->timberData()->materialGrade()->name(), QStringLiteral("F17"));
}

TEST_F(CompMaterialDataTest, AFileNamingAFamilyWithoutItsDataReadsAsAnUnsetChoice) {
  auto read = FromXML<VeskCompMaterialDataClass>(
      QStringLiteral("<VeskCompMaterialDataClass SpanMaterialType=\"smt_Concrete\"/>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->spanMaterialType(), smt_Concrete);
  // Reading does not make the object the file left out, so the questions below meet a null family
  // object: the depth answers 0, nothing counts as missing from the library since nothing is
  // named, and validation fails.
  EXPECT_EQ(read->currentData(), nullptr);
  EXPECT_EQ(read->actualDepth(), 0);
  EXPECT_FALSE(read->hasMissingData());
  EXPECT_FALSE(read->Validate(nullptr, nullptr, QString(), false));
  // Switching to a family makes its object on this path too, so a span read in this state can be
  // used again.
  read->setSpanMaterialType(smt_Timber);
  EXPECT_NE(read->timberData(), nullptr);
}

// Both spans have timber in force before the call, so the family alone cannot tell them apart.
// What differs is that the second one already names a material, a grade and its sizes.
TEST_F(CompMaterialDataTest, DefaultsGiveANewSpanTheDefaultFamilyAndLeaveAChosenOne) {
  VeskSystemDataClass settings(nullptr);
  settings.materialSystemData()->setDefaultSpanMaterialType(smt_Concrete);
  auto fresh = VeskCompMaterialDataClass::CreateMaterialData(&job);
  fresh->UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(fresh->spanMaterialType(), smt_Concrete);
  ASSERT_TRUE(fresh->concreteData());
  // The settings were given a family but no material name. Precast is the name the fixture gave to
  // the concrete of the job.
  EXPECT_EQ(fresh->concreteData()->concreteData.ConcreteMaterialName.ToString(), QStringLiteral("Precast"));

  auto chosen = TimberSpan();
  chosen->UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(chosen->spanMaterialType(), smt_Timber) << "a chosen timber span stays timber";
  // Not even an unused concrete object is made for a span that keeps its family.
  EXPECT_EQ(chosen->concreteData(), nullptr);
  EXPECT_TRUE(ToXML(*chosen).contains(QStringLiteral("Radiata")));
}

TEST_F(CompMaterialDataTest, MembersSideBySideAddTheirWidthsOrDepthsAndTheGaps) {
  // One member 45 deep and 90 wide; three of them 10 apart.
  //   side by side: width 3 x 90 + 2 x 10 = 290, depth 45
  //   stacked:      depth 3 x 45 + 2 x 10 = 155, width 90
  struct Case {
    bool horizontally;
    double depth, width;
  };
  const Case cases[] = {{true, 45, 290}, {false, 155, 90}};
  for (const Case& c : cases) {
    // Each case starts from a new span, so the count, gap and direction of the case before cannot
    // leak into it.
    auto span = TimberSpan();
    span->timberData()->setNumberOf(3);
    span->timberData()->setSpacing(10);
    span->timberData()->setLaminateHorizontally(c.horizontally);
    EXPECT_DOUBLE_EQ(span->actualDepth(), c.depth) << c.horizontally;
    EXPECT_DOUBLE_EQ(span->actualWidth(), c.width) << c.horizontally;
    EXPECT_EQ(span->numberOf(), 3);
  }
  // One concrete member is its size.
  auto span = TimberSpan();
  span->setSpanMaterialType(smt_Concrete);
  LinkConcrete(*span);
  // The count is not set here, and a single member has no gap to add: the answers are the plain
  // 400 and 200 given to the fixture's size.
  EXPECT_DOUBLE_EQ(span->actualDepth(), 400);
  EXPECT_DOUBLE_EQ(span->actualWidth(), 200);
}

// HasSameMaterial is not symmetric once drawings are involved: it looks at the file of the span it
// is called on. For one span with a file and one without, the answer depends on which of them is
// asked.
TEST_F(CompMaterialDataTest, ASectionDrawnFromAFileMatchesOnlyTheSameFile) {
  auto a = TimberSpan();
  auto b = TimberSpan();
  EXPECT_TRUE(a->HasSameMaterial(b.get()));
  EXPECT_FALSE(a->HasSameMaterial(nullptr));

  // The path ends with its own slash, so joined with the name it gives /drawings/Odd.dxf.
  a->setCrossSectionPath(QStringLiteral("/drawings/"));
  EXPECT_FALSE(a->hasCrossSectionFile()) << "a path without a name is no file";
  a->setCrossSectionName(QStringLiteral("Odd.dxf"));
  EXPECT_TRUE(a->hasCrossSectionFile());
  EXPECT_EQ(a->crossSectionFile(), QStringLiteral("/drawings/Odd.dxf"));
  EXPECT_TRUE(b->HasSameMaterial(a.get())) << "a span without file does not look at the other's";
  EXPECT_FALSE(a->HasSameMaterial(b.get()));
  b->setCrossSectionPath(QStringLiteral("/DRAWINGS/"));
  b->setCrossSectionName(QStringLiteral("odd.DXF"));
  EXPECT_TRUE(a->HasSameMaterial(b.get())) << "file names compare ignoring case";

  // At this point both spans name the same file apart from case, so only the change of family can
  // turn the answer to false.
  b->setSpanMaterialType(smt_Concrete);
  EXPECT_FALSE(a->HasSameMaterial(b.get())) << "another family";

  // The texts are cut to their fields and survive the file; the import mark does not.
  a->setCrossSectionSize(QString(300, QLatin1Char('x')));
  EXPECT_EQ(a->crossSectionSize().size(), 255);
  a->setImport(true);
  auto read = ReadBack<VeskCompMaterialDataClass>(*a);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->crossSectionFile(), QStringLiteral("/drawings/Odd.dxf"));
  EXPECT_EQ(read->crossSectionSize().size(), 255);
  EXPECT_FALSE(read->import());
  // Clearing takes away the file but leaves the size text with its 255 characters. A caller who
  // wants that text gone has to set it separately.
  a->ClearCrossSection();
  EXPECT_FALSE(a->hasCrossSectionFile());
  EXPECT_EQ(a->crossSectionSize().size(), 255);
}

TEST_F(CompMaterialDataTest, TimberAndConcreteMessagesStandAloneAndSteelTakesThePrefix) {
  auto span = VeskCompMaterialDataClass::CreateMaterialData(&job);
  span->setSpanMaterialType(smt_Concrete);
  // The count starts from the present length of the list, so messages left by earlier calls or
  // tests do not matter.
  const qsizetype before = RecordedMessages().size();
  EXPECT_FALSE(span->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  // This has to be an ASSERT: it stops the test before last() is called on a list that might be
  // empty. It also proves that one failed check gives one message, not several.
  ASSERT_EQ(RecordedMessages().size(), before + 1);
  EXPECT_EQ(RecordedMessages().last(), QStringLiteral("No Concrete Section has been selected."));
  LinkConcrete(*span);
  EXPECT_TRUE(span->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  EXPECT_TRUE(span->ValidateReinforcement(nullptr, nullptr, QString(), false));

  // Steel puts the caller's prefix in front.
  span->setSpanMaterialType(smt_Steel);
  EXPECT_FALSE(span->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  // The same prefix was passed to the concrete check above and did not show up there, so a caller
  // cannot rely on it to tell the user which span is meant.
  EXPECT_EQ(RecordedMessages().last(), QStringLiteral("Span 1 - No Steel Section has been selected."));
  EXPECT_TRUE(span->ValidateReinforcement(nullptr, nullptr, QString(), false)) << "only concrete has bars";
}

TEST_F(CompMaterialDataTest, PastingCopiesTheFamilyItsChoiceAndTheDrawingButNotTheImportMark) {
  auto from = TimberSpan();
  from->setSpanMaterialType(smt_Concrete);
  LinkConcrete(*from);
  from->setCrossSectionName(QStringLiteral("Odd.dxf"));
  from->setImport(true);
  // The target starts with timber in force and without a concrete object, so pasting has to switch
  // its family and make that object before it can copy the choice.
  auto to = VeskCompMaterialDataClass::CreateMaterialData(&job);
  from->PastePropertiesTo(to.get(), true);
  EXPECT_EQ(to->spanMaterialType(), smt_Concrete);
  ASSERT_TRUE(to->concreteData());
  // The choice is linked in the target's own job before isSet() is asked.
  to->FixUp();
  EXPECT_TRUE(to->concreteData()->isSet());
  EXPECT_EQ(to->crossSectionName(), QStringLiteral("Odd.dxf"));
  EXPECT_FALSE(to->import());
}

TEST_F(CompMaterialDataTest, CandidatesSortByTheChosenKeyAndAreNeverSaved) {
  auto span = TimberSpan();
  // The family of the candidate list is independent of the family in force: the span stays timber
  // while it collects concrete candidates.
  span->SetAutoDataList(smt_Concrete);
  EXPECT_EQ(span->numberOfAutoConcreteData(), 0);
  span->SortAutoConcreteData(0);  // empty list: nothing happens
  // The costs are added out of order, so the list as filled (30, 10, 20) differs from the list
  // sorted by cost (10, 20, 30), and a sort that does nothing is noticed.
  const double costs[] = {30, 10, 20};
  for (double cost : costs) {
    MemberSpanAutoConcreteDataClass* c = span->CreateAndAddAutoConcreteData();
    ASSERT_TRUE(c);
    c->setMaterialCost(cost);
    c->setSizeDescription(QStringLiteral("400x200"));
  }
  // Candidates are counted from 1, so index 0 lies outside the list and gives null instead of the
  // first entry.
  EXPECT_EQ(span->GetAutoConcreteData(0), nullptr);
  span->SortAutoConcreteData(5);
  EXPECT_EQ(span->GetAutoConcreteData(1)->materialCost(), 30) << "an unknown order leaves the list";
  span->SortAutoConcreteData(4);
  EXPECT_EQ(span->GetAutoConcreteData(1)->materialCost(), 10);
  EXPECT_EQ(span->GetAutoConcreteData(3)->materialCost(), 30);
  // The text joins the size description and the cost with two decimals, so a cost of 10 reads
  // $10.00.
  EXPECT_EQ(span->GetAutoConcreteData(1)->fullSizeString(), QStringLiteral("400x200 $10.00"));

  // The searched text is the common start of the candidate class names, so one search would find a
  // candidate of whichever family.
  EXPECT_FALSE(ToXML(*span).contains(QStringLiteral("MemberSpanAuto")));
  auto copy = SnapshotCopy<VeskCompMaterialDataClass>(*span, &job);
  EXPECT_EQ(copy->numberOfAutoConcreteData(), 0);
  // Candidate pointers taken from the old list must not be used after this call.
  span->SetAutoDataList(smt_Timber);
  EXPECT_EQ(span->numberOfAutoConcreteData(), 0) << "a new list frees the old one";
}

TEST_F(CompMaterialDataTest, CandidatesSortByGradeInNaturalOrder) {
  ConcreteMaterialSizeClass* size = job.concrete.GetItem(1)->GetSize(1);
  // The fixture's size only has N32. The other three grades must be in the library before the
  // candidates name them, or FixUp below finds nothing to link and the test stops at its ASSERT.
  for (const char* grade : {"N100", "N8", "N40"}) size->CreateAndAddGrade()->setName(QString::fromLatin1(grade));
  auto span = TimberSpan();
  span->SetAutoDataList(smt_Concrete);
  // Plain text order would be N100, N32, N40, N8, and by value it is N8, N32, N40, N100. The order
  // of adding matches neither, so the result can be told from both.
  for (const char* grade : {"N100", "N32", "N8", "N40"}) {
    MemberSpanAutoConcreteDataClass* c = span->CreateAndAddAutoConcreteData();
    c->concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
    c->concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("400x200"));
    c->concreteData.ConcreteMaterialGradeName.Assign(QString::fromLatin1(grade));
    c->FixUp();
    ASSERT_TRUE(c->materialGrade()) << grade;
  }
  span->SortAutoConcreteData(2);
  QStringList order;
  for (int i = 1; i <= span->numberOfAutoConcreteData(); ++i)
    order << span->GetAutoConcreteData(i)->materialGrade()->name();
  EXPECT_EQ(order, QStringList({"N8", "N32", "N40", "N100"})) << "digits compare by value";

  // Depth of one member: all 400 here, so the order stays.
  span->SortAutoConcreteData(0);
  // N8 in front is the grade order of the previous sort, which has to survive a sort in which all
  // four keys are equal.
  EXPECT_EQ(span->GetAutoConcreteData(1)->materialGrade()->name(), QStringLiteral("N8"));
}

TEST_F(CompMaterialDataTest, SteelCandidatesSortByEachKeyAndLiveOnlyInTheirOwnList) {
  // Three sizes of one material, each with one grade; every key puts the
  // candidates in a different order.
  SteelMaterialClass* beams = job.steel.GetItem(1);
  struct Size {
    const char* name;
    double depth, width;
    const char* grade;
  };
  const Size sizes[] = {{"310UB40", 304, 165, "350"}, {"200UB25", 203, 133, "300"}, {"250UB31", 252, 146, "250"}};
  for (const Size& z : sizes) {
    SteelMaterialSizeClass* size = beams->GetSizeByName(QString::fromLatin1(z.name));
    // 310UB40 already comes from the fixture and is reused; the other two are not found by name
    // and are made here. Adding without looking would give the material two sizes of the same
    // name.
    if (!size) {
      size = beams->CreateAndAddSize();
      size->setName(QString::fromLatin1(z.name));
    }
    size->setDepth(z.depth);
    size->setWidth(z.width);
    // The first grade is renamed rather than a second one added, so each size keeps one grade. For
    // 310UB40 this turns the fixture's 300 into 350.
    size->GetGrade(1)->setName(QString::fromLatin1(z.grade));
  }

  auto span = TimberSpan();
  span->SetAutoDataList(smt_Steel);
  EXPECT_EQ(span->numberOfAutoSteelData(), 0);
  EXPECT_EQ(span->CreateAndAddAutoConcreteData(), nullptr) << "only the steel list exists";
  span->SortAutoSteelData(0);  // empty list: nothing happens
  struct Candidate {
    const char* size;
    int numberOf;
    double cost;
  };
  const Candidate candidates[] = {{"310UB40", 1, 30}, {"200UB25", 3, 10}, {"250UB31", 2, 20}};
  for (const Candidate& c : candidates) {
    MemberSpanAutoSteelDataClass* a = span->CreateAndAddAutoSteelData();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parent(), span.get());
    SteelMaterialSizeClass* size = beams->GetSizeByName(QString::fromLatin1(c.size));
    // The library objects are set directly instead of by name, so no FixUp is needed before the
    // sorts read depth, width and grade from them.
    a->setMaterial(beams);
    a->setMaterialSize(size);
    a->setMaterialGrade(size->GetGrade(1));
    a->setNumberOf(c.numberOf);
    a->setMaterialCost(c.cost);
    a->setSizeDescription(size->name());
  }
  EXPECT_EQ(span->GetAutoSteelData(0), nullptr);
  // The three costs differ, so a list of costs identifies the candidates in their present order,
  // whatever key they were sorted by. The span is captured by reference, so each call reads the
  // list as the last sort left it.
  const auto costs = [&] {
    QList<double> list;
    for (int i = 1; i <= span->numberOfAutoSteelData(); ++i) list << span->GetAutoSteelData(i)->materialCost();
    return list;
  };
  // Keys by cost 10 / 20 / 30: depth 203 / 252 / 304, width 133 / 146 /
  // 165, grade 300 / 250 / 350, members 3 / 2 / 1.
  const struct {
    int order;
    // The costs expected from first to last candidate. For the grade key, 250, 300 and 350 belong
    // to the candidates costing 20, 10 and 30; for the number of members, 1, 2 and 3 belong to 30,
    // 20 and 10.
    QList<double> costs;
    const char* why;
  } sorts[] = {
      {5, {30, 10, 20}, "an unknown order leaves the list"},
      {-1, {30, 10, 20}, "so does a negative one"},
      {2, {20, 10, 30}, "grade"},
      {0, {10, 20, 30}, "depth of one member"},
      {3, {30, 20, 10}, "number of members"},
      {1, {10, 20, 30}, "width of one member"},
      {3, {30, 20, 10}, "number of members again"},
      {4, {10, 20, 30}, "cost"},
  };
  // The rows share one list, so their order matters. Depth, width and cost all give 10, 20, 30;
  // the sort by number of members between them reverses the list each time, so a key that did
  // nothing would be caught.
  for (const auto& sort : sorts) {
    span->SortAutoSteelData(sort.order);
    EXPECT_EQ(costs(), sort.costs) << sort.why;
  }
  EXPECT_EQ(span->GetAutoSteelData(1)->fullSizeString(), QStringLiteral("200UB25 $10.00"));

  EXPECT_FALSE(ToXML(*span).contains(QStringLiteral("MemberSpanAuto")));
  auto copy = SnapshotCopy<VeskCompMaterialDataClass>(*span, &job);
  EXPECT_EQ(copy->numberOfAutoSteelData(), 0) << "candidates are never copied";
  span->SetAutoDataList(smt_Concrete);
  EXPECT_EQ(span->numberOfAutoSteelData(), 0) << "a new list frees the steel one";
  // Asking the wrong family for a candidate gives null both for adding and for reading, so callers
  // must test the pointer or know which list was made last.
  EXPECT_EQ(span->CreateAndAddAutoSteelData(), nullptr);
  EXPECT_EQ(span->GetAutoSteelData(1), nullptr);
}

TEST_F(CompMaterialDataTest, TimberCandidatesLiveInTheirOwnListAndSortLikeTheOthers) {
  auto span = TimberSpan();
  span->SetAutoDataList(smt_Timber);
  EXPECT_EQ(span->CreateAndAddAutoSteelData(), nullptr) << "only the timber list exists";
  const struct {
    int numberOf;
    double cost;
  } candidates[] = {{1, 30}, {3, 10}, {2, 20}};
  // These candidates are linked to no material. That is enough here, because only the count and
  // the cost are used as valid sort keys below.
  for (const auto& c : candidates) {
    MemberSpanAutoTimberDataClass* a = span->CreateAndAddAutoTimberData();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parent(), span.get());
    a->setNumberOf(c.numberOf);
    a->setMaterialCost(c.cost);
  }
  const auto costs = [&] {
    QList<double> list;
    for (int i = 1; i <= span->numberOfAutoTimberData(); ++i) list << span->GetAutoTimberData(i)->materialCost();
    return list;
  };
  span->SortAutoTimberData(7);
  EXPECT_EQ(costs(), (QList<double>{30, 10, 20})) << "an unknown order leaves the list";
  span->SortAutoTimberData(3);
  EXPECT_EQ(costs(), (QList<double>{30, 20, 10})) << "number of members";
  // The sort before left 30, 20, 10, the exact reverse of what is expected now, so this result
  // cannot be a leftover.
  span->SortAutoTimberData(4);
  EXPECT_EQ(costs(), (QList<double>{10, 20, 30})) << "cost";
  EXPECT_FALSE(ToXML(*span).contains(QStringLiteral("MemberSpanAuto")));
  span->SetAutoDataList(smt_Steel);
  EXPECT_EQ(span->numberOfAutoTimberData(), 0) << "a new list frees the timber one";
  EXPECT_EQ(span->GetAutoTimberData(1), nullptr);
}

// A name that is no readable drawing (a FIFO, a folder, a file over the size
// limit) is never opened and is told like a missing one; the check comes
// before any open, so the FIFO cannot block the drawing. A damaged drawing is
// told like a missing one too, never thrown out of the drawing.
TEST_F(CompMaterialDataTest, TheCrossSectionFileIsDrawnWhenItExistsElseTheTwoLinesAskForIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile svg(dir.filePath(QStringLiteral("section.svg")));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  // The red square fills the whole view, so counting red pixels measures the area the picture was
  // drawn to.
  svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
            "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#ff0000\"/></svg>");
  svg.close();
  TFifoReadWatch fifo(dir.filePath(QStringLiteral("pipe.svg")));
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.svg")));
  // The file begins as a copy of the good drawing and is then stretched to one byte over the
  // limit. Its name and its first bytes would pass, so the size is what has to turn it away.
  ASSERT_TRUE(QFile::copy(svg.fileName(), dir.filePath(QStringLiteral("huge.svg"))));
  QFile huge(dir.filePath(QStringLiteral("huge.svg")));
  ASSERT_TRUE(huge.resize(kLibraryFileSizeLimit + 1));  // sparse: nothing is written
  QFile damaged(dir.filePath(QStringLiteral("damaged.dxf")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("999\ndxflib\n");  // a group dxflib cannot read
  damaged.close();
  auto span = TimberSpan();
  // The world is as large as the image in pixels, 200 x 100, so one unit is one pixel and sizes
  // can be compared directly.
  const TVeskRectF world{0, 0, 200, 100};
  // The limits are loose so that red pixels blended at the picture's edge may still count as red.
  const auto reddish = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
  const auto countInk = [&](const QImage& image, bool wantRed) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        // A true condition adds 1. Ink that is not red is whatever is neither the white background
        // nor reddish, which here means the written lines.
        n += wantRed ? reddish(c) : (c != qRgb(255, 255, 255) && !reddish(c));
      }
    return n;
  };
  {
    span->setCrossSectionPath(dir.path() + QLatin1Char('/'));
    span->setCrossSectionName(QStringLiteral("section.svg"));
    materials_test::ImagePaintBox pb(200, 100, world);
    span->DrawCrossSection(pb.box, nullptr);
    // A square picture in the 180 x 80 box inside the 10-pixel margin: 80 x 80.
    EXPECT_GT(countInk(pb.image(), true), 80 * 80 * 3 / 4) << "the picture, kept square, fills the box's height";
    // Together the two limits hold the area near 6400 pixels, between 4800 and 6724. A picture
    // stretched to the full 180 x 80 would cover 14400 and fail.
    EXPECT_LT(countInk(pb.image(), true), 82 * 82);
  }
  for (const char* name : {"gone.svg", "pipe.svg", "folder.svg", "huge.svg", "damaged.dxf"}) {
    span->setCrossSectionName(QString::fromLatin1(name));
    // Each name gets a new image, so the text written for the file before is not counted again.
    materials_test::ImagePaintBox pb(200, 100, world);
    span->DrawCrossSection(pb.box, nullptr);
    EXPECT_EQ(countInk(pb.image(), true), 0) << name;
    EXPECT_GT(countInk(pb.image(), false), 20) << name << ": the two lines asking for a file are written";
  }
  // Asked after all the draws, since an earlier question could miss a later open. Opening a FIFO
  // for reading normally waits for a writer, so even one open could hang the program.
  EXPECT_FALSE(fifo.opened());
  {  // the two lines stand in the rectangle given, as in a report, not at the canvas's corner
    span->setCrossSectionName(QStringLiteral("gone.svg"));
    materials_test::ImagePaintBox pb(400, 100, TVeskRectF{0, 0, 400, 100});
    TVeskRect right;
    // The values are edges, from 200 to 400 across and 0 to 100 down, while QImage::copy below
    // takes a corner and a size. Both describe the right half of the image.
    right.Create(200, 0, 400, 100);
    span->DrawCrossSectionToCanvas(pb.box.canvas(), right);
    const QImage& image = pb.image();
    EXPECT_EQ(countInk(image.copy(0, 0, 200, 100), false), 0);
    EXPECT_GT(countInk(image.copy(200, 0, 200, 100), false), 20);
  }
}

TEST_F(CompMaterialDataTest, AnOldBeamRecordFillsTheTimberAndSteelChoices) {
  auto span = TimberSpan();
  span->setSpanMaterialType(smt_Steel);
  TBeamDetails record;
  // The two counts differ from each other and from the initial 1, so the checks show which of them
  // was taken and by which family.
  record.TimberRecord.NumberOf = 2;
  record.SteelRecord.NumberOf = 3;
  record.SteelRecord.SectionName = QStringLiteral("Beams");
  record.SteelRecord.SectSize = QStringLiteral("310UB40");
  record.SteelRecord.SectGrade = QStringLiteral("300");
  span->SetPropertiesFromRecord(record);
  ASSERT_TRUE(span->steelData() && span->timberData());
  EXPECT_EQ(span->steelData()->numberOf(), 3) << "the family in force takes its own count";
  // The record's timber count of 2 is passed over because steel is in force; the timber object
  // keeps its count of 1.
  EXPECT_EQ(span->timberData()->numberOf(), 1);
  // The record supplied only the steel names; they are linked here, before the grade is asked for.
  span->FixUp();
  EXPECT_EQ(span->steelData()->materialName(), QStringLiteral("Beams"));
  ASSERT_TRUE(span->steelData()->materialGrade());
  EXPECT_EQ(span->steelData()->materialGrade()->name(), QStringLiteral("300"));
}

}  // namespace
