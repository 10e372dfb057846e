#pragma once
// One depth or width a sawn timber material is sold in. A depth may name
// the widths offered with it (its preferred widths); a depth without them
// goes with every width.
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_Dimension(X)                   \
  X(double, Size, 0.0, "Size", Always)             \
  X(double, UnderSize, 0.0, "UnderSize", Always)   \
  X(bool, Preference, true, "Preference", IfChanged) \
  X(bool, Import, false, "", Never)
VESK_RECORD(DimensionSaveDataType, VESK_FIELDS_Dimension)

#pragma pack(push, 4)
struct DepthDimensionSaveDataType {
  std::int32_t recordSize = 0;
  str128 PreferredWidths{};  // sizes of the preferred widths, each followed by a blank
};
#pragma pack(pop)

class DimensionClass : public VeskObjectClass {
  VESK_CLASS(DimensionClass)
 public:
  explicit DimensionClass(VeskObjectClass* parent);

  double size() const { return dimensionData.Size; }
  void setSize(double value);
  double underSize() const { return dimensionData.UnderSize; }
  void setUnderSize(double value);
  bool preference() const { return dimensionData.Preference; }
  void setPreference(bool value);
  bool import() const { return dimensionData.Import; }
  void setImport(bool value) { dimensionData.Import = value; }

  // False for a size of 0 or less; the message is shown when asked and the
  // timber material's check code recorded.
  bool Validate(bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DimensionSaveDataType dimensionData;
};

class WidthDimensionClass : public DimensionClass {
  VESK_CLASS(WidthDimensionClass)
 public:
  using DimensionClass::DimensionClass;
};

// Typed 1-based list of dimensions; owning for the collection's depths and
// widths. Preferred widths use the non-owning DimensionReferenceList.
class DimensionListClass : public VeskOwningList<DimensionClass> {};
using DimensionReferenceList = VeskReferenceList<WidthDimensionClass>;

class DepthDimensionClass : public DimensionClass {
  VESK_CLASS(DepthDimensionClass)
 public:
  explicit DepthDimensionClass(VeskObjectClass* parent);

  // Adds a width not yet preferred and keeps the list sorted by size.
  void AddPreferredWidth(WidthDimensionClass* width);
  // Takes the width out of the list without freeing it.
  void RemovePreferredWidth(WidthDimensionClass* width);
  void RemoveAllPreferredWidths() { p_PreferredWidths.Clear(); }
  bool IsPreferredWidth(const WidthDimensionClass* width) const { return p_PreferredWidths.IndexOf(width) > 0; }
  WidthDimensionClass* GetPreferredWidth(int i) const { return p_PreferredWidths.GetItem(i); }
  int numberOfPreferredWidths() const { return p_PreferredWidths.count(); }
  void SortPreferredWidthsList();

  // The stored text of the preferred widths, as written to files.
  QString preferredWidthsText() const { return depthData.PreferredWidths.ToString(); }
  // Rebuilds the stored text from the preferred widths. Only whole sizes go
  // in: a size that would not fit is left out rather than cut, so a cut
  // number never re-links to another width.
  void StorePreferredWidthsText();
  // Re-links the preferred widths from the stored text against the widths
  // of the owning collection; sizes no width has are dropped. Nothing is
  // marked modified.
  void RelinkPreferredWidths();

  void CreateLists() override;
  void StoreSaveData() override;
  void FixUp() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DepthDimensionSaveDataType depthData;

 private:
  DimensionReferenceList p_PreferredWidths;
};
