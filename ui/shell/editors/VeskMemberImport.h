#pragma once
// Copying marks of the running module from another job into the job in use,
// without the dialog. The source job is read, never written: its module file
// is taken out of its archive (or copied from its folder) into a private
// temporary folder and read there. Every mark copied passes the mark rules,
// and Cancel takes back exactly the marks this import added.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;

// The module a job's marks are imported for.
struct VeskImportModule {
  QString extension;  // of the module file after the job name, ".3NBM"
  // Reads the module file JobName + extension from Folder; none when it
  // holds no model.
  std::function<std::unique_ptr<VeskCommonBaseModelClass>(VeskObjectClass* parent, const QString& folder,
                                                          const QString& jobName, VeskProgressClass* progress)>
      loader;
  bool copiesAlternatives = false;
};

// The module of the settings' application name (ignoring case), read by the
// job's module table; false for a name that imports nothing.
bool ImportModuleOfApplication(const QString& applicationName, const QString& dataBaseFolder,
                               VeskSystemDataClass* settings, VeskImportModule& module);

// "1 Mark In Current Job", "3 Marks In Source Job", ...
QString ImportMarkCountText(int count, bool source);

class VeskMemberImportClass {
 public:
  VeskMemberImportClass(VeskCommonBaseModelClass* destination, VeskImportModule module, VeskSystemDataClass* settings);
  ~VeskMemberImportClass();

  // Reads the module's marks of the job file JobFile (".3VJB", ".VJB" or its
  // ".zip"). CurrentJob names the job in use (folder and name without
  // extension), whose files are read as they lie. False with Error set when
  // the source cannot be read; the previous source is then gone.
  bool OpenSource(const QString& jobFile, const QString& dataBaseFolder, const QString& currentJob,
                  VeskObjectClass* parent, VeskProgressClass* progress, QString* error);
  VeskCommonBaseModelClass* sourceModel() const { return p_Source.get(); }
  VeskCommonBaseModelClass* destinationModel() const { return p_Destination; }

  // 6 cannot be imported, 2 ticked, 1 not.
  static int TickState(const VeskMemberClass* member);
  // Ticks or unticks a mark with its alternatives.
  void Toggle(VeskMemberClass* member);
  void SelectAll();
  void UnselectAll();

  // Asked for a new name while a mark's name is taken or breaks the rules:
  // Name holds the proposal and takes the answer; false skips the mark.
  using NameAsker = std::function<bool(QString& name)>;
  // Copies each ticked primary mark with its ticked alternatives; the marks
  // copied, in order.
  QStringList CopySelected(const NameAsker& askName);
  const QStringList& addedMarks() const { return p_Added; }
  // Removes every mark this import added, whatever the model's size, and
  // makes the mark current again that was current before.
  void RemoveAdded();

 private:
  VeskCommonBaseModelClass* p_Destination;
  VeskImportModule p_Module;
  VeskSystemDataClass* p_Settings;
  std::unique_ptr<VeskCommonBaseModelClass> p_Source;
  QStringList p_Added;
  QString p_CurrentBefore;
};

// Primary marks of a model in list order, and the alternatives of one.
QList<VeskMemberClass*> ImportPrimaryMembers(const VeskCommonBaseModelClass& model);
QList<VeskMemberClass*> ImportAlternativesOf(const VeskCommonBaseModelClass& model, const VeskMemberClass* primary);
