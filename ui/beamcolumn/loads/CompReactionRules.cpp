/*
 * Finds the marks whose reactions, moments or axial loads the current mark may take as loads, and
 * turns the ticked ones into reference texts, load records and display figures. The model, the
 * current mark, the kind and the axis are shared state that nearly every method reads. Candidates
 * and DraftRows build rows of boxes; ticked boxes travel on as picks, which RefusePick and
 * HeadingQuestions check and MultipleLoads or DraftLoads turn into new loads for the grid. Result
 * is the one reader of the stored figures, and Value, Shown and Total build on it. Reading a
 * support or result switches the other mark's axis for a moment, so those reads sit inside an
 * AxisScope.
 */
#include "CompReactionRules.h"

#include <cmath>

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskClassRegistry.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskRounding.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskJobModelServices.h"
#include "VeskLine.h"
#include "VeskNode.h"
#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

namespace {
// A figure of this size or smaller, of either sign, counts as no load when boxes are marked live
// or headings are compared.
constexpr double Tiny = 1e-6;

// Sets a mark's axis for reading its supports and results, and puts it back.
struct AxisScope {
  // Holds a reference to the mark, so the mark must outlive the scope. The destructor restores the
  // axis on every way out, including the early returns and continues in the methods below.
  AxisScope(VeskCompMemberClass& m, LoadAxisTypeSet axis) : member(m), saved(m.currentAxis()) {
    m.setCurrentAxis(axis);
  }
  ~AxisScope() { member.setCurrentAxis(saved); }
  VeskCompMemberClass& member;
  LoadAxisTypeSet saved;
};

// Goes from a combination's position to its applied factors by name: the heading at i in one
// collection is looked up in the other. Returns null when either collection is missing or the
// heading is empty, so callers must test the result. A non-null result also proves that
// LCFactorsCollection exists, which HeadingQuestions and Hover rely on.
const VeskCompLoadCombinationFactorsClass* AppliedHeading(const VeskCompMemberClass& m, int i) {
  if (!m.LCFactorsCollection() || !m.appliedLCFactorsCollection()) return nullptr;
  const QString name = m.LCFactorsCollection()->GetLoadHeading(i);
  if (name.isEmpty()) return nullptr;
  return m.appliedLCFactorsCollection()->GetLoadCombinationFactorsByName(name);
}

// The beam/column marks of the model in its order (deleted ones are not
// in the list).
std::vector<VeskCompMemberClass*> AllMarks(const VeskCompModelClass* model) {
  // Members are counted from 1. A null model gives an empty list, and members of another class are
  // left out by the cast.
  std::vector<VeskCompMemberClass*> all;
  for (int i = 1; model && i <= model->numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i))) all.push_back(m);
  return all;
}

// Characters that end a mark name inside a magnitude expression; ReadPicks stops at the first of
// them.
bool IsDelimiter(QChar c) { return c.isSpace() || QStringLiteral("+-*/()@',^<>[]=").contains(c); }
}  // namespace

bool CompReactionRow::hasBox(int number) const {
  for (const CompReactionBox& b : boxes)
    if (b.number == number) return true;
  return false;
}

// Each prefix is exactly two characters long, which ReadPicks counts on when it steps over one.
// Any kind other than axial or moment, rat_None included, gives the reaction prefix.
QString CompReactionRules::Prefix(ReactionActionType kind) {
  switch (kind) {
    case rat_Axial:
      return QStringLiteral("A>");
    case rat_Moment:
      return QStringLiteral("M>");
    default:
      return QStringLiteral("R>");
  }
}

QString CompReactionRules::CircularMessage() {
  return QStringLiteral(
      "This selection will cause a circular loading condition (i.e. The reaction applied is a result, of reaction "
      "from the current mark).");
}

QString CompReactionRules::HeadingsMessage() {
  return QStringLiteral(
      "When selecting multiple reactions, the load combinations that are passed through must match.\r\nTry "
      "applying the reactions seperately.");
}

