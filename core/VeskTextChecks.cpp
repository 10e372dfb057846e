/*
 * Finds the first control character in a text and words the message that names its code and place.
 */
#include "VeskTextChecks.h"

namespace {
bool IsControlCharacter(char16_t c, bool lines) {
  return c < 0x20 && !(lines && (c == u'\r' || c == u'\n' || c == u'\t'));
}

qsizetype FirstControlCharacterAt(QStringView text, bool lines) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (IsControlCharacter(text[i].unicode(), lines)) return i;
  return -1;
}
}  // namespace

qsizetype VeskFirstControlCharacter(QStringView text) { return FirstControlCharacterAt(text, false); }

QString VeskControlCharacterProblem(QStringView text, bool lines) {
  const qsizetype at = FirstControlCharacterAt(text, lines);
  if (at < 0) return {};
  const QString code = QString::number(text[at].unicode(), 16).toUpper().rightJustified(4, u'0');
  // Positions count from 1 for the reader: a tab at index 3 is reported as U+0009 at position 4.
  return QStringLiteral("the text holds a control character (U+%1) at position %2").arg(code).arg(at + 1);
}
