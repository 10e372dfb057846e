// Texts held at their own length give back exactly what the fixed arrays of
// the save records give back, in memory, through XML and through snapshots.
#include "MemberPartsTestSupport.h"
#include "CommonRestraintData.h"
#include "MaterialDataSet.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCutText.h"

#include <cstring>

using namespace beamcolumn_test;
using namespace member_parts_test;

namespace cut_text_test {

// The bytes a fixed record gives: zeros past its texts and in its padding.
template <class R, class Set>
QByteArray FixedRecord(Set set) {
  R record;
  ResetRecordBytes(record, set);
  record.recordSize = std::int32_t(sizeof record);
  return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

QString Text(std::initializer_list<char16_t> units) {
  QString s;
  for (char16_t u : units) s.append(QChar(u));
  return s;
}

// Each case against the fixed array of the same length: short, exact, long,
// a surrogate pair across the cut, a zero inside and inside the kept part.
TEST(CutTextTest, CutsAsTheFixedArrayDoes) {
  const QString cases[] = {
      QString(),
      QStringLiteral("ab"),
      QStringLiteral("abcd"),
      QStringLiteral("abcdefg"),
      Text({u'a', u'b', u'c', 0xD83D, 0xDE00}),   // the pair's high half falls last: both go
      Text({u'a', u'b', 0xD83D, 0xDE00, u'e'}),   // the pair fits whole
      Text({u'a', 0, u'b'}),                      // stops at the zero
      Text({u'a', u'b', u'c', u'd', 0, u'e'}),    // zero past the cut
  };
  for (const QString& text : cases) {
    SCOPED_TRACE(text.toUtf8().toHex().toStdString());
    const VeskFixedText<4> fixed(text);
    const VeskCutText<4> cut(text);
    EXPECT_EQ(cut.ToString(), fixed.ToString());
    EXPECT_EQ(cut.Length(), fixed.Length());
    EXPECT_EQ(cut.IsEmpty(), fixed.IsEmpty());
    // Back in an array it reads the same; what followed a zero is not kept.
    VeskFixedText<4> back;
    cut.ToFixed(back);
    EXPECT_EQ(0, std::memcmp(back.Data, fixed.Data, (fixed.Length() + 1) * sizeof(char16_t)));
    // Stored as a setter stores: changed alike, twice.
    VeskFixedText<4> fixedStored;
    VeskCutText<4> cutStored;
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(VeskStoreText(cutStored, text), VeskStoreText(fixedStored, text)) << round;
      EXPECT_EQ(cutStored.ToString(), fixedStored.ToString()) << round;
    }
  }
}

class CutRecordTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.length = 6000;
    member.AddSpan(0, 6000);
  }
  PartsMemberStandIn member;
};

// Texts longer than their fields are cut on assignment as the fixed record
// cut them, and the cut text is what XML and a snapshot carry.
TEST_F(CutRecordTextTest, LongLoadTextsAreCutAtAssignmentAndTravelCut) {
  VeskCompMemberLoadClass* l = member.loadsX->CreateAndAddMemberLoad();
  const QString longText = QString(254, QLatin1Char('1')) + Text({0xD83D, 0xDE00}) + QStringLiteral("tail");
  l->setMagnitude(longText);
  l->setLocation(QString(300, QLatin1Char('5')));
  l->setLoadCase(QStringLiteral("LONGCASE"));
  l->setSourceLoadName(QString(90, QLatin1Char('n')));
  EXPECT_EQ(l->magnitude(), str255(longText).ToString().trimmed());
  EXPECT_EQ(l->magnitude().size(), 254);
  EXPECT_EQ(l->location(), QString(255, QLatin1Char('5')));
  EXPECT_EQ(l->loadCase(), QStringLiteral("LO"));
  EXPECT_EQ(l->sourceLoadName(), QString(80, QLatin1Char('n')));

  auto xml = ReadBack<VeskCompMemberLoadClass>(*l);
  ASSERT_TRUE(xml);
  auto copy = SnapshotCopy<VeskCompMemberLoadClass>(*l, l->parent());
  ASSERT_TRUE(copy);
  for (const VeskCompMemberLoadClass* back : {xml.get(), copy.get()}) {
    EXPECT_EQ(back->magnitude(), l->magnitude());
    EXPECT_EQ(back->location(), l->location());
    EXPECT_EQ(back->loadCase(), l->loadCase());
    EXPECT_EQ(back->sourceLoadName(), l->sourceLoadName());
    EXPECT_EQ(back->loadAngleStr(), QStringLiteral("0"));
    EXPECT_EQ(back->UDLVarible(), l->UDLVarible());
  }
  // The snapshot of a copy is the snapshot of the load, byte for byte.
  EXPECT_EQ(SnapshotBytes(*copy), SnapshotBytes(*l));
  EXPECT_EQ(ToXML(*xml), ToXML(*l));
}

