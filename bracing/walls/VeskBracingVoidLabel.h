#pragma once
// A label shared by the voids of one library type whose length lies in a
// range (or, without a range, by every void of the type), drawn on the plan
// with its own fonts and line.
#include <memory>

#include "VeskBracingConstants.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

class VeskBracingVoidClass;
class VeskFontClass;
class VeskPenClass;

#define VESK_FIELDS_VeskBracingVoidLabel(X)                                   \
  X(BracingVoidTypeSet, BracingVoidType, bvt_DiagonalLeft, "BracingVoidType", Never) \
  X(str20, VoidLabel, {}, "VoidLabel", Never)                                  \
  X(double, MinimumLength, 0.0, "MinimumLength", Never)                        \
  X(double, MaximumLength, 0.0, "MaximumLength", Never)                        \
  X(bool, IsNoRange, false, "IsNoRange", Never)
VESK_RECORD(VeskBracingVoidLabelSaveDataType, VESK_FIELDS_VeskBracingVoidLabel)

class VeskBracingVoidLabelClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingVoidLabelClass)
 public:
  explicit VeskBracingVoidLabelClass(VeskObjectClass* parent);
  ~VeskBracingVoidLabelClass() override;

  // The name is that of the library type the label belongs to.
  QString voidLabel() const { return labelData.VoidLabel.ToString(); }
  // At most 20 characters; a different text (case counts) marks modified.
  void setVoidLabel(const QString& value);
  BracingVoidTypeSet bracingVoidType() const { return labelData.BracingVoidType; }
  void setBracingVoidType(BracingVoidTypeSet value) { labelData.BracingVoidType = value; }
  // mm, both ends included.
  double minimumLength() const { return labelData.MinimumLength; }
  void setMinimumLength(double value) { labelData.MinimumLength = value; }
  double maximumLength() const { return labelData.MaximumLength; }
  void setMaximumLength(double value) { labelData.MaximumLength = value; }
  bool isNoRange() const { return bool(labelData.IsNoRange); }
  void setIsNoRange(bool value) { labelData.IsNoRange = value; }
  VeskFontClass* labelFont() const { return p_LabelFont.get(); }
  VeskFontClass* labelCADFont() const { return p_LabelCADFont.get(); }
  VeskPenClass* linePen() const { return p_LinePen.get(); }

  // The void is of the label's type (names ignoring case) and, for a
  // bracing panel, its length lies in the range.
  bool IsInRange(const VeskBracingVoidClass& v) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Type, range, fonts and pen; neither the text nor the no-range flag.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingVoidLabelSaveDataType labelData;

 private:
  std::unique_ptr<VeskFontClass> p_LabelFont, p_LabelCADFont;
  std::unique_ptr<VeskPenClass> p_LinePen;
  int p_FontsRestored = 0;
};

using VeskBracingVoidLabelListClass = VeskOwningList<VeskBracingVoidLabelClass>;
