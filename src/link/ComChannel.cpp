/*
 * Polls and writes the serial channel in whole messages on top of the primitives a concrete device
 * supplies. A poll takes bytes only when the queue holds exactly the wanted count. It drops
 * everything when the queue holds more, and closes the port when the count query fails, so every
 * waiting loop above sees IsPortOpen turn false.
 */
#include "link/ComChannel.h"

#include <cstring>

namespace rlink {

int ComChannel::ReadComBytes(uint8_t* buffer, int n) {
  if (n < 1 || n > kMaxTransfer || !portOpen_) return -1;
  const long queued = QueuedInput();
  if (queued < 0) {
    // The device failed or hung up: end every wait instead of polling a dead line.
    CloseComPort();
    return -1;
  }
  if (queued < n) return -1;
  if (queued > n) {
    // Two messages piled up: neither can be trusted, so both go.
    DropQueued(queued);
    return -1;
  }
  return TakeQueued(buffer, n);
}

void ComChannel::DropQueued(long left) {
  uint8_t drop[kMaxTransfer];
  while (left > 0) {
    // Drains the whole surplus in chunks of at most kMaxTransfer; e.g. wanting 4 with 8 queued
    // reads all 8, then purges.
    const int got = ReadQueued(drop, left > kMaxTransfer ? kMaxTransfer : static_cast<int>(left));
    if (got <= 0) break;
    left -= got;
  }
  PurgeComPort();
}

int ComChannel::TakeQueued(uint8_t* buffer, int n) {
  // Reads land in a scratch buffer so the caller's buffer stays untouched unless all n bytes
  // arrive.
  uint8_t tmp[kMaxTransfer];
  int total = 0;
  while (total < n) {
    const int got = ReadQueued(tmp + total, n - total);
    if (got <= 0) break;
    total += got;
  }
  if (total < n) return -1;
  std::memcpy(buffer, tmp, static_cast<size_t>(n));
  return n;
}

int ComChannel::WriteComBytes(const uint8_t* bytes, int n) {
  // Pending output is aborted before the range and open checks, so even a rejected call purges.
  PurgeComPort();
  if (n < 1 || n > kMaxTransfer || !portOpen_) return -1;
  int total = 0;
  while (total < n) {
    const int put = WriteSome(bytes + total, n - total);
    if (put <= 0) break;
    total += put;
  }
  return total;
}

bool ComChannel::PurgeComPort() {
  if (!HasDevice()) return true;
  return AbortPendingOutput();
}

void ComChannel::CloseComPort() {
  if (!portOpen_ || !HasDevice()) return;
  portOpen_ = false;
  CloseDevice();
}

}  // namespace rlink
