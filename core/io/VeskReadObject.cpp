#include "VeskReadObject.h"

#include <expat.h>

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <QFileInfo>

#include "VeskChangeCount.h"
#include "VeskProgress.h"
#include "VeskStorage.h"

namespace {

// Element and attribute names repeat through a file: each is converted once
// and shared after that. Expat hands attribute names from its own interned
// table, so most lookups end in the small front keyed by the text's address;
// the text is still compared, as element names come from reused buffers.
class NameCache {
 public:
  const QString& Get(const char* name) {
    // Interned names lie side by side: consecutive slots for neighbouring texts.
    Front& front = p_Front[(reinterpret_cast<std::uintptr_t>(name) >> 2) % FrontSize];
    if (front.text == name && std::strcmp(front.key, name) == 0) return *front.value;
    const std::string_view key(name);
    auto it = p_Names.find(key);
    if (it == p_Names.end()) {
      auto owned = std::make_unique<std::string>(key);
      const std::string_view stable(*owned);
      p_Keys.push_back(std::move(owned));
      it = p_Names.emplace(stable, QString::fromUtf8(name, qsizetype(key.size()))).first;
    }
    // The map's key views an owned, terminated string.
    front = Front{name, it->first.data(), &it->second};
    return it->second;
  }

 private:
  struct Front {
    const char* text = nullptr;
    const char* key = nullptr;
    const QString* value = nullptr;
  };
  static constexpr std::size_t FrontSize = 2048;
  std::vector<std::unique_ptr<std::string>> p_Keys;
  std::unordered_map<std::string_view, QString> p_Names;
  std::vector<Front> p_Front = std::vector<Front>(FrontSize);
};

// Sets Out to the UTF-8 text. Most values are short ASCII numbers that are
// read and dropped, so Out's buffer is reused when nothing else shares it.
void AssignUtf8(QString& out, const char* text) {
  const qsizetype n = qsizetype(std::strlen(text));
  if (!out.isDetached() || out.capacity() < n) {
    out = QString::fromUtf8(text, n);
    return;
  }
  out.resize(n);
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      out = QString::fromUtf8(text, n);
      return;
    }
    d[i] = char16_t(c);
  }
}

struct ParseContext {
  VeskReadXMLObjectClass* reader;
  XML_Parser parser;
  std::exception_ptr failure;
  NameCache names;
  VeskXMLAttributeList attributes;
};

// Exceptions must not unwind through the parser's C frames: they are kept
// and raised again once the parser has stopped.
void XMLCALL StartHandler(void* data, const XML_Char* name, const XML_Char** atts) {
  auto* ctx = static_cast<ParseContext*>(data);
  if (ctx->failure) return;
  try {
    VeskXMLAttributeList& attributes = ctx->attributes;
    std::size_t count = 0;
    while (atts[2 * count]) ++count;
    attributes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      auto& [attributeName, attributeValue] = attributes[i];
      const QString& cachedName = ctx->names.Get(atts[2 * i]);
      if (attributeName.constData() != cachedName.constData()) attributeName = cachedName;
      AssignUtf8(attributeValue, atts[2 * i + 1]);
    }
    ctx->reader->OnStartElement(ctx->names.Get(name), attributes);
  } catch (...) {
    ctx->failure = std::current_exception();
    XML_StopParser(ctx->parser, XML_FALSE);
  }
}

void XMLCALL EndHandler(void* data, const XML_Char* name) {
  auto* ctx = static_cast<ParseContext*>(data);
  if (ctx->failure) return;
  try {
    ctx->reader->OnEndElement(ctx->names.Get(name));
  } catch (...) {
    ctx->failure = std::current_exception();
    XML_StopParser(ctx->parser, XML_FALSE);
  }
}

const QString kInvalidToken = QStringLiteral("not well-formed (invalid token)");

}  // namespace

qint64 VeskReadXMLObjectClass::CurrentByteIndex() const {
  if (!p_Parser) return -1;
  return qint64(XML_GetCurrentByteIndex(static_cast<XML_Parser>(p_Parser)));
}

