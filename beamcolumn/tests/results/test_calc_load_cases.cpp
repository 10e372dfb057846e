// Calculation load cases with their pieces and point loads, the references
// a point load makes to other members, and the reactions at supports.
#include "CalcReaction.h"
#include "ResultsTestSupport.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompLoadCase.h"

using namespace results_test;

namespace {

// Each test starts with a fresh model that owns one member, "B1", and with a case collection made
// under that member, so a load case can find the length and the other members through its parents.
// The collection is declared last and is therefore destroyed first, while the member it was given
// still exists.
class CalcLoadCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    member = model.AddMember(QStringLiteral("B1"));
    cases = std::make_unique<VeskCompCalcLoadCaseCollectionClass>(member);
  }
  ResultModelStandInClass model;
  ResultMemberStandInClass* member = nullptr;
  std::unique_ptr<VeskCompCalcLoadCaseCollectionClass> cases;
};

// Each row sets the member's length, type and location, then reads the text back. A leading "C" on
// a point load puts half the length in front; on a distributed load the mark is simply dropped.
// Only a location of "0" gets the end appended, so "9@300" stays as it is.
TEST_F(CalcLoadCaseTest, LocationTextRunsDistributedLoadsToTheEndAndCentresLoadsOnTheMiddle) {
  struct Row {
    const char* type;
    const char* location;
    double length;
    const char* expected;
  };
  // 6001 / 2 = 3000 in whole millimetres; a "U" load from "0" runs to the
  // member's length rounded (6000.6 to 6001).
  const Row rows[] = {
      {"P", "C1200", 6001, "3000,1200"}, {"U", "0", 6001, "0 6001"}, {"u", " 0 ", 6000.6, " 0  6001"},
      {"P", "1200", 6001, "1200"},       {"U", "C9@300", 6001, "9@300"}, {"P", "0", 6001, "0"},
  };
  // The cases pile up in one collection, which does no harm because each row reads only the case
  // it has just made. The length has to be set before locationStr() is called, as the text is
  // worked out from it.
  for (const Row& row : rows) {
    member->length = row.length;
    VeskCompCalcLoadCaseClass* c = cases->CreateAndAddLoadCase1();
    c->setLoadType(QString::fromLatin1(row.type));
    c->setLocation(QString::fromLatin1(row.location));
    EXPECT_EQ(c->locationStr(), QString::fromLatin1(row.expected)) << row.type << " at " << row.location;
  }
  // Without a parent there is no length to read, so the "U" load at "0" is not run to an end: "C0"
  // loses its mark and stays "0".
  VeskCompCalcLoadCaseClass loose(nullptr);
  loose.setLoadType(QStringLiteral("U"));
  loose.setLocation(QStringLiteral("C0"));
  EXPECT_EQ(loose.locationStr(), QStringLiteral("0")) << "outside a member only the centre mark goes";
}

