/*
 * Checks the material settings, an object with a long list of attributes of its own and fourteen
 * default-material children, one for each role. Values go out through the writer and come back
 * through the reader, a snapshot or a paste, and the results are compared as whole XML texts and
 * field by field. Children are matched to roles by their class, so the tests also feed in stray,
 * missing and partly filled elements. Setters are expected to mark an object modified just when
 * the stored value really changes.
 */
#include "ModuleSettingsTestSupport.h"
#include "VeskMaterialSystemData.h"

using namespace settings_test;

namespace {

class MaterialSystemDataTest : public ModuleSettingsTest {};

// The order matters twice: it is the order in which children are written, and the round-trip test
// uses the Role value as an index into it. Cope is 0, Haunch is 1, and so on to Cleat at 13. A new
// role has to be entered here at its matching position.
const QStringList kRoleElements{
    "VeskCopeDefaultMaterialClass",          "VeskHaunchDefaultMaterialClass",
    "VeskCrossingDefaultMaterialClass",      "VeskFaciaDefaultMaterialClass",
    "VeskCrossLamLayerDefaultMaterialClass", "VeskWebbedFlangeDefaultMaterialClass",
    "VeskWebbedWebDefaultMaterialClass",     "VeskWebbedBlockingDefaultMaterialClass",
    "VeskReinforceDefaultMaterialClass",     "VeskHoleReinforceDefaultMaterialClass",
    "VeskBasePlateDefaultMaterialClass",     "VeskColumnDefaultMaterialClass",
    "VeskRafterDefaultMaterialClass",        "VeskCleatDefaultMaterialClass"};

TEST_F(MaterialSystemDataTest, NewObjectWritesEveryAttributeInFileOrder) {
  VeskMaterialSystemDataClass settings(nullptr);
  const QString names = QStringLiteral(
      "DefaultSpanMaterialType=smt_Timber; DefaultSupportMaterialType=smt_Timber; TimberMaterialName=; "
      "TimberGradeName=; DepthDimensionName=; WidthDimensionName=; ManufacturedCodeName=; TimberBearingLength=35; "
      "TimberWebStiffnerDepth=10; TimberWebStiffnerWidth=100; CrossLamPNMethodType=clpnmt_SAM; "
      "CrossLamPAMethodType=clpamt_Simple; SuppTimberMaterialName=; SuppTimberGradeName=; SuppSteelGradeName=; "
      "SuppConcreteGradeName=; SteelMaterialName=; SteelMaterialSizeName=; SteelMaterialGradeName=; "
      "SteelBearingLength=50; SteelWebStiffnerDepth=50; SteelWebStiffnerWidth=8; ConcreteMaterialName=; "
      "ConcreteMaterialSizeName=; ConcreteMaterialGradeName=; ConcreteBearingLength=100; SteelColor=16711680; "
      "TimberColor=32896; CSTTimberColor=32896; GLBTimberColor=32896; LVLTimberColor=32896; MIBTimberColor=32896; "
      "MIBFlTimberColor=32896; MTBTimberColor=32896; MTBFlTimberColor=32896; MIBCSTTimberColor=32896; "
      "MCLTimberColor=32896; RTTimberColor=32896; SSTTimberColor=32896; RFSTimberColor=0; GlueGapColor=16711680; "
      "EASteelColor=16711680; UASteelColor=16711680; UBSteelColor=16711680; UCSteelColor=16711680; "
      "TFBSteelColor=16711680; CHSteelColor=16711680; CHSSteelColor=16711680; RBSteelColor=16711680; "
      "CFZSSteelColor=16711680; CFCSSteelColor=16711680; RHSSteelColor=16711680; SHSSteelColor=16711680; "
      "ITSteelColor=16711680; MSFSteelColor=16711680; LSBSteelColor=16711680; THSteelColor=0; "
      "SPSteelColor=16711680; ConcreteColor=16711680; EAConcreteColor=16711680; UBConcreteColor=16711680; "
      "CHConcreteColor=16711680; CHSConcreteColor=16711680; RHSConcreteColor=16711680; SHSConcreteColor=16711680; "
      "ITConcreteColor=16711680; UAConcreteColor=16711680; SPConcreteColor=16711680; MSFConcreteColor=16711680; "
      "TFBConcreteColor=16711680; UDOConcreteColor=16711680");
  // The whole text is compared, not just its tail, so an attribute added, dropped or moved
  // anywhere fails the test. Empty names are still written here, as in "TimberMaterialName=;".
  EXPECT_EQ(Attributes(settings), names);
  // 26 attributes from DefaultSpanMaterialType to ConcreteBearingLength, then 45 colours from
  // SteelColor to UDOConcreteColor, give 71.
  EXPECT_EQ(AttributeNames(settings).size(), 71);
  EXPECT_EQ(ChildElements(settings), kRoleElements);

  // The default objects: a timber-or-steel one writes its family and its two
  // parts, whose optional names are left out while empty.
  EXPECT_EQ(Attributes(*settings.copeMaterial()), QStringLiteral("MaterialType=smt_Timber"));
  EXPECT_EQ(ChildElements(*settings.copeMaterial()),
            (QStringList{"VeskDefaultTimberMaterialClass", "VeskDefaultSteelMaterialClass"}));
  EXPECT_EQ(Attributes(*settings.copeMaterial()->timber()), QStringLiteral("MaterialName=; MaterialGradeName="));
  EXPECT_EQ(Attributes(*settings.copeMaterial()->steel()), QStringLiteral("MaterialName=; MaterialGradeName="));
  // Webbed flange and cleat stand for the roles with a single material: they write the names
  // directly, with no MaterialType.
  EXPECT_EQ(Attributes(*settings.webbedFlangeMaterial()), QStringLiteral("MaterialName=; MaterialGradeName="));
  EXPECT_EQ(Attributes(*settings.cleatMaterial()), QStringLiteral("MaterialName=; MaterialGradeName="));
  // The reinforcement default adds two numbers, which are written even at their default values.
  EXPECT_EQ(Attributes(*settings.reinforceMaterial()),
            QStringLiteral("MaterialName=; MaterialGradeName=; MinimumCover=25; MinimumSpacing=30"));
  // Walks the roles by number, which relies on Role values running without gaps from 0 to
  // NumberOfRoles - 1.
  for (int role = 0; role < VeskMaterialSystemDataClass::NumberOfRoles; ++role)
    EXPECT_EQ(settings.defaultMaterial(VeskMaterialSystemDataClass::Role(role))->parent(), &settings);
}

TEST_F(MaterialSystemDataTest, EveryFieldAndDefaultRoundTrips) {
  VeskMaterialSystemDataClass settings(nullptr);
  settings.setDefaultSpanMaterialType(smt_Steel);
  settings.setDefaultSupportMaterialType(smt_Concrete);
  settings.setCrossLamPNMethodType(clpnmt_Timoshenko);
  settings.setCrossLamPAMethodType(clpamt_K);
  // The ampersand and the quotes have a meaning in XML, so this name comes back intact only if
  // writing escapes them and reading undoes it.
  settings.setTimberMaterialName(QStringLiteral("MGP10 & \"F7\""));
  settings.setManufacturedCodeName(QStringLiteral("LVL 13"));
  settings.setSuppConcreteGradeName(QStringLiteral("N32"));
  settings.setSteelMaterialSizeName(QStringLiteral("310UB40.4"));
  settings.materialData.SteelWebStiffnerWidth = 12.5;
  settings.materialData.THSteelColor = 255;
  settings.materialData.UDOConcreteColor = 1;
  // From here the changes go into the children, some of them two levels down, so the copies have
  // to recurse through the parts as well as the roles.
  settings.copeMaterial()->setMaterialType(smt_Steel);
  settings.copeMaterial()->steel()->setMaterialSizeName(QStringLiteral("150PFC"));
  settings.basePlateMaterial()->timber()->setMaterialDepthName(QStringLiteral("90"));
  settings.crossLamLayerMaterial()->setMaterialCodeName(QStringLiteral("CLT"));
  settings.reinforceMaterial()->setMinimumCover(40);
  settings.reinforceMaterial()->setMaterialName(QStringLiteral("N12"));
  settings.rafterMaterial()->setMaterialGradeName(QStringLiteral("300"));

  std::unique_ptr<VeskMaterialSystemDataClass> copies[] = {XmlCopy<VeskMaterialSystemDataClass>(settings),
                                                           SnapshotCopy<VeskMaterialSystemDataClass>(settings)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    // Compares every written field at once. A field that the writer omitted would be absent from
    // both texts and go unnoticed, which is why selected values are also read directly.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
    EXPECT_EQ(copy->defaultSpanMaterialType(), smt_Steel);
    EXPECT_EQ(copy->defaultSupportMaterialType(), smt_Concrete);
    EXPECT_EQ(copy->crossLamPNMethodType(), clpnmt_Timoshenko);
    EXPECT_EQ(copy->crossLamPAMethodType(), clpamt_K);
    EXPECT_EQ(copy->timberMaterialName(), QStringLiteral("MGP10 & \"F7\""));
    EXPECT_EQ(copy->steelMaterialSizeName(), QStringLiteral("310UB40.4"));
    EXPECT_DOUBLE_EQ(double(copy->materialData.SteelWebStiffnerWidth), 12.5);
    EXPECT_EQ(copy->materialData.THSteelColor, 255);
    EXPECT_EQ(copy->copeMaterial()->materialType(), smt_Steel);
    EXPECT_EQ(copy->copeMaterial()->steel()->materialSizeName(), QStringLiteral("150PFC"));
    EXPECT_EQ(copy->basePlateMaterial()->timber()->materialDepthName(), QStringLiteral("90"));
    EXPECT_EQ(copy->crossLamLayerMaterial()->materialCodeName(), QStringLiteral("CLT"));
    EXPECT_EQ(copy->reinforceMaterial()->minimumCover(), 40);
    // Only the cover was changed, so the spacing must still be the default of 30.
    EXPECT_EQ(copy->reinforceMaterial()->minimumSpacing(), 30);
    EXPECT_EQ(copy->rafterMaterial()->materialGradeName(), QStringLiteral("300"));
    for (int role = 0; role < VeskMaterialSystemDataClass::NumberOfRoles; ++role)
      EXPECT_EQ(copy->defaultMaterial(VeskMaterialSystemDataClass::Role(role))->ClassName(), kRoleElements[role]);
  }
  // A fresh part leaves this attribute out; once the name is set, it has to be written.
  EXPECT_EQ(AttributeValue(*settings.copeMaterial()->steel(), QStringLiteral("MaterialSizeName")),
            QStringLiteral("150PFC"));
}

TEST_F(MaterialSystemDataTest, ReadingTakesOlderSupportNamesAndCutsNames) {
  // One element covers several reading rules: two older attribute names, names in lower case, ^1^
  // standing for an ampersand, an enum name in upper case, an unknown enum name, and an overlong
  // material name put in through %1.
  auto read = ReadXml<VeskMaterialSystemDataClass>(
      QStringLiteral("<VeskMaterialSystemDataClass SupportingGradeName=\"F17\" supportingmaterialname=\"Hwd ^1^ co\" "
                     "steelmaterialname=\"%1\" CrossLamPNMethodType=\"CLPNMT_K\" DefaultSpanMaterialType=\"smt_Wood\"/>")
          .arg(QString(85, u's')));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->suppTimberGradeName(), QStringLiteral("F17"));
  EXPECT_EQ(read->suppTimberMaterialName(), QStringLiteral("Hwd & co"));
  // 85 characters go in and the first 80 are kept; the excess is cut without an error.
  EXPECT_EQ(read->steelMaterialName(), QString(80, u's'));
  EXPECT_EQ(read->crossLamPNMethodType(), clpnmt_K);
  EXPECT_EQ(read->defaultSpanMaterialType(), smt_Timber);  // no such family: unchanged
  // The older name is accepted on reading but not written again: the value has moved to the
  // support timber grade.
  EXPECT_FALSE(AttributeNames(*read).contains(QStringLiteral("SupportingGradeName")));
  // Numbers are stricter than enum names: the unknown smt_Wood above was ignored, while text that
  // is no number throws, for a colour as for a length.
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskMaterialSystemDataClass SteelColor=\"blue\"/>")),
               EConvertError);
  EXPECT_THROW(
      ReadXml<VeskObjectClass>(QStringLiteral("<VeskMaterialSystemDataClass TimberBearingLength=\"long\"/>")),
      EConvertError);
}

