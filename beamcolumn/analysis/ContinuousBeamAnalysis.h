#pragma once
// Continuous-beam analysis of one member axis on plain numbers.
//
// Each load unit (a point load, a concentrated moment or a linearly varying
// segment) is first carried by every span as a simple beam, or as a
// cantilever on an end span with a free end; the redundant support moments
// then follow from the three-moment equations, one tridiagonal system per
// axis that is factored once and solved again for every unit.
//
// Units: positions and lengths in mm along the member, E·I in N·mm², point
// loads in kN, moments in kNm, distributed loads in kN/m. Results: shear in
// kN, moment in kNm (sagging positive), slope in radians (of the deflected
// shape, so a downward load gives -wL³/24EI at the left end of a simple
// span), deflection in mm in the direction of the load. Loads act in the
// positive load direction; reactions are positive against it.
#include <vector>

enum class BeamSupportKind { Free, Pinned, Fixed };

struct BeamSpanData {
  double Length = 0;  // mm
  double EI = 0;      // N·mm²: E x I x number of pieces
  // Stiffness factor of a bird's mouth at a cantilever root: the
  // cantilever's own deflection is divided by it (timber; 1 otherwise).
  double GBird = 1;
};

struct BeamAxisData {
  std::vector<BeamSpanData> Spans;
  std::vector<BeamSupportKind> Supports;  // one more than the spans
  // Off: the interior supports take no moment; only cantilevers load their
  // neighbouring spans.
  bool ContinuesBeam = true;
  // Off for members of a frame model, whose frame analysis carries the
  // cantilever moments.
  bool CantileverRootMoments = true;
};

enum class BeamLoadKind { Point, Moment, Segment };

struct BeamLoadUnit {
  BeamLoadKind Kind = BeamLoadKind::Point;
  double Start = 0;  // mm: the load position, or the start of a segment
  double End = 0;    // mm: the end of a segment
  double Force = 0;  // kN (point load)
  double Moment = 0; // kNm: positive raises the sagging moment past it
  double StartIntensity = 0;  // kN/m at Start (segment)
  double EndIntensity = 0;    // kN/m at End (segment)

  static BeamLoadUnit PointLoad(double position, double force);
  static BeamLoadUnit ConcentratedMoment(double position, double moment);
  static BeamLoadUnit Segment(double start, double end, double startIntensity, double endIntensity);
};

struct BeamActions {
  double Shear = 0;       // kN
  double Moment = 0;      // kNm
  double Slope = 0;       // rad
  double Deflection = 0;  // mm
};

// A position on one span (0-based). A point at an interior support belongs
// to the span it is given with: its end of that span.
struct BeamCheckPoint {
  int Span = 0;
  double Position = 0;  // mm along the member
};

// The load of one unit on one span, in N, N·mm and N/mm from the span start.
struct BeamSpanLoadPart {
  BeamLoadKind Kind = BeamLoadKind::Point;
  double A = 0;  // position, or segment start
  double C = 0;  // segment end
  double P = 0;  // N, or N·mm for a moment
  double W1 = 0, W2 = 0;  // N/mm at A and C
};

// One unit's solution: per span its loads and the constants of its
// deflected shape, from which the actions anywhere on the span follow.
struct BeamUnitSolution {
  struct Span {
    std::vector<BeamSpanLoadPart> Parts;
    double MomentA = 0;  // N·mm at the span start (sagging)
    double ShearA = 0;   // N just after the span start
    double EISlopeA = 0; // EI x slope at the span start
    double EIDeflA = 0;  // EI x upward displacement at the span start
    // Cantilevers: the rigid rotation of the root, kept apart from the
    // cantilever's own bending for the bird's-mouth factor.
    double RootSlope = 0;
    double RootPosition = 0;  // span position of the root
    bool Cantilever = false;
  };
  std::vector<Span> Spans;
};

// The sums of many units over a list of check points.
struct BeamCaseResult {
  std::vector<BeamActions> Points;    // in the order of the check points
  std::vector<double> Reactions;      // kN, per support
  std::vector<double> ReactionMoments;// kNm, per support: moment after less moment before
};

class ContinuousBeamAnalysisClass {
 public:
  // Checks the axis and factors its system; raises EBeamAnalysisError on
  // input it cannot analyse.
  explicit ContinuousBeamAnalysisClass(BeamAxisData axis);

  int SpanCount() const { return int(p_Axis.Spans.size()); }
  double SpanStart(int span) const { return p_Starts[std::size_t(span)]; }
  double SpanEnd(int span) const { return p_Starts[std::size_t(span) + 1]; }
  double MemberLength() const { return p_Starts.back(); }
  bool IsCantilever(int span) const;
  // The first span holding the position (within 1e-6), -1 for none.
  int SpanAt(double position) const;

  BeamUnitSolution Solve(const BeamLoadUnit& unit) const;
  BeamActions ActionsAt(const BeamUnitSolution& solution, const BeamCheckPoint& point) const;
  // kN per support (0 at a free end).
  std::vector<double> Reactions(const BeamUnitSolution& solution) const;
  // kNm per support: the moment just after it less the moment just before
  // it (0 where the support takes no moment).
  std::vector<double> ReactionMoments(const BeamUnitSolution& solution) const;
  // Support moments in kNm (sagging): the moment at the end of the span
  // before each support and at the start of the span after it.
  double MomentBefore(const BeamUnitSolution& solution, int support) const;
  double MomentAfter(const BeamUnitSolution& solution, int support) const;

  // Every unit superposed at the check points and supports.
  BeamCaseResult AnalyseUnits(const std::vector<BeamLoadUnit>& units, const std::vector<BeamCheckPoint>& points) const;

 private:
  struct Unknown {
    int Support = 0;
    bool EndOfSpanBefore = false;  // else start of the span after (or both for a pinned support)
  };
  void CheckAxis() const;
  void BuildSystem();
  std::vector<BeamSpanLoadPart> PartsOnSpan(const BeamLoadUnit& unit, int span) const;

  BeamAxisData p_Axis;
  std::vector<double> p_Starts;
  // For each unknown support moment: its place; for each span the index of
  // the unknown at its start and end (-1: known).
  std::vector<Unknown> p_Unknowns;
  std::vector<int> p_StartUnknown, p_EndUnknown;
  // The factored tridiagonal system: diagonal after elimination and the
  // multipliers below it, off-diagonals as assembled.
  std::vector<double> p_Diag, p_Lower, p_Upper, p_Factor;
};
