#pragma once
// The one XML form of every file of the system: UTF-16LE without a byte-order
// mark, one element per line indented by two blanks, CR LF line ends,
// attributes in the order the object adds them.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <utility>
#include <vector>

// The system's own escapes for names, notes and descriptions.
QString EncodeXMLText(const QString& text);
QString DecodeXMLText(const QString& text);
// Notes keep their line breaks as "@&".
QString EncodeXMLLines(const QString& text);
QString DecodeXMLLines(const QString& text);

// Attribute text forms shared by every class.
QString XMLBooleanText(bool value);            // "-1" / "0"
QString XMLIntegerText(qint64 value);
QString XMLRealText(double value);             // "." always; exponent with E
// Readers; a text that does not convert raises EConvertError.
bool XMLTextToBoolean(const QString& text);
qint32 XMLTextToInteger(const QString& text);
double XMLTextToReal(const QString& text);    // "." and, for old files, ","

class VeskXMLAttributes {
 public:
  void Add(const QString& name, const QString& value) { p_Items.emplace_back(name, value); }
  void AddText(const QString& name, const QString& text) { Add(name, EncodeXMLText(text)); }
  void AddLines(const QString& name, const QString& text) { Add(name, EncodeXMLLines(text)); }
  void AddInteger(const QString& name, qint64 value) { Add(name, XMLIntegerText(value)); }
  void AddBoolean(const QString& name, bool value) { Add(name, XMLBooleanText(value)); }
  void AddReal(const QString& name, double value) { Add(name, XMLRealText(value)); }
  // Written only when they differ from the default (reals by more than 1e-6).
  void AddTextIfNot(const QString& name, const QString& text, const QString& def) {
    if (text != def) AddText(name, text);
  }
  void AddIntegerIfNot(const QString& name, qint64 value, qint64 def) {
    if (value != def) AddInteger(name, value);
  }
  void AddBooleanIfNot(const QString& name, bool value, bool def) {
    if (value != def) AddBoolean(name, value);
  }
  void AddRealIfNot(const QString& name, double value, double def);

  int count() const { return int(p_Items.size()); }
  const std::vector<std::pair<QString, QString>>& items() const { return p_Items; }
  QString Value(const QString& name) const;  // empty when absent

 private:
  std::vector<std::pair<QString, QString>> p_Items;
};

// Writes the element tree into a text buffer. An element without children is
// closed in its own start tag with "/>", so the start tag is held back until
// the writer knows whether a child follows.
class VeskXMLWriter {
 public:
  void StartDocument(bool standalone = true);
  void StartElement(const QString& name, const VeskXMLAttributes& attributes);
  void EndElement(const QString& name);
  void EndDocument();

  // The text goes on to sink as it is written, a piece at a time, and is
  // never held whole (a digest of a large tree); the attributes named are
  // left out, and so are the elements named with all they hold. text() then
  // holds only what is not handed on yet.
  void SetSink(std::function<void(QStringView)> sink, QStringList omittedAttributes = {},
               QStringList omittedElements = {});

  const QString& text() const { return p_Text; }
  // The document as it goes into the file: UTF-16 little-endian, no mark.
  QByteArray ToUtf16LE() const;

 private:
  void FlushPendingStart();
  void Indent(int depth);
  void HandOn(qsizetype atLeast);
  QString p_Text;
  std::function<void(QStringView)> p_Sink;
  QStringList p_Omitted, p_OmittedElements;
  // Elements open within one left out (it counts itself).
  int p_OmitDepth = 0;
  QStringList p_Open;
  bool p_StartPending = false;
};
