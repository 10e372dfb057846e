/*
 * Reads and changes the restraint layout that one list number picks out on the member's current
 * span, and refuses bad entries with a message before anything is written. Span, layout and flags
 * are looked up afresh from the member and the list number on each call, so changing either
 * redirects the next edit. A typical setter finds the layout, checks the entry, returns early when
 * the value is unchanged, runs the undo callback, writes, hands the value to the other spans and
 * then recalculates the points. That order matters: the undo callback has to see the old state,
 * and the recalculation has to see the new values on the other spans too.
 */
#include "CompSpanRestraintLayout.h"

#include <cmath>

#include "CrossingData.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskEvaluator.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

QString RestraintRangeMessage(const QString& quantity, double low, double high) {
  return VeskRangeMessage(quantity, low, high);
}

// A member that applies the same span keeps to its X spans for every list. List 2, for example,
// reads the Y spans normally but the X spans once applySameSpan is on.
bool CompSpanRestraintLayout::spansOnX() const {
  return (member && member->applySameSpan()) || listIndex == 1 || listIndex == 3 || listIndex == 5;
}

int CompSpanRestraintLayout::spanCount() const { return member ? member->GetNumberOfMemberXYSpans(spansOnX()) : 0; }

// Positions are 1-based; 0, negative numbers and anything past spanCount give null instead of
// reaching the member.
VeskCompMemberSpanClass* CompSpanRestraintLayout::spanAt(int i) const {
  return member && i >= 1 && i <= spanCount() ? member->GetMemberXYSpan(spansOnX(), i) : nullptr;
}

// When the member has no current span the first one stands in, so the frame still has something to
// edit. Callers must allow for null, which comes back without a member or with an empty span list.
VeskCompMemberSpanClass* CompSpanRestraintLayout::span() const {
  if (!member) return nullptr;
  if (VeskCompMemberSpanClass* s = member->GetCurrentMemberXYSpan(spansOnX())) return s;
  return spanAt(1);
}

// Finds the current span's position by comparing pointers along the same span list. 0 means that
// it was not found, which cannot clash with a position because those start at 1.
int CompSpanRestraintLayout::spanNumber() const {
  const VeskCompMemberSpanClass* s = span();
  for (int i = 1; i <= spanCount(); ++i)
    if (spanAt(i) == s) return i;
  return 0;
}

// Null stands for "nothing to edit" without a member; the setters test for it first, and a layout
// that is not null therefore also proves that member is set.
CommonRestraintDataClass* CompSpanRestraintLayout::layoutOf(const VeskCompMemberSpanClass* s) const {
  return member ? member->SpanRestraintRule(s, listIndex) : nullptr;
}

// The cast gives null for a missing layout as well as for one that is not a column layout, so the
// G13 edits need no test of the list number.
CommonColumnRestraintDataClass* CompSpanRestraintLayout::columnLayout() const {
  return dynamic_cast<CommonColumnRestraintDataClass*>(layout());
}

// Top and bottom lists of one axis lie four apart: list 1 pairs with 5, and list 6 with 2. Lists 3
// and 4 would land on unrelated numbers, so column lists leave early.
CommonRestraintDataClass* CompSpanRestraintLayout::opposite() const {
  if (!member || isColumnList()) return nullptr;
  const int other = isTopList() ? listIndex + 4 : listIndex - 4;
  return member->SpanRestraintRule(span(), other);
}

// One flags object holds both a top and a bottom set. Which set applies to the list is decided by
// UsesTopFlags, so readers and writers must both go through it.
MemberCommonRestraintDataClass* CompSpanRestraintLayout::flags() const {
  return member ? member->MemberRestraintFlagsOf(listIndex) : nullptr;
}

// Column X keeps the top flags, column Y the bottom ones.
static bool UsesTopFlags(int list) { return list == 1 || list == 2 || list == 3; }

