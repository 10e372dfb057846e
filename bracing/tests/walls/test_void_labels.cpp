// Void labels: shared by type and length range, restored from the walls,
// sorted naturally, and the label selection's ".3BLD" files.
#include <gtest/gtest.h>

#include "BracingFloorFixture.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskExceptions.h"

using namespace bracing_test;

namespace {

// Adds a label to whichever collection it is given, the model's selection or a free-standing one,
// and returns it so that the caller can set more on it. The void type, the label text and the
// no-range flag stay as the collection creates them.
VeskBracingVoidLabelClass* Range(VeskBracingVoidLabelCollectionClass& labels, const QString& name, double min,
                                 double max) {
  VeskBracingVoidLabelClass* label = labels.CreateAndAddBracingVoidLabel();
  label->setName(name);
  label->setMinimumLength(min);
  label->setMaximumLength(max);
  return label;
}

// The panel gets the type's name as well as the type itself, so a selection range that carries
// just the name "A" and two limits can be matched to it.
VeskBracingWallBracingClass* PanelA(VeskBracingWallDataClass* wall, VeskBracingCommonWallBracingClass* type,
                                    std::int32_t length) {
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->setCommonVoid(type);
  panel->setName(type->name());
  panel->setLength(length);
  return panel;
}

// Lists the texts in collection order, so comparing the result checks sorting as well as content.
// Labels are numbered from 1, hence the loop up to and including the count.
QStringList Texts(const VeskBracingVoidLabelCollectionClass& labels) {
  QStringList out;
  for (int i = 1; i <= labels.numberOfBracingVoidLabels(); ++i) out << labels.GetBracingVoidLabel(i)->voidLabel();
  return out;
}

}  // namespace

TEST(VoidLabels, PanelsOfOneTypeShareANoRangeLabelUntilASelectionRangeHoldsThem) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  VeskBracingCommonWallBracingClass* a = model.bracingLibrary()->CreateAndAddWallBracing();
  a->SetDefaults(bvt_Playwood);
  a->setName(QStringLiteral("A"));
  VeskBracingWallDataClass* wall = AddModelWall(model, 0, 0, 6000, 0);
  VeskBracingWallBracingClass* short_ = PanelA(wall, a, 1200);
  VeskBracingWallBracingClass* long_ = PanelA(wall, a, 2400);
  VeskBracingCommonWallOpeningClass* door = model.bracingLibrary()->CreateAndAddWallOpening();
  door->SetDefaults(bvt_Door);
  door->setBracingVoidType(bvt_Door);
  door->setName(QStringLiteral("Door"));
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  opening->setCommonVoid(door);
  opening->setName(QStringLiteral("Door"));
  opening->setLength(900);

  model.RestoreVoidLabelLists();
  // One no-range label A of 1200 to 1200, "B1", for both panels.
  VeskBracingLabelCollectionClass& labels = *model.bracingLabels();
  // ASSERT rather than EXPECT: the next line takes label 1 and its pointer is dereferenced, so the
  // test must stop here if the count is wrong.
  ASSERT_EQ(labels.numberOfBracingVoidLabels(), 1);
  VeskBracingVoidLabelClass* b1 = labels.GetBracingVoidLabel(1);
  EXPECT_EQ(b1->voidLabel(), QStringLiteral("B1"));
  EXPECT_TRUE(b1->isNoRange());
  EXPECT_DOUBLE_EQ(b1->minimumLength(), 1200);
  // The 2400 panel shares this label too, yet the maximum stays at the short panel's 1200: on a
  // no-range label the limits do not decide which lengths it serves.
  EXPECT_DOUBLE_EQ(b1->maximumLength(), 1200);
  EXPECT_EQ(short_->voidLabel(), b1);
  EXPECT_EQ(long_->voidLabel(), b1);
  // Openings are labelled in a collection of their own, so the door starts at "O1" instead of
  // taking the next "B" number.
  ASSERT_EQ(model.openingLabels()->numberOfBracingVoidLabels(), 1);
  EXPECT_EQ(model.openingLabels()->GetBracingVoidLabel(1)->voidLabel(), QStringLiteral("O1"));
  EXPECT_EQ(opening->voidLabel(), model.openingLabels()->GetBracingVoidLabel(1));

  // With the selection range A 0-1500 and no labels yet: a 1500 panel gets
  // a copy of the range (its maximum included), "B1"; a 1501 panel a
  // no-range label "B2". The labels no void uses go.
  Range(*model.labelSelection(), QStringLiteral("A"), 0, 1500);
  short_->setLength(1500);
  long_->setLength(1501);
  // Both panels still point at the old label, so the state is reset before the orphans are
  // cleared; the restore then hands out labels afresh. Do not read b1 after this, as the label it
  // points at may be gone.
  labels.SetBracingVoidLabelsState(false);
  labels.ClearOrphanBracingVoidLabels();
  model.RestoreVoidLabelLists();
  ASSERT_EQ(labels.numberOfBracingVoidLabels(), 2);
  EXPECT_EQ(Texts(labels), (QStringList{"B1", "B2"}));
  EXPECT_FALSE(labels.GetBracingVoidLabel(1)->isNoRange());
  EXPECT_DOUBLE_EQ(labels.GetBracingVoidLabel(1)->maximumLength(), 1500);
  EXPECT_EQ(short_->voidLabel(), labels.GetBracingVoidLabel(1));
  EXPECT_TRUE(labels.GetBracingVoidLabel(2)->isNoRange());
  EXPECT_EQ(long_->voidLabel(), labels.GetBracingVoidLabel(2));

  // A label no void uses goes at the next restore.
  wall->RemoveWallBracing(long_);
  model.RestoreVoidLabelLists();
  EXPECT_EQ(Texts(labels), QStringList{"B1"});
}

