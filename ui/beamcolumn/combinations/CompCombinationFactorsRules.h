#pragma once
// What the load combination factors editor allows and writes, without a
// window: which heading rows and cells can be edited, the texts of the
// cells, the checks of the factor and deflection cells, the heading names
// the library offers and "default".
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "CompLoadCombinationRules.h"  // CompDesignCase

class VeskCompCommonDataCollectionClass;
class VeskCompFactorsClass;
class VeskCompLCFactorsCollectionClass;
class VeskCompLoadCombinationFactorsClass;
class VeskCompMemberClass;

class CompCombinationFactorsRules {
 public:
  enum Column { fc_Case, fc_Prefix, fc_Heading, fc_Color, fc_Normal, fc_Other, fc_DeadOnly, fc_Gap1, fc_Dead, fc_Live,
                fc_Gap2, fc_K1Beam, fc_K1Joint, fc_Gap3, fc_Limit, fc_Ratio, fc_LimitCan, fc_Count };

  // The library gives the heading names offered; none offers none.
  CompCombinationFactorsRules(VeskCompMemberClass* member, VeskCompCommonDataCollectionClass* library);

  VeskCompLCFactorsCollectionClass* headings() const;
  CompDesignCase designCase() const { return p_Case; }
  void setDesignCase(CompDesignCase c) { p_Case = c; }
  // Limit state strength for a limit-state member, else working stress.
  CompDesignCase openingCase() const;
  VeskCompFactorsClass* FactorsOf(const VeskCompLoadCombinationFactorsClass* heading) const;

  // The headings with a name, in order; the grid keeps one empty row
  // when there are none.
  std::vector<VeskCompLoadCombinationFactorsClass*> rows() const;

  static bool IsGap(int column) { return column == fc_Gap1 || column == fc_Gap2 || column == fc_Gap3; }
  static bool IsCheckColumn(int column) { return column == fc_Normal || column == fc_Other || column == fc_DeadOnly; }
  static bool IsFactorColumn(int column) {
    return column == fc_Dead || column == fc_Live || column == fc_K1Beam || column == fc_K1Joint;
  }
  static bool IsDeflectionColumn(int column) {
    return column == fc_Limit || column == fc_Ratio || column == fc_LimitCan;
  }
  // Heading 1 takes only its K1 and deflection values; a row without a
  // heading nothing.
  static bool CellEditable(const VeskCompLoadCombinationFactorsClass* heading, int column);
  // Whether a cell shows anything: heading 1 has no live factor and no
  // application boxes.
  static bool CellShown(const VeskCompLoadCombinationFactorsClass* heading, int column);
  QString CellText(const VeskCompLoadCombinationFactorsClass* heading, int column) const;
  static bool CheckOn(const VeskCompLoadCombinationFactorsClass* heading, int column);
  // A factor cell holds a value above 0 (its cell is coloured as valid).
  bool FactorValid(const VeskCompLoadCombinationFactorsClass* heading, int column) const;

  // Stores a typed value; false with the message for a refused one, whose
  // stored value stays.
  bool SetCell(VeskCompLoadCombinationFactorsClass* heading, int column, const QString& text,
               QString& message) const;
  void SetCheck(VeskCompLoadCombinationFactorsClass* heading, int column, bool on) const;

  // The library's heading names in natural order, less those another
  // heading of the member uses.
  QStringList HeadingChoices(const VeskCompLoadCombinationFactorsClass* heading) const;
  // Pastes the library heading of the name, name included.
  bool ChooseHeading(VeskCompLoadCombinationFactorsClass* heading, const QString& name) const;
  // A name the library lacks, typed over a heading: added to the library
  // with the heading's factors, as "Set headings" adds one, then chosen.
  // False with the message for an empty name or one another heading of
  // the mark uses.
  bool AddHeading(VeskCompLoadCombinationFactorsClass* heading, const QString& name, QString& message) const;
  // A heading was added to the library since the last call.
  bool TakeLibraryAdded() const { return std::exchange(p_LibraryAdded, false); }
  // "default": the plain defaults, then "DL" with 1.35 G and 12.5, 300,
  // 12.5 for heading 1, "BC" and the number for the others.
  static void ResetToDefault(VeskCompLoadCombinationFactorsClass* heading);

  static const QString& GreaterThanZeroMessage();
  static const QString& RatioMessage();
  static QString LimitMessage(int column);
  static constexpr double kMaxLimit = 300;
  static constexpr double kMaxRatio = 2000;

 private:
  VeskCompMemberClass* p_Member;
  VeskCompCommonDataCollectionClass* p_Library;
  CompDesignCase p_Case = CompDesignCase::WorkingStress;
  mutable bool p_LibraryAdded = false;
};
