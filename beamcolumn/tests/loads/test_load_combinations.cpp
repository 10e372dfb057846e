// Load combinations: factors by load case and design case, system factors
// chosen by span, and their survival through files, snapshots, removals
// and the import of older load records.
#include <functional>

#include "DynamicLoadData.h"
#include "LoadsTestSupport.h"
#include "VeskCompLoadCaseCollection.h"

using namespace beamcolumn_test;

namespace load_combination_test {

class LoadCombinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    collection = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
    collection->AdjustNumberOfLoadCombinations();
    collection->ClearLoadCases1();
  }
  // The collection read back from its file and adjusted as a member does.
  std::unique_ptr<VeskCompLoadCaseXCollectionClass> FileCopy() {
    auto back = ReadBack<VeskCompLoadCaseXCollectionClass>(*collection);
    if (back) back->AdjustNumberOfLoadCombinations();
    return back;
  }
  StrengthFactorsClass* StrengthFactor(const QString& text) {
    StrengthFactorsClass* f = collection->CreateAndAddStrengthFactor();
    f->setSystemFactorStr(text);
    return f;
  }
  std::unique_ptr<VeskCompLoadCaseXCollectionClass> collection;
  VariablesArray values{};
};

// Factor texts choose their expression by the span truncated to whole
// millimetres: "f1,L1,f2,L2,f3" gives f1 up to L1, f2 up to L2, else f3.
TEST_F(LoadCombinationTest, StrengthFactorsFollowTheSpan) {
  const struct {
    const char* text;
    double span;
    double factor;
  } cases[] = {
      {"0.85", 12000, 0.85},
      {"0.8,3000,0.9,6000,1.0", 2500, 0.8},
      {"0.8,3000,0.9,6000,1.0", 3000, 0.8},
      {"0.8,3000,0.9,6000,1.0", 3000.4, 0.8},
      {"0.8,3000,0.9,6000,1.0", 4500, 0.9},
      {"0.8,3000,0.9,6000,1.0", 7000, 1.0},
      {"0.8,3000", 9000, 0.8},   // a limit counts only with a comma after it
      {"0.8,abc,0.9", 100, 0.9},  // a limit that is no whole number is passed over
      {"1.5*", 3000, 0.999},     // does not evaluate
      {"0*SPN", 3000, 1.0},      // 0 becomes 1
  };
  StrengthFactorsClass* f = StrengthFactor(QString());
  collection->GetLoadCombination(2)->LSStrengthCombFactors()->setStrengthFactor(f);
  for (const auto& c : cases) {
    f->setSystemFactorStr(QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(collection->GetSFreal(2, QStringLiteral("LS1"), nullptr, values, c.span), c.factor)
        << c.text << " at " << c.span;
  }
  EXPECT_DOUBLE_EQ(collection->GetSFreal(3, QStringLiteral("LS1"), nullptr, values, 3000), 1.0);
}

// A negative deflection factor -v stands for 1 / v^3: -2 gives 1/8.
TEST_F(LoadCombinationTest, DeflectionFactorsTurnNegativeValuesIntoCubedInverses) {
  DeflectionFactorsClass* f = collection->CreateAndAddDeflectionFactor();
  collection->GetLoadCombination(1)->LSServiceCombFactors()->setDeflectionFactor(f);
  f->setSystemFactorStr(QStringLiteral("-2"));
  EXPECT_DOUBLE_EQ(collection->GetDFreal(1, QStringLiteral("LS2"), nullptr, values, 4000), 0.125);
  f->setSystemFactorStr(QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(collection->GetDFreal(1, QStringLiteral("LS2"), nullptr, values, 4000), 1.0);
}

// The span's own section goes into a copy of the design values.
TEST_F(LoadCombinationTest, SystemFactorsReadTheSpansSection) {
  struct Span : IVeskSpanDesignValues {
    void UpdateDesignVals(VariablesArray& v) const override { v[DEP] = 300; }
  } span;
  StrengthFactorsClass* f = StrengthFactor(QStringLiteral("DEP/1000+0.5"));
  collection->GetLoadCombination(1)->combFactors()->setStrengthFactor(f);
  EXPECT_DOUBLE_EQ(collection->GetSFreal(1, QStringLiteral("PS1"), &span, values, 3000), 0.8);
  EXPECT_DOUBLE_EQ(values[DEP], 0);
}

TEST_F(LoadCombinationTest, DesignTextsChooseTheCombinationCase) {
  collection->CreateAndAddLoadCase11();
  VeskCompLoadCombinationDataClass* c = collection->GetLoadCombination(4);
  c->combFactors()->GetCombinationFact(1)->setFact(1.0);
  c->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(1.5);
  c->LSServiceCombFactors()->GetCombinationFact(1)->setFact(0.7);
  c->LSStrengthCombFactors()->setK1Beam(0.8);
  c->LSServiceCombFactors()->setK1Beam(0.57);
  EXPECT_DOUBLE_EQ(collection->GetCF(4, 1, QStringLiteral("ps1")), 1.0);
  EXPECT_DOUBLE_EQ(collection->GetCF(4, 1, QStringLiteral("LS1")), 1.5);
  EXPECT_DOUBLE_EQ(collection->GetCF(4, 1, QStringLiteral("LS2")), 0.7);
  EXPECT_DOUBLE_EQ(collection->GetK1Beam(4, QStringLiteral("LS2")), 0.8);
  EXPECT_FALSE(collection->GetLoadCombination(5)->LSStrengthCombFactors()->isSet());
}

TEST_F(LoadCombinationTest, DefaultHeadingNames) {
  for (const char* name : {"lc7", "BC15", "DL"}) EXPECT_TRUE(IsDefaultHeadingName(QString::fromLatin1(name))) << name;
  for (const char* name : {"LC16", "BC0", "LC01", "bc07", "", "Wind"}) EXPECT_FALSE(IsDefaultHeadingName(QString::fromLatin1(name))) << name;
}

// Factors of 0 are not written; the others carry their positions.
TEST_F(LoadCombinationTest, FactorsKeepTheirLoadCasesThroughAFile) {
  for (int i = 0; i < 3; ++i) collection->CreateAndAddLoadCase11();
  McKCombinationCaseClass* c = collection->GetLoadCombination(2)->LSStrengthCombFactors();
  c->GetCombinationFact(1)->setFact(1.2);
  c->GetCombinationFact(3)->setFact(1.5);
  auto back = FileCopy();
  ASSERT_TRUE(back);
  const McKCombinationCaseClass* r = back->GetLoadCombination(2)->LSStrengthCombFactors();
  EXPECT_DOUBLE_EQ(r->GetCombinationFact(1)->fact(), 1.2);
  EXPECT_DOUBLE_EQ(r->GetCombinationFact(2)->fact(), 0);
  EXPECT_DOUBLE_EQ(r->GetCombinationFact(3)->fact(), 1.5);
  EXPECT_GE(r->numberOfCombinationFacts(), 15);
  EXPECT_EQ(back->numberOfLoadCases(), 3);
}

// Only changed combinations are written; each finds its own place again.
TEST_F(LoadCombinationTest, ACombinationKeepsItsNumberBesideDefaultOnes) {
  collection->CreateAndAddLoadCase11();
  collection->GetLoadCombination(7)->combFactors()->GetCombinationFact(1)->setFact(1.25);
  collection->GetLoadCombination(12)->deflectionLim1()->setMaximum(20);
  auto back = FileCopy();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfLoadCombinations(), 15);
  EXPECT_DOUBLE_EQ(back->GetCF(7, 1, QStringLiteral("PS1")), 1.25);
  EXPECT_DOUBLE_EQ(back->GetCF(6, 1, QStringLiteral("PS1")), 0);
  EXPECT_DOUBLE_EQ(back->GetLoadCombination(12)->deflectionLim1()->maximum(), 20);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(back->GetLoadCombination(i)->GetDefNumInt(QStringLiteral("PS1")), i);
  // Nothing changed: no combination is written, fifteen come back.
  auto fresh = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(nullptr);
  EXPECT_FALSE(ToXML(*fresh).contains(QStringLiteral("VeskCompLoadCombinationDataClass")));
}

// Older files wrote no numbers: the combinations read are numbered in file
// order.
TEST_F(LoadCombinationTest, CombinationsWithoutNumbersAreTakenInFileOrder) {
  auto c = std::make_unique<VeskCompLoadCaseCollectionClass>(nullptr);
  for (double k1 : {0.5, 0.6}) {
    auto comb = std::make_unique<VeskCompLoadCombinationDataClass>(c.get());
    comb->combFactors()->setK1Beam(k1);
    c->RestoreObject(std::move(comb));
  }
  c->AdjustNumberOfLoadCombinations();
  ASSERT_EQ(c->numberOfLoadCombinations(), 15);
  EXPECT_DOUBLE_EQ(c->GetK1Beam(1, QStringLiteral("PS1")), 0.5);
  EXPECT_DOUBLE_EQ(c->GetK1Beam(2, QStringLiteral("PS1")), 0.6);
  EXPECT_EQ(c->GetLoadCombination(15)->combFactors()->numberOfCombinationFacts(), 15);
}

TEST_F(LoadCombinationTest, TensionPerpendicularSurvivesAFile) {
  StrengthFactorsClass* f = StrengthFactor(QStringLiteral("0.9"));
  f->setFtp(true);
  f->setFb(true);
  auto back = FileCopy();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfStrengthFactors(), 1);
  EXPECT_TRUE(back->GetStrengthFactor(1)->GetApplySysFactor(st_TensPerp));
  EXPECT_TRUE(back->GetStrengthFactor(1)->GetApplySysFactor(st_Bend));
  EXPECT_FALSE(back->GetStrengthFactor(1)->GetApplySysFactor(st_Shear));
  EXPECT_FALSE(back->GetStrengthFactor(1)->GetApplySysFactor(st_Notch));
}

