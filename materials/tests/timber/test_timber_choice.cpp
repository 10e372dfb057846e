/*
 * Checks how a timber choice held as plain names is tied to the objects of a timber library. Each
 * test gets its own small library, builds choices from name strings and lets FixUp turn the names
 * into links, with names it cannot find going into a separate missing-data set. The tests then
 * change the choice or the library and compare three things that can differ: the links, the stored
 * names and the missing names. Assigned names need a FixUp before their links can be relied on,
 * while the setters work on the links directly.
 */
#include "Dimension.h"
#include "MaterialsTestSupport.h"
#include "TimberGrade.h"
#include "VeskCommonTimberData.h"
#include "VeskMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskSystemData.h"

using namespace materials_test;

namespace {

class TimberChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // The validation test expects an empty last message when a choice passes, so messages from
    // earlier tests must not remain.
    VeskHeadlessMessages().clear();
    // 89.9 and 90 lie close together so that an exact match can be told from a near one, and 89.9
    // and 35 stand first because the defaults test expects them. The grades F17 and F8 used below
    // are not passed here; they come with AddMaterial.
    sawn = library.AddMaterial(QStringLiteral("Pine"), SST, {89.9, 90, 140}, {35, 45});
    other = library.AddMaterial(QStringLiteral("Oak"), SST, {85, 92}, {45});
    // No sizes are given: this kind is chosen by its code.
    ibeam = library.AddMaterial(QStringLiteral("Joist"), MIB);
    ibeam->CreateAndAddIBeamCode()->setName(QStringLiteral("J200"));
    ibeam->CreateAndAddIBeamCode()->setName(QStringLiteral("J300"));
  }
  // A choice below the library, read from its names as a file would give it.
  std::unique_ptr<VeskCommonTimberDataClass> Loaded(const QString& material, const QString& grade,
                                                    const QString& depth, const QString& width,
                                                    const QString& code = QString()) {
    // The library is passed as the parent, which is where the choice looks for its materials.
    auto choice = std::make_unique<VeskCommonTimberDataClass>(&library);
    choice->timberData.MaterialName.Assign(material);
    choice->timberData.GradeName.Assign(grade);
    choice->timberData.DepthName.Assign(depth);
    choice->timberData.WidthName.Assign(width);
    choice->timberData.CodeName.Assign(code);
    // Until this call the choice holds only text. Names that are found become links and the others
    // may be recorded as missing, so every test starts from the state after loading.
    choice->FixUp();
    return choice;
  }
  TestTimberLibrary library;
  // These point at entries held by the library; a test that removes an entry must not use its
  // pointer afterwards.
  TimberMaterialClass* sawn = nullptr;
  TimberMaterialClass* other = nullptr;
  TimberMaterialClass* ibeam = nullptr;
};

TEST_F(TimberChoice, LinksByNameIgnoringCaseButReplacesOnlyTheExactName) {
  auto choice = Loaded(QStringLiteral("PINE"), QStringLiteral("f17"), QStringLiteral("90"), QStringLiteral("45"));
  EXPECT_EQ(choice->material(), sawn);
  ASSERT_NE(choice->materialGrade(), nullptr);
  EXPECT_EQ(choice->materialGrade()->name(), QStringLiteral("F17"));
  EXPECT_FALSE(choice->hasMissingData());

  MaterialDataSetClass set(nullptr);
  set.setMaterialName(QStringLiteral("pine"));
  ReplaceMaterialDataRecord replace;
  replace.ReplaceMaterial = true;
  // The choice was loaded as "PINE", yet "pine" fails and "Pine" passes. The comparison is
  // case-sensitive and goes by the spelling in the library, not by the text that was loaded.
  EXPECT_FALSE(choice->HasSameDataForReplacement(set, replace));
  set.setMaterialName(QStringLiteral("Pine"));
  EXPECT_TRUE(choice->HasSameDataForReplacement(set, replace));
  // Depth compared as the stored size text.
  replace.ReplaceMaterial = false;
  replace.ReplaceDepth = true;
  set.setDepthDimensionName(QStringLiteral("90"));
  EXPECT_TRUE(choice->HasSameDataForReplacement(set, replace));
  // 140 is a valid depth of Pine but not the chosen one, so belonging to the same material is not
  // enough.
  set.setDepthDimensionName(QStringLiteral("140"));
  EXPECT_FALSE(choice->HasSameDataForReplacement(set, replace));
}

