/*
 * Holds an affine transform twice: p_Matrix in double precision for calculation, and six floats in
 * matrixData for storage. PushArray carries the floats into p_Matrix and RefreshArray goes the
 * other way. The composing methods touch p_Matrix only, so both save methods refresh the floats
 * first; the loading methods fill the floats and then push them.
 */
#include "ZuviVeduvMatrix32.h"

#include <array>
#include <numbers>

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"

VESK_CLASS_IMPL(ZuviVeduvMatrix32Class, VeskObjectClass)

double RadiansToQtDegrees(double radians) { return -(radians * 180.0 / std::numbers::pi); }

ZuviVeduvMatrix32Class::ZuviVeduvMatrix32Class(VeskObjectClass* parent) : VeskObjectClass(parent) { RefreshArray(); }

void ZuviVeduvMatrix32Class::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Matrix.reset();
}

// The order is m11, m12, m21, m22, dx, dy, narrowed to float. The third column is not stored,
// because PushArray sets it to 0, 0, 1.
void ZuviVeduvMatrix32Class::RefreshArray() {
  matrixData.MatrixArray[0] = float(p_Matrix.m11());
  matrixData.MatrixArray[1] = float(p_Matrix.m12());
  matrixData.MatrixArray[2] = float(p_Matrix.m21());
  matrixData.MatrixArray[3] = float(p_Matrix.m22());
  matrixData.MatrixArray[4] = float(p_Matrix.dx());
  matrixData.MatrixArray[5] = float(p_Matrix.dy());
}

void ZuviVeduvMatrix32Class::PushArray() {
  const float* m = matrixData.MatrixArray;
  p_Matrix.setMatrix(m[0], m[1], 0, m[2], m[3], 0, m[4], m[5], 1);
}

void ZuviVeduvMatrix32Class::SetIdentity() { p_Matrix.reset(); }

// matrix must be a different object, since the reset comes before it is read.
void ZuviVeduvMatrix32Class::AssignMatrix(const ZuviVeduvMatrix32Class& matrix) {
  SetIdentity();
  Multiply(matrix, mot_Prepend);
}

void ZuviVeduvMatrix32Class::Multiply(const ZuviVeduvMatrix32Class& matrix, MatrixOrderTypeSet order) {
  // The left factor acts on a point first: mot_Prepend applies matrix before the existing
  // transform, any other order applies it after.
  p_Matrix = order == mot_Prepend ? matrix.p_Matrix * p_Matrix : p_Matrix * matrix.p_Matrix;
}

// Replaces the offset and keeps scale and rotation, where Translate adds a step in local units. On
// a matrix scaled by 2, SetTranslate(5, 0) makes dx 5, while Translate(5, 0) adds 10 to it.
void ZuviVeduvMatrix32Class::SetTranslate(double x, double y) {
  p_Matrix.setMatrix(p_Matrix.m11(), p_Matrix.m12(), 0, p_Matrix.m21(), p_Matrix.m22(), 0, x, y, 1);
  RefreshArray();
}

void ZuviVeduvMatrix32Class::Translate(double x, double y) { p_Matrix.translate(x, y); }
void ZuviVeduvMatrix32Class::Scale(double x, double y) { p_Matrix.scale(x, y); }
// The sign is turned, since Qt's positive angles run clockwise on a page whose y axis points down.
void ZuviVeduvMatrix32Class::Rotate(double angleRadians) { p_Matrix.rotate(RadiansToQtDegrees(angleRadians)); }

void ZuviVeduvMatrix32Class::TransformPoint(double& x, double& y) const { p_Matrix.map(x, y, &x, &y); }

// Leaves out dx and dy, as a direction or size has no position. Both results are worked out before
// x is overwritten, because each needs the old pair.
void ZuviVeduvMatrix32Class::TransformVector(double& x, double& y) const {
  const double nx = x * p_Matrix.m11() + y * p_Matrix.m21();
  const double ny = x * p_Matrix.m12() + y * p_Matrix.m22();
  x = nx;
  y = ny;
}

void ZuviVeduvMatrix32Class::InvTransformPoint(double& x, double& y) const {
  bool invertible = false;
  const QTransform inverse = p_Matrix.inverted(&invertible);
  // A matrix with no inverse, such as one scaled by 0, leaves x and y as they were.
  if (invertible) inverse.map(x, y, &x, &y);
}

void ZuviVeduvMatrix32Class::setMatrixArray(const float (&values)[6]) {
  std::copy(values, values + 6, matrixData.MatrixArray);
  PushArray();
}

void ZuviVeduvMatrix32Class::Read(ZEZReader& reader) {
  for (float& v : matrixData.MatrixArray) v = float(reader.ReadFloat());
  PushArray();
}

void ZuviVeduvMatrix32Class::SaveIt(VeskMemoryStream& stream) {
  // Without this, changes made by Multiply, Rotate and the like would be missing from the record.
  RefreshArray();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, matrixData);
}

void ZuviVeduvMatrix32Class::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, matrixData, "ZuviVeduvMatrix32Class");
  PushArray();
}

void ZuviVeduvMatrix32Class::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  RefreshArray();
  std::array<double, 6> values{};
  for (int i = 0; i < 6; ++i) values[i] = matrixData.MatrixArray[i];
  attributes.Add(QStringLiteral("MatrixArray"), RealArrayToStr(values, 5));
}

void ZuviVeduvMatrix32Class::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MatrixArray")) {
    std::array<double, 6> values{};
    // Starts from the present values, so an element the parser does not set keeps its own.
    for (int i = 0; i < 6; ++i) values[i] = matrixData.MatrixArray[i];
    StrToRealArray(value, values, 5, QLatin1Char(' '));
    for (int i = 0; i < 6; ++i) matrixData.MatrixArray[i] = float(values[i]);
    PushArray();
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

// The floats win here: p_Matrix is rebuilt from them, replacing whatever it held.
void ZuviVeduvMatrix32Class::FixUp() {
  VeskObjectClass::FixUp();
  PushArray();
}

void ZuviVeduvMatrix32Class::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvMatrix32Class*>(target)) {
    float values[6];
    std::copy(matrixData.MatrixArray, matrixData.MatrixArray + 6, values);
    // setMatrixArray also pushes the values into the target's p_Matrix, which copying the floats
    // alone would not do.
    t->setMatrixArray(values);
  }
}
