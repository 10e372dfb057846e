#pragma once
// The named materials of the bracing library: a span material (a section
// with how a member of it sits on its line and its default rotation) and a
// flooring material (a section with a description and a texture picture).
// Framing items refer to them by name.
#include <memory>

#include "VeskCompMaterialData.h"
#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"
#include "VeskPlane.h"  // VeskEnumNames of the alignments

#define VESK_FIELDS_VeskDraftSpanMaterialData(X)                                  \
  X(HAlignementTypeSet, HAlignementType, ha_Center, "HAlignementType", IfChanged) \
  X(VAlignementTypeSet, VAlignementType, va_Center, "VAlignementType", IfChanged) \
  X(str80, Description, {}, "Description", Always)                                \
  X(double, SpanRotation, 0.0, "SpanRotation", IfChanged)
VESK_RECORD(VeskDraftSpanMaterialDataSaveDataType, VESK_FIELDS_VeskDraftSpanMaterialData)

class VeskDraftSpanMaterialDataClass : public VeskCompMaterialDataClass {
  VESK_CLASS(VeskDraftSpanMaterialDataClass)
 public:
  using VeskCompMaterialDataClass::VeskCompMaterialDataClass;
  // A new material: timber with a new timber choice.
  static std::unique_ptr<VeskDraftSpanMaterialDataClass> CreateSpanMaterialData(VeskObjectClass* parent);

  HAlignementTypeSet HAlignementType() const { return spanMaterialData.HAlignementType; }
  void setHAlignementType(HAlignementTypeSet value);
  VAlignementTypeSet VAlignementType() const { return spanMaterialData.VAlignementType; }
  void setVAlignementType(VAlignementTypeSet value);
  QString description() const { return spanMaterialData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(spanMaterialData.Description, value); }
  // Degrees about the member's own axis; changes of 1e-6 or less are none.
  double spanRotation() const { return spanMaterialData.SpanRotation; }
  void setSpanRotation(double value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskDraftSpanMaterialDataSaveDataType spanMaterialData;
};

#define VESK_FIELDS_VeskDraftFlooringMaterialData(X)     \
  X(str80, Description, {}, "Description", Always)       \
  X(str255, TextureImage, {}, "TextureImage", Always)
VESK_RECORD(VeskDraftFlooringMaterialDataSaveDataType, VESK_FIELDS_VeskDraftFlooringMaterialData)

class VeskDraftFlooringMaterialDataClass : public VeskCompMaterialDataClass {
  VESK_CLASS(VeskDraftFlooringMaterialDataClass)
 public:
  using VeskCompMaterialDataClass::VeskCompMaterialDataClass;
  static std::unique_ptr<VeskDraftFlooringMaterialDataClass> CreateFlooringMaterialData(VeskObjectClass* parent);

  QString description() const { return flooringMaterialData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(flooringMaterialData.Description, value); }
  // A path kept as text; the 3D view uses it only when the file exists.
  QString textureImage() const { return flooringMaterialData.TextureImage.ToString(); }
  void setTextureImage(const QString& value) { SetText(flooringMaterialData.TextureImage, value); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskDraftFlooringMaterialDataSaveDataType flooringMaterialData;
};

using VeskDraftSpanMaterialDataListClass = VeskOwningList<VeskDraftSpanMaterialDataClass>;
using VeskDraftFlooringMaterialDataListClass = VeskOwningList<VeskDraftFlooringMaterialDataClass>;
