#pragma once
// What the analysis tests share: the accuracy rule, and an independent
// direct-stiffness model of the same beam (cubic beam elements with nodes at
// the supports, the loads and the check points, work-equivalent loads), solved
// in extended precision with Eigen.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ContinuousBeamAnalysis.h"

namespace beam_test {

constexpr double kTextbookEI = 1e12;  // E 10000 MPa x I 100e6 mm4

// |result - exact| <= 1e-9 x the largest |exact| of that quantity.
inline void ExpectAllNear(const std::vector<double>& result, const std::vector<double>& exact, const char* what) {
  ASSERT_EQ(result.size(), exact.size()) << what;
  double largest = 0;
  for (double e : exact) largest = std::max(largest, std::fabs(e));
  const double tolerance = std::max(1e-9 * largest, 1e-12);
  for (std::size_t i = 0; i < exact.size(); ++i)
    EXPECT_NEAR(result[i], exact[i], tolerance) << what << " at item " << i;
}

inline BeamAxisData MakeAxis(const std::vector<double>& lengths, const std::vector<BeamSupportKind>& supports,
                             double ei = kTextbookEI) {
  BeamAxisData axis;
  for (double l : lengths) axis.Spans.push_back({l, ei, 1});
  axis.Supports = supports;
  return axis;
}

// The reference: one node wherever a support, a load end or a check point
// lies; internal actions from the element end forces. Its nodes should be
// some 100 mm apart at least: a short element's stiffness swamps the
// precision of its end forces.
class StiffnessReference {
 public:
  using Real = long double;
  using Matrix = Eigen::Matrix<Real, Eigen::Dynamic, Eigen::Dynamic>;
  using Vector = Eigen::Matrix<Real, Eigen::Dynamic, 1>;

  StiffnessReference(const BeamAxisData& axis, const std::vector<BeamLoadUnit>& units,
                     const std::vector<double>& extraNodes)
      : p_Axis(axis) {
    std::vector<double> x{0};
    for (const BeamSpanData& s : axis.Spans) x.push_back(x.back() + s.Length);
    p_SupportX = x;
    for (const BeamLoadUnit& u : units) {
      x.push_back(u.Start);
      if (u.Kind == BeamLoadKind::Segment) x.push_back(u.End);
    }
    x.insert(x.end(), extraNodes.begin(), extraNodes.end());
    std::sort(x.begin(), x.end());
    for (double v : x)
      if (p_Nodes.empty() || v - p_Nodes.back() > 1e-9) p_Nodes.push_back(v);
    const int nodes = int(p_Nodes.size()), dofs = 2 * nodes;
    Matrix k = Matrix::Zero(dofs, dofs);
    Vector f = Vector::Zero(dofs);
    p_ElementLoads.assign(std::size_t(nodes - 1), Eigen::Matrix<Real, 4, 1>::Zero());
    for (int e = 0; e + 1 < nodes; ++e) {
      const Eigen::Matrix<Real, 4, 4> ke = ElementStiffness(e);
      const Eigen::Matrix<Real, 4, 1> fe = ElementLoad(e, units);
      p_ElementLoads[std::size_t(e)] = fe;
      k.block(2 * e, 2 * e, 4, 4) += ke;
      f.segment(2 * e, 4) += fe;
    }
    for (const BeamLoadUnit& u : units) {
      const int n = NodeAt(u.Start);
      if (u.Kind == BeamLoadKind::Point) f(2 * n) -= Real(u.Force) * 1000;  // up is positive here
      if (u.Kind == BeamLoadKind::Moment) f(2 * n + 1) -= Real(u.Moment) * 1000000;  // clockwise load, anticlockwise dof
    }
    std::vector<bool> held(std::size_t(dofs), false);
    for (std::size_t i = 0; i < axis.Supports.size(); ++i) {
      const int n = NodeAt(p_SupportX[i]);
      if (axis.Supports[i] != BeamSupportKind::Free) held[std::size_t(2 * n)] = true;
      if (axis.Supports[i] == BeamSupportKind::Fixed) held[std::size_t(2 * n + 1)] = true;
    }
    std::vector<int> freeDofs;
    for (int i = 0; i < dofs; ++i)
      if (!held[std::size_t(i)]) freeDofs.push_back(i);
    const int m = int(freeDofs.size());
    Matrix kf(m, m);
    Vector ff(m);
    for (int i = 0; i < m; ++i) {
      ff(i) = f(freeDofs[std::size_t(i)]);
      for (int j = 0; j < m; ++j) kf(i, j) = k(freeDofs[std::size_t(i)], freeDofs[std::size_t(j)]);
    }
    const auto lu = kf.partialPivLu();
    Vector df = lu.solve(ff);
    df += lu.solve(ff - kf * df);  // one refinement step against the short elements' stiffness
    p_D = Vector::Zero(dofs);
    for (int i = 0; i < m; ++i) p_D(freeDofs[std::size_t(i)]) = df(i);
    p_Residual = k * p_D - f;
  }

