#pragma once
// What the variables grid of the current beam/column mark decides without a
// window: the codes and units a list offers, the first free code, the texts
// and editable cells of a row, and every change of the variables. Each
// change is one variables command on the module's undo controller; a
// dimension variable's value or unit lays the spans that name it out again,
// and is refused when those spans would pass the longest span allowed.
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskFormulaVariables.h"

class IVeskJobModel;
class VariableClass;
class VariableCollectionClass;
class VeskCompEditObjectCommand;
class VeskCompMemberClass;
class VeskSystemDataClass;

enum CompVariablesColumn { vgc_Number, vgc_Code, vgc_Description, vgc_Value, vgc_Unit };

class CompVariablesRules {
 public:
  explicit CompVariablesRules(bool isLoad = false) : p_IsLoad(isLoad) {}

  void setJobModel(IVeskJobModel* model) { p_Model = model; }
  void setSettings(VeskSystemDataClass* settings) { p_Settings = settings; }
  void setIsLoad(bool isLoad) { p_IsLoad = isLoad; }
  bool isLoad() const { return p_IsLoad; }
  // Off between adding a variable and its first accepted value.
  bool validEntry() const { return p_ValidEntry; }
  void setValidEntry(bool valid) { p_ValidEntry = valid; }

  VeskCompMemberClass* member() const;
  VariableCollectionClass* collection() const;
  int numberOfVariables() const;
  // 1-based; none on the empty row.
  VariableClass* VariableOfRow(int row) const;

  // ---- codes and units ----
  static QList<Variables> Codes(bool isLoad);
  static QStringList CodeNames(bool isLoad);
  static bool IsAreaCode(Variables code) { return code == AREA || code == LAREA; }
  // The units the row's variable may take, by their names.
  static QStringList UnitNames(const VariableClass* variable);
  // The first code of the list no variable of it uses; false when all are.
  bool FirstFreeCode(Variables& code) const;

  // ---- cells and enabling ----
  static QString ColumnHeading(int column);
  QString CellText(int row, int column) const;
  // The index of the code or the unit in its drop-down.
  int CellIndex(int row, int column) const;
  bool IsEditable(int row, int column) const;
  bool CanAdd() const;
  bool CanCopy(int row) const;
  bool CanDelete(int row) const { return VariableOfRow(row) != nullptr; }

  // ---- changes: true when the variables changed; a refusal is told ----
  // The new variable's row (the last), 0 when none was added.
  int Add();
  int Copy(int row);
  // Asks first while ConfirmToDelete is set.
  bool Delete(int row, bool ask = true);
  bool SetDescription(int row, const QString& text);
  // A finite number; for a dimension variable named by a span text the
  // spans laid out from it must stay within the longest span.
  bool SetValueText(int row, const QString& text);
  bool SetCode(int row, int index);
  bool SetUnit(int row, int index);

  // The last refusal's message (empty after an accepted change).
  const QString& message() const { return p_Message; }

  static QString AllUsedMessage();
  static QString InvalidValueMessage();
  static QString CodeUsedMessage();
  static QString UsedNotChangedMessage();
  static QString UsedNotDeletedMessage();

 private:
  VeskCompEditObjectCommand* Push();
  void Finish(VeskCompEditObjectCommand* command, bool spans);
  int NewVariable(const VariableClass* source);
  bool Refuse(const QString& message);
  // Would the spans that name the variable stay laid out within the
  // longest span with the value and unit given? Nothing stays changed.
  bool SpansAccept(VariableClass* variable, double value, int unit) const;

  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  bool p_IsLoad = false;
  bool p_ValidEntry = true;
  QString p_Message;
};
