// The light steel choice and the base plate of a column that uses it and a
// timber choice: what only these classes do beyond the holder protocol.
#include "BeamColumnTestSupport.h"
#include "TimberGrade.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCommonSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskMaterialSystemData.h"
#include "VeskMember.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

using namespace beamcolumn_test;

namespace {

// Checks how a steel choice turns stored names into linked library objects, how changes and
// replacements move those links, and how a base plate wraps one steel and one timber choice. Tests
// store names, call FixUp to link them, then edit and compare links with names, which can differ
// for a while. The depths and grades of the two library steels are picked so that a wrong size or
// grade rule gives a different name. Messages go to a list shared between tests, so it is cleared
// before anything is counted.
class CommonSteelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    // Universal beams of three depths; the 310 has grades "300" and "350".
    beams = job.AddSteel(QStringLiteral("Beams"), UB, QStringLiteral("200UB25"), QStringLiteral("300"));
    beams->GetSize(1)->setDepth(203);
    AddSize(beams, QStringLiteral("310UB40"), 304, {QStringLiteral("300"), QStringLiteral("350")});
    AddSize(beams, QStringLiteral("410UB54"), 403, {QStringLiteral("300")});
    // Columns of two depths; only the deeper one has a grade "350".
    columns = job.AddSteel(QStringLiteral("Columns"), UC, QStringLiteral("150UC30"), QStringLiteral("300"));
    columns->GetSize(1)->setDepth(158);
    AddSize(columns, QStringLiteral("310UC97"), 308, {QStringLiteral("280"), QStringLiteral("350")});
  }
  // GetGrade counts from 1, and no grade is added here, so it has to yield an object for each name
  // passed. The order of the names matters, as the first grade is the fallback when a wanted one
  // is absent.
  static SteelMaterialSizeClass* AddSize(SteelMaterialClass* m, const QString& name, double depth,
                                         const QStringList& grades) {
    SteelMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(name);
    s->setDepth(depth);
    for (int i = 0; i < grades.size(); ++i) s->GetGrade(i + 1)->setName(grades[i]);
    return s;
  }
  // Imitates loading a job: the names are stored first and FixUp then links what the library has.
  // A name it lacks leaves that link null and the stored text in place, which the validation and
  // missing data tests rely on.
  std::unique_ptr<VeskCommonSteelDataClass> Loaded(const QString& material, const QString& size,
                                                   const QString& grade) {
    auto c = std::make_unique<VeskCommonSteelDataClass>(&job);
    c->steelData.MaterialName.Assign(material);
    c->steelData.MaterialSizeName.Assign(size);
    c->steelData.MaterialGradeName.Assign(grade);
    c->FixUp();
    return c;
  }
  TestCompJobClass job;
  SteelMaterialClass* beams = nullptr;
  SteelMaterialClass* columns = nullptr;
};

TEST_F(CommonSteelDataTest, AnotherMaterialKeepsTheNearestDepthAndTheGradeWhereTheSizeHasIt) {
  auto c = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB40"), QStringLiteral("350"));
  ASSERT_TRUE(c->materialGrade());
  c->setMaterial(columns);
  // 304 deep before: 310UC97 (308) is nearer than 150UC30 (158); it has a 350.
  ASSERT_TRUE(c->materialSize());
  EXPECT_EQ(c->materialSize()->name(), QStringLiteral("310UC97"));
  ASSERT_TRUE(c->materialGrade());
  // 350 is the second grade of 310UC97, so this tells keeping the grade by name from falling back
  // to the first, which would give 280.
  EXPECT_EQ(c->materialGrade()->name(), QStringLiteral("350"));
  EXPECT_EQ(c->materialSizeName(), QStringLiteral("310UC97"));

  // 150UC30 has no 350: its first set grade.
  c->setMaterialSize(columns->GetSize(1));
  ASSERT_TRUE(c->materialGrade());
  EXPECT_EQ(c->materialGrade()->name(), QStringLiteral("300"));
  EXPECT_EQ(c->materialGradeName(), QStringLiteral("300"));

  // A null material drops the links to size and grade too, so no size can remain without its
  // material.
  c->setMaterial(nullptr);
  EXPECT_FALSE(c->materialSize());
  EXPECT_FALSE(c->materialGrade());
  EXPECT_EQ(c->materialName(), QStringLiteral("Columns")) << "names stay until another is chosen";
}