// A name the libraries lack is recorded; a blank one only beside a material
// they lack (the set the repair maps): nothing chosen is nothing missing.
TEST_F(TimberChoice, MissingNamesAreRecordedWithNotDefinedForEmptyOnesOfAMissingMaterial) {
  struct Case {
    const char* material;
    const char* grade;
    const char* depth;
    // Expected content of the missing-data set. With "Ash" unknown, its grade cannot be looked up
    // either, so F17 is recorded although other materials have it, and the blank depth becomes
    // "not defined". With a blank material, F17 and 90 are not recorded at all.
    const char* missingMaterial;
    const char* missingGrade;
    const char* missingDepth;
    bool missing;
  } cases[] = {
      {"Pine", "F99", "90", "", "F99", "", true},
      {"Pine", "", "90", "", "", "", false},
      {"Pine", "F17", "91", "", "", "91", true},
      {"Ash", "F17", "", "Ash", "F17", "not defined", true},
      {"", "", "", "", "", "", false},
      {"", "F17", "90", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + "/" + c.grade + "/" + c.depth);
    auto choice = Loaded(QString::fromLatin1(c.material), QString::fromLatin1(c.grade),
                         QString::fromLatin1(c.depth), QStringLiteral("45"));
    EXPECT_EQ(choice->missingData()->materialName(), QString::fromLatin1(c.missingMaterial));
    EXPECT_EQ(choice->missingData()->gradeName(), QString::fromLatin1(c.missingGrade));
    EXPECT_EQ(choice->missingData()->depthDimensionName(), QString::fromLatin1(c.missingDepth));
    EXPECT_EQ(choice->hasMissingData(), c.missing);
  }
  // A recorded name is never overwritten by a later FixUp.
  auto choice = Loaded(QStringLiteral("Pine"), QStringLiteral("F99"), QStringLiteral("90"), QStringLiteral("45"));
  // F98 is not in the library either, so it would be recorded if the F99 entry did not already
  // hold the place.
  choice->timberData.GradeName.Assign(QStringLiteral("F98"));
  choice->FixUp();
  EXPECT_EQ(choice->missingData()->gradeName(), QStringLiteral("F99"));
}

TEST_F(TimberChoice, DepthLinksExactlyOnLoadAndNearestOnAChangeOfMaterial) {
  auto choice = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  ASSERT_NE(choice->materialDepth(), nullptr);
  EXPECT_EQ(choice->materialDepth()->size(), 90);  // not 89.9
  EXPECT_EQ(choice->actualDepth(), 90);

  choice->setMaterial(other);
  // Oak offers 85 and 92, which are 5 and 2 away from 90. The stored name follows the new link at
  // once, without a FixUp.
  EXPECT_EQ(choice->materialDepth()->size(), 92);  // nearest to 90
  EXPECT_EQ(choice->depthName(), QStringLiteral("92"));
  EXPECT_EQ(choice->materialGrade()->name(), QStringLiteral("F17"));  // same grade name kept
  EXPECT_TRUE(choice->modified());
  // Back again: the nearest to the stored 92.
  choice->setMaterial(sawn);
  // From 92 the distances are 2.1 to 89.9, 2 to 90 and 48 to 140. The way back starts from the
  // current depth, not the first one: a choice starting at 140 would go to 92 and return as 90.
  EXPECT_EQ(choice->materialDepth()->size(), 90);
}

