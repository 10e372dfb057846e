/*
 * Edits the load or dimension variables of the current member by grid row and answers what the
 * grid shows and allows. A row leads through member() and collection() to one variable, and
 * p_IsLoad picks which of the two lists is meant, so a row or list index holds only for the
 * present mode. A change is checked first and refused with a message; otherwise Push() takes the
 * undo value, the variable is altered and Finish() takes the redo value. p_ValidEntry holds back
 * further additions until a newly added variable has had a value accepted.
 */
#include "CompVariablesRules.h"

#include <cmath>

#include "CompEditCommandTarget.h"
#include "Variable.h"
#include "VeskCompEditObjectCommand.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskZEZStream.h"

namespace {

// The position in this list is the drop-down index that CellIndex() returns and SetUnit() takes
// back, so all of them depend on its order. Index 1 is m_2 for an area code but mm_ for another
// dimension code. A null variable falls through to the six dimension units; SetUnit() relies on
// that, as it calls this before it tests for null.
QList<int> UnitChoices(const VariableClass* variable) {
  if (dynamic_cast<const LoadVariableClass*>(variable))
    return {int(TLoadUnits::kPa), int(TLoadUnits::kN), int(TLoadUnits::kg_per_m2)};
  if (variable && CompVariablesRules::IsAreaCode(variable->code()))
    return {int(TDimensionUnits::mm_2), int(TDimensionUnits::m_2)};
  return {int(TDimensionUnits::degrees), int(TDimensionUnits::mm_), int(TDimensionUnits::m),
          int(TDimensionUnits::kPa_), int(TDimensionUnits::kNm3), int(TDimensionUnits::Factor)};
}

int UnitOf(const VariableClass* variable) {
  if (const auto* l = dynamic_cast<const LoadVariableClass*>(variable)) return int(l->units());
  if (const auto* d = dynamic_cast<const DimensionVariableClass*>(variable)) return int(d->units());
  return -1;
}

// Load and dimension units are separate enumerations passed around as plain integers, so the
// variable's type has to decide which one the integer is read in.
QString UnitName(const VariableClass* variable, int unit) {
  return dynamic_cast<const LoadVariableClass*>(variable) ? LoadUnitsText(TLoadUnits(unit))
                                                          : DimensionUnitsText(TDimensionUnits(unit));
}

// The code indexes the formula table directly; a value outside 0 to VariableCount - 1 gives an
// empty name instead of a read past the table.
QString CodeName(Variables code) {
  const int c = int(code);
  return c >= 0 && c < VariableCount ? FormulaVariableTable[size_t(c)].Name.toString() : QString();
}

// A span text's lengths come from a variable in millimetres or metres only.
bool IsLengthUnit(int unit) { return unit == int(TDimensionUnits::mm_) || unit == int(TDimensionUnits::m); }

}  // namespace

VeskCompMemberClass* CompVariablesRules::member() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(p_Model);
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

VariableCollectionClass* CompVariablesRules::collection() const {
  VeskCompMemberClass* m = member();
  return m ? m->variables() : nullptr;
}

// Counts zero without a member, which makes VariableOfRow() return null for any row. The methods
// that change a row lean on this and use member() and collection() untested once they have a
// variable.
int CompVariablesRules::numberOfVariables() const {
  const VariableCollectionClass* c = collection();
  if (!c) return 0;
  return p_IsLoad ? c->numberOfLoadVariables() : c->numberOfDimensionVariables();
}

VariableClass* CompVariablesRules::VariableOfRow(int row) const {
  if (row < 1 || row > numberOfVariables()) return nullptr;
  // The range check above passes only when a collection exists, so c needs no test of its own.
  const VariableCollectionClass* c = collection();
  return p_IsLoad ? static_cast<VariableClass*>(c->GetLoadVariable(row))
                  : static_cast<VariableClass*>(c->GetDimensionVariable(row));
}

// ---- codes and units ----

QList<Variables> CompVariablesRules::Codes(bool isLoad) {
  // List order is both the drop-down order and the order in which FirstFreeCode() hands codes out.
  // With RDL and BDL in use, the next load variable gets R2DL.
  if (isLoad) return {RDL, R2DL, BDL, CDL, UFDL, LFDL, WDL, FLL, FL2, BLL, FPL, SL1, SL2, SL3};
  QList<Variables> codes;
  // Walks the enumeration from LW0 to LAREA inclusive, so a code inserted between them in
  // Variables is offered here too and shifts the indexes after it.
  for (int c = LW0; c <= LAREA; ++c) codes << Variables(c);
  return codes;
}

