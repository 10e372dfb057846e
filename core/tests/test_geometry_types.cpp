// Geometry records.
#include <gtest/gtest.h>

#include "VeskGeometryTypes.h"

#include <cstring>
#include <type_traits>

namespace {

std::string Describe(const TVeskRectF& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
         std::to_string(r.Bottom) + ")";
}

// ---------------------------------------------------------------------------
// Single-precision sameness

TEST(GeometryTypes, SameSingle) {
  struct Case {
    float a, b;
    bool same;
  } cases[] = {
      {1.0f, 1.0f, true},
      {1.0f, 1.000001f, true},     // 9.5e-7 apart, e = 1.25e-6
      {1.0f, 1.000002f, false},    // 2.1e-6 apart
      {0.0f, 0.0f, true},          // product 0: e = 6.25e-37
      {0.0f, -0.0f, true},
      {0.0f, 1e-37f, false},       // e = 1e-37 * 1.25e-6, far below the gap
      {-5.0f, -5.000005f, true},
      {-5.0f, 5.0f, false},
      {1000.0f, 1000.001f, true},  // e = 1.25e-3
      {1000.0f, 1000.002f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
    EXPECT_EQ(VeskSameSingle(c.a, c.b), c.same);
    EXPECT_EQ(VeskSameSingle(c.b, c.a), c.same);
  }
}

// ---------------------------------------------------------------------------
// TVeskRect

TEST(GeometryTypes, VeskRectCreateKeepsOrCopiesTab) {
  TVeskRect r;
  r.p_Tab = 7;
  r.Create(1, 20, 30, 4);
  EXPECT_EQ(r, (TVeskRect{7, 1, 20, 30, 4}));

  r.Create(TRect{5, 1, 2, 9}, false);  // from a platform rectangle: p_Tab kept
  EXPECT_EQ(r, (TVeskRect{7, 5, 1, 2, 9}));
  r.Create(TRect{5, 1, 2, 9}, true);
  EXPECT_EQ(r, (TVeskRect{7, 2, 9, 5, 1}));

  const TVeskRect other{-3, 10, 0, 0, 6};
  r.Create(other, false);  // from another TVeskRect: p_Tab copied
  EXPECT_EQ(r, other);
  r.Create(other, true);
  EXPECT_EQ(r, (TVeskRect{-3, 0, 6, 10, 0}));
}

TEST(GeometryTypes, VeskRectNormalizeWidthHeightViews) {
  struct Case {
    TVeskRect in, normalized;
    int width, height;
  } cases[] = {
      {{0, 0, 10, 10, 0}, {0, 0, 10, 10, 0}, 10, 10},
      {{1, 0, 0, 10, 10}, {1, 0, 10, 10, 0}, 10, 10},   // Top < Bottom
      {{2, 10, 10, 0, 0}, {2, 0, 10, 10, 0}, 10, 10},   // Right < Left
      {{3, 10, 0, 0, 10}, {3, 0, 10, 10, 0}, 10, 10},   // both
      {{4, 5, 5, 5, 5}, {4, 5, 5, 5, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    TVeskRect r = c.in;
    r.NormalizeRect();
    EXPECT_EQ(r, c.normalized);
    EXPECT_EQ(r.Width(), c.width);
    EXPECT_EQ(r.Height(), c.height);
  }
  TVeskRect r{0, 1, 2, 3, 4};
  EXPECT_EQ(r.TopLeft(), (TPoint{1, 2}));
  EXPECT_EQ(r.BottomRight(), (TPoint{3, 4}));
  r.SetTopLeft(TPoint{-1, -2});
  r.SetBottomRight(TPoint{-3, -4});
  EXPECT_EQ(r, (TVeskRect{0, -1, -2, -3, -4}));
}

// ---------------------------------------------------------------------------
// TVeskRectF

TEST(GeometryTypes, RectFCreateAndNormalize) {
  TVeskRectF r;
  r.Create(TPointF{10, 0}, TPointF{0, 5}, false);
  EXPECT_EQ(r, (TVeskRectF{10, 0, 0, 5}));
  r.Create(TPointF{10, 0}, TPointF{0, 5}, true);
  EXPECT_EQ(r, (TVeskRectF{0, 5, 10, 0}));
  EXPECT_FLOAT_EQ(r.Width(), 10.0f);
  EXPECT_FLOAT_EQ(r.Height(), 5.0f);
  r.Create(1, 2, 3, 4);
  EXPECT_EQ(r, (TVeskRectF{1, 2, 3, 4}));
  EXPECT_EQ(r.TopLeft(), (TPointF{1, 2}));
  EXPECT_EQ(r.BottomRight(), (TPointF{3, 4}));
}

TEST(GeometryTypes, RectFIsEmpty) {
  struct Case {
    const char* name;
    TVeskRectF r;
    bool empty;
  } cases[] = {
      {"normal", {0, 10, 10, 0}, false},
      {"Left 1, Right 1.000001", {1.0f, 10, 1.000001f, 0}, true},
      {"Left 1, Right 1.00001", {1.0f, 10, 1.00001f, 0}, false},
      {"Bottom above Top", {0, 0, 10, 10}, true},
      {"Right < Left", {10, 10, 0, 0}, true},
      {"Top same as Bottom", {0, 5.000001f, 10, 5.0f}, true},
      {"all zero", {0, 0, 0, 0}, true},
      {"negative coordinates", {-10, -1, -5, -2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.r.IsEmpty(), c.empty);
  }
}

TEST(GeometryTypes, RectFContains) {
  const TVeskRectF r{1, 10, 20, 5};
  struct Case {
    TPointF p;
    bool inside;
  } cases[] = {
      {{1, 5}, true},            // (Left, Bottom)
      {{20, 10}, false},         // (Right, Top)
      {{20, 7}, false},          // on Right
      {{10, 10}, false},         // on Top
      {{10, 7}, true},
      {{0.9999995f, 7}, true},   // the same single as Left
      {{0.999f, 7}, false},
      {{10, 4.999999f}, true},   // the same single as Bottom
      {{10, 4.99f}, false},
      {{19.99f, 9.99f}, true},
      {{19.99999f, 7}, true},    // < Right is strict but exact: still inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.X) + ", " + std::to_string(c.p.Y));
    EXPECT_EQ(r.Contains(c.p), c.inside);
  }
}

TEST(GeometryTypes, RectFEquality) {
  const TVeskRectF a{1, 2, 3, 4};
  EXPECT_TRUE(a == (TVeskRectF{1, 2, 3, 4}));
  EXPECT_FALSE(a != (TVeskRectF{1, 2, 3, 4}));
  EXPECT_TRUE(a != (TVeskRectF{1, 2, 3, 4.000001f}));  // exact, no tolerance
  EXPECT_FALSE(a == (TVeskRectF{1, 2, 3, 4.000001f}));
}

TEST(GeometryTypes, RectFUnion) {
  const TVeskRectF empty{};
  struct Case {
    const char* name;
    TVeskRectF r1, r2, result;
    bool nonEmpty;
  } cases[] = {
      {"with empty rectangle", {0, 10, 10, 0}, empty, {0, 10, 10, 0}, true},
      {"with inverted rectangle", {0, 10, 10, 0}, {50, 0, 40, 10}, {0, 10, 10, 0}, true},
      {"two empty", empty, empty, {0, 0, 0, 0}, false},
      {"two inverted", {5, 0, 0, 5}, {6, 0, 0, 6}, {0, 0, 0, 0}, false},
      {"overlapping", {0, 10, 10, 0}, {5, 20, 15, 5}, {0, 20, 15, 0}, true},
      {"disjoint", {0, 1, 1, 0}, {-5, -4, -4, -5}, {-5, 1, 1, -5}, true},
      // R1 is not tested: an empty (flat) R1 still contributes its edges.
      {"empty R1 contributes", {100, 5, 100, 5}, {0, 1, 1, 0}, {0, 5, 100, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVeskRectF result{9, 9, 9, 9};
    EXPECT_EQ(TVeskRectF::Union(c.r1, c.r2, result), c.nonEmpty);
    EXPECT_EQ(result, c.result) << Describe(result);
    EXPECT_EQ(TVeskRectF::Union(c.r1, c.r2), c.result);

    TVeskRectF self = c.r1;
    EXPECT_EQ(self.Union(c.r2), c.nonEmpty);
    EXPECT_EQ(self, c.result);
  }
}

TEST(GeometryTypes, RectFUnionOfPoints) {
  EXPECT_EQ(TVeskRectF::Union(QList<TPointF>{}), (TVeskRectF{0, 0, 0, 0}));
  EXPECT_EQ(TVeskRectF::Union(QList<TPointF>{{3, 4}}), (TVeskRectF{3, 4, 3, 4}));
  EXPECT_EQ(TVeskRectF::Union(QList<TPointF>{{3, 4}, {-1, 8}, {2, -6}}), (TVeskRectF{-1, 8, 3, -6}));
}

// ---------------------------------------------------------------------------
// TVeskVolumeF

TEST(GeometryTypes, VolumeCreateNormalizeViews) {
  TVeskVolumeF v;
  v.Create(TPoint3D{10, 0, -5}, TPoint3D{0, 8, 5}, false);
  EXPECT_EQ(v, (TVeskVolumeF{10, 0, -5, 0, 8, 5}));
  v.Create(TPoint3D{10, 0, -5}, TPoint3D{0, 8, 5}, true);
  EXPECT_EQ(v, (TVeskVolumeF{0, 8, 5, 10, 0, -5}));
  EXPECT_EQ(v.TopLeftFront(), (TPoint3D{0, 8, 5}));
  EXPECT_EQ(v.BottomRightBack(), (TPoint3D{10, 0, -5}));
  v.Create(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(v, (TVeskVolumeF{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TVeskVolumeF::Empty(), (TVeskVolumeF{0, 0, 0, 0, 0, 0}));
}

TEST(GeometryTypes, VolumeIsEmpty) {
  struct Case {
    const char* name;
    TVeskVolumeF v;
    bool empty;
  } cases[] = {
      {"normal box", {0, 10, 10, 10, 0, 0}, false},
      {"Left = Right, non-zero height", {5, 10, 0, 5, 0, 0}, false},
      {"flat in z only", {0, 10, 3, 10, 0, 3}, false},
      {"all three extents zero", {1, 2, 3, 1, 2, 3}, true},
      {"all three extents nearly zero", {1, 2, 3, 1.000001f, 2, 3}, true},
      {"Right < Left", {10, 10, 10, 0, 0, 0}, true},
      {"Bottom > Top", {0, 0, 10, 10, 10, 0}, true},
      {"Back > Front", {0, 10, 0, 10, 0, 10}, true},
      {"Empty()", TVeskVolumeF::Empty(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.v.IsEmpty(), c.empty);
  }
}

TEST(GeometryTypes, VolumeUnion) {
  struct Case {
    const char* name;
    TVeskVolumeF v1, v2, result;
  } cases[] = {
      {"with Empty", {0, 10, 10, 10, 0, 0}, TVeskVolumeF::Empty(), {0, 10, 10, 10, 0, 0}},
      {"two Empty", TVeskVolumeF::Empty(), TVeskVolumeF::Empty(), TVeskVolumeF::Empty()},
      {"grows every face", {0, 1, 1, 1, 0, 0}, {-1, 2, 3, 4, -5, -6}, {-1, 2, 3, 4, -5, -6}},
      {"inverted V2 ignored", {0, 1, 1, 1, 0, 0}, {50, 0, 0, 40, 10, 10}, {0, 1, 1, 1, 0, 0}},
      {"inverted result becomes Empty", {5, 0, 0, 0, 5, 5}, TVeskVolumeF::Empty(), TVeskVolumeF::Empty()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TVeskVolumeF::Union(c.v1, c.v2), c.result);
    TVeskVolumeF self = c.v1;
    self.Union(c.v2);
    EXPECT_EQ(self, c.result);
  }
}

TEST(GeometryTypes, VolumeUnionOfPoints) {
  EXPECT_EQ(TVeskVolumeF::Union(QList<TPoint3D>{}), TVeskVolumeF::Empty());
  EXPECT_EQ(TVeskVolumeF::Union(QList<TPoint3D>{{1, 2, 3}}), (TVeskVolumeF{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(TVeskVolumeF::Union(QList<TPoint3D>{{1, 2, 3}, {-1, 5, 0}, {4, -2, 9}}),
            (TVeskVolumeF{-1, 5, 9, 4, -2, 0}));
}

// ---------------------------------------------------------------------------
// Enumerations and small records

TEST(GeometryTypes, EnumerationOrdinals) {
  EXPECT_EQ(int(ha_Left), 0);
  EXPECT_EQ(int(ha_Center), 1);
  EXPECT_EQ(int(ha_Right), 2);
  EXPECT_EQ(int(va_Top), 0);
  EXPECT_EQ(int(va_Center), 1);
  EXPECT_EQ(int(va_Bottom), 2);
  EXPECT_EQ(int(AH_Left), 0);
  EXPECT_EQ(int(AH_Right), 1);
  EXPECT_EQ(int(AH_Center), 2);
  EXPECT_EQ(int(AH_None), 3);
  EXPECT_EQ(int(AV_Top), 0);
  EXPECT_EQ(int(AV_Bottom), 1);
  EXPECT_EQ(int(AV_Center), 2);
}

TEST(GeometryTypes, RecordsDefaultToZero) {
  EXPECT_EQ(TPoint3D{}, (TPoint3D{0, 0, 0}));
  EXPECT_EQ(TPoint3Dd{}, (TPoint3Dd{0, 0, 0}));
  EXPECT_EQ(ZEZRect{}, (ZEZRect{0, 0, 0, 0}));
  EXPECT_EQ(SphericalType{}, (SphericalType{0, 0, 0}));
  EXPECT_EQ(TVeskRect{}, (TVeskRect{0, 0, 0, 0, 0}));
  TPolygon3D polygon{{1, 2, 3}};
  TPolygon3Dd polygonD{{1, 2, 3}};
  TPointArray points{{1, 2}, {3, 4}};
  EXPECT_EQ(polygon.size(), 1);
  EXPECT_EQ(polygonD.size(), 1);
  EXPECT_EQ(points.size(), 2);
  EXPECT_EQ(TPoint::FromQPoint(QPoint(3, -4)), (TPoint{3, -4}));
  EXPECT_EQ((TPointF{1.5f, 2}).ToQPointF(), QPointF(1.5, 2));
}

// ---------------------------------------------------------------------------
// Fixed-length texts

template <typename T>
void CheckFixedText(std::size_t n) {
  SCOPED_TRACE("str" + std::to_string(n));
  static_assert(std::is_trivially_copyable_v<T>);
  EXPECT_EQ(sizeof(T), (n + 1) * sizeof(char16_t));
  EXPECT_EQ(T::MaxLength, n);
  T t;
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_EQ(t.ToString(), QString());

  const QString exact(qsizetype(n), QLatin1Char('x'));
  t = exact;
  EXPECT_EQ(t.ToString(), exact);
  EXPECT_EQ(t.Length(), n);
  EXPECT_EQ(t.Data[n], u'\0');

  const QString longer = exact + QStringLiteral("yz");
  t = longer;
  EXPECT_EQ(t.ToString(), exact);  // cut to N
  EXPECT_EQ(t.Data[n], u'\0');
}

TEST(GeometryTypes, FixedTextSizesAndCutting) {
  CheckFixedText<str15>(15);
  CheckFixedText<str16>(16);
  CheckFixedText<str20>(20);
  CheckFixedText<str25>(25);
  CheckFixedText<str30>(30);
  CheckFixedText<str40>(40);
  CheckFixedText<str60>(60);
  CheckFixedText<str80>(80);
  CheckFixedText<str100>(100);
  CheckFixedText<str128>(128);
  CheckFixedText<str255>(255);
  CheckFixedText<Str500>(500);
  CheckFixedText<Str1000>(1000);
}

TEST(GeometryTypes, FixedTextStoreAndRead) {
  str15 t(QStringLiteral("Beam B12"));
  EXPECT_EQ(t.ToString(), QStringLiteral("Beam B12"));
  EXPECT_EQ(FixedTextToString(t), QStringLiteral("Beam B12"));

  // A shorter text clears what the longer one left behind.
  SetFixedText(t, QStringLiteral("ABCDEFGHIJKLMNO"));
  SetFixedText(t, QStringLiteral("xy"));
  EXPECT_EQ(t.ToString(), QStringLiteral("xy"));
  for (std::size_t i = 2; i <= 15; ++i) EXPECT_EQ(t.Data[i], u'\0') << i;

  // Non-Latin text survives.
  t = QString::fromUtf8("Träger ø 12 µm");
  EXPECT_EQ(t.ToString(), QString::fromUtf8("Träger ø 12 µm"));

  // A surrogate pair is never cut in half.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  ASSERT_EQ(emoji.size(), 2);
  t = QString(14, QLatin1Char('a')) + emoji;  // unit 15 would be a lone high surrogate
  EXPECT_EQ(t.ToString(), QString(14, QLatin1Char('a')));
  t = QString(13, QLatin1Char('a')) + emoji;  // fits exactly
  EXPECT_EQ(t.ToString(), QString(13, QLatin1Char('a')) + emoji);

  // Reading stops at an embedded zero.
  t = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
  EXPECT_EQ(t.ToString(), QStringLiteral("ab"));

  // Equality compares the texts, and copies are plain byte copies.
  str80 a(QStringLiteral("same"));
  str80 b;
  std::memcpy(&b, &a, sizeof(a));
  EXPECT_EQ(a, b);
  b = QStringLiteral("other");
  EXPECT_FALSE(a == b);
  b.Clear();
  EXPECT_TRUE(b.IsEmpty());
}

}  // namespace
