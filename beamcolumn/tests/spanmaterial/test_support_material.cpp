// The material a member support bears on: stored names and their links per
// family, validation per axis, the bearing values handed to the engine, and
// the legacy and XML forms.
#include "BeamColumnTestSupport.h"
#include "SpanMaterialData.h"
#include "TBeamDetails.h"
#include "TimberGrade.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

using namespace beamcolumn_test;

namespace {

// The fixture rebuilds its job for each test, so a test may change grades and materials freely.
// The grade names and their order in SetUp matter to the tests: the one on defaults expects 250,
// the first steel grade added.
class SupportMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // The message list is reached through a free function and is not part of the fixture. Without
    // this call, messages raised by an earlier test would spoil the counts checked below.
    VeskHeadlessMessages().clear();
    radiata = job.AddTimber(QStringLiteral("Radiata"), SST);
    job.AddSteelSupportGrade(QStringLiteral("250"));
    job.AddSteelSupportGrade(QStringLiteral("350"));
    job.AddConcreteSupportGrade(QStringLiteral("N25"), 25);
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
  }
  // A support material of the job, loaded with the family and grade name.
  std::unique_ptr<VeskCompSupportMaterialClass> Loaded(SpanMaterialTypeSet family, const QString& grade) {
    // Names go straight into the stored data, and nothing is linked yet. The choice of family
    // decides which stored name the grade argument lands in; a timber support always names
    // Radiata, so for timber too the grade is the only thing that varies.
    auto s = std::make_unique<VeskCompSupportMaterialClass>(&job);
    s->supportData.MaterialType = family;
    switch (family) {
      case smt_Timber:
        s->supportData.TimberMaterialName.Assign(QStringLiteral("Radiata"));
        s->supportData.TimberGradeName.Assign(grade);
        break;
      case smt_Steel: s->supportData.SteelGradeName.Assign(grade); break;
      default: s->supportData.ConcreteGradeName.Assign(grade); break;
    }
    // FixUp looks the stored names up in the job's libraries and sets the links, so it has to
    // follow the assignments. A name it cannot find is recorded as missing.
    s->FixUp();
    return s;
  }
  // Reads the linked object and not the stored name, so an empty result means the lookup found
  // nothing even where the name is still stored. The casts give the three grade types the common
  // base that the conditional operator needs.
  static QString LinkedGrade(const VeskCompSupportMaterialClass& s) {
    const VeskObjectClass* g = s.materialType() == smt_Timber  ? static_cast<const VeskObjectClass*>(s.timberGrade())
                               : s.materialType() == smt_Steel ? static_cast<const VeskObjectClass*>(s.steelGrade())
                                                               : static_cast<const VeskObjectClass*>(s.concreteGrade());
    return g ? g->name() : QString();
  }
  // The supports are built on the address of this job. As a fixture member it outlives the locals
  // of a test body, which keeps that address valid until they are destroyed.
  TestCompJobClass job;
  // Set by SetUp and borrowed from the job; the fixture does not delete it.
  TimberMaterialClass* radiata = nullptr;
};

// Steel and concrete supports name only a grade of the library's support grades.
struct GradeOnlyCase {
  SpanMaterialTypeSet family;
  const char* grade;
  // Has to be a grade that SetUp adds to the same family, because the replacement test expects it
  // to link.
  const char* otherGrade;
};
const GradeOnlyCase kGradeOnlyCases[] = {{smt_Steel, "250", "350"}, {smt_Concrete, "N25", "N32"}};