QStringList CompVariablesRules::CodeNames(bool isLoad) {
  QStringList names;
  for (Variables code : Codes(isLoad)) names << CodeName(code);
  return names;
}

QStringList CompVariablesRules::UnitNames(const VariableClass* variable) {
  QStringList names;
  for (int unit : UnitChoices(variable)) names << UnitName(variable, unit);
  return names;
}

// Leaves code untouched when it returns false, so a caller must test the result before it reads
// code.
bool CompVariablesRules::FirstFreeCode(Variables& code) const {
  const VariableCollectionClass* c = collection();
  if (!c) return false;
  for (Variables candidate : Codes(p_IsLoad)) {
    const bool used = p_IsLoad ? c->LoadVariableAlreadyUsed(candidate, nullptr)
                               : c->DimensionVariableAlreadyUsed(candidate, nullptr);
    if (!used) {
      code = candidate;
      return true;
    }
  }
  return false;
}

// ---- cells and enabling ----

QString CompVariablesRules::ColumnHeading(int column) {
  switch (column) {
    case vgc_Code: return QStringLiteral("Variable");
    case vgc_Description: return QStringLiteral("Description");
    case vgc_Value: return QStringLiteral("Value");
    case vgc_Unit: return QStringLiteral("Unit");
    default: return QString();
  }
}

QString CompVariablesRules::CellText(int row, int column) const {
  const VariableClass* v = VariableOfRow(row);
  if (!v) return QString();
  switch (column) {
    case vgc_Number: return QString::number(row);
    case vgc_Code: return v->codeName();
    case vgc_Description: return v->description();
    case vgc_Value: return QString::asprintf("%.2f", v->value());
    case vgc_Unit: return UnitName(v, UnitOf(v));
    default: return QString();
  }
}

// Gives -1 for a column without a list, and also when the stored code or unit is not among the
// choices offered.
int CompVariablesRules::CellIndex(int row, int column) const {
  const VariableClass* v = VariableOfRow(row);
  if (!v) return -1;
  if (column == vgc_Code) return Codes(p_IsLoad).indexOf(v->code());
  if (column == vgc_Unit) return UnitChoices(v).indexOf(UnitOf(v));
  return -1;
}

bool CompVariablesRules::IsEditable(int row, int column) const {
  return VariableOfRow(row) && column >= vgc_Code && column <= vgc_Unit;
}

// The code found is thrown away; the search runs just to learn whether one is left.
bool CompVariablesRules::CanAdd() const {
  Variables code;
  return p_ValidEntry && FirstFreeCode(code);
}

bool CompVariablesRules::CanCopy(int row) const { return CanAdd() && VariableOfRow(row); }

// ---- changes ----

QString CompVariablesRules::AllUsedMessage() { return QStringLiteral("All variables have already been used."); }
QString CompVariablesRules::InvalidValueMessage() { return QStringLiteral("Value entered is not valid."); }
QString CompVariablesRules::CodeUsedMessage() { return QStringLiteral("Selected variable has already been used."); }
QString CompVariablesRules::UsedNotChangedMessage() {
  return QStringLiteral("Current variable has been used by the member and can not be changed.");
}
QString CompVariablesRules::UsedNotDeletedMessage() {
  return QStringLiteral("Selected variable has been used by the member and can not be deleted.");
}

// Returns false so that a bool method can refuse in a single return statement. The text is kept as
// well as shown, which lets the caller read the reason from message() afterwards.
bool CompVariablesRules::Refuse(const QString& message) {
  p_Message = message;
  ShowMessageDialog(nullptr, nullptr, message, QString());
  return false;
}

// Call this after the checks have passed and before the variable is touched: the undo value is
// read from the model here, so an earlier change would become part of the state that undo goes
// back to. The controller owns the command, and the pointer returned is only borrowed for
// Finish().
VeskCompEditObjectCommand* CompVariablesRules::Push() {
  p_Message.clear();
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<VeskCompEditObjectCommand>(p_Model, uret_Variables),
                                                       UndoRedoCopiesOf(p_Settings));
  command->SetUndoValue(p_Model);
  return command;
}

