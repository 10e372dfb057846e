#pragma once
// The multiple load editor: one reference load of case "M" for every box
// ticked, added on OK as one command on the module window's stack (the
// grid of the reaction editor, without multipliers or eccentricity).
#include "VeskCompReactionEditor.h"

class TFormVeskCompMultipleLoadEditor : public TFormVeskCompReactionEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMultipleLoadEditor(QWidget* parent = nullptr);

  // Set before InitialiseData.
  LoadAxisTypeSet loadAxis = lat_XAxis;
  QString loadType = QStringLiteral("P");

  void InitialiseControls() override;
  // The loads OK added.
  int added = 0;

 protected:
  void ActionOKExecute() override;
};
