#pragma once
// What the bracing labels and opening labels editors share: one grid of
// the plan's labels of the kind, each label's text unique as typed (an
// empty text allowed), its fonts (and a panel label's line pen) through
// their dialogs. Changes go into the plan at once; any close but OK puts
// the label list back.
#include <functional>

#include "VeskBaseEditor.h"

class TVeskCellGrid;
class VeskBracingVoidLabelClass;
class VeskBracingVoidLabelCollectionClass;
class VeskFontClass;
class VeskPenClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskBracingVoidLabelListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  void InitialiseControls() override;

  TVeskCellGrid* StringGrid = nullptr;
  int columnLabel() const { return p_Bracings ? 4 : 2; }
  int columnFont() const { return columnLabel() + 1; }
  int columnCADFont() const { return p_Bracings ? 6 : -1; }
  int columnLine() const { return p_Bracings ? 7 : -1; }
  // The font and pen dialogs; true when confirmed (tests answer in their
  // place).
  std::function<bool(VeskFontClass*)> chooseFont;
  std::function<bool(VeskPenClass*)> editPen;

 protected:
  TFormVeskBracingVoidLabelListEditor(QWidget* parent, bool bracings);

 private:
  VeskBracingVoidLabelCollectionClass* labels() const;
  void FillGrid();
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  void ButtonPressed(int row, int column);
  bool p_Bracings = true;
};

// "Bracing labels editor".
class TFormVeskBracingWallBracingLabelEditor : public TFormVeskBracingVoidLabelListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallBracingLabelEditor(QWidget* parent = nullptr);
};

// "Opening labels editor".
class TFormVeskBracingWallOpeningLabelEditor : public TFormVeskBracingVoidLabelListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallOpeningLabelEditor(QWidget* parent = nullptr);
};
