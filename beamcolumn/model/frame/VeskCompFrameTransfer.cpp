// The transfer of a frame's load strings to the member loads of a member
// taken from it, and the refresh of every such member from the source file.
#include <QStringList>
#include <cmath>
#include <optional>

#include "FrameImport.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSystemData.h"
#include "VeskEvaluator.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"

namespace {

struct FrameTransferLimits {
  double axial = 0.01, point = 0.01, moment = 0.01;
  int divisions = 2;
};

// Null settings, or settings without compSystemData, leave the defaults of 0.01 and 2. The floor
// of 1 also keeps TransferMemberLoad from dividing by zero.
FrameTransferLimits TransferLimits(const VeskSystemDataClass* settings) {
  FrameTransferLimits l;
  if (const VeskCompSystemDataClass* c = settings ? settings->compSystemData() : nullptr) {
    l.axial = c->compData.MinimumAxialLoad;
    l.point = c->compData.MinimumPointLoad;
    l.moment = c->compData.MinimumAppliedMoment;
    l.divisions = c->compData.NumberOfLoadDivisions;
  }
  // At least one division: the divided load is spread over them.
  l.divisions = std::max(1, l.divisions);
  return l;
}

// Items count from 1, so n must be at least 1; an item past the end is an empty string and not an
// error.
QString TransferItem(const QStringList& items, int n) { return n <= items.size() ? items[n - 1] : QString(); }

// Metres to whole millimetres, halves to even.
std::optional<double> TransferMm(const QString& text) {
  const auto v = FrameReadReal(text);
  // A distance beyond 1e6 m is treated like text that is no number. For 0.0625 the product 62.5
  // rounds to 62.
  if (!v || std::fabs(*v) > 1e6) return std::nullopt;
  return std::nearbyint(*v * 1000);
}

QString FrameWhole(double v) { return QString::number(std::nearbyint(v), 'f', 0); }

// One load about to be written. The callers fill it by position in braces, so the order of the
// fields must be kept.
struct FrameLoadAdd {
  VeskCompMemberLoadCollectionClass* target;
  QString label, letter, magnitude, location;
  FrameLoadLocationTypeSet where = fllt_Normal;
  FrameLoadTypeSet from = flt_Load;
  bool local = true;
  QString source;
};

void AddTransferredLoad(const FrameLoadAdd& a) {
  VeskCompMemberLoadClass* l = a.target->CreateAndAddMemberLoad();
  l->setLoadCase(a.label.trimmed().left(2));
  l->setLoadType(a.letter.trimmed());
  l->setMagnitude(a.magnitude.trimmed().left(255));
  l->setLocation(a.location.trimmed().left(255));
  l->setFrameLoadLocation(a.where);
  l->setFrameLoadType(a.from);
  l->setLocalLoad(a.local);
  l->setLoadAngleStr(a.local ? QStringLiteral("0.00") : QStringLiteral("pch"));
  l->setSourceLoadName(a.source.trimmed());
  l->setUserUDL(QStringLiteral("NONE"));
}

// How one load code is carried over. The code is held without its sign, because in the record the
// sign only tells local from global. The two flags say whether the value is negated when the span
// runs the member's way or against it.
struct FrameLoadCode {
  int code;
  bool xLoads;
  const char* letter;
  bool wrapped, wrappedReversed;
};
constexpr FrameLoadCode kFrameLoadCodes[] = {
    {3, true, "A", false, true},  {4, true, "U", false, true},  {13, true, "P", true, false},
    {14, true, "U", true, true},  {15, false, "M", true, false}, {23, false, "P", false, false},
    {24, false, "U", false, true}, {25, true, "M", true, false},
};

const FrameLoadCode* FrameLoadCodeOf(int code) {
  for (const FrameLoadCode& k : kFrameLoadCodes)
    if (k.code == code) return &k;
  return nullptr;
}

// The parentheses keep a factor inside the negation: 5*cos(30.00) becomes -1*(5*cos(30.00)), still
// as text.
QString FrameWrap(const QString& value, bool wrapped) {
  return wrapped ? QStringLiteral("-1*(") + value + QLatin1Char(')') : value;
}

// The member load of one record of a span between O and V along the member.
void TransferMemberLoad(const VeskCompMemberClass& member, const VeskCompFrameMemberSpanLoadClass& record,
                        const QString& label, double O, double V, bool reversed, const FrameTransferLimits& limits) {
  // Item 3 is the signed code, items 4 and 5 are the distances in metres from the span's start and
  // end, items 6 and 7 the values. Locations are worked out as if the span ran from O to V and are
  // mirrored near the end when it is reversed.
  const QStringList items = record.loadString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const auto code0 = FrameReadWhole(TransferItem(items, 3));
  if (!code0) return;
  const bool local = *code0 >= 0;
  const int code = std::abs(*code0);
  const FrameLoadCode* kind = FrameLoadCodeOf(code);
  if (!kind) return;
  FrameLoadAdd a{kind->xLoads ? member.memberLoadsX() : member.memberLoadsY(), label, QString::fromLatin1(kind->letter),
                 QString(), QString(), fllt_Normal, flt_Load, local, record.name()};
  const bool wrapped = reversed ? kind->wrappedReversed : kind->wrapped;
  const QString v6 = TransferItem(items, 6).remove(QLatin1Char(' '));
  const QString v7 = TransferItem(items, 7).remove(QLatin1Char(' '));
  QStringList positions;
  QStringList magnitudes;
  // This branch puts the sign into the numbers and so bypasses the wrapped flags; a global code 4
  // takes the other branch.
  if (code == 4 && local) {
    // Divided axial load: the centres of N equal divisions.
    const auto s = TransferMm(TransferItem(items, 4)), e = TransferMm(TransferItem(items, 5));
    const auto w1 = FrameReadReal(v6), w2 = FrameReadReal(v7);
    if (!s || !e || !w1 || !w2) return;
    const double sign = reversed ? -1 : 1;
    const double start = O + *s, end = V - *e;
    const int n = limits.divisions;
    // Whole millimetres per division. With O = 0, V = 6000, no offsets and 2 divisions, d is 3000
    // and half is 1500, so the locations are 1500 and 4500. A length of fewer millimetres than
    // divisions gives 0.
    const double d = std::trunc((end - start) / n);
    if (d <= 0) return;  // no length to divide
    const double half = std::trunc(d / 2);
    for (int j = 1; j <= n; ++j) positions << FrameWhole(start + half + (j - 1) * d);
    const double a1 = *w1 * sign, a2 = *w2 * sign;
    // Values from 10 to 20 over those 6 m give a step of 5 and the magnitudes 37.50 and 52.50,
    // together the whole load of 90.
    if (std::fabs(a1 - a2) > 1e-12) {
      const double step = (a2 - a1) / n;
      // Mean of the division's two ends times its length in metres.
      for (int j = 1; j <= n; ++j)
        magnitudes << QString::number(((a1 + (j - 1) * step) + (a1 + j * step)) / 2 * d / 1000, 'f', 2);
    } else {
      // A uniform value needs one magnitude for all locations: 10 over 6 m in 2 divisions gives
      // 30.00. It uses the full length, so the truncation of d takes nothing from the load.
      magnitudes << QString::number(a1 * ((end - start) / 1000) / n, 'f', 2);
    }
  } else {
    QString factor;
    // The cosine is appended as text, such as 12.5*cos(30.00). For codes 4 and 14 MergeAndEvaluate
    // later turns it into a number; code 24 goes to the Y loads, which do not pass through there.
    if ((code == 4 || code == 14 || code == 24) && member.isColumn() && !local && std::fabs(member.pitch()) > 1e-6)
      factor = QStringLiteral("*cos(") + QString::number(member.pitch(), 'f', 2) + QLatin1Char(')');
    magnitudes << FrameWrap(v6 + factor, wrapped);
    // Unequal start and end values are both written, in the order of the
    // locations.
    if (v6 != v7 && !v7.isEmpty()) magnitudes << FrameWrap(v7 + factor, wrapped);
    double start = 0;
    if (const auto s = TransferMm(TransferItem(items, 4))) start = O + *s;
    positions << FrameWhole(start);
    if (kind->letter[0] == 'U')
      if (const auto e = TransferMm(TransferItem(items, 5))) {
        const double end = V - *e;
        if (std::fabs(start - end) < 2) return;
        positions << FrameWhole(end);
      }
  }
  if (reversed) {
    QStringList back;
    // Mirrors about the middle of the span: with O = 1000 and V = 4000 a location of 1500 becomes
    // 3500. Prepending restores the rising order, which is why the magnitudes are turned round as
    // well.
    for (const QString& p : positions) back.prepend(FrameWhole(O + V - p.toDouble()));
    positions = back;
    // The values follow their locations.
    std::reverse(magnitudes.begin(), magnitudes.end());
  }
  const bool list = code == 4 && local;
  a.magnitude = magnitudes.join(QLatin1Char(' ')) + (list ? QStringLiteral(" ") : QString());
  a.location = positions.join(QLatin1Char(' '));
  AddTransferredLoad(a);
}

// Adds the end moments and axial forces of one result record as loads at the two ends of the span.
// The loads keep the text from GetMultiFrameActions; the number read from it serves only for the
// limits, and a value equal to its limit is left out.
void TransferActions(const VeskCompMemberClass& member, const VeskCompFrameMemberSpanLoadClass& record,
                     const QString& label, double O, double V, bool reversed, const FrameTransferLimits& limits) {
  for (bool x : {true, false}) {
    const FrameActionTypeSet moment = x ? fat_Mz : fat_My;
    const double f = reversed ? 1 : -1;
    const auto value = [&](FrameActionTypeSet fat, bool start, double m) {
      return VeskCompFrameModelClass::GetMultiFrameActions(fat, start, false, &record, QString(), m);
    };
    struct End {
      QString text;
      double at;
      FrameLoadLocationTypeSet where;
    };
    // The start of a reversed span lies at V, so location and node side are swapped together. With
    // O = 0 and V = 6000 the start moment of such a span goes to 6000 with fllt_JNode.
    const End moments[2] = {{value(moment, true, f), reversed ? V : O, reversed ? fllt_JNode : fllt_INode},
                            {value(moment, false, f), reversed ? O : V, reversed ? fllt_INode : fllt_JNode}};
    for (const End& e : moments)
      if (const auto v = FrameReadReal(e.text); v && std::fabs(*v) > limits.moment)
        AddTransferredLoad({x ? member.memberLoadsX() : member.memberLoadsY(), label, QStringLiteral("M"), e.text,
                            FrameWhole(e.at), e.where, flt_Action, true, record.name()});
    // Axial force belongs to the X loads alone; without this each axial load would be added twice.
    if (!x) continue;
    const double af = reversed ? -1 : 1;
    const End axial[2] = {{value(fat_Px, true, af), reversed ? V : O, fllt_Normal},
                          {value(fat_Px, false, af), reversed ? O : V, fllt_Normal}};
    for (const End& e : axial)
      if (const auto v = FrameReadReal(e.text); v && std::fabs(*v) > limits.axial)
        AddTransferredLoad({member.memberLoadsX(), label, QStringLiteral("A"), e.text, FrameWhole(e.at), e.where,
                            flt_Action, true, record.name()});
  }
}

// Adds the joint loads of one node that carry the given load name, all at one location. A "1" in
// item 4 sends item 10 to the X loads, a "1" in item 5 sends item 11 to the Y loads. The X value
// is negated, so 12 becomes (-1)*12.
void TransferJointLoads(const VeskCompMemberClass& member, const VeskCompFrameNodeClass* node, double at,
                        const QString& label, const QString& name, const FrameTransferLimits& limits) {
  if (!node) return;
  for (int i = 1; i <= node->numberOfFrameLoads(); ++i) {
    const VeskCompFrameMemberSpanLoadClass* r = node->GetFrameLoad(i);
    // Only joint loads: a result line could carry a "1" in the same place.
    if (r->name() != name || r->loadType() != flt_JointLoad) continue;
    const QStringList items = r->loadString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (TransferItem(items, 4) == QLatin1String("1"))
      if (const auto v = FrameReadReal(TransferItem(items, 10)); v && std::fabs(*v) > limits.point)
        AddTransferredLoad({member.memberLoadsX(), label, QStringLiteral("P"),
                            QStringLiteral("(-1)*") + TransferItem(items, 10), FrameWhole(at), fllt_Normal, flt_JointLoad,
                            false, r->name()});
    if (TransferItem(items, 5) == QLatin1String("1"))
      if (const auto v = FrameReadReal(TransferItem(items, 11)); v && std::fabs(*v) > limits.point)
        AddTransferredLoad({member.memberLoadsY(), label, QStringLiteral("P"), TransferItem(items, 11), FrameWhole(at),
                            fllt_Normal, flt_JointLoad, false, r->name()});
  }
}

// X loads of one place merged, then evaluated: a load of no value goes.
void MergeAndEvaluate(VeskCompMemberLoadCollectionClass& loads, const VeskRoundingClass& force) {
  // Pointers are gathered first and loads removed only at the very end, so no index shifts while
  // the two passes run. A mark means the load was merged into an earlier one or came to nothing.
  std::vector<VeskCompMemberLoadClass*> all;
  for (int i = 1; i <= loads.numberOfMemberLoads(); ++i) all.push_back(loads.GetMemberLoad(i));
  std::vector<bool> marked(all.size(), false);
  for (size_t p = 0; p + 1 < all.size(); ++p) {
    if (marked[p]) continue;
    for (size_t r = p + 1; r < all.size(); ++r)
      if (!marked[r] && all[p]->CanMergeWidth(*all[r])) {
        // The parentheses keep the sign of the added term: 5 and -1*(3) become 5+(-1*(3)), which
        // evaluates to 2.
        all[p]->setMagnitude(all[p]->magnitude() + QStringLiteral("+(") + all[r]->magnitude() + QLatin1Char(')'));
        marked[r] = true;
      }
  }
  const VariablesArray zeros{};
  for (size_t p = 0; p < all.size(); ++p) {
    if (marked[p]) continue;
    ParseresultRec result;
    const int n = ParseExpression(all[p]->magnitude(), zeros, result, false);
    if (n < 1) continue;
    if (std::fabs(ExpressionTokenValue(1, result)) < 1e-6) {
      marked[p] = true;
      continue;
    }
    QString text;
    for (int k = 1; k <= std::min(n, 20); ++k) {
      const double v = ExpressionTokenValue(k, result);
      if (std::fabs(v) < 1e-6) break;
      text += force.GetString(v) + QLatin1Char(' ');
    }
    all[p]->setMagnitude(text);
  }
  for (size_t p = 0; p < all.size(); ++p)
    if (marked[p]) loads.RemoveMemberLoad(all[p]);
}

}  // namespace

