#pragma once
// The reader of the settings file and of the two change-marker files. On top
// of the plain reader it refuses files of a newer program, reports progress
// by parse position and brings files of older versions up to date: renamed
// classes, attributes and enumerator texts, old beam/column material
// attributes moved into the default-material settings, retired elements
// skipped, and report trees, table-view pens and hot keys completed.
//
// The settings record and the common-data collection live in other units and
// are found by their registered names; the record is reached through
// IVeskSystemData.
#include <vector>

#include "VeskReadObject.h"

class VeskReadCommonModelClass : public VeskReadObjectClass {
 public:
  VeskReadCommonModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  // The file's root object, or none while the root element starts.
  VeskObjectClass* ModelObject() const { return topObject(); }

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

  // Old plain pens met since the last table view ended.
  std::int32_t p_PenIndex = 0;

 private:
  bool IsSkipped(const QString& elementName, std::int32_t version) const;

  // One entry per open element: whether it was skipped, so that its end
  // pops nothing.
  std::vector<bool> p_Skipped;
};