TEST_F(SupportMaterialTest, SteelAndConcreteGradesLinkAndAMissingOrEmptyGradeIsRecorded) {
  for (const GradeOnlyCase& c : kGradeOnlyCases) {
    SCOPED_TRACE(c.grade);
    // Lower case turns N25 into n25 and leaves 250 as it is, so it is the concrete row that really
    // exercises the case-blind lookup.
    auto found = Loaded(c.family, QString::fromLatin1(c.grade).toLower());
    EXPECT_EQ(LinkedGrade(*found), QString::fromLatin1(c.grade)) << "grade names ignore case";
    EXPECT_FALSE(found->hasMissingData());

    auto gone = Loaded(c.family, QStringLiteral("Unobtainium"));
    EXPECT_TRUE(LinkedGrade(*gone).isEmpty());
    EXPECT_TRUE(gone->hasMissingData());

    // Loaded without a grade name: it names nothing the library lacks, the
    // support is still to finish.
    auto empty = Loaded(c.family, QString());
    EXPECT_FALSE(empty->hasMissingData());
    const MaterialDataSetClass* missing =
        c.family == smt_Steel ? empty->missingSteelData() : empty->missingConcreteData();
    // The set can be read although no name was recorded: asking for it yields an empty set, not
    // null.
    EXPECT_EQ(missing->gradeName(), QString());
    // The timber set of a steel or concrete support is not the current one.
    EXPECT_FALSE(empty->missingTimberData()->isSet());
  }
}

// The missing-name sets of a support's material are made when a name is
// recorded or an editor asks for them: the material writes the same snapshot
// either way, and a copy keeps the name recorded.
TEST_F(SupportMaterialTest, MissingNameSetsWriteTheSameMadeOrNot) {
  for (const GradeOnlyCase& c : kGradeOnlyCases) {
    SCOPED_TRACE(c.grade);
    auto found = Loaded(c.family, QString::fromLatin1(c.grade));
    // Taken before any missing-name accessor is called, because those calls create the sets. Taken
    // after the loop below, both snapshots would hold sets already made and the comparison would
    // show nothing.
    const QByteArray bytes = SnapshotBytes(*found);
    auto copy = SnapshotCopy<VeskCompSupportMaterialClass>(*found, &job);
    ASSERT_TRUE(copy);
    EXPECT_EQ(SnapshotBytes(*copy), bytes);
    for (const MaterialDataSetClass* set : {found->missingTimberData(), found->missingSteelData(),
                                            found->missingConcreteData()})
      EXPECT_FALSE(set->isSet());
    EXPECT_EQ(found->missingTimberData()->materialType(), smt_Timber);
    EXPECT_EQ(found->missingConcreteData()->materialType(), smt_Concrete);
    EXPECT_EQ(SnapshotBytes(*found), bytes);

    auto gone = Loaded(c.family, QStringLiteral("Unobtainium"));
    auto goneCopy = SnapshotCopy<VeskCompSupportMaterialClass>(*gone, &job);
    ASSERT_TRUE(goneCopy);
    EXPECT_TRUE(goneCopy->hasMissingData());
    const MaterialDataSetClass* missing =
        c.family == smt_Steel ? goneCopy->missingSteelData() : goneCopy->missingConcreteData();
    EXPECT_EQ(missing->gradeName(), QStringLiteral("Unobtainium"));
    EXPECT_FALSE(goneCopy->missingTimberData()->isSet());
    // A copy of the copy has to write the same bytes as the copy, so a recorded name neither gets
    // lost nor changes from one generation to the next.
    auto again = SnapshotCopy<VeskCompSupportMaterialClass>(*goneCopy, &job);
    ASSERT_TRUE(again);
    EXPECT_EQ(SnapshotBytes(*again), SnapshotBytes(*goneCopy));
  }
}