// A bracketed group is reduced to one of its values: "[>2,5]" gives the larger, 5, and
// "[<1200,1500]" the smaller, 1200, with the text after the bracket kept. The type "PX" is cut to
// "P".
TEST_F(CalcLoadCaseTest, ALoadCaseIsResolvedWithItsGroupsExpandedAndPastedWithoutItsInputPlace) {
  VeskCompLoadCaseClass lc(nullptr);
  lc.setLoadType(QStringLiteral("PX"));
  lc.setMagnitude(QStringLiteral("[>2,5]"));
  lc.setLocation(QStringLiteral("[<1200,1500] 3000"));
  lc.setLoadMagnitude(QStringLiteral("5 'G42"));
  lc.setLoadAngleStr(QStringLiteral("30"));
  lc.setLocationAdj(150);
  lc.setSameAxis(true);
  lc.setInputIndex(4);
  lc.setTransferAxial(true);
  lc.setIsColumnSW(true);
  VeskCompCalcLoadCaseClass* c = cases->CreateAndAddLoadCase1();
  // The names cross over here: the input's magnitude ends up in mag(), while its load magnitude
  // text ends up unchanged in magnitude().
  c->UpdatePropertiesFromLC(lc, VariablesArray{});
  EXPECT_EQ(c->loadType(), QStringLiteral("P"));
  EXPECT_EQ(c->mag(), QStringLiteral("5"));
  EXPECT_EQ(c->location(), QStringLiteral("1200 3000"));
  EXPECT_EQ(c->magnitude(), QStringLiteral("5 'G42"));
  EXPECT_EQ(c->calcData.LoadAngle, 30);
  EXPECT_EQ(c->calcData.LocationAdj, 150);
  EXPECT_TRUE(c->calcData.SameAxis && c->calcData.TransferAxial && c->calcData.IsColumnSW);
  EXPECT_EQ(c->calcData.InputIndex, 4);

  // One piece and one point load are added so that the paste has children to carry over; the
  // target starts with none, so finding them at index 1 shows that they were copied along with the
  // case's own values.
  c->CreateAndAddUDLData()->setG43(0.8);
  c->CreateAndAddPointLoad()->pointData.G42 = 0.9;
  VeskCompCalcLoadCaseClass* target = cases->CreateAndAddLoadCase1();
  c->PastePropertiesTo(target, false);
  EXPECT_EQ(target->mag(), QStringLiteral("5"));
  EXPECT_TRUE(target->calcData.IsColumnSW);
  EXPECT_FALSE(target->calcData.SameAxis || target->calcData.TransferAxial) << "where the case came from stays";
  EXPECT_EQ(target->calcData.InputIndex, 0);
  ASSERT_EQ(target->numberOfUDLData(), 1);
  EXPECT_EQ(target->GetUDLData(1)->G43(), 0.8);
  EXPECT_EQ(target->GetPointLoad(1)->pointData.G42, 0.9);
}

TEST_F(CalcLoadCaseTest, PointLoadReferencesEveryResultTermInTextOrder) {
  model.AddMember(QStringLiteral("B12"));
  model.AddMember(QStringLiteral("C3"));
  model.AddMember(QStringLiteral("B4"));
  model.AddMember(QStringLiteral("B5"));
  struct Ref {
    ReactionActionType kind;
    int index;  // 100 * (kind + 1) + support from the stand-in; 0 for no member
    bool found;
  };
  struct Row {
    const char* magnitude;
    std::vector<Ref> refs;
  };
  // The rows also cover lower case, a factor before or after the term, and a mark that no member
  // has. That last one still makes an entry, with a null member and index 0, so callers must check
  // the member before using it.
  const Row rows[] = {
      {"2*R>1B12+A>C3", {{rat_Reaction, 101, true}, {rat_Axial, 200, true}}},
      // The moment term before the reaction is kept: both members are drawn.
      {"M>2B4+R>1B5", {{rat_Moment, 302, true}, {rat_Reaction, 101, true}}},
      {"a>c3*1.5", {{rat_Axial, 200, true}}},
      {"R>2X9", {{rat_Reaction, 0, false}}},
      {"1.5 + 2", {}},
  };
  VeskCompCalcLoadCaseClass* c = cases->CreateAndAddLoadCase1();
  for (const Row& row : rows) {
    CalcPointLoadClass* load = c->CreateAndAddPointLoad();
    load->setMagnitude(QString::fromLatin1(row.magnitude));
    load->UpdateReactionList();
    ASSERT_EQ(load->numberOfReactionData(), int(row.refs.size())) << row.magnitude;
    for (int i = 0; i < int(row.refs.size()); ++i) {
      const VeskCompReactionDataClass* r = load->GetReactionData(i + 1);
      EXPECT_EQ(r->reactionType(), row.refs[i].kind) << row.magnitude << " #" << i + 1;
      EXPECT_EQ(r->reactionIndex(), row.refs[i].index) << row.magnitude << " #" << i + 1;
      EXPECT_EQ(r->reactionMember() != nullptr, row.refs[i].found) << row.magnitude << " #" << i + 1;
    }
  }
  // This load has no parents at all, so the term is not even listed, unlike the unknown mark "X9"
  // above, which leaves an entry behind.
  CalcPointLoadClass outside(nullptr);
  outside.setMagnitude(QStringLiteral("R>1B12"));
  outside.UpdateReactionList();
  EXPECT_EQ(outside.numberOfReactionData(), 0) << "without a module model nothing is looked up";
}

