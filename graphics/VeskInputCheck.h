#pragma once
// The two process-wide sets of input-check codes.
//
// Calculations and validations do not raise for bad input; they record codes
// here and the editors and calculation loops read them afterwards:
// - InputErrorCodes: what a member calculation found wrong. Every member
//   calculation calls ClearInputErrors first; a member counts as calculated
//   only when the set is still empty at the end. Code 66 halts the loops.
// - InputValidationCodes: which kinds of data failed their own validation.
//   A validation excludes its own code, checks, and records the code again
//   with RegisterInputWarning on failure; a whole-member validation (the
//   connection entries) empties the set before it starts.
// User-interface thread only.
#include <QList>
#include <QString>

#include <bitset>
#include <initializer_list>

// Codes whose meaning the recording side fixes and the shared readers use.
enum VeskInputCheckCode : int {
  icc_NoSpansFirstAxis = 0,
  icc_NoSpansSecondAxis = 1,  // not recorded when both axes use the same spans
  icc_RestraintsUndefined = 2,
  icc_LoadCombinationFactors = 18,  // a duplicate name or a zero factor
  icc_TimberMaterial = 19,          // timber material and its dimensions
  icc_TimberGrade = 20,
  icc_ManufacturedCode = 21,
  icc_TimberDynamicFactors = 22,
  icc_SteelSize = 23,
  icc_SteelGrade = 24,
  icc_SteelDynamicFactors = 25,
  icc_ConcreteSize = 26,
  icc_ConcreteGrade = 27,
  icc_ConcreteDynamicFactors = 28,
  icc_CalculationHalted = 66,  // a value that makes it impossible to continue
};

// A set of the check codes 0 to 71. Codes outside that range are never
// stored and are never members.
class VeskInputCheckSet {
 public:
  static constexpr int MaxCode = 71;

  constexpr VeskInputCheckSet() = default;

  bool IsEmpty() const { return bits_.none(); }
  bool Contains(int code) const { return InRange(code) && bits_.test(static_cast<std::size_t>(code)); }
  // True when any of the codes is a member.
  bool ContainsAny(std::initializer_list<int> codes) const;
  void Include(int code) {
    if (InRange(code)) bits_.set(static_cast<std::size_t>(code));
  }
  void Exclude(int code) {
    if (InRange(code)) bits_.reset(static_cast<std::size_t>(code));
  }
  void Clear() { bits_.reset(); }
  int Count() const { return static_cast<int>(bits_.count()); }
  // The members in ascending order.
  QList<int> Codes() const;

 private:
  static constexpr bool InRange(int code) { return code >= 0 && code <= MaxCode; }
  std::bitset<MaxCode + 1> bits_;
};

extern VeskInputCheckSet InputErrorCodes;
extern VeskInputCheckSet InputValidationCodes;

// Records a calculation error. Only the first error of a calculation reaches
// the user: while InputErrorCodes is empty a message that is not blank is
// shown (without dimming window, automatic pop-up). The code is then added
// when it is 71 or less.
void RegisterInputError(int code, const QString& message);
// The message of the first error recorded since ClearInputErrors, trimmed;
// empty when it came without one.
const QString& InputErrorMessage();
// Records that a kind of data failed its validation; shows nothing.
void RegisterInputWarning(int code);
// Empties InputErrorCodes and forgets its message; InputValidationCodes
// keeps its members.
void ClearInputErrors();