TEST_F(SupportMaterialTest, ReplacingAGradeReachesOnlySupportsOfThatGrade) {
  for (const GradeOnlyCase& c : kGradeOnlyCases) {
    SCOPED_TRACE(c.grade);
    auto ofGrade = Loaded(c.family, QString::fromLatin1(c.grade));
    auto ofOther = Loaded(c.family, QString::fromLatin1(c.otherGrade));
    MaterialDataSetClass toReplace(nullptr);
    // Fills the detached set with the support's family and grade name, for example steel and 250
    // in the first row. That set is then the pattern other supports are compared with.
    ofGrade->UpdateCurrentDataSet(toReplace);
    EXPECT_EQ(toReplace.materialType(), c.family);
    EXPECT_EQ(toReplace.gradeName(), QString::fromLatin1(c.grade));
    MaterialDataSetClass newSet(nullptr);
    newSet.setMaterialType(c.family);
    newSet.setGradeName(QString::fromLatin1(c.otherGrade));
    ReplaceMaterialDataRecord gradeOnly;
    gradeOnly.SpanMaterialType = c.family;
    // With only this flag set, the grade decides the match inside the family: pattern 250 matches
    // the support of 250 and not the one of 350.
    gradeOnly.ReplaceGrade = true;

    EXPECT_TRUE(ofGrade->HasSameMaterialDataForReplacement(toReplace, gradeOnly));
    EXPECT_FALSE(ofOther->HasSameMaterialDataForReplacement(toReplace, gradeOnly));
    // The family is switched only after the comparison above, so that one fails on the grade alone
    // and the replacement below is held off by the family.
    ofOther->setMaterialType(c.family == smt_Steel ? smt_Concrete : smt_Steel);
    ofOther->ReplaceMaterialData(toReplace, newSet, gradeOnly);
    EXPECT_NE(ofOther->materialType(), c.family) << "a support of another family is left alone";

    // Clears whatever loading left in the flag, so that a true value afterwards can come only from
    // the replacement.
    ofGrade->ReSetModified();
    ofGrade->ReplaceMaterialData(toReplace, newSet, gradeOnly);
    EXPECT_EQ(LinkedGrade(*ofGrade), QString::fromLatin1(c.otherGrade));
    EXPECT_TRUE(ofGrade->modified());
  }
}

TEST_F(SupportMaterialTest, SupportsShareBearingValuesOnlyWithTheSameNamedMaterial) {
  auto a = Loaded(smt_Timber, QStringLiteral("F17"));
  // Lower case on purpose: two supports whose stored names differ only in case still count as the
  // same material.
  auto b = Loaded(smt_Timber, QStringLiteral("f17"));
  auto c = Loaded(smt_Timber, QStringLiteral("F8"));
  auto noGrade = Loaded(smt_Timber, QStringLiteral("Unobtainium"));
  auto steel = Loaded(smt_Steel, QStringLiteral("250"));
  EXPECT_TRUE(a->HasSameMaterial(*b));
  EXPECT_FALSE(a->HasSameMaterial(*c));
  // Even a support compared with itself fails here. The comparison asks for a linked grade on both
  // sides, so it must not be used as a test of identity.
  EXPECT_FALSE(noGrade->HasSameMaterial(*noGrade)) << "a side without its grade is not the same";
  EXPECT_FALSE(a->HasSameMaterial(*steel));
  EXPECT_TRUE(steel->HasSameMaterial(*Loaded(smt_Steel, QStringLiteral("250"))));

  // The bearing record of timber carries the structural application
  // category: a support of category 2 (structures other than houses) does
  // not share the record of one of category 1. Above 3 reads as 3, 0 as 1.
  b->setStructuralApplication(2);
  // Only b has moved to category 2 while a still reads 1. The check runs in both directions, since
  // the answer must not depend on which support is asked.
  EXPECT_FALSE(a->HasSameMaterial(*b));
  EXPECT_FALSE(b->HasSameMaterial(*a));
  a->setStructuralApplication(2);
  // Raising a to 2 as well restores the match, which shows that the category alone had separated
  // the two.
  EXPECT_TRUE(a->HasSameMaterial(*b));
  a->setStructuralApplication(3);
  b->setStructuralApplication(4);
  EXPECT_TRUE(a->HasSameMaterial(*b));
  // Steel and concrete bearings read no category.
  auto otherSteel = Loaded(smt_Steel, QStringLiteral("250"));
  // The other steel support still reads the initial category 1, so 3 against 1 would separate two
  // timber supports of the same grade.
  otherSteel->setStructuralApplication(3);
  EXPECT_TRUE(steel->HasSameMaterial(*otherSteel));
}

TEST_F(SupportMaterialTest, AManufacturedTimberLosesItsGradeNameAtFixUp) {
  job.AddTimber(QStringLiteral("Joists"), MIB);
  auto s = std::make_unique<VeskCompSupportMaterialClass>(&job);
  s->supportData.TimberMaterialName.Assign(QStringLiteral("Joists"));
  s->supportData.TimberGradeName.Assign(QStringLiteral("F17"));
  s->FixUp();
  // The material itself has linked, so the empty grade name below is not the result of a failed
  // material lookup.
  ASSERT_TRUE(s->timberMaterial());
  EXPECT_TRUE(s->timberGradeName().isEmpty());
}

