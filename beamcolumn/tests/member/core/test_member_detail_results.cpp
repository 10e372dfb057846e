// A calculated mark's check-point results: kept with the summaries while
// the mark is current or held, freed after "Calculate all" otherwise, and
// made again on demand exactly as they were, with nothing the mark saves or
// shows changed. On typical marks (CompTypicalMark.h) in a job whose
// default libraries are read from disk.
#include <gtest/gtest.h>

#include "../../support/CompTypicalMark.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "CriticalValues.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "ReactionBearingData.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompSystemData.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskStream.h"
#include "VeskSystemData.h"

namespace {

class MemberDetailResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBeamColumnClasses();
    user = std::make_unique<comp_typical_mark::TypicalMarkJob>();
    comp = user->comp;
    settings = &user->settings;
    for (int i = 1; i <= 3; ++i) comp_typical_mark::AddTypicalMark(*user->job, *comp, i);
    comp->setCurrentMember(Mark(1));
    ClearInputErrors();
    comp->CalculateAllMembers(true, true, false, settings, nullptr);
  }
  VeskCompMemberClass* Mark(int i) const { return dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i)); }

  // What the pages read of a mark, in numbers.
  static std::vector<double> Details(const VeskCompMemberClass& m) {
    std::vector<double> v;
    const VeskCompCalculationDataClass* d = m.calculationDataX();
    v.push_back(d->numberOfCheckPoints());
    for (int i = 1; i <= d->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = d->GetCheckPoint(i);
      v.push_back(p->distance());
      for (ActionTypeSet t : {at_Shear, at_Moment, at_Deflect})
        if (const InternalActionsClass* a = p->GetIntAct(t))
          for (int c = 1; c <= a->numberOfCombinationData(); ++c) {
            v.push_back(a->GetCombinationData(c)->resultValue());
            v.push_back(a->GetCombinationData(c)->checkRatio());
          }
    }
    for (int r = 1; r <= d->numberOfReactions(); ++r) {
      const CalcReactionClass* reaction = d->GetReaction(r);
      v.push_back(reaction->numberOfCombData());
      for (int c = 1; c <= reaction->numberOfCombData(); ++c)
        v.push_back(reaction->GetCombData(c)->lateralBearing()->bearingData.f_F);
    }
    v.push_back(d->numberOfMemberRigidData());
    return v;
  }
  // What the mark shows and schedules without its check points.
  static std::vector<double> Summaries(const VeskCompMemberClass& m) {
    const VeskCompCalculationDataClass* d = m.calculationDataX();
    std::vector<double> v{d->summary().MaxRatio, double(d->criticalComb()), double(m.calculationStatus()),
                          double(m.checksNotMade().size()), double(d->numberOfSummaryLines())};
    for (int c = 1; c <= 2; ++c) {
      for (int column = 1; column <= kSummaryColumns; ++column) v.push_back(d->GetOutPutValues(c, column));
      for (int t = 0; t < kActionTypeCount; ++t) v.push_back(d->GetAllf_F(c, ActionTypeSet(t)));
      for (int s = 1; s <= d->GetCombinationData(c)->numberOfReactionData(); ++s)
        v.push_back(d->GetCombinationData(c)->GetReactionData(s)->globalData()->reactionData.ActualReaction);
      // A schedule reads whether a deflection was checked from it.
      const CriticalValuesClass* deflection = d->GetCombinationData(c)->GetCriticalValues(at_Deflect);
      v.push_back(deflection ? deflection->checkRatio() : -1);
    }
    return v;
  }

  std::unique_ptr<comp_typical_mark::TypicalMarkJob> user;  // after the classes are registered
  VeskCompModelClass* comp = nullptr;
  VeskSystemDataClass* settings = nullptr;
};

