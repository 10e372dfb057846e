#pragma once
// The library types of bracing panels and openings: the kind of void, the
// limits, steps and initial values of its length and height, its colour,
// picture and notes; for panels the rating and fastener spacing, for
// openings the leaves and a door's cavity.
#include "BracingRuleFields.h"
#include "VeskBracingConstants.h"
#include "VeskFieldTable.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"
#include "VeskStoreValue.h"

// In the order the attributes are written (the record is never stored).
#define VESK_FIELDS_VeskBracingCommonVoid(X)                                     \
  X(std::int32_t, LengthMaximum, 0, "LengthMaximum", Always)                     \
  X(std::int32_t, LengthMinimum, 0, "LengthMinimum", Always)                     \
  X(std::int32_t, LengthInitial, 0, "LengthInitial", Always)                     \
  X(std::int32_t, LengthIncrement, 0, "LengthIncrement", Always)                 \
  X(std::int32_t, HeightMaximum, 0, "HeightMaximum", Always)                     \
  X(std::int32_t, HeightMinimum, 0, "HeightMinimum", Always)                     \
  X(std::int32_t, HeightInitial, 0, "HeightInitial", Always)                     \
  X(std::int32_t, HeightIncrement, 0, "HeightIncrement", Always)                 \
  X(str255, ImagePath, {}, "ImagePath", Always)                                  \
  X(str255, Notes, {}, "Notes", Always)                                          \
  X(BracingVoidTypeSet, BracingVoidType, bvt_DiagonalLeft, "BracingVoidType", Always) \
  X(bool, Import, false, "Import", Never)
VESK_RECORD(VeskBracingCommonVoidSaveDataType, VESK_FIELDS_VeskBracingCommonVoid)

class VeskBracingCommonVoidClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingCommonVoidClass)
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;

  // Sizes in mm; a setter marks the type modified only on a change.
  std::int32_t lengthMaximum() const { return voidData.LengthMaximum; }
  void setLengthMaximum(std::int32_t value) { SetValue(voidData.LengthMaximum, value); }
  std::int32_t lengthMinimum() const { return voidData.LengthMinimum; }
  void setLengthMinimum(std::int32_t value) { SetValue(voidData.LengthMinimum, value); }
  std::int32_t lengthInitial() const { return voidData.LengthInitial; }
  void setLengthInitial(std::int32_t value) { SetValue(voidData.LengthInitial, value); }
  std::int32_t lengthIncrement() const { return voidData.LengthIncrement; }
  void setLengthIncrement(std::int32_t value) { SetValue(voidData.LengthIncrement, value); }
  std::int32_t heightMaximum() const { return voidData.HeightMaximum; }
  void setHeightMaximum(std::int32_t value) { SetValue(voidData.HeightMaximum, value); }
  std::int32_t heightMinimum() const { return voidData.HeightMinimum; }
  void setHeightMinimum(std::int32_t value) { SetValue(voidData.HeightMinimum, value); }
  std::int32_t heightInitial() const { return voidData.HeightInitial; }
  void setHeightInitial(std::int32_t value) { SetValue(voidData.HeightInitial, value); }
  std::int32_t heightIncrement() const { return voidData.HeightIncrement; }
  void setHeightIncrement(std::int32_t value) { SetValue(voidData.HeightIncrement, value); }
  BracingVoidTypeSet bracingVoidType() const { return voidData.BracingVoidType; }
  void setBracingVoidType(BracingVoidTypeSet value) { SetValue(voidData.BracingVoidType, value); }
  // Texts kept for the editors (cut to 255); nothing here opens the picture.
  QString imagePath() const { return voidData.ImagePath.ToString(); }
  void setImagePath(const QString& value) { SetText(voidData.ImagePath, value); }
  QString notes() const { return voidData.Notes.ToString(); }
  void setNotes(const QString& value) { SetText(voidData.Notes, value); }
  bool import() const { return voidData.Import; }
  void setImport(bool value) { voidData.Import = value; }
  QString typeString() const { return BracingVoidTypeText(voidData.BracingVoidType); }
  void setColor(TColor value) override;

  // The values a new type starts from; the caller sets the kind.
  virtual void SetDefaults(BracingVoidTypeSet kind);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Name and save number, then the kind and sizes from
  // "<prefix><n>WallVoidClass" ("LengthModule" before "LengthInitial",
  // "HeightInitial" before "HeightModule").
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingCommonVoidSaveDataType voidData;

 protected:
  template <class T>
  void SetValue(T& field, T value) {
    if (VeskStoreValue(field, value)) SetModified();
  }
  static QString IniVoidSection(const QString& prefix, std::int32_t number);
};

