/*
 * Checks a material choice on its own: defaults, XML reading, copying, pasting, treatment undo and
 * the stepping of its member count. The fixture registers the classes and holds a small set of
 * libraries, which its tests hand to each choice on construction. Treatments live in those
 * libraries and a choice only links to them, so the tests compare pointers to show that a link
 * reaches the library's own treatment again after a read, copy or restore. The count test needs no
 * libraries and passes null.
 */
#include "MaterialsTestSupport.h"
#include "VeskMaterialData.h"
#include "VeskTreatment.h"

using namespace materials_test;

namespace {

// The job's libraries with steel treatments; choices placed below find it.
class ChoiceLibraries : public VeskObjectClass, public IVeskTreatmentLibrary, public IVeskMaterialLibraries {
 public:
  ChoiceLibraries() : VeskObjectClass(nullptr) {}
  VeskSteelTreatmentClass* AddTreatment(const QString& name) {
    auto* t = treatments.Add(std::make_unique<VeskSteelTreatmentClass>(this));
    t->setName(name);
    return t;
  }
  int numberOfTreatments() const override { return treatments.count(); }
  VeskTreatmentClass* GetTreatment(int i) const override { return treatments.GetItem(i); }
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override {
    // Steel is the one family with treatments here; others get null. The cast is needed because a
    // const method hands out this same object for changing.
    return family == smt_Steel ? const_cast<ChoiceLibraries*>(this) : nullptr;
  }
  VeskSteelTreatmentListClass treatments;
};

class MaterialChoice : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  VeskMaterialDataTreatmentClass* Link(VeskMaterialDataClass& choice, VeskTreatmentClass* treatment, bool apply) {
    VeskMaterialDataTreatmentClass* link = choice.AddMaterialDataTreatment();
    link->setMaterialType(smt_Steel);
    link->setTreatment(treatment);
    link->setToApply(apply);
    return link;
  }
  // gtest builds a new fixture for each test, so treatments never carry over, and this member
  // outlives the choices local to a test body.
  ChoiceLibraries libraries;
};

TEST_F(MaterialChoice, NewChoiceWritesNoneOfItsDefaults) {
  VeskMaterialDataClass choice(&libraries);
  EXPECT_EQ(choice.numberOf(), 1);
  EXPECT_EQ(choice.spacing(), 0);
  EXPECT_TRUE(choice.laminateHorizontally());
  EXPECT_EQ(choice.userDepth(), 1000);
  EXPECT_EQ(choice.userWidth(), 1000);
  EXPECT_EQ(choice.bearingEnd(), 35);
  EXPECT_EQ(choice.bearingInternal(), 42);
  EXPECT_EQ(choice.stressRatio(), 100);
  EXPECT_EQ(choice.numberOfTreatments(), 0);
  for (const char* n : {"NumberOf", "Spacing", "LaminateHorizontally", "UserDepth", "UserWidth", "BearingEnd"})
    EXPECT_FALSE(AttributeNames(choice).contains(QString::fromLatin1(n))) << n;
  EXPECT_EQ(choice.GetmaterialCollection(), &libraries);
  EXPECT_EQ(choice.maxNumberOf(), 1);

  choice.setUpdateDrawingPoints(false);
  // A difference of 1e-7 counts as no change, so neither flag rises; 450 below raises both.
  choice.setUserDepth(1000 + 1e-7);
  EXPECT_FALSE(choice.modified());
  EXPECT_FALSE(choice.updateDrawingPoints());
  choice.setUserDepth(450);
  EXPECT_TRUE(choice.modified());
  EXPECT_TRUE(choice.updateDrawingPoints());
}

TEST_F(MaterialChoice, BearingsAreReadButNotWritten) {
  VeskMaterialDataClass choice(&libraries);
  choice.setNumberOf(3);
  choice.setLaminateHorizontally(false);
  VeskSteelTreatmentClass* paint = libraries.AddTreatment(QStringLiteral("Paint"));
  Link(choice, paint, true);
  QString xml = ToXML(choice);
  // The writer leaves BearingEnd out, so it is spliced in before NumberOf. That attribute is in
  // the text only because the count was set to 3: at its default of 1 it would not be written and
  // nothing would be replaced.
  xml.replace(QStringLiteral("NumberOf="), QStringLiteral("BearingEnd=\"50\" NumberOf="));
  auto read = ReadXML<VeskMaterialDataClass>(xml, &libraries);
  ASSERT_TRUE(read);
  read->FixUp();
  EXPECT_EQ(read->bearingEnd(), 50);
  EXPECT_EQ(read->numberOf(), 3);
  EXPECT_FALSE(read->laminateHorizontally());
  ASSERT_EQ(read->numberOfTreatments(), 1);
  EXPECT_EQ(read->GetTreatment(1)->treatment(), paint);
  EXPECT_FALSE(AttributeNames(*read).contains(QStringLiteral("BearingEnd")));
  // The copy keeps the 50 that the XML leaves out.
  auto copy = Copy<VeskMaterialDataClass>(*read, &libraries);
  EXPECT_EQ(copy->bearingEnd(), 50);
  EXPECT_EQ(copy->GetTreatment(1)->treatment(), paint);
}

