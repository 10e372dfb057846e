#pragma once
// The persistent object base every data object of the system derives from.
//
// Each class level keeps its stored fields in one plain save record named
// after the class with SaveDataType; a binary snapshot writes the class
// identifier, the children, a zero identifier and the records from the base
// class down. See docs/architecture.md for the pattern every class follows.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "VeskClassRegistry.h"
#include "VeskExceptions.h"
#include "VeskFixedText.h"
#include "VeskGeometryTypes.h"
#include "VeskObjectList.h"
#include "VeskStream.h"

class VeskXMLAttributes;
class VeskXMLWriter;
class VeskProgressClass;
class TLegacyIniFile;

using TColor = std::int32_t;  // 0x00BBGGRR

// Declares the class's registry information and its virtual constructor.
#define VESK_CLASS(Cls)                                                          \
 public:                                                                         \
  static const VeskClassInfo& StaticClassInfo();                                 \
  const VeskClassInfo& ClassInfo() const override { return StaticClassInfo(); } \
                                                                                 \
 private:

// Defines them; Base is the class it derives from. Use VESK_ABSTRACT_CLASS_IMPL
// for a class that is never constructed by name.
#define VESK_CLASS_IMPL(Cls, Base)                                                       \
  const VeskClassInfo& Cls::StaticClassInfo() {                                          \
    static const VeskClassInfo info{#Cls, &Base::StaticClassInfo(),                      \
                                    [](VeskObjectClass* p) -> VeskObjectClass* {         \
                                      return new Cls(p);                                 \
                                    }};                                                  \
    return info;                                                                         \
  }