void ParseXMLStream(QIODevice& input, qint64 size, VeskReadXMLObjectClass& reader, qint64 pieceBytes) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (!parser) throw EVeskException(QStringLiteral("Out of memory"));
  ParseContext ctx{&reader, parser, nullptr, {}, {}};
  XML_SetUserData(parser, &ctx);
  XML_SetElementHandler(parser, StartHandler, EndHandler);
  reader.p_Parser = parser;
  reader.p_InputSize = size;
  // Each piece is read straight into the parser's own buffer: no copy of the
  // input is held beside it.
  const int piece = int(std::clamp<qint64>(pieceBytes, 1, kXMLPieceBytes));
  XML_Status status = XML_STATUS_OK;
  for (bool last = false; status == XML_STATUS_OK && !last;) {
    void* buffer = XML_GetBuffer(parser, piece);
    if (!buffer) {
      status = XML_STATUS_ERROR;
      break;
    }
    // A read that fails ends the input, as a whole read would have.
    const qint64 got = input.read(static_cast<char*>(buffer), piece);
    last = got <= 0;
    status = XML_ParseBuffer(parser, last ? 0 : int(got), last ? XML_TRUE : XML_FALSE);
  }
  QString message;
  qint64 line = 0, column = 0;
  if (status == XML_STATUS_ERROR && !ctx.failure) {
    message = QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser)));
    line = qint64(XML_GetCurrentLineNumber(parser));
    column = qint64(XML_GetCurrentColumnNumber(parser));
  }
  reader.p_Parser = nullptr;
  reader.p_InputSize = 0;
  XML_ParserFree(parser);
  if (ctx.failure) std::rethrow_exception(ctx.failure);
  if (status == XML_STATUS_ERROR) throw ESAXParseException(message, line, column);
}

void ParseXMLStream(const QByteArray& data, VeskReadXMLObjectClass& reader) {
  QBuffer input;
  input.setData(data);  // shared, not copied
  input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  ParseXMLStream(input, data.size(), reader);
}

// ---- VeskReadObjectClass ----

VeskReadObjectClass::VeskReadObjectClass(VeskObjectClass* readerObject, VeskObjectClass* parent)
    : FReaderObject(readerObject), p_Parent(parent) {
  p_stack.resize(20);
}

VeskReadObjectClass::~VeskReadObjectClass() {
  // Objects of elements that never ended belong to nobody else; free the
  // deepest first, as their parents may still be on the stack.
  while (p_stackIndex > 0) p_stack[size_t(p_stackIndex--)].reset();
}

VeskObjectClass* VeskReadObjectClass::TopOfStack() const {
  return p_stackIndex == 0 ? p_Parent : p_stack[size_t(p_stackIndex)].get();
}

VeskObjectClass* VeskReadObjectClass::StackItem(int index) const {
  if (index == 0) return p_Parent;
  if (index < 0 || index > p_stackIndex) return nullptr;
  return p_stack[size_t(index)].get();
}

std::unique_ptr<VeskObjectClass> VeskReadObjectClass::TakeTopObject() {
  p_topObject = nullptr;
  return std::move(p_ownedTop);
}

void VeskReadObjectClass::ClearTopObject() {
  p_ownedTop.reset();
  p_topObject = nullptr;
}

void VeskReadObjectClass::PushObject(std::unique_ptr<VeskObjectClass> object) {
  if (p_stackIndex + 1 > MaxDepth)
    throw EVeskException(
        QStringLiteral("The file nests its elements more than %1 levels deep.").arg(MaxDepth));
  ++p_stackIndex;
  if (size_t(p_stackIndex) >= p_stack.size()) p_stack.resize(p_stack.size() + 4);
  if (p_stackIndex == 1) p_topObject = object.get();
  p_stack[size_t(p_stackIndex)] = std::move(object);
}

std::unique_ptr<VeskObjectClass> VeskReadObjectClass::PopObject() {
  if (p_stackIndex == 0) return nullptr;
  return std::move(p_stack[size_t(p_stackIndex--)]);
}

void VeskReadObjectClass::TranslateAttribute(VeskObjectClass*, QString&, QString&) {}

void VeskReadObjectClass::RestoreAttributes(VeskObjectClass* object,
                                            const VeskXMLAttributeList& attributes) {
  if (!TranslatesAttributes()) {
    for (const auto& [name, value] : attributes) object->RestoreAttribute(name, value);
    return;
  }
  for (const auto& [n, v] : attributes) {
    QString name = n, value = v;
    TranslateAttribute(object, name, value);
    object->RestoreAttribute(name, value);
  }
}

