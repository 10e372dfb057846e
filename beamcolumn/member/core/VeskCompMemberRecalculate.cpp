// Spans and supports of an axis from its span text, a rigid point at every
// loaded support and under point loads.
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "CalcMemberRigidData.h"
#include "CalcPointLoad.h"
#include "Variable.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompSupportMaterial.h"
#include "VeskEvaluator.h"
#include "VeskMaths.h"

namespace {
// Switches the member's ModifySelf off for a recalculation and back.
class QuietEdit {
 public:
  // The old setting is stored before the flag goes off, so guards nest: RecalculateSpans holds one
  // while RecalculateSupportRigidData makes its own, and the inner one puts back "off", the outer
  // one the caller's setting.
  explicit QuietEdit(VeskObjectClass& o) : p_Object(o), p_Was(o.modifySelf()) { o.setModifySelf(false); }
  ~QuietEdit() { p_Object.setModifySelf(p_Was); }
  QuietEdit(const QuietEdit&) = delete;
  QuietEdit& operator=(const QuietEdit&) = delete;

 private:
  VeskObjectClass& p_Object;
  bool p_Was;
};

bool IsFixityMark(const QString& part) { return part.contains(QLatin1Char('r'), Qt::CaseInsensitive); }

// The value of one span part in mm: metres below 10 are multiplied by 1000;
// false when it does not evaluate or stays below 10 mm.
bool SpanValue(const QString& text, const VariablesArray& values, double& mm) {
  // "6" gives 6000, "-6" gives -6000 and "10" stays 10, while "0.005" becomes 5 and is refused, as
  // is zero. The sign is kept for the caller, and mm is written on success only.
  ParseresultRec result;
  if (ParseExpression(text, values, result, false) < 1 || !result.ParsErrMsg.isEmpty()) return false;
  double v = ExpressionTokenValue(1, result);
  if (!std::isfinite(v)) return false;
  if (std::fabs(v) < 10) v *= 1000;
  if (std::fabs(v) < 10) return false;
  mm = v;
  return true;
}

// "n@x": the repeat count when the text before "@" is a whole number.
bool RepeatPart(const QString& part, int& count, QString& value) {
  // "3@6" gives the count 3 and the value "6". "a@6" still counts as a repeat, but with count 0,
  // which the caller skips. Without an "@" both outputs stay as they were.
  const qsizetype at = part.indexOf(QLatin1Char('@'));
  if (at < 0) return false;
  bool ok = false;
  count = part.left(at).trimmed().toInt(&ok);
  if (!ok) count = 0;
  value = part.mid(at + 1);
  return true;
}

struct SpanTextVariable {
  QString name;
  double value = 0;  // mm
  bool usable = false;
};

// The member's dimension variables by name, with their values in mm.
QList<SpanTextVariable> DimensionVariables(const VariableCollectionClass* variables) {
  // A variable in another unit is listed too, with usable false, so that its name is still
  // recognised in a span text though its value cannot serve as a length. No collection gives an
  // empty list.
  QList<SpanTextVariable> list;
  if (!variables) return list;
  for (int i = 1; i <= variables->numberOfDimensionVariables(); ++i) {
    const DimensionVariableClass* v = variables->GetDimensionVariable(i);
    SpanTextVariable t;
    t.name = v->codeName();
    t.usable = v->units() == TDimensionUnits::mm_ || v->units() == TDimensionUnits::m;
    t.value = v->units() == TDimensionUnits::m ? v->value() * 1000 : v->value();
    list << t;
  }
  return list;
}

// The pointer leads into the list passed in and is good only while that list lives; with a
// temporary list, it may be tested for null but not kept.
const SpanTextVariable* FindVariable(const QList<SpanTextVariable>& variables, const QString& name) {
  for (const SpanTextVariable& v : variables)
    if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
  return nullptr;
}

// Strips a leading sign or prefix: "-L1" gives "L1". A part without a dash comes back whole.
QString AfterDash(const QString& part) {
  const qsizetype dash = part.lastIndexOf(QLatin1Char('-'));
  return dash < 0 ? part : part.mid(dash + 1);
}

// One span the text makes and the support at its start.
struct SpanFromText {
  double length = 0;  // horizontal, mm
  MemberSupportTypeSet startSupport = mst_Pin;
};

struct SpanTextLayout {
  QList<SpanFromText> spans;
  MemberSupportTypeSet endSupport = mst_Pin;
  QStringList spanNames;  // names of the spans a variable text makes
  bool namesVariables = false;
  bool repeatPastLimit = false;  // an item repeats a span more often than were laid out
};

SpanTextLayout ReadSpanText(QString text, const VariablesArray& values, const QList<SpanTextVariable>& variables) {
  // Commas become spaces, text from the first apostrophe on is dropped, variables turn into
  // numbers, and the parts are then walked left to right. "r 6 2@-4" gives spans of 6000, 4000 and
  // 4000: the mark fixes the first start, the next two starts are pins, and the negative last
  // value leaves the far end free.
  SpanTextLayout layout;
  text.replace(QLatin1Char(','), QLatin1Char(' '));
  text = text.trimmed();
  if (const qsizetype quote = text.indexOf(QLatin1Char('\'')); quote >= 0) text = text.left(quote);
  QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);