TEST_F(MaterialChoice, PasteKeepsTheTargetsOwnLinksAndDropsTheOthers) {
  VeskSteelTreatmentClass* a = libraries.AddTreatment(QStringLiteral("A"));
  VeskSteelTreatmentClass* b = libraries.AddTreatment(QStringLiteral("B"));
  VeskSteelTreatmentClass* c = libraries.AddTreatment(QStringLiteral("C"));
  VeskMaterialDataClass source(&libraries), target(&libraries);
  Link(source, a, true);
  Link(source, b, true);
  Link(target, b, false);
  Link(target, c, true);
  // Source links A and B, target B and C. B stays first with its own false, C goes, and A is
  // appended with the source's true.
  source.PastePropertiesTo(&target, false);
  ASSERT_EQ(target.numberOfTreatments(), 2);
  EXPECT_EQ(target.GetTreatment(1)->treatment(), b);
  EXPECT_FALSE(target.GetTreatment(1)->toApply());  // its own settings
  EXPECT_EQ(target.GetTreatment(2)->treatment(), a);
  EXPECT_TRUE(target.GetTreatment(2)->toApply());
  // The lookup ignores case, as "a" finding A shows next, so null here means that the link to C is
  // gone.
  EXPECT_EQ(target.FindMaterialDataTreatmentByName(QStringLiteral("c")), nullptr);
  EXPECT_EQ(target.FindMaterialDataTreatmentByName(QStringLiteral("a")), target.GetTreatment(2));
}

TEST_F(MaterialChoice, TreatmentUndoSnapshot) {
  VeskSteelTreatmentClass* paint = libraries.AddTreatment(QStringLiteral("Paint"));
  VeskMaterialDataClass choice(&libraries);
  Link(choice, paint, true);
  VeskMemoryStream stream;
  choice.SaveItUndoRedoTreatments(stream);
  choice.RemoveMaterialDataTreatment(choice.GetTreatment(1));
  EXPECT_EQ(choice.numberOfTreatments(), 0);
  // The same stream goes straight back in; the caller does not rewind it.
  choice.RestoreItUndoRedoTreatments(stream);
  ASSERT_EQ(choice.numberOfTreatments(), 1);
  EXPECT_EQ(choice.GetTreatment(1)->treatment(), paint);
  EXPECT_TRUE(choice.GetTreatment(1)->toApply());
}

}  // namespace

namespace {

// A choice that takes up to four members, as a span's.
class FourMemberChoice : public VeskMaterialDataClass {
 public:
  using VeskMaterialDataClass::VeskMaterialDataClass;
  // The base class allows one member, which would leave no steps to test.
  std::int32_t maxNumberOf() const override { return 4; }
};

TEST(MaterialChoiceNumberOf, AutomaticSelectionStepsTheCountFromOneUpToTheLimits) {
  FourMemberChoice choice(nullptr);
  struct FirstCase {
    bool all;
    std::int32_t min, first;
  };
  // With all set, the count starts at 1 whatever the minimum. Otherwise the minimum is held within
  // 1 to 4: 0 and -2 give 1, 9 gives 4.
  for (const FirstCase& c : {FirstCase{true, 3, 1}, FirstCase{false, 2, 2}, FirstCase{false, 0, 1},
                             FirstCase{false, -2, 1}, FirstCase{false, 9, 4}})
    EXPECT_EQ(choice.AutoNumberOfFirst(c.all, c.min), c.first) << c.all << " " << c.min;
  struct NextCase {
    std::int32_t current;
    bool all;
    std::int32_t max, next;
  };
  // The next count is current + 1, or 0 when that passes the limit. With all set the limit is
  // maxNumberOf and max is ignored: 3 gives 4 despite a max of 1, and 4 gives 0 despite 9.
  // Otherwise max is the limit, so 3 of 3 gives 0.
  for (const NextCase& c : {NextCase{1, true, 1, 2}, NextCase{3, true, 1, 4}, NextCase{4, true, 9, 0},
                            NextCase{2, false, 3, 3}, NextCase{3, false, 3, 0}, NextCase{0, false, 3, 1},
                            NextCase{1, false, 0, 0}})
    EXPECT_EQ(choice.AutoNumberOfAfter(c.current, c.all, c.max), c.next) << c.current << " " << c.all << " " << c.max;
  // A choice of one member only never steps past it.
  VeskMaterialDataClass single(nullptr);
  EXPECT_EQ(single.AutoNumberOfFirst(false, 3), 1);
  EXPECT_EQ(single.AutoNumberOfAfter(1, true, 4), 0);
}

}  // namespace
