#pragma once
// The records steel and timber pieces of a built-up span share field for
// field: the placement of a further section ((X, Y) in the section plane,
// mirrored when Flip is set, turned by RotationAngle degrees) and the
// rectangle of a flat plate or solid piece (breadth B, depth D, at (X, Y),
// modulus E, with the stored area and second moment of older files).
#include <QString>
#include <cmath>

#include "VeskClassRegistry.h"
#include "VeskFace.h"
#include "VeskXMLWriter.h"

namespace built_up_piece_records {

template <class Record>
bool SamePlacement(const Record& a, const Record& b) {
  return std::abs(a.X - b.X) < 1e-6 && std::abs(a.Y - b.Y) < 1e-6 &&
         std::abs(a.RotationAngle - b.RotationAngle) < 1e-6 && a.Flip == b.Flip;
}

// One face of a piece's own coordinates placed in the section: mirrored,
// then turned about the piece's origin, then moved to (X, Y); the steel and
// timber drawings and the built-up steel properties all place pieces so.
template <class Piece>
void PlacePieceFace(const Piece& piece, VeskFaceClass& face) {
  if (piece.flip()) face.FlipHorizontally();
  if (piece.rotationAngle() != 0) face.RotateZ(piece.rotationAngle());
  face.Translate(TPoint3D{float(piece.x()), float(piece.y()), 0});
}

template <class Record>
void SavePlacementAttributes(VeskXMLAttributes& attributes, const Record& r) {
  attributes.AddRealIfNot(QStringLiteral("X"), r.X, 0);
  attributes.AddRealIfNot(QStringLiteral("Y"), r.Y, 0);
  attributes.AddRealIfNot(QStringLiteral("RotationAngle"), r.RotationAngle, 0);
  attributes.AddBooleanIfNot(QStringLiteral("Flip"), r.Flip, false);
}

// Whether the attribute was one of the placement's.
template <class Record>
bool RestorePlacementAttribute(const QString& name, const QString& value, Record& r) {
  if (VeskSameText(name, u"X"))
    r.X = XMLTextToReal(value);
  else if (VeskSameText(name, u"Y"))
    r.Y = XMLTextToReal(value);
  else if (VeskSameText(name, u"RotationAngle"))
    r.RotationAngle = XMLTextToReal(value);
  else if (VeskSameText(name, u"Flip"))
    r.Flip = XMLTextToBoolean(value);
  else
    return false;
  return true;
}

// Plates compare by place and size; the modulus is not compared.
template <class Record>
bool SamePlate(const Record& a, const Record& b) {
  return std::abs(a.X - b.X) < 1e-6 && std::abs(a.Y - b.Y) < 1e-6 && std::abs(a.B - b.B) < 1e-6 &&
         std::abs(a.D - b.D) < 1e-6;
}

// Whether the attribute was one of the plate's.
template <class Record>
bool RestorePlateAttribute(const QString& name, const QString& value, Record& r) {
  if (VeskSameText(name, u"X"))
    r.X = XMLTextToReal(value);
  else if (VeskSameText(name, u"Y"))
    r.Y = XMLTextToReal(value);
  else if (VeskSameText(name, u"B"))
    r.B = XMLTextToReal(value);
  else if (VeskSameText(name, u"D"))
    r.D = XMLTextToReal(value);
  else if (VeskSameText(name, u"E"))
    r.E = XMLTextToReal(value);
  else if (VeskSameText(name, u"CSA"))
    r.CSA = XMLTextToReal(value);
  else if (VeskSameText(name, u"Ixx"))
    r.Ixx = XMLTextToReal(value);
  else
    return false;
  return true;
}

}  // namespace built_up_piece_records
