/*
 * Draws a frame node by the beam/column settings and carries its record and loads through copying,
 * snapshots and XML. The display getters go through compSettings(), which looks up the ancestors
 * for a frame model and falls back to a default set. For persistence the record travels with the
 * node's own data and the loads with its child objects, and each step is combined with the
 * matching step of VeskNodeClass.
 */
#include "VeskCompFrameNode.h"

#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompFrameNodeClass, VeskNodeClass)

VeskCompFrameNodeClass::VeskCompFrameNodeClass(VeskObjectClass* parent)
    : VeskNodeClass(parent), VeskCompFrameLoadOwner(this) {
  VeskCompFrameNodeSaveDataTypeFields().ResetToDefaults(&frameNodeData);
}

// The fallback is one function-local static, built on first use and shared by the nodes that find
// no model or whose model has no settings. The getters can therefore use the result without a null
// test.
const VeskCompSystemDataClass& VeskCompFrameNodeClass::compSettings() const {
  if (const IVeskCompFrameModel* model = FindCompAncestor<IVeskCompFrameModel>(this))
    if (const VeskCompSystemDataClass* s = model->compSystemData()) return *s;
  static const VeskCompSystemDataClass defaults(nullptr);
  return defaults;
}

TColor VeskCompFrameNodeClass::GetNodeColor(const TVeskDrawSettings& settings) const {
  return selected() ? settings.SelectedColor : compSettings().compData.FrameNodeColor;
}

TColor VeskCompFrameNodeClass::GetLabelColor(const TVeskDrawSettings&) const {
  const VeskFrameNodeFontClass* font = compSettings().frameNodeFont();
  // With no frame node font the colour is 0, whereas size and font fall back to the base class.
  return font ? font->color() : 0;
}

int VeskCompFrameNodeClass::GetLabelFontSize(const TVeskDrawSettings& settings) const {
  const VeskFrameNodeFontClass* font = compSettings().frameNodeFont();
  return font ? font->size() : VeskNodeClass::GetLabelFontSize(settings);
}

QFont VeskCompFrameNodeClass::GetLabelFont(const TVeskDrawSettings& settings) const {
  QFont f = VeskNodeClass::GetLabelFont(settings);
  if (const VeskFrameNodeFontClass* font = compSettings().frameNodeFont()) font->PasteDataTo(f);
  return f;
}

bool VeskCompFrameNodeClass::GetShowNode(const TVeskDrawSettings&) const {
  return compSettings().compData.ShowFrameNodes;
}

bool VeskCompFrameNodeClass::GetShowLabel(const TVeskDrawSettings&) const {
  return compSettings().compData.ShowFrameNodeNumbers;
}

void VeskCompFrameNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompFrameNodeClass*>(target);
  // A target of another class has received the base properties and nothing more. The self test
  // keeps p_Loads from being pasted into itself.
  if (!t || t == this) return;
  p_Loads.PasteTo(t->p_Loads);
  t->frameNodeData.RefCount = frameNodeData.RefCount;
  t->frameNodeData.HasSupport = frameNodeData.HasSupport;
  t->frameNodeData.IsDesigned = frameNodeData.IsDesigned;
  t->frameNodeData.SupportTypeX = frameNodeData.SupportTypeX;
  t->frameNodeData.SupportTypeY = frameNodeData.SupportTypeY;
}

void VeskCompFrameNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskNodeClass::SaveIt(stream);
  WriteSaveRecord(stream, frameNodeData);
}

void VeskCompFrameNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskNodeClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, frameNodeData, "VeskCompFrameNodeClass");
}

void VeskCompFrameNodeClass::SaveItObjects(VeskMemoryStream& stream) {
  // Loads go ahead of the base's child objects. That order is part of the stream, so changing it
  // changes the format.
  p_Loads.SaveIt(stream);
  VeskNodeClass::SaveItObjects(stream);
}

void VeskCompFrameNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskNodeClass::SaveXMLAttributes(attributes);
  VeskCompFrameNodeSaveDataTypeFields().SaveAttributes(&frameNodeData, attributes);
}

void VeskCompFrameNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The record's field table gets the first try; a name it does not know goes on to the base
  // class.
  if (!VeskCompFrameNodeSaveDataTypeFields().RestoreAttribute(&frameNodeData, name, value))
    VeskNodeClass::RestoreAttribute(name, value);
}

void VeskCompFrameNodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Loads.SaveToXML(writer);
  VeskNodeClass::SaveXMLObjects(writer, progress);
}

void VeskCompFrameNodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The pointer is passed without std::move, so a child that Adopt turns down is still held here
  // and can be handed to the base class.
  if (p_Loads.Adopt(child)) return;
  VeskNodeClass::RestoreObject(std::move(child));
}
