#pragma once
// What the result containers need of the member and module model above
// them, found up the parent links; the member and model implement these,
// tests use stand-ins.
#include <QString>

#include "VeskCompResultTypes.h"

class IVeskCompResultMember {
 public:
  virtual ~IVeskCompResultMember() = default;
  // Spans of the X (flag set) or the Y list, whatever ApplySameSpan says.
  virtual int GetNumberOfMemberXYSpans(bool xAxis) const = 0;
  // The Y axis uses the X spans, supports and rigid data.
  virtual bool applySameSpan() const = 0;
  // Some applied member load of either axis belongs to load case D.
  virtual bool hasLoadCaseD() const = 0;
  // Span i (1-based) of the X or Y list is a cantilever.
  virtual bool IsCantileverSpan(bool xAxis, int spanIndex) const = 0;
  // The reaction number a reference of that kind to support number reads;
  // 0 when there is none.
  virtual int GetReactionIndex(ReactionActionType kind, int supportNumber) const = 0;
};

class IVeskCompResultModel {
 public:
  virtual ~IVeskCompResultModel() = default;
  // The member of that mark, compared without regard to case; none.
  virtual IVeskCompResultMember* GetResultMemberByMarkName(const QString& mark) const = 0;
};
