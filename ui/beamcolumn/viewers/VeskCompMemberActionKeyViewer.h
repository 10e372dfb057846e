#pragma once
// "Member action key viewer": the one-letter codes of the failure modes the
// results name, sortable by mode or by code.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEmptyEditor.h"

// The action kinds the key lists: axial to hole, without the joint shear
// and the section kinds (the axial support crushing is never listed).
QList<ActionTypeSet> CompActionKeyRows();

class TFormVeskCompMemberActionKeyViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberActionKeyViewer(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // Sorts by column 0 (failure mode) or 1 (code) in the grid's direction.
  void SortBy(int column);

  QTableWidget* sgMain = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnHelp = nullptr;
  Qt::SortOrder sortOrder = Qt::DescendingOrder;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
