#pragma once
// What the library and its items ask of the bracing model above them, found
// up the parent chain; a library without a model above it has none.
class VeskBracingCommonDataCollectionClass;
class VeskBracingFastenerClass;
class VeskBracingWallDataClass;

class IVeskBracingModel {
 public:
  virtual ~IVeskBracingModel() = default;
  // The library the model holds; none before it has loaded one.
  virtual VeskBracingCommonDataCollectionClass* bracingLibrary() const = 0;
  // A wall, panel or opening of the model uses the fastener.
  virtual bool FastenerIsUsed(const VeskBracingFastenerClass* fastener) const = 0;
  // The model's walls, 1-based; none outside 1..count.
  virtual int numberOfWallData() const { return 0; }
  virtual VeskBracingWallDataClass* GetWallData(int /*i*/) const { return nullptr; }
};
