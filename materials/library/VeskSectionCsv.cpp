#include "VeskSectionCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "VeskFileWriter.h"

namespace section_csv {
namespace {

bool IsFormulaStart(QChar c) {
  return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

[[noreturn]] void Refuse(const QString& fileName, const QString& problem) {
  throw ESectionFileError(QStringLiteral("Can Not open file '%1'. %2").arg(fileName, problem));
}

// As trimmed(), without its call for the usual field that starts and ends
// in a printable ASCII character, which is never a blank.
QStringView Trimmed(QStringView field) {
  auto printable = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
  if (field.isEmpty() || (printable(field.front()) && printable(field.back()))) return field;
  return field.trimmed();
}

bool IsNumberCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' || c == u'+';
}

// The common "-123.45" or "1.25e+11" of ReadNumber's characters, given at
// most 16 digits (within 64 bits): digits up to 2^53 times or over an exact
// power of ten up to 1e22 is one correctly rounded operation, the value the
// full reader gives; false for anything else, which goes to the full reader.
bool ReadPlainNumber(const char* s, int n, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int i = n > 0 && s[0] == '-' ? 1 : 0;
  std::int64_t mantissa = 0;
  int digits = 0, decimals = -1;
  for (; i < n; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
      ++digits;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  // Digits beyond 2^53 are not all exact in a double.
  if (digits == 0 || mantissa > (std::int64_t(1) << 53)) return false;
  int exponent = 0;
  if (i < n) {
    if (s[i] != 'e' && s[i] != 'E') return false;
    int j = i + 1;
    const bool negative = j < n && s[j] == '-';
    if (j < n && (s[j] == '-' || s[j] == '+')) ++j;
    int e = 0, eDigits = 0;
    for (; j < n && s[j] >= '0' && s[j] <= '9' && eDigits < 4; ++j, ++eDigits) e = e * 10 + (s[j] - '0');
    if (eDigits == 0 || j != n) return false;
    exponent = negative ? -e : e;
  }
  const int scale = exponent - (decimals < 0 ? 0 : decimals);
  if (scale < -22 || scale > 22) return false;
  const double m = double(mantissa);
  const double v = scale >= 0 ? m * kPowers[scale] : m / kPowers[-scale];
  if (!std::isfinite(v)) return false;
  value = s[0] == '-' ? -v : v;
  return true;
}

}  // namespace

QStringView Line::field(qsizetype k) const {
  if (k < 0 || k >= ends.size()) return {};
  const qsizetype begin = k == 0 ? 0 : ends[k - 1];
  return QStringView(text).sliced(begin, ends[k] - begin);
}

QStringList Line::fields() const {
  QStringList out;
  for (qsizetype k = 0; k < size(); ++k) out << field(k).toString();
  return out;
}

void Line::append(QStringView field) {
  text += field;
  ends.append(text.size());
}

QString Decode(const QByteArray& bytes) {
  QByteArrayView view(bytes);
  if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(view.data(), view.size());
}

QList<Line> Read(const QByteArray& bytes, const QString& fileName) {
  if (bytes.size() > kMaxBytes) Refuse(fileName, QStringLiteral("The file is larger than 8 MiB."));
  const QString text = Decode(bytes);
  QList<Line> lines;
  const qsizetype n = text.size();
  qsizetype i = 0;
  int lineNumber = 1;
  // A line's fields gather here and move into it at its end: one
  // allocation for its text and one for its ends.
  std::u16string fieldsText;
  std::vector<qsizetype> fieldEnds;
  while (i < n) {
    Line line;
    line.number = lineNumber;
    fieldsText.clear();
    fieldEnds.clear();
    bool endOfLine = false;
    while (!endOfLine) {
      // One field: blanks before a quote are skipped, a quoted field runs to
      // its closing quote, text after it up to the comma is kept as written.
      QString field;
      qsizetype j = i;
      while (j < n && (text[j] == u' ' || text[j] == u'\t')) ++j;
      bool quoted = false;
      if (j < n && text[j] == u'"') {
        quoted = true;
        i = j + 1;
        while (i < n) {
          const QChar c = text[i];
          if (c == u'"') {
            if (i + 1 < n && text[i + 1] == u'"') {
              field += u'"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n'))) ++lineNumber;
          field += c;
          ++i;
          if (field.size() > kMaxFieldLength) break;
        }
        if (field.size() >= 2 && field[0] == u'\'' && IsFormulaStart(field[1])) field.remove(0, 1);
      }
      qsizetype start = i;
      while (i < n && text[i] != u',' && text[i] != u'\n' && text[i] != u'\r') ++i;
      const QStringView rest = Trimmed(QStringView(text).sliced(start, i - start));
      if (quoted) field += rest;
      const QStringView value = quoted ? QStringView(field) : rest;
      if (value.size() > kMaxFieldLength)
        Refuse(fileName, QStringLiteral("Line %1 has a field longer than %2 characters.")
                             .arg(line.number)
                             .arg(kMaxFieldLength));
      fieldsText.append(value.utf16(), std::size_t(value.size()));
      fieldEnds.push_back(qsizetype(fieldsText.size()));
      if (fieldEnds.size() > std::size_t(kMaxFields))
        Refuse(fileName,
               QStringLiteral("Line %1 has more than %2 fields.").arg(line.number).arg(kMaxFields));
      if (i < n && text[i] == u',') {
        ++i;
        if (i >= n || text[i] == u'\n' || text[i] == u'\r') {
          endOfLine = true;  // a final comma adds no field
          line.finalComma = true;
        }
      } else {
        endOfLine = true;
      }
    }
    if (i < n && text[i] == u'\r') {
      ++i;
      if (i < n && text[i] == u'\n') ++i;
    } else if (i < n && text[i] == u'\n') {
      ++i;
    }
    // A line after the first holds a text even when it is empty.
    if (!lines.isEmpty()) line.text.reserve(qsizetype(fieldsText.size()));
    line.text.append(reinterpret_cast<const QChar*>(fieldsText.data()), qsizetype(fieldsText.size()));
    line.ends = QList<qsizetype>(fieldEnds.begin(), fieldEnds.end());
    ++lineNumber;
    lines.append(std::move(line));
  }
  return lines;
}

bool ReadNumber(QStringView text, double& value) {
  // Only digits, one sign, "." and an exponent: no "nan", "inf", hex or
  // group separators, whatever the user's settings. The reader's fields come
  // trimmed already, so only one that starts or ends otherwise is trimmed.
  QStringView t = text;
  if (t.isEmpty() || !IsNumberCharacter(t.front().unicode()) || !IsNumberCharacter(t.back().unicode())) t = t.trimmed();
  if (t.isEmpty() || t.size() > 64) return false;
  char buffer[72];
  int n = 0;
  qsizetype i = 0;
  if (t[0] == u'+' || t[0] == u'-') {
    if (t[0] == u'-') buffer[n++] = '-';
    // One sign only: "+-1" is not a number.
    if (++i < t.size() && (t[i] == u'+' || t[i] == u'-')) return false;
  }
  if (i < t.size() && t[i] == u'.') buffer[n++] = '0';
  int digits = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c >= u'0' && c <= u'9')
      ++digits;
    else if (!IsNumberCharacter(c))
      return false;
    buffer[n++] = char(c);
  }
  // The export's 17 digits pass 2^53: straight to the full reader.
  if (digits <= 16 && ReadPlainNumber(buffer, n, value)) return true;
  double v = 0;
  const auto result = std::from_chars(buffer, buffer + n, v, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != buffer + n || !std::isfinite(v)) return false;
  value = v;
  return true;
}

