#include "VeskBracingImportData.h"

#include <cmath>

#include "VeskExceptions.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingImportSpanClass, VeskSpanClass)
VESK_CLASS_IMPL(VeskBracingImportNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskBracingImportDataClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingImportDataClass, VeskObjectClass, importData)

VeskBracingImportDataClass::VeskBracingImportDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskBracingImportDataClass::~VeskBracingImportDataClass() {
  p_Spans.Clear();
  p_Nodes.Clear();
}

void VeskBracingImportDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearData();
}

void VeskBracingImportDataClass::ClearData() {
  p_CurrentNode = nullptr;
  p_Spans.Clear();
  p_Nodes.Clear();
}

void VeskBracingImportDataClass::UpdateData(const QStringList& lines) {
  struct Segment {
    TPoint3D start, end;
  };
  std::vector<Segment> segments;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QStringList items = lines[n].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (items.size() != 4) continue;
    float value[4];
    for (int k = 0; k < 4; ++k) {
      bool ok = false;
      const int v = items[k].toInt(&ok);
      if (!ok)
        throw EConvertError(QStringLiteral("Line %1 (\"%2\"): \"%3\" is not a whole number")
                                .arg(n + 1)
                                .arg(lines[n].trimmed(), items[k]));
      value[k] = float(v);
    }
    segments.push_back({{value[0], value[1], 0}, {value[2], value[3], 0}});
  }
  for (const Segment& s : segments) CreateAndAddSpan(s.start, s.end);
  RenumberComponents();
}

void VeskBracingImportDataClass::ReplaceData(const QStringList& lines) {
  // Read into a buffer of its own first: an error leaves this one whole.
  VeskBracingImportDataClass read(nullptr);
  read.UpdateData(lines);
  ClearData();
  UpdateData(lines);
}

VeskBracingImportNodeClass* VeskBracingImportDataClass::CreateAndAddNode(const TPoint3D& point) {
  VeskBracingImportNodeClass* node = p_Nodes.Add(std::make_unique<VeskBracingImportNodeClass>(this));
  node->setPoint(point);
  node->setNumber(p_Nodes.count());
  node->setBase(point.X);
  return node;
}

VeskBracingImportSpanClass* VeskBracingImportDataClass::CreateAndAddSpan(const TPoint3D& start, const TPoint3D& end) {
  VeskBracingImportSpanClass* span = p_Spans.Add(std::make_unique<VeskBracingImportSpanClass>(this));
  span->setNumber(p_Spans.count());
  UpdateSpanNodes(span, start, end);
  return span;
}

void VeskBracingImportDataClass::UpdateSpanNodes(VeskBracingImportSpanClass* span, const TPoint3D& start,
                                                 const TPoint3D& end) {
  constexpr double SharedNode = 1e-6;
  for (int e = 1; e <= 2; ++e) {
    const TPoint3D& at = e == 1 ? start : end;
    VeskBracingImportNodeClass* node = FindNode(at, SharedNode);
    if (!node) node = CreateAndAddNode(at);
    node->AddReference(span);
    if (e == 1)
      span->setINode(node);
    else
      span->setJNode(node);
  }
}

VeskBracingImportNodeClass* VeskBracingImportDataClass::FindNode(const TPoint3D& point, double tolerance) const {
  for (const auto& node : p_Nodes) {
    const TPoint3D p = node->point();
    const double d = std::sqrt(std::pow(double(p.X) - point.X, 2) + std::pow(double(p.Y) - point.Y, 2) +
                               std::pow(double(p.Z) - point.Z, 2));
    if (std::nearbyint(d) < tolerance) return node.get();
  }
  return nullptr;
}

int VeskBracingImportDataClass::numberOfSelectedSpans() const {
  int n = 0;
  for (const auto& span : p_Spans) n += span->selected() ? 1 : 0;
  return n;
}

VeskBracingImportSpanClass* VeskBracingImportDataClass::FindFirstSelectedSpan() const {
  for (const auto& span : p_Spans)
    if (span->selected()) return span.get();
  return nullptr;
}

void VeskBracingImportDataClass::SelectAllNodes(bool state) {
  for (const auto& node : p_Nodes) node->setSelected(state);
}

void VeskBracingImportDataClass::SelectAllSpans(bool state) {
  for (const auto& span : p_Spans) span->setSelected(state);
}

void VeskBracingImportDataClass::SetWallDefinitions(VeskBracingWallDefinitionClass* wallDefinition) {
  for (const auto& span : p_Spans)
    if (span->selected()) span->setWallDefinition(wallDefinition);
}

void VeskBracingImportDataClass::TranslateToPoint(const TPoint3D& point) {
  if (!p_CurrentNode) return;
  const TPoint3D from = p_CurrentNode->point();
  const TPoint3D by{point.X - from.X, point.Y - from.Y, point.Z - from.Z};
  for (const auto& node : p_Nodes) {
    const TPoint3D p = node->point();
    node->setPoint({p.X + by.X, p.Y + by.Y, p.Z + by.Z});
  }
}

void VeskBracingImportDataClass::RotateAroundNode(int angle) {
  if (!p_CurrentNode) return;
  const TPoint3D c = p_CurrentNode->point();
  const double a = angle * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  for (const auto& node : p_Nodes) {
    const TPoint3D p = node->point();
    const double x = p.X - c.X, y = p.Y - c.Y;
    node->setPoint({float(c.X + x * ca - y * sa), float(c.Y + x * sa + y * ca), p.Z});
  }
}

void VeskBracingImportDataClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& span : p_Spans) {
    for (int e = 1; e <= 2; ++e) {
      const std::int32_t index = e == 1 ? span->commonSpanData.INodeIndex : span->commonSpanData.JNodeIndex;
      VeskBracingImportNodeClass* node = GetNode(index);
      if (!node) continue;
      node->AddReference(span.get());
      if (e == 1)
        span->setINode(node);
      else
        span->setJNode(node);
    }
    span->FixUp();
  }
}

void VeskBracingImportDataClass::RenumberComponents() {
  int n = 0;
  for (const auto& span : p_Spans) span->setNumber(++n);
  n = 0;
  for (const auto& node : p_Nodes) node->setNumber(++n);
}

void VeskBracingImportDataClass::SaveItObjects(VeskMemoryStream& stream) {
  RenumberComponents();
  for (const auto& span : p_Spans) span->StoreSaveData();
  VeskSaveItems(p_Nodes, stream);
  VeskSaveItems(p_Spans, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingImportDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Spans, child, this) || VeskTakeChild(p_Nodes, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}