TEST_F(SupportMaterialTest, ChoosingATimberKeepsAGradeOfTheSameNameElseTakesTheDefault) {
  TimberMaterialClass* hardwood = job.AddTimber(QStringLiteral("Hardwood"), SST);
  auto s = Loaded(smt_Timber, QStringLiteral("F17"));
  // F17 is the current grade name and Hardwood has a grade of that name, so the choice of material
  // carries it over instead of falling back.
  s->setTimberMaterial(hardwood);
  ASSERT_TRUE(s->timberGrade());
  EXPECT_EQ(s->timberGrade()->name(), QStringLiteral("F17"));
  EXPECT_EQ(s->timberMaterialName(), QStringLiteral("Hardwood"));

  // Written directly into the stored data so that the next choice of material starts from a name
  // Radiata does not have.
  s->supportData.TimberGradeName.Assign(QStringLiteral("Unobtainium"));
  s->setTimberMaterial(radiata);
  ASSERT_TRUE(s->timberGrade());
  // The default grade comes first, and the first grade of the list stands in when no default is
  // set. The check compares pointers, so the grade must be Radiata's own object and not one with
  // an equal name.
  TimberGradeClass* expected = radiata->defaultGrade() ? radiata->defaultGrade() : radiata->GetFirstGrade(false);
  EXPECT_EQ(s->timberGrade(), expected);
}

TEST_F(SupportMaterialTest, ValidationNamesTheAxisAndRecordsTheCodeEvenWhenSilent) {
  job.AddTimber(QStringLiteral("Cross laminated"), MCL);
  // One row per outcome. The material column counts for timber only, which is why the steel and
  // concrete rows leave it empty.
  struct Case {
    SpanMaterialTypeSet family;
    const char* material;
    const char* grade;
    LoadAxisTypeSet axis;
    const char* message;  // none: valid
    // Compared only in rows with a message; the loop moves on before it would read the 0 of a
    // valid row.
    int code;
  };
  const Case cases[] = {
      {smt_Timber, "Gone", "F17", lat_XAxis, "No Material has been selected for Support about X Axis", 16},
      {smt_Timber, "Gone", "F17", lat_YAxis, "No Material has been selected for Support about Y Axis", 16},
      {smt_Timber, "Radiata", "Gone", lat_YAxis,
       "No grade for 'Radiata' has been selected for support about Y Axis", 16},
      {smt_Timber, "Radiata", "F17", lat_XAxis, nullptr, 0},
      // A cross-laminated material needs no grade.
      {smt_Timber, "Cross laminated", "", lat_XAxis, nullptr, 0},
      {smt_Steel, "", "Gone", lat_ZAxis, "No grade has been selected for support about Z Axis", 16},
      {smt_Steel, "", "250", lat_XAxis, nullptr, 0},
      {smt_Concrete, "", "", lat_XAxis, "No grade has been selected for support about X Axis", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "valid");
    auto s = std::make_unique<VeskCompSupportMaterialClass>(&job);
    s->supportData.MaterialType = c.family;
    s->supportData.TimberMaterialName.Assign(QString::fromLatin1(c.material));
    s->supportData.TimberGradeName.Assign(QString::fromLatin1(c.grade));
    // The same grade text goes into all three families' fields, and only the field of the chosen
    // family counts. The row with Radiata and F17 passes although no steel or concrete grade is
    // called F17.
    s->supportData.SteelGradeName.Assign(QString::fromLatin1(c.grade));
    s->supportData.ConcreteGradeName.Assign(QString::fromLatin1(c.grade));
    s->FixUp();
    // The silent pass runs first, then the one that shows messages. Both logs are emptied in each
    // pass, as otherwise the second would find the code recorded by the first.
    for (bool show : {false, true}) {
      VeskHeadlessMessages().clear();
      InputValidationCodes.Clear();
      EXPECT_EQ(s->Validate(show, c.axis), c.message == nullptr);
      if (!c.message) {
        EXPECT_EQ(VeskHeadlessMessages().count(), 0);
        EXPECT_TRUE(InputValidationCodes.IsEmpty());
        continue;
      }
      // The code is recorded whether or not a message is shown, so a caller that validates
      // silently can still find out what failed.
      EXPECT_TRUE(InputValidationCodes.Contains(c.code));
      // An assertion that stops the test, because the next line takes the first record and needs
      // one to exist.
      ASSERT_EQ(VeskHeadlessMessages().count(), show ? 1 : 0);
      if (show) EXPECT_EQ(VeskHeadlessMessages().records().first().Text, QString::fromLatin1(c.message));
    }
  }
  // This list is global and SetUp does not empty it, so the test clears it to leave no code behind
  // for the next one.
  InputValidationCodes.Clear();
}

