#pragma once
// A bearing of a rigid point of a beam/column member: a plate of a shape and
// size under (down) or over (up) the member, or a group of fasteners. It is
// a member element on its rigid data's node.
#include <QString>
#include <memory>

#include "VeskCompFastener.h"
#include "VeskCompMemberElement.h"
#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskPlane.h"  // VeskEnumNames(HAlignementTypeSet)

class VeskSystemDataClass;
class VeskCompMemberRigidDataClass;
class IVeskCompMemberParts;

#define VESK_FIELDS_VeskCompMemberBearing(X)                                     \
  X(HAlignementTypeSet, HAlignement, ha_Center, "HAlignement", IfChanged)        \
  X(BearingShapeTypeSet, BearingType, bst_Rectangle, "BearingType", IfChanged)   \
  X(bool, ToApply, false, "ToApply", IfChanged)                                  \
  X(VeskFixedText<4>, WidthString, VeskFixedText<4>(QStringLiteral("WID")), "", Never)
VESK_RECORD(VeskCompMemberBearingSaveDataType, VESK_FIELDS_VeskCompMemberBearing)

class VeskCompMemberBearingClass : public VeskCompMemberElementClass {
  VESK_CLASS(VeskCompMemberBearingClass)
 public:
  explicit VeskCompMemberBearingClass(VeskObjectClass* parent);
  ~VeskCompMemberBearingClass() override;

  VeskCompFastenerClass* fastener() const { return p_Fastener.get(); }

  HAlignementTypeSet HAlignement() const { return bearingData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  BearingShapeTypeSet bearingType() const { return bearingData.BearingType; }
  void setBearingType(BearingShapeTypeSet value);
  bool toApply() const { return bearingData.ToApply; }
  void setToApply(bool value);
  // Entered width in mm, or "WID" for the member's own width.
  QString widthString() const { return bearingData.WidthString.ToString(); }
  void setWidthString(const QString& value);

  // Fastener group 0; circle its diameter; else the entered length, or the
  // default length while none is entered.
  double length() const override;
  // The entered width (0 when the text is no number), or for "WID" the
  // member's section width (X axis) or depth (Y axis) at the node.
  double width() const override;
  // Stores whole millimetres (halves to even) as the width text; a width
  // that needs more than four characters is refused and the old one stays.
  void setWidth(double value) override;
  // Marks nothing: the drawing sets it.
  void setDepth(double value) override;
  double actualLength() const override { return depth(); }
  // The parts of the length left and right of the node, along the pitched
  // member, whole mm.
  double leftLength() const;
  double rightLength() const;
  // A support that is not free stands at the node.
  bool isActive() const;
  // Labels: "Web fix", "Bolt 4xM12x100" or "SBL = 100 mm".
  QString drawingStr() const;
  // The report's size text.
  QString sizeStr() const;
  // The default length by the span's material and the settings.
  void UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings);
  bool Validate(const VeskObjectClass* owner, const VeskSystemDataClass* settings, bool showMessages,
                const QString& prefix) const;

  // ---- drawing ----
  bool UpdateDrawingPoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void ScaleFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;
  void PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;
  virtual bool isUp() const { return false; }

  // ---- persistence ----
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompMemberBearingSaveDataType bearingData;

 protected:
  VeskCompMemberRigidDataClass* rigidData() const;
  bool onXAxis() const;
  // The length along the pitched member.
  double pitchedLength() const;

 private:
  std::unique_ptr<VeskCompFastenerClass> p_Fastener;
};

class VeskCompMemberBearingUpClass : public VeskCompMemberBearingClass {
  VESK_CLASS(VeskCompMemberBearingUpClass)
 public:
  explicit VeskCompMemberBearingUpClass(VeskObjectClass* parent);
  bool isUp() const override { return true; }
};

class VeskCompMemberBearingDownClass : public VeskCompMemberBearingClass {
  VESK_CLASS(VeskCompMemberBearingDownClass)
 public:
  explicit VeskCompMemberBearingDownClass(VeskObjectClass* parent);
};