// List 3 reads the top flag and list 4 the bottom one, although neither is a flange list. Without
// flags the answer is false.
bool CompSpanRestraintLayout::applyToWhole() const {
  const MemberCommonRestraintDataClass* f = flags();
  return f && (UsesTopFlags(listIndex) ? f->applyToWholeTop() : f->applyToWholeBottom());
}

bool CompSpanRestraintLayout::applyAtPointLoad() const {
  const MemberCommonRestraintDataClass* f = flags();
  return f && (UsesTopFlags(listIndex) ? f->applyAtPointLoadTop() : f->applyAtPointLoadBottom());
}

// Falls back to 100 when there are no settings to read, so the spacing checks have a limit in that
// case too.
double CompSpanRestraintLayout::minimumSpacing() const {
  return settings && settings->compSystemData() ? settings->compSystemData()->compData.MinimumRestraintSpacing : 100;
}

// A span without material data is treated like timber and gets G13. The name is used only in
// messages here; the stored value is the same field under either name.
QString CompSpanRestraintLayout::factorName() const {
  const VeskCompMemberSpanClass* s = span();
  const VeskCompMaterialDataClass* data = s ? s->materialData() : nullptr;
  return data && data->spanMaterialType() != smt_Timber ? QStringLiteral("ke") : QStringLiteral("G13");
}

QStringList CompSpanRestraintLayout::spacingItems() const {
  QStringList items{"SPN", "SPN/2", "SPN/3", "SPN/4", "FULL", "NONE", "330", "450", "600", "900", "1200"};
  // Only list 4 offers 1350. It is added before 1800 so that the numbers stay in ascending order.
  if (listIndex == 4) items << QStringLiteral("1350");
  items << QStringLiteral("1800");
  return items;
}

// The text is resolved against each span, because the same entry can give different distances on
// different spans. With a minimum of 100, a distance of 80 fails on a span of 3000 but passes on a
// span of 90, which is not longer than the minimum itself. A distance of 0 or less is not counted
// as a failure.
int CompSpanRestraintLayout::FirstSpacingFailure(const QString& text, bool oneSpan) const {
  const double minimum = minimumSpacing();
  // If the current span is not in the list this is 0, no position matches it, and a one-span test
  // reports no failure.
  const int edited = spanNumber();
  for (int j = 1; j <= spanCount(); ++j) {
    if (oneSpan && j != edited) continue;
    const VeskCompMemberSpanClass* s = spanAt(j);
    const double d = s->GetRestraintDistance(text);
    if (s->spanLength() > minimum && d > 0 && d < minimum) return j;
  }
  return 0;
}

// Has to run after the last check and before the first write: earlier, a refused entry would leave
// an undo step with no change; later, the callback would see the state already altered.
void CompSpanRestraintLayout::Edit() {
  if (beforeEdit) beforeEdit();
}

// The callback replaces the member's own recalculation and does not add to it, so whoever sets
// onRecalculate takes over laying out the points.
void CompSpanRestraintLayout::Recalculate() {
  if (onRecalculate) onRecalculate();
  else if (member) member->RecalculateRestraintsList(listIndex);
}

// Takes either a number or one of the named items such as "SPN/2". Named items do not convert to a
// number, so they skip the range test and are judged only by the distance they give on the spans.
bool CompSpanRestraintLayout::SetSpacing(const QString& entered, QString& message) {
  CommonRestraintDataClass* rule = layout();
  if (!rule) return false;
  const QString text = entered.trimmed();
  bool number = false;
  const double value = text.toDouble(&number);
  // A typed number is a real spacing along the member: 0 or less would
  // never end the layout, and Qt reads "nan" and "inf" as numbers.
  if (text.isEmpty() || (number && (!std::isfinite(value) || value <= 0 || value > member->memberLength()))) {
    message = RestraintRangeMessage(QStringLiteral("Spacing"), minimumSpacing(), member->memberLength());
    return false;
  }
  // When the layout serves all spans, the new text must suit all of them, and the message then
  // says which span failed. Otherwise only the edited span is tested.
  const bool allSpans = member->applyRestraintToAllSpans() || applyToWhole();
  if (const int failed = FirstSpacingFailure(text, !allSpans)) {
    message = (allSpans ? QStringLiteral("Span %1 - ").arg(failed) : QString()) +
              QStringLiteral("Spacing must be greater then or equal to ") + QString::number(minimumSpacing());
    return false;
  }
  // Only the first eight characters of the entry are compared. With "1234.567" stored, typing
  // "1234.5678" counts as unchanged: it returns true with no undo step and no recalculation.
  if (rule->spacing() == text.left(8)) return true;
  Edit();
  rule->setSpacing(text);
  // The other spans get the text before the recalculation, so the points of the list are laid out
  // from the new spacing on all of them.
  PassOn(Field::Spacing);
  Recalculate();
  return true;
}

