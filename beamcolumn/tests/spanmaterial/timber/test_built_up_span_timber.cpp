// The built-up pieces of span timber: further timber sections and solid
// pieces kept through files and copies in list order, their names, their
// library names recorded and repaired, checks, comparison and pasting, and
// the automatic-selection candidate's size text.
#include "BeamColumnTestSupport.h"
#include "MemberSpanAutoTimberData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskFace.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace {

// Both timbers have an F17 grade with the same values, so the tests tell them apart by name and by
// place in the library. GetItem counts from 1: Sawn is item 1 and LVL is item 2, which makes the
// order in SetUp significant.
class SpanTimberPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    for (const char* name : {"Sawn", "LVL"}) {
      TimberMaterialClass* m = job.AddTimber(QString::fromLatin1(name), SST);
      TimberGradeClass* g = m->GetGradeByName(QStringLiteral("F17"));
      g->setE(14000);
      g->setG(930);
      g->setDensity(500);
      g->setMoisture(12);
    }
  }
  // A span of Sawn F17 90 x 45, fixed up under the job.
  std::unique_ptr<MemberSpanTimberDataClass> Span() {
    // The four stored names are assigned first and FixUp then links them. A span returned from
    // here has its section resolved and holds no pieces yet.
    auto t = std::make_unique<MemberSpanTimberDataClass>(&job);
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->FixUp();
    return t;
  }

  // Spans and their pieces look their names up through this job, so it has to outlive them; as a
  // fixture member it does.
  TestCompJobClass job;
};

TEST_F(SpanTimberPiecesTest, PiecesSurviveXMLAndSnapshotsInListOrder) {
  auto span = Span();
  auto* first = span->CreateAndAddCompositeTimberData();  // the library's first material: Sawn
  first->setName(QStringLiteral("Composite section 1"));
  first->setX(-45);
  first->setRotationAngle(90);
  first->setFlip(true);
  auto* second = span->CreateAndAddCompositeTimberData();
  second->setName(QStringLiteral("Composite section 2"));
  second->setMaterial(job.timber.GetItem(2));
  second->setY(120);
  auto* plate = span->CreateAndAddSolidTimberData();
  plate->setName(QStringLiteral("Plate 1"));
  plate->setY(-10);
  plate->setB(200);
  plate->setD(10);
  // The sides give 200 · 10 = 2000, so 1500 shows whether the stored area or the calculated one is
  // being read.
  plate->solidData.CSA = 1500;  // as an older file holds it
  // Has to come after the last change and before writing. The copies are checked by their stored
  // names, and LVL was chosen through the object, not by name.
  span->StoreSaveData();

  // Pieces come first, composite before solid, then the span's own children.
  const QString xml = ToXML(*span);
  const auto at = [&](const char* tag) { return xml.indexOf(QString::fromLatin1(tag)); };
  EXPECT_LT(at("<MemberSpanCompositeTimberDataClass"), at("<MemberSpanSolidTimberDataClass"));
  EXPECT_LT(at("<MemberSpanSolidTimberDataClass"), xml.lastIndexOf(QStringLiteral("<FaciaDataClass")))
      << "each piece has a facia of its own; the span's comes last";
  EXPECT_TRUE(xml.contains(QStringLiteral("Flip=\"-1\"")));
  EXPECT_TRUE(xml.contains(QStringLiteral("CSA=\"1500\""))) << "a stored area is written back unchanged";

  // Run on the XML copy and on the snapshot copy alike, so both ways of copying must keep the same
  // things. Pieces are counted from 1.
  auto check = [](MemberSpanTimberDataClass& copy) {
    ASSERT_EQ(copy.numberOfCompositeTimberData(), 2);
    ASSERT_EQ(copy.numberOfSolidTimberData(), 1);
    EXPECT_TRUE(copy.isComposite());
    const MemberSpanCompositeTimberDataClass* p = copy.GetCompositeTimberData(1);
    // Each piece must belong to the copy and not to the span it was copied from.
    EXPECT_EQ(p->parent(), &copy);
    EXPECT_EQ(p->name(), QStringLiteral("Composite section 1"));
    EXPECT_DOUBLE_EQ(p->x(), -45);
    EXPECT_DOUBLE_EQ(p->rotationAngle(), 90);
    EXPECT_TRUE(p->flip());
    EXPECT_EQ(p->timberData.TimberMaterialName.ToString(), QStringLiteral("Sawn"));
    // No depth was set on this piece; it has had the 90 since it was created.
    EXPECT_EQ(p->timberData.DepthDimensionName.ToString(), QStringLiteral("90"));
    const MemberSpanCompositeTimberDataClass* q = copy.GetCompositeTimberData(2);
    EXPECT_EQ(q->timberData.TimberMaterialName.ToString(), QStringLiteral("LVL"));
    EXPECT_DOUBLE_EQ(q->y(), 120);
    EXPECT_FALSE(q->flip());
    const MemberSpanSolidTimberDataClass* s = copy.GetSolidTimberData(1);
    EXPECT_EQ(s->parent(), &copy);
    EXPECT_DOUBLE_EQ(s->y(), -10);
    EXPECT_DOUBLE_EQ(s->b(), 200);
    EXPECT_DOUBLE_EQ(s->solidData.CSA, 1500);
    EXPECT_DOUBLE_EQ(s->CSA(), 2000) << "the area always follows from B and D";
  };
  auto read = ReadBack<MemberSpanTimberDataClass>(*span);
  ASSERT_TRUE(read);
  check(*read);
  auto copy = SnapshotCopy<MemberSpanTimberDataClass>(*span, &job);
  ASSERT_TRUE(copy);
  check(*copy);

  // Read back under the job, every piece links its names again.
  read->setParent(&job);
  read->FixUp();
  EXPECT_EQ(read->GetCompositeTimberData(2)->material(), job.timber.GetItem(2));
  EXPECT_NE(read->GetCompositeTimberData(1)->materialGrade(), nullptr);
  EXPECT_FALSE(read->hasMissingBuildUpData());
}

