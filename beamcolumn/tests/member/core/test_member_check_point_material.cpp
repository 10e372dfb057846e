// What a span hands the calculation at a check point, and its copes and
// haunches: found along the member, checked for overlap, replaced in bulk
// and restored by undo.
#include "CommonMaterial.h"
#include "MaterialDataSet.h"
#include "MemberChecksTestSupport.h"
#include "SpanMaterialData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMemberHole.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanCompositeSteelData.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskStream.h"

using namespace member_checks_test;

namespace {

// The helpers build on ValidB1 from the base fixture, whose first span runs 4,200 mm in timber;
// the distances used in the tests below are places along that span unless a test lays its own.
class SpanCheckPointTest : public MemberChecksTest {
 protected:
  // The place is given twice, once as the point the hole is created at and once as its X position,
  // and the width goes in as the depth. The returned pointer belongs with the mark and is compared
  // by address against what a key holds.
  VeskCompMemberHoleClass* HoleAt(VeskCompMemberClass& m, double x, double width) {
    VeskCompMemberHoleClass* h = m.CreateAndAddMemberHole(At(x));
    h->setHoleType(ht_AlongZ);
    h->setShapeType(est_Circle);
    h->setDepth(width);
    h->setPositionX(x);
    return h;
  }
  // A three-span continuous member of one timber: 0-3,000-6,000-9,000.
  std::unique_ptr<VeskCompMemberClass> ThreeSpans() {
    auto m = ValidB1(&job);
    // The spans and supports ValidB1 came with go first, so that the new ones are numbered from 1
    // and the tests can ask for span 2 or support 4 by place.
    m->ClearSpans(true);
    m->ClearSupports(true);
    for (double x : {0.0, 3000.0, 6000.0}) m->CreateAndAddMemberSpan(true, At(x), At(x + 3000));
    // Four supports for three spans: numbers 1 and 4 are the outer ends at 0 and 9,000, and 2 and
    // 3 are shared by neighbouring spans.
    for (double x : {0.0, 3000.0, 6000.0, 9000.0}) m->CreateAndAddMemberSupport(true, At(x));
    return m;
  }
};

}  // namespace

TEST_F(SpanCheckPointTest, HolesEnterTheKeyByMaterial) {
  // Two holes over 1,000 mm: both cut timber and steel alike, as the
  // record takes them; an unapplied one leaves the other in the key.
  auto m = ValidB1(&job);
  // Centred on their positions, the holes cover 980 to 1,020 and 990 to 1,030, so a check point at
  // 1,005 lies in both.
  VeskCompMemberHoleClass* first = HoleAt(*m, 1000, 40);
  VeskCompMemberHoleClass* second = HoleAt(*m, 1010, 40);
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  CheckPointMaterialClass key(nullptr);
  span->UpdateCheckPointMaterial(key, 1005);
  EXPECT_EQ(key.materialData(), m->materialData());
  ASSERT_EQ(key.numberOfHoles(), 2);
  EXPECT_EQ(key.GetHole(1), first);
  EXPECT_EQ(key.GetHole(2), second);

  ChooseSteel(*m->materialData());
  // The key is used again, so it is emptied first: the holes counted next then come from this call
  // alone and not from the timber pass.
  key.ClearData();
  span->UpdateCheckPointMaterial(key, 1005);
  ASSERT_EQ(key.numberOfHoles(), 2);
  EXPECT_EQ(key.GetHole(1), first);
  EXPECT_EQ(key.GetHole(2), second);
  // With the first hole left out, the second moves up to number 1. A hole's number in the key is
  // its place among those entered, not its number on the mark.
  first->setToApply(false);
  key.ClearData();
  span->UpdateCheckPointMaterial(key, 1005);
  ASSERT_EQ(key.numberOfHoles(), 1);
  EXPECT_EQ(key.GetHole(1), second);
}

