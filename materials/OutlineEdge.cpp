/*
 * Joins two outline nodes and works out length, angle and points from their present coordinates.
 * The nodes are held as pointers in use and as numbers in the saved record: StoreSaveData turns
 * pointers into numbers, and FixUp finds the nodes again through the parent outline. After a
 * restore, FixUp must run once the outline has its nodes.
 */
#include "OutlineEdge.h"

#include <cmath>

#include "CommonOutline.h"
#include "VeskMaths.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(OutlineEdgeClass, VeskSelectableObjectClass)

OutlineEdgeClass::OutlineEdgeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

std::int32_t OutlineEdgeClass::edgeLength() const {
  if (!INode() || !JNode()) return 0;
  const double dx = JNode()->X() - INode()->X(), dy = JNode()->Y() - INode()->Y();
  return std::int32_t(std::lround(std::hypot(dx, dy)));
}

// The result lies above 0 and up to 360: an edge along +X gives 360, not 0, and one along -Y turns
// -90 into 270. A missing node also gives 360.
double OutlineEdgeClass::edgeAngle() const {
  if (!INode() || !JNode()) return 360;
  const double dx = JNode()->X() - INode()->X(), dy = JNode()->Y() - INode()->Y();
  double a = std::atan2(dy, dx) * 180.0 / M_PI;
  if (a <= 0) a += 360;
  return a;
}

TPoint3D OutlineEdgeClass::CalcMidCoordinate() const {
  TPoint3D p{};
  GetPoint3DOnEdge(true, p, 0.5);
  return p;
}

void OutlineEdgeClass::GetPoint3DOnEdge(bool fromIPoint, TPoint3D& point, double ratio) const {
  point = MakePoint3D(0, 0, 0);
  if (!INode() || !JNode()) return;
  const double r = fromIPoint ? ratio : 1.0 - ratio;
  point = MakePoint3D(INode()->X() + r * (JNode()->X() - INode()->X()),
                      INode()->Y() + r * (JNode()->Y() - INode()->Y()), 0);
}

void OutlineEdgeClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  outlineEdgeData.IPointNumber = INode() ? INode()->number() : 0;
  outlineEdgeData.JPointNumber = JNode() ? JNode()->number() : 0;
}

void OutlineEdgeClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  auto* outline = GetParent<CommonOutlineClass>();
  const std::int32_t numbers[2] = {outlineEdgeData.IPointNumber, outlineEdgeData.JPointNumber};
  for (int k = 0; k < 2; ++k) {
    OutlineNodeClass* node = nullptr;
    // Nodes count from 1, so the stored 0 for no node, or a number out of range, leaves a null
    // pointer.
    if (outline && numbers[k] >= 1 && numbers[k] <= outline->numberOfNodes()) node = outline->GetNode(numbers[k]);
    p_Nodes[size_t(k)] = node;
    if (node && !node->HasAsReference(this)) node->AddReference(this);
  }
}

void OutlineEdgeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  StoreSaveData();
  WriteSaveRecord(stream, outlineEdgeData);
}

void OutlineEdgeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, outlineEdgeData, "OutlineEdgeClass");
}

void OutlineEdgeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
  // Taken from the record, so these are the numbers StoreSaveData last put there.
  attributes.AddInteger(QStringLiteral("IPointNumber"), outlineEdgeData.IPointNumber);
  attributes.AddInteger(QStringLiteral("JPointNumber"), outlineEdgeData.JPointNumber);
}

void OutlineEdgeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (name == u"SaveNumber")
    setSaveNumber(XMLTextToInteger(value));
  else if (name == u"IPointNumber")
    outlineEdgeData.IPointNumber = XMLTextToInteger(value);
  else if (name == u"JPointNumber")
    outlineEdgeData.JPointNumber = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}
