/*
 * Answers what a load combination grid may show and change for one member and one axis, and
 * carries out the edits. Nearly everything starts at collection(), which picks the axis's load
 * cases; CaseOf then goes from a combination number and a design case to the set of factors. View
 * mode blocks the edits, often by turning the looked-up pointer into null so that one test covers
 * both reasons. Objects are looked up again on each call, so the class holds no combination or
 * factor pointer that a deletion could leave stale.
 */
#include "CompLoadCombinationRules.h"

#include <cmath>

#include "McKCombinationCase.h"
#include "SystemFactors.h"
#include "Variable.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskEvaluator.h"
#include "VeskNumberEntry.h"

namespace {
// The lists raise past their ends: look-ups by a grid's row or column
// give none there instead.
VeskCompLoadCombinationDataClass* CombinationAt(const VeskCompLoadCaseCollectionClass* cases, int i) {
  // Positions count from 1: with three combinations, 0 and 4 give null.
  return cases && i >= 1 && i <= cases->numberOfLoadCombinations() ? cases->GetLoadCombination(i) : nullptr;
}
CombinationFactClass* FactAt(const McKCombinationCaseClass* set, int i) {
  return set && i >= 1 && i <= set->numberOfCombinationFacts() ? set->GetCombinationFact(i) : nullptr;
}
}  // namespace

QString CompDesignCaseCaption(CompDesignCase c) {
  switch (c) {
    case CompDesignCase::WorkingStress: return QStringLiteral("Working stress");
    case CompDesignCase::LSStrength: return QStringLiteral("Limit state strength");
    case CompDesignCase::LSService: return QStringLiteral("Limit state serviceability");
  }
  return QString();
}

// A NaN fails the first test and an infinite value the second, so both read as blank, just like 0.
// A value of 1.5 reads "1.50".
QString PositiveFactorText(double value) {
  return value > 0 && std::isfinite(value) ? QString::asprintf("%.2f", value) : QString();
}

const QString& CompLoadCombinationRules::NotValidMessage() {
  static const QString m = QStringLiteral("Value entered is not valid.");
  return m;
}

const QString& CompLoadCombinationRules::NotEquationMessage() {
  static const QString m = QStringLiteral("Can not solve equation - string entered is not valid equation.");
  return m;
}

CompLoadCombinationRules::CompLoadCombinationRules(VeskCompMemberClass* member, LoadAxisTypeSet axis, bool viewMode,
                                                   bool showVovevAveva)
    : p_Member(member), p_Axis(axis), p_ViewMode(viewMode), p_ShowVovevAveva(showVovevAveva) {}

// Null without a member, which the callers test for. Any axis other than lat_YAxis uses the X
// collection.
VeskCompLoadCaseCollectionClass* CompLoadCombinationRules::collection() const {
  if (!p_Member) return nullptr;
  return p_Axis == lat_YAxis ? p_Member->LCCollectionY() : p_Member->LCCollectionX();
}

// The list has at least one entry, and FactorCellEditable depends on that when it takes the first.
std::vector<CompDesignCase> CompLoadCombinationRules::visibleCases() const {
  if (p_Member && p_Member->markDesignMethod() == dmt_LimitState)
    return {CompDesignCase::LSStrength, CompDesignCase::LSService};
  return {CompDesignCase::WorkingStress};
}

// Null for a combination number outside the list, so grid code can pass a row without checking it
// first.
McKCombinationCaseClass* CompLoadCombinationRules::CaseOf(int combination, CompDesignCase c) const {
  VeskCompLoadCombinationDataClass* lc = CombinationAt(collection(), combination);
  if (!lc) return nullptr;
  switch (c) {
    case CompDesignCase::WorkingStress: return lc->combFactors();
    case CompDesignCase::LSStrength: return lc->LSStrengthCombFactors();
    case CompDesignCase::LSService: return lc->LSServiceCombFactors();
  }
  return nullptr;
}

// ---- base cases ----

QString CompLoadCombinationRules::MagnitudeHeading(const QString& loadType) {
  // Trimmed and upper-cased, so " u " still gives "Magnitude (kN/m)". An unknown or empty type
  // gets the heading without a unit.
  const QString t = loadType.trimmed().toUpper();
  if (t == QLatin1String("U")) return QStringLiteral("Magnitude (kN/m)");
  if (t == QLatin1String("P") || t == QLatin1String("A")) return QStringLiteral("Magnitude (kN)");
  if (t == QLatin1String("M")) return QStringLiteral("Magnitude (kN.m)");
  return QStringLiteral("Magnitude");
}

