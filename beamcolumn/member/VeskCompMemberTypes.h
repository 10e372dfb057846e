#pragma once
// The enumerations of a beam/column member's parts: supports, rigid data,
// bearings and fasteners, and the result kinds of the steel connection's
// clickable result table.
#include <cstdint>
#include <span>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompResultTypes.h"  // BearingShapeTypeSet
#include "VeskFieldTable.h"

std::span<const char* const> VeskEnumNames(LoadAxisTypeSet);

enum MemberSupportTypeSet : std::uint8_t { mst_Free, mst_Pin, mst_Fixed, mst_Spring, mst_Xroller };
std::span<const char* const> VeskEnumNames(MemberSupportTypeSet);

// What the module's paste of support properties copies.
enum PasteSupportPropertiesType : std::uint8_t { psupt_Material, psupt_Type };

enum MemberRigidDataTypeSet : std::uint8_t {
  mrd_Support, mrd_PointLoad, mrd_UserDefined, mrd_None, mrd_Spring, mrd_Xroller
};
std::span<const char* const> VeskEnumNames(MemberRigidDataTypeSet);

// Kinds of load at a rigid point, one bit each.
enum MemberRigidLoadTypeSet : std::uint8_t { mrl_Axial, mrl_Point, mrl_Moment };

std::span<const char* const> VeskEnumNames(BearingShapeTypeSet);

enum CompFastenerTypeSet : std::uint8_t {
  cft_None, cft_Bolt, cft_Nail, cft_Screw, cft_ScrewG, cft_CoachScrew, cft_NailPlate
};
std::span<const char* const> VeskEnumNames(CompFastenerTypeSet);

enum CompFastenerPlateTypeSet : std::uint8_t {
  cfpt_MetalSide, cfpt_Plywood, cfpt_Other,
  cfpt_J1, cfpt_J2, cfpt_J3, cfpt_J4, cfpt_J5, cfpt_J6,
  cfpt_JD1, cfpt_JD2, cfpt_JD3, cfpt_JD4, cfpt_JD5, cfpt_JD6
};
std::span<const char* const> VeskEnumNames(CompFastenerPlateTypeSet);

// The user's names of the fastener and side-plate kinds, by value.
std::span<const char* const> VeskCompFastenerTypeNames();
std::span<const char* const> VeskCompFastenerPlateTypeNames();

// The checks of a steel connection's result table.
enum ConnectResultTypeSet : std::uint8_t {
  crt_FlangeWeld, crt_WebWeld, crt_CapPlateTension, crt_CapPlateColumnWeldShear, crt_CapPlateColumnBoltShear,
  crt_CapPlateRafterWeldShear, crt_CapPlateRafterBoltShear, crt_CleatWeldColumn, crt_CleatWeldRafter,
  crt_BoltShear, crt_BoltBearing, crt_BoltTension, crt_EndPlateFlexure, crt_EndPlateShear, crt_WebTensStiffener,
  crt_WebCompStiffener, crt_WebDiagStiffener, crt_WebTension, crt_ColTensionFlange, crt_ColDiagFlange,
  crt_ColumnCapBoltShear, crt_None
};