TEST_F(SpanCheckPointTest, OnlyAnAppliedCopeEntersTheKey) {
  auto m = ValidB1(&job);
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  VeskCompCopeClass* left = span->copeLeft();
  VeskCompCopeClass* right = span->copeRight();
  // On the 4,200 span the left taper covers 0 to 600 and the right one 3,600 to 4,200. Of the
  // distances asked below, 300 is in the left, 4,000 in the right and 2,000 in neither.
  left->setUserLength(600);
  right->setUserLength(600);
  right->setApply(true);
  // Inside the left taper, which is not applied: no cope, and the right
  // taper is not asked there.
  CheckPointMaterialClass key(nullptr);
  span->UpdateCheckPointMaterial(key, 300);
  // The search goes by place and returns the left cope although it is not applied; the key leaves
  // it out. A caller that uses FindCopeOnDistance directly has to look at the apply flag itself.
  EXPECT_EQ(span->FindCopeOnDistance(300), left);
  EXPECT_EQ(key.cope(), nullptr);
  key.ClearData();
  span->UpdateCheckPointMaterial(key, 4000);
  EXPECT_EQ(key.cope(), right);
  EXPECT_EQ(span->FindCopeOnDistance(2000), nullptr);
  // A haunch on timber never enters.
  span->haunchLeft()->setApply(true);
  // The haunch is applied and 500 long, so the check point at 100 is well inside it, and the
  // material is what keeps it out of the key.
  span->haunchLeft()->setUserLength(500);
  key.ClearData();
  span->UpdateCheckPointMaterial(key, 100);
  EXPECT_EQ(key.haunch(), nullptr);
}

TEST_F(SpanCheckPointTest, PiecesSideBySideCountAsLaminations) {
  auto m = ValidB1(&job);
  m->materialData()->timberData()->setNumberOf(3);
  // Not joined: the three act side by side (joined ones act as one).
  m->materialData()->timberData()->setLamination(nullptr);
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  // The direction decides which of the two counts takes the three pieces; the other stays 1, so
  // their product is the total of 3 either way.
  for (bool horizontal : {true, false}) {
    m->materialData()->timberData()->setLaminateHorizontally(horizontal);
    // A new record for each direction, so that a count of 3 from the first pass cannot stand in
    // for one the second failed to set.
    SpanMaterialDataClass record(nullptr);
    span->UpdateCheckPointMaterialData(lat_XAxis, nullptr, 2100, record);
    EXPECT_EQ(record.basicData.NumberOf, 3);
    EXPECT_EQ(record.basicData.NumberOfLams, 3);
    EXPECT_EQ(record.basicData.NumHoriLams, horizontal ? 3 : 1);
    EXPECT_EQ(record.basicData.NumVertLams, horizontal ? 1 : 3);
    // With a single span, the span and the member have the same length; the check point at 2,100
    // is its middle.
    EXPECT_DOUBLE_EQ(record.basicData.SpanLength, 4200);
    EXPECT_DOUBLE_EQ(record.basicData.MemberLength, 4200);
    EXPECT_TRUE(record.basicData.Complex);
  }
}

TEST_F(SpanCheckPointTest, TimberFactorsStartAtOneOnlyWithAMaterial) {
  auto m = ValidB1(&job);
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  SpanMaterialDataClass record(nullptr);
  // 7 is a marker put in before the call: if it is gone afterwards the factor was written, if it
  // is still there the factor was not touched.
  record.SetK(15, 33, 7);
  span->UpdateCheckPointMaterialData(lat_XAxis, nullptr, 2100, record);
  EXPECT_NE(record.GetK(15, 33), 7) << "reset before the timber sets its own";
  auto bare = BuildB1(&job);  // no timber chosen
  SpanMaterialDataClass untouched(nullptr);
  untouched.SetK(15, 33, 7);
  // Without a timber the call leaves the factors as it found them, so a record used again for such
  // a span keeps the values of the span before.
  bare->GetMemberXYSpan(true, 1)->UpdateCheckPointMaterialData(lat_XAxis, nullptr, 2100, untouched);
  EXPECT_DOUBLE_EQ(untouched.GetK(15, 33), 7);
}

