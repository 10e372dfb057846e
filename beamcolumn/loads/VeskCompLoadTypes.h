#pragma once
// The enumerations of a beam/column member's load input.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

#include "VeskFieldTable.h"

enum LoadHeightTypeSet : std::uint8_t { lht_Top, lht_Center, lht_Bottom };
std::span<const char* const> VeskEnumNames(LoadHeightTypeSet);

enum FrameLoadTypeSet : std::uint8_t { flt_Load, flt_JointLoad, flt_Action, flt_Result, flt_None };
std::span<const char* const> VeskEnumNames(FrameLoadTypeSet);

enum FrameLoadLocationTypeSet : std::uint8_t { fllt_INode, fllt_JNode, fllt_Normal };
std::span<const char* const> VeskEnumNames(FrameLoadLocationTypeSet);

enum HOffsetTypeSet : std::uint8_t { ho_Centroids, ho_Front, ho_Back };
std::span<const char* const> VeskEnumNames(HOffsetTypeSet);
enum VOffsetTypeSet : std::uint8_t { vo_Centroids, vo_Flush, vo_Bearing };
std::span<const char* const> VeskEnumNames(VOffsetTypeSet);

// The labels of the fifteen load combinations of an axis.
enum class LoadLabels : std::uint8_t {
  DL, LC2, LC3, LC4, LC5, LC6, LC7, LC8, LC9, LC10, LC11, LC12, LC13, LC14, LC15, NONE
};
std::span<const char* const> VeskEnumNames(LoadLabels);

// The stresses a strength system factor may apply to.
enum StressTypeSet : std::uint8_t {
  st_Bend, st_Tens, st_Shear, st_Comp, st_CompPerp, st_JntShr, st_Deflect, st_Static, st_Dynamic,
  st_Cpar, st_Notch, st_BoltJnt, st_NailJnt, st_ScrewJnt, st_TensPerp, st_NailPlate
};

// Units of the user's dimension and load variables: the old binary stream's
// own enumerations, one definition for both.
#include "VeskZEZStream.h"
std::span<const char* const> VeskEnumNames(TDimensionUnits);
std::span<const char* const> VeskEnumNames(TLoadUnits);

// The enumerator names of the design variables as files write them ("lw1").
#include "VeskFormulaVariables.h"
std::span<const char* const> VeskEnumNames(Variables);

// Number of load combinations of every member axis.
inline constexpr int kLoadCombinationCount = 15;

// An enumerator's name as files write it.
template <class E>
QString LoadEnumName(E value) {
  return QString::fromLatin1(VeskEnumNames(value)[std::size_t(value)]);
}
// The enumerator a file names, ignoring case; an unknown name keeps field.
template <class E>
void ReadLoadEnum(const QString& text, E& field) {
  VeskFieldDetail::Traits<E>::read(&field, text);
}
