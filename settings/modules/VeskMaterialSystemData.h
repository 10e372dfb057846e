/*
 * Declares a small family of default-material objects and one settings object that owns fourteen
 * of them, one per element role. The values of a class sit in a record generated from a field
 * table; a derived class with values of its own adds a further record beside the inherited ones,
 * so copying, streaming and XML have to deal with one record per level. Single values and owned
 * child objects take separate routes when saved and restored. The settings object finds its role
 * defaults through an array indexed by Role, and its typed accessors cast a slot without a
 * run-time test, so the class held in a slot has to match the role.
 */
#pragma once
// Default materials of a company and user: the library names a new element
// takes (or one whose own name is empty or missing from the job's library),
// default bearing and stiffener lengths, the cross-laminated timber methods,
// the material family of new spans and supports, the colour each face
// material is drawn in, and the defaults of fourteen element roles. Names
// are plain texts: no library is consulted here.
#include <array>
#include <cstdint>
#include <memory>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskSettingsEnums.h"

// ---- the default of one element role ----

#define VESK_FIELDS_VeskDefaultMaterial(X)                          \
  X(str80, MaterialName, {}, "MaterialName", Always)                \
  X(str80, MaterialGradeName, {}, "MaterialGradeName", Always)
// The table above is the single place where these members are declared. A row gives the type, the
// member name, the starting value, a text name and a rule word, in that order; the member name is
// what the accessors use, as in defaultData.MaterialName. A new row still needs its own getter and
// setter in the class.
VESK_RECORD(VeskDefaultMaterialSaveDataType, VESK_FIELDS_VeskDefaultMaterial)

#define VESK_FIELDS_VeskDefaultTimberMaterial(X)                    \
  X(str80, MaterialCodeName, {}, "MaterialCodeName", IfChanged)     \
  X(str80, MaterialDepthName, {}, "MaterialDepthName", IfChanged)   \
  X(str80, MaterialWidthName, {}, "MaterialWidthName", IfChanged)
VESK_RECORD(VeskDefaultTimberMaterialSaveDataType, VESK_FIELDS_VeskDefaultTimberMaterial)

#define VESK_FIELDS_VeskDefaultSteelMaterial(X) \
  X(str80, MaterialSizeName, {}, "MaterialSizeName", IfChanged)
VESK_RECORD(VeskDefaultSteelMaterialSaveDataType, VESK_FIELDS_VeskDefaultSteelMaterial)

#define VESK_FIELDS_VeskDefaultTSMaterial(X) \
  X(SpanMaterialTypeSet, MaterialType, smt_Timber, "MaterialType", Always)
VESK_RECORD(VeskDefaultTSMaterialSaveDataType, VESK_FIELDS_VeskDefaultTSMaterial)

// Millimetres.
#define VESK_FIELDS_VeskReinforceDefaultMaterial(X)             \
  X(std::int32_t, MinimumCover, 25, "MinimumCover", Always)     \
  X(std::int32_t, MinimumSpacing, 30, "MinimumSpacing", Always)
VESK_RECORD(VeskReinforceDefaultMaterialSaveDataType, VESK_FIELDS_VeskReinforceDefaultMaterial)

// A material and grade name. Name writers store the text cut to 80
// characters and mark the object modified when it changed (case counts).
class VeskDefaultMaterialClass : public VeskObjectClass {
  VESK_CLASS(VeskDefaultMaterialClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Builds a new QString from the fixed-length field on each call, so changing the result does not
  // change the default. The text starts empty, and callers have to expect that.
  QString materialName() const { return defaultData.MaterialName.ToString(); }
  // The getter need not return what was passed in: a name of 95 characters reads back 80 long.
  // Setting "c24" over "C24" counts as a change and marks the object; setting "C24" again does
  // not.
  void setMaterialName(const QString& value) { SetText(defaultData.MaterialName, value); }
  QString materialGradeName() const { return defaultData.MaterialGradeName.ToString(); }
  void setMaterialGradeName(const QString& value) { SetText(defaultData.MaterialGradeName, value); }

  // The target is typed as the common base, so the signature does not tell which records it has;
  // that can only be learned at run time.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  // Has to take from the stream exactly what SaveIt put there, in the same order, or whatever is
  // read next starts at the wrong place. Change the two together.
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Handles one attribute per call and gets its value as text.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public, so other code can assign to it directly; such a write does not pass through SetText
  // and leaves the object's modified mark as it was.
  VeskDefaultMaterialSaveDataType defaultData;

};

// A timber product: also its code (of a manufactured product), depth and width.
class VeskDefaultTimberMaterialClass : public VeskDefaultMaterialClass {
  VESK_CLASS(VeskDefaultTimberMaterialClass)
 public:
  using VeskDefaultMaterialClass::VeskDefaultMaterialClass;

