#pragma once
// Enumerations of the material libraries. Each is stored as one byte; those
// written to files by name give their names through VeskEnumNames, in value
// order.
#include <cstdint>
#include <span>

#include "VeskCommonTypes.h"  // SpanMaterialTypeSet

// Shape of an element of a built-up section: est_Rectangle is a solid
// rectangle, every other value a circular hollow element.
enum ElementShapeTypeSet : std::uint8_t { est_Circle, est_Square, est_Rectangle, est_Oval, est_Strip };

// Which names a comparison of two material data sets looks at.
enum MDSTypeSet : std::uint8_t { mds_TimberData = 0, mds_SteelData = 1, mds_ConcreteData = 2 };

// What a library editor's import mark is reset on.
enum ResetImportFlagTypeSet : std::uint8_t { rift_All, rift_Size, rift_Code, rift_Depth, rift_Width, rift_Grade };

// Residual stress class of the sections of a steel material.
enum ResidualStressTypeSet : std::uint8_t { rst_SR, rst_HR, rst_CF, rst_LW, rst_HW };
std::span<const char* const> VeskEnumNames(ResidualStressTypeSet);

// The design method of a member: permissible (working) stress or limit state.
enum DesignMethodTypeSet : std::uint8_t { dmt_PermissibleStress, dmt_LimitState };
std::span<const char* const> VeskEnumNames(DesignMethodTypeSet);

// How the laminations of a built-up timber member are joined.
enum LaminationTypeSet : std::uint8_t { lt_None, lt_Nailed, lt_Bolted, lt_Connected, lt_Glued, lt_Composite };
std::span<const char* const> VeskEnumNames(LaminationTypeSet);
