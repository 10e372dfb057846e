#pragma once
// "Schedule editor": the member schedules of the current module model, in
// list order from "ALL SCHEDULES", on the cell grid with two heading rows:
// names, colours, CAD file, the captions printed on the schedule, their
// alignment and the note. Every change goes straight into the model;
// Cancel restores the schedules and the marks' assignments as they were
// when the dialog opened.
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskObject.h"

class VeskCommonBaseModelClass;
class VeskMemberScheduleClass;

class TFormVeskScheduleEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  enum Column {
    colName = 1, colColor, colSave, colFileName, colMark, colSection, colRevision, colSize, colDescription,
    colAlignment, colNote, colCount
  };
  explicit TFormVeskScheduleEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonBaseModelClass* moduleModel() const { return p_Module; }

  VeskMemberScheduleClass* ScheduleOfRow(int row) const;
  // The check of the name and file-name cells, on the trimmed text; empty
  // when valid.
  QString CellError(int row, int column, const QString& text) const;

  void ActionAddExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  void ActionMoveExecute(bool up);
  void ActionSpellCheckExecute();
  void UpdateActions();
  // The colour chosen for a row's schedule (the colour dialog's answer).
  void SetRowColor(int row, TColor color);

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid(int currentRow);
  void FillRow(int row);
  void PaintCheck(int row, int column);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  void ButtonClicked(int row, int column);
  void CellDoubleClicked(int row, int column);
  void ShowCurrentCell(const QModelIndex& current);
  void AddSchedule(VeskMemberScheduleClass* from);
  void SpellCheck(bool explicitCheck);
  VeskCommonBaseModelClass* p_Module = nullptr;
  bool p_ShowingCurrent = false;
};

// Runs the schedule editor on the job model's current module; its result.
int RunScheduleEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
