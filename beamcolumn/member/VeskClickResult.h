#pragma once
// Clickable rectangles of a drawn result table: each tells which load
// combination and result a click on it picks. They live only while their
// table is shown: never saved, copied or undone.
#include <QRect>

#include "VeskCompMemberTypes.h"
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskObject.h"

class VeskClickResultClass : public VeskObjectClass {
  VESK_CLASS(VeskClickResultClass)
 public:
  explicit VeskClickResultClass(VeskObjectClass* parent);

  std::int32_t X1() const { return p_X1; }
  std::int32_t Y1() const { return p_Y1; }
  std::int32_t X2() const { return p_X2; }
  std::int32_t Y2() const { return p_Y2; }
  void setX1(std::int32_t v) { p_X1 = v; }
  void setY1(std::int32_t v) { p_Y1 = v; }
  void setX2(std::int32_t v) { p_X2 = v; }
  void setY2(std::int32_t v) { p_Y2 = v; }
  std::int32_t loadCombination() const { return p_LoadCombination; }
  void setLoadCombination(std::int32_t v) { p_LoadCombination = v; }
  // Left and top edges inside, right and bottom outside.
  bool Hits(int x, int y) const { return p_X1 <= x && x < p_X2 && p_Y1 <= y && y < p_Y2; }

 protected:
  // Left, top, right and bottom of the rectangle.
  void SetRectangle(const QRect& rect, std::int32_t loadCombination);

 private:
  std::int32_t p_X1 = 0, p_Y1 = 0, p_X2 = 0, p_Y2 = 0;
  std::int32_t p_LoadCombination = 0;
};

class VeskCompClickResultClass : public VeskClickResultClass {
  VESK_CLASS(VeskCompClickResultClass)
 public:
  explicit VeskCompClickResultClass(VeskObjectClass* parent);
  static std::unique_ptr<VeskCompClickResultClass> CreateClickResult(VeskObjectClass* parent, const QRect& rect,
                                                                     std::int32_t loadCombination,
                                                                     ActionTypeSet resultType);
  ActionTypeSet resultType() const { return p_ResultType; }
  // Whether the point hits; the load combination and result type are handed
  // back either way.
  bool Clicked(int x, int y, std::int32_t& loadCombination, ActionTypeSet& resultType) const;

 private:
  ActionTypeSet p_ResultType = at_Axial;
};

class ZoziRuvururClickResultClass : public VeskClickResultClass {
  VESK_CLASS(ZoziRuvururClickResultClass)
 public:
  explicit ZoziRuvururClickResultClass(VeskObjectClass* parent);
  static std::unique_ptr<ZoziRuvururClickResultClass> CreateClickResult(VeskObjectClass* parent, const QRect& rect,
                                                                        std::int32_t loadCombination,
                                                                        ConnectResultTypeSet resultType);
  ConnectResultTypeSet resultType() const { return p_ResultType; }
  bool Clicked(int x, int y, std::int32_t& loadCombination, ConnectResultTypeSet& resultType) const;

 private:
  ConnectResultTypeSet p_ResultType = crt_None;
};

using VeskClickResultListClass = VeskOwningList<VeskClickResultClass>;