  for (const QString& p : parts)
    if (FindVariable(variables, AfterDash(p))) layout.namesVariables = true;
  if (layout.namesVariables) {
    for (const QString& p : parts) {
      if (IsFixityMark(p)) continue;
      int n = 0;
      QString x;
      if (RepeatPart(p, n, x))
        for (int k = 0; k < std::min(n, VeskCompMemberClass::MaximumSpansPerAxis); ++k) layout.spanNames << x;
      else
        layout.spanNames << p;
    }
    // Only a part that is a variable's name, with or without a leading minus, is replaced. This
    // runs before the walk below looks for fixity marks, so a usable variable with an r in its
    // name is read as a length there. 17 digits carry the double through the text unchanged.
    for (QString& p : parts) {
      const bool negative = p.startsWith(QLatin1Char('-'));
      const SpanTextVariable* v = FindVariable(variables, negative ? p.mid(1) : p);
      if (!v) continue;
      if (!v->usable) break;  // a variable in another unit stops the replacement
      p = QString::number(negative ? -v->value : v->value, 'g', 17);
    }
  }

  bool fixNext = false, endFixed = false;
  const bool startsFixed = !parts.isEmpty() && IsFixityMark(parts.first());
  double lastValue = 0;
  int lastCount = 1;
  for (int i = 0; i < parts.size(); ++i) {
    const QString& p = parts[i];
    if (IsFixityMark(p)) {
      if (i == parts.size() - 1) endFixed = true;
      else fixNext = true;
      continue;
    }
    int count = 1;
    QString valueText = p;
    // A zero count lays no span and also uses up a fixity mark standing before it.
    if (RepeatPart(p, count, valueText) && count == 0) {
      fixNext = false;
      continue;
    }
    double v = 0;
    if (SpanValue(valueText, values, v)) {
      // A text from a file may not have been validated: one item never
      // lays out more spans than a typed text may hold (a count of 2^31
      // would take all memory). Texts of single items, as the plan writes
      // them, may still hold more spans than that.
      const qint64 wanted = std::abs(qint64{count});
      if (wanted > VeskCompMemberClass::MaximumSpansPerAxis) layout.repeatPastLimit = true;
      // The count was widened to 64 bits before its sign was dropped, because the most negative
      // int has no positive counterpart in 32 bits.
      const qint64 repeat = std::min<qint64>(wanted, VeskCompMemberClass::MaximumSpansPerAxis);
      for (qint64 k = 0; k < repeat; ++k) {
        SpanFromText s;
        s.length = std::fabs(v);
        // The mark holds for the whole item, so "r 2@6" fixes the start of both spans. A free
        // start arises only where the first span is negative and unmarked.
        if (fixNext) s.startSupport = mst_Fixed;
        else if (layout.spans.isEmpty() && v < 0) s.startSupport = mst_Free;
        layout.spans << s;
      }
      lastValue = v;
      lastCount = count;
    }
    fixNext = false;
  }
  // A single "-6" is a cantilever at the start: free start, pinned end. "r -6" turns it round:
  // fixed start, free end, which is why startsFixed is asked. A negative count such as "-2@6" lays
  // two spans and leaves the end free.
  if (endFixed) layout.endSupport = mst_Fixed;
  else if ((lastValue > 0 || (lastValue < 0 && layout.spans.size() == 1 && !startsFixed)) && lastCount >= 0)
    layout.endSupport = mst_Pin;
  else
    layout.endSupport = mst_Free;
  return layout;
}
}  // namespace

// ---- spans and supports ----