// Unknown heights read as "T", and SetBaseCell stores any letter but C or B as lht_Top, so the two
// agree on the fallback.
QString CompLoadCombinationRules::HeightText(int heightType) {
  switch (heightType) {
    case lht_Center: return QStringLiteral("C");
    case lht_Bottom: return QStringLiteral("B");
    default: return QStringLiteral("T");
  }
}

// The range test relies on the enum order: a new editable column must stand between bc_Number and
// bc_Count. The number column itself is closed.
bool CompLoadCombinationRules::BaseCellEditable(int column, const VeskCompLoadCaseClass* loadCase) const {
  if (p_ViewMode || !loadCase || column <= bc_Number || column >= bc_Count) return false;
  // The angle turns a load about the member's X axis only.
  return !(column == bc_Angle && p_Axis == lat_YAxis);
}

// Flags come out as "1" or "0", the form SetBaseCell reads back. The angle is blank on the Y axis,
// where it cannot be edited either.
QString CompLoadCombinationRules::BaseCellText(const VeskCompLoadCaseClass* c, int column) const {
  if (!c) return QString();
  const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  switch (column) {
    case bc_Apply: return flag(c->toApply());
    case bc_Type: return c->loadType();
    case bc_Magnitude: return c->magnitude();
    case bc_Angle: return p_Axis == lat_YAxis ? QString() : c->loadAngleStr();
    case bc_Height: return HeightText(c->loadHeightType());
    case bc_Location: return c->loadCaseData.Location.ToString();
    case bc_Along: return flag(c->locationAlong());
    case bc_ApplyJ2: return flag(c->applyJ2());
    default: return QString();
  }
}

// A refused cell is left unchanged without a message, as the function returns nothing; ask
// BaseCellEditable first if the user has to be told.
void CompLoadCombinationRules::SetBaseCell(VeskCompLoadCaseClass* c, int column, const QString& text) const {
  if (!BaseCellEditable(column, c)) return;
  // Anything but "1" or "true" in any case counts as off, so an empty text clears a flag.
  const bool on = text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  switch (column) {
    case bc_Apply: c->setToApply(on); break;
    // Keeps the first letter only: " point" is stored as "P". The letter is not checked against
    // the known types, and an empty text stores an empty type.
    case bc_Type: c->setLoadType(text.trimmed().toUpper().left(1)); break;
    case bc_Magnitude: c->setMagnitude(text); break;
    case bc_Angle: c->setLoadAngleStr(text); break;
    case bc_Height: {
      const QString h = text.trimmed().toUpper();
      c->setLoadHeightType(h == QLatin1String("C") ? lht_Center : h == QLatin1String("B") ? lht_Bottom : lht_Top);
      break;
    }
    case bc_Location: c->setLocation(text); break;
    case bc_Along: c->setLocationAlong(on); break;
    case bc_ApplyJ2: c->setApplyJ2(on); break;
    default: break;
  }
}

// Null means that nothing was added: there is no collection, or the editor is in view mode. The
// new case is in the collection before the copy is pasted on it.
VeskCompLoadCaseClass* CompLoadCombinationRules::AddBaseCase(VeskCompLoadCaseClass* copyFrom) const {
  VeskCompLoadCaseCollectionClass* cases = collection();
  if (!cases || p_ViewMode) return nullptr;
  VeskCompLoadCaseClass* added = cases->CreateAndAddLoadCase11();
  if (copyFrom && added) copyFrom->PastePropertiesTo(added, true);
  return added;
}

void CompLoadCombinationRules::DeleteBaseCase(VeskCompLoadCaseClass* loadCase) const {
  VeskCompLoadCaseCollectionClass* cases = collection();
  if (cases && loadCase && !p_ViewMode) cases->RemoveLoadCase(loadCase);
}

// ---- combination factors ----

bool CompLoadCombinationRules::FactorCellEditable(int combination, int loadCase) const {
  // Only the first visible design case is asked. For a limit-state member the strength set
  // therefore decides for the serviceability cells too.
  if (p_ViewMode) return false;
  const McKCombinationCaseClass* c = CaseOf(combination, visibleCases().front());
  return FactAt(c, loadCase) != nullptr;
}

// Blank both when the factor is missing and when it is 0, so the text alone does not tell whether
// the cell can be edited.
QString CompLoadCombinationRules::FactorCellText(int combination, int loadCase, CompDesignCase c) const {
  const McKCombinationCaseClass* set = CaseOf(combination, c);
  const CombinationFactClass* f = FactAt(set, loadCase);
  return f ? PositiveFactorText(f->fact()) : QString();
}

