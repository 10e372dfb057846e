// The concrete choice of an element: names linked after loading, missing
// names recorded, kept through XML, checked in order, and its schedule texts.
#include "BeamColumnTestSupport.h"
#include "ConcreteData.h"

using namespace beamcolumn_test;

namespace {

class ConcreteDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    precast = job.AddConcrete("Precast", ct_MSF, "400x200", 400, 200, "N32", 32);
    ConcreteMaterialSizeClass* deep = precast->CreateAndAddSize();
    deep->setName("600x300");
    deep->setDepth(600);
    deep->setWidth(300);
    deep->CreateAndAddGrade()->setName("N40");
    job.AddConcrete("Tubes", ct_CHS, "300 5", 300, 300, "N50", 50);
  }
  std::unique_ptr<ConcreteDataClass> Loaded(const QString& material, const QString& size, const QString& grade) {
    auto c = std::make_unique<ConcreteDataClass>(&job);
    c->concreteData.ConcreteMaterialName.Assign(material);
    c->concreteData.ConcreteMaterialSizeName.Assign(size);
    c->concreteData.ConcreteMaterialGradeName.Assign(grade);
    c->FixUp();
    return c;
  }
  TestCompJobClass job;
  ConcreteMaterialClass* precast = nullptr;
};

TEST_F(ConcreteDataTest, LoadingLinksByNameAndRecordsWhatTheLibraryLacks) {
  // A blank name is recorded only beside a name the library lacks; nothing
  // named at all is nothing missing (a mark still to finish).
  const struct {
    const char *material, *size, *grade;
    bool materialLinked, sizeLinked, gradeLinked;
    const char *missingMaterial, *missingSize, *missingGrade;
    bool missing;
  } cases[] = {
      {"precast", "400X200", "n32", true, true, true, "", "", "", false},  // case ignored
      {"Precast", "999x999", "N32", true, false, false, "", "999x999", "N32", true},
      {"Unknown", "400x200", "", false, false, false, "Unknown", "400x200", "not defined", true},
      {"", "", "", false, false, false, "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    auto data = Loaded(c.material, c.size, c.grade);
    EXPECT_EQ(data->material() != nullptr, c.materialLinked);
    EXPECT_EQ(data->materialSize() != nullptr, c.sizeLinked);
    EXPECT_EQ(data->materialGrade() != nullptr, c.gradeLinked);
    EXPECT_EQ(data->missingData()->materialName(), QString(c.missingMaterial));
    EXPECT_EQ(data->missingData()->materialCodeName(), QString(c.missingSize));
    EXPECT_EQ(data->missingData()->gradeName(), QString(c.missingGrade));
    EXPECT_EQ(data->hasMissingData(), c.missing);
  }
}

TEST_F(ConcreteDataTest, NamesSurviveXMLAndUnknownNamesAreKept) {
  auto data = Loaded("Unknown", "A", "B");
  const auto attributes = Attributes(*data);
  EXPECT_EQ(attributes.value("ConcreteMaterialName"), QString("Unknown"));
  EXPECT_EQ(attributes.value("ConcreteMaterialSizeName"), QString("A"));
  EXPECT_EQ(attributes.value("ConcreteMaterialGradeName"), QString("B"));

  auto empty = std::make_unique<ConcreteDataClass>(&job);
  empty->concreteData.ConcreteMaterialSizeName.Assign("A");
  EXPECT_FALSE(Attributes(*empty).contains("ConcreteMaterialSizeName")) << "size only written with a material";

  ConcreteDataClass back(&job);
  back.RestoreAttribute("concretematerialname", "Precast");
  back.RestoreAttribute("ConcreteMaterialSizeName", "600x300");
  back.RestoreAttribute("ConcreteMaterialGradeName", "N40");
  back.FixUp();
  ASSERT_TRUE(back.isSet());
  EXPECT_EQ(back.materialMSGName(), QString("Precast, 600x300, N40"));
}

TEST_F(ConcreteDataTest, ChangingTheMaterialKeepsTheClosestSize) {
  auto data = Loaded("Tubes", "300 5", "N50");
  data->setMaterial(precast);
  ASSERT_TRUE(data->materialSize());
  EXPECT_EQ(data->materialSize()->name(), QString("400x200")) << "400 is closer to 300 than 600";
  EXPECT_EQ(data->materialGradeName(), QString("N32")) << "N50 absent: the first grade";
  data->StoreSaveData();
  EXPECT_EQ(data->concreteData.ConcreteMaterialName.ToString(), QString("Precast"));
}

TEST_F(ConcreteDataTest, ValidationStopsAtTheFirstMissingChoice) {
  precast->GetSize(1)->RecalculateProperties();
  precast->GetSize(1)->setMass(192);
  ASSERT_EQ(precast->GetSize(1)->GetValidationText(), QString());
  const struct {
    const char *material, *size;
    const char* message;
  } cases[] = {
      {"Unknown", "", "No Concrete Section has been selected."},
      {"Precast", "none", "No size for Precast has been selected."},
      {"Precast", "400x200", ""},
  };
  for (const auto& c : cases) {
    auto data = Loaded(c.material, c.size, "N32");
    EXPECT_EQ(data->Validate(nullptr, nullptr, "Span 1: ", false), QString(c.message).isEmpty()) << c.material;
  }
}

TEST_F(ConcreteDataTest, ScheduleTextsAndMaximumNumberOfMembers) {
  auto tube = Loaded("Tubes", "300 5", "N50");
  SpanScheduleDataRecord record;
  tube->UpdateScheduleDataRecord(record);
  EXPECT_EQ(record.Size, QString("300 x 5 thick CHS"));
  EXPECT_EQ(tube->GetSizeString(SpanScheduleDataRecord{}), QString("300 5 N50 Tubes"));
  EXPECT_EQ(tube->maxNumberOf(), 4);
  job.AddConcrete("Angles", ct_EA, "100", 100, 100, "N25", 25);
  EXPECT_EQ(Loaded("Angles", "100", "N25")->maxNumberOf(), 2);
}

}  // namespace
