/*
 * Turns a port-open result into observer calls: an open failure reports an error message, any
 * other result sets the port state indicator, and only Configured returns true.
 */
#include "link/serial/OpenComPort.h"

namespace rlink {

bool ReportPortOpen(PortOpenResult result, const std::string& device, TransferObserver& observer) {
  switch (result) {
    case PortOpenResult::OpenFailed:
      observer.OnPortError("Error: Unable to open " + device + " !");
      return false;
    case PortOpenResult::ConfigFailed: observer.OnPortState(false); return false;
    case PortOpenResult::Configured: observer.OnPortState(true); return true;
  }
  return false;
}

}  // namespace rlink
