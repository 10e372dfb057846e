#pragma once
// The loads of an imported frame model: a named load of a load combination
// (applied or not), and a load, action or result line of the source file
// that belongs to a node or member span. Nodes and member spans keep theirs
// in a VeskCompFrameSpanLoads.
#include <QString>
#include <memory>

#include "VeskCompLoadTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_VeskCompFrameCommonLoad(X) X(FrameLoadTypeSet, LoadType, flt_Load, "LoadType", IfChanged)
VESK_RECORD(VeskCompFrameCommonLoadSaveDataType, VESK_FIELDS_VeskCompFrameCommonLoad)

class VeskCompFrameCommonLoadClass : public VeskObjectClass {
  VESK_CLASS(VeskCompFrameCommonLoadClass)
 public:
  explicit VeskCompFrameCommonLoadClass(VeskObjectClass* parent);
  FrameLoadTypeSet loadType() const { return commonLoadData.LoadType; }
  void setLoadType(FrameLoadTypeSet value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompFrameCommonLoadSaveDataType commonLoadData;
};

#define VESK_FIELDS_VeskCompFrameLoad(X) X(bool, Apply, false, "Apply", IfChanged)
VESK_RECORD(VeskCompFrameLoadSaveDataType, VESK_FIELDS_VeskCompFrameLoad)

// A named load of a frame-model load combination: "G (dead)" has the base
// name "G " and the comment "(dead)".
class VeskCompFrameLoadClass : public VeskCompFrameCommonLoadClass {
  VESK_CLASS(VeskCompFrameLoadClass)
 public:
  explicit VeskCompFrameLoadClass(VeskObjectClass* parent);
  bool apply() const { return frameLoadData.Apply; }
  void setApply(bool value);
  // The text before the first "(", and from it to the end; both empty
  // without a "(".
  QString baseName() const;
  QString commentName() const;
  // Applied, in a frame model, and counted by the model's switches.
  bool isSet() const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompFrameLoadSaveDataType frameLoadData;
};

#define VESK_FIELDS_VeskCompFrameMemberSpanLoad(X) X(str255, LoadString, str255(), "LoadString", IfChanged)
VESK_RECORD(VeskCompFrameMemberSpanLoadSaveDataType, VESK_FIELDS_VeskCompFrameMemberSpanLoad)

// One line of a load, action or result block, items separated by blanks.
class VeskCompFrameMemberSpanLoadClass : public VeskCompFrameCommonLoadClass {
  VESK_CLASS(VeskCompFrameMemberSpanLoadClass)
 public:
  explicit VeskCompFrameMemberSpanLoadClass(VeskObjectClass* parent);
  QString loadString() const { return spanLoadData.LoadString.ToString(); }
  // Cut to 255 characters; marks nothing.
  void setLoadString(const QString& value) { spanLoadData.LoadString.Assign(value); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompFrameMemberSpanLoadSaveDataType spanLoadData;
};

using VeskCompFrameLoadListClass = VeskOwningList<VeskCompFrameLoadClass>;
using VeskCompFrameMemberSpanLoadListClass = VeskOwningList<VeskCompFrameMemberSpanLoadClass>;

// The span loads of a frame node or member span and what both ask of them.
class VeskCompFrameSpanLoads {
 public:
  explicit VeskCompFrameSpanLoads(VeskObjectClass* owner) : p_Owner(owner) {}
  // Appends a new load and marks the owner modified.
  VeskCompFrameMemberSpanLoadClass* CreateAndAddLoad();
  // 1-based; none outside the list.
  VeskCompFrameMemberSpanLoadClass* GetFrameLoad(int i) const;
  int numberOfFrameLoads() const { return p_Loads.count(); }
  void ClearAllLoads() { p_Loads.Clear(); }
  // Exact name and equal type; none when absent.
  VeskCompFrameMemberSpanLoadClass* GetLoadByNameAndType(const QString& name, FrameLoadTypeSet type) const;
  // A load of exactly that name whose load string holds the same items
  // (blanks ignored) from the type's first compared item on.
  bool HasSameLoad(const QString& name, const QString& loadString, FrameLoadTypeSet type) const;
  // The target's loads become copies of these.
  void PasteTo(VeskCompFrameSpanLoads& target) const;
  void SaveIt(VeskMemoryStream& stream) const;
  void SaveToXML(VeskXMLWriter& writer) const;
  // Adopts a span load; false for any other child.
  bool Adopt(std::unique_ptr<VeskObjectClass>& child);

 private:
  VeskObjectClass* p_Owner;
  VeskCompFrameMemberSpanLoadListClass p_Loads;
};

// What a frame node and a frame span offer of their load lines: one place
// for both.
class VeskCompFrameLoadOwner {
 public:
  explicit VeskCompFrameLoadOwner(VeskObjectClass* owner) : p_Loads(owner) {}
  VeskCompFrameSpanLoads& spanLoads() { return p_Loads; }
  const VeskCompFrameSpanLoads& spanLoads() const { return p_Loads; }
  VeskCompFrameMemberSpanLoadClass* CreateAndAddLoad() { return p_Loads.CreateAndAddLoad(); }
  VeskCompFrameMemberSpanLoadClass* GetFrameLoad(int i) const { return p_Loads.GetFrameLoad(i); }
  int numberOfFrameLoads() const { return p_Loads.numberOfFrameLoads(); }
  void ClearAllLoads() { p_Loads.ClearAllLoads(); }
  VeskCompFrameMemberSpanLoadClass* GetLoadByNameAndType(const QString& name, FrameLoadTypeSet type) const {
    return p_Loads.GetLoadByNameAndType(name, type);
  }
  bool HasSameLoad(const QString& name, const QString& loadString, FrameLoadTypeSet type) const {
    return p_Loads.HasSameLoad(name, loadString, type);
  }

 protected:
  VeskCompFrameSpanLoads p_Loads;
};

// The compared part of a load string: items first .. last joined without
// blanks.
QString FrameLoadStringPart(const QString& loadString, FrameLoadTypeSet type);
