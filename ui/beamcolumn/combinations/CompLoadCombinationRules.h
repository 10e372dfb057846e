#pragma once
// What the load combination editor allows and writes, without a window:
// the design cases a member's method shows, the base-case and factor
// cells, the factor-number and variable choices, and the list edits. The
// dialog only shows what these say.
#include <QString>
#include <QStringList>

#include <vector>

#include "SteelData.h"  // LoadAxisTypeSet

class DeflectionFactorsClass;
class McKCombinationCaseClass;
class StrengthFactorsClass;
class SystemFactorsClass;
class VeskCompLoadCaseClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompLoadCombinationDataClass;
class VeskCompMemberClass;

// The three design cases of a combination, in tab order.
enum class CompDesignCase { WorkingStress, LSStrength, LSService };

QString CompDesignCaseCaption(CompDesignCase c);
// "%.2f" above 0, else empty (the grids never show 0 or a negative).
QString PositiveFactorText(double value);

class CompLoadCombinationRules {
 public:
  enum BaseColumn { bc_Number, bc_Apply, bc_Type, bc_Magnitude, bc_Angle, bc_Height, bc_Location, bc_Along,
                    bc_ApplyJ2, bc_Count };

  CompLoadCombinationRules(VeskCompMemberClass* member, LoadAxisTypeSet axis, bool viewMode, bool showVovevAveva);

  VeskCompMemberClass* member() const { return p_Member; }
  VeskCompLoadCaseCollectionClass* collection() const;
  LoadAxisTypeSet axis() const { return p_Axis; }
  bool viewMode() const { return p_ViewMode; }

  // Working stress alone for permissible stress, the two limit-state cases
  // otherwise.
  std::vector<CompDesignCase> visibleCases() const;
  McKCombinationCaseClass* CaseOf(int combination, CompDesignCase c) const;

  // ---- base cases ----
  static QString MagnitudeHeading(const QString& loadType);
  static QString HeightText(int heightType);
  bool BaseCellEditable(int column, const VeskCompLoadCaseClass* loadCase) const;
  QString BaseCellText(const VeskCompLoadCaseClass* loadCase, int column) const;
  // Stores a typed text (type letter, magnitude, angle, height "T"/"C"/"B",
  // location) as typed; flags take "1"/"0".
  void SetBaseCell(VeskCompLoadCaseClass* loadCase, int column, const QString& text) const;
  // A new case, the copied one's properties pasted on it when given.
  VeskCompLoadCaseClass* AddBaseCase(VeskCompLoadCaseClass* copyFrom) const;
  void DeleteBaseCase(VeskCompLoadCaseClass* loadCase) const;

  // ---- combination factors ----
  bool FactorCellEditable(int combination, int loadCase) const;
  QString FactorCellText(int combination, int loadCase, CompDesignCase c) const;
  // An empty cell stores 0; text, NaN, an infinite or a negative value is
  // refused with "Value entered is not valid." and nothing changes.
  bool SetFactorCell(int combination, int loadCase, CompDesignCase c, const QString& text, QString& message) const;

  // ---- factor numbers ----
  // Column 0 strength, 1 service: which the case's tab shows.
  static bool ShowsNumberColumn(CompDesignCase c, int column);
  // The factor's place in the axis list as it is now, so a deletion shows
  // the new numbers at once; empty without a link.
  QString FactorNumberText(int combination, CompDesignCase c, int column) const;
  // "0", then "1" up to the number of factors of the column's list.
  QStringList FactorNumberChoices(int column) const;
  // Item k links the k-th factor; "0" (or a number out of the list) unlinks.
  void ChooseFactorNumber(int combination, CompDesignCase c, int column, const QString& choice) const;

  // ---- dimension variables ----
  bool useDimensions() const;
  bool useLoopAsSpanShown() const;
  bool useLoopAsSpanEnabled() const;
  QString VariableText(int combination) const;
  QStringList VariableChoices() const;
  // A variable's code name, or "Clear" for none.
  void ChooseVariable(int combination, const QString& choice) const;

  // ---- system factor lists ----
  StrengthFactorsClass* AddStrengthFactor(StrengthFactorsClass* copyFrom) const;
  DeflectionFactorsClass* AddDeflectionFactor(DeflectionFactorsClass* copyFrom) const;
  void DeleteStrengthFactor(StrengthFactorsClass* factor) const;
  void DeleteDeflectionFactor(DeflectionFactorsClass* factor) const;
  // A deflection factor must evaluate with the member's design variables;
  // else "Can not solve equation - string entered is not valid equation."
  bool SetDeflectionExpression(DeflectionFactorsClass* factor, const QString& text, QString& message) const;

  bool canAdd() const;
  bool canCopyOrDelete(const void* selected) const { return !p_ViewMode && selected; }

  static const QString& NotValidMessage();
  static const QString& NotEquationMessage();

 private:
  VeskCompMemberClass* p_Member;
  LoadAxisTypeSet p_Axis;
  bool p_ViewMode;
  bool p_ShowVovevAveva;
};
