// Hands the app's one privacy setting (the child-directed flag) to the networks the ad-unit
// network mediates, each in its own terms, just before that network starts.
#pragma once

namespace Quillborn {

class MediatedNetworksUserConsent {
 public:
  static void SetConsent(bool childDirected);
};

}  // namespace Quillborn
