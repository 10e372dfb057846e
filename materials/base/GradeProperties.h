#pragma once
// Seven values of a timber grade: strengths in MPa in a strength set,
// dimensionless factors in a capacity-factor set or a size factor set.
#include "TimberTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_GradeProperties(X) \
  X(double, Fb, 1.0, "Fb", IfChanged)  \
  X(double, Ft, 1.0, "Ft", IfChanged)  \
  X(double, Fs, 1.0, "Fs", IfChanged)  \
  X(double, Fc, 1.0, "Fc", IfChanged)  \
  X(double, Fp, 1.0, "Fp", IfChanged)  \
  X(double, Fsj, 1.0, "Fsj", IfChanged) \
  X(double, Ftp, 0.5, "Ftp", IfChanged)
VESK_RECORD(GradePropertiesSaveDataType, VESK_FIELDS_GradeProperties)

class GradePropertiesClass : public VeskObjectClass {
  VESK_CLASS(GradePropertiesClass)
 public:
  explicit GradePropertiesClass(VeskObjectClass* parent);

  // Setters ignore a change of 1e-6 or less; otherwise the set is marked
  // modified and to calculate.
  double Fb() const { return gradeData.Fb; }
  void setFb(double v);
  double Ft() const { return gradeData.Ft; }
  void setFt(double v);
  double Fs() const { return gradeData.Fs; }
  void setFs(double v);
  double Fc() const { return gradeData.Fc; }
  void setFc(double v);
  double Fp() const { return gradeData.Fp; }
  void setFp(double v);
  double Fsj() const { return gradeData.Fsj; }
  void setFsj(double v);
  double Ftp() const { return gradeData.Ftp; }
  void setFtp(double v);

  // Fb, Ft, Fs, Fc, Fp, Fsj and Ftp of a default table row, through the setters.
  void SetDataFromRecord(const FGradeRecord& record);
  // All seven values, without change notification.
  void SetDefaultData(double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  GradePropertiesSaveDataType gradeData;
};
