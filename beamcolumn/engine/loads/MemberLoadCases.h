#pragma once
// The load cases one member load makes on its axis: their magnitude and
// location texts and which heading's factors each takes. The cases and
// their factors come from one expansion, so the number of cases a load
// takes and the factors given to them can never disagree.
#include <QList>
#include <QString>

#include <array>

#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

struct MemberLoadUDCase {
  bool isSet = false;
  QString magnitude;
  QString location;
  bool applyLocation = false;
};

// Every combination multiplier 1.
constexpr std::array<double, kLoadCombinationCount> UnitLoadMultipliers() {
  std::array<double, kLoadCombinationCount> a{};
  for (double& v : a) v = 1;
  return a;
}

// A member load as its load cases read it.
struct MemberLoadInput {
  QString loadCase;   // "A", "D", "M", "S" or "2" .. "15"
  QString loadType;   // "U", "S", "P", "A" or "M"
  QString magnitude;  // as typed, comment included
  QString location;
  // The member's load-angle text for the load ("*cos(15.00)"), empty when
  // no angle applies.
  QString angleText;
  // Where on the section it acts; the stability checks read it.
  LoadHeightTypeSet loadHeight = lht_Top;
  // A column's self weight: its cases load the column axially with the
  // section's weight along its length, never across it.
  bool columnSelfWeight = false;
  bool toApply = true;
  int number = 0;  // the load's number in its collection (the base case number)
  // The frame load a frame member's load was made from: its case finds the
  // frame's node results by it.
  QString sourceName;
  // The single load a stud group's design case applies: it keeps the "D",
  // "M" or "S" case of the load it came from, which must not hold it back.
  bool singleLoad = false;
  bool hasUDLoad = false;  // a UD load other than "NONE"
  QString udName;
  bool udImported = false;
  std::array<MemberLoadUDCase, kLoadCombinationCount> ud{};
  // Creep factor j2 and moisture per span for its strength cases.
  QList<double> spanJ2;
  QList<int> spanMoisture;
  // Its combination multipliers on the axis (combination j at j - 1), and
  // which axis's results of the members it refers to it reads.
  std::array<double, kLoadCombinationCount> multipliers = UnitLoadMultipliers();
  bool yLoadAxis = false;
};

// The member's headings as the expansion reads them (index 0 is heading 1).
struct MemberLoadCaseContext {
  bool limitState = false;
  int combinations = 1;  // the member loads' number of combination cases
  std::array<bool, kLoadCombinationCount> modifyByPitch{};
  // DeadLoad of each heading in the design method's factor set (limit-state
  // strength, else working stress).
  std::array<double, kLoadCombinationCount> deadFactor{};
};

enum class LoadFactorKind { Dead, Live };

// The factors of a heading a case takes in the combination of the same
// number.
struct LoadCaseFactor {
  int heading = 1;
  LoadFactorKind kind = LoadFactorKind::Dead;
  bool strength = true;  // with it the working-stress factor
  bool service = true;
};

struct BuiltMemberLoadCase {
  int offset = 0;      // from the load's first case number
  int baseOffset = 0;  // the case its base data go to
  QString magnitude;   // composed, the square-bracket group behind it
  QString baseMagnitude;
  QString location;
  bool neutralDuration = false;  // j2 = 1 on every span
  QList<LoadCaseFactor> factors;
};

// The material of a span as the creep of a load's cases reads it.
struct LoadDurationSpan {
  bool timber = false;        // else steel or concrete
  bool manufactured = false;  // manufactured timber
  double timberJ2 = 1;        // the timber's creep factor j2
  int gradeMoisture = 0;      // the timber grade's moisture, 0 without a grade
};
// Creep factor j2 and moisture per span: a dead load (case "A") takes its
// spans' (2.0 and 0 on steel and concrete, the timber's j2 and 12 % on
// manufactured timber, else the grade's moisture); any other load 1.0 and 0.
void SetLoadCaseDurationData(MemberLoadInput& load, const QList<LoadDurationSpan>& spans);

// The load cases of one member load; false when its magnitude is empty
// before its comment. Loads of case D, M or S and loads that refer to other
// members make none here.
bool BuildMemberLoadCases(const MemberLoadInput& load, const MemberLoadCaseContext& context,
                          QList<BuiltMemberLoadCase>& cases);
// How many case numbers the load takes: the next load starts that many on.
int MemberLoadCaseCount(const MemberLoadInput& load, const MemberLoadCaseContext& context);
// The load is left to the reference pass (R>, A>, M> before the comment)
// or takes no case (load case D, M or S, unless it is a design case's
// single load).
bool MemberLoadSkippedByFirstPass(const MemberLoadInput& load);