TEST_F(SupportMaterialTest, AnInvalidSteelGradeFailsWithCode17) {
  auto s = Loaded(smt_Steel, QStringLiteral("250"));
  ASSERT_TRUE(s->steelGrade());
  // The change goes through the link into the job's own grade, so each support linked to 250 would
  // see it. It ends with the job of this test.
  s->steelGrade()->setStrength(50);  // below the 100 MPa the grade accepts
  InputValidationCodes.Clear();
  int code = 0;
  // The text and the code come back to the caller together, the code through the pointer. Validate
  // then has to record that same code, even with messages off.
  EXPECT_EQ(s->GetValidationText(lat_XAxis, &code), QStringLiteral("Data entries for grade '250' are not valid."));
  EXPECT_EQ(code, 17);
  EXPECT_FALSE(s->Validate(false, lat_XAxis));
  EXPECT_TRUE(InputValidationCodes.Contains(17));
  InputValidationCodes.Clear();
}

TEST_F(SupportMaterialTest, ATimberSupportHandsItsBearingValuesToTheEngine) {
  TimberGradeClass* grade = radiata->GetGradeByName(QStringLiteral("F17"));
  ASSERT_TRUE(grade);
  grade->setG(630);
  grade->setMoisture(18);
  // Each strength and joint group gets a value of its own, so reading the wrong field shows up as
  // a wrong value below.
  grade->setStrengthGroupWS(sgt_S4);
  grade->setStrengthGroupLSSW(sgt_SD5);
  grade->setStrengthGroupLSHW(sgt_SD6);
  grade->setJointGroupWS(jgt_J3);
  grade->setJointGroupLSSW(jgt_JD4);
  grade->setJointGroupLSHW(jgt_JD5);
  radiata->setSoftWood(true);
  auto s = Loaded(smt_Timber, QStringLiteral("F17"));
  s->setStructuralApplication(7);

  SpanMaterialDataClass limitState(nullptr);
  // The shear offset is derived from this depth, so the depth has to be in the record before the
  // update runs.
  limitState.spanData.EffectiveDepth = 190;
  // A value other than 1 is planted here to show that the update overwrites factors already
  // present and does not just fill empty ones.
  limitState.SetK(3, 12, 0.57);
  s->UpdateSpanDataProperties2(true, limitState);
  EXPECT_DOUBLE_EQ(limitState.GetK(3, 12), 1.0);
  // Nothing set this entry beforehand, so the reset to 1 reaches further than the one factor
  // planted above.
  EXPECT_DOUBLE_EQ(limitState.GetK(15, 33), 1.0);
  EXPECT_EQ(limitState.spanData.TypeOfTimber, SST);
  EXPECT_EQ(limitState.spanData.LamType, lt_None);
  EXPECT_DOUBLE_EQ(limitState.spanData.Gmod, 630);
  EXPECT_TRUE(limitState.spanData.IsTimberUnseasoned) << "moisture 18 exceeds 15";
  EXPECT_EQ(limitState.basicData.StructuralApplication, 3) << "category 7 is held to 3";
  EXPECT_TRUE(limitState.basicData.SoftWood);
  EXPECT_EQ(limitState.spanData.Moisture, 18);
  // The grade is not in-grade: the hardwood limit-state groups.
  EXPECT_EQ(limitState.spanData.Strength, sgt_SD6);
  EXPECT_EQ(limitState.spanData.JointGroup, jgt_JD5);
  EXPECT_EQ(limitState.grade(), QStringLiteral("F17"));
  // 1.5 × effective depth 190 = 285.
  EXPECT_DOUBLE_EQ(limitState.basicData.ShearOffset, 285);

  SpanMaterialDataClass permissible(nullptr);
  // The same support fills a second record, now with limit-state design off. Only the flag
  // differs, and it moves the groups to S4 and J3.
  s->UpdateSpanDataProperties2(false, permissible);
  EXPECT_FALSE(permissible.basicData.SoftWood) << "the softwood flag counts in limit-state design only";
  EXPECT_EQ(permissible.spanData.Strength, sgt_S4);
  EXPECT_EQ(permissible.spanData.JointGroup, jgt_J3);
}

