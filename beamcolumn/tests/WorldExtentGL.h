#pragma once
// A 3D view for tests that keeps its matrix stack and replays display
// lists as OpenGL does, so each called list yields the extent of what it
// drew (tessellated faces and single vertices), in metres, where it lands
// in the scene; it also keeps the blending, lighting and colours each list
// sets, in order.
#include <QMatrix4x4>
#include <QStringList>
#include <QVector3D>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "../../graphics/tests/SilentOpenGL.h"

namespace beamcolumn_test {

class WorldExtentGL : public SilentOpenGL {
 public:
  struct Drawn {
    std::uint32_t list = 0;
    double lo[3] = {1e9, 1e9, 1e9};
    double hi[3] = {-1e9, -1e9, -1e9};
    bool empty() const { return lo[0] > hi[0]; }
    double mid(int axis) const { return (lo[axis] + hi[axis]) / 2; }
  };
  std::vector<Drawn> drawn;

  // The extents drawn by that display list, in the order called.
  std::vector<Drawn> Of(std::uint32_t list) const {
    std::vector<Drawn> found;
    for (const Drawn& d : drawn)
      if (d.list == list && !d.empty()) found.push_back(d);
    return found;
  }

  // What the list sets while compiled: "lighting off", "blend on",
  // "source alpha", "colour" (opaque), "colour alpha A", "blend off",
  // "lighting on".
  QStringList StateOf(std::uint32_t list) const {
    const auto it = p_States.find(list);
    return it == p_States.end() ? QStringList() : it->second;
  }
  // Where that list was first called in the order of calls; -1 never.
  int FirstCall(std::uint32_t list) const {
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].list == list) return int(i);
    return -1;
  }

  bool IsList(std::uint32_t list) override { return p_Lists.count(list) > 0; }
  void DeleteList(std::uint32_t list) override { p_Lists.erase(list); }
  void NewList(std::uint32_t list) override {
    p_Compiling = &p_Lists[list];
    p_Compiling->clear();
    p_CompilingState = &p_States[list];
    p_CompilingState->clear();
  }
  void EndList() override {
    p_Compiling = nullptr;
    p_CompilingState = nullptr;
  }
  void Enable(VeskGLCapability c) override { Note(c, true); }
  void Disable(VeskGLCapability c) override { Note(c, false); }
  void BlendSourceAlpha() override {
    if (p_CompilingState) p_CompilingState->append(QStringLiteral("source alpha"));
  }
  void Color(double, double, double) override {
    if (p_CompilingState) p_CompilingState->append(QStringLiteral("colour"));
  }
  void Color(double, double, double, double a) override {
    if (p_CompilingState) p_CompilingState->append(QStringLiteral("colour alpha %1").arg(a));
  }
  void CallList(std::uint32_t list) override {
    Drawn d;
    d.list = list;
    const auto it = p_Lists.find(list);
    if (it != p_Lists.end())
      for (const Op& op : it->second) Apply(op, &d);
    drawn.push_back(d);
  }
  void PushMatrix() override { Do(Op{Op::Push}); }
  void PopMatrix() override { Do(Op{Op::Pop}); }
  void Translate(double x, double y, double z) override { Do(Op{Op::Translate, {x, y, z, 0}}); }
  void Rotate(double angle, double x, double y, double z) override { Do(Op{Op::Rotate, {x, y, z, angle}}); }
  void Vertex(double x, double y, double z) override {
    Op op{Op::Contour};
    op.contour = {TPoint3Dd{x, y, z}};
    Do(op);
  }
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>&,
                         const std::function<void(const TPoint3Dd&)>&, const std::function<void()>&) override {
    Op op{Op::Contour};
    op.contour = contour;
    Do(op);
  }

 private:
  struct Op {
    enum Kind { Push, Pop, Translate, Rotate, Contour } kind;
    double a[4] = {0, 0, 0, 0};
    QList<TPoint3Dd> contour;
  };
  void Do(const Op& op) {
    if (p_Compiling)
      p_Compiling->push_back(op);
    else
      Apply(op, nullptr);
  }
  void Apply(const Op& op, Drawn* d) {
    switch (op.kind) {
      case Op::Push:
        p_Stack.push_back(p_Stack.back());
        break;
      case Op::Pop:
        p_Stack.pop_back();
        break;
      case Op::Translate:
        p_Stack.back().translate(float(op.a[0]), float(op.a[1]), float(op.a[2]));
        break;
      case Op::Rotate:
        p_Stack.back().rotate(float(op.a[3]), float(op.a[0]), float(op.a[1]), float(op.a[2]));
        break;
      case Op::Contour:
        if (!d) break;
        for (const TPoint3Dd& p : op.contour) {
          const QVector3D w = p_Stack.back().map(QVector3D(float(p.X), float(p.Y), float(p.Z)));
          for (int i = 0; i < 3; ++i) {
            d->lo[i] = std::min(d->lo[i], double(w[i]));
            d->hi[i] = std::max(d->hi[i], double(w[i]));
          }
        }
        break;
    }
  }
  void Note(VeskGLCapability c, bool on) {
    if (!p_CompilingState) return;
    if (c == VeskGLCapability::Blend) p_CompilingState->append(on ? QStringLiteral("blend on") : QStringLiteral("blend off"));
    if (c == VeskGLCapability::Lighting)
      p_CompilingState->append(on ? QStringLiteral("lighting on") : QStringLiteral("lighting off"));
  }
  std::map<std::uint32_t, std::vector<Op>> p_Lists;
  std::vector<Op>* p_Compiling = nullptr;
  std::map<std::uint32_t, QStringList> p_States;
  QStringList* p_CompilingState = nullptr;
  std::vector<QMatrix4x4> p_Stack{QMatrix4x4()};
};

inline constexpr double kWorldTolerance = 1e-6;  // metres, single-precision matrices

inline void ExpectSpan(const WorldExtentGL::Drawn& d, int axis, double lo, double hi) {
  EXPECT_NEAR(d.lo[axis], lo, kWorldTolerance) << "axis " << axis;
  EXPECT_NEAR(d.hi[axis], hi, kWorldTolerance) << "axis " << axis;
}

}  // namespace beamcolumn_test