// Goes through SetSpacing so that the crossing members' spacing meets the same limits as a typed
// one. Without a span or crossing data it returns false and leaves the message as it was.
bool CompSpanRestraintLayout::SetAsCrossingData(QString& message) {
  const VeskCompMemberSpanClass* s = span();
  if (!s || !s->crossingData()) return false;
  return SetSpacing(QString::number(s->crossingData()->spacing()), message);
}

bool CompSpanRestraintLayout::SetApplyToWhole(bool on, QString& message) {
  CommonRestraintDataClass* rule = layout();
  MemberCommonRestraintDataClass* f = flags();
  if (!rule || !f) return false;
  // Only switching on is tested, against all spans, because the edited layout is about to be
  // copied to them. The test comes before the unchanged check, so asking for "on" again can still
  // be refused.
  if (on)
    if (const int failed = FirstSpacingFailure(rule->spacing(), false)) {
      message = QStringLiteral("Span %1 - Spacing must be greater then or equal to ").arg(failed) +
                QString::number(minimumSpacing());
      return false;
    }
  if (on == applyToWhole()) return true;
  Edit();
  if (UsesTopFlags(listIndex)) f->setApplyToWholeTop(on);
  else f->setApplyToWholeBottom(on);
  // Switching on overwrites the other spans' layouts with this one. Switching off changes the flag
  // alone: the copied values stay, and from then on the spans can be edited apart.
  if (on)
    for (int i = 1; i <= spanCount(); ++i)
      if (CommonRestraintDataClass* other = layoutOf(spanAt(i)); other && other != rule) CopyLayoutTo(other);
  Recalculate();
  return true;
}

void CompSpanRestraintLayout::SetApplyAtPointLoad(bool on) {
  // flags() is null without a member, so this one test also covers the uses of member further
  // down.
  MemberCommonRestraintDataClass* f = flags();
  if (!f || on == applyAtPointLoad()) return;
  Edit();
  if (UsesTopFlags(listIndex)) f->setApplyAtPointLoadTop(on);
  else f->setApplyAtPointLoadBottom(on);
  // The point loads are placed from the member's load cases, which a
  // mark never calculated does not have yet; the input editor does the
  // same before it opens the dialog.
  if (on && member->hasPointLoad())
    if (auto* model = dynamic_cast<VeskCompModelClass*>(member->model()))
      model->CalculateMember(nullptr, member, false, false, settings, nullptr);
  Recalculate();
}

// A bending list's points count as unique when the layout of either flange uses unique locations,
// so changing one flange also has to consider its opposite. The loop writes false as well as true,
// which clears old marks. Callers have already found a layout, so member is set.
void CompSpanRestraintLayout::MarkUniqueLocations() {
  if (isColumnList()) return;
  const CommonRestraintDataClass* rule = layout();
  const CommonRestraintDataClass* other = opposite();
  const bool unique = (rule && rule->locationType() == mrlt_UniqueLocations) ||
                      (other && other->locationType() == mrlt_UniqueLocations);
  for (int i = 1; i <= member->GetNumberOfRestraints(listIndex); ++i)
    member->GetRestraint(i, listIndex)->setUniqueLocation(unique);
}