TEST_F(CommonSteelDataTest, ValidationReportsTheFirstMissingPart) {
  struct Case {
    const char* material;
    const char* size;
    const char* grade;
    const char* text;
  };
  // The cases follow the order of the checks: material, then size, then the size's own data. Each
  // one passes the checks before it, so the text shows where validation stopped.
  const Case cases[] = {
      {"Gone", "", "", "No steel material has been selected."},
      {"Beams", "999UB1", "300", "No steel material size for Beams has been selected."},
      // The size has a depth and nothing else.
      {"Beams", "310UB40", "350", "Data entries for steel material size '310UB40' are not valid."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto choice = Loaded(QString::fromLatin1(c.material), QString::fromLatin1(c.size), QString::fromLatin1(c.grade));
    EXPECT_EQ(choice->GetValidationText(), QString::fromLatin1(c.text));
    VeskHeadlessMessages().clear();
    // The prefix goes in front of the same text that GetValidationText returns, and the last
    // argument decides whether a message is shown at all.
    EXPECT_FALSE(choice->Validate(nullptr, nullptr, QStringLiteral("B1 - "), true));
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(VeskHeadlessMessages().records().first().Text, QStringLiteral("B1 - ") + QString::fromLatin1(c.text));
    // Without this the message of the first call would still be counted, and the silent call could
    // not be told from a reporting one.
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(choice->Validate(nullptr, nullptr, QString(), false));
    EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  }
  // A size the library lacks is recorded with the stored name.
  auto lacking = Loaded(QStringLiteral("Beams"), QStringLiteral("999UB1"), QStringLiteral("300"));
  EXPECT_TRUE(lacking->hasMissingData());
  EXPECT_EQ(lacking->missingData()->materialCodeName(), QStringLiteral("999UB1"));
  // Beams exists in the library, so its name is not recorded; just the part that failed to link
  // is.
  EXPECT_TRUE(lacking->missingData()->materialName().isEmpty());
}

TEST_F(CommonSteelDataTest, ReplacementComparesTheMaterialWithCaseAndTheSizeAndGradeWithout) {
  auto c = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB40"), QStringLiteral("350"));
  MaterialDataSetClass set(nullptr);
  c->UpdateCurrentDataSet(set);
  EXPECT_EQ(set.materialCodeName(), QStringLiteral("310UB40"));
  // The test asks for size and grade and not for the material, yet the comparison below still
  // fails on a material name in another case.
  ReplaceMaterialDataRecord sizeAndGrade;
  sizeAndGrade.SpanMaterialType = smt_Steel;
  sizeAndGrade.ReplaceCode = true;
  sizeAndGrade.ReplaceGrade = true;

  set.setMaterialCodeName(QStringLiteral("310ub40"));
  EXPECT_TRUE(c->HasSameDataForReplacement(set, sizeAndGrade));
  set.setMaterialName(QStringLiteral("BEAMS"));
  EXPECT_FALSE(c->HasSameDataForReplacement(set, sizeAndGrade));
  set.setMaterialName(QStringLiteral("Beams"));
  set.setGradeName(QStringLiteral("300"));
  EXPECT_FALSE(c->HasSameDataForReplacement(set, sizeAndGrade));

  // The new set names no material, so the replacement looks for 410UB54 and its grade within the
  // current Beams.
  MaterialDataSetClass newSet(nullptr);
  newSet.setMaterialType(smt_Steel);
  newSet.setMaterialCodeName(QStringLiteral("410UB54"));
  newSet.setGradeName(QStringLiteral("300"));
  // Unlike setMaterial, which updates the stored names at once, this moves just the links. Code
  // that reads the names before StoreSaveData still sees the old size.
  c->ReplaceMaterialData(newSet, sizeAndGrade);
  ASSERT_TRUE(c->materialSize() && c->materialGrade());
  EXPECT_EQ(c->materialSize()->name(), QStringLiteral("410UB54"));
  EXPECT_EQ(c->materialSizeName(), QStringLiteral("310UB40")) << "names follow at the next save";
  c->StoreSaveData();
  EXPECT_EQ(c->materialSizeName(), QStringLiteral("410UB54"));
}

TEST_F(CommonSteelDataTest, AReplacedMaterialKeepsNoSizeOfTheOldOne) {
  auto c = Loaded(QStringLiteral("Beams"), QStringLiteral("310UB40"), QStringLiteral("350"));
  MaterialDataSetClass newSet(nullptr);
  newSet.setMaterialType(smt_Steel);
  newSet.setMaterialName(QStringLiteral("Columns"));
  ReplaceMaterialDataRecord materialOnly;
  materialOnly.SpanMaterialType = smt_Steel;
  materialOnly.ReplaceMaterial = true;
  // The size is looked up again by its stored name in the new material, not by nearest depth as
  // setMaterial does. Columns has no 310UB40, so size and grade both become null although 310UC97
  // is only 4 deeper.
  c->ReplaceMaterialData(newSet, materialOnly);
  EXPECT_EQ(c->material(), columns);
  // The columns have no 310UB40: as after loading the job again, no size.
  EXPECT_FALSE(c->materialSize());
  EXPECT_FALSE(c->materialGrade());
  EXPECT_EQ(c->GetValidationText(), QStringLiteral("No steel material size for Columns has been selected."));

  // Back to the beams: the size of that name is the beams' own again.
  newSet.setMaterialName(QStringLiteral("Beams"));
  // This works because the failed lookup left the stored names alone: 310UB40 and 350 are still
  // there to be found in Beams. Clearing them on the first replacement would lose the user's
  // choice.
  c->ReplaceMaterialData(newSet, materialOnly);
  ASSERT_TRUE(c->materialSize() && c->materialGrade());
  EXPECT_EQ(c->materialSize(), beams->GetSizeByName(QStringLiteral("310UB40")));
  EXPECT_EQ(c->materialGrade()->name(), QStringLiteral("350"));
}

TEST_F(CommonSteelDataTest, DefaultsReplaceAllThreeNamesOfAMaterialTheLibraryLacks) {
  VeskSystemDataClass settings(nullptr);
  auto c = std::make_unique<VeskCommonSteelDataClass>(&job);
  c->steelData.MaterialName.Assign(QStringLiteral("Gone"));
  c->steelData.MaterialSizeName.Assign(QStringLiteral("x"));
  c->steelData.MaterialGradeName.Assign(QStringLiteral("y"));
  // FixUp is not called first, so the method has to test the stored name against the library
  // itself. Beams is the first steel added in SetUp, and 200UB25 and 300 are its first size and
  // grade. Keeping "x" or "y" would leave a size or grade that Beams does not have.
  c->UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(c->materialName(), QStringLiteral("Beams"));
  EXPECT_EQ(c->materialSizeName(), QStringLiteral("200UB25"));
  EXPECT_EQ(c->materialGradeName(), QStringLiteral("300"));
}

TEST_F(CommonSteelDataTest, AnEmptyMaterialNameWritesNoNames) {
  VeskCommonSteelDataClass c(&job);
  // MaterialName stays unassigned while the other two are filled, so their absence from the output
  // is due to the empty material name and not to their own values.
  c.steelData.MaterialSizeName.Assign(QStringLiteral("310UB40"));
  c.steelData.MaterialGradeName.Assign(QStringLiteral("300"));
  const auto attributes = Attributes(c);
  for (const char* name : {"MaterialName", "MaterialSizeName", "MaterialGradeName"})
    EXPECT_FALSE(attributes.contains(QString::fromLatin1(name))) << name;
}

// ---- base plates ----

TEST_F(CommonSteelDataTest, ANewBasePlateIsTimberOf100AndWritesOnlyTheChoiceOfItsType) {
  VeskCompAxialSupportMaterialDataClass plate(&job);
  EXPECT_EQ(plate.materialType(), smt_Timber);
  EXPECT_EQ(Attributes(plate).value(QStringLiteral("Length")), QStringLiteral("100"));
  ASSERT_TRUE(plate.timber() && plate.steel());
  // The choice's parent must be the plate itself, since a change in the choice travels up through
  // it to the member.
  EXPECT_EQ(plate.timber()->parent(), &plate);

  plate.setMaterialType(smt_Steel);
  plate.steel()->steelData.MaterialName.Assign(QStringLiteral("Beams"));
  // Both choices are filled, so the missing timber element below follows from the plate's type and
  // not from an empty choice.
  plate.timber()->timberData.MaterialName.Assign(QStringLiteral("Radiata"));
  const QString xml = ToXML(plate);
  EXPECT_TRUE(xml.contains(QStringLiteral("VeskBasePlateSteelDataClass")));
  EXPECT_FALSE(xml.contains(QStringLiteral("VeskBasePlateTimberDataClass")));
  auto read = FromXML<VeskCompAxialSupportMaterialDataClass>(xml);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->materialType(), smt_Steel);
  EXPECT_EQ(read->steel()->materialName(), QStringLiteral("Beams"));
  EXPECT_TRUE(read->timber()->materialName().isEmpty()) << "the timber choice keeps its defaults";
  // After reading, the choice must belong to the new plate; a parent left on another object would
  // send its changes to the wrong place.
  EXPECT_EQ(read->steel()->parent(), read.get());

  // Snapshots keep both choices.
  auto copy = SnapshotCopy<VeskCompAxialSupportMaterialDataClass>(plate, &job);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->timber()->materialName(), QStringLiteral("Radiata"));
  EXPECT_EQ(copy->steel()->materialName(), QStringLiteral("Beams"));
}