// The spans are laid out again before the redo value is read, so that value is taken from the
// finished state.
void CompVariablesRules::Finish(VeskCompEditObjectCommand* command, bool spans) {
  if (spans)
    if (VeskCompMemberClass* m = member()) VeskCompEditObjectCommand::RecalculateVariableSpans(*m);
  command->SetRedoValue(p_Model);
}

int CompVariablesRules::NewVariable(const VariableClass* source) {
  p_Message.clear();
  VariableCollectionClass* c = collection();
  Variables code;
  if (!c) return 0;
  // Tested before Push(), so a full list leaves no empty command on the undo controller.
  if (!FirstFreeCode(code)) {
    Refuse(AllUsedMessage());
    return 0;
  }
  auto* command = Push();
  if (p_IsLoad) {
    LoadVariableClass* v = c->CreateAndAddLoadVariable();
    // The default goes in before the paste, so the source's properties can replace it in a copy
    // while a plain addition stays in kPa.
    v->setUnits(TLoadUnits::kPa);
    if (source) const_cast<VariableClass*>(source)->PastePropertiesTo(v, true);
    // Set after the paste so that the free code stands whatever the source brought along; two
    // variables of one list must not share a code.
    v->setCode(code);
  } else {
    DimensionVariableClass* v = c->CreateAndAddDimensionVariable();
    if (source) const_cast<VariableClass*>(source)->PastePropertiesTo(v, true);
    // Area codes and the other codes take different units. A copy keeps what was pasted when both
    // codes are of the same sort, but a copy of AREA that lands on another sort of code goes to
    // mm_. A variable added without a source gets the default of its code.
    if (!source || IsAreaCode(source->code()) != IsAreaCode(code))
      v->setUnits(IsAreaCode(code) ? TDimensionUnits::mm_2 : TDimensionUnits::mm_);
    v->setCode(code);
  }
  Finish(command, false);
  if (!source) p_ValidEntry = false;
  // The variable already holds its code, so the local is reused here as scratch.
  if (!FirstFreeCode(code)) {
    // Told once the variable is there, as the button goes off with it.
    ShowMessageDialog(nullptr, nullptr, AllUsedMessage(), QString());
  }
  return numberOfVariables();
}

int CompVariablesRules::Add() { return NewVariable(nullptr); }

int CompVariablesRules::Copy(int row) {
  const VariableClass* source = VariableOfRow(row);
  return source ? NewVariable(source) : 0;
}

bool CompVariablesRules::Delete(int row, bool ask) {
  p_Message.clear();
  VariableClass* v = VariableOfRow(row);
  VeskCompMemberClass* m = member();
  if (!v || !m) return false;
  if (ask && !AskCompListDelete(nullptr, p_Settings, QStringLiteral("the selected variable?"))) return false;
  // Null marks a load variable; the use check below applies to dimension variables, which span
  // texts can name.
  auto* dimension = dynamic_cast<DimensionVariableClass*>(v);
  if (dimension && m->DimensionVariableUsed(dimension)) return Refuse(UsedNotDeletedMessage());
  auto* command = Push();
  if (dimension)
    collection()->RemoveDimensionVariable(dimension);
  else
    collection()->RemoveLoadVariable(static_cast<LoadVariableClass*>(v));
  // No spans need laying out, as a dimension variable in use has been refused above.
  Finish(command, false);
  return true;
}

bool CompVariablesRules::SetDescription(int row, const QString& text) {
  p_Message.clear();
  VariableClass* v = VariableOfRow(row);
  if (!v || text == v->description()) return false;
  auto* command = Push();
  v->setDescription(text);
  Finish(command, false);
  return true;
}