bool VeskCompMemberClass::SpanTextWithinLimit(const QString& text, double limit) const {
  // Each span is tested by itself, not their sum. Parts that make no span are passed over, so a
  // text that yields none is within the limit.
  const SpanTextLayout layout = ReadSpanText(text, designVariables(), DimensionVariables(p_Variables.get()));
  for (const SpanFromText& s : layout.spans)
    if (!std::isfinite(s.length) || std::fabs(s.length) > limit) return false;
  return true;
}

bool VeskCompMemberClass::SpanTextFitsAxis(const QString& text) const {
  return !ReadSpanText(text, designVariables(), DimensionVariables(p_Variables.get())).repeatPastLimit;
}

void VeskCompMemberClass::RecalculateSpans(LoadAxisTypeSet axis) {
  const bool xSet = axis != lat_YAxis;
  // With the same spans on both axes the Y lists are left alone; the X lists serve both.
  if (!xSet && compData.ApplySameSpan) return;
  QuietEdit quiet(*this);
  const LoadAxisTypeSet savedAxis = compData.currentAxis;
  compData.currentAxis = xSet ? lat_XAxis : lat_YAxis;
  // The text is evaluated against the design variables, so they must be brought to this axis
  // before it is read. The caller's axis is put back at the end.
  UpdateMemberDesignVariables(compData.currentAxis);
  const SpanTextLayout layout = ReadSpanText(xSet ? BM_lengthXAxis() : BM_lengthYAxis(), designVariables(),
                                             DimensionVariables(p_Variables.get()));
  auto& spans = xSet ? p_XSpans : p_YSpans;
  auto& supports = xSet ? p_XSupports : p_YSupports;
  const TPoint3D origin = INode() ? INode()->point() : TPoint3D{};
  // A beam's lengths entered are horizontal, a column's its height.
  const double cosPitch = DCosPitch();
  // Turns a distance as entered into a point along the member: with a cosine of 0.8, 4000 lies
  // 5000 along it.
  auto along = [&](double horizontal) { return AddPoint3D(origin, LayoutOffset(horizontal / cosPitch)); };

  double total = 0;
  int supportCount = 0;
  // Supports are matched by position in the list: one that exists is moved and keeps its other
  // data, a missing one is made. A new support takes the first one's material unless material is
  // shared by the spans; the count test keeps the first from copying itself. With UpdateSpansOnly
  // the support types are not written.
  auto placeSupport = [&](const TPoint3D& point, MemberSupportTypeSet type) {
    ++supportCount;
    VeskCompMemberSupportClass* s = supports.count() >= supportCount ? supports.GetItem(supportCount) : nullptr;
    if (s) UpdateSupportNodes(s, point);
    else {
      NodeForElement(point);
      s = CreateAndAddMemberSupport(xSet, point);
      if (!compData.ApplyMaterialToAllSpans && supports.count() > 1)
        supports.GetItem(1)->PasteMaterialPropertiesTo(s);
    }
    s->setRotationAngle(supportPitch());
    if (!compData.UpdateSpansOnly) s->setSupportType(type);
  };
  // Spans are reused by position in the same way. A span's end and the next one's start come from
  // the same running total, so the two points agree exactly. Each span places the support at its
  // start, and the last end is placed after the loop, giving n + 1 supports for n spans.
  for (int k = 0; k < layout.spans.size(); ++k) {
    const TPoint3D sp = along(total);
    total += layout.spans[k].length;
    const TPoint3D ep = along(total);
    VeskCompMemberSpanClass* span = spans.count() > k ? spans.GetItem(k + 1) : nullptr;
    if (span) {
      UpdateSpanNodes(span, sp, ep);
    } else {
      NodeForElement(sp);
      NodeForElement(ep);
      span = CreateAndAddMemberSpan(xSet, sp, ep);
      if (!compData.ApplyMaterialToAllSpans && k > 0) spans.GetItem(1)->PasteMaterialPropertiesTo(span);
    }
    span->setNumber(k + 1);
    placeSupport(sp, layout.spans[k].startSupport);
  }
  if (!layout.spans.isEmpty()) placeSupport(along(total), layout.endSupport);

  // What an earlier, longer layout left over is taken off the end, so the kept items hold their
  // indexes. Without spans in the text both lists are emptied here. Node references are given up
  // before each delete, ahead of RemoveOrphanNodes.
  while (spans.count() > layout.spans.size()) {
    spans.GetItem(spans.count())->ClearNodeReferences();
    spans.Delete(spans.count());
  }
  while (supports.count() > supportCount) {
    supports.GetItem(supports.count())->ClearNodeReferences();
    supports.Delete(supports.count());
  }
  if (supports.count() > 0) supports.GetItem(supports.count())->setHAlignement(ha_Left);
  // With a variable L1, the text "-L1 6" names the first span L1 and clears the name of the
  // second, so a name from an earlier text does not linger.
  for (int k = 1; k <= spans.count(); ++k) {
    QString name;
    if (layout.namesVariables && k <= layout.spanNames.size()) {
      const QString candidate = AfterDash(layout.spanNames[k - 1]);
      if (FindVariable(DimensionVariables(p_Variables.get()), candidate)) name = candidate;
    }
    spans.GetItem(k)->setVariableName(name);
  }
  // The current span is looked up again because the one pointed to may just have been deleted. A
  // stored index out of range falls back to the first span, and to null when there is none.
  const int stored = xSet ? compData.CurrentMemberXSpanIndex : compData.CurrentMemberYSpanIndex;
  (xSet ? p_CurrentXSpan : p_CurrentYSpan) =
      stored >= 1 && stored <= spans.count() ? spans.GetItem(stored) : (spans.count() > 0 ? spans.GetItem(1) : nullptr);
  RemoveOrphanNodes();
  // Reads the supports' nodes and types, so it has to follow the placing and trimming above.
  RecalculateSupportRigidData(axis);
  UpdateAxialSupport();
  UpdateCoordinateSystem();
  compData.currentAxis = savedAxis;
}

