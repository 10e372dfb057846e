/*
 * Supplies the name tables and display texts of the bracing enumerations, and the two routines
 * through which a field table writes and reads a VeskWordBool. The type of the unnamed argument
 * picks the VeskEnumNames overload; its value plays no part. Tables and enumerations are tied by
 * position alone, so an enumerator added or moved needs the same change in its table here.
 */
#include "VeskBracingConstants.h"

#include "VeskXMLWriter.h"

std::span<const char* const> VeskEnumNames(BracingVoidTypeSet) {
  static const char* const names[] = {"bvt_DiagonalLeft", "bvt_DiagonalRight", "bvt_DiagonalDouble",
                                      "bvt_DiagonalTimberWallLining", "bvt_Playwood", "bvt_Door",
                                      "bvt_Window", "bvt_Opening"};
  // The span points into the table after the call ends, which holds only because the table is
  // static.
  return names;
}

QString BracingVoidTypeText(BracingVoidTypeSet type) {
  static const char* const texts[] = {"Diagonal left bracing", "Diagonal right bracing", "Diagonal double bracing",
                                      "Diagonal timber wall lining", "Sheet bracing", "Door opening",
                                      "Window opening", "Opening"};
  // bvt_Opening must stay the last kind for this bound to cover the table: 7 gives "Opening", 8 a
  // null QString.
  return type <= bvt_Opening ? QString::fromLatin1(texts[type]) : QString();
}

std::span<const char* const> VeskEnumNames(WallPlaneTypeSet) {
  static const char* const names[] = {"wpt_FrontOut", "wpt_FrontIn", "wpt_BackIn", "wpt_BackOut"};
  return names;
}

std::span<const char* const> VeskEnumNames(WallStudTypeSet) {
  static const char* const names[] = {"wst_User",       "wst_Common",      "wst_CommonStart",   "wst_CommonEnd",
                                      "wst_TopPlate",   "wst_BottomPlate", "wst_Junction",      "wst_WallNogging",
                                      "wst_JambLeft",   "wst_JambRight",   "wst_TopJack",       "wst_BottomJack",
                                      "wst_Head",       "wst_Sill",        "wst_Lintel",        "wst_OpeningNogging"};
  return names;
}

QString WallStudTypeText(WallStudTypeSet type) {
  static const char* const texts[] = {"User",        "Common",    "Common start", "Common end",
                                      "Top plate",   "Bottom plate", "Junction", "Nogging",
                                      "Jamb left",   "Jamb right", "Jack",      "Jack",
                                      "Head",        "Sill",      "Lintel",       "Nogging"};
  // The count is a constant of its own and must grow with the enumeration. "Jack" stands for kinds
  // 10 and 11 and "Nogging" for 7 and 15, so a text cannot be turned back into a kind.
  return type < WallStudTypeCount ? QString::fromLatin1(texts[type]) : QString();
}

std::span<const char* const> VeskEnumNames(FastenerLogoTypeSet) {
  static const char* const names[] = {"flt_Circle", "flt_CircleCross", "flt_CircleFill", "flt_CircleFillCross",
                                      "flt_Square", "flt_SquareCross", "flt_SquareFill", "flt_SquareFillCross"};
  return names;
}

std::span<const char* const> VeskEnumNames(WallFastenerTypeSet) {
  static const char* const names[] = {"wft_Bracing", "wft_Door", "wft_Wall"};
  return names;
}

std::span<const char* const> VeskEnumNames(VDSTypeSet) {
  static const char* const names[] = {"vds_CommonVoid", "vds_Fastener", "vds_VoidLabel"};
  return names;
}

namespace VeskFieldDetail {

void WriteWordBool(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
  const bool v = static_cast<const VeskWordBool*>(f)->value;
  const bool def = static_cast<const VeskWordBool*>(d)->value;
  // Under IfChanged a true value with a default of true is left out; under Always it is written.
  // Any other rule writes nothing.
  if (r == VeskWriteRule::Always || (r == VeskWriteRule::IfChanged && v != def))
    a.Add(QString::fromLatin1(n), v ? QStringLiteral("True") : QStringLiteral("False"));
}

void ReadWordBool(void* f, const QString& v) { static_cast<VeskWordBool*>(f)->value = XMLTextToBoolean(v); }

}  // namespace VeskFieldDetail
