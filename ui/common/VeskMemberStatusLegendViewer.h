#pragma once
// What the calculation-status icons beside the marks mean.
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>

// The status icon of an image index: 1 to 5 the statuses, 11 to 15 the same
// for a locked mark; a blank icon for any other index.
QImage MarkStatusIcon(int index);

class TFormVeskMemberStatusLegendViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskMemberStatusLegendViewer(QWidget* parent = nullptr);

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnHelp = nullptr;
  // The folder holding the help file (the program's, by default).
  QString programPath;

  void FillLegendGrid();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};
