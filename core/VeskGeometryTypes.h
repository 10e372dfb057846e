#pragma once
#include "VeskFixedText.h"
// Geometry records.
//
// The shared geometric value types: integer and single-precision rectangles,
// single-precision boxes, 3D points and polygons, spherical directions,
// alignment enumerations and the fixed-length text types of the save records.
// Rectangles and boxes have y growing upward: a normalised rectangle has
// Top >= Bottom and Right >= Left; a normalised box also has Front >= Back.
//
// Every record here is trivially copyable and standard-layout, so it can sit
// inside a save record that binary snapshots copy byte for byte.
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

// ---------------------------------------------------------------------------
// Platform points and rectangle (the Delphi TPoint, TPointF and TRect).
// Plain aggregates: TPoint{1, 2} etc. Zero when default-constructed.

// Integer point.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  QPoint ToQPoint() const { return QPoint(X, Y); }
  static TPoint FromQPoint(const QPoint& P) { return TPoint{P.x(), P.y()}; }
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Point of two singles.
struct TPointF {
  float X = 0.0f;
  float Y = 0.0f;

  QPointF ToQPointF() const { return QPointF(X, Y); }
  static TPointF FromQPointF(const QPointF& P) {
    return TPointF{static_cast<float>(P.x()), static_cast<float>(P.y())};
  }
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

// Integer rectangle given by its four edges (not Qt's inclusive QRect).
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  friend bool operator==(const TRect&, const TRect&) = default;
};

// ---------------------------------------------------------------------------
// Points and small records.

// 3D point of three singles. Arithmetic on it is carried out in
// extended precision and stored back as single precision.
struct TPoint3D {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  // Exact comparison of the three singles.
  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// 3D point of three doubles.
struct TPoint3Dd {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  friend bool operator==(const TPoint3Dd&, const TPoint3Dd&) = default;
};

// Four corners of a face in space.
struct TVeskRect3D {
  TPoint3D P1;
  TPoint3D P2;
  TPoint3D P3;
  TPoint3D P4;

  friend bool operator==(const TVeskRect3D&, const TVeskRect3D&) = default;
};

// Rectangle of four doubles: position and size.
struct ZEZRect {
  double X = 0.0;
  double Y = 0.0;
  double Width = 0.0;
  double Height = 0.0;

  friend bool operator==(const ZEZRect&, const ZEZRect&) = default;
};

// A direction and length: A elevation above the horizontal X-Z plane, B plan
// angle, R length (see Point3DToSpherical). Degrees.
struct SphericalType {
  double A = 0.0;
  double B = 0.0;
  double R = 0.0;

  friend bool operator==(const SphericalType&, const SphericalType&) = default;
};

// A record of three 32-bit integers (filled by MakeIntTriple).
struct TIntTriple {
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;

  friend bool operator==(const TIntTriple&, const TIntTriple&) = default;
};

// Dynamic arrays.
using TPolygon3D = QList<TPoint3D>;
using TPolygon3Dd = QList<TPoint3Dd>;
using TPointArray = QList<TPoint>;

// ---------------------------------------------------------------------------
// Enumerations (ordinal values in the order listed, from 0).

enum HAlignementTypeSet : std::uint8_t { ha_Left, ha_Center, ha_Right };
enum VAlignementTypeSet : std::uint8_t { va_Top, va_Center, va_Bottom };
enum ZEZAlignHoriz : std::uint8_t { AH_Left, AH_Right, AH_Center, AH_None };
enum ZEZAlignVert : std::uint8_t { AV_Top, AV_Bottom, AV_Center };

// ---------------------------------------------------------------------------
// Single-precision sameness: |a - b| <= e with e = max(|a|, |b|) * 1.25e-6, and
// e = 6.25e-37 when that product is 0. Used by the IsEmpty and Contains
// operations of TVeskRectF and TVeskVolumeF only.
bool VeskSameSingle(float A, float B);

// ---------------------------------------------------------------------------
// TVeskRect: integer rectangle with the report text cursor's indent p_Tab.
// The Create operations work on the record they are called on (as the original
// record constructors do), so Create(L, T, R, B) keeps p_Tab.
struct TVeskRect {
  std::int32_t p_Tab = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  // Sets the four edges; p_Tab keeps its value.
  TVeskRect& Create(std::int32_t ALeft, std::int32_t ATop, std::int32_t ARight, std::int32_t ABottom);
  // Copies the four edges of R (p_Tab keeps its value); NormalizeRect when Normalize.
  TVeskRect& Create(const TRect& R, bool Normalize);
  // Copies all five fields including p_Tab; NormalizeRect when Normalize.
  TVeskRect& Create(const TVeskRect& R, bool Normalize);

  // In place: swaps Top/Bottom when Top < Bottom, then Left/Right when Right < Left.
  void NormalizeRect();

  std::int32_t Width() const { return Right - Left; }   // Right - Left
  std::int32_t Height() const { return Top - Bottom; }  // Top - Bottom (y upward)

  // Views of (Left, Top) and (Right, Bottom).
  TPoint TopLeft() const { return TPoint{Left, Top}; }
  TPoint BottomRight() const { return TPoint{Right, Bottom}; }
  void SetTopLeft(const TPoint& P) { Left = P.X; Top = P.Y; }
  void SetBottomRight(const TPoint& P) { Right = P.X; Bottom = P.Y; }

  friend bool operator==(const TVeskRect&, const TVeskRect&) = default;
};

// ---------------------------------------------------------------------------
// TVeskRectF: single-precision rectangle, y upward.
struct TVeskRectF {
  float Left = 0.0f;
  float Top = 0.0f;
  float Right = 0.0f;
  float Bottom = 0.0f;