TEST_F(LoadCombinationTest, ASnapshotKeepsFactorsAndLinks) {
  for (int i = 0; i < 3; ++i) collection->CreateAndAddLoadCase11();
  StrengthFactor(QStringLiteral("0.8"));
  StrengthFactorsClass* second = StrengthFactor(QStringLiteral("0.9"));
  McKCombinationCaseClass* c = collection->GetLoadCombination(3)->LSStrengthCombFactors();
  c->setStrengthFactor(second);
  c->GetCombinationFact(2)->setFact(1.5);
  auto copy = SnapshotCopy<VeskCompLoadCaseXCollectionClass>(*collection, nullptr);
  const McKCombinationCaseClass* r = copy->GetLoadCombination(3)->LSStrengthCombFactors();
  EXPECT_EQ(r->strengthFactor(), copy->GetStrengthFactor(2));
  EXPECT_DOUBLE_EQ(r->GetCombinationFact(2)->fact(), 1.5);
  EXPECT_DOUBLE_EQ(copy->GetSFreal(3, QStringLiteral("LS1"), nullptr, values, 1000), 0.9);
  // A snapshot adds no factors: a list shorter than a file's comes back as
  // long as it was.
  ASSERT_LT(c->numberOfCombinationFacts(), kLoadCombinationCount);
  EXPECT_EQ(r->numberOfCombinationFacts(), c->numberOfCombinationFacts());
}

