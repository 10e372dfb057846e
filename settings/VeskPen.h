#pragma once
// Saved pens: colour, width and line style of grid lines, table outlines,
// construction lines and pipes, copied onto a QPen before drawing.
#include <cstdint>

#include "VeskObject.h"
#include "VeskSettingsEnums.h"  // TPenStyle

class QPen;

#pragma pack(push, 4)
struct VeskPenSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Width = 1;
  TPenStyle Style = psSolid;
};
#pragma pack(pop)

class VeskPenClass : public VeskObjectClass {
  VESK_CLASS(VeskPenClass)
 public:
  explicit VeskPenClass(VeskObjectClass* parent);

  std::int32_t width() const { return penData.Width; }
  void setWidth(std::int32_t value);
  TPenStyle style() const { return penData.Style; }
  void setStyle(TPenStyle value);

  // Colour, width and line style onto the pen.
  void PasteDataTo(QPen& pen) const;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Owners write a pen only when it differs from a new one.
  bool hasChanged() const override;

  // "psSolid" .. "psAlternate"; a name that is no pen style reads as psSolid.
  static QString PenStyleName(TPenStyle s);
  static TPenStyle PenStyleFromName(const QString& name);

  TColor GetDefaultColor() const override { return 0; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskPenSaveDataType penData;
};

// Role classes: only their class name differs, which tells the owner which
// of its pens an element is.
class VeskHorizontalPenClass : public VeskPenClass {
  VESK_CLASS(VeskHorizontalPenClass)
 public:
  using VeskPenClass::VeskPenClass;
};

class VeskVerticalPenClass : public VeskPenClass {
  VESK_CLASS(VeskVerticalPenClass)
 public:
  using VeskPenClass::VeskPenClass;
};

class VeskOutsidePenClass : public VeskPenClass {
  VESK_CLASS(VeskOutsidePenClass)
 public:
  using VeskPenClass::VeskPenClass;
};

class VeskHeaderPenClass : public VeskPenClass {
  VESK_CLASS(VeskHeaderPenClass)
 public:
  using VeskPenClass::VeskPenClass;
};

class VeskConstructionLinePenClass : public VeskPenClass {
  VESK_CLASS(VeskConstructionLinePenClass)
 public:
  using VeskPenClass::VeskPenClass;
};

class VeskPipePenClass : public VeskPenClass {
  VESK_CLASS(VeskPipePenClass)
 public:
  using VeskPenClass::VeskPenClass;
};