// The outer loop picks the marks that may head a group and the inner loop adds the marks belonging
// to each, so a mark's derived marks are listed together with it. Without a model or a current
// mark the list is empty.
QList<CompReactionRow> CompReactionRules::Candidates(bool draftOnly) const {
  QList<CompReactionRow> rows;
  if (!p_Model || !p_Current) return rows;
  const std::vector<VeskCompMemberClass*> all = AllMarks(p_Model);
  const VeskMemberClass* source = p_Current->sourceMember();
  for (VeskCompMemberClass* j : all) {
    // The current mark cannot load itself, and the mark it derives from is left out with its whole
    // group.
    if (j == p_Current || j == source) continue;
    const MemberTypeSet t = j->memberType();
    if (draftOnly) {
      if (t != mt_CompDraft || !p_Current->MemberIntersectWithMember(j)) continue;
    } else if (t != mt_Comp && t != mt_CompFrame && t != mt_CompDraft) {
      continue;
    }
    for (VeskCompMemberClass* k : all) {
      const MemberTypeSet kt = k->memberType();
      // A frame is not listed itself; only the marks that have it as their source are. Any other
      // mark is listed along with the marks derived from it, except its alternative sizes.
      const bool belongs = t == mt_CompFrame
                               ? k->sourceMember() == j
                               : k == j || (k->sourceMember() == j && kt != mt_CompAltSize && kt != mt_CompDraftAltSize);
      // The current mark is tested again because it can turn up as a derived mark of another
      // group.
      if (!belongs || k == p_Current || k->calculationStatus() == cst_CalculationHeld) continue;
      CompReactionRow row = RowOf(k);
      if (!row.boxes.isEmpty()) rows.append(row);
    }
  }
  return rows;
}

// Tells whether the mark has a stored result of the wanted kind on the axis. Axial loads are not
// covered here; RowOf tests those itself.
bool CompReactionRules::HasSupportResult(const VeskCompMemberClass& k) const {
  // Actual results under limit state, elastic ones otherwise (the current
  // mark's design method).
  const bool ls = p_Current && p_Current->useLS();
  if (p_Kind == rat_Moment) return ls ? k.GetHasActualMoment(p_Axis) : k.GetHasElasticMoment(p_Axis);
  return ls ? k.GetHasActualReaction(p_Axis) : k.GetHasElasticReaction(p_Axis);
}

// The member is set even when no box is, so callers must look at the boxes to know whether the
// mark offers anything. A mark without results of the wanted kind gives a row with no boxes.
CompReactionRow CompReactionRules::RowOf(VeskCompMemberClass* k) const {
  CompReactionRow row;
  row.member = k;
  if (!k || !p_Current) return row;
  const bool ls = p_Current->useLS();
  if (axial()) {
    if (!(ls ? k->hasActualAxialLoad() : k->hasElasticAxialLoad())) return row;
    for (int i = 1; i <= Combinations; ++i)
      if (const auto* h = AppliedHeading(*k, i); h && std::fabs(h->elasticAxialLoad()) > Tiny) {
        // An axial load belongs to the mark as a whole and not to a support, so there is one box,
        // numbered 0, as soon as one combination carries a load.
        row.boxes.append({0, true});
        break;
      }
    return row;
  }
  if (!HasSupportResult(*k)) return row;
  // Support indexes depend on the mark's current axis, so it is switched before the first lookup
  // and stays so until the row is complete.
  AxisScope scope(*k, p_Axis);
  for (int n = 1; n <= MaxReactionNumber; ++n) {
    const int index = k->GetReactionIndex(p_Kind, n);
    // Reaction numbers run without gaps, so the first one without a support ends the search.
    if (index < 1) break;
    // A free support gets no box but keeps its number: if support 2 is free, the boxes are 1 and
    // 3, not 1 and 2.
    if (k->GetMemberSupport(index)->isFree()) continue;
    bool live = false;
    // One combination above the threshold is enough. A support with only zero figures still gets
    // its box, marked as not live.
    for (int c = 1; c <= Combinations && !live; ++c) live = std::fabs(Value(*k, n, c)) > Tiny;
    row.boxes.append({n, live});
  }
  return row;
}