// The library's factors for the span's continuity and its place.
TEST_F(SpanCheckPointTest, StrengthAndModifierFactorsFollowContinuityAndPlace) {
  // All six values differ, so each expected number below shows which of the library's factors was
  // picked.
  sawn->setKAmps(1.1);
  sawn->setKAmpc(1.2);
  sawn->setModifierSingle(0.8);
  sawn->setModifierOuter(0.85);
  sawn->setModifierInner(0.95);
  sawn->setModifierCanti(0.7);
  auto one = ValidB1(&job);
  // The flag alone does not make a beam continuous: with one span the single values, 1.1 and 0.8,
  // still apply.
  one->compData.ContinuesBeam = true;
  EXPECT_DOUBLE_EQ(one->GetMemberXYSpan(true, 1)->kAmp(), 1.1) << "one span is never continuous";
  EXPECT_DOUBLE_EQ(one->GetMemberXYSpan(true, 1)->modifierFactor(), 0.8);

  auto three = ThreeSpans();
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 1)->kAmp(), 1.2);
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 1)->modifierFactor(), 0.85);
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 2)->modifierFactor(), 0.95);
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 3)->modifierFactor(), 0.85);
  // Support 4 is the far end of span 3. Once it is free the span is a cantilever, and 0.7 takes
  // the place of the outer factor 0.85 it had a line earlier.
  three->GetMemberXYSupport(true, 4)->setSupportType(mst_Free);
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 3)->modifierFactor(), 0.7);
  // The three spans are still there, but with the flag off even the middle one goes back to the
  // single values. Continuity needs both the flag and more than one span.
  three->compData.ContinuesBeam = false;
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 2)->kAmp(), 1.1);
  EXPECT_DOUBLE_EQ(three->GetMemberXYSpan(true, 2)->modifierFactor(), 0.8);

  auto bare = BuildB1(&job);
  EXPECT_DOUBLE_EQ(bare->GetMemberXYSpan(true, 1)->kAmp(), 1) << "no material";
  EXPECT_DOUBLE_EQ(bare->GetMemberXYSpan(true, 1)->modifierFactor(), 1);
}

