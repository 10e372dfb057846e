/*
 * Declares page items that each wrap a scene node: the item answers for bounds, handles, hit
 * distance and reading, and the node is reached through a typed accessor. The border class
 * overrides none of the rectangle's methods and differs by constructor and class identity.
 */
#pragma once
// Lines, plain rectangles and the border form's drawing-area rectangle.
#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvSceneRectangle.h"

class ZuviVeduvPageLineClass : public ZuviVeduvPageItemClass {
  VESK_CLASS(ZuviVeduvPageLineClass)
 public:
  explicit ZuviVeduvPageLineClass(VeskObjectClass* parent);
  // The cast is unchecked, so the node must already be set and be a scene line before this is
  // called.
  ZuviVeduvSceneLineClass* line() const { return static_cast<ZuviVeduvSceneLineClass*>(node()); }
  void CreateHandles() override;
  void UpdateHandles() override;
  void DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) override;
  void InitNewObject(const TPointF& position) override;
  // Handles count from 1, so a newly placed line is stretched by its second handle.
  ZuviVeduvPageItemHandleClass* GetNewObjectDefaultHandle() override { return GetHandle(2); }
  double DistSqToPoint(const TPointF& position) override;
  void Read(ZEZReader& reader) override;
};

class ZuviVeduvPageRectangleClass : public ZuviVeduvPageCommonRectangleClass {
  VESK_CLASS(ZuviVeduvPageRectangleClass)
 public:
  explicit ZuviVeduvPageRectangleClass(VeskObjectClass* parent);
  ZuviVeduvSceneRectangleClass* rectangle() const { return static_cast<ZuviVeduvSceneRectangleClass*>(node()); }
  ZEZRect GetLocalBounds() override;
  void SetBounds(double x, double y, double width, double height) override;
  // Only the outline can be hit.
  double DistSqToPoint(const TPointF& position) override;
  void Read(ZEZReader& reader) override;
};

class ZuviVeduvPageBorderRectangleClass : public ZuviVeduvPageRectangleClass {
  VESK_CLASS(ZuviVeduvPageBorderRectangleClass)
 public:
  explicit ZuviVeduvPageBorderRectangleClass(VeskObjectClass* parent);
};