// Returns the first match in model order, or null when no mark has the name or there is no model.
VeskCompMemberClass* CompReactionRules::MemberNamed(const QString& mark) const {
  if (!p_Model) return nullptr;
  for (VeskCompMemberClass* m : AllMarks(p_Model))
    if (VeskSameText(m->markName(), mark)) return m;
  return nullptr;
}

// Reads the references of the current kind back out of a magnitude. For reactions,
// "R>1B2+R>2B3@100" gives number 1 of B2 and number 2 of B3; the "+" and the "@" end the names.
// References of another kind are passed over, repeats are kept once, and marks come back in upper
// case.
QList<CompReactionPick> CompReactionRules::ReadPicks(const QString& text) const {
  QList<CompReactionPick> picks;
  const QString upper = text.toUpper();
  const QString prefix = Prefix(p_Kind);
  for (int at = upper.indexOf(prefix); at >= 0; at = upper.indexOf(prefix, at + 2)) {
    int i = at + 2;
    CompReactionPick pick;
    if (!axial()) {
      // A prefix with no digit after it is no reference; the search goes on behind it. Just one
      // digit is taken as the number, so "R>12B" means reaction 1 of mark "2B".
      if (i >= upper.size() || !upper[i].isDigit()) continue;
      pick.number = upper[i].digitValue();
      ++i;
    }
    int end = i;
    while (end < upper.size() && !IsDelimiter(upper[end])) ++end;
    pick.mark = upper.mid(i, end - i);
    if (!pick.mark.isEmpty() && !picks.contains(pick)) picks.append(pick);
  }
  return picks;
}

// Gives the space-separated form that References takes: picks 1 of B2 and 2 of B3 become "1B2 2B3
// ". Axial items are the bare mark, since their number 0 means nothing to the reader of the text.
QString CompReactionRules::ItemsText(const QList<CompReactionPick>& picks, ReactionActionType kind) {
  QString items;
  for (const CompReactionPick& p : picks)
    items += (kind == rat_Axial ? QString() : QString::number(p.number)) + p.mark + QLatin1Char(' ');
  return items;
}

// Puts the prefix before each item and joins them with "+". Reaction items "1B2 2B3 " with
// eccentricity "@100" become "R>1B2+R>2B3@100", which ReadPicks can read again. The eccentricity
// is appended as given, so it must already carry its "@", as ReadEccentricity returns it.
QString CompReactionRules::References(ReactionActionType kind, const QString& items, const QString& eccentricity) {
  QString text;
  const QString prefix = Prefix(kind);
  for (const QString& item : items.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    text += (text.isEmpty() ? QString() : QStringLiteral("+")) + prefix + item;
  if (!eccentricity.trimmed().isEmpty()) text += eccentricity;
  return text;
}

// Accepts an empty entry, a number, or a number after "@". "100" is returned as "@100", while an
// entry that already starts with "@" keeps its own spelling apart from outer spaces. On false, the
// returned text is left as it was.
bool CompReactionRules::ReadEccentricity(const QString& typed, QString& returned) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) {
    returned.clear();
    return true;
  }
  const QString distance = t.startsWith(QLatin1Char('@')) ? t.mid(1).trimmed() : t;
  double value = 0;
  if (!ReadVeskNumber(distance, value)) return false;
  returned = t.startsWith(QLatin1Char('@')) ? t : QStringLiteral("@") + t;
  return true;
}

bool CompReactionRules::ReadMultiplier(const QString& typed, double& value) {
  return ReadVeskNumber(typed.trimmed(), value);
}

// Besides the current mark itself, each mark that depends on it counts, because loading the
// current mark from one of those would make its result depend on itself. Dependents are compared
// by mark name as well as by pointer.
bool CompReactionRules::ClosesLoop(const VeskCompMemberClass* member) const {
  if (!member || !p_Current || !p_Model) return false;
  if (member == p_Current) return true;
  // Every mark that takes a load from the current one, at any depth.
  for (const VeskCompMemberClass* d : p_Model->DependentMembers(*p_Current, -1, true))
    if (d == member || VeskSameText(d->markName(), member->markName())) return true;
  return false;
}