// The current mark keeps everything; the others keep their summaries and
// reactions, and get their check points back alike, with the same input
// codes and nothing saved changed.
TEST_F(MemberDetailResultsTest, CalculateAllKeepsSummariesAndTheDetailsComeBackAlike) {
  VeskCompMemberClass* b1 = Mark(1);
  VeskCompMemberClass* b2 = Mark(2);
  ASSERT_TRUE(b1->calculated() && b2->calculated());
  EXPECT_FALSE(b1->detailResultsFreed());
  ASSERT_TRUE(b2->detailResultsFreed());
  EXPECT_EQ(b2->calculationDataX()->numberOfCheckPoints(), 0);
  // B1 and B2 are the same mark: B1's figures are what B2 had.
  EXPECT_EQ(Summaries(*b2), Summaries(*b1));
  EXPECT_EQ(b2->calculationDataX()->numberOfSummaryLines(), 2) << "a line per combination, not fifteen";
  const QByteArray saved = comp->SaveToBytes(nullptr);
  const VeskCompMemberSaveDataType before = b2->compData;
  InputErrorCodes.Include(icc_CalculationHalted);

  {
    const VeskCompDetailResultsHold hold(*b2, settings);
    EXPECT_FALSE(b2->detailResultsFreed());
    EXPECT_GT(b2->calculationDataX()->numberOfCheckPoints(), 10);
    EXPECT_EQ(Details(*b2), Details(*b1));
    EXPECT_EQ(Summaries(*b2), Summaries(*b1));
    // Held, it is not freed again.
    b2->ClearUnusedResults();
    comp->ClearUnusedResults();
    EXPECT_EQ(Details(*b2), Details(*b1));
  }
  // The last hold let go of a mark that is not current: freed again.
  EXPECT_TRUE(b2->detailResultsFreed());
  EXPECT_EQ(b2->calculationDataX()->numberOfCheckPoints(), 0);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << "the caller's codes stay";
  EXPECT_EQ(b2->compData.CurrentCriticalCase, before.CurrentCriticalCase);
  EXPECT_EQ(b2->compData.CalculateCriticalCase, before.CalculateCriticalCase);
  EXPECT_EQ(comp->SaveToBytes(nullptr), saved);
  ClearInputErrors();

  // The current mark is never freed by the model.
  comp->ClearUnusedResults();
  EXPECT_FALSE(b1->detailResultsFreed());
  EXPECT_GT(b1->calculationDataX()->numberOfCheckPoints(), 10);
}

// Without its restraints between the supports the typical mark is one
// segment over its 8,400 mm and fails in bending: made again, it still
// fails with the same ratio, check and results, and its support crushing
// is still a check not made.
TEST_F(MemberDetailResultsTest, AFailingMarkMadeAgainFailsAlike) {
  VeskCompMemberClass* b3 = Mark(3);
  for (int i = b3->GetNumberOfRestraints(1) - 1; i >= 2; --i) b3->RemoveRestraint(1, b3->GetRestraint(i, 1));
  comp->setCurrentMember(b3);
  ClearInputErrors();
  comp->CalculateAllMembers(true, true, false, settings, nullptr);
  ASSERT_TRUE(b3->calculated());
  ASSERT_FALSE(b3->detailResultsFreed()) << "the current mark keeps its results";
  const VeskCompCalculationDataClass* d = b3->calculationDataX();
  ASSERT_GT(d->summary().MaxRatio, 1.0);
  const std::vector<double> summaries = Summaries(*b3), details = Details(*b3);
  const QChar check = d->GetFailStr(d->criticalComb());
  const QStringList notMade = b3->checksNotMade();
  ASSERT_FALSE(notMade.isEmpty());
  comp->setCurrentMember(Mark(1));
  b3->ClearUnusedResults();
  ASSERT_TRUE(b3->detailResultsFreed());
  ASSERT_TRUE(b3->RestoreDetailResults(settings));
  EXPECT_EQ(Summaries(*b3), summaries);
  EXPECT_EQ(b3->checksNotMade(), notMade);
  EXPECT_EQ(d->GetFailStr(d->criticalComb()), check);
  EXPECT_EQ(Details(*b3), details);
}

