#pragma once
// A text node: lines drawn in the box (0, 0, MaxWidth, MaxHeight), aligned
// and wrapped by its string format; lines carrying "~CRS~" list items hang
// each item 20 points in from its number.
#include <QStringList>

#include "VeskObject.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvImage.h"
#include "ZuviVeduvSceneNode.h"

#pragma pack(push, 4)
struct ZuviVeduvSceneTextLineSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
};
struct ZuviVeduvSceneTextSaveDataType {
  std::int32_t recordSize = 0;
  double MaxWidth = 150;
  double MaxHeight = 8;
  HAlignementTypeSet HAlignement = ha_Left;
  bool WordWrap = true;
};
#pragma pack(pop)

class ZuviVeduvSceneTextLineClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSceneTextLineClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString description() const { return lineData.Description.ToString(); }
  void setDescription(const QString& value) { VeskStoreText(lineData.Description, value); }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvSceneTextLineSaveDataType lineData;
};

// A font or solid brush read for an owner of one of each takes the place of
// the one it had; false for any other child, which stays with the caller.
bool TakeFontOrBrush(std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner,
                     std::unique_ptr<ZuviVeduvFontClass>& font, std::unique_ptr<ZuviVeduvSolidBrushClass>& brush);

class ZuviVeduvSceneTextClass : public ZuviVeduvSceneDrawableClass {
  VESK_CLASS(ZuviVeduvSceneTextClass)
 public:
  explicit ZuviVeduvSceneTextClass(VeskObjectClass* parent);

  ZuviVeduvSceneTextLineClass* CreateAndAddTextLine(const QString& description);
  void ClearTextLines();
  ZuviVeduvSceneTextLineClass* GetTextLine(int i) const { return p_TextLineList.GetItem(i); }
  int numberOfTextLines() const { return p_TextLineList.count(); }
  const QStringList& text() const { return p_Text; }

  double maxWidth() const { return textData.MaxWidth; }
  void setMaxWidth(double value);
  double maxHeight() const { return textData.MaxHeight; }
  void setMaxHeight(double value);
  HAlignementTypeSet hAlignement() const { return textData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  bool wordWrap() const { return textData.WordWrap; }
  void setWordWrap(bool value);
  ZuviVeduvFontClass& font() const { return *p_Font; }
  ZuviVeduvSolidBrushClass& brush() const { return *p_Brush; }
  const ZuviVeduvStringFormatClass& stringFormat() const { return p_StringFormat; }

  bool HasListItems() const;
  // The measured box of the text; without a device context the text box.
  void CalcActualBound(ZEZRect& rect, ZuviVeduvDeviceContextClass* dc);
  // Lays out (and with draw, draws) the list items; sets only rect's Height.
  void DrawListItems(ZEZRect& rect, ZuviVeduvDeviceContextClass& dc, bool draw);
  bool CalcBoundingBox(ZEZRect& box) override;
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
  void Read(ZEZReader& reader) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvSceneTextSaveDataType textData;

 private:
  VeskOwningList<ZuviVeduvSceneTextLineClass> p_TextLineList;
  QStringList p_Text;
  ZuviVeduvStringFormatClass p_StringFormat;
  std::unique_ptr<ZuviVeduvFontClass> p_Font;
  std::unique_ptr<ZuviVeduvSolidBrushClass> p_Brush;
};
