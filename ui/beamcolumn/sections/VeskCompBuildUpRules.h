#pragma once
// What the built-up section dialogs allow and write, without a window:
// the typed values of a flat piece (B and D within the sizes the section's
// second moment counts, so that what the grid shows is what the check
// takes), the section piece's library choices, the Ixx label and the
// pieces the node editor's nodes belong to.
#include <QString>
#include <QStringList>

#include "VeskNumberEntry.h"

class MemberSpanCompositeSteelDataClass;
class MemberSpanCompositeTimberDataClass;
class MemberSpanMSFlatSteelDataClass;
class MemberSpanSolidTimberDataClass;
class MemberSpanSteelDataClass;
class MemberSpanTimberDataClass;
class TimberMaterialClass;
class SteelMaterialClass;
class VeskObjectClass;

struct VeskCompBuildUpRules {
  // Flat grid columns.
  enum FlatColumn { FlatName = 1, FlatX, FlatY, FlatB, FlatD, FlatE, FlatCSA, FlatIxx, FlatColumnCount };
  // Flats of 500 mm or more are not counted by the section's Ixx: the grid
  // takes none.
  static constexpr double FlatSizeMin = 1, FlatSizeMax = 499;

  // Empty when the text may go into the column of the flat (and is
  // written), else the refusal. Names compare exactly.
  static QString SetFlatCell(MemberSpanSteelDataClass& data, MemberSpanMSFlatSteelDataClass& flat, int column,
                             const QString& text);
  static QString FlatCellText(const MemberSpanMSFlatSteelDataClass& flat, int column);
  // The timber twin's rectangular pieces: the same limits; its empty name
  // reads "No name has been entered" (no full stop).
  static QString SetFlatCell(MemberSpanTimberDataClass& data, MemberSpanSolidTimberDataClass& piece, int column,
                             const QString& text);
  static QString FlatCellText(const MemberSpanSolidTimberDataClass& piece, int column);
  static QStringList FlatHeadings();

  // Section piece grid: the spin ranges of X, Y and the rotation.
  static constexpr int PositionLimit = 1000, RotationLimit = 360;
  enum class Placement { X, Y, Rotation };
  // Empty when the text places a section piece (steel or timber) and is
  // written: whole numbers within the spin ranges.
  template <class Piece>
  static QString SetPlacement(Piece& piece, Placement what, const QString& text) {
    const int limit = what == Placement::Rotation ? RotationLimit : PositionLimit;
    const QString q = what == Placement::X   ? QStringLiteral("X")
                      : what == Placement::Y ? QStringLiteral("Y")
                                             : QStringLiteral("Rotation angle");
    const TVeskNumberRule rule = TVeskNumberRule::Between(q, -limit, limit, true);
    double v = 0;
    if (!rule.Read(text, v)) return rule.message;
    if (what == Placement::X)
      piece.setX(v);
    else if (what == Placement::Y)
      piece.setY(v);
    else
      piece.setRotationAngle(v);
    return {};
  }
  // The piece's material and with it the material's first size and that
  // size's first set grade (none when there are none).
  static void ChooseMaterial(MemberSpanCompositeSteelDataClass& piece, SteelMaterialClass* material);
  static void ChooseSize(MemberSpanCompositeSteelDataClass& piece, int sizeIndex);
  // A timber piece: the material's first depth, width and grade of its own
  // use (none when it has none).
  static void ChooseMaterial(MemberSpanCompositeTimberDataClass& piece, TimberMaterialClass* material);

  // Two decimals, "." as separator.
  static QString IxxLabel(double ixx1e6);

  // The piece a node of the build-up's node list lies on: the build-up
  // itself (the main section), a flat or a section piece. Nodes are listed
  // main section first, then the flats, then the pieces.
  static VeskObjectClass* NodeOwner(const MemberSpanSteelDataClass& data, int node);
  // Moves the red node's piece by the blue point minus the red point; false
  // (nothing moved) when the red node lies on the main section or either
  // is missing.
  static bool TranslateRedToBlue(MemberSpanSteelDataClass& data, int red, int blue);
};
