#pragma once
// One span of an imported frame: its section, nodes and length, and the
// beam/column members designed from it.
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include "VeskBaseEmptyEditor.h"

class VeskCompFrameModelClass;
class VeskCompFrameMemberSpanClass;

class TFormVeskCompFrameMemberSpanViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameMemberSpanViewer(QWidget* parent = nullptr);

  // Set before InitialiseData; either may be none.
  VeskCompFrameModelClass* frameModel = nullptr;
  VeskCompFrameMemberSpanClass* frameMemberSpan = nullptr;

  void InitialiseControls() override;
  // "mark - member span" of every frame alternative using the span.
  const QStringList& usedBy() const { return p_UsedBy; }

  QLabel *lbSectionSize = nullptr, *lbSpanNodes = nullptr, *lbSpanLength = nullptr;
  QTableWidget* sgUsedBy = nullptr;
  QPushButton *btnClose = nullptr, *btnHelp = nullptr;

 private:
  void FillUsedByList();
  QStringList p_UsedBy;
};
