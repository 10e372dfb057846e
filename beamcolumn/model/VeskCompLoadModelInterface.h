#pragma once
// What the beam/column model reads of the load module's members when it
// rebuilds its UD load lists; the load model (load/) answers it.
#include <QString>

class IVeskLoadMember {
 public:
  virtual ~IVeskLoadMember() = default;
  virtual QString loadMemberMark() const = 0;
  virtual QString loadMemberDescription() const = 0;
  virtual QString loadType() const = 0;
  virtual double deadLoadMagnitudeSum() const = 0;
  virtual QString liveLoadAdd() const = 0;
  virtual int numberOfLiveLoads() const = 0;
  // 1-based.
  virtual QString liveLoadMagnitude(int i) const = 0;
  virtual QString liveLoadLocation(int i) const = 0;
  virtual bool liveLoadApplyLocation(int i) const = 0;
};

class IVeskLoadModel {
 public:
  virtual ~IVeskLoadModel() = default;
  virtual int numberOfLoadMembers() const = 0;
  // 1-based; none for a member whose dead-load sum cannot be made, which
  // is left out.
  virtual const IVeskLoadMember* GetLoadMember(int i) const = 0;
};