// FixUp blanks the grade, depth and width names when the material is of a manufactured kind, even
// though the input supplied them.
TEST_F(TimberChoice, ManufacturedChoiceKeepsOnlyItsCode) {
  auto choice = Loaded(QStringLiteral("Joist"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"),
                       QStringLiteral("j300"));
  EXPECT_EQ(choice->gradeName(), QString());
  EXPECT_EQ(choice->depthName(), QString());
  EXPECT_EQ(choice->widthName(), QString());
  ASSERT_NE(choice->materialCode(), nullptr);
  // The link leads to "J300" while the stored name keeps the loaded spelling "j300"; linking does
  // not rewrite it.
  EXPECT_EQ(choice->materialCode()->name(), QStringLiteral("J300"));
  EXPECT_EQ(choice->materialGrade(), nullptr);

  // Clearing the code keeps its stored name and the missing one.
  choice->missingData()->setMaterialCodeName(QStringLiteral("J999"));
  choice->setMaterialCode(nullptr);
  EXPECT_EQ(choice->codeName(), QStringLiteral("j300"));  // as stored; StoreSaveData would follow the link
  EXPECT_EQ(choice->missingData()->materialCodeName(), QStringLiteral("J999"));
}

TEST_F(TimberChoice, ActualSizesOfAPartialChoice) {
  auto choice = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QString(), QStringLiteral("35"));
  // A size without a link counts as 0; no default is put in its place.
  EXPECT_EQ(choice->actualDepth(), 0);
  EXPECT_EQ(choice->actualWidth(), 35);
  choice->setMaterialWidth(nullptr);
  EXPECT_EQ(choice->actualWidth(), 0);
}

TEST_F(TimberChoice, SameMaterialDependsOnTheKind) {
  TimberMaterialClass* webbed = library.AddMaterial(QStringLiteral("Webbed"), PWB);
  webbed->CreateAndAddIBeamCode()->setName(QStringLiteral("W1"));
  webbed->CreateAndAddIBeamCode()->setName(QStringLiteral("W2"));
  // For the PWB material the code plays no part, so W1 and W2 count as the same. For the MIB
  // material the code decides, so J200 and J300 differ.
  struct Case {
    const char* material;
    const char* code1;
    const char* code2;
    bool same;
  } cases[] = {{"Webbed", "W1", "W2", true}, {"Joist", "J200", "J300", false}, {"Joist", "J200", "J200", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    auto a = Loaded(QString::fromLatin1(c.material), {}, {}, {}, QString::fromLatin1(c.code1));
    auto b = Loaded(QString::fromLatin1(c.material), {}, {}, {}, QString::fromLatin1(c.code2));
    EXPECT_EQ(a->HasSameMaterial(*b), c.same);
  }
  auto a = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  auto b = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("140"), QStringLiteral("45"));
  // For sawn timber the size counts as well: only the depths, 90 and 140, differ here.
  EXPECT_FALSE(a->HasSameMaterial(*b));
}

TEST_F(TimberChoice, RemovedLibraryEntriesLeaveNoLinkAndDefaultsFillTheNames) {
  auto choice = Loaded(QStringLiteral("Oak"), QStringLiteral("F17"), QStringLiteral("92"), QStringLiteral("45"));
  VeskSystemDataClass settings(nullptr);
  choice->UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(choice->materialName(), QStringLiteral("Oak"));  // still in the library: left alone

  // A removed grade and a removed material leave no dangling link.
  other->RemoveGrade(choice->materialGrade());
  EXPECT_EQ(choice->materialGrade(), nullptr);
  library.RemoveMaterial(other);
  EXPECT_EQ(choice->material(), nullptr);
  EXPECT_EQ(choice->materialDepth(), nullptr);
  EXPECT_EQ(choice->actualDepth(), 0);
  EXPECT_EQ(choice->GetValidationText(), QStringLiteral("No material has been selected."));

  // The same call that left Oak alone now fills in names, because the choice no longer has a
  // material in the library. The values match the first material and the first sizes added in
  // SetUp.
  choice->UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(choice->materialName(), QStringLiteral("Pine"));
  EXPECT_EQ(choice->depthName(), QStringLiteral("89.9"));
  EXPECT_EQ(choice->widthName(), QStringLiteral("35"));
  choice->FixUp();
  EXPECT_EQ(choice->material(), sawn);
  // Only the presence of a grade is checked, so this test does not fix which grade is the default.
  EXPECT_NE(choice->materialGrade(), nullptr);
}