// A support's grid node and drawing file, and the names of its material,
// travel cut the same way; a support left at its defaults writes neither.
TEST_F(CutRecordTextTest, SupportTextsAreCutAtAssignmentAndTravelCut) {
  auto* s = member.AddSupport<VeskCompMemberXSupportClass>(member.AddNode(0));
  EXPECT_FALSE(Attributes(*s).contains(QStringLiteral("GridNode")));
  s->setGridNode(QString(81, QLatin1Char('g')));
  s->setCADFileName(QStringLiteral("/plans/") + QString(260, QLatin1Char('c')));
  EXPECT_EQ(s->gridNode(), QString(80, QLatin1Char('g')));
  EXPECT_EQ(s->CADFileName().size(), 255);
  auto xml = ReadBack<VeskCompMemberXSupportClass>(*s);
  ASSERT_TRUE(xml);
  EXPECT_EQ(xml->gridNode(), s->gridNode());
  EXPECT_EQ(xml->CADFileName(), s->CADFileName());
  auto copy = SnapshotCopy<VeskCompMemberXSupportClass>(*s, s->parent());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->gridNode(), s->gridNode());
  EXPECT_EQ(copy->CADFileName(), s->CADFileName());
  EXPECT_EQ(SnapshotBytes(*copy), SnapshotBytes(*s));

  // The names of what it bears on: 80 characters each.
  VeskCompSupportMaterialClass* material = s->material();
  ASSERT_TRUE(material);
  material->setTimberMaterialName(QString(85, QLatin1Char('t')));
  material->setTimberGradeName(QStringLiteral("F17"));
  material->supportData.ConcreteGradeName.Assign(QString(81, QLatin1Char('c')));
  EXPECT_EQ(material->timberMaterialName(), QString(80, QLatin1Char('t')));
  EXPECT_EQ(material->concreteGradeName(), QString(80, QLatin1Char('c')));
  auto materialXML = ReadBack<VeskCompSupportMaterialClass>(*material);
  auto materialCopy = SnapshotCopy<VeskCompSupportMaterialClass>(*material, material->parent());
  ASSERT_TRUE(materialXML && materialCopy);
  for (const VeskCompSupportMaterialClass* back : {materialXML.get(), materialCopy.get()}) {
    EXPECT_EQ(back->timberMaterialName(), material->timberMaterialName());
    EXPECT_EQ(back->timberGradeName(), QStringLiteral("F17"));
    EXPECT_EQ(back->steelGradeName(), QString());
    EXPECT_EQ(back->concreteGradeName(), material->concreteGradeName());
    EXPECT_EQ(back->structuralApplication(), 1);
  }
  // A copy is fixed up and notes the names its libraries lack, so the copy
  // of a copy is what repeats byte for byte.
  auto again = SnapshotCopy<VeskCompSupportMaterialClass>(*materialCopy, material->parent());
  ASSERT_TRUE(again);
  EXPECT_EQ(SnapshotBytes(*again), SnapshotBytes(*materialCopy));
}

