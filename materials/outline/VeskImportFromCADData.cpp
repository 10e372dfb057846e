/*
 * Holds the shape taken from a drawing as a list of nodes and a list of spans, both counted from
 * 1. A span points at its two end nodes and is registered as a reference on each, so spans are
 * freed before nodes wherever the lists are emptied. Saving renumbers both lists and writes nodes,
 * then spans; restoring collects the children again, and FixUp renumbers them and has each span
 * fix itself up. Moving and turning act on the nodes alone, and the spans follow because they are
 * drawn from their nodes.
 */
#include "VeskImportFromCADData.h"

#include <cmath>
#include <limits>

#include "OutlineNode.h"
#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskImportNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskImportSpanClass, VeskSpanClass)
VESK_CLASS_IMPL(VeskImportFromCADDataClass, VeskObjectClass)

VeskImportNodeClass::VeskImportNodeClass(VeskObjectClass* parent) : VeskNodeClass(parent) {}

VeskImportSpanClass::VeskImportSpanClass(VeskObjectClass* parent) : VeskSpanClass(parent) {}

void VeskImportSpanClass::FixUpNodeReferences() {
  auto* container = GetParent<VeskImportFromCADDataClass>();
  if (!container) return;
  // Indices are list positions counted from 1; one outside the list, such as 0, leaves that end
  // null instead of reaching GetNode. DrawTo skips a span with a null end.
  const std::int32_t i = commonSpanData.INodeIndex, j = commonSpanData.JNodeIndex;
  VeskNodeClass* iNode = i >= 1 && i <= container->numberOfNodes() ? container->GetNode(i) : nullptr;
  VeskNodeClass* jNode = j >= 1 && j <= container->numberOfNodes() ? container->GetNode(j) : nullptr;
  setINode(iNode);
  setJNode(jNode);
  // The check keeps a repeated call from registering the span twice on the same node.
  if (iNode && !iNode->HasAsReference(this)) iNode->AddReference(this);
  if (jNode && !jNode->HasAsReference(this)) jNode->AddReference(this);
}

VeskImportFromCADDataClass::VeskImportFromCADDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// p_Nodes is declared after p_Spans, so the members' own destruction would free the nodes first.
VeskImportFromCADDataClass::~VeskImportFromCADDataClass() {
  // Spans refer to the nodes: free them first.
  p_Spans.Clear();
}

void VeskImportFromCADDataClass::setLinkPointX(std::int32_t value) {
  if (value == importData.LinkPointX) return;
  importData.LinkPointX = value;
  SetModified();
}

void VeskImportFromCADDataClass::setLinkPointY(std::int32_t value) {
  if (value == importData.LinkPointY) return;
  importData.LinkPointY = value;
  SetModified();
}

int VeskImportFromCADDataClass::numberOfSelectedSpans() const {
  int n = 0;
  for (int i = 1; i <= numberOfSpans(); ++i)
    if (GetSpan(i)->selected()) ++n;
  return n;
}

// Compares with one node after another, so building a large shape this way walks the list for each
// point. The DXF reader keeps its own hash and calls AddNode directly.
VeskImportNodeClass* VeskImportFromCADDataClass::FindOrAddNode(const TPoint3D& point) {
  for (int i = 1; i <= numberOfNodes(); ++i) {
    VeskImportNodeClass* node = GetNode(i);
    if (node->X() == point.X && node->Y() == point.Y && node->Z() == point.Z) return node;
  }
  return AddNode(point);
}

VeskImportNodeClass* VeskImportFromCADDataClass::AddNode(const TPoint3D& point) {
  // Only import nodes are put into p_Nodes, here and in RestoreObject; the casts here and in
  // GetNode rest on that.
  auto* node = static_cast<VeskImportNodeClass*>(p_Nodes.Add(std::make_unique<VeskImportNodeClass>(this)));
  node->nodeData.Point = point;
  node->setNumber(numberOfNodes());
  return node;
}

// Both nodes must be given, as they are used without a test, and must lie in this container, since
// FixUpNodeReferences looks them up in its list.
VeskImportSpanClass* VeskImportFromCADDataClass::AddSpan(VeskImportNodeClass* iNode, VeskImportNodeClass* jNode) {
  auto* span = p_Spans.Add(std::make_unique<VeskImportSpanClass>(this));
  span->setINode(iNode);
  span->setJNode(jNode);
  iNode->AddReference(span);
  jNode->AddReference(span);
  span->setNumber(numberOfSpans());
  return span;
}

void VeskImportFromCADDataClass::Clear() {
  // Reset as well, since it would otherwise point at a node that is freed below.
  currentNode = nullptr;
  p_Spans.Clear();
  p_Nodes.Clear();
}

void VeskImportFromCADDataClass::SelectAllNodes(bool state) {
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->setSelected(state);
}