  QString materialCodeName() const { return timberData.MaterialCodeName.ToString(); }
  void setMaterialCodeName(const QString& value) { SetText(timberData.MaterialCodeName, value); }
  // Depth and width are names held as text, not numbers, so a size in millimetres cannot be read
  // from them without looking the name up elsewhere.
  QString materialDepthName() const { return timberData.MaterialDepthName.ToString(); }
  void setMaterialDepthName(const QString& value) { SetText(timberData.MaterialDepthName, value); }
  QString materialWidthName() const { return timberData.MaterialWidthName.ToString(); }
  void setMaterialWidthName(const QString& value) { SetText(timberData.MaterialWidthName, value); }

  // Replaces the inherited version for timber objects, so the material and grade names in
  // defaultData are carried over only if this override sees to them too, for instance by calling
  // the base method. The same goes for the four stream and attribute overrides below.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Stands beside the inherited defaultData and does not repeat it: a timber default is five
  // texts, two there and three here.
  VeskDefaultTimberMaterialSaveDataType timberData;
};

// A steel section: also its size.
class VeskDefaultSteelMaterialClass : public VeskDefaultMaterialClass {
  VESK_CLASS(VeskDefaultSteelMaterialClass)
 public:
  using VeskDefaultMaterialClass::VeskDefaultMaterialClass;

  QString materialSizeName() const { return steelData.MaterialSizeName.ToString(); }
  // Writes steelData alone; the material and grade names that go with the size are set through the
  // inherited setters, so changing a whole section takes three calls.
  void setMaterialSizeName(const QString& value) { SetText(steelData.MaterialSizeName, value); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // A steel default gets names of both levels here: the size belongs to steelData, while material
  // and grade belong to the inherited record and have to reach the base class.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // With the inherited record this makes three texts: material, grade and size.
  VeskDefaultSteelMaterialSaveDataType steelData;
};

// Nothing of its own; registered so that a file may name it.
class VeskDefaultConcreteMaterialClass : public VeskDefaultMaterialClass {
  VESK_CLASS(VeskDefaultConcreteMaterialClass)
 public:
  using VeskDefaultMaterialClass::VeskDefaultMaterialClass;
};

// Reinforcement bars: a steel default with cover and spacing.
class VeskReinforceDefaultMaterialClass : public VeskDefaultSteelMaterialClass {
  VESK_CLASS(VeskReinforceDefaultMaterialClass)
 public:
  using VeskDefaultSteelMaterialClass::VeskDefaultSteelMaterialClass;

  // Millimetres; plain fields.
  std::int32_t minimumCover() const { return reinforceData.MinimumCover; }
  // Stores the value as given, without testing its range and without marking the object modified,
  // unlike the name setters. A caller that needs the mark has to set it separately.
  void setMinimumCover(std::int32_t value) { reinforceData.MinimumCover = value; }
  std::int32_t minimumSpacing() const { return reinforceData.MinimumSpacing; }
  void setMinimumSpacing(std::int32_t value) { reinforceData.MinimumSpacing = value; }

  // Three records are involved for this class: defaultData, steelData and reinforceData. An
  // override that stops at its own level would lose the names of the bar.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Cover and spacing arrive as text and have to be turned back into whole numbers, which the name
  // attributes of the base classes do not need.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Starts at 25 for cover and 30 for spacing, so a new object has usable numbers while its three
  // inherited names are still empty.
  VeskReinforceDefaultMaterialSaveDataType reinforceData;
};

// An element that may be timber or steel: its family and a default of each.
class VeskDefaultTSMaterialClass : public VeskObjectClass {
  VESK_CLASS(VeskDefaultTSMaterialClass)
 public:
  // Declared here where the name classes simply inherit the base constructor: an inherited one
  // would leave both unique_ptr parts null. The role classes built on this class inherit this
  // constructor in turn, so they are set up the same way.
  explicit VeskDefaultTSMaterialClass(VeskObjectClass* parent);

