#pragma once
// The depth and width lists of one dimensions collection in two grids:
// sizes added, deleted, typed and flagged as preferred. Generic, so any
// dialog holding a collection can host it; the timber frame below keeps the
// grades' size factors in step and opens them.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "VeskBaseEmptyEditor.h"
#include "VeskMessages.h"

class DimensionClass;
class TVeskCellGrid;
class TimberGradeClass;
class TimberMaterialClass;
class VeskDimensionsCollectionClass;
class VeskMaterialCollectionClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

// A grid of dimensions: row number, "Size (mm)", "Usize (mm)" and "Pref"
// with the undersize and preference columns as wide as given.
TVeskCellGrid* CreateDimensionGrid(QWidget* parent, const QString& name, int underSizeWidth, int preferenceWidth);

class TFrameVeskDimensionsCollectionEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskDimensionsCollectionEditor(QWidget* parent = nullptr);

  VeskDimensionsCollectionClass* dimensionsCollection = nullptr;
  QString depthCaption, widthCaption;

  QLabel *lbDepths = nullptr, *lbWidths = nullptr;
  TVeskCellGrid *StringGridDepth = nullptr, *StringGridWidth = nullptr;
  QPushButton *btnAddDepth = nullptr, *btnDeleteDepth = nullptr, *btnAddWidth = nullptr, *btnDeleteWidth = nullptr;
  QTimer* TimerDimensions = nullptr;

  void DoOnShow() override;
  void SetStringGridsSizes();
  void FillGrid(bool depth);
  // A new dimension 25 mm above the largest of its list (25 for an empty
  // list), at the end of the list until its size is edited.
  void AddDimension(bool depth);
  void DeleteDimension(bool depth);
  // The dimension of the grid's selected row; none on the empty row.
  DimensionClass* selectedDimension(bool depth) const;
  // A size typed for the dimension: refused with its message, or empty.
  static QString SizeRefusal(const VeskDimensionsCollectionClass& collection, const DimensionClass* dimension,
                             bool depth, double size);
  void UpdateActions();

 protected:
  // After a dimension was created (added) and before one is freed.
  virtual void DimensionListChanged(DimensionClass* dimension, bool added, bool depth);
  virtual void DimensionSelected(bool depth);
  bool p_UnderSize = false;

 private:
  TVeskCellVerdict CheckCell(bool depth, const TVeskCellEdit& edit);
  TVeskCellGrid* grid(bool depth) const { return depth ? StringGridDepth : StringGridWidth; }
  DimensionClass* p_LastEdited = nullptr;
  bool p_RefillDepth = true;
  bool p_Filling = false;
  VeskDimmerSettings p_Dimmer;
};

class TFrameVeskTimberMaterialDimensionsCollectionEditor : public TFrameVeskDimensionsCollectionEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberMaterialDimensionsCollectionEditor(QWidget* parent = nullptr);

  VeskMaterialCollectionClass* materialCollection = nullptr;
  TimberMaterialClass* timberMaterial = nullptr;
  TimberGradeClass* timberGrade = nullptr;

  QPushButton *btnDepthNF = nullptr, *btnWidthNF = nullptr;

  void DoOnShow() override;
  // The normalisation factors of the selected grade for the depths or the
  // widths; after its Cancel the host takes its selection again.
  void EditNormalisation(bool depth);
  void UpdateNormalisationActions();

 signals:
  void onDimensionSelect(QObject* sender);
  void onCancelEditor(QObject* sender);

 protected:
  void DimensionListChanged(DimensionClass* dimension, bool added, bool depth) override;
  void DimensionSelected(bool depth) override;
};