#define VESK_FIELDS_VeskBracingCommonWallBracing(X)                       \
  X(double, BracingCapacity, 0.0, "BracingCapacity", Always)              \
  X(std::int32_t, FastenerSpacing, 0, "FastenerSpacing", Always)          \
  X(VeskWordBool, FrontPosition, false, "FrontPosition", Always)          \
  X(bool, AxialCapacity, false, "AxialCapacity", Always)
VESK_RECORD(VeskBracingCommonWallBracingSaveDataType, VESK_FIELDS_VeskBracingCommonWallBracing)

// A bracing panel type.
class VeskBracingCommonWallBracingClass : public VeskBracingCommonVoidClass {
  VESK_CLASS(VeskBracingCommonWallBracingClass)
 public:
  explicit VeskBracingCommonWallBracingClass(VeskObjectClass* parent);

  // kN/m of panel length, or kN of the diagonal with axialCapacity.
  double bracingCapacity() const { return bracingData.BracingCapacity; }
  void setBracingCapacity(double value);
  std::int32_t fastenerSpacing() const { return bracingData.FastenerSpacing; }
  void setFastenerSpacing(std::int32_t value) { SetValue(bracingData.FastenerSpacing, value); }
  BRACING_RULE_PROPERTY(bool, frontPosition, setFrontPosition, bracingData, FrontPosition)
  bool axialCapacity() const { return bracingData.AxialCapacity; }
  void setAxialCapacity(bool value) { SetValue(bracingData.AxialCapacity, value); }

  // The settings' default bracing colour.
  TColor GetDefaultColor() const override { return 65535; }
  void SetDefaults(BracingVoidTypeSet kind) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Then "BracingCapacity" (kept when it is no number) and "FrontPosition".
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingCommonWallBracingSaveDataType bracingData;
};

#define VESK_FIELDS_VeskBracingCommonWallOpening(X)                 \
  X(std::int32_t, FoldCount, 1, "FoldCount", IfChanged)             \
  X(VeskWordBool, HasCavity, false, "HasCavity", IfChanged)         \
  X(VeskWordBool, LeftCavity, true, "LeftCavity", IfChanged)
VESK_RECORD(VeskBracingCommonWallOpeningSaveDataType, VESK_FIELDS_VeskBracingCommonWallOpening)

// An opening type: door, window or plain opening.
class VeskBracingCommonWallOpeningClass : public VeskBracingCommonVoidClass {
  VESK_CLASS(VeskBracingCommonWallOpeningClass)
 public:
  explicit VeskBracingCommonWallOpeningClass(VeskObjectClass* parent);

  std::int32_t foldCount() const { return openingData.FoldCount; }
  void setFoldCount(std::int32_t value) { SetValue(openingData.FoldCount, value); }
  BRACING_RULE_PROPERTY(bool, hasCavity, setHasCavity, openingData, HasCavity)
  BRACING_RULE_PROPERTY(bool, leftCavity, setLeftCavity, openingData, LeftCavity)

  // The settings' default door colour for doors, window colour for the rest.
  TColor GetDefaultColor() const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingCommonWallOpeningSaveDataType openingData;
};

using VeskBracingCommonWallBracingListClass = VeskOwningList<VeskBracingCommonWallBracingClass>;
using VeskBracingCommonWallOpeningListClass = VeskOwningList<VeskBracingCommonWallOpeningClass>;
