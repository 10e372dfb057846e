/*
 * Runs the neutral-axis calculations of a concrete section for one set of inputs and turns the
 * record they leave behind into label text. NeutralAxis and Moment each put their inputs into the
 * concrete data or pass them along, recalculate, and hand the record to Results, which walks
 * kLines row by row. Moment and StartingAxis also copy the calculated origin and angle back into
 * this object, so a later NeutralAxis starts from that line. Results calculates nothing itself and
 * shows whatever the record holds at that moment.
 */
#include "ReinforcementDiagnostics.h"

#include <cmath>

#include "MemberSpanConcreteData.h"

namespace {

// Decides the divisor, decimals and unit in Results. Cc and Force both turn N into kN, but only Cc
// drops to one decimal on the positive run.
enum class Kind { Area, Cc, Force, Plain, Point, No };

// A Point row fills point and leaves value null; the other rows do the reverse. Results calls the
// pointer its kind implies without a null check, so a new row must keep that pairing.
struct Line {
  Kind kind;
  // Indexed by int(Run), so the order here must follow the enumerators of Run.
  const char* captions[3];  // Button1, +ve Mom, -ve Mom; null: as Button1
  // Read by value through a plain access: the record is packed.
  double (*value)(const MemberSpanConcreteDataSaveDataType&);
  TPoint3D (*point)(const MemberSpanConcreteDataSaveDataType&);
};

using D = MemberSpanConcreteDataSaveDataType;
// The rows stand in display order. A null caption falls back to the first one, not to its
// neighbour: the left area reads "Left  area: " for the positive run but "Total left area: " for
// the negative one.
const Line kLines[] = {
    {Kind::Area, {"Total area: ", nullptr, nullptr}, [](const D& d) { return d.TotalArea; }, nullptr},
    {Kind::Area, {"Total left area: ", "Left  area: ", nullptr}, [](const D& d) { return d.LeftArea; }, nullptr},
    {Kind::Area, {"Total right area: ", "Right area: ", nullptr}, [](const D& d) { return d.RightArea; }, nullptr},
    {Kind::Cc, {"Cc total: ", nullptr, nullptr}, [](const D& d) { return d.CcTotal; }, nullptr},
    {Kind::Cc, {"Cc left: ", "Cc left : ", "Cc left : "}, [](const D& d) { return d.CcLeft; }, nullptr},
    {Kind::Cc, {"Cc right: ", nullptr, nullptr}, [](const D& d) { return d.CcRight; }, nullptr},
    {Kind::Plain, {"Max distance Left: ", "Max distance Left : ", nullptr}, [](const D& d) { return d.MaxDistLeft; }, nullptr},
    {Kind::Plain, {"Max distance Right: ", nullptr, nullptr}, [](const D& d) { return d.MaxDistRight; }, nullptr},
    {Kind::Force, {"Left  bar force: ", nullptr, nullptr}, [](const D& d) { return d.FbLeft; }, nullptr},
    {Kind::Force, {"Right bar force: ", nullptr, nullptr}, [](const D& d) { return d.FbRight; }, nullptr},
    {Kind::Force, {"Left  bar ratio: ", "Left  bar ratio'd: ", "Left  bar ratio'd: "}, [](const D& d) { return d.FbRatioLeft; }, nullptr},
    {Kind::Force, {"Right bar ratio: ", "Right bar ratio'd: ", "Right bar ratio'd: "}, [](const D& d) { return d.FbRatioRight; }, nullptr},
    {Kind::No, {"No: ", "Axial No: ", nullptr}, [](const D& d) { return d.No; }, nullptr},
    {Kind::Plain, {"Dg: ", "Dg      : ", nullptr}, [](const D& d) { return d.Dg; }, nullptr},
    {Kind::Plain, {"Dq: ", "Dq      : ", nullptr}, [](const D& d) { return d.Dq; }, nullptr},
    {Kind::Point, {"Centroid (X, Y): ", "NA Centroid (X, Y): ", nullptr}, nullptr, [](const D& d) { return d.CentroidXY; }},
    {Kind::Point, {"Centroid Left (X, Y): ", "Centroid Left  (X, Y): ", nullptr}, nullptr, [](const D& d) { return d.LeftCentroidXY; }},
    {Kind::Point, {"Centroid Right (X, Y): ", nullptr, nullptr}, nullptr, [](const D& d) { return d.RightCentroidXY; }},
    {Kind::Point, {"AC origin Left (X, Y): ", "AC origin Left  (X, Y): ", nullptr}, nullptr, [](const D& d) { return d.ACOriginLeft; }},
    {Kind::Point, {"AC origin Right (X, Y): ", nullptr, nullptr}, nullptr, [](const D& d) { return d.ACOriginRight; }},
    {Kind::Point, {"AC Centroid Left (X, Y): ", "AC Centroid Left  (X, Y): ", nullptr}, nullptr, [](const D& d) { return d.ACLeftCentroidXY; }},
    {Kind::Point, {"AC Centroid Right (X, Y): ", nullptr, nullptr}, nullptr, [](const D& d) { return d.ACRightCentroidXY; }},
};

// Fixed notation with "."; a value the analysis could not give is no number.
QString Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return QStringLiteral("not checked");
  // The sign is judged on the rounded text, not on the value: at two decimals -0.004 becomes
  // "0.00", while -0.006 stays "-0.01".
  const QString text = QString::number(value, 'f', decimals);
  // -0.00 reads as 0.00.
  return text.toDouble() == 0 && text.startsWith(u'-') ? text.mid(1) : text;
}

}  // namespace

