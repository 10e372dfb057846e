/*
 * Keeps the loads of a frame model in memory and carries them through copying, the binary stream
 * and XML. A common layer holds the load type, and two kinds build on it: one adds an applied
 * switch, the other a line of text. At each level a class handles its own record and leaves the
 * rest to its base, so the calls run down the class chain. VeskCompFrameSpanLoads owns the text
 * lines for a node or span: it creates them, compares them, copies them to another owner and
 * adopts restored ones. The pointers it hands out are good only while the load stays in its list.
 */
#include "VeskCompFrameLoad.h"

#include "VeskCompMemberInterfaces.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompFrameCommonLoadClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompFrameLoadClass, VeskCompFrameCommonLoadClass)
VESK_CLASS_IMPL(VeskCompFrameMemberSpanLoadClass, VeskCompFrameCommonLoadClass)

// ---- common ----

VeskCompFrameCommonLoadClass::VeskCompFrameCommonLoadClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompFrameCommonLoadSaveDataTypeFields().ResetToDefaults(&commonLoadData);
}

void VeskCompFrameCommonLoadClass::setLoadType(FrameLoadTypeSet value) {
  // An equal value returns early, so pasting or setting the same type again does not mark the load
  // modified.
  if (value == commonLoadData.LoadType) return;
  commonLoadData.LoadType = value;
  SetModified();
}

void VeskCompFrameCommonLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast lets a target of another class keep just what the base pasted. Going through the
  // setter marks the target modified only if its type really changes.
  if (auto* t = dynamic_cast<VeskCompFrameCommonLoadClass*>(target); t && t != this) t->setLoadType(loadType());
}

void VeskCompFrameCommonLoadClass::SaveIt(VeskMemoryStream& stream) {
  // The base record goes first and this one after it. RestoreIt reads in the same order, so the
  // two must be changed together or the records that follow are read from the wrong place.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, commonLoadData);
}

void VeskCompFrameCommonLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonLoadData, "VeskCompFrameCommonLoadClass");
}

void VeskCompFrameCommonLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompFrameCommonLoadSaveDataTypeFields().SaveAttributes(&commonLoadData, attributes);
}

void VeskCompFrameCommonLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table is asked first and answers false for a name it does not know, which then goes
  // to the base. In a derived load a name passes that class's table, then this one, then
  // VeskObjectClass.
  if (!VeskCompFrameCommonLoadSaveDataTypeFields().RestoreAttribute(&commonLoadData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- combination load ----

VeskCompFrameLoadClass::VeskCompFrameLoadClass(VeskObjectClass* parent) : VeskCompFrameCommonLoadClass(parent) {
  // Apply starts as false, so a new load does not count in isSet until setApply(true) is called or
  // a restored or pasted value switches it on.
  VeskCompFrameLoadSaveDataTypeFields().ResetToDefaults(&frameLoadData);
}

void VeskCompFrameLoadClass::setApply(bool value) {
  if (value == frameLoadData.Apply) return;
  frameLoadData.Apply = value;
  // Applying a load changes what the model has to carry, so a new calculation is requested as
  // well; setLoadType only marks the load modified.
  SetModified();
  SetToCalculate();
}

QString VeskCompFrameLoadClass::baseName() const {
  const QString n = name();
  // The first bracket decides, so "Q(a)(b)" splits into "Q" here and "(a)(b)" in commentName. A
  // name that starts with a bracket has an empty base name.
  const qsizetype at = n.indexOf(QLatin1Char('('));
  return at < 0 ? QString() : n.left(at);
}

QString VeskCompFrameLoadClass::commentName() const {
  const QString n = name();
  const qsizetype at = n.indexOf(QLatin1Char('('));
  return at < 0 ? QString() : n.mid(at);
}

bool VeskCompFrameLoadClass::isSet() const {
  // The model is looked up on each call, so the answer follows its switches at once. A load
  // without a frame model above it does not count.
  const IVeskCompFrameModel* model = FindCompAncestor<IVeskCompFrameModel>(this);
  if (!model || !apply()) return false;
  // Each switch governs one type: flt_Load needs useMemberLoads and flt_Result needs
  // useAdditionalLoads. A load of another type does not count, even when applied.
  return (loadType() == flt_Load && model->useMemberLoads()) || (loadType() == flt_Result && model->useAdditionalLoads());
}

void VeskCompFrameLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompFrameCommonLoadClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCompFrameLoadClass*>(target); t && t != this) t->setApply(apply());
}

void VeskCompFrameLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompFrameCommonLoadClass::SaveIt(stream);
  WriteSaveRecord(stream, frameLoadData);
}

void VeskCompFrameLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompFrameCommonLoadClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, frameLoadData, "VeskCompFrameLoadClass");
}

void VeskCompFrameLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompFrameCommonLoadClass::SaveXMLAttributes(attributes);
  VeskCompFrameLoadSaveDataTypeFields().SaveAttributes(&frameLoadData, attributes);
}

void VeskCompFrameLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompFrameLoadSaveDataTypeFields().RestoreAttribute(&frameLoadData, name, value))
    VeskCompFrameCommonLoadClass::RestoreAttribute(name, value);
}

// ---- span load ----

VeskCompFrameMemberSpanLoadClass::VeskCompFrameMemberSpanLoadClass(VeskObjectClass* parent)
    : VeskCompFrameCommonLoadClass(parent) {}

void VeskCompFrameMemberSpanLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompFrameCommonLoadClass::PastePropertiesTo(target, copyName);
  // setLoadString marks nothing itself, so a changed text alone does not flag the target here.
  // PasteTo pastes into loads from CreateAndAddLoad, which has already marked the owner.
  if (auto* t = dynamic_cast<VeskCompFrameMemberSpanLoadClass*>(target); t && t != this)
    t->setLoadString(loadString());
}

void VeskCompFrameMemberSpanLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompFrameCommonLoadClass::SaveIt(stream);
  WriteSaveRecord(stream, spanLoadData);
}

void VeskCompFrameMemberSpanLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompFrameCommonLoadClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanLoadData, "VeskCompFrameMemberSpanLoadClass");
}

void VeskCompFrameMemberSpanLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompFrameCommonLoadClass::SaveXMLAttributes(attributes);
  VeskCompFrameMemberSpanLoadSaveDataTypeFields().SaveAttributes(&spanLoadData, attributes);
}

void VeskCompFrameMemberSpanLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompFrameMemberSpanLoadSaveDataTypeFields().RestoreAttribute(&spanLoadData, name, value))
    VeskCompFrameCommonLoadClass::RestoreAttribute(name, value);
}

// ---- the span loads of a node or member span ----

QString FrameLoadStringPart(const QString& loadString, FrameLoadTypeSet type) {
  // Item numbers count from 1 and both ends are included. For "A B C D E F G H" a flt_Load gives
  // "CDEFG", while a flt_Action starts one item earlier and gives "BCDEFGH".
  int first = 3, last = 7;
  if (type == flt_JointLoad) {
    last = 14;
  } else if (type == flt_Action) {
    first = 2;
    last = 13;
  }
  // Runs of blanks yield no empty items, so column padding in the line does not shift the item
  // numbers.
  const QStringList items = loadString.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QString part;
  // A line with fewer items than the range gives a shorter part, or an empty one when it ends
  // before the first item.
  for (int i = first; i <= last && i <= items.size(); ++i) part += items[i - 1];
  return part;
}

VeskCompFrameMemberSpanLoadClass* VeskCompFrameSpanLoads::CreateAndAddLoad() {
  // The list owns the load, while p_Owner becomes its parent, so lookups through ancestors start
  // from the node or span.
  auto* l = p_Loads.Add(std::make_unique<VeskCompFrameMemberSpanLoadClass>(p_Owner));
  p_Owner->SetModified();
  return l;
}

VeskCompFrameMemberSpanLoadClass* VeskCompFrameSpanLoads::GetFrameLoad(int i) const {
  return i >= 1 && i <= p_Loads.count() ? p_Loads.GetItem(i) : nullptr;
}

VeskCompFrameMemberSpanLoadClass* VeskCompFrameSpanLoads::GetLoadByNameAndType(const QString& name,
                                                                             FrameLoadTypeSet type) const {
  for (const auto& l : p_Loads)
    if (l->name() == name && l->loadType() == type) return l.get();
  return nullptr;
}

bool VeskCompFrameSpanLoads::HasSameLoad(const QString& name, const QString& loadString, FrameLoadTypeSet type) const {
  // The type only selects which items are compared; the type stored in each load is not tested,
  // unlike in GetLoadByNameAndType.
  const QString part = FrameLoadStringPart(loadString, type);
  for (const auto& l : p_Loads)
    if (l->name() == name && FrameLoadStringPart(l->loadString(), type) == part) return true;
  return false;
}

void VeskCompFrameSpanLoads::PasteTo(VeskCompFrameSpanLoads& target) const {
  // Pasting onto itself has to stop here, because the Clear below would destroy the loads about to
  // be copied.
  if (&target == this) return;
  target.p_Loads.Clear();
  for (const auto& l : p_Loads) l->PastePropertiesTo(target.CreateAndAddLoad(), true);
}

void VeskCompFrameSpanLoads::SaveIt(VeskMemoryStream& stream) const {
  for (const auto& l : p_Loads) l->SaveIt(stream);
}

void VeskCompFrameSpanLoads::SaveToXML(VeskXMLWriter& writer) const {
  for (const auto& l : p_Loads) l->SaveToXML(writer);
}

bool VeskCompFrameSpanLoads::Adopt(std::unique_ptr<VeskObjectClass>& child) {
  // On false the child is left untouched with the caller, which can offer it elsewhere. On true
  // the list has taken it over.
  if (!child || !child->IsA(VeskCompFrameMemberSpanLoadClass::StaticClassInfo())) return false;
  child->setParent(p_Owner);
  p_Loads.Add(TakeAs<VeskCompFrameMemberSpanLoadClass>(child));
  return true;
}
