#pragma once
// The date dialog: a month list, a year between 1990 and 2500 and a
// calendar for the day. Also the date and design-time texts of the job
// details.
#include <QCalendarWidget>
#include <QComboBox>
#include <QSpinBox>

#include "VeskBaseEditor.h"
#include "VeskTextUtils.h"

// The day kept when the month or year changes: at most the month's last day
// of the Gregorian calendar.
int ClampDayToMonth(int year, int month, int day);
// "Unknown" for 0, else "dd/MM/yyyy".
QString JobDateText(TDateTime value);
// A chosen date as the job details show it: day/month/year without leading
// zeros.
QString ChosenDateText(TDateTime value);
// Reads a design time "hours:minutes:seconds" (hours any number of digits,
// minutes and seconds below 60) as a duration in days; false when it does
// not read.
bool TextToDesignTime(const QString& text, TDateTime& duration);

class TFormVeskSelectDate : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSelectDate(QWidget* parent = nullptr);

  TDateTime initialDate = 0;
  TDateTime currentDate = 0;

  void InitialiseControls() override;

  QComboBox* cbMonth = nullptr;
  QSpinBox* seYear = nullptr;
  QCalendarWidget* mcDay = nullptr;

  void YearChanged();
  void MonthChanged();

 protected:
  void ActionOKExecute() override;
};
