#pragma once
// Shared helpers of the wind tests: registration, a mark of a model of its
// own, the messages a check shows, and the file and XML text helpers.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstring>
#include <memory>
#include <ostream>

#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelSystemData.h"
#include "ViviDaviRegistration.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace wind_test {

inline void RegisterAll() { RegisterWindClasses(); }

// Paint boxes measure their texts with the application's fonts.
inline QGuiApplication* GuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "wind_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// Registers the classes and forgets earlier messages and warnings.
class WindTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAll(); }
  void SetUp() override {
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
  }
  // The texts shown since the test began (checks show them as dialogs).
  static QStringList Shown() { return VeskHeadlessMessages().dialogs(); }
  static bool Halted() { return InputValidationCodes.Contains(icc_CalculationHalted); }
};

// A model with one new mark, as the wind window makes them.
struct ModelWithMark {
  ModelWithMark() : model(std::make_unique<ViviDaviModelClass>(nullptr)) {
    mark = static_cast<ViviDaviMemberClass*>(model->CreateAndAddMember(false));
  }
  std::unique_ptr<ViviDaviModelClass> model;
  ViviDaviMemberClass* mark = nullptr;
};

inline QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The document as the system writes it (UTF-16LE) and back.
inline QString XmlText(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}
inline QByteArray XmlBytes(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
inline bool WriteXml(const QString& file, const QString& text) { return WriteFileBytes(file, XmlBytes(text)); }

// The start tag of the first element of that name, attributes included.
inline QString StartTag(const QString& xml, const QString& element) {
  const QRegularExpression tag(QStringLiteral("<%1(?:\\s[^>]*)?/?>").arg(element));
  return tag.match(xml).captured(0);
}

// An object's attributes as its element writes them, "Name=value" each.
inline QStringList AttributesOf(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList texts;
  for (const auto& [name, value] : attributes.items()) texts << name + QLatin1Char('=') + value;
  return texts;
}

// An object's element as a file holds it.
inline QString XmlOf(VeskObjectClass& object) {
  VeskXMLWriter writer;
  object.SaveToXML(writer);
  return writer.text();
}

// A snapshot whose own record (the last one, led by its size) says another
// size is refused with the class named.
inline void ExpectOtherRecordSizeRefused(VeskObjectClass& object, std::size_t recordSize, const QString& className) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  QByteArray bytes(stream.BytesAt(0, stream.size()), stream.size());
  const qsizetype at = bytes.size() - qsizetype(recordSize);
  const std::int32_t wrong = 900;
  std::memcpy(bytes.data() + at, &wrong, sizeof wrong);
  VeskMemoryStream damaged;
  damaged.Write(bytes.constData(), bytes.size());
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    ADD_FAILURE() << "a record of 900 bytes was taken";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), className);
  }
}

}  // namespace wind_test
