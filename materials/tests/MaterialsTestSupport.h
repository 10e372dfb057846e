#pragma once
// Shared helpers of the materials tests: the attributes an object writes,
// its XML text and an XML round trip through the loader.
#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <ostream>

#include "VeskObject.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace materials_test {

inline QHash<QString, QString> Attributes(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QHash<QString, QString> result;
  for (const auto& [name, value] : attributes.items()) result.insert(name, value);
  return result;
}

inline QString XMLText(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

template <class T>
std::unique_ptr<T> ReadXML(const QString& text, VeskObjectClass* parent = nullptr) {
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, parent, QString());
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  if (!top || !top->IsA(T::StaticClassInfo())) {
    ADD_FAILURE() << "root is not a " << T::StaticClassInfo().className;
    return nullptr;
  }
  return std::unique_ptr<T>(static_cast<T*>(top.release()));
}

template <class T>
std::unique_ptr<T> XMLRoundTrip(VeskObjectClass& object, VeskObjectClass* parent = nullptr) {
  return ReadXML<T>(XMLText(object), parent);
}

}  // namespace materials_test
