/*
 * Holds one outline point in whole numbers and reports its changes. Edits go through the setters,
 * which mark the node as modified, to be calculated and to be redrawn; restoring from a stream or
 * from XML writes the record directly instead.
 */
#include "OutlineNode.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(OutlineNodeClass, VeskSelectableObjectClass)

OutlineNodeClass::OutlineNodeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

void OutlineNodeClass::setX(std::int32_t value) {
  // An equal value returns early, so setting the same position again causes no recalculation and
  // does not mark the model as changed.
  if (value == outlineNodeData.X) return;
  outlineNodeData.X = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void OutlineNodeClass::setY(std::int32_t value) {
  if (value == outlineNodeData.Y) return;
  outlineNodeData.Y = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Going through the setters means that a zero offset marks nothing.
void OutlineNodeClass::Translate(const QPoint& offset) {
  setX(X() + offset.x());
  setY(Y() + offset.y());
}

void OutlineNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, outlineNodeData);
}

void OutlineNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, outlineNodeData, "OutlineNodeClass");
}

void OutlineNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
  attributes.AddInteger(QStringLiteral("X"), outlineNodeData.X);
  attributes.AddInteger(QStringLiteral("Y"), outlineNodeData.Y);
}

void OutlineNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  // Matched exactly: these names are the file's own.
  if (name == u"SaveNumber")
    setSaveNumber(XMLTextToInteger(value));
  else if (name == u"X")
    outlineNodeData.X = XMLTextToInteger(value);
  else if (name == u"Y")
    outlineNodeData.Y = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}
