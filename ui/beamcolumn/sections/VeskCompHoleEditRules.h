#pragma once
// What the hole editor and the hole properties editor allow, show and
// write, without a window: names (compared without regard to case), the
// captions by hole type and shape, which boxes are enabled and shown, and
// the range each number box takes from the hole.
#include <QString>
#include <QStringList>

#include "VeskNumberEntry.h"

class VeskCompMemberClass;
class VeskCompMemberHoleClass;

struct VeskCompHoleEditRules {
  // ---- the member hole editor's grid ----
  static QStringList TypeNames();   // "Along X", "Along Y", "Along Z"
  // The shapes offered: "Strip" is not.
  static QStringList ShapeNames();  // "Round", "Square", "Duct", "Oval"
  static QString SourceName(const VeskCompMemberHoleClass& hole);
  static QString ShapeName(const VeskCompMemberHoleClass& hole);
  // Empty when the trimmed text may name the hole, else the refusal.
  static QString NameError(const VeskCompMemberClass& member, const VeskCompMemberHoleClass* hole,
                           const QString& text);
  // Fastener holes are rebuilt from their bearings: never deleted here.
  static bool MayDelete(const VeskCompMemberHoleClass* hole);

  // ---- the properties editor ----
  // A hole along X is placed across the width: its position X reads
  // "Position Z".
  static QString PositionXCaption(const VeskCompMemberHoleClass& hole);
  static QString DepthCaption(const VeskCompMemberHoleClass& hole);
  static QString WidthCaption(const VeskCompMemberHoleClass& hole);
  static bool WidthShown(const VeskCompMemberHoleClass& hole);
  static bool CornerShown(const VeskCompMemberHoleClass& hole);
  static bool TaperShown(const VeskCompMemberHoleClass& hole);

  struct Enabling {
    bool position = true, size = true, roundCorner = true, cornerRadius = false;
    bool reinforcement = true;  // "Apply reinforcement"
    bool materials = false;     // the radio buttons and the material pages
    bool penetration = false;   // "Apply penetration"
    bool placement = false;     // face, extent, extension, connection
  };
  static Enabling EnablingOf(const VeskCompMemberHoleClass& hole);

  // The ranges of the boxes. A position is a fraction above 0 and below 1
  // or millimetres within the hole's limits; the text is what was typed,
  // read finite first so that nothing that is not a number passes.
  static TVeskNumberRule PositionRule(const QString& quantity, double low, double high, const QString& typed);
  static TVeskNumberRule PositionXRule(const VeskCompMemberHoleClass& hole, const QString& typed);
  static TVeskNumberRule PositionYRule(const VeskCompMemberHoleClass& hole, const QString& typed);
  static TVeskNumberRule DepthRule(const VeskCompMemberHoleClass& hole);
  static TVeskNumberRule WidthRule(const VeskCompMemberHoleClass& hole);
  static TVeskNumberRule CornerRadiusRule(const VeskCompMemberHoleClass& hole);
  static TVeskNumberRule LocationRule(const VeskCompMemberHoleClass& hole, const QString& typed);
  // 0 to the member's length; the message names that range.
  static TVeskNumberRule LengthRule(const VeskCompMemberHoleClass& hole);
  static constexpr double ExtensionMax = 500;
  static TVeskNumberRule ExtensionRule();
};
