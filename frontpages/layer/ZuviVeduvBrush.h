#pragma once
// Persistent brushes: the saved colour beside the live QBrush.
#include <QBrush>

#include "VeskObject.h"

class ZEZReader;

class ZuviVeduvBrushClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvBrushClass)
 public:
  explicit ZuviVeduvBrushClass(VeskObjectClass* parent);
  TColor GetDefaultColor() const override { return 0; }
  const QBrush& tgpBrush() const { return p_Brush; }
  virtual void Read(ZEZReader& reader) = 0;

 protected:
  QBrush p_Brush;
};

class ZuviVeduvSolidBrushClass : public ZuviVeduvBrushClass {
  VESK_CLASS(ZuviVeduvSolidBrushClass)
 public:
  explicit ZuviVeduvSolidBrushClass(VeskObjectClass* parent);
  // The live brush only: the saved colour stays black.
  static std::unique_ptr<ZuviVeduvSolidBrushClass> CreateSolidBrush(VeskObjectClass* parent, TColor colour);
  void setColor(TColor value) override;
  void CreateObjects() override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void FixUp() override;
  void Read(ZEZReader& reader) override;
};
