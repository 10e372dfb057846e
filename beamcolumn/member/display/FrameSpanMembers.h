#pragma once
// The member designed from a frame's member span, found up the span's
// parents: the beam/column model answers for the frame models it holds.
#include <QString>

class VeskCompMemberClass;
class VeskObjectClass;

class IVeskCompFrameSpanMembers {
 public:
  virtual ~IVeskCompFrameSpanMembers() = default;
  // The first member, valid to draw, designed from a member span of this
  // name in a frame model with the same source as frameModel; none.
  virtual VeskCompMemberClass* DesignedMemberOfFrameSpan(const QString& spanName,
                                                         const VeskObjectClass* frameModel) const = 0;
};