  // Sets the four edges.
  TVeskRectF& Create(float ALeft, float ATop, float ARight, float ABottom);
  // (Left, Top) = P1, (Right, Bottom) = P2; NormalizeRect when Normalize.
  TVeskRectF& Create(const TPointF& P1, const TPointF& P2, bool Normalize);

  // In place: swaps Top/Bottom when Top < Bottom, then Left/Right when Left > Right.
  void NormalizeRect();

  float Width() const { return Right - Left; }
  float Height() const { return Top - Bottom; }

  // True when Right < Left, Left and Right are the same single, Bottom > Top,
  // or Top and Bottom are the same single.
  bool IsEmpty() const;
  // Left <= Pt.X < Right and Bottom <= Pt.Y < Top, where each <= also holds
  // when the two are the same single.
  bool Contains(const TPointF& Pt) const;

  // Union of R1 and R2 into Result; answers whether Result is non-empty.
  // R2 only contributes when it is not empty; R1 is not tested. An empty
  // result becomes (0, 0, 0, 0).
  static bool Union(const TVeskRectF& R1, const TVeskRectF& R2, TVeskRectF& Result);
  // The same, giving the union.
  static TVeskRectF Union(const TVeskRectF& R1, const TVeskRectF& R2);
  // In place: self := Union(self, R); answers whether self is now non-empty.
  bool Union(const TVeskRectF& R);
  // Bounding rectangle of the points; an empty list gives (0, 0, 0, 0).
  static TVeskRectF Union(const QList<TPointF>& Points);

  TPointF TopLeft() const { return TPointF{Left, Top}; }
  TPointF BottomRight() const { return TPointF{Right, Bottom}; }
  void SetTopLeft(const TPointF& P) { Left = P.X; Top = P.Y; }
  void SetBottomRight(const TPointF& P) { Right = P.X; Bottom = P.Y; }

  // Exact comparison of the four singles.
  friend bool operator==(const TVeskRectF&, const TVeskRectF&) = default;
};

// ---------------------------------------------------------------------------
// TVeskVolumeF: single-precision box, y upward, Front >= Back when normalised.
struct TVeskVolumeF {
  float Left = 0.0f;
  float Top = 0.0f;
  float Front = 0.0f;
  float Right = 0.0f;
  float Bottom = 0.0f;
  float Back = 0.0f;

  // Sets the six faces.
  TVeskVolumeF& Create(float ALeft, float ATop, float AFront, float ARight, float ABottom, float ABack);
  // (Left, Top, Front) = P1, (Right, Bottom, Back) = P2; NormalizeVolume when Normalize.
  TVeskVolumeF& Create(const TPoint3D& P1, const TPoint3D& P2, bool Normalize);

  // All six faces 0.
  static TVeskVolumeF Empty() { return TVeskVolumeF{}; }

  // In place: swaps Top/Bottom when Top < Bottom, Left/Right when Left > Right,
  // Back/Front when Back > Front.
  void NormalizeVolume();

  // True when Right < Left, Bottom > Top or Back > Front, or when all three
  // extents are zero (each pair the same single). A flat box is not empty.
  bool IsEmpty() const;

  // Union: V2 only contributes when not empty; an empty result becomes Empty().
  static TVeskVolumeF Union(const TVeskVolumeF& V1, const TVeskVolumeF& V2);
  // In place: self := Union(self, V).
  void Union(const TVeskVolumeF& V);
  // Bounding box of the points; an empty list gives Empty().
  static TVeskVolumeF Union(const QList<TPoint3D>& Points);

  TPoint3D TopLeftFront() const { return TPoint3D{Left, Top, Front}; }
  TPoint3D BottomRightBack() const { return TPoint3D{Right, Bottom, Back}; }
  void SetTopLeftFront(const TPoint3D& P) { Left = P.X; Top = P.Y; Front = P.Z; }
  void SetBottomRightBack(const TPoint3D& P) { Right = P.X; Bottom = P.Y; Back = P.Z; }

  friend bool operator==(const TVeskVolumeF&, const TVeskVolumeF&) = default;
};

// Fixed-length text types (str15 .. Str1000) live in VeskFixedText.h.

// Free helpers for the fixed-length texts: store a QString (cut to N) and read it back.
template <std::size_t N>
inline void SetFixedText(VeskFixedText<N>& Target, const QString& Text) {
  Target.Assign(Text);
}
template <std::size_t N>
inline QString FixedTextToString(const VeskFixedText<N>& Source) {
  return Source.ToString();
}

// ---------------------------------------------------------------------------
// Layout guarantees for save records and binary snapshots.
static_assert(sizeof(str80) == 81 * sizeof(char16_t));
static_assert(sizeof(Str1000) == 1001 * sizeof(char16_t));
static_assert(std::is_trivially_copyable_v<str80>);
static_assert(std::is_standard_layout_v<str80>);
static_assert(sizeof(TVeskRect) == 5 * sizeof(std::int32_t));
static_assert(sizeof(TVeskRectF) == 4 * sizeof(float));
static_assert(sizeof(TVeskVolumeF) == 6 * sizeof(float));
static_assert(sizeof(TPoint3D) == 3 * sizeof(float));
static_assert(sizeof(TVeskRect3D) == 12 * sizeof(float));
static_assert(std::is_trivially_copyable_v<TVeskRect> && std::is_standard_layout_v<TVeskRect>);
static_assert(std::is_trivially_copyable_v<TVeskRectF> && std::is_standard_layout_v<TVeskRectF>);
static_assert(std::is_trivially_copyable_v<TVeskVolumeF> && std::is_standard_layout_v<TVeskVolumeF>);
static_assert(std::is_trivially_copyable_v<TPoint3D> && std::is_standard_layout_v<TPoint3D>);
static_assert(std::is_trivially_copyable_v<SphericalType> && std::is_standard_layout_v<SphericalType>);