// Loads are merged only into loads that exist at the same place: pieces need the same start and
// end, point loads the same PtlocOrig. A load that finds a partner is marked as selected in the
// source case, so the caller can tell which loads are still to be added.
TEST_F(CalcLoadCaseTest, ScaledCasesAddOnlyLoadsAtTheSamePlace) {
  VeskCompCalcLoadCaseClass* own = cases->CreateAndAddLoadCase1();
  VeskCompCalcLoadCaseClass* other = cases->CreateAndAddLoadCase1();
  EXPECT_EQ(own->MaximumMagnitude(), 0) << "no loads";
  auto piece = [](VeskCompCalcLoadCaseClass* c, double from, double to, double w) {
    CalcUDLDataClass* p = c->CreateAndAddUDLData();
    p->setLStart(from);
    p->setLEnd(to);
    p->setWStart(w);
    p->setWEnd(w);
  };
  auto point = [](VeskCompCalcLoadCaseClass* c, double at, double load) {
    CalcPointLoadClass* p = c->CreateAndAddPointLoad();
    p->pointData.PtlocOrig = at;
    p->pointData.PtL = load;
  };
  piece(own, 0, 3000, 2);
  point(own, 1500, 10);
  // The first piece has the ends of the one in the own case and the second stops at 2000; likewise
  // the load at 1500 has a partner and the one at 2500 has none.
  piece(other, 0, 3000, 4);
  piece(other, 0, 2000, 4);
  point(other, 1500, -30);
  point(other, 2500, 7);
  other->calcData.IsColumnSW = true;

  own->UpdateLoadsFromLC(*other, 0.5);
  // Pieces of a column self weight never join other loads; point loads do:
  // 10 + 0.5 * -30 = -5.
  EXPECT_DOUBLE_EQ(own->GetUDLData(1)->wStart(), 2);
  EXPECT_DOUBLE_EQ(own->GetPointLoad(1)->pointData.PtL, -5);
  EXPECT_EQ(other->NumberOfSelectedLoads(true), 1);
  EXPECT_EQ(other->NumberOfSelectedLoads(false), 3);

  // The marks of the first round are cleared, so the counts below show only what this round
  // matched: one piece and one point load of four, leaving 2.
  other->SetSelectedState(false);
  other->calcData.IsColumnSW = false;
  own->UpdateLoadsFromLC(*other, 0.5);
  // 2 + 0.5 * 4 = 4 on the piece of the same ends; -5 + 0.5 * -30 = -20.
  EXPECT_DOUBLE_EQ(own->GetUDLData(1)->wEnd(), 4);
  EXPECT_DOUBLE_EQ(own->GetPointLoad(1)->pointData.PtL, -20);
  EXPECT_EQ(other->NumberOfSelectedLoads(false), 2) << "the short piece and the far point load matched nothing";
  // The maximum goes by magnitude over pieces and point loads: the piece is at 4 and the point
  // load at -20, so the answer is 20.
  EXPECT_DOUBLE_EQ(own->MaximumMagnitude(), 20);
}

// The fifteen combination entries exist from creation, while load case entries have to be added.
// Indexes start at 1, and index 0 gives null.
TEST_F(CalcLoadCaseTest, ReactionHasFifteenCombinationChecksEachWithThreeBearings) {
  auto reaction = CalcReactionClass::CreateReaction(nullptr);
  EXPECT_EQ(reaction->numberOfLCData(), 0);
  ASSERT_EQ(reaction->numberOfCombData(), 15);
  for (int i = 1; i <= 15; ++i) {
    const CombCalcReactionDataClass* c = reaction->GetCombData(i);
    EXPECT_TRUE(c->lateralBearing() && c->supportChrushing() && c->axialBearing());
    EXPECT_EQ(c->lateralBearing()->parent(), c);
  }
  EXPECT_TRUE(reaction->webStiffner() && reaction->webStiffner()->bearingResult());
  EXPECT_EQ(reaction->GetCombData(0), nullptr);

  // Values are set in every layer to show how far ResetData reaches: the reaction's own results
  // and the values in its load case entries go to 0, but the entries themselves remain, so
  // GetLCData(1) is still valid afterwards.
  reaction->setDistance(2400);
  reaction->setShowString(QStringLiteral("R1"));
  reaction->reactionData.Fp = 187.5;
  reaction->CreateAndAddLCData()->setLateralReaction(12.5);
  reaction->GetCombData(3)->supportChrushing()->bearingData.fbear = 0.8;
  reaction->ResetData();
  EXPECT_EQ(reaction->reactionData.Fp, 0);
  EXPECT_EQ(reaction->GetLCData(1)->lateralReaction(), 0);
  EXPECT_EQ(reaction->distance(), 2400) << "the support's place and label stay";
  EXPECT_EQ(reaction->showString(), QStringLiteral("R1"));
  EXPECT_EQ(reaction->GetCombData(3)->supportChrushing()->fbear(), 0.8) << "combination checks stay";
}

