#pragma once
// Opening the beam/column model of a job: its ".3NBM" file (else the older
// ".3NB"), else the marks of an old binary job; and the job table's loader
// and creator of the module.
#include <QString>
#include <memory>
#include <vector>

class QIODevice;
class VeskCommonBaseModelClass;
class VeskCompModelClass;
class VeskModelClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;

// The model of a job: always a model, an empty one when the job has no
// beam/column files. A file too new or damaged is reported and raises on.
std::unique_ptr<VeskCompModelClass> LoadCompModelFile(VeskObjectClass* parent, const QString& dataBaseFolder,
                                                      const QString& dataPath, const QString& fileName,
                                                      VeskProgressClass* progress, VeskSystemDataClass* settings);

// The updates a model file of an older version still needs after loading,
// in the order they run.
enum CompModelUpdateStep {
  cus_AlternativeIndexes,  // files below 3022
  cus_FrameMembers,        // below 3024
  cus_Notches,             // below 3030
  cus_DefaultData,         // below 3053
  cus_BasePlates,          // below 3060
};
std::vector<CompModelUpdateStep> CompModelUpdateSteps(int fileVersion);

// The rows of the job's module table; RegisterBeamColumnClasses installs them.
std::unique_ptr<VeskCommonBaseModelClass> LoadCompModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                              const QString& folder, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName);
std::unique_ptr<VeskCommonBaseModelClass> CreateCompModuleModel(VeskModelClass* jobModel,
                                                                VeskSystemDataClass* settings,
                                                                VeskProgressClass* progress, const QString& jobName,
                                                                const QString& jobFolder,
                                                                const QString& dataBaseFolder);
void RegisterCompJobModule();

namespace comp_model_load {
// The member elements of a model file (UTF-16 or one-byte text), counted from
// where the device stands before the file is parsed, read a piece at a time.
int CountMarkElements(QIODevice& input, qint64 pieceBytes);
}  // namespace comp_model_load