TEST_F(CommonSteelDataTest, TheOlderTypeAttributeOfABasePlateIsRead) {
  VeskCompAxialSupportMaterialDataClass plate(&job);
  // The older attribute is found in lower case and sets the same material type as the current one.
  plate.RestoreAttribute(QStringLiteral("spanmaterialtype"), QStringLiteral("smt_Steel"));
  plate.RestoreAttribute(QStringLiteral("Length"), QStringLiteral("250.5"));
  EXPECT_EQ(plate.materialType(), smt_Steel);
  EXPECT_DOUBLE_EQ(plate.length(), 250.5);
}

TEST_F(CommonSteelDataTest, BasePlateDefaultsComeFromTheSettingsElseAFlatOrASawnMaterial) {
  // Flats comes after Beams and Columns, and Sawn after Glulam. Taking the first material in the
  // library would therefore give Beams and Glulam, so the expected names prove that the choice
  // goes by material type.
  job.AddSteel(QStringLiteral("Flats"), MSF, QStringLiteral("100x10"), QStringLiteral("250"));
  job.AddTimber(QStringLiteral("Glulam"), GLB);
  job.AddTimber(QStringLiteral("Sawn"), SST);
  VeskSystemDataClass settings(nullptr);
  VeskCompAxialSupportMaterialDataClass fromLibrary(&job);
  fromLibrary.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(fromLibrary.steel()->materialName(), QStringLiteral("Flats"));
  EXPECT_EQ(fromLibrary.steel()->materialSizeName(), QStringLiteral("100x10"));
  EXPECT_EQ(fromLibrary.timber()->materialName(), QStringLiteral("Sawn"));

  VeskBasePlateDefaultMaterialClass* defaults = settings.materialSystemData()->basePlateMaterial();
  ASSERT_TRUE(defaults && defaults->steel());
  // Once the settings carry a base plate material, its type and names win over the library search:
  // the new plate turns from timber to steel and takes Beams instead of Flats.
  defaults->tsData.MaterialType = smt_Steel;
  defaults->steel()->defaultData.MaterialName.Assign(QStringLiteral("Beams"));
  // The size name is stored through steelData, while the material and grade names beside it go
  // through defaultData.
  defaults->steel()->steelData.MaterialSizeName.Assign(QStringLiteral("410UB54"));
  defaults->steel()->defaultData.MaterialGradeName.Assign(QStringLiteral("300"));
  VeskCompAxialSupportMaterialDataClass fromSettings(&job);
  fromSettings.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(fromSettings.materialType(), smt_Steel);
  EXPECT_EQ(fromSettings.steel()->materialName(), QStringLiteral("Beams"));
  EXPECT_EQ(fromSettings.steel()->materialSizeName(), QStringLiteral("410UB54"));
  // The defaults fill in names; FixUp then links them, and the empty missing data shows that the
  // names fit together in this library.
  fromSettings.FixUp();
  ASSERT_TRUE(fromSettings.steel()->materialSize());
  EXPECT_EQ(fromSettings.steel()->materialSize()->name(), QStringLiteral("410UB54"));
  EXPECT_FALSE(fromSettings.hasMissingData());
}