QString FrameMemberLoadLetter(int code) {
  const FrameLoadCode* kind = FrameLoadCodeOf(std::abs(code));
  return kind ? QString::fromLatin1(kind->letter) : QString();
}

// Uses the same item places and code table as TransferMemberLoad, but without a member: no
// mirroring, no divisions, no cosine. Code 14 with distances 0.5 and 1 and values 10 and 20 gives
// -10 at 500 mm and -20 at 1000 mm from the right end.
std::optional<FrameMemberLoadTaken> FrameMemberLoadAsTaken(const QString& loadString) {
  const QStringList items = loadString.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const auto code0 = FrameReadWhole(TransferItem(items, 3));
  if (!code0) return std::nullopt;
  const int code = std::abs(*code0);
  const FrameLoadCode* kind = FrameLoadCodeOf(code);
  if (!kind) return std::nullopt;
  FrameMemberLoadTaken t;
  t.code = *code0;
  t.letter = QString::fromLatin1(kind->letter);
  t.local = *code0 >= 0;
  t.xLoads = kind->xLoads;
  // The sign the transfer gives a span that runs the member's way.
  const double sign = kind->wrapped ? -1 : 1;
  const auto v6 = FrameReadReal(TransferItem(items, 6).remove(QLatin1Char(' ')));
  if (!v6) return std::nullopt;
  t.startValue = sign * *v6;
  if (const auto s = TransferMm(TransferItem(items, 4))) t.startMm = *s;
  // Only a distributed load has an end: a point load or a moment takes
  // item 6 at item 4 and nothing else.
  if (t.letter == QLatin1String("U")) {
    const auto v7 = FrameReadReal(TransferItem(items, 7).remove(QLatin1Char(' ')));
    // An end value that cannot be read takes the start value, which makes the load uniform.
    t.endValue = sign * v7.value_or(*v6);
    t.endFromRightMm = TransferMm(TransferItem(items, 5)).value_or(0.0);
  }
  return t;
}

