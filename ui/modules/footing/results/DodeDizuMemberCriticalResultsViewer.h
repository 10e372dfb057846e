#pragma once
// "Critical results viewer": a small window kept on top of the footing
// results viewer. It lists the applied load sets of the current footing with
// the largest ratio of each, marks the governing one, and lets the user pick
// the set whose pages the results viewer shows: the pick sets the footing to
// be designed for that set with the governing set's sizes, and 100 ms later
// the owner's calculate event runs.
#include <QDialog>

#include <functional>

class DodeDizuMemberClass;
class IVeskJobModel;
class QTableWidget;
class QTimer;
class VeskSystemDataClass;

class TFormDodeDizuMemberCriticalResultsViewer : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 18;

  explicit TFormDodeDizuMemberCriticalResultsViewer(QWidget* parent = nullptr);

  // The footing model's current mark; none without a footing model.
  DodeDizuMemberClass* currentMember() const;

  // Fills the grid: the heading, one row per applied load set when there
  // are two or more (else one empty row), the shown set's row selected.
  void RefreshData();
  // The user picked the grid's data row (1-based).
  void StringGridSelectCell(int row);
  void Timer2Timer();
  // The hint of a data cell: its text (row and column 1-based / 0-based as
  // the grid draws them, the heading row being 0).
  QString StringGridGridHint(int row, int column) const;

  IVeskJobModel* p_VeskModel = nullptr;
  VeskSystemDataClass* p_VeskSystemData = nullptr;
  // Called with this window once a picked load set is due to be calculated.
  std::function<void(QObject* sender)> p_OnCalculate;

  QWidget* PanelMain = nullptr;
  QTableWidget* StringGrid = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SizeGrid();
};
