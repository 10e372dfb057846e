#pragma once
// The reader of every module model and module library file. On top of the
// plain reader it refuses files of a newer program, reports progress by parse
// position and translates files of older model versions: renamed classes,
// attributes and enumerator texts, old line breaks of descriptions, cutting
// planes split into two classes, and marks placed into member-model groups.
// Module readers derive from it and call these rules around their own.
//
// The classes the rules name mostly live in later libraries; they are found
// by their registered names, so a rule whose class is not registered does
// nothing.
#include <QStringList>

#include "VeskReadObject.h"

class VeskBaseModelClass;

class VeskReadBaseModelClass : public VeskReadObjectClass {
 public:
  VeskReadBaseModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  // The file's root object, or none before the root element has started.
  VeskObjectClass* ModelObject() const { return topObject(); }
  // The version of the file as last seen.
  std::int32_t modelVersionNumber() const { return FModelVersionNumber; }

  // Raises EWrongVersionNumberException at the first element below the root
  // of a file newer than this program.
  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName,
                                                       VeskObjectClass* parent) override;
  // The root's VersionNumber; 0 when the root carries none.
  std::int32_t FileVersion() const;

  QStringList p_ListMarkNames;      // members of a file older than 3017
  QStringList p_ListMarkLocations;  // the group name of each one's location
  std::int32_t p_CuttingPlaneIndex = 0;  // cutting planes read in the current span
  std::int32_t FModelVersionNumber = 0;

 private:
  // FileVersion is asked at every element and attribute: the root's cast is
  // kept for the root it was made of.
  mutable const VeskObjectClass* p_VersionOf = nullptr;
  mutable const VeskClassInfo* p_VersionOfClass = nullptr;
  mutable const VeskBaseModelClass* p_VersionRoot = nullptr;
  struct Classes {
    const VeskClassInfo* memberSchedule;
    const VeskClassInfo* commonDataCollection;
    const VeskClassInfo* cuttingIPlane;
    const VeskClassInfo* cuttingJPlane;
    const VeskClassInfo* span;
    const VeskClassInfo* drawingPlane;
    const VeskClassInfo* member;
    const VeskClassInfo* reportSelect;
    const VeskClassInfo* reportSelectItem;
    const VeskClassInfo* reportSTDSelection;
  };
  Classes p_Classes;
};

class VeskProgressClass;
// The root object of a module file read by a module's reader, or none when
// the file cannot be found. A file too new shows the file error of
// newerKind, any other failure that of otherKind (the kinds of
// ShowFileErrorMessage), and the exception goes on to the caller.
std::unique_ptr<VeskObjectClass> ReadModuleFileRoot(const QString& file, VeskReaderFactory reader,
                                                    VeskProgressClass* progress, VeskObjectClass* parent,
                                                    int newerKind, int otherKind);