// Removing load case 2 takes its factors out of every combination case:
// case 3's factors move with it to position 2.
TEST_F(LoadCombinationTest, RemovingALoadCaseKeepsTheOthersFactors) {
  for (int i = 0; i < 3; ++i) collection->CreateAndAddLoadCase11();
  for (int k = 1; k <= 15; ++k)
    for (McKCombinationCaseClass* c : collection->GetLoadCombination(k)->combinationCases())
      for (int i = 1; i <= 3; ++i) c->GetCombinationFact(i)->setFact(k + i / 10.0);
  collection->RemoveLoadCase(collection->GetLoadCase(2));
  ASSERT_EQ(collection->numberOfLoadCases(), 2);
  for (int k = 1; k <= 15; ++k)
    for (const char* design : {"PS1", "LS1", "LS2"}) {
      EXPECT_DOUBLE_EQ(collection->GetCF(k, 1, QString::fromLatin1(design)), k + 0.1);
      EXPECT_DOUBLE_EQ(collection->GetCF(k, 2, QString::fromLatin1(design)), k + 0.3);
      EXPECT_GE(collection->GetLoadCombination(k)->combFactors()->numberOfCombinationFacts(), 15);
    }
  auto back = FileCopy();
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->GetCF(9, 2, QStringLiteral("LS1")), 9.3);
  auto copy = SnapshotCopy<VeskCompLoadCaseXCollectionClass>(*collection, nullptr);
  EXPECT_DOUBLE_EQ(copy->GetCF(9, 2, QStringLiteral("LS1")), 9.3);
}

// A case added after the factors were topped up gets the factor at its
// own position.
TEST_F(LoadCombinationTest, ANewCaseTakesTheFactorAtItsPosition) {
  collection->AdjustNumberOfLoadCombinations();
  VeskCompLoadCaseClass* lc = collection->CreateAndAddLoadCase11();
  (void)lc;
  collection->GetLoadCombination(2)->combFactors()->GetCombinationFact(1)->setFact(1.1);
  EXPECT_DOUBLE_EQ(collection->GetCF(2, 1, QStringLiteral("PS1")), 1.1);
  EXPECT_EQ(collection->GetLoadCombination(2)->combFactors()->numberOfCombinationFacts(), 15);
}