// Only its class tells which default a child is; a default the file lacks
// keeps the one made by the constructor.
TEST_F(MaterialSystemDataTest, ChildrenArePlacedByTheirClass) {
  // Three elements here have no place: a steel part directly under the settings, a material of the
  // general timber-or-steel class that names no role, and a rafter default nested inside the facia
  // one. The column, facia and reinforcement elements are the ones to be taken in.
  auto read = ReadXml<VeskMaterialSystemDataClass>(QStringLiteral(
      "<VeskMaterialSystemDataClass>"
      "<VeskColumnDefaultMaterialClass MaterialName=\"C\"/>"
      "<VeskDefaultSteelMaterialClass MaterialName=\"stray steel\"/>"
      "<VeskDefaultTSMaterialClass MaterialType=\"smt_Steel\"/>"
      "<VeskFaciaDefaultMaterialClass MaterialType=\"smt_Steel\">"
      "<VeskDefaultSteelMaterialClass MaterialName=\"F\" MaterialSizeName=\"S\"/>"
      "<VeskRafterDefaultMaterialClass MaterialName=\"not a part\"/>"
      "</VeskFaciaDefaultMaterialClass>"
      "<VeskReinforceDefaultMaterialClass MinimumSpacing=\"45\"/>"
      "</VeskMaterialSystemDataClass>"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->columnMaterial()->materialName(), QStringLiteral("C"));
  EXPECT_EQ(read->faciaMaterial()->materialType(), smt_Steel);
  // Inside the facia default the same steel class that was a stray one level up is a proper part,
  // and its names are read.
  EXPECT_EQ(read->faciaMaterial()->steel()->materialName(), QStringLiteral("F"));
  EXPECT_EQ(read->faciaMaterial()->steel()->materialSizeName(), QStringLiteral("S"));
  EXPECT_EQ(&read->faciaMaterial()->steel()->ClassInfo(), &VeskDefaultSteelMaterialClass::StaticClassInfo());
  EXPECT_EQ(read->reinforceMaterial()->minimumSpacing(), 45);
  // The element gave only the spacing, so the cover stays at its default of 25.
  EXPECT_EQ(read->reinforceMaterial()->minimumCover(), 25);
  // Untouched by the stray elements and by the missing ones.
  VeskMaterialSystemDataClass fresh(nullptr);
  // These are roles that a stray could have landed in: cope and haunch are of the timber-or-steel
  // kind, rafter was named in the wrong place, and cleat holds a single material. Each must match
  // its counterpart in a new object.
  for (auto role : {VeskMaterialSystemDataClass::Cope, VeskMaterialSystemDataClass::Haunch,
                    VeskMaterialSystemDataClass::Rafter, VeskMaterialSystemDataClass::Cleat}) {
    ASSERT_TRUE(read->defaultMaterial(role));
    EXPECT_EQ(XmlText(*read->defaultMaterial(role)), XmlText(*fresh.defaultMaterial(role))) << role;
  }
  // The children's MaterialName and MaterialType values must not leak into the settings' own
  // attributes.
  EXPECT_EQ(Attributes(*read), Attributes(fresh));
}

TEST_F(MaterialSystemDataTest, WritersMarkOnlyARealChange) {
  VeskObjectClass owner(nullptr);
  VeskMaterialSystemDataClass settings(&owner);
  // These four calls set what a new object already holds, one of them an empty name over an empty
  // name, so neither the settings nor the owner may be marked.
  settings.setTimberGradeName(QString());
  settings.setCrossLamPAMethodType(clpamt_Simple);
  settings.copeMaterial()->setMaterialType(smt_Timber);
  settings.cleatMaterial()->setMaterialName(QString());
  EXPECT_FALSE(settings.modified());
  EXPECT_FALSE(owner.modified());

  settings.setTimberGradeName(QStringLiteral("f5"));
  EXPECT_TRUE(settings.modified());
  // Clearing the mark before each step makes the next check depend on that step alone.
  settings.ReSetModified();
  settings.setTimberGradeName(QStringLiteral("f5"));
  EXPECT_FALSE(settings.modified());
  // Names are compared with regard to case: "f5" to "F5" is a change, although attribute names and
  // enum names are read without regard to it.
  settings.setTimberGradeName(QStringLiteral("F5"));
  EXPECT_TRUE(settings.modified());
  settings.ReSetModified();
  settings.setCrossLamPAMethodType(clpamt_K);
  EXPECT_TRUE(settings.modified());

  // The setter applies the same limit as the reader, storing 80 of the 100 characters, and the cut
  // name still counts as a change.
  settings.cleatMaterial()->setMaterialName(QString(100, u'c'));
  EXPECT_TRUE(settings.cleatMaterial()->modified());
  EXPECT_EQ(settings.cleatMaterial()->materialName(), QString(80, u'c'));
  settings.webbedWebMaterial()->setMaterialWidthName(QStringLiteral("45"));
  EXPECT_TRUE(settings.webbedWebMaterial()->modified());
  settings.holeReinforceMaterial()->setMaterialType(smt_Steel);
  EXPECT_TRUE(settings.holeReinforceMaterial()->modified());
}

TEST_F(MaterialSystemDataTest, PastingMakesTheTargetEqual) {
  VeskMaterialSystemDataClass from(nullptr);
  from.setDefaultSupportMaterialType(smt_Steel);
  from.setSuppSteelGradeName(QStringLiteral("250"));
  from.materialData.ConcreteBearingLength = 150;
  from.materialData.GlueGapColor = 3;
  from.haunchMaterial()->setMaterialType(smt_Steel);
  from.haunchMaterial()->steel()->setMaterialName(QStringLiteral("UB"));
  from.webbedBlockingMaterial()->setMaterialDepthName(QStringLiteral("240"));
  from.reinforceMaterial()->setMinimumCover(50);
  from.reinforceMaterial()->setMinimumSpacing(60);

  VeskMaterialSystemDataClass to(nullptr);
  // The target starts out with values that the source has at their defaults. The paste must
  // overwrite them too, so this name becomes empty, RTTimberColor goes from 9 back to 32896 and
  // the cleat loses its name.
  to.setTimberMaterialName(QStringLiteral("kept?"));
  to.materialData.RTTimberColor = 9;
  to.cleatMaterial()->setMaterialName(QStringLiteral("old cleat"));
  // Clears the marks left by the setup, so that a mark seen afterwards comes from the paste.
  to.ReSetModified();
  from.PastePropertiesTo(&to, true);
  EXPECT_TRUE(to.modified());  // writing the file below clears the mark
  EXPECT_EQ(XmlText(to), XmlText(from));
  EXPECT_EQ(to.reinforceMaterial()->minimumCover(), 50);
  EXPECT_EQ(to.reinforceMaterial()->minimumSpacing(), 60);
  // The pasted steel part must belong to the target's own haunch default, not to the source's.
  EXPECT_EQ(to.haunchMaterial()->steel()->parent(), to.haunchMaterial());
}

}  // namespace
