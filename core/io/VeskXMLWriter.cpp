/*
 * Builds an XML document in a UTF-16 buffer and converts values to and from their attribute texts.
 * Text passes two layers of escaping: the caret tokens when an attribute is added, then XML's own
 * entities when StartElement writes it. Calls run StartDocument, nested StartElement and
 * EndElement pairs, EndDocument. A start tag stays without its ">" until the next written child or
 * its own end decides how it closes. With a sink set, the buffer is handed over and emptied in
 * pieces; without one it holds the whole document for ToUtf16LE.
 */
#include "VeskXMLWriter.h"

#include <algorithm>

#include <QtEndian>
#include <cmath>
#include <charconv>
#include <cstdio>

#include "VeskExceptions.h"

// No token contains a character that a later step replaces, so the order of the four steps does
// not matter.
QString EncodeXMLText(const QString& text) {
  QString r = text;
  r.replace(u'&', QStringLiteral("^1^"));
  r.replace(u'"', QStringLiteral("^2^"));
  r.replace(u'<', QStringLiteral("^3^"));
  r.replace(u'>', QStringLiteral("^4^"));
  return r;
}

// Tokens are read left to right: replacing each token over the whole text in
// turn would take the closing "^" of one token and the opening "^" of the next
// for a token of its own ("\"1\"" is written ^2^1^2^).
QString DecodeXMLText(const QString& text) {
  if (!text.contains(u'^')) return text;
  QString r;
  r.reserve(text.size());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    // The bound keeps the look-ahead inside the text. An unknown code such as "^9^" falls through,
    // and its caret is copied as it stands.
    if (text[i] == u'^' && i + 2 < n && text[i + 2] == u'^') {
      const char16_t d = text[i + 1].unicode();
      const char16_t c = d == u'1' ? u'&' : d == u'2' ? u'"' : d == u'3' ? u'<' : d == u'4' ? u'>' : 0;
      if (c) {
        r += QChar(c);
        // Together with the loop's own step this passes the closing caret, so it cannot open the
        // next token.
        i += 2;
        continue;
      }
    }
    r += text[i];
  }
  return r;
}

QString EncodeXMLLines(const QString& text) {
  QString r = EncodeXMLText(text);
  // EncodeXMLText has already turned every "&" of the text into "^1^", so at this point "@&" can
  // only stand for a line break. The CR LF pair goes first; otherwise it would give two marks.
  r.replace(QStringLiteral("\r\n"), QStringLiteral("@&"));
  r.replace(u'\n', QStringLiteral("@&"));
  r.replace(u'\r', QStringLiteral("@&"));
  return r;
}

// Every mark comes back as CR LF, so a lone LF or CR that was encoded does not return in its old
// form.
QString DecodeXMLLines(const QString& text) {
  QString r = DecodeXMLText(text);
  r.replace(QStringLiteral("@&"), QStringLiteral("\r\n"));
  return r;
}

QString XMLBooleanText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

QString XMLIntegerText(qint64 value) { return QString::number(value); }

QString XMLRealText(double value) {
  // Infinity and NaN are written as 0. The next test also catches negative zero, so "-0" is not
  // written.
  if (!std::isfinite(value)) return QStringLiteral("0");
  if (value == 0) return QStringLiteral("0");
  const double mag = std::fabs(value);
  char buf[64];
  if (mag < 1e-4 || mag >= 1e15) {
    // Mantissa of up to 15 significant digits, exponent without plus sign or
    // leading zeros: 1.5E-5, 2E20.
    std::snprintf(buf, sizeof buf, "%.14E", value);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'E');
    QString mant = s.left(e);
    // The conversion to a number drops the plus sign and leading zeros: "+20" becomes 20 and "-05"
    // becomes -5.
    int exp = s.mid(e + 1).toInt();
    if (mant.contains(u'.')) {
      while (mant.endsWith(u'0')) mant.chop(1);
      if (mant.endsWith(u'.')) mant.chop(1);
    }
    return mant + u'E' + QString::number(exp);
  }
  std::snprintf(buf, sizeof buf, "%.15G", value);
  QString s = QString::fromLatin1(buf);
  // Rounding to 15 digits can carry a value just below the upper limit over it: 999999999999999.9
  // comes out of %G as 1E+15.
  if (s.contains(u'E')) {
    // %G chose exponent form inside our fixed range (e.g. 1e-4 boundary); write fixed.
    std::snprintf(buf, sizeof buf, "%.20f", value);
    s = QString::fromLatin1(buf);
  }
  // Zeros are cut only behind a decimal point, so 100 keeps both of its zeros.
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  return s;
}