// Removing strength factor 2 of 3 leaves no case naming it, and the case
// naming factor 3 names it at its new position 2.
TEST_F(LoadCombinationTest, RemovingASystemFactorLeavesNoLinkToIt) {
  StrengthFactorsClass* f1 = StrengthFactor(QStringLiteral("0.7"));
  StrengthFactorsClass* f2 = StrengthFactor(QStringLiteral("0.8"));
  StrengthFactorsClass* f3 = StrengthFactor(QStringLiteral("0.9"));
  collection->GetLoadCombination(1)->combFactors()->setStrengthFactor(f1);
  collection->GetLoadCombination(2)->combFactors()->setStrengthFactor(f2);
  collection->GetLoadCombination(3)->combFactors()->setStrengthFactor(f3);
  collection->RemoveStrengthFactor(f2);
  EXPECT_EQ(collection->GetLoadCombination(2)->combFactors()->strengthFactor(), nullptr);
  EXPECT_EQ(collection->GetLoadCombination(2)->combFactors()->caseData.StrengthFactorIndex, 0);
  EXPECT_EQ(collection->GetLoadCombination(3)->combFactors()->caseData.StrengthFactorIndex, 2);
  collection->FixUp();
  EXPECT_EQ(collection->GetLoadCombination(2)->combFactors()->strengthFactor(), nullptr);
  EXPECT_EQ(collection->GetLoadCombination(3)->combFactors()->strengthFactor(), f3);
  EXPECT_DOUBLE_EQ(collection->GetSFreal(2, QStringLiteral("PS1"), nullptr, values, 1000), 1.0);
  auto back = FileCopy();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetLoadCombination(3)->combFactors()->strengthFactor(), back->GetStrengthFactor(2));
  EXPECT_EQ(back->GetLoadCombination(2)->combFactors()->strengthFactor(), nullptr);
  // A link is all that combination 3 holds, and it is kept.
  EXPECT_TRUE(collection->GetLoadCombination(3)->hasChanged());
  EXPECT_FALSE(collection->GetLoadCombination(2)->hasChanged());
}

TEST_F(LoadCombinationTest, PastingCopiesCasesFactorsAndLinksByPosition) {
  for (int i = 0; i < 2; ++i) collection->CreateAndAddLoadCase11();
  StrengthFactor(QStringLiteral("0.7"));
  collection->GetLoadCombination(5)->LSStrengthCombFactors()->setStrengthFactor(StrengthFactor(QStringLiteral("0.8")));
  collection->GetLoadCombination(5)->LSStrengthCombFactors()->GetCombinationFact(2)->setFact(1.5);
  auto target = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(nullptr);
  for (int i = 0; i < 4; ++i) target->CreateAndAddLoadCase11();
  collection->PastePropertiesTo(target.get(), true);
  EXPECT_EQ(target->numberOfLoadCases(), 2);
  EXPECT_EQ(target->numberOfStrengthFactors(), 2);
  EXPECT_EQ(target->GetLoadCombination(5)->LSStrengthCombFactors()->strengthFactor(), target->GetStrengthFactor(2));
  EXPECT_DOUBLE_EQ(target->GetCF(5, 2, QStringLiteral("LS1")), 1.5);
}