TEST(VoidLabels, RangesOfOneTypeMustNotOverlapAndTextsSortNaturally) {
  struct Case {
    const char* what;
    const char* secondName;
    double min, max;
    bool valid;
  };
  // The first range is always A 0 to 1000. Straddling: 500 lies below 1000 and 2000 above it, so
  // the two share 500 to 1000 and fail. Touching: they share just the value 1000, which is
  // allowed.
  const Case cases[] = {
      {"straddling", "A", 500, 2000, false},
      {"touching", "A", 1000, 2000, true},
      {"identical, other case", "a", 0, 1000, true},
      {"inside", "A", 200, 800, false},
      {"another type", "B", 500, 2000, true},
  };
  for (const Case& c : cases) {
    // A new collection for each case keeps ranges and selection marks from one case out of the
    // next.
    VeskBracingVoidLabelSelectionDataCollectionClass selection(nullptr);
    VeskBracingVoidLabelClass* first = Range(selection, QStringLiteral("A"), 0, 1000);
    VeskBracingVoidLabelClass* second = Range(selection, QString::fromLatin1(c.secondName), c.min, c.max);
    EXPECT_EQ(selection.ValidateInput(), c.valid) << c.what;
    // Validation also marks the clashing ranges as selected: both of the pair when it fails,
    // neither when it passes.
    EXPECT_EQ(first->selected(), !c.valid) << c.what;
    EXPECT_EQ(second->selected(), !c.valid) << c.what;
  }

  VeskBracingLabelCollectionClass labels(nullptr);
  // Added out of order on purpose. Plain character order would give B10, B2, b1; the natural sort
  // compares the numbers 1, 2 and 10 and puts the lower-case b1 first.
  for (const char* text : {"B10", "B2", "b1"}) labels.CreateAndAddBracingVoidLabel()->setVoidLabel(QString::fromLatin1(text));
  labels.SortLabelList(1);
  EXPECT_EQ(Texts(labels), (QStringList{"b1", "B2", "B10"}));
  EXPECT_TRUE(labels.BracingVoidLabelNameAlreadyExists(QStringLiteral("B2"), nullptr));
  EXPECT_FALSE(labels.BracingVoidLabelNameAlreadyExists(QStringLiteral("b2"), nullptr));
  // Texts compare with case: b1 leaves B1 free.
  EXPECT_EQ(labels.GetNextVoidLabelText(QStringLiteral("B")), QStringLiteral("B1"));
  // Here b1 is taken, so the number moves on to 2; the existing B2 does not block b2.
  EXPECT_EQ(labels.GetNextVoidLabelText(QStringLiteral("b")), QStringLiteral("b2"));
}