TEST_F(SpanTimberPiecesTest, AMissingNameInAPieceIsRecordedAndCanBeRepairedOrReplaced) {
  auto span = Span();
  // Used only at the end, for the replacement. The repair works on the span read back and does not
  // touch this piece.
  auto* kept = span->CreateAndAddCompositeTimberData();
  span->CreateAndAddCompositeTimberData();
  span->StoreSaveData();
  auto read = ReadBack<MemberSpanTimberDataClass>(*span);
  ASSERT_TRUE(read);
  // A grade the library no longer has, as a file from elsewhere names it.
  read->GetCompositeTimberData(2)->timberData.TimberGradeName.Assign(QStringLiteral("F99"));
  read->setParent(&job);
  read->FixUp();
  EXPECT_TRUE(read->hasMissingBuildUpData());
  EXPECT_FALSE(read->hasMissingData()) << "the span's own section lacks nothing";
  MemberSpanCompositeTimberDataClass* piece = read->GetCompositeTimberData(2);
  EXPECT_EQ(piece->materialGrade(), nullptr);
  EXPECT_EQ(piece->timberData.TimberGradeName.ToString(), QStringLiteral("F99")) << "the name is kept";

  // Repair: the missing grade becomes F17.
  MaterialDataSetClass current(nullptr), missingSet(nullptr), newSet(nullptr);
  piece->UpdateCurrentDataSet(current);
  // The repair is steered by two patterns: what the piece names now and what it lacks. A piece
  // must match both before it takes the new set.
  missingSet.setData = piece->missingData()->setData;
  newSet.setMaterialType(smt_Timber);
  newSet.setMaterialName(QStringLiteral("Sawn"));
  newSet.setGradeName(QStringLiteral("F17"));
  MaterialDataSetClass otherMaterial(nullptr);
  piece->UpdateCurrentDataSet(otherMaterial);
  // Equal to the current set except for the material name, so only the material can hold the
  // repair off.
  otherMaterial.setMaterialName(QStringLiteral("LVL"));
  // The pattern that must not match goes first. After a successful repair nothing would be
  // missing, and this check could no longer fail.
  read->UpdateMissingMaterialBuildUpData(otherMaterial, missingSet, newSet);
  EXPECT_TRUE(read->hasMissingBuildUpData()) << "pieces of another material are left";
  read->UpdateMissingMaterialBuildUpData(current, missingSet, newSet);
  EXPECT_FALSE(read->hasMissingBuildUpData());
  EXPECT_EQ(piece->materialGrade(), job.timber.GetItem(1)->GetGradeByName(QStringLiteral("F17")));

  // The span's material holder reports the piece and passes the repair on.
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
  holder->setSpanMaterialType(smt_Timber);
  MemberSpanCompositeTimberDataClass* held = holder->timberData()->CreateAndAddCompositeTimberData();
  holder->timberData()->StoreSaveData();
  // The unknown grade goes in after StoreSaveData and before FixUp, which reads the stored name
  // and records it as missing.
  held->timberData.TimberGradeName.Assign(QStringLiteral("F99"));
  holder->timberData()->FixUp();
  EXPECT_TRUE(holder->hasMissingBuildUpData());
  // The patterns were taken from a piece of another span and still fit here: pieces are matched by
  // their names, not by identity.
  holder->UpdateMissingMaterialBuildUpData(current, missingSet, newSet);
  EXPECT_FALSE(holder->hasMissingBuildUpData());

  // Replacement reaches the matching pieces only, never the span's own section.
  MaterialDataSetClass toReplace(nullptr), replacement(nullptr);
  kept->UpdateCurrentDataSet(toReplace);
  replacement.setMaterialType(smt_Timber);
  replacement.setMaterialName(QStringLiteral("LVL"));
  ReplaceMaterialDataRecord materialOnly;
  materialOnly.SpanMaterialType = smt_Timber;
  // Only the material is to change, so the replacement set gives no grade name.
  materialOnly.ReplaceMaterial = true;
  span->ReplaceMaterialBuildUpData(toReplace, replacement, materialOnly);
  EXPECT_EQ(kept->material(), job.timber.GetItem(2));
  // The span's own section is Sawn F17 too and would fit the pattern, yet it stays: this call is
  // for the pieces alone.
  EXPECT_EQ(span->material(), job.timber.GetItem(1));
}