void VeskCompMemberClass::RecalculateSupportRigidData(LoadAxisTypeSet axis) {
  const bool xSet = axis != lat_YAxis || compData.ApplySameSpan;
  QuietEdit quiet(*this);
  auto& rigid = xSet ? p_XRigidData : p_YRigidData;
  auto& supports = xSet ? p_XSupports : p_YSupports;
  auto supportKind = [](MemberRigidDataTypeSet t) { return t == mrd_Support || t == mrd_None; };
  for (const auto& r : rigid)
    if (supportKind(r->rigidDataType())) r->setSelected(false);
  // The cursor runs through the rigid points beside the supports but does not advance for a free
  // support or one without a node: for free, pin, pin the second support takes the first rigid
  // point and the third takes the second.
  int cursor = 1;
  for (int i = 1; i <= supports.count(); ++i) {
    VeskCompMemberSupportClass* s = supports.GetItem(i);
    if (s->actualSupportType() == mst_Free || !s->node()) continue;
    const TPoint3D point = s->node()->point();
    VeskCompMemberRigidDataClass* item = cursor <= rigid.count() ? rigid.GetItem(cursor) : nullptr;
    if (item && supportKind(item->rigidDataType()) && i == 1 && !FindRigidDataOnNode(s->node(), xSet)) item = nullptr;
    // The cursor passes a new item too, which goes to the list's end.
    ++cursor;
    if (!item) {
      NodeForElement(point);
      item = CreateAndAddMemberRigidData(xSet, point);
      if (item->bearingUp()) item->bearingUp()->setToApply(true);
      if (item->bearingDown()) item->bearingDown()->setToApply(true);
    }
    // A point of another kind at the same base distance gives way to the support's. The loop can
    // also deselect the item itself, if an earlier run made it a spring or roller, so its own
    // selection must come last.
    for (const auto& r : rigid)
      if (!supportKind(r->rigidDataType()) && std::fabs(r->baseDistance() - s->baseDistance()) < 1e-6)
        r->setSelected(false);
    UpdateRigidDataNodes(xSet, item, point, false);
    switch (s->actualSupportType()) {
      case mst_Spring: item->setRigidDataType(mrd_Spring); break;
      case mst_Xroller: item->setRigidDataType(mrd_Xroller); break;
      default: item->setRigidDataType(mrd_Support); break;
    }
    item->setSelected(true);
  }
  SortRigidData(xSet);
  UpdateRigidDataList(xSet);
}

// ---- rigid points under point loads ----

namespace {
MemberRigidLoadTypeSet RigidLoadKind(const QString& loadType) {
  if (loadType.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) return mrl_Axial;
  if (loadType.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) return mrl_Moment;
  return mrl_Point;
}
}  // namespace