// Compares the applied combinations by name and without regard to position. Both directions are
// needed: if a has "D" and "L" and b has "D", "L" and "W", every heading of a is found in b but
// not the reverse, so they do not match.
bool CompReactionRules::HeadingsMatch(const VeskCompMemberClass& a, const VeskCompMemberClass& b) {
  const auto oneWay = [](const VeskCompMemberClass& x, const VeskCompMemberClass& y) {
    for (int i = 1; i <= Combinations; ++i) {
      const auto* h = AppliedHeading(x, i);
      if (!h) continue;
      bool found = false;
      for (int j = 1; j <= Combinations && !found; ++j) {
        const auto* g = AppliedHeading(y, j);
        found = g && VeskSameText(g->name(), h->name());
      }
      if (!found) return false;
    }
    return true;
  };
  return oneWay(a, b) && oneWay(b, a);
}

// An empty text means the pick is allowed. The loop test comes first, so its message wins when
// both apply. Ticked names that no mark in the model has, and other picks of the same mark, do not
// count against it.
QString CompReactionRules::RefusePick(const VeskCompMemberClass* member,
                                      const QList<CompReactionPick>& ticked) const {
  if (!member) return QString();
  if (ClosesLoop(member)) return CircularMessage();
  for (const CompReactionPick& p : ticked) {
    const VeskCompMemberClass* other = MemberNamed(p.mark);
    if (other && other != member && !HeadingsMatch(*member, *other)) return HeadingsMessage();
  }
  return QString();
}

// Reads the elastic figure whatever the design method, and turns one that is no number into 0, so
// it can never make a box live.
double CompReactionRules::Value(const VeskCompMemberClass& member, int number, int combination) const {
  const double v = Result(member, number, combination, false);
  return std::isfinite(v) ? v : 0.0;
}

// Returns 0 when the mark, combination or support has no figure, so a caller cannot tell that from
// a true zero. A stored figure that is not finite is passed on as it is; Value, Shown and Total
// each deal with it in their own way.
double CompReactionRules::Result(const VeskCompMemberClass& member, int number, int combination, bool actual) const {
  if (combination < 1 || combination > Combinations) return 0;
  if (axial()) {
    const auto* h = AppliedHeading(member, combination);
    return !h ? 0.0 : actual ? h->actualAxialLoad() : h->elasticAxialLoad();
  }
  const VeskCompCalculationDataClass* data = p_Axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  if (!data || combination > data->numberOfCombinationData()) return 0;
  // The const is cast away only to switch the axis, which the scope puts back on return. The
  // calculation data is picked by the same axis, so the support index found below fits the
  // reaction data it is used on.
  auto& m = const_cast<VeskCompMemberClass&>(member);
  AxisScope scope(m, p_Axis);
  const int index = m.GetReactionIndex(p_Kind, number);
  const CalculationCombinationDataClass* comb = data->GetCombinationData(combination);
  // The index is 1-based and is checked at both ends before use, since the mark may have more
  // supports than the combination has stored reactions.
  if (index < 1 || index > comb->numberOfReactionData()) return 0;
  const CombinationGlobalReactionDataClass* g = comb->GetReactionData(index)->globalData();
  if (!g) return 0;
  const CombinationBasicReactionDataSaveDataType& r = g->reactionData;
  return p_Kind == rat_Moment ? (actual ? r.ActualMoment : r.ElasticMoment)
                              : (actual ? r.ActualReaction : r.ElasticReaction);
}

