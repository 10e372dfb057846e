#include <gtest/gtest.h>

#include "MaterialsTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskMaterial.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"

namespace {

using materials_test::Attributes;
using materials_test::XMLRoundTrip;

// A library material of a kind with the steel and concrete default formats,
// for testing the base.
class TestMaterialClass : public VeskMaterialClass {
  // Goes with VESK_CLASS_IMPL below. Together they provide the class info that the fixture
  // registers.
  VESK_CLASS(TestMaterialClass)
 public:
  using VeskMaterialClass::VeskMaterialClass;
  // As a library makes it: with the default size formats.
  static std::unique_ptr<TestMaterialClass> Create() {
    auto m = std::make_unique<TestMaterialClass>(nullptr);
    // Called on the finished object, since a virtual call from a base constructor would not reach
    // the override below.
    m->SetDefaultSizeFormatList();
    return m;
  }
  // The tests address the formats by position, counted from 1: size is 1, grade 2 and material
  // name 3. Adding or reordering entries here changes what those numbers mean.
  void SetDefaultSizeFormatList() override {
    VeskMaterialClass::SetDefaultSizeFormatList();
    AddSizeFormat(QStringLiteral("Size"), QStringLiteral("<SIZE>"));
    AddSizeFormat(QStringLiteral("Grade"), QStringLiteral("<GRADE>"));
    AddSizeFormat(QStringLiteral("Material name"), QStringLiteral("<MATERIAL_NAME>"));
  }
  void UpdateTreatmentList() override {
    // The library is looked for among the ancestors, so a material needs a library as its parent
    // before its links can be brought in step.
    UpdateTreatmentListFrom(FindAncestorImplementing<IVeskTreatmentLibrary>(this), smt_Steel);
  }
  // Public so that the colour test can switch the face type on one material.
  FaceMaterialTypeSet faceType = fmt_NotDef;
  FaceMaterialTypeSet GetfaceMaterialType() const override { return faceType; }
};
VESK_CLASS_IMPL(TestMaterialClass, VeskMaterialClass)

// A library with treatments that is its own root, as the job's libraries are.
class TestLibraryClass : public VeskObjectClass, public IVeskTreatmentLibrary, public IVeskMaterialLibraries {
 public:
  TestLibraryClass() : VeskObjectClass(nullptr) {}
  // The list owns the treatment. The pointer returned is good only until that treatment is deleted
  // from the list.
  VeskSteelTreatmentClass* AddTreatment(const QString& name) {
    auto* t = treatments.Add(std::make_unique<VeskSteelTreatmentClass>(this));
    t->setName(name);
    return t;
  }
  // The library is passed as parent, which is how the material's links later find their way to the
  // treatments.
  TestMaterialClass* AddMaterial() { return materials.Add(std::make_unique<TestMaterialClass>(this)); }
  int numberOfTreatments() const override { return treatments.count(); }
  VeskTreatmentClass* GetTreatment(int i) const override { return treatments.GetItem(i); }
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override {
    // Only steel has a library here. Other families get null, which the test with a timber link
    // relies on. The cast is needed because the method is const but hands out a library that can
    // be changed.
    return family == smt_Steel ? const_cast<TestLibraryClass*>(this) : nullptr;
  }
  // Declared before the materials, so it is destroyed after them: the links are gone before the
  // treatments they point to.
  VeskSteelTreatmentListClass treatments;
  VeskOwningList<TestMaterialClass> materials;
};

class MaterialBase : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMaterialsClasses();
    // SetUp runs before each test, while the static flag lasts for the whole process, so the test
    // class is registered once.
    static bool registered = false;
    if (!registered) VeskObjectClass::RegisterClass(TestMaterialClass::StaticClassInfo());
    registered = true;
  }
};

