// What Edit > "Update Transponders..." asks of the user beyond the file dialog: the satellites
// (or the region) of the source to take, the options, and whether to apply the preview. The
// window supplies a Qt dialog; tests supply answers.
#pragma once
#include <string>

namespace tpupdate {
class UpdateChoices;
}

class UpdateTransponderDialogs {
 public:
  virtual ~UpdateTransponderDialogs() = default;
  // Shows the source `fileName` as `choices` hold it, with the preview of what they would do, and
  // lets the user change them. True when the user chose Apply; `choices` then hold what to apply.
  virtual bool ChooseUpdate(const std::string& fileName, tpupdate::UpdateChoices& choices) = 0;
};
