#pragma once
// A persistent 2D affine matrix over QTransform. Products follow row
// vectors (point' = point x M) and every operation here is applied before
// the existing matrix, as QTransform::translate, rotate and scale do.
#include <QTransform>

#include "VeskObject.h"

class ZEZReader;

enum MatrixOrderTypeSet : std::uint8_t { mot_Prepend, mot_Append };

// Radians counter-clockwise on a y-down page, as degrees for Qt.
double RadiansToQtDegrees(double radians);

#pragma pack(push, 4)
struct ZuviVeduvMatrix32SaveDataType {
  std::int32_t recordSize = 0;
  float MatrixArray[6] = {1, 0, 0, 1, 0, 0};  // m11, m12, m21, m22, dx, dy
};
#pragma pack(pop)

class ZuviVeduvMatrix32Class : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvMatrix32Class)
 public:
  explicit ZuviVeduvMatrix32Class(VeskObjectClass* parent);

  void SetIdentity();
  void AssignMatrix(const ZuviVeduvMatrix32Class& matrix);
  void Multiply(const ZuviVeduvMatrix32Class& matrix, MatrixOrderTypeSet order);
  // Keeps the linear part, replaces the translation.
  void SetTranslate(double x, double y);
  void Translate(double x, double y);
  void Scale(double x, double y);
  void Rotate(double angleRadians);
  void TransformPoint(double& x, double& y) const;
  void TransformVector(double& x, double& y) const;
  void InvTransformPoint(double& x, double& y) const;
  const QTransform& _GetTgpMatrix() const { return p_Matrix; }
  void setTransform(const QTransform& t) { p_Matrix = t; }

  const float* matrixArray() const { return matrixData.MatrixArray; }
  void setMatrixArray(const float (&values)[6]);
  void Read(ZEZReader& reader);

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvMatrix32SaveDataType matrixData;

 private:
  void RefreshArray();
  void PushArray();
  QTransform p_Matrix;
};
