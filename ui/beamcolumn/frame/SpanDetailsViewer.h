#pragma once
// The read-only span viewers' common form: value labels for the span's
// nodes and length (and the frame's section), a numbered "Used by" grid
// that always keeps one row, and Close and Help.
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include "VeskBaseEmptyEditor.h"
#include "VeskGeometryTypes.h"

class TFormVeskSpanDetailsViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSpanDetailsViewer(QWidget* parent = nullptr);

  const QStringList& usedBy() const { return p_UsedBy; }

  QLabel *lbSpanNodes = nullptr, *lbSpanLength = nullptr;
  QTableWidget* sgUsedBy = nullptr;
  QPushButton *btnClose = nullptr, *btnHelp = nullptr;

 protected:
  // A value label added above the nodes.
  QLabel* AddValueRow(const QString& caption, const QString& objectName);
  // "name (x, y, z);   name (x, y, z)" in the settings' distance rounding.
  QString NodesText(const QString& name1, const TPoint3D& p1, const QString& name2, const TPoint3D& p2) const;
  QString DistanceText(double value) const;
  void SetUsedBy(const QStringList& lines);

 private:
  QFormLayout* p_Form = nullptr;
  QStringList p_UsedBy;
};