void CompSpanRestraintLayout::SetDiscreteLocations(bool on) {
  CommonRestraintDataClass* rule = layout();
  // An unchanged value leaves before Edit, so setting a control to what is already stored creates
  // no undo step. The other setters keep the same guard.
  if (!rule || rule->discreteLocations() == on) return;
  Edit();
  rule->setDiscreteLocations(on);
  PassOn(Field::Discrete);
  Recalculate();
  MarkUniqueLocations();
}

void CompSpanRestraintLayout::SetLocationType(MemberRestraintLocationTypeSet type) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->locationType() == type) return;
  Edit();
  rule->setLocationType(type);
  // Bridging is laid span by span.
  if (type == mrlt_PurlinBridging && flags()) {
    // Cleared before PassOn looks at it: the new type then reaches the other spans only if the
    // member applies its restraints to all spans.
    if (UsesTopFlags(listIndex)) flags()->setApplyToWholeTop(false);
    else flags()->setApplyToWholeBottom(false);
  }
  MarkUniqueLocations();
  PassOn(Field::LocationType);
  Recalculate();
}

// Columns run from top to bottom, so "Left end" becomes "Top end" and "Right end" becomes "Bottom
// end"; "Internal" is the same for both. SetSpacingValue builds its message from the same
// captions.
QString CompSpanRestraintLayout::spacingCaption(SpacingField field, bool column) {
  switch (field) {
    case LeftOffset: return column ? QStringLiteral("Top offset") : QStringLiteral("Left offset");
    case LeftEnd: return column ? QStringLiteral("Top end") : QStringLiteral("Left end");
    case Internal: return QStringLiteral("Internal");
    case RightEnd: return column ? QStringLiteral("Bottom end") : QStringLiteral("Right end");
    case RightOffset: return column ? QStringLiteral("Bottom offset") : QStringLiteral("Right offset");
  }
  return {};
}

// A result of 0 can mean a stored 0 or no layout at all; callers that must tell them apart have to
// test layout() themselves.
double CompSpanRestraintLayout::spacingValue(SpacingField field) const {
  const CommonRestraintDataClass* rule = layout();
  if (!rule) return 0;
  switch (field) {
    case LeftOffset: return rule->leftOffsetSpacing();
    case LeftEnd: return rule->leftEndSpacing();
    case Internal: return rule->internalSpacing();
    case RightEnd: return rule->rightEndSpacing();
    case RightOffset: return rule->rightOffsetSpacing();
  }
  return 0;
}

// One writer for the edited layout and for its copies on the other spans, so the two cannot end up
// setting different fields.
static void SetSpacingOf(CommonRestraintDataClass* rule, CompSpanRestraintLayout::SpacingField field, double value) {
  switch (field) {
    case CompSpanRestraintLayout::LeftOffset: rule->setLeftOffsetSpacing(value); break;
    case CompSpanRestraintLayout::LeftEnd: rule->setLeftEndSpacing(value); break;
    case CompSpanRestraintLayout::Internal: rule->setInternalSpacing(value); break;
    case CompSpanRestraintLayout::RightEnd: rule->setRightEndSpacing(value); break;
    case CompSpanRestraintLayout::RightOffset: rule->setRightOffsetSpacing(value); break;
  }
}

