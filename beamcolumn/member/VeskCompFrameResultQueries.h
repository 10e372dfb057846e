#pragma once
// What the calculation asks of a frame model for the members taken from
// it: a frame span by name and the factored node results of a combination.
#include <QString>
#include <cstdint>

class VeskCompMemberClass;
class VeskCompFrameMemberSpanClass;
class VeskCompFrameNodeClass;
// Declared with the steel choice.
enum LoadAxisTypeSet : std::uint8_t;

// One action or displacement of a frame record: axial (or X), shears (or
// Y, Z), torsion and the two moments.
enum FrameActionTypeSet : std::uint8_t { fat_Px, fat_Vy, fat_Vz, fat_Tx, fat_My, fat_Mz, fat_None };

class IVeskCompFrameResults {
 public:
  virtual ~IVeskCompFrameResults() = default;
  // The frame span of that name (ignoring case); none when absent.
  virtual VeskCompFrameMemberSpanClass* FrameSpanByName(const QString& name) const = 0;
  // A node's displacement (fromStart) or reaction component, factored by
  // the member's load cases: of the frame load lCase of combination lComb,
  // or of the whole combination with combination 1 added.
  virtual double GetResult(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int lCase,
                           const VeskCompFrameNodeClass* node, FrameActionTypeSet fat, bool fromStart) const = 0;
  virtual double GetTotalResultSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                   const VeskCompFrameNodeClass* node, FrameActionTypeSet fat, bool fromStart,
                                   bool liveLoadDeflectionOnly) const = 0;
};
