#pragma once
// The frame model editor's rules that need no window: names, the readers'
// file filters, the marks that use a model, reading a chosen file and the
// choice "Save at" makes.
#include <QString>

#include "VeskCompFrameModel.h"

class VeskCompModelClass;
class VeskSystemDataClass;

// Empty when the trimmed text may name the frame model, else the refusal.
QString FrameModelNameProblem(const VeskCompModelClass& model, const VeskCompFrameModelClass* frameModel,
                              const QString& text);
// The marks (deleted ones too) that take their geometry from the model.
int FrameModelReferences(const VeskCompModelClass& model, const VeskCompFrameModelClass* frameModel);
// The open-file filter of a kind of file: "Multi Frame text file (*.TXT *.txt)".
QString FrameModelFileFilter(FrameModelTypeSet type);
// Reads path into the frame model. The model names the file as its source
// only when its reader accepts it; a refused file leaves the model as it was
// (the reader tells why).
bool LoadFrameModelFile(VeskCompFrameModelClass& frameModel, const QString& path, VeskSystemDataClass* settings);

// What "Save at" does with the model's file and the project folder.
enum class CompSaveAtChoice {
  Disabled,     // no file, or it lies in the project folder already
  Copy,         // no file of its name there
  AskReplace,   // one of its name and size there
  AskOtherName  // one of its name but another size there
};
// Folders are compared as the disk has them (links resolved, letter case
// kept): a folder that differs in case is another folder here.
CompSaveAtChoice SaveAtChoiceOf(const QString& file, const QString& projectFolder);
// The file of the same name in the project folder.
QString SaveAtTarget(const QString& file, const QString& projectFolder);
// Copies the file to target, replacing a file there; never onto itself. A
// copy that fails leaves the target as it was.
// problem is "Can not copy File: " and the file's name on failure.
bool CopyFrameModelFile(const QString& file, const QString& target, QString& problem);
