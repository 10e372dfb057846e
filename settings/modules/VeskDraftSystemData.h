/*
 * Declares one field list and builds from it both a record and the settings class that holds it.
 * The list gives each field its type, default value and attribute name, and the record's field
 * table carries these to the XML methods. The class adds its record to what the common settings
 * base already pastes, streams and writes as attributes. Callers change the record through a
 * public member, so no setter runs when a value changes.
 */
#pragma once
// Settings of the framing-plan module. Its plan draws with the bracing
// module's settings; the fields here mirror those of the same names there
// and are only kept, copied, saved and read back.
#include "VeskFieldTable.h"
#include "VeskSystemCommonData.h"

// ShowWallDetails never reaches the file and is not copied.
#define VESK_FIELDS_VeskDraftSystemData(X)                                   \
  X(double, BracingCapacityOneSide, 0.45, "BracingCapacityOneSide", Always)  \
  X(double, BracingCapacityTwoSides, 0.75, "BracingCapacityTwoSides", Always) \
  X(std::int32_t, EndFastenerOffset, 100, "EndFastenerOffset", Always)       \
  X(bool, FillWallsColor, false, "FillWallsColor", Always)                   \
  X(bool, ShowPointNumbers, true, "ShowPointNumbers", Always)                \
  X(bool, ShowPoints, true, "ShowPoints", Always)                            \
  X(bool, ShowWallNumbers, false, "ShowWallNumbers", Always)                 \
  X(bool, ShowBracingLabels, true, "ShowBracingLabels", Always)              \
  X(bool, ShowOpeningLabels, false, "ShowOpeningLabels", Always)             \
  X(bool, ShowBracingNumbers, true, "ShowBracingNumbers", Always)            \
  X(bool, ShowOpeningNumbers, true, "ShowOpeningNumbers", Always)            \
  X(bool, ShowStudNumbers, true, "ShowStudNumbers", Always)                  \
  X(bool, ShowPlateNumbers, true, "ShowPlateNumbers", Always)                \
  X(bool, ShowFastenerLabels, true, "ShowFastenerLabels", Always)            \
  X(bool, ShowFastenerLogos, true, "ShowFastenerLogos", Always)              \
  X(bool, DrawSolidWall, true, "DrawSolidWall", Always)                      \
  X(TColor, WallColor, 16711680, "WallColor", Always)                        \
  X(TColor, BracingColor, 65535, "BracingColor", Always)                     \
  X(TColor, DoorColor, 4227072, "DoorColor", Always)                         \
  X(TColor, WindowColor, 12615680, "WindowColor", Always)                    \
  X(TColor, InsideWallColor, 4227072, "InsideWallColor", Always)             \
  X(TColor, WallFillColor, 15711680, "WallFillColor", Always)                \
  X(TColor, InsideWallFillColor, 5227072, "InsideWallFillColor", Always)     \
  X(TColor, TieDownColor, 255, "TieDownColor", Always)                       \
  X(TColor, StudColor, 128, "StudColor", Always)                             \
  X(bool, ShowWallDetails, false, "ShowWallDetails", Never)
// The list is the single place to add a field: the record and the table returned by
// VeskDraftSystemDataSaveDataTypeFields() both come from it. The default is the third entry, so a
// new record starts with EndFastenerOffset at 100.
VESK_RECORD(VeskDraftSystemDataSaveDataType, VESK_FIELDS_VeskDraftSystemData)

// Offers no hot keys: the base's empty set.
class VeskDraftSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(VeskDraftSystemDataClass)
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;

  // A target of another class receives only what the base pastes.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  // Reads the base part and then draftData, the order in which SaveIt wrote them.
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Names not found in this record's table go on to the common settings.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Read and written directly.
  VeskDraftSystemDataSaveDataType draftData;
};
