#pragma once
// "Schedule header editor": the caption text and alignment of each column
// header of a job schedule's settings. The headers change only on OK or
// by the spell check; Cancel after editing cells changes nothing.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskScheduleHeader.h"

class VeskScheduleSystemDataClass;

class TFormVeskScheduleHeaderEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleHeaderEditor(QWidget* parent = nullptr);

  // Set by the opener before InitialiseData.
  VeskScheduleSystemDataClass* scheduleSystemData = nullptr;

  void InitialiseControls() override;
  // Writes every row's caption and alignment into its header.
  void ApplyHeaders();
  void ActionSpellCheckExecute();

  // "Left Justify", "Center", "Right Justify".
  static QString AlignmentText(TAlignment alignment);

  enum Column { colNumber, colName, colCaption, colAlignment };
  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;

 private:
  void SpellCheckHeaders(bool explicitCheck);
  void SetColumnWidths();
  VeskScheduleHeaderClass* HeaderOfRow(int row) const;
};
