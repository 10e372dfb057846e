/*
 * Turns an ordered chain of plan nodes and the spans between them into the texts, flags and
 * supports of a beam/column member. BuildRun takes pitch and direction from the first two nodes,
 * gathers the spans' names and pieces in member order, writes the length text and then names the
 * supports. ReverseRun reads an existing member's spans from the far end and carries its old
 * supports across. PasteSpanMaterialsByName follows the span list that the other two write. The
 * length text goes in before the supports are fetched, since their number follows from it.
 */
#include "FramingRun.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"

namespace framing_run {

// Folds the circle into four sectors so that the pitch left over stays within 45 degrees of the
// member's axis. For example 100 gives a reversed column at 10, 200 a reversed beam at 20, 300 a
// column at 30 and 350 a beam at -10. A pitch that is not finite gives a level beam, not reversed.
MemberPitch ClassifyPitch(double p) {
  if (!std::isfinite(p)) return {};
  if (p <= 45) return {p, false, false};
  if (p < 135) return {p - 90, true, true};
  // 135 itself belongs here: a rise of 45 degrees drawn backwards is a
  // beam of pitch -45, as 225 is one of 45.
  if (p <= 225) return {p - 180, false, true};
  if (p < 315) return {p - 270, true, false};
  return {p - 360, false, false};
}

bool SameLengthTexts(const QString& a, const QString& b) {
  const QStringList x = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QStringList y = b.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (x.size() != y.size()) return false;
  for (qsizetype i = 0; i < x.size(); ++i) {
    bool okX = false, okY = false;
    const double u = x[i].toDouble(&okX), v = y[i].toDouble(&okY);
    if (okX != okY) return false;
    // Words have to match exactly, case included. The negated comparison makes a NaN difference
    // count as unequal, so "3000 2400" equals "3000.0 2400" while a NaN equals nothing.
    if (!okX ? x[i] != y[i] : !(std::fabs(u - v) < 1e-6)) return false;
  }
  return true;
}

namespace {

bool Joins(const VeskDraftSpanClass* s, const VeskNodeClass* a, const VeskNodeClass* b) {
  return (s->INode() == a && s->JNode() == b) || (s->INode() == b && s->JNode() == a);
}

const VeskDraftSpanClass* FirstJoining(const std::vector<VeskDraftSpanClass*>& pool, const VeskNodeClass* a,
                                       const VeskNodeClass* b) {
  // Where several spans join the same two nodes, the first in the pool supplies spacing, material
  // and support count.
  for (const VeskDraftSpanClass* s : pool)
    if (Joins(s, a, b)) return s;
  return nullptr;
}

// These two end types have marks in the length text, so the text needs rewriting once they are set
// on a support.
bool MarksEnd(MemberSupportTypeSet t) { return t == mst_Free || t == mst_Fixed; }

void NameSupport(VeskCompSupportClass* support, const QString& name) {
  if (!support) return;
  support->setGridNode(name);
  if (support->node()) support->node()->setName(name);
}

void SetLengthText(VeskCompMemberClass& member, const QString& text, bool keepTypes) {
  // The flag is raised for this one write and then put back, so a caller that had set it already
  // finds it unchanged.
  const bool was = member.compData.UpdateSpansOnly;
  member.compData.UpdateSpansOnly = keepTypes;
  member.setBM_lengthXAxis(text);
  member.compData.UpdateSpansOnly = was;
}

}  // namespace

bool BuildRun(VeskCompMemberClass& member, const std::vector<VeskDraftNodeClass*>& nodes,
              const std::vector<VeskDraftSpanClass*>& pool, const RunOptions& options) {
  if (nodes.size() < 2 || pool.empty()) return false;
  // The first two nodes alone decide the pitch, so the run has to be straight and its nodes in
  // order.
  MemberPitch d = ClassifyPitch(VeskBracingModelClass::CalculatePitch(nodes[0], nodes[1]));
  // A member the user turned round stays turned when its spans rebuild it.
  if (member.reverseSpanOrder()) d.reversed = !d.reversed;
  // The member's ends are the run's ends, whatever way each span was drawn.
  MemberSupportTypeSet a = nodes.front()->supportType();
  MemberSupportTypeSet b = nodes.back()->supportType();
  QStringList names, lengths;
  for (std::size_t s = 0; s + 1 < nodes.size(); ++s)
    for (VeskDraftSpanClass* x : pool) {
      if (!Joins(x, nodes[s], nodes[s + 1])) continue;
      const bool forward = x->INode() == nodes[s];
      // Each span's own pieces, read the way the member runs over it.
      if (d.reversed) {
        // Prepending turns the order round: for nodes A, B, C joined by S1 and S2, a reversed
        // member lists "S2 S1". A span drawn along the walk then gives its pieces from the J end,
        // so that each span's pieces run the member's way too.
        names.prepend(x->name());
        lengths.prepend(forward ? x->JSpanStringForPitch(d.pitch) : x->ISpanStringForPitch(d.pitch));
      } else {
        names.append(x->name());
        lengths.append(forward ? x->ISpanStringForPitch(d.pitch) : x->JSpanStringForPitch(d.pitch));
      }
    }
  if (nodes.size() == 2) {
    // A free end makes the other end fixed: a cantilever.
    if (a == mst_Free && b != mst_Fixed)
      b = mst_Fixed;
    else if (b == mst_Free && a != mst_Fixed)
      a = mst_Fixed;
  }
  const QString text = lengths.join(QLatin1Char(' ')).trimmed();
  // Nothing has been written to the member up to here, so a run without joining spans leaves it as
  // it was.
  if (text.isEmpty()) return false;
  if (!options.lengthOnlyWhenChanged)
    member.setBM_lengthXAxis(text);
  else if (!SameLengthTexts(member.BM_lengthXAxis(), text))
    SetLengthText(member, text, true);
  member.setSpanList(names.join(QLatin1Char(' ')).trimmed());
  member.setPitch(d.pitch);
  member.setIsColumn(d.column);
  const VeskDraftSpanClass* first = FirstJoining(pool, nodes[0], nodes[1]);
  if (options.setSpacing && first) member.setSpacing(first->spacing());
  // Counted only now, because the new length text may have changed the number of supports.
  const int count = member.GetNumberOfMemberXYSupports(true);
  if (!options.initialise) {
    // The supports keep their types: their marks go back into the text.
    if (count > 0 && (MarksEnd(member.GetMemberXYSupport(true, 1)->supportType()) ||
                      MarksEnd(member.GetMemberXYSupport(true, count)->supportType())))
      member.UpdateBM_lengthXAxis(true, false);
    return true;
  }
  if (options.copyMaterial && first && first->materialData() && member.materialData())
    first->materialData()->PastePropertiesTo(member.materialData(), false);
  int counter = 0;
  for (std::size_t s = 0; s < nodes.size(); ++s) {
    if (s == 0) {
      counter = 1;
    } else {
      const VeskDraftSpanClass* x = FirstJoining(pool, nodes[s], nodes[s - 1]);
      // Intermediate supports take numbers between the nodes. With one support inside A-B and none
      // inside B-C, the nodes A, B, C fall on supports 1, 3, 4; a reversed member with a count of
      // 4 has them on 4, 2, 1.
      counter += 1 + (x ? x->numberOfSupports() : 0);
    }
    VeskCompSupportClass* support = member.GetMemberXYSupport(true, d.reversed ? count - counter + 1 : counter);
    if (!support) continue;
    NameSupport(support, nodes[s]->name());
    // The type goes with the node, not with the member's first support: on a reversed member the
    // run's first node is the last support.
    if (s == 0) support->setSupportType(a);
    if (s + 1 == nodes.size()) support->setSupportType(b);
  }
  if (MarksEnd(a) || MarksEnd(b)) member.UpdateBM_lengthXAxis(true, false);
  return true;
}

void ReverseRun(VeskCompMemberClass& member, const std::vector<VeskDraftSpanClass*>& spans, VeskDraftNodeClass* start) {
  if (spans.empty()) return;
  const VeskDraftSpanClass* head = spans.front();
  const VeskNodeClass* at = start;
  if (at != head->INode() && at != head->JNode()) {
    at = head->INode();
    if (spans.size() > 1) {
      const VeskDraftSpanClass* next = spans[1];
      if (head->INode() == next->INode() || head->INode() == next->JNode()) at = head->JNode();
    }
  }
  const double pitch = member.pitch();
  QStringList names, lengths;
  for (VeskDraftSpanClass* x : spans) {
    const bool forward = x->INode() == at;
    names.prepend(x->name());
    // Read from the other end: the pieces between its supports reversed.
    lengths.prepend(forward ? x->JSpanStringForPitch(pitch) : x->ISpanStringForPitch(pitch));
    // Steps on to the node where the next span should begin, which is why the spans must come in
    // the member's own order.
    at = forward ? x->JNode() : x->INode();
  }
  const QString text = lengths.join(QLatin1Char(' ')).trimmed();
  if (text.isEmpty()) return;
  struct Old {
    QString grid;
    MemberSupportTypeSet type;
  };
  // Copied before the length text is written, since that may rebuild the supports and lose their
  // names and types.
  std::vector<Old> old;
  for (int i = 1; i <= member.GetNumberOfMemberXYSupports(true); ++i) {
    const VeskCompSupportClass* s = member.GetMemberXYSupport(true, i);
    old.push_back({s->gridNode(), s->supportType()});
  }
  SetLengthText(member, text, true);
  member.setSpanList(names.join(QLatin1Char(' ')).trimmed());
  member.setPitch(pitch);
  const int n = member.GetNumberOfMemberXYSupports(true);
  // Each support keeps its node's name and type, counted from the far end.
  for (int i = 1; i <= n && !old.empty(); ++i) {
    const bool end = i == 1 || i == n;
    // With equal counts the index is mirrored: of four supports, the first takes old entry 3 and
    // the last entry 0. With different counts only the two ends can be matched, and the ones
    // between are left as they are.
    const std::size_t from = n == int(old.size()) ? std::size_t(n - i) : (i == 1 ? old.size() - 1 : 0);
    if (n != int(old.size()) && !end) continue;
    VeskCompSupportClass* s = member.GetMemberXYSupport(true, i);
    NameSupport(s, old[from].grid);
    s->setSupportType(old[from].type);
  }
  if (n > 0 && (MarksEnd(member.GetMemberXYSupport(true, 1)->supportType()) ||
                MarksEnd(member.GetMemberXYSupport(true, n)->supportType())))
    member.UpdateBM_lengthXAxis(true, false);
}

void PasteSpanMaterialsByName(VeskCompMemberClass& member, const std::vector<VeskDraftSpanClass*>& spans) {
  int k = 1;
  for (const QString& name : member.spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const auto it = std::find_if(spans.begin(), spans.end(),
                                 [&](const VeskDraftSpanClass* s) { return VeskSameText(s->name(), name); });
    const VeskDraftSpanClass* x = it == spans.end() ? nullptr : *it;
    // A span with two supports covers three member spans, so if it comes first the next name
    // starts at member span 4. A name not found still uses up one place.
    const int pieces = 1 + (x ? x->numberOfSupports() : 0);
    for (int j = 0; j < pieces; ++j, ++k) {
      VeskCompMemberSpanClass* target = member.GetMemberXYSpan(true, k);
      if (x && x->materialData() && target && target->materialData())
        x->materialData()->PasteMaterialPropertiesTo(target->materialData());
    }
  }
}

QString FirstSupportGridNode(const VeskCompMemberClass& member) {
  const VeskCompSupportClass* s = member.GetMemberXYSupport(true, 1);
  return s ? s->gridNode() : QString();
}

}  // namespace framing_run