TEST_F(LoadCombinationTest, AnOlderLoadRecordIsTakenOver) {
  loads_test::LoadMemberStandInClass member(nullptr);
  member.moistures = {0, 12, 15};
  auto c = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(&member);
  DynamicLoadDataClass record(nullptr);
  TDLD& d = record.DLD;
  d.LoopSpan.UseLoopAsSpan = true;
  d.NumOfSystemFactors = {2, 1};
  d.SystemFactor[0][0] = QStringLiteral("0.8");
  d.SystemFactor[1][0] = QStringLiteral("0.9");
  d.ApplySysFactor[1][0] = true;
  d.SystemFactor[0][1] = QStringLiteral("-300");
  d.NumOfBaseLoadCases = 2;
  d.BaseLoads[0] = {QStringLiteral("U"), QStringLiteral("RDL*SPC"), QString(), QString(), QStringLiteral("abc"), {}, true, QStringLiteral("0.4"), false};
  d.BaseLoads[1] = {QStringLiteral("U"), QStringLiteral("RLL*SPC"), QStringLiteral("0"), QString(), QStringLiteral("1,5"), {}, false, {}, false};
  d.CombFactors[1].Factors[0] = QStringLiteral("1");
  d.CombFactors[1].Factors[1] = QStringLiteral(" 1 ");
  d.LSStrengthCombFactors[1].Factors[0] = QStringLiteral("1.2");
  d.LSStrengthCombFactors[1].Factors[1] = QStringLiteral("1.5");
  d.LSStrengthCombFactors[1].K1 = QStringLiteral("0.8");
  d.LSStrengthCombFactors[1].SF = QStringLiteral("2");
  d.LSServiceCombFactors[1].DF = QStringLiteral("1");
  d.LSServiceCombFactors[1].SF = QStringLiteral("7");  // no such factor
  d.DeflectionNumber[1] = QStringLiteral("4");
  d.DeflectionLim[0][1] = {15, 300, 7.5};
  c->SetPropertiesFromDLD(record);

  EXPECT_TRUE(c->useLoopAsSpan());
  ASSERT_EQ(c->numberOfStrengthFactors(), 2);
  EXPECT_TRUE(c->GetStrengthFactor(2)->Fb());
  ASSERT_EQ(c->numberOfLoadCases(), 2);
  const VeskCompLoadCaseClass* first = c->GetLoadCase(1);
  EXPECT_EQ(first->magnitude(), QStringLiteral("RDL*SPC"));
  EXPECT_TRUE(first->applyJ2());
  EXPECT_EQ(first->loadMagnitude(), QStringLiteral("0.4"));
  ASSERT_EQ(first->numberOfSpanData(), 3);
  EXPECT_DOUBLE_EQ(first->GetSpanData(1)->J2S(), 2);  // "abc" is no number
  EXPECT_EQ(first->GetSpanData(2)->moisture(), 12);
  EXPECT_DOUBLE_EQ(c->GetLoadCase(2)->GetSpanData(3)->J2US(), 1.5);
  EXPECT_DOUBLE_EQ(c->GetCF(2, 2, QStringLiteral("PS1")), 1);
  EXPECT_DOUBLE_EQ(c->GetCF(2, 2, QStringLiteral("LS1")), 1.5);
  EXPECT_DOUBLE_EQ(c->GetK1Beam(2, QStringLiteral("LS1")), 0.8);
  EXPECT_EQ(c->GetLoadCombination(2)->LSStrengthCombFactors()->strengthFactor(), c->GetStrengthFactor(2));
  EXPECT_EQ(c->GetLoadCombination(2)->LSServiceCombFactors()->strengthFactor(), nullptr);
  // -300 stands for 1 / 300^3.
  EXPECT_DOUBLE_EQ(c->GetDFreal(2, QStringLiteral("LS2"), nullptr, values, 3000), 1.0 / 27e6);
  EXPECT_EQ(c->GetLoadCombination(2)->GetDefNumInt(QStringLiteral("PS1")), 4);
  EXPECT_EQ(c->GetLoadCombination(2)->deflectionLim1()->ratio(), 300);
  EXPECT_DOUBLE_EQ(c->GetLoadCombination(2)->deflectionLim1()->cantMax(), 7.5);
}

}  // namespace load_combination_test

namespace load_combination_test {

// A deflection limit is made when first asked for: one set comes back from
// the file and from a snapshot, one left default stays default, and the
// combination is written only while one of its limits is off the default.
TEST_F(LoadCombinationTest, DeflectionLimitsSetComeBackAndDefaultOnesStayDefault) {
  VeskCompLoadCombinationDataClass* c = collection->GetLoadCombination(4);
  EXPECT_FALSE(c->hasChanged());
  c->deflectionLim2()->setMaximum(12.5);
  c->deflectionLim2()->setRatio(360);
  EXPECT_TRUE(c->hasChanged());
  auto back = FileCopy();
  auto copy = SnapshotCopy<VeskCompLoadCaseXCollectionClass>(*collection, nullptr);
  for (VeskCompLoadCaseCollectionClass* r : {static_cast<VeskCompLoadCaseCollectionClass*>(back.get()),
                                             static_cast<VeskCompLoadCaseCollectionClass*>(copy.get())}) {
    ASSERT_TRUE(r);
    const VeskCompLoadCombinationDataClass* rc = r->GetLoadCombination(4);
    EXPECT_DOUBLE_EQ(rc->deflectionLim2()->maximum(), 12.5);
    EXPECT_EQ(rc->deflectionLim2()->ratio(), 360);
    EXPECT_FALSE(rc->deflectionLim1()->hasChanged());
    EXPECT_FALSE(r->GetLoadCombination(5)->hasChanged());
  }
  // Pasting a default limit over a set one clears it.
  collection->GetLoadCombination(5)->PastePropertiesTo(c, false);
  EXPECT_DOUBLE_EQ(c->deflectionLim2()->maximum(), 0);
  EXPECT_EQ(c->deflectionLim2()->ratio(), 0);
  EXPECT_FALSE(c->hasChanged());
}

}  // namespace load_combination_test