bool CompSpanRestraintLayout::SetSpacingValue(SpacingField field, double value, QString& message) {
  CommonRestraintDataClass* rule = layout();
  if (!rule) return false;
  // The outer spacings may reach back over the member, never beyond it.
  const double length = member->memberLength();
  // For a member 6000 long, an end or offset may run from -6000 to 6000, while the internal
  // spacing runs from the minimum, 100 without settings, up to 200000 whatever the length.
  const double low = field == Internal ? minimumSpacing() : -length;
  const double high = field == Internal ? 200000 : length;
  // The finite test is needed because NaN compares false with both limits and would otherwise get
  // through.
  if (!std::isfinite(value) || value < low || value > high) {
    message = RestraintRangeMessage(spacingCaption(field, member->isColumn()) +
                                   (field == Internal ? QStringLiteral(" spacing") : QString()),
                               low, high);
    return false;
  }
  // The small tolerance keeps rounding differences between a displayed and a stored value from
  // counting as an edit.
  if (std::fabs(value - spacingValue(field)) <= 1e-6) return true;
  Edit();
  SetSpacingOf(rule, field, value);
  // This is the condition PassOn uses for layout fields, repeated here because the five spacings
  // have no Field entry of their own.
  const bool passOn = member->applyRestraintToAllSpans() || applyToWhole();
  if (passOn)
    for (int i = 1; i <= spanCount(); ++i)
      if (CommonRestraintDataClass* other = layoutOf(spanAt(i)); other && other != rule)
        SetSpacingOf(other, field, value);
  Recalculate();
  return true;
}

// The limit is two for the one maker tested here and three for any other name, and also when there
// is no layout. The comparison is exact, including case.
int CompSpanRestraintLayout::bridgingMaximum() const {
  const CommonRestraintDataClass* rule = layout();
  return rule && rule->purlinBridging()->bridgingDetailsTo() == QLatin1String("LYSAGHT") ? 2 : 3;
}

void CompSpanRestraintLayout::SetBridgingDetailsTo(const QString& maker) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->purlinBridging()->bridgingDetailsTo() == maker) return;
  Edit();
  rule->purlinBridging()->setBridgingDetailsTo(maker);
  // The limit is read after the new maker is stored. Going from three rows to a maker with a limit
  // of two leaves two; a smaller number is kept.
  if (rule->purlinBridging()->numberOfBridging() > bridgingMaximum())
    rule->purlinBridging()->setNumberOfBridging(bridgingMaximum());
  PassOn(Field::Bridging);
  Recalculate();
}

void CompSpanRestraintLayout::SetNumberOfBridging(int number) {
  CommonRestraintDataClass* rule = layout();
  // Out-of-range numbers are pulled in silently, before the comparison: 5 with a limit of 3
  // becomes 3, and if 3 is already stored nothing happens.
  number = std::clamp(number, 1, bridgingMaximum());
  if (!rule || rule->purlinBridging()->numberOfBridging() == number) return;
  Edit();
  rule->purlinBridging()->setNumberOfBridging(number);
  PassOn(Field::Bridging);
  Recalculate();
}

void CompSpanRestraintLayout::SetSpansAreLapped(bool on) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->purlinBridging()->spansAreLapped() == on) return;
  Edit();
  rule->purlinBridging()->setSpansAreLapped(on);
  PassOn(Field::Bridging);
  Recalculate();
}

void CompSpanRestraintLayout::SetRestraintSource(bool fromModels) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->restraintSource() == fromModels) return;
  Edit();
  rule->setRestraintSource(fromModels);
  // Both links are dropped with the change of source. PassOn with Field::Source carries the links
  // along, so the other spans lose theirs as well. No points move, hence no recalculation.
  rule->setMember(nullptr);
  rule->setMemberModel(nullptr);
  PassOn(Field::Source);
}

void CompSpanRestraintLayout::SetMemberLink(VeskMemberClass* linked) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->member() == linked) return;
  Edit();
  rule->setMember(linked);
  // Field::Links copies the member and the member model together, so the other spans take over
  // this layout's pair and not just the link that changed.
  PassOn(Field::Links);
}

void CompSpanRestraintLayout::SetMemberModelLink(VeskMemberModelClass* model) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->memberModel() == model) return;
  Edit();
  rule->setMemberModel(model);
  PassOn(Field::Links);
}

void CompSpanRestraintLayout::ClearLinks() {
  CommonRestraintDataClass* rule = layout();
  // Only when both links are already empty is there nothing to do; one of them set is enough to
  // make this an edit.
  if (!rule || (!rule->member() && !rule->memberModel())) return;
  Edit();
  rule->setMember(nullptr);
  rule->setMemberModel(nullptr);
  PassOn(Field::Links);
}

