#pragma once
// "CAD Layers Editor": the layers of a drawing shown by the caller, each
// switched on or off, frozen or thawed, given a colour or left out of
// printing. The changes go straight into the drawing; Cancel puts every
// layer back as it was.
#include <QColor>
#include <QList>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskCADData.h"

class QTreeWidget;

class TFormZuviVeduvCADLayersEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvCADLayersEditor(QWidget* parent = nullptr);

  // The drawing whose layers are edited, set before InitialiseData.
  TVeskCADDrawing* image = nullptr;
  // Runs after every change, for the caller to draw the drawing again.
  std::function<void()> onLayersChanged;
  // The colour dialog; a test answers it.
  std::function<QColor(QWidget* owner, const QColor& initial)> chooseColour;

  enum Column { colName, colOn, colFreeze, colColor, colPlot };
  void InitialiseControls() override;
  // A click on a cell of a row (click and double click alike).
  void CellClicked(int row, int column);

  QTreeWidget* lvLayers = nullptr;

 protected:
  void done(int result) override;

 private:
  void ShowRow(int row);
  struct Kept {
    TColor color;
    int colorIndex;
    bool frozen, plot, visible;
  };
  QList<Kept> p_Kept;
};