bool XMLTextToBoolean(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  // Numbers are tried before words, and anything but zero is true: "-1" and "2" give true, "0.0"
  // gives false by way of the double.
  const qlonglong n = t.toLongLong(&ok);
  if (ok) return n != 0;
  const double d = t.toDouble(&ok);
  if (ok) return d != 0;
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

namespace {
// Numbers in files are ASCII; reading them through std::from_chars keeps
// loading fast and independent of the user's locale.
bool AsciiNumber(const QString& text, char* buf, size_t size, size_t& len, bool* comma = nullptr) {
  QStringView t = QStringView(text).trimmed();
  if (t.startsWith(u'+')) t = t.mid(1);
  if (t.isEmpty() || size_t(t.size()) >= size) return false;
  len = size_t(t.size());
  // A comma counts as the decimal separator only when there is no point: "1,5" reads as 1.5, while
  // "1,234.5" keeps its comma and is refused by the caller's full-length check.
  bool sawComma = false, sawPoint = false;
  for (size_t i = 0; i < len; ++i) {
    const char16_t c = t[qsizetype(i)].unicode();
    if (c > 127) return false;
    sawComma |= c == u',';
    sawPoint |= c == u'.';
    buf[i] = char(c);
  }
  // Files written under a comma decimal separator still read the same.
  if (comma) *comma = sawComma && !sawPoint;
  return true;
}
}  // namespace

qint32 XMLTextToInteger(const QString& text) {
  char buf[32];
  size_t len = 0;
  qint32 v = 0;
  if (AsciiNumber(text, buf, sizeof buf, len)) {
    auto [end, ec] = std::from_chars(buf, buf + len, v);
    // The whole text must be used up, so "12abc" fails instead of reading as 12. A number outside
    // 32 bits sets ec.
    if (ec == std::errc() && end == buf + len) return v;
  }
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

double XMLTextToReal(const QString& text) {
  char buf[64];
  size_t len = 0;
  double v = 0;
  bool comma = false;
  if (AsciiNumber(text, buf, sizeof buf, len, &comma)) {
    if (comma) std::replace(buf, buf + len, ',', '.');
    auto [end, ec] = std::from_chars(buf, buf + len, v);
    // from_chars also accepts "inf" and "nan"; the isfinite test turns them into a conversion
    // error.
    if (ec == std::errc() && end == buf + len && std::isfinite(v)) return v;
  }
  throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

void VeskXMLAttributes::AddRealIfNot(const QString& name, double value, double def) {
  if (std::fabs(value - def) > 1e-6) AddReal(name, value);
}

// Add does not look for duplicates; when a name was added twice, the first value is returned.
QString VeskXMLAttributes::Value(const QString& name) const {
  for (const auto& [n, v] : p_Items)
    if (n == name) return v;
  return QString();
}

namespace {
// Escapes what XML itself reserves, so no value can change the structure of
// the file. Characters XML 1.0 cannot hold at all are dropped.
void AppendEscapedValue(QString& out, const QString& value) {
  const qsizetype n = value.size();
  const QChar* p = value.constData();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i].unicode();
    // Each continue belongs to the for loop and skips the plain append below. Tabs and line breaks
    // become character references because an XML parser turns raw ones in an attribute value into
    // blanks.
    switch (c) {
      case u'&': out += QLatin1String("&amp;"); continue;
      case u'<': out += QLatin1String("&lt;"); continue;
      case u'>': out += QLatin1String("&gt;"); continue;
      case u'"': out += QLatin1String("&quot;"); continue;
      case u'\t': out += QLatin1String("&#x9;"); continue;
      case u'\n': out += QLatin1String("&#xA;"); continue;
      case u'\r': out += QLatin1String("&#xD;"); continue;
      default: break;
    }
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) continue;
    // A surrogate pair is copied as a whole; half a pair is not a character and is dropped, here
    // or by the low-surrogate test below.
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
        out += p[i];
        out += p[++i];
      }
      continue;
    }
    if (QChar::isLowSurrogate(c)) continue;
    out += p[i];
  }
}
}  // namespace