// Compares each pair of ticks once: three ticks give pairs 0-1, 0-2 and 1-2. A question carries
// both positions in the ticked list, so the caller can tell which two picks it is about.
QList<CompReactionRules::HeadingQuestion> CompReactionRules::HeadingQuestions(
    const QList<CompReactionPick>& ticked) const {
  QList<HeadingQuestion> questions;
  const QString what = p_Kind == rat_Moment ? QStringLiteral("moments") : QStringLiteral("reactions");
  for (int a = 0; a < ticked.size(); ++a)
    for (int b = a + 1; b < ticked.size(); ++b) {
      const VeskCompMemberClass* ma = MemberNamed(ticked[a].mark);
      const VeskCompMemberClass* mb = MemberNamed(ticked[b].mark);
      if (!ma || !mb || ma == mb) continue;
      for (int i = 1; i <= Combinations; ++i) {
        // The headings matter only where both picks carry a load in this combination; with one of
        // them at zero nothing would be combined.
        if (std::fabs(Value(*ma, ticked[a].number, i)) <= Tiny || std::fabs(Value(*mb, ticked[b].number, i)) <= Tiny)
          continue;
        const auto* ha = AppliedHeading(*ma, i);
        const auto* hb = AppliedHeading(*mb, i);
        if (!ha || !hb || ha->name().compare(hb->name(), Qt::CaseInsensitive) == 0) continue;
        const QString first = ma->LCFactorsCollection()->GetCombinedHeading(i);
        const QString second = mb->LCFactorsCollection()->GetCombinedHeading(i);
        questions.append({a, b,
                          QStringLiteral("For load combination ") + QString::number(i) + QStringLiteral(", mark ") +
                              ma->markName() + QStringLiteral(" is set for ") + first +
                              QStringLiteral(", while mark ") + mb->markName() + QStringLiteral(" is set for ") +
                              second + QStringLiteral(". Do you wish to combine these two ") + what +
                              QStringLiteral("?")});
      }
    }
  return questions;
}

