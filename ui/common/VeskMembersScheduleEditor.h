#pragma once
// Every mark of the module model in use in one grid: whether it is printed
// to a schedule and on which of the model's schedules it is listed. Each
// change is written to the mark at once; Cancel puts every mark's print
// flag and schedule back from the snapshot taken on opening, OK puts one
// command of the marks it changed on the module window's undo controller.
#include <QListWidget>
#include <QTableWidget>

#include <memory>

#include "VeskBaseEditor.h"

class VeskCommonBaseModelClass;
class VeskCommonEditObjectCommand;
class VeskMemberClass;
class VeskMemberScheduleClass;

class TFormVeskMembersScheduleEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMembersScheduleEditor(QWidget* parent = nullptr);
  ~TFormVeskMembersScheduleEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  // After the opening snapshot's print flags and schedules, every changed
  // mark comes back whole, as it was: its edit stamp too.
  void UndoUnconfirmedChanges() override;
  void ActionOKExecute() override;

  // The grid's columns: the row number, the mark, its print flag, then one
  // column per schedule of the model.
  static constexpr int kMarkColumn = 1;
  static constexpr int kPrintColumn = 2;
  static constexpr int kFirstScheduleColumn = 3;
  // The data role of a schedule cell that holds the tick.
  static constexpr int kTickRole = Qt::UserRole + 1;
  // The shade of the schedule cells of a mark not printed to a schedule.
  static QColor NotPrintedColour() { return QColor(192, 192, 192); }

  VeskMemberClass* MarkOfRow(int row) const;
  // None for a column that is no schedule column.
  VeskMemberScheduleClass* ScheduleOfColumn(int column) const;
  bool HasTick(int row, int column) const;
  // A click on a cell (or Enter on it): a schedule cell of a mark printed
  // to a schedule gives the mark that schedule; anything else does nothing.
  void ChooseSchedule(int row, int column);
  // The "Print to schedule" box of a row.
  void SetPrintToSchedule(int row, bool print);

  QTableWidget* StringGrid = nullptr;
  QListWidget* lbScheduleName = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildColumns();
  void FillRows();
  void FitColumns();
  // The row's ticks and shading as its mark stands.
  void ShowRowSchedule(int row);
  // Before a change: the mark's family as it was, for the command of OK
  // (a mark's schedule passes to its alternatives).
  void TakeFamilySnapshot(VeskMemberClass* mark);

  VeskCommonBaseModelClass* p_VeskCommonModel = nullptr;
  std::unique_ptr<VeskCommonEditObjectCommand> p_Changes;
  bool p_Filling = false;
};
