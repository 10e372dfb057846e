/*
 * Checks how a SteelDataClass turns stored material, size and grade names into links to a
 * library's objects, and what it records when a name is not found. The fixture builds a small
 * library of beams and columns, and Loaded() gives a choice its names and resolves them with
 * FixUp(), which the later expectations rely on. From there the tests change the choice by link,
 * by text, by replacement or by mapping missing names, and compare links, names and missing data.
 * The last ones also cover validation messages, lookup through a parent collection, XML, copying
 * and removal of a linked size.
 */
#include "MaterialsTestSupport.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"

using namespace materials_test;

namespace {

// A steel library owning its materials; choices below it find it.
class SteelChoiceLibrary : public VeskObjectClass, public IVeskSteelMaterialLibrary {
 public:
  SteelChoiceLibrary() : VeskObjectClass(nullptr) {}
  int numberOfMaterials() const override { return materials.count(); }
  // Indices run from 1 to count() inclusive; 0 or a number past the end gives null instead of
  // reaching the list.
  SteelMaterialClass* GetMaterial(int i) const override {
    return i >= 1 && i <= materials.count() ? materials.GetItem(i) : nullptr;
  }
  // A material of sizes of the depths given, each with the grades named.
  SteelMaterialClass* Add(const QString& name, SteelType kind, std::initializer_list<double> depths,
                          std::initializer_list<const char*> grades) {
    // The list owns the new material, whose parent is this library, so the pointer returned is
    // borrowed and lasts no longer than the list entry.
    auto* m = materials.Add(std::make_unique<SteelMaterialClass>(this));
    m->setName(name);
    m->setTypeOfSteel(kind);
    for (double d : depths) {
      SteelMaterialSizeClass* size = m->CreateAndAddSize();
      // The suffix is UB whatever the kind, so depth 300 under Columns is named "300UB"; the tests
      // below expect that name for a column.
      size->setName(QString::number(d) + QStringLiteral("UB"));
      size->setDepth(d);
      for (const char* g : grades) {
        SteelMaterialGradeClass* grade = size->CreateAndAddGrade();
        grade->setName(QString::fromLatin1(g));
        // Each grade gets the value 300 whatever its name, so a grade named "400" differs from
        // "350" by name alone.
        grade->setGradeValues(300);
      }
    }
    return m;
  }
  VeskOwningList<SteelMaterialClass> materials;
};

class SteelChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    // GoogleTest makes a new fixture for each test, so materials added or sizes removed in one
    // test do not reach another. The two materials share no size, and of the grades only "350" is
    // in both.
    beams = library.Add(QStringLiteral("Beams"), UB, {200, 310, 410}, {"300", "350"});
    columns = library.Add(QStringLiteral("Columns"), UC, {300, 320}, {"350", "400"});
  }
  // The choice has the fixture's library as parent and must be destroyed before it; a local in a
  // test body is, because the fixture outlives the body.
  std::unique_ptr<SteelDataClass> Loaded(const QString& material, const QString& size, const QString& grade) {
    auto choice = std::make_unique<SteelDataClass>(&library);
    choice->steelData.MaterialName.Assign(material);
    choice->steelData.MaterialSizeName.Assign(size);
    choice->steelData.MaterialGradeName.Assign(grade);
    // Assigning names sets no links; FixUp() looks them up and records those it cannot find.
    choice->FixUp();
    return choice;
  }
  SteelChoiceLibrary library;
  SteelMaterialClass* beams = nullptr;
  SteelMaterialClass* columns = nullptr;
};

