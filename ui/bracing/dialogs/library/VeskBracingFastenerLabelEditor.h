#pragma once
// "Fastener label editor": the label, logo and the two label fonts of each
// fastener the plan uses, group by group. Every change goes into the
// bracing library at once; OK writes the library when it changed, any
// other close puts the whole library back.
#include <QList>

#include <functional>

#include "VeskBaseEditor.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskBracingFastenerClass;
class VeskFontClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskBracingFastenerLabelEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingFastenerLabelEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  TVeskCellGrid* StringGrid = nullptr;
  // The fastener of each row.
  const QList<VeskBracingFastenerClass*>& fasteners() const { return p_Fasteners; }
  // The font dialog on a label font; true when it was confirmed (tests
  // answer in its place).
  std::function<bool(VeskFontClass*)> chooseFont;

  static constexpr int columnLabel = 3;
  static constexpr int columnLogo = 4;
  static constexpr int columnFont = 5;
  static constexpr int columnCADFont = 6;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
  QList<VeskBracingFastenerClass*> p_Fasteners;
};
