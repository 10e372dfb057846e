#pragma once
// One nominal diameter of a bolt group with its thread and hole data and the
// lengths in which it is available. Head, nut and thread proportions come
// from the group that owns the bolt.
#include <array>
#include <memory>

#include "VeskBoltLength.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class BoltElementClass;
class IVeskOpenGL;
class VeskBoltGroupClass;
class VeskSystemDataClass;

// NutDistance and ActualLength are set by the user of a bolt (the length in
// use and the grip); they travel in snapshots but never reach the file.
// CoreArea and StressArea are the tabulated areas of AS 1275 (Ac, As, mm²);
// 0 means not stored, and the bolt computes them from its thread.
#define VESK_FIELDS_VeskBolt(X)                                  \
  X(std::int32_t, Diameter, 20, "Diameter", IfChanged)           \
  X(double, ThreadPitch, 2.0, "ThreadPitch", IfChanged)          \
  X(double, ThreadAngle, 60.0, "ThreadAngle", IfChanged)         \
  X(double, HoleOversize, 2.0, "HoleOversize", IfChanged)        \
  X(std::int32_t, SortNumber, 0, "SortNumber", IfChanged)        \
  X(bool, Preference, true, "Preference", IfChanged)             \
  X(std::int32_t, NutDistance, 0, "NutDistance", Never)          \
  X(std::int32_t, ActualLength, 0, "ActualLength", Never)        \
  X(double, CoreArea, 0.0, "CoreArea", IfChanged)                \
  X(double, StressArea, 0.0, "StressArea", IfChanged)
VESK_RECORD(VeskBoltSaveDataType, VESK_FIELDS_VeskBolt)

class VeskBoltClass : public VeskObjectClass {
  VESK_CLASS(VeskBoltClass)
 public:
  explicit VeskBoltClass(VeskObjectClass* parent);
  ~VeskBoltClass() override;

  // ---- lengths ----
  VeskBoltLengthClass* CreateAndAddLength();
  void RemoveLength(VeskBoltLengthClass* length);
  VeskBoltLengthClass* GetBoltLength(int i) const;  // 1-based; none outside
  int numberOfBoltLengths() const { return p_Lengths.count(); }
  std::int32_t maximumLengthSize() const;
  bool LengthSizeAlreadyExists(std::int32_t size, const VeskBoltLengthClass* except) const;
  void SortLengthList();
  // The first length nearest to the size (less than 10000 mm away); none for
  // a text that is not a whole number.
  VeskBoltLengthClass* GetClosestLength(const QString& size) const;
  VeskBoltLengthClass* GetClosestLength(std::int32_t size) const;

  // ---- stored values ----
  std::int32_t diameter() const { return boltData.Diameter; }  // mm
  void setDiameter(std::int32_t value);
  double threadPitch() const { return boltData.ThreadPitch; }
  void setThreadPitch(double value);
  double threadAngle() const { return boltData.ThreadAngle; }  // degrees
  void setThreadAngle(double value);
  double holeOversize() const { return boltData.HoleOversize; }
  void setHoleOversize(double value);
  double coreArea() const { return boltData.CoreArea; }  // stored Ac; 0 when not
  void setCoreArea(double value);
  double stressArea() const { return boltData.StressArea; }  // stored As; 0 when not
  void setStressArea(double value);
  std::int32_t sortNumber() const { return boltData.SortNumber; }
  void setSortNumber(std::int32_t value);
  bool preference() const { return boltData.Preference; }
  void setPreference(bool value);
  // The stored distance when above 0, else derived from the shaft and nut.
  std::int32_t nutDistance() const;
  void setNutDistance(std::int32_t value) { boltData.NutDistance = value; }
  std::int32_t actualLength() const { return boltData.ActualLength; }
  void setActualLength(std::int32_t value) { boltData.ActualLength = value; }
  VeskBoltLengthClass* currentBoltLength() const { return p_CurrentBoltLength; }
  // Also sets the length in use; marks nothing.
  void setCurrentBoltLength(VeskBoltLengthClass* length);

  // ---- derived dimensions (mm, mm²) ----
  double headDiameter() const;
  double headThickness() const;
  double nutDiameter() const;
  double nutThickness() const;
  double shaftLength() const { return boltData.ActualLength; }
  double threadLength() const;
  // Depth of the external ISO thread: 17/24 of the fundamental triangle's
  // height H = P / (2 tan(angle / 2)); 0 for a thread that has no profile.
  double threadDepth() const;
  double minorDiameter() const;
  double diameterArea() const;
  // Core area Ac: the stored one, else computed from the minor diameter.
  double minorDiameterArea() const;
  // Tensile stress area As: the stored one, else π/4 (D − 13/12 H)².
  double tensileStressArea() const;

  // A thread needs a pitch above 0 and an angle between 0 and 180 degrees:
  // the thread's drawing loop steps by the pitch.
  bool hasValidThread() const;
  // The problem of the thread as a message naming the bolt; empty when none.
  QString GetValidationText() const;
  bool Validate() const { return hasValidThread(); }
  bool ValidateAllData() const { return hasValidThread(); }

  // ---- 3D ----
  // The six pieces along +x, the head at the origin (metres in the view);
  // the nut only when the connection settings show nuts.
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* system);
  void ResetOpenGL();
  void SetToRedraw() override;
  TVeskVolumeF boundingVolume() const override;
  TVeskRectF boundingRect() const override;
  enum Piece { Head, Shaft, ThreadShaft, Thread, Nut, NutThread };
  BoltElementClass* piece(Piece which) const { return p_Pieces[which].get(); }

  void ClearAllLists() { p_Lengths.Clear(); p_CurrentBoltLength = nullptr; }
  void DoAfterRestoreItUndoRedo();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBoltSaveDataType boltData;

 private:
  const VeskBoltGroupClass* group() const;
  VeskBoltLengthListClass p_Lengths;
  VeskBoltLengthClass* p_CurrentBoltLength = nullptr;
  void NewPieces();
  std::array<std::unique_ptr<BoltElementClass>, 6> p_Pieces;
};

using VeskBoltListClass = VeskOwningList<VeskBoltClass>;