// False with an empty message means that there is no cell to write or that view mode is on; false
// with a message means that the text was refused.
bool CompLoadCombinationRules::SetFactorCell(int combination, int loadCase, CompDesignCase c, const QString& text,
                                             QString& message) const {
  message.clear();
  McKCombinationCaseClass* set = p_ViewMode ? nullptr : CaseOf(combination, c);
  CombinationFactClass* f = FactAt(set, loadCase);
  if (!f) return false;
  // Stays 0 for a blank cell, because the test below skips the reading then. So "" stores 0, "1.5"
  // stores 1.5 and "-1" is refused.
  double value = 0;
  // An unreadable factor must not drop its case from the combination
  // without a word, as storing 0 would.
  if (!text.trimmed().isEmpty() && (!ReadVeskNumber(text, value) || value < 0)) {
    message = NotValidMessage();
    return false;
  }
  f->setFact(value);
  return true;
}

// ---- factor numbers ----

bool CompLoadCombinationRules::ShowsNumberColumn(CompDesignCase c, int column) {
  // FactorNumberText and ChooseFactorNumber both ask this, so a column that a tab does not show
  // can be neither read nor linked there.
  switch (c) {
    case CompDesignCase::WorkingStress: return column == 0 || column == 1;
    case CompDesignCase::LSStrength: return column == 0;
    case CompDesignCase::LSService: return column == 1;
  }
  return false;
}

// The combination holds a link to the factor, not its number. With three strength factors, a link
// to the third reads "3", and "2" once the first has been removed.
QString CompLoadCombinationRules::FactorNumberText(int combination, CompDesignCase c, int column) const {
  const McKCombinationCaseClass* set = CaseOf(combination, c);
  const VeskCompLoadCaseCollectionClass* cases = collection();
  if (!set || !cases || !ShowsNumberColumn(c, column)) return QString();
  const int position = column == 0 ? cases->IndexOfStrengthFactor(set->strengthFactor())
                                   : cases->IndexOfDeflectionFactor(set->deflectionFactor());
  return position > 0 ? QString::number(position) : QString();
}

// With "0" in front, an item's index in the list equals its factor number: two factors give "0",
// "1", "2". Without a collection only "0" is offered.
QStringList CompLoadCombinationRules::FactorNumberChoices(int column) const {
  QStringList out{QStringLiteral("0")};
  const VeskCompLoadCaseCollectionClass* cases = collection();
  const int n = !cases ? 0 : column == 0 ? cases->numberOfStrengthFactors() : cases->numberOfDeflectionFactors();
  for (int i = 1; i <= n; ++i) out << QString::number(i);
  return out;
}

// Unlike the value cells, a text that cannot be used is not refused here: it clears the link.
void CompLoadCombinationRules::ChooseFactorNumber(int combination, CompDesignCase c, int column,
                                                  const QString& choice) const {
  McKCombinationCaseClass* set = p_ViewMode ? nullptr : CaseOf(combination, c);
  VeskCompLoadCaseCollectionClass* cases = collection();
  if (!set || !cases || !ShowsNumberColumn(c, column)) return;
  bool ok = false;
  const int k = choice.trimmed().toInt(&ok);
  const int count = column == 0 ? cases->numberOfStrengthFactors() : cases->numberOfDeflectionFactors();
  // The upper end is tested here because the lists raise past it. With two factors, "3" and "abc"
  // both end up as no link.
  if (!ok || k > count) ok = false;
  if (column == 0)
    set->setStrengthFactor(ok ? cases->GetStrengthFactor(k) : nullptr);
  else
    set->setDeflectionFactor(ok ? cases->GetDeflectionFactor(k) : nullptr);
}

// ---- dimension variables ----

bool CompLoadCombinationRules::useLoopAsSpanShown() const { return p_ShowVovevAveva && p_Axis == lat_XAxis; }

// Needs at least one dimension variable, since there would be nothing to choose from otherwise.
bool CompLoadCombinationRules::useLoopAsSpanEnabled() const {
  return useLoopAsSpanShown() && !p_ViewMode && p_Member && p_Member->variables() &&
         p_Member->variables()->numberOfDimensionVariables() > 0;
}