// Picks the actual or elastic figure by the current mark's design method, not by that of the mark
// being shown. A figure that is not finite gives no value, which ValueText shows as its own text.
std::optional<double> CompReactionRules::Shown(const VeskCompMemberClass& member, int number, int combination) const {
  const double v = Result(member, number, combination, p_Current && p_Current->useLS());
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Without a rounding object two decimals are used, so 12.5 shows as "12.50".
QString CompReactionRules::ValueText(std::optional<double> value, const VeskRoundingClass* rounding) {
  if (!value) return NotCheckedText();
  return rounding ? rounding->GetString(*value) : QString::number(*value, 'f', 2);
}

// The line stays empty when the combination has no applied factors. The unit is left off when
// there is no value, so the text for an unchecked result stands alone. Grey marks a combination
// that is not applied to other marks.
CompReactionRules::HoverLine CompReactionRules::Hover(const VeskCompMemberClass& member, int number, int combination,
                                                      const VeskRoundingClass* rounding) const {
  HoverLine line;
  const auto* h = AppliedHeading(member, combination);
  if (!h) return line;
  const std::optional<double> value = Shown(member, number, combination);
  const QString unit = p_Kind == rat_Moment ? QStringLiteral(" kNm") : QStringLiteral(" kN");
  line.text = QStringLiteral(" ") + member.LCFactorsCollection()->GetCombinedHeading(combination) +
              QStringLiteral(" = ") + ValueText(value, rounding) + (value ? unit : QString());
  line.grey = !h->applyToOther();
  return line;
}

// Combination 1 takes the dead load factor and all others the live load factor, from the strength
// or working stress set that the mark's own design method selects. Without a set the factor is 0,
// so the mark adds nothing to a total.
double CompReactionRules::Factor(const VeskCompMemberClass& member, int combination) {
  const auto* h = AppliedHeading(member, combination);
  if (!h) return 0;
  const VeskCompFactorsClass* set =
      member.useLS() ? static_cast<const VeskCompFactorsClass*>(h->lSStrength()) : h->workingStress();
  if (!set) return 0;
  return combination == 1 ? set->deadLoad() : set->liveLoad();
}

std::optional<double> CompReactionRules::Total(const QList<CompReactionPick>& ticked, int combination) const {
  double total = 0;
  for (const CompReactionPick& p : ticked) {
    const VeskCompMemberClass* m = MemberNamed(p.mark);
    if (!m) continue;
    const double v = Result(*m, p.number, combination, false);
    // A zero is also what a missing result gives. Without this skip the subtraction below would
    // turn it into a negative share of combination 1.
    if (v == 0) continue;
    const double s = combination > 1 ? v - Result(*m, p.number, 1, false) : v;
    total += s * Factor(*m, combination);
  }
  // A result that is no number cannot be totalled: never a 0.00 for it.
  if (!std::isfinite(total)) return std::nullopt;
  return total;
}

QString CompReactionRules::MultiplierLabel(const VeskCompMemberClass& selected, const QList<CompReactionPick>& ticked,
                                           int combination) const {
  const std::optional<double> total = Total(ticked, combination);
  const QString unit = p_Kind == rat_Moment ? QStringLiteral(" kNm x ") : QStringLiteral(" kN x ");
  return QStringLiteral(" ") + selected.LCFactorsCollection()->GetLoadHeading(combination) + QStringLiteral(" = ") +
         ValueText(total, nullptr) + (total ? unit : QStringLiteral(" x "));
}

// Makes one load per pick, all in load case "M" and with neither location nor multipliers set.
QList<CompLoadGridRules::NewReference> CompReactionRules::MultipleLoads(const QList<CompReactionPick>& ticked,
                                                                        const QString& loadType) const {
  QList<CompLoadGridRules::NewReference> loads;
  const bool momentLoad = loadType.trimmed().toUpper() == u"M";
  for (const CompReactionPick& p : ticked) {
    CompLoadGridRules::NewReference r;
    r.loadCase = QStringLiteral("M");
    r.loadType = loadType;
    if (axial()) {
      r.magnitude = Prefix(rat_Axial) + p.mark;
    } else {
      // The load type decides the prefix here, not the current kind: type "M" refers to the moment
      // and every other type to the reaction of the same support number.
      r.magnitude = Prefix(momentLoad ? rat_Moment : rat_Reaction) + QString::number(p.number) + p.mark;
      r.setLoadAxis = true;
      r.loadAxis = p_Axis;
    }
    loads.append(r);
  }
  return loads;
}

// A plan that was set wins; otherwise it is looked up from the current mark. Null when there is
// neither, and DraftRows then returns no rows.
const IVeskJobModelServices* CompReactionRules::plan() const {
  return p_Plan ? p_Plan : (p_Current ? FindJobModel(p_Current) : nullptr);
}

namespace {
double Distance(const TPoint3D& a, const TPoint3D& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

// Finds the supports of other draft marks that stand on the current mark's line, with their
// distance from its first support. The line runs from the node of the first support to that of the
// last, so both nodes must be found in the plan.
QList<CompDraftRow> CompReactionRules::DraftRows() const {
  QList<CompDraftRow> rows;
  const IVeskJobModelServices* job = plan();
  if (!job || !p_Current || !p_Model) return rows;
  const MemberTypeSet ct = p_Current->memberType();
  if (ct != mt_CompDraft && ct != mt_CompDraftAltSize) return rows;
  TPoint3D a, b;
  {
    // The block ends the scope early: the current mark has its own axis back before the other
    // marks are read.
    AxisScope scope(*p_Current, lat_XAxis);
    const int n = p_Current->numberOfMemberSupports();
    if (n == 0) return rows;
    const VeskNodeClass* first = job->FindPlanNodeByName(p_Current->GetMemberSupport(1)->gridNode());
    const VeskNodeClass* last = job->FindPlanNodeByName(p_Current->GetMemberSupport(n)->gridNode());
    if (!first || !last) return rows;
    a = first->point();
    b = last->point();
  }
  const VeskLineClass line(nullptr, a, b);
  const std::vector<VeskCompMemberClass*> all = AllMarks(p_Model);
  const VeskMemberClass* source = p_Current->sourceMember();
  for (VeskCompMemberClass* m : all) {
    // Marks of no plan spans are not made of the same spans.
    const bool sameSpans = !p_Current->spanList().trimmed().isEmpty() && m->HasSameDraftSpans(*p_Current);
    if (m == p_Current || m == source || m->memberType() != mt_CompDraft || sameSpans) continue;
    for (VeskCompMemberClass* k : all) {
      const MemberTypeSet kt = k->memberType();
      // The same grouping as in Candidates: the mark itself and those derived from it, without
      // alternative sizes.
      const bool belongs = k == m || (k->sourceMember() == m && kt != mt_CompAltSize && kt != mt_CompDraftAltSize);
      if (!belongs || k == p_Current || k->calculationStatus() == cst_CalculationHeld) continue;
      CompDraftRow r;
      r.row.member = k;
      AxisScope scope(*k, axial() ? lat_XAxis : p_Axis);
      // The supports standing on the line, by reaction number.
      for (int i = 1; i <= k->numberOfMemberSupports(); ++i) {
        const VeskCompMemberSupportClass* support = k->GetMemberSupport(i);
        const VeskNodeClass* node = job->FindPlanNodeByName(support->gridNode());
        if (!node || !line.OnLineSegment(node->point(), 10) || support->isFree()) continue;
        // The distance from the start of the line is cut to a whole number, not rounded: 1250.9
        // becomes 1250.
        const int at = int(std::trunc(Distance(a, node->point())));
        if (axial()) {
          // Two supports at the same whole distance give one axial location. Reactions skip this
          // test, because each box needs a location of its own.
          if (!r.locations.contains(at)) r.locations.append(at);
          continue;
        }
        int number = 0;
        // Looks up the reaction number backwards, by trying each number until one leads to this
        // support. A support that no number leads to is left out.
        for (int n = 1; n <= MaxReactionNumber && !number; ++n)
          if (k->GetReactionIndex(p_Kind, n) == i) number = n;
        if (!number) continue;
        bool live = false;
        for (int c = 1; c <= Combinations && !live; ++c) live = std::fabs(Value(*k, number, c)) > Tiny;
        // Box and location must be added together: DraftLoads takes the location of box i from
        // position i of the other list.
        r.row.boxes.append({number, live});
        r.locations.append(at);
      }
      if (axial()) {
        // One box stands for all the axial locations. RowOf is asked only whether the mark has an
        // axial load at all.
        if (!r.locations.isEmpty() && !RowOf(k).boxes.isEmpty()) r.row.boxes.append({0, true});
      } else {
        // Without a stored result the boxes are emptied, which keeps the row out of the list
        // below.
        if (!HasSupportResult(*k)) r.row.boxes.clear();
      }
      if (!r.row.boxes.isEmpty()) rows.append(r);
    }
  }
  return rows;
}

// Turns the ticked boxes of the draft rows into located loads, all with the given case and type. A
// row of the current mark is passed over, so it cannot refer to itself.
QList<CompLoadGridRules::NewReference> CompReactionRules::DraftLoads(const QList<CompDraftRow>& rows,
                                                                     const QList<CompReactionPick>& ticked,
                                                                     const QString& loadCase,
                                                                     const QString& loadType) const {
  QList<CompLoadGridRules::NewReference> loads;
  for (const CompDraftRow& r : rows) {
    const VeskCompMemberClass* k = r.row.member;
    if (!k || k == p_Current) continue;
    const QString mark = k->markName();
    const auto add = [&](const QString& magnitude, int location) {
      CompLoadGridRules::NewReference n;
      n.magnitude = magnitude;
      n.loadCase = loadCase;
      n.loadType = loadType;
      n.location = QString::number(location);
      if (!axial()) {
        n.setLoadAxis = true;
        n.loadAxis = p_Axis;
      }
      // The multipliers belong to the row, so every load made from it gets the same ones.
      n.multipliers = r.multipliers;
      loads.append(n);
    };
    if (axial()) {
      // One axial tick makes a load at each location: with locations 0 and 3000, mark B2 gives
      // "A>B2" twice, once at each.
      if (ticked.contains(CompReactionPick{mark, 0}))
        for (int at : r.locations) add(Prefix(rat_Axial) + mark, at);
      continue;
    }
    // Walks boxes and locations in step and stops at the shorter list. A ticked box 2 of B2 at
    // location 1250 becomes "R>2B2" placed at 1250.
    for (int i = 0; i < r.row.boxes.size() && i < r.locations.size(); ++i) {
      const int number = r.row.boxes[i].number;
      if (ticked.contains(CompReactionPick{mark, number}))
        add(Prefix(p_Kind) + QString::number(number) + mark, r.locations[i]);
    }
  }
  return loads;
}
