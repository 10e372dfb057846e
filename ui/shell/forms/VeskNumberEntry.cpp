/*
 * Turns typed text into numbers, checks them against a field's rule, and handles both the
 * colouring while typing and the moment an edit is left. Text goes through ReadVeskNumber first
 * and then through the whole-number and range tests of TVeskNumberRule. The readers write their
 * output argument after the last test has passed, so a refusal leaves the caller's value as it
 * was. Whether an edit shows the error colours is kept in a property on the edit itself.
 */
#include "VeskNumberEntry.h"

#include <QLineEdit>
#include <QLocale>
#include <QPalette>

#include <cmath>
#include <limits>

#include "VeskBaseEmptyEditor.h"
#include "VeskColor.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace {
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The C reading without thousands separators (the C locale takes "5,000").
bool ReadCForm(const QString& text, double& value) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double read = c.toDouble(text, &ok);
  if (!ok || !std::isfinite(read)) return false;
  value = read;
  return true;
}
}  // namespace

bool ReadVeskNumber(const QString& text, double& value) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  const qsizetype comma = t.indexOf(u',');
  if (comma >= 0) {
    // One comma and no point: a decimal comma unless three digits follow
    // it, which would also read as a group of thousands.
    if (t.indexOf(u',', comma + 1) >= 0 || t.contains(u'.')) return false;
    // "2,5" has one digit after the comma and becomes "2.5"; "5,000" has three and is refused, as
    // is "1,500e3", where the count stops at the e. "0,1234" has four and reads as 0.1234.
    qsizetype digits = 0;
    for (qsizetype i = comma + 1; i < t.size() && IsAsciiDigit(t.at(i)); ++i) ++digits;
    if (digits == 3) return false;
    t[comma] = u'.';
  }
  return ReadCForm(t, value);
}

bool ReadVeskWholeNumber(const QString& text, std::int32_t& value) {
  double read = 0;
  if (!ReadVeskNumber(text, read)) return false;
  // Tested before the cast below, because converting a double outside the integer's range is
  // undefined.
  if (read < double(std::numeric_limits<std::int32_t>::min()) ||
      read > double(std::numeric_limits<std::int32_t>::max()))
    return false;
  const double whole = std::round(read);
  // The tolerance forgives rounding noise: 2.0000000001 reads as 2, while 12.5 is half away from
  // its rounded value and is refused.
  if (std::fabs(read - whole) > 1e-9) return false;
  value = std::int32_t(whole);
  return true;
}

QString VeskLimitText(double value) {
  if (value == 0) return QStringLiteral("0");  // no "-0"
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString VeskRangeMessage(const QString& quantity, double low, double high) {
  return QStringLiteral("The value for ") + quantity + QStringLiteral(" must be between ") + VeskLimitText(low) +
         QStringLiteral(" and ") + VeskLimitText(high) + QStringLiteral(".");
}

QString VeskBoundsMessage(const QString& start, double low, double high) {
  return start + VeskLimitText(low) + QStringLiteral(" and ") + VeskLimitText(high) + QStringLiteral(".");
}

TVeskNumberRule TVeskNumberRule::Between(const QString& quantity, double low, double high, bool whole) {
  // The braces fill the members in their declared order, so reordering them in the struct breaks
  // this line. zeroAllowed and lowOpen stay false until the caller sets them.
  return TVeskNumberRule{low, high, whole, VeskRangeMessage(quantity, low, high)};
}

bool TVeskNumberRule::Read(const QString& text, double& value) const {
  double read = 0;
  if (whole) {
    std::int32_t n = 0;
    if (!ReadVeskWholeNumber(text, n)) return false;
    read = n;
  } else if (!ReadVeskNumber(text, read)) {
    return false;
  }
  // With low 5, high 10 and zeroAllowed, 0 passes and 3 does not. zeroAllowed also wins over an
  // open low end of 0.
  const bool zero = zeroAllowed && read == 0;
  if (!zero && (read < low || (lowOpen && read <= low) || read > high)) return false;
  value = read;
  return true;
}

bool TVeskNumberRule::Accepts(const QString& text) const {
  double unused = 0;
  return Read(text, unused);
}

TVeskNumberRule::Exit TVeskNumberRule::Leave(const QString& text, double stored, double& value) const {
  double read = 0;
  // Compared before the rule is applied, so a stored value outside the range can be left as it
  // stands. A stored 0.3333333 shown as "0.333333" differs by about 3e-7 and counts as unchanged;
  // value is not written then.
  if (ReadVeskNumber(text, read) && std::fabs(read - stored) <= 1e-6) return Exit::Unchanged;
  if (!Read(text, read)) return Exit::Refused;
  value = read;
  return Exit::Accepted;
}

void TVeskEntryTeller::Tell(const QString& message) const {
  if (silent || message.isEmpty()) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  ShowMessageDialog(owner, &dimmer, message, helpKeyword);
}

void ShowEditErrorState(QLineEdit* edit, bool error, const VeskSystemDataClass* settings) {
  // An edit without the property counts as error-free, and a call that changes nothing returns
  // here, so typing does not reset the palette at each key.
  if (!edit || edit->property(VeskErrorStateProperty).toBool() == error) return;
  edit->setProperty(VeskErrorStateProperty, error);
  if (error) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, settings ? TColorToQColor(settings->systemData.ErrorColor) : QColor(Qt::yellow));
    palette.setColor(QPalette::Text, settings ? TColorToQColor(settings->systemData.ErrorFontColor) : QColor(Qt::red));
    edit->setPalette(palette);
  } else {
    edit->setPalette(QPalette());
    EnableEditControl(edit, edit->isEnabled());
  }
}

void ColourNumberEntry(QLineEdit* edit, const TVeskNumberRule& rule, const VeskSystemDataClass* settings) {
  if (edit) ShowEditErrorState(edit, !rule.Accepts(edit->text()), settings);
}

TVeskNumberRule::Exit LeaveNumberEntry(QLineEdit* edit, const TVeskNumberRule& rule, double stored,
                                       const QString& storedText, const TVeskEntryTeller& teller, double& value) {
  // A missing edit is judged as empty text, which does not read, so the result is Refused, without
  // a message.
  const TVeskNumberRule::Exit exit = rule.Leave(edit ? edit->text() : QString(), stored, value);
  if (!edit) return exit;
  ShowEditErrorState(edit, false, teller.settings);
  if (exit == TVeskNumberRule::Exit::Refused) {
    // Blocked so that handlers of the text change do not run for the restored text. The message
    // comes afterwards, when the edit already holds the stored text again.
    const bool blocked = edit->blockSignals(true);
    edit->setText(storedText);
    edit->setModified(false);
    edit->blockSignals(blocked);
    teller.Tell(rule.message);
  }
  return exit;
}
