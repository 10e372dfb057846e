#pragma once
// The depths and widths of one sawn timber material. The grades of the
// material build their sizes from these pairs and keep their size factors
// per depth and per width.
#include <vector>

#include "Dimension.h"
#include "VeskMaterialTypes.h"

class TimberGradeClass;

class VeskDimensionsCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskDimensionsCollectionClass)
 public:
  explicit VeskDimensionsCollectionClass(VeskObjectClass* parent);

  DepthDimensionClass* CreateAndAddDepth();
  WidthDimensionClass* CreateAndAddWidth();
  // Both also free the size factors the owning material's grades keep for
  // the dimension, so no factor keeps a link to a freed dimension.
  void RemoveDepth(DepthDimensionClass* depth);
  // Also drops the width from every depth's preferred widths first, so no
  // depth keeps a link to a freed width.
  void RemoveWidth(WidthDimensionClass* width);

  DepthDimensionClass* GetDepth(int i) const { return static_cast<DepthDimensionClass*>(p_Depths.GetItem(i)); }
  WidthDimensionClass* GetWidth(int i) const { return static_cast<WidthDimensionClass*>(p_Widths.GetItem(i)); }
  int numberOfDepths() const { return p_Depths.count(); }
  int numberOfWidths() const { return p_Widths.count(); }
  // 1-based place of a depth in the depths or a width in the widths; 0 when
  // it is in neither.
  int PositionOf(const DimensionClass* dimension) const;
  double maximumDepthSize() const;
  double maximumWidthSize() const;

  // The first entry within 1e-6 of the size.
  DepthDimensionClass* GetExactDepth(double size) const;
  WidthDimensionClass* GetExactWidth(double size) const;
  // The nearest entry (the first of equal distances), none when none lies
  // within 10000.
  DepthDimensionClass* GetClosestDepth(double size) const;
  WidthDimensionClass* GetClosestWidth(double size) const;
  DepthDimensionClass* GetClosestDepth(const QString& text) const;
  WidthDimensionClass* GetClosestWidth(const QString& text) const;
  DepthDimensionClass* GetNextDepth(const DepthDimensionClass* depth) const;
  WidthDimensionClass* GetNextWidth(const WidthDimensionClass* width) const;
  // True when another entry than the given one has the size.
  bool DepthSizeAlreadyExists(const DepthDimensionClass* depth, double size) const;
  bool WidthSizeAlreadyExists(const WidthDimensionClass* width, double size) const;

  // By size ascending; the owning material's grades re-sort their size
  // factors with them.
  void SortDepthsList();
  void SortWidthsList();
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
  // Fills the defaults of collections that have them; none here.
  virtual void SetDefaults() {}
  void LoadFromFile(const QString& fileName);
  void PastePropertiesToImport(VeskDimensionsCollectionClass* target, bool copyName);

  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  DepthDimensionClass* currentDepth = nullptr;  // editors' selection, not saved
  WidthDimensionClass* currentWidth = nullptr;

 private:
  // The owning timber material's grades re-sort their size factors.
  void AfterDimensionsSorted(bool depths);
  // The grades of the owning timber material, none without one.
  std::vector<TimberGradeClass*> OwnerGrades() const;
  // Before the lists are emptied: the grades' factors let go of the
  // dimensions but keep their positions for the next FixUp.
  void UnlinkGradeFactors();
  DimensionListClass p_Depths;
  DimensionListClass p_Widths;
};