TEST_F(MaterialBase, DisplayFormat) {
  auto made = TestMaterialClass::Create();
  TestMaterialClass& m = *made;
  EXPECT_EQ(m.numberOfSizeFormats(), 3);
  // With no entry applied the display format is empty, although three entries exist.
  EXPECT_EQ(m.displayFormat(), QString());

  struct Case {
    const char* what;
    std::vector<std::tuple<int, bool, const char*>> entries;  // index, apply, text
    const char* expected;
  };
  // Each applied entry gives its code and then its text, joined by single spaces. Size with "x"
  // followed by grade without text becomes "<SIZE> x <GRADE>", with no blank left at the end.
  const Case cases[] = {
      {"size with text, then grade", {{1, true, "x"}, {2, true, ""}}, "<SIZE> x <GRADE>"},
      {"a text of blanks gives its code only", {{1, true, "   "}}, "<SIZE>"},
      {"entries not applied are left out", {{1, false, "x"}, {3, true, "of"}}, "<MATERIAL_NAME> of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new material for each case keeps the apply flags of one case out of the next.
    auto made = TestMaterialClass::Create();
    TestMaterialClass& t = *made;
    for (const auto& [i, apply, text] : c.entries) {
      t.GetSizeFormat(i)->setApply(apply);
      t.GetSizeFormat(i)->setText(QString::fromLatin1(text));
    }
    EXPECT_EQ(t.displayFormat(), QString::fromLatin1(c.expected));
  }
}

// True moves an entry towards the front and false towards the back. At either end the entry stays
// where it is, yet the move of the first entry is still expected to mark the material modified.
TEST_F(MaterialBase, MoveSizeFormat) {
  auto made = TestMaterialClass::Create();
  TestMaterialClass& m = *made;
  MaterialSizeFormatClass* first = m.GetSizeFormat(1);
  m.ReSetModified();
  m.MoveSizeFormat(first, true);
  EXPECT_EQ(m.GetSizeFormat(1), first);
  EXPECT_TRUE(m.modified());
  m.MoveSizeFormat(first, false);
  // The order is now grade, size, material name, so the third entry fetched next is still the
  // material name.
  EXPECT_EQ(m.GetSizeFormat(2), first);
  MaterialSizeFormatClass* last = m.GetSizeFormat(3);
  m.MoveSizeFormat(last, false);
  EXPECT_EQ(m.GetSizeFormat(3), last);
}

TEST_F(MaterialBase, DynamicFactorChecks) {
  struct Case {
    const char* what;
    std::function<void(VeskMaterialClass&)> change;
    const char* problem;
  };
  // An empty text means no problem. The bounds themselves are allowed: factor 4 passes at 100000
  // and fails at 100000.5, and the inner modifier passes at 0.5 and fails at 0.49.
  const Case cases[] = {
      {"defaults", [](VeskMaterialClass&) {}, ""},
      {"factor 4 at its bound", [](VeskMaterialClass& m) { m.setDynamicFactor4(100000); }, ""},
      {"factor 4 above", [](VeskMaterialClass& m) { m.setDynamicFactor4(100000.5); },
       "The value for Min Dynamic Load Distribution must be between 0 and 100000."},
      {"inner modifier at 0.5", [](VeskMaterialClass& m) { m.setModifierInner(0.5); }, ""},
      {"inner modifier 0.49", [](VeskMaterialClass& m) { m.setModifierInner(0.49); },
       "The value for Internal Span of a continuous member must be between 0.5 and 5."},
      {"factor 1 negative", [](VeskMaterialClass& m) { m.setDynamicFactor1(-1); },
       "The value for Dynamics Factor 1 must be between 0 and 5."},
      {"bad formula before later problems",
       [](VeskMaterialClass& m) {
         // The bracket is left open to make the formula invalid. The two values after it are set
         // out of range as well, and the expected text shows that only the first problem found is
         // reported.
         m.setDynamicFactor6(QStringLiteral("16500/(spn"));
         m.setDynamicFactor17(9);
         m.setModifierCanti(0);
       },
       "The value for Max Load Distribution factor is NOT a valid equation."},
      {"factor 18", [](VeskMaterialClass& m) { m.setDynamicFactor18(2.5); },
       "The value for Dynamic Factor 18 must be between 0 and 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMaterialClass m(nullptr);
    m.setName(QStringLiteral("UB"));
    c.change(m);
    EXPECT_EQ(m.DynamicFactorsProblem(), QString::fromLatin1(c.problem));
    // The message store outlives each case, so it is emptied before the call whose messages are
    // counted.
    VeskHeadlessMessages().clear();
    // The first character of an empty text is 0, so the check must succeed exactly when no problem
    // is expected.
    EXPECT_EQ(m.ValidateDynamicFactors(nullptr, nullptr, true), *c.problem == 0);
    if (*c.problem) {
      // The count has to be asserted before front() is used, because an empty list has no first
      // record.
      ASSERT_EQ(VeskHeadlessMessages().count(), 1);
      EXPECT_TRUE(VeskHeadlessMessages().records().front().Text.contains(
          QStringLiteral("UB - dynamic factors - ") + QString::fromLatin1(c.problem)));
    }
  }
}

// Values left at their defaults are mostly kept out of the file, with the sort number as an
// exception. The test first looks at a new material and then at one with changed values.
TEST_F(MaterialBase, AttributesAndRoundTrip) {
  TestMaterialClass fresh(nullptr);
  const auto a = Attributes(fresh);
  EXPECT_TRUE(a.contains(QStringLiteral("SortNumber")));
  EXPECT_FALSE(a.contains(QStringLiteral("DynamicFactor6")));
  EXPECT_FALSE(a.contains(QStringLiteral("DynamicFactor1")));
  EXPECT_FALSE(a.contains(QStringLiteral("Import")));

  auto made = TestMaterialClass::Create();
  TestMaterialClass& m = *made;
  m.setDynamicFactor6(QStringLiteral("16500/SPN^1.1"));
  // This formula is left out of the file just as an untouched one is, even with SPN in capitals.
  // The next one, 15000/spn, must be written, since it is expected back after the round trip.
  EXPECT_FALSE(Attributes(m).contains(QStringLiteral("DynamicFactor6")));
  m.setDynamicFactor6(QStringLiteral("15000/spn"));
  m.setCostPerTonne(2500);
  m.setModifierOuter(0.8);
  m.setSortNumber(4);
  m.GetSizeFormat(2)->setApply(true);
  m.GetSizeFormat(2)->setText(QStringLiteral("grade & <odd>"));
  m.CreateAndAddTreatment()->linkData.TreatmentName.Assign(QStringLiteral("Paint"));

  auto back = XMLRoundTrip<TestMaterialClass>(m);
  // Reading restores the stored names, and the fix-up then tries to find the treatments. This
  // material has no library above it, so the name Paint survives while the pointer stays null.
  back->FixUp();
  EXPECT_EQ(back->dynamicFactor6(), QStringLiteral("15000/spn"));
  EXPECT_EQ(back->costPerTonne(), 2500);
  EXPECT_EQ(back->modifierOuter(), 0.8);
  EXPECT_EQ(back->sortNumber(), 4);
  ASSERT_EQ(back->numberOfSizeFormats(), 3);
  // Only the grade entry was applied, so its code and its text are all that appears.
  EXPECT_EQ(back->displayFormat(), QStringLiteral("<GRADE> grade & <odd>"));
  ASSERT_EQ(back->numberOfTreatments(), 1);
  EXPECT_EQ(back->GetTreatment(1)->storedTreatmentName(), QStringLiteral("Paint"));
  EXPECT_EQ(back->GetTreatment(1)->treatment(), nullptr);

  auto copy = m.Duplicate(nullptr);
  auto* c = static_cast<TestMaterialClass*>(copy.get());
  EXPECT_EQ(c->numberOfTreatments(), 1);
  EXPECT_EQ(c->displayFormat(), m.displayFormat());
}

TEST_F(MaterialBase, PasteCopiesValuesAndFormatsButNotTreatments) {
  auto made = TestMaterialClass::Create();
  TestMaterialClass& a = *made;
  // These two are built without Create, so the default formats are not filled in for them here and
  // the paste has to supply the entries checked below.
  TestMaterialClass b(nullptr), c(nullptr);
  a.setName(QStringLiteral("A"));
  a.setKAmps(3);
  a.GetSizeFormat(1)->setApply(true);
  a.CreateAndAddTreatment();
  b.setName(QStringLiteral("B"));
  a.PastePropertiesTo(&b, false);
  // The plain paste leaves the target its own name, while the import paste further down also takes
  // over the name.
  EXPECT_EQ(b.name(), QStringLiteral("B"));
  EXPECT_EQ(b.kAmps(), 3);
  EXPECT_EQ(b.numberOfSizeFormats(), 3);
  EXPECT_EQ(b.displayFormat(), QStringLiteral("<SIZE>"));
  EXPECT_EQ(b.GetSizeFormat(1)->name(), QStringLiteral("Size"));
  // The source has one treatment link, and none may arrive in the target.
  EXPECT_EQ(b.numberOfTreatments(), 0);
  a.PastePropertiesToImport(&c, true);
  EXPECT_EQ(c.name(), QStringLiteral("A"));
  EXPECT_EQ(c.numberOfSizeFormats(), 3);
}

TEST_F(MaterialBase, MaterialColour) {
  VeskMaterialSystemDataClass settings(nullptr);
  settings.materialData.UBSteelColor = 111;
  settings.materialData.GlueGapColor = 222;
  TestMaterialClass m(nullptr);
  m.setColor(333);
  // Without a face type the material's own colour is used. The web and glue gap types take theirs
  // from the settings, and fmt_UseFaceColor gives 0 whatever the material holds.
  const std::pair<FaceMaterialTypeSet, TColor> cases[] = {
      {fmt_NotDef, 333}, {fmt_UBWeb, 111}, {fmt_GlueGap, 222}, {fmt_UseFaceColor, 0}};
  for (const auto& [type, colour] : cases) {
    m.faceType = type;
    EXPECT_EQ(m.GetMaterialColor(settings), colour) << int(type);
  }
}

// Follows one material through renaming, deleting and adding treatments. The steps build on each
// other, so their order matters.
TEST_F(MaterialBase, TreatmentLinksFollowTheLibrary) {
  TestLibraryClass library;
  VeskTreatmentClass* paint = library.AddTreatment(QStringLiteral("Paint"));
  library.AddTreatment(QStringLiteral("Galvanise"));
  TestMaterialClass* m = library.AddMaterial();

  m->UpdateTreatmentList();
  ASSERT_EQ(m->numberOfTreatments(), 2);
  EXPECT_EQ(m->GetTreatment(1)->treatment(), paint);
  EXPECT_EQ(m->GetTreatment(1)->materialType(), smt_Steel);
  // Names are matched without regard to case.
  EXPECT_EQ(m->FindTreatmentByName(QStringLiteral("GALVANISE")), m->GetTreatment(2));
  m->GetTreatment(2)->setToApply(true);

  // Renaming shows at once; the stored name follows at the next store.
  paint->setName(QStringLiteral("Paint 2"));
  // The shown name is read through the pointer, so it changes with the treatment. The stored name
  // is a copy that waits for StoreSaveTreatmentData.
  EXPECT_EQ(m->GetTreatment(1)->treatmentName(), QStringLiteral("Paint 2"));
  EXPECT_EQ(m->GetTreatment(1)->storedTreatmentName(), QStringLiteral("Paint"));
  m->StoreSaveTreatmentData();
  EXPECT_EQ(m->GetTreatment(1)->storedTreatmentName(), QStringLiteral("Paint 2"));

  // A removed treatment leaves no pointer behind; the name stays and the
  // link is made again by name once a treatment of that name exists.
  library.treatments.Delete(1);
  // The material still has its link after the treatment is gone. Galvanise has moved up to
  // position 1 in the library but is still link 2 here.
  VeskMaterialTreatmentClass* link = m->GetTreatment(1);
  EXPECT_EQ(link->treatment(), nullptr);
  EXPECT_EQ(link->treatmentName(), QString());
  EXPECT_EQ(link->storedTreatmentName(), QStringLiteral("Paint 2"));
  // The search by name goes by linked treatments, so a link with only a stored name is not found.
  EXPECT_EQ(m->FindTreatmentByName(QStringLiteral("Paint 2")), nullptr);
  VeskTreatmentClass* again = library.AddTreatment(QStringLiteral("PAINT 2"));
  // Relinking ignores case too: the stored name "Paint 2" finds the new treatment "PAINT 2".
  m->FixUpTreatmentData();
  EXPECT_EQ(link->treatment(), again);

  // In step again: the galvanising link keeps its flag, the others follow.
  library.treatments.Delete(2);
  library.AddTreatment(QStringLiteral("Prime"));
  // The library now holds Galvanise and Prime, while the links are still Paint 2 and Galvanise.
  // The update drops the first link, keeps Galvanise with its flag and adds Prime with the flag
  // off.
  m->UpdateTreatmentList();
  ASSERT_EQ(m->numberOfTreatments(), 2);
  EXPECT_EQ(m->GetTreatment(1)->treatmentName(), QStringLiteral("Galvanise"));
  EXPECT_TRUE(m->GetTreatment(1)->toApply());
  EXPECT_EQ(m->GetTreatment(2)->treatmentName(), QStringLiteral("Prime"));
  EXPECT_FALSE(m->GetTreatment(2)->toApply());
}

TEST_F(MaterialBase, TreatmentLinkLooksInTheLibraryOfItsType) {
  TestLibraryClass library;
  VeskTreatmentClass* paint = library.AddTreatment(QStringLiteral("Paint"));
  TestMaterialClass* m = library.AddMaterial();
  VeskMaterialTreatmentClass* link = m->CreateAndAddTreatment();
  link->linkData.TreatmentName.Assign(QStringLiteral("paint"));
  link->FixUp();  // timber: the library has no timber treatments
  EXPECT_EQ(link->treatment(), nullptr);
  // Changing the family does not resolve the link by itself in this test; FixUp is called again to
  // search the steel library.
  link->setMaterialType(smt_Steel);
  link->FixUp();
  EXPECT_EQ(link->treatment(), paint);

  // The link goes first: the treatment forgets it.
  m->RemoveMaterialTreatment(link);
  EXPECT_EQ(m->numberOfTreatments(), 0);
  // Emptying the library last shows that no treatment still tries to reach the link removed above.
  library.treatments.Clear();
}

// An element's material choice: it reaches the libraries through itself.
class TestChoiceClass : public VeskObjectClass, public IVeskMaterialChoice {
 public:
  TestChoiceClass() : VeskObjectClass(nullptr) {}
  IVeskMaterialLibraries* GetmaterialCollection() const override { return libraries; }
  // Not owned, and null until the test sets it, which gives the state in which a link cannot be
  // resolved.
  IVeskMaterialLibraries* libraries = nullptr;
};

TEST_F(MaterialBase, ChoiceTreatmentLinksFindTheLibrariesThroughTheChoice) {
  TestLibraryClass library;
  VeskTreatmentClass* paint = library.AddTreatment(QStringLiteral("Paint"));
  TestChoiceClass choice;
  // Declared after the library and the choice, so it is destroyed before both of them.
  VeskMaterialDataTreatmentClass link(&choice);
  link.linkData.TreatmentName.Assign(QStringLiteral("PAINT"));
  link.setMaterialType(smt_Steel);
  link.FixUp();
  EXPECT_EQ(link.treatment(), nullptr);  // the choice knows no libraries yet
  choice.libraries = &library;
  // The failed attempt above kept the name, so a second fix-up is enough once the libraries can be
  // reached.
  link.FixUp();
  EXPECT_EQ(link.treatment(), paint);
  EXPECT_EQ(Attributes(link).value(QStringLiteral("MaterialType")), QStringLiteral("smt_Steel"));
  // Saving stores the linked treatment's own name.
  EXPECT_EQ(Attributes(link).value(QStringLiteral("TreatmentName")), QStringLiteral("Paint"));
  EXPECT_FALSE(Attributes(link).contains(QStringLiteral("ToApply")));
  link.setTreatment(nullptr);
  // Setting the treatment to null also clears the stored name. Deleting a treatment from the
  // library, as in the test further up, leaves the name in place.
  EXPECT_EQ(link.storedTreatmentName(), QString());
}

TEST_F(MaterialBase, TreatmentUndoSnapshot) {
  TestLibraryClass library;
  library.AddTreatment(QStringLiteral("Paint"));
  TestMaterialClass* m = library.AddMaterial();
  m->UpdateTreatmentList();
  m->GetTreatment(1)->setToApply(true);
  VeskMemoryStream stream;
  m->SaveItUndoRedoTreatments(stream);
  m->RemoveMaterialTreatment(m->GetTreatment(1));
  // The link was removed after the save, so the flag and the pointer can only come from the
  // stream. The treatment itself stayed in the library, and the restored link must point to that
  // same object.
  m->RestoreItUndoRedoTreatments(stream);
  ASSERT_EQ(m->numberOfTreatments(), 1);
  EXPECT_TRUE(m->GetTreatment(1)->toApply());
  EXPECT_EQ(m->GetTreatment(1)->treatment(), library.GetTreatment(1));
}

// Descriptions mark line ends as #13#10 in the text, and decoding turns the marks into real line
// breaks.
TEST(Treatment, DescriptionLinesAndFile) {
  struct Case {
    const char* stored;
    const char* decoded;
  };
  // In the first case the middle line holds only blanks and is dropped. In the fourth, an empty
  // line between real line breaks comes out as one blank, and the break at the end goes.
  const Case cases[] = {
      {"Zinc#13#10  #13#10Primer", "Zinc\r\nPrimer"},
      {"  #13#10 #13#10", ""},
      {"", ""},
      {"One\r\n\r\nTwo\r\n", "One\r\n \r\nTwo"},
      {" Hot dip #13#10coat ", "Hot dip\r\ncoat "},
  };
  for (const Case& c : cases) {
    VeskTreatmentClass t(nullptr);
    t.setDescription(QString::fromLatin1(c.stored));
    EXPECT_EQ(t.GetDecodedDescription(), QString::fromLatin1(c.decoded)) << c.stored;
  }

  RegisterMaterialsClasses();
  VeskSteelTreatmentClass t(nullptr);
  t.setName(QStringLiteral("Paint"));
  t.setDescription(QStringLiteral("Two coats#13#10\"epoxy\""));
  t.setCostPerMeter2(12.5);
  const auto a = Attributes(t);
  // In the file the line mark becomes @& and each quote becomes ^2^. Reading has to undo both, as
  // the comparison after the round trip checks.
  EXPECT_EQ(a.value(QStringLiteral("Description")), QStringLiteral("Two coats@&^2^epoxy^2^"));
  EXPECT_FALSE(a.contains(QStringLiteral("CostPerMeter")));
  auto back = XMLRoundTrip<VeskSteelTreatmentClass>(t);
  EXPECT_EQ(back->description(), t.description());
  EXPECT_EQ(back->costPerMeter2(), 12.5);
}

}  // namespace