QString FixedText(double value, int decimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  char* begin = buffer;
  // A value that rounds to zero is written without its sign.
  if (*begin == '-' && std::all_of(begin + 1, result.ptr, [](char c) { return c == '0' || c == '.'; })) ++begin;
  return QString::fromLatin1(begin, result.ptr - begin);
}

QString TextField(const QString& text) {
  QString t = text;
  bool quote = false;
  if (!t.isEmpty() && IsFormulaStart(t[0])) {
    t.prepend(u'\'');
    quote = true;
  }
  if (t.contains(u',') || t.contains(u'"') || t.contains(u'\r') || t.contains(u'\n')) quote = true;
  if (!quote) return t;
  t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + t + u'"';
}

QString NumberField(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) value = 0;  // no "-0.00"
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr - buffer > 40)
    result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest, with an exponent
  QString s = QString::fromLatin1(buffer, result.ptr - buffer);
  if (s.contains(u'e')) return s;
  const qsizetype dot = s.indexOf(u'.');
  if (dot < 0) return s + QStringLiteral(".00");
  while (s.size() - dot - 1 < 2) s += u'0';
  return s;
}

QByteArray FileBytes(const QList<QStringList>& lines) {
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QStringList& fields : lines) {
    bytes += fields.join(u',').toUtf8();
    bytes += "\r\n";
  }
  return bytes;
}

void SaveFile(const QString& path, const QByteArray& bytes) {
  // The system's writer names why (a full disk, a folder it may not write).
  const QString reason = VeskReplaceFileWith(path, bytes);
  if (!reason.isEmpty())
    throw EFileWriteError(QStringLiteral("Can Not write file '%1'.\nIO error : %2").arg(path, reason));
}

QByteArray LoadFile(const QString& path) {
  const QFileInfo info(path);
  if (info.size() > kMaxBytes) Refuse(path, QStringLiteral("The file is larger than 8 MiB."));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    Refuse(path, QStringLiteral("\nIO error : %1").arg(file.errorString()));
  // Read one byte past the limit so a file that grew meanwhile is refused too.
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) Refuse(path, QStringLiteral("The file is larger than 8 MiB."));
  return bytes;
}

}  // namespace section_csv