void ReinforcementDiagnostics::TakeAxis(const MemberSpanConcreteDataClass& data) {
  const TPoint3D o = data.origin();
  originX = o.X;
  originY = o.Y;
  angle = data.angle();
}

void ReinforcementDiagnostics::Take(const MemberSpanConcreteDataClass& data) {
  TakeAxis(data);
  onLeft = data.spanConcreteData.OnLeft;
  momentX = data.momentX();
  momentY = data.momentY();
}

QStringList ReinforcementDiagnostics::NeutralAxis(MemberSpanConcreteDataClass& data) const {
  D& d = data.spanConcreteData;
  // The origin is narrowed to float on its way into the record, so it can differ from the double
  // held here in the last digits.
  d.Origin.X = float(originX);
  d.Origin.Y = float(originY);
  d.Angle = angle;
  d.OnLeft = onLeft;
  // The section split along the line itself (compression on its left for
  // "On Left"), the stress-block factor on the forces.
  data.RecalculateNeutralAxis(onLeft, false, distance);
  return Results(data, Run::NeutralAxis);
}

// The axis is taken between the two calculations, so this object keeps the starting axis and not
// whatever the balancing leaves in the data.
QStringList ReinforcementDiagnostics::Moment(MemberSpanConcreteDataClass& data, bool positive) {
  data.RecalculateStartingNeutralAxis(momentX, momentY);
  TakeAxis(data);
  data.RecalculateProperties1(positive, distance);
  return Results(data, positive ? Run::PositiveMoment : Run::NegativeMoment);
}

// Writes the moments into the record itself, whereas Moment only passes them as arguments.
void ReinforcementDiagnostics::StartingAxis(MemberSpanConcreteDataClass& data) {
  data.spanConcreteData.MomentX = momentX;
  data.spanConcreteData.MomentY = momentY;
  data.RecalculateStartingNeutralAxis(momentX, momentY);
  TakeAxis(data);
}

QStringList ReinforcementDiagnostics::Results(const MemberSpanConcreteDataClass& data, Run run) {
  const D& d = data.spanConcreteData;
  const int column = int(run);
  const bool positive = run == Run::PositiveMoment;
  QStringList lines;
  for (const Line& line : kLines) {
    const char* caption = line.captions[column] ? line.captions[column] : line.captions[0];
    QString text;
    switch (line.kind) {
      case Kind::Area: text = Fixed(line.value(d), positive ? 1 : 2); break;
      // 123456 N reads "123.5 kN" on the positive run and "123.46 kN" on the other two.
      case Kind::Cc: text = Fixed(line.value(d) / 1000, positive ? 1 : 2) + QStringLiteral(" kN"); break;
      case Kind::Force: text = Fixed(line.value(d) / 1000, 2) + QStringLiteral(" kN"); break;
      case Kind::Plain: text = Fixed(line.value(d), 2); break;
      // Reads d.No directly, so the function in the table row is not used for this kind. 2500
      // shows as "2.50kN" on the positive run and as "2500.00" otherwise.
      case Kind::No:
        text = positive ? Fixed(d.No / 1000, 2) + QStringLiteral("kN") : Fixed(d.No, 2);
        break;
      case Kind::Point: {
        const TPoint3D p = line.point(d);
        text = Fixed(p.X, 2) + QStringLiteral(", ") + Fixed(p.Y, 2);
        break;
      }
    }
    lines << QLatin1String(caption) + text;
  }
  return lines;
}