class LabelSelectionFiles : public BracingFolderTest {};

TEST_F(LabelSelectionFiles, ASelectionRoundTripsAndADamagedFileChangesNothing) {
  VeskBracingVoidLabelSelectionDataCollectionClass selection(nullptr);
  // The angle brackets in the name check that markup characters survive being written to the file
  // and read back.
  VeskBracingVoidLabelClass* a = Range(selection, QStringLiteral("Sheet <A>"), 0, 1500);
  a->setBracingVoidType(bvt_Playwood);
  // Starts where the first range ends and sets the flag, so the two entries differ in limits and
  // flag and a mix-up on reading would show.
  Range(selection, QStringLiteral("Sheet <A>"), 1500, 3000)->setIsNoRange(true);
  // The extension is appended to whatever name is given.
  selection.SaveToFile(Path(QStringLiteral("ranges")), nullptr);
  ASSERT_TRUE(QFileInfo::exists(Path(QStringLiteral("ranges.3BLD"))));

  // A name of another extension reads the file of the same name.
  std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> read =
      LoadBracingVoidLabelSelectionData(Path(QStringLiteral("ranges.txt")));
  ASSERT_EQ(read->numberOfBracingVoidLabels(), 2);
  EXPECT_EQ(read->GetBracingVoidLabel(1)->name(), QStringLiteral("Sheet <A>"));
  EXPECT_EQ(read->GetBracingVoidLabel(1)->bracingVoidType(), bvt_Playwood);
  EXPECT_DOUBLE_EQ(read->GetBracingVoidLabel(2)->minimumLength(), 1500);
  EXPECT_DOUBLE_EQ(read->GetBracingVoidLabel(2)->maximumLength(), 3000);
  EXPECT_TRUE(read->GetBracingVoidLabel(2)->isNoRange());

  // Importing appends, texts empty.
  VeskBracingVoidLabelSelectionDataCollectionClass current(nullptr);
  Range(current, QStringLiteral("Kept"), 0, 100);
  // The two ranges read join the one already there, 1 + 2 = 3, and "Kept" stays first.
  current.ImportData(*read);
  ASSERT_EQ(current.numberOfBracingVoidLabels(), 3);
  EXPECT_EQ(current.GetBracingVoidLabel(2)->name(), QStringLiteral("Sheet <A>"));
  EXPECT_TRUE(current.GetBracingVoidLabel(3)->voidLabel().isEmpty());

  // No file: an empty selection, no error.
  EXPECT_EQ(LoadBracingVoidLabelSelectionData(Path(QStringLiteral("none")))->numberOfBracingVoidLabels(), 0);

  // Truncated, damaged, or holding something else: the load raises before
  // the selection is touched.
  const QByteArray whole = ReadFileBytes(Path(QStringLiteral("ranges.3BLD")));
  // The second entry needs its explicit length of 6: it contains zero bytes, and without the
  // length the array would end at the first of them, after 3 bytes. The third is a document whose
  // root element is another collection.
  const QByteArray broken[] = {whole.left(whole.size() / 2), QByteArray("\xff\xfe<\0x\0", 6),
                               DocumentBytes(QStringLiteral("<VeskBracingLabelCollectionClass/>"))};
  for (const QByteArray& bytes : broken) {
    WriteFileBytes(Path(QStringLiteral("bad.3BLD")), bytes);
    EXPECT_THROW(
        {
          auto loaded = LoadBracingVoidLabelSelectionData(Path(QStringLiteral("bad.3BLD")));
          current.ImportData(*loaded);
        },
        EVeskException);
    // The same collection is used in every round, so anything added by a failed load would still
    // show in the later counts.
    EXPECT_EQ(current.numberOfBracingVoidLabels(), 3);
  }
}