// Answers by trial: the value and unit go into the live variable, the span texts are measured with
// them, and the kept copy is put back. Nothing may return between those two steps, which is why a
// failing axis just clears within. A load variable, or one the member does not use, has no spans
// to test and passes.
bool CompVariablesRules::SpansAccept(VariableClass* variable, double value, int unit) const {
  auto* d = dynamic_cast<DimensionVariableClass*>(variable);
  VeskCompMemberClass* m = member();
  if (!d || !m || !m->DimensionVariableUsed(d)) return true;
  const VariableSaveDataType kept = d->variableData;
  d->variableData.VariableValue = value;
  d->variableData.DimensionUnit = TDimensionUnits(unit);
  bool within = true;
  for (const bool xSet : {true, false}) {
    // With the same span on both axes the Y text is left out, as the X text has already been
    // tested.
    if (!xSet && m->applySameSpan()) continue;
    if (!m->SpanStringHasDimensionVariable(xSet)) continue;
    const QString text = xSet ? m->BM_lengthXAxis() : m->BM_lengthYAxis();
    within = within && m->SpanTextWithinLimit(text, VeskCompSpanGeometryRules::MaximumSpan);
  }
  d->variableData = kept;
  return within;
}

bool CompVariablesRules::SetValueText(int row, const QString& text) {
  p_Message.clear();
  VariableClass* v = VariableOfRow(row);
  if (!v) return false;
  double value = 0;
  if (!ReadVeskNumber(text.trimmed(), value)) return Refuse(InvalidValueMessage());
  // A difference of up to 1e-6 makes no command and returns false, yet the entry counts as
  // accepted, so confirming a new variable's initial value allows adding again.
  if (std::fabs(value - v->value()) <= 1e-6) {
    p_ValidEntry = true;
    return false;
  }
  // The trial runs before Push(), so a refused value leaves neither a command nor a changed
  // variable behind.
  if (!SpansAccept(v, value, UnitOf(v))) return Refuse(VeskCompSpanGeometryRules::SpanLimitMessage());
  p_ValidEntry = true;
  auto* command = Push();
  v->setValue(value);
  Finish(command, !p_IsLoad);
  return true;
}

bool CompVariablesRules::SetCode(int row, int index) {
  p_Message.clear();
  VariableClass* v = VariableOfRow(row);
  const QList<Variables> codes = Codes(p_IsLoad);
  if (!v || index < 0 || index >= codes.size() || codes[index] == v->code()) return false;
  const Variables code = codes[index];
  VariableCollectionClass* c = collection();
  auto* dimension = dynamic_cast<DimensionVariableClass*>(v);
  const bool taken = dimension ? c->DimensionVariableAlreadyUsed(code, dimension)
                               : c->LoadVariableAlreadyUsed(code, static_cast<LoadVariableClass*>(v));
  if (taken) return Refuse(CodeUsedMessage());
  if (dimension && member()->DimensionVariableUsed(dimension)) return Refuse(UsedNotChangedMessage());
  auto* command = Push();
  // Compares with the old code, so it has to run before setCode(). Going from a code measured in m
  // to AREA resets the unit to mm_2; a change within the same sort keeps the unit.
  if (dimension && IsAreaCode(code) != IsAreaCode(dimension->code()))
    dimension->setUnits(IsAreaCode(code) ? TDimensionUnits::mm_2 : TDimensionUnits::mm_);
  v->setCode(code);
  Finish(command, false);
  return true;
}

bool CompVariablesRules::SetUnit(int row, int index) {
  p_Message.clear();
  VariableClass* v = VariableOfRow(row);
  const QList<int> units = UnitChoices(v);
  if (!v || index < 0 || index >= units.size() || units[index] == UnitOf(v)) return false;
  const int unit = units[index];
  auto* dimension = dynamic_cast<DimensionVariableClass*>(v);
  if (dimension) {
    // Any other unit would leave the span text without lengths, and the
    // member without spans.
    if (member()->DimensionVariableUsed(dimension) && !IsLengthUnit(unit)) return Refuse(UsedNotChangedMessage());
    // The present number is tried under the new unit: 6000 held in mm_ is measured as 6000 m when
    // m is chosen, and is refused if the spans then pass the limit.
    if (!SpansAccept(v, v->value(), unit)) return Refuse(VeskCompSpanGeometryRules::SpanLimitMessage());
  }
  auto* command = Push();
  if (dimension)
    dimension->setUnits(TDimensionUnits(unit));
  else
    static_cast<LoadVariableClass*>(v)->setUnits(TLoadUnits(unit));
  Finish(command, !p_IsLoad);
  return true;
}