TEST_F(SteelChoice, MissingNamesOnLoad) {
  struct Case {
    // The last three columns are the names expected as missing. "310ub" is found because case is
    // ignored. With Girders unknown, the size and grade are recorded too, although Beams has both,
    // since there is no material to look them up in.
    const char *material, *size, *grade, *missingMaterial, *missingSize, *missingGrade;
  } cases[] = {
      // Nothing chosen, or no size chosen: nothing the libraries lack (the
      // grade of no size cannot be looked up).
      {"", "", "", "", "", ""},
      {"beams", "", "300", "", "", ""},
      {"Beams", "", "", "", "", ""},
      {"Beams", "310ub", "300", "", "", ""},
      {"Beams", "310UB", "250", "", "", "250"},
      {"Girders", "310UB", "300", "Girders", "310UB", "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + "/" + c.size + "/" + c.grade);
    auto choice = Loaded(QString::fromLatin1(c.material), QString::fromLatin1(c.size), QString::fromLatin1(c.grade));
    EXPECT_EQ(choice->missingData()->materialName(), QString::fromLatin1(c.missingMaterial));
    EXPECT_EQ(choice->missingData()->materialCodeName(), QString::fromLatin1(c.missingSize));
    EXPECT_EQ(choice->missingData()->gradeName(), QString::fromLatin1(c.missingGrade));
    // Dereferencing gives a string's first character, which is zero for an empty one, so a choice
    // counts as having missing data when at least one expected name is not blank.
    EXPECT_EQ(choice->hasMissingData(), *c.missingMaterial || *c.missingSize || *c.missingGrade);
  }
}

// A choice made in a dialog, never read from a file, has blank missing
// names; its snapshot read back keeps them blank, and a name the libraries
// lack is still recorded.
TEST_F(SteelChoice, ASnapshotReadBackRecordsNoBlankChoiceAsMissing) {
  struct Case {
    const char *material, *size, *grade, *missingMaterial, *missingSize, *missingGrade;
  } cases[] = {
      {"", "", "", "", "", ""},
      {"Beams", "", "", "", "", ""},
      {"Beams", "310UB", "250", "", "", "250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + "/" + c.size + "/" + c.grade);
    SteelDataClass choice(&library);
    choice.steelData.MaterialName.Assign(QString::fromLatin1(c.material));
    choice.steelData.MaterialSizeName.Assign(QString::fromLatin1(c.size));
    choice.steelData.MaterialGradeName.Assign(QString::fromLatin1(c.grade));
    VeskMemoryStream taken;
    choice.SaveIt(taken);
    // No FixUp() is called here, so the "250" expected in the last case has to be recorded by the
    // restore itself.
    choice.RestoreItUndoRedo(taken);
    EXPECT_EQ(choice.missingData()->materialName(), QString::fromLatin1(c.missingMaterial));
    EXPECT_EQ(choice.missingData()->materialCodeName(), QString::fromLatin1(c.missingSize));
    EXPECT_EQ(choice.missingData()->gradeName(), QString::fromLatin1(c.missingGrade));
    // Nothing recorded: the choice writes the bytes it was taken from.
    VeskMemoryStream again;
    choice.SaveIt(again);
    // The last case has recorded "250" as missing, so its bytes are not compared.
    if (!choice.hasMissingData()) EXPECT_TRUE(again.data() == taken.data());
  }
}

TEST_F(SteelChoice, ChangingTheMaterialKeepsTheNearestSizeAndTheGradeName) {
  auto choice = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB"), QStringLiteral("350"));
  choice->setMaterial(columns);
  ASSERT_NE(choice->materialSize(), nullptr);
  EXPECT_EQ(choice->materialSize()->depth(), 300);  // 300 and 320 equally near: the earlier
  EXPECT_EQ(choice->materialGradeName(), QStringLiteral("350"));
  EXPECT_EQ(choice->materialSizeName(), QStringLiteral("300UB"));
  choice->setMaterial(beams);
  // Nearness is measured from the current depth, now 300: 310 is 10 away, 200 is 100 and 410 is
  // 110.
  EXPECT_EQ(choice->materialSize()->depth(), 310);
  // A grade name the new size lacks gives its first set grade.
  choice->setMaterial(columns);
  // "400" exists under Columns but not under Beams, which forces the fallback on the next change
  // of material.
  choice->setMaterialGrade(choice->materialSize()->GetGradeByName(QStringLiteral("400")));
  choice->setMaterial(beams);
  EXPECT_EQ(choice->materialGradeName(), QStringLiteral("300"));
  EXPECT_EQ(choice->maxNumberOf(), 4);
  EXPECT_TRUE(choice->isIBeam());
}

TEST_F(SteelChoice, NamesWrittenAsOneText) {
  auto choice = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB"), QStringLiteral("350"));
  EXPECT_EQ(choice->materialMSGName(), QStringLiteral("Beams, 310UB, 350"));
  // Case and the blank before the comma are ignored, and the absent third part leaves the grade
  // null instead of keeping "350".
  choice->setMaterialMSGName(QStringLiteral("columns , 320UB"));
  EXPECT_EQ(choice->material(), columns);
  EXPECT_EQ(choice->materialSize()->name(), QStringLiteral("320UB"));
  EXPECT_EQ(choice->materialGrade(), nullptr);
  EXPECT_EQ(choice->materialName(), QStringLiteral("Beams"));  // stored names untouched
  // Without a material part the current one stays: "300UB" and "400" exist under Columns only.
  choice->setMaterialSGName(QStringLiteral("300UB, 400"));
  EXPECT_EQ(choice->materialSGName(), QStringLiteral("300UB, 400"));
}

TEST_F(SteelChoice, ReplacementComparesMaterialsExactlyAndSizesIgnoringCase) {
  auto choice = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB"), QStringLiteral("350"));
  MaterialDataSetClass set(nullptr);
  ReplaceMaterialDataRecord replace;
  replace.ReplaceMaterial = true;
  set.setMaterialName(QStringLiteral("BEAMS"));
  EXPECT_FALSE(choice->HasSameDataForReplacement(set, replace));
  set.setMaterialName(QStringLiteral("Beams"));
  EXPECT_TRUE(choice->HasSameDataForReplacement(set, replace));
  replace.ReplaceMaterial = false;
  replace.ReplaceCode = true;
  set.setMaterialCodeName(QStringLiteral("310ub"));
  EXPECT_TRUE(choice->HasSameDataForReplacement(set, replace));
  // Every flagged field has to match: the size still does, but grade "300" against "350" makes the
  // whole comparison fail.
  replace.ReplaceGrade = true;
  set.setGradeName(QStringLiteral("300"));
  EXPECT_FALSE(choice->HasSameDataForReplacement(set, replace));

  // A new material the library lacks clears the material link only.
  MaterialDataSetClass newSet(nullptr);
  newSet.setMaterialName(QStringLiteral("Girders"));
  ReplaceMaterialDataRecord all;
  all.ReplaceMaterial = all.ReplaceCode = all.ReplaceGrade = true;
  SteelMaterialSizeClass* size = choice->materialSize();
  choice->ReplaceMaterialData(newSet, all);
  EXPECT_EQ(choice->material(), nullptr);
  EXPECT_EQ(choice->materialSize(), size);
  EXPECT_NE(choice->materialGrade(), nullptr);
}

TEST_F(SteelChoice, MissingDataIsMappedAndFixedUp) {
  auto a = Loaded(QStringLiteral("Girders"), QStringLiteral("310UB"), QStringLiteral("300"));
  auto b = Loaded(QStringLiteral("Girders"), QStringLiteral("310UB"), QStringLiteral("300"));
  auto c = Loaded(QStringLiteral("Girders"), QStringLiteral("200UB"), QStringLiteral("300"));
  EXPECT_TRUE(a->HasSameMissingData(*b));
  EXPECT_FALSE(a->HasSameMissingData(*c));
  MaterialDataSetClass answer(nullptr);
  answer.setMaterialName(QStringLiteral("beams"));
  answer.setMaterialCodeName(QStringLiteral("410UB"));
  answer.setGradeName(QStringLiteral("350"));
  // The answer's names are looked up ignoring case, the links are set and the missing record is
  // emptied.
  a->UpdateMissingData(answer);
  EXPECT_EQ(a->material(), beams);
  EXPECT_EQ(a->materialSize()->name(), QStringLiteral("410UB"));
  EXPECT_EQ(a->materialGradeName(), QStringLiteral("350"));
  EXPECT_FALSE(a->hasMissingData());
  // materialName() gives the stored name; storing replaces "Girders" with the library's spelling
  // "Beams", not the answer's "beams".
  a->StoreSaveData();
  EXPECT_EQ(a->materialName(), QStringLiteral("Beams"));

  SteelMaterialClass* girders = library.Add(QStringLiteral("GIRDERS"), UB, {310}, {"300"});
  // The names recorded as missing are tried again, and now match the material just added, its
  // 310UB and its grade "300".
  b->FixUpMissingData();
  EXPECT_EQ(b->material(), girders);
  ASSERT_NE(b->materialSize(), nullptr);
  EXPECT_EQ(b->materialGradeName(), QStringLiteral("300"));
  EXPECT_FALSE(b->hasMissingData());
}

TEST_F(SteelChoice, ValidationShowsTheFirstProblemOnly) {
  auto none = Loaded(QString(), QString(), QString());
  EXPECT_FALSE(none->Validate(nullptr, nullptr, QStringLiteral("Beam B1 - "), true));
  EXPECT_EQ(LastMessage(), QStringLiteral("Beam B1 - No Steel Section has been selected."));
  auto noSize = Loaded(QStringLiteral("Beams"), QStringLiteral("999UB"), QString());
  // Drops the message of the first validation, so that the count of one below covers the second
  // alone, where both size and grade are unchosen.
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(noSize->Validate(nullptr, nullptr, QString(), true));
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 1);
  EXPECT_EQ(LastMessage(), QStringLiteral("No size for Beams has been selected."));
  EXPECT_TRUE(noSize->ValidateMaterial(false));  // the material itself is chosen
}

TEST_F(SteelChoice, TheJobsLibrariesAnswerAChoiceBelowThem) {
  VeskMaterialCollectionClass holder(nullptr);
  SteelMaterialClass* m = holder.steelCollection()->CreateAndAddMaterial();
  m->setName(QStringLiteral("Beams"));
  // The choice's parent is the holder, not the steel collection, so the lookup has to go through
  // the holder to its steel materials.
  SteelDataClass choice(&holder);
  choice.steelData.MaterialName.Assign(QStringLiteral("BEAMS"));
  choice.FixUp();
  EXPECT_EQ(choice.material(), m);
  EXPECT_EQ(choice.GetDefaultMaterial(), m);
}

TEST_F(SteelChoice, RemovedSizeLeavesNoLinkAndNamesRoundTrip) {
  auto choice = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB"), QStringLiteral("350"));
  choice->setNumberOf(2);
  EXPECT_EQ(AttributeValue(*choice, QStringLiteral("MaterialSizeName")), QStringLiteral("310UB"));
  auto read = XMLRoundTrip<SteelDataClass>(*choice, &library);
  ASSERT_TRUE(read);
  // The choice read back gets its links from its names, so it must be fixed up before materials
  // are compared.
  read->FixUp();
  EXPECT_TRUE(read->HasSameMaterial(*choice));
  EXPECT_EQ(read->numberOf(), 2);

  // Removing the size clears the choice's links to it and to its grade, so neither is left
  // dangling; the stored names stay.
  beams->RemoveSize(choice->materialSize());
  EXPECT_EQ(choice->materialSize(), nullptr);
  EXPECT_EQ(choice->materialGrade(), nullptr);
  EXPECT_EQ(choice->actualDepth(), 0);
  // The stored "310UB" is looked up again, and Beams now has 200UB and 410UB only, so it becomes a
  // missing name.
  choice->FixUp();
  EXPECT_EQ(choice->missingData()->materialCodeName(), QStringLiteral("310UB"));
  auto copy = Copy<SteelDataClass>(*choice, &library);
  EXPECT_EQ(copy->missingData()->materialCodeName(), QStringLiteral("310UB"));
  // The copy has a missing-data object of its own, with the copy as parent, instead of sharing the
  // source's.
  EXPECT_EQ(copy->missingData()->parent(), copy.get());
}

}  // namespace
