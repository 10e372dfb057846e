#pragma once
// The one reading of a typed number, for every edit, cell and dialog of the
// suite, and the range rule of a numeric field.
//
// A number reads in the C form ("1500", "-2.5", "1e3") or with a decimal
// comma where the comma cannot group thousands ("2,5", "0,75"). A comma
// that could be either ("5,000": five or five thousand) or that can only
// group thousands ("1,500.5", "1,234,567") is refused, so that no field
// reads a text differently from another. Only finite numbers read: Qt's
// own reading takes "nan" and "inf".
#include <QString>

#include <cstdint>

class QLineEdit;
class QObject;
class VeskSystemDataClass;

bool ReadVeskNumber(const QString& text, double& value);
// A whole number that fits 32 bits ("12", "12.0" and "1e3" read; "12.5"
// and "3000000000" do not).
bool ReadVeskWholeNumber(const QString& text, std::int32_t& value);

// A limit as the messages show it: the shortest decimal form, never an
// exponent (200000, 0.01, 1000000).
QString VeskLimitText(double value);
// "The value for " + quantity + " must be between " + low + " and " + high + "."
QString VeskRangeMessage(const QString& quantity, double low, double high);

// message start + low + " and " + high + "." (the dialogs whose wording is
// not the plain range message).
QString VeskBoundsMessage(const QString& start, double low, double high);

// The rule of one numeric field: its range (both ends allowed unless the
// low end is open), whole numbers only or not, and the message of a
// refusal. A field that takes 0 for "let the program determine it" accepts
// 0 besides its range.
struct TVeskNumberRule {
  double low = 0;
  double high = 0;
  bool whole = false;
  QString message;
  bool zeroAllowed = false;
  bool lowOpen = false;

  // The range message of quantity.
  static TVeskNumberRule Between(const QString& quantity, double low, double high, bool whole = false);

  // The text reads as a number of the field within its range.
  bool Read(const QString& text, double& value) const;
  bool Accepts(const QString& text) const;

  enum class Exit { Unchanged, Accepted, Refused };
  // Leaving the field: a number within 1e-6 of the stored value is no
  // change; a number of the field is accepted into value; anything else is
  // refused.
  Exit Leave(const QString& text, double stored, double& value) const;
};

// Where a refusal is told: the owner window, the settings' dimming, the
// dialog's help keyword; nothing while silent (the owner's ignoreValidate,
// set while OK or Cancel is pressed).
struct TVeskEntryTeller {
  QObject* owner = nullptr;
  const VeskSystemDataClass* settings = nullptr;
  QString helpKeyword;
  bool silent = false;
  void Tell(const QString& message) const;
};

// The settings' error colours on an edit (or its normal look again); the
// edit keeps them while it is enabled or disabled.
void ShowEditErrorState(QLineEdit* edit, bool error, const VeskSystemDataClass* settings);
// While typing: the edit in the error colours when the rule refuses its text.
void ColourNumberEntry(QLineEdit* edit, const TVeskNumberRule& rule, const VeskSystemDataClass* settings);
// Leaving an edit: a refusal is told and the stored text put back; the
// error colours go in every case. value holds the accepted number.
TVeskNumberRule::Exit LeaveNumberEntry(QLineEdit* edit, const TVeskNumberRule& rule, double stored,
                                       const QString& storedText, const TVeskEntryTeller& teller, double& value);
