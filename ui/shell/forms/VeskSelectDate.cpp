/*
 * Lets the user choose a date from a month list, a year box and a calendar, and converts dates and
 * design times between values and text. InitialiseControls loads initialDate into the three
 * controls, a new month or year moves the calendar along, and ActionOKExecute stores the result in
 * currentDate. The month and year are read from the list and the box, and only the day from the
 * calendar.
 */
#include "VeskSelectDate.h"

#include <QDate>
#include <QFormLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

// Day 31 in February gives 28 for 2023 and 29 for 2024. For an invalid month or year daysInMonth
// is 0, and 31 takes its place so that the upper bound never falls below 1.
int ClampDayToMonth(int year, int month, int day) {
  const int last = QDate(year, month, 1).daysInMonth();
  return std::clamp(day, 1, last > 0 ? last : 31);
}

QString JobDateText(TDateTime value) {
  return value == 0 ? QStringLiteral("Unknown") : DateToText(value);
}

QString ChosenDateText(TDateTime value) {
  const QDate d = DateTimeToQDateTime(value).date();
  return d.isValid() ? QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'))
                     : QString();
}

bool TextToDesignTime(const QString& text, TDateTime& duration) {
  static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,7}):([0-5]\\d):([0-5]\\d)\\s*$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return false;
  // Seven digits of hours can exceed 32 bits in seconds, hence the 64-bit sum. "36:00:00" gives
  // 129600 seconds, stored as 1.5 days; text that does not match leaves duration untouched.
  const qint64 seconds = m.captured(1).toLongLong() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
  duration = double(seconds) / 86400.0;
  return true;
}

TFormVeskSelectDate::TFormVeskSelectDate(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select date"));
  helpKeyword = QStringLiteral("CS_Setting_Dates");
  p_UndoWithoutModel = true;
  auto* layout = new QVBoxLayout(PanelMain);
  auto* row = new QFormLayout;
  cbMonth = new QComboBox(PanelMain);
  cbMonth->setObjectName(QStringLiteral("cbMonth"));
  const QLocale english(QLocale::English, QLocale::Australia);
  for (int m = 1; m <= 12; ++m) cbMonth->addItem(english.standaloneMonthName(m));
  seYear = new QSpinBox(PanelMain);
  seYear->setObjectName(QStringLiteral("seYear"));
  seYear->setRange(1990, 2500);
  row->addRow(QStringLiteral("Month"), cbMonth);
  row->addRow(QStringLiteral("Year"), seYear);
  layout->addLayout(row);
  mcDay = new QCalendarWidget(PanelMain);
  mcDay->setObjectName(QStringLiteral("mcDay"));
  mcDay->setNavigationBarVisible(false);
  mcDay->setGridVisible(true);
  layout->addWidget(mcDay);
  // Connected last: setRange and the first addItem already change the value and the index, and the
  // handlers use controls created after them.
  connect(seYear, &QSpinBox::valueChanged, this, [this] { YearChanged(); });
  connect(cbMonth, &QComboBox::currentIndexChanged, this, [this] { MonthChanged(); });
}

void TFormVeskSelectDate::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  QDate d = initialDate == 0 ? QDate::currentDate() : DateTimeToQDateTime(initialDate).date();
  if (!d.isValid()) d = QDate::currentDate();
  // The year is limited before the day, since the month's length depends on it: 29 February 1988
  // becomes 28 February 1990.
  d = QDate(std::clamp(d.year(), 1990, 2500), d.month(), ClampDayToMonth(std::clamp(d.year(), 1990, 2500), d.month(), d.day()));
  // The calendar comes first because both handlers take the day from it.
  mcDay->setSelectedDate(d);
  seYear->setValue(d.year());
  cbMonth->setCurrentIndex(d.month() - 1);
  // A control set to the value it already holds sends no signal, so both handlers are called
  // directly to bring the calendar to the right page.
  YearChanged();
  MonthChanged();
}

void TFormVeskSelectDate::YearChanged() {
  if (seYear->text().isEmpty()) return;
  const QDate d = mcDay->selectedDate();
  const int month = cbMonth->currentIndex() + 1;
  const QDate moved(seYear->value(), month, ClampDayToMonth(seYear->value(), month, d.day()));
  mcDay->setCurrentPage(moved.year(), moved.month());
  mcDay->setSelectedDate(moved);
}

// The shortened day is what the calendar then holds: 31 January 2023 becomes 28 February, and
// going on to March gives 28 March.
void TFormVeskSelectDate::MonthChanged() {
  const QDate d = mcDay->selectedDate();
  const int month = cbMonth->currentIndex() + 1;
  const QDate moved(seYear->value(), month, ClampDayToMonth(seYear->value(), month, d.day()));
  mcDay->setCurrentPage(moved.year(), moved.month());
  mcDay->setSelectedDate(moved);
}

void TFormVeskSelectDate::ActionOKExecute() {
  const int month = cbMonth->currentIndex() + 1;
  currentDate = QDateToDateTime(
      QDate(seYear->value(), month, ClampDayToMonth(seYear->value(), month, mcDay->selectedDate().day())));
  TFormVeskBaseEditor::ActionOKExecute();
}
