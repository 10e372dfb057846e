/*
 * Keeps the codes that calculations and validations record, and shows the user only the first
 * message of a run, which stays readable until the errors are cleared.
 */
#include "VeskInputCheck.h"

#include "VeskMessageDialogs.h"

// Constant-initialised: no start-up order to worry about.
constinit VeskInputCheckSet InputErrorCodes;
constinit VeskInputCheckSet InputValidationCodes;

namespace {
// Built on the first call, so code that runs during start-up can already use it.
QString& FirstInputErrorMessage() {
  static QString message;
  return message;
}
}  // namespace

bool VeskInputCheckSet::ContainsAny(std::initializer_list<int> codes) const {
  for (int code : codes)
    if (Contains(code)) return true;
  return false;
}

QList<int> VeskInputCheckSet::Codes() const {
  QList<int> out;
  for (int code = 0; code <= MaxCode; ++code)
    if (bits_.test(static_cast<std::size_t>(code))) out.append(code);
  return out;
}

void RegisterInputError(int code, const QString& message) {
  if (InputErrorCodes.IsEmpty()) {
    FirstInputErrorMessage() = message.trimmed();
    // The trimmed copy decides whether anything is shown; the dialog gets the text as passed.
    if (!FirstInputErrorMessage().isEmpty()) ShowMessageNoDimmer(message, QString(), pmAuto);
  }
  InputErrorCodes.Include(code);
}

const QString& InputErrorMessage() { return FirstInputErrorMessage(); }

void RegisterInputWarning(int code) { InputValidationCodes.Include(code); }

void ClearInputErrors() {
  InputErrorCodes.Clear();
  FirstInputErrorMessage().clear();
}
