#pragma once
// The reinforcement editor's diagnostics page without its widgets: the
// neutral-axis routines of a span's concrete data run from the page's
// values (origin, angle, side, position along the member, moments), and the
// lines its result labels show. It writes into the concrete data, which the
// editor's snapshot of the whole mark covers.
#include <QStringList>

class MemberSpanConcreteDataClass;

class ReinforcementDiagnostics {
 public:
  // "Button1", "+ve Mom", "-ve Mom": whose captions and decimals the
  // results take.
  enum class Run { NeutralAxis, PositiveMoment, NegativeMoment };

  double originX = 0, originY = 0;
  double angle = 0;     // degrees
  double distance = 0;  // mm along the member
  bool onLeft = false;
  double momentX = 0, momentY = 0;  // N·mm

  // The page's values as the concrete data holds them.
  void Take(const MemberSpanConcreteDataClass& data);
  // "Button1": the page's origin, angle and side into the data, the
  // section split along that line at the position.
  QStringList NeutralAxis(MemberSpanConcreteDataClass& data) const;
  // "+ve Mom" / "-ve Mom": the starting axis for the page's moments (its
  // origin and angle back onto the page and into the data), then the
  // section balanced for that sign of moment.
  QStringList Moment(MemberSpanConcreteDataClass& data, bool positive);
  // "Button5": the moments into the data and the starting axis onto the page.
  void StartingAxis(MemberSpanConcreteDataClass& data);

  // The result labels' lines, in the page's order.
  static QStringList Results(const MemberSpanConcreteDataClass& data, Run run);

 private:
  void TakeAxis(const MemberSpanConcreteDataClass& data);
};