#define VESK_ABSTRACT_CLASS_IMPL(Cls, Base)                                      \
  const VeskClassInfo& Cls::StaticClassInfo() {                                  \
    static const VeskClassInfo info{#Cls, &Base::StaticClassInfo(), nullptr};    \
    return info;                                                                 \
  }

// What every object keeps; its snapshot record below holds the same
// fields with the name as a fixed text of 80 characters.
struct VeskObjectSaveDataType {
  VeskCutText<80> Name;
  std::int32_t SaveNumber = 0;
  TColor Color = 0;
  bool Modified = false;
  bool JustModified = false;
  bool Calculated = false;
  bool Selected = false;
  bool Visible = true;
  bool Process = false;
  bool ModifySelf = true;
  bool ModifyParent = true;
};

#pragma pack(push, 4)
struct VeskObjectSaveRecord {
  std::int32_t recordSize = 0;
  str80 Name{};
  std::int32_t SaveNumber = 0;
  bool Modified = false;
  bool JustModified = false;
  bool Calculated = false;
  TColor Color = 0;
  bool Selected = false;
  bool Visible = true;
  bool Process = false;
  bool ModifySelf = true;
  bool ModifyParent = true;
};
#pragma pack(pop)

// Zeroes a record's padding too, then gives each field its default: equal
// records then write the same snapshot bytes. Set is the record's own
// assignment of its defaults, field by field.
template <class R, class Set>
void ResetRecordBytes(R& record, Set set) {
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
  set(record);
}

// Writes a save record into a snapshot, setting its size first.
template <class R>
void WriteSaveRecord(VeskMemoryStream& stream, R& record) {
  record.recordSize = std::int32_t(sizeof(R));
  stream.Write(&record, sizeof(R));
}

// Reads a save record; a stored size other than this record's raises
// EDBBlobSize with the class name and leaves the record as it was.
template <class R>
void ReadSaveRecord(VeskMemoryStream& stream, R& record, const char* className) {
  // The size is checked in the stream before the record is touched, so a
  // wrong record leaves it whole without a copy of it on the way.
  const qsizetype at = stream.position();
  const char* bytes = stream.BytesAt(at, qsizetype(sizeof(R)));
  std::int32_t size = 0;
  std::memcpy(&size, bytes + offsetof(R, recordSize), sizeof size);
  stream.Seek(at + qsizetype(sizeof(R)));
  if (size != std::int32_t(sizeof(R))) throw EDBBlobSize(QString::fromLatin1(className));
  std::memcpy(static_cast<void*>(&record), bytes, sizeof(R));
}

class VeskObjectClass : public TObject {
 public:
  static const VeskClassInfo& StaticClassInfo();
  virtual const VeskClassInfo& ClassInfo() const { return StaticClassInfo(); }
  QString ClassName() const { return QString::fromLatin1(ClassInfo().className); }

  // Create (Parent): the defaults of the class.
  explicit VeskObjectClass(VeskObjectClass* parent);
  ~VeskObjectClass() override;
  VeskObjectClass(const VeskObjectClass&) = delete;
  VeskObjectClass& operator=(const VeskObjectClass&) = delete;

  // ---- registry and snapshots ----
  static void RegisterClass(const VeskClassInfo& info);
  static std::int32_t GetClassID(const VeskClassInfo& info);
  std::int32_t GetClassID() const { return GetClassID(ClassInfo()); }
  static const VeskClassInfo* GetClassReferenceByID(std::int32_t id);
  static const VeskClassInfo* GetClassReferenceByName(const QString& name);
  // Builds an object of the class through its virtual constructor.
  static std::unique_ptr<VeskObjectClass> CreateInstance(const VeskClassInfo& info,
                                                         VeskObjectClass* parent);
  // Create (Stream, Parent): an object whose every value comes from the snapshot.
  static std::unique_ptr<VeskObjectClass> CreateFromStream(const VeskClassInfo& info,
                                                           VeskMemoryStream& stream,
                                                           VeskObjectClass* parent);
  static std::unique_ptr<VeskObjectClass> RestoreFromStream(VeskMemoryStream& stream,
                                                            VeskObjectClass* newParent,
                                                            bool performFixUp);
  // A copy of the whole tree through a snapshot.
  std::unique_ptr<VeskObjectClass> Duplicate(VeskObjectClass* newParent, bool performFixUp = true);
  void RestoreItUndoRedo(VeskMemoryStream& stream);
  // Reads back a snapshot of the whole object as it was taken: its own
  // flags (calculated, modified) come back with it.
  void RestoreItAsTaken(VeskMemoryStream& stream);
  void RestoreItUndoRedoItems(VeskMemoryStream& stream);

  virtual void SaveIt(VeskMemoryStream& stream);
  virtual void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream);
  virtual void SaveItObjects(VeskMemoryStream& stream);

  // ---- XML ----
  void SaveToXML(VeskXMLWriter& writer, const QString& elementName = QString());
  virtual void SaveXMLAttributes(VeskXMLAttributes& attributes);
  virtual void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress);
  virtual void RestoreAttribute(const QString& name, const QString& value);
  virtual void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                             const QString& attributeName);
  // Takes a child rebuilt from a snapshot or from XML; the base frees it.
  virtual void RestoreObject(std::unique_ptr<VeskObjectClass> child);
  void RestoreXMLDone() {}

  // ---- life cycle hooks ----
  virtual void CreateLists();
  virtual void ClearLists();
  virtual void CreateObjects() {}
  virtual void RenumberComponents() {}
  virtual void FixUp() {}
  virtual void StoreSaveData() {}
  virtual void Renumber(std::int32_t /*fromSaveNumber*/) {}
  virtual void PastePropertiesTo(VeskObjectClass* target, bool copyName);
  void PastePropertiesToUndoRedo(VeskObjectClass* target) { PastePropertiesTo(target, true); }
  virtual void PasteDrawPropertiesTo(VeskObjectClass* target);
  // Reads the object from an older ini-based file: section Prefix, number and
  // "CSObjectClass" (Wall3CSObjectClass). Subclasses read their keys after.
  virtual void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix);
  static QString IniSectionName(const QString& prefix, std::int32_t number);

  // ---- change propagation ----
  virtual void SetModified();
  virtual void SetToRedraw();
  virtual void SetToCalculate();
  void ReSetModified() { saveData.Modified = false; }

  // ---- properties ----
  VeskObjectClass* parent() const { return p_Parent; }
  void setParent(VeskObjectClass* parent) { p_Parent = parent; }
  VeskObjectClass* source() const { return p_Source; }
  void setSource(VeskObjectClass* source) { p_Source = source; }
  virtual std::int32_t number() const { return p_Number; }
  virtual void setNumber(std::int32_t value) { p_Number = value; }
  virtual QString name() const { return saveData.Name.ToString(); }
  virtual void setName(const QString& value);
  void ClearName() { saveData.Name.Clear(); }
  std::int32_t saveNumber() const { return saveData.SaveNumber; }
  void setSaveNumber(std::int32_t value) { saveData.SaveNumber = value; }
  bool modified() const { return saveData.Modified; }
  bool justModified() const { return saveData.JustModified; }
  void setJustModified(bool value) { saveData.JustModified = value; }
  bool modifySelf() const { return saveData.ModifySelf; }
  void setModifySelf(bool value) { saveData.ModifySelf = value; }
  bool modifyParent() const { return saveData.ModifyParent; }
  void setModifyParent(bool value) { saveData.ModifyParent = value; }
  virtual TColor color() const { return saveData.Color; }
  virtual void setColor(TColor value);
  bool selected() const { return saveData.Selected; }
  virtual void setSelected(bool value) { saveData.Selected = value; }
  bool visible() const { return saveData.Visible; }
  virtual void setVisible(bool value);
  bool process() const { return saveData.Process; }
  virtual void setProcess(bool value) { saveData.Process = value; }
  virtual bool calculated() const { return saveData.Calculated; }
  void setCalculated(bool value) { saveData.Calculated = value; }
  virtual bool hasChanged() const { return saveData.Color != GetDefaultColor(); }

  virtual TVeskRectF InitBoundingRect() const;
  virtual TVeskVolumeF InitBoundingVolume() const;
  virtual TVeskRectF boundingRect() const { return InitBoundingRect(); }
  virtual TVeskVolumeF boundingVolume() const { return InitBoundingVolume(); }

  virtual TColor GetDefaultColor() const { return 16711680; }
  virtual QString GetDefaultName() const { return QString(); }

  virtual void ClearSelected() { saveData.Selected = false; }
  virtual void SetSelectedState(bool state) { saveData.Selected = state; }
  virtual void RemoveForSelectedState(bool /*state*/) {}

  // ---- references (objects that use this one; never owned) ----
  void AddReference(VeskObjectClass* object);
  void RemoveReference(VeskObjectClass* object) { p_ReferenceList.Remove(object); }
  bool HasAsReference(const VeskObjectClass* object) const { return p_ReferenceList.IndexOf(object) > 0; }
  VeskObjectClass* GetReference(int i) const { return p_ReferenceList.GetItem(i); }
  int numberOfReferences() const { return p_ReferenceList.count(); }
  virtual bool hasReference() const { return numberOfReferences() > 0; }

  // The first ancestor (never the object itself) of the class or a class
  // derived from it.
  VeskObjectClass* GetParent(const VeskClassInfo& classReference) const;
  template <class T>
  T* GetParent() const {
    return static_cast<T*>(GetParent(T::StaticClassInfo()));
  }
  bool IsA(const VeskClassInfo& classReference) const {
    return ClassInfo().InheritsFrom(classReference);
  }
  // The same for an object or a class that may be missing (a class looked
  // up by name that is not registered).
  static bool IsA(const VeskObjectClass* object, const VeskClassInfo* classReference) {
    return object && classReference && object->IsA(*classReference);
  }

  VeskObjectSaveDataType saveData;

 protected:
  // Setters of stored texts: the text cut to the field's length, and the
  // object marked modified only on a real change.
  template <std::size_t N>
  void SetText(VeskFixedText<N>& field, const QString& value) {
    if (VeskStoreText(field, value)) SetModified();
  }

  // Classes that override GetDefaultName or GetDefaultColor call this from
  // their constructor: the base constructor cannot reach the overrides.
  void ApplyDefaultNameAndColor();

  // True from the construction of an object a snapshot is about to fill
  // until its children are read: owned children that every snapshot of the
  // class carries need not be made only to be replaced.
  bool fillingFromSnapshot() const { return p_FillingFromSnapshot; }

 private:
  bool p_FillingFromSnapshot = false;
  VeskReferenceList<VeskObjectClass> p_ReferenceList;
  std::int32_t p_Number = 0;
  VeskObjectClass* p_Parent = nullptr;
  VeskObjectClass* p_Source = nullptr;
};

// Registers the persistent classes of core; called once at start-up before
// any other library's registration.
void RegisterCoreClasses();

// Takes over an object the reader or a snapshot made, as its own class.
template <class T>
std::unique_ptr<T> TakeAs(std::unique_ptr<VeskObjectClass>& object) {
  return std::unique_ptr<T>(static_cast<T*>(object.release()));
}
