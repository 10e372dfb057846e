#pragma once
// "Vesk load Mark details": the mark details viewer of the load module.
// "Dead load" lists the mark's dead loads, "Live load" its base case 2 and
// its further live loads from base case 3. It shows and never edits.
#include <QLabel>
#include <QLineEdit>

#include "VeskMemberDetailsViewer.h"

class TVeskCellGrid;

class TFormVeskLoadMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormVeskLoadMemberDetailsViewer(QWidget* parent = nullptr);

  void RefreshData() override;

  QWidget* tsDeadLoad = nullptr;
  QWidget* tsLiveLoad = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QLabel* lblLiveLoadAdd = nullptr;
  QLineEdit* ebLiveLoadAdd = nullptr;
  TVeskCellGrid* StringGridLiveLoad = nullptr;
};

// The viewer of the load module in the mark details table ("VESKload").
void RegisterLoadMemberDetailsViewer();