void VeskImportFromCADDataClass::SelectAllSpans(bool state) {
  for (int i = 1; i <= numberOfSpans(); ++i) GetSpan(i)->setSelected(state);
}

void VeskImportFromCADDataClass::TranslateToPoint(const TPoint3D& point) {
  if (!currentNode) return;
  const TPoint3D from = currentNode->point();
  // With the current node at (10, 5) and the target at (100, 50), the whole shape moves by (90,
  // 45). The offset is fixed before the loop, because the current node moves in it too.
  const TPoint3D offset = MakePoint3D(double(point.X) - from.X, double(point.Y) - from.Y, double(point.Z) - from.Z);
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->Translate(offset);
}

void VeskImportFromCADDataClass::RotateAroundNode(std::int32_t angle) {
  if (!currentNode) return;
  // Copied, because the current node is itself among the nodes turned below.
  const TPoint3D origin = currentNode->point();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->RotateZOrigin(origin, angle);
}

TVeskRectF VeskImportFromCADDataClass::boundingRect() const {
  TVeskRectF r;
  if (numberOfNodes() == 0) return r;
  // Starting from the float extremes lets the first node replace all four. Nodes (0, 0) and (100,
  // 50) give left 0, top 50, right 100 and bottom 0.
  float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
  for (int i = 1; i <= numberOfNodes(); ++i) {
    const VeskImportNodeClass* n = GetNode(i);
    left = std::min(left, n->X());
    right = std::max(right, n->X());
    bottom = std::min(bottom, n->Y());
    top = std::max(top, n->Y());
  }
  return r.Create(left, top, right, bottom);
}

void VeskImportFromCADDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  currentNode = nullptr;
  p_Spans.Clear();
  p_Nodes.Clear();
}

void VeskImportFromCADDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Makes each number equal to its list position, which is what FixUpNodeReferences counts by when
  // the shape is read back.
  RenumberComponents();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SaveIt(stream);
  for (int i = 1; i <= numberOfSpans(); ++i) GetSpan(i)->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskImportFromCADDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, importData);
}

void VeskImportFromCADDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, importData, "VeskImportFromCADDataClass");
}

void VeskImportFromCADDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  RenumberComponents();
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SaveToXML(writer);
  for (int i = 1; i <= numberOfSpans(); ++i) GetSpan(i)->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskImportFromCADDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskImportSpanClass::StaticClassInfo())) {
    // The end nodes are not looked up here but in FixUpNodeReferences, which needs the full node
    // list.
    child->setParent(this);
    p_Spans.Add(std::unique_ptr<VeskImportSpanClass>(static_cast<VeskImportSpanClass*>(child.release())));
  } else if (child && child->IsA(VeskImportNodeClass::StaticClassInfo())) {
    child->setParent(this);
    p_Nodes.Add(std::unique_ptr<VeskNodeClass>(static_cast<VeskNodeClass*>(child.release())));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskImportFromCADDataClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  for (int i = 1; i <= numberOfSpans(); ++i) GetSpan(i)->setNumber(i);
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->setNumber(i);
}

void VeskImportFromCADDataClass::FixUp() {
  VeskObjectClass::FixUp();
  // Numbers have to match the list positions before the spans fix themselves up.
  RenumberComponents();
  for (int i = 1; i <= numberOfSpans(); ++i) GetSpan(i)->FixUp();
}

// ---------------------------------------------------------------------------
// Drawing

void VeskImportNodeClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                 VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  DrawOutlineNodeDisc(pb, X(), Y(), selected() ? settings.SelectedColor : clBlack, number(), GetClickListIndex());
}

void VeskImportSpanClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                 VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  if (!INode() || !JNode()) return;
  TVeskCanvas& canvas = pb.canvas();
  // Put back at the end so that the width and colour set here do not reach what is drawn next.
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen = oldPen;
  pen.Width = 2;
  pen.Color = selected() ? settings.SelectedColor : clBlack;
  canvas.setPen(pen);
  DrawClickableLine(pb, TPointF{INode()->X(), INode()->Y()}, TPointF{JNode()->X(), JNode()->Y()}, number(),
                    GetClickListIndex(), cadData);
  canvas.setPen(oldPen);
}

void VeskImportFromCADDataClass::SetPaintBox(TVeskPaintBox& pb) const {
  // At any other zoom the box keeps its world rectangle, so a zoomed view is not reset.
  if (std::fabs(pb.zoomScale() - 1) > 1e-6) return;
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  pb.setWorldRect(boundingRect());
}

void VeskImportFromCADDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskObjectClass* selectedObject) {
  // Nodes come last so that their discs lie over the line ends.
  for (const auto& span : p_Spans) span->DrawTo(pb, settings, selectedObject, nullptr);
  for (const auto& node : p_Nodes) node->DrawTo(pb, settings, selectedObject, nullptr);
}