  // Deflection (down) and slope at the node at x.
  double Deflection(double x) const { return double(-p_D(2 * NodeAt(x))); }
  double Slope(double x) const { return double(p_D(2 * NodeAt(x) + 1)); }
  // Shear (kN) and moment (kNm) just after x (after) or just before it.
  double Shear(double x, bool after) const {
    const auto fe = EndForces(x, after);
    return double(after ? fe(0) : -fe(2)) / 1000;
  }
  double Moment(double x, bool after) const {
    const auto fe = EndForces(x, after);
    return double(after ? -fe(1) : fe(3)) / 1000000;
  }
  double Reaction(int support) const { return double(p_Residual(2 * NodeAt(p_SupportX[std::size_t(support)]))) / 1000; }
  // Anticlockwise reaction couple as the jump it makes in the sagging moment.
  double ReactionMoment(int support) const {
    return double(-p_Residual(2 * NodeAt(p_SupportX[std::size_t(support)]) + 1)) / 1000000;
  }

 private:
  int NodeAt(double x) const {
    int best = 0;
    for (int i = 1; i < int(p_Nodes.size()); ++i)
      if (std::fabs(p_Nodes[std::size_t(i)] - x) < std::fabs(p_Nodes[std::size_t(best)] - x)) best = i;
    return best;
  }
  double EIOf(int e) const {
    const double mid = (p_Nodes[std::size_t(e)] + p_Nodes[std::size_t(e + 1)]) / 2;
    for (std::size_t s = 0; s < p_Axis.Spans.size(); ++s)
      if (mid <= p_SupportX[s + 1]) return p_Axis.Spans[s].EI;
    return p_Axis.Spans.back().EI;
  }
  Eigen::Matrix<Real, 4, 4> ElementStiffness(int e) const {
    const Real l = Real(p_Nodes[std::size_t(e + 1)]) - Real(p_Nodes[std::size_t(e)]);
    const Real c = Real(EIOf(e)) / (l * l * l);
    Eigen::Matrix<Real, 4, 4> ke;
    ke << 12, 6 * l, -12, 6 * l, 6 * l, 4 * l * l, -6 * l, 2 * l * l, -12, -6 * l, 12, -6 * l, 6 * l, 2 * l * l,
        -6 * l, 4 * l * l;
    return c * ke;
  }
  // Work-equivalent nodal loads of the segments over element e (4-point
  // Gauss, exact for a linear load on cubic shape functions).
  Eigen::Matrix<Real, 4, 1> ElementLoad(int e, const std::vector<BeamLoadUnit>& units) const {
    const Real x1 = p_Nodes[std::size_t(e)], x2 = p_Nodes[std::size_t(e + 1)], l = x2 - x1;
    const Real mid = (x1 + x2) / 2;
    static const Real gx[4] = {-0.861136311594052575224L, -0.339981043584856264803L, 0.339981043584856264803L,
                               0.861136311594052575224L};
    static const Real gw[4] = {0.347854845137453857373L, 0.652145154862546142627L, 0.652145154862546142627L,
                               0.347854845137453857373L};
    Eigen::Matrix<Real, 4, 1> fe = Eigen::Matrix<Real, 4, 1>::Zero();
    for (const BeamLoadUnit& u : units) {
      if (u.Kind != BeamLoadKind::Segment || mid < u.Start || mid > u.End) continue;
      for (int k = 0; k < 4; ++k) {
        const Real xi = (gx[k] + 1) / 2, s = x1 + xi * l;
        const Real q = Real(u.StartIntensity) +
                       (Real(u.EndIntensity) - Real(u.StartIntensity)) * (s - Real(u.Start)) / (Real(u.End) - Real(u.Start));
        const Real w = gw[k] / 2 * l * q;  // down, N
        fe(0) -= w * (1 - 3 * xi * xi + 2 * xi * xi * xi);
        fe(1) -= w * l * (xi - 2 * xi * xi + xi * xi * xi);
        fe(2) -= w * (3 * xi * xi - 2 * xi * xi * xi);
        fe(3) -= w * l * (-xi * xi + xi * xi * xi);
      }
    }
    return fe;
  }
  Eigen::Matrix<Real, 4, 1> EndForces(double x, bool after) const {
    const int n = NodeAt(x);
    const int e = after ? n : n - 1;
    const Eigen::Matrix<Real, 4, 1> de = p_D.segment(2 * e, 4);
    return ElementStiffness(e) * de - p_ElementLoads[std::size_t(e)];
  }

  BeamAxisData p_Axis;
  std::vector<double> p_SupportX, p_Nodes;
  std::vector<Eigen::Matrix<Real, 4, 1>> p_ElementLoads;
  Vector p_D, p_Residual;
};

}  // namespace beam_test