namespace load_combination_test {

namespace {
// Every combination's cases and limits asked for, so that all are made.
void AskForAll(VeskCompLoadCaseCollectionClass& c) {
  for (int k = 1; k <= c.numberOfLoadCombinations(); ++k) {
    VeskCompLoadCombinationDataClass* comb = c.GetLoadCombination(k);
    (void)comb->combinationCases();
    (void)comb->deflectionLim1();
    (void)comb->deflectionLim2();
  }
}
}  // namespace

// The cases of a combination are made when first asked for: a collection
// whose cases were all made at once and one whose cases wait go through the
// same changes and write the same XML and snapshot after each, and answer
// alike once asked.
TEST_F(LoadCombinationTest, CasesMadeLateAnswerAndSaveAsCasesMadeAtOnce) {
  using Step = std::function<void(VeskCompLoadCaseCollectionClass&)>;
  const struct {
    const char* what;
    Step step;
  } steps[] = {
      {"three load cases", [](auto& c) { for (int i = 0; i < 3; ++i) c.CreateAndAddLoadCase11(); }},
      {"adjusted", [](auto& c) { c.AdjustNumberOfLoadCombinations(); }},
      {"case 2 removed", [](auto& c) { c.RemoveLoadCase(c.GetLoadCase(2)); }},
      {"fixed up", [](auto& c) { c.FixUp(); }},
      {"cases cleared", [](auto& c) { c.ClearLoadCases1(); }},
      {"20 load cases", [](auto& c) { for (int i = 0; i < 20; ++i) c.CreateAndAddLoadCase11(); }},
      {"factors beyond 16 removed", [](auto& c) { c.GetLoadCombination(3)->RemoveFactorsItem(16); }},
      {"a strength factor removed",
       [](auto& c) {
         c.CreateAndAddStrengthFactor();
         c.RemoveStrengthFactor(c.GetStrengthFactor(1));
       }},
      {"pasted onto a new collection's combination",
       [](auto& c) {
         auto other = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
         c.GetLoadCombination(1)->PastePropertiesTo(other->GetLoadCombination(2), false);
         other->GetLoadCombination(2)->PastePropertiesTo(c.GetLoadCombination(6), false);
       }},
      {"adjusted again", [](auto& c) { c.AdjustNumberOfLoadCombinations(); }},
  };
  auto eager = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
  auto lazy = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
  AskForAll(*eager);
  for (const auto& s : steps) {
    s.step(*eager);
    s.step(*lazy);
    EXPECT_EQ(ToXML(*lazy), ToXML(*eager)) << s.what;
    EXPECT_EQ(SnapshotBytes(*lazy), SnapshotBytes(*eager)) << s.what;
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(lazy->GetLoadCombination(k)->isSet(), false) << s.what;
  }
  AskForAll(*lazy);
  EXPECT_EQ(SnapshotBytes(*lazy), SnapshotBytes(*eager));
  for (int k = 1; k <= 15; ++k) {
    const auto a = lazy->GetLoadCombination(k)->combinationCases();
    const auto b = eager->GetLoadCombination(k)->combinationCases();
    for (size_t d = 0; d < 3; ++d) {
      EXPECT_EQ(a[d]->numberOfCombinationFacts(), b[d]->numberOfCombinationFacts()) << k << " " << d;
      EXPECT_EQ(a[d]->combinationFactsCount(), b[d]->combinationFactsCount()) << k << " " << d;
    }
  }
}


// The default combinations wait until first asked for: a collection whose
// defaults wait and one that made them answer alike and write the same XML
// and snapshot, and what only reads, saves, renumbers, fixes up, adjusts or
// resets them makes none; the first change to them makes them, as they
// would have been.
TEST_F(LoadCombinationTest, DefaultCombinationsWaitAndAnswerAndSaveAsMadeOnes) {
  using Step = std::function<void(VeskCompLoadCaseCollectionClass&)>;
  const struct {
    const char* what;
    Step step;
    bool makes;
  } steps[] = {
      {"new", [](auto&) {}, false},
      {"counted", [](auto& c) { (void)c.numberOfAppliedLoadCombinations(); }, true},
      {"set to its defaults", [](auto& c) { c.SetDefaultData(); }, false},
      {"renumbered", [](auto& c) { c.RenumberComponents(); }, false},
      {"design method set", [](auto& c) { c.setMarkDesignMethod(dmt_LimitState); }, false},
      {"a load case added", [](auto& c) { c.CreateAndAddLoadCase11(); }, true},
      {"set to its defaults again", [](auto& c) { c.SetDefaultData(); }, false},
      {"fixed up", [](auto& c) { c.FixUp(); }, false},
      {"adjusted", [](auto& c) { c.AdjustNumberOfLoadCombinations(); }, false},
      {"a load case added after", [](auto& c) { c.CreateAndAddLoadCase11(); }, true},
      {"set to its defaults a third time", [](auto& c) { c.SetDefaultData(); }, false},
      {"adjusted first", [](auto& c) { c.AdjustNumberOfLoadCombinations(); }, false},
      {"factors beyond 16 removed", [](auto& c) { c.GetLoadCombination(3)->RemoveFactorsItem(16); }, true},
  };
  auto made = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
  auto waiting = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.step(*made);
    s.step(*waiting);
    (void)made->GetLoadCombination(1);
    const bool before = waiting->loadCombinationsMade();
    EXPECT_EQ(waiting->numberOfLoadCombinations(), made->numberOfLoadCombinations());
    EXPECT_EQ(waiting->GetLoadCombination(16), nullptr);
    EXPECT_EQ(waiting->IndexOfLoadCombination(made->GetLoadCombination(1)), 0);
    EXPECT_EQ(ToXML(*waiting), ToXML(*made));
    EXPECT_EQ(SnapshotBytes(*waiting), SnapshotBytes(*made));
    EXPECT_EQ(waiting->loadCombinationsMade(), before) << "saving makes nothing";
    if (!s.makes) EXPECT_FALSE(waiting->loadCombinationsMade());
    auto a = ReadBack<VeskCompLoadCaseXCollectionClass>(*waiting);
    auto b = ReadBack<VeskCompLoadCaseXCollectionClass>(*made);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(SnapshotBytes(*a), SnapshotBytes(*b)) << "read back";
  }
  // Asked for, they are the defaults, numbered 1 to 15.
  waiting->SetDefaultData();
  ASSERT_FALSE(waiting->loadCombinationsMade());
  VeskCompLoadCombinationDataClass* third = waiting->GetLoadCombination(3);
  ASSERT_TRUE(third);
  EXPECT_TRUE(waiting->loadCombinationsMade());
  EXPECT_EQ(waiting->IndexOfLoadCombination(third), 3);
  EXPECT_EQ(third->saveNumber(), 3);
  EXPECT_FALSE(third->hasChanged());
  EXPECT_EQ(waiting->numberOfLoadCombinations(), 15);
}

}  // namespace load_combination_test