void VeskReadObjectClass::RestoreRecordAttributes(VeskObjectClass* owner, const QString& elementName,
                                                  const VeskXMLAttributeList& attributes) {
  if (!owner) return;
  bool first = true;
  for (const auto& [n, v] : attributes) {
    owner->RestoreRecord(elementName, first, v, n);
    first = false;
  }
}

std::unique_ptr<VeskObjectClass> VeskReadObjectClass::CreateElementObject(const QString& elementName,
                                                                          VeskObjectClass* parent) {
  const bool root = p_stackIndex == 0;
  ElementClassEntry* entry = nullptr;
  if (elementName.data_ptr().isMutable()) {
    entry = &p_ElementClasses[(reinterpret_cast<std::uintptr_t>(elementName.constData()) >> 4) %
                              p_ElementClasses.size()];
    if (entry->root == root && entry->name.constData() == elementName.constData() &&
        entry->name.size() == elementName.size()) {
      if (!entry->info || !entry->info->create) return nullptr;
      return VeskObjectClass::CreateInstance(*entry->info, parent);
    }
  }
  const QString lookup = p_stackIndex == 0 || classReferencePrefix.isEmpty()
                             ? elementName
                             : classReferencePrefix + elementName;
  auto cached = p_ClassCache.constFind(lookup);
  const VeskClassInfo* info = cached != p_ClassCache.constEnd()
                                  ? *cached
                                  : *p_ClassCache.insert(lookup, VeskObjectClass::GetClassReferenceByName(lookup));
  if (entry) *entry = ElementClassEntry{elementName, root, info};
  if (!info || !info->create) return nullptr;
  return VeskObjectClass::CreateInstance(*info, parent);
}

void VeskReadObjectClass::OnStartElement(const QString& elementName,
                                         const VeskXMLAttributeList& attributes) {
  VeskCountChange();
  VeskObjectClass* parent = TopOfStack();
  auto object = CreateElementObject(elementName, parent);
  FCurrentObject = object.get();
  if (object)
    RestoreAttributes(object.get(), attributes);
  else
    RestoreRecordAttributes(parent, elementName, attributes);
  PushObject(std::move(object));
}

void VeskReadObjectClass::OnEndElement(const QString&) {
  std::unique_ptr<VeskObjectClass> object = PopObject();
  FCurrentObject = object.get();
  if (!object) return;
  AfterReadObject(object.get());
  object->RestoreXMLDone();
  if (p_stackIndex >= 1) {
    if (VeskObjectClass* owner = p_stack[size_t(p_stackIndex)].get())
      owner->RestoreObject(std::move(object));
    // Objects under an element of no class belong to nobody; they are freed.
  } else {
    p_ownedTop = std::move(object);
    p_topObject = p_ownedTop.get();
  }
  FCurrentObject = nullptr;
}

void VeskReadObjectClass::ReportParsePosition() {
  if (!FProgress) return;
  const qint64 index = CurrentByteIndex();
  const qint64 size = InputSize();
  if (index < 0 || size <= 0) return;
  const int position = int(std::lround(double(index) / double(size) * 100));
  if (position != FProgress->position()) SetProgressPosition(FProgress, position);
}

// ---- loader ----

namespace {
// A reader of the factory's class, made ready for a parse that Parse runs.
template <class Parse>
std::unique_ptr<VeskReadObjectClass> ReadModel(Parse&& parse, VeskReaderFactory readerClass,
                                               VeskObjectClass* readerObject, VeskProgressClass* progress,
                                               VeskObjectClass* parent, const QString& classNamePrefix) {
  std::unique_ptr<VeskReadObjectClass> reader =
      readerClass ? readerClass(readerObject, parent)
                  : std::make_unique<VeskReadObjectClass>(readerObject, parent);
  reader->classReferencePrefix = classNamePrefix;
  reader->FProgress = progress;
  if (progress) {
    progress->setMin(0);
    progress->setMax(100);
  }
  parse(*reader);
  return reader;
}
}  // namespace