// Rebuilds the loads of one member. For each frame load set in a combination it hands the matching
// records of the member's spans to the transfer for their type, then adds the joint loads. The
// member's spans, supports and length give the locations, so they must already be current.
void VeskCompFrameModelClass::UpdateMemberLoadData(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                                   VeskProgressClass* progress) {
  const FrameTransferLimits limits = TransferLimits(settings);
  const QStringList spans = member.spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (progress) {
    // One step per span record the transfer visits.
    int records = 0;
    // The count follows the nesting of the transfer loop below; a change to the conditions there
    // belongs here too.
    for (int i = 1; i <= numberOfLoadCombinations(); ++i) {
      const VeskCompFrameLoadCombinationClass* comb = GetLoadCombination(i);
      for (int j = 1; j <= comb->numberOfFrameLoads(); ++j)
        if (comb->GetFrameLoad(j)->isSet())
          for (const QString& name : spans)
            if (const VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(name)) records += s->numberOfFrameLoads();
    }
    progress->setMax(records);
    SetProgressPosition(progress, 0);
  }
  // Cleared before anything is added, so that a repeated transfer replaces the loads rather than
  // doubling them.
  member.ClearLoads();
  const auto supportNode = [&](int i) -> const VeskCompFrameNodeClass* {
    const VeskCompMemberSupportClass* s = member.GetMemberXYSupport(true, i);
    return s && s->node() ? static_cast<const VeskCompFrameNodeClass*>(GetNodeByName(s->node()->name())) : nullptr;
  };
  const VeskCompFrameNodeClass* first = supportNode(1);
  const VeskCompFrameNodeClass* last = supportNode(member.GetNumberOfMemberXYSupports(true));
  for (int i = 1; i <= numberOfLoadCombinations(); ++i) {
    const VeskCompFrameLoadCombinationClass* comb = GetLoadCombination(i);
    const QString label = i == 1 ? QStringLiteral("A") : QString::number(i);
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j) {
      const VeskCompFrameLoadClass* f = comb->GetFrameLoad(j);
      if (!f->isSet()) continue;
      for (int k = 1; k <= spans.size(); ++k) {
        VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(spans[k - 1]);
        // The k-th name of the span list must belong to the member's k-th XY span; a pair with
        // either half missing is skipped.
        const VeskCompMemberSpanClass* ms = member.GetMemberXYSpan(true, k);
        if (!s || !ms) continue;
        member.setMemberRotation(s->sectionRotation());
        const bool reversed = !(s->INode() && ms->INode() && VeskSameText(s->INode()->name(), ms->INode()->name()));
        const double O = std::nearbyint(ms->IOnLength()), V = std::nearbyint(ms->JOnLength());
        for (int r = 1; r <= s->numberOfFrameLoads(); ++r) {
          const VeskCompFrameMemberSpanLoadClass* rec = s->GetFrameLoad(r);
          // Stepped before the name test, because the maximum counts the records of every load
          // name.
          StepProgress(progress);
          if (rec->name() != f->name()) continue;
          if (rec->loadType() == flt_Load) TransferMemberLoad(member, *rec, label, O, V, reversed, limits);
          else if (rec->loadType() == flt_Action) TransferActions(member, *rec, label, O, V, reversed, limits);
        }
      }
      // Outside the span loop, so that a joint load is not added again for each span.
      TransferJointLoads(member, first, 0, label, f->name(), limits);
      TransferJointLoads(member, last, std::nearbyint(member.memberLength()), label, f->name(), limits);
    }
  }
  // Run once at the end, when the X loads of all combinations are there to be merged. The Y loads
  // keep their text.
  MergeAndEvaluate(*member.memberLoadsX(), FrameRounding(settings, VeskRoundingRule::Force));
}