namespace load_combination_test {

namespace {
// What the readers of a collection take of it, in numbers.
std::vector<double> Answers(const VeskCompLoadCaseCollectionClass& c) {
  std::vector<double> v{double(c.numberOfLoadCombinations()), double(c.indexOfLastAppliedLoadCombination()),
                        double(c.numberOfSetLoadCombinations()), double(c.indexOfLastSetLoadCombination())};
  for (int k = 1; k <= c.numberOfLoadCombinations(); ++k) {
    const VeskCompLoadCombinationDataClass* comb = c.GetLoadCombination(k);
    v.push_back(comb->combinationFactsCount());
    v.push_back(comb->isSet());
    for (int i = 1; i <= 4; ++i) v.push_back(comb->GetFact(i));
  }
  return v;
}
}  // namespace

// A calculated axis's combinations park their cases and limits: a parked
// collection answers, writes and copies exactly as the same collection held
// whole, goes through the same changes to the same bytes, and makes none of
// what it parked for reading its factors. Fifteen combinations that hold no
// more than defaults go back to waiting.
TEST_F(LoadCombinationTest, ParkedCombinationsAnswerSaveAndChangeAsHeldOnes) {
  // As a calculation leaves an axis of four load cases under two applied
  // combinations, the others with the K1 and limit of their heading.
  for (int i = 0; i < 4; ++i) collection->CreateAndAddLoadCase11();
  collection->setMarkDesignMethod(dmt_LimitState);
  collection->SetLoadCombinationDataDefaults();
  for (int k = 1; k <= 15; ++k) {
    VeskCompLoadCombinationDataClass* c = collection->GetLoadCombination(k);
    c->LSStrengthCombFactors()->setK1Beam(0.57);
    c->deflectionLim1()->setMaximum(12.5);
    c->deflectionLim1()->setRatio(300);
    c->combinationData.LSServiceDeflectionNumber = k;
  }
  for (int k : {1, 2}) {
    VeskCompLoadCombinationDataClass* c = collection->GetLoadCombination(k);
    c->setAppliedAxis(true);
    c->setName(k == 1 ? QStringLiteral("DL") : QStringLiteral("BC2"));
    for (int i = 1; i <= 4; ++i) {
      c->LSStrengthCombFactors()->GetCombinationFact(i)->setFact(k == 1 ? 1.35 : (i % 2 ? 1.2 : 1.5));
      c->combFactors()->GetCombinationFact(i)->setFact(1.0);
      c->LSServiceCombFactors()->GetCombinationFact(i)->setFact(i % 2 ? 1.0 : 0.7);
    }
  }
  auto parked = SnapshotCopy<VeskCompLoadCaseXCollectionClass>(*collection, nullptr);
  auto held = SnapshotCopy<VeskCompLoadCaseXCollectionClass>(*collection, nullptr);
  ASSERT_TRUE(parked && held);
  parked->setMarkDesignMethod(dmt_LimitState);
  held->setMarkDesignMethod(dmt_LimitState);
  parked->ParkCombinations();
  for (int k = 1; k <= 15; ++k) ASSERT_TRUE(parked->GetLoadCombination(k)->hasParkedParts()) << k;
  EXPECT_EQ(Answers(*parked), Answers(*held));
  EXPECT_DOUBLE_EQ(parked->GetLoadCombination(2)->GetFact(2), 1.5);
  EXPECT_TRUE(parked->GetLoadCombination(2)->hasParkedParts()) << "reading its factors makes none";

  // Each change made to both, the parked one parked again after it.
  using Step = std::function<void(VeskCompLoadCaseCollectionClass&)>;
  const struct {
    const char* what;
    Step step;
  } steps[] = {
      {"parked", [](auto&) {}},
      {"renumbered", [](auto& c) { c.RenumberComponents(); }},
      {"pasted onto a new collection and back",
       [](auto& c) {
         auto other = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
         c.PastePropertiesTo(other.get(), true);
         other->PastePropertiesTo(&c, true);
       }},
      {"fixed up", [](auto& c) { c.FixUp(); }},
      {"a load case added", [](auto& c) { c.CreateAndAddLoadCase11(); }},
      {"a factor set", [](auto& c) { c.GetLoadCombination(2)->LSStrengthCombFactors()->GetCombinationFact(5)->setFact(0.4); }},
      {"adjusted", [](auto& c) { c.AdjustNumberOfLoadCombinations(); }},
      {"cleared as an axis without loads",
       [](auto& c) {
         c.ClearLoadCases1();
         c.ClearLoadCombinationDataDefaults();
       }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.step(*parked);
    s.step(*held);
    parked->ParkCombinations();
    EXPECT_EQ(ToXML(*parked), ToXML(*held));
    EXPECT_EQ(SnapshotBytes(*parked), SnapshotBytes(*held));
    EXPECT_EQ(Answers(*parked), Answers(*held));
  }
}

// Fifteen combinations made by asking and holding no more than defaults
// go back to waiting, and are made again alike; an applied axis keeps them
// made.
TEST_F(LoadCombinationTest, BareCombinationsGoBackToWaiting) {
  collection->CreateAndAddLoadCase11();
  ASSERT_EQ(collection->GetLoadCombination(3)->GetFact(1), 0);
  ASSERT_TRUE(collection->loadCombinationsMade());
  // Writing XML marks the collection saved: it goes first.
  const QString xml = ToXML(*collection);
  const QByteArray bytes = SnapshotBytes(*collection);
  const std::vector<double> answers = Answers(*collection);
  collection->ParkCombinations();
  EXPECT_FALSE(collection->loadCombinationsMade());
  EXPECT_EQ(ToXML(*collection), xml);
  EXPECT_EQ(SnapshotBytes(*collection), bytes);
  EXPECT_EQ(Answers(*collection), answers);
  EXPECT_TRUE(collection->loadCombinationsMade()) << "asked for, they are made";
  EXPECT_EQ(SnapshotBytes(*collection), bytes);
  // One that holds more keeps them made.
  collection->GetLoadCombination(7)->setAppliedAxis(true);
  collection->ParkCombinations();
  EXPECT_TRUE(collection->loadCombinationsMade());
}

// A limit pasted onto a combination that had none is the target's own.
TEST_F(LoadCombinationTest, APastedLimitBelongsToTheCombinationItWasPastedOnto) {
  VeskCompLoadCombinationDataClass* from = collection->GetLoadCombination(1);
  from->deflectionLim1()->setMaximum(20);
  auto other = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<VeskCompLoadCaseXCollectionClass>(nullptr);
  VeskCompLoadCombinationDataClass* to = other->GetLoadCombination(1);
  from->PastePropertiesTo(to, false);
  EXPECT_DOUBLE_EQ(to->deflectionLim1()->maximum(), 20);
  EXPECT_EQ(to->deflectionLim1()->parent(), to);
}

}  // namespace load_combination_test