TEST_F(SpanTimberPiecesTest, NextNamesAndTakenNamesAreCaseSensitive) {
  auto span = Span();
  span->CreateAndAddSolidTimberData()->setName(QStringLiteral("Plate 1"));
  MemberSpanSolidTimberDataClass* third = span->CreateAndAddSolidTimberData();
  third->setName(QStringLiteral("Plate 3"));
  // With 1 and 3 taken the answer is 2, so the lowest free number is used and not the highest plus
  // one.
  EXPECT_EQ(span->GetNextSolidTimberDataName(QStringLiteral("Plate")), QStringLiteral("Plate 2"));
  EXPECT_TRUE(span->SolidTimberDataNameAlreadyExists(QStringLiteral("Plate 3"), nullptr));
  EXPECT_FALSE(span->SolidTimberDataNameAlreadyExists(QStringLiteral("Plate 3"), third)) << "itself is skipped";
  EXPECT_FALSE(span->SolidTimberDataNameAlreadyExists(QStringLiteral("plate 3"), nullptr));

  auto lower = Span();
  lower->CreateAndAddSolidTimberData()->setName(QStringLiteral("plate 1"));
  // The lower-case name does not count as taken, so numbering starts at 1 although the two names
  // differ only in case.
  EXPECT_EQ(lower->GetNextSolidTimberDataName(QStringLiteral("Plate")), QStringLiteral("Plate 1"));
  lower->CreateAndAddCompositeTimberData()->setName(QStringLiteral("Section 1"));
  EXPECT_EQ(lower->GetNextCompositeTimberDataName(QStringLiteral("Section")), QStringLiteral("Section 2"));

  lower->RemoveSolidTimberData(lower->GetSolidTimberData(1));
  lower->RemoveCompositeTimberData(lower->GetCompositeTimberData(1));
  EXPECT_FALSE(lower->isComposite());
  // An index past the end gives null, so a caller can ask for a piece without checking the count
  // first.
  EXPECT_EQ(lower->GetSolidTimberData(1), nullptr);
}