// A distributed-load list's description and load type travel cut.
TEST_F(CutRecordTextTest, DistributedLoadListTextsAreCutAndTravelCut) {
  auto list = VeskCompMemberUDLoadClass::CreateMemberUDLoad(&member);
  list->setNumber(4);
  list->setDescription(QString(300, QLatin1Char('d')));
  list->setLoadType(QStringLiteral("PX"));
  EXPECT_EQ(list->description(), QString(255, QLatin1Char('d')));
  EXPECT_EQ(list->loadType(), QStringLiteral("P"));
  auto xml = ReadBack<VeskCompMemberUDLoadClass>(*list);
  auto copy = SnapshotCopy<VeskCompMemberUDLoadClass>(*list, &member);
  ASSERT_TRUE(xml && copy);
  for (const VeskCompMemberUDLoadClass* back : {xml.get(), copy.get()}) {
    EXPECT_EQ(back->description(), list->description());
    EXPECT_EQ(back->loadType(), QStringLiteral("P"));
    EXPECT_EQ(back->number(), 4);
  }
  EXPECT_EQ(SnapshotBytes(*copy), SnapshotBytes(*list));
  EXPECT_EQ(ToXML(*xml), ToXML(*list));
}

// A span material's section drawing and size texts travel cut: path and
// size 255 characters, name 60; the family and import flag with them.
TEST_F(CutRecordTextTest, MaterialSectionTextsAreCutAndTravelCut) {
  auto material = VeskCompMaterialDataClass::CreateMaterialData(&member);
  material->setSpanMaterialType(smt_Steel);
  material->setCrossSectionPath(QStringLiteral("/sections/") + QString(260, QLatin1Char('p')));
  material->setCrossSectionName(QString(61, QLatin1Char('n')));
  material->setCrossSectionSize(QString(300, QLatin1Char('s')));
  material->setImport(true);
  EXPECT_EQ(material->crossSectionPath().size(), 255);
  EXPECT_EQ(material->crossSectionName(), QString(60, QLatin1Char('n')));
  EXPECT_EQ(material->crossSectionSize(), QString(255, QLatin1Char('s')));
  auto xml = ReadBack<VeskCompMaterialDataClass>(*material);
  auto copy = SnapshotCopy<VeskCompMaterialDataClass>(*material, &member);
  ASSERT_TRUE(xml && copy);
  for (const VeskCompMaterialDataClass* back : {xml.get(), copy.get()}) {
    EXPECT_EQ(back->spanMaterialType(), smt_Steel);
    EXPECT_EQ(back->crossSectionPath(), material->crossSectionPath());
    EXPECT_EQ(back->crossSectionName(), material->crossSectionName());
    EXPECT_EQ(back->crossSectionSize(), material->crossSectionSize());
  }
  // The import flag is never written to XML; a snapshot keeps it.
  EXPECT_FALSE(xml->import());
  EXPECT_TRUE(copy->import());
  EXPECT_EQ(SnapshotBytes(*copy), SnapshotBytes(*material));
  EXPECT_EQ(ToXML(*xml), ToXML(*material));
}

// A span's timber names: 80 characters each, through XML and snapshots.
TEST_F(CutRecordTextTest, TimberNamesAreCutAndTravelCut) {
  auto material = VeskCompMaterialDataClass::CreateMaterialData(&member);
  MemberSpanTimberDataClass* timber = material->timberData();
  ASSERT_TRUE(timber);
  timber->timberData.TimberMaterialName.Assign(QString(85, QLatin1Char('m')));
  timber->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  timber->timberData.DepthDimensionName.Assign(QStringLiteral("190"));
  timber->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  timber->timberData.ManufacturedCodeName.Assign(QString(81, QLatin1Char('c')));
  timber->timberData.StructuralApplication = 2;
  EXPECT_EQ(timber->timberData.TimberMaterialName.ToString(), QString(80, QLatin1Char('m')));
  auto xml = ReadBack<MemberSpanTimberDataClass>(*timber);
  auto copy = SnapshotCopy<MemberSpanTimberDataClass>(*timber, material.get());
  ASSERT_TRUE(xml && copy);
  for (const MemberSpanTimberDataClass* back : {xml.get(), copy.get()}) {
    EXPECT_EQ(back->timberData.TimberMaterialName, timber->timberData.TimberMaterialName);
    EXPECT_EQ(back->timberData.TimberGradeName.ToString(), QStringLiteral("F17"));
    EXPECT_EQ(back->timberData.DepthDimensionName.ToString(), QStringLiteral("190"));
    EXPECT_EQ(back->timberData.WidthDimensionName.ToString(), QStringLiteral("45"));
    EXPECT_EQ(back->timberData.ManufacturedCodeName.ToString(), QString(80, QLatin1Char('c')));
    EXPECT_EQ(back->structuralApplication(), 2);
  }
  // The copy is fixed up and notes the names its libraries lack.
  auto again = SnapshotCopy<MemberSpanTimberDataClass>(*copy, material.get());
  ASSERT_TRUE(again);
  EXPECT_EQ(SnapshotBytes(*again), SnapshotBytes(*copy));
}

