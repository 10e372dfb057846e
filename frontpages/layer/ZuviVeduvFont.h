#pragma once
// A persistent font: family (the object's name), size and style beside the
// live QFont, whose pixel size is the size in scene units.
#include <QFont>

#include "VeskFont.h"
#include "VeskObject.h"

class ZEZReader;

// Bits 0 to 3: bold, italic, underline, strike-out.
using TFontStyles = std::uint8_t;
constexpr TFontStyles FontStyleBit(TFontStyle s) { return TFontStyles(1u << s); }
// The members present, in the order bold, italic, underline, strike-out,
// each followed by one blank.
QString FontStylesToText(TFontStyles styles);
TFontStyles TextToFontStyles(const QString& text);
// The installed family for a stored name: "Arial" and any family no
// installed font has become Liberation Sans.
QString InstalledFontFamily(const QString& family);

#pragma pack(push, 4)
struct ZuviVeduvFontSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Size = 8;
  TFontStyles Style = 0;
};
#pragma pack(pop)

class ZuviVeduvFontClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvFontClass)
 public:
  explicit ZuviVeduvFontClass(VeskObjectClass* parent);
  static std::unique_ptr<ZuviVeduvFontClass> CreateFont(const QString& family, std::int32_t size);

  QString GetDefaultName() const override { return QStringLiteral("Arial"); }
  void setName(const QString& value) override;
  std::int32_t size() const { return fontData.Size; }
  void setSize(std::int32_t value);
  TFontStyles style() const { return fontData.Style; }
  void setStyle(TFontStyles value);
  bool hasChanged() const override;
  void RecreateFont(const QString& family, TFontStyles style, std::int32_t size);
  const QFont& GetTgpFont() const { return p_Font; }
  void Read(ZEZReader& reader);

  void CreateObjects() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvFontSaveDataType fontData;

 private:
  QFont p_Font;
  TFontStyles p_LiveStyle = 0;
  std::int32_t p_LiveSize = 8;
};
