#pragma once
// Saved fonts: the face, size, style and colour a user chose for schedules,
// titles and hints. Before drawing, the owner copies the font onto a QFont or
// a QPainter; after the font dialog the chosen font is copied back.
//
// The stored face name stays as the user chose it ("Arial" by default);
// fontconfig substitutes a metric-compatible face where it is not installed.
#include <cstdint>

#include "VeskObject.h"

class QColor;
class QFont;
class QPainter;

// Ordinals of the font styles; a style set holds bit i for ordinal i.
enum TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
using TFontStyles = std::uint8_t;

#pragma pack(push, 4)
struct VeskFontSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Size = 8;
  TFontStyles Style = 0;
};
#pragma pack(pop)

class VeskFontClass : public VeskObjectClass {
  VESK_CLASS(VeskFontClass)
 public:
  explicit VeskFontClass(VeskObjectClass* parent);

  std::int32_t size() const { return fontData.Size; }
  void setSize(std::int32_t value);
  TFontStyles style() const { return fontData.Style; }
  void setStyle(TFontStyles value);
  bool HasStyle(TFontStyle s) const { return (fontData.Style & GetFontStyles(s)) != 0; }

  // Face name, size and style onto the font (a size of 0 or less leaves the
  // font's size alone: Qt takes only positive point sizes).
  void PasteDataTo(QFont& font) const;
  // The font and, as text is drawn with the pen, a plain pen of the colour.
  void PasteDataTo(QPainter& painter) const;
  // Name, size, colour and style from the font dialog's choice; each setter
  // marks the object modified only on a real change (the colour never marks).
  void SetDataFrom(const QFont& font, const QColor& color);
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // The bit of a style ordinal: 0..3 give 1, 2, 4, 8; anything else 0.
  static TFontStyles GetFontStyles(std::int32_t ordinal);
  // "fsBold" .. "fsStrikeOut"; the ordinal of a name ignoring case, or -1.
  static QString FontStyleName(TFontStyle s);
  static std::int32_t FontStyleOrdinal(const QString& name);

  TColor GetDefaultColor() const override { return 0; }
  QString GetDefaultName() const override { return QStringLiteral("Arial"); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskFontSaveDataType fontData;
};

// The role classes add only their class name: the element name tells the
// owner which of its fonts it is reading.
class VeskScheduleFontClass : public VeskFontClass {
  VESK_CLASS(VeskScheduleFontClass)
 public:
  using VeskFontClass::VeskFontClass;
};

class VeskFrameSpanFontClass : public VeskFontClass {
  VESK_CLASS(VeskFrameSpanFontClass)
 public:
  using VeskFontClass::VeskFontClass;
};

class VeskFrameNodeFontClass : public VeskFontClass {
  VESK_CLASS(VeskFrameNodeFontClass)
 public:
  using VeskFontClass::VeskFontClass;
};