// A missing-name set's snapshot ends in the record its fixed texts would
// give: the names cut to 80, zeros past them and in the padding.
TEST_F(CutRecordTextTest, MissingSetSnapshotCarriesTheFixedRecord) {
  MaterialDataSetClass set(nullptr);
  set.setMaterialName(QString(90, QLatin1Char('a')));
  set.setGradeName(QStringLiteral("long grade name"));
  set.setGradeName(QStringLiteral("F7"));  // shortened: nothing of the longer one is left
  set.setMaterialCodeName(QStringLiteral("240x45"));
  set.setMaterialType(smt_Steel);
  const QByteArray fixed = FixedRecord<MaterialDataSetSaveDataType>([](MaterialDataSetSaveDataType& r) {
    r.MaterialName.Assign(QString(80, QLatin1Char('a')));
    r.GradeName.Assign(QStringLiteral("F7"));
    r.MaterialCodeName.Assign(QStringLiteral("240x45"));
    r.MaterialType = smt_Steel;
  });
  const QByteArray bytes = SnapshotBytes(set);
  EXPECT_TRUE(bytes.endsWith(fixed));
  auto copy = SnapshotCopy<MaterialDataSetClass>(set, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->materialName(), QString(80, QLatin1Char('a')));
  EXPECT_EQ(copy->gradeName(), QStringLiteral("F7"));
  EXPECT_EQ(copy->depthDimensionName(), QString());
  EXPECT_EQ(copy->materialCodeName(), QStringLiteral("240x45"));
  EXPECT_EQ(copy->materialType(), smt_Steel);
  EXPECT_TRUE(copy->IsSameAs(set, mds_SteelData));
  EXPECT_EQ(SnapshotBytes(*copy), bytes);
}

