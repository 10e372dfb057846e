/*
 * Checks a concrete material and its list of sizes: nearest depth, sorting, names, rebuilding
 * after a change of type, import, pasting and XML. Each test makes a material of one type, adds
 * sizes to it and reads the list back, often as names in list order, so a size's name serves as
 * its identity. Sizes are counted from 1, and the material owns them: pointers to them are
 * borrowed and do not outlast a rebuild of the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialRectangularHollowSectionSize.h"
#include "MaterialsTestSupport.h"

namespace {

using namespace materials_test;

std::unique_ptr<ConcreteMaterialClass> MaterialOf(ConcreteType kind) {
  RegisterAll();
  auto m = ConcreteMaterialClass::CreateMaterial(nullptr);
  // The type must be set before sizes are added, since it decides the class of each new size; a
  // later change leaves existing sizes as they are until UpdateSizes.
  m->setTypeOfConcrete(kind);
  return m;
}

// The returned size lets a test chain one more setter; width stays 0 where only the depth matters.
ConcreteMaterialSizeClass* Add(ConcreteMaterialClass& m, const QString& name, double depth, double width = 0) {
  ConcreteMaterialSizeClass* s = m.CreateAndAddSize();
  s->setName(name);
  s->setDepth(depth);
  s->setWidth(width);
  return s;
}

QStringList Names(const ConcreteMaterialClass& m) {
  QStringList names;
  for (int i = 1; i <= m.numberOfSizes(); ++i) names << m.GetSize(i)->name();
  return names;
}

TEST(ConcreteMaterial, ClosestSize) {
  auto m = MaterialOf(ct_UB);
  EXPECT_EQ(m->GetClosestSize(300), nullptr);
  Add(*m, "a", 250);
  Add(*m, "b", 350);
  // Only 0.5 away, against 50 for the other two, and last in the list, so the search has to look
  // at every size.
  ConcreteMaterialSizeClass* near = Add(*m, "c", 300.5);
  EXPECT_EQ(m->GetClosestSize(300), near);

  auto ties = MaterialOf(ct_UB);
  ConcreteMaterialSizeClass* first = Add(*ties, "290", 290);
  Add(*ties, "310", 310);
  // Both are 10 away; the earlier one in the list wins.
  EXPECT_EQ(ties->GetClosestSize(300), first);

  auto far = MaterialOf(ct_UB);
  // The only size, yet 19700 away: beyond some distance no size counts as close and the result is
  // null.
  Add(*far, "huge", 20000);
  EXPECT_EQ(far->GetClosestSize(300), nullptr);
}

TEST(ConcreteMaterial, SortIndexes) {
  auto m = MaterialOf(ct_UB);
  // GJf runs against the depth, so an order by one cannot pass for the same direction of the
  // other.
  Add(*m, "1000UB100", 1000)->setGJf(1);
  Add(*m, "150UB14", 150)->setGJf(3);
  Add(*m, "200UB25", 200)->setGJf(2);
  // Names sort by the value of their digits: 150, 200, 1000. Plain text order would put
  // "1000UB100" first.
  m->SortSizes(0);
  EXPECT_EQ(Names(*m), QStringList({"150UB14", "200UB25", "1000UB100"}));
  m->SortSizes(1);
  EXPECT_EQ(Names(*m), QStringList({"1000UB100", "200UB25", "150UB14"}));
  m->SortSizes(60);
  EXPECT_EQ(Names(*m), QStringList({"1000UB100", "200UB25", "150UB14"}));
  m->SortSizes(61);
  EXPECT_EQ(Names(*m), QStringList({"150UB14", "200UB25", "1000UB100"}));
  m->SortSizes(2);
  EXPECT_EQ(Names(*m), QStringList({"150UB14", "200UB25", "1000UB100"}));
  m->SortSizes(3);
  EXPECT_EQ(Names(*m), QStringList({"1000UB100", "200UB25", "150UB14"}));
  // Indexes without a sort leave the list as index 3 left it. That is not the order of index 0, so
  // a fall back to sorting by name would show. 80 is left out because it sorts by dimensions.
  for (int unused : {-1, 64, 79, 81}) {
    m->SortSizes(unused);
    EXPECT_EQ(Names(*m), QStringList({"1000UB100", "200UB25", "150UB14"})) << unused;
  }
  // Every key row sorts one way up and the other way down.
  for (int index = 2; index <= 63; index += 2) {
    m->SortSizes(index);
    const QStringList up = Names(*m);
    m->SortSizes(index + 1);
    const QStringList down = Names(*m);
    // Whatever the key, a sort must neither lose nor double a size.
    EXPECT_EQ(up.size(), 3) << index;
    EXPECT_EQ(down.size(), 3) << index;
  }
}

TEST(ConcreteMaterial, NamesTheNaturalOrderHoldsEqualSortTheSameFromEitherStart) {
  // "1" and "01" are equal by value: their code units decide, whatever the
  // order they start in.
  for (const QStringList& start : {QStringList{"1", "01", "S10", "S2"}, QStringList{"S2", "S10", "01", "1"}}) {
    auto m = MaterialOf(ct_MSF);
    for (const QString& name : start) Add(*m, name, 100);
    m->SortSizes(0);
    // '0' comes before '1', so "01" leads; S2 precedes S10 by value. Index 1 gives the exact
    // reverse, tied names included.
    EXPECT_EQ(Names(*m), QStringList({"01", "1", "S2", "S10"})) << start.join(' ').toStdString();
    m->SortSizes(1);
    EXPECT_EQ(Names(*m), QStringList({"S10", "S2", "1", "01"})) << start.join(' ').toStdString();
  }
}

TEST(ConcreteMaterial, SortByKindAndByDimensions) {
  // Iyy of a tube reads Ixx.
  auto chs = MaterialOf(ct_CHS);
  Add(*chs, "big", 100)->setIxx(9);
  Add(*chs, "small", 50)->setIxx(1);
  // Stored Iyy is set against Ixx: 0 for "big" and 5 for "small". Sorting by the stored values
  // would put "big" first; Ixx of 1 and 9 puts "small" first.
  chs->GetSize(1)->sizeData.Iyy = 0;
  chs->GetSize(2)->sizeData.Iyy = 5;
  chs->SortSizes(32);
  EXPECT_EQ(Names(*chs), QStringList({"small", "big"}));

  auto m = MaterialOf(ct_MSF);
  Add(*m, "200x100", 200, 100);
  Add(*m, "200x90", 200, 90);
  Add(*m, "150x75", 150, 75);
  // Depth decides first, then width: 150 leads, and of the two at 200 the width 90 precedes 100.
  m->SortSizes(80);
  EXPECT_EQ(Names(*m), QStringList({"150x75", "200x90", "200x100"}));
}

TEST(ConcreteMaterial, NamesAndLinks) {
  auto m = MaterialOf(ct_UB);
  ConcreteMaterialSizeClass* a = Add(*m, "310UB40", 310);
  ConcreteMaterialSizeClass* b = Add(*m, "250UB31", 250);
  // The size passed in is left out of the comparison, so a size may keep its own name. This check
  // is case-sensitive, while GetSizeByName ignores case.
  EXPECT_FALSE(m->SizeNameAlreadyExists("310UB40", a));
  EXPECT_TRUE(m->SizeNameAlreadyExists("310UB40", b));
  EXPECT_FALSE(m->SizeNameAlreadyExists("310ub40", b));
  EXPECT_EQ(m->GetSizeByName("310ub40"), a);
  EXPECT_EQ(m->GetNextSize(a), b);
  EXPECT_EQ(m->GetNextSize(b), nullptr);
  // Nothing has set a default yet, so the first size serves.
  EXPECT_EQ(m->defaultSize(), a);

  m->setDefaultSize(b);
  m->setCurrentSize(b);
  // Removing the size behind both links sends the default back to the first size left but clears
  // the current one to null.
  m->RemoveSize(b);
  EXPECT_EQ(m->numberOfSizes(), 1);
  EXPECT_EQ(m->defaultSize(), a);
  EXPECT_EQ(m->currentSize(), nullptr);
}

TEST(ConcreteMaterial, UpdateSizesKeepsNamesValuesAndLinks) {
  auto m = MaterialOf(ct_UB);
  for (int i = 1; i <= 3; ++i) {
    ConcreteMaterialSizeClass* s = Add(*m, QStringLiteral("S%1").arg(i), 100 * i, 50);
    s->setFlange_thk(i);
    s->setIxx(10 * i);
    s->CreateAndAddGrade()->setName(QStringLiteral("N32"));
  }
  // Neither link is on the first size, so a fall back to it after the rebuild would be noticed.
  m->setDefaultSize(m->GetSize(2));
  m->setCurrentSize(m->GetSize(3));
  m->setTypeOfConcrete(ct_RHS);
  EXPECT_EQ(m->numberOfSizeFormats(), 3);
  EXPECT_FALSE(m->GetSize(1)->IsA(ConcreteMaterialRectangularHollowSectionSizeClass::StaticClassInfo()));
  // Replaces every size with one of the class for the new type, carrying over values and grades.
  // Sizes must be fetched again afterwards, as the loop does.
  m->UpdateSizes();
  ASSERT_EQ(m->numberOfSizes(), 3);
  EXPECT_EQ(Names(*m), QStringList({"S1", "S2", "S3"}));
  for (int i = 1; i <= 3; ++i) {
    ConcreteMaterialSizeClass* s = m->GetSize(i);
    EXPECT_TRUE(s->IsA(ConcreteMaterialRectangularHollowSectionSizeClass::StaticClassInfo()));
    EXPECT_EQ(s->parent(), m.get());
    EXPECT_DOUBLE_EQ(s->depth(), 100 * i);
    EXPECT_DOUBLE_EQ(s->flange_thk(), i);
    EXPECT_DOUBLE_EQ(s->Ixx(), 10 * i);
    EXPECT_EQ(s->numberOfGrades(), 1);
  }
  // The links follow their sizes by name, never pointing at the freed ones.
  EXPECT_EQ(m->defaultSize(), m->GetSize(2));
  EXPECT_EQ(m->currentSize(), m->GetSize(3));
}

TEST(ConcreteMaterial, SizeFormatsAndImport) {
  auto m = MaterialOf(ct_UB);
  ASSERT_EQ(m->numberOfSizeFormats(), 3);
  EXPECT_EQ(m->GetSizeFormat(1)->name(), QStringLiteral("Size"));
  EXPECT_EQ(m->GetSizeFormat(3)->name(), QStringLiteral("Material name"));

  Add(*m, "A", 100);
  ConcreteMaterialSizeClass* marked = Add(*m, "B", 200);
  Add(*m, "C", 300);
  marked->setImport(true);
  marked->setIxx(42);
  auto target = MaterialOf(ct_UB);
  // "b" matches the marked "B" without regard to case, so this size is updated in place: the count
  // stays 1, the pointer stays good, and the name takes the source's capital. A and C are unmarked
  // and stay behind.
  ConcreteMaterialSizeClass* existing = Add(*target, "b", 5);
  m->PastePropertiesToImport(target.get(), true);
  ASSERT_EQ(target->numberOfSizes(), 1);
  EXPECT_DOUBLE_EQ(existing->Ixx(), 42);
  EXPECT_EQ(existing->name(), QStringLiteral("B"));
}

TEST(ConcreteMaterial, PastingOntoItselfLeavesTheSizesAsTheyAre) {
  auto m = MaterialOf(ct_UB);
  Add(*m, "A", 100);
  Add(*m, "B", 200)->setImport(true);
  // Source and target are one object here, so clearing the target's sizes before copying would
  // lose them all.
  m->PastePropertiesTo(m.get(), true);
  EXPECT_EQ(Names(*m), QStringList({"A", "B"}));
  m->PastePropertiesToImport(m.get(), true);
  EXPECT_EQ(Names(*m), QStringList({"A", "B"}));
  EXPECT_DOUBLE_EQ(m->GetSize(2)->depth(), 200);
}

TEST(ConcreteMaterial, XMLRoundTrip) {
  auto m = MaterialOf(ct_CHS);
  m->setName(QStringLiteral("Tubes"));
  Add(*m, "100x10", 100)->setWeb_thk(10);
  Add(*m, "200x10", 200);
  m->setDefaultSize(m->GetSize(2));
  m->setDisplaySizeInOrder(80);
  const QString xml = ToXML(*m);
  EXPECT_TRUE(xml.contains(QStringLiteral("TypeOfConcrete=\"ct_CHS\"")));
  // The size's class name is part of the saved text, so changing its spelling changes the file
  // format.
  EXPECT_TRUE(xml.contains(QStringLiteral("ConcreteMaterialCirculiarHollowSectionSizeClass")));
  auto back = ReadBack<ConcreteMaterialClass>(*m);
  ASSERT_TRUE(back);
  back->FixUp();
  EXPECT_EQ(back->typeOfConcrete(), ct_CHS);
  EXPECT_EQ(back->displaySizeInOrder(), 80);
  ASSERT_EQ(back->numberOfSizes(), 2);
  // The link must lead to the size that was read, not to the one in the original material.
  EXPECT_EQ(back->defaultSize(), back->GetSize(2));
  EXPECT_DOUBLE_EQ(back->GetSize(1)->web_thk(), 10);
  EXPECT_EQ(back->GetSize(1)->typeOfConcrete(), ct_CHS);

  // A stored name whose size is missing survives the save.
  auto missing = MaterialOf(ct_UB);
  // Writes the stored name directly, as no size called "Gone" exists to be set as current. FixUp
  // finds no match and leaves the link null, but keeps the name for the next save.
  missing->concreteData.CurrentConcreteMaterialSizeName.Assign(QStringLiteral("Gone"));
  missing->FixUp();
  EXPECT_EQ(missing->currentSize(), nullptr);
  EXPECT_TRUE(ToXML(*missing).contains(QStringLiteral("CurrentConcreteMaterialSizeName=\"Gone\"")));
}

}  // namespace