TEST_F(CommonSteelDataTest, ABasePlateValidatesTheChoiceOfItsTypeOnly) {
  VeskCompAxialSupportMaterialDataClass plate(&job);
  plate.setMaterialType(smt_Steel);
  // No steel name is stored, so linking finds nothing and validation stops at the material. The
  // list is cleared afterwards so that the count covers the Validate call alone.
  plate.FixUp();
  VeskHeadlessMessages().clear();
  const QString prefix = QStringLiteral("C1 (Axial support base plate) - ");
  EXPECT_FALSE(plate.Validate(nullptr, nullptr, prefix, true));
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            prefix + QStringLiteral("No steel material has been selected.\r\nChoose the base plate with \"Axial "
                                    "support material...\" in the Set menu."));

  // Concrete has no base plate: it fails without a message and offers no names.
  plate.setMaterialType(smt_Concrete);
  VeskHeadlessMessages().clear();
  // Messages are requested here as well, so the empty list shows that concrete fails silently by
  // itself. A caller gets just the false result and no text to show.
  EXPECT_FALSE(plate.Validate(nullptr, nullptr, prefix, true));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  EXPECT_FALSE(plate.hasMissingData());
  MaterialDataSetClass set(nullptr);
  plate.UpdateCurrentDataSet(set);
  EXPECT_EQ(set.materialType(), smt_Concrete);
  EXPECT_TRUE(set.materialName().isEmpty());
}