std::unique_ptr<VeskReadObjectClass> ParseModelStream(const QByteArray& data,
                                                      VeskReaderFactory readerClass,
                                                      VeskObjectClass* readerObject,
                                                      VeskProgressClass* progress,
                                                      VeskObjectClass* parent,
                                                      const QString& classNamePrefix) {
  return ReadModel([&](VeskReadObjectClass& reader) { ParseXMLStream(data, reader); }, readerClass,
                   readerObject, progress, parent, classNamePrefix);
}

QByteArray CopyTextLines(const QByteArray& input) {
  constexpr qsizetype Piece = 1000;
  QByteArray out;
  out.reserve(input.size() + input.size() / 16 + 2);
  QByteArray line;
  qsizetype pos = 0;
  const qsizetype n = input.size();
  while (pos < n) {
    line.clear();
    // The first byte of a line is dropped when it is a line feed and kept
    // otherwise, even a carriage return; the line then ends at the next CR.
    const char first = input[pos++];
    if (first != '\n') line.append(first);
    while (pos < n) {
      const char c = input[pos++];
      if (c == '\r') break;
      line.append(c);
    }
    for (qsizetype p = 0; p < line.size(); p += Piece) {
      const qsizetype len = std::min(Piece, line.size() - p);
      const char* chunk = line.constData() + p;
      const void* zero = std::memchr(chunk, 0, size_t(len));
      out.append(chunk, zero ? static_cast<const char*>(zero) - chunk : len);
    }
    out.append("\r\n", 2);
  }
  return out;
}

namespace {
// Parses the open file from its start, read a piece at a time.
std::unique_ptr<VeskReadObjectClass> ParseXMLFile(QFile& file, const QString& fileName,
                                                  VeskReaderFactory readerClass, VeskObjectClass* readerObject,
                                                  VeskProgressClass* progress, VeskObjectClass* parent,
                                                  const QString& classNamePrefix) {
  try {
    return ReadModel([&](VeskReadObjectClass& reader) { ParseXMLStream(file, file.size(), reader); },
                     readerClass, readerObject, progress, parent, classNamePrefix);
  } catch (const ESAXParseException& e) {
    if (e.parserMessage() != kInvalidToken)
      throw ESAXParseException(e.parserMessage(), e.line(), e.column(), fileName);
  }
  // Files with stray bytes in a one-byte encoding parse once more, rebuilt
  // line by line; only such old files are ever held whole.
  QByteArray data;
  if (file.seek(0)) data = file.readAll();
  try {
    return ParseModelStream(CopyTextLines(data), readerClass, readerObject, progress, parent,
                            classNamePrefix);
  } catch (const ESAXParseException& e) {
    throw ESAXParseException(e.parserMessage(), e.line(), e.column(), fileName);
  }
}
}  // namespace

std::unique_ptr<VeskReadObjectClass> LoadXMLFile(const QString& fileName, VeskReaderFactory readerClass,
                                                 VeskObjectClass* readerObject,
                                                 VeskProgressClass* progress, VeskObjectClass* parent,
                                                 const QString& classNamePrefix) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return ParseXMLFile(file, fileName, readerClass, readerObject, progress, parent, classNamePrefix);
}

std::unique_ptr<VeskReadObjectClass> LoadModelFile(const QString& fileName, VeskReaderFactory readerClass,
                                                   VeskObjectClass* readerObject,
                                                   VeskProgressClass* progress, VeskObjectClass* parent,
                                                   const QString& classNamePrefix) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  // The first bytes tell an XML file from an older compound file.
  if (!IsStorageHeader(file.peek(8)))
    return ParseXMLFile(file, fileName, readerClass, readerObject, progress, parent, classNamePrefix);
  file.close();
  // Older files keep the model's XML in the stream "model" of a compound file,
  // which is only ever read.
  QByteArray data;
  switch (ReadCompoundStreamResult(fileName, QStringLiteral("model"), data)) {
    case CompoundReadResult::crr_Ok:
    case CompoundReadResult::crr_NoSuchStream:  // parsed empty: a parse error
      break;
    default:
      return nullptr;
  }
  try {
    return ParseModelStream(data, readerClass, readerObject, progress, parent, classNamePrefix);
  } catch (const ESAXParseException& e) {
    throw ESAXParseException(e.parserMessage(), e.line(), e.column(), fileName);
  }
}