TEST_F(SupportMaterialTest, SteelAndConcreteSupportsLeaveTheEngineRecordAlone) {
  for (SpanMaterialTypeSet family : {smt_Steel, smt_Concrete}) {
    // No grade is named, so nothing links. The update still returns quietly for these families,
    // where a timber support without its material raises an exception.
    auto s = Loaded(family, QString());
    SpanMaterialDataClass record(nullptr);
    // Marker values: finding 12 and 5 again after the call shows that neither field was written.
    record.basicData.ShearOffset = 12;
    record.spanData.Gmod = 5;
    s->UpdateSpanDataProperties2(true, record);
    EXPECT_DOUBLE_EQ(record.basicData.ShearOffset, 12);
    EXPECT_DOUBLE_EQ(record.spanData.Gmod, 5);
  }
}

TEST_F(SupportMaterialTest, ATimberSupportWithoutItsMaterialRaisesInsteadOfCalculating) {
  // No family is set. The exception speaks of timber because a new support starts out as a timber
  // one.
  auto s = std::make_unique<VeskCompSupportMaterialClass>(&job);
  s->supportData.TimberMaterialName.Assign(QStringLiteral("Gone"));
  s->FixUp();
  SpanMaterialDataClass record(nullptr);
  try {
    s->UpdateSpanDataProperties2(true, record);
    // Reached only when the call returns normally. It records the failure and leaves the test, so
    // the check after the catch block does not run.
    FAIL() << "no exception";
  } catch (const EVeskException& e) {
    EXPECT_EQ(e.message(), QStringLiteral("No timber material has been selected for a support, so its bearing "
                                          "cannot be calculated."));
  }
  // A completed update sets the factors to 1, as the limit-state test shows, so a 0 here means the
  // exception came before the first write.
  EXPECT_DOUBLE_EQ(record.GetK(1, 1), 0) << "nothing was written";
}

TEST_F(SupportMaterialTest, StructuralApplicationIsStoredAsZeroButReadsAtLeastOne) {
  VeskCompSupportMaterialClass s(&job);
  EXPECT_EQ(s.structuralApplication(), 1);
  s.ReSetModified();
  // The setter compares with the value as read. The stored 0 reads as 1, so setting 1 changes
  // nothing and the attribute below is still written as 0.
  s.setStructuralApplication(1);
  EXPECT_FALSE(s.modified()) << "1 is what it reads already";
  const auto attributes = Attributes(s);
  EXPECT_EQ(attributes.value(QStringLiteral("StructuralApplication")), QStringLiteral("0"));
  // Family and orientation still have their initial values and are left out of the XML, while the
  // category is written even as 0.
  EXPECT_FALSE(attributes.contains(QStringLiteral("MaterialType")));
  EXPECT_FALSE(attributes.contains(QStringLiteral("OrientationType")));

  s.setStructuralApplication(2);
  s.setOrientationType(sot_Parallel);
  s.setMaterialType(smt_Concrete);
  // The ampersand and angle brackets have to be escaped in XML, so this name comes back intact
  // only if writing and reading agree on the escaping.
  s.supportData.ConcreteGradeName.Assign(QStringLiteral("N32 & <site>"));
  s.supportData.TimberGradeName.Assign(QStringLiteral("F17"));  // no material: not written
  auto read = ReadBack<VeskCompSupportMaterialClass>(s);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->structuralApplication(), 2);
  EXPECT_EQ(read->orientationType(), sot_Parallel);
  EXPECT_EQ(read->materialType(), smt_Concrete);
  EXPECT_EQ(read->concreteGradeName(), QStringLiteral("N32 & <site>"));
  EXPECT_TRUE(read->timberGradeName().isEmpty());
}

