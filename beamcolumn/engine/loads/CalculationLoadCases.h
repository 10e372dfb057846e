#pragma once
// The calculation load input of one member axis: the axis's own load cases
// and the other axis's, each projected by the member's rotation about its
// own axis, with the combinations they take part in.
#include <QList>
#include <QString>

class VeskCompLoadCaseCollectionClass;
class VeskCompLoadCombinationFactorsClass;

struct CalculationLoadCaseInput {
  VeskCompLoadCaseCollectionClass* target = nullptr;  // the axis's calculation input
  const VeskCompLoadCaseCollectionClass* own = nullptr;
  const VeskCompLoadCaseCollectionClass* other = nullptr;
  bool ownIsX = true;
  double rotation = 0;  // degrees, signed
  bool transferAxial = false;
  // The member's headings (index 0 heading 1) and those applied to it.
  QList<VeskCompLoadCombinationFactorsClass*> headings;
  QList<VeskCompLoadCombinationFactorsClass*> appliedHeadings;
};

struct AppendAxisOptions {
  bool transfer = false;   // non-axial loads with a load angle only
  bool local = false;      // the local loads
  bool sameAxis = false;
  bool axialOnly = false;  // loads of type "A" only
  QString prefix;
  QString suffix;
};

// The first combination of b with the label of combination n of a; 0 when
// none or n is outside 1 .. 15.
int FindCombinationWithSameLabel(const VeskCompLoadCaseCollectionClass& a, const VeskCompLoadCaseCollectionClass& b,
                                 int n);
// Appends the source's selected load cases to the target with their
// factors; the first call takes the source's combinations, later calls
// merge into the combinations of the same label.
void AppendAxisLoadCases(const CalculationLoadCaseInput& input, const VeskCompLoadCaseCollectionClass& source,
                         const VeskCompLoadCaseCollectionClass& other, bool sourceIsX,
                         const AppendAxisOptions& options);
// True when a combination of the result is set.
bool BuildCalculationLoadCases(const CalculationLoadCaseInput& input);