// A span material's steel and concrete names and a base plate's timber and
// steel names: 80 characters each in memory, through XML, and in a snapshot
// as the fixed record they would give.
TEST_F(CutRecordTextTest, SteelConcreteAndBasePlateNamesAreCutAndTravelCut) {
  const QString longName = QString(85, QLatin1Char('n'));
  const QString cutName = QString(80, QLatin1Char('n'));
  auto material = VeskCompMaterialDataClass::CreateMaterialData(&member);
  // Each family's choice is made when the family is first chosen.
  material->setSpanMaterialType(smt_Steel);
  material->setSpanMaterialType(smt_Concrete);
  SteelDataClass* steel = material->steelData();
  ConcreteDataClass* concrete = material->concreteData();
  ASSERT_TRUE(steel && concrete);
  steel->steelData.MaterialName.Assign(longName);
  steel->steelData.MaterialSizeName.Assign(QStringLiteral("200UB25"));
  steel->steelData.MaterialGradeName.Assign(QStringLiteral("300"));
  concrete->concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
  concrete->concreteData.ConcreteMaterialSizeName.Assign(longName);
  concrete->concreteData.ConcreteMaterialGradeName.Assign(QStringLiteral("N32"));
  VeskCompAxialSupportMaterialDataClass plate(&member);
  plate.timber()->timberData.MaterialName.Assign(QStringLiteral("Pine"));
  plate.timber()->timberData.GradeName.Assign(QStringLiteral("MGP10"));
  plate.timber()->timberData.DepthName.Assign(QStringLiteral("90"));
  plate.timber()->timberData.WidthName.Assign(longName);
  plate.timber()->timberData.CodeName.Assign(QStringLiteral("LVL"));
  plate.steel()->steelData.MaterialName.Assign(QStringLiteral("Plates"));
  plate.steel()->steelData.MaterialSizeName.Assign(QStringLiteral("10"));
  plate.steel()->steelData.MaterialGradeName.Assign(longName);
  EXPECT_EQ(steel->materialName(), cutName);
  EXPECT_EQ(concrete->concreteData.ConcreteMaterialSizeName.ToString(), cutName);
  EXPECT_EQ(plate.timber()->widthName(), cutName);
  EXPECT_EQ(plate.steel()->materialGradeName(), cutName);

  EXPECT_TRUE(SnapshotBytes(*steel).contains(FixedRecord<SteelDataSaveDataType>([&](SteelDataSaveDataType& r) {
    r.MaterialName.Assign(cutName);
    r.MaterialSizeName.Assign(QStringLiteral("200UB25"));
    r.MaterialGradeName.Assign(QStringLiteral("300"));
  })));
  EXPECT_TRUE(SnapshotBytes(*concrete).contains(
      FixedRecord<ConcreteDataSaveDataType>([&](ConcreteDataSaveDataType& r) {
        r.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
        r.ConcreteMaterialSizeName.Assign(cutName);
        r.ConcreteMaterialGradeName.Assign(QStringLiteral("N32"));
      })));
  EXPECT_TRUE(SnapshotBytes(*plate.timber())
                  .contains(FixedRecord<VeskCommonTimberDataSaveDataType>([&](VeskCommonTimberDataSaveDataType& r) {
                    r.MaterialName.Assign(QStringLiteral("Pine"));
                    r.GradeName.Assign(QStringLiteral("MGP10"));
                    r.DepthName.Assign(QStringLiteral("90"));
                    r.WidthName.Assign(cutName);
                    r.CodeName.Assign(QStringLiteral("LVL"));
                  })));
  EXPECT_TRUE(SnapshotBytes(*plate.steel())
                  .contains(FixedRecord<VeskCommonSteelDataSaveDataType>([&](VeskCommonSteelDataSaveDataType& r) {
                    r.MaterialName.Assign(QStringLiteral("Plates"));
                    r.MaterialSizeName.Assign(QStringLiteral("10"));
                    r.MaterialGradeName.Assign(cutName);
                  })));

  // XML carries the current family's choice only.
  material->setSpanMaterialType(smt_Steel);
  auto steelXml = ReadBack<VeskCompMaterialDataClass>(*material);
  material->setSpanMaterialType(smt_Concrete);
  auto concreteXml = ReadBack<VeskCompMaterialDataClass>(*material);
  auto materialCopy = SnapshotCopy<VeskCompMaterialDataClass>(*material, &member);
  auto plateCopy = SnapshotCopy<VeskCompAxialSupportMaterialDataClass>(plate, &member);
  ASSERT_TRUE(steelXml && concreteXml && materialCopy && plateCopy);
  for (const VeskCompMaterialDataClass* back : {materialCopy.get(), steelXml.get()}) {
    EXPECT_EQ(back->steelData()->materialName(), cutName);
    EXPECT_EQ(back->steelData()->materialSizeName(), QStringLiteral("200UB25"));
    EXPECT_EQ(back->steelData()->storedGradeName(), QStringLiteral("300"));
  }
  for (const VeskCompMaterialDataClass* back : {materialCopy.get(), concreteXml.get()}) {
    const ConcreteDataNames& names = back->concreteData()->concreteData;
    EXPECT_EQ(names.ConcreteMaterialName.ToString(), QStringLiteral("Precast"));
    EXPECT_EQ(names.ConcreteMaterialSizeName.ToString(), cutName);
    EXPECT_EQ(names.ConcreteMaterialGradeName.ToString(), QStringLiteral("N32"));
  }
  EXPECT_EQ(plateCopy->timber()->timberData.WidthName, plate.timber()->timberData.WidthName);
  EXPECT_EQ(plateCopy->timber()->codeName(), QStringLiteral("LVL"));
  EXPECT_EQ(plateCopy->steel()->materialGradeName(), cutName);
  // A copy is fixed up and notes the names its libraries lack: a copy of it
  // writes the same bytes.
  auto materialAgain = SnapshotCopy<VeskCompMaterialDataClass>(*materialCopy, &member);
  auto plateAgain = SnapshotCopy<VeskCompAxialSupportMaterialDataClass>(*plateCopy, &member);
  ASSERT_TRUE(materialAgain && plateAgain);
  EXPECT_EQ(SnapshotBytes(*materialAgain), SnapshotBytes(*materialCopy));
  EXPECT_EQ(SnapshotBytes(*plateAgain), SnapshotBytes(*plateCopy));
}

