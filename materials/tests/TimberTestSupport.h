#pragma once
// What the timber library tests share: the classes registered, XML written
// and read back, snapshot copies and the last message shown.
#include <gtest/gtest.h>

#include <QStringList>

#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace timber_test {

inline void RegisterAll() { RegisterMaterialsClasses(); }

inline QString ToXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

inline std::unique_ptr<VeskObjectClass> ParseXML(const QString& document) {
  const QByteArray bytes(reinterpret_cast<const char*>(document.utf16()), document.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  return reader ? reader->TakeTopObject() : nullptr;
}

// The object read back from its own XML, without FixUp.
template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  auto read = ParseXML(ToXML(object));
  EXPECT_TRUE(read && read->IsA(T::StaticClassInfo()));
  if (!read || !read->IsA(T::StaticClassInfo())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

template <class T>
std::unique_ptr<T> Copy(VeskObjectClass& object, VeskObjectClass* parent = nullptr) {
  auto copy = object.Duplicate(parent);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

inline QStringList AttributeNames(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList names;
  for (const auto& [name, value] : attributes.items()) names << name;
  return names;
}

inline QString AttributeValue(VeskObjectClass& object, const QString& name) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  return attributes.Value(name);
}

// The text of the last message shown since the last clear, empty when none.
inline QString LastMessage() {
  const auto records = VeskHeadlessMessages().records();
  return records.isEmpty() ? QString() : records.last().Text;
}

}  // namespace timber_test