  // Tells which part applies. The family is a field apart from the two parts, so it says nothing
  // about whether timber() or steel() has names filled in; a caller reads the family first and
  // then the matching part.
  SpanMaterialTypeSet materialType() const { return tsData.MaterialType; }
  // A real change marks the object modified.
  void setMaterialType(SpanMaterialTypeSet value);

  // The object keeps ownership; the pointer is only lent. Fetch it again after a RestoreObject
  // call, which may have put another object in this place.
  VeskDefaultTimberMaterialClass* timber() const { return p_Timber.get(); }
  VeskDefaultSteelMaterialClass* steel() const { return p_Steel.get(); }

  // The parts cannot be shared with the target, as a unique_ptr has one owner; the target needs
  // timber and steel objects of its own to receive the names.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // The timber and steel parts go out here, apart from the family, which is a field of tsData and
  // belongs to SaveIt. RestoreObject is the way back for a part: it takes one child per call and
  // ownership passes with it.
  void SaveItObjects(VeskMemoryStream& stream) override;
  // A plain timber or steel default replaces that part; anything else goes
  // to the base.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Counterpart of SaveItObjects for XML: the parts are objects with names of their own, so they
  // are written as nested elements and not among the attributes of this one.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Holds the family alone. Assigning to it directly skips setMaterialType and so the modified
  // mark.
  VeskDefaultTSMaterialSaveDataType tsData;