// A column rule's mark (80), its effective-length formula (255) and its
// bridging's supplier (40) are cut as the fixed fields cut them; a snapshot
// carries the three fixed records, XML the cut texts.
TEST_F(CutRecordTextTest, RestraintRuleTextsAreCutAndTravelCut) {
  ColumnXRestraintDataClass rule(&member);
  rule.ruleData.MemberName.Assign(QString(90, QLatin1Char('m')));
  rule.setSpacing(QStringLiteral("600"));
  rule.setInternalSpacing(450);
  rule.setLocationType(mrlt_DefinedSpacing);
  rule.setG13(0.85);
  rule.setG13Equations(QString(300, QLatin1Char('g')));
  rule.setUseG13Equations(true);
  rule.purlinBridging()->setBridgingDetailsTo(QString(45, QLatin1Char('b')));
  rule.purlinBridging()->setNumberOfBridging(2);
  EXPECT_EQ(rule.memberName(), QString(80, QLatin1Char('m')));
  EXPECT_EQ(rule.G13Equations(), QString(255, QLatin1Char('g')));
  EXPECT_EQ(rule.purlinBridging()->bridgingDetailsTo(), QString(40, QLatin1Char('b')));

  const QByteArray bytes = SnapshotBytes(rule);
  EXPECT_TRUE(bytes.contains(FixedRecord<CommonRestraintDataSaveDataType>([](CommonRestraintDataSaveDataType& r) {
    CommonRestraintDataSaveDataTypeFields().ResetToDefaults(&r);
    r.MemberName.Assign(QString(80, QLatin1Char('m')));
    r.Spacing.Assign(QStringLiteral("600"));
    r.InternalSpacing = 450;
    r.LocationType = mrlt_DefinedSpacing;
  })));
  EXPECT_TRUE(bytes.contains(
      FixedRecord<CommonColumnRestraintDataSaveDataType>([](CommonColumnRestraintDataSaveDataType& r) {
        r.G13 = 0.85;
        r.G13Equations.Assign(QString(255, QLatin1Char('g')));
        r.UseG13Equations = true;
      })));
  EXPECT_TRUE(bytes.contains(FixedRecord<PurlinBridgingSaveDataType>([](PurlinBridgingSaveDataType& r) {
    r.NumberOfBridging = 2;
    r.BridgingDetailsTo.Assign(QString(40, QLatin1Char('b')));
  })));

  auto copy = SnapshotCopy<ColumnXRestraintDataClass>(rule, &member);
  auto xml = ReadBack<ColumnXRestraintDataClass>(rule);
  ASSERT_TRUE(copy && xml);
  for (const ColumnXRestraintDataClass* back : {copy.get(), xml.get()}) {
    EXPECT_EQ(back->memberName(), rule.memberName());
    EXPECT_EQ(back->spacing(), QStringLiteral("600"));
    EXPECT_EQ(back->internalSpacing(), 450);
    EXPECT_EQ(back->locationType(), mrlt_DefinedSpacing);
    EXPECT_EQ(back->G13(), 0.85);
    EXPECT_EQ(back->G13Equations(), rule.G13Equations());
    EXPECT_TRUE(back->useG13Equations());
    EXPECT_EQ(back->purlinBridging()->bridgingDetailsTo(), QString(40, QLatin1Char('b')));
    EXPECT_EQ(back->purlinBridging()->numberOfBridging(), 2);
  }
  EXPECT_EQ(SnapshotBytes(*copy), bytes);
  EXPECT_EQ(ToXML(*xml), ToXML(rule));
}

}  // namespace cut_text_test