TEST_F(CommonSteelDataTest, AnAxialSupportOwnsItsBasePlateThroughCopies) {
  VeskCompAxialMemberSupportClass support(&job);
  ASSERT_TRUE(support.basePlate() && support.material());
  // Both choices exist whatever the type is, so the steel name can be stored while the plate is
  // still timber.
  support.basePlate()->setLength(180);
  support.basePlate()->steel()->steelData.MaterialName.Assign(QStringLiteral("Gone"));
  support.basePlate()->setMaterialType(smt_Steel);
  // FixUp on the support has to reach its base plate, which then records "Gone" as missing.
  support.FixUp();
  EXPECT_TRUE(support.basePlate()->hasMissingData());
  auto copy = SnapshotCopy<VeskCompAxialMemberSupportClass>(support, &job);
  ASSERT_TRUE(copy && copy->basePlate());
  EXPECT_DOUBLE_EQ(copy->basePlate()->length(), 180);
  EXPECT_TRUE(copy->basePlate()->hasMissingData());
  // The XML route stores names and not links, so a name the library lacks must survive it
  // unchanged.
  auto read = ReadBack<VeskCompAxialMemberSupportClass>(support);
  ASSERT_TRUE(read && read->basePlate() && read->material());
  EXPECT_EQ(read->basePlate()->steel()->materialName(), QStringLiteral("Gone"));
}

// A member that counts the calls its material data make when they change.
class BasePlateOwnerMember : public VeskMemberClass {
 public:
  using VeskMemberClass::VeskMemberClass;
  // Counts instead of calling the base method, so the tests see just the notifications themselves.
  void UpdateOnMaterialDataModified() override { ++updates; }
  int updates = 0;
};

TEST_F(CommonSteelDataTest, ABasePlateEditTellsItsMember) {
  BasePlateOwnerMember member(&job);
  member.setMarkName(QStringLiteral("C1"));
  VeskCompAxialSupportMaterialDataClass plate(&member);
  EXPECT_EQ(plate.memberName(), QStringLiteral("C1"));
  // Reset after construction, so that notifications sent while the plate was being set up do not
  // count.
  member.updates = 0;
  plate.setLength(150);
  EXPECT_EQ(member.updates, 1);
  plate.setLength(150 + 1e-9);
  EXPECT_EQ(member.updates, 1) << "no change within 1e-6 mm";
  plate.setModifySelf(false);
  // The type does change here, just without a notification; the next steps rely on the plate being
  // steel by now.
  plate.setMaterialType(smt_Steel);
  EXPECT_EQ(member.updates, 1) << "silent while it does not modify itself";
  plate.setModifySelf(true);
  // A choice's change reaches the member through the plate.
  plate.steel()->setMaterial(beams);
  // A lower bound, because setting a material also chooses a size and a grade, and the number of
  // notifications for that is not part of the rule.
  EXPECT_GE(member.updates, 2);
  // The parent is the job and not a member, so there is no mark name to give and the result is
  // empty.
  EXPECT_EQ(VeskCompAxialSupportMaterialDataClass(&job).memberName(), QString());
}

}  // namespace