TEST_F(SupportMaterialTest, ALegacyRecordWithoutASupportingGradeTakesMgp10) {
  TBeamDetails legacy;
  legacy.TimberRecord.Timber = QStringLiteral("Radiata");
  VeskCompSupportMaterialClass s(&job);
  // Starts from another family to show that reading a legacy record turns the support back into a
  // timber one.
  s.supportData.MaterialType = smt_Steel;
  s.SetPropertiesFromRecord(legacy);
  EXPECT_EQ(s.materialType(), smt_Timber);
  // Without a supporting grade the record's own timber, Radiata, is passed over as well: material
  // and grade are replaced as a pair. The job has no timber called MGP, so these are stored names
  // and need no library entry.
  EXPECT_EQ(s.timberMaterialName(), QStringLiteral("MGP"));
  EXPECT_EQ(s.timberGradeName(), QStringLiteral("MGP10"));

  legacy.TimberRecord.SupportingMemberGrade = QStringLiteral("F17");
  // The same object reads the record again, now with a grade. Both names must be overwritten, with
  // nothing left of the MGP pair.
  s.SetPropertiesFromRecord(legacy);
  EXPECT_EQ(s.timberMaterialName(), QStringLiteral("Radiata"));
  EXPECT_EQ(s.timberGradeName(), QStringLiteral("F17"));
}

TEST_F(SupportMaterialTest, DefaultsComeFromTheSettingsElseTheJobsLibraries) {
  VeskSystemDataClass settings(nullptr);
  VeskMaterialSystemDataClass* defaults = settings.materialSystemData();
  ASSERT_TRUE(defaults);
  defaults->setDefaultSupportMaterialType(smt_Steel);
  VeskCompSupportMaterialClass fromLibrary(&job);
  fromLibrary.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(fromLibrary.materialType(), smt_Steel);
  // The test puts no steel grade into the settings, so the name comes from the job's library.
  EXPECT_EQ(fromLibrary.steelGradeName(), QStringLiteral("250"));

  defaults->setDefaultSupportMaterialType(smt_Concrete);
  // N32 is the second concrete grade of the library, so it can be told apart from a fallback to
  // the first one, N25.
  defaults->materialData.SuppConcreteGradeName.Assign(QStringLiteral("N32"));
  VeskCompSupportMaterialClass fromSettings(&job);
  fromSettings.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(fromSettings.concreteGradeName(), QStringLiteral("N32"));

  // A grade the library has stays.
  VeskCompSupportMaterialClass chosen(&job);
  chosen.supportData.ConcreteGradeName.Assign(QStringLiteral("N25"));
  chosen.UpdateDefaultMaterialData(&settings);
  EXPECT_EQ(chosen.concreteGradeName(), QStringLiteral("N25"));
}

TEST_F(SupportMaterialTest, TheRepairReachesOnlySupportsMissingTheSameGrade) {
  auto a = Loaded(smt_Steel, QStringLiteral("Old"));
  auto b = Loaded(smt_Steel, QStringLiteral("Old"));
  // Older begins with Old, so a comparison by prefix would wrongly treat this support as missing
  // the same grade.
  auto c = Loaded(smt_Steel, QStringLiteral("Older"));
  EXPECT_TRUE(a->HasSameMissingData(*b));
  EXPECT_FALSE(a->HasSameMissingData(*c));
  MaterialDataSetClass current(nullptr), missing(nullptr), newSet(nullptr);
  // Both patterns are taken from a before the loop, because a is the first to be repaired. Support
  // b must still be compared with what a lacked before that.
  a->UpdateCurrentDataSet(current);
  missing.setData = a->missingSteelData()->setData;
  newSet.setMaterialType(smt_Steel);
  newSet.setGradeName(QStringLiteral("350"));
  for (auto* s : {a.get(), b.get(), c.get()}) s->UpdateMissingMaterialData(current, missing, newSet);
  EXPECT_EQ(LinkedGrade(*a), QStringLiteral("350"));
  EXPECT_EQ(LinkedGrade(*b), QStringLiteral("350"));
  EXPECT_TRUE(LinkedGrade(*c).isEmpty());
  // A support that does not match keeps its record, so its own missing grade can still be repaired
  // later.
  EXPECT_TRUE(c->hasMissingData());
}