// About 64 KB of text at a time to a sink.
constexpr qsizetype kHandOnChars = 32 * 1024;

// Resets the document's state, but the sink and the lists of omitted names stay in force.
void VeskXMLWriter::StartDocument(bool standalone) {
  p_Text.clear();
  p_Open.clear();
  p_StartPending = false;
  p_OmitDepth = 0;
  p_Text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"%1\"?>\r\n")
                .arg(standalone ? QStringLiteral("yes") : QStringLiteral("no"));
}

void VeskXMLWriter::SetSink(std::function<void(QStringView)> sink, QStringList omittedAttributes,
                            QStringList omittedElements) {
  p_Sink = std::move(sink);
  p_Omitted = std::move(omittedAttributes);
  p_OmittedElements = std::move(omittedElements);
}

// Whatever is written is final (every later write appends), so the text may
// go on at any point.
void VeskXMLWriter::HandOn(qsizetype atLeast) {
  if (!p_Sink || p_Text.size() < atLeast || p_Text.isEmpty()) return;
  // The sink gets a view into p_Text, which is emptied right afterwards, so it must use or copy
  // the characters during the call.
  p_Sink(p_Text);
  p_Text.resize(0);
}

void VeskXMLWriter::Indent(int depth) {
  for (int i = 0; i < depth; ++i) p_Text += QLatin1String("  ");
}

void VeskXMLWriter::FlushPendingStart() {
  if (!p_StartPending) return;
  p_Text += QLatin1String(">\r\n");
  p_StartPending = false;
}

void VeskXMLWriter::StartElement(const QString& name, const VeskXMLAttributes& attributes) {
  // Below an omitted element everything is only counted, yet names still go on p_Open so that
  // EndElement can check the nesting. Returning before FlushPendingStart lets a parent whose
  // children are all left out still close with "/>".
  if (p_OmitDepth > 0 || (!p_OmittedElements.isEmpty() && p_OmittedElements.contains(name))) {
    ++p_OmitDepth;
    p_Open.append(name);
    return;
  }
  FlushPendingStart();
  // The depth is taken before this element is pushed, so the root is not indented.
  Indent(int(p_Open.size()));
  p_Text += u'<';
  p_Text += name;
  for (const auto& [n, v] : attributes.items()) {
    if (!p_Omitted.isEmpty() && p_Omitted.contains(n)) continue;
    p_Text += u' ';
    p_Text += n;
    p_Text += QLatin1String("=\"");
    AppendEscapedValue(p_Text, v);
    p_Text += u'"';
  }
  p_Open.append(name);
  p_StartPending = true;
  HandOn(kHandOnChars);
}

void VeskXMLWriter::EndElement(const QString& name) {
  if (p_Open.isEmpty() || p_Open.last() != name)
    throw EVeskException(QStringLiteral("Mismatched element: %1 vs %2")
                             .arg(name, p_Open.isEmpty() ? QString() : p_Open.last()));
  p_Open.removeLast();
  // The count falls back to 0 when the omitted element itself ends, and writing resumes with its
  // next sibling.
  if (p_OmitDepth > 0) {
    --p_OmitDepth;
    return;
  }
  // Still pending means that no child was written since the start tag.
  if (p_StartPending) {
    p_Text += QLatin1String("/>\r\n");
    p_StartPending = false;
    return;
  }
  // The name is already off p_Open, so the end tag lines up with its start tag.
  Indent(int(p_Open.size()));
  p_Text += QLatin1String("</");
  p_Text += name;
  p_Text += QLatin1String(">\r\n");
}

void VeskXMLWriter::EndDocument() {
  if (!p_Open.isEmpty()) throw EVeskException(QStringLiteral("Open elements at end of document"));
  // Hands on whatever is left, however short.
  HandOn(1);
}

QByteArray VeskXMLWriter::ToUtf16LE() const {
  // Each UTF-16 unit takes two bytes. The copy is in the machine's own byte order, so only a
  // big-endian machine has to swap it.
  QByteArray bytes(reinterpret_cast<const char*>(p_Text.utf16()), p_Text.size() * 2);
  if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
    auto* d = reinterpret_cast<char16_t*>(bytes.data());
    for (qsizetype i = 0; i < p_Text.size(); ++i) d[i] = qToLittleEndian(d[i]);
  }
  return bytes;
}