void VeskCompMemberClass::RecalculatePointLoadRigidData(LoadAxisTypeSet axis, const VeskSystemDataClass* settings) {
  if (!compData.UpdateRigid) return;
  const bool xAxis = axis != lat_YAxis;
  const bool xSet = xAxis || compData.ApplySameSpan;
  // Loads come from the calculation of the axis asked for, even when shared spans send the rigid
  // points to the X list.
  VeskCompCalculationDataClass* data = xAxis ? p_CalculationDataX.get() : p_CalculationDataY.get();
  if (!data || !data->calcLCCollection()) return;
  QuietEdit quiet(*this);
  auto& rigid = xSet ? p_XRigidData : p_YRigidData;
  // Selection means "keep" until the deletion below: points of other kinds are kept from the
  // outset, point-load ones only once a load claims them.
  for (const auto& r : rigid) r->setSelected(r->rigidDataType() != mrd_PointLoad);
  const double limit = memberLength();
  const TPoint3D origin = INode() ? INode()->point() : TPoint3D{};
  struct Load {
    const VeskCompCalcLoadCaseClass* loadCase;
    double location;
  };
  QList<Load> loads;
  VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  for (int i = 1; i <= cases->numberOfLoadCases(); ++i) {
    const VeskCompCalcLoadCaseClass* lc = cases->GetLoadCase(i);
    if (!lc->calcData.ToApply) continue;
    for (int j = 1; j <= lc->numberOfPointLoads(); ++j) {
      const CalcPointLoadClass* p = lc->GetPointLoad(j);
      // Against the length along the member: the same test as the base
      // lengths for a beam, and a leaning column's base is its height.
      if (std::fabs(p->pointData.PtL) > 1e-6 && p->pointData.Ptloc <= limit + 1e-6)
        loads << Load{lc, p->pointData.Ptloc};
    }
  }
  // First pass: each input load keeps its own rigid points.
  for (const Load& l : loads)
    for (const auto& r : rigid)
      if (r->rigidDataType() == mrd_PointLoad && !r->selected() && r->inputIndex() == l.loadCase->calcData.InputIndex) {
        // The point follows its load: one moved from 2000 to 2500 takes its rigid point along with
        // the data set on it. Claimed points are passed over, so two loads of one input index take
        // two different points.
        UpdateRigidDataNodes(xSet, r.get(), AddPoint3D(origin, LayoutOffset(l.location)), false);
        r->includeRigidLoadType(RigidLoadKind(l.loadCase->loadType()));
        r->setSelected(true);
        break;
      }
  // Second pass: one rigid point per place.
  for (const Load& l : loads) {
    // Distances are rounded to whole millimetres, so loads at 2000 and 2000.4 share a point. A
    // claimed point is preferred, then an unclaimed one already standing there, and only then is a
    // new one made.
    const TPoint3D point = AddPoint3D(origin, LayoutOffset(l.location));
    VeskCompMemberRigidDataClass* item = nullptr;
    for (const auto& r : rigid)
      if (r->rigidDataType() == mrd_PointLoad && r->selected() && r->node() &&
          std::nearbyint(Distance3D(r->node()->point(), point)) == 0) {
        item = r.get();
        break;
      }
    if (!item)
      for (const auto& r : rigid)
        if (r->rigidDataType() == mrd_PointLoad && !r->selected() && r->node() &&
            std::nearbyint(Distance3D(r->node()->point(), point)) == 0) {
          item = r.get();
          break;
        }
    if (!item) {
      NodeForElement(point);
      item = CreateAndAddMemberRigidData(xSet, point);
      item->UpdateDefaultData(xAxis, settings);
      item->setInputIndex(l.loadCase->calcData.InputIndex);
      CalcMemberRigidDataClass* entry = data->CreateAndAddMemberRigidData();
      // The count is read after the new point was added and before the list is sorted.
      entry->setNumber(rigid.count());
      entry->setDistance(l.location);
      entry->setRigidDataType(mrd_PointLoad);
    }
    UpdateRigidDataNodes(xSet, item, point, false);
    item->setRigidDataType(mrd_PointLoad);
    item->includeRigidLoadType(RigidLoadKind(l.loadCase->loadType()));
    item->setSelected(true);
  }
  // Backwards, so that a delete does not shift the indexes still to be visited. The marks are
  // cleared afterwards, being working state of this run only.
  for (int i = rigid.count(); i >= 1; --i)
    if (!rigid.GetItem(i)->selected()) {
      rigid.GetItem(i)->ClearNodeReferences();
      rigid.Delete(i);
    }
  SortRigidData(xSet);
  for (const auto& r : rigid) r->setSelected(false);
  UpdateFastenersHoles();
  RemoveOrphanNodes();
}