 private:
  // Exclusive owners of the two parts. They also rule out copying the whole object by assignment,
  // so values move to another object through PastePropertiesTo.
  std::unique_ptr<VeskDefaultTimberMaterialClass> p_Timber;
  std::unique_ptr<VeskDefaultSteelMaterialClass> p_Steel;
};

// Role classes: only the class, and so the element name, tells which
// default an object is.
#define VESK_DEFAULT_MATERIAL_ROLE(Cls, Base) \
  class Cls : public Base {                   \
    VESK_CLASS(Cls)                           \
   public:                                    \
    using Base::Base;                         \
  };
// The base decides what a role can hold: six roles here take timber or steel, four timber only and
// three steel only. That makes thirteen; the fourteenth, Reinforce, uses
// VeskReinforceDefaultMaterialClass itself. Since a column default is also a
// VeskDefaultSteelMaterialClass, a dynamic_cast to the steel class accepts it as well, so telling
// a plain steel part from a role object takes a test of the exact class.
VESK_DEFAULT_MATERIAL_ROLE(VeskCopeDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskHaunchDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskCrossingDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskFaciaDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskHoleReinforceDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskBasePlateDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskCrossLamLayerDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskWebbedFlangeDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskWebbedWebDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskWebbedBlockingDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskColumnDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskRafterDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_DEFAULT_MATERIAL_ROLE(VeskCleatDefaultMaterialClass, VeskDefaultSteelMaterialClass)
#undef VESK_DEFAULT_MATERIAL_ROLE

// ---- the default materials ----

// Lengths in millimetres. Each colour is that of the faces of its face
// material types (fmt_NotDefTim takes TimberColor, fmt_NotDefSteel
// SteelColor, fmt_NotDefConcrete ConcreteColor, the others the colour of
// their own section family). Listed in the order they are written.
#define VESK_FIELDS_VeskMaterialSystemData(X)                                                    \
  X(SpanMaterialTypeSet, DefaultSpanMaterialType, smt_Timber, "DefaultSpanMaterialType", Always)       \
  X(SpanMaterialTypeSet, DefaultSupportMaterialType, smt_Timber, "DefaultSupportMaterialType", Always) \
  X(str80, TimberMaterialName, {}, "TimberMaterialName", Always)                                 \
  X(str80, TimberGradeName, {}, "TimberGradeName", Always)                                       \
  X(str80, DepthDimensionName, {}, "DepthDimensionName", Always)                                 \
  X(str80, WidthDimensionName, {}, "WidthDimensionName", Always)                                 \
  X(str80, ManufacturedCodeName, {}, "ManufacturedCodeName", Always)                             \
  X(double, TimberBearingLength, 35.0, "TimberBearingLength", Always)                            \
  X(double, TimberWebStiffnerDepth, 10.0, "TimberWebStiffnerDepth", Always)                      \
  X(double, TimberWebStiffnerWidth, 100.0, "TimberWebStiffnerWidth", Always)                     \
  X(CrossLamPNMethodTypeSet, CrossLamPNMethodType, clpnmt_SAM, "CrossLamPNMethodType", Always)   \
  X(CrossLamPAMethodTypeSet, CrossLamPAMethodType, clpamt_Simple, "CrossLamPAMethodType", Always) \
  X(str80, SuppTimberMaterialName, {}, "SuppTimberMaterialName", Always)                         \
  X(str80, SuppTimberGradeName, {}, "SuppTimberGradeName", Always)                               \
  X(str80, SuppSteelGradeName, {}, "SuppSteelGradeName", Always)                                 \
  X(str80, SuppConcreteGradeName, {}, "SuppConcreteGradeName", Always)                           \
  X(str80, SteelMaterialName, {}, "SteelMaterialName", Always)                                   \
  X(str80, SteelMaterialSizeName, {}, "SteelMaterialSizeName", Always)                           \
  X(str80, SteelMaterialGradeName, {}, "SteelMaterialGradeName", Always)                         \
  X(double, SteelBearingLength, 50.0, "SteelBearingLength", Always)                              \
  X(double, SteelWebStiffnerDepth, 50.0, "SteelWebStiffnerDepth", Always)                        \
  X(double, SteelWebStiffnerWidth, 8.0, "SteelWebStiffnerWidth", Always)                         \
  X(str80, ConcreteMaterialName, {}, "ConcreteMaterialName", Always)                             \
  X(str80, ConcreteMaterialSizeName, {}, "ConcreteMaterialSizeName", Always)                     \
  X(str80, ConcreteMaterialGradeName, {}, "ConcreteMaterialGradeName", Always)                   \
  X(double, ConcreteBearingLength, 100.0, "ConcreteBearingLength", Always)                       \
  X(TColor, SteelColor, 16711680, "SteelColor", Always)                                          \
  X(TColor, TimberColor, 32896, "TimberColor", Always)                                           \
  X(TColor, CSTTimberColor, 32896, "CSTTimberColor", Always)                                     \
  X(TColor, GLBTimberColor, 32896, "GLBTimberColor", Always)                                     \
  X(TColor, LVLTimberColor, 32896, "LVLTimberColor", Always)                                     \
  X(TColor, MIBTimberColor, 32896, "MIBTimberColor", Always)                                     \
  X(TColor, MIBFlTimberColor, 32896, "MIBFlTimberColor", Always)                                 \
  X(TColor, MTBTimberColor, 32896, "MTBTimberColor", Always)                                     \
  X(TColor, MTBFlTimberColor, 32896, "MTBFlTimberColor", Always)                                 \
  X(TColor, MIBCSTTimberColor, 32896, "MIBCSTTimberColor", Always)                               \
  X(TColor, MCLTimberColor, 32896, "MCLTimberColor", Always)                                     \
  X(TColor, RTTimberColor, 32896, "RTTimberColor", Always)                                       \
  X(TColor, SSTTimberColor, 32896, "SSTTimberColor", Always)                                     \
  X(TColor, RFSTimberColor, 0, "RFSTimberColor", Always)                                         \
  X(TColor, GlueGapColor, 16711680, "GlueGapColor", Always)                                      \
  X(TColor, EASteelColor, 16711680, "EASteelColor", Always)                                      \
  X(TColor, UASteelColor, 16711680, "UASteelColor", Always)                                      \
  X(TColor, UBSteelColor, 16711680, "UBSteelColor", Always)                                      \
  X(TColor, UCSteelColor, 16711680, "UCSteelColor", Always)                                      \
  X(TColor, TFBSteelColor, 16711680, "TFBSteelColor", Always)                                    \
  X(TColor, CHSteelColor, 16711680, "CHSteelColor", Always)                                      \
  X(TColor, CHSSteelColor, 16711680, "CHSSteelColor", Always)                                    \
  X(TColor, RBSteelColor, 16711680, "RBSteelColor", Always)                                      \
  X(TColor, CFZSSteelColor, 16711680, "CFZSSteelColor", Always)                                  \
  X(TColor, CFCSSteelColor, 16711680, "CFCSSteelColor", Always)                                  \
  X(TColor, RHSSteelColor, 16711680, "RHSSteelColor", Always)                                    \
  X(TColor, SHSSteelColor, 16711680, "SHSSteelColor", Always)                                    \
  X(TColor, ITSteelColor, 16711680, "ITSteelColor", Always)                                      \
  X(TColor, MSFSteelColor, 16711680, "MSFSteelColor", Always)                                    \
  X(TColor, LSBSteelColor, 16711680, "LSBSteelColor", Always)                                    \
  X(TColor, THSteelColor, 0, "THSteelColor", Always)                                             \
  X(TColor, SPSteelColor, 16711680, "SPSteelColor", Always)                                      \
  X(TColor, ConcreteColor, 16711680, "ConcreteColor", Always)                                    \
  X(TColor, EAConcreteColor, 16711680, "EAConcreteColor", Always)                                \
  X(TColor, UBConcreteColor, 16711680, "UBConcreteColor", Always)                                \
  X(TColor, CHConcreteColor, 16711680, "CHConcreteColor", Always)                                \
  X(TColor, CHSConcreteColor, 16711680, "CHSConcreteColor", Always)                              \
  X(TColor, RHSConcreteColor, 16711680, "RHSConcreteColor", Always)                              \
  X(TColor, SHSConcreteColor, 16711680, "SHSConcreteColor", Always)                              \
  X(TColor, ITConcreteColor, 16711680, "ITConcreteColor", Always)                                \
  X(TColor, UAConcreteColor, 16711680, "UAConcreteColor", Always)                                \
  X(TColor, SPConcreteColor, 16711680, "SPConcreteColor", Always)                                \
  X(TColor, MSFConcreteColor, 16711680, "MSFConcreteColor", Always)                              \
  X(TColor, TFBConcreteColor, 16711680, "TFBConcreteColor", Always)                              \
  X(TColor, UDOConcreteColor, 16711680, "UDOConcreteColor", Always)
VESK_RECORD(VeskMaterialSystemDataSaveDataType, VESK_FIELDS_VeskMaterialSystemData)

class VeskMaterialSystemDataClass : public VeskObjectClass {
  // Two kinds of state live here: the flat record materialData with names, lengths, methods and
  // colours, and the role defaults, which are objects of their own. They are separate stores, so
  // setting the general timber grade leaves the grade in a role default as it is.
  VESK_CLASS(VeskMaterialSystemDataClass)
 public:
  // The array slots start out null, and the accessors return whatever a slot holds, so all
  // fourteen role objects have to be in place before anyone uses this object.
  explicit VeskMaterialSystemDataClass(VeskObjectClass* parent);

  // Enumeration and name writers mark the object modified on a real change
  // (names compared with case, stored cut to 80 characters); lengths and
  // colours are read and written straight in materialData.
  SpanMaterialTypeSet defaultSpanMaterialType() const { return materialData.DefaultSpanMaterialType; }
  // While the family is still at its starting value smt_Timber, setting smt_Timber again is no
  // change and leaves the modified mark alone.
  void setDefaultSpanMaterialType(SpanMaterialTypeSet value);
  SpanMaterialTypeSet defaultSupportMaterialType() const { return materialData.DefaultSupportMaterialType; }
  // Supports have a family field separate from that of spans, so a steel span over timber supports
  // can be expressed.
  void setDefaultSupportMaterialType(SpanMaterialTypeSet value);
  CrossLamPNMethodTypeSet crossLamPNMethodType() const { return materialData.CrossLamPNMethodType; }
  // The PN and PA methods are two independent choices, each with its own enumeration; they start
  // as clpnmt_SAM and clpamt_Simple.
  void setCrossLamPNMethodType(CrossLamPNMethodTypeSet value);
  CrossLamPAMethodTypeSet crossLamPAMethodType() const { return materialData.CrossLamPAMethodType; }
  void setCrossLamPAMethodType(CrossLamPAMethodTypeSet value);

  // This name and the four after it are the same five kinds of text that a timber role default
  // holds, here as fields of one flat record. Each starts empty.
  QString timberMaterialName() const { return materialData.TimberMaterialName.ToString(); }
  void setTimberMaterialName(const QString& v) { SetText(materialData.TimberMaterialName, v); }
  QString timberGradeName() const { return materialData.TimberGradeName.ToString(); }
  void setTimberGradeName(const QString& v) { SetText(materialData.TimberGradeName, v); }
  QString depthDimensionName() const { return materialData.DepthDimensionName.ToString(); }
  void setDepthDimensionName(const QString& v) { SetText(materialData.DepthDimensionName, v); }
  QString widthDimensionName() const { return materialData.WidthDimensionName.ToString(); }
  void setWidthDimensionName(const QString& v) { SetText(materialData.WidthDimensionName, v); }
  QString manufacturedCodeName() const { return materialData.ManufacturedCodeName.ToString(); }
  void setManufacturedCodeName(const QString& v) { SetText(materialData.ManufacturedCodeName, v); }
  // Support names are held apart from the general ones. Timber supports have a material and a
  // grade name, whereas steel and concrete supports have a grade name alone.
  QString suppTimberMaterialName() const { return materialData.SuppTimberMaterialName.ToString(); }
  void setSuppTimberMaterialName(const QString& v) { SetText(materialData.SuppTimberMaterialName, v); }
  QString suppTimberGradeName() const { return materialData.SuppTimberGradeName.ToString(); }
  void setSuppTimberGradeName(const QString& v) { SetText(materialData.SuppTimberGradeName, v); }
  QString suppSteelGradeName() const { return materialData.SuppSteelGradeName.ToString(); }
  void setSuppSteelGradeName(const QString& v) { SetText(materialData.SuppSteelGradeName, v); }
  QString suppConcreteGradeName() const { return materialData.SuppConcreteGradeName.ToString(); }
  void setSuppConcreteGradeName(const QString& v) { SetText(materialData.SuppConcreteGradeName, v); }
  QString steelMaterialName() const { return materialData.SteelMaterialName.ToString(); }
  void setSteelMaterialName(const QString& v) { SetText(materialData.SteelMaterialName, v); }
  // Steel and concrete each have a material, a size and a grade name here. The three are stored
  // independently: changing the material does not clear a size or grade that belonged to the old
  // one.
  QString steelMaterialSizeName() const { return materialData.SteelMaterialSizeName.ToString(); }
  void setSteelMaterialSizeName(const QString& v) { SetText(materialData.SteelMaterialSizeName, v); }
  QString steelMaterialGradeName() const { return materialData.SteelMaterialGradeName.ToString(); }
  void setSteelMaterialGradeName(const QString& v) { SetText(materialData.SteelMaterialGradeName, v); }
  QString concreteMaterialName() const { return materialData.ConcreteMaterialName.ToString(); }
  void setConcreteMaterialName(const QString& v) { SetText(materialData.ConcreteMaterialName, v); }
  QString concreteMaterialSizeName() const { return materialData.ConcreteMaterialSizeName.ToString(); }
  void setConcreteMaterialSizeName(const QString& v) { SetText(materialData.ConcreteMaterialSizeName, v); }
  QString concreteMaterialGradeName() const { return materialData.ConcreteMaterialGradeName.ToString(); }
  void setConcreteMaterialGradeName(const QString& v) { SetText(materialData.ConcreteMaterialGradeName, v); }

  // The defaults of the element roles, in the order they are written.
  enum Role {
    // Has to stay 0, as the values serve directly as indexes into p_Defaults. Moving an entry
    // changes the order in which the defaults are written.
    Cope,
    Haunch,
    Crossing,
    Facia,
    CrossLamLayer,
    WebbedFlange,
    WebbedWeb,
    WebbedBlocking,
    // Not to be confused with HoleReinforce next to it: this slot holds a steel default with cover
    // and spacing, the next one a timber-or-steel default. The two classes are unrelated apart
    // from their common base.
    Reinforce,
    HoleReinforce,
    BasePlate,
    Column,
    Rafter,
    Cleat,
    // A count, not a role: Cope is 0 and Cleat 13, so this is 14 and sizes the array. A new role
    // goes before it, and then also needs a class, an accessor and an object in its slot.
    NumberOfRoles
  };
  // The role must be below NumberOfRoles, since the index is not checked and slot 14 does not
  // exist. Useful for walking all roles without knowing their classes. The method is const, yet
  // the object it returns can be changed, so a const settings object still gives out editable
  // defaults.
  VeskObjectClass* defaultMaterial(Role role) const { return p_Defaults[role].get(); }

  // In this accessor and those below, the class and the role have to name the same element. The
  // compiler cannot tell: a haunch class paired with Cope would build without complaint and
  // misread the object.
  VeskCopeDefaultMaterialClass* copeMaterial() const { return Typed<VeskCopeDefaultMaterialClass>(Cope); }
  VeskHaunchDefaultMaterialClass* haunchMaterial() const { return Typed<VeskHaunchDefaultMaterialClass>(Haunch); }
  VeskCrossingDefaultMaterialClass* crossingMaterial() const {
    return Typed<VeskCrossingDefaultMaterialClass>(Crossing);
  }
  VeskFaciaDefaultMaterialClass* faciaMaterial() const { return Typed<VeskFaciaDefaultMaterialClass>(Facia); }
  // Timber only, like the three webbed roles after it: the names are read straight from the
  // result, with no family to ask for and no timber() step.
  VeskCrossLamLayerDefaultMaterialClass* crossLamLayerMaterial() const {
    return Typed<VeskCrossLamLayerDefaultMaterialClass>(CrossLamLayer);
  }
  VeskWebbedFlangeDefaultMaterialClass* webbedFlangeMaterial() const {
    return Typed<VeskWebbedFlangeDefaultMaterialClass>(WebbedFlange);
  }
  VeskWebbedWebDefaultMaterialClass* webbedWebMaterial() const {
    return Typed<VeskWebbedWebDefaultMaterialClass>(WebbedWeb);
  }
  VeskWebbedBlockingDefaultMaterialClass* webbedBlockingMaterial() const {
    return Typed<VeskWebbedBlockingDefaultMaterialClass>(WebbedBlocking);
  }
  // Gives access to three levels at once: material and grade, the size, and cover with spacing.
  VeskReinforceDefaultMaterialClass* reinforceMaterial() const {
    return Typed<VeskReinforceDefaultMaterialClass>(Reinforce);
  }
  VeskHoleReinforceDefaultMaterialClass* holeReinforceMaterial() const {
    return Typed<VeskHoleReinforceDefaultMaterialClass>(HoleReinforce);
  }
  // May be timber or steel, so a caller asks materialType() and then goes through timber() or
  // steel() to reach the names.
  VeskBasePlateDefaultMaterialClass* basePlateMaterial() const {
    return Typed<VeskBasePlateDefaultMaterialClass>(BasePlate);
  }
  // Column, rafter and cleat are steel only, so the size name is available directly on the
  // returned object.
  VeskColumnDefaultMaterialClass* columnMaterial() const { return Typed<VeskColumnDefaultMaterialClass>(Column); }
  VeskRafterDefaultMaterialClass* rafterMaterial() const { return Typed<VeskRafterDefaultMaterialClass>(Rafter); }
  VeskCleatDefaultMaterialClass* cleatMaterial() const { return Typed<VeskCleatDefaultMaterialClass>(Cleat); }

  // Besides the record there are fourteen owned objects to consider; their pointers cannot be
  // handed to the target, which has to end up with role objects of its own.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // The defaults go out in Role order, but that order does not decide where they return:
  // RestoreObject picks the slot by the class of the child. A restored object therefore replaces
  // the old one, and pointers taken earlier from the accessors have to be fetched again.
  void SaveItObjects(VeskMemoryStream& stream) override;
  // A child of a role class replaces the default of that role; anything
  // else goes to the base.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // The record is written as attributes, the role defaults as child elements whose names follow
  // from their classes. Renaming a role class would thus affect whether files written earlier are
  // recognised.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // Also takes the older names "SupportingMaterialName" and
  // "SupportingGradeName" of the support timber and grade.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Lengths and colours have no setters, so writing them leaves the modified mark alone: raising
  // TimberBearingLength from 35.0 to 45.0 here has to be followed by marking the object if the
  // change is to be noticed.
  VeskMaterialSystemDataSaveDataType materialData;

 private:
  template <class T>
  T* Typed(Role role) const {
    // No run-time test is made: a null slot gives null, but an object of another class would be
    // used as if it were a T. This rests entirely on each slot holding its role's class, which any
    // code that fills or replaces a slot has to keep true.
    return static_cast<T*>(p_Defaults[role].get());
  }

  // Each slot holds an object of its role's class.
  std::array<std::unique_ptr<VeskObjectClass>, NumberOfRoles> p_Defaults;
};
