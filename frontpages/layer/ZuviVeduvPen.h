/*
 * Splits a pen into a packed record for the stream and a private QPen for drawing, joined by the
 * setters and FixUp. The colour is not in the record: it is reached through the base class's
 * color().
 */
#pragma once
// A persistent pen: saved width, style and colour beside the live QPen.
#include <QPen>

#include "VeskObject.h"
#include "VeskPaintBox.h"

class ZEZReader;

Qt::PenStyle PenStyleToDashStyle(TPenStyle style);

#pragma pack(push, 4)
// Handed whole to WriteSaveRecord and ReadSaveRecord under a fixed packing, so treat the order and
// types of the fields as part of the saved form.
struct ZuviVeduvPenSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Width = 1;
  TPenStyle Style = psSolid;
};
#pragma pack(pop)

class ZuviVeduvPenClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPenClass)
 public:
  explicit ZuviVeduvPenClass(VeskObjectClass* parent);
  // The live pen only: the saved fields keep their defaults.
  static std::unique_ptr<ZuviVeduvPenClass> CreatePen(VeskObjectClass* parent, TColor colour, double width);

  TColor GetDefaultColor() const override { return 0; }
  void setColor(TColor value) override;
  std::int32_t width() const { return penData.Width; }
  void setWidth(std::int32_t value);
  TPenStyle style() const { return penData.Style; }
  void setStyle(TPenStyle value);
  bool hasChanged() const override;
  const QPen& tgpPen() const { return p_Pen; }
  // Changes made through this reference bypass penData and SetModified, and the next FixUp
  // overwrites colour, width and style.
  QPen& tgpPen() { return p_Pen; }
  virtual void Read(ZEZReader& reader);

  void CreateObjects() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvPenSaveDataType penData;

 private:
  QPen p_Pen;
};