// The two print switches belong to the edited layout alone. They are not passed on to other spans,
// and they move no points.
void CompSpanRestraintLayout::SetPrintToComps(bool on) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->printToComps() == on) return;
  Edit();
  rule->setPrintToComps(on);
}

void CompSpanRestraintLayout::SetPrintToSched(bool on) {
  CommonRestraintDataClass* rule = layout();
  if (!rule || rule->printToSched() == on) return;
  Edit();
  rule->setPrintToSched(on);
}

// Notes only the place of the layout, as list and span number, and copies no values. The note is
// kept on the member, so it outlives this object, and since nothing in the layout changes there is
// no undo step.
void CompSpanRestraintLayout::Copy() {
  if (!member) return;
  member->compData.CopyRestraintIndex = listIndex;
  member->compData.CopySpanNumber = spanNumber();
}

// List numbers start at 1, so 0 serves as "nothing copied yet".
bool CompSpanRestraintLayout::canPaste() const { return member && member->compData.CopyRestraintIndex > 0; }

void CompSpanRestraintLayout::Paste() {
  if (!canPaste()) return;
  Edit();
  member->CopyPasteRestraintProperties(listIndex);
  Recalculate();
}

// An empty entry, or a list without a column layout, returns true with nothing written, so leaving
// the field blank is no error. The range excludes 0 and includes 5.
bool CompSpanRestraintLayout::SetG13Text(const QString& entered, QString& message) {
  CommonColumnRestraintDataClass* rule = columnLayout();
  const QString text = entered.trimmed();
  if (!rule || text.isEmpty()) return true;
  double value = 0;
  if (!ReadVeskNumber(text, value)) {
    message = QStringLiteral("Value entered is not valid.");
    return false;
  }
  if (value <= 0 || value > 5) {
    message = QStringLiteral("Value entered must be between 0 and 5.");
    return false;
  }
  if (std::fabs(rule->G13() - value) <= 1e-6) return true;
  Edit();
  rule->setG13(value);
  PassOn(Field::G13);
  return true;
}

// Switches between the number and the equations without altering either, so both remain stored
// when it is switched back.
void CompSpanRestraintLayout::SetUseG13Equations(bool on) {
  CommonColumnRestraintDataClass* rule = columnLayout();
  if (!rule || rule->useG13Equations() == on) return;
  Edit();
  rule->setUseG13Equations(on);
  PassOn(Field::G13Use);
}

// Only whether the text can be solved matters; the computed value is dropped. The member's design
// variables are handed to the parser, so the answer depends on the member and not on the text
// alone.
bool CompSpanRestraintLayout::EvaluatesIn(const QString& text) const {
  ParseresultRec result;
  return ParseExpression(text, member->designVariables(), result, false) > 0;
}

// Accepts either one expression or five comma-separated items. "0.9" is tested as a single
// expression, "0.9,3000,0.8,6000,0.7" item by item. All checks come before Edit, so a refusal
// leaves the stored text alone.
bool CompSpanRestraintLayout::SetG13Equations(const QString& text, QString& message) {
  CommonColumnRestraintDataClass* rule = columnLayout();
  if (!rule) return false;
  const QString name = factorName();
  const QString invalid = QStringLiteral(" is not valid equation and can not be solved.");
  // The second item decides the form. "0.9,3000,0.8" has one, so it is held to the five-item form
  // and refused for its missing fourth item.
  if (GetItem(text, QStringLiteral(","), 2).isEmpty()) {
    if (!EvaluatesIn(GetItem(text, QStringLiteral(","), 1))) {
      message = QStringLiteral("The value entered for ") + name + QStringLiteral(" is invalid.") + QLatin1Char('\n') +
                text + invalid;
      return false;
    }
  } else {
    for (int i = 3; i <= 5; ++i)
      if (GetItem(text, QStringLiteral(","), i).isEmpty()) {
        message = QStringLiteral("The equation string for ") + name + QStringLiteral(" must be ") +
                  QStringLiteral("\"aa,bb,cc,dd,ee\"") + QStringLiteral(" where aa = start value of G13,") +
                  QStringLiteral(" bb = up to span for start G13 to ") +
                  QStringLiteral("apply, cc = next value of G13, dd = span for next G13") +
                  QStringLiteral(" to apply to, ee = final value for G13.");
        return false;
      }
    // Spans and factors alike may be expressions, so each of the five is tried in turn, and the
    // message quotes the first that fails.
    for (int i = 1; i <= 5; ++i) {
      const QString item = GetItem(text, QStringLiteral(","), i);
      if (!EvaluatesIn(item)) {
        message = item + invalid;
        return false;
      }
    }
  }
  if (rule->G13Equations() == text) return true;
  Edit();
  rule->setG13Equations(text);
  PassOn(Field::G13Equations);
  return true;
}