// Copes 1,500 + 1,500 fit a span of 3,000 and overlap one of 2,999;
// haunches 1,200 + 1,000 fit 2,200 and overlap 2,100.
TEST_F(SpanCheckPointTest, CopesAndHaunchesLongerThanTheSpanOverlap) {
  // An empty message marks a case that fits. Parts that just meet are allowed, as 1,500 + 1,500 =
  // 3,000 shows; the sum has to exceed the span before the code is raised.
  const struct {
    bool haunch;
    double left, right, span;
    int code;
    QString message;
  } cases[] = {
      {false, 1500, 1500, 3000, 11, QString()},
      {false, 1500, 1500, 2999, 11, QStringLiteral("Span 1 - Left Cope and Right Cope are overlapping.")},
      {true, 1200, 1000, 2200, 10, QString()},
      {true, 1200, 1000, 2100, 10, QStringLiteral("Span 1 - Left Haunch and Right Haunch are overlapping.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    // Codes and messages are kept outside the mark, so both are emptied for each case; a code 11
    // or 10 left from before would make a fitting case look like an overlap.
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    auto m = ValidB2(&job);
    m->ClearSpans(true);
    VeskCompMemberSpanClass* s = m->CreateAndAddMemberSpan(true, At(0), At(c.span));
    bool ok = false;
    if (c.haunch) {
      // The casts bring both haunches to one pointer type, which a braced list in a range for
      // needs.
      for (VeskCompHaunchClass* h :
           {static_cast<VeskCompHaunchClass*>(s->haunchLeft()), static_cast<VeskCompHaunchClass*>(s->haunchRight())}) {
        h->setData.SteelMaterialName.Assign(QStringLiteral("UB"));
        h->setData.SteelMaterialSizeName.Assign(QStringLiteral("310UB40.4"));
        h->setData.SteelMaterialGradeName.Assign(QStringLiteral("300"));
        // Called after the three names are set, since it is the names that it works from.
        h->FixUp();
        h->setStartDepth(150);
        h->setEndDepth(150);
      }
      s->haunchLeft()->setUserLength(c.left);
      s->haunchRight()->setUserLength(c.right);
      s->haunchLeft()->setApply(true);
      s->haunchRight()->setApply(true);
      ok = s->ValidateHaunchData(nullptr, nullptr, true);
    } else {
      s->copeLeft()->setUserLength(c.left);
      s->copeRight()->setUserLength(c.right);
      // Cut down to 150 of the 304 deep section at the ends.
      s->copeLeft()->setStartDepth(150);
      // Start and end run from left to right along the span for both copes, so the cut end is the
      // start of the left cope and the end of the right one.
      s->copeLeft()->setEndDepth(304);
      s->copeRight()->setStartDepth(304);
      s->copeRight()->setEndDepth(150);
      s->copeLeft()->setApply(true);
      s->copeRight()->setApply(true);
      ok = s->ValidateCopeData(nullptr, nullptr, true);
    }
    const bool fits = c.message.isEmpty();
    EXPECT_EQ(ok, fits) << LastShown().toStdString();
    EXPECT_EQ(InputValidationCodes.Contains(c.code), !fits);
    if (!fits) EXPECT_EQ(LastShown(), c.message);
    // A part that is not applied never overlaps.
    if (!fits && !c.haunch) {
      s->copeRight()->setApply(false);
      EXPECT_TRUE(s->ValidateCopeData(nullptr, nullptr, true));
    }
  }
}

TEST_F(SpanCheckPointTest, TimberCopesAreTapersInTheMessage) {
  auto m = ValidB1(&job);
  VeskCompMemberSpanClass* s = m->GetMemberXYSpan(true, 1);
  // 3,000 + 3,000 = 6,000 on a span of 4,200, so the tapers overlap by 1,800.
  s->copeLeft()->setUserLength(3000);
  s->copeRight()->setUserLength(3000);
  s->copeLeft()->setStartDepth(45);  // of the 90 deep section
  s->copeLeft()->setEndDepth(90);
  s->copeRight()->setStartDepth(90);
  s->copeRight()->setEndDepth(45);
  s->copeLeft()->setApply(true);
  s->copeRight()->setApply(true);
  EXPECT_FALSE(s->ValidateCopeData(nullptr, nullptr, true));
  // Only the end of the message is compared, so the test does not depend on how the span is named
  // in front of the dash.
  EXPECT_TRUE(LastShown().endsWith(QStringLiteral(" - Left Taper and Right Taper are overlapping.")))
      << LastShown().toStdString();
}

TEST_F(SpanCheckPointTest, ASteelReplacementTurnsATimberSpanSteelAndKeepsItsTimber) {
  auto m = ValidB1(&job);
  // Turned off so that the span's own material is the one chosen and replaced.
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberSpanClass* s = m->GetMemberXYSpan(true, 1);
  ChooseTimber(*s->materialData());
  MaterialDataSetClass from(nullptr), to(nullptr);
  from.setMaterialType(smt_Timber);
  from.setMaterialName(QStringLiteral("Sawn"));
  to.setMaterialType(smt_Steel);
  to.setMaterialName(QStringLiteral("UB"));
  to.setMaterialCodeName(QStringLiteral("310UB40.4"));
  to.setGradeName(QStringLiteral("300"));
  ReplaceMaterialDataRecord record;
  record.SpanMaterialType = smt_Timber;
  record.ReplaceMaterial = true;
  record.ReplaceCode = true;
  record.ReplaceGrade = true;
  // Asked before the replacement, while the span is still timber. The old set names no size or
  // grade and matches all the same, although the record asks for both to be replaced.
  ASSERT_TRUE(s->HasSameMaterialDataForReplacement(from, record));
  s->ReplaceMaterialData(from, to, record);
  EXPECT_EQ(s->materialData()->spanMaterialType(), smt_Steel);
  ASSERT_TRUE(s->materialData()->steelData());
  ASSERT_TRUE(s->materialData()->steelData()->material());
  EXPECT_EQ(s->materialData()->steelData()->material()->name(), QStringLiteral("UB"));
  ASSERT_TRUE(s->materialData()->timberData());
  EXPECT_EQ(s->materialData()->timberData()->material(), sawn) << "the timber choice stays for a switch back";
  // A set of another material matches nothing.
  EXPECT_FALSE(s->HasSameMaterialDataForReplacement(from, record));
}

TEST_F(SpanCheckPointTest, UndoOfCopesRestoresAllSix) {
  auto m = ValidB1(&job);
  VeskCompMemberSpanClass* s = m->GetMemberXYSpan(true, 1);
  // One length per pair and end, set in each material in turn.
  const SpanMaterialTypeSet kinds[] = {smt_Timber, smt_Steel, smt_Concrete};
  // copeLeft and copeRight give the pair of the current material, so the type is switched before
  // each pair is set. From 100 this gives 100 and 105 for timber, 110 and 115 for steel, 120 and
  // 125 for concrete: six different lengths, so a mixed-up pair would show.
  auto setAll = [&](double base) {
    for (int k = 0; k < 3; ++k) {
      s->materialData()->setSpanMaterialType(kinds[k]);
      s->copeLeft()->setUserLength(base + 10 * k);
      s->copeRight()->setUserLength(base + 10 * k + 5);
    }
    // Back to timber before saving, so the stream has to carry the steel and concrete pairs while
    // neither is current.
    s->materialData()->setSpanMaterialType(smt_Timber);
  };
  setAll(100);
  VeskMemoryStream stream;
  s->SaveItUndoRedoCopes(stream);
  // Every length is overwritten, so the values read below can come from the stream alone.
  setAll(900);
  s->RestoreItUndoRedoCopes(stream);
  for (int k = 0; k < 3; ++k) {
    s->materialData()->setSpanMaterialType(kinds[k]);
    EXPECT_DOUBLE_EQ(s->copeLeft()->userLength(), 100 + 10 * k) << k;
    EXPECT_DOUBLE_EQ(s->copeRight()->userLength(), 105 + 10 * k) << k;
    // A restored cope must still point to the span it belongs to.
    EXPECT_EQ(s->copeLeft()->parent(), s);
  }
}

TEST_F(SpanCheckPointTest, SpansMissingTheSameTimberShareOneChoice) {
  auto m = ValidB1(&job);
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberSpanClass* a = m->GetMemberXYSpan(true, 1);
  VeskCompMemberSpanClass* b = m->CreateAndAddMemberSpan(true, At(4200), At(6000));
  auto missing = [this](VeskCompMemberSpanClass& s, const char* name) {
    ChooseTimber(*s.materialData());
    // The library holds no timber of this name, so FixUp cannot find it and the data counts as
    // missing. ChooseTimber comes first because it makes the timber data the name is written to.
    s.materialData()->timberData()->timberData.TimberMaterialName.Assign(QString::fromLatin1(name));
    s.materialData()->timberData()->FixUp();
  };
  missing(*a, "Oak");
  missing(*b, "Oak");
  ASSERT_TRUE(a->materialData()->timberData()->hasMissingData());
  EXPECT_TRUE(a->HasSameMissingTimberData(*b));
  missing(*b, "Ash");
  EXPECT_FALSE(a->HasSameMissingTimberData(*b));
  ChooseSteel(*b->materialData());
  // Span a still misses its Oak, but b is steel now, so there is no shared timber to choose; nor
  // is there a shared steel, as a is timber.
  EXPECT_FALSE(a->HasSameMissingTimberData(*b)) << "another material";
  EXPECT_FALSE(a->HasSameMissingSteelData(*b));
}

// Built-up pieces are steel and so are bars: a span takes a replacement of
// them only in its own family and only from a steel set.
TEST_F(SpanCheckPointTest, BuiltUpPiecesAndBarsTakeOnlySteelSetsOnTheirOwnSpans) {
  SteelMaterialClass* pfc = job.AddSteel(QStringLiteral("PFC"), CH, QStringLiteral("200PFC"), QStringLiteral("300"));
  SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
  SteelMaterialClass* other = job.AddSteel(QStringLiteral("Other bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
  // The last two columns say whether the piece and the bar are expected to change. A steel set
  // reaches the piece on a steel span and the bar on a concrete one; a timber span takes neither.
  const struct {
    SpanMaterialTypeSet span;
    SpanMaterialTypeSet set;
    bool piece, bar;
  } cases[] = {{smt_Steel, smt_Steel, true, false},
               {smt_Steel, smt_Timber, false, false},
               {smt_Concrete, smt_Steel, false, true},
               {smt_Concrete, smt_Timber, false, false},
               {smt_Timber, smt_Steel, false, false}};
  for (const auto& c : cases) {
    auto m = ValidB2(&job);
    m->compData.ApplyMaterialToAllSpans = false;
    VeskCompMemberSpanClass* s = m->GetMemberXYSpan(true, 1);
    VeskCompMaterialDataClass* d = s->materialData();
    ChooseSteel(*d);
    // Each case gets both a piece and a bar, whatever its span type ends up as, by switching the
    // type on the way. A replacement that does not happen is then refused for the type, not for
    // want of something to replace.
    MemberSpanCompositeSteelDataClass* piece = d->steelData()->CreateAndAddCompositeSteelData();
    d->setSpanMaterialType(smt_Concrete);
    LongitudinalBarGroupClass* group = d->concreteData()->reinforcement()->CreateAndAddBarGroup();
    LongitudinalBarClass* bar = group->GetSubgroup(bsgt_Bottom)->CreateAndAddLongitudinalBar();
    bar->reinforcementMaterialData.MaterialName.Assign(bars->name());
    bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N16"));
    bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
    // Turns the three names into the library's steel; the check below that the bar's material is
    // the one added to the job relies on it.
    bar->FixUp();
    d->setSpanMaterialType(c.span);
    ASSERT_EQ(piece->material()->name(), QStringLiteral("UB"));
    ASSERT_EQ(bar->material(), bars);

    MaterialDataSetClass pieceSet(nullptr), barSet(nullptr), newPiece(nullptr), newBar(nullptr);
    // The old sets are filled from the piece and the bar themselves, so they are sure to match
    // what is being replaced.
    piece->UpdateCurrentDataSet(pieceSet);
    bar->UpdateCurrentDataSet(barSet);
    // The names are steels in every case and the type alone varies, so a timber set is turned down
    // for its type.
    newPiece.setMaterialType(c.set);
    newPiece.setMaterialName(pfc->name());
    newBar.setMaterialType(c.set);
    newBar.setMaterialName(other->name());
    ReplaceMaterialDataRecord record;
    // The record says steel even where the span is concrete, because it describes the bars' own
    // material rather than the span's.
    record.SpanMaterialType = smt_Steel;
    record.ReplaceMaterial = true;
    s->ReplaceMaterialBuildUpData(pieceSet, newPiece, record);
    s->ReplaceReinforcementBarData(barSet, newBar, bsgt_Bottom, record);
    EXPECT_EQ(piece->material() == pfc, c.piece) << c.span << " " << c.set;
    EXPECT_EQ(bar->material() == other, c.bar) << c.span << " " << c.set;
    // Another face of the same group is left alone.
    s->ReplaceReinforcementGroupData(barSet, newBar, bsgt_Top, record);
    EXPECT_EQ(bar->material() == other, c.bar) << c.span << " " << c.set;
  }
}