// The same mark calculated again gives its results' records byte for byte
// as before, whatever the memory they take held: a snapshot of results is
// reproducible. Another mark's other results are made and freed in between.
TEST_F(MemberDetailResultsTest, AMarkCalculatedAgainSnapshotsItsResultsAlike) {
  VeskCompMemberClass* b1 = Mark(1);
  ASSERT_FALSE(b1->detailResultsFreed());
  const auto snapshot = [b1] {
    QByteArray bytes;
    for (VeskCompCalculationDataClass* d : {b1->calculationDataX(), b1->calculationDataY()}) {
      VeskMemoryStream stream;
      d->SaveIt(stream);
      bytes += stream.data();
    }
    return bytes;
  };
  const QByteArray first = snapshot();
  ASSERT_GT(first.size(), 100'000) << "the current mark's full results";
  VeskCompMemberClass* other = comp_typical_mark::AddTypicalMark(*user->job, *comp, 4);
  comp_typical_mark::AddLoad(*other, "2", "P", "37.5", "1234");
  ClearInputErrors();
  other->Calculate(true, true, false, settings, nullptr);
  ASSERT_TRUE(other->calculated());
  comp->RemoveMember(other, false);
  b1->SetToCalculate();
  ClearInputErrors();
  b1->Calculate(true, true, false, settings, nullptr);
  ASSERT_TRUE(b1->calculated());
  EXPECT_TRUE(snapshot() == first);
}

// A freed mark keeps the places of its point loads: a rule that restrains
// the top flange at point loads, laid again as a restraint edit lays it,
// still restrains the top at 2100 and 6300 besides the three supports.
TEST_F(MemberDetailResultsTest, AFreedMarkLaysARulesRestraintsAtItsPointLoadsAgain) {
  VeskCompMemberClass* b2 = Mark(2);
  b2->restraintXData()->setApplyAtPointLoadTop(true);
  b2->RecalculateRestraints();
  ClearInputErrors();
  comp->CalculateAllMembers(true, true, false, settings, nullptr);
  ASSERT_TRUE(b2->detailResultsFreed());
  const auto places = [b2] {
    std::vector<double> at;
    for (int i = 1; i <= b2->GetNumberOfRestraints(1); ++i) at.push_back(b2->GetRestraint(i, 1)->distance());
    return at;
  };
  const std::vector<double> laid{0, 2100, 4200, 6300, 8400};
  ASSERT_EQ(places(), laid);
  b2->RecalculateRestraints();
  EXPECT_EQ(places(), laid);
}

// The load cases and combinations a calculation used, its reactions,
// combination records and summary are parked as one packed snapshot an
// axis, the loaded x axis and the y axis that carries no load case alike:
// parked and read back, each snapshots byte for byte as it did held, and
// reads the same.
TEST_F(MemberDetailResultsTest, ParkedRecordsSnapshotAndReadAsHeldOnes) {
  VeskCompMemberClass* b1 = Mark(1);
  ASSERT_FALSE(b1->detailResultsFreed());
  const auto bytes = [](VeskCompCalculationDataClass* d) {
    VeskMemoryStream stream;
    d->SaveIt(stream);
    return stream.data();
  };
  const auto counts = [](const VeskCompCalculationDataClass* d) {
    return std::vector<int>{d->LCCollection()->numberOfLoadCases(), d->LCCollection()->numberOfLoadCombinations(),
                            d->numberOfReactions(), d->numberOfCombinationData(), d->numberOfSummaryLines(),
                            d->hasSummary() ? 1 : 0, d->criticalComb()};
  };
  VeskCompCalculationDataClass* y = b1->calculationDataY();
  ASSERT_EQ(y->LCCollection()->numberOfLoadCases(), 0);
  ASSERT_EQ(y->numberOfReactions(), 3) << "a reaction at each support, unloaded";
  for (VeskCompCalculationDataClass* d : {b1->calculationDataX(), y}) {
    const QByteArray held = bytes(d);
    const std::vector<int> heldCounts = counts(d);
    d->ParkRecords();
    ASSERT_TRUE(d->recordsParked());
    EXPECT_EQ(counts(d), heldCounts);
    EXPECT_FALSE(d->recordsParked()) << "read, they are made again";
    d->ParkRecords();
    EXPECT_TRUE(bytes(d) == held);
  }

  // "Calculate all" leaves a freed mark's records parked; reading them
  // changes nothing saved, and they read as the held mark's do.
  VeskCompMemberClass* b2 = Mark(2);
  ASSERT_TRUE(b2->detailResultsFreed());
  EXPECT_TRUE(b2->calculationDataX()->recordsParked());
  EXPECT_TRUE(b2->calculationDataY()->recordsParked());
  const QByteArray saved = comp->SaveToBytes(nullptr);
  EXPECT_EQ(Summaries(*b2), Summaries(*b1));
  EXPECT_EQ(counts(b2->calculationDataY()), counts(y));
  for (int r = 1; r <= y->numberOfReactions(); ++r)
    EXPECT_EQ(b2->calculationDataY()->GetReaction(r)->distance(), y->GetReaction(r)->distance());
  EXPECT_EQ(comp->SaveToBytes(nullptr), saved);

  // Emptied by the freeing, the load reduction and the calculation load
  // cases park with the records: asked for first, they come back empty and
  // the mark saves as before.
  for (VeskCompCalculationDataClass* d : {b2->calculationDataX(), b2->calculationDataY()}) {
    d->ParkRecords();
    ASSERT_TRUE(d->recordsParked());
    ASSERT_NE(d->calcLCCollection(), nullptr);
    EXPECT_FALSE(d->recordsParked());
    EXPECT_EQ(d->calcLCCollection()->numberOfLoadCases(), 0);
    d->ParkRecords();
    ASSERT_NE(d->loadReduction(), nullptr);
    EXPECT_EQ(d->loadReduction()->numberOfData(), 0);
  }
  EXPECT_EQ(comp->SaveToBytes(nullptr), saved);
}

// Parked bytes come back as they were, whatever their runs of zeros; packed
// bytes that name more than the size parked, or less, are refused before
// anything is allocated for them.
TEST(ParkedResultRecordsTest, BytesComeBackAsTheyWereAndOtherSizesAreRefused) {
  const auto bytes = [](std::initializer_list<std::pair<int, char>> runs) {
    QByteArray b;
    for (const auto& [n, c] : runs) b.append(QByteArray(n, c));
    return b;
  };
  const struct {
    const char* what;
    QByteArray raw;
  } kept[] = {
      {"nothing", {}},
      {"zeros only", bytes({{5000, 0}})},
      {"no zeros", bytes({{37, 'x'}})},
      {"zeros shorter than a word between", bytes({{9, 'a'}, {3, 0}, {9, 'b'}, {7, 0}, {1, 'c'}})},
      {"a record: zeros, a value, its padding, a name", bytes({{23, 0}, {8, 'v'}, {4, 0}, {5, 'n'}, {155, 0}})},
      {"ends in zeros shorter than a word", bytes({{17, 'd'}, {5, 0}})},
      {"zeros across words, two between values", bytes({{3, 'a'}, {6, 0}, {2, 'v'}, {2, 0}, {5, 'w'}, {11, 0}})},
  };
  for (const auto& c : kept) {
    const QByteArray packed = PackParkedRecords(c.raw);
    EXPECT_TRUE(UnpackParkedRecords(packed, c.raw.size()) == c.raw) << c.what;
  }
  EXPECT_LT(PackParkedRecords(bytes({{5000, 0}})).size(), 8) << "a run of zeros packs to its count";
  // 1.0 a hundred times after a three-byte field: each value's six zero
  // bytes straddle two words, and still pack to their count.
  QByteArray ones = bytes({{3, 'f'}});
  for (int i = 0; i < 100; ++i) ones.append(QByteArray::fromHex("000000000000f03f"));
  const QByteArray onesPacked = PackParkedRecords(ones);
  EXPECT_TRUE(UnpackParkedRecords(onesPacked, ones.size()) == ones);
  EXPECT_LT(onesPacked.size(), ones.size() * 6 / 10);

  const QByteArray raw = bytes({{100, 'r'}, {4000, 0}, {3, 's'}});
  const QByteArray packed = PackParkedRecords(raw);
  QByteArray huge = packed;
  huge[0] = char(0xff);  // a literal run's count that goes on for ever
  const struct {
    const char* what;
    QByteArray packed;
    qsizetype size;
  } refused[] = {
      {"a size above the limit", packed, qsizetype(1) << 40},
      {"a count past the size", huge, raw.size()},
      {"a size larger than the bytes make", packed, raw.size() + 1},
      {"a size smaller than the bytes make", packed, raw.size() - 1},
      {"cut short", packed.left(packed.size() - 2), raw.size()},
      {"a size with no bytes", {}, raw.size()},
  };
  for (const auto& c : refused) EXPECT_THROW(UnpackParkedRecords(c.packed, c.size), EReadError) << c.what;
}

// Results of a mark that another road filled, or that waits to be
// calculated again, are kept as they stand.
TEST_F(MemberDetailResultsTest, OnlyAMarksOwnCalculationIsFreedAndMadeAgain) {
  VeskCompMemberClass* b2 = Mark(2);
  ASSERT_TRUE(b2->RestoreDetailResults(settings));
  b2->SetToCalculate();
  b2->ClearUnusedResults();
  EXPECT_FALSE(b2->detailResultsFreed()) << "not calculated: nothing to make again";
  EXPECT_GT(b2->calculationDataX()->numberOfCheckPoints(), 10);
  EXPECT_FALSE(b2->RestoreDetailResults(settings));

  auto other = VeskCompMemberClass::CreateMember(comp);
  other->setCalculated(true);
  other->ClearUnusedResults();
  EXPECT_FALSE(other->detailResultsFreed());
}

// The points a mark's diagrams are drawn through, on the grid the settings
// give them, hold the extremes its design checked, kept or made again. The
// typical mark's DL+BC2 (1.2G + 1.5Q, w = 21.0 kN/m, 9.60 kN at 2100 and
// 18.0 kN at 6300): inner support 57.17 kNm, R1 = 35.29 and R3 = 39.49 kN;
// the shear is zero at R1 / w = 1680, M = R1^2 / (2 w) = 29.65 kNm, and at
// 8400 - R3 / w = 6520, M = R3^2 / (2 w) = 37.13 kNm (sagging, negative
// here). A grid of 32 segments a span misses them by 0.02 kNm, one of 8
// prints the 36.62 kNm under the point load.
TEST_F(MemberDetailResultsTest, TheDiagramsPointsHoldTheExtremesTheDesignChecked) {
  constexpr int kDesignCase = 2;
  comp->setVeskSystemData(settings);
  VeskCompMemberClass* b1 = Mark(1);
  VeskCompMemberClass* b2 = Mark(2);
  ASSERT_TRUE(b2->detailResultsFreed());
  const VeskCompDetailResultsHold hold(*b2, settings);
  // Each span's most sagging moment and where it stands, at the check
  // points or at the drawing points.
  const auto sagging = [](const VeskCompMemberClass& m, bool drawing) {
    const VeskCompCalculationDataClass* d = m.calculationDataX();
    std::vector<std::pair<double, double>> peaks(2, {0.0, 0.0});
    const int n = drawing ? d->numberOfCheckPointsD() : d->numberOfCheckPoints();
    for (int i = 1; i <= n; ++i) {
      const VeskCompBasicCheckPointClass* p = drawing ? d->GetCheckPointD(i) : d->GetCheckPoint(i);
      const double v = VeskCompMemberClass::GetResultValue(at_Moment, *p, kDesignCase);
      auto& peak = peaks[p->distance() < 4200 ? 0 : 1];
      if (v < peak.second) peak = {p->distance(), v};
    }
    return peaks;
  };
  for (int segments : {32, 8}) {
    SCOPED_TRACE(segments);
    settings->compSystemData()->compData.NumberOfSegmentsDraw = segments;
    for (VeskCompMemberClass* m : {b1, b2}) {
      SCOPED_TRACE(m->markName().toStdString());
      CompMemberEngine()->UpdateCompResultEnvelope(*m);
      const auto checked = sagging(*m, false), drawn = sagging(*m, true);
      EXPECT_DOUBLE_EQ(checked[0].first, 1680);
      EXPECT_NEAR(checked[0].second, -29.65, 0.005);
      EXPECT_DOUBLE_EQ(checked[1].first, 6520);
      EXPECT_NEAR(checked[1].second, -37.13, 0.005);
      EXPECT_EQ(drawn, checked);
    }
    const auto points = [](const VeskCompMemberClass& m) {
      std::vector<double> v;
      const VeskCompCalculationDataClass* d = m.calculationDataX();
      for (int i = 1; i <= d->numberOfCheckPointsD(); ++i)
        v.insert(v.end(), {d->GetCheckPointD(i)->distance(),
                           VeskCompMemberClass::GetResultValue(at_Moment, *d->GetCheckPointD(i), kDesignCase)});
      return v;
    };
    EXPECT_EQ(points(*b2), points(*b1)) << "made again, drawn as kept";
  }
}

}  // namespace