// Reads from the edited layout without testing it, so callers must have found a layout first.
void CompSpanRestraintLayout::CopyField(Field field, CommonRestraintDataClass* target) const {
  const CommonRestraintDataClass* rule = layout();
  switch (field) {
    // Falls through on purpose: a target given a new source must also take the links that go with
    // it.
    case Field::Source: target->setRestraintSource(rule->restraintSource()); [[fallthrough]];
    case Field::Links:
      target->setMember(rule->member());
      target->setMemberModel(rule->memberModel());
      break;
    case Field::Bridging: rule->purlinBridging()->PastePropertiesTo(target->purlinBridging(), false); break;
    case Field::Discrete: target->setDiscreteLocations(rule->discreteLocations()); break;
    case Field::LocationType: target->setLocationType(rule->locationType()); break;
    case Field::Spacing: target->setSpacing(rule->spacing()); break;
    case Field::G13Use:
    case Field::G13Equations:
    case Field::G13: {
      auto* from = dynamic_cast<const CommonColumnRestraintDataClass*>(rule);
      auto* to = dynamic_cast<CommonColumnRestraintDataClass*>(target);
      // G13 data exists only on column layouts, so a pair of another kind is left as it is.
      if (!from || !to) break;
      if (field == Field::G13Use) to->setUseG13Equations(from->useG13Equations());
      else if (field == Field::G13Equations) to->setG13Equations(from->G13Equations());
      else to->setG13(from->G13());
      break;
    }
  }
}

// Two switches can spread an edit. Applying to all spans spreads any field; applying to the whole
// length spreads layout fields but not source, links or bridging. With only the latter on, a new
// spacing reaches the other spans while a new bridging number stays on its own.
void CompSpanRestraintLayout::PassOn(Field field) {
  const bool memberWide = field == Field::Source || field == Field::Links || field == Field::Bridging;
  if (!member->applyRestraintToAllSpans() && (memberWide || !applyToWhole())) return;
  const CommonRestraintDataClass* rule = layout();
  for (int i = 1; i <= spanCount(); ++i)
    if (CommonRestraintDataClass* other = layoutOf(spanAt(i)); other && other != rule) CopyField(field, other);
}

// Copies without asking the switches that PassOn checks, since SetApplyToWhole has just decided
// it. Source and links are left out, so each target keeps its own linked member.
void CompSpanRestraintLayout::CopyLayoutTo(CommonRestraintDataClass* target) const {
  for (Field f : {Field::Discrete, Field::LocationType, Field::Spacing, Field::Bridging, Field::G13Use,
                  Field::G13Equations, Field::G13})
    CopyField(f, target);
  const CommonRestraintDataClass* rule = layout();
  target->setLeftOffsetSpacing(rule->leftOffsetSpacing());
  target->setLeftEndSpacing(rule->leftEndSpacing());
  target->setInternalSpacing(rule->internalSpacing());
  target->setRightEndSpacing(rule->rightEndSpacing());
  target->setRightOffsetSpacing(rule->rightOffsetSpacing());
}
