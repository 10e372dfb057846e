#pragma once
// What a module window's "close without saving" puts back: the module's
// model as it was when the window was shown. A model that holds what its
// saved file holds is put back from that file and nothing is kept for it;
// any other is kept as its own file's text, compressed, and read back from
// it. Either way the model is read as an opening reads it, with the links
// between the modules made again. A binary copy of the whole model is never
// taken: for 5,000 marks it held 2.2 GB (the file's text is 53 MB, about a
// fiftieth of that compressed).
#include <QByteArray>
#include <QString>

#include "VeskJobModules.h"

class VeskCommonBaseModelClass;
class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;

// Whether the module's reader reads the model back: a model of the module's
// own kind, written under the module's extension. Any other is read back by
// the plain reader of model files.
bool VeskModuleReadsItsKind(const VeskCommonBaseModelClass* model, VeskJobModuleSet module);

class VeskModuleSnapshot {
 public:
  // Of the job model's current module model: the saved file when one is
  // named (the job road says the model holds what it holds), else its text.
  void Take(VeskModelClass& job, const QString& savedFile);
  void Clear();
  bool isTaken() const { return p_Taken; }
  // Whether it is the saved file, which holds no bytes here.
  bool isSavedFile() const { return p_Taken && p_Text.isEmpty(); }
  // The bytes it holds.
  qsizetype heldBytes() const { return p_Text.size(); }
  // The module's model of the job model read back as taken, in place of
  // the model there now (the job model's current model when that was it).
  // A file that cannot be read raises, and the model there stays.
  void PutBack(VeskModelClass& job, VeskSystemDataClass* settings, VeskProgressClass* progress) const;

 private:
  bool p_Taken = false;
  VeskJobModuleSet p_Module = jm_Comp;
  // The saved file, or the model's text as its file holds it.
  QString p_File;
  QByteArray p_Text;
  bool p_Compressed = false;
  // The text's model was marked to be saved.
  bool p_Modified = false;
};