TEST_F(SupportMaterialTest, ASupportKeepsItsMaterialThroughSnapshotsAndXml) {
  VeskCompSupportClass support(&job);
  VeskCompSupportMaterialClass* m = support.material();
  ASSERT_TRUE(m);
  m->supportData.MaterialType = smt_Steel;
  m->supportData.SteelGradeName.Assign(QStringLiteral("Gone"));
  // Called on the support and not on the material: the support has to pass it on, or the missing
  // name would not be recorded.
  support.FixUp();
  EXPECT_TRUE(m->hasMissingData());

  auto copy = SnapshotCopy<VeskCompSupportClass>(support, &job);
  ASSERT_TRUE(copy && copy->material());
  // The copied material must belong to the copied support. A parent still pointing at the source
  // would dangle once the source is gone.
  EXPECT_EQ(copy->material()->parent(), copy.get());
  EXPECT_EQ(copy->material()->missingSteelData()->gradeName(), QStringLiteral("Gone"));

  auto read = ReadBack<VeskCompSupportClass>(support);
  ASSERT_TRUE(read && read->material());
  EXPECT_EQ(read->material()->steelGradeName(), QStringLiteral("Gone"));
  EXPECT_EQ(read->material()->materialType(), smt_Steel);
}

}  // namespace

namespace {

TEST_F(SupportMaterialTest, TheMemberChecksEverySupportAboutXThenYThenTheBasePlate) {
  VeskCompSupportClass first(&job), second(&job);
  VeskCompAxialMemberSupportClass axial(&job);
  first.material()->supportData.TimberMaterialName.Assign(QStringLiteral("Radiata"));
  first.material()->supportData.TimberGradeName.Assign(QStringLiteral("F17"));
  second.material()->supportData.MaterialType = smt_Steel;
  second.material()->supportData.SteelGradeName.Assign(QStringLiteral("250"));
  // Only the family is set, with no steel chosen, so the base plate fails whenever the check gets
  // as far as it.
  axial.basePlate()->setMaterialType(smt_Steel);
  // The list type is spelled out because the three addresses have different pointer types, from
  // which no common element type could be deduced.
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{&first, &second, &axial}) o->FixUp();
  const QList<VeskCompSupportClass*> supports{&first, &second};

  // The supports pass; the base plate has no steel chosen.
  VeskHeadlessMessages().clear();
  // Both supports are valid about both axes, so the check runs through to the base plate, and the
  // single message comes from there.
  EXPECT_FALSE(ValidateSupportMaterials(supports, false, axial.basePlate(), QStringLiteral("C1"), nullptr, true));
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            QStringLiteral("C1 (Axial support base plate) - No steel material has been selected.\r\nChoose the base "
                           "plate with \"Axial support material...\" in the Set menu."));
  VeskHeadlessMessages().clear();
  EXPECT_TRUE(ValidateSupportMaterials(supports, false, nullptr, QStringLiteral("C1"), nullptr, true))
      << "a member that cannot take a base plate does not check it";

  // The second support fails: one message, about the X axis, or never about Y
  // when both axes use the same spans.
  second.material()->supportData.SteelGradeName.Assign(QStringLiteral("Gone"));
  // The new name has no effect until FixUp renews the link; before that the support would still be
  // linked to grade 250.
  second.FixUp();
  for (bool sameSpans : {false, true}) {
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(ValidateSupportMaterials(supports, sameSpans, axial.basePlate(), QStringLiteral("C1"), nullptr, true));
    // The base plate would fail too, yet there is one message: the check stops at the first
    // failure. With separate spans, going on would also have repeated the text for the Y axis.
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
              QStringLiteral("No grade has been selected for support about X Axis"));
  }
  InputValidationCodes.Clear();
}

}  // namespace
