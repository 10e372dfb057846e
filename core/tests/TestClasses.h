#pragma once
// A small three-level tree of persistent classes: a model file root with
// items, each item with leaves. It follows the pattern every data class of
// the system uses: a save record per class level, XML attributes written
// when they differ from their defaults, children in owned typed lists.
#include "QtPrinters.h"
#include "VeskBaseModel.h"
#include "VeskXMLWriter.h"

#pragma pack(push, 4)
struct TestLeafSaveDataType {
  std::int32_t recordSize = 0;
  double Length = 0;
};
struct TestItemSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Count = 0;
  double Factor = 1.0;
  bool Flag = false;
  str80 Note{};
};
struct TestModelSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Revision = 0;
};
#pragma pack(pop)

class TestLeafClass : public VeskObjectClass {
  VESK_CLASS(TestLeafClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  void SaveIt(VeskMemoryStream& s) override {
    VeskObjectClass::SaveIt(s);
    WriteSaveRecord(s, leafData);
  }
  void RestoreIt(VeskObjectClass* p, VeskMemoryStream& s) override {
    VeskObjectClass::RestoreIt(p, s);
    ReadSaveRecord(s, leafData, "TestLeafClass");
  }
  void SaveXMLAttributes(VeskXMLAttributes& a) override {
    VeskObjectClass::SaveXMLAttributes(a);
    a.AddRealIfNot(QStringLiteral("Length"), leafData.Length, 0);
  }
  void RestoreAttribute(const QString& n, const QString& v) override {
    if (VeskSameText(n, u"Length"))
      leafData.Length = XMLTextToReal(v);
    else
      VeskObjectClass::RestoreAttribute(n, v);
  }
  TestLeafSaveDataType leafData;
};

class TestItemClass : public VeskObjectClass {
  VESK_CLASS(TestItemClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  TestLeafClass* AddLeaf(double length) {
    auto* leaf = leaves.Add(std::make_unique<TestLeafClass>(this));
    leaf->leafData.Length = length;
    return leaf;
  }
  void CreateLists() override {
    VeskObjectClass::CreateLists();
    leaves.Clear();
  }
  void SaveItObjects(VeskMemoryStream& s) override {
    for (const auto& leaf : leaves) leaf->SaveIt(s);
    VeskObjectClass::SaveItObjects(s);
  }
  void SaveIt(VeskMemoryStream& s) override {
    VeskObjectClass::SaveIt(s);
    WriteSaveRecord(s, itemData);
  }
  void RestoreIt(VeskObjectClass* p, VeskMemoryStream& s) override {
    VeskObjectClass::RestoreIt(p, s);
    ReadSaveRecord(s, itemData, "TestItemClass");
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (child && child->IsA(TestLeafClass::StaticClassInfo()))
      leaves.Add(std::unique_ptr<TestLeafClass>(static_cast<TestLeafClass*>(child.release())));
  }
  void SaveXMLAttributes(VeskXMLAttributes& a) override {
    VeskObjectClass::SaveXMLAttributes(a);
    a.AddIntegerIfNot(QStringLiteral("Count"), itemData.Count, 0);
    a.AddRealIfNot(QStringLiteral("Factor"), itemData.Factor, 1.0);
    a.AddBooleanIfNot(QStringLiteral("Flag"), itemData.Flag, false);
    if (!itemData.Note.ToString().isEmpty()) a.AddLines(QStringLiteral("Note"), itemData.Note.ToString());
  }
  void SaveXMLObjects(VeskXMLWriter& w, VeskProgressClass* p) override {
    for (const auto& leaf : leaves) leaf->SaveToXML(w);
    VeskObjectClass::SaveXMLObjects(w, p);
  }
  void RestoreAttribute(const QString& n, const QString& v) override {
    if (VeskSameText(n, u"Count"))
      itemData.Count = XMLTextToInteger(v);
    else if (VeskSameText(n, u"Factor"))
      itemData.Factor = XMLTextToReal(v);
    else if (VeskSameText(n, u"Flag"))
      itemData.Flag = XMLTextToBoolean(v);
    else if (VeskSameText(n, u"Note"))
      itemData.Note.Assign(DecodeXMLLines(v));
    else
      VeskObjectClass::RestoreAttribute(n, v);
  }
  TestItemSaveDataType itemData;
  VeskOwningList<TestLeafClass> leaves;
};

class TestModelClass : public VeskBaseModelClass {
  VESK_CLASS(TestModelClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;
  TestItemClass* AddItem(const QString& name) {
    auto* item = items.Add(std::make_unique<TestItemClass>(this));
    item->saveData.Name.Assign(name);
    return item;
  }
  void CreateLists() override {
    VeskBaseModelClass::CreateLists();
    items.Clear();
  }
  void SaveItObjects(VeskMemoryStream& s) override {
    for (const auto& item : items) item->SaveIt(s);
    VeskBaseModelClass::SaveItObjects(s);
  }
  void SaveIt(VeskMemoryStream& s) override {
    VeskBaseModelClass::SaveIt(s);
    WriteSaveRecord(s, modelData);
  }
  void RestoreIt(VeskObjectClass* p, VeskMemoryStream& s) override {
    VeskBaseModelClass::RestoreIt(p, s);
    ReadSaveRecord(s, modelData, "TestModelClass");
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (child && child->IsA(TestItemClass::StaticClassInfo()))
      items.Add(std::unique_ptr<TestItemClass>(static_cast<TestItemClass*>(child.release())));
  }
  void SaveXMLAttributes(VeskXMLAttributes& a) override {
    VeskBaseModelClass::SaveXMLAttributes(a);
    a.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
    a.AddIntegerIfNot(QStringLiteral("Revision"), modelData.Revision, 0);
  }
  void SaveXMLObjects(VeskXMLWriter& w, VeskProgressClass* p) override {
    for (const auto& item : items) item->SaveToXML(w);
    VeskBaseModelClass::SaveXMLObjects(w, p);
  }
  void RestoreAttribute(const QString& n, const QString& v) override {
    if (VeskSameText(n, u"Revision"))
      modelData.Revision = XMLTextToInteger(v);
    else
      VeskBaseModelClass::RestoreAttribute(n, v);
  }
  TestModelSaveDataType modelData;
  VeskOwningList<TestItemClass> items;
};

inline VESK_CLASS_IMPL(TestLeafClass, VeskObjectClass)
inline VESK_CLASS_IMPL(TestItemClass, VeskObjectClass)
inline VESK_CLASS_IMPL(TestModelClass, VeskBaseModelClass)

inline void RegisterTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreClasses();
  VeskObjectClass::RegisterClass(TestLeafClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestItemClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestModelClass::StaticClassInfo());
}
