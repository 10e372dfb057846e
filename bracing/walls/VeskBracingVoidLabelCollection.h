#pragma once
// The label lists of the bracing model: the labels of bracing panels, of
// openings, and the label selection data (length ranges per bracing type
// that bracing labels are made from, kept in ".3BLD" files).
#include <memory>

#include "VeskBaseModel.h"
#include "VeskBracingVoidLabel.h"

class VeskBracingVoidLabelSelectionDataCollectionClass;

class VeskBracingVoidLabelCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(VeskBracingVoidLabelCollectionClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;

  int numberOfBracingVoidLabels() const { return p_Labels.count(); }
  // 1-based; none outside 1..count.
  VeskBracingVoidLabelClass* GetBracingVoidLabel(int i) const;
  VeskBracingVoidLabelClass* CreateAndAddBracingVoidLabel();
  void RemoveBracingVoidLabel(VeskBracingVoidLabelClass* label);
  // By type name, ignoring case.
  VeskBracingVoidLabelClass* GetVoidLabelByName(const QString& name) const;
  // Another label bears exactly the text (case counts).
  bool BracingVoidLabelNameAlreadyExists(const QString& text, const VeskBracingVoidLabelClass* except) const;
  void SetBracingVoidLabelsState(bool state);
  // Every label not selected goes.
  void ClearOrphanBracingVoidLabels();
  // 1: by label text, 2: by name then minimum length, natural order
  // ignoring case; other indices leave the order.
  void SortLabelList(int index);
  // The void's label: the first range label in range, else the first
  // no-range label of its type, else none.
  void UpdateBracingVoidLabel(VeskBracingVoidClass& v) const;
  // Makes sure a label stands for the void and is selected; new labels come
  // from the selection data when one of its ranges holds the void.
  void RestoreBracingVoidLabel(const VeskBracingVoidLabelSelectionDataCollectionClass* selection,
                               VeskBracingVoidClass& v);
  bool VoidLabelTextExists(const QString& text) const;
  // The prefix and the lowest number from 1 no label's text is.
  QString GetNextVoidLabelText(const QString& prefix) const;

  void CreateLists() override;
  void RenumberComponents() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 protected:
  VeskBracingVoidLabelListClass p_Labels;
};

class VeskBracingLabelCollectionClass : public VeskBracingVoidLabelCollectionClass {
  VESK_CLASS(VeskBracingLabelCollectionClass)
 public:
  using VeskBracingVoidLabelCollectionClass::VeskBracingVoidLabelCollectionClass;
};

class VeskOpeningLabelCollectionClass : public VeskBracingVoidLabelCollectionClass {
  VESK_CLASS(VeskOpeningLabelCollectionClass)
 public:
  using VeskBracingVoidLabelCollectionClass::VeskBracingVoidLabelCollectionClass;
};

class VeskBracingVoidLabelSelectionDataCollectionClass : public VeskBracingVoidLabelCollectionClass {
  VESK_CLASS(VeskBracingVoidLabelSelectionDataCollectionClass)
 public:
  using VeskBracingVoidLabelCollectionClass::VeskBracingVoidLabelCollectionClass;

  // Writes the collection to fileName + ".3BLD".
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  // Appends a copy of every label of the source, with its name.
  void ImportData(const VeskBracingVoidLabelSelectionDataCollectionClass& source);
  // False when two ranges of one type overlap (touching and identical
  // ranges do not); the overlapping labels are selected.
  bool ValidateInput();
};

// The ".3BLD" file of the name (its extension replaced): an empty collection
// when there is none or it cannot be opened. A damaged file raises, and so
// does one holding something else.
std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> LoadBracingVoidLabelSelectionData(
    const QString& fileName, VeskObjectClass* parent = nullptr);
