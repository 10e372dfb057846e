#pragma once
// Wall definitions: named wall types of the bracing library. A definition
// gives a new wall its plaster sides and nominal fastener, and every wall of
// the type its leaf thicknesses, colours and 3D texture. The name is the
// object's name.
#include <cstdint>

#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

// Rows in the order the attributes are written.
#define VESK_FIELDS_VeskWallDefinition(X)                               \
  X(PlasterTypeSet, PlasterType, pt_None, "PlasterType", Always)        \
  X(str80, FastenerGroupName, {}, "FastenerGroupName", Always)          \
  X(str80, FastenerName, {}, "FastenerName", Always)                    \
  X(std::int32_t, FastenerSpacing, 1200, "FastenerSpacing", Always)     \
  X(FastenerTypeSet, FastenerType, ft_J4, "FastenerType", Always)
VESK_RECORD(VeskWallDefinitionSaveDataType, VESK_FIELDS_VeskWallDefinition)

// The default wall data of a wall type.
class VeskWallDefinitionClass : public VeskObjectClass {
  VESK_CLASS(VeskWallDefinitionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Setters store a changed value (names cut to 80) and mark the object
  // modified; an equal value changes nothing.
  PlasterTypeSet plasterType() const { return wallDefinitionData.PlasterType; }
  void setPlasterType(PlasterTypeSet value) { SetValue(wallDefinitionData.PlasterType, value); }
  QString fastenerGroupName() const { return wallDefinitionData.FastenerGroupName.ToString(); }
  void setFastenerGroupName(const QString& value) { SetText(wallDefinitionData.FastenerGroupName, value); }
  QString fastenerName() const { return wallDefinitionData.FastenerName.ToString(); }
  void setFastenerName(const QString& value) { SetText(wallDefinitionData.FastenerName, value); }
  FastenerTypeSet fastenerType() const { return wallDefinitionData.FastenerType; }
  void setFastenerType(FastenerTypeSet value) { SetValue(wallDefinitionData.FastenerType, value); }
  std::int32_t fastenerSpacing() const { return wallDefinitionData.FastenerSpacing; }
  void setFastenerSpacing(std::int32_t value) { SetValue(wallDefinitionData.FastenerSpacing, value); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskWallDefinitionSaveDataType wallDefinitionData;

 protected:
  template <class T>
  void SetValue(T& field, T value) {
    if (field == value) return;
    field = value;
    SetModified();
  }
};

#define VESK_FIELDS_VeskBracingWallDefinition(X)                   \
  X(std::int32_t, OutThickness, 0, "OutThickness", Always)         \
  X(TColor, OutColor, 0, "OutColor", Always)                       \
  X(std::int32_t, InThickness, 0, "InThickness", Always)           \
  X(TColor, InColor, 0, "InColor", Always)                         \
  X(std::int32_t, GapThickness, 0, "GapThickness", Always)         \
  X(str255, TextureImage, {}, "TextureImage", Always)              \
  X(str255, Notes, {}, "Notes", Always)                            \
  X(bool, Import, false, "Import", Never)
VESK_RECORD(VeskBracingWallDefinitionSaveDataType, VESK_FIELDS_VeskBracingWallDefinition)

// The wall type as the bracing library keeps it: the default wall data and
// how walls of the type are drawn. A leaf of thickness 0 is not drawn.
class VeskBracingWallDefinitionClass : public VeskWallDefinitionClass {
  VESK_CLASS(VeskBracingWallDefinitionClass)
 public:
  using VeskWallDefinitionClass::VeskWallDefinitionClass;

  std::int32_t outThickness() const { return bracingWallDefinitionData.OutThickness; }
  void setOutThickness(std::int32_t value) { SetValue(bracingWallDefinitionData.OutThickness, value); }
  TColor outColor() const { return bracingWallDefinitionData.OutColor; }
  void setOutColor(TColor value) { SetValue(bracingWallDefinitionData.OutColor, value); }
  std::int32_t inThickness() const { return bracingWallDefinitionData.InThickness; }
  void setInThickness(std::int32_t value) { SetValue(bracingWallDefinitionData.InThickness, value); }
  TColor inColor() const { return bracingWallDefinitionData.InColor; }
  void setInColor(TColor value) { SetValue(bracingWallDefinitionData.InColor, value); }
  std::int32_t gapThickness() const { return bracingWallDefinitionData.GapThickness; }
  void setGapThickness(std::int32_t value) { SetValue(bracingWallDefinitionData.GapThickness, value); }
  // Path of the picture that textures the wall in the 3D view; cut to 255.
  QString textureImage() const { return bracingWallDefinitionData.TextureImage.ToString(); }
  void setTextureImage(const QString& value) { SetText(bracingWallDefinitionData.TextureImage, value); }
  QString notes() const { return bracingWallDefinitionData.Notes.ToString(); }
  void setNotes(const QString& value) { SetText(bracingWallDefinitionData.Notes, value); }
  // Marks a definition chosen for import from another library; never in
  // files and never copied.
  bool import() const { return bracingWallDefinitionData.Import; }
  void setImport(bool value) { bracingWallDefinitionData.Import = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Also reads the older name "ImagePath" of the texture.
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskBracingWallDefinitionSaveDataType bracingWallDefinitionData;
};

using VeskBracingWallDefinitionListClass = VeskOwningList<VeskBracingWallDefinitionClass>;
