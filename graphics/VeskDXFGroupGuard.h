#pragma once
// What every reader of DXF files shares: the file read group by group, so
// each group is seen before dxflib acts on it, and the check of the counts
// dxflib sizes its arrays by before it allocates them.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>

class DL_CreationInterface;

// Watches the groups of one file: a lightweight polyline's vertex count
// (90), a spline's knot, control and fit point counts (72, 73, 74) and a
// leader's vertex count (76) must lie between 0 and the reader's limit.
class TVeskDXFCountGuard {
 public:
  explicit TVeskDXFCountGuard(qint64 limit) : p_Limit(limit) {}
  // Every group in file order; false when it declares a count out of range.
  bool Accept(unsigned int code, const std::string& value);
  // The entity being read and, after a refusal, the count as written.
  const QString& entity() const { return p_Entity; }
  const QString& declared() const { return p_Declared; }

 private:
  qint64 p_Limit;
  QString p_Entity;
  QString p_Declared;
};

// How far a read has come (0 to 100 per cent of the file); false stops it.
using VeskDXFReadProgress = std::function<bool(int percent)>;

// Reads the file group by group into the reader, which sees each group in
// processCodeValuePair first (dxflib does so only when reading a file);
// the file is closed however reading stops. False when the file cannot be
// opened or a read fails (a folder); what dxflib or the reader throws passes on. progress, when given,
// hears every few thousand groups and may stop the read there.
bool ReadDXFFileGroups(const QString& fileName, DL_CreationInterface& reader, const VeskDXFReadProgress& progress = {});
