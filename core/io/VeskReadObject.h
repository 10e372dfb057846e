#pragma once
// Rebuilding object trees from XML files: one loader reads every file of the
// system. Each element names the class of its object; its attributes feed the
// object and the finished object is handed to the object of the enclosing
// element.
#include <QByteArray>
#include <QHash>
#include <array>
#include <QString>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "VeskObject.h"

class QIODevice;
class VeskProgressClass;
class VeskReadXMLObjectClass;
using VeskXMLAttributeList = std::vector<std::pair<QString, QString>>;

// Runs the parser over the bytes. A fatal parse error raises ESAXParseException
// with the parser's message and position; an exception raised by the reader
// passes through unchanged.
void ParseXMLStream(const QByteArray& data, VeskReadXMLObjectClass& reader);

// The parser takes its input a piece of this size at a time, so that a file
// is never held whole beside what is built from it.
constexpr qint64 kXMLPieceBytes = qint64(1) << 20;

// As above, over the device's bytes from where it stands to its end, read a
// piece at a time; size is the whole input's size, for the reader's progress.
void ParseXMLStream(QIODevice& input, qint64 size, VeskReadXMLObjectClass& reader,
                    qint64 pieceBytes = kXMLPieceBytes);

// Parse base: runs expat and passes on the start and end of each element.
class VeskReadXMLObjectClass {
 public:
  virtual ~VeskReadXMLObjectClass() = default;
  virtual void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) = 0;
  virtual void OnEndElement(const QString& elementName) = 0;
  // Position of the parser in its input in bytes; -1 outside a parse.
  qint64 CurrentByteIndex() const;
  // Size of the input under parse in bytes; 0 outside a parse.
  qint64 InputSize() const { return p_InputSize; }

 private:
  friend void ParseXMLStream(QIODevice& input, qint64 size, VeskReadXMLObjectClass& reader, qint64 pieceBytes);
  void* p_Parser = nullptr;
  qint64 p_InputSize = 0;
};

class VeskReadObjectClass : public VeskReadXMLObjectClass {
 public:
  // Files nest a few levels deep; anything deeper is refused as damaged.
  static constexpr int MaxDepth = 1000;

  VeskReadObjectClass(VeskObjectClass* readerObject, VeskObjectClass* parent);
  ~VeskReadObjectClass() override;

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  // The name and value an attribute is read under; readers of older files
  // translate them here.
  virtual void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value);
  // False while TranslateAttribute would change nothing: the file's own texts
  // are then passed on without copies.
  virtual bool TranslatesAttributes() const { return true; }
  virtual void AfterReadObject(VeskObjectClass* /*object*/) {}

  // The object of the root element; TakeTopObject hands it to the caller.
  VeskObjectClass* topObject() const { return p_topObject; }
  std::unique_ptr<VeskObjectClass> TakeTopObject();
  void ClearTopObject();

  VeskObjectClass* TopOfStack() const;
  VeskObjectClass* StackItem(int index) const;  // depth 1 is the root's object
  int stackIndex() const { return p_stackIndex; }

  void PushObject(std::unique_ptr<VeskObjectClass> object);
  std::unique_ptr<VeskObjectClass> PopObject();
  void RestoreAttributes(VeskObjectClass* object, const VeskXMLAttributeList& attributes);
  void RestoreRecordAttributes(VeskObjectClass* owner, const QString& elementName,
                               const VeskXMLAttributeList& attributes);

  QString classReferencePrefix;
  VeskObjectClass* FCurrentObject = nullptr;
  VeskProgressClass* FProgress = nullptr;
  VeskObjectClass* FReaderObject = nullptr;

 protected:
  // Constructs the object of an element, or none when no class has its name.
  virtual std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName,
                                                               VeskObjectClass* parent);
  // Moves the attached progress reporter to the parse position, in percent
  // of the input; repaints only on a change.
  void ReportParsePosition();

 private:
  VeskObjectClass* p_Parent;
  std::vector<std::unique_ptr<VeskObjectClass>> p_stack;  // entry 0 unused: the parent
  int p_stackIndex = 0;
  VeskObjectClass* p_topObject = nullptr;
  std::unique_ptr<VeskObjectClass> p_ownedTop;
  QHash<QString, const VeskClassInfo*> p_ClassCache;  // looked-up name -> class
  // The last class per element name, found by the name's buffer: a parse
  // passes one shared name object for every element of a name. The entry
  // holds the name, so its buffer cannot be reused for another text.
  struct ElementClassEntry {
    QString name;
    bool root = false;
    const VeskClassInfo* info = nullptr;
  };
  std::array<ElementClassEntry, 64> p_ElementClasses;
};

using VeskReaderFactory = std::unique_ptr<VeskReadObjectClass> (*)(VeskObjectClass* readerObject,
                                                                   VeskObjectClass* parent);

template <class Reader>
std::unique_ptr<VeskReadObjectClass> VeskMakeReader(VeskObjectClass* readerObject,
                                                    VeskObjectClass* parent) {
  return std::make_unique<Reader>(readerObject, parent);
}

// Reads a file of the system into its object tree. Returns none when the file
// does not exist or cannot be opened; a file that exists but is damaged raises
// ESAXParseException naming the file, with the parser's message, line and
// column. A too-new version or a value that does not convert passes through.
// The caller takes topObject and calls FixUp on it.
std::unique_ptr<VeskReadObjectClass> LoadModelFile(const QString& fileName,
                                                   VeskReaderFactory readerClass = nullptr,
                                                   VeskObjectClass* readerObject = nullptr,
                                                   VeskProgressClass* progress = nullptr,
                                                   VeskObjectClass* parent = nullptr,
                                                   const QString& classNamePrefix = QString());
std::unique_ptr<VeskReadObjectClass> LoadXMLFile(const QString& fileName,
                                                 VeskReaderFactory readerClass = nullptr,
                                                 VeskObjectClass* readerObject = nullptr,
                                                 VeskProgressClass* progress = nullptr,
                                                 VeskObjectClass* parent = nullptr,
                                                 const QString& classNamePrefix = QString());
std::unique_ptr<VeskReadObjectClass> ParseModelStream(const QByteArray& data,
                                                      VeskReaderFactory readerClass,
                                                      VeskObjectClass* readerObject,
                                                      VeskProgressClass* progress,
                                                      VeskObjectClass* parent,
                                                      const QString& classNamePrefix);

// Byte copy with every line end made CR LF and the text after a zero byte
// dropped up to the end of its 1000-byte piece; used to retry files with
// stray bytes.
QByteArray CopyTextLines(const QByteArray& input);
