#pragma once
// The six pieces of a library bolt in 3D: head, plain shank, thread core,
// thread, nut and the thread inside the nut. The bolt creates them as its
// children and places them; each reads its sizes from the bolt, so a piece
// without a parent bolt draws nothing. The solid pieces share the joint
// pieces' extrusion; the two threads are helices drawn as triangles.
// Bolts are drawn by the connection and the beam/column modules, each in the
// bolt colour of its own settings.
#include <cstdint>

#include "VeskGeometryTypes.h"
#include "VeskSelectableObject.h"

class VeskBoltClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct BoltElementSaveDataType {
  std::int32_t recordSize = 0;
  double Length = 0;  // along X, mm
  double Depth = 0;   // outer diameter, mm
  double Width = 0;   // the same
  double RotationAngle = 0;
  TPoint3D TransPoint;
};
struct ThreadElementSaveDataType {
  std::int32_t recordSize = 0;
  double ThreadPitch = 0;  // mm
  double ThreadDepth = 0;  // mm
};
#pragma pack(pop)

// The bolt colour of the running module: the connection settings' or the
// beam/column settings' (0x00BBGGRR), blue for any other module.
TColor BoltElementColor(const VeskSystemDataClass* system);

class BoltElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(BoltElementClass)
 public:
  explicit BoltElementClass(VeskObjectClass* parent);

  double length() const { return elementData.Length; }
  double depth() const { return elementData.Depth; }
  double width() const { return elementData.Width; }
  double rotationAngle() const { return elementData.RotationAngle; }
  void setRotationAngle(double v) { elementData.RotationAngle = v; }
  TPoint3D transPoint() const { return elementData.TransPoint; }
  void setTransPoint(const TPoint3D& v) { elementData.TransPoint = v; }

  // The sizes from the parent bolt; nothing without one.
  virtual void UpdateElementData() {}
  // Sizes, then the outline; both left alone without a parent bolt.
  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // The colours come from the system settings given here.
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* system);
  using VeskSelectableObjectClass::BuildOpenGL;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  BoltElementSaveDataType elementData;

 protected:
  const VeskBoltClass* bolt() const;
  const VeskSystemDataClass* system() const { return p_System; }
  // A hexagon (corners at 360, 300, ..., 0 degrees) or a circle in 10-degree
  // steps about (Width/2, 0), radius Width/2: the outline touches x = 0 and
  // x = Width.
  VeskFaceClass* AddRoundOutline(int step);
  // The piece's outline after its sizes; none for the threads.
  virtual void AddOutline() {}

 private:
  const VeskSystemDataClass* p_System = nullptr;
};

class BoltHeadElementClass : public BoltElementClass {
  VESK_CLASS(BoltHeadElementClass)
 public:
  using BoltElementClass::BoltElementClass;
  void UpdateElementData() override;

 protected:
  void AddOutline() override { AddRoundOutline(60); }
};

// The plain part of the shank, from the head to the thread.
class BoltShaftElementClass : public BoltElementClass {
  VESK_CLASS(BoltShaftElementClass)
 public:
  using BoltElementClass::BoltElementClass;
  void UpdateElementData() override;

 protected:
  void AddOutline() override { AddRoundOutline(10); }
};

// The core of the threaded part, at the thread's root diameter.
class BoltThreadShaftElementClass : public BoltElementClass {
  VESK_CLASS(BoltThreadShaftElementClass)
 public:
  using BoltElementClass::BoltElementClass;
  void UpdateElementData() override;

 protected:
  void AddOutline() override { AddRoundOutline(10); }
};

// A hexagon with a slit to its bore: one face, so the extrusion shows a
// round hole and no wall along the slit.
class BoltNutElementClass : public BoltElementClass {
  VESK_CLASS(BoltNutElementClass)
 public:
  using BoltElementClass::BoltElementClass;
  void UpdateElementData() override;

 protected:
  void AddOutline() override;
};

// A helix of 64 steps a turn, its crest rising two pitches a turn, with a
// triangular profile (roots one pitch below and above the crest).
class ThreadElementClass : public BoltElementClass {
  VESK_CLASS(ThreadElementClass)
 public:
  using BoltElementClass::BoltElementClass;

  // The helix is never drawn beyond this many steps, whatever the length.
  static constexpr int kMaxSteps = 100000;

  double threadPitch() const { return threadData.ThreadPitch; }
  double threadDepth() const { return threadData.ThreadDepth; }
  bool MakeOpenGLList(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ThreadElementSaveDataType threadData;

 protected:
  // The nut's thread faces inwards: its triangles wind the other way.
  virtual bool inward() const { return false; }
};

class BoltThreadElementClass : public ThreadElementClass {
  VESK_CLASS(BoltThreadElementClass)
 public:
  using ThreadElementClass::ThreadElementClass;
  void UpdateElementData() override;
};

class BoltNutThreadElementClass : public ThreadElementClass {
  VESK_CLASS(BoltNutThreadElementClass)
 public:
  using ThreadElementClass::ThreadElementClass;
  void UpdateElementData() override;

 protected:
  bool inward() const override { return true; }
};