TEST_F(TimberChoice, MissingDataUpdateAndLibraryFixUp) {
  auto a = Loaded(QStringLiteral("Ash"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  auto b = Loaded(QStringLiteral("Ash"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  auto c = Loaded(QStringLiteral("Elm"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  EXPECT_TRUE(a->HasSameMissingData(*b));
  EXPECT_FALSE(a->HasSameMissingData(*c));

  MaterialDataSetClass answer(nullptr);
  answer.setMaterialName(QStringLiteral("pine"));
  answer.setGradeName(QStringLiteral("F8"));
  // Pine has no 139. An answer takes the nearest depth, 140, whereas on loading a depth of 91 is
  // reported as missing.
  answer.setDepthDimensionName(QStringLiteral("139"));
  answer.setWidthDimensionName(QStringLiteral("45"));
  a->UpdateMissingData(answer);
  EXPECT_EQ(a->material(), sawn);
  EXPECT_EQ(a->materialGrade()->name(), QStringLiteral("F8"));
  EXPECT_EQ(a->materialDepth()->size(), 140);
  EXPECT_FALSE(a->hasMissingData());
  // Copies the names of the linked objects into the stored names, so "pine" and "139" from the
  // answer end up as "Pine" and "140".
  a->StoreSaveData();
  EXPECT_EQ(a->materialName(), QStringLiteral("Pine"));
  EXPECT_EQ(a->depthName(), QStringLiteral("140"));

  // The library gains the missing material: FixUpMissingData links it.
  TimberMaterialClass* ash = library.AddMaterial(QStringLiteral("ASH"), SST, {90}, {45});
  // Looks up the recorded missing names again, ignoring case, so "Ash" finds "ASH". Entries that
  // are now found are blanked in the missing-data set.
  b->FixUpMissingData();
  EXPECT_EQ(b->material(), ash);
  EXPECT_EQ(b->materialGrade()->name(), QStringLiteral("F17"));
  EXPECT_EQ(b->missingData()->materialName(), QString());
  EXPECT_EQ(b->missingData()->gradeName(), QString());
}

TEST_F(TimberChoice, ValidationNamesTheFirstProblem) {
  library.AddMaterial(QStringLiteral("Pole"), RT, {200}, {150});
  // A material without widths is itself invalid, and that is reported ahead of the width missing
  // from the choice.
  library.AddMaterial(QStringLiteral("Bare"), SST, {90}, {});
  struct Case {
    const char* material;
    const char* grade;
    const char* depth;
    const char* width;
    const char* code;
    const char* text;
  } cases[] = {
      {"", "", "", "", "", "No material has been selected."},
      {"Bare", "F17", "90", "", "", "Data entries for timber material 'Bare' are not valid."},
      {"Joist", "", "", "", "", "No manufactured code has been selected."},
      {"Pine", "F99", "90", "45", "", "No timber grade has been selected."},
      {"Pine", "F17", "", "45", "", "No depth for 'Pine' has been selected."},
      {"Pine", "F17", "90", "", "", "No width for 'Pine' has been selected."},
      {"Pole", "F17", "200", "", "", "No right end diameter for 'Pole' has been selected."},
      {"Pine", "F17", "90", "45", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto choice = Loaded(QString::fromLatin1(c.material), QString::fromLatin1(c.grade), QString::fromLatin1(c.depth),
                         QString::fromLatin1(c.width), QString::fromLatin1(c.code));
    EXPECT_EQ(choice->GetValidationText(), QString::fromLatin1(c.text));
    // Without this the last row, which passes and posts nothing, would still see the message of
    // the row before it.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(choice->Validate(nullptr, nullptr, QStringLiteral("Top flange - "), true), *c.text == 0);
    EXPECT_EQ(LastMessage(), *c.text ? QStringLiteral("Top flange - ") + QString::fromLatin1(c.text) : QString());
  }
  // A dimension whose size is 0 fails its own check.
  auto choice = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  // The link leads to the library's own depth object, so this changes Pine for the rest of the
  // test.
  choice->materialDepth()->setSize(0);
  EXPECT_EQ(choice->GetValidationText(), QStringLiteral("Data entries for depth are not valid."));
}

TEST_F(TimberChoice, NamesRoundTripThroughXMLAndSnapshots) {
  auto choice = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  // CodeName is blank for sawn timber and is not written. The order of the attributes is checked
  // too.
  EXPECT_EQ(AttributeNames(*choice).filter(QStringLiteral("Name")),
            QStringList({QStringLiteral("MaterialName"), QStringLiteral("GradeName"), QStringLiteral("DepthName"),
                         QStringLiteral("WidthName")}));
  auto read = XMLRoundTrip<VeskCommonTimberDataClass>(*choice, &library);
  ASSERT_TRUE(read);
  // The XML carries names only, so the links must be made before the two choices can be compared.
  read->FixUp();
  EXPECT_TRUE(read->HasSameMaterial(*choice));

  // Without a material name nothing else is written.
  auto empty = Loaded(QString(), QStringLiteral("F17"), QString(), QString());
  EXPECT_TRUE(AttributeNames(*empty).filter(QStringLiteral("Name")).isEmpty());

  // The missing-data set travels in snapshots.
  auto missing = Loaded(QStringLiteral("Ash"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  auto copy = Copy<VeskCommonTimberDataClass>(*missing, &library);
  EXPECT_EQ(copy->missingData()->materialName(), QStringLiteral("Ash"));
  // The copy must own its set: a parent still pointing at the source would tie the two together.
  EXPECT_EQ(copy->missingData()->parent(), copy.get());
}

TEST_F(TimberChoice, TheJobsLibrariesAnswerAChoiceBelowThem) {
  VeskMaterialCollectionClass holder(nullptr);
  TimberMaterialClass* m = holder.timberCollection()->CreateAndAddMaterial();
  m->setName(QStringLiteral("Pine"));
  // The parent here is the object holding the libraries, not a library, so the choice has to reach
  // the timber library through it. The holder is declared first and so outlives the choice.
  VeskCommonTimberDataClass choice(&holder);
  choice.timberData.MaterialName.Assign(QStringLiteral("pine"));
  choice.FixUp();
  EXPECT_EQ(choice.material(), m);
  EXPECT_EQ(choice.GetTimberLibrary(), holder.GetTimberMaterialLibrary());
}

TEST_F(TimberChoice, PasteGivesTheTargetNamesOnly) {
  auto source = Loaded(QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90"), QStringLiteral("45"));
  // The grade is changed after loading, so the paste must hand over F8, the current choice, and
  // not the F17 that was read.
  source->setMaterialGrade(sawn->GetGradeByName(QStringLiteral("F8")));
  auto target = std::make_unique<VeskCommonTimberDataClass>(&library);
  source->PastePropertiesTo(target.get(), true);
  EXPECT_EQ(target->material(), nullptr);
  EXPECT_EQ(target->gradeName(), QStringLiteral("F8"));
  // The target gets its links only here, from its own parent library, and then matches the source.
  target->FixUp();
  EXPECT_TRUE(target->HasSameMaterial(*source));
}

}  // namespace