// Reads the source again and updates the members taken from this frame, using the selection to
// tell the update which spans belong to a member. A failed load returns false before any member is
// touched. A member whose spans are not all found, or form no valid selection, is removed.
bool VeskCompFrameModelClass::RefreshAllData(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  if (!LoadDataFromFile(settings)) return false;
  auto* model = GetParent<VeskCommonBaseModelClass>();
  if (!model) return true;
  if (progress) {
    progress->setCaption(QStringLiteral("Refresh Frame members"));
    progress->setMax(model->numberOfMembers());
    SetProgressPosition(progress, 0);
  }
  // Removal waits until the loop is over, because it would change the member list being walked.
  std::vector<VeskCompMemberClass*> gone;
  int position = 0;
  for (const auto& m : model->memberList()) {
    SetProgressPosition(progress, ++position);
    auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get());
    if (!cm || cm->memberType() != mt_CompFrameAltGeo || cm->frameModel() != this) continue;
    // Each member starts from an empty selection, or spans of the previous one would be taken into
    // it.
    SetNodesSelected(false);
    SetSpansSelected(false);
    bool missing = false;
    for (const QString& item : cm->spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(item.trimmed());
      if (s) s->setSelected(true);
      else missing = true;
    }
    bool kept = false;
    if (!missing) {
      UpdateSelectedItems();
      if (ValidateSelecton(QString(), false)) {
        UpdateMemberData(cm, false);
        // Follows UpdateMemberData, since the load locations come from the member's geometry.
        UpdateMemberLoadData(*cm, settings);
        kept = true;
      }
    }
    if (!kept) gone.push_back(cm);
  }
  for (VeskCompMemberClass* m : gone) model->RemoveMember(m, false);
  ClearSelectedItems();
  return true;
}
