#pragma once
// Exceptions raised by the object framework and its files. Every message is
// the system's own text, shown to the user as it stands.
#include <QString>
#include <stdexcept>

class EVeskException : public std::runtime_error {
 public:
  explicit EVeskException(const QString& message)
      : std::runtime_error(message.toStdString()), p_Message(message) {}
  const QString& message() const { return p_Message; }

 private:
  QString p_Message;
};

// A snapshot record whose stored size is not the reading class's record size.
// The message is the name of the class whose record failed.
class EDBBlobSize : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A file written by a newer version of the system than this one knows.
class EWrongVersionNumberException : public EVeskException {
 public:
  EWrongVersionNumberException() : EVeskException(QString()) {}
};

// A file that exists but is not well-formed XML.
class ESAXParseException : public EVeskException {
 public:
  ESAXParseException(const QString& parserMessage, qint64 line, qint64 column,
                     const QString& fileName = QString())
      : EVeskException(compose(parserMessage, line, column, fileName)),
        p_ParserMessage(parserMessage), p_Line(line), p_Column(column),
        p_FileName(fileName) {}
  const QString& parserMessage() const { return p_ParserMessage; }
  qint64 line() const { return p_Line; }
  qint64 column() const { return p_Column; }
  const QString& fileName() const { return p_FileName; }

 private:
  static QString compose(const QString& m, qint64 line, qint64 col, const QString& file) {
    QString where = QStringLiteral("line %1, column %2").arg(line).arg(col);
    if (!file.isEmpty())
      return QStringLiteral("The file \"%1\" is damaged: %2 (%3).").arg(file, m, where);
    return QStringLiteral("%1 (%2)").arg(m, where);
  }
  QString p_ParserMessage;
  qint64 p_Line;
  qint64 p_Column;
  QString p_FileName;
};

class EListError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A text that does not convert to the type of the field it is read into.
class EConvertError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A snapshot stream that ends before the data it should hold.
class EReadError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// Saving a file failed; the previous file is left as it was.
class EFileWriteError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};
