#pragma once
// The supports of a beam/column member: where and how a span axis is held
// (free, pinned, fixed, spring or roller) and what it bears on. Each owns
// the material of the element it bears on, created with it; the axial
// support under a column owns its base plate as well. A support is a member
// element hanging on a member node; it reaches its member only through
// IVeskCompMemberParts and IVeskCompMemberGeometry.
#include <QList>
#include <QString>
#include <memory>

#include "VeskCompMemberElement.h"
#include "VeskCompMemberTypes.h"
#include "VeskCutText.h"
#include "VeskFieldTable.h"
#include "VeskPlane.h"  // VeskEnumNames(HAlignementTypeSet)

class VeskCompAxialSupportMaterialDataClass;
class VeskCompSupportMaterialClass;
class VeskSystemDataClass;
class SpanMaterialDataClass;
class IVeskCompMemberParts;

#define VESK_FIELDS_VeskCompSupport(X)                                           \
  X(str80, GridNode, str80(), "GridNode", IfChanged)                             \
  X(VeskFixedText<255>, CADFileName, VeskFixedText<255>(), "CADFileName", IfChanged) \
  X(HAlignementTypeSet, HAlignement, ha_Right, "HAlignement", IfChanged)         \
  X(MemberSupportTypeSet, SupportType, mst_Pin, "SupportType", IfChanged)        \
  X(MemberSupportTypeSet, ActualSupportType, mst_Pin, "ActualSupportType", IfChanged) \
  X(bool, LateralFixed, false, "LateralFixed", IfChanged)                        \
  X(std::int32_t, ShowNumber, 0, "", Never)                                      \
  X(bool, UpdateDefaults, false, "", Never)
VESK_RECORD(VeskCompSupportSaveDataType, VESK_FIELDS_VeskCompSupport)
VESK_MEMORY_RECORD(VeskCompSupportData, VeskCompSupportSaveDataType, VESK_FIELDS_VeskCompSupport)

class VeskCompSupportClass : public VeskCompMemberElementClass {
  VESK_CLASS(VeskCompSupportClass)
 public:
  explicit VeskCompSupportClass(VeskObjectClass* parent);
  ~VeskCompSupportClass() override;

  VeskCompSupportMaterialClass* material() const { return p_Material.get(); }
  VeskCompSupportMaterialClass* materialData() const { return p_Material.get(); }
  // The calculation's record of the support's material; not owned.
  SpanMaterialDataClass* spanMaterialData() const { return p_SpanMaterialData; }
  void setSpanMaterialData(SpanMaterialDataClass* value) { p_SpanMaterialData = value; }

  HAlignementTypeSet HAlignement() const { return supportData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  QString gridNode() const { return supportData.GridNode.ToString(); }
  void setGridNode(const QString& value);
  QString CADFileName() const { return supportData.CADFileName.ToString(); }
  void setCADFileName(const QString& value);
  MemberSupportTypeSet supportType() const { return supportData.SupportType; }
  void setSupportType(MemberSupportTypeSet value);
  // The entered type, except in frame members (and outside a member), where
  // the frame model's type counts.
  MemberSupportTypeSet actualSupportType() const;
  void setActualSupportType(MemberSupportTypeSet value);
  std::int32_t showNumber() const { return supportData.ShowNumber; }
  void setShowNumber(std::int32_t value) { supportData.ShowNumber = value; }
  bool updateDefaults() const { return supportData.UpdateDefaults; }
  void setUpdateDefaults(bool value) { supportData.UpdateDefaults = value; }
  bool lateralFixed() const { return supportData.LateralFixed; }
  void setLateralFixed(bool value);
  bool isFree() const { return supportData.SupportType == mst_Free; }
  bool isActualFree() const { return actualSupportType() == mst_Free; }
  // The label of drawings and reports: "N:" and the plan node's number, or
  // "R" and the number counted from the first support that is not free.
  QString showString() const;
  // The owning member's mark; empty outside a member.
  QString memberName() const;
  // About the X axis, except the Y supports.
  virtual bool onXAxis() const { return true; }

  // Pastes only the material.
  void PasteMaterialPropertiesTo(VeskCompSupportClass* target) const;
  // Repeats this support's type and/or material on the supports of the
  // current member and its alternatives, which the model hands over (one
  // list per member, in list order): with allSupports every support but this
  // one, else the one numbered as the current member's current support.
  void UpdateAlternativeMaterialData(const QList<QList<VeskCompSupportClass*>>& memberSupports,
                                     int currentSupportNumber, bool allSupports,
                                     const QList<PasteSupportPropertiesType>& what);

  bool UpdateDrawingPoints() override;
  void SetFaceBrush(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const VeskFaceClass& face) override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // A restored support material takes the place of the owned one.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;

  VeskCompSupportData supportData = VeskCompSupportDataDefaults();

 protected:
  IVeskCompMemberParts* memberParts() const;

 private:
  std::unique_ptr<VeskCompSupportMaterialClass> p_Material;
  SpanMaterialDataClass* p_SpanMaterialData = nullptr;
};

// A support of a span axis, drawn below the member.
class VeskCompMemberSupportClass : public VeskCompSupportClass {
  VESK_CLASS(VeskCompMemberSupportClass)
 public:
  explicit VeskCompMemberSupportClass(VeskObjectClass* parent);
  int GetClickListIndex() const override { return 8; }
  void PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;
};

class VeskCompMemberXSupportClass : public VeskCompMemberSupportClass {
  VESK_CLASS(VeskCompMemberXSupportClass)
 public:
  explicit VeskCompMemberXSupportClass(VeskObjectClass* parent);
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
};

class VeskCompMemberYSupportClass : public VeskCompMemberSupportClass {
  VESK_CLASS(VeskCompMemberYSupportClass)
 public:
  explicit VeskCompMemberYSupportClass(VeskObjectClass* parent);
  bool onXAxis() const override { return false; }
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
};

// A member's owning list of supports of one axis, 1-based.
using VeskCompMemberSupportListClass = VeskOwningList<VeskCompMemberSupportClass>;

class VeskCompAxialMemberSupportClass : public VeskCompSupportClass {
  VESK_CLASS(VeskCompAxialMemberSupportClass)
 public:
  explicit VeskCompAxialMemberSupportClass(VeskObjectClass* parent);
  ~VeskCompAxialMemberSupportClass() override;

  VeskCompAxialSupportMaterialDataClass* basePlate() const { return p_BasePlate.get(); }
  VeskCompAxialSupportMaterialDataClass* basePlateMaterialData() const { return p_BasePlate.get(); }

  int GetClickListIndex() const override { return 9; }
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;

 private:
  std::unique_ptr<VeskCompAxialSupportMaterialDataClass> p_BasePlate;
};

// The member's input check of its supports' materials: every support about
// the X axis, then, unless both axes use the same spans, every support about
// the Y axis, stopping at the first failure; after them the base plate, when
// the member can take one (basePlate given), with the prefix of the mark name
// and " (Axial support base plate) - ".
bool ValidateSupportMaterials(const QList<VeskCompSupportClass*>& supports, bool applySameSpan,
                              VeskCompAxialSupportMaterialDataClass* basePlate, const QString& markName,
                              const VeskSystemDataClass* settings, bool showError);