// The stored flag counts only where the option is shown, so one set on the Y axis's collection has
// no effect. View mode does not matter here, as this only reads.
bool CompLoadCombinationRules::useDimensions() const {
  const VeskCompLoadCaseCollectionClass* cases = collection();
  return useLoopAsSpanShown() && cases && cases->useLoopAsSpan();
}

// Blank both for an unknown combination and for one without a variable.
QString CompLoadCombinationRules::VariableText(int combination) const {
  const VeskCompLoadCombinationDataClass* lc = CombinationAt(collection(), combination);
  return lc && lc->dimensionVariable() ? lc->dimensionVariable()->codeName() : QString();
}

// "Clear" comes last and is offered even without variables. ChooseVariable compares with the same
// word, so the two must be changed together.
QStringList CompLoadCombinationRules::VariableChoices() const {
  QStringList out;
  if (const VariableCollectionClass* v = p_Member ? p_Member->variables() : nullptr)
    for (int i = 1; i <= v->numberOfDimensionVariables(); ++i) out << v->GetDimensionVariable(i)->codeName();
  out << QStringLiteral("Clear");
  return out;
}

void CompLoadCombinationRules::ChooseVariable(int combination, const QString& choice) const {
  VeskCompLoadCombinationDataClass* lc = p_ViewMode ? nullptr : CombinationAt(collection(), combination);
  if (!lc) return;
  // No test of p_Member is needed: a combination was found, which takes a collection, and
  // collection() is null without a member.
  const VariableCollectionClass* v = p_Member->variables();
  lc->setDimensionVariable(v && choice != QLatin1String("Clear") ? v->GetDimensionVariableByName(choice) : nullptr);
}

// ---- system factor lists ----

StrengthFactorsClass* CompLoadCombinationRules::AddStrengthFactor(StrengthFactorsClass* copyFrom) const {
  // View mode is treated like a missing collection, so a caller gets null in both cases and
  // nothing is added.
  VeskCompLoadCaseCollectionClass* cases = p_ViewMode ? nullptr : collection();
  if (!cases) return nullptr;
  StrengthFactorsClass* added = cases->CreateAndAddStrengthFactor();
  if (copyFrom) copyFrom->PastePropertiesTo(added, false);
  return added;
}

// Works as AddStrengthFactor does, on the deflection list: the factor is added first, then takes
// the values of the copied one when one is given.
DeflectionFactorsClass* CompLoadCombinationRules::AddDeflectionFactor(DeflectionFactorsClass* copyFrom) const {
  VeskCompLoadCaseCollectionClass* cases = p_ViewMode ? nullptr : collection();
  if (!cases) return nullptr;
  DeflectionFactorsClass* added = cases->CreateAndAddDeflectionFactor();
  if (copyFrom) copyFrom->PastePropertiesTo(added, false);
  return added;
}

// Does nothing for a null factor or in view mode. The factors behind the removed one move up, so
// numbers shown before the deletion have to be read again.
void CompLoadCombinationRules::DeleteStrengthFactor(StrengthFactorsClass* factor) const {
  if (VeskCompLoadCaseCollectionClass* cases = p_ViewMode ? nullptr : collection(); cases && factor)
    cases->RemoveStrengthFactor(factor);
}

void CompLoadCombinationRules::DeleteDeflectionFactor(DeflectionFactorsClass* factor) const {
  if (VeskCompLoadCaseCollectionClass* cases = p_ViewMode ? nullptr : collection(); cases && factor)
    cases->RemoveDeflectionFactor(factor);
}

// The text is tried out before it is stored, so a refused expression leaves the old one in place.
// A null factor or view mode gives false without a message.
bool CompLoadCombinationRules::SetDeflectionExpression(DeflectionFactorsClass* factor, const QString& text,
                                                       QString& message) const {
  message.clear();
  if (!factor || p_ViewMode) return false;
  ParseresultRec result;
  // Without a member the expression is evaluated with no design variables.
  const VariablesArray values = p_Member ? p_Member->designVariables() : VariablesArray{};
  // Both signs are needed for a refusal: a return of 0 without an error text is accepted.
  if (ParseExpression(text, values, result, false) == 0 && !result.ParsErrMsg.isEmpty()) {
    message = NotEquationMessage();
    return false;
  }
  // The expression itself is stored and the result of the trial is dropped, so the factor keeps
  // what was typed.
  factor->setSystemFactorStr(text);
  return true;
}

// The same two conditions that AddBaseCase and the factor adders test, so a button enabled by this
// will not meet their null return for those reasons.
bool CompLoadCombinationRules::canAdd() const { return !p_ViewMode && collection(); }
