#pragma once
// Text items: lines that may name page variables as "$(" path ")", filled
// in from the page's variables in filled view and shown as written in
// design view.
#include <QStringList>

#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvSceneText.h"

#pragma pack(push, 4)
struct ZuviVeduvPageTextLineSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
};
#pragma pack(pop)

class ZuviVeduvPageTextLineClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageTextLineClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString description() const { return lineData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(lineData.Description, value); }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  ZuviVeduvPageTextLineSaveDataType lineData;
};

class ZuviVeduvPageTextLineGroupClass : public ZuviVeduvPageCommonRectangleClass {
  VESK_CLASS(ZuviVeduvPageTextLineGroupClass)
 public:
  explicit ZuviVeduvPageTextLineGroupClass(VeskObjectClass* parent);
  ZuviVeduvSceneTextClass* text() const { return static_cast<ZuviVeduvSceneTextClass*>(node()); }

  ZuviVeduvPageTextLineClass* CreateAndAddTextLine(const QString& description);
  void ClearTextLines() { p_TextLineList.Clear(); }
  ZuviVeduvPageTextLineClass* GetTextLine(int i) const { return p_TextLineList.GetItem(i); }
  int numberOfTextLines() const { return p_TextLineList.count(); }
  void SetText(const QStringList& lines);

  ZEZRect GetLocalBounds() override;
  void SetBounds(double x, double y, double width, double height) override;
  void RefreshContent() override;
  void Read(ZEZReader& reader) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 protected:
  void FillRawText();
  VeskOwningList<ZuviVeduvPageTextLineClass> p_TextLineList;
};

class ZuviVeduvPageTextClass : public ZuviVeduvPageTextLineGroupClass {
  VESK_CLASS(ZuviVeduvPageTextClass)
 public:
  using ZuviVeduvPageTextLineGroupClass::ZuviVeduvPageTextLineGroupClass;
  // A new text the user places: the single line "TextBox".
  static std::unique_ptr<ZuviVeduvPageTextClass> CreateFormItem(VeskObjectClass* parent);
  void RefreshContent() override;
  void Read(ZEZReader& reader) override;

 private:
  void FillSubstitutedText();
};

// Every "$(" name ")" of a line replaced by the variable's value when the
// root has it; other references and an unclosed "$(" stay as written.
QString SubstitutePageVariables(const QString& line, const class ZuviVeduvPageVariableClass* root);
// Names in an old line lose what precedes their first full stop.
QString ConvertLegacyVariables(const QString& line);
