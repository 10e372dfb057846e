#pragma once
// The beam/column floating list of marks: the common list with its
// dependency column filled, which shows either the marks that take a
// mark's reactions or the marks a mark's loads refer to.
#include <QGroupBox>
#include <QRadioButton>

#include "VeskFloatingMarkViewer.h"

class TFormVeskCompFloatingMarkViewer : public TFormVeskFloatingMarkViewer {
  Q_OBJECT
 public:
  explicit TFormVeskCompFloatingMarkViewer(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void chbClick(QObject* sender) override;
  void FillRow(int row, VeskMemberClass* member) override;
  // "Reactions applied to" (0) or "Mark dependent on" (1).
  void SetDependencyType(int type);

  QCheckBox* chbShowReactions = nullptr;
  QCheckBox* chbShowFrameSets = nullptr;
  QGroupBox* gbShow = nullptr;
  QRadioButton* rbReactionsApplied = nullptr;
  QRadioButton* rbMarkDependentOn = nullptr;
};