// Solid piece of B 100 and D 20:
//   CSA = 100 · 20 = 2000 mm²
//   Ixx = 20³ · 100 / 12 = 66 666.7 mm⁴ = 0.0666… in 10⁶ mm⁴
TEST_F(SpanTimberPiecesTest, ASolidPieceReadsItsAreaAndSecondMomentFromItsSides) {
  // No side is set here: a new solid piece starts with B 100 and D 20, which other tests rely on
  // as well.
  MemberSpanSolidTimberDataClass plate(nullptr);
  EXPECT_DOUBLE_EQ(plate.CSA(), 2000);
  EXPECT_NEAR(plate.Ixx(), 0.0666667, 1e-7);
  // The setter changes the stored area only. The area read back still follows from the sides, 100
  // · 20 = 2000.
  plate.setCSA(1500);
  EXPECT_DOUBLE_EQ(plate.solidData.CSA, 1500);
  EXPECT_DOUBLE_EQ(plate.CSA(), 2000);
}

TEST_F(SpanTimberPiecesTest, ANewPieceOfAnEmptyLibraryFailsTheSpansChecksWithItsPrefix) {
  TestCompJobClass empty;
  auto span = std::make_unique<MemberSpanTimberDataClass>(&empty);
  // A library without timbers has no first material to offer. The piece is created all the same,
  // with null links that its users have to expect.
  MemberSpanCompositeTimberDataClass* piece = span->CreateAndAddCompositeTimberData();
  EXPECT_EQ(piece->material(), nullptr);
  EXPECT_EQ(piece->materialGrade(), nullptr);

  // The span's own section passes; its pieces are checked after it.
  auto good = Span();
  EXPECT_TRUE(good->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  good->CreateAndAddCompositeTimberData();
  // A piece taken from the library is valid as created, so the failure below comes from the piece
  // whose material is removed.
  EXPECT_TRUE(good->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  good->CreateAndAddCompositeTimberData()->setMaterial(nullptr);
  EXPECT_FALSE(good->Validate(nullptr, nullptr, QStringLiteral("Span 1 - "), true));
  ASSERT_GE(VeskHeadlessMessages().count(), 1);
  // The text carries the prefix of the pieces and not the "Span 1 - " passed in. The last record
  // is read because earlier ones may be present.
  EXPECT_EQ(VeskHeadlessMessages().records().last().Text,
            QStringLiteral("Composite Timber Data - No material has been selected.\r\n"
                           "Please select a material before continuing"));
}

TEST_F(SpanTimberPiecesTest, PiecesDecideSamenessInListOrderAndPastingKeepsTheTargetsExtraPieces) {
  auto source = Span();
  source->CreateAndAddCompositeTimberData()->setY(100);
  source->CreateAndAddCompositeTimberData()->setY(200);
  auto swapped = Span();
  swapped->CreateAndAddCompositeTimberData()->setY(200);
  swapped->CreateAndAddCompositeTimberData()->setY(100);
  // Both spans hold pieces at 100 and 200, only in opposite order. Pieces are compared place by
  // place, so the spans count as different.
  EXPECT_FALSE(source->HasSameMaterial(*swapped));

  auto target = Span();
  for (double y : {1.0, 2.0, 3.0}) target->CreateAndAddCompositeTimberData()->setY(y);
  auto one = Span();
  one->CreateAndAddCompositeTimberData()->setY(300);
  one->CreateAndAddSolidTimberData()->setB(150);
  // Pieces are pasted by position: the source's one composite piece overwrites the target's first,
  // turning its 1 into 300, and the second and third keep 2 and 3.
  one->PastePropertiesTo(target.get(), true);
  ASSERT_EQ(target->numberOfCompositeTimberData(), 3);
  EXPECT_DOUBLE_EQ(target->GetCompositeTimberData(1)->y(), 300);
  EXPECT_DOUBLE_EQ(target->GetCompositeTimberData(2)->y(), 2);
  EXPECT_DOUBLE_EQ(target->GetCompositeTimberData(3)->y(), 3);
  ASSERT_EQ(target->numberOfSolidTimberData(), 1) << "a missing solid piece is created";
  EXPECT_DOUBLE_EQ(target->GetSolidTimberData(1)->b(), 150);

  // This target has no pieces, so pasting creates both. With nothing extra left over, the two
  // spans compare as the same, until one offset of the solid piece is changed.
  auto again = Span();
  one->PastePropertiesTo(again.get(), true);
  EXPECT_TRUE(one->HasSameMaterial(*again));
  again->GetSolidTimberData(1)->setX(5);
  EXPECT_FALSE(one->HasSameMaterial(*again));
}

// Two 90 x 45 members side by side, joined (no gap), and a 100 x 20 plate
// at (0, -20) under them. One member's outline spans x 0..45, y 0..90; the
// plate x 0..100, y -20..0. The plate overhangs right by 100 - 45 = 55 and
// below by 20, so the primary section moves by 55/2 = 27.5 right and 20/2 =
// 10 down.
TEST_F(SpanTimberPiecesTest, TheSectionFacesRepeatTheMembersAndPlaceThePieces) {
  auto holder = VeskCompMaterialDataClass::CreateMaterialData(&job);
  holder->setSpanMaterialType(smt_Timber);
  // A reference into the holder, which must therefore stay alive for the rest of the test.
  MemberSpanTimberDataClass& span = *holder->timberData();
  span.timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
  span.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  span.timberData.DepthDimensionName.Assign(QStringLiteral("90"));
  span.timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  span.FixUp();
  span.setNumberOf(2);
  span.setLaminateHorizontally(true);
  MemberSpanSolidTimberDataClass* plate = span.CreateAndAddSolidTimberData();
  // The only position set: x stays 0 and the sides stay at the initial 100 by 20, which gives the
  // plate rectangle described above.
  plate->setY(-20);

  ASSERT_TRUE(span.UpdateDrawingPoints());
  // Outline and diagonals of each member, then the plate.
  ASSERT_EQ(span.faceList().count(), 5);
  TVeskRectF second = span.faceList().GetItem(3)->boundingRect();
  second.NormalizeRect();
  // Joined without a gap, the second member starts where the first ends: 45 to 45 + 45 = 90.
  EXPECT_DOUBLE_EQ(second.Left, 45);
  EXPECT_DOUBLE_EQ(second.Right, 90);
  TVeskRectF placed = span.faceList().GetItem(5)->boundingRect();
  placed.NormalizeRect();
  // After NormalizeRect the bottom is the lower y value, here -20, because y grows upwards in the
  // section.
  EXPECT_DOUBLE_EQ(placed.Bottom, -20);
  EXPECT_DOUBLE_EQ(placed.Right, 100);
  EXPECT_DOUBLE_EQ(span.primarySectionOffset.X, 27.5);
  // Down is negative, so the shift of 20 / 2 = 10 appears as -10.
  EXPECT_DOUBLE_EQ(span.primarySectionOffset.Y, -10);

  // Outside a holder there is nothing to draw.
  auto alone = Span();
  EXPECT_FALSE(alone->UpdateDrawingPoints());
  EXPECT_EQ(alone->faceList().count(), 0);
}

TEST_F(SpanTimberPiecesTest, ACandidatesSizeTextEndsWithItsCostInCents) {
  MemberSpanAutoTimberDataClass candidate(nullptr);
  candidate.setSizeDescription(QStringLiteral("190x45"));
  // Half a cent goes to the even cent, as every printed half does.
  candidate.setMaterialCost(12.345);
  EXPECT_EQ(candidate.fullSizeString(), QStringLiteral("190x45 $12.34"));
  // Just past the half cent the amount rounds up to 12.35, so the digits beyond the third decimal
  // still count.
  candidate.setMaterialCost(12.3451);
  EXPECT_EQ(candidate.fullSizeString(), QStringLiteral("190x45 $12.35"));
  candidate.setMaterialCost(0);
  EXPECT_EQ(candidate.fullSizeString(), QStringLiteral("190x45 $0.00"));
  EXPECT_FALSE(ToXML(candidate).contains(QStringLiteral("190x45"))) << "a candidate's description is never written";
}

}  // namespace