// Values are put into nested objects and into the last combination entry, 15, so that a layer left
// out of the stream or an entry restored at the wrong index shows up in the copy. The copies are
// restored without a parent.
TEST_F(CalcLoadCaseTest, SnapshotsCarryCasesPiecesLoadsAndReactions) {
  VeskCompCalcLoadCaseClass* c = cases->CreateAndAddLoadCase1();
  c->setMag(QStringLiteral("2.5"));
  c->calcData.LoadAngle = 30;
  c->CreateAndAddUDLData()->setWEnd(3);
  CalcPointLoadClass* p = c->CreateAndAddPointLoad();
  p->setMagnitude(QStringLiteral("R>1B2"));
  p->pointData.PtA = -4;
  auto copy = beamcolumn_test::SnapshotCopy<VeskCompCalcLoadCaseCollectionClass>(*cases, nullptr);
  ASSERT_EQ(copy->numberOfLoadCases(), 1);
  const VeskCompCalcLoadCaseClass* cc = copy->GetLoadCase(1);
  EXPECT_EQ(cc->mag(), QStringLiteral("2.5"));
  EXPECT_EQ(cc->calcData.LoadAngle, 30);
  EXPECT_EQ(cc->GetUDLData(1)->wEnd(), 3);
  EXPECT_EQ(cc->GetPointLoad(1)->magnitude(), QStringLiteral("R>1B2"));
  EXPECT_EQ(cc->GetPointLoad(1)->pointData.PtA, -4);

  auto reaction = CalcReactionClass::CreateReaction(nullptr);
  reaction->CreateAndAddLCData()->setLateralMoment(7);
  reaction->GetCombData(15)->axialBearing()->bearingData.BearingLength = 90;
  reaction->webStiffner()->bearingResult()->bearingData.Rb = 55;
  auto rc = beamcolumn_test::SnapshotCopy<CalcReactionClass>(*reaction, nullptr);
  ASSERT_EQ(rc->numberOfCombData(), 15) << "restored entries are not doubled by the constructor's";
  EXPECT_EQ(rc->GetLCData(1)->lateralMoment(), 7);
  EXPECT_EQ(rc->GetCombData(15)->axialBearing()->bearingLength(), 90);
  EXPECT_EQ(rc->webStiffner()->bearingResult()->bearingData.Rb, 55);
}

TEST_F(CalcLoadCaseTest, ARecordOfAnotherSizeIsRefusedNamingItsClass) {
  CalcUDLDataClass piece(nullptr);
  VeskMemoryStream stream;
  piece.SaveIt(stream);
  // Shrink the stored size of the piece's own record (the stream's last).
  const qsizetype at = stream.size() - qsizetype(sizeof(CalcUDLDataSaveDataType));
  const std::int32_t wrong = 8;
  // Counting back the size of the record from the end of the stream gives the record's start, and
  // its first four bytes hold the stored size. Only these are overwritten, so the rest of the
  // stream stays valid and the size check alone can refuse it.
  stream.Seek(at);
  stream.Write(&wrong, sizeof wrong);
  // The exception is caught by hand because its message is checked too: it must carry the name of
  // the class whose record did not fit.
  try {
    VeskObjectClass::RestoreFromStream(stream, nullptr, false);
    FAIL() << "a wrong record size must be refused";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("CalcUDLDataClass"));
  }
}

}  // namespace
